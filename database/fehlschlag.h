#pragma once

#include "database/sqlitefehler.h"

#include <QString>

class QSqlError;

// A failed operation's text together with its kind and SQLite's result code,
// kept in the caller's own object, so that the kind cannot be lost on the
// way or be taken from another operation's failure.
//
// The catalogue's operations report a failure through an optional text
// pointer (QString*). A caller that needs the kind passes a Fehlschlag
// there: it is a text, so every operation and every caller that only needs
// the words takes it as one, and the operation's failure step
// (Fehlschlag::ausAbfrage) recognises it among the live Fehlschlag objects
// and stores the kind and code beside the words. A kind belongs to the words
// it came with: once the text has been overwritten by code that writes only
// words, the failure counts as one without a code (`Sonstiges`).
class Fehlschlag : public QString
{
public:
    Fehlschlag();
    Fehlschlag(const Fehlschlag& anderer);
    Fehlschlag& operator=(const Fehlschlag& anderer);
    ~Fehlschlag();
    // Words alone, without a kind.
    using QString::operator=;

    // Whether a failure was written into it.
    bool gescheitert() const { return art() != Sqlitefehler::Art::Keiner; }
    // `Keiner` while empty and untouched, `Sonstiges` for words without a
    // code, else the kind of the failure that wrote the words.
    Sqlitefehler::Art art() const;
    // SQLite's result code (extended where the driver gave it), 0 without.
    int code() const { return kindGilt() ? ergebniscode : 0; }
    // Whether a constraint refused the write (SQLITE_CONSTRAINT: a key
    // taken, a reference still held, a rule of the table): the catalogue
    // took nothing, but for a reason in the row itself.
    bool konflikt() const;

    // Stores `text` with its kind and code.
    void setzen(const QString& text, Sqlitefehler::Art art, int code = 0);

    // The failure step of the catalogue's operations: writes the failed
    // statement's text to `ziel` (null: nowhere) and, where `ziel` is a
    // Fehlschlag, its kind and result code with it. `text` replaces the
    // driver's words where the operation composes its own.
    static void ausAbfrage(QString* ziel, const QSqlError& fehler);
    static void ausAbfrage(QString* ziel, const QSqlError& fehler, const QString& text);
    // Hands `fehler` on to `ziel` with its kind and code, as the failure of
    // an operation made of the one that failed.
    static void weitergeben(QString* ziel, const Fehlschlag& fehler);

private:
    bool kindGilt() const { return artGesetzt != Sqlitefehler::Art::Keiner && *this == textDerArt; }
    static void schreiben(QString* ziel, const QString& text, Sqlitefehler::Art art, int code);

    Sqlitefehler::Art artGesetzt = Sqlitefehler::Art::Keiner;
    int ergebniscode = 0;
    // The words the kind was stored with.
    QString textDerArt;
};
