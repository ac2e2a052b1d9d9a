/*
 * Drives a design page through its public setters and checks what becomes of it as a child widget.
 * A content call moves the page into a host and records what to show, while a style call decides
 * whether it may be seen, so the page appears once both are present, in either order. Further
 * tests change, resize or delete the host, count paint events for the countdown, and resolve a
 * style from a database setting plus a set folder on disk.
 */
#include "design/designsets.h"
#include "design/designsetseite.h"
#include "support/testdatenbank.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QEvent>
#include <QTest>

namespace {

// An id and two colours are enough for the page to accept the style; a default-constructed
// DesignsetStil serves below as the opposite that hides it.
DesignsetStil gueltig()
{
    DesignsetStil s;
    s.id = QStringLiteral("probe");
    s.grund = Qt::black;
    s.text = Qt::white;
    return s;
}

// Counts the paint events a widget receives.
class Malzaehler : public QObject
{
public:
    int anzahl = 0;

protected:
    // Returning false lets the event travel on, so the watched widget still paints while being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

} // namespace

class TstDesignsetSeite : public QObject
{
    Q_OBJECT

private slots:
    // A usable style alone must not bring up an empty page: without content the kind stays Keine
    // and the page stays hidden, even in a shown window.
    void gueltigerStilOhneArtBleibtVerborgen()
    {
        QWidget fenster;
        DesignsetSeite seite(&fenster);
        fenster.show();
        QVERIFY(seite.testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(seite.testAttribute(Qt::WA_TransparentForMouseEvents));
        seite.stilSetzen(gueltig());
        QVERIFY(seite.isHidden());
        QCOMPARE(seite.aktuelleArt(), DesignsetSeite::Art::Keine);
    }

    void klassischGesetztesZeigtSichSpaeter()
    {
        QWidget fenster;
        fenster.resize(800, 450);
        QWidget* host = new QWidget(&fenster);
        // The offset of 10, 20 matters: the page must end up at 0, 0 because its geometry is
        // relative to the host, not to the window.
        host->setGeometry(10, 20, 640, 360);
        QWidget* anderes = new QWidget(&fenster);
        auto* seite = new DesignsetSeite(&fenster);
        fenster.show();

        // Content comes before any style here. The page already moves into the host but has to
        // wait, hidden, for the style.
        seite->vermeldungSetzen(host, DesignVermeldung{QStringLiteral("T"), QStringLiteral("Text")});
        QVERIFY(seite->isHidden());
        QCOMPARE(seite->parentWidget(), host);

        seite->stilSetzen(gueltig());
        QVERIFY(seite->isVisible());
        QCOMPARE(seite->geometry(), QRect(0, 0, 640, 360));
        QCOMPARE(seite->aktuelleArt(), DesignsetSeite::Art::Vermeldung);

        // Over the other children of the host.
        auto* kind = new QWidget(host);
        // This child is created after the page and so lies above it. Setting the style again must
        // raise the page, which Qt shows by moving it to the end of the host's child list.
        kind->show();
        seite->stilSetzen(gueltig());
        QCOMPARE(host->children().last(), seite);

        // Losing the style hides the page but keeps content and host, so the next valid style
        // brings it back without another content call.
        seite->stilSetzen(DesignsetStil());
        QVERIFY(seite->isHidden());
        seite->stilSetzen(gueltig());
        QVERIFY(seite->isVisible());
        QCOMPARE(seite->parentWidget(), host);

        // The host follows: a resize of the host resizes the page.
        host->resize(500, 300);
        QCOMPARE(seite->size(), QSize(500, 300));

        // A resize while hidden leaves the page as it was until shown again.
        seite->stilSetzen(DesignsetStil());
        host->resize(400, 200);
        QCOMPARE(seite->size(), QSize(500, 300));
        seite->stilSetzen(gueltig());
        QCOMPARE(seite->size(), QSize(400, 200));

        // To another host: the first no longer moves the page.
        anderes->resize(300, 100);
        seite->terminSetzen(anderes, DesignTermin());
        QCOMPARE(seite->parentWidget(), anderes);
        QCOMPARE(seite->size(), QSize(300, 100));
        host->resize(200, 150);
        QCOMPARE(seite->size(), QSize(300, 100));

        // A null host detaches and hides the page.
        seite->terminlisteSetzen(nullptr, DesignTerminliste());
        QVERIFY(seite->isHidden());
        QVERIFY(!seite->parentWidget());
        QVERIFY(!seite->aktuellesZiel());
        // With the host gone the page has no parent that would delete it, so the test has to.
        delete seite;
    }

    void zerstoerterHost()
    {
        QWidget fenster;
        // Declared after the window, the page is destroyed first and leaves the child list before
        // the window deletes its children; the reverse order would delete a stack object.
        DesignsetSeite seite(&fenster);
        auto* host = new QWidget(&fenster);
        seite.stilSetzen(gueltig());
        seite.vermeldungSetzen(host, DesignVermeldung());
        seite.setParent(&fenster); // keep the page alive past its host
        delete host;
        QVERIFY(!seite.aktuellesZiel());
        // A valid style must not revive content whose host no longer exists.
        seite.stilSetzen(gueltig());
        QVERIFY(seite.isHidden());
    }

    void countdownMaltNurBeiAenderung()
    {
        QWidget fenster;
        fenster.resize(640, 360);
        auto* host = new QWidget(&fenster);
        host->resize(640, 360);
        auto* seite = new DesignsetSeite(&fenster);
        seite->stilSetzen(gueltig());
        fenster.show();
        // Paint events arrive only once the window is exposed, so counting earlier would prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        Malzaehler zaehler;
        seite->installEventFilter(&zaehler);

        DesignCountdown c;
        c.zeit = QStringLiteral("05:00");
        c.fortschritt = 0.5;
        seite->countdownSetzen(host, c);
        QTRY_VERIFY(zaehler.anzahl > 0);
        // Drains paints still queued from the first countdown, so that the count taken next is
        // settled.
        QApplication::processEvents();
        const int vorher = zaehler.anzahl;

        DesignCountdown gleich = c;
        gleich.breitenvorlage = QStringLiteral("888:88");
        seite->countdownSetzen(host, gleich);
        // Progress moves by only 0.0004 from 0.5 and must not repaint, whereas 0.501 further down
        // must.
        gleich.fortschritt = 0.5004;
        seite->countdownSetzen(host, gleich);
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(zaehler.anzahl, vorher);

        DesignCountdown anders = c;
        anders.fortschritt = 0.501;
        seite->countdownSetzen(host, anders);
        QTRY_VERIFY(zaehler.anzahl > vorher);
    }

    void ausEinstellungen()
    {
        // Comes first so that standard paths looked up afterwards lead to Qt's test locations
        // instead of the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        TestDatenbank tdb;
        QVERIFY2(tdb.offen(), qPrintable(tdb.fehler()));
        // A marker text: it must survive both a null database and one without a stored set, since
        // neither counts as an error.
        QString fehler = QStringLiteral("unberührt");
        QVERIFY(DesignsetSeite::ausEinstellungen(nullptr, &fehler).id.isEmpty());
        QVERIFY(DesignsetSeite::ausEinstellungen(&tdb.db(), &fehler).id.isEmpty());
        QCOMPARE(fehler, QStringLiteral("unberührt"));

        // The setting accepts an id without a folder; the failure surfaces on resolving, as an
        // empty id and a message naming the expected folder.
        QVERIFY(tdb->einstellungAusgabeDesignsetSetzen(QStringLiteral("gibt-es-nicht"), QStringLiteral("hell")));
        const DesignsetStil stil = DesignsetSeite::ausEinstellungen(&tdb.db(), &fehler);
        QVERIFY(stil.id.isEmpty());
        QCOMPARE(stil.masseRand, 0.1);
        QCOMPARE(fehler, QStringLiteral("Im Ordner liegt keine designmap.json: %1")
                             .arg(QDir::toNativeSeparators(QDir(Designsets::ablageVorgabe()).filePath("gibt-es-nicht"))));

        // An installed set resolves with the stored mood.
        const QString ordner = QDir(Designsets::ablageVorgabe()).filePath(QStringLiteral("seitentest"));
        QVERIFY(QDir().mkpath(ordner));
        QFile karte(QDir(ordner).filePath(QStringLiteral("designmap.json")));
        QVERIFY(karte.open(QIODevice::WriteOnly));
        karte.write("{\"id\":\"seitentest\",\"name\":\"S\",\"stimmungen\":{"
                   "\"hell\":{\"grund\":\"#FFFFFF\",\"text\":\"#000000\"},"
                   "\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}}}");
        // Closing flushes the buffered text, so the resolver reads a complete map.
        karte.close();
        QVERIFY(tdb->einstellungAusgabeDesignsetSetzen(QStringLiteral("seitentest"), QStringLiteral("hell")));
        const DesignsetStil hell = DesignsetSeite::ausEinstellungen(&tdb.db());
        QCOMPARE(hell.id, QStringLiteral("seitentest"));
        QCOMPARE(hell.stimmung, QStringLiteral("hell"));
        QDir(ordner).removeRecursively();
    }
};

// Supplies the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstDesignsetSeite)
#include "tst_designsetseite.moc"
