#pragma once

#include "database/verweiszeugnis.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Quellzeugnisse;
class Rettungsluecken;
class Rettungssicherungen;
class Rettungsziel;

// The ranges of a table the damaged file could not give, from the backups,
// newest first: each row as Sicherungsweg decides.
class Sicherungszeilen
{
public:
    Sicherungszeilen(Rettungssicherungen& sicherungen, Quellzeugnisse& zeugnisse, Rettungsluecken& luecken,
                     Rettungsziel& ziel);

    // The tables in the order their backup rows are taken: a table after
    // those whose rows refer to it, so that a row taken from a backup with a
    // witness of its own is known as a witness for the row it refers to.
    QStringList reihe(const QStringList& tabellen);
    bool uebernehmen(const QString& tabelle);

private:
    // Whether a row of the copy refers to row `id` of `tabelle`, in a part
    // the damaged file lost: it still existed then (see Verweiszeugnis).
    bool bezeugt(const QString& tabelle, qint64 id);

    Rettungssicherungen& sicherungen;
    Quellzeugnisse& zeugnisse;
    Rettungsluecken& luecken;
    Rettungsziel& ziel;
    QHash<QString, Verweiszeugnis> verweiszeugnisse;
};
