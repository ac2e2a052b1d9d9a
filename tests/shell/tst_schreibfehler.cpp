/*
 * Runs operator actions against a catalogue whose disk has been filled up, and checks that the
 * stored data stays as it was, that the failure is reported and that the typed input is not lost.
 * A table of cases feeds one data-driven test: each case builds a view or dialog over a prepared
 * catalogue, then the disk is filled, then the case's step plays the operator and returns a text
 * describing what the interface still shows. Stored values are read before and after through a
 * separate SQL probe. Preparation has to be complete before the disk is filled, since it writes
 * too. A second test drives the whole control window through a run of failures, a recovery and a
 * new failure.
 */
#include "app/speicherplatz.h"
#include "calendar/kalendernavigatorview.h"
#include "calendar/vermeldungeditordialog.h"
#include "calendar/vermeldungnavigatorview.h"
#include "competition/wettbewerbnavigatorview.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/medialibraryview.h"
#include "media/medienzuordnungdialog.h"
#include "output/livequelleeditordialog.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "songs/liederbuchnavigatorview.h"
#include "steuerzentraletestmittel.h"
#include "support/dialogantworten.h"
#include "support/schreibkanalzeuge.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A catalogue on a small disk of its own with a competition (a team, a
// task), a playlist with an entry, an appointment, an announcement, a song
// and a live source, and the media importer the tabs need.
struct Platte
{
    // The order of these members matters: each initialiser uses the ones above it, from the
    // temporary folder to the disk in it, the database on the disk, and the importer and model on
    // the database. Destruction runs the other way, so the database goes before its disk and the
    // disk before the folder.
    QTemporaryDir ort;
    VollerDatentraeger platte{QDir(ort.path()).filePath(QStringLiteral("daten")), 4096};
    TestDatenbank t{platte.ordner()};
    MediaImporter importer{&t.db(), QDir(ort.path()).filePath(QStringLiteral("thumbnails"))};
    MediaLibraryModel modell{&t.db()};
    DialogAntworten dialoge;
    // The announcement's media object, which the playlist holds.
    int objektId = -1;
    // The text an input dialog offered when it came up again.
    QString wiederAngeboten;
    // Set as soon as the input dialog comes up again. It tells an offered empty text from no
    // second dialog at all, which wiederAngeboten alone cannot, as it is empty in both cases.
    bool wiederGefragt = false;

    bool bereit() const { return platte.aktiv() && t.offen(); }

    // Writes one row of each kind the cases act on, so it must run while the disk still has room
    // and before a case builds its tab, because some tabs look up the first playlist, announcement
    // or live source. QVERIFY returns without a value on failure, so this stays void and passes
    // the media object's id on through objektId.
    void fuellen()
    {
        WettbewerbInfo w;
        w.name = QStringLiteral("Quiz");
        const int wettbewerb = t->wettbewerbErstellen(w);
        QVERIFY(wettbewerb >= 0);
        WettbewerbTeamInfo team;
        team.wettbewerbId = wettbewerb;
        team.name = QStringLiteral("Falken");
        QVERIFY(t->wettbewerbTeamErstellen(team) >= 0);
        WettbewerbAufgabeInfo aufgabe;
        aufgabe.wettbewerbId = wettbewerb;
        aufgabe.name = QStringLiteral("Lauf");
        aufgabe.punkte = 30;
        QVERIFY(t->wettbewerbAufgabeErstellen(aufgabe) >= 0);
        const int playlist = t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(playlist >= 0);
        KalenderEreignisInfo termin;
        termin.titel = QStringLiteral("Chorprobe");
        termin.startZeitpunkt = QDateTime(QDate(2030, 5, 4), QTime(19, 0));
        // 3600 seconds after 19:00, so the appointment runs from 19:00 to 20:00 on the same day.
        termin.endeZeitpunkt = termin.startZeitpunkt.addSecs(3600);
        QVERIFY(t->kalenderereignisErstellen(termin) >= 0);
        const int kollekte = t->vermeldungErstellen(QStringLiteral("Kollekte"), QStringLiteral("Für die Orgel"));
        QVERIFY(kollekte >= 0);
        // The announcement in the playlist: an entry that needs no file.
        MediaObject objekt;
        objekt.medientyp = Medientyp::Vermeldung;
        objekt.titel = QStringLiteral("Kollekte");
        objekt.vermeldungId = kollekte;
        // The tag case later types this tag again beside a new one, so the object must already
        // carry it.
        objekt.tags = {QStringLiteral("Opfer")};
        objektId = t->medienobjektEinfuegen(objekt);
        QVERIFY(objektId >= 0);
        QVERIFY(t->playlistEintragHinzufuegen(playlist, objektId) >= 0);
        const int buch = t->liederbuchErstellen(QStringLiteral("Gesangbuch"), QString(), QString(), true);
        QVERIFY(buch >= 0);
        LiedInfo lied;
        lied.nummer = 437;
        lied.titel = QStringLiteral("Die helle Sonn");
        QVERIFY(t->liedSpeichern(-1, buch, lied, QStringLiteral("Vers 1\nDie helle Sonn leucht’ jetzt herfür")) >= 0);
        LiveQuelleInfo quelle;
        quelle.name = QStringLiteral("Kanzel");
        quelle.geraeteId = QStringLiteral("/dev/video7");
        quelle.geraeteBeschreibung = QStringLiteral("HD Webcam C920");
        QVERIFY(t->livequelleErstellen(quelle) >= 0);
    }

