#pragma once

// Starts ended by SIGTERM (a logout, the power button) at a moment the
// program shows, on a catalogue gone silently wrong after its last sound
// backup: what the tests of such starts share.

#include "vollpruefungswelt.h"
#include "app/sicherungspruefung.h"
#include "support/dauerlast.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace kurzstartwelt {

using namespace vollpruefungswelt;

using Urteil = Sicherungspruefung::Urteil;

enum class Moment {
    Sofort,           // as soon as the process runs
    Sicherung,        // once it tells whether it made its backup
    NeuesteBeurteilt, // once its own backup has its verdict
    AlleBeurteilt     // once every backup has its verdict
};

inline const QString angelegt = QStringLiteral("Datenbanksicherung angelegt: ");
inline const QString nichtAngelegt = QStringLiteral("Datenbanksicherung konnte nicht angelegt werden");

inline QStringList sicherungen(const Umgebung& welt)
{
    QStringList pfade;
    for (const QString& name : dateinamen(welt.sicherungen()).filter(QRegularExpression(QStringLiteral("^vesperon_"))))
        pfade << QDir(welt.sicherungen()).filePath(name);
    return pfade;
}

inline bool alleBeurteilt(const Umgebung& welt)
{
    const QStringList pfade = sicherungen(welt);
    return !pfade.isEmpty() && std::none_of(pfade.begin(), pfade.end(), [](const QString& pfad) {
        return Sicherungspruefung::urteil(pfad) == Urteil::Ungeprueft;
    });
}

// Whether the start has reached `moment`; its error output so far in `text`.
inline bool erreicht(Moment moment, const Umgebung& welt, const QString& text)
{
    const qsizetype stelle = text.indexOf(angelegt);
    const bool gesagt = stelle >= 0 || text.contains(nichtAngelegt);
    switch (moment) {
    case Moment::Sofort:
        return true;
    case Moment::Sicherung:
        return gesagt;
    case Moment::NeuesteBeurteilt: {
        if (!gesagt)
            return false;
        // No backup of its own (its name was taken): nothing to wait for.
        if (stelle < 0)
            return true;
        const qsizetype anfang = stelle + angelegt.size();
        const QString eigene = text.mid(anfang, text.indexOf(QLatin1Char('\n'), anfang) - anfang).trimmed();
        return !eigene.isEmpty() && Sicherungspruefung::urteil(eigene) != Urteil::Ungeprueft;
    }
    case Moment::AlleBeurteilt:
        return gesagt && alleBeurteilt(welt);
    }
    return false;
}

// Runs one start and ends it by SIGTERM at `moment`, or once it ended by
// itself; its error output.
inline QString kurzerStart(const Umgebung& welt, const QProcessEnvironment& u, Moment moment)
{
    QProcess p;
    welt.starten(p, pruefstart, u);
    if (!p.waitForStarted())
        return QStringLiteral("[nicht gestartet]");
    p.setReadChannel(QProcess::StandardError);
    // No bound of its own: what is waited for comes while the start runs,
    // however busy the machine; the test's limit ends a start that never
    // gets there.
    while (p.state() == QProcess::Running && !erreicht(moment, welt, QString::fromUtf8(p.peek(1 << 20))))
        QTest::qWait(20);
    p.terminate();
    // A start that does not end on SIGTERM fails the test instead of
    // holding it.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(30000);
        QTest::qFail("Der Start endete nicht auf SIGTERM.", __FILE__, __LINE__);
    }
    return QString::fromUtf8(p.readAllStandardError());
}

// The last sound backup is made by a start ended as soon as it was
// written; then the catalogue goes silently wrong, six starts are ended at
// `moment`, and one start runs until every backup has its verdict. The
// sound backup survives them all, passes the check, and the pruning holds
// the five newest beside it.
inline void letzteHeileBleibt(Moment moment, bool hinterDemHinweis, bool unterLast, bool uhrSteht)
{
    Umgebung welt;
    const Vorbereitung v = vorbereiten(welt.datenbank(), Schaden::AltesStichwort);
    QVERIFY(v.seite > 0);

    QProcessEnvironment u = welt.umgebung(std::nullopt);
    // The window stays until the end comes.
    u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
    // Nobody answers the notice about the unclean end before.
    if (hinterDemHinweis)
        u.insert(QStringLiteral("PRUEFSTART_OHNE_ANTWORT"), QStringLiteral("1"));
    if (uhrSteht)
        u.insert(QStringLiteral("PRUEFSTART_JETZT"), QStringLiteral("20261216-120000"));
    const Dauerlast last(unterLast);

    // The last sound backup, made by a start ended as soon as it was
    // written: as a rule nobody checked it.
    QString protokoll = kurzerStart(welt, u, Moment::Sicherung);
    const QStringList erste = sicherungen(welt);
    QVERIFY2(erste.size() == 1, qPrintable(protokoll));
    const QString heile = erste.first();

    QVERIFY(seiteSchreiben(welt.datenbank(), v.seite, v.falsch));
    QCOMPARE(quickCheck(welt.datenbank()), QStringLiteral("ok"));
    for (int start = 1; start <= 6; ++start) {
        protokoll = kurzerStart(welt, u, moment);
        QVERIFY2(QFileInfo::exists(heile), qPrintable(QStringLiteral("Start %1: %2\n%3")
                                                              .arg(start)
                                                              .arg(dateinamen(welt.sicherungen()).join(' '),
                                                                   protokoll)));
    }

    // A start that runs until every backup has its verdict: the sound
    // one passed, and the pruning holds the five newest beside it. Only a
    // start that made its own backup prunes, and one in the same second as
    // a start ended before its run was counted finds that backup's name
    // taken and makes none: on the real clock this start waits for the
    // next second after the newest backup's name.
    if (!uhrSteht)
        QVERIFY(sekundeNachDerNeuestenSicherung(welt));
    protokoll = kurzerStart(welt, u, Moment::AlleBeurteilt);
    QVERIFY2(protokoll.contains(angelegt), qPrintable(protokoll));
    QVERIFY2(QFileInfo::exists(heile), qPrintable(protokoll));
    QCOMPARE(Sicherungspruefung::urteil(heile), Urteil::Heil);
    QVERIFY2(sicherungen(welt).size() <= 6, qPrintable(dateinamen(welt.sicherungen()).join(' ')));
    // The keyword stored before the damage is still in that backup.
    QVERIFY(SqlSonde(heile).liste(QStringLiteral("SELECT name FROM tag NOT INDEXED")).contains(QStringLiteral("Nach der Sicherung")));
}

} // namespace kurzstartwelt


Q_DECLARE_METATYPE(kurzstartwelt::Moment)
