/*
 * Drives the playlist tab's save, open and drop paths from the click to the stored rows, and
 * checks both what the operator is asked and what the database holds afterwards. A test sets up
 * its own Umgebung, prepares playlists and files in it, and then builds the tab with oeffnen.
 * Dialog answers are queued in dialoge before the click or drop that needs them; klicken and
 * ablegen trigger the action and wait until the queue is used up. The results are then read from
 * three sides: the dialogs recorded in gesehen, the tab's model, and SQL queries through s. Two
 * dialog tests for a single missing file and one for module rows leave the tab out and work on the
 * missing-entries dialog directly.
 */
#include "media/mediaimporter.h"
#include "media/testmedien.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistfehlendeeintraegedialog.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistmodel.h"
#include "playlist/playlistpruefer.h"
#include "playlist/playlistpruefhilfe.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

using pruefhilfe::medium;

namespace {

using Fehlend = PlaylistDateiManager::FehlenderEintrag;

// Builds one media row as it stands in a playlist file, without touching the library. The title is
// the bare file name, so "/x/neu/a.png" gives "a.png", and the file itself need not exist, which
// is how the tests make missing entries. The type is fixed to a still picture and the transition
// to "fade".
QJsonObject dateiZeile(const QString& pfad, double dauer = 0, const QString& eigenerName = QString(),
                       const QString& notiz = QString())
{
    QJsonObject z{{QStringLiteral("eintragsart"), QStringLiteral("medium")},
                  {QStringLiteral("titel"), QFileInfo(pfad).fileName()},
                  {QStringLiteral("medientyp"), QStringLiteral("standbild")},
                  {QStringLiteral("dateipfad"), pfad},
                  {QStringLiteral("anzeigedauerSekunden"), dauer},
                  {QStringLiteral("uebergangseffekt"), QStringLiteral("fade")}};
    // An empty own name or note leaves the key out altogether instead of writing an empty string,
    // so the default arguments also test how the reader copes with absent keys.
    if (!eigenerName.isEmpty())
        z.insert(QStringLiteral("eigener_name"), eigenerName);
    if (!notiz.isEmpty())
        z.insert(QStringLiteral("notiz"), notiz);
    return z;
}

// An appointment overview without appointments: a module row that cannot
// be rebuilt and stays missing.
QJsonObject leereUebersichtsZeile(const QString& titel)
{
    return QJsonObject{{QStringLiteral("eintragsart"), QStringLiteral("medium")},
                       {QStringLiteral("titel"), titel},
                       {QStringLiteral("medientyp"), QStringLiteral("kalenderauswahl")}};
}

// The buttons of an open dialog, found by their text.
QPushButton* knopfIn(QWidget* dialog, const QString& text)
{
    // The text must match exactly, and the first match wins. Without a match the result is null,
    // so a label changed in a dialog has to be changed in these tests too.
    for (QPushButton* k : dialog->findChildren<QPushButton*>()) {
        if (k->text() == text)
            return k;
    }
    return nullptr;
}

// One test's whole world. The order of the members matters: s and importer are built from t and
// ablage, and the tab holds pointers to the database and the importer. Members are destroyed in
// reverse, so the tab goes before the importer, the temporary folder and the database it works
// with.
struct Umgebung
{
    TestDatenbank t;
    // Opened by the database's path and not through t.db(), so the checks ask the stored data and
    // not the tab's own view of it.
    SqlSonde s{t.pfad()};
    QTemporaryDir ablage;
    MediaImporter importer{&t.db(), QDir(ablage.path()).filePath(QStringLiteral("thumbnails"))};
    std::unique_ptr<PlaylistEditorView> tab;
    DialogAntworten dialoge;

    // Joins the name to the temporary folder and creates nothing, so it also serves for files that
    // are meant to be missing.
    QString pfad(const QString& name) const { return QDir(ablage.path()).filePath(name); }

    // A real picture, not yet in the library.
    QString bildDatei(const QString& name, const QColor& farbe = QColor(40, 90, 160))
    {
        // The name may contain folders: for "neu/weg1.png" the folder "neu" is created first, as
        // the picture is written to a path below it.
        const QString p = pfad(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        if (!TestMedien::bildSchreiben(p, QSize(64, 48), farbe))
            qWarning("Bild nicht geschrieben");
        return p;
    }

    // Writes the JSON by hand instead of saving through the tab, so a test can give the reader
    // rows and flags of its own choosing. The file is closed when f goes out of scope, so its
    // content is on disk before a caller uses the returned path.
    QString playlistDatei(const QString& dateiname, const QJsonArray& zeilen,
                          const QString& name = QStringLiteral("Aus Datei"), bool loop = false, bool automatisch = false)
    {
        const QJsonObject wurzel{{QStringLiteral("format"), QStringLiteral("lumenvia-playlist-v1")},
                                 {QStringLiteral("name"), name},
                                 {QStringLiteral("loop"), loop},
                                 {QStringLiteral("automatischeWiedergabe"), automatisch},
                                 {QStringLiteral("eintraege"), zeilen}};
        const QString p = pfad(dateiname);
        QFile f(p);
        // QFile::write returns -1 on failure, hence the comparison with 0. The warning does not
        // stop the test; a later check on the missing content does.
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(wurzel).toJson()) < 0)
            qWarning("Playlist-Datei nicht geschrieben");
        return p;
    }

