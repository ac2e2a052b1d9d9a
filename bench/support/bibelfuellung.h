#pragma once

// Bible translations for the benchmarks, written straight into the file on a
// side connection (see Nebenverbindung): nine in the standard numbering and a
// last one with the chapter structure of the English numbering. Every third
// is in Russian words; "Methusalah" appears only in Genesis 5 of the German
// ones.

#include "bible/kapitelumfang.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Per book and chapter of the standard numbering its verse count.
QList<Kapitelumfang> standardKapitelumfaenge();

// The chapter structure of a Zefania file: per book and chapter the highest
// verse number; empty when the file cannot be read.
QList<Kapitelumfang> zefaniaStruktur(const QString& pfad);

// The structure of the King James file among the shared test data when it is
// there (`ausDatei` set), else the expected English structure.
QList<Kapitelumfang> englischeBenchstruktur(bool* ausDatei);

// Writes `anzahl` translations "Übersetzung 1" ... with the abbreviations
// "U01" ..., the last one with the structure `englisch`; translations 3 and 4
// keep Psalm 119 through redirections and have Psalms 118-120 locked.
bool bibelnSchreiben(QSqlDatabase& db, int anzahl, const QList<Kapitelumfang>& englisch);

// The same into the database file `datei`, in one transaction on a side
// connection; prints the reason when it fails.
bool bibelnFuellen(const QString& datei, int anzahl, const QList<Kapitelumfang>& englisch);