    // Answers the next input dialog by noting what it offers, then closes it.
    void wiederAngebotenMerken()
    {
        // The lambda holds this, so the Platte must stay where it is until the dialog has been
        // answered. The text is read before the dialog is rejected, and rejecting answers it
        // without another attempt to store.
        dialoge.dann([this](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY2(dialog, "keine Eingabe");
            wiederGefragt = true;
            wiederAngeboten = dialog->textValue();
            dialog->reject();
        });
    }

    template <typename T>
    static T* kind(QWidget* w, const QString& name)
    {
        // Searches all descendants for both type and object name, and gives null when none fits.
        return w->findChild<T*>(name);
    }
    // Finds a button by its exact caption, including the trailing dots, as in "Umbenennen...". The
    // first match in the widget tree wins, and null comes back when there is none.
    static QPushButton* knopf(QWidget* w, const QString& text)
    {
        for (QPushButton* k : w->findChildren<QPushButton*>()) {
            if (k->text() == text)
                return k;
        }
        return nullptr;
    }
};

// One write an operator starts on a full disk: the tab that does it, what it
// stores (read back the same before and after) and how the operator starts
// it; the step gives what is still in the operator's field afterwards.
struct Fall
{
    const char* name;
    // Called after the catalogue is filled. The widget it returns keeps pointers into the Platte
    // and must be destroyed before it.
    std::function<std::unique_ptr<QWidget>(Platte&)> tab;
    // A query with a single value, compared as text. Counts are enough where a row would be added;
    // names are joined with group_concat where a row would be changed or removed.
    QString gespeichert;
    std::function<QString(Platte&, QWidget*)> schritt;
    // The text the step must return, for example "Adler" when the input dialog offers the typed
    // name again, or "aus" for a switch.
    QString gehalten;
};

// What a dialog kept in its field, and whether it is still open.
QString offen(QWidget* dialog, const QString& feld)
{
    // Gives for instance "Erntedank, offen". The dialog must have been shown before the step
    // saves, otherwise it reads as closed whatever the save did.
    return feld + (dialog->isVisible() ? QStringLiteral(", offen") : QStringLiteral(", zu"));
}

