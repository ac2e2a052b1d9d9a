#pragma once

#include "bible/kapitelsperre.h"

#include <QList>
#include <QString>

class Database;

struct BibelImportErgebnis
{
    int werkId = -1;           // -1 when no translation row was made
    QString meldung;           // restrictions to show; empty when all went through
    int wiederverbunden = 0;   // parked Bible entries taken back
    QList<Kapitelsperre> sperren;
    QString sprache;
};

// Imports a Zefania file, proposes an abbreviation from the title and so
// reconnects what an earlier copy of the translation left parked.
BibelImportErgebnis bibelImportieren(Database& datenbank, const QString& pfad);

// The first run of letters in the title, upper-cased, at most four.
QString kuerzelVorschlag(const QString& titel);
