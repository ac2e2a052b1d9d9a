#pragma once

// What the tests of SQLite's full check at the start share: a
// congregation's catalogue, and the page written over one of its tables
// that makes it silently wrong (SQLite's quick check passes it).

#include "startwelt.h"
#include "database/database.h"
#include "support/seitenschaden.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QProcessEnvironment>
#include <QTest>

#include <initializer_list>

namespace vollpruefungswelt {

enum class Schaden {
    FremdeSeite,   // the keywords' page written over with a playlist page
    AltesStichwort, // the keywords' page returned to its state before the last keyword
    AltesLied       // the songs' page returned to its state before the last three songs
};

inline constexpr int stichwoerter = 21;
inline constexpr int lieder = 10;
inline constexpr int spaeteLieder = 3;

inline QString stichwort(int i)
{
    return QStringLiteral("Stichwort %1").arg(i, 2, 10, QLatin1Char('0'));
}

// The catalogue of a congregation: keywords, playlists, a songbook whose
// songs have three sections each.
inline bool katalogBauen(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    bool ok = true;
    for (int i = 1; i <= stichwoerter; ++i)
        ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('%1')").arg(stichwort(i)));
    for (const char* name : {"Gottesdienst", "Jugendabend", "Gemeindefest"})
        ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('%1')").arg(QLatin1String(name)));
    ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')"));
    return ok;
}

inline bool liedEintragen(const QString& pfad, int nummer)
{
    SqlSonde s(pfad);
    bool ok = s.ausfuehren(QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) "
                                          "VALUES (%1, 1, %1, 'Lied %1', %1)")
                                   .arg(nummer));
    for (int r = 1; r <= 3; ++r)
        ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                                               "VALUES (%1, %2, 'Strophe %2', 'Text %2 von Lied %1')")
                                        .arg(nummer)
                                        .arg(r));
    return ok;
}

inline QByteArray seiteLesen(const QString& pfad, int seite, int groesse)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(seite - 1) * groesse))
        return {};
    return f.read(groesse);
}

inline bool seiteSchreiben(const QString& pfad, int seite, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadWrite) && f.seek(qint64(seite - 1) * inhalt.size())
           && f.write(inhalt) == inhalt.size();
}

inline QString quickCheck(const QString& pfad)
{
    return SqlSonde(pfad).wert(QStringLiteral("PRAGMA quick_check")).toString();
}

// Prepares the catalogue and returns the page that will be written over the
// table's page (`seite`), taken before the changes the damage loses.
struct Vorbereitung
{
    int seite = 0;
    QByteArray falsch;
};

inline Vorbereitung vorbereiten(const QString& katalog, Schaden schaden)
{
    Vorbereitung v;
    if (!katalogBauen(katalog))
        return v;
    for (int i = 1; i <= lieder; ++i) {
        if (!liedEintragen(katalog, i))
            return v;
    }
    const QString tabelle = schaden == Schaden::AltesLied ? QStringLiteral("lied") : QStringLiteral("tag");
    const auto [seite, groesse] = wurzelseite(katalog, tabelle);
    if (seite < 2)
        return v;
    switch (schaden) {
    case Schaden::FremdeSeite:
        v.falsch = seiteLesen(katalog, wurzelseite(katalog, QStringLiteral("playlist")).first, groesse);
        break;
    case Schaden::AltesStichwort:
        v.falsch = seiteLesen(katalog, seite, groesse);
        if (!SqlSonde(katalog).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")))
            return {};
        break;
    case Schaden::AltesLied:
        v.falsch = seiteLesen(katalog, seite, groesse);
        for (int i = lieder + 1; i <= lieder + spaeteLieder; ++i) {
            if (!liedEintragen(katalog, i))
                return {};
        }
        break;
    }
    // Each table lies on one page (a leaf), so one page holds all its rows.
    if (v.falsch.size() != groesse || !v.falsch.startsWith('\x0d') || !seiteLesen(katalog, seite, groesse).startsWith('\x0d'))
        return {};
    v.seite = seite;
    return v;
}

inline QStringList erwarteteStichwoerter(Schaden schaden)
{
    QStringList namen;
    for (int i = 1; i <= stichwoerter; ++i)
        namen << stichwort(i);
    if (schaden == Schaden::AltesStichwort)
        namen << QStringLiteral("Nach der Sicherung");
    namen.sort();
    return namen;
}

inline QString erwarteteTabelle(Schaden schaden)
{
    return schaden == Schaden::AltesLied ? QStringLiteral("lied") : QStringLiteral("tag");
}

} // namespace vollpruefungswelt

Q_DECLARE_METATYPE(vollpruefungswelt::Schaden)

namespace vollpruefungswelt {

// The rows of the damages `auswahl` (every damage when not given).
inline void schaeden(std::initializer_list<Schaden> auswahl = {Schaden::FremdeSeite, Schaden::AltesStichwort,
                                                               Schaden::AltesLied})
{
    QTest::addColumn<Schaden>("schaden");
    for (const Schaden schaden : auswahl) {
        switch (schaden) {
        case Schaden::FremdeSeite:
            QTest::newRow("Seite einer anderen Tabelle") << schaden;
            break;
        case Schaden::AltesStichwort:
            QTest::newRow("aelterer Stand der Stichwortseite") << schaden;
            break;
        case Schaden::AltesLied:
            QTest::newRow("aelterer Stand der Liedseite") << schaden;
            break;
        }
    }
}

// A start on the sound catalogue whose window stays until its backup's
// verdict is written; the path of that backup (it passed), or empty.
inline QString gepruefteSicherung(const Umgebung& welt)
{
    QProcessEnvironment u = welt.umgebung(std::nullopt);
    u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"),
             QDir(welt.sicherungen()).filePath(QStringLiteral(".vollbefunde")));
    const Lauf lauf = welt.ausfuehren(pruefstart, u, 120000);
    if (!lauf.beendet || lauf.exitCode != 0) {
        qWarning().noquote() << lauf.protokoll;
        return {};
    }
    const QStringList erste = dateinamen(welt.sicherungen()).filter(QStringLiteral("vesperon_"));
    return erste.size() == 1 ? QDir(welt.sicherungen()).filePath(erste.first()) : QString();
}

} // namespace vollpruefungswelt
