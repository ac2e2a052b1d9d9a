/*
 * Drives the competition tab through its buttons, covering creating, renaming, deleting, saving
 * and opening, against a test database. Each test makes its own Tab, puts its competitions
 * straight into the database and only then builds the view on top of it. Answers to dialogs are
 * queued in DialogAntworten before the click that opens them, in the order in which the dialogs
 * appear, and what was asked is read back from its gesehen list. Results are checked both in the
 * widgets and in the database.
 */
#include "competition/wettbewerbnavigatorview.h"

#include "knopfsuche.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Tooltip expected on the disabled save button, both for a competition without a file and when no
// competition is left.
const QString ohneDatei = QStringLiteral(
    "Noch keine Datei zugeordnet - bitte zuerst \"Speichern unter...\" verwenden.");

// Test fixture holding a database and the view on it. The view gets a pointer to the database, so
// it is declared after t: members are destroyed in reverse order, and the view goes first.
struct Tab
{
    TestDatenbank t;
    std::unique_ptr<WettbewerbNavigatorView> view;
    // Both pointers are found inside the view, stay null until bauen() has run and are valid only
    // as long as that view lives.
    QComboBox* auswahl = nullptr;
    QPushButton* speichern = nullptr;

    // Call this after the starting data is in the database; a competition added later needs
    // wettbewerbeNeuLaden() to reach the view.
    void bauen()
    {
        view = std::make_unique<WettbewerbNavigatorView>(&t.db());
        auswahl = view->findChild<QComboBox*>();
        speichern = knopf(view.get(), QStringLiteral("Speichern"));
    }
    // Writes directly to the database, past the view, and returns the id of the new competition.
    int wettbewerb(const QString& name)
    {
        WettbewerbInfo w;
        w.name = name;
        return t->wettbewerbErstellen(w);
    }
    // The text must match an existing button, as the result is used at once. QPushButton::click()
    // does nothing on a disabled button and otherwise runs the connected slots before it returns,
    // so dialog answers must be queued beforehand.
    void klick(const QString& text) { knopf(view.get(), text)->click(); }
    // Gives the text of the save hint, or an empty string while no label marked as a hint starts
    // with "Gespeichert".
    QString hinweis() const
    {
        // The hint line of the points page sits below the points table.
        for (QLabel* l : view->findChildren<QLabel*>()) {
            if (l->property("hinweis").toBool() && l->text().startsWith(QStringLiteral("Gespeichert")))
                return l->text();
        }
        return QString();
    }
};

