/*
 * Checks the playlist rules with data-driven Qt tests: which entries are skipped and why, how long
 * one entry lasts, how seconds become hours and minutes, and how a whole list adds up and is put
 * into words. Small builder functions create entries with only the fields a case needs, and the
 * data slots stream them into tables together with the expected results. The matching test slots
 * then fetch one row at a time and compare it with PlaylistLogik. Rows share no state, so each can
 * be run alone.
 */
#include "playlist/playlistlogik.h"

#include <QTest>

namespace {

using Grund = PlaylistLogik::Uebersprunggrund;

// Leaves eintragsart at its default. The rows that expect Grund::Keiner depend on that default
// counting as a medium, since an empty kind word yields KeinMedium. A duration of 0 stands for
// "not set".
PlaylistEintrag medienEintrag(Medientyp typ, double anzeigedauer = 0, double laenge = 0)
{
    PlaylistEintrag e;
    e.medientyp = typ;
    e.anzeigedauerSekunden = anzeigedauer;
    e.dauerSekunden = laenge;
    return e;
}

// The display time is per page and laenge is for the whole document, so the two arguments scale
// differently in the total.
PlaylistEintrag dokument(int seiten, double anzeigedauer, double laenge = 0)
{
    PlaylistEintrag e = medienEintrag(Medientyp::Dokument, anzeigedauer, laenge);
    e.dokumentSeitenanzahl = seiten;
    return e;
}

// Sets the kind word and leaves medientyp untouched. Any word may be passed, which the skip tests
// use for "Medium" and for the empty string. The durations let a test prove that times stored on
// an outline row are ignored.
PlaylistEintrag gliederung(const char* art, double anzeigedauer = 0, double laenge = 0)
{
    PlaylistEintrag e;
    e.eintragsart = QString::fromLatin1(art);
    e.anzeigedauerSekunden = anzeigedauer;
    e.dauerSekunden = laenge;
    return e;
}

// Runs the same two steps in sequence, summing and then wording, so a mistake in gesamtdauer also
// shows up in the text tests.
QString gesamtText(const QList<PlaylistEintrag>& liste)
{
    return PlaylistLogik::gesamtdauerText(PlaylistLogik::gesamtdauer(liste));
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus
// "_data", which fills its table first. Renaming one of a pair without the other separates the
// test from its rows.
class TstPlaylistLogik : public QObject
{
    Q_OBJECT

private slots:
    void uebersprungen_data()
    {
        QTest::addColumn<PlaylistEintrag>("eintrag");
        QTest::addColumn<bool>("liveSichtbar");
        QTest::addColumn<bool>("wettbewerbSichtbar");
        QTest::addColumn<Grund>("grund");

        // Runs through all four switch combinations, giving 24 rows from six entries. This shows
        // that each switch hides its own module and leaves the other alone: a live source with
        // live off and wettbewerb on is hidden, while a competition entry in the same state is
        // played.
        for (const bool live : {true, false}) {
            for (const bool wettbewerb : {true, false}) {
                // Keeps the row names unique, so a failure tells which switch combination caused
                // it.
                const QByteArray flags = QByteArray(live ? " live" : " ohne live") + (wettbewerb ? " wb" : " ohne wb");
                // Outline rows are never played, whatever the switches.
                QTest::newRow("Trennlinie" + flags) << gliederung("trennlinie") << live << wettbewerb << Grund::KeinMedium;
                QTest::newRow("Platzhalter" + flags) << gliederung("platzhalter") << live << wettbewerb << Grund::KeinMedium;
                QTest::newRow("Live-Quelle" + flags) << medienEintrag(Medientyp::LiveQuelle) << live << wettbewerb
                                                     << (live ? Grund::Keiner : Grund::ModulAusgeblendet);
                QTest::newRow("Wettbewerb" + flags) << medienEintrag(Medientyp::Wettbewerb) << live << wettbewerb
                                                    << (wettbewerb ? Grund::Keiner : Grund::ModulAusgeblendet);
                // The time module's switch plays no part here.
                QTest::newRow("Countdown" + flags) << medienEintrag(Medientyp::Zeit) << live << wettbewerb << Grund::Keiner;
                QTest::newRow("Video" + flags) << medienEintrag(Medientyp::Video) << live << wettbewerb << Grund::Keiner;
            }
        }
        // A medium whose object is gone loads with no kind; the check reports it.
        QTest::newRow("Objekt fehlt") << medienEintrag(Medientyp::Unbekannt) << false << false << Grund::Keiner;
        // The kind word is compared exactly.
        QTest::newRow("Medium gross") << gliederung("Medium") << true << true << Grund::KeinMedium;
        QTest::newRow("leere Art") << gliederung("") << true << true << Grund::KeinMedium;
    }
    void uebersprungen()
    {
        QFETCH(PlaylistEintrag, eintrag);
        QFETCH(bool, liveSichtbar);
        QFETCH(bool, wettbewerbSichtbar);
        QFETCH(Grund, grund);
        QCOMPARE(PlaylistLogik::uebersprunggrund(eintrag, liveSichtbar, wettbewerbSichtbar), grund);
        // The yes/no answer has to agree with the reason: true for every reason except Keiner.
        QCOMPARE(PlaylistLogik::wirdUebersprungen(eintrag, liveSichtbar, wettbewerbSichtbar), grund != Grund::Keiner);
    }

    void wirksameDauer_data()
    {
        QTest::addColumn<double>("anzeigedauer");
        QTest::addColumn<double>("laenge");
        QTest::addColumn<double>("erwartet");
        // Streamed values must have exactly the column's type, so zeros are written as 0.0; a
        // plain 0 would be an int and stop the test.
        QTest::newRow("nur Laenge") << 0.0 << 125.4 << 125.4;
        QTest::newRow("Anzeigedauer vor Laenge") << 10.0 << 125.4 << 10.0;
        // A display time of zero or less counts as unset and falls through to the length. With -1
        // and 30 the result is 30; with no usable length either, it is 0 and never negative.
        QTest::newRow("negative Anzeigedauer") << -1.0 << 0.0 << 0.0;
        QTest::newRow("negative Anzeigedauer mit Laenge") << -1.0 << 30.0 << 30.0;
        QTest::newRow("negative Laenge") << 0.0 << -3.0 << 0.0;
        QTest::newRow("keine") << 0.0 << 0.0 << 0.0;
    }
    void wirksameDauer()
    {
        QFETCH(double, anzeigedauer);
        QFETCH(double, laenge);
        QFETCH(double, erwartet);
        QCOMPARE(PlaylistLogik::wirksameDauer(medienEintrag(Medientyp::Video, anzeigedauer, laenge)), erwartet);
    }

    void stundenMinuten_data()
    {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0:00";
        QTest::newRow("negativ") << qint64(-5) << "0:00";
        QTest::newRow("kleinste") << std::numeric_limits<qint64>::min() << "0:00";
        // Started minutes are rounded up, so 1 s already shows 0:01 and 61 s shows 0:02. 3541 s is
        // 59 minutes and 1 s, which becomes 60 minutes and must carry over into 1:00, not 0:60.
        QTest::newRow("1") << qint64(1) << "0:01";
        QTest::newRow("60") << qint64(60) << "0:01";
        QTest::newRow("61") << qint64(61) << "0:02";
        QTest::newRow("3541") << qint64(3541) << "1:00";
        QTest::newRow("3600") << qint64(3600) << "1:00";
        QTest::newRow("3601") << qint64(3601) << "1:01";
        // Hours are not wrapped into days.
        QTest::newRow("zwei Tage") << qint64(172800) << "48:00";
        // The rounding must not overflow: adding 59 before dividing by 60 would exceed the range
        // of qint64 here.
        QTest::newRow("groesste") << std::numeric_limits<qint64>::max() << "2562047788015215:31";
    }
    void stundenMinuten()
    {
        QFETCH(qint64, sekunden);
        QFETCH(QString, text);
        QCOMPARE(PlaylistLogik::stundenMinuten(sekunden), text);
    }

    void gesamtdauer_data()
    {
        QTest::addColumn<QList<PlaylistEintrag>>("liste");
        QTest::addColumn<bool>("vollstaendig");
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<int>("mitDauer");
        QTest::addColumn<int>("ohneDauer");
        QTest::addColumn<int>("gliederung");

        // A list without any media is not complete, although no medium lacks a duration.
        QTest::newRow("leer") << QList<PlaylistEintrag>{} << false << qint64(0) << 0 << 0 << 0;
        QTest::newRow("nur Gliederung") << QList<PlaylistEintrag>{gliederung("trennlinie", 10, 10), gliederung("platzhalter")}
                                        << false << qint64(0) << 0 << 0 << 2;
        // Rounding happens once, on the sum: 0.4 + 0.4 = 0.8 gives 1, whereas rounding each entry
        // first would give 0.
        QTest::newRow("zweimal 0,4 s") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Standbild, 0.4),
                                                                  medienEintrag(Medientyp::Standbild, 0.4)}
                                       << true << qint64(1) << 2 << 0 << 0;
        // A total that rounds to 0 still counts as complete with two timed entries, so having a
        // duration is judged on the entry's own value and not on the rounded sum.
        QTest::newRow("zweimal 0,2 s") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Standbild, 0.2),
                                                                  medienEintrag(Medientyp::Standbild, 0.2)}
                                       << true << qint64(0) << 2 << 0 << 0;
        QTest::newRow("genau halbe Sekunde") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Video, 0, 2.5)}
                                             << true << qint64(3) << 1 << 0 << 0;
        // Hidden modules count like any medium; outline rows only as rows.
        QTest::newRow("gemischt") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Video, 0, 100),
                                                            gliederung("trennlinie", 50, 50),
                                                            medienEintrag(Medientyp::LiveQuelle),
                                                            medienEintrag(Medientyp::Wettbewerb, 20),
                                                            gliederung("platzhalter")}
                                  << false << qint64(120) << 2 << 1 << 2;
        // A document's display time runs once per page, as the output turns them.
        QTest::newRow("Dokument je Seite") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Standbild, 14),
                                                                     dokument(5, 11.2)}
                                           << true << qint64(70) << 2 << 0 << 0;
        QTest::newRow("Dokument eine Seite") << QList<PlaylistEintrag>{dokument(1, 8)} << true << qint64(8) << 1 << 0 << 0;
        QTest::newRow("Seitenzahl 0 wie 1") << QList<PlaylistEintrag>{dokument(0, 8)} << true << qint64(8) << 1 << 0 << 0;
        QTest::newRow("Dokument ohne Anzeigedauer") << QList<PlaylistEintrag>{dokument(5, 0)} << false << qint64(0) << 0
                                                    << 1 << 0;
        // Only the display time is per page; a stored length is not.
        QTest::newRow("Dokument mit Länge") << QList<PlaylistEintrag>{dokument(5, 0, 30)} << true << qint64(30) << 1
                                            << 0 << 0;
        // Built by hand because the dokument helper would also set the document kind. The page
        // count must be ignored for an image: 10 s, not 50.
        QTest::newRow("Bild mit Seitenzahl") << QList<PlaylistEintrag>{[] {
            PlaylistEintrag e = medienEintrag(Medientyp::Standbild, 10);
            e.dokumentSeitenanzahl = 5;
            return e;
        }()} << true << qint64(10) << 1 << 0 << 0;
    }
    void gesamtdauer()
    {
        QFETCH(QList<PlaylistEintrag>, liste);
        QFETCH(bool, vollstaendig);
        QFETCH(qint64, sekunden);
        QFETCH(int, mitDauer);
        QFETCH(int, ohneDauer);
        // QFETCH names the local variable after the column, so within this slot it hides the
        // gliederung helper function.
        QFETCH(int, gliederung);
        const PlaylistLogik::Gesamtdauer g = PlaylistLogik::gesamtdauer(liste);
        // QCOMPARE leaves the slot at the first mismatch, so the later fields go unchecked once
        // one differs.
        QCOMPARE(g.vollstaendig, vollstaendig);
        QCOMPARE(g.sekunden, sekunden);
        QCOMPARE(g.mitDauer, mitDauer);
        QCOMPARE(g.ohneDauer, ohneDauer);
        QCOMPARE(g.gliederungszeilen, gliederung);
    }

    void gesamtdauerText_data()
    {
        QTest::addColumn<QList<PlaylistEintrag>>("liste");
        QTest::addColumn<QString>("text");

        QTest::newRow("leer") << QList<PlaylistEintrag>{} << "Keine abspielbaren Einträge.";
        QTest::newRow("nur Gliederung") << QList<PlaylistEintrag>{gliederung("trennlinie"), gliederung("platzhalter")}
                                        << "Keine abspielbaren Einträge.";

        // Three videos of 65 minutes in all.
        const QList<PlaylistEintrag> videos{medienEintrag(Medientyp::Video, 0, 20 * 60),
                                            medienEintrag(Medientyp::Video, 0, 30 * 60),
                                            medienEintrag(Medientyp::Video, 0, 15 * 60)};
        QTest::newRow("vollstaendig") << videos << "Gesamtdauer 1:05 h (3 Einträge)";
        QList<PlaylistEintrag> mitGliederung = videos;
        // The row carries 600 s in both time fields; if outline rows counted, the total and the
        // number of entries would both change. The copy detaches on insert, leaving videos as it
        // was.
        mitGliederung.insert(1, gliederung("trennlinie", 600, 600));
        mitGliederung.append(gliederung("platzhalter"));
        QTest::newRow("vollstaendig mit Gliederung") << mitGliederung << "Gesamtdauer 1:05 h (3 Einträge)";

        // Twelve media entries; eight add up to 42 minutes.
        QList<PlaylistEintrag> zwoelf;
        // Six entries of 300 s and two of 360 s make 2520 s, exactly 42 minutes, so rounding up
        // plays no part.
        for (int i = 0; i < 8; ++i)
            zwoelf << medienEintrag(Medientyp::Standbild, i < 6 ? 5 * 60 : 6 * 60);
        for (int i = 0; i < 4; ++i)
            zwoelf << medienEintrag(Medientyp::Standbild);
        QTest::newRow("8 von 12") << zwoelf << "Nicht alle Medien besitzen eine Dauer – 8 von 12 ergeben 0:42 h.";

        QList<PlaylistEintrag> vierBilder;
        for (int i = 0; i < 4; ++i)
            vierBilder << medienEintrag(Medientyp::Standbild);
        QTest::newRow("keines") << vierBilder << "Nicht alle Medien besitzen eine Dauer – keines der 4 Medien hat eine.";

        // Number words agree, and a total under a minute is told in seconds.
        QTest::newRow("ein Eintrag, 30 s") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Video, 0, 30)}
                                           << "Gesamtdauer 30 s (1 Eintrag)";
        QTest::newRow("genau eine Minute") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Standbild, 60)}
                                           << "Gesamtdauer 0:01 h (1 Eintrag)";
        // With a single timed medium the verb becomes "ergibt" instead of "ergeben", and the
        // seconds form applies to partial totals too.
        QTest::newRow("1 von 2") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Standbild, 12),
                                                           medienEintrag(Medientyp::Standbild)}
                                 << "Nicht alle Medien besitzen eine Dauer – 1 von 2 ergibt 12 s.";
        QTest::newRow("das eine ohne Dauer") << QList<PlaylistEintrag>{medienEintrag(Medientyp::Standbild)}
                                             << "Das Medium hat keine Dauer.";
    }
    void gesamtdauerText()
    {
        QFETCH(QList<PlaylistEintrag>, liste);
        QFETCH(QString, text);
        QCOMPARE(gesamtText(liste), text);
    }
};

// Creates a main function with a core application, so the tests need no display. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstPlaylistLogik)
#include "tst_playlistlogik.moc"
