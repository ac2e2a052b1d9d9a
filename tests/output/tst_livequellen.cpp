// The live-source tab, its editor and the output side on a machine without
// any camera: only the paths of an absent device can run here.
#include "output/displaywindow.h"
#include "output/livequelleeditordialog.h"
#include "output/livequellenavigatorview.h"
#include "shell/skin.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"

#include <QApplication>
#include <QCamera>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for a device that is not plugged in. It serves both as the stored identifier and as
// the expected value in the checks, so the two cannot drift apart.
const QString kanzelGeraet = QStringLiteral("usb-0000:00:14.0-1-kanzel");

// Writes the source straight through the database, past the editor and its checks, which lets a
// case store an absent device or an empty description. Returns the id that later lookups use.
int speichern(TestDatenbank& t, const QString& name, const QString& geraet = kanzelGeraet,
              const QString& beschreibung = QStringLiteral("HD Webcam C920"), bool ton = false)
{
    LiveQuelleInfo q;
    q.name = name;
    q.geraeteId = geraet;
    q.geraeteBeschreibung = beschreibung;
    q.tonAktiv = ton;
    return t->livequelleErstellen(q);
}

QListWidget* liste(LiveQuelleNavigatorView& tab)
{
    return tab.findChild<QListWidget*>(QStringLiteral("quellenListe"));
}

// Looks up the marked row by source id, not by position, so a check still holds after rows are
// added or removed. A list widget keeps its current item apart from the selection, so a row that
// is current but not selected counts as -1, just like no row.
int markierteId(LiveQuelleNavigatorView& tab)
{
    const QListWidgetItem* zeile = liste(tab)->currentItem();
    return zeile && zeile->isSelected() ? zeile->data(Qt::UserRole).toInt() : -1;
}

QString hinweis(LiveQuelleEditorDialog& editor)
{
    return editor.findChild<QLabel*>(QStringLiteral("hinweis"))->text();
}

// Overrides nothing; it only reaches into the window's child widgets by object name. Those names
// are therefore part of what this test relies on: after a renaming, findChild returns null and the
// call on it crashes.
class PruefAnzeige : public DisplayWindow
{
public:
    QString seite() const
    {
        return findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }
    QLabel* inhalt() const { return findChild<QLabel*>(QStringLiteral("inhaltsLabel")); }
};

} // namespace

// Each case after initTestCase builds its own TestDatenbank, and a data-driven one does so again
// for every row, so no case depends on the sources or the order of another.
class TstLivequellen : public QObject
{
    Q_OBJECT

private slots:
    // A skip raised here makes Qt Test pass over all the cases of the class, so none of them needs
    // its own check for a camera.
    void initTestCase()
    {
        // Every case here relies on it; a machine with a camera would show
        // other rows and hints.
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("Auf diesem Rechner ist eine Kamera angeschlossen.");
    }

    // --- Tab ----------------------------------------------------------------

    void zeileOhneGeraet_data()
    {
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("mit Beschreibung") << "HD Webcam C920" << "HD Webcam C920";
        // With no stored description the tooltip falls back to the device identifier, so the row
        // still tells which device it means.
        QTest::newRow("ohne Beschreibung") << "" << kanzelGeraet;
    }
    void zeileOhneGeraet()
    {
        QFETCH(QString, beschreibung);
        QFETCH(QString, tooltip);
        TestDatenbank t;
        const int id = speichern(t, QStringLiteral("Kanzel"), kanzelGeraet, beschreibung);
        // The constructor alone already fills the list: the count is checked before show(), while
        // the note about the missing device is checked after it.
        LiveQuelleNavigatorView tab(&t.db());
        QCOMPARE(liste(tab)->count(), 1);
        // The devices are asked for when the tab is first seen.
        tab.show();
        const QListWidgetItem* zeile = liste(tab)->item(0);
        QCOMPARE(zeile->text(), QStringLiteral("Kanzel  [nicht angeschlossen]"));
        QCOMPARE(zeile->data(Qt::UserRole).toInt(), id);
        // The row carries the name of the skin colour as well as the colour itself. Both are
        // checked, the second against what the active skin gives for that same name.
        QCOMPARE(zeile->data(1156).toString(), QStringLiteral("text_deaktiviert"));
        QCOMPARE(zeile->foreground().color(), SkinManager::aktiv().farbe(QStringLiteral("text_deaktiviert")));
        QCOMPARE(zeile->toolTip(), tooltip);
        QCOMPARE(tab.findChild<QPushButton*>(QStringLiteral("bearbeitenKnopf"))->text(),
                 QStringLiteral("Bearbeiten... (F2)"));
        // Nothing selected at first.
        QCOMPARE(tab.markierteQuelle().id, -1);
    }

