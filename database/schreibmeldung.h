#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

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
    // `vollPruefen` decides whether a failure's driver text means a full
    // disk (the catalogue knows best, see Database::schreibfehlerVoll).
    Schreibmeldung(const QString& datenbankpfad, std::function<bool(const QString&)> vollPruefen,
                   QObject* parent = nullptr);

    // The outcome of one write: `wobei` names, for the operator, what was to
    // be stored, `fehlertext` is the driver's text of a failure. Returns
    // `geschrieben`, so that a caller can decide on it in the same line.
    bool ergebnis(bool geschrieben, const QString& wobei, const QString& fehlertext);
    // The same for operations that give a row id (-1 on failure).
    bool ergebnis(int id, const QString& wobei, const QString& fehlertext)
    {
        return ergebnis(id >= 0, wobei, fehlertext);
    }

    // Whether a run of failures is open (no write has succeeded since).
    bool imLauf() const { return fehlschlaege > 0; }

signals:
    // The first failure of a run, to be shown once (a box): what was not
    // stored and why, a full disk with its folder.
    void gescheitert(const QString& text, bool datentraegerVoll);
    // A further failure of the same run (`anzahl` failures so far), for a
    // line in the status bar.
    void erneutGescheitert(const QString& text, bool datentraegerVoll, int anzahl);

private:
    QString text(const QString& wobei, const QString& fehlertext, bool* voll) const;

    QString pfad;
    std::function<bool(const QString&)> vollPruefung;
    int fehlschlaege = 0;
};
