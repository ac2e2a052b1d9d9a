// The Bible tab in the control window on a desktop of two screens: verses
// live through the common button and F5, stepping on with the keys, the lower
// third, playlist entries played by the engine, and the hand-over to the
// memory-verse tab.
#include "bible/bibeltextnavigatorview.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/bauchbindeoverlay.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"

#include "../bible/johannestestbibel.h"
#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"
#include "support/sprachkatalog.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

using namespace Steuerzentraletest;

namespace {

class Aufbau
{
public:
    // Verse texts are the prefix and the verse number.
    explicit Aufbau(const QString& luText = QStringLiteral("lu"), const QString& elText = QStringLiteral("el"))
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        lu = johannesAnlegen(z.t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), luText);
        el = johannesAnlegen(z.t.db(), QStringLiteral("Elberfelder"), QStringLiteral("AB"), elText);
        QVERIFY(z.t->einstellungBibeltextAktiveParallelwerkeSetzen({lu, el}));
        // A playlist exists, so adding asks nothing.
        playlistId = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        fenster->resize(1600, 1000);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        ausgabe = ausgabefenster();
        tab = fenster->findChild<BibeltextNavigatorView*>();
        reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(playlistId);
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
        reiter->setCurrentWidget(tab);
    }

    QListWidget* verse() const { return tab->findChild<QListWidget*>(QStringLiteral("versListe")); }
    void waehlen(int kapitel, int von, int bis)
    {
        tab->werkUndPositionSpringen(lu, 43, kapitel, von);
        for (int i = 0; i < verse()->count(); ++i) {
            QListWidgetItem* item = verse()->item(i);
            const int v = item->data(BibeltextNavigatorView::AnzeigeVersRolle).toInt();
            if (BibeltextNavigatorView::istVerszeile(item)
                && item->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt() == kapitel && v >= von && v <= bis)
                item->setSelected(true);
        }
    }
    QString seite() const
    {
        return ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }
    // The texts of the verse page's labels.
    QStringList folie() const
    {
        QStringList texte;
        for (const QLabel* l : ausgabe->findChild<QWidget*>(QStringLiteral("versSeite"))->findChildren<QLabel*>())
            texte << l->text();
        return texte;
    }
    void knopf(const char* name) const { fenster->findChild<QPushButton*>(QLatin1String(name))->click(); }
    QList<PlaylistEintrag> eintraege() { return z.t->playlistEintraegeLaden(playlistId); }
    PlaybackController* wiedergabe() const { return fenster->findChild<PlaybackController*>(); }

    Laufzeug z;
    DialogWaechter waechter;
    int lu = -1;
    int el = -1;
    int playlistId = -1;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    BibeltextNavigatorView* tab = nullptr;
    QTabWidget* reiter = nullptr;
};

} // namespace