    // With no row to act on, every way in is tried: buttons, F2, direct calls and a null item.
    // None may open a dialog or send a request.
    void leereTabelleTutNichts()
    {
        TestDatenbank t;
        LiveQuelleNavigatorView tab(&t.db());
        QSignalSpy live(&tab, &LiveQuelleNavigatorView::liveQuelleLiveAnzeigenAngefordert);
        QSignalSpy playlist(&tab, &LiveQuelleNavigatorView::liveQuelleZurPlaylistHinzufuegenAngefordert);
        // Must exist before the clicks, since it records the dialogs that appear; the empty record
        // at the end proves that none did.
        DialogAntworten antworten;
        QCOMPARE(liste(tab)->count(), 0);
        tab.findChild<QPushButton*>(QStringLiteral("bearbeitenKnopf"))->click();
        tab.findChild<QPushButton*>(QStringLiteral("loeschenKnopf"))->click();
        QTest::keyClick(&tab, Qt::Key_F2);
        tab.liveAnzeigen();
        tab.zurPlaylistHinzufuegen();
        tab.onDoppelklick(nullptr);
        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(live.count(), 0);
        QCOMPARE(playlist.count(), 0);
    }

    // Follows each request from the tab to its signal and checks what travels with it, then
    // repeats the requests for a source that has been deleted.
    void anfragenDesReiters()
    {
        TestDatenbank t;
        const int altar = speichern(t, QStringLiteral("Altar"), QStringLiteral("altar"), QString(), true);
        const int kanzel = speichern(t, QStringLiteral("Kanzel"));
        LiveQuelleNavigatorView tab(&t.db());
        QSignalSpy live(&tab, &LiveQuelleNavigatorView::liveQuelleLiveAnzeigenAngefordert);
        QSignalSpy playlist(&tab, &LiveQuelleNavigatorView::liveQuelleZurPlaylistHinzufuegenAngefordert);
        QSignalSpy stop(&tab, &LiveQuelleNavigatorView::liveQuelleStopAngefordert);

        tab.aufLiveQuelleSpringen(altar);
        QCOMPARE(markierteId(tab), altar);
        tab.liveAnzeigen();
        QCOMPARE(live.count(), 1);
        // The signal carries the whole source, not just its id. Altar was stored with its own
        // device and with sound, so these values cannot come from the defaults of speichern.
        const auto quelle = live.at(0).at(0).value<LiveQuelleInfo>();
        QCOMPARE(quelle.id, altar);
        QCOMPARE(quelle.geraeteId, QStringLiteral("altar"));
        QVERIFY(quelle.tonAktiv);

        tab.zurPlaylistHinzufuegen();
        QCOMPARE(playlist.count(), 1);
        const auto obj = playlist.at(0).at(0).value<MediaObject>();
        // The object's own id stays -1; the link to the source is held in livequelleId alone.
        QCOMPARE(obj.id, -1);
        QCOMPARE(obj.medientyp, Medientyp::LiveQuelle);
        QCOMPARE(obj.titel, QStringLiteral("Altar"));
        QCOMPARE(obj.livequelleId, altar);

        // Emitted by hand, so the selection stays on Altar while the second row, Kanzel, is passed
        // along. Getting Kanzel back proves that the clicked row decides, not the selected one.
        emit liste(tab)->itemDoubleClicked(liste(tab)->item(1));
        QCOMPARE(live.count(), 2);
        QCOMPARE(live.at(1).at(0).value<LiveQuelleInfo>().id, kanzel);

        tab.stopAnzeige();
        QCOMPARE(stop.count(), 1);

        // A row whose source is gone meanwhile asks for nothing.
        QVERIFY(t->livequelleLoeschen(altar));
        // The source was deleted in the database directly, without a reload of the tab. The counts
        // must stay at 2 and 1, so no request goes out with a source that no longer exists.
        tab.aufLiveQuelleSpringen(altar);
        tab.liveAnzeigen();
        tab.zurPlaylistHinzufuegen();
        QCOMPARE(live.count(), 2);
        QCOMPARE(playlist.count(), 1);
    }

