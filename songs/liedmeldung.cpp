#include "songs/liedmeldung.h"

void liedMeldungZeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
