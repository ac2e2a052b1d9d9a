#pragma once

#include "database/bibliotheksquelle.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// A catalogue entry inside a watched folder whose file is gone.
struct FehlendeDatei
{
    int medienobjektId = -1;
    QString titel;
    QString dateipfad;   // as stored
};

// What the comparison of the watched folders with the library found.
struct AbgleichBefund
{
    QStringList neueDateien;               // supported files no entry has as its exact path
    QList<FehlendeDatei> fehlendeDateien;  // entries inside an active folder whose file is gone
    QStringList nichtErreichbar;           // active folders, as stored, that are no directory
};

// Compares the watched folders with the catalogue; changes nothing.
class BibliotheksAbgleich
{
public:
    BibliotheksAbgleich() = delete;

    // Never fails; without a database the result is empty. While any active
    // folder is unreachable no entry is reported as vanished, since a
    // disconnected drive would otherwise look as if all its files were gone.
    static AbgleichBefund pruefen(Database* datenbank, const QList<BibliotheksQuelle>& quellen);
};
