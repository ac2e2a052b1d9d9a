/*
 * Prepares and observes playback tests: some helpers put playlists, verse selections and songs
 * into a test's database, others collect what the controller reports or read the log file. The
 * templates take the environment as a parameter, so one helper serves each environment that offers
 * the members it calls. Verse data is written as plain SQL through the probe, while songs and
 * media go through the environment's own database object. A verse test first gets a selection id
 * from Bibel, then hands it to bibelMedium, which stores a medium pointing to it. Verlauf records
 * only from its construction on, so it has to exist before the step under test.
 */
#pragma once

// Shared by the playback engine's tests, with the stand-in output and with
// the real window: the engine's reports in order, the decision texts, a
// playlist built from letters, and verse selections for every reason why one
// shows no text.

#include "app/betriebsprotokoll.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"
#include "playlist/playlistumgebung.h"

#include <QFile>
#include <QList>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace Wiedergabetest {

// The engine's signals and decisions in the order they came, as short
// tokens: "Z1" state, "P0" position, and the decision texts themselves.
struct Verlauf
{
    QStringList ereignisse;

    // The three lambdas hold this object's address and are connected without a receiver, so
    // nothing cuts them when it goes away: it must stay alive, and at the same address, as long as
    // the controller can still signal. Such connections run directly inside the emit, which is why
    // the list keeps the exact order across all three signals.
    explicit Verlauf(PlaybackController& c)
    {
        // The number is the enum's integer value, so reordering the states changes the tokens: the
        // state with value 1 gives "Z1".
        QObject::connect(&c, &PlaybackController::zustandGeaendert,
                         [this](PlaybackController::Zustand z) { ereignisse << QStringLiteral("Z%1").arg(int(z)); });
        // The position is written as the signal carries it, without adding one.
        QObject::connect(&c, &PlaybackController::aktuellerEintragGeaendert,
                         [this](int p) { ereignisse << QStringLiteral("P%1").arg(p); });
        QObject::connect(&c, &PlaybackController::wiedergabeEntscheidung,
                         [this](const QString& text) { ereignisse << text; });
    }
};

// Verlauf stores decisions unaltered, so one of these texts equals a recorded entry only when
// every character agrees, dashes and full stop included. A changed wording in the engine has to be
// followed here. The functions insert n as given; any step from a position to an entry number is
// the caller's.
inline QString weiterZu(int n)
{
    return QStringLiteral("Medienende: automatische Wiedergabe – weiter zu Eintrag %1.").arg(n);
}
inline const QString schleifeAn =
        QStringLiteral("Medienende: Listenende erreicht, Playlist-Schleife ist AN – zurück zum ersten Eintrag.");
inline const QString schleifeAus = QStringLiteral("Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt.");
inline QString beidesAus(int n)
{
    return QStringLiteral("Medienende: Wiederholmodus AUS und automatische Wiedergabe AUS – Eintrag %1 bleibt aktuell.")
            .arg(n);
}
inline QString wiederholt(int n)
{
    return QStringLiteral("Medienende: Wiederholmodus ist AN – Eintrag %1 läuft erneut.").arg(n);
}
inline const QString weiterAmEnde = QStringLiteral("Weiter: Die Playlist ist zu Ende – keine Änderung.");
inline const QString zurueckAmEnde = QStringLiteral("Zurück: Die Playlist ist zu Ende – keine Änderung.");
inline const QString amEndeHinweis = QStringLiteral("Die Playlist ist zu Ende. ▶ startet sie wieder von vorn.");
inline QString spieltAb(int n)
{
    return QStringLiteral("Die Playlist spielt ab Eintrag %1.").arg(n);
}

// Builds a playlist from letters: B a picture with the given display time,
// T a separator, P a placeholder, L a live source, W a competition entry,
// D a document of three pages.
template <class Umgebung>
void aufbauen(Umgebung& u, const QString& muster, double sekunden)
{
    // The number i counts the letters that were understood, separators included, and picks both
    // name and colour. "BTB" gives Bild0 in red, a separator, then Bild2 in blue, as the separator
    // used up 1. The seventh entry starts the colours again at red.
    const QList<QColor> farben{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    int i = 0;
    for (const QChar c : muster) {
        if (c == QLatin1Char('B'))
            u.eintrag(u.bild(QStringLiteral("Bild%1").arg(i), farben.value(i % farben.size())), sekunden);
        else if (c == QLatin1Char('T'))
            u.gliederung("trennlinie");
        else if (c == QLatin1Char('P'))
            u.gliederung("platzhalter");
        else if (c == QLatin1Char('L'))
            u.eintrag(u.virtuell(Medientyp::LiveQuelle, QStringLiteral("Kamera%1").arg(i)));
        else if (c == QLatin1Char('W'))
            u.eintrag(u.virtuell(Medientyp::Wettbewerb, QStringLiteral("Quiz%1").arg(i)));
        else if (c == QLatin1Char('D')) {
            const QString pdf = u.datei(QStringLiteral("Dokument%1.pdf").arg(i));
            // A failed check returns from this function only, before the playlist is loaded; the
            // calling test runs on unless it asks whether the test has failed.
            QVERIFY(pdfSchreiben(pdf, 3));
            u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("Dokument%1").arg(i), pdf), sekunden);
        } else
            continue;
        // Reached only for a known letter: others skip it, so a blank in the pattern shifts
        // neither names nor colours.
        ++i;
    }
    u.laden();
}