    void auswahlUeberNeuladenUndLoeschen()
    {
        TestDatenbank t;
        speichern(t, QStringLiteral("Altar"));
        const int kanzel = speichern(t, QStringLiteral("Kanzel"));
        const int orgel = speichern(t, QStringLiteral("Orgel"));
        LiveQuelleNavigatorView tab(&t.db());
        tab.aufLiveQuelleSpringen(kanzel);
        QCOMPARE(markierteId(tab), kanzel);

        // A source added behind the tab's back comes with the reload, the
        // selection stays.
        speichern(t, QStringLiteral("Bühne"));
        // The selection is compared by id afterwards, so the check holds whichever row the new
        // source takes.
        tab.livequellenNeuLaden();
        QCOMPARE(liste(tab)->count(), 4);
        QCOMPARE(markierteId(tab), kanzel);

        // No keeps the row, Yes deletes it and leaves nothing selected.
        DialogAntworten antworten;
        // The answer has to be queued before the call: the question runs inside onLoeschen(),
        // which returns only once it has been answered.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        tab.onLoeschen();
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(antworten.gesehen.at(0).titel, QStringLiteral("Löschen"));
        QCOMPARE(antworten.gesehen.at(0).text,
                 QStringLiteral("Live-Quelle \"Kanzel\" wirklich löschen? Zugehörige Playlist-Einträge werden mit "
                                "entfernt."));
        QCOMPARE(t->livequellenLaden().size(), 4);

        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        tab.findChild<QPushButton*>(QStringLiteral("loeschenKnopf"))->click();
        // Loading an id that is not in the table gives a source with id -1, which is how the
        // deletion shows.
        QCOMPARE(t->livequelleLaden(kanzel).id, -1);
        QCOMPARE(liste(tab)->count(), 3);
        QCOMPARE(markierteId(tab), -1);
        // markierteId() looks only at the current row; this also rules out that some other row is
        // left selected.
        QVERIFY(liste(tab)->selectedItems().isEmpty());

        // Following playback to a deleted source leaves the selection alone.
        tab.aufLiveQuelleSpringen(orgel);
        // Kanzel was deleted above, so the jump finds no row. It must neither clear the selection
        // nor move it away from Orgel.
        tab.aufLiveQuelleSpringen(kanzel);
        QCOMPARE(markierteId(tab), orgel);
    }

    void bearbeitenMitTasteUndKnopf()
    {
        TestDatenbank t;
        const int kanzel = speichern(t, QStringLiteral("Kanzel"));
        LiveQuelleNavigatorView tab(&t.db());
        tab.aufLiveQuelleSpringen(kanzel);
        DialogAntworten antworten;
        // Cancel writes nothing; Save renames, and the row follows.
        QTest::keyClick(&tab, Qt::Key_F2);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Live-Quelle bearbeiten")});
        antworten.dann([](QWidget* w) {
            auto* editor = qobject_cast<LiveQuelleEditorDialog*>(w);
            // Inside a lambda a failing QVERIFY records the failure but returns from the lambda
            // only; the case itself runs on.
            QVERIFY(editor);
            // The blanks around the name are there on purpose: "  Ambo " has to arrive in the
            // database as "Ambo".
            editor->findChild<QLineEdit*>(QStringLiteral("nameFeld"))->setText(QStringLiteral("  Ambo "));
            editor->onSpeichern();
        });
        tab.findChild<QPushButton*>(QStringLiteral("bearbeitenKnopf"))->click();
        QCOMPARE(t->livequelleLaden(kanzel).name, QStringLiteral("Ambo"));
        QCOMPARE(liste(tab)->item(0)->text(), QStringLiteral("Ambo  [nicht angeschlossen]"));
        QCOMPARE(markierteId(tab), kanzel);

        // Without a camera a new source cannot be saved.
        antworten.dann([](QWidget* w) {
            auto* editor = qobject_cast<LiveQuelleEditorDialog*>(w);
            QVERIFY(editor);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Neue Live-Quelle"));
            editor->findChild<QLineEdit*>(QStringLiteral("nameFeld"))->setText(QStringLiteral("Neu"));
            // After this answer returns, so that the box it raises is answered too.
            QTimer::singleShot(0, editor, [editor] {
                editor->onSpeichern();
                // Without a device the save leaves the editor open, so it has to be closed here,
                // or the click that opened it would not return.
                editor->reject();
            });
        });
        tab.findChild<QPushButton*>(QStringLiteral("neuKnopf"))->click();
        // mid(1) drops the dialog opened with F2, which was checked above. What remains is the
        // rename, the new source and the message about the missing device, in that order.
        QCOMPARE(antworten.titel().mid(1), (QStringList{QStringLiteral("Live-Quelle bearbeiten"),
                                                        QStringLiteral("Neue Live-Quelle"),
                                                        QStringLiteral("Kein Gerät")}));
        QCOMPARE(t->livequellenLaden().size(), 1);
    }

    // --- Editor -------------------------------------------------------------