class TstBibelanbindung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_bibelanbindung")); }

    void liveUndSchritte_data()
    {
        QTest::addColumn<bool>("mitF5");
        QTest::newRow("common button") << false;
        QTest::newRow("F5") << true;
    }

    // The selected verses go live in every ticked translation; Right shows
    // the next verse alone.
    void liveUndSchritte()
    {
        QFETCH(bool, mitF5);
        Aufbau a;
        a.waehlen(3, 16, 17);
        if (mitF5) {
            QApplication::setActiveWindow(a.fenster.get());
            QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
            a.verse()->setFocus();
            // The key clicks the button, which answers a moment later.
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F5);
        } else {
            a.knopf("gemeinsamLiveAnzeigen");
        }
        QTRY_VERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), Anzeigetest::bildschirm(Anzeigetest::beamer));
        QCOMPARE(a.seite(), QStringLiteral("versSeite"));
        for (const char* text : {"lu16", "lu17", "el16", "el17"})
            QVERIFY2(a.folie().filter(QLatin1String(text)).size() == 1, qPrintable(a.folie().join(QLatin1Char('|'))));

        QTest::keyClick(a.verse(), Qt::Key_Right);
        QCOMPARE(a.folie().filter(QStringLiteral("lu18")).size(), 1);
        QCOMPARE(a.folie().filter(QStringLiteral("lu17")).size(), 0);
        QCOMPARE(a.folie().filter(QStringLiteral("el18")).size(), 1);
    }

    // With the operator's lower third on, the band takes the verse and a
    // step changes only its text.
    void bauchbinde()
    {
        Aufbau a;
        a.fenster->onLuvoAngefordert(Anzeigetest::bildschirm(Anzeigetest::beamer));
        const QString vorher = a.seite();
        a.waehlen(3, 16, 16);
        a.knopf("gemeinsamBauchbinde");
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        QVERIFY2(band->aktuellerText().startsWith(QStringLiteral("lu16")), qPrintable(band->aktuellerText()));
        QVERIFY(band->aktuellerText().contains(QStringLiteral("Johannes 3,16")));

        a.verse()->setFocus();
        QTest::keyClick(a.verse(), Qt::Key_Right);
        QVERIFY2(band->aktuellerText().startsWith(QStringLiteral("lu17")), qPrintable(band->aktuellerText()));
        QVERIFY(band->aktuellerText().contains(QStringLiteral("Johannes 3,17")));
        QCOMPARE(a.seite(), vorher);
    }

    // Two translations of a long verse: each stands whole on a line of its
    // own in the band, at a size that fits, and the band follows the
    // selection as it changes without anything sent live.
    void bauchbindeMitZweiUebersetzungen()
    {
        const QString luther = QStringLiteral(
                "Denn also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab, damit alle, die an ihn "
                "glauben, nicht verloren werden, sondern das ewige Leben haben. Vers ");
        const QString elberfelder = QStringLiteral(
                "Denn so hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab, damit jeder, der an ihn "
                "glaubt, nicht verloren geht, sondern ewiges Leben hat. Vers ");
        Aufbau a(luther, elberfelder);
        a.fenster->onLuvoAngefordert(Anzeigetest::bildschirm(Anzeigetest::beamer));
        a.waehlen(3, 16, 16);
        a.knopf("gemeinsamBauchbinde");
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        const auto zeilen = [&] { return band->aktuellerText().split(QLatin1Char('\n')); };
        // Switched on by the button, each translation stands whole with its
        // reference; the band, not the text, decides the size.
        QCOMPARE(zeilen(), (QStringList{(luther + QStringLiteral("16")).simplified()
                                                + QStringLiteral("  \u2014  Johannes 3,16 (XY)"),
                                        (elberfelder + QStringLiteral("16")).simplified()
                                                + QStringLiteral("  \u2014  Johannes 3,16 (AB)")}));

        // Both lines fit the band's text area (its margins as the band
        // draws them) at a readable size.
        const int h = band->height();
        const int p = h >= 72 ? h / 8 : 8;
        const int q = h >= 72 ? p / 2 : 4;
        const QSize flaeche(band->width() - 2 * p, band->height() - 2 * q);
        const int groesse = band->schriftgroesseBerechnen(band->aktuellerText(), flaeche);
        QVERIFY2(groesse >= 20, qPrintable(QString::number(groesse)));
        QTextDocument satz;
        QFont schrift = band->font();
        schrift.setPixelSize(groesse);
        satz.setDefaultFont(schrift);
        satz.setPlainText(band->aktuellerText());
        satz.setTextWidth(flaeche.width());
        QVERIFY(satz.size().height() <= flaeche.height());

        // A typed reference selects another verse: the band follows, with
        // the same text the button gives.
        const QString seiteVorher = a.seite();
        auto* stelle = a.tab->findChild<QLineEdit*>(QStringLiteral("schnellsucheFeld"));
        stelle->setText(QStringLiteral("Johannes 3,18"));
        emit stelle->returnPressed();
        QCOMPARE(zeilen().size(), 2);
        QCOMPARE(zeilen().at(0), (luther + QStringLiteral("18")).simplified() + QStringLiteral("  \u2014  Johannes 3,18 (XY)"));
        QVERIFY2(zeilen().at(1).endsWith(QStringLiteral("Johannes 3,18 (AB)")), qPrintable(zeilen().at(1)));
        QCOMPARE(a.seite(), seiteVorher);

        // A second translation unticked: the band shows the first alone.
        auto* liste = a.tab->findChild<QListWidget*>(QStringLiteral("uebersetzungsListe"));
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->data(Qt::UserRole).toInt() == a.el)
                liste->item(i)->setCheckState(Qt::Unchecked);
        }
        QCOMPARE(zeilen(), QStringList{(luther + QStringLiteral("18")).simplified() + QStringLiteral("  \u2014  Johannes 3,18")});
    }

    void bauchbindeMeldetKuerzung_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("hoeheProzent");
        QTest::addColumn<int>("bis");
        QTest::addColumn<bool>("gekuerzt");
        for (const char* sprache : {"de", "en", "ru"}) {
            QTest::addRow("%s, 5 %%, ein Vers", sprache) << QString::fromLatin1(sprache) << 5 << 16 << true;
            QTest::addRow("%s, 5 %%, drei Verse", sprache) << QString::fromLatin1(sprache) << 5 << 18 << true;
            QTest::addRow("%s, 50 %%, ein Vers", sprache) << QString::fromLatin1(sprache) << 50 << 16 << false;
        }
    }

    // Where the band cannot show the verses whole at the readable size, the
    // status bar and the lower-third button say so, with the number of
    // words it leaves out of how many; a step to a text that fits takes the
    // note away again.
    void bauchbindeMeldetKuerzung()
    {
        QFETCH(QString, sprache);
        QFETCH(int, hoeheProzent);
        QFETCH(int, bis);
        QFETCH(bool, gekuerzt);
        Sprachkatalog katalog(sprache);
        const QString lang = QStringLiteral(
                "Denn also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab, damit alle, die an ihn "
                "glauben, nicht verloren werden, sondern das ewige Leben haben. Vers ");
        Aufbau a(lang, lang);
        BauchbindeDarstellung look = a.z.t->bauchbindeDarstellung();
        look.hoeheProzent = hoeheProzent;
        QVERIFY(a.z.t->bauchbindeDarstellungSetzen(look));
        a.fenster->onLuvoAngefordert(Anzeigetest::bildschirm(Anzeigetest::beamer));
        a.waehlen(3, 16, bis);
        a.knopf("gemeinsamBauchbinde");
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        // The note counts what the band paints.
        const BauchbindeOverlay::Satz satz =
                band->satzBerechnen(BauchbindeOverlay::textRechteck(band->size()).size());
        const BauchbindeAuslassung auslassung = a.ausgabe->bauchbindeAuslassung();
        QVERIFY(auslassung == satz.auslassung);
        QCOMPARE(auslassung.gekuerzt(), gekuerzt);
        QCOMPARE(satz.text.contains(QChar(0x2026)), gekuerzt);
        auto* knopf = a.fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamBauchbinde"));
        const QString meldung = a.fenster->statusBar()->currentMessage();
        const QString zahl = QStringLiteral("−%1").arg(auslassung.ausgelasseneWoerter);
        if (!gekuerzt) {
            QVERIFY2(!knopf->text().contains(zahl) && !knopf->text().contains(QChar(0x2212)), qPrintable(knopf->text()));
            // No word of a shortening: the note quotes the "…" it speaks of.
            QVERIFY2(!meldung.contains(QChar(0x2026)), qPrintable(meldung));
            return;
        }
        // Two translations, each with its verses, each shortened.
        QCOMPARE(auslassung.eintraege, 2);
        QVERIFY(auslassung.gekuerzteEintraege >= 1 && auslassung.gekuerzteEintraege <= 2);
        const int woerterJeVers = static_cast<int>(lang.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) + 1;
        QCOMPARE(auslassung.woerter, 2 * (bis - 15) * woerterJeVers);
        QVERIFY(auslassung.ausgelasseneWoerter > 0 && auslassung.ausgelasseneWoerter < auslassung.woerter);
        const QString zaehlung = QStringLiteral("%1 ").arg(auslassung.ausgelasseneWoerter);
        QVERIFY2(meldung.contains(zaehlung) && meldung.contains(QString::number(auslassung.woerter)),
                 qPrintable(meldung));
        QVERIFY2(knopf->text().contains(zahl), qPrintable(knopf->text()));
        QVERIFY2(knopf->toolTip().contains(meldung), qPrintable(knopf->toolTip()));
        // In the language of the interface.
        if (sprache != QLatin1String("de"))
            QVERIFY2(!meldung.contains(QStringLiteral("Wörter")), qPrintable(meldung));

        // A look with room for the whole text: the next step shows it whole
        // and the note goes.
        look.hoeheProzent = 100;
        QVERIFY(a.z.t->bauchbindeDarstellungSetzen(look));
        a.verse()->setFocus();
        QTest::keyClick(a.verse(), Qt::Key_Right);
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        QVERIFY(!a.ausgabe->bauchbindeAuslassung().gekuerzt());
        QVERIFY2(!knopf->text().contains(QChar(0x2212)), qPrintable(knopf->text()));
        QVERIFY2(a.fenster->statusBar()->currentMessage() != meldung, qPrintable(meldung));
    }

    void bauchbindeNenntFehlendeUebersetzung_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("de") << "de"
                            << QStringLiteral("Bauchbinde: Hinweis: AB zählt an dieser Stelle anders und wird deshalb "
                                              "nicht gezeigt – ein falscher Vers wäre schlimmer als keiner.");
        QTest::newRow("en") << "en"
                            << QStringLiteral("Lower third: Note: AB numbers this passage differently and is therefore "
                                              "not shown – a wrong verse would be worse than none.");
        QTest::newRow("ru") << "ru"
                            << QStringLiteral("Нижний титр: Примечание: AB нумерует это место иначе и поэтому не "
                                              "показывается – неверный стих хуже, чем никакой.");
    }

    // A ticked translation whose chapter is locked (it counts otherwise
    // there) is left out of the band; the operator reads which one and why,
    // in the status bar and in the tab, also when the selection moves on
    // with the band on, and no longer once it shows again.
    void bauchbindeNenntFehlendeUebersetzung()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, meldung);
        Sprachkatalog katalog(sprache);
        Aufbau a;
        QVERIFY(a.z.t->sperrkapitelVermerken(a.el, 43, 3, QStringLiteral("alte Zählung")));
        a.fenster->onLuvoAngefordert(Anzeigetest::bildschirm(Anzeigetest::beamer));
        a.waehlen(3, 16, 16);
        a.knopf("gemeinsamBauchbinde");
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        QVERIFY2(band->aktuellerText().startsWith(QStringLiteral("lu16")), qPrintable(band->aktuellerText()));
        QVERIFY(!band->aktuellerText().contains(QStringLiteral("el16")));
        QCOMPARE(a.fenster->statusBar()->currentMessage(), meldung);
        auto* hinweis = a.tab->findChild<QLabel*>(QStringLiteral("zuordnungHinweis"));
        QVERIFY(!hinweis->isHidden());
        QVERIFY(meldung.endsWith(hinweis->text()));

        // Stepping on inside the locked chapter keeps saying so.
        a.fenster->statusBar()->clearMessage();
        a.verse()->setFocus();
        QTest::keyClick(a.verse(), Qt::Key_Right);
        QVERIFY2(band->aktuellerText().startsWith(QStringLiteral("lu17")), qPrintable(band->aktuellerText()));
        QCOMPARE(a.fenster->statusBar()->currentMessage(), meldung);

        // In another chapter both stand again and the hint goes.
        a.verse()->clearSelection();
        a.waehlen(4, 2, 2);
        QTRY_VERIFY(band->aktuellerText().contains(QStringLiteral("el2")));
        QVERIFY(hinweis->isHidden());
    }

    // The new entry reaches the playlist and plays: blocks on the output,
    // the Bible tab current with the entry's first verse selected, nothing
    // sent by the tab itself.
    void playlistUndWiedergabe()
    {
        Aufbau a;
        a.waehlen(3, 16, 17);
        a.knopf("gemeinsamZurPlaylist");
        QCOMPARE(a.eintraege().size(), 1);
        const MediaObject objekt = a.z.t->medienobjektLaden(a.eintraege().first().medienobjektId);
        QCOMPARE(objekt.titel, QStringLiteral("XY, Johannes 3,16-17"));

        a.tab->werkUndPositionSpringen(a.lu, 43, 1, 1);
        a.reiter->setCurrentIndex(0);
        QSignalSpy tabLive(a.tab, &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        a.fenster->onPlaylistDirektwiedergabeAngefordert(0);
        QCOMPARE(a.seite(), QStringLiteral("versSeite"));
        QCOMPARE(a.folie().filter(QStringLiteral("lu17")).size(), 1);
        QCOMPARE(a.folie().filter(QStringLiteral("el16")).size(), 1);
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.reiter->currentWidget()->objectName(), QStringLiteral("bibel"));
        const QList<QListWidgetItem*> gewaehlt = a.verse()->selectedItems();
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.first()->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt(), 3);
        QCOMPARE(gewaehlt.first()->data(BibeltextNavigatorView::AnzeigeVersRolle).toInt(), 16);
        QCOMPARE(tabLive.count(), 0);
    }

    // While the operator works in the Bible tab (a press in it was the last
    // one in the window), a verse entry reached by the playlist goes on the
    // projector, but the tab keeps its verses, its selection and the
    // keyboard focus, and the status bar names the entry. Moving the pointer
    // over the tab is no work: the tab then follows.
    void playlistAendertDenReiterUnterDerHandNicht_data()
    {
        QTest::addColumn<bool>("klick");
        QTest::newRow("Klick in den Reiter") << true;
        QTest::newRow("nur der Zeiger") << false;
    }
    void playlistAendertDenReiterUnterDerHandNicht()
    {
        QFETCH(bool, klick);
        Aufbau a;
        a.waehlen(3, 16, 17);
        a.knopf("gemeinsamZurPlaylist");
        QCOMPARE(a.eintraege().size(), 1);
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));

        // The operator reads John 1 and types in the quick search.
        a.tab->werkUndPositionSpringen(a.lu, 43, 1, 2);
        auto* suche = a.tab->findChild<QLineEdit*>(QStringLiteral("schnellsucheFeld"));
        const QPoint ort = a.verse()->visualItemRect(a.verse()->item(0)).center();
        if (klick) {
            QTest::mouseClick(a.verse()->viewport(), Qt::LeftButton, {}, ort);
            suche->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(suche, QStringLiteral("Joh"));
        } else {
            suche->setFocus(Qt::OtherFocusReason);
            QTest::mouseMove(a.verse()->viewport(), ort);
        }
        const auto auswahl = [&a] {
            QStringList stellen;
            for (const QListWidgetItem* item : a.verse()->selectedItems())
                stellen << QStringLiteral("%1,%2").arg(item->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt())
                                   .arg(item->data(BibeltextNavigatorView::AnzeigeVersRolle).toInt());
            return stellen;
        };
        const QStringList vorher = auswahl();
        QVERIFY(!vorher.contains(QStringLiteral("3,16")));

        // An automatic list reaches the verse entry.
        a.wiedergabe()->zuPositionSpringen(0);
        QCOMPARE(a.seite(), QStringLiteral("versSeite"));
        QCOMPARE(a.folie().filter(QStringLiteral("lu16")).size(), 1);
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        if (klick) {
            QCOMPARE(auswahl(), vorher);
            QCOMPARE(a.fenster->focusWidget(), static_cast<QWidget*>(suche));
            QCOMPARE(suche->text(), QStringLiteral("Joh"));
            QCOMPARE(a.fenster->statusBar()->currentMessage(),
                     QStringLiteral("Die Playlist zeigt jetzt Eintrag 1 „XY, Johannes 3,16-17“ (Bibel). Der Reiter "
                                    "„Bibel“ bleibt unverändert, solange Sie darin arbeiten."));
            // A press elsewhere in the window (the playlist) ends the work:
            // the next entry brings the tab along again.
            QAbstractItemView* zeilen = a.fenster->findChild<PlaylistEditorView*>()->findChild<QAbstractItemView*>(
                    QStringLiteral("playlistListe"));
            QTest::mouseClick(zeilen->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
            a.wiedergabe()->zuPositionSpringen(0);
        }
        QCOMPARE(auswahl().value(0), QStringLiteral("3,16"));
    }

    // An entry whose translation was deleted is passed over with a reason.
    void geloeschteUebersetzung()
    {
        Aufbau a;
        auto* liste = a.tab->findChild<QListWidget*>(QStringLiteral("uebersetzungsListe"));
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->data(Qt::UserRole).toInt() == a.el)
                liste->item(i)->setCheckState(Qt::Unchecked);
        }
        a.waehlen(3, 16, 16);
        a.knopf("gemeinsamZurPlaylist");
        QCOMPARE(a.eintraege().size(), 1);
        QVERIFY(a.z.t->bibeltextWerkLoeschen(a.lu));
        QSignalSpy entscheidung(a.wiedergabe(), &PlaybackController::wiedergabeEntscheidung);
        // Asked for by the operator, it is refused with the reason.
        a.fenster->onPlaylistDirektwiedergabeAngefordert(0);
        QCOMPARE(entscheidung.count(), 0);
        QVERIFY2(a.fenster->statusBar()->currentMessage().contains(QStringLiteral("lässt sich nicht zeigen")),
                 qPrintable(a.fenster->statusBar()->currentMessage()));
        // Reached by playback on its own, it is passed over with its reason.
        a.wiedergabe()->starten();
        QVERIFY(entscheidung.count() >= 1);
        QCOMPARE(entscheidung.first().first().toString(),
                 QStringLiteral("Übersprungen: „XY, Johannes 3,16“ – keine Übersetzung verbunden."));
    }

    void goldenerVers_data()
    {
        QTest::addColumn<bool>("sammlungGezeigt");
        QTest::newRow("a collection shown") << true;
        QTest::newRow("all verses shown") << false;
    }

    // The hand-over files the verse in the collection the memory-verse tab
    // shows, selects it there and says so.
    void goldenerVers()
    {
        QFETCH(bool, sammlungGezeigt);
        Aufbau a;
        const int sammlung = a.z.t->goldenerVersSammlungErstellen(QStringLiteral("Kinderstunde"));
        QVERIFY(sammlung >= 0);
        auto* gvTab = a.fenster->findChild<GoldenerVersNavigatorView*>();
        gvTab->neuLaden();
        if (sammlungGezeigt) {
            for (QComboBox* box : gvTab->findChildren<QComboBox*>()) {
                const int index = box->findData(sammlung);
                if (index >= 0 && box->itemText(index) == QLatin1String("Kinderstunde"))
                    box->setCurrentIndex(index);
            }
            QCOMPARE(gvTab->aktuelleSammlungId(), sammlung);
        }
        a.waehlen(3, 16, 16);
        // Two ticked translations: the box about learning one is confirmed.
        a.tab->alsGoldenenVersUebernehmen();
        QCOMPARE(a.waechter.boxen.size(), 1);
        QCOMPARE(a.waechter.boxen.first().first, QStringLiteral("Mehrere Übersetzungen"));
        const int id = gvTab->aktuelleVersauswahlId();
        QVERIFY(id >= 0);
        QCOMPARE(a.z.t->goldenerVersEinstellungen(id).sammlungId, sammlungGezeigt ? sammlung : -1);
        QVERIFY(a.z.t->goldenerVersEinstellungen(id).istGoldenerVers);
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(gvTab));
        QCOMPARE(a.fenster->statusBar()->currentMessage(),
                 QStringLiteral("Johannes 3,16 wurde als Goldener Vers übernommen und liegt bereit."));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstBibelanbindung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bibelanbindung.moc"