// Sets up verse selections for the reasons why one shows no text.
struct Bibel
{
    SqlSonde& s;

    // Runs one insert and returns the new row's id, taken as the highest in the table. That holds
    // only while ids grow and nothing else inserts in between.
    int zeile(const QString& sql, const char* tabelle)
    {
        s.ausfuehren(sql);
        return s.wert(QStringLiteral("SELECT max(id) FROM %1").arg(QLatin1String(tabelle))).toInt();
    }
    int werk(const QString& titel)
    {
        return zeile(QStringLiteral("INSERT INTO bibeltext_werk (titel, kuerzel, quelldatei_pfad) "
                                    "VALUES ('%1', '', '/bibeln/%1.xml')").arg(titel),
                     "bibeltext_werk");
    }
    // Creates the book and chapter on the way if they are not there yet, so several verses can
    // share them. An ignored insert adds no row, so the ids are looked up by their keys here
    // instead of by the highest id.
    void vers(int werkId, int buch, int kapitel, int vers, const QString& text)
    {
        s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                    "reihenfolge_index) VALUES (%1, %2, 'Buch', %2)").arg(werkId).arg(buch));
        const int buchId = s.wert(QStringLiteral("SELECT id FROM buch WHERE bibeltext_werk_id = %1 AND "
                                                 "standard_buchnummer = %2").arg(werkId).arg(buch)).toInt();
        s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO kapitel (buch_id, kapitelnummer) VALUES (%1, %2)")
                             .arg(buchId).arg(kapitel));
        const int kapitelId = s.wert(QStringLiteral("SELECT id FROM kapitel WHERE buch_id = %1 AND kapitelnummer = %2")
                                             .arg(buchId).arg(kapitel)).toInt();
        // The text is filled in last, so a percent sign with a digit in it is not taken for a
        // placeholder.
        s.ausfuehren(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (%1, %2, '%3')")
                             .arg(kapitelId).arg(vers).arg(text));
    }
    int auswahl(bool goldenerVers = false)
    {
        return zeile(QStringLiteral("INSERT INTO versauswahl (ist_goldener_vers) VALUES (%1)").arg(goldenerVers ? 1 : 0),
                     "versauswahl");
    }
    // The place within the selection is fixed at 0, enough for the single verse each situation
    // uses.
    void stelle(int auswahlId, int buch, int kapitel, int vers)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO versauswahl_koordinate (versauswahl_id, buchnummer, kapitelnummer, "
                                    "versnummer, reihenfolge) VALUES (%1, %2, %3, %4, 0)")
                             .arg(auswahlId).arg(buch).arg(kapitel).arg(vers));
    }
    void verbinden(int auswahlId, int werkId, int reihenfolge)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO versauswahl_werk (versauswahl_id, bibeltext_werk_id, reihenfolge) "
                                    "VALUES (%1, %2, %3)").arg(auswahlId).arg(werkId).arg(reihenfolge));
    }
    // Tells where one translation keeps a standard verse: with 3, 16, 3, 17 the standard verse
    // 3,16 is found in its 3,17. The book stays the same.
    void umleiten(int werkId, int buch, int kapitel, int vers, int zielKapitel, int zielVers)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO vers_konkordanz (bibeltext_werk_id, standard_buchnummer, "
                                    "standard_kapitelnummer, standard_versnummer, ziel_kapitelnummer, ziel_versnummer) "
                                    "VALUES (%1, %2, %3, %4, %5, %6)")
                             .arg(werkId).arg(buch).arg(kapitel).arg(vers).arg(zielKapitel).arg(zielVers));
    }
    void sperren(int werkId, int buch, int kapitel)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_sperrkapitel (bibeltext_werk_id, standard_buchnummer, "
                                    "kapitelnummer, befund) VALUES (%1, %2, %3, 'abweichend')")
                             .arg(werkId).arg(buch).arg(kapitel));
    }

    // The selection for one named situation; the media object points to it.
    int fall(const QString& name)
    {
        // The situations build on each other, and each returns as soon as its state is reached: a
        // bare selection, then a verse, then a first translation, then a second. Moving a step up
        // changes every situation that returns after it.
        const int a = auswahl();
        if (name == QStringLiteral("ohne Stellen"))
            return a;
        stelle(a, 43, 3, 16);
        if (name == QStringLiteral("ohne Übersetzung"))
            return a;
        if (name == QStringLiteral("geparkt")) {
            // The selection has no linked translation here either; what sets it apart from "ohne
            // Übersetzung" is this parked row that names it.
            s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, werk_titel, "
                                        "werk_kuerzel) VALUES ('versauswahl', %1, '', 'LU12')").arg(a));
            return a;
        }
        const int erstes = werk(QStringLiteral("Erstes"));
        verbinden(a, erstes, 0);
        if (name == QStringLiteral("mit Text")) {
            vers(erstes, 43, 3, 16, QStringLiteral("Also hat Gott die Welt geliebt"));
            return a;
        }
        if (name == QStringLiteral("ohne Text"))
            return a;
        // From here on both translations are linked, the first without any verse text. A name
        // matching none of the branches below ends in that state, with no text in the second
        // either.
        const int zweites = werk(QStringLiteral("Zweites"));
        verbinden(a, zweites, 1);
        if (name == QStringLiteral("gesperrt")) {
            // The verse is stored although locked, so that a missing text can only come from the
            // lock.
            vers(zweites, 43, 3, 16, QStringLiteral("gesperrt und nie gelesen"));
            sperren(zweites, 43, 3);
        } else if (name == QStringLiteral("umgeleitet trotz Sperre")) {
            // The second translation keeps 3,16 as 3,17 and has the chapter
            // locked: the redirection wins over the lock.
            vers(zweites, 43, 3, 17, QStringLiteral("umgeleitet"));
            umleiten(zweites, 43, 3, 16, 3, 17);
            sperren(zweites, 43, 3);
        } else if (name == QStringLiteral("erste nicht umrechenbar")) {
            // The first translation takes standard 3,16 from elsewhere, so its
            // stored 3,16 is no standard verse.
            umleiten(erstes, 43, 3, 16, 4, 1);
            // The second translation does have the verse, so an empty result comes from the first
            // one's redirection and not from missing text.
            vers(zweites, 43, 3, 16, QStringLiteral("nie erreicht"));
        } else if (name == QStringLiteral("zweite hat Text")) {
            vers(zweites, 43, 3, 16, QStringLiteral("Denn also hat Gott"));
        }
        return a;
    }
};

