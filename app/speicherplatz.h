#pragma once

#include <QCoreApplication>
#include <QString>

#include "database/sqlitefehler.h"

class QFileDevice;
class QSqlError;

// A full disk shows in many places (the catalogue, the files the operator
// saves, imports, the search index) and in many words: SQLite's "database or
// disk is full", the system's "No space left on device" in the user's
// language, or nothing useful at all (Qt's save file reports "Unknown
// error"). Everywhere the operator gets the same German sentence with what to
// do; the driver's own words go to the operations log only.
class Speicherplatz
{
    Q_DECLARE_TR_FUNCTIONS(Speicherplatz)

public:
    Speicherplatz() = delete;

    // "Auf dem Datenträger ist kein Platz mehr. …", translated.
    static QString meldung();
    // The same words, followed by the folder that lies on the full disk, so
    // that the operator knows which disk to free.
    static QString meldung(const QString& ordner);
    // `text` (a full-disk message) followed by the folder on the full disk,
    // as `meldung(ordner)` names it.
    static QString mitOrdner(const QString& text, const QString& ordner);

    // Whether the disk of the catalogue at `datenbankpfad` is full or has
    // less room left than `bedarf` bytes (a backup to be copied there),
    // after a write there failed. Decided by the system's error code of a
    // test write and the room it reports, never by a message's words,
    // which differ with the interface's language.
    static bool katalogOhnePlatz(const QString& datenbankpfad, qint64 bedarf);
    // After a failure whose kind SQLite's result code gave: "full"
    // counts where a test write fails or the room left is smaller than
    // `bedarf`; a file that could not be opened, a read or write error
    // and an unexplained failure count where a test write fails. A lock,
    // damage or a write protection is never a full disk.
    static bool datentraegerVoll(Sqlitefehler::Art art, const QString& ordner, qint64 bedarf);
    static bool katalogVoll(Sqlitefehler::Art art, const QString& datenbankpfad);

    // Whether the disk of `ordner` reports less room left than `bytes`
    // (false where it cannot say).
    static bool platzKleinerAls(const QString& ordner, qint64 bytes);

    // Whether writing into `ordner` fails for lack of space: a few kilobytes
    // are written to a file of its own there and removed again. Used where
    // the failure itself carries no reliable reason.
    static bool ordnerVoll(const QString& ordner);

    // After a failed write or commit of `datei`, whose target lies in
    // `ordner`: a probe of the folder decides by the system's error code.
    static bool dateiMeldetVoll(const QFileDevice& datei, const QString& ordner);

    // The error text after a failed open, write or commit of `datei`
    // writing `zielpfad`: `meldung()` naming the target's folder for a full
    // disk (the system's words
    // then go to the log beside `datenbankpfad`), else the device's own text.
    static QString dateifehler(const QFileDevice& datei, const QString& zielpfad, const QString& datenbankpfad);

    // For a catalogue write that failed on a full disk: the driver's words
    // go to the log under `wobei`, the operator gets `meldung()` naming the
    // data folder.
    static QString katalogVollMelden(const QString& datenbankpfad, const QString& wobei, const QString& treibertext);

    // Writes the driver's words for a full disk to the operations log.
    static void protokollieren(const QString& datenbankpfad, const QString& wobei, const QString& treibertext);
};
