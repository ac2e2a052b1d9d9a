#include "songs/liedmeldung.h"

#include "shell/meldungstitel.h"

void liedMeldungZeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    Meldungstitel::einpassen(&box);
    box.exec();
}
