#pragma once

#include "database/dateiverbindung.h"
#include "database/rettungskopie.h"
#include "database/rettungsschema.h"
#include "database/schemaseiten.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

class EigeneVerbindung;
class Rettungssicherungen;

// The damaged catalogue, opened read-only for SQLite to read. A damaged
// header or schema page keeps SQLite from reading the schema table, and so
// any table: then a copy of its whole pages is read instead (in the folder
// of the rescue, under a name no backup pattern matches), with a sound
// header (the file's own, else a backup's: the same program, the same page
// size) and, where that is not enough, a schema table written by SQLite
// from the schema rows found on the file's pages.
class Rettungsquelle
{
public:
    Rettungsquelle(const QString& ordner, Rettungssicherungen& sicherungen, Rettungskopie::Ergebnis& ergebnis);
    ~Rettungsquelle();
    Rettungsquelle(const Rettungsquelle&) = delete;
    Rettungsquelle& operator=(const Rettungsquelle&) = delete;

    // False with the reason in the result where SQLite reads no schema
    // from the file, nor from a copy of it under a sound header.
    bool oeffnen(const QString& quelle);

    QSqlDatabase db() const { return quell->db(); }
    // The damaged file itself, and its pages as its header, or the header
    // put in its place, states them.
    const QString& pfad() const { return quellPfad; }
    int seitengroesse() const { return seitenGroesse; }
    int reserviert() const { return reserviertBytes; }

private:
    bool flicken(const QString& quelle, const QSqlError& schemafehler);
    bool kopfFuerQuelle(const QByteArray& eigener, QByteArray& kopf);
    bool quellkopieAnlegen(const QString& quelle, const QByteArray& kopf);
    bool quellkopieLesbar();
    bool schemaEintragen(const QList<Rettungsschema::Eintrag>& gewaehlt);
    QList<Rettungsschema::Eintrag> schemaWaehlen(const QList<Schemaseiten::Eintrag>& gefunden);
    int spaltenzahl(const QString& sql);

    QString quellkopie;
    Rettungssicherungen& sicherungen;
    Rettungskopie::Ergebnis& ergebnis;
    std::unique_ptr<Dateiverbindung> quell;
    QString quellPfad;
    int seitenGroesse = 0;
    int reserviertBytes = 0;
    std::unique_ptr<EigeneVerbindung> speicher; // works out the columns of a CREATE
};
