#pragma once

// A catalogue gone silently wrong is backed up at every start, and each of
// those backups passes the quick check: ten further starts never push out
// the last backup that passed SQLite's full check. Each damage is a test
// program of its own (tst_startvollbewahrung*), as eleven whole starts per
// damage take long on a busy machine.

#include "vollpruefungswelt.h"
#include "app/sicherungspruefung.h"

#include <QFileInfo>
#include <QTest>

#include <algorithm>

namespace vollpruefungswelt {

// The backups of the starts on the wrong catalogue are closed at once
// (their check stopped: unchecked) or failed it; the one that passed
// stays, with its verdict.
inline void gepruefteBleibt(Schaden schaden)
{
    Umgebung welt;
    const Vorbereitung v = vorbereiten(welt.datenbank(), schaden);
    QVERIFY(v.seite > 0);
    const QString geprueft = gepruefteSicherung(welt);
    QVERIFY(!geprueft.isEmpty());
    QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);

    QVERIFY(seiteSchreiben(welt.datenbank(), v.seite, v.falsch));
    QCOMPARE(quickCheck(welt.datenbank()), QStringLiteral("ok"));
    for (int start = 1; start <= 10; ++start) {
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")), 120000);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        const QStringList da = dateinamen(welt.sicherungen()).filter(QStringLiteral("vesperon_"));
        QVERIFY2(QFileInfo::exists(geprueft), qPrintable(QStringLiteral("Start %1: %2").arg(start).arg(da.join(' '))));
        // Five newest beside it once there are that many.
        QCOMPARE(da.size(), std::min(start + 1, 6));
    }
    QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);
}

} // namespace vollpruefungswelt
