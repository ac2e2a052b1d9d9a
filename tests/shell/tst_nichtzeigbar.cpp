// Playlist entries that cannot be shown, the same way for every kind and
// cause: a deleted song, a Bible verse whose translation was removed, a
// missing file, an entry of a hidden module. The playlist strikes them
// through and its tooltip says why; F5 on one tells the operator in the
// status bar and changes nothing on the projector, neither the picture nor
// whether it is live, while F5 on a playable entry of the same kind shows it.
// An appointment or an announcement takes its entries along when it is
// deleted: their rows leave the list at once, and no row stands in for one
// that playback no longer has.
#include "database/livequelleinfo.h"
#include "database/schreibmeldung.h"
#include "database/wettbewerbinfo.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistmodel.h"
#include "shell/controlwindow.h"

#include "eintragsarten.h"
#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace Steuerzentraletest;

namespace {

const QString spielbar = QStringLiteral("spielbar");
const QString geloescht = QStringLiteral("gelöscht");
const QString dateiFehlt = QStringLiteral("Datei fehlt");
const QString uebersetzungWeg = QStringLiteral("Übersetzung entfernt");
const QString ausgeblendet = QStringLiteral("Modul ausgeblendet");

Eintragsarten::Inhalt livequelle(Database& db)
{
    Eintragsarten::Inhalt i;
    LiveQuelleInfo quelle;
    quelle.name = QStringLiteral("Kamera");
    quelle.geraeteId = QStringLiteral("/dev/video-gibt-es-nicht");
    const int id = db.livequelleErstellen(quelle);
    MediaObject obj;
    obj.medientyp = Medientyp::LiveQuelle;
    obj.titel = QStringLiteral("Kamera");
    obj.livequelleId = id;
    i.medienobjekt = id < 0 ? -1 : db.medienobjektEinfuegen(obj);
    return i;
}

Eintragsarten::Inhalt wettbewerb(Database& db)
{
    Eintragsarten::Inhalt i;
    WettbewerbInfo info;
    info.name = QStringLiteral("Quiz");
    const int id = db.wettbewerbErstellen(info);
    MediaObject obj;
    obj.medientyp = Medientyp::Wettbewerb;
    obj.titel = QStringLiteral("Quiz");
    obj.wettbewerbId = id;
    i.medienobjekt = id < 0 ? -1 : db.medienobjektEinfuegen(obj);
    return i;
}

Eintragsarten::Inhalt anlegen(const QString& art, Database& db, MediaImporter& importer, const QString& ordner)
{
    if (art == QLatin1String("livequelle"))
        return livequelle(db);
    if (art == QLatin1String("wettbewerb"))
        return wettbewerb(db);
    return Eintragsarten::anlegen(art, db, importer, ordner);
}

// Takes away what the entry shows, the way its module does, and reports the
// write as the module does. A file goes behind the program's back.
bool wegnehmen(Database& db, const QString& art, const QString& ursache, const Eintragsarten::Inhalt& inhalt)
{
    if (ursache == dateiFehlt)
        return QFile::remove(inhalt.datei);
    bool weg = false;
    if (ursache == uebersetzungWeg)
        weg = db.bibeltextWerkLoeschen(inhalt.werk);
    else if (ursache == ausgeblendet)
        weg = db.einstellungModulSichtbarSetzen(art == QLatin1String("livequelle") ? Medientyp::LiveQuelle
                                                                                  : Medientyp::Wettbewerb,
                                                false);
    else if (art == QLatin1String("lied"))
        weg = db.liedLoeschen(inhalt.lied);
    else if (art == QLatin1String("termin"))
        weg = db.kalenderereignisLoeschen(inhalt.termin);
    else if (art == QLatin1String("vermeldung"))
        weg = db.vermeldungLoeschen(inhalt.vermeldung);
    return db.schreibmeldung().ergebnis(weg, QStringLiteral("Prüfung"), Fehlschlag());
}

bool gruen(DisplayWindow* ausgabe)
{
    return Anzeigetest::farbeNahe(ausgabe->grab().toImage().pixelColor(640, 360), Qt::green);
}

// A playlist of a green picture, the entry under test and a blue picture in
// a control window on the two-screen desktop, the projector chosen.
struct Abend
{
    explicit Abend(const QString& art)
    {
        z.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, true);
        z.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, true);
        gruenesBild = Eintragsarten::bild(z.importer, ordner.path(), QStringLiteral("gruen.png"), Qt::green);
        eintrag = anlegen(art, z.t.db(), z.importer, ordner.path());
        blau = Eintragsarten::bild(z.importer, ordner.path(), QStringLiteral("blau.png"), Qt::blue);
        liste = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        for (const int objekt : {gruenesBild.medienobjekt, eintrag.medienobjekt, blau.medienobjekt}) {
            if (objekt < 0 || z.t->playlistEintragHinzufuegen(liste, objekt) < 0)
                liste = -1;
        }
        z.modell.neuLaden();
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        fenster->show();
        bereit = QTest::qWaitForWindowExposed(fenster.get());
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
        fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        engine = fenster->findChild<PlaybackController*>();
        zeilen = fenster->findChild<PlaylistListe*>();
    }
    ~Abend()
    {
        if (engine)
            engine->stoppen();
    }

    QModelIndex zeile(int nummer) const { return zeilen->model()->index(nummer, 0); }
    bool durchgestrichen(int nummer) const { return zeile(nummer).data(Qt::FontRole).value<QFont>().strikeOut(); }

    QTemporaryDir ordner;
    Laufzeug z;
    DialogWaechter waechter;
    Eintragsarten::Inhalt gruenesBild;
    Eintragsarten::Inhalt eintrag;
    Eintragsarten::Inhalt blau;
    int liste = -1;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    PlaybackController* engine = nullptr;
    PlaylistListe* zeilen = nullptr;
    bool bereit = false;
};

} // namespace

class TstNichtzeigbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_nichtzeigbar"));
    }

    void markiertUndGemeldet_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ursache");
        QTest::addColumn<QString>("grund");    // a part of the tooltip and of the message
        QTest::addColumn<bool>("live");        // the output live before F5
        const QString modulAus = QStringLiteral("ist in den Einstellungen ausgeblendet.");
        const QList<std::tuple<QString, QString, QString>> faelle = {
                {QStringLiteral("bild"), spielbar, QString()},
                {QStringLiteral("bild"), dateiFehlt, QStringLiteral("Die Datei liegt nicht mehr unter")},
                {QStringLiteral("lied"), spielbar, QString()},
                {QStringLiteral("lied"), geloescht, QStringLiteral("keinen anzeigbaren Inhalt mehr")},
                {QStringLiteral("bibel"), spielbar, QString()},
                {QStringLiteral("bibel"), uebersetzungWeg, QStringLiteral("Die Übersetzung dieses Eintrags wurde gelöscht.")},
                {QStringLiteral("termin"), spielbar, QString()},
                {QStringLiteral("vermeldung"), spielbar, QString()},
                {QStringLiteral("livequelle"), ausgeblendet, QStringLiteral("Das Modul „Live-Quelle“ ") + modulAus},
                {QStringLiteral("wettbewerb"), ausgeblendet, QStringLiteral("Das Modul „Wettbewerb“ ") + modulAus},
        };
        for (const auto& [art, ursache, grund] : faelle) {
            for (const bool live : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(art, ursache, live ? "live" : "nicht live")))
                        << art << ursache << grund << live;
        }
    }

    void markiertUndGemeldet()
    {
        QFETCH(QString, art);
        QFETCH(QString, ursache);
        QFETCH(QString, grund);
        QFETCH(bool, live);
        Abend a(art);
        QVERIFY(a.bereit);
        QVERIFY(a.liste >= 0);
        QCOMPARE(a.engine->eintragAnzahl(), 3);
        if (live) {
            a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
            a.engine->zuPositionSpringen(0);
            QTRY_VERIFY(gruen(a.ausgabe));
        }

        // The playlist shows the entry whole until its content goes; then
        // struck through, with the reason, without being read again: a file
        // gone behind the program's back as well.
        QVERIFY(!a.durchgestrichen(1));
        if (ursache != spielbar) {
            QVERIFY(wegnehmen(a.z.t.db(), art, ursache, a.eintrag));
            QTRY_VERIFY(a.durchgestrichen(1));
            QVERIFY2(a.zeile(1).data(Qt::ToolTipRole).toString().contains(grund),
                     qPrintable(a.zeile(1).data(Qt::ToolTipRole).toString()));
        }
        QVERIFY(!a.durchgestrichen(0));
        QVERIFY(!a.durchgestrichen(2));

        QApplication::setActiveWindow(a.fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        a.zeilen->setCurrentIndex(a.zeile(1));
        a.zeilen->setFocus();
        const int vorher = a.engine->aktuellePosition();
        QTest::keyClick(a.zeilen, Qt::Key_F5);
        const QString meldung = a.fenster->statusBar()->currentMessage();
        if (ursache == spielbar) {
            // A playable entry of the same kind goes live.
            QVERIFY2(!meldung.contains(QStringLiteral("lässt sich nicht zeigen")), qPrintable(meldung));
            QCOMPARE(a.engine->aktuellePosition(), 1);
            QVERIFY(a.ausgabe->isVisible());
            QTRY_VERIFY(!gruen(a.ausgabe));
            return;
        }
        // F5 on it says so and leaves the projector as it was.
        QVERIFY2(meldung.contains(QStringLiteral("lässt sich nicht zeigen")) && meldung.contains(grund)
                         && meldung.endsWith(QStringLiteral("Der Beamer bleibt, wie er ist.")),
                 qPrintable(meldung));
        QCOMPARE(a.engine->aktuellePosition(), vorher);
        QCOMPARE(a.ausgabe->isVisible(), live);
        if (live)
            QVERIFY(gruen(a.ausgabe));
    }

    // An appointment or an announcement deleted in its tab takes its entries
    // along: the rows leave the list and playback's list at once.
    void mitgenommeneEintraege_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("termin") << QStringLiteral("termin");
        QTest::newRow("vermeldung") << QStringLiteral("vermeldung");
    }
    void mitgenommeneEintraege()
    {
        QFETCH(QString, art);
        Abend a(art);
        QVERIFY(a.bereit);
        QCOMPARE(a.engine->eintragAnzahl(), 3);
        QVERIFY(wegnehmen(a.z.t.db(), art, geloescht, a.eintrag));
        QTRY_COMPARE(a.zeilen->model()->rowCount(), 2);
        QCOMPARE(a.engine->eintragAnzahl(), 2);
        QCOMPARE(a.zeile(1).data(PlaylistModel::MedienobjektIdRolle).toInt(), a.blau.medienobjekt);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstNichtzeigbar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nichtzeigbar.moc"