    // Builds the tab on the database as it is at this moment, so playlists are created before the
    // call: the tests rely on the first one being active straight away. It waits for the window to
    // be exposed, so clicks and drops reach a visible widget. A QSignalSpy on the tab can be set
    // up after this call at the earliest.
    PlaylistEditorView* oeffnen()
    {
        tab = std::make_unique<PlaylistEditorView>(&t.db(), &importer);
        tab->resize(420, 700);
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get()))
            qWarning("Reiter nicht sichtbar");
        return tab.get();
    }

    QPushButton* knopf(const QString& text) { return knopfIn(tab.get(), text); }
    // Looks the list up by object name and returns the model behind it. Called anew for each
    // check, so no pointer is kept across a change of playlist.
    PlaylistModel* modell()
    {
        return qobject_cast<PlaylistModel*>(
            tab->findChild<PlaylistListe*>(QStringLiteral("playlistListe"))->model());
    }
    QComboBox* auswahl() { return tab->findChild<QComboBox*>(QStringLiteral("playlistAuswahl")); }

    // Clicks a button of the tab whose slot opens dialogs, and waits until
    // every prepared answer was used.
    void klicken(const QString& text)
    {
        // QVERIFY returns from the function it stands in, here from this helper. The test is
        // marked as failed, but its own next lines still run.
        QPushButton* k = knopf(text);
        QVERIFY(k && k->isEnabled());
        k->click();
        // Keeps the event loop running until the queue is empty or the time limit of QTRY_COMPARE
        // is reached. With no answer queued the condition holds at once.
        QTRY_COMPARE(dialoge.unbenutzt(), 0);
    }

    // Plays a drop from outside onto the tab: enter first, then drop, in the order in which a real
    // drag arrives. sendEvent handles each event before it returns, so the MIME data and the
    // events can live on the stack.
    void ablegen(const QString& datei)
    {
        QMimeData daten;
        // The playlist file comes second, behind a picture path that does not exist. A drop
        // handler that looked at the first URL alone would miss it.
        daten.setUrls({QUrl::fromLocalFile(QStringLiteral("/kein/ordner/zuerst.png")), QUrl::fromLocalFile(datei)});
        QDragEnterEvent rein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tab.get(), &rein);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tab.get(), &drop);
        QTRY_COMPARE(dialoge.unbenutzt(), 0);
    }

    int playlistsNamens(const QString& name)
    {
        // The name is pasted into the SQL text as it is, so it must not contain a single quote.
        // The same holds for the paths the tests put into their queries.
        return s.wert(QStringLiteral("SELECT count(*) FROM playlist WHERE name = '%1'").arg(name)).toInt();
    }
    int zeilenIn(int playlistId)
    {
        // Counts all rows of the playlist, placeholders included, unlike pfadeIn.
        return s.wert(QStringLiteral("SELECT count(*) FROM playlist_eintrag WHERE playlist_id = %1").arg(playlistId))
            .toInt();
    }
    // The stored file paths of a playlist's media rows, in order.
    QStringList pfadeIn(int playlistId)
    {
        // The inner join drops rows without a media object, so a placeholder leaves no gap: a
        // playlist of picture, placeholder, PDF and picture gives three paths for four rows.
        return s.liste(QStringLiteral("SELECT m.dateipfad FROM playlist_eintrag e JOIN medienobjekt m "
                                      "ON m.id = e.medienobjekt_id WHERE e.playlist_id = %1 ORDER BY e.position")
                           .arg(playlistId));
    }
};

