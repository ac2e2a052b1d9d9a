#pragma once

#include "media/dekodierbarkeit.h"

#include <QObject>
#include <QString>

#include <optional>

// Asks, beside a video's start on the output, whether this machine can
// decode the file (see Dekodierbarkeit) on a worker thread, and reports
// the answer for the file last asked about only.
class Dekodierwache : public QObject
{
    Q_OBJECT

public:
    explicit Dekodierwache(QObject* parent = nullptr);
    ~Dekodierwache() override;

    // Asks about this file; the check of an earlier one is cancelled and
    // its answer dropped.
    void pruefen(const QString& pfad);
    // The answer is no longer needed: a check still running ends.
    void abbrechen();
    // The file asked about last, and its answer once it is there.
    QString pfad() const { return aktuellerPfad; }
    const std::optional<Dekodierbefund>& befund() const { return letzter; }
    bool laeuft() const { return !aktuellerPfad.isEmpty() && !letzter; }

signals:
    void befundDa(const QString& pfad, const Dekodierbefund& befund);

private:
    quint64 zaehler = 0;
    QString aktuellerPfad;
    std::optional<Dekodierbefund> letzter;
    Dekodierbarkeit::Abbruch abbruch;
};