template <class Umgebung>
int bibelMedium(Umgebung& u, int auswahlId, const QString& titel)
{
    MediaObject o;
    o.medientyp = Medientyp::Bibeltext;
    o.titel = titel;
    o.versauswahlId = auswahlId;
    return u.t->medienobjektEinfuegen(o);
}

// Returns an empty string both for an empty log and for one that cannot be opened, so a check that
// some text is absent passes without a log too.
template <class Umgebung>
QString betriebsprotokoll(const Umgebung& u)
{
    QFile datei(Betriebsprotokoll::pfadNeben(u.t.pfad()));
    if (!datei.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(datei.readAll());
}

// Fills a song selection with the sections of one new song, in their order.
// Returns the song's id; -1 when anything could not be stored.
template <class Umgebung>
int liedauswahlFuellen(Umgebung& u, int auswahl, const QStringList& abschnittTexte)
{
    const int buch = u.t->liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
    LiedInfo lied;
    lied.titel = QStringLiteral("Lobe den Herren");
    const int liedId = u.t->liedErstellen(buch, lied);
    if (liedId <= 0)
        return -1;
    // An empty list of texts is no failure: the song is created, the selection stays as it was,
    // and the song's id is returned.
    for (int i = 0; i < abschnittTexte.size(); ++i) {
        LiedAbschnittInfo a;
        a.reihenfolge = i;
        a.text = abschnittTexte.at(i);
        if (!u.t->liedAbschnittErstellen(liedId, a))
            return -1;
    }
    // Read back for the ids, which the loop above does not keep. The position in the loaded list
    // becomes the position in the selection, so the third section loaded is entered as 2.
    const QList<LiedAbschnittInfo> abschnitte = u.t->liedAbschnitteLaden(liedId);
    for (int i = 0; i < abschnitte.size(); ++i) {
        if (!u.t->liedauswahlAbschnittHinzufuegen(auswahl, abschnitte.at(i).id, i))
            return -1;
    }
    return liedId;
}

} // namespace Wiedergabetest
