/*
 * Passes song messages on to the shared Fehlerbox with their arguments unchanged.
 */
#include "songs/liedmeldung.h"

#include "shell/fehlerbox.h"

void liedMeldungZeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    Fehlerbox::zeigen(eltern, symbol, titel, text);
}
