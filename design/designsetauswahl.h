#pragma once

#include "design/designset.h"

#include <QGroupBox>
#include <QList>
#include <QString>

class Database;
class QComboBox;
class QLabel;
class QPushButton;

// The choice of the design set and its mood for the output, with a preview
// on a sample appointment and the projector findings; imports and removes
// sets at once. The choice reaches the settings only through `speichern`.
class DesignsetAuswahl : public QGroupBox
{
    Q_OBJECT

public:
    explicit DesignsetAuswahl(Database* datenbank, QWidget* parent = nullptr);

    // Stores the chosen set and mood (both empty for the classic look).
    bool speichern(QString* fehler = nullptr);
    QString gewaehlteId() const;
    // The name of the chosen set; empty for the classic look and for a set
    // that is no longer there (the output then keeps the classic look).
    QString gewaehlterName() const;

    void listeLaden(const QString& waehlen);
    void stimmungenLaden();
    void vorschauAktualisieren();
    void importieren();
    void entfernen();

signals:
    // The set chosen in the list changed (not yet stored).
    void auswahlGeaendert();

private:
    const Designset* gewaehltesSet() const;
    // Warnings show texts of sets and files as they are, never as markup.
    void warnen(const QString& titel, const QString& text);
    bool fragen(const QString& titel, const QString& text);

    Database* datenbank;
    QString ablage;
    QList<Designset> sets;
    QComboBox* liste = nullptr;
    QComboBox* stimmung = nullptr;
    QPushButton* importierenKnopf = nullptr;
    QPushButton* entfernenKnopf = nullptr;
    QLabel* vorschau = nullptr;
    QLabel* befund = nullptr;
    QString gemerkteStimmung;
};