// Builds the whole list anew on each call. It is called once for the row names and again for each
// row run, and rows are found by position, so the order must not vary between calls.
QList<Fall> faelle()
{
    const auto wettbewerb = [](Platte& p) {
        return std::make_unique<WettbewerbNavigatorView>(&p.t.db());
    };
    const auto playlist = [](Platte& p) {
        auto tab = std::make_unique<PlaylistEditorView>(&p.t.db(), &p.importer);
        // Selects the playlist by id at once, so the buttons and the loop switch of the tab act on
        // a playlist that exists.
        tab->playlistsNeuLaden(p.t->playlistsLaden().first().id);
        return tab;
    };
    // An input dialog answered with `text`; the dialog that comes up again
    // gives its offered text.
    const auto eingeben = [](const QString& text, const std::function<void(QWidget*)>& ausloesen) {
        // Both values are captured by copy, because the returned step runs long after this helper
        // and its arguments are gone.
        return [text, ausloesen](Platte& p, QWidget* tab) {
            // Both answers are queued before the action starts, in the order the dialogs appear:
            // the first types the text, the second notes what is offered after the failed write.
            // The result is read straight after the action, so both dialogs have to be over by
            // then.
            p.dialoge.dann(DialogAntworten::text(text));
            p.wiederAngebotenMerken();
            ausloesen(tab);
            return p.wiederGefragt ? p.wiederAngeboten : QStringLiteral("(nicht wieder angeboten)");
        };
    };
    // The row listed with `titel` is deleted; the step tells whether the
    // list still shows it.
    const auto loeschen = [](const char* liste, const QString& titel) {
        return [liste, titel](Platte& p, QWidget* tab) {
            auto* l = Platte::kind<QListWidget>(tab, QString::fromLatin1(liste));
            // Looks the row up by its text each time instead of keeping an index, so the answer
            // also holds if the list was refilled in between. A list that was not found counts as
            // not holding the row.
            const auto zeile = [l, titel] {
                for (int i = 0; l && i < l->count(); ++i) {
                    if (l->item(i)->text().contains(titel))
                        return i;
                }
                return -1;
            };
            // Without this check a row that was never listed would end in setCurrentRow(-1) and a
            // deletion of nothing.
            if (zeile() < 0)
                return QStringLiteral("(nicht gelistet)");
            l->setCurrentRow(zeile());
            // The confirmation has to be queued before the click that asks for it.
            p.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            Platte::knopf(tab, QStringLiteral("Löschen"))->click();
            return zeile() >= 0 ? QStringLiteral("noch gelistet") : QStringLiteral("weg");
        };
    };
    return {
        {"Team hinzufügen", wettbewerb, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_team"),
         eingeben(QStringLiteral("Adler"),
                  [](QWidget* tab) { Platte::knopf(tab, QStringLiteral("Team hinzufügen..."))->click(); }),
         QStringLiteral("Adler")},
        {"Aufgabe hinzufügen", wettbewerb, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_aufgabe"),
         [](Platte& p, QWidget* tab) {
             // Adding a task takes two dialogs: the name is typed in the first and the second is
             // accepted as it stands. The third answer notes the dialog that comes up after the
             // failure, which must offer the name "Staffellauf" again.
             p.dialoge.dann(DialogAntworten::text(QStringLiteral("Staffellauf")));
             p.dialoge.dann(DialogAntworten::annehmen());
             p.wiederAngebotenMerken();
             Platte::knopf(tab, QStringLiteral("Aufgabe hinzufügen..."))->click();
             return p.wiederAngeboten;
         },
         QStringLiteral("Staffellauf")},
        {"Wettbewerb umbenennen", wettbewerb, QStringLiteral("SELECT group_concat(name) FROM wettbewerb"),
         eingeben(QStringLiteral("Rallye"),
                  [](QWidget* tab) { Platte::knopf(tab, QStringLiteral("Umbenennen..."))->click(); }),
         QStringLiteral("Rallye")},
        {"Playlist umbenennen", playlist, QStringLiteral("SELECT group_concat(name) FROM playlist"),
         eingeben(QStringLiteral("Taufe"), [](QWidget* tab) { Platte::knopf(tab, QStringLiteral("✎"))->click(); }),
         QStringLiteral("Taufe")},
        {"Loop einschalten", playlist, QStringLiteral("SELECT loop FROM playlist"),
         [](Platte&, QWidget* tab) {
             for (QCheckBox* c : tab->findChildren<QCheckBox*>()) {
                 if (c->text().startsWith(QStringLiteral("Loop"))) {
                     // A click on an unchecked box checks it at once, before the result of the
                     // write can show. Reading "aus" afterwards therefore means the view has set
                     // the switch back to the stored state.
                     c->click();
                     return c->isChecked() ? QStringLiteral("an") : QStringLiteral("aus");
                 }
             }
             return QStringLiteral("(kein Schalter)");
         },
         QStringLiteral("aus")},
        {"Neuer Ordner",
         [](Platte& p) { return std::make_unique<MediaLibraryView>(&p.t.db(), &p.importer, &p.modell, nullptr); },
         QStringLiteral("SELECT COUNT(*) FROM medienordner"),
         eingeben(QStringLiteral("Predigten"),
                  [](QWidget* tab) { Platte::kind<QPushButton>(tab, QStringLiteral("neuerOrdnerKnopf"))->click(); }),
         QStringLiteral("Predigten")},
        {"Termin löschen", [](Platte& p) { return std::make_unique<KalenderNavigatorView>(&p.t.db()); },
         QStringLiteral("SELECT group_concat(titel) FROM kalenderereignis"),
         loeschen("kalenderEreignisListe", QStringLiteral("Chorprobe")), QStringLiteral("noch gelistet")},
        {"Vermeldung löschen", [](Platte& p) { return std::make_unique<VermeldungNavigatorView>(&p.t.db()); },
         QStringLiteral("SELECT group_concat(titel) FROM vermeldung"),
         loeschen("vermeldungListe", QStringLiteral("Kollekte")), QStringLiteral("noch gelistet")},
        {"Vermeldung speichern",
         [](Platte& p) {
             return std::make_unique<VermeldungEditorDialog>(&p.t.db(), p.t->vermeldungenLaden().first().id);
         },
         QStringLiteral("SELECT group_concat(titel || ':' || text) FROM vermeldung"),
         [](Platte&, QWidget* dialog) {
             // Shown without exec(), so the step goes on and can look at the dialog after saving.
             // The query joins title and text, "Kollekte:Für die Orgel" for the prepared row, so a
             // change to just one of them would be noticed as well.
             dialog->show();
             auto* titel = Platte::kind<QLineEdit>(dialog, QStringLiteral("vermeldungTitelFeld"));
             titel->setText(QStringLiteral("Erntedank"));
             Platte::kind<QPlainTextEdit>(dialog, QStringLiteral("vermeldungTextFeld"))
                     ->setPlainText(QStringLiteral("Gaben bis Samstag"));
             static_cast<VermeldungEditorDialog*>(dialog)->onSpeichern();
             return offen(dialog, titel->text());
         },
         QStringLiteral("Erntedank, offen")},
        {"Liedabschnitt zur Playlist", [](Platte& p) { return std::make_unique<LiederbuchNavigatorView>(&p.t.db()); },
         QStringLiteral("SELECT (SELECT COUNT(*) FROM medienobjekt) || '/' || (SELECT COUNT(*) FROM liedauswahl)"),
         [](Platte&, QWidget* tab) {
             auto* view = static_cast<LiederbuchNavigatorView*>(tab);
             // The spy must exist before the request. The query for this case joins two counts
             // with a slash, so a media object left behind without its song selection changes the
             // value just as a complete entry would. No signal may go out, as it would announce an
             // entry that was not stored.
             QSignalSpy gesendet(view, &LiederbuchNavigatorView::liedZurPlaylistHinzufuegenAngefordert);
             Platte::kind<QListWidget>(tab, QStringLiteral("abschnittListe"))->setCurrentRow(0);
             view->zurPlaylistHinzufuegen();
             return QStringLiteral("%1 gesendet").arg(gesendet.count());
         },
         QStringLiteral("0 gesendet")},
        {"Playlist-Eintrag umbenennen", playlist, QStringLiteral("SELECT group_concat(eigener_name) FROM playlist_eintrag"),
         eingeben(QStringLiteral("Dankopfer"),
                  [](QWidget* tab) {
                      auto* zeilen = Platte::kind<QAbstractItemView>(tab, QStringLiteral("playlistListe"));
                      // The renaming slot is called by name and works on the current row, so the
                      // first entry is made current beforehand.
                      zeilen->setCurrentIndex(zeilen->model()->index(0, 0));
                      QVERIFY(QMetaObject::invokeMethod(tab, "onEintragUmbenennen"));
                  }),
         QStringLiteral("Dankopfer")},
        {"Punkte vergeben", wettbewerb,
         QStringLiteral("SELECT (SELECT COUNT(*) FROM wettbewerb_erledigt) || '/' || (SELECT bonus FROM wettbewerb_team)"),
         [](Platte&, QWidget* tab) {
             auto* tabelle = Platte::kind<QTableWidget>(tab, QStringLiteral("punkteTabelle"));
             const QString vorher = tabelle->item(0, 1) ? tabelle->item(0, 1)->text() : QString();
             // Emits the click signal directly, which needs neither a visible table nor a position
             // in pixels. The cell is the first row in column 1, the first task.
             emit tabelle->cellClicked(0, 1);
             // The item is fetched again instead of reusing a pointer from before the click, since
             // the table may have been filled anew. An empty cell without an item counts as empty
             // text on both sides.
             const QString danach = tabelle->item(0, 1) ? tabelle->item(0, 1)->text() : QString();
             return danach == vorher ? QStringLiteral("Anzeige wie vorher") : danach;
         },
         QStringLiteral("Anzeige wie vorher")},
        {"Schlagwörter und Gruppen",
         [](Platte& p) {
             return std::make_unique<MedienZuordnungDialog>(&p.t.db(), p.objektId, QStringLiteral("Kollekte"), nullptr);
         },
         QStringLiteral("SELECT group_concat(name) FROM tag"),
         [](Platte&, QWidget* dialog) {
             dialog->show();
             auto* feld = Platte::kind<QLineEdit>(dialog, QStringLiteral("schlagwortFeld"));
             // "Opfer" is the tag the object already has and "Erntedank" is new. The tag names in
             // the catalogue must stay as they were, while the field keeps both words.
             feld->setText(QStringLiteral("Opfer, Erntedank"));
             dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
             return offen(dialog, feld->text());
         },
         QStringLiteral("Opfer, Erntedank, offen")},
        {"Live-Quelle speichern",
         [](Platte& p) {
             return std::make_unique<LiveQuelleEditorDialog>(&p.t.db(), p.t->livequellenLaden().first().id);
         },
         QStringLiteral("SELECT group_concat(name) FROM livequelle"),
         [](Platte&, QWidget* dialog) {
             dialog->show();
             // Takes the first line edit of the dialog, without a name to search for; the query
             // and the expected text both treat it as the name of the source.
             auto* name = dialog->findChild<QLineEdit*>();
             name->setText(QStringLiteral("Empore"));
             static_cast<LiveQuelleEditorDialog*>(dialog)->onSpeichern();
             return offen(dialog, name->text());
         },
         QStringLiteral("Empore, offen")},
    };
}

} // namespace

