/*
 * Tests the file browser tab as a whole, along with the small helpers for time texts and preview
 * names behind it. A test builds an Umgebung, creates files or folders, drives the tab through its
 * child widgets' signals or its public methods, and compares labels, emitted signals, the database
 * and stored settings. Menus and dialogs are answered by handlers queued beforehand, because the
 * triggering signal returns only once they are closed. Settings are redirected to a temporary
 * folder before the first test and are shared by all tests, while files and database belong to one
 * Umgebung.
 */
#include "media/dateisystembrowserview.h"
#include "media/durchsuchenlogik.h"
#include "media/livemarkierung.h"
#include "media/sprungregler.h"
#include "media/vorschauablage.h"
#include "support/dialogantworten.h"
#include "support/testdatenbank.h"
#include "testmedien.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// A tab over real folders in a temporary folder, with its own database and
// preview folder.
struct Umgebung
{
    // The view is declared last and so destroyed first, while the database it points to and the
    // folder it displays still exist.
    QTemporaryDir dateien;
    TestDatenbank t;
    std::unique_ptr<DateisystemBrowserView> view;

    // Builds the view on first use. The lookups below come through here as well, so whatever the
    // view should find at construction, such as favourites or stored splitter states, must be
    // written before any of them is called.
    DateisystemBrowserView& ansicht()
    {
        if (!view) {
            view = std::make_unique<DateisystemBrowserView>(&t.db(), QDir(t.ordner()).filePath(QStringLiteral("vorschauen")),
                                                            nullptr);
            view->resize(1000, 700);
        }
        return *view;
    }
    // For tests that depend on real geometry: row positions, splitter sizes and grabbed pixels are
    // reliable only after the window has been laid out. A timeout merely warns, because QVERIFY
    // returns without a value and cannot be used in a function that returns a reference.
    DateisystemBrowserView& gezeigt()
    {
        ansicht().show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("Fenster nicht sichtbar");
        return *view;
    }

    QString pfad(const QString& name) const { return QDir(dateien.path()).filePath(name); }
    // Creates missing parent folders and fills the file with the letter x, whatever the suffix
    // says. That suffices where the tab goes by suffix and size; tests that need a decodable
    // picture use bildSchreiben instead.
    QString datei(const QString& name, qint64 groesse = 10)
    {
        const QString p = pfad(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        TestMedien::dateiSchreiben(p, QByteArray(groesse, 'x'));
        return p;
    }
    QString ordner(const QString& name)
    {
        const QString p = pfad(name);
        QDir().mkpath(p);
        return p;
    }

    // Finds a child by type and object name, and returns null if either does not match. The object
    // names in the view are therefore part of what these tests rely on.
    template <typename T>
    T* kind(const char* name) { return ansicht().findChild<T*>(QString::fromLatin1(name)); }
    QTreeView* baum() { return kind<QTreeView>("dateisystemBaum"); }
    QFileSystemModel* modell() { return qobject_cast<QFileSystemModel*>(baum()->model()); }
    QLabel* bild() { return kind<QLabel>("vorschauBild"); }
    QLabel* info() { return kind<QLabel>("infoLabel"); }
    QPushButton* knopf(const char* name) { return kind<QPushButton>(name); }
    QListWidget* favoriten() { return kind<QListWidget>("favoritenListe"); }
    QStackedWidget* stapel() { return kind<QStackedWidget>("seitenStapel"); }
    // Page 1 of the stack is the player; the preview is shown otherwise.
    bool playerSichtbar() { return stapel()->currentIndex() == 1; }

    // The model reads folders in the background, so a path may be unknown at first. In that case
    // this waits up to 5 seconds for one folder to finish loading and asks once more. The result
    // can still be invalid, which is why some callers verify it.
    QModelIndex index(const QString& p)
    {
        QModelIndex i = modell()->index(p);
        if (!i.isValid()) {
            QSignalSpy geladen(modell(), &QFileSystemModel::directoryLoaded);
            geladen.wait(5000);
            i = modell()->index(p);
        }
        return i;
    }
    void auswaehlen(const QString& p) { baum()->setCurrentIndex(index(p)); }

    // The place of a row in the tree's viewport, the row made visible first.
    QPoint stelle(const QString& p)
    {
        // scrollTo also opens the parent folders, but their rows may arrive later. The loop allows
        // 100 rounds of 50 ms, 5 seconds in all, for the row to get a valid rectangle. The point
        // is in viewport coordinates, as customContextMenuRequested expects for a tree.
        const QModelIndex i = index(p);
        baum()->scrollTo(i);
        for (int versuch = 0; versuch < 100 && !baum()->visualRect(i).isValid(); ++versuch)
            QTest::qWait(50);
        return baum()->visualRect(i).center();
    }
};

// Entries of a menu as shown, a separator as "-".
QStringList menueMitTrennern(QWidget* w)
{
    // Anything other than a menu gives an empty list, so an unexpected dialog makes the caller's
    // comparison fail instead of crashing here.
    QStringList texte;
    if (auto* menue = qobject_cast<QMenu*>(w)) {
        for (QAction* a : menue->actions())
            texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return texte;
}

} // namespace

// Slots run in the order of their declaration, with initTestCase ahead of them. Apart from the
// settings folder the tests hold no common state.
class TstDurchsuchen : public QObject
{
    Q_OBJECT

private slots:
    // A QSettings made without arguments takes its place from the organisation and application
    // names, so these are set first. setPath affects only objects created after it, hence it has
    // to precede the first use of settings, including the view's own.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_durchsuchen"));
        QVERIFY(einstellungsOrdner.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungsOrdner.path());
        QSettings().clear();
    }

