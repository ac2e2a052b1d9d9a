#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// One entry per reader of outside files: each hands the bytes to the reader
// exactly as the program does (through a file in a temporary folder where the
// program reads files, into a temporary catalogue where it imports) and
// returns 0. A reader that crashes, hangs or breaks a promise it makes (a
// text written back must read the same) ends the process, so the fuzzer
// driver and the suite's replay of the kept inputs see it alike.
//
// The caller provides the application object (a QGuiApplication on the
// offscreen platform serves all of them).
namespace Fuzzziele {

using Ziel = int (*)(const uint8_t* daten, size_t groesse);

int zefania(const uint8_t* daten, size_t groesse);
int icalendar(const uint8_t* daten, size_t groesse);
int kalenderimport(const uint8_t* daten, size_t groesse);
int playlistdatei(const uint8_t* daten, size_t groesse);
int wettbewerbdatei(const uint8_t* daten, size_t groesse);
int liederbuch(const uint8_t* daten, size_t groesse);
int designsetbeschreibung(const uint8_t* daten, size_t groesse);
int designsetpaket(const uint8_t* daten, size_t groesse);
int liedtext(const uint8_t* daten, size_t groesse);
int spielfolge(const uint8_t* daten, size_t groesse);
int stellen(const uint8_t* daten, size_t groesse);
int tastenbelegung(const uint8_t* daten, size_t groesse);
int notiztext(const uint8_t* daten, size_t groesse);
int begleitformat(const uint8_t* daten, size_t groesse);
// Removes what `begleitformat` left in its folder.
void begleitformatAufraeumen();
int katalogseiten(const uint8_t* daten, size_t groesse);
// Removes what `katalogseiten` left in its folder.
void katalogseitenAufraeumen();
int katalogrettung(const uint8_t* daten, size_t groesse);
// Removes what `katalogrettung` left in its folder.
void katalogrettungAufraeumen();

// Removes the temporary catalogue and its folder; call it while the
// application object still exists.
void aufraeumen();

// The folder names under fuzz/korpus and fuzz/regression, one per entry.
QStringList namen();
// The entry of that name; nullptr for an unknown one.
Ziel ziel(const QString& name);

} // namespace Fuzzziele