// The first test checks each write at the view or dialog that starts it, with the channel observed
// directly; the second checks what the control window makes of repeated failures in its boxes and
// status bar.
class TstSchreibfehler : public QObject
{
    Q_OBJECT

private slots:
    // Writes an operator starts on a full disk: nothing is stored, the
    // write channel tells of it once, naming the full disk and its folder,
    // and what the operator typed is offered again (a switch shows the
    // stored state, a deleted row stays listed).
    void volleFestplatte_data()
    {
        // Only the position in the list goes through the test data; the test builds the list again
        // and picks its case from there.
        QTest::addColumn<int>("fall");
        const QList<Fall> alle = faelle();
        for (int i = 0; i < alle.size(); ++i)
            QTest::newRow(alle.at(i).name) << i;
    }
    void volleFestplatte()
    {
        QFETCH(int, fall);
        // A copy, because the list it comes from is a temporary that is gone after this line.
        const Fall f = faelle().at(fall);
        Platte p;
        VOLLER_DATENTRAEGER_PRUEFEN(p.platte);
        QVERIFY2(p.t.offen(), qPrintable(p.t.fehler()));
        p.fuellen();
        // Declared after p and so destroyed before it, which the pointers into its database and
        // importer require.
        std::unique_ptr<QWidget> tab = f.tab(p);
        SqlSonde sonde(p.t.pfad());
        const QString vorher = sonde.wert(f.gespeichert).toString();
        // Starts listening only after the preparation, so that just the messages of the step are
        // counted, and before the step, so that none is missed.
        Schreibkanalzeuge kanal(p.t.db());

        // This fills the disk, unlike p.fuellen() above, which fills the catalogue. Anything
        // written from here on is meant to fail.
        QVERIFY(p.platte.fuellen());
        const QString gehalten = f.schritt(p, tab.get());

        QCOMPARE(sonde.wert(f.gespeichert).toString(), vorher);
        // Returns an empty text when the channel told of the full disk once as expected, otherwise
        // a description of what was different.
        const QString bericht = kanal.einmalVoll();
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
        QCOMPARE(gehalten, f.gehalten);
        // Every queued answer must have met its dialog. Were the input dialog not to come up a
        // second time, its answer would be left over here.
        QCOMPARE(p.dialoge.unbenutzt(), 0);
        // No box of its own: the channel is the one way the operator hears of it.
        for (const DialogAntworten::Gesehen& g : std::as_const(p.dialoge.gesehen))
            QVERIFY2(!g.text.contains(QStringLiteral("gespeichert")) && g.titel != QStringLiteral("Fehler"),
                     qPrintable(g.titel + QStringLiteral(": ") + g.text));
    }

