// The songbook tab inside the control window: its place among the module
// tabs, a song section added to the active playlist, the tab following a
// playlist song entry that the engine started, and the reload after the
// songbook manager changed the songbooks. On a desktop of two screens a song
// goes from the tab to the projector and back through the playlist.
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "songs/liederbuchnavigatorview.h"
#include "support/dialogantworten.h"

#include "../songs/liederbuchtestdateien.h"
#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// Each test gets a catalogue with two songbooks, one song in each, and a playlist, all stored
// before the control window is built over them. The tests drive the link between tab and playlist
// from both ends: they add sections from the tab and read the stored entries back, or start a song
// entry and look at which tab, song and section are current. The tab's live signal is watched as
// well, because following the playlist must not send a request of its own. The window is destroyed
// before the catalogue it works on.
struct Aufbau
{
    Aufbau()
    {
        QVERIFY(z.t.offen());
        // The order counts: Alt is the book the tab shows at the start and row 0 in the songbook
        // manager, and verwaltungLaedtNeu() relies on both.
        alt = z.t->liederbuchErstellen(QStringLiteral("Alt"), QString(), QString(), true);
        neu = z.t->liederbuchErstellen(QStringLiteral("Neu"), QString(), QString(), true);
        liederbuchtest::liedAnlegen(z.t.db(), alt, 1, QStringLiteral("Erstes"), QStringLiteral("Vers 1\na\n\nRefrain\nr"));
        // A blank line ends a section and its first line is the label, so this text gives three
        // sections: 0 is Vers 1, 1 is Refrain, 2 is Vers 2. The tests use these numbers as rows
        // and as indexes into the section ids.
        lied = liederbuchtest::liedAnlegen(z.t.db(), neu, 12, QStringLiteral("Titel"),
                           QStringLiteral("Vers 1\na\n\nRefrain\nr\n\nVers 2\nb"));
        QVERIFY(z.t->playlistErstellen(QStringLiteral("Gottesdienst")) >= 0);
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        tab = fenster->findChild<LiederbuchNavigatorView*>();
    }

    // Column 1 holds the title. Without a current row the result is an empty string, since item()
    // has nothing to give for row -1.
    QString aktuellerTitel() const
    {
        auto* tabelle = tab->findChild<QTableWidget*>(QStringLiteral("liedListe"));
        return tabelle->currentRow() < 0 ? QString() : tabelle->item(tabelle->currentRow(), 1)->text();
    }

    Laufzeug z;
    int alt = -1;
    int neu = -1;
    int lied = -1;
    std::unique_ptr<ControlWindow> fenster;
    QTabWidget* reiter = nullptr;
    LiederbuchNavigatorView* tab = nullptr;
};

} // namespace

