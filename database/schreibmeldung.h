#pragma once

#include "database/sqlitefehler.h"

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
    // A failure's kind is taken from `datenbank`, whose operations keep the
    // result code of the statement that failed.
    explicit Schreibmeldung(Database& datenbank, QObject* parent = nullptr);

    // The outcome of one write, handed in right after the operation: `wobei`
    // names, for the operator, what was to be stored, `fehlertext` is the
    // operation's text of a failure. Whether the disk is full is decided by
    // the result code the operation left with the catalogue, never by the
    // text. Returns `geschrieben`, so that a caller can decide on it in the
    // same line.
    bool ergebnis(bool geschrieben, const QString& wobei, const QString& fehlertext);
    // The same for several writes reported as one (a dialog that stores
    // many settings together and undoes them together): `art` is the kind
    // the caller took from the catalogue right after the write that failed
    // first (Database::schreibfehlerartEntnehmen).
    bool ergebnis(bool geschrieben, const QString& wobei, const QString& fehlertext, Sqlitefehler::Art art);
    // The same for operations that give a row id (-1 on failure).
    bool ergebnis(int id, const QString& wobei, const QString& fehlertext)
    {
        return ergebnis(id >= 0, wobei, fehlertext);
    }

    // Whether a run of failures is open (no write has succeeded since).
    bool imLauf() const { return fehlschlaege > 0; }
    // The operator's text of the last failure handed in (empty before the
    // first), for a place that keeps showing it beside what was not stored.
    QString letzterText() const { return letzteMeldung; }

signals:
    // The first failure of a run, to be shown once (a box): what was not
    // stored and why, a full disk with its folder.
    void gescheitert(const QString& text, bool datentraegerVoll);
    // A further failure of the same run (`anzahl` failures so far), for a
    // line in the status bar.
    void erneutGescheitert(const QString& text, bool datentraegerVoll, int anzahl);

private:
    QString text(const QString& wobei, const QString& fehlertext, bool voll) const;

    Database& katalog;
    QString letzteMeldung;
    int fehlschlaege = 0;
};
