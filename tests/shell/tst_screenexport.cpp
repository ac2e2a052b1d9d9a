// The screen export behind the common button, with the output live on a
// 1920 x 1080 projector beside the operator's screen: sizes, the file name
// from the wall clock, the folder choice with and without remembering it,
// and the failures the status bar reports.
#include "shell/controlwindow.h"
#include "support/dialogantworten.h"
#include "support/testwanduhr.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Steuerzentraletest;

namespace {

// Clicks the export button of a real control window and checks three results: the PNG on disk, the
// status bar text and the stored export settings. A test builds an Aufbau from the settings it
// wants, may put the picture live, queues answers for the dialogs it expects and then clicks. The
// fixed clock in Aufbau makes the file name predictable. main has to prepare the home folder and
// the two screens before the QApplication exists, because the folder and size checks rest on both.
const QColor rot(255, 0, 0), gruen(0, 200, 0), blau(0, 0, 255), gelb(255, 255, 0);
// Belongs to the start time of Aufbau::uhr, 09:05:07 on 29 November 2026; one-digit parts are
// padded with a zero. Change one and the other must follow.
const QString dateiname = QStringLiteral("lumenvia-export_2026-11-29_09-05-07.png");
// Follows the size in the status text when the requested size exceeds the live output; the leading
// separator is part of it.
const QString hinweis =
        QStringLiteral(" - Hinweis: bei aktiver Anzeige wird in der laufenden Auflösung exportiert, nicht hochskaliert.");

// The member order matters: the clock is set before the window is built, and the window is
// destroyed before the objects it points to.
class Aufbau
{
public:
    explicit Aufbau(const ExportEinstellungen& einstellungen)
    {
        // The settings go into the database before the window is built, so they are in place
        // whether it reads them at its start or at the click.
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        QVERIFY(z.t->exportEinstellungenSetzen(einstellungen));
        bildPfad = QDir(bilder.path()).filePath(QStringLiteral("viertel.png"));
        // 1600 x 900 has the same 16:9 shape as the 1920 x 1080 output, so the picture can fill it
        // without bars and the four colours meet in its centre.
        QVERIFY(Anzeigetest::viertelbildSchreiben(bildPfad, QSize(1600, 900), {rot, gruen, blau, gelb}));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        knopf = fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamScreenExport"));
        QVERIFY(ausgabe && knopf);
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
    }

    // The four-coloured picture, shown from the library.
    void bildLiveZeigen()
    {
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.dateipfad = bildPfad;
        fenster->onMedienobjektAktiviert(o, Wiedergabeherkunft::Bibliothek);
        // Showing and resizing finish in the event loop, so both are waited for; a click before
        // that could export a window of another size.
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        QTRY_COMPARE(ausgabe->size(), QSize(1920, 1080));
    }

    QString status() const { return fenster->statusBar()->currentMessage(); }

    // Chooses `ziel` in the folder dialog and notes where it opened.
    DialogAntworten::Antwort ordnerWaehlen(const QString& ziel)
    {
        // The answer keeps `this`, so the Aufbau has to outlive the DialogAntworten it is queued
        // in; the tests declare them in that order. The target path is copied.
        return [this, ziel](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY2(dialog, "kein Dateidialog");
            // Noted before the answer is given, because choosing a target can move the dialog to
            // another folder.
            startordner << dialog->directory().absolutePath();
            DialogAntworten::datei(ziel)(w);
        };
    }

    TestWanduhr uhr{QDateTime(QDate(2026, 11, 29), QTime(9, 5, 7))};
    QTemporaryDir bilder;
    QTemporaryDir ziel;
    QString bildPfad;
    Laufzeug z;
    // Declared after `z`, hence destroyed first, while the database, importer and models it was
    // given still exist.
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    QPushButton* knopf = nullptr;
    QStringList startordner;
};

// Width and height default to 0, which sets no size: the export then takes that of the output or
// its target screen.
ExportEinstellungen einstellungen(const QString& ordner, bool merken, int breite = 0, int hoehe = 0)
{
    ExportEinstellungen e;
    e.ordner = ordner;
    e.pfadMerken = merken;
    e.breite = breite;
    e.hoehe = hoehe;
    return e;
}

QString bilderOrdner()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).absolutePath();
}

} // namespace

class TstScreenExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings without arguments finds its store by these two names, so they must be set
        // before clear() empties it.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_screenexport"));
        QSettings().clear();
        QCOMPARE(bildschirm(Anzeigetest::beamer)->geometry().size(), QSize(1920, 1080));
        // The new home has no pictures folder yet, and the dialog tests expect the folder dialog
        // to open exactly there.
        QVERIFY(QDir().mkpath(bilderOrdner()));
    }

    // No row carries an expected size, because all four end at 1920 x 1080. Even 3840 x 2160 is
    // not scaled up while live; it just adds the note.
    void liveAufgenommen_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("mitHinweis");
        QTest::newRow("Groesse des Beamers") << 0 << 0 << false;
        QTest::newRow("nur Breite") << 1280 << 0 << false;
        QTest::newRow("gleich gross") << 1920 << 1080 << false;
        QTest::newRow("4K") << 3840 << 2160 << true;
    }

    void liveAufgenommen()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, mitHinweis);
        QTemporaryDir ordner;
        Aufbau a(einstellungen(ordner.path(), true, breite, hoehe));
        a.bildLiveZeigen();
        DialogAntworten antworten;
        QVERIFY(a.knopf->isEnabled());
        a.knopf->click();

        const QString pfad = QDir(ordner.path()).filePath(dateiname);
        QCOMPARE(a.status(), QStringLiteral("Export gespeichert: %1 (1920 x 1080)").arg(pfad)
                                     + (mitHinweis ? hinweis : QString()));
        // No answer was queued: with a stored folder that exists and is remembered, the export
        // must not ask.
        QVERIFY(antworten.gesehen.isEmpty());
        const QImage bild(pfad);
        QCOMPARE(bild.size(), QSize(1920, 1080));
        // The file holds what the audience sees.
        const QImage angezeigt = a.ausgabe->grab().toImage();
        // The centres of the four quarters: 1920 / 4 = 480 and 3 * 480 = 1440 across, 1080 / 4 =
        // 270 and 3 * 270 = 810 down.
        const QList<QPair<QPoint, QColor>> proben = {{{480, 270}, rot}, {{1440, 270}, gruen},
                                                     {{480, 810}, blau}, {{1440, 810}, gelb}};
        for (const auto& [punkt, farbe] : proben) {
            // Near the painted colour is enough, since the picture was scaled, but file and output
            // must agree exactly.
            QVERIFY2(Anzeigetest::farbeNahe(bild.pixelColor(punkt), farbe), qPrintable(bild.pixelColor(punkt).name()));
            QCOMPARE(bild.pixelColor(punkt).rgb(), angezeigt.pixelColor(punkt).rgb());
        }
    }

    void ohneLiveAnzeigeInGroesseDesZielbildschirms()
    {
        QTemporaryDir ordner;
        Aufbau a(einstellungen(ordner.path(), true));
        QVERIFY(!a.ausgabe->isVisible());
        a.knopf->click();
        const QString pfad = QDir(ordner.path()).filePath(dateiname);
        QCOMPARE(a.status(), QStringLiteral("Export gespeichert: %1 (1920 x 1080)").arg(pfad));
        QCOMPARE(QImage(pfad).size(), QSize(1920, 1080));
        // Exporting without a live picture must not bring the output window up before the
        // audience.
        QVERIFY(!a.ausgabe->isVisible());
    }

    // With the folder remembered, the operator is asked once: when none is
    // stored and when the stored one is gone.
    void ordnerWirdEinmalGewaehlt_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("keiner") << QString();
        QTest::newRow("verschwunden") << QStringLiteral("/nicht/mehr/da");
    }

    void ordnerWirdEinmalGewaehlt()
    {
        QFETCH(QString, gespeichert);
        Aufbau a(einstellungen(gespeichert, true));
        a.bildLiveZeigen();
        DialogAntworten antworten;
        antworten.dann(a.ordnerWaehlen(a.ziel.path()));
        a.knopf->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Ordner für Screen-Export wählen")});
        // A stored folder that is gone is no starting point either; both rows open in the pictures
        // folder.
        QCOMPARE(a.startordner, QStringList{bilderOrdner()});
        QVERIFY(QFile::exists(QDir(a.ziel.path()).filePath(dateiname)));
        // Canonical paths, because the temporary folder may be reached through a link and be
        // spelled differently.
        QCOMPARE(QDir(a.z.t->exportEinstellungen().ordner).canonicalPath(), QDir(a.ziel.path()).canonicalPath());

        // One second later the name ends in 09-05-08, so the second file cannot be mistaken for
        // the first.
        a.uhr.setzen(a.uhr.jetzt().addSecs(1));
        a.knopf->click();
        QCOMPARE(antworten.gesehen.size(), 1);
        QVERIFY(QFile::exists(QDir(a.ziel.path()).filePath(QStringLiteral("lumenvia-export_2026-11-29_09-05-08.png"))));
    }

    void ohneMerkenJedesMalGefragt()
    {
        const ExportEinstellungen vorher = einstellungen(QStringLiteral("/nicht/gewaehlt"), false, 640, 480);
        Aufbau a(vorher);
        a.bildLiveZeigen();
        DialogAntworten antworten;
        antworten.dann(a.ordnerWaehlen(a.ziel.path()));
        antworten.dann(a.ordnerWaehlen(a.ziel.path()));
        a.knopf->click();
        // The clock stands still, so both clicks produce the same name; the number of dialogs
        // tells them apart.
        a.knopf->click();
        QCOMPARE(antworten.gesehen.size(), 2);
        QCOMPARE(a.startordner, (QStringList{bilderOrdner(), bilderOrdner()}));
        QVERIFY(QFile::exists(QDir(a.ziel.path()).filePath(dateiname)));
        const ExportEinstellungen nachher = a.z.t->exportEinstellungen();
        QCOMPARE(nachher.ordner, vorher.ordner);
        QCOMPARE(nachher.pfadMerken, false);
        QCOMPARE(nachher.breite, 640);
    }

    void abgebrochenOhneMeldung()
    {
        Aufbau a(einstellungen(QString(), true));
        a.bildLiveZeigen();
        // Taken after going live, so that a message from that step is not blamed on the export.
        const QString vorher = a.status();
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::abbrechen());
        a.knopf->click();
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(a.status(), vorher);
        // Remembering is switched on, yet a cancelled dialog must leave the stored folder empty.
        QCOMPARE(a.z.t->exportEinstellungen().ordner, QString());
    }

    // The folder exists, so no dialog is expected and the failure comes from writing the file.
    void unbeschreibbarerOrdner()
    {
        // Not even root may create files in /proc.
        Aufbau a(einstellungen(QStringLiteral("/proc"), true));
        a.bildLiveZeigen();
        a.knopf->click();
        QCOMPARE(a.status(), QStringLiteral("Export fehlgeschlagen: /proc/%1 konnte nicht geschrieben werden.").arg(dateiname));
    }
};

// Written out instead of QTEST_MAIN because the environment and the screen setup must be ready
// before QApplication starts. The temporary folders are declared before it and so outlive it.
int main(int argc, char** argv)
{
    // The platform's pictures folder lies in a home of the test's own.
    QTemporaryDir heim;
    qputenv("HOME", QFile::encodeName(heim.path()));
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path(), QSize(1920, 1080));
    QApplication app(argc, argv);
    TstScreenExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenexport.moc"
