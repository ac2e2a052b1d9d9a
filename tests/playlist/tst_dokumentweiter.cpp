// "Next" through a document on the real output window, with and without a
// display time and automatic playback: every page shows before the next
// entry, whatever the display time turned meanwhile. The display time runs
// on the test's clock: the window's timer is held and fired when the clock
// reaches its end.

#include "playlist/playbackcontroller.h"

#include "ablaufhilfe.h"
#include "output/displaywindow.h"
#include "output/projektorzustand.h"
#include "support/testuhr.h"

#include <QTest>
#include <QTimer>

using namespace Wiedergabetest;

namespace {

using Fensterumgebung = PlaylistUmgebung<DisplayWindow>;

// The window's display time on the test's clock: after every step the
// running timer is taken over (its end noted, the timer itself held), and
// moving the clock on fires it where its end is reached.
class Anzeigezeit
{
public:
    Anzeigezeit(TestUhr& uhr, Fensterumgebung& u)
        : uhr(uhr)
        , u(u)
        , zeit(u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer")))
    {
    }

    bool bereit() const { return zeit != nullptr; }

    // What the projector shows: the entry and, for a document, its page.
    QString stand() const
    {
        const Projektorzustand& p = u.anzeige.projektor();
        return QStringLiteral("%1/%2").arg(u.controller.aktuellePosition())
                .arg(p.dokumentAktiv() ? QString::number(p.dokumentSeite()) : QStringLiteral("-"));
    }

    // Runs a step of the operator's and takes over the timer it left.
    template <class Schritt>
    void tun(Schritt schritt)
    {
        const QString vorher = stand();
        const quint64 inhaltVorher = u.anzeige.projektor().inhaltsnummer();
        schritt();
        uebernehmen(vorher, inhaltVorher);
    }

    void vorstellen(qint64 ms)
    {
        const qint64 ziel = uhr.jetzt() + ms;
        while (ende >= 0 && ende <= ziel) {
            uhr.vorstellen(ende - uhr.jetzt());
            ende = -1;
            tun([this] { QMetaObject::invokeMethod(zeit, "timeout"); });
        }
        uhr.vorstellen(ziel - uhr.jetzt());
    }

private:
    void uebernehmen(const QString& vorher, quint64 inhaltVorher)
    {
        if (zeit->isActive()) {
            ende = uhr.jetzt() + zeit->interval();
            zeit->stop();
        } else if (stand() != vorher || u.anzeige.projektor().inhaltsnummer() != inhaltVorher) {
            // Other content without a display time of its own.
            ende = -1;
        }
    }

    TestUhr& uhr;
    Fensterumgebung& u;
    QTimer* zeit;
    qint64 ende = -1;
};

} // namespace

class TstDokumentWeiter : public QObject
{
    Q_OBJECT

private slots:
    // A picture, the document, two pictures; every entry with the same
    // display time or none. "Next" takes up the document; the clock runs
    // on; "next" again. What the projector shows then is what the operator
    // expects: the page after the one seen last, or, past the document's
    // last page, the entry after what shows. The document's pages come
    // one by one, none passed over, before anything after it.
    void weiterZeigtJedeSeite_data()
    {
        QTest::addColumn<bool>("mitAnzeigedauer");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("nachMs");
        QTest::addColumn<QSize>("ausgabe");
        QTest::addColumn<QString>("erwartet");

        const qint64 dauer = 4000;
        for (const QSize& ausgabe : {QSize(1920, 1080), QSize(3840, 2160)}) {
            for (const bool mitAnzeigedauer : {true, false}) {
                for (const bool automatisch : {false, true}) {
                    for (const int seiten : {1, 2, 3}) {
                        for (const int nachMs : {500, 2000, 5000}) {
                            // What shows before the second press: the time
                            // turned the pages it reached, and after the last
                            // one ended the document.
                            int position = 1;
                            int seite = 0;
                            if (mitAnzeigedauer && nachMs >= dauer) {
                                if (seiten > 1)
                                    seite = 1;
                                else if (automatisch)
                                    position = 2;
                                else
                                    seite = -2; // ended, still current
                            }
                            QString erwartet;
                            if (position == 1 && seite >= 0 && seite + 1 < seiten)
                                erwartet = QStringLiteral("1/%1").arg(seite + 1);
                            else
                                erwartet = QStringLiteral("%1/-").arg(position + 1);
                            QTest::addRow("%dx%d, %s, %s, %d Seite(n), nach %d ms", ausgabe.width(),
                                          ausgabe.height(), mitAnzeigedauer ? "4 s" : "ohne Anzeigedauer",
                                          automatisch ? "automatisch" : "von Hand", seiten, nachMs)
                                    << mitAnzeigedauer << automatisch << seiten << nachMs << ausgabe << erwartet;
                        }
                    }
                }
            }
        }
    }
    void weiterZeigtJedeSeite()
    {
        QFETCH(bool, mitAnzeigedauer);
        QFETCH(bool, automatisch);
        QFETCH(int, seiten);
        QFETCH(int, nachMs);
        QFETCH(QSize, ausgabe);
        QFETCH(QString, erwartet);
        TestUhr uhr;
        Fensterumgebung u;
        QVERIFY(u.t.offen());
        u.anzeige.resize(ausgabe);
        const double sekunden = mitAnzeigedauer ? 4 : 0;
        const QString pdf = u.datei(QStringLiteral("Predigt.pdf"));
        QVERIFY(pdfSchreiben(pdf, seiten));
        u.eintrag(u.bild(QStringLiteral("Vorher"), Qt::red), sekunden);
        u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("Predigt"), pdf), sekunden);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green), sekunden);
        u.eintrag(u.bild(QStringLiteral("Zuletzt"), Qt::blue), sekunden);
        u.schalter(automatisch, false);
        u.laden();
        Anzeigezeit zeit(uhr, u);
        QVERIFY(zeit.bereit());

        // Every page the projector showed, in order.
        QStringList gezeigt;
        QObject::connect(&u.controller, &PlaybackController::dokumentSeiteGewechselt, &u.anzeige,
                         [&zeit, &gezeigt] { gezeigt << zeit.stand(); });

        zeit.tun([&u] { u.controller.starten(); });
        QCOMPARE(zeit.stand(), QStringLiteral("0/-"));
        zeit.vorstellen(1000);
        zeit.tun([&u] { u.controller.weiter(); });
        QCOMPARE(zeit.stand(), QStringLiteral("1/0"));
        zeit.vorstellen(nachMs);
        zeit.tun([&u] { u.controller.weiter(); });
        QCOMPARE(zeit.stand(), erwartet);

        // On to the end of the document by hand: no page is passed over.
        while (u.anzeige.projektor().dokumentAktiv()
               && u.anzeige.projektor().dokumentSeite() + 1 < u.anzeige.projektor().dokumentSeitenzahl())
            zeit.tun([&u] { u.controller.weiter(); });
        QStringList erwarteteSeiten;
        for (int s = 0; s < seiten; ++s)
            erwarteteSeiten << QStringLiteral("1/%1").arg(s);
        QCOMPARE(gezeigt, erwarteteSeiten);
        u.controller.stoppen();
    }
};

QTEST_MAIN(TstDokumentWeiter)

#include "tst_dokumentweiter.moc"
