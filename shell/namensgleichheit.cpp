/*
 * Runs a modal question box built from the caller's texts and turns the pressed button into a
 * Namensgleichheit value.
 */
#include "shell/namensgleichheit.h"

#include <QMessageBox>
#include <QPushButton>

Namensgleichheit namensgleichheitFragen(QWidget* eltern, const NamensgleichheitsTexte& texte)
{
    QMessageBox frage(eltern);
    frage.setIcon(QMessageBox::Question);
    frage.setWindowTitle(texte.titel);
    frage.setTextFormat(Qt::PlainText);
    frage.setText(texte.text);
    frage.setInformativeText(texte.frage);
    QPushButton* vorhandene = frage.addButton(texte.vorhandeneKnopf, QMessageBox::AcceptRole);
    QPushButton* kopie = frage.addButton(texte.kopieKnopf, QMessageBox::ActionRole);
    frage.addButton(QMessageBox::Cancel);
    // Enter takes the choice that makes nothing new.
    frage.setDefaultButton(vorhandene);
    frage.exec();
    // The result is found by comparing button pointers, so the texts may be worded freely;
    // whatever is neither of the two added buttons ends as Abbrechen.
    if (frage.clickedButton() == vorhandene)
        return Namensgleichheit::Vorhandene;
    if (frage.clickedButton() == kopie)
        return Namensgleichheit::Kopie;
    return Namensgleichheit::Abbrechen;
}
