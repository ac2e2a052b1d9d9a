#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class Database;
class Fehlschlag;

// Watches the process's working set every five minutes during a run, keeps
// the run row's memory figures current, raises at most one notice when memory
// rises steadily, and writes the run's end when the program closes.
class Selbstueberwachung : public QObject
{
    Q_OBJECT

public:
    Selbstueberwachung(Database* datenbank, int laufId, QObject* parent = nullptr);

    void jetztMessen();
    void taktSetzen(int ms);
    void laufBeenden();

    static qint64 speicherverbrauchKb();

    // Replaces the operating-system reading, so tests can feed figures; an
    // empty function restores the real reading.
    static void speicherquelleSetzen(std::function<qint64()> quelle);

    bool taktLaeuft() const { return takt.isActive(); }
    int taktMs() const { return takt.interval(); }

public slots:
    void messen();

signals:
    void speicherVerdacht(const QString& meldung);

private:
    void verdachtPruefen();
    // A write of the run log goes to the write channel.
    void laufprotokollMelden(bool geschrieben, const Fehlschlag& fehler);

    Database* datenbank;
    int laufId;
    QTimer takt;
    qint64 startKb = 0;
    qint64 hoechstKb = 0;
    qint64 letzterKb = 0;
    int messungen = 0;
    bool gewarnt = false;
    bool beendet = false;
    QList<qint64> ersteWerte;
    QList<qint64> letzteWerte;
};