    // Hours appear from 3,600,000 ms on, and fractions of a second are cut off: 3,599,999 ms stays
    // 59:59 instead of rounding up to an hour. Hours do not turn into days: 90,061 s is 25 hours,
    // 1 minute and 1 second. Negative times count as zero.
    void zeitFormat_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << qint64(0) << QStringLiteral("0:00");
        QTest::newRow("65 s") << qint64(65'000) << QStringLiteral("1:05");
        QTest::newRow("knapp eine Stunde") << qint64(3'599'999) << QStringLiteral("59:59");
        QTest::newRow("eine Stunde") << qint64(3'600'000) << QStringLiteral("1:00:00");
        QTest::newRow("über einen Tag") << qint64(90'061'000) << QStringLiteral("25:01:01");
        QTest::newRow("negativ") << qint64(-5000) << QStringLiteral("0:00");
    }
    void zeitFormat()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(DurchsuchenLogik::zeitFormatieren(ms), text);
    }

    // A name joins a part derived from the path, the modification time and the size. The first two
    // calls differ only in the blanks around the path and must give the same name. The expected
    // text is written out in full, because any change to the scheme would leave stored previews
    // unfound under their new names.
    void vorschauNamen()
    {
        QCOMPARE(Vorschauablage::dateinameFuer(QStringLiteral(" /media/gottesdienst/intro.mp4 "), 1700000000000,
                                               1048576),
                 QStringLiteral("b23acb8d6de5527ff5044de9_1700000000000_1048576.png"));
        QCOMPARE(Vorschauablage::dateinameFuer(QStringLiteral("/media/gottesdienst/intro.mp4"), 1700000000000,
                                               1048576),
                 QStringLiteral("b23acb8d6de5527ff5044de9_1700000000000_1048576.png"));
        // Blank input gives an empty result rather than a half-built name, and pfadFuer passes
        // this on if either the folder or the video is missing. Callers can thus test for empty
        // instead of writing to a wrong place.
        QVERIFY(Vorschauablage::dateinameFuer(QStringLiteral("   "), 1, 2).isEmpty());
        QCOMPARE(Vorschauablage::pfadFuer(QStringLiteral("/v"), QStringLiteral("/a.mp4"), 1, 2),
                 QStringLiteral("/v/") + Vorschauablage::dateinameFuer(QStringLiteral("/a.mp4"), 1, 2));
        QVERIFY(Vorschauablage::pfadFuer(QStringLiteral(" "), QStringLiteral("/a.mp4"), 1, 2).isEmpty());
        QVERIFY(Vorschauablage::pfadFuer(QStringLiteral("/v"), QString(), 1, 2).isEmpty());
    }

    // The list runs from the first to go to the last, and entries are taken from its front: of 5
    // with 3 to keep, 5 - 3 = 2 go, namely a and b. Keeping 0 removes all five, but a negative
    // number removes nothing.
    void zuLoeschende_data()
    {
        QTest::addColumn<int>("behalten");
        QTest::addColumn<QStringList>("weg");
        const QStringList fuenf = {"a", "b", "c", "d", "e"};
        QTest::newRow("drei behalten") << 3 << QStringList{"a", "b"};
        QTest::newRow("alle behalten") << 5 << QStringList();
        QTest::newRow("mehr als da") << 9 << QStringList();
        QTest::newRow("negativ") << -1 << QStringList();
        QTest::newRow("keine behalten") << 0 << fuenf;
    }
    void zuLoeschende()
    {
        QFETCH(int, behalten);
        QFETCH(QStringList, weg);
        QCOMPARE(Vorschauablage::zuLoeschende({"a", "b", "c", "d", "e"}, behalten), weg);
    }

    // The unit changes at 1,048,576 bytes. 1,572,864 is one and a half times that, giving 1.5 MB;
    // one byte below the limit is still shown in KB and rounds to 1024. 100 bytes round to 0 KB.
    // An svg gets the general word for a file instead of a picture.
    void dateiInfo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<QString>("zweiteZeile");
        QTest::addColumn<QString>("bildText");
        QTest::newRow("1.5 MB") << "gross.pdf" << qint64(1'572'864) << "PDF · 1.5 MB" << "PDF-Dokument";
        QTest::newRow("knapp 1 MB") << "fast.mp3" << qint64(1'048'575) << "MP3 · 1024 KB" << "Audio";
        QTest::newRow("100 Byte") << "klein.pptx" << qint64(100) << "PPTX · 0 KB" << "Präsentation";
        QTest::newRow("svg") << "logo.svg" << qint64(300) << "SVG · 0 KB" << "Datei";
    }
    void dateiInfo()
    {
        QFETCH(QString, name);
        QFETCH(qint64, groesse);
        QFETCH(QString, zweiteZeile);
        QFETCH(QString, bildText);
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString p = u.datei(name, groesse);
        u.auswaehlen(p);
        QCOMPARE(u.info()->text(), name + QLatin1Char('\n') + zweiteZeile);
        QCOMPARE(u.bild()->text(), bildText);
        QVERIFY(u.bild()->pixmap().isNull());
    }

    void bildVorschau()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString p = u.pfad(QStringLiteral("FOTO.JPG"));
        QVERIFY(TestMedien::bildSchreiben(p, QSize(1200, 800)));
        // Listed although its suffix is written in capitals.
        QVERIFY(u.modell()->nameFilters().size() == 18);
        // This suffix is not among the filters, so the row count below has to stay at 1.
        u.datei(QStringLiteral("notiz.txt"));
        const QModelIndex ordner = u.index(u.dateien.path());
        QVERIFY(ordner.isValid());
        // Starts reading the folder, which finishes in the background; the row count is therefore
        // polled.
        u.modell()->fetchMore(ordner);
        QTRY_COMPARE_WITH_TIMEOUT(u.modell()->rowCount(ordner), 1, 5000);
        QCOMPARE(u.modell()->index(0, 0, ordner).data().toString(), QStringLiteral("FOTO.JPG"));
        u.auswaehlen(p);
        const QStringList zeilen = u.info()->text().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 3);
        QVERIFY2(zeilen.at(1).startsWith(QLatin1String("JPG")), qPrintable(zeilen.at(1)));
        QCOMPARE(zeilen.at(2), QStringLiteral("1200 × 800 Pixel"));
        const QPixmap bild = u.bild()->pixmap();
        QVERIFY(!bild.isNull());
        QVERIFY(u.bild()->text().isEmpty());
        // Decoded at the label's size, never at full size.
        const QSize platz = u.bild()->size().expandedTo(u.bild()->minimumSize()) - QSize(8, 8);
        QVERIFY2(bild.width() <= platz.width() && bild.height() <= platz.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(bild.width()).arg(bild.height())));
        // 1200 x 800 is a ratio of 3 to 2, so a preview 300 pixels wide has to be 200 high.
        QCOMPARE(qRound(bild.width() * 2.0 / 3.0), bild.height());

        // A picture that cannot be decoded keeps its info lines.
        const QString kaputt = u.datei(QStringLiteral("kaputt.png"), 50);
        // The file holds 50 bytes that are no picture, so no dimensions can be read and the third
        // info line is missing.
        u.auswaehlen(kaputt);
        QCOMPARE(u.bild()->text(), QStringLiteral("Vorschau nicht möglich"));
        QVERIFY(u.bild()->pixmap().isNull());
        QCOMPARE(u.info()->text().split(QLatin1Char('\n')).size(), 2);

        // A few hundred bytes that announce 60000 x 60000 pixels are never
        // decoded; the announced size is still shown.
        const QString riesig = u.pfad(QStringLiteral("riesig.png"));
        QVERIFY(TestMedien::pngKopfSchreiben(riesig, QSize(60000, 60000)));
        u.auswaehlen(riesig);
        QCOMPARE(u.bild()->text(), QStringLiteral("Vorschau nicht möglich"));
        // value(2) gives an empty string if the line is missing, so the comparison fails cleanly
        // where at(2) would assert.
        QCOMPARE(u.info()->text().split(QLatin1Char('\n')).value(2), QStringLiteral("60000 × 60000 Pixel"));
    }

    // A QLabel left on its default format guesses whether a text is markup and would swallow the
    // tags in such a name. Both places that show file names, the info label and the player's
    // title, must therefore be set to plain text.
    void namenAlsText()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        // "/" cannot stand in a file name here, so the markup opens twice.
        const QString name = QStringLiteral("<b>x<b>.jpg");
        const QString p = u.pfad(name);
        QVERIFY(TestMedien::bildSchreiben(p, QSize(40, 30)));
        u.auswaehlen(p);
        QCOMPARE(u.info()->textFormat(), Qt::PlainText);
        QVERIFY(u.info()->text().startsWith(name + QLatin1Char('\n')));

        QSignalSpy live(&u.ansicht(), &DateisystemBrowserView::medienobjektAktiviert);
        u.ansicht().liveAnzeigen();
        QCOMPARE(live.size(), 1);
        auto* titel = u.kind<QLabel>("titelLabel");
        QCOMPARE(titel->text(), name);
        QCOMPARE(titel->textFormat(), Qt::PlainText);
    }

    // Of the four files directly in the folder, a.png, b.MP4 and c.pdf count; the text file does
    // not, nor does d.png one level down. That makes 3. Suffixes match regardless of case, and the
    // list comes back sorted by name.
    void ordnerZusammenfassung()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString ordner = u.ordner(QStringLiteral("Bilder"));
        for (const char* n : {"a.png", "b.MP4", "c.pdf", "notiz.txt"})
            u.datei(QStringLiteral("Bilder/") + QLatin1String(n));
        u.datei(QStringLiteral("Bilder/unten/d.png"));
        u.auswaehlen(ordner);
        QCOMPARE(u.bild()->text(), QStringLiteral("Ordner"));
        QCOMPARE(u.info()->text(), QStringLiteral("Bilder\n3 anzeigbare Datei(en)"));
        QCOMPARE(u.ansicht().unterstuetzteDateienImOrdner(ordner),
                 QStringList({u.pfad("Bilder/a.png"), u.pfad("Bilder/b.MP4"), u.pfad("Bilder/c.pdf")}));

        u.auswaehlen(u.ordner(QStringLiteral("leer")));
        QCOMPARE(u.info()->text(), QStringLiteral("leer\n0 anzeigbare Datei(en)"));
        // An invalid index stands for no selection and has to clear the summary of the folder
        // selected before.
        u.baum()->setCurrentIndex(QModelIndex());
        QCOMPARE(u.bild()->text(), QStringLiteral("Keine Auswahl"));
        QVERIFY(u.info()->text().isEmpty());
    }

    // Runs the folder menu through its outcomes: slide show, cancelled slide show, playlist, a
    // folder without usable files, and places that have no menu. The final counts prove that no
    // further menu or dialog opened unnoticed.
    void ordnerMenue()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString ordner = u.ordner(QStringLiteral("Dias"));
        for (const char* n : {"c.png", "a.jpg", "b.svg", "liesmich.txt"})
            u.datei(QStringLiteral("Dias/") + QLatin1String(n));
        const QStringList erwartet = {u.pfad("Dias/a.jpg"), u.pfad("Dias/b.svg"), u.pfad("Dias/c.png")};
        u.gezeigt();
        QSignalSpy diashow(&u.ansicht(), &DateisystemBrowserView::diashowAngefordert);
        QSignalSpy playlist(&u.ansicht(), &DateisystemBrowserView::ordnerZurPlaylistHinzufuegenAngefordert);

        DialogAntworten b;
        const QString diashowEintrag = QStringLiteral("Diashow starten (3 Dateien, ohne Import)");
        QStringList eintraege;
        QStringList dialog;
        // The entries are copied before one is chosen, because the menu closes with the choice.
        // The second handler does the same for the number dialog, so the comparisons can follow
        // after the signal has returned.
        b.dann([&](QWidget* w) {
            eintraege = menueMitTrennern(w);
            DialogAntworten::menue(diashowEintrag)(w);
        });
        b.dann([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            QVERIFY2(d, "keine Eingabe");
            dialog = {d->windowTitle(), d->labelText(), QString::number(d->doubleValue())};
            d->accept();
        });
        // The signal is emitted directly in place of a right click. It returns after menu and
        // dialog are finished, so both answers must already be queued.
        emit u.baum()->customContextMenuRequested(u.stelle(ordner));
        QCOMPARE(eintraege, QStringList({"Diashow starten (3 Dateien, ohne Import)",
                                         "Ordner zur Playlist hinzufügen (3 Dateien)", "-",
                                         "Zu Favoriten hinzufügen"}));
        QCOMPARE(dialog, QStringList({"Diashow starten", "Sekunden pro Bild:", "5"}));
        QCOMPARE(diashow.size(), 1);
        // The first argument carries the files as media objects, the second the seconds per
        // picture, here the dialog's preset 5. The objects are made straight from the files: their
        // id is -1 and their title is the file name.
        const auto objekte = diashow.at(0).at(0).value<QList<MediaObject>>();
        QStringList pfade;
        for (const MediaObject& o : objekte) {
            pfade << o.dateipfad;
            QCOMPARE(o.id, -1);
            QCOMPARE(o.titel, QFileInfo(o.dateipfad).fileName());
        }
        QCOMPARE(pfade, erwartet);
        QCOMPARE(diashow.at(0).at(1).toDouble(), 5.0);

        // Cancelling the number dialog sends nothing.
        b.dann(DialogAntworten::menue(diashowEintrag));
        b.dann(DialogAntworten::abbrechen());
        emit u.baum()->customContextMenuRequested(u.stelle(ordner));
        QCOMPARE(diashow.size(), 1);

        b.dann(DialogAntworten::menue(QStringLiteral("Ordner zur Playlist hinzufügen (3 Dateien)")));
        emit u.baum()->customContextMenuRequested(u.stelle(ordner));
        QCOMPARE(playlist.size(), 1);
        QCOMPARE(playlist.at(0).at(0).toStringList(), erwartet);

        // Without matching files only the favourite entry, no separator.
        const QString leer = u.ordner(QStringLiteral("Dias/leer"));
        u.datei(QStringLiteral("Dias/leer/x.txt"));
        b.dann([&](QWidget* w) {
            eintraege = menueMitTrennern(w);
            DialogAntworten::abbrechen()(w);
        });
        emit u.baum()->customContextMenuRequested(u.stelle(leer));
        QCOMPARE(eintraege, QStringList({"Zu Favoriten hinzufügen"}));

        // A file has no menu, and neither has empty space.
        emit u.baum()->customContextMenuRequested(u.stelle(u.pfad("Dias/a.jpg")));
        // With the tree collapsed, few rows remain at the top, and a point 5 pixels above the
        // lower edge lies on none of them.
        u.baum()->collapseAll();
        QTest::qWait(50);
        emit u.baum()->customContextMenuRequested(QPoint(5, u.baum()->viewport()->height() - 5));
        QTest::qWait(50);
        // Menu, number dialog, menu, number dialog, menu, menu: nothing more.
        QCOMPARE(b.gesehen.size(), 6);
        QCOMPARE(b.unbenutzt(), 0);
    }

    // A folder can neither go live nor be added to the playlist through these two methods, and a
    // double click on it sends nothing. With a file the same calls emit, which shows that the zero
    // counts come from the folder and not from a missing connection.
    void liveUndPlaylist()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString ordner = u.ordner(QStringLiteral("Lieder"));
        const QString clip = u.datei(QStringLiteral("Lieder/Intro.mp4"));
        const QString svg = u.datei(QStringLiteral("Lieder/logo.svg"));
        QSignalSpy live(&u.ansicht(), &DateisystemBrowserView::medienobjektAktiviert);
        QSignalSpy playlist(&u.ansicht(), &DateisystemBrowserView::ordnerZurPlaylistHinzufuegenAngefordert);

        emit u.baum()->doubleClicked(u.index(ordner));
        u.auswaehlen(ordner);
        u.ansicht().liveAnzeigen();
        u.ansicht().zurPlaylistHinzufuegen();
        QCOMPARE(live.size(), 0);
        QCOMPARE(playlist.size(), 0);
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Fortsetzen"));

        emit u.baum()->doubleClicked(u.index(clip));
        QCOMPARE(live.size(), 1);
        const auto obj = live.at(0).at(0).value<MediaObject>();
        QCOMPARE(obj.id, -1);
        QCOMPARE(obj.dateipfad, clip);
        QCOMPARE(obj.medientyp, Medientyp::Video);
        QCOMPARE(obj.titel, QStringLiteral("Intro.mp4"));
        // Going live sets the button to Pause at once, without a report from outside.
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Pause"));
        QCOMPARE(u.ansicht().liveDateiPfad(), clip);

        // An svg can be shown live from the common button.
        u.auswaehlen(svg);
        u.ansicht().liveAnzeigen();
        QCOMPARE(live.size(), 2);
        QCOMPARE(live.at(1).at(0).value<MediaObject>().dateipfad, svg);
        u.ansicht().zurPlaylistHinzufuegen();
        QCOMPARE(playlist.size(), 1);
        // A single file uses the same signal as a whole folder, as a list with one entry.
        QCOMPARE(playlist.at(0).at(0).toStringList(), QStringList{svg});

        QSignalSpy stop(&u.ansicht(), &DateisystemBrowserView::stopAngefordert);
        u.knopf("playerStop")->click();
        QCOMPARE(stop.size(), 1);
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Fortsetzen"));
    }

    // The tree opens at the home folder, not at the bare root.
    void beginntImHeimordner()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        u.gezeigt();
        const QModelIndex heim = u.index(QDir::homePath());
        QVERIFY(heim.isValid());
        QVERIFY(u.baum()->isExpanded(heim));
        // An expanded folder is still hidden if one of its parents is closed, so the whole chain
        // up to the root is checked.
        for (QModelIndex i = heim.parent(); i.isValid(); i = i.parent())
            QVERIFY(u.baum()->isExpanded(i));
    }

    void favoriten()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString ordner = u.ordner(QStringLiteral("Predigt"));
        const QString weg = u.ordner(QStringLiteral("Alt"));
        // Both favourites are stored before the view exists, so this also checks that the list is
        // filled when the tab is built. They appear in the order in which they were added.
        QVERIFY(u.t->favoritHinzufuegen(ordner) > 0);
        QVERIFY(u.t->favoritHinzufuegen(weg) > 0);
        u.gezeigt();
        QCOMPARE(u.favoriten()->count(), 2);
        QListWidgetItem* erster = u.favoriten()->item(0);
        QCOMPARE(erster->text(), QStringLiteral("Predigt"));
        QCOMPARE(erster->toolTip(), ordner);
        // The item's text is just the folder name; the full path needed for jumping lies under
        // this role.
        QCOMPARE(erster->data(Qt::UserRole + 1).toString(), ordner);

        // Jumping selects the folder and shows its summary.
        emit u.favoriten()->itemDoubleClicked(erster);
        QCOMPARE(u.modell()->filePath(u.baum()->currentIndex()), ordner);
        QCOMPARE(u.info()->text(), QStringLiteral("Predigt\n0 anzeigbare Datei(en)"));

        // Adding an existing favourite: a box with the folder's name.
        DialogAntworten b;
        b.dann(DialogAntworten::menue(QStringLiteral("Zu Favoriten hinzufügen")));
        // The second answer is for the message box that follows the menu. Without it the box would
        // stay open and the emit below would not return.
        b.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        emit u.baum()->customContextMenuRequested(u.stelle(ordner));
        QCOMPARE(b.gesehen.size(), 2);
        QCOMPARE(b.gesehen.at(1).titel, QStringLiteral("Favorit"));
        QCOMPARE(b.gesehen.at(1).text, QStringLiteral("\"Predigt\" ist bereits als Favorit vorhanden."));
        QCOMPARE(u.favoriten()->count(), 2);

        // A new one joins the list.
        const QString neu = u.ordner(QStringLiteral("Neu"));
        b.dann(DialogAntworten::menue(QStringLiteral("Zu Favoriten hinzufügen")));
        emit u.baum()->customContextMenuRequested(u.stelle(neu));
        QTRY_COMPARE(u.favoriten()->count(), 3);
        QCOMPARE(u.favoriten()->item(2)->text(), QStringLiteral("Neu"));

        // A deleted folder: a box with the full path; the favourite stays.
        QVERIFY(QDir(weg).removeRecursively());
        b.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        emit u.favoriten()->itemDoubleClicked(u.favoriten()->item(1));
        // Two windows from the existing favourite, one menu from the new one and this box make 4,
        // so the box is at index 3.
        QCOMPARE(b.gesehen.size(), 4);
        QCOMPARE(b.gesehen.at(3).titel, QStringLiteral("Favorit"));
        QCOMPARE(b.gesehen.at(3).text, QStringLiteral("Der Ordner \"%1\" existiert nicht mehr.").arg(weg));
        QCOMPARE(u.favoriten()->count(), 3);

        // Removing through the list's menu.
        b.dann(DialogAntworten::menue(QStringLiteral("Aus Favoriten entfernen")));
        emit u.favoriten()->customContextMenuRequested(
                u.favoriten()->visualItemRect(u.favoriten()->item(1)).center());
        // Three favourites less one leaves 2, in the list as well as in the database. Removing
        // needs no confirmation: the menu is the fifth and last window.
        QTRY_COMPARE(u.favoriten()->count(), 2);
        QCOMPARE(u.t->favoritenLaden().size(), 2);
        QCOMPARE(b.gesehen.size(), 5);
        QCOMPARE(b.unbenutzt(), 0);
    }

    // Three views in turn, each in its own block so that one is gone before the next is built: the
    // first gives the standard sizes, the second starts from an empty stored state and then saves
    // new sizes, and the third has to come up with those. Settings are cleared before and after,
    // as other tests would otherwise inherit the sizes.
    void splitterZustaende()
    {
        QSettings().clear();
        QList<int> standardHaupt;
        {
            Umgebung u;
            QVERIFY(u.t.offen());
            u.gezeigt();
            standardHaupt = u.kind<QSplitter>("hauptSplitter")->sizes();
        }
        // An empty stored state counts as none.
        QSettings().setValue(QStringLiteral("durchsuchen/hauptSplitter"), QByteArray());
        QList<int> gesetzt;
        {
            Umgebung u;
            QVERIFY(u.t.offen());
            u.gezeigt();
            auto* haupt = u.kind<QSplitter>("hauptSplitter");
            QCOMPARE(haupt->sizes(), standardHaupt);
            // The total stays the same and the second pane gets 300 pixels. The sizes are read
            // back because the splitter may adjust them to the minimum sizes of its panes.
            const int summe = haupt->sizes().at(0) + haupt->sizes().at(1);
            haupt->setSizes({summe - 300, 300});
            gesetzt = haupt->sizes();
            QVERIFY(gesetzt != standardHaupt);
            // setSizes does not emit splitterMoved, which a drag would do, so the signal is sent
            // by hand to make the tab save its state.
            emit haupt->splitterMoved(gesetzt.at(0), 1);
            auto* links = u.kind<QSplitter>("linkerSplitter");
            emit links->splitterMoved(links->sizes().at(0), 1);
        }
        QVERIFY(!QSettings().value(QStringLiteral("durchsuchen/hauptSplitter")).toByteArray().isEmpty());
        QVERIFY(!QSettings().value(QStringLiteral("durchsuchen/linkerSplitter")).toByteArray().isEmpty());
        {
            Umgebung u;
            QVERIFY(u.t.offen());
            u.gezeigt();
            QCOMPARE(u.kind<QSplitter>("hauptSplitter")->sizes(), gesetzt);
        }
        QSettings().clear();
    }

    // Follows the switch between preview and player page. Progress brings up the player only while
    // the tab's own file is the one running, the length is known and playback goes on; the test
    // takes these conditions away one after another.
    void playerSeite()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString clip = u.datei(QStringLiteral("Anfang.mp4"));
        DateisystemBrowserView& v = u.ansicht();
        auto* gruppe = u.kind<QGroupBox>("vorschauGruppe");
        auto* regler = u.kind<SprungRegler>("playerFortschritt");
        auto* rest = u.kind<QLabel>("restzeitLabel");
        auto* position = u.kind<QLabel>("positionLabel");
        QCOMPARE(position->text(), QStringLiteral("0:00"));
        QVERIFY(rest->text().isEmpty());
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Fortsetzen"));

        // Progress of other content keeps the preview.
        v.wiedergabeFortschritt(0, 10000, true);
        QVERIFY(!u.playerSichtbar());

        emit u.baum()->doubleClicked(u.index(clip));
        // The double click makes the clip the tab's live file, and this call reports that it is
        // the one now running. Without that, the same progress left the preview in place above.
        v.laufendeDateiSetzen(clip);
        v.wiedergabeFortschritt(0, 10000, true);
        QVERIFY(u.playerSichtbar());
        QCOMPARE(gruppe->title(), QStringLiteral("Wiedergabe"));
        QCOMPARE(rest->text(), QStringLiteral("-0:10"));
        QCOMPARE(u.kind<QLabel>("titelLabel")->text(), QStringLiteral("Anfang.mp4"));

        // A position beyond the length: the slider stops at 10000 and the remaining time at zero,
        // while the position label still shows the reported 12 seconds.
        v.wiedergabeFortschritt(12000, 10000, true);
        QCOMPARE(regler->value(), 10000);
        QCOMPARE(rest->text(), QStringLiteral("-0:00"));
        QCOMPARE(position->text(), QStringLiteral("0:12"));

        // Held slider: the times move, the slider does not.
        emit regler->sliderPressed();
        v.wiedergabeFortschritt(3000, 10000, true);
        QCOMPARE(regler->value(), 10000);
        QCOMPARE(position->text(), QStringLiteral("0:03"));
        QSignalSpy springen(&v, &DateisystemBrowserView::wiedergabeSpringenAngefordert);
        // Choosing a place ends the hold. The value 4500 is passed on as the jump target, and the
        // next progress moves the slider again, to 5000.
        emit regler->stelleGewaehlt(4500);
        QCOMPARE(springen.size(), 1);
        QCOMPARE(springen.at(0).at(0).toLongLong(), 4500);
        v.wiedergabeFortschritt(5000, 10000, true);
        QCOMPARE(regler->value(), 5000);

        // Without a known length, and at the end, the preview comes back.
        v.wiedergabeFortschritt(0, 0, true);
        QVERIFY(!u.playerSichtbar());
        QCOMPARE(gruppe->title(), QStringLiteral("Vorschau"));
        v.wiedergabeFortschritt(0, 10000, true);
        QVERIFY(u.playerSichtbar());
        v.wiedergabeFortschritt(0, 0, false);
        QVERIFY(!u.playerSichtbar());

        // The standard state under the file: preview, "Fortsetzen", the file
        // kept; reported again, it counts as shown.
        v.wiedergabeFortschritt(0, 10000, true);
        v.laufendeDateiSetzen(QString());
        QVERIFY(!u.playerSichtbar());
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Fortsetzen"));
        // The path outlives the standard state, and istLiveDateiAngezeigt tells the two cases
        // apart. This lets the player return when the same file is reported again, without another
        // double click.
        QCOMPARE(v.liveDateiPfad(), clip);
        QVERIFY(!v.istLiveDateiAngezeigt());
        v.laufendeDateiSetzen(clip);
        QVERIFY(v.istLiveDateiAngezeigt());
        v.wiedergabeFortschritt(0, 10000, true);
        QVERIFY(u.playerSichtbar());

        // Other content ends the tab's claim.
        v.laufendeDateiSetzen(u.pfad(QStringLiteral("anders.mp4")));
        QVERIFY(v.liveDateiPfad().isEmpty());
        v.wiedergabeFortschritt(0, 10000, true);
        QVERIFY(!u.playerSichtbar());
    }

    // Checks both directions of each control: a click sends a request, while a value taken over
    // from outside changes the display without sending one. Otherwise a report would come back as
    // a new request.
    void playerKnoepfe()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        DateisystemBrowserView& v = u.ansicht();
        QSignalSpy pause(&v, &DateisystemBrowserView::wiedergabePausierenAngefordert);
        QSignalSpy weiter(&v, &DateisystemBrowserView::wiedergabeFortsetzenAngefordert);
        QSignalSpy schleife(&v, &DateisystemBrowserView::wiederholenAngefordert);
        QSignalSpy lautstaerke(&v, &DateisystemBrowserView::lautstaerkeAngefordert);

        u.knopf("playerPlayPause")->click();
        QCOMPARE(weiter.size(), 1);
        // The text waits for the control window's answer.
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Fortsetzen"));
        v.wiedergabeZustandSetzen(true);
        QCOMPARE(u.knopf("playerPlayPause")->text(), QStringLiteral("Pause"));
        u.knopf("playerPlayPause")->click();
        QCOMPARE(pause.size(), 1);

        QPushButton* loop = u.knopf("playerLoop");
        QCOMPARE(loop->text(), QStringLiteral("Schleife"));
        // Unlike the play button, this one changes its text at once and waits for no answer.
        loop->click();
        QCOMPARE(schleife.size(), 1);
        QCOMPARE(schleife.at(0).at(0).toBool(), true);
        QCOMPARE(loop->text(), QStringLiteral("● Schleife AN"));
        loop->click();
        QCOMPARE(loop->text(), QStringLiteral("Schleife"));
        v.wiederholenUebernehmen(true);
        QVERIFY(loop->isChecked());
        QCOMPARE(loop->text(), QStringLiteral("● Schleife AN"));
        // Still the two clicks: wiederholenUebernehmen checked the button and changed its text
        // without emitting.
        QCOMPARE(schleife.size(), 2);

        auto* regler = u.kind<QSlider>("playerLautstaerke");
        regler->setValue(40);
        QCOMPARE(lautstaerke.size(), 1);
        QCOMPARE(lautstaerke.at(0).at(0).toInt(), 40);
        QCOMPARE(u.kind<QLabel>("lautstaerkeLabel")->text(), QStringLiteral("40 %"));
        v.lautstaerkeUebernehmen(70);
        QCOMPARE(regler->value(), 70);
        QCOMPARE(u.kind<QLabel>("lautstaerkeLabel")->text(), QStringLiteral("70 %"));
        // Only setValue(40) was sent on. The 70 that came from outside moved slider and label, but
        // the count stays at 1.
        QCOMPARE(lautstaerke.size(), 1);

        v.playerSichtbarkeitSetzen(true);
        QVERIFY(u.playerSichtbar());
        v.playerSichtbarkeitSetzen(false);
        QVERIFY(!u.playerSichtbar());
    }

    void liveMarkierung()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString p = u.datei(QStringLiteral("bild.png"));
        const QString ordner = u.dateien.path();
        LiveMarkierung markierung;
        u.ansicht().liveMarkierungSetzen(&markierung);
        // A pure green lets the test look for this exact colour in the grabbed pixels.
        u.ansicht().liveMarkierungFarbeSetzen(QColor(0, 255, 0));
        u.gezeigt();
        // The point itself is not needed. The call opens the folders down to the file, scrolls to
        // it and waits for its row, which must be visible to be grabbed.
        u.stelle(p);
        // Draws the viewport into an image and searches the row for one green pixel. Cutting the
        // row's rectangle to the image keeps pixelColor within its range; a row outside the
        // viewport simply gives false.
        const auto gruenIn = [&u](const QString& pfad) {
            const QImage bild = u.baum()->viewport()->grab().toImage();
            const QRect r = u.baum()->visualRect(u.index(pfad)) & bild.rect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (bild.pixelColor(x, y) == QColor(0, 255, 0))
                        return true;
            return false;
        };
        // Makes sure the row has no green of its own before the marker is set; otherwise the next
        // check would prove nothing.
        QVERIFY(!gruenIn(p));
        markierung.setzen(p);
        QVERIFY(gruenIn(p));
        // Folders are never marked, even when the marker names one.
        markierung.setzen(ordner);
        QVERIFY(!gruenIn(ordner));
    }

private:
    // A member of the test object rather than a local of initTestCase, because the folder is
    // deleted with its QTemporaryDir and settings are used until the last test.
    QTemporaryDir einstellungsOrdner;
};

// The widgets need the QApplication that this macro creates. The moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstDurchsuchen)
#include "tst_durchsuchen.moc"
