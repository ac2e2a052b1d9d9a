#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

template<typename T>
class QFutureWatcher;

// Reads video stills on a worker (Videostandbild) and hands each back on
// the thread it lives in. One read at a time: a new request or a cancel
// drops the read under way, whose result is then never reported; the worker
// notices the cancel within a few tens of milliseconds and lets the file go.
class Standbildleser : public QObject
{
    Q_OBJECT

public:
    explicit Standbildleser(QObject* parent = nullptr);
    ~Standbildleser() override;

    // Reads the frame of `pfad` at `positionMs` (0: the first frame), giving
    // up after `fristMs`.
    void anfordern(const QString& pfad, qint64 positionMs, int fristMs);
    void abbrechen();
    bool laeuft() const { return waechter != nullptr; }
    // Whether the limit ended the read last reported by `gelesen` (its
    // picture is then null): the file may give its frame on another try.
    bool zeitAbgelaufen() const { return letzteZeitAbgelaufen; }

signals:
    // A read has begun: the file is being opened.
    void angefordert(const QString& pfad);
    // The still of `pfad`; a null picture when no frame could be read.
    void gelesen(const QString& pfad, const QImage& bild);

private:
    struct Ergebnis
    {
        QImage bild;
        bool zeitAbgelaufen = false;
    };
    QFutureWatcher<Ergebnis>* waechter = nullptr;
    bool letzteZeitAbgelaufen = false;
    std::shared_ptr<std::atomic_bool> abbruch;
};
