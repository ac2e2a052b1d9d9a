/*
 * Samples the process's memory on a timer and compares the lowest of the run's first three figures
 * with the lowest of its latest three. The constructor takes the first figure and starts the timer
 * only when that reading works. Each tick then stores the figures and tests for a rise, until
 * laufBeenden stops the timer and writes the closing figures.
 */
#include "app/selbstueberwachung.h"

#include "app/arbeitsspeicher.h"
#include "database/database.h"
#include "database/schreibmeldung.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int messTaktMs = 300000;
// The constructor's reading counts as the first, so at the normal pace the twelfth comes after
// eleven ticks, 55 minutes into the run.
constexpr int mindestMessungenFuerVerdacht = 12;
constexpr qint64 verdachtAbProzent = 25;

std::function<qint64()>& speicherquelle()
{
    static std::function<qint64()> quelle;
    return quelle;
}

} // namespace

qint64 Selbstueberwachung::speicherverbrauchKb()
{
    const auto& quelle = speicherquelle();
    return quelle ? quelle() : arbeitsspeicherKb();
}

void Selbstueberwachung::speicherquelleSetzen(std::function<qint64()> quelle)
{
    speicherquelle() = std::move(quelle);
}

Selbstueberwachung::Selbstueberwachung(Database* db, int lauf, QObject* parent)
    : QObject(parent)
    , datenbank(db)
    , laufId(lauf)
{
    startKb = speicherverbrauchKb();
    if (startKb <= 0) {
        startKb = 0;
        qInfo("Selbstueberwachung: Speicherverbrauch auf dieser Plattform nicht ermittelbar - abgeschaltet.");
        return;
    }
    hoechstKb = letzterKb = startKb;
    ersteWerte << startKb;
    messungen = 1;
    if (datenbank && laufId > 0) {
        Fehlschlag fehler;
        laufprotokollMelden(datenbank->programmlaufMesswerteSetzen(laufId, startKb, hoechstKb, 1, &fehler), fehler);
    }

    connect(&takt, &QTimer::timeout, this, &Selbstueberwachung::messen);
    takt.start(messTaktMs);
}

void Selbstueberwachung::jetztMessen()
{
    messen();
}

void Selbstueberwachung::taktSetzen(int ms)
{
    // A stopped timer stays stopped, whether the first reading failed or the run has ended. An
    // interval of 0 would fire on every pass of the event loop, hence at least 1.
    if (takt.isActive())
        takt.start(std::max(1, ms));
}

void Selbstueberwachung::messen()
{
    if (beendet)
        return;
    const qint64 wert = speicherverbrauchKb();
    if (wert <= 0)
        return;
    hoechstKb = std::max(hoechstKb, wert);
    letzterKb = wert;
    ++messungen;
    if (ersteWerte.size() < 3)
        ersteWerte << wert;
    // The constructor's figure is not in this list; by the twelfth measurement it holds numbers 10
    // to 12, clear of the first three.
    letzteWerte << wert;
    while (letzteWerte.size() > 3)
        letzteWerte.removeFirst();
    if (datenbank && laufId > 0) {
        Fehlschlag fehler;
        laufprotokollMelden(datenbank->programmlaufMesswerteSetzen(laufId, startKb, hoechstKb, messungen, &fehler),
                            fehler);
    }
    verdachtPruefen();
}

void Selbstueberwachung::verdachtPruefen()
{
    if (gewarnt || messungen < mindestMessungenFuerVerdacht || ersteWerte.size() < 3 || letzteWerte.size() < 3)
        return;
    const qint64 anfang = *std::min_element(ersteWerte.cbegin(), ersteWerte.cend());
    // Taking the minimum means a single peak raises no notice: 100000, 104000, 102000 against
    // 126000, 180000, 131000 compares 100000 with 126000, a rise of 26 %. The division drops
    // fractions, so 24.9 % counts as 24 and stays below the threshold.
    const qint64 jetzt = *std::min_element(letzteWerte.cbegin(), letzteWerte.cend());
    if (anfang <= 0)
        return;
    const qint64 anstieg = (jetzt - anfang) * 100 / anfang;
    if (anstieg < verdachtAbProzent)
        return;

    gewarnt = true;
    if (datenbank && laufId > 0) {
        Fehlschlag fehler;
        laufprotokollMelden(datenbank->programmlaufSpeicherwarnungSetzen(laufId, &fehler), fehler);
    }

    const QString meldung =
        tr("Hinweis zur Selbstüberwachung: Der Speicherverbrauch ist seit dem Start um %1 % gestiegen "
           "(von %2 MB auf %3 MB). Das kann eine harmlose Ursache haben – etwa eine große geladene "
           "Playlist. Bitte melden Sie es trotzdem, zusammen mit der Laufzeit.")
            .arg(QString::number(anstieg), QString::number(anfang / 1024), QString::number(jetzt / 1024));
    emit speicherVerdacht(meldung);
}

void Selbstueberwachung::laufBeenden()
{
    if (beendet)
        return;
    beendet = true;
    takt.stop();
    if (!datenbank || laufId <= 0)
        return;
    const qint64 wert = speicherverbrauchKb();
    // A failed last reading keeps the previous figure. This closing reading is not added to
    // messungen.
    if (wert > 0) {
        hoechstKb = std::max(hoechstKb, wert);
        letzterKb = wert;
    }
    Fehlschlag fehler;
    laufprotokollMelden(datenbank->programmlaufBeenden(laufId, letzterKb, hoechstKb, messungen, &fehler), fehler);
}

void Selbstueberwachung::laufprotokollMelden(bool geschrieben, const Fehlschlag& fehler)
{
    // Dereferences datenbank unchecked, so callers test it first.
    datenbank->schreibmeldung().ergebnis(geschrieben, tr("Laufprotokoll"), fehler);
}