class TstLiederAnbindung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_liederanbindung"));
        QSettings().clear();
    }

    // Only the chosen section goes to the playlist, and the status bar names
    // that section: the operator must not take the row for the whole song.
    void reiterUndPlaylist_data()
    {
        QTest::addColumn<int>("abschnitt");
        QTest::addColumn<QString>("name");
        QTest::newRow("erste Strophe") << 0 << "Vers 1";
        QTest::newRow("Refrain") << 1 << "Refrain";
        QTest::newRow("zweite Strophe") << 2 << "Vers 2";
    }
    void reiterUndPlaylist()
    {
        QFETCH(int, abschnitt);
        QFETCH(QString, name);
        Aufbau a;
        DialogAntworten antworten;
        QVERIFY(a.tab);
        QCOMPARE(a.reiter->indexOf(a.tab), 4);
        QCOMPARE(a.reiter->tabToolTip(4), QStringLiteral("Lieder"));

        auto* buecher = a.tab->findChildren<QComboBox*>().first();
        // The box carries the songbook ids as item data. No song is picked afterwards: changing
        // the book makes its first song current, which in Neu is number 12, and the section list
        // then shows that song's sections.
        buecher->setCurrentIndex(buecher->findData(a.neu));
        a.tab->findChild<QListWidget*>(QStringLiteral("abschnittListe"))->setCurrentRow(abschnitt);
        a.tab->zurPlaylistHinzufuegen();
        auto* playlist = a.fenster->findChild<PlaylistEditorView*>();
        const QList<PlaylistEintrag> eintraege = a.z.t->playlistEintraegeLaden(playlist->aktivePlaylistId());
        QCOMPARE(eintraege.size(), 1);
        const MediaObject obj = a.z.t->medienobjektLaden(eintraege.at(0).medienobjektId);
        QCOMPARE(obj.medientyp, Medientyp::Liedtext);
        QCOMPARE(obj.titel, QStringLiteral("12 \u2013 Titel"));
        QStringList gespeichert;
        // The media object's title names only the song. Which section was stored can be seen only
        // by resolving its song selection, which must give exactly the one label from the data
        // row.
        for (const LiedAbschnittAnzeige& teil : a.z.t->liedauswahlAufloesen(obj.liedauswahlId))
            gespeichert << teil.label;
        QCOMPARE(gespeichert, QStringList{name});
        QCOMPARE(a.fenster->statusBar()->currentMessage(),
                 QStringLiteral("\"12 \u2013 Titel \u2013 %1\" zur Playlist hinzugefügt.").arg(name));
    }

    // A song entry started by the engine brings the songbook tab to the
    // front with the entry's song and section. While the operator works in
    // the tab (their last press in the window went there), nothing in it
    // changes: song, section and keyboard focus stay, and the status bar
    // says what the playlist shows. Moving the pointer over it is no work.
    void folgtDerWiedergabe_data()
    {
        QTest::addColumn<QString>("bedienung");
        QTest::newRow("nichts") << "";
        QTest::newRow("Klick im Reiter") << "Klick";
        QTest::newRow("Zeiger über dem Reiter") << "Zeiger";
    }
    void folgtDerWiedergabe()
    {
        QFETCH(QString, bedienung);
        Aufbau a;
        DialogAntworten antworten;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.reiter->setCurrentIndex(0);
        QSignalSpy live(a.tab, &LiederbuchNavigatorView::liedLiveAnzeigenAngefordert);
        const QList<int> ids = a.z.t->liedAbschnittIdsLaden(a.lied);
        const int auswahl = a.z.t->liedauswahlErstellen(-1.0);
        // The selection holds only Vers 2 of the song in Neu, while the tab starts on Alt. To
        // follow, the tab therefore has to change the book, the song and the section, and row 2
        // cannot be current by chance.
        QVERIFY(a.z.t->liedauswahlAbschnittHinzufuegen(auswahl, ids.at(2), 0));
        auto* abschnitte = a.tab->findChild<QListWidget*>(QStringLiteral("abschnittListe"));
        auto* tabelle = a.tab->findChild<QTableWidget*>(QStringLiteral("liedListe"));
        QPointer<QWidget> fokus;
        if (!bedienung.isEmpty()) {
            // The operator has the other songbook's first song open.
            a.reiter->setCurrentWidget(a.tab);
            auto* buecher = a.tab->findChildren<QComboBox*>().first();
            buecher->setCurrentIndex(buecher->findData(a.alt));
            QCOMPARE(a.aktuellerTitel(), QStringLiteral("Erstes"));
            const QPoint ort = tabelle->visualItemRect(tabelle->item(0, 1)).center();
            if (bedienung == QLatin1String("Klick"))
                QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, ort);
            else
                QTest::mouseMove(tabelle->viewport(), ort);
            // The focus is set after the click and after the mere pointer move alike, so the press
            // is the only difference between the two rows. Focus in the tab alone must not keep it
            // from following.
            tabelle->setFocus(Qt::OtherFocusReason);
            fokus = a.fenster->focusWidget();
        }

        // The engine's signal is emitted without playing anything, so only the window's reaction
        // is tested. The tab comes to the front in all three rows; only after a click do its song
        // and focus stay as they were.
        emit a.fenster->findChild<PlaybackController*>()->liedtextWiedergabeGestartet(auswahl);
        QCOMPARE(a.reiter->currentWidget(), a.tab);
        QCOMPARE(live.size(), 0);
        if (bedienung == QLatin1String("Klick")) {
            QCOMPARE(a.aktuellerTitel(), QStringLiteral("Erstes"));
            QCOMPARE(a.fenster->focusWidget(), fokus.data());
            QCOMPARE(a.fenster->statusBar()->currentMessage(),
                     QStringLiteral("Die Playlist zeigt jetzt einen Eintrag aus „Lieder“. Der Reiter „Lieder“ "
                                    "bleibt offen, solange Sie darin arbeiten."));
            return;
        }
        QCOMPARE(a.aktuellerTitel(), QStringLiteral("Titel"));
        QCOMPARE(abschnitte->currentRow(), 2);
    }

    void vomReiterAufDenBeamerUndZurueck()
    {
        Aufbau a;
        DialogAntworten antworten;
        const int buch = a.z.t->liederbuchErstellen(QStringLiteral("Abend"), QString(), QString(), true);
        LiedInfo info;
        info.titel = QStringLiteral("Der Tag ist hin");
        info.urheberrecht = QStringLiteral("© Verlag");
        const int lied = a.z.t->liedErstellen(buch, info);
        QVERIFY(a.z.t->liedAbschnitteErsetzen(lied, QStringLiteral("Vers 1\na\n\nRefrain\nr\n\nVers 2\nb")));
        // The book was created after the window, so the box does not know it until this reload,
        // and findData() would not find its id.
        a.tab->liederbuecherNeuLaden();
        auto* buecher = a.tab->findChildren<QComboBox*>().first();
        buecher->setCurrentIndex(buecher->findData(buch));
        bildschirmWaehlen(a.fenster.get(), Anzeigetest::beamer);
        QSignalSpy live(a.tab, &LiederbuchNavigatorView::liedLiveAnzeigenAngefordert);
        auto* tabelle = a.tab->findChild<QTableWidget*>(QStringLiteral("liedListe"));
        auto* abschnitte = a.tab->findChild<QListWidget*>(QStringLiteral("abschnittListe"));

        emit tabelle->itemDoubleClicked(tabelle->item(0, 1));
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe->isVisible());
        QCOMPARE(ausgabe->screen()->name(), Anzeigetest::beamer);
        QCOMPARE(ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName(),
                 QStringLiteral("liedSeite"));
        // The double click showed section 0. The three key presses lead on to r, to b and to the
        // refrain once more, now with the closing stars: four live texts from a list of three
        // sections.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(abschnitte, Qt::Key_PageDown);
        QStringList texte;
        for (const QList<QVariant>& signal : live)
            texte << signal.at(0).value<LiedAbschnittAnzeige>().text;
        QCOMPARE(texte, (QStringList{"a", "r", "b", "r\n\n***"}));
        QCOMPARE(live.last().at(0).value<LiedAbschnittAnzeige>().urheberrecht, QStringLiteral("© Verlag"));

        // The refrain into the playlist, played from there: the tab follows.
        abschnitte->setCurrentRow(1);
        a.tab->zurPlaylistHinzufuegen();
        // Song cell, section and module tab are moved away from the refrain and the spy is
        // emptied, so the checks at the end can be met only by the tab following the playlist.
        tabelle->setCurrentCell(0, 0);
        abschnitte->setCurrentRow(0);
        a.reiter->setCurrentIndex(0);
        live.clear();
        // The operator turns to the playlist and plays the row from there.
        auto* zeilen = a.fenster->findChild<QAbstractItemView*>(QStringLiteral("playlistListe"));
        // A press in the playlist list makes that the place last worked in; after a press in the
        // songbook tab the tab would keep its section. sendEvent() delivers it before the playback
        // request on the next line.
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), zeilen->viewport()->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zeilen->viewport(), &druck);
        a.fenster->onPlaylistDirektwiedergabeAngefordert(0);
        QTRY_COMPARE(a.reiter->currentWidget(), a.tab);
        QCOMPARE(a.aktuellerTitel(), QStringLiteral("Der Tag ist hin"));
        QCOMPARE(abschnitte->currentRow(), 1);
        QCOMPARE(live.size(), 0);
    }

    void verwaltungLaedtNeu()
    {
        Aufbau a;
        auto* buecher = a.tab->findChildren<QComboBox*>().first();
        QCOMPARE(buecher->currentText(), QStringLiteral("Alt"));
        DialogAntworten antworten;
        // Both answers are queued before onLiederbuecherVerwalten() is called, because that call
        // returns only once the manager is closed. The first is for the manager, the second for
        // the question whether to delete.
        antworten.dann([](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>();
            QVERIFY(liste);
            liste->setCurrentRow(0);
            QPointer<QWidget> dialog(w);
            // onLoeschen opens the question and waits for it, so it runs from the event loop after
            // this answer has returned. The manager is then rejected to let the outer call end;
            // the QPointer covers the case that the dialog was destroyed meanwhile.
            QTimer::singleShot(0, w, [dialog] {
                QMetaObject::invokeMethod(dialog, "onLoeschen");
                if (dialog)
                    qobject_cast<QDialog*>(dialog)->reject();
            });
        });
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        a.fenster->onLiederbuecherVerwalten();
        QCOMPARE(antworten.titel(),
                 (QStringList{QStringLiteral("Liederbücher verwalten"), QStringLiteral("Liederbuch löschen")}));
        // Deleting row 0 removed Alt. The tab must have dropped it from the box and moved on to
        // Neu with its song current, without a reload called by the test.
        QCOMPARE(buecher->count(), 1);
        QCOMPARE(buecher->currentText(), QStringLiteral("Neu"));
        QCOMPARE(a.aktuellerTitel(), QStringLiteral("Titel"));
    }
};

// The second screen has to be configured before QApplication is constructed, so main() is written
// out here; vomReiterAufDenBeamerUndZurueck() needs that screen as its projector.
int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstLiederAnbindung test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_liederanbindung.moc"
