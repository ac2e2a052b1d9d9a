// The full check of the backups ends seconds after the window is up, often
// while the service runs. What it finds is a note in the status bar the
// operator opens when the service allows: the keys of the live output keep
// acting at once, and the words say in the operator's terms what is
// affected and that the service can go on.
#include "app/sicherungspruefung.h"
#include "app/vollpruefungshinweis.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// What SQLite says of a keyword page that holds an older state of itself.
Sicherungspruefung::Befund stichwortBefund()
{
    Sicherungspruefung::Befund b;
    b.urteil = Sicherungspruefung::Urteil::Fehlerhaft;
    b.meldungen = {QStringLiteral("row 22 missing from index sqlite_autoindex_tag_1")};
    b.tabellen = {QStringLiteral("tag")};
    b.indexe = {QStringLiteral("sqlite_autoindex_tag_1")};
    return b;
}

} // namespace

class TstVollpruefungshinweis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_vollpruefungshinweis"));
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
    }

    // An automatic list runs live when the finding comes: ⏭, B and Esc each
    // act at once, clicked and pressed as the window system hands them on.
    void befundNimmtKeineTasten()
    {
        QTemporaryDir ordner;
        Laufzeug z;
        const int liste = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QList<int> eintraege;
        for (const auto& [name, farbe] : QList<std::pair<QString, QColor>>{
                     {QStringLiteral("rot.png"), Qt::red}, {QStringLiteral("gruen.png"), Qt::green},
                     {QStringLiteral("blau.png"), Qt::blue}}) {
            QImage bild(320, 180, QImage::Format_RGB32);
            bild.fill(farbe);
            QVERIFY(bild.save(ordner.filePath(name)));
            const int objekt = z.importer.importiereDatei(ordner.filePath(name));
            QVERIFY(objekt > 0);
            QVERIFY(z.t->playlistEintragAnzeigedauerSetzen(z.t->playlistEintragHinzufuegen(liste, objekt), 30));
        }
        QVERIFY(z.t->playlistAutomatischeWiedergabeSetzen(liste, true));

        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        {
            // The window's own question at its start (the target screen) is
            // answered; from then on nothing answers for the operator.
            DialogWaechter waechter;
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            QTest::qWait(100);
        }
        bildschirmWaehlen(&fenster, Anzeigetest::beamer);
        fenster.findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        fenster.onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe && ausgabe->isVisible());
        auto* wiedergabe = fenster.findChild<PlaybackController*>();
        QCOMPARE(wiedergabe->eintragAnzahl(), 3);
        wiedergabe->zuPositionSpringen(0);
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        const QString sicherung = QDir(z.t.ordner()).filePath(QStringLiteral("sicherungen/vesperon_20261216-090000.sqlite3"));
        Vollpruefungshinweis::melden(&fenster, z.t.ordner(), z.t.pfad(), sicherung, stichwortBefund());
        // Whatever the finding brings up it has asked for before a turn of
        // the event loop posted after it: once that turn came, and the
        // window system's events up to it were handled, nothing else took
        // the keys.
        bool danach = false;
        QMetaObject::invokeMethod(
            &fenster, [&danach] { danach = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(danach);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &fenster);
        QVERIFY(!QApplication::activeModalWidget());

        // The keys go where the window system sends them: to the window
        // that has the focus.
        const auto druecken = [&fenster](Qt::Key taste) {
            QWindow* ziel = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : fenster.windowHandle();
            QTest::keyClick(ziel, taste);
        };
        QAbstractButton* weiter = nullptr;
        for (QAbstractButton* b : fenster.findChildren<QAbstractButton*>()) {
            if (b->text() == QStringLiteral("\u23ED") && b->isVisible())
                weiter = b;
        }
        QVERIFY(weiter && weiter->isEnabled());
        const auto weiterKlicken = [&fenster, weiter] {
            QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {},
                              weiter->mapTo(&fenster, weiter->rect().center()));
        };
        weiterKlicken();
        QCOMPARE(wiedergabe->aktuellePosition(), 1);
        druecken(Qt::Key_B);
        QVERIFY(ausgabe->blackScreenAktiv());
        druecken(Qt::Key_B);
        QVERIFY(!ausgabe->blackScreenAktiv());
        druecken(Qt::Key_Escape);
        QVERIFY(ausgabe->zeigtStandardzustand());
        QVERIFY(!QApplication::activeModalWidget());

        // The note stays in the status bar, in the operator's words.
        auto* zeile = fenster.findChild<QLabel*>(QStringLiteral("vollpruefungZeile"));
        QVERIFY(zeile && zeile->isVisible());
        QVERIFY2(zeile->text().contains(QStringLiteral("Schlagwörter")), qPrintable(zeile->text()));
        QVERIFY2(zeile->text().contains(QStringLiteral("kann weiterlaufen")), qPrintable(zeile->text()));

        // Opened by the operator, the details take no keys either, and name
        // neither indexes nor files.
        auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("vollpruefungKnopf"));
        QVERIFY(knopf && knopf->isVisible());
        QCOMPARE(knopf->focusPolicy(), Qt::NoFocus);
        knopf->click();
        auto* box = fenster.findChild<QMessageBox*>(QStringLiteral("vollpruefungEinzelheiten"));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowModality(), Qt::NonModal);
        for (const char* technisch : {"sqlite_autoindex", "vesperon_", "Index", "„tag“"})
            QVERIFY2(!box->text().contains(QLatin1String(technisch)), qPrintable(box->text()));
        QVERIFY(box->text().contains(QStringLiteral("Schlagwörter")));
        QVERIFY(box->text().contains(QStringLiteral("kann weiterlaufen")));
        fenster.activateWindow();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        wiedergabe->zuPositionSpringen(0);
        weiterKlicken();
        QCOMPARE(wiedergabe->aktuellePosition(), 1);
        box->close();
        wiedergabe->stoppen();
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstVollpruefungshinweis test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vollpruefungshinweis.moc"