    // In the control window the first failure of a run comes as one box
    // titled "Fehler" that names the full disk and the data folder; the
    // failures after it only in the status bar, with their count.
    void steuerzentraleEinmalProLauf()
    {
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 16384);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        Steuerzentraletest::Laufzeug z(platte.ordner());
        QVERIFY2(z.t.offen(), qPrintable(z.t.fehler()));
        QVERIFY(z.t->playlistErstellen(QStringLiteral("Gottesdienst")) >= 0);
        // Stands before the window so that it is already watching while the window is built, and
        // is destroyed after it.
        Steuerzentraletest::DialogWaechter waechter;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // Stops the timers for work at the start, recognised by the end of their names, so that
        // none of them fires later and writes or opens a box in the middle of the counted
        // failures.
        for (QTimer* u : fenster.findChildren<QTimer*>()) {
            if (u->objectName().endsWith(QStringLiteral("BeimStart")))
                u->stop();
        }
        QCoreApplication::processEvents();
        // Boxes from the start of the window do not belong to the run of failures counted below.
        waechter.boxen.clear();
        auto* tab = fenster.findChild<PlaylistEditorView*>();
        QVERIFY(tab);
        QCheckBox* loop = nullptr;
        for (QCheckBox* c : tab->findChildren<QCheckBox*>()) {
            if (c->text().startsWith(QStringLiteral("Loop")))
                loop = c;
        }
        QVERIFY(loop);