// An unreadable file gives the same empty result as an empty one, so a caller that compares
// contents must first check that it got some.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstWettbewerbVerwaltung : public QObject
{
    Q_OBJECT

private slots:
    void neuUndUmbenennen()
    {
        Tab tab;
        tab.wettbewerb(QStringLiteral("Alt"));
        tab.bauen();
        DialogAntworten antworten;
        // The blanks around the name must be gone in the combo box and in the database.
        antworten.dann(DialogAntworten::text(QStringLiteral("  Herbstquiz ")));
        tab.klick(QStringLiteral("Neu..."));
        // value(0) gives a default entry if no dialog appeared, so the comparison fails instead of
        // the list access.
        QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Neuer Wettbewerb"));
        QCOMPARE(antworten.gesehen.value(0).text, QStringLiteral("Name:"));
        QCOMPARE(tab.auswahl->count(), 2);
        QCOMPARE(tab.auswahl->currentText(), QStringLiteral("Herbstquiz"));
        const int id = tab.view->aktiverWettbewerbId();
        const WettbewerbInfo w = tab.t->wettbewerbLaden(id);
        QCOMPARE(w.untertitel, QStringLiteral("Live-Rangliste"));
        QVERIFY(tab.t->wettbewerbTeamsLaden(id).isEmpty());
        QVERIFY(tab.t->wettbewerbAufgabenLaden(id).isEmpty());
        QVERIFY(!tab.speichern->isEnabled());
        QCOMPARE(tab.speichern->toolTip(), ohneDatei);

        // Blanks change nothing, neither for a new one nor for a rename.
        antworten.dann(DialogAntworten::text(QStringLiteral("   ")));
        tab.klick(QStringLiteral("Neu..."));
        QCOMPARE(tab.auswahl->count(), 2);
        // Created only now, so that creating the competition is not counted and the spy sees just
        // the renames.
        QSignalSpy stand(tab.view.get(), &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        antworten.dann(DialogAntworten::text(QStringLiteral("   ")));
        tab.klick(QStringLiteral("Umbenennen..."));
        QCOMPARE(tab.t->wettbewerbLaden(id).name, QStringLiteral("Herbstquiz"));
        QCOMPARE(stand.count(), 0);

        antworten.dann(DialogAntworten::text(QStringLiteral(" Winterquiz")));
        tab.klick(QStringLiteral("Umbenennen..."));
        QCOMPARE(tab.t->wettbewerbLaden(id).name, QStringLiteral("Winterquiz"));
        QCOMPARE(tab.auswahl->currentText(), QStringLiteral("Winterquiz"));
        QCOMPARE(stand.count(), 1);
        // The signal's first argument names the renamed competition.
        QCOMPARE(stand.at(0).at(0).toInt(), id);
    }

    void loeschen()
    {
        Tab tab;
        // The markup in the name must reach the question's text unchanged.
        const int id = tab.wettbewerb(QStringLiteral("<b>Quiz</b>"));
        // The lambda loads the record, changes only the path and hands the result to the update,
        // so the other fields keep their stored values. The file itself is never created: a
        // remembered path is enough to enable the save button.
        tab.t->wettbewerbAktualisieren([&] {
            WettbewerbInfo w = tab.t->wettbewerbLaden(id);
            w.dateiPfad = tab.t.ordner() + QStringLiteral("/q.lumenviawettbewerb");
            return w;
        }());
        tab.bauen();
        QVERIFY(tab.speichern->isEnabled());
        DialogAntworten antworten;
        // Answering No must leave the competition in place; the same click with Yes follows below.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        tab.klick(QStringLiteral("Löschen"));
        QCOMPARE(tab.auswahl->count(), 1);
        QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Löschen"));
        QCOMPARE(antworten.gesehen.value(0).text,
                 QStringLiteral("Wettbewerb \"<b>Quiz</b>\" mit allen Teams, Aufgaben und Punkten löschen?"));

        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        tab.klick(QStringLiteral("Löschen"));
        QCOMPARE(tab.auswahl->count(), 0);
        // With the last competition gone there is no active id, and the team list and the table
        // must be emptied as well, or they would show data of a deleted competition.
        QCOMPARE(tab.view->aktiverWettbewerbId(), -1);
        QCOMPARE(tab.view->findChild<QListWidget*>(QStringLiteral("teamsListe"))->count(), 0);
        QCOMPARE(tab.view->findChild<QTableWidget*>()->rowCount(), 0);
        QVERIFY(!tab.speichern->isEnabled());
        QCOMPARE(tab.speichern->toolTip(), ohneDatei);
        QVERIFY(tab.t->wettbewerbeLaden().isEmpty());
    }

    void speichernUndOeffnen()
    {
        Tab tab;
        // The name holds both kinds of path separator and a "..", to check the proposed file name
        // further down.
        const int id = tab.wettbewerb(QStringLiteral("Quiz/../A\\B"));
        tab.bauen();
        const QString pfad = tab.t.ordner() + QStringLiteral("/quiz.lumenviawettbewerb");

        // Without a file, "Speichern" is "Speichern unter...".
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(pfad));
        // The save button is disabled while there is no file and a click on it would do nothing,
        // so the slot is invoked by its name.
        tab.view->metaObject()->invokeMethod(tab.view.get(), "onWettbewerbSpeichern");
        QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Wettbewerb speichern"));
        QCOMPARE(antworten.gesehen.value(0).text, QStringLiteral("Wettbewerbs-Datei (*.lumenviawettbewerb)"));
        // The proposal stays a bare name in the dialog's own folder.
        QCOMPARE(QFileInfo(antworten.gesehen.value(0).eintraege.value(0)).fileName(),
                 QStringLiteral("Quiz_.._A_B.lumenviawettbewerb"));
        QVERIFY(QFile::exists(pfad));
        QCOMPARE(tab.t->wettbewerbLaden(id).dateiPfad, pfad);
        QVERIFY(tab.speichern->isEnabled());
        QCOMPARE(tab.speichern->toolTip(), QStringLiteral("Änderungen direkt in %1 schreiben").arg(pfad));
        // The first save through the dialog leaves the hint line without a message; only the
        // direct save below sets it.
        QVERIFY(tab.hinweis().isEmpty());

        // With a file, "Speichern" writes it without a dialog, and the
        // status bar says where it went.
        QVERIFY(QFile::remove(pfad));
        QSignalSpy meldungen(tab.view.get(), &WettbewerbNavigatorView::meldung);
        tab.klick(QStringLiteral("Speichern"));
        // Still the one dialog from the first save, so none was opened this time.
        QCOMPARE(antworten.gesehen.size(), 1);
        QVERIFY(QFile::exists(pfad));
        QCOMPARE(tab.hinweis(), QStringLiteral("Gespeichert: %1").arg(pfad));
        QCOMPARE(meldungen.size(), 1);
        // The status message shows the path with native separators, while the hint line keeps the
        // path as it was given.
        QCOMPARE(meldungen[0][0].toString(),
                 QStringLiteral("Wettbewerb gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));

        // Opening a file whose competition is here asks first: cancel and
        // "open the one there" create nothing, the latter chooses it.
        const int davor = antworten.gesehen.size();
        antworten.dann(DialogAntworten::datei(pfad));
        // The first answer goes to the file dialog, the second to the question, hence two more
        // entries in gesehen.
        antworten.dann(DialogAntworten::knopf(QStringLiteral("Cancel")));
        tab.klick(QStringLiteral("Öffnen..."));
        QCOMPARE(antworten.gesehen.size(), davor + 2);
        QCOMPARE(antworten.gesehen.last().titel, QStringLiteral("Wettbewerb schon vorhanden"));
        QCOMPARE(antworten.gesehen.last().text,
                 QStringLiteral("Einen Wettbewerb \"Quiz/../A\\B\" gibt es hier schon.\nSoll der vorhandene Wettbewerb "
                                "geöffnet werden, oder soll die Datei als Kopie \"Quiz/../A\\B (2)\" importiert "
                                "werden?"));
        QCOMPARE(tab.t->wettbewerbeLaden().size(), 1);
        // Another competition is made active first, so that the check for id below proves that the
        // view switched back. It was added behind the view's back, which is why the list is
        // reloaded.
        const int anderer = tab.wettbewerb(QStringLiteral("Anderer"));
        tab.view->wettbewerbeNeuLaden(anderer);
        antworten.dann(DialogAntworten::datei(pfad));
        antworten.dann(DialogAntworten::knopf(QStringLiteral("Vorhandenen öffnen")));
        tab.klick(QStringLiteral("Öffnen..."));
        QCOMPARE(tab.t->wettbewerbeLaden().size(), 2);
        QCOMPARE(tab.view->aktiverWettbewerbId(), id);
        // Cleared away again, both in the database and in the view, so the counts below cover only
        // the original and its copies.
        QVERIFY(tab.t->wettbewerbLoeschen(anderer));
        tab.view->wettbewerbeNeuLaden(id);

        // Imported as a copy twice: two competitions, each told apart from
        // the one already there by a number.
        for (int i = 0; i < 2; ++i) {
            antworten.dann(DialogAntworten::datei(pfad));
            antworten.dann(DialogAntworten::knopf(QStringLiteral("Als Kopie importieren")));
            tab.klick(QStringLiteral("Öffnen..."));
        }
        QCOMPARE(antworten.gesehen.last().titel, QStringLiteral("Wettbewerb schon vorhanden"));
        const QList<WettbewerbInfo> alle = tab.t->wettbewerbeLaden();
        QCOMPARE(alle.size(), 3);
        QCOMPARE(alle[0].name, QStringLiteral("Quiz/../A\\B"));
        QCOMPARE(alle[1].name, QStringLiteral("Quiz/../A\\B (2)"));
        QCOMPARE(alle[2].name, QStringLiteral("Quiz/../A\\B (3)"));
        // The latest copy becomes the active one and remembers the file it was read from, which
        // enables the save button for it.
        QCOMPARE(tab.view->aktiverWettbewerbId(), alle[2].id);
        QCOMPARE(alle[2].dateiPfad, pfad);
        QVERIFY(tab.speichern->isEnabled());
    }

    void fehlschlaege()
    {
        Tab tab;
        const int id = tab.wettbewerb(QStringLiteral("Quiz"));
        tab.bauen();
        const QString pfad = tab.t.ordner() + QStringLiteral("/quiz.lumenviawettbewerb");
        DialogAntworten antworten;
        // Saving once without trouble gives the competition a remembered file and a known content
        // to compare with.
        antworten.dann(DialogAntworten::datei(pfad));
        tab.klick(QStringLiteral("Speichern unter..."));
        const QByteArray vorher = lesen(pfad);
        // Without this check, two failed reads would compare as equal further down.
        QVERIFY(!vorher.isEmpty());

        // A failing read: the file stays as it was, the tab warns.
        {
            // Dropping a table through the probe makes the next save fail while it collects its
            // data. The block ends the probe's life before the click.
            SqlSonde sonde(tab.t.pfad());
            QVERIFY(sonde.ausfuehren(QStringLiteral("DROP TABLE wettbewerb_sound")));
        }
        // Answers the error message that the failed save brings up.
        antworten.dann(DialogAntworten::knopf(QStringLiteral("OK")));
        tab.klick(QStringLiteral("Speichern"));
        QCOMPARE(antworten.gesehen.last().titel, QStringLiteral("Fehler"));
        QVERIFY(antworten.gesehen.last().text.startsWith(QStringLiteral("Speichern fehlgeschlagen: ")));
        QCOMPARE(lesen(pfad), vorher);

        // A failing "Speichern unter..." keeps the remembered file.
        antworten.dann(DialogAntworten::datei(tab.t.ordner() + QStringLiteral("/anderes.lumenviawettbewerb")));
        tab.klick(QStringLiteral("Speichern unter..."));
        QCOMPARE(tab.t->wettbewerbLaden(id).dateiPfad, pfad);

        // A file that is not JSON creates nothing.
        const QString kaputt = tab.t.ordner() + QStringLiteral("/kaputt.lumenviawettbewerb");
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein json");
        // Closing writes out the buffered text, so the view finds the full content when it opens
        // the file.
        f.close();
        antworten.dann(DialogAntworten::datei(kaputt));
        tab.klick(QStringLiteral("Öffnen..."));
        // The message passes on the position the parser reports, so a change to the parser's
        // wording or counting shows up here.
        QCOMPARE(antworten.gesehen.last().text,
                 QStringLiteral("Öffnen fehlgeschlagen: Die Datei ist keine gültige Wettbewerbsdatei: Zeile 1, "
                                "Spalte 2: Hier steht kein gültiger Wert."));
        // Only the competition from the start of the test is left, so the broken file added no
        // partial one.
        QCOMPARE(tab.t->wettbewerbeLaden().size(), 1);
    }
};

// Widgets need a full QApplication, which this macro sets up.
QTEST_MAIN(TstWettbewerbVerwaltung)
#include "tst_wettbewerbverwaltung.moc"