// Answers the missing-entries dialog: relinks the rows at the given list
// indexes (each counted in the list as it is then) with the files, then
// closes it with "Fertig" or Escape.
DialogAntworten::Antwort fehlendeAufloesen(DialogAntworten& dialoge, QList<std::pair<int, QString>> wahl,
                                           bool mitFertig)
{
    // The returned function runs later, once the dialog is open. It copies the choices but refers
    // to dialoge, which therefore has to outlive the dialog.
    return [&dialoge, wahl, mitFertig](QWidget* w) {
        auto* dialog = qobject_cast<PlaylistFehlendeEintraegeDialog*>(w);
        QVERIFY2(dialog, "kein Dialog fehlender Einträge");
        auto* liste = dialog->findChild<QListWidget*>();
        QPushButton* waehlen = knopfIn(dialog, QStringLiteral("Datei für markierten Eintrag auswählen..."));
        QVERIFY(liste && waehlen);
        // Later, so that the answering timer is free again for the file
        // dialogs this opens.
        QTimer::singleShot(0, dialog, [&dialoge, dialog, liste, waehlen, wahl, mitFertig] {
            // A relinked row leaves the list, so each index counts from the list the previous step
            // left behind.
            for (const auto& [zeile, datei] : wahl) {
                liste->setCurrentRow(zeile);
                // The answer goes into the queue before the click, because the click itself opens
                // the file dialog it is meant for.
                dialoge.dann(DialogAntworten::datei(datei));
                waehlen->click();
            }
            if (mitFertig)
                knopfIn(dialog, QStringLiteral("Fertig"))->click();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
    };
}

} // namespace

// The slots share no state: each one creates its Umgebung as a local variable, so they can run
// alone or in any order. A slot whose name ends in _data supplies the table for the slot of the
// same name without the ending, which then runs once per row.
class TstPlaylistDateiFluss : public QObject
{
    Q_OBJECT

private slots:
    void speichernOhnePlaylistFragtNachAuswahl()
    {
        // The database has no playlist, so there is nothing to save. No answer is queued either,
        // so klicken does not wait for one, and the notice is still recorded in gesehen.
        Umgebung u;
        u.oeffnen();
        u.klicken(QStringLiteral("💾"));
        QCOMPARE(u.dialoge.gesehen.size(), 1);
        QCOMPARE(u.dialoge.gesehen[0].titel, QStringLiteral("Keine Playlist ausgewählt"));
        QCOMPARE(u.dialoge.gesehen[0].text, QStringLiteral("Bitte zuerst eine Playlist auswählen."));
    }

    // The proposed file name: blanks at the ends gone, inner ones as "_",
    // and one dot before the extension, also after a name ending in dots.
    void speichernSchlaegtNamenVorUndSchreibtIhnUngekuerzt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorschlag");
        // The leading blank is dropped, while the two blanks inside become two underscores and are
        // not merged into one.
        QTest::newRow("Leerzeichen") << " Abend mit  Gebet" << "Abend_mit__Gebet.lumenviaplaylist";
        // Simply adding the extension would give "24.12..lumenviaplaylist"; the dot at the end of
        // the name and the dot of the extension have to become one.
        QTest::newRow("Datum mit Punkt am Ende") << "Heiligabend 24.12." << "Heiligabend_24.12.lumenviaplaylist";
        // The blank stands behind the dots, so both kinds have to go together: removing the dots
        // first and the blank second would leave "Ende...".
        QTest::newRow("Punkte und Leerzeichen am Ende") << "Ende... " << "Ende.lumenviaplaylist";
        // A dot inside the name is kept, so the name must not be cut off at "v1" as if the rest
        // were an extension.
        QTest::newRow("Punkt in der Mitte") << "v1.2 Probe" << "v1.2_Probe.lumenviaplaylist";
    }
    void speichernSchlaegtNamenVorUndSchreibtIhnUngekuerzt()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorschlag);
        Umgebung u;
        const int id = u.t->playlistErstellen(name);
        const QString bild = u.bildDatei(QStringLiteral("a.png"));
        u.t->playlistEintragHinzufuegen(id, u.importer.importiereDatei(bild));
        u.oeffnen();
        const QString ziel = u.pfad(QStringLiteral("ausgabe.lumenviaplaylist"));
        u.dialoge.dann(DialogAntworten::datei(ziel));
        // Set up after oeffnen, because it needs the tab, and before the click, because it records
        // only signals sent from then on.
        QSignalSpy meldungen(u.tab.get(), &PlaylistEditorView::meldung);
        u.klicken(QStringLiteral("💾"));
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0][0].toString(),
                 QStringLiteral("Playlist gespeichert: %1").arg(QDir::toNativeSeparators(ziel)));

        QCOMPARE(u.dialoge.gesehen.size(), 1);
        QCOMPARE(u.dialoge.gesehen[0].titel, QStringLiteral("Playlist speichern unter"));
        QCOMPARE(u.dialoge.gesehen[0].text, QStringLiteral("Playlist-Datei (*.lumenviaplaylist)"));
        QCOMPARE(u.dialoge.gesehen[0].eintraege.size(), 1);
        // The save dialog's single recorded entry is the proposed path. Only its file name is
        // compared, so the folder the dialog starts in is left open.
        QCOMPARE(QFileInfo(u.dialoge.gesehen[0].eintraege[0]).fileName(), vorschlag);

        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject wurzel = QJsonDocument::fromJson(f.readAll()).object();
        // The clean-up concerns the proposed file name alone. Inside the file the name keeps its
        // blanks and dots, so " Abend mit  Gebet" comes back with the leading blank.
        QCOMPARE(wurzel.value(QStringLiteral("name")).toString(), name);
        QCOMPARE(wurzel.value(QStringLiteral("eintraege")).toArray().size(), 1);
    }

    // Saves a playlist with a picture, a live source and a contest. The file is written without
    // complaint about the picture, and the other two are named in a second dialog after the save
    // dialog.
    void liveQuelleUndWettbewerbWerdenGenannt()
    {
        Umgebung u;
        const int id = u.t->playlistErstellen(QStringLiteral("Abend"));
        u.t->playlistEintragHinzufuegen(id, u.importer.importiereDatei(u.bildDatei(QStringLiteral("a.png"))));
        // The angle brackets check that a title which looks like markup reaches the notice as the
        // operator typed it.
        u.t->playlistEintragHinzufuegen(id, medium(u.t.db(), u.s, Medientyp::LiveQuelle, QStringLiteral("<b>Kamera</b>")));
        u.t->playlistEintragHinzufuegen(id, medium(u.t.db(), u.s, Medientyp::Wettbewerb, QStringLiteral("Quiz")));
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::datei(u.pfad(QStringLiteral("abend.lumenviaplaylist"))));
        u.klicken(QStringLiteral("💾"));

        QCOMPARE(u.dialoge.titel(),
                 QStringList({QStringLiteral("Playlist speichern unter"), QStringLiteral("Nicht mitgespeichert")}));
        const QString text = u.dialoge.gesehen[1].text;
        // Three rows are in the playlist and one of them, the picture, is saved, which leaves the
        // 2 in the notice.
        QVERIFY2(text.startsWith(QStringLiteral("Die Playlist ist gespeichert. 2 Eintr")), qPrintable(text));
        // The left-out rows stand in playlist order, one bullet per line, with a blank line before
        // and after the list.
        QVERIFY2(text.contains(QStringLiteral("\n\n• <b>Kamera</b>\n• Quiz\n\n")), qPrintable(text));
    }

    void scheiterndesSchreibenMeldetFehler()
    {
        Umgebung u;
        u.t->playlistErstellen(QStringLiteral("Abend"));
        u.oeffnen();
        // The folder "fehlt/ordner" is not created anywhere, so the file cannot be opened for
        // writing although the operator has confirmed a name.
        u.dialoge.dann(DialogAntworten::datei(u.pfad(QStringLiteral("fehlt/ordner/x.lumenviaplaylist"))));
        u.klicken(QStringLiteral("💾"));
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist speichern unter"), QStringLiteral("Fehler")}));
        QVERIFY(u.dialoge.gesehen[1].text.startsWith(QStringLiteral("Playlist konnte nicht gespeichert werden: ")));
        // The fixed beginning is 42 characters long, so more than 45 means that an actual reason
        // follows it.
        QVERIFY(u.dialoge.gesehen[1].text.size() > 45);
    }

    // The library already has a playlist, but under another name, so the file dialog is the only
    // one. The file's playlist becomes the active one, with its row and its settings.
    void oeffnenOhneGleichnamigeFragtNicht()
    {
        Umgebung u;
        u.t->playlistErstellen(QStringLiteral("Abend"));
        const QString datei = u.playlistDatei(QStringLiteral("g.lumenviaplaylist"),
                                              {dateiZeile(u.bildDatei(QStringLiteral("a.png")), 7)},
                                              QStringLiteral("Gottesdienst"), true, true);
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::datei(datei));
        u.klicken(QStringLiteral("📂"));
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist öffnen")}));
        QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Gottesdienst"));
        QCOMPARE(u.modell()->rowCount(), 1);
        QCOMPARE(u.modell()->eintragBeiIndex(0).anzeigedauerSekunden, 7.0);
        // In SQL || joins text, so both flags come back in one value: "11" means loop and
        // automatic playback are both on, as the file says.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT loop || automatische_wiedergabe FROM playlist WHERE id = %1")
                              .arg(u.tab->aktivePlaylistId()))
                     .toString(),
                 QStringLiteral("11"));
    }

    // A file whose playlist is already here (opened a second time, say):
    // the operator opens the one there, imports a copy "… (2)" or cancels.
    // Only the copy reads the file's rows into the catalogue.
    void oeffnenBeiGleichnamigerFragt_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("kopie");
        QTest::addColumn<bool>("vorhandeneAktiv");
        QTest::newRow("vorhandene öffnen") << "Vorhandene öffnen" << false << true;
        QTest::newRow("als Kopie") << "Als Kopie importieren" << true << false;
        // "Cancel" is the label of Qt's own standard button without a translation; the other two
        // labels are the dialog's own.
        QTest::newRow("abbrechen") << "Cancel" << false << false;
    }
    void oeffnenBeiGleichnamigerFragt()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, kopie);
        QFETCH(bool, vorhandeneAktiv);
        Umgebung u;
        // This playlist is created first and is therefore active when the tab opens. It makes the
        // outcomes distinguishable: after cancelling it is still active, after opening the
        // existing one it is not.
        const int erste = u.t->playlistErstellen(QStringLiteral("Abend"));
        const int vorhanden = u.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        const QString bild = u.bildDatei(QStringLiteral("a.png"));
        const QString datei = u.playlistDatei(QStringLiteral("g.lumenviaplaylist"), {dateiZeile(bild, 7)},
                                              QStringLiteral("Gottesdienst"), true, true);
        u.oeffnen();
        QCOMPARE(u.tab->aktivePlaylistId(), erste);
        u.dialoge.dann(DialogAntworten::datei(datei));
        u.dialoge.dann(DialogAntworten::knopf(antwort));
        u.klicken(QStringLiteral("📂"));

        QCOMPARE(u.dialoge.titel(),
                 QStringList({QStringLiteral("Playlist öffnen"), QStringLiteral("Playlist schon vorhanden")}));
        const DialogAntworten::Gesehen& frage = u.dialoge.gesehen[1];
        QCOMPARE(frage.text, QStringLiteral("Eine Playlist \"Gottesdienst\" gibt es hier schon.\nSoll die vorhandene "
                                            "Playlist geöffnet werden, oder soll der Inhalt der Datei als Kopie "
                                            "\"Gottesdienst (2)\" importiert werden?"));
        // One button for each of the three answers in the data table.
        QCOMPARE(frage.eintraege.size(), 3);
        QCOMPARE(u.playlistsNamens(QStringLiteral("Gottesdienst")), 1);
        QCOMPARE(u.playlistsNamens(QStringLiteral("Gottesdienst (2)")), kopie ? 1 : 0);
        // The existing playlist stays empty for all three answers, so the file's row is not mixed
        // into it, not even when the operator chooses to open it.
        QCOMPARE(u.zeilenIn(vorhanden), 0);
        // The picture is counted by its path. One hit for the copy and none for the other two
        // answers shows that the question comes before the rows are read.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt WHERE dateipfad = '%1'").arg(bild)).toInt(),
                 kopie ? 1 : 0);
        if (kopie) {
            QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Gottesdienst (2)"));
            QCOMPARE(u.modell()->rowCount(), 1);
        } else {
            // Reached for two of the data rows: with "Vorhandene öffnen" the existing playlist is
            // active, with "Cancel" the first one still is.
            QCOMPARE(u.tab->aktivePlaylistId(), vorhandeneAktiv ? vorhanden : erste);
        }
    }

    // The file exists but is not valid JSON. The error is shown after the file dialog, and the
    // database, empty at the start, still has no playlist, not even an unfilled one.
    void unlesbareDateiFuegtNichtsHinzu()
    {
        Umgebung u;
        const QString datei = u.pfad(QStringLiteral("kaputt.lumenviaplaylist"));
        QVERIFY(TestMedien::dateiSchreiben(datei, "{ nicht json"));
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::datei(datei));
        u.klicken(QStringLiteral("📂"));
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist öffnen"), QStringLiteral("Fehler")}));
        QVERIFY(u.dialoge.gesehen[1].text.startsWith(QStringLiteral("Playlist konnte nicht geöffnet werden: ")));
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM playlist")).toInt(), 0);
    }

    // Without an active playlist there is nothing to append to, so the append question is left
    // out. The name is free as well, so the name question does not come either, and the playlist
    // is created at once under the name in the file.
    void ablegenOhnePlaylistLegtSieOhneFrageAn()
    {
        Umgebung u;
        const QString datei = u.playlistDatei(QStringLiteral("x.lumenviaplaylist"),
                                              {dateiZeile(u.bildDatei(QStringLiteral("a.png")))});
        u.oeffnen();
        u.ablegen(datei);
        QVERIFY(u.dialoge.gesehen.isEmpty());
        QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Aus Datei"));
        QCOMPARE(u.modell()->rowCount(), 1);
    }

    // Appends a file with a picture and a placeholder to a playlist that already holds one row,
    // and checks which values of the file arrive and which settings of the target stay as they
    // were.
    void ablegenUndAnhaengen()
    {
        Umgebung u;
        const int id = u.t->playlistErstellen(QStringLiteral("Abend"));
        const QString vorher = u.bildDatei(QStringLiteral("vorher.png"));
        u.t->playlistEintragHinzufuegen(id, u.importer.importiereDatei(vorher));
        const QString a = u.bildDatei(QStringLiteral("a.png"));
        const QString datei = u.playlistDatei(
            QStringLiteral("x.LUMENVIAPLAYLIST"),
            {dateiZeile(a, 5, QStringLiteral("Begrüßung"), QStringLiteral("leise")),
             QJsonObject{{QStringLiteral("eintragsart"), QStringLiteral("platzhalter")},
                         {QStringLiteral("beschriftung"), QStringLiteral("Lied")},
                         {QStringLiteral("textfarbe"), QStringLiteral("rot")},
                         {QStringLiteral("notiz"), QStringLiteral("Gitarre")}}},
            QStringLiteral("<i>Fremd</i>"), true, true);
        u.oeffnen();
        QSignalSpy inhalt(u.tab.get(), &PlaylistEditorView::playlistInhaltGeaendert);
        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("An aktuelle anhängen")));
        u.ablegen(datei);

        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist einfügen")}));
        QStringList knoepfe = u.dialoge.gesehen[0].eintraege;
        // Sorted before comparing, because Qt arranges the buttons of a message box differently
        // from platform to platform.
        knoepfe.sort();
        QCOMPARE(knoepfe, QStringList({QStringLiteral("Als neue Playlist"), QStringLiteral("An aktuelle anhängen"),
                                       QStringLiteral("Cancel")}));
        QVERIFY(u.dialoge.gesehen[0].text.startsWith(QStringLiteral("Die Playlist \"<i>Fremd</i>\" wurde abgelegt.\n")));
        QCOMPARE(u.tab->aktivePlaylistId(), id);
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM playlist")).toInt(), 1);
        // The file has both flags on, yet the playlist keeps its own "00": appending takes over
        // rows, not the file's name or playback settings.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT loop || automatische_wiedergabe FROM playlist WHERE id = %1").arg(id))
                     .toString(),
                 QStringLiteral("00"));
        // One row from before plus two from the file. The new ones follow behind, so the picture
        // is at index 1 and the placeholder at index 2.
        QCOMPARE(u.modell()->rowCount(), 3);
        QVERIFY(!inhalt.isEmpty());
        const PlaylistEintrag bild = u.modell()->eintragBeiIndex(1);
        QCOMPARE(bild.dateipfad, a);
        QCOMPARE(bild.eigenerName, QStringLiteral("Begrüßung"));
        QCOMPARE(bild.notiz, QStringLiteral("leise"));
        QCOMPARE(bild.anzeigedauerSekunden, 5.0);
        // dateiZeile writes "fade" for this row, but the appended picture has "cut". The
        // transition is thus not taken over as it stands in the file, unlike name, note and
        // duration.
        QCOMPARE(bild.uebergangseffekt, QStringLiteral("cut"));
        const PlaylistEintrag platzhalter = u.modell()->eintragBeiIndex(2);
        QCOMPARE(platzhalter.eintragsart, QStringLiteral("platzhalter"));
        QCOMPARE(platzhalter.beschriftung, QStringLiteral("Lied"));
        QCOMPARE(platzhalter.textfarbe, QStringLiteral("rot"));
        QCOMPARE(platzhalter.notiz, QStringLiteral("Gitarre"));
    }

    // The active playlist has a row whose file is gone. Opening the tab reports this in a dialog;
    // appending checks the playlist again but reports through the meldung signal, so no second
    // check dialog interrupts the operator.
    void anhaengenPrueftDieAktivePlaylist()
    {
        Umgebung u;
        const int id = u.t->playlistErstellen(QStringLiteral("Abend"));
        u.t->playlistEintragHinzufuegen(id, u.importer.importiereDatei(u.bildDatei(QStringLiteral("weg.png"))));
        // The picture has to be imported before it is deleted, so that the library knows it and
        // the row points to a file that is no longer there.
        QVERIFY(QFile::remove(u.pfad(QStringLiteral("weg.png"))));
        const QString datei = u.playlistDatei(QStringLiteral("x.lumenviaplaylist"),
                                              {dateiZeile(u.bildDatei(QStringLiteral("a.png")))});
        u.oeffnen();
        // The first choice of the playlist already showed the check once.
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist geprüft")}));
        QSignalSpy meldungen(u.tab.get(), &PlaylistEditorView::meldung);
        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("An aktuelle anhängen")));
        u.ablegen(datei);
        QCOMPARE(u.dialoge.titel(),
                 QStringList({QStringLiteral("Playlist geprüft"), QStringLiteral("Playlist einfügen")}));
        QCOMPARE(meldungen.size(), 1);
        // One entry out of two: the old row still lacks its file, while the appended picture
        // exists.
        QCOMPARE(meldungen[0][0].toString(), QStringLiteral("Ein Eintrag dieser Playlist ist nicht abspielbar."));
        QCOMPARE(u.modell()->rowCount(), 2);
    }

    // Saved on one computer, a picture moved, opened in a fresh library.
    void weitergabeAnEinenAnderenRechner()
    {
        // The files outlive the first computer's library and its dialog answers.
        QTemporaryDir platte;
        const auto auf = [&platte](const QString& name) { return QDir(platte.path()).filePath(name); };
        const QString bild1 = auf(QStringLiteral("medien/eins.png"));
        const QString bild2 = auf(QStringLiteral("medien/zwei.png"));
        const QString pdf = auf(QStringLiteral("medien/ablauf.pdf"));
        const QString datei = auf(QStringLiteral("sonntag.lumenviaplaylist"));
        const QString verschoben = auf(QStringLiteral("neu/zwei.png"));
        // Both folders are needed up front: the media files go into the first, and QFile::rename
        // later moves a picture into the second without creating it.
        QVERIFY(QDir().mkpath(auf(QStringLiteral("medien"))) && QDir().mkpath(auf(QStringLiteral("neu"))));
        QVERIFY(TestMedien::bildSchreiben(bild1, QSize(64, 48), Qt::blue));
        QVERIFY(TestMedien::bildSchreiben(bild2, QSize(64, 48), Qt::green));
        QVERIFY(TestMedien::pdfSchreiben(pdf, 2));
        {
            // The first computer, limited to this block so that its tab and database are gone
            // before the second one starts. It saves four rows in this order: a picture with a
            // note, a placeholder, a PDF and a picture shown for 8 seconds.
            Umgebung quelle;
            const int id = quelle.t->playlistErstellen(QStringLiteral("Sonntag"));
            const int e1 = quelle.t->playlistEintragHinzufuegen(id, quelle.importer.importiereDatei(bild1));
            quelle.t->playlistEintragNotizSetzen(e1, QStringLiteral("langsam"));
            quelle.t->playlistGliederungHinzufuegen(id, QStringLiteral("platzhalter"), QStringLiteral("Predigt"));
            quelle.t->playlistEintragHinzufuegen(id, quelle.importer.importiereDatei(pdf));
            const int e2 = quelle.t->playlistEintragHinzufuegen(id, quelle.importer.importiereDatei(bild2));
            quelle.t->playlistEintragAnzeigedauerSetzen(e2, 8);
            quelle.oeffnen();
            quelle.dialoge.dann(DialogAntworten::datei(datei));
            quelle.klicken(QStringLiteral("💾"));
            // Just the save dialog: all four rows can go into the file, so there is no notice
            // about left-out entries.
            QCOMPARE(quelle.dialoge.titel(), QStringList({QStringLiteral("Playlist speichern unter")}));
        }
        // Moved after saving, so the file still names the old path and the second computer cannot
        // find zwei.png there.
        QVERIFY(QFile::rename(bild2, verschoben));

        Umgebung ziel;
        ziel.oeffnen();
        ziel.dialoge.dann(DialogAntworten::datei(datei));
        // One entry is missing, so it is at index 0 of the dialog's list, although it is the
        // fourth row of the playlist.
        ziel.dialoge.dann(fehlendeAufloesen(ziel.dialoge, {{0, verschoben}}, true));
        ziel.klicken(QStringLiteral("📂"));
        QCOMPARE(ziel.dialoge.titel(),
                 QStringList({QStringLiteral("Playlist öffnen"), QStringLiteral("Nicht auffindbare Playlist-Einträge"),
                              QStringLiteral("Ersatzdatei für \"zwei.png\" wählen")}));
        const int neu = ziel.tab->aktivePlaylistId();
        QCOMPARE(ziel.auswahl()->currentText(), QStringLiteral("Sonntag"));
        // Three paths for four rows, as the placeholder has none. The relinked picture is added
        // last, which here is also its old place.
        QCOMPARE(ziel.pfadeIn(neu), QStringList({bild1, pdf, verschoben}));
        QCOMPARE(ziel.modell()->rowCount(), 4);
        QCOMPARE(ziel.modell()->eintragBeiIndex(0).notiz, QStringLiteral("langsam"));
        QCOMPARE(ziel.modell()->eintragBeiIndex(1).beschriftung, QStringLiteral("Predigt"));
        // The 8 seconds come from the file and survive the relinking to the new path.
        QCOMPARE(ziel.modell()->eintragBeiIndex(3).anzeigedauerSekunden, 8.0);
        // Everything can be played: the check finds nothing but perhaps thumbnails.
        PlaylistPruefer pruefer(&ziel.t.db());
        QVERIFY(PlaylistPruefer::kurzfassung(pruefer.pruefen(ziel.t->playlistEintraegeLaden(neu))).isEmpty());
    }

    void abbrechenBeimAnhaengenFuegtNichtsHinzu_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Escape") << true;
    }
    // Cancels the append question once with the button and once with Escape; both must leave the
    // playlist unchanged. A drop reads the file's rows before it asks, so the picture is in the
    // library even after cancelling. That differs from opening a file whose name is taken, where
    // the question comes first.
    void abbrechenBeimAnhaengenFuegtNichtsHinzu()
    {
        QFETCH(bool, escape);
        Umgebung u;
        const int id = u.t->playlistErstellen(QStringLiteral("Abend"));
        const QString a = u.bildDatei(QStringLiteral("a.png"));
        const QString datei = u.playlistDatei(QStringLiteral("x.lumenviaplaylist"), {dateiZeile(a)});
        u.oeffnen();
        if (escape)
            u.dialoge.dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        else
            u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Cancel));
        u.ablegen(datei);
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist einfügen")}));
        // Still one playlist: a cancelled append must not turn into a new playlist instead.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM playlist")).toInt(), 1);
        QCOMPARE(u.zeilenIn(id), 0);
        // What the reader took into the library stays there.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt WHERE dateipfad = '%1'").arg(a)).toInt(), 1);
    }

    // The dropped file's name is free, so choosing a new playlist creates "Morgen" directly. The
    // playlist that was active before gets no rows.
    void alsNeuePlaylistBeimAblegen()
    {
        Umgebung u;
        const int id = u.t->playlistErstellen(QStringLiteral("Abend"));
        const QString datei = u.playlistDatei(QStringLiteral("x.lumenviaplaylist"),
                                              {dateiZeile(u.bildDatei(QStringLiteral("a.png")))},
                                              QStringLiteral("Morgen"), true, false);
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("Als neue Playlist")));
        u.ablegen(datei);
        QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Morgen"));
        QCOMPARE(u.zeilenIn(id), 0);
        QCOMPARE(u.modell()->rowCount(), 1);
    }

    // A dropped file of the active playlist's name, taken as a new playlist:
    // the name question follows the append question.
    void alsNeuePlaylistBeimAblegenMitGleichemNamen()
    {
        Umgebung u;
        const int id = u.t->playlistErstellen(QStringLiteral("Abend"));
        const QString datei = u.playlistDatei(QStringLiteral("x.lumenviaplaylist"),
                                              {dateiZeile(u.bildDatei(QStringLiteral("a.png")))},
                                              QStringLiteral("Abend"));
        u.oeffnen();
        // The answers are used in the order in which they are queued, so they have to follow the
        // order of the two questions.
        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("Als neue Playlist")));
        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("Als Kopie importieren")));
        u.ablegen(datei);
        QCOMPARE(u.dialoge.titel(),
                 QStringList({QStringLiteral("Playlist einfügen"), QStringLiteral("Playlist schon vorhanden")}));
        QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Abend (2)"));
        QCOMPARE(u.zeilenIn(id), 0);
        QCOMPARE(u.modell()->rowCount(), 1);
    }

    // Two rows whose files moved away; the operator points one of them to
    // its new place, and that one comes last.
    void aufgeloesterEintragKommtAnsEnde()
    {
        Umgebung u;
        const QString bleibt = u.bildDatei(QStringLiteral("bleibt.png"));
        const QString neuerOrt = u.bildDatei(QStringLiteral("neu/weg1.png"));
        // The paths of weg1 and weg2 are only put together, no file is written there, so both rows
        // count as missing. The row of bleibt.png is found at once.
        const QString datei = u.playlistDatei(
            QStringLiteral("x.lumenviaplaylist"),
            {dateiZeile(u.pfad(QStringLiteral("weg1.png")), 4, QStringLiteral("Eigen"), QStringLiteral("Notiz")),
             dateiZeile(bleibt), dateiZeile(u.pfad(QStringLiteral("weg2.png")), 9)});
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::datei(datei));
        u.dialoge.dann(fehlendeAufloesen(u.dialoge, {{0, neuerOrt}}, true));
        u.klicken(QStringLiteral("📂"));

        QCOMPARE(u.dialoge.titel(),
                 QStringList({QStringLiteral("Playlist öffnen"), QStringLiteral("Nicht auffindbare Playlist-Einträge"),
                              QStringLiteral("Ersatzdatei für \"weg1.png\" wählen")}));
        const int id = u.tab->aktivePlaylistId();
        // The file's order is weg1, bleibt, weg2. The row found at once goes in first and the
        // relinked one behind it; weg2 stays unresolved and is not in the playlist at all.
        QCOMPARE(u.pfadeIn(id), QStringList({bleibt, neuerOrt}));
        const PlaylistEintrag neu = u.modell()->eintragBeiIndex(1);
        QCOMPARE(neu.anzeigedauerSekunden, 4.0);
        // The file's row had the own name "Eigen" and the note "Notiz". A relinked row keeps its 4
        // seconds but not these two, while a row found at once keeps all three, as
        // ablegenUndAnhaengen checks.
        QVERIFY(neu.eigenerName.isEmpty());
        QVERIFY(neu.notiz.isEmpty());
    }

    void escapeNachZweiAufloesungenHaengtBeideAn()
    {
        Umgebung u;
        const QString neu1 = u.bildDatei(QStringLiteral("neu/weg1.png"));
        const QString neu2 = u.bildDatei(QStringLiteral("neu/weg2.png"), Qt::red);
        const QString datei = u.playlistDatei(
            QStringLiteral("x.lumenviaplaylist"),
            {dateiZeile(u.pfad(QStringLiteral("weg1.png"))), dateiZeile(u.pfad(QStringLiteral("weg2.png"))),
             dateiZeile(u.pfad(QStringLiteral("weg3.png")))});
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::datei(datei));
        // The second row first; the first keeps its row number.
        u.dialoge.dann(fehlendeAufloesen(u.dialoge, {{1, neu2}, {0, neu1}}, false));
        u.klicken(QStringLiteral("📂"));
        // The list starts as weg1, weg2, weg3. Relinking index 1 takes weg2 out, and index 0 is
        // then still weg1. The rows are appended in the order of relinking and not of the file,
        // and Escape discards only the unresolved weg3, not the two already done.
        QCOMPARE(u.pfadeIn(u.tab->aktivePlaylistId()), QStringList({neu2, neu1}));
    }

    void fehlendeListeZeigtModulEintraegeGesperrt()
    {
        Umgebung u;
        const QList<Fehlend> fehlende = [&] {
            Fehlend virtuell;
            // The "%2" in both titles catches chained QString::arg calls: if the title were
            // inserted first, the next call would replace the "%2" inside it as well.
            virtuell.titel = QStringLiteral("Ansage %2");
            virtuell.medientyp = Medientyp::Vermeldung;
            virtuell.virtuell = true;
            Fehlend datei;
            datei.titel = QStringLiteral("Bild %2");
            datei.dateipfad = QStringLiteral("/weg/bild.png");
            datei.medientyp = Medientyp::Standbild;
            return QList<Fehlend>{virtuell, datei};
        }();
        PlaylistFehlendeEintraegeDialog dialog(&u.t.db(), &u.importer, fehlende);
        auto* liste = dialog.findChild<QListWidget*>();
        QCOMPARE(liste->count(), 2);
        // Here arg replaces the "%1" alone, as it fills the lowest number present, so the title's
        // "%2" stays in the expected text.
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Ansage %2 (%1 - manuell im Modul neu hinzufügen)")
                                             .arg(medientypDisplayName(Medientyp::Vermeldung)));
        // A module entry has no file the operator could point to, so its row is shown for
        // information but cannot be chosen. The file entry below it stays enabled.
        QVERIFY(!(liste->item(0)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Bild %2 (gesucht unter: /weg/bild.png)"));
        QVERIFY(liste->item(1)->flags() & Qt::ItemIsEnabled);

        // Choosing on the disabled row asks for nothing.
        liste->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        liste->setCurrentItem(liste->item(0));
        knopfIn(&dialog, QStringLiteral("Datei für markierten Eintrag auswählen..."))->click();
        // Gives the event loop time to show a dialog that opens late; without the wait the empty
        // list of seen dialogs would prove little.
        QTest::qWait(30);
        QVERIFY(u.dialoge.gesehen.isEmpty());
        QVERIFY(dialog.aufgeloest.isEmpty());
    }

    // The file's only row is an overview that cannot be rebuilt. The playlist is still created and
    // becomes active, but after "Fertig" it has no rows.
    void nurModulEintraegeHaengenNichtsAn()
    {
        Umgebung u;
        const QString datei = u.playlistDatei(QStringLiteral("x.lumenviaplaylist"),
                                              {leereUebersichtsZeile(QStringLiteral("Ansage"))});
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::datei(datei));
        // Clicks directly, without the delay used in fehlendeAufloesen, because this button opens
        // no further dialog that would need an answer.
        u.dialoge.dann([](QWidget* w) { knopfIn(w, QStringLiteral("Fertig"))->click(); });
        u.klicken(QStringLiteral("📂"));
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist öffnen"),
                                                 QStringLiteral("Nicht auffindbare Playlist-Einträge")}));
        QCOMPARE(u.zeilenIn(u.tab->aktivePlaylistId()), 0);
    }

    void unverknuepfbareDateiBleibtInDerListe()
    {
        Umgebung u;
        // The file exists, so the file dialog can return it, but neither its extension nor its
        // content is that of a medium.
        const QString unbekannt = u.pfad(QStringLiteral("text.xyz"));
        QVERIFY(TestMedien::dateiSchreiben(unbekannt, "kein Medium"));
        Fehlend f;
        f.titel = QStringLiteral("Bild");
        f.dateipfad = QStringLiteral("/weg/bild.png");
        f.medientyp = Medientyp::Standbild;
        PlaylistFehlendeEintraegeDialog dialog(&u.t.db(), &u.importer, {f});
        auto* liste = dialog.findChild<QListWidget*>();
        liste->setCurrentRow(0);
        u.dialoge.dann(DialogAntworten::datei(unbekannt));
        knopfIn(&dialog, QStringLiteral("Datei für markierten Eintrag auswählen..."))->click();
        // Only the file dialog has a prepared answer. The error message is the second dialog, and
        // the check keeps trying until it has been recorded.
        QTRY_COMPARE(u.dialoge.gesehen.size(), 2);
        QCOMPARE(u.dialoge.gesehen[1].titel, QStringLiteral("Fehler"));
        QVERIFY(u.dialoge.gesehen[1].text.startsWith(QStringLiteral("Datei konnte nicht verknüpft werden: ")));
        // The failed entry stays in the list and nothing is noted as resolved, so the operator can
        // choose another file for it.
        QCOMPARE(liste->count(), 1);
        QVERIFY(dialog.aufgeloest.isEmpty());
    }

    void vorhandenesMediumWirdOhneImportVerknuepft()
    {
        Umgebung u;
        const QString bild = u.bildDatei(QStringLiteral("da.png"));
        const int vorhanden = u.importer.importiereDatei(bild);
        Fehlend f;
        f.titel = QStringLiteral("Bild");
        f.dateipfad = QStringLiteral("/weg/bild.png");
        f.medientyp = Medientyp::Standbild;
        // Deliberately different from the entry's list row, which is 0, so the check further down
        // can tell the two numbers apart.
        f.position = 3;
        PlaylistFehlendeEintraegeDialog dialog(&u.t.db(), &u.importer, {f});
        dialog.findChild<QListWidget*>()->setCurrentRow(0);
        u.dialoge.dann(DialogAntworten::datei(bild));
        knopfIn(&dialog, QStringLiteral("Datei für markierten Eintrag auswählen..."))->click();
        QCOMPARE(dialog.aufgeloest.size(), 1);
        // The first half of the pair is the position the missing entry came with, 3, and not its
        // row in the dialog. The second half is the new entry, pointing to the medium imported at
        // the start.
        QCOMPARE(dialog.aufgeloest[0].first, 3);
        QCOMPARE(dialog.aufgeloest[0].second.medienobjektId, vorhanden);
        QCOMPARE(dialog.findChild<QListWidget*>()->count(), 0);
        // Still one media object: the chosen path is already in the library, so the entry is
        // linked to it and no second record is created.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt")).toInt(), 1);
    }
};

// Provides main with a QApplication, which the widgets need. The include below it is required
// because the Q_OBJECT class is defined in a .cpp file, so its generated code has to be compiled
// in here.
QTEST_MAIN(TstPlaylistDateiFluss)
#include "tst_playlistdateifluss.moc"