    void neueQuelleOhneKamera_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        // Both things are missing here, the name and the device. The name is asked for first, and
        // a name of blanks alone counts as none.
        QTest::newRow("ohne Name") << "   " << "Name fehlt" << "Bitte einen Namen für die Live-Quelle eingeben.";
        QTest::newRow("mit Name") << "Kanzel" << "Kein Gerät"
                                  << "Es ist kein Gerät verfügbar. Bitte eine Kamera anschließen und erneut "
                                     "versuchen.";
    }
    void neueQuelleOhneKamera()
    {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        TestDatenbank t;
        // The id -1 opens the editor for a new source; an existing id, as in the cases below,
        // loads that source for editing.
        LiveQuelleEditorDialog editor(&t.db(), -1);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neue Live-Quelle"));
        QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("nameFeld"))->placeholderText(),
                 QStringLiteral("z. B. Kanzel-Kamera"));
        QCOMPARE(editor.findChild<QComboBox*>(QStringLiteral("geraetAuswahl"))->count(), 0);
        QCOMPARE(hinweis(editor),
                 QStringLiteral("Aktuell ist keine Kamera erkannt worden. Eine Live-Quelle lässt sich trotzdem "
                                "später einrichten - schließen Sie das Gerät an und öffnen Sie diesen Dialog "
                                "erneut."));
        QVERIFY(editor.findChild<QLabel*>(QStringLiteral("hinweis"))->property("hinweis").toBool());

        // Shown first so that isVisible() means something afterwards: a dialog never shown would
        // be hidden anyway, and the failed save could not be told from one that closed it.
        editor.show();
        editor.findChild<QLineEdit*>(QStringLiteral("nameFeld"))->setText(name);
        DialogAntworten antworten;
        editor.onSpeichern();
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(antworten.gesehen.at(0).titel, titel);
        QCOMPARE(antworten.gesehen.at(0).text, text);
        QVERIFY(editor.isVisible());
        QVERIFY(editor.result() != QDialog::Accepted);
        QVERIFY(t->livequellenLaden().isEmpty());
    }

    // Saving without choosing another device keeps the absent one: its
    // identifier, and the description before the separator.
    void abwesendesGeraetBleibtZugeordnet_data()
    {
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("mit Beschreibung") << "HD Webcam C920" << "HD Webcam C920 — nicht angeschlossen"
                                          << "HD Webcam C920";
        // The substitute text has no separator in it, so it is stored whole as the description.
        QTest::newRow("ohne Beschreibung") << "" << "(gespeichertes Gerät, nicht angeschlossen)"
                                           << "(gespeichertes Gerät, nicht angeschlossen)";
        // The text is cut at the first separator: "Capture — Kanal 2 — nicht angeschlossen" is
        // stored as "Capture", not as "Capture — Kanal 2".
        QTest::newRow("Trenner in der Beschreibung") << "Capture — Kanal 2" << "Capture — Kanal 2 — nicht angeschlossen"
                                                     << "Capture";
    }
    void abwesendesGeraetBleibtZugeordnet()
    {
        QFETCH(QString, beschreibung);
        QFETCH(QString, eintrag);
        QFETCH(QString, gespeichert);
        TestDatenbank t;
        const int id = speichern(t, QStringLiteral("Kanzel"), kanzelGeraet, beschreibung, true);
        LiveQuelleEditorDialog editor(&t.db(), id);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Live-Quelle bearbeiten"));
        QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("nameFeld"))->text(), QStringLiteral("Kanzel"));
        QVERIFY(editor.findChild<QCheckBox*>(QStringLiteral("tonKasten"))->isChecked());
        auto* geraete = editor.findChild<QComboBox*>(QStringLiteral("geraetAuswahl"));
        // The absent device is itself the one entry in the list, with its identifier as the
        // entry's data. That is how saving without a new choice can keep it.
        QCOMPARE(geraete->count(), 1);
        QCOMPARE(geraete->currentText(), eintrag);
        QCOMPARE(geraete->currentData().toString(), kanzelGeraet);
        QCOMPARE(hinweis(editor),
                 QStringLiteral("Das ursprünglich gewählte Gerät ist gerade nicht angeschlossen. Die Zuordnung "
                                "bleibt erhalten, solange Sie kein anderes Gerät auswählen."));

        // Stored with sound and switched off here, so the check at the end proves that the save
        // really wrote, while the device identifier stayed the same.
        editor.findChild<QCheckBox*>(QStringLiteral("tonKasten"))->setChecked(false);
        editor.onSpeichern();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const LiveQuelleInfo danach = t->livequelleLaden(id);
        QCOMPARE(danach.geraeteId, kanzelGeraet);
        QCOMPARE(danach.geraeteBeschreibung, gespeichert);
        QVERIFY(!danach.tonAktiv);
    }

    void speicherfehlerLaesstDialogOffen()
    {
        TestDatenbank t;
        const int id = speichern(t, QStringLiteral("Kanzel"));
        // Opened before the table is dropped, because the editor has to load the source first;
        // only the save is meant to fail.
        LiveQuelleEditorDialog editor(&t.db(), id);
        {
            SqlSonde s(t.pfad());
            s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF"));
            s.ausfuehren(QStringLiteral("DROP TABLE livequelle"));
        }
        editor.show();
        DialogAntworten antworten;
        // Has to be listening before the save. The failure arrives through this channel and not as
        // a message box, hence the check for no dialogs.
        Schreibkanalzeuge kanal(t.db());
        editor.onSpeichern();
        QCOMPARE(antworten.gesehen.size(), 0);
        QCOMPARE(kanal.erste.count(), 1);
        const QString text = kanal.erste.first().at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Nicht gespeichert: Live-Quelle „Kanzel“\n\n")), qPrintable(text));
        // The opening checked above is 41 characters long, so at least six more must follow it:
        // the message may not end after naming the source.
        QVERIFY(text.size() > 46);
        QVERIFY(editor.isVisible());
        QVERIFY(editor.result() != QDialog::Accepted);
    }

    // --- Output -------------------------------------------------------------

    void abwesendesGeraetAufDerAusgabe_data()
    {
        QTest::addColumn<bool>("ton");
        QTest::newRow("ohne Ton") << false;
        QTest::newRow("mit Ton") << true;
    }
    // Puts a still picture on the output first, then asks for a source whose device is absent, and
    // checks what is cleared, what stays and which signals go out.
    void abwesendesGeraetAufDerAusgabe()
    {
        QFETCH(bool, ton);
        TestDatenbank t;
        const QString pfad = t.ordner() + QStringLiteral("/bild.png");
        QImage bild(64, 48, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(pfad));
        MediaObject standbild;
        standbild.medientyp = Medientyp::Standbild;
        standbild.dateipfad = pfad;

        PruefAnzeige anzeige;
        anzeige.resize(320, 180);
        anzeige.medienobjektAnzeigen(standbild, 30, Wiedergabeherkunft::Bibliothek);
        // Picture and running timer are confirmed beforehand; otherwise their absence after the
        // failed start would prove nothing.
        QVERIFY(!anzeige.inhalt()->pixmap().isNull());
        QVERIFY(anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"))->isActive());
        const QString seiteVorher = anzeige.seite();

        // The spies start after the still picture is up, so signals it caused are not counted.
        QSignalSpy fehlgeschlagen(&anzeige, &DisplayWindow::liveQuelleFehlgeschlagen);
        QSignalSpy gewechselt(&anzeige, &DisplayWindow::inhaltGewechselt);
        QSignalSpy beendet(&anzeige, &DisplayWindow::inhaltBeendet);
        anzeige.liveQuelleAnzeigen(kanzelGeraet, ton, QStringLiteral("Kanzel"));
        // Checked right after the call without running the event loop, so the failure has to be
        // reported before liveQuelleAnzeigen() returns.
        QCOMPARE(fehlgeschlagen.count(), 1);
        QCOMPARE(fehlgeschlagen.at(0).at(0).toString(), QStringLiteral("Kanzel"));
        QCOMPARE(fehlgeschlagen.at(0).at(1).toString(), QStringLiteral("Gerät ist nicht angeschlossen."));
        // The picture is gone, its time stopped, the page kept.
        QVERIFY(anzeige.inhalt()->pixmap().isNull());
        QVERIFY(!anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"))->isActive());
        QCOMPARE(anzeige.seite(), seiteVorher);
        QVERIFY(!anzeige.zeigtLiveQuelle());
        // No camera or capture session may remain among the window's children, with or without
        // sound: a failed start leaves nothing half built.
        QVERIFY(!anzeige.findChild<QCamera*>());
        QVERIFY(!anzeige.findChild<QMediaCaptureSession*>());
        // Listeners hear of the failure only, not of a change or an end of content, although the
        // still picture has been taken down.
        QCOMPARE(gewechselt.count(), 0);
        QCOMPARE(beendet.count(), 0);
    }
};

// Supplies a main() that creates the application object before any case runs, which the widgets
// here need.
QTEST_MAIN(TstLivequellen)
#include "tst_livequellen.moc"