        QVERIFY(platte.fuellen());
        for (int i = 0; i < 3; ++i) {
            loop->click();
            // The switch goes back after each click, so each of the three clicks tries to turn the
            // loop on again and makes one failed write: three failures, one run.
            QVERIFY(!loop->isChecked());
        }
        // Waits, because the box and the status message may come only once the event loop runs.
        // Three failures must give one box, and the count in the status bar must reach 3.
        QTRY_COMPARE(waechter.boxen.size(), 1);
        QTRY_VERIFY(fenster.statusBar()->currentMessage().contains(QStringLiteral("(3 Schreibfehler in Folge)")));
        QCOMPARE(waechter.boxen.first().first, QStringLiteral("Fehler"));
        // The expected text names the failed action first, then a blank line, then the message for
        // a full disk with the folder that holds the database file.
        QCOMPARE(waechter.boxen.first().second,
                 QStringLiteral("Nicht gespeichert: Loop\n\n")
                         + Speicherplatz::meldung(QFileInfo(z.t.pfad()).absolutePath()));
        QVERIFY(fenster.statusBar()->currentMessage().startsWith(
                QStringLiteral("Nicht gespeichert: Loop – der Datenträger ist weiterhin voll")));

        // With room again the switch is stored, and the next failure is a
        // new run with a box of its own.
        platte.leeren();
        // This write succeeds, so the switch stays on and the run of failures ends. Without it the
        // next failure would count as the fourth of the same run and bring no box.
        loop->click();
        QVERIFY(loop->isChecked());
        QCOMPARE(SqlSonde(z.t.pfad()).wert(QStringLiteral("SELECT loop FROM playlist")).toInt(), 1);
        QVERIFY(platte.fuellen());
        loop->click();
        // The stored state is now on, so this time the failed click tried to turn the loop off and
        // the switch must return to checked. The second box shows that a new run has begun.
        QVERIFY(loop->isChecked());
        QTRY_COMPARE(waechter.boxen.size(), 2);
    }
};

// Provides main() with the QApplication that the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstSchreibfehler)
#include "tst_schreibfehler.moc"
