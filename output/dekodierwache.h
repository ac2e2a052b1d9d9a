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

    // Asks about this file; the answer about an earlier one is dropped.
    void pruefen(const QString& pfad);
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
};
