#pragma once

#include "database/fehlschlag.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class Database;

// The one way a failed write of the catalogue reaches the operator. Whoever
// writes hands the outcome in; the first failure after a success (or since
// the start) is announced once, with a full disk named as such together with
// the data folder, and the failures that follow it are only counted and
// announced quietly until a write succeeds again, so that a full or locked
// disk does not bring one box after another. The control window decides how
// to show the two signals; the catalogue itself stays a plain class.
class Schreibmeldung : public QObject
{
    Q_OBJECT

public:
    explicit Schreibmeldung(Database& datenbank, QObject* parent = nullptr);

    // The outcome of one write, handed in right after the operation: `wobei`
    // names, for the operator, what was to be stored, `fehler` is the
    // failure the operation wrote, with its kind and SQLite's result code.
    // Whether the disk is full, the data folder gone or write-protected is
    // decided by that kind and the folder, never by the words. Every failure
    // also goes to the operations log (and Qt's message log, which keeps it
    // where the data folder cannot take a line). Returns `geschrieben`, so
    // that a caller can decide on it in the same line.
    bool ergebnis(bool geschrieben, const QString& wobei, const Fehlschlag& fehler);
    // The same for operations that give a row id (-1 on failure).
    bool ergebnis(int id, const QString& wobei, const Fehlschlag& fehler)
    {
        return ergebnis(id >= 0, wobei, fehler);
    }

    // The same for a write beside what the catalogue shows (the playback
    // log, a row per go-live): when it goes through, nobody needs to look
    // at the catalogue again.
    bool nebenbeiErgebnis(bool geschrieben, const QString& wobei, const Fehlschlag& fehler);

    // Whether a run of failures is open (no write has succeeded since).
    bool imLauf() const { return fehlschlaege > 0; }
    // The operator's text of the last failure handed in (empty before the
    // first), for a place that keeps showing it beside what was not stored.
    QString letzterText() const { return letzteMeldung; }

signals:
    // A write went through: whoever shows what the catalogue holds (the
    // playlist's entries that lost their content) looks again.
    void geschrieben();
    // The first failure of a run, to be shown once (a box): what was not
    // stored and why, a full disk with its folder.
    void gescheitert(const QString& text, bool datentraegerVoll);
    // A further failure of the same run (`anzahl` failures so far), for a
    // line in the status bar.
    void erneutGescheitert(const QString& text, bool datentraegerVoll, int anzahl);

private:
    bool melden(bool geschrieben, bool inhaltGeaendert, const QString& wobei, const Fehlschlag& fehler);
    QString text(const QString& wobei, const Fehlschlag& fehler, bool voll) const;
    // The operator's words for a catalogue that cannot be written at all:
    // the data folder gone or write-protected, or the file itself; empty
    // for any other cause.
    QString schreibschutzText(Sqlitefehler::Art art) const;

    Database& katalog;
    QString letzteMeldung;
    int fehlschlaege = 0;
};
