/*
 * Drives a PlaylistEditorView as an operator would and compares what the tab shows, which signals
 * it sends and what the database holds. A test stores its playlists and entries first and then
 * opens the tab, because the tab takes its starting state from the database. Answers to dialogs
 * are queued before the click, key or drop that opens them, and the dialogs seen are recorded for
 * later checks. Two further fixtures of the tab's surroundings appear near the end: real playback
 * with an output window, and a catalogue on a disk that can be filled.
 */
#include "media/livemarkierung.h"
#include "output/displaymanager.h"
#include "output/displaywindow.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/testmedien.h"
#include "support/dialogantworten.h"
#include "app/speicherplatz.h"
#include "playlist/flextextview.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistlogik.h"
#include "playlist/playlistmodel.h"
#include "playlist/playlistpruefhilfe.h"
#include "database/wiedergabeschreiber.h"
#include "playlist/playbackcontroller.h"
#include "playlist/wiedergabesteuerungview.h"
#include "support/sqlsonde.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"
#include "support/geschrieben.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QUrl>

#include <memory>

using pruefhilfe::medium;

namespace {

// Serves warnungen() as the title to count. It has to match the box's title exactly, otherwise the
// tests that expect no box would pass without having looked at anything.
const QString anzeigedauerFehlt = QStringLiteral("Anzeigedauer fehlt");

// A fresh database with an importer, and a playlist tab on it.
struct Umgebung
{
    // The order of the members counts. The importer is built from the database and the temporary
    // folder above it, and the tab gets pointers to both database and importer. C++ destroys
    // members from the bottom up, so the tab goes before the things it points to.
    TestDatenbank t;
    // Opened on the path of the database file, so the tests can read and change rows with plain
    // SQL, past the tab and its model.
    SqlSonde s{t.pfad()};
    QTemporaryDir ablage;
    MediaImporter importer{&t.db(), QDir(ablage.path()).filePath(QStringLiteral("thumbnails"))};
    // Empty until oeffnen() has run. The helpers below that look for widgets dereference it
    // without a check, so they may only be called afterwards.
    std::unique_ptr<PlaylistEditorView> tab;
    // Answers queued with dann() are used up in order, one for each dialog or menu. A dialog that
    // comes without a queued answer is still recorded in gesehen, which some tests use to look at
    // a menu without choosing from it.
    DialogAntworten dialoge;

    int playlist(const QString& name) { return t->playlistErstellen(name); }
    // A picture has no length of its own, so its entry counts as one without display time until a
    // test sets one. The warnings about display times rest on this.
    int bild(const QString& titel) { return mitDatei(medium(t.db(), s, Medientyp::Standbild, titel), titel); }
    // The length is in seconds: a video of 12 is shown as "Intro (12.0 s)". An entry with such a
    // length needs no display time.
    int video(const QString& titel, double laenge)
    {
        return mitDatei(medium(t.db(), s, Medientyp::Video, titel, laenge), titel);
    }
    // The title doubles as the file name, so a test can work out the path of a row's file from its
    // title alone, as liveRahmen() does. Two objects with the same title would share one file.
    QString medienpfad(const QString& titel) const
    {
        return QDir(ablage.path()).filePath(QStringLiteral("medien/") + titel);
    }
    // A file at the object's path, so the tab's check of a chosen playlist
    // finds nothing to report.
    int mitDatei(int id, const QString& titel)
    {
        const QString pfad = medienpfad(titel);
        // The temporary folder starts out empty, so the subfolder has to exist before a file can
        // be written into it. mkpath() also succeeds when the folder is already there, which makes
        // repeated calls harmless.
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        TestMedien::dateiSchreiben(pfad, QByteArrayLiteral("x"));
        GESCHRIEBEN(t->medienobjektDateipfadSetzen(id, pfad, 1));
        return id;
    }
    int eintrag(int playlistId, int medienobjektId) { return t->playlistEintragHinzufuegen(playlistId, medienobjektId); }
    // Adds a row that has no media object behind it. The kind is the stored word, "trennlinie" or
    // "platzhalter", and the label may be left out.
    int gliederung(int playlistId, const char* art, const QString& beschriftung = QString())
    {
        return t->playlistGliederungHinzufuegen(playlistId, QString::fromLatin1(art), beschriftung);
    }

    // Builds the tab anew from what the database holds at this moment. Settings, the last playlist
    // and rows that should be there from the start have to be stored before this call; a playlist
    // added later needs playlistsNeuLaden(). The fixed height leaves room below a handful of rows,
    // which leererPlatz() relies on.
    PlaylistEditorView* oeffnen()
    {
        tab = std::make_unique<PlaylistEditorView>(&t.db(), &importer);
        tab->resize(420, 700);
        tab->show();
        // Row rectangles and grabbed pixels are only meaningful once the window has been laid out.
        // If it is not exposed in time the test goes on with a warning, which then explains odd
        // positions in the log.
        if (!QTest::qWaitForWindowExposed(tab.get()))
            qWarning("Reiter nicht sichtbar");
        return tab.get();
    }

    PlaylistListe* liste() { return tab->findChild<PlaylistListe*>(QStringLiteral("playlistListe")); }
    // Gives null when the list carries a model of another type, since qobject_cast checks the real
    // class.
    PlaylistModel* modell() { return qobject_cast<PlaylistModel*>(liste()->model()); }
    QComboBox* auswahl() { return tab->findChild<QComboBox*>(QStringLiteral("playlistAuswahl")); }
    // Finds a button by its whole label, which for the header buttons is a glyph. Null comes back
    // when no label matches; kopfzeile() checks for that, so a changed glyph is reported there by
    // name.
    QPushButton* knopf(const QString& text)
    {
        for (QPushButton* k : tab->findChildren<QPushButton*>()) {
            if (k->text() == text)
                return k;
        }
        return nullptr;
    }
    // Compares only the beginning of the label, so a test keeps working when more words follow.
    // The beginning has to be unambiguous, because the first match is returned.
    QCheckBox* schalter(const QString& textAnfang)
    {
        for (QCheckBox* c : tab->findChildren<QCheckBox*>()) {
            if (c->text().startsWith(textAnfang))
                return c;
        }
        return nullptr;
    }

    // The ids of the rows as the tab shows them and as they are stored.
    QList<int> gezeigteIds()
    {
        QList<int> ids;
        for (int i = 0; i < modell()->rowCount(); ++i)
            ids << modell()->eintragBeiIndex(i).id;
        return ids;
    }
    QList<int> gespeicherteIds(int playlistId)
    {
        QList<int> ids;
        // Sorting by position is what makes the comparison with gezeigteIds() worth something: the
        // two lists agree only if the stored positions follow the shown order, not merely if the
        // same entries exist.
        for (const QString& id : s.liste(QStringLiteral("SELECT id FROM playlist_eintrag WHERE playlist_id = %1 "
                                                        "ORDER BY position").arg(playlistId)))
            ids << id.toInt();
        return ids;
    }
    // Asks the model for its display text, so the result contains what the model makes of a title:
    // an own name in its place, or a duration behind it. For the bare title the tests read
    // eintragBeiIndex() instead.
    QStringList gezeigteTexte()
    {
        QStringList texte;
        for (int i = 0; i < modell()->rowCount(); ++i)
            texte << modell()->data(modell()->index(i)).toString();
        return texte;
    }

    // In coordinates of the viewport, which is what indexAt() and the context menu signal of an
    // item view work with.
    QPoint mitteVon(int zeile) { return liste()->visualRect(modell()->index(zeile)).center(); }
    // Four pixels above the lower edge of the viewport. The place is empty only as long as the
    // rows do not reach down there, so tests using it keep their lists short.
    QPoint leererPlatz() { return QPoint(10, liste()->viewport()->height() - 4); }
    // As a right click does: the row under the pointer becomes current, then
    // the menu is asked for.
    void kontextmenue(const QPoint& pos)
    {
        // Over empty space indexAt() gives an invalid index, and the current row is then left as
        // it was instead of being cleared.
        const QModelIndex index = liste()->indexAt(pos);
        if (index.isValid())
            liste()->setCurrentIndex(index);
        emit liste()->customContextMenuRequested(pos);
    }

    // Counts all boxes with this title since the fixture was built. The number is not reset
    // between steps, so a later check that still expects 1 says that no further box has come.
    int warnungen(const QString& titel)
    {
        return static_cast<int>(dialoge.titel().count(titel));
    }
};

// Builds what the media library hands over in a drag: the ids as text, separated by commas. The
// text is passed on unchecked, so a test can also put in gaps and nonsense. The caller owns the
// returned object.
QMimeData* bibliotheksDaten(const QString& ids)
{
    auto* daten = new QMimeData;
    daten->setData(MediaLibraryModel::MimeTypMedienobjektId, ids.toUtf8());
    return daten;
}

// Drops on the tab the way the window system hands them over: enter, then drop.
bool fallenLassen(QWidget* ziel, QMimeData* daten, const QPoint& pos = QPoint(20, 20))
{
    // The enter event is needed even though its result is not looked at: QApplication remembers
    // the widget that accepted it and delivers the drop there. Without it the drop would have no
    // target.
    QDragEnterEvent rein(pos, Qt::CopyAction | Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &rein);
    // The result is that of the drop alone. The mime data stays with the caller and has to live
    // until both events have been handled.
    QDropEvent ab(QPointF(pos), Qt::CopyAction | Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ab);
    return ab.isAccepted();
}

// A list "Gottesdienst" of the pictures "Begrüßung" and "Lied" in a
// catalogue on a disk of its own, which a test can fill.
struct VollePlatte
{
    // Built from top to bottom, each on the one before: the folder, the disk inside it, the
    // database on that disk. Destruction runs the other way, so the database goes before the disk
    // it lies on. The importer's thumbnails get a folder of their own outside the small disk.
    QTemporaryDir ort;
    VollerDatentraeger platte{QDir(ort.path()).filePath(QStringLiteral("daten")), 4096};
    TestDatenbank t{platte.ordner()};
    QTemporaryDir ablage;
    MediaImporter importer{&t.db(), QDir(ablage.path()).filePath(QStringLiteral("thumbnails"))};
    // Stays at -1, with no entries, when the constructor returned early.
    int liste = -1;
    // Entry ids in list order: index 0 is "Begrüßung", index 1 is "Lied".
    QList<int> eintraege;

    // A constructor cannot skip a test, so it just stops when the disk or the database is not
    // available. The tests therefore have to check both before they touch the entries; at(0) on
    // the empty list would be out of range.
    VollePlatte()
    {
        if (!platte.aktiv() || !t.offen())
            return;
        // Lives only until the constructor ends, so it is gone before a test fills the disk. The
        // pictures are made with medium() alone, without mitDatei(), which is why the tab has
        // something to report when this list is chosen.
        SqlSonde s(t.pfad());
        liste = t->playlistErstellen(QStringLiteral("Gottesdienst"));
        for (const QString& titel : {QStringLiteral("Begrüßung"), QStringLiteral("Lied")})
            eintraege << t->playlistEintragHinzufuegen(liste, medium(t.db(), s, Medientyp::Standbild, titel));
    }
};

} // namespace

// Qt Test calls the private slots one after another. A slot ending in _data fills a table, and the
// slot of the same name without that ending runs once per row of it, fetching the columns by name
// and type. Each test builds its own database, so none depends on what an earlier one left behind.
class TstPlaylistEditor : public QObject
{
    Q_OBJECT

private slots:
    // --- Playlists ---------------------------------------------------------------

    void leereDatenbank()
    {
        Umgebung u;
        PlaylistEditorView* tab = u.oeffnen();
        QCOMPARE(u.auswahl()->count(), 0);
        QCOMPARE(tab->aktivePlaylistId(), -1);
        auto* gesamt = tab->findChild<QLabel*>(QStringLiteral("playlistGesamtdauer"));
        QCOMPARE(gesamt->text(), QStringLiteral("Keine abspielbaren Einträge."));
        QVERIFY(gesamt->property("hinweis").toBool());
        QVERIFY(tab->findChild<QLabel*>(QStringLiteral("playlistTipps"))->isVisibleTo(tab));

        // Attached after opening, so it sees only what the reload below sends. The number of
        // messages is left open, but whatever comes must say that no entry is marked: id -1 with
        // no name and no note.
        QSignalSpy markiert(tab, &PlaylistEditorView::eintragMarkiert);
        tab->playlistsNeuLaden(-1);
        QVERIFY(!markiert.isEmpty());
        for (const QVariantList& meldung : std::as_const(markiert))
            QCOMPARE(meldung, (QVariantList{-1, QString(), QString()}));

        // Operations that need a playlist say so instead of doing anything.
        u.dialoge.dann(DialogAntworten::abbrechen());
        u.knopf(QStringLiteral("🖼"))->click();
        QCOMPARE(u.dialoge.titel(), QStringList{QStringLiteral("Keine Playlist")});
        QCOMPARE(u.dialoge.gesehen.first().text, QStringLiteral("Bitte zuerst eine Playlist auswählen."));
        // The menu on the empty list gets no answer. It counts as the second dialog seen, after
        // the box about the playlist.
        u.kontextmenue(u.leererPlatz());
        QTRY_COMPARE(u.dialoge.gesehen.size(), 2);
    }

    // Three tries with the same button: cancelled, confirmed without a name, confirmed with
    // "Abend". Only the last may create a playlist, so the chooser goes from 1 to 2 and the change
    // is announced once over all three.
    void neuePlaylist()
    {
        Umgebung u;
        u.playlist(QStringLiteral("Morgen"));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy aktiv(tab, &PlaylistEditorView::aktivePlaylistGeaendert);

        u.dialoge.dann(DialogAntworten::abbrechen());
        u.knopf(QStringLiteral("✚"))->click();
        u.dialoge.dann(DialogAntworten::text(QString()));
        u.knopf(QStringLiteral("✚"))->click();
        QCOMPARE(u.auswahl()->count(), 1);
        QCOMPARE(u.dialoge.gesehen.first().titel, QStringLiteral("Neue Playlist"));
        QCOMPARE(u.dialoge.gesehen.first().text, QStringLiteral("Name:"));

        u.dialoge.dann(DialogAntworten::text(QStringLiteral("Abend")));
        u.knopf(QStringLiteral("✚"))->click();
        QCOMPARE(u.auswahl()->count(), 2);
        QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Abend"));
        // The id is read from the table by name and then serves as the measure for three things
        // that must agree: the active playlist, the stored last playlist and the id in the signal.
        const int neu = u.s.wert(QStringLiteral("SELECT id FROM playlist WHERE name = 'Abend'")).toInt();
        QCOMPARE(tab->aktivePlaylistId(), neu);
        QCOMPARE(u.t->einstellungLetztePlaylistId(), neu);
        QCOMPARE(aktiv.size(), 1);
        QCOMPARE(aktiv.first().first().toInt(), neu);
    }

    // Without a usable stored id the tab starts with the first playlist, index 0. That holds both
    // when nothing was stored and when the stored playlist is gone.
    void startauswahl_data()
    {
        QTest::addColumn<int>("gespeichert");   // index of the stored playlist, -1 none, 9 a deleted one
        QTest::addColumn<int>("erwartet");
        QTest::newRow("gespeicherte") << 1 << 1;
        QTest::newRow("keine gespeichert") << -1 << 0;
        QTest::newRow("geloeschte") << 9 << 0;
    }
    void startauswahl()
    {
        QFETCH(int, gespeichert);
        QFETCH(int, erwartet);
        Umgebung u;
        const QList<int> ids{u.playlist(QStringLiteral("A")), u.playlist(QStringLiteral("B")),
                             u.playlist(QStringLiteral("C"))};
        // The deleted playlist is really created, stored as the last one and then removed, so the
        // setting may point to an id that once existed. The 9 is only a mark in the table and is
        // not used as an index.
        if (gespeichert == 9) {
            const int weg = u.playlist(QStringLiteral("weg"));
            GESCHRIEBEN(u.t->einstellungLetztePlaylistIdSetzen(weg));
            GESCHRIEBEN(u.t->playlistLoeschen(weg));
        } else if (gespeichert >= 0) {
            GESCHRIEBEN(u.t->einstellungLetztePlaylistIdSetzen(ids.at(gespeichert)));
        }
        // The choice is made while the tab is built, so the setting had to be written before this
        // line.
        QCOMPARE(u.oeffnen()->aktivePlaylistId(), ids.at(erwartet));
    }

    // Deletes down to nothing. The refused question leaves both playlists; deleting B makes A
    // active; deleting A leaves -1. That makes two announcements, and the refusal adds none.
    void loeschen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int b = u.playlist(QStringLiteral("B"));
        u.eintrag(b, u.bild(QStringLiteral("x.png")));
        GESCHRIEBEN(u.t->einstellungLetztePlaylistIdSetzen(b));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy aktiv(tab, &PlaylistEditorView::aktivePlaylistGeaendert);

        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        u.knopf(QStringLiteral("🗑"))->click();
        QCOMPARE(u.dialoge.gesehen.first().titel, QStringLiteral("Playlist löschen"));
        QCOMPARE(u.dialoge.gesehen.first().text,
                 QStringLiteral("Playlist \"B\" wirklich löschen? Alle Einträge darin gehen verloren."));
        QCOMPARE(u.auswahl()->count(), 2);

        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        u.knopf(QStringLiteral("🗑"))->click();
        QCOMPARE(tab->aktivePlaylistId(), a);
        // B held the only entry in the whole table, so a count of 0 shows that the entries went
        // with their playlist.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT COUNT(*) FROM playlist_eintrag")).toInt(), 0);

        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        u.knopf(QStringLiteral("🗑"))->click();
        QCOMPARE(u.auswahl()->count(), 0);
        QCOMPARE(tab->aktivePlaylistId(), -1);
        QCOMPARE(aktiv.size(), 2);
        QCOMPARE(aktiv.last().first().toInt(), -1);
    }

    // Renaming reloads the chooser but keeps the same playlist active; it
    // must not look like a playlist change, which would stop playback and
    // blank the output.
    void umbenennenIstKeinWechsel()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("Alt"));
        // The playlist gets a background of its own so that the second spy has something to catch:
        // a reload that first dropped the old state would announce this background again.
        GESCHRIEBEN(u.t->playlistHintergrundMedienobjektSetzen(a, u.bild(QStringLiteral("hintergrund.png"))));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy aktiv(tab, &PlaylistEditorView::aktivePlaylistGeaendert);
        QSignalSpy hintergrund(tab, &PlaylistEditorView::hintergrundGeaendert);

        u.dialoge.dann(DialogAntworten::text(QStringLiteral("Neu")));
        u.knopf(QStringLiteral("✎"))->click();
        QCOMPARE(u.dialoge.gesehen.first().titel, QStringLiteral("Playlist umbenennen"));
        QCOMPARE(u.auswahl()->currentText(), QStringLiteral("Neu"));
        QCOMPARE(u.s.wert(QStringLiteral("SELECT name FROM playlist WHERE id = %1").arg(a)).toString(),
                 QStringLiteral("Neu"));
        QCOMPARE(tab->aktivePlaylistId(), a);
        // A plain reload with the same id has to be as silent as the renaming before it.
        tab->playlistsNeuLaden(a);
        QCOMPARE(aktiv.size(), 0);
        QCOMPARE(hintergrund.size(), 0);
    }

    // Choosing another playlist hands it to playback once; the background of
    // the standard state is only touched when the own backgrounds differ.
    void wechselMeldetNurEchteAenderungen()
    {
        Umgebung u;
        QTemporaryDir bilder;
        const QString datei = QDir(bilder.path()).filePath(QStringLiteral("grund.png"));
        QVERIFY(TestMedien::bildSchreiben(datei, QSize(32, 32)));
        const int a = u.playlist(QStringLiteral("A"));
        const int b = u.playlist(QStringLiteral("B"));
        const int c = u.playlist(QStringLiteral("C"));
        const int d = u.playlist(QStringLiteral("D"));
        for (const int p : {c, d}) {
            MediaObject o;
            o.medientyp = Medientyp::Standbild;
            o.dateipfad = datei;
            o.titel = QStringLiteral("grund.png");
            // Two objects of the same file: each choice of a background stores its own.
            GESCHRIEBEN(u.t->playlistHintergrundMedienobjektSetzen(p, u.t->medienobjektEinfuegen(o)));
        }
        GESCHRIEBEN(u.t->einstellungLetztePlaylistIdSetzen(a));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy aktiv(tab, &PlaylistEditorView::aktivePlaylistGeaendert);
        QSignalSpy hintergrund(tab, &PlaylistEditorView::hintergrundGeaendert);

        // One choice in the chooser: the playlist to go to, and how many background messages that
        // choice may cause.
        struct Schritt
        {
            int nach;
            int hintergrundMeldungen;
        };
        // A and B have no background of their own, C and D show the same file through different
        // objects. So A to B gives 0, B to C gives 1, C to D gives 0 because the picture stays the
        // same, and D to A gives 1 because the own background ends. Comparing object ids instead
        // of files would turn the third step into 1.
        const QList<Schritt> schritte{{b, 0}, {c, 1}, {d, 0}, {a, 1}};
        for (const Schritt& schritt : schritte) {
            aktiv.clear();
            hintergrund.clear();
            // The chooser carries the playlist id as item data, so the step is found by id and
            // does not depend on the order of the names.
            u.auswahl()->setCurrentIndex(u.auswahl()->findData(schritt.nach));
            QCOMPARE(aktiv.size(), 1);
            QCOMPARE(aktiv.first().first().toInt(), schritt.nach);
            QCOMPARE(hintergrund.size(), schritt.hintergrundMeldungen);
        }
        // The reload after a new playlist runs the switch handling twice; the
        // change is still announced once.
        aktiv.clear();
        u.dialoge.dann(DialogAntworten::text(QStringLiteral("E")));
        u.knopf(QStringLiteral("✚"))->click();
        QCOMPARE(aktiv.size(), 1);
    }

    // Showing a playlist's stored switches never writes them back.
    void wechselZeigtEinstellungen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int b = u.playlist(QStringLiteral("B"));
        const int c = u.playlist(QStringLiteral("C"));
        // Written with SQL past the tab, so the values are known exactly and no handler of the tab
        // has run for them.
        QVERIFY(u.s.ausfuehren(QStringLiteral("UPDATE playlist SET loop = 1, zeitfenster_start = '08:00', "
                                              "zeitfenster_ende = '09:30', zeitfenster_automatik = 1 WHERE id = %1")
                                   .arg(b)));
        QVERIFY(u.s.ausfuehren(QStringLiteral("UPDATE playlist SET automatische_wiedergabe = 1, "
                                              "zeitfenster_start = '10:00' WHERE id = %1").arg(c)));
        GESCHRIEBEN(u.t->einstellungLetztePlaylistIdSetzen(a));
        PlaylistEditorView* tab = u.oeffnen();
        // Packs the settings of a playlist into one string for comparison. ifnull() is needed
        // because in SQLite joining text with NULL gives NULL, which would hide the other columns.
        // If B has id 2, its row reads "21008:0009:301": id 2, loop 1, automatic playback 0, the
        // two times, automatic start 1.
        const auto zeilen = [&u] {
            return u.s.liste(QStringLiteral("SELECT id || loop || automatische_wiedergabe || "
                                            "ifnull(zeitfenster_start, '-') || ifnull(zeitfenster_ende, '-') || "
                                            "zeitfenster_automatik FROM playlist ORDER BY id"));
        };
        const QStringList vorher = zeilen();
        // The two time fields are told apart by their order among the tab's children: first the
        // start, then the end. A new QTimeEdit placed before them would shift these positions.
        auto* start = tab->findChildren<QTimeEdit*>().at(0);
        auto* ende = tab->findChildren<QTimeEdit*>().at(1);

        u.auswahl()->setCurrentIndex(1);
        QVERIFY(u.schalter(QStringLiteral("Loop"))->isChecked());
        QVERIFY(!u.schalter(QStringLiteral("Automatische Wiedergabe"))->isChecked());
        QVERIFY(u.schalter(QStringLiteral("Nur in diesem Zeitfenster"))->isChecked());
        QVERIFY(u.schalter(QStringLiteral("Automatisch starten"))->isChecked());
        QCOMPARE(start->time(), QTime(8, 0));
        QCOMPARE(ende->time(), QTime(9, 30));
        QVERIFY(start->isEnabled() && ende->isEnabled());

        // C has a start but no end. That is shown as no time window at all: the switch is off, and
        // the time fields and the automatic start are disabled.
        u.auswahl()->setCurrentIndex(2);
        QVERIFY(!u.schalter(QStringLiteral("Loop"))->isChecked());
        QVERIFY(u.schalter(QStringLiteral("Automatische Wiedergabe"))->isChecked());
        QVERIFY(!u.schalter(QStringLiteral("Nur in diesem Zeitfenster"))->isChecked());
        QVERIFY(!start->isEnabled() && !ende->isEnabled());
        QVERIFY(!u.schalter(QStringLiteral("Automatisch starten"))->isEnabled());

        // Setting check boxes and time fields from code fires the same signals as the operator's
        // clicks. The unchanged rows show that the tab keeps those from reaching the database
        // while it fills its widgets.
        QCOMPARE(zeilen(), vorher);
        QVERIFY(u.dialoge.gesehen.isEmpty());
        }

    void zeitfenster()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy inhalt(tab, &PlaylistEditorView::playlistInhaltGeaendert);
        auto* start = tab->findChildren<QTimeEdit*>().at(0);
        auto* ende = tab->findChildren<QTimeEdit*>().at(1);
        // Reads the three columns as one text. NULL is spelled out so that a cleared time can be
        // told from a stored one.
        const auto gespeichert = [&u, a] {
            return u.s.wert(QStringLiteral("SELECT ifnull(zeitfenster_start, 'NULL') || ' ' || "
                                           "ifnull(zeitfenster_ende, 'NULL') || ' ' || zeitfenster_automatik "
                                           "FROM playlist WHERE id = %1").arg(a)).toString();
        };

        u.schalter(QStringLiteral("Nur in diesem Zeitfenster"))->setChecked(true);
        QVERIFY(start->isEnabled());
        start->setTime(QTime(18, 15));
        ende->setTime(QTime(19, 45));
        u.schalter(QStringLiteral("Automatisch starten"))->setChecked(true);
        QCOMPARE(gespeichert(), QStringLiteral("18:15 19:45 1"));

        // Switching the window off does more than disable the fields: both times are cleared to
        // NULL, and the automatic start, which has no meaning without a window, goes back to 0.
        u.schalter(QStringLiteral("Nur in diesem Zeitfenster"))->setChecked(false);
        QCOMPARE(gespeichert(), QStringLiteral("NULL NULL 0"));
        QVERIFY(!start->isEnabled());
        // One message per operator action: window on, start, end, automatic start on, window off
        // makes 5. The automatic start that is cleared along with the window must not send a
        // sixth.
        QCOMPARE(inhalt.size(), 5);
    }

    // Switching loop or automatic playback on warns about pictures without
    // display time, switching off never does; the flag is stored either way.
    void schalterUndAnzeigedauer_data()
    {
        QTest::addColumn<QString>("schalter");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<bool>("bildOhneDauer");
        QTest::newRow("Loop, Bild ohne Dauer") << "Loop" << "loop" << true;
        QTest::newRow("Automatik, Bild ohne Dauer") << "Automatische Wiedergabe" << "automatische_wiedergabe" << true;
        QTest::newRow("Loop, nur Video") << "Loop" << "loop" << false;
    }
    void schalterUndAnzeigedauer()
    {
        QFETCH(QString, schalter);
        QFETCH(QString, spalte);
        QFETCH(bool, bildOhneDauer);
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.video(QStringLiteral("v.mp4"), 5));
        if (bildOhneDauer)
            u.eintrag(a, u.bild(QStringLiteral("b.png")));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy inhalt(tab, &PlaylistEditorView::playlistInhaltGeaendert);
        // The column name comes from the table row, so the same check serves both switches.
        const auto gespeichert = [&] {
            return u.s.wert(QStringLiteral("SELECT %1 FROM playlist WHERE id = %2").arg(spalte).arg(a)).toInt();
        };

        // Queued in every row of the table, although with the video alone no box appears and the
        // answer then stays unused.
        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        u.schalter(schalter)->setChecked(true);
        QCOMPARE(gespeichert(), 1);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), bildOhneDauer ? 1 : 0);
        u.schalter(schalter)->setChecked(false);
        QCOMPARE(gespeichert(), 0);
        // The same number as after switching on, since the count runs on: switching off has added
        // nothing.
        QCOMPARE(u.warnungen(anzeigedauerFehlt), bildOhneDauer ? 1 : 0);
        // One message for switching on and one for switching off, whether or not a box came in
        // between.
        QCOMPARE(inhalt.size(), 2);
    }

    // The two header toggles for the tips and for durations in names. Each has to change the
    // display at once and store its setting, so that a tab built later starts the same way.
    void umschalter()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.video(QStringLiteral("Intro"), 12));
        PlaylistEditorView* tab = u.oeffnen();
        auto* tipps = tab->findChild<QLabel*>(QStringLiteral("playlistTipps"));
        auto* tippsKnopf = tab->findChild<QPushButton*>(QStringLiteral("playlistTippsKnopf"));
        QVERIFY(tippsKnopf->isChecked());
        tippsKnopf->click();
        QVERIFY(!tipps->isVisibleTo(tab));
        QVERIFY(!u.t->einstellungPlaylistTippsSichtbar());

        QCOMPARE(u.gezeigteTexte(), QStringList{QStringLiteral("Intro (12.0 s)")});
        u.knopf(QStringLiteral("⏱"))->click();
        QCOMPARE(u.gezeigteTexte(), QStringList{QStringLiteral("Intro")});
        QVERIFY(!u.t->einstellungDauerImNamen());
        // Only the shown text loses the duration; the entry itself keeps its 12 seconds, which the
        // total still needs.
        QCOMPARE(u.modell()->eintragBeiIndex(0).dauerSekunden, 12.0);

        // A new tab starts as the settings say.
        Umgebung zweite;
        // Both settings are stored before the tab is built, because this part checks what the
        // constructor makes of them.
        GESCHRIEBEN(zweite.t->einstellungPlaylistTippsSichtbarSetzen(false));
        GESCHRIEBEN(zweite.t->einstellungDauerImNamenSetzen(false));
        PlaylistEditorView* neu = zweite.oeffnen();
        QVERIFY(!neu->findChild<QPushButton*>(QStringLiteral("playlistTippsKnopf"))->isChecked());
        QVERIFY(!neu->findChild<QLabel*>(QStringLiteral("playlistTipps"))->isVisibleTo(neu));
        QVERIFY(!neu->findChild<QPushButton*>(QStringLiteral("playlistDauerKnopf"))->isChecked());
    }

    // Visits the background button three times: cancel, choose a picture, remove it again. The box
    // changes with the state, as it offers the removal only when the playlist has a background of
    // its own.
    void eigenerHintergrund()
    {
        Umgebung u;
        QTemporaryDir bilder;
        const QString datei = QDir(bilder.path()).filePath(QStringLiteral("altar.png"));
        QVERIFY(TestMedien::bildSchreiben(datei, QSize(32, 32)));
        const int a = u.playlist(QStringLiteral("A"));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy aktiv(tab, &PlaylistEditorView::aktivePlaylistGeaendert);
        QSignalSpy hintergrund(tab, &PlaylistEditorView::hintergrundGeaendert);

        u.dialoge.dann(DialogAntworten::abbrechen());
        u.knopf(QStringLiteral("🖼"))->click();
        QCOMPARE(u.dialoge.gesehen.last().titel, QStringLiteral("Eigener Hintergrund"));
        QVERIFY(u.dialoge.gesehen.last().text.startsWith(
            QStringLiteral("Diese Playlist verwendet den globalen Standardhintergrund.")));
        QVERIFY(!u.dialoge.gesehen.last().eintraege.contains(QStringLiteral("Eigenen entfernen")));
        QCOMPARE(hintergrund.size(), 0);

        // Two answers for one click: the first presses a button in the box, the second picks the
        // file in the dialog that this button opens. Their order has to match the order in which
        // the dialogs come.
        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("Bild wählen...")));
        u.dialoge.dann(DialogAntworten::datei(datei));
        u.knopf(QStringLiteral("🖼"))->click();
        QTRY_COMPARE(hintergrund.size(), 1);
        QCOMPARE(hintergrund.first().first().toInt(), a);
        // The chosen file is not stored as a bare path but as a media object that the playlist
        // refers to. The object is loaded again to check its path, its title, which is the file
        // name, and its type.
        const int objekt = u.t->playlistHintergrundMedienobjekt(a);
        QVERIFY(objekt >= 0);
        const MediaObject gespeichert = u.t->medienobjektLaden(objekt);
        QCOMPARE(gespeichert.dateipfad, datei);
        QCOMPARE(gespeichert.titel, QStringLiteral("altar.png"));
        QCOMPARE(gespeichert.medientyp, Medientyp::Standbild);

        u.dialoge.dann(DialogAntworten::knopf(QStringLiteral("Eigenen entfernen")));
        u.knopf(QStringLiteral("🖼"))->click();
        // Only the first line of the box is compared, which names the file; the rest of the text
        // may change without touching this test.
        QCOMPARE(u.dialoge.gesehen.last().text.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Diese Playlist hat einen eigenen Hintergrund: altar.png"));
        // Here -1 stands for no background of its own. The removal is announced like the choice,
        // which brings the count to 2.
        QCOMPARE(u.t->playlistHintergrundMedienobjekt(a), -1);
        QCOMPARE(hintergrund.size(), 2);
        // The active playlist never changed, so playback is never told otherwise.
        QCOMPARE(aktiv.size(), 0);
    }

    // The separator has no duration and must not count as one that lacks it: the video's 90
    // seconds alone are enough for the status "ok".
    void gesamtdauerZeile()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.video(QStringLiteral("v"), 90));
        u.gliederung(a, "trennlinie");
        PlaylistEditorView* tab = u.oeffnen();
        auto* gesamt = tab->findChild<QLabel*>(QStringLiteral("playlistGesamtdauer"));
        // The expected text comes from the same PlaylistLogik functions, fed with the stored
        // entries. So this checks that the label shows their result, and leaves the wording of
        // that result open.
        QCOMPARE(gesamt->text(), PlaylistLogik::gesamtdauerText(PlaylistLogik::gesamtdauer(
                                     u.t->playlistEintraegeLaden(a))));
        QCOMPARE(gesamt->property("status").toString(), QStringLiteral("ok"));
        QVERIFY(!gesamt->property("hinweis").toBool());

        // A picture without display time makes the total unknown. The line then has to drop its
        // status and turn into a hint; keeping the old status would go on colouring it as fine.
        tab->eintragHinzufuegen(u.t->medienobjektLaden(u.bild(QStringLiteral("b"))));
        QVERIFY(gesamt->text().startsWith(QStringLiteral("Nicht alle Medien besitzen eine Dauer")));
        QVERIFY(gesamt->property("status").toString().isEmpty());
        QVERIFY(gesamt->property("hinweis").toBool());
    }

    // Checks what the header buttons share: a tooltip, one common minimum size, and properties
    // that fit the kind of button.
    void kopfzeile()
    {
        Umgebung u;
        PlaylistEditorView* tab = u.oeffnen();
        QStringList texte;
        QSize groesse;
        for (const char* glyphe : {"✚", "✎", "🗑", "☰▾", "🖼", "⏱", "💾", "📂", "?"}) {
            const QString text = QString::fromUtf8(glyphe);
            QPushButton* k = u.knopf(text);
            QVERIFY2(k, qPrintable(text));
            QVERIFY(k->property("gleicheBreite").toBool());
            QVERIFY(!k->toolTip().isEmpty());
            // The first button sets the measure, and the following ones have to equal it.
            if (groesse.isEmpty())
                groesse = k->minimumSize();
            QCOMPARE(k->minimumSize(), groesse);
            // The property has to follow the real nature of the button: set exactly when the
            // button can be checked, and not on the others.
            QCOMPARE(k->property("umschalter").toBool(), k->isCheckable());
        }
        QVERIFY(groesse.width() > 0);
        QVERIFY(u.knopf(QStringLiteral("⏱"))->isCheckable() && u.knopf(QStringLiteral("?"))->isCheckable());
        QStringList gliederung;
        for (QAction* a : u.knopf(QStringLiteral("☰▾"))->menu()->actions())
            gliederung << a->text();
        QCOMPARE(gliederung, (QStringList{"Trennlinie", "Platzhalter..."}));
        // After a font change all buttons take the size of the widest again.
        u.knopf(QStringLiteral("?"))->setText(QStringLiteral("? ? ? ? ? ? ? ?"));
        // The italic flag is flipped because the new font must really differ: setting an equal
        // font sends no change event, and the sizes would not be worked out again.
        QFont andere = tab->font();
        andere.setItalic(!andere.italic());
        tab->setFont(andere);
        QVERIFY(u.knopf(QStringLiteral("✚"))->minimumSize().width() > groesse.width());
        // The question mark button is now found under its new, longer label. It is the widest, so
        // the equality shows that the narrow button grew to its width.
        QCOMPARE(u.knopf(QStringLiteral("✚"))->minimumSize(), u.knopf(QStringLiteral("? ? ? ? ? ? ? ?"))->minimumSize());
    }

    // The live frame goes round the row whose file is on the output, in the
    // skin's colour, and follows the shared marker.
    void liveRahmen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.bild(QStringLiteral("eins")));
        u.eintrag(a, u.bild(QStringLiteral("zwei")));
        PlaylistEditorView* tab = u.oeffnen();
        LiveMarkierung markierung;
        tab->liveMarkierungSetzen(&markierung);
        // Pure blue allows an exact comparison of a single pixel in rahmenBei().
        tab->liveMarkierungFarbeSetzen(QColor(0, 0, 255));
        // Renders the viewport into an image and samples one pixel: one step in from the left edge
        // of the row, at half its height. A frame drawn round the row crosses that point, while
        // the text begins further in. The row rectangle and the image both start at the viewport's
        // corner, so the coordinates fit.
        const auto rahmenBei = [&u](int zeile) {
            const QImage bild = u.liste()->viewport()->grab().toImage();
            const QRect r = u.liste()->visualRect(u.modell()->index(zeile));
            return bild.pixelColor(r.left() + 1, r.center().y()) == QColor(0, 0, 255);
        };
        QVERIFY(!rahmenBei(0) && !rahmenBei(1));
        // The marker carries a file path, not a row number. The tab has to find the row by
        // comparing it with the file of each entry, so only "zwei" may get the frame.
        markierung.setzen(u.medienpfad(QStringLiteral("zwei")));
        QVERIFY(!rahmenBei(0));
        QVERIFY(rahmenBei(1));
        markierung.setzen(QString());
        QVERIFY(!rahmenBei(1));
    }

    // A name longer than the list is wide stays within the list: the row
    // keeps the list's width, at every width of the tab, and loses its
    // middle, so the end with the duration stays in sight; nothing scrolls
    // sideways.
    void langeZeilenBleibenImBild()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.video(QStringLiteral("Lied: 1 – Nun leuchtet hell der Weihnachtsstern über Bethlehem und "
                                            "allen Hirten auf dem Feld"),
                             5));
        u.eintrag(a, u.bild(QStringLiteral("kurz")));
        u.oeffnen();
        QCOMPARE(u.liste()->textElideMode(), Qt::ElideMiddle);
        // Goes narrower than the starting width and then wider, so a row width kept from an
        // earlier layout would show up as too wide at 300.
        for (const int breite : {420, 300, 520}) {
            u.tab->resize(breite, 700);
            // A resize is partly worked off through posted events. They are delivered here so that
            // the measurements below see the new layout and not the old one.
            QCoreApplication::sendPostedEvents();
            QTest::qWait(0);
            const int sichtbar = u.liste()->viewport()->width();
            QVERIFY2(u.liste()->visualRect(u.modell()->index(0)).width() <= sichtbar,
                     qPrintable(QStringLiteral("%1 > %2").arg(u.liste()->visualRect(u.modell()->index(0)).width())
                                        .arg(sichtbar)));
            QVERIFY(u.liste()->visualRect(u.modell()->index(0)).left() >= 0);
            QVERIFY(!u.liste()->horizontalScrollBar()->isVisible());
        }
    }

    // Rows of hidden modules are drawn as skipped, in the skin's colours.
    void zeilenaussehen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        // Made without mitDatei(), since a live source has no file behind it. It is the row whose
        // module is hidden further down.
        u.eintrag(a, medium(u.t.db(), u.s, Medientyp::LiveQuelle, QStringLiteral("Kamera")));
        u.gliederung(a, "trennlinie");
        PlaylistEditorView* tab = u.oeffnen();
        // Three different colours, so that a mix-up of the arguments or of the row kinds would
        // show.
        const QColor uebersprungen(1, 2, 3);
        const QColor trennlinie(4, 5, 6);
        tab->zeilenFarbenSetzen(uebersprungen, trennlinie, QColor(7, 8, 9));
        QCOMPARE(u.modell()->data(u.modell()->index(1), Qt::ForegroundRole).value<QColor>(), trennlinie);
        QVERIFY(!u.modell()->data(u.modell()->index(0), Qt::FontRole).value<QFont>().strikeOut());

        // The setting is written straight to the database, which the tab does not notice by
        // itself. Only the call on the next line makes it read the visibility again and redraw the
        // row struck out.
        QVERIFY(u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false));
        tab->modulSichtbarkeitAktualisieren();
        QVERIFY(u.modell()->data(u.modell()->index(0), Qt::FontRole).value<QFont>().strikeOut());
        QCOMPARE(u.modell()->data(u.modell()->index(0), Qt::ForegroundRole).value<QColor>(), uebersprungen);
    }

    // --- Entries -----------------------------------------------------------------

    void erstesMediumOhnePlaylist()
    {
        Umgebung u;
        PlaylistEditorView* tab = u.oeffnen();
        const MediaObject bild = u.t->medienobjektLaden(u.bild(QStringLiteral("b.png")));

        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        tab->eintragHinzufuegen(bild);
        QCOMPARE(u.dialoge.titel(), QStringList{QStringLiteral("Keine Playlist vorhanden")});
        QCOMPARE(u.s.wert(QStringLiteral("SELECT COUNT(*) FROM playlist")).toInt(), 0);

        // Attached after the refusal, so the last message it holds belongs to the playlist created
        // by the second try.
        QSignalSpy aktiv(tab, &PlaylistEditorView::aktivePlaylistGeaendert);
        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        tab->eintragHinzufuegen(bild);
        const QString heute = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        // Four digits for the year and two each for month and day make 8. The new playlist takes
        // this text as its name, in the chooser as well as in the table.
        QCOMPARE(heute.size(), 8);
        QCOMPARE(u.auswahl()->currentText(), heute);
        QCOMPARE(u.s.wert(QStringLiteral("SELECT name FROM playlist")).toString(), heute);
        QCOMPARE(tab->aktivePlaylistId(), aktiv.last().first().toInt());
        QCOMPARE(u.modell()->rowCount(), 1);
        // The object that led to the question must not get lost on the way: it has to be in the
        // new playlist without being added a second time.
        QCOMPARE(u.modell()->eintragBeiIndex(0).medienobjektId, bild.id);
    }

    // Live sources and competitions send objects that are not stored yet.
    void ungespeichertesObjekt()
    {
        Umgebung u;
        u.playlist(QStringLiteral("A"));
        PlaylistEditorView* tab = u.oeffnen();
        MediaObject kamera;
        kamera.medientyp = Medientyp::LiveQuelle;
        kamera.titel = QStringLiteral("Kamera 1");
        // Puts the row for the camera into the table first, so the object below can refer to a
        // live source that exists.
        kamera.livequelleId = pruefhilfe::moduleZeile(
            u.s, QStringLiteral("INSERT INTO livequelle (name, geraete_id) VALUES ('Kamera 1', 'g')"),
            QStringLiteral("livequelle"));
        tab->eintragHinzufuegen(kamera);
        QCOMPARE(u.modell()->rowCount(), 1);
        const PlaylistEintrag e = u.modell()->eintragBeiIndex(0);
        // An entry needs the id of a stored object. The object came without one, so a valid id
        // here shows that the tab stored it before adding the entry.
        QVERIFY(e.medienobjektId >= 0);
        QCOMPARE(e.medientyp, Medientyp::LiveQuelle);
        QCOMPARE(e.titel, QStringLiteral("Kamera 1"));
        QVERIFY(u.dialoge.gesehen.isEmpty());
    }

    // Moves by key, always stored; a move key at the edge is swallowed.
    void verschiebetasten_data()
    {
        // "start" is the row that is current before the key, "reihenfolge" the order afterwards
        // and "aktuell" the current row afterwards. Shift moves by one row, Ctrl to the edge: from
        // "abcd" with c current at row 2, Shift+Up gives "acbd" and row 1, Ctrl+Up gives "cabd"
        // and row 0.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("reihenfolge");
        QTest::addColumn<int>("aktuell");
        QTest::newRow("Umschalt+Hoch oben") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 0 << "abcd" << 0;
        QTest::newRow("Umschalt+Hoch") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 2 << "acbd" << 1;
        QTest::newRow("Umschalt+Runter") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 1 << "acbd" << 2;
        QTest::newRow("Umschalt+Runter unten") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 3 << "abcd" << 3;
        QTest::newRow("Strg+Hoch") << int(Qt::Key_Up) << int(Qt::ControlModifier) << 2 << "cabd" << 0;
        QTest::newRow("Strg+Hoch oben") << int(Qt::Key_Up) << int(Qt::ControlModifier) << 0 << "abcd" << 0;
        QTest::newRow("Strg+Runter") << int(Qt::Key_Down) << int(Qt::ControlModifier) << 0 << "bcda" << 3;
        QTest::newRow("Strg+Runter unten") << int(Qt::Key_Down) << int(Qt::ControlModifier) << 3 << "abcd" << 3;
    }
    void verschiebetasten()
    {
        QFETCH(int, taste);
        QFETCH(int, mods);
        QFETCH(int, start);
        QFETCH(QString, reihenfolge);
        QFETCH(int, aktuell);
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        // Maps the letters of the table to entry ids, so that the expected order can be written as
        // a word: "acbd" becomes the ids of a, c, b and d.
        QHash<QChar, int> ids;
        for (const QChar name : QStringLiteral("abcd"))
            ids.insert(name, u.eintrag(a, u.bild(QString(name))));
        u.oeffnen();
        u.liste()->setCurrentIndex(u.modell()->index(start));

        // Sent by hand instead of with keyClick(), because the return value of sendEvent() is
        // wanted: it has to be true at the edge as well, where nothing moves.
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::KeyboardModifiers(mods));
        QVERIFY(QApplication::sendEvent(u.liste(), &druck));
        QList<int> erwartet;
        for (const QChar name : reihenfolge)
            erwartet << ids.value(name);
        QCOMPARE(u.gezeigteIds(), erwartet);
        QCOMPARE(u.gespeicherteIds(a), erwartet);
        // The cursor travels with the moved row, so the same key can be pressed again to go on
        // moving it.
        QCOMPARE(u.liste()->currentIndex().row(), aktuell);
    }

    // The move keys are the operator's: rebound to a plain arrow, the key is
    // still swallowed where nothing can move instead of moving the cursor.
    void verschiebetasteWirdVerschluckt()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.bild(QStringLiteral("a")));
        u.eintrag(a, u.bild(QStringLiteral("b")));
        // Stored before the tab is opened. From here on the Down arrow means "move the entry up",
        // which makes it easy to tell the action from the list's own cursor movement.
        QVERIFY(u.t->shortcutBelegungSetzen(QStringLiteral("eintrag_hoch"), QStringLiteral("Down")));
        u.oeffnen();
        u.liste()->setCurrentIndex(u.modell()->index(0));
        // At row 0 the entry cannot go further up. If the key were passed on, the list would move
        // its cursor to row 1.
        QTest::keyClick(u.liste(), Qt::Key_Down);
        QCOMPARE(u.liste()->currentIndex().row(), 0);
        QTest::keyClick(u.liste(), Qt::Key_Up);   // no longer an action: the list moves its cursor
        QCOMPARE(u.liste()->currentIndex().row(), 0);
        // From row 1 the same key has something to move: b goes up to row 0 and takes the cursor
        // along. That the title at row 0 is now "b" tells this apart from a cursor that merely
        // wandered.
        u.liste()->setCurrentIndex(u.modell()->index(1));
        QTest::keyClick(u.liste(), Qt::Key_Down);
        QCOMPARE(u.liste()->currentIndex().row(), 0);
        QCOMPARE(u.modell()->eintragBeiIndex(0).titel, QStringLiteral("b"));
    }

    // Covers the ways to ask for direct playback of a row, by F5 and by double click, and the
    // removal of the marked row with the delete key.
    void liveUndEntfernen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        for (const char* name : {"a", "b", "c"})
            u.eintrag(a, u.bild(QString::fromLatin1(name)));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy direkt(tab, &PlaylistEditorView::eintragDirektwiedergabeAngefordert);

        // Pressed right after opening, before the test has chosen a row, and still expected to ask
        // for row 0.
        QTest::keyClick(u.liste(), Qt::Key_F5);
        QCOMPARE(direkt.size(), 1);
        QCOMPARE(direkt.last().first().toInt(), 0);
        u.liste()->setCurrentIndex(u.modell()->index(2));
        QTest::keyClick(u.liste(), Qt::Key_F5);
        QCOMPARE(direkt.last().first().toInt(), 2);
        emit u.liste()->doubleClicked(u.modell()->index(1));
        QCOMPARE(direkt.last().first().toInt(), 1);
        emit u.liste()->doubleClicked(QModelIndex());
        // Two presses of F5 and one valid double click make 3. The double click with an invalid
        // index must not add a request.
        QCOMPARE(direkt.size(), 3);

        // Entf without a marked row is none of the tab's business.
        u.liste()->setCurrentIndex(QModelIndex());
        // Built by hand to read the accepted flag afterwards. The event has to come back ignored,
        // so that the key stays free for the widgets around the tab.
        QKeyEvent entfOhne(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(tab, &entfOhne);
        QVERIFY(!entfOhne.isAccepted());
        QCOMPARE(u.modell()->rowCount(), 3);

        // The id is noted before the removal, because afterwards row 1 holds a different entry.
        const int mitte = u.modell()->eintragBeiIndex(1).id;
        u.liste()->setCurrentIndex(u.modell()->index(1));
        QTest::keyClick(u.liste(), Qt::Key_Delete);
        QCOMPARE(u.modell()->rowCount(), 2);
        QVERIFY(!u.gespeicherteIds(a).contains(mitte));
        // Removing the middle one of positions 1, 2 and 3 must close the gap, so that 1 and 2
        // remain and not 1 and 3.
        QCOMPARE(u.s.liste(QStringLiteral("SELECT position FROM playlist_eintrag ORDER BY position")),
                 (QStringList{"1", "2"}));
    }

    void kontextmenueLeererPlatz()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.bild(QStringLiteral("a")));
        u.eintrag(a, u.bild(QStringLiteral("b")));
        u.oeffnen();
        // Makes sure the place really lies below the rows; otherwise the menu of a row would open
        // and the checks below would mean something else.
        QVERIFY(!u.liste()->indexAt(u.leererPlatz()).isValid());

        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Trennlinie einfügen")));
        u.kontextmenue(u.leererPlatz());
        QCOMPARE(u.dialoge.gesehen.first().eintraege,
                 (QStringList{"Trennlinie einfügen", "Platzhalter einfügen..."}));
        QCOMPARE(u.modell()->rowCount(), 3);
        QCOMPARE(u.modell()->eintragBeiIndex(2).eintragsart, QStringLiteral("trennlinie"));

        // The placeholder dialog is accepted as offered.
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Platzhalter einfügen...")));
        // The second of two answers for one right click: the menu takes the first, and the label
        // dialog takes this one.
        u.dialoge.dann(DialogAntworten::annehmen());
        u.kontextmenue(u.leererPlatz());
        QCOMPARE(u.dialoge.gesehen.last().titel, QStringLiteral("Platzhalter einfügen"));
        QCOMPARE(u.modell()->rowCount(), 4);
        const PlaylistEintrag p = u.modell()->eintragBeiIndex(3);
        QCOMPARE(p.eintragsart, QStringLiteral("platzhalter"));
        QCOMPARE(p.beschriftung, QStringLiteral("— Pause —"));
        QCOMPARE(p.textfarbe, QString());

        // The header menu appends a separator too.
        u.knopf(QStringLiteral("☰▾"))->menu()->actions().first()->trigger();
        QCOMPARE(u.modell()->eintragBeiIndex(4).eintragsart, QStringLiteral("trennlinie"));
    }

    // Which menu belongs to which row. Renaming and the display time exist only for media, a note
    // for media and placeholders, label and colour only for placeholders. A separator offers
    // nothing but removal and the two insertions that are common to the kinds.
    void kontextmenueEintraege_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("mitNameUndNotiz");
        QTest::addColumn<QStringList>("eintraege");
        QTest::newRow("Medium") << "medium" << false
                                << QStringList{"Umbenennen...", "Notiz hinzufügen...", "Anzeigedauer ändern...",
                                               "Aus Playlist entfernen", "Trennlinie einfügen",
                                               "Platzhalter einfügen..."};
        QTest::newRow("Medium mit Name und Notiz")
            << "medium" << true
            << QStringList{"Umbenennen...", "Ursprünglichen Namen wiederherstellen", "Notiz bearbeiten...",
                           "Anzeigedauer ändern...", "Aus Playlist entfernen", "Trennlinie einfügen",
                           "Platzhalter einfügen..."};
        QTest::newRow("Trennlinie") << "trennlinie" << false
                                    << QStringList{"Aus Playlist entfernen", "Trennlinie einfügen",
                                                   "Platzhalter einfügen..."};
        QTest::newRow("Platzhalter") << "platzhalter" << false
                                     << QStringList{"Notiz hinzufügen...", "Beschriftung ändern...", "Textfarbe",
                                                    "Aus Playlist entfernen", "Trennlinie einfügen",
                                                    "Platzhalter einfügen..."};
        QTest::newRow("Platzhalter mit Notiz") << "platzhalter" << true
                                               << QStringList{"Notiz bearbeiten...", "Beschriftung ändern...",
                                                              "Textfarbe", "Aus Playlist entfernen",
                                                              "Trennlinie einfügen", "Platzhalter einfügen..."};
    }
    // Opens the menu of a single row and compares its items, order included.
    void kontextmenueEintraege()
    {
        QFETCH(QString, art);
        QFETCH(bool, mitNameUndNotiz);
        QFETCH(QStringList, eintraege);
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        // qPrintable() gives a pointer into a temporary, which lives until the end of this
        // statement. gliederung() turns it into a QString at once, so that is long enough.
        const int id = art == QLatin1String("medium") ? u.eintrag(a, u.bild(QStringLiteral("b")))
                                                      : u.gliederung(a, qPrintable(art));
        // In the placeholder row of the table the own name is set as well, yet its menu must not
        // offer to restore a name: renaming is not for placeholders.
        if (mitNameUndNotiz) {
            GESCHRIEBEN(u.t->playlistEintragNotizSetzen(id, QStringLiteral(" Licht an ")));
            GESCHRIEBEN(u.t->playlistEintragEigenerNameSetzen(id, QStringLiteral("Eigen")));
        }
        u.oeffnen();
        // No answer is queued, so the menu is recorded and closes without a choice.
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 1);
        QCOMPARE(u.dialoge.gesehen.first().eintraege, eintraege);
        // Closing the menu changes nothing.
        QCOMPARE(u.modell()->rowCount(), 1);
    }

    // The colour menu checks the stored key, or "Standard" for an unknown one,
    // and stores the chosen key.
    void textfarbe()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int p = u.gliederung(a, "platzhalter", QStringLiteral("Gebet"));
        // "lila" is none of the colours on offer. It is written with SQL because the menu itself
        // could not store it.
        QVERIFY(u.s.ausfuehren(QStringLiteral("UPDATE playlist_eintrag SET textfarbe = 'lila' WHERE id = %1").arg(p)));
        u.oeffnen();

        // The right click leads through two menus, first that of the row and then the colours, so
        // two choices are queued. In gesehen they end up at index 0 and 1.
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Textfarbe")));
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Blau")));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 2);
        const DialogAntworten::Gesehen farben = u.dialoge.gesehen.at(1);
        QCOMPARE(farben.eintraege, (QStringList{"Standard", "Rot", "Grün", "Blau", "Gelb", "Weiß", "Schwarz"}));
        // Runs parallel to the list of items: the first value belongs to "Standard", the fourth to
        // "Blau".
        QCOMPARE(farben.angehakt, (QList<bool>{true, false, false, false, false, false, false}));
        QTRY_COMPARE(u.s.wert(QStringLiteral("SELECT textfarbe FROM playlist_eintrag WHERE id = %1").arg(p)).toString(),
                     QStringLiteral("blau"));

        // Only the way to the colour menu is answered this time; the colours are looked at and
        // closed. The two menus are numbers 3 and 4, so the colours are at index 3, now with
        // "Blau" ticked.
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Textfarbe")));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 4);
        QCOMPARE(u.dialoge.gesehen.at(3).angehakt, (QList<bool>{false, false, false, true, false, false, false}));
    }

    void umbenennenUndZuruecksetzen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int id = u.eintrag(a, u.bild(QStringLiteral("IMG_0001")));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy markiert(tab, &PlaylistEditorView::eintragMarkiert);

        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Umbenennen...")));
        // The blanks round the name are there on purpose: the row, the table and the signal all
        // have to carry the trimmed "Willkommen".
        u.dialoge.dann(DialogAntworten::text(QStringLiteral("  Willkommen ")));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 2);
        QCOMPARE(u.dialoge.gesehen.at(1).titel, QStringLiteral("Eintrag umbenennen"));
        QCOMPARE(u.dialoge.gesehen.at(1).text,
                 QStringLiteral("Eigener Name für diesen Eintrag\n(leer lassen = wieder „IMG_0001\" verwenden):"));
        QCOMPARE(u.gezeigteTexte(), QStringList{QStringLiteral("Willkommen")});
        QCOMPARE(u.s.wert(QStringLiteral("SELECT eigener_name FROM playlist_eintrag WHERE id = %1").arg(id)).toString(),
                 QStringLiteral("Willkommen"));
        // The second argument is the name. The marked row has to be announced again after
        // renaming, or the notes panel would go on showing the old one.
        QCOMPARE(markiert.last().at(1).toString(), QStringLiteral("Willkommen"));

        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Ursprünglichen Namen wiederherstellen")));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.gezeigteTexte(), QStringList{QStringLiteral("IMG_0001")});
        // Restoring stores NULL instead of an empty text, so that the entry falls back to the
        // title of its media object.
        QVERIFY(u.s.wert(QStringLiteral("SELECT eigener_name FROM playlist_eintrag WHERE id = %1").arg(id)).isNull());

        // Blanks only count as no name.
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Umbenennen...")));
        u.dialoge.dann(DialogAntworten::text(QStringLiteral("   ")));
        u.kontextmenue(u.mitteVon(0));
        // Two dialogs for renaming, one menu for restoring, and menu plus dialog for the blanks
        // make 5.
        QTRY_COMPARE(u.dialoge.gesehen.size(), 5);
        QCOMPARE(u.gezeigteTexte(), QStringList{QStringLiteral("IMG_0001")});
        // Looks at the menu once more, as number 6. The item for restoring is offered only when an
        // own name is stored, so its absence shows that the blanks did not become one.
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 6);
        QVERIFY(!u.dialoge.gesehen.last().eintraege.contains(QStringLiteral("Ursprünglichen Namen wiederherstellen")));
    }

    void notizen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int id = u.eintrag(a, u.bild(QStringLiteral("b")));
        PlaylistEditorView* tab = u.oeffnen();
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Notiz hinzufügen...")));
        u.dialoge.dann(DialogAntworten::text(QStringLiteral("Mikro an")));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 2);
        // The question names the entry by its title, so that the operator sees which row the note
        // goes to.
        QCOMPARE(u.dialoge.gesehen.at(1).text, QStringLiteral("Notiz zu „b\":"));
        QCOMPARE(u.t->playlistEintragNotiz(id), QStringLiteral("Mikro an"));

        // From the notes panel; an unknown id is ignored.
        tab->notizSetzen(id, QStringLiteral("Licht aus"));
        // Must change nothing, neither by adding a row nor by hitting the wrong entry. The two
        // checks below look at the database and at the model, which both have to hold the last
        // valid note.
        tab->notizSetzen(id + 100, QStringLiteral("nirgends"));
        QCOMPARE(u.t->playlistEintragNotiz(id), QStringLiteral("Licht aus"));
        QCOMPARE(u.modell()->eintragBeiIndex(0).notiz, QStringLiteral("Licht aus"));
    }

    // What the notes panel is told about the marked row.
    void eintragMarkiert()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        // The name hides the helper function medium() for the rest of this test. The pictures come
        // from u.bild() here, so the function is not needed.
        const int medium = u.eintrag(a, u.bild(QStringLiteral("Titel")));
        GESCHRIEBEN(u.t->playlistEintragEigenerNameSetzen(medium, QStringLiteral("Eigen")));
        GESCHRIEBEN(u.t->playlistEintragNotizSetzen(medium, QStringLiteral("n1")));
        u.gliederung(a, "trennlinie");
        const int platzhalter = u.gliederung(a, "platzhalter", QStringLiteral("Gebet"));
        GESCHRIEBEN(u.t->playlistEintragNotizSetzen(platzhalter, QStringLiteral("n2")));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy markiert(tab, &PlaylistEditorView::eintragMarkiert);

        // One message per row: entry id, own name, note. The separator is reported like no entry
        // at all, because it can take no note. The placeholder keeps its id and note but sends no
        // name, although it has the label "Gebet".
        const QList<QVariantList> erwartet{{medium, QStringLiteral("Eigen"), QStringLiteral("n1")},
                                           {-1, QString(), QString()},
                                           {platzhalter, QString(), QStringLiteral("n2")}};
        for (int zeile = 0; zeile < 3; ++zeile) {
            tab->aufPositionSpringen(zeile);
            QCOMPARE(u.liste()->currentIndex().row(), zeile);
            QCOMPARE(markiert.last(), erwartet.at(zeile));
        }
        // Row -1 takes the mark away, and the panel is told so. Row 3 is one past the last of the
        // three rows and must leave nothing marked as well.
        tab->aufPositionSpringen(-1);
        QVERIFY(!u.liste()->currentIndex().isValid());
        QCOMPARE(markiert.last(), (QVariantList{-1, QString(), QString()}));
        tab->aufPositionSpringen(3);
        QVERIFY(!u.liste()->currentIndex().isValid());
    }

    // Follows the warning through one playlist: a box the first time an entry still lacks its
    // time, nothing once all have one, and a line in place of the box when one is lacking again.
    void anzeigedauerAendern()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int erstes = u.eintrag(a, u.bild(QStringLiteral("a")));
        u.eintrag(a, u.bild(QStringLiteral("b")));
        // Display times matter only with loop or automatic playback on. The loop is stored before
        // the tab opens, so the box counted below comes from changing a time and not from a
        // switch.
        GESCHRIEBEN(u.t->playlistLoopSetzen(a, true));
        u.oeffnen();
        // Returns the raw value, so that a check can ask both for the number and for NULL.
        const auto dauer = [&u](int id) {
            return u.s.wert(QStringLiteral("SELECT anzeigedauer_sekunden FROM playlist_eintrag WHERE id = %1")
                                .arg(id));
        };

        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Anzeigedauer ändern...")));
        u.dialoge.dann(DialogAntworten::zahl(7.5));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(dauer(erstes).toDouble(), 7.5);
        QCOMPARE(u.dialoge.gesehen.at(1).titel, QStringLiteral("Anzeigedauer"));
        // The second picture still has none.
        QTRY_COMPARE(u.warnungen(anzeigedauerFehlt), 1);
        QSignalSpy meldungen(u.tab.get(), &PlaylistEditorView::meldung);

        const int zweites = u.modell()->eintragBeiIndex(1).id;
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Anzeigedauer ändern...")));
        u.dialoge.dann(DialogAntworten::zahl(3));
        u.kontextmenue(u.mitteVon(1));
        // Now both pictures have a time. The count of boxes stays at 1, and the spy, attached
        // after the first box, has seen no line either.
        QTRY_COMPARE(dauer(zweites).toDouble(), 3.0);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);
        QVERIFY(meldungen.isEmpty());

        // Missing again: the box came once for this playlist; now a line.
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Anzeigedauer ändern...")));
        u.dialoge.dann(DialogAntworten::zahl(0));
        u.kontextmenue(u.mitteVon(1));
        // A time of 0 means no display time and is stored as NULL, so this entry counts as lacking
        // one again.
        QTRY_VERIFY(dauer(zweites).isNull());
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0][0].toString(), QStringLiteral("Noch Einträge ohne Anzeigedauer: Sie halten die "
                                                            "automatische Wiedergabe bzw. den Loop an."));
    }

    // The status line about entries without display time is taken back as
    // soon as the playlist no longer holds what it says, by whatever way;
    // while it still does, the line stands.
    void anzeigedauerZeileZurueckgenommen_data()
    {
        // "weg" names the action that follows the line and is taken apart again in the test;
        // "zurueck" says whether this action settles the matter.
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("zurueck");
        QTest::newRow("letzte Dauer gesetzt") << "Dauer" << true;
        QTest::newRow("Eintrag ohne Dauer entfernt") << "Entfernen" << true;
        QTest::newRow("Loop ausgeschaltet") << "Loop aus" << true;
        QTest::newRow("andere Playlist gewählt") << "andere Playlist" << true;
        QTest::newRow("anderer Eintrag entfernt") << "anderen Entfernen" << false;
        QTest::newRow("Dauer 0 gesetzt") << "Dauer 0" << false;
    }
    // Brings the tab to the point where the line stands, then does one action and checks whether
    // the line is taken back.
    void anzeigedauerZeileZurueckgenommen()
    {
        QFETCH(QString, weg);
        QFETCH(bool, zurueck);
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.playlist(QStringLiteral("B"));
        // Three pictures: a has 5 seconds, b and c have none. Below, b gets 3 seconds, which
        // brings the box because c still lacks a time. Then b gets 4, and as c is unchanged the
        // line comes this time. From there on c alone holds the line up.
        const int mitDauer = u.eintrag(a, u.bild(QStringLiteral("a")));
        GESCHRIEBEN(u.t->playlistEintragAnzeigedauerSetzen(mitDauer, 5));
        u.eintrag(a, u.bild(QStringLiteral("b")));
        u.eintrag(a, u.bild(QStringLiteral("c")));
        GESCHRIEBEN(u.t->playlistLoopSetzen(a, true));
        PlaylistEditorView* tab = u.oeffnen();
        QCOMPARE(tab->aktivePlaylistId(), a);
        // Queues the menu choice and the number before the right click, since both dialogs follow
        // from that one click.
        const auto dauerSetzen = [&u](int zeile, double sekunden) {
            u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Anzeigedauer ändern...")));
            u.dialoge.dann(DialogAntworten::zahl(sekunden));
            u.kontextmenue(u.mitteVon(zeile));
        };
        // The box for the first missing time, then the line for the next.
        dauerSetzen(1, 3);
        QTRY_COMPARE(u.warnungen(anzeigedauerFehlt), 1);
        QSignalSpy meldungen(tab, &PlaylistEditorView::meldung);
        QSignalSpy ueberholt(tab, &PlaylistEditorView::meldungUeberholt);
        dauerSetzen(1, 4);
        const QString zeile = QStringLiteral("Noch Einträge ohne Anzeigedauer: Sie halten die automatische "
                                             "Wiedergabe bzw. den Loop an.");
        QTRY_COMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen.at(0).at(0).toString(), zeile);
        QVERIFY(ueberholt.isEmpty());

        const auto entfernen = [&u](int zeile) {
            u.liste()->setCurrentIndex(u.modell()->index(zeile));
            QTest::keyClick(u.liste(), Qt::Key_Delete);
        };
        // Giving c at row 2 a time or removing it, switching the loop off, or going to B at index
        // 1 leaves nothing to say. Removing a leaves c without a time, and setting a to 0 only
        // adds a second one, so in these two cases the line stands.
        if (weg == QLatin1String("Dauer"))
            dauerSetzen(2, 6);
        else if (weg == QLatin1String("Dauer 0"))
            dauerSetzen(0, 0);
        else if (weg == QLatin1String("Entfernen"))
            entfernen(2);
        else if (weg == QLatin1String("anderen Entfernen"))
            entfernen(0);
        else if (weg == QLatin1String("Loop aus"))
            u.schalter(QStringLiteral("Loop"))->setChecked(false);
        else if (weg == QLatin1String("andere Playlist"))
            tab->findChild<QComboBox*>(QStringLiteral("playlistAuswahl"))->setCurrentIndex(1);
        // Half of this check is that something does not happen, and there is no state to wait for.
        // So the queued work is given a chance to run before the spy is read.
        QCoreApplication::processEvents();
        if (zurueck) {
            QCOMPARE(ueberholt.size(), 1);
            // The message taken back carries the same text as the one announced, so the receiver
            // can tell which line is meant.
            QCOMPARE(ueberholt.at(0).at(0).toString(), zeile);
        } else {
            QVERIFY(ueberholt.isEmpty());
        }
    }

    // A label is stored as typed, with its blanks, unlike the own name of an entry, which is
    // trimmed.
    void beschriftungAendern()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int p = u.gliederung(a, "platzhalter", QStringLiteral("Gebet"));
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Beschriftung ändern...")));
        u.dialoge.dann(DialogAntworten::text(QStringLiteral(" Segen ")));
        u.kontextmenue(u.mitteVon(0));
        QTRY_COMPARE(u.gezeigteTexte(), QStringList{QStringLiteral(" Segen ")});
        QCOMPARE(u.s.wert(QStringLiteral("SELECT beschriftung FROM playlist_eintrag WHERE id = %1").arg(p)).toString(),
                 QStringLiteral(" Segen "));
    }

    // The menu on empty space opens without a playlist too; the refusal comes after the choice.
    // Only the menu is answered, and the box that follows is the second dialog seen.
    void gliederungOhnePlaylist()
    {
        Umgebung u;
        u.oeffnen();
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Platzhalter einfügen...")));
        u.kontextmenue(u.leererPlatz());
        QTRY_COMPARE(u.dialoge.gesehen.size(), 2);
        QCOMPARE(u.dialoge.gesehen.at(1).titel, QStringLiteral("Keine Playlist"));
        QCOMPARE(u.dialoge.gesehen.at(1).text, QStringLiteral("Bitte zuerst eine Playlist auswählen oder anlegen."));
    }

    // --- Drag and drop -----------------------------------------------------------

    void ziehenAnnehmen_data()
    {
        // The tab decides by the format of the data, before it looks at the content and without a
        // playlist being there.
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("Medienobjekte") << MediaLibraryModel::MimeTypMedienobjektId << true;
        QTest::newRow("Dateien") << "text/uri-list" << true;
        QTest::newRow("Text") << "text/plain" << false;
    }
    void ziehenAnnehmen()
    {
        QFETCH(QString, format);
        QFETCH(bool, angenommen);
        Umgebung u;
        PlaylistEditorView* tab = u.oeffnen();
        QMimeData daten;
        // Addresses are set through setUrls(), which gives the data its text/uri-list format. The
        // file does not have to exist, because only the enter event is sent and nothing is
        // imported.
        if (format == QLatin1String("text/uri-list"))
            daten.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.png"))});
        else
            daten.setData(format, QByteArrayLiteral("1"));
        QDragEnterEvent rein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tab, &rein);
        QCOMPARE(rein.isAccepted(), angenommen);
    }

    // The order of the drag counts, not that of the ids. If x, y and z have the ids 1, 2 and 3,
    // the text reads "3,1,,abc,99999,2," and the playlist has to become 3, 1, 2.
    void bibliothekZiehen()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        const int x = u.bild(QStringLiteral("x"));
        const int y = u.video(QStringLiteral("y"), 3);
        const int z = u.bild(QStringLiteral("z"));
        PlaylistEditorView* tab = u.oeffnen();
        // Between the valid ids are a gap, a word, an id that does not exist and a comma at the
        // end. They are passed over without a box, and the valid ids after them still arrive.
        std::unique_ptr<QMimeData> daten(
            bibliotheksDaten(QStringLiteral("%1,%2,,abc,99999,%3,").arg(z).arg(x).arg(y)));
        QVERIFY(fallenLassen(tab, daten.get()));
        QList<int> objekte;
        for (int i = 0; i < u.modell()->rowCount(); ++i)
            objekte << u.modell()->eintragBeiIndex(i).medienobjektId;
        QCOMPARE(objekte, (QList<int>{z, x, y}));
        QCOMPARE(u.gespeicherteIds(a), u.gezeigteIds());
        QVERIFY(u.dialoge.gesehen.isEmpty());
    }

    // Dropped files are imported and added in one go. Whatever cannot be taken is named in a
    // single box and does not hold up the rest.
    void dateienZiehen()
    {
        Umgebung u;
        QTemporaryDir ordner;
        const QDir d(ordner.path());
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("eins.png")), QSize(40, 30)));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("zwei.jpg")), QSize(40, 30)));
        QVERIFY(TestMedien::dateiSchreiben(d.filePath(QStringLiteral("drei.xyz")), QByteArrayLiteral("?")));
        QVERIFY(d.mkdir(QStringLiteral("unterordner")));
        const int a = u.playlist(QStringLiteral("A"));
        PlaylistEditorView* tab = u.oeffnen();

        // A folder on its own is accepted as a drop but adds nothing and brings no box.
        QMimeData nurOrdner;
        nurOrdner.setUrls({QUrl::fromLocalFile(d.filePath(QStringLiteral("unterordner")))});
        QVERIFY(fallenLassen(tab, &nurOrdner));
        QCOMPARE(u.modell()->rowCount(), 0);
        QVERIFY(u.dialoge.gesehen.isEmpty());

        QMimeData dateien;
        // Four addresses: two pictures are taken, the unknown type is reported, and the web
        // address is passed over. It does not count as a file, so the box speaks of 1 and not of
        // 2.
        dateien.setUrls({QUrl::fromLocalFile(d.filePath(QStringLiteral("eins.png"))),
                         QUrl::fromLocalFile(d.filePath(QStringLiteral("drei.xyz"))),
                         QUrl(QStringLiteral("https://example.org/bild.png")),
                         QUrl::fromLocalFile(d.filePath(QStringLiteral("zwei.jpg")))});
        QVERIFY(fallenLassen(tab, &dateien));
        // The imported entries are titled with their file names and keep the order in which they
        // were dropped, with no gap where the others stood.
        QCOMPARE(u.gezeigteTexte(), (QStringList{"eins.png", "zwei.jpg"}));
        QCOMPARE(u.gespeicherteIds(a), u.gezeigteIds());
        QCOMPARE(u.dialoge.titel(), QStringList{QStringLiteral("Nicht importiert")});
        QVERIFY2(u.dialoge.gesehen.first().text.startsWith(QStringLiteral("1 Datei(en) wurden nicht importiert:\n"
                                                                          "Aufgenommen werden Bilder (jpg,")),
                 qPrintable(u.dialoge.gesehen.first().text));
        QVERIFY(u.dialoge.gesehen.first().text.endsWith(
                QStringLiteral("\n\n• drei.xyz: Dateiart „.xyz“ wird nicht unterstützt")));
        // Dropped files belong to the playlist only, in no library folder.
        QCOMPARE(u.s.liste(QStringLiteral("SELECT playlist_temporaer || '/' || ifnull(ordner_id, '-') "
                                          "FROM medienobjekt ORDER BY id")),
                 (QStringList{"1/-", "1/-"}));
    }

    // Refusing the offered playlist leaves nothing behind, not even imports.
    void dateienOhnePlaylistAbgelehnt()
    {
        Umgebung u;
        QTemporaryDir ordner;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("eins.png"));
        QVERIFY(TestMedien::bildSchreiben(datei, QSize(40, 30)));
        PlaylistEditorView* tab = u.oeffnen();
        QMimeData dateien;
        dateien.setUrls({QUrl::fromLocalFile(datei)});
        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        fallenLassen(tab, &dateien);
        QCOMPARE(u.dialoge.titel(), QStringList{QStringLiteral("Keine Playlist vorhanden")});
        // The count of 0 fixes the order of the steps: the question about the playlist has to come
        // before the import, or the refused file would stay behind in the media table.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt(), 0);
        QCOMPARE(u.s.wert(QStringLiteral("SELECT COUNT(*) FROM playlist")).toInt(), 0);
    }

    // A row dragged within the list lands before the row under the upper half
    // of the pointer's row and after it in the lower half; below the last row
    // it goes to the end. The stored positions follow every move.
    void innerhalbDerListeZiehen_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("zielzeile");   // -1: empty space below the rows
        QTest::addColumn<bool>("untereHaelfte");
        QTest::addColumn<QString>("reihenfolge");
        // Worked out on "abcd": a dropped on the lower half of row 2 goes behind c and gives
        // "bcad"; on the upper half it goes before c and gives "bacd". Dropping b on itself or on
        // the upper half of the next row asks for the place it already has, so the order stays.
        QTest::newRow("nach unten, untere Haelfte") << 0 << 2 << true << "bcad";
        QTest::newRow("nach unten, obere Haelfte") << 0 << 2 << false << "bacd";
        QTest::newRow("nach oben") << 3 << 0 << false << "dabc";
        QTest::newRow("nach oben, untere Haelfte") << 3 << 0 << true << "adbc";
        QTest::newRow("ans Ende") << 1 << -1 << false << "acdb";
        QTest::newRow("auf sich selbst") << 1 << 1 << true << "abcd";
        QTest::newRow("direkt dahinter") << 1 << 2 << false << "abcd";
    }
    void innerhalbDerListeZiehen()
    {
        QFETCH(int, von);
        QFETCH(int, zielzeile);
        QFETCH(bool, untereHaelfte);
        QFETCH(QString, reihenfolge);
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        for (const QChar name : QStringLiteral("abcd"))
            u.eintrag(a, u.bild(QString(name)));
        PlaylistEditorView* tab = u.oeffnen();
        QSignalSpy inhalt(tab, &PlaylistEditorView::playlistInhaltGeaendert);

        // Starts out as the empty space below the rows, which is the target for the value -1.
        QPoint pos = u.leererPlatz();
        if (zielzeile >= 0) {
            const QRect r = u.liste()->visualRect(u.modell()->index(zielzeile));
            // Two pixels inside the upper or lower edge, clear of the border to the neighbouring
            // row and well within the wanted half.
            pos = QPoint(r.center().x(), untereHaelfte ? r.bottom() - 2 : r.top() + 2);
        }
        // Uses the data the list itself makes for a dragged row, so the drop is recognised as one
        // of its own. The test owns the object.
        std::unique_ptr<QMimeData> daten(u.liste()->zeilenDaten(von));
        QVERIFY(fallenLassen(u.liste()->viewport(), daten.get(), pos));

        QStringList titel;
        for (int i = 0; i < u.modell()->rowCount(); ++i)
            titel << u.modell()->eintragBeiIndex(i).titel;
        QCOMPARE(titel.join(QString()), reihenfolge);
        QCOMPARE(u.gespeicherteIds(a), u.gezeigteIds());
        // A drop that leaves the order as it was must not be announced as a change, since
        // listeners would reload for nothing.
        QCOMPARE(inhalt.isEmpty(), reihenfolge == QLatin1String("abcd"));
        // The dragged row stays the current one. From row 3 the letter is a + 3 = d, which in
        // "dabc" stands at 0.
        if (reihenfolge != QLatin1String("abcd"))
            QCOMPARE(u.liste()->currentIndex().row(), reihenfolge.indexOf(QChar(u'a' + von)));
    }

    // Rows of another list, and anything else, are no moves of this list.
    void fremdeDatenAufDerListe()
    {
        Umgebung u;
        const int a = u.playlist(QStringLiteral("A"));
        u.eintrag(a, u.bild(QStringLiteral("a")));
        u.eintrag(a, u.bild(QStringLiteral("b")));
        u.oeffnen();
        // The second list shows the same playlist, so its rows and entry ids are the same as those
        // of the tab. What tells the data apart can only be the list it comes from.
        PlaylistListe andere;
        PlaylistModel anderesModell(&u.t.db());
        anderesModell.playlistWechseln(a);
        andere.setModel(&anderesModell);
        std::unique_ptr<QMimeData> fremd(andere.zeilenDaten(0));
        QVERIFY(!fallenLassen(u.liste()->viewport(), fremd.get(), u.leererPlatz()));
        QCOMPARE(u.modell()->eintragBeiIndex(0).titel, QStringLiteral("a"));
        // With two rows the last index is 1, so for row 2 there is nothing to drag and null comes
        // back.
        QVERIFY(!u.liste()->zeilenDaten(2));
    }

    // --- One box per playlist and run ------------------------------------------------

    void anzeigedauerWarnungJeVorgang_data()
    {
        QTest::addColumn<QString>("schalter");
        QTest::newRow("Loop") << "loop";
        QTest::newRow("automatische Wiedergabe") << "automatische_wiedergabe";
    }
    void anzeigedauerWarnungJeVorgang()
    {
        QFETCH(QString, schalter);
        Umgebung u;
        QTemporaryDir ordner;
        const QDir d(ordner.path());
        QList<QUrl> urls;
        for (const char* name : {"1.png", "2.png", "3.png"}) {
            QVERIFY(TestMedien::bildSchreiben(d.filePath(QString::fromLatin1(name)), QSize(20, 20)));
            urls << QUrl::fromLocalFile(d.filePath(QString::fromLatin1(name)));
        }
        const int a = u.playlist(QStringLiteral("A"));
        // Without a condition the update reaches every playlist in the table, which is only A at
        // this point. Playlist B, made later, needs the same statement again.
        QVERIFY(u.s.ausfuehren(QStringLiteral("UPDATE playlist SET %1 = 1").arg(schalter)));
        PlaylistEditorView* tab = u.oeffnen();
        QList<MediaObject> ordnerInhalt;
        for (const char* name : {"a", "b", "c"})
            ordnerInhalt << u.t->medienobjektLaden(u.bild(QString::fromLatin1(name)));

        const QString zeile = QStringLiteral("Noch Einträge ohne Anzeigedauer: Sie halten die automatische "
                                             "Wiedergabe bzw. den Loop an.");
        // Counts only the messages with exactly this text, because the same signal may carry
        // others as well.
        const auto zeilen = [&](const QSignalSpy& spy) {
            int n = 0;
            for (const QList<QVariant>& m : spy)
                n += m.at(0).toString() == zeile ? 1 : 0;
            return n;
        };
        QSignalSpy meldungen(tab, &PlaylistEditorView::meldung);

        // A folder handed over as one batch: one box.
        tab->eintraegeHinzufuegen(ordnerInhalt);
        QCOMPARE(u.modell()->rowCount(), 3);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);
        QCOMPARE(zeilen(meldungen), 0);

        // Every later batch or single addition to the same playlist only
        // says it in the status bar, once per operator action.
        QMimeData dateien;
        dateien.setUrls(urls);
        fallenLassen(tab, &dateien);
        QCOMPARE(u.modell()->rowCount(), 6);
        std::unique_ptr<QMimeData> bibliothek(bibliotheksDaten(
            QStringLiteral("%1,%2,%3").arg(ordnerInhalt.at(0).id).arg(ordnerInhalt.at(1).id).arg(ordnerInhalt.at(2).id)));
        fallenLassen(tab, bibliothek.get());
        QCOMPARE(u.modell()->rowCount(), 9);
        for (const MediaObject& o : std::as_const(ordnerInhalt))
            tab->eintragHinzufuegen(o);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);
        // One line for the dropped files, one for the library drag and one for each of the three
        // single additions make 5. A line per entry would give 9.
        QCOMPARE(zeilen(meldungen), 5);
        // Four rounds of three entries. The same media objects may stand in a playlist several
        // times.
        QCOMPARE(u.gespeicherteIds(a).size(), 12);

        // Another playlist gets its own box, once.
        const int b = u.playlist(QStringLiteral("B"));
        QVERIFY(u.s.ausfuehren(QStringLiteral("UPDATE playlist SET %1 = 1").arg(schalter)));
        // B was created after the tab was built, so the chooser has to be loaded again before B
        // can become active.
        tab->playlistsNeuLaden(b);
        tab->eintraegeHinzufuegen(ordnerInhalt);
        tab->eintraegeHinzufuegen(ordnerInhalt);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 2);
        // The first batch for B brings its box and no line, the second brings the line: 5 + 1 = 6.
        QCOMPARE(zeilen(meldungen), 6);
    }

    // --- As a new operator would -----------------------------------------------------

    // Pictures and a video are imported into the library, dragged into a new
    // playlist, automatic playback is switched on and the pictures get a
    // display time; play in the panel runs the output through all three and
    // stops after the last.
    void alsNeuerNutzer()
    {
        // The video is made on the spot with ffmpeg, so without it there is no clip to play.
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QTemporaryDir ordner;
        const QDir d(ordner.path());
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("rot.png")), QSize(64, 48), Qt::red));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("gruen.jpg")), QSize(64, 48), Qt::green));
        QVERIFY(TestMedien::farbVideoSchreiben(d.filePath(QStringLiteral("clip.mp4")), 2.0));
        QStringList ids;
        for (const char* name : {"rot.png", "gruen.jpg", "clip.mp4"}) {
            QString fehler;
            const int id = u.importer.importiereDatei(d.filePath(QString::fromLatin1(name)), &fehler);
            QVERIFY2(id >= 0, qPrintable(fehler));
            ids << QString::number(id);
        }

        // What the control window sets up around the tab.
        DisplayWindow anzeige;
        anzeige.resize(320, 240);
        anzeige.show();
        // Declared after the output window it draws on, so it is destroyed before that window.
        PlaybackController controller(&u.t.db(), &anzeige);
        DisplayManager bildschirme;
        WiedergabeSteuerungView panel(&u.t.db(), &controller, &bildschirme);
        PlaylistEditorView* tab = u.oeffnen();
        // Closes a circle: the tab tells the controller which playlist is active and when its
        // content changes, and the controller tells the tab which row is playing, so that the
        // cursor follows.
        connect(tab, &PlaylistEditorView::aktivePlaylistGeaendert, &controller, &PlaybackController::playlistSetzen);
        connect(tab, &PlaylistEditorView::playlistInhaltGeaendert, &controller,
                &PlaybackController::eintraegeNeuLaden);
        connect(&controller, &PlaybackController::aktuellerEintragGeaendert, tab,
                &PlaylistEditorView::aufPositionSpringen);
        // The tab made its first choice while it was being built, before the connections existed.
        // That choice has to be handed over by hand.
        controller.playlistSetzen(tab->aktivePlaylistId());
        QStringList entscheidungen;
        connect(&controller, &PlaybackController::wiedergabeEntscheidung,
                [&entscheidungen](const QString& text) { entscheidungen << text; });
        QList<int> positionen;
        connect(&controller, &PlaybackController::aktuellerEintragGeaendert,
                [&positionen](int position) { positionen << position; });

        // Dragged from the library while there is no playlist yet.
        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        std::unique_ptr<QMimeData> gezogen(bibliotheksDaten(ids.join(QLatin1Char(','))));
        QVERIFY(fallenLassen(tab, gezogen.get()));
        QCOMPARE(u.gezeigteTexte(), (QStringList{"rot.png", "gruen.jpg", "clip.mp4 (2.0 s)"}));
        // The answer Yes created a playlist and the drop filled it. The number shows that both
        // messages reached the controller, in an order that leaves it with the full list.
        QCOMPARE(controller.eintragAnzahl(), 3);

        // Automatic playback warns about the pictures; both get a short time.
        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        u.schalter(QStringLiteral("Automatische Wiedergabe"))->setChecked(true);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);
        // Half a second each keeps the run short: 0.5 + 0.5 + 2.0 gives about 3 seconds of
        // playback.
        for (int zeile : {0, 1}) {
            u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Anzeigedauer ändern...")));
            u.dialoge.dann(DialogAntworten::zahl(0.5));
            u.kontextmenue(u.mitteVon(zeile));
            QTRY_COMPARE(u.modell()->eintragBeiIndex(zeile).anzeigedauerSekunden, 0.5);
        }
        // Once per playlist: the second picture, still without a time after
        // the first got one, is no second box.
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);

        panel.findChild<QPushButton*>(QStringLiteral("playPauseButton"))->click();
        // Waits for the stop and for four positions together. The state alone could be "stopped"
        // before anything has played. The limit is far above the 3 seconds so that a slow machine
        // does not fail here.
        QTRY_VERIFY_WITH_TIMEOUT(controller.zustand() == PlaybackController::Gestoppt && positionen.size() >= 4,
                                 20000);
        // The three rows in order and then -1 for no current entry. The tab gets the same -1,
        // which is why no row is marked afterwards.
        QCOMPARE(positionen, (QList<int>{0, 1, 2, -1}));
        QCOMPARE(entscheidungen.last(),
                 QStringLiteral("Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt."));
        QVERIFY(!u.liste()->currentIndex().isValid());
        // Each of the three went on the output once, in order.
        controller.wiedergabeprotokoll()->abwarten();
        // The log is read only after waiting for its writer, as its rows need not be in the table
        // when playback stops. The ids were collected as text at the import, so they compare
        // directly with what the query returns.
        QCOMPARE(u.s.liste(QStringLiteral("SELECT medienobjekt_id FROM wiedergabe_log WHERE ausloeser = 'playlist' "
                                          "ORDER BY id")),
                 ids);
        QCOMPARE(u.warnungen(anzeigedauerFehlt), 1);
    }

    // A disk that fills while the operator types a note: nothing typed is
    // lost. The note stays in the panel, the operator is told once, another
    // entry marked meanwhile waits, and once there is room again the next
    // keystroke stores the note and the panel follows the marked entry.
    void notizAufVollerPlatte()
    {
        VollePlatte v;
        // Has to come before the first use of the entries, because the constructor of the fixture
        // leaves them out when the disk is not available.
        VOLLER_DATENTRAEGER_PRUEFEN(v.platte);
        QVERIFY2(v.t.offen(), qPrintable(v.t.fehler()));
        TestDatenbank& t = v.t;
        const int liste = v.liste;
        const int erster = v.eintraege.at(0);
        const int zweiter = v.eintraege.at(1);
        // Stored while there is still room. This is the note the database must go on holding as
        // long as the disk is full.
        QVERIFY(t->playlistEintragNotizSetzen(erster, QStringLiteral("alt")));
        MediaImporter& importer = v.importer;
        DialogAntworten dialoge;
        PlaylistEditorView tab(&t.db(), &importer);
        FlexTextView notizen(&t.db());
        // Wired as the control window wires them.
        connect(&tab, &PlaylistEditorView::eintragMarkiert, &notizen, &FlexTextView::eintragMarkiert);
        // A typed note goes from the panel to the tab, which writes it. If that fails, the third
        // connection brings the word back to the panel, which then keeps the text.
        connect(&notizen, &FlexTextView::notizGeaendert, &tab, &PlaylistEditorView::notizSetzen);
        connect(&tab, &PlaylistEditorView::notizNichtGespeichert, &notizen, &FlexTextView::notizNichtGespeichert);
        tab.playlistsNeuLaden(liste);
        auto* zeilen = tab.findChild<QAbstractItemView*>(QStringLiteral("playlistListe"));
        auto* editor = notizen.findChild<QPlainTextEdit*>(QStringLiteral("flextextNotizEditor"));
        auto* kopf = notizen.findChild<QLabel*>(QStringLiteral("flextextNotizKopf"));
        zeilen->setCurrentIndex(zeilen->model()->index(0, 0));
        QCOMPARE(editor->toPlainText(), QStringLiteral("alt"));
        // The check of the chosen list (its pictures have no files) is not
        // what this test looks at.
        QTRY_VERIFY(!dialoge.titel().isEmpty());
        // Clears the record so that the checks below can count from zero.
        dialoge.gesehen.clear();

        // Created only now, after the quiet part, so what it collects from the write channel
        // belongs to the full disk.
        Schreibkanalzeuge kanal(t.db());
        QVERIFY(v.platte.fuellen());
        // The cursor goes to the end first, so that the new text follows "alt" instead of being
        // put in front of it.
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QStringLiteral(" – Ton erst nach dem Gebet"));
        const QString getippt = editor->toPlainText();
        // Accepts two outcomes: the save reports failure, or it reports success while the panel
        // still marks the note as unsaved. What must not happen is success with nothing kept back.
        QVERIFY(!notizen.ausstehendesSichern(false) || notizen.notizUngespeichert());
        // Saving hands the note over once more; that try only adds to the
        // run the channel told of once.
        QCOMPARE(dialoge.titel(), QStringList());
        QCOMPARE(kanal.erste.count(), 1);
        QVERIFY(kanal.erste.first().at(1).toBool());
        QVERIFY2(kanal.erste.first().at(0).toString().endsWith(Speicherplatz::meldung(kanal.ordner)),
                 qPrintable(kanal.erste.first().at(0).toString()));
        QVERIFY(kopf->text().contains(QStringLiteral("nicht gespeichert")));
        QVERIFY2(kopf->toolTip().contains(Speicherplatz::meldung()), qPrintable(kopf->toolTip()));
        QCOMPARE(editor->toPlainText(), getippt);
        // Read from the database and not from the panel: there the old note has to stand
        // untouched.
        QCOMPARE(t->playlistEintraegeLaden(liste).first().notiz, QStringLiteral("alt"));

        // Another entry marked: the unsaved note stays, no second box.
        zeilen->setCurrentIndex(zeilen->model()->index(1, 0));
        QCOMPARE(editor->toPlainText(), getippt);
        QCOMPARE(dialoge.gesehen.size(), 0);
        QCOMPARE(kanal.erste.count(), 1);
        QVERIFY(notizen.notizUngespeichert());

        // Room again: the next keystroke stores it, and the panel follows.
        v.platte.leeren();
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QStringLiteral("."));
        QVERIFY(notizen.ausstehendesSichern(false));
        QVERIFY(!notizen.notizUngespeichert());
        // What is stored is the whole text with the added full stop, not just the last keystroke,
        // and it is stored for the first entry although the second one is marked by now.
        QCOMPARE(t->playlistEintraegeLaden(liste).first().notiz, getippt + QStringLiteral("."));
        // The panel has caught up with the mark: "Lied" has no note, so the editor is empty and
        // the heading carries its title.
        QCOMPARE(editor->toPlainText(), QString());
        QVERIFY(kopf->text().contains(QStringLiteral("Lied")));
        QVERIFY(!kopf->text().contains(QStringLiteral("nicht gespeichert")));
        QCOMPARE(t->playlistEintraegeLaden(liste).at(1).id, zweiter);
        QCOMPARE(dialoge.gesehen.size(), 0);
        QCOMPARE(kanal.erste.count(), 1);
    }

    // Renaming an entry on a full disk says so and offers the typed name
    // again; the row keeps its name.
    void umbenennenAufVollerPlatte()
    {
        VollePlatte v;
        VOLLER_DATENTRAEGER_PRUEFEN(v.platte);
        QVERIFY2(v.t.offen(), qPrintable(v.t.fehler()));
        TestDatenbank& t = v.t;
        const int liste = v.liste;
        MediaImporter& importer = v.importer;
        // Held by pointer because the tab has to be built inside the block below, where its first
        // boxes are caught, and yet live on after it.
        std::unique_ptr<PlaylistEditorView> tab;
        {
            // The check of the chosen list (its pictures have no files) is
            // not what this test looks at.
            DialogAntworten pruefung;
            tab = std::make_unique<PlaylistEditorView>(&t.db(), &importer);
            tab->playlistsNeuLaden(liste);
        }
        // Filled only once the tab has loaded its list, so that the renaming is the first write to
        // run out of room.
        QVERIFY(v.platte.fuellen());

        DialogAntworten dialoge;
        QStringList angeboten;
        // Makes an answer for the name dialog: it notes the text the dialog offers and then enters
        // the given name, or cancels when none is given. The inner function runs long after this
        // call, so it keeps its own copy of the answer and refers only to the list, which lives to
        // the end of the test.
        const auto namensfrage = [&angeboten](const QString& antwort) {
            return [&angeboten, antwort](QWidget* w) {
                auto* frage = qobject_cast<QInputDialog*>(w);
                QVERIFY(frage);
                angeboten << frage->textValue();
                if (antwort.isEmpty()) {
                    frage->reject();
                } else {
                    frage->setTextValue(antwort);
                    frage->accept();
                }
            };
        };
        // The first question gets a name that cannot be stored. The tab then asks again, and the
        // second answer cancels, which is what ends the repetition.
        dialoge.dann(namensfrage(QStringLiteral("Willkommen")));
        dialoge.dann(namensfrage(QString()));
        Schreibkanalzeuge kanal(t.db());
        auto* zeilen = tab->findChild<QAbstractItemView*>(QStringLiteral("playlistListe"));
        zeilen->setCurrentIndex(zeilen->model()->index(0, 0));
        // Calls the slot by its name and directly, without the menu, so both questions have been
        // asked when the line returns. The call gives false if no slot of that name exists, so
        // renaming the slot fails here and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(tab.get(), "onEintragUmbenennen"));
        QCOMPARE(dialoge.titel(),
                 (QStringList{QStringLiteral("Eintrag umbenennen"), QStringLiteral("Eintrag umbenennen")}));
        QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
        // The entry has no own name, so the first question starts out blank. The second one offers
        // what was typed before, so the operator does not have to type it again.
        QCOMPARE(angeboten, (QStringList{QString(), QStringLiteral("Willkommen")}));
        QVERIFY(t->playlistEintraegeLaden(liste).first().eigenerName.isEmpty());
    }

};

// The test class is defined in this source file and not in a header, so the moc output has to be
// included after it; without that the Q_OBJECT parts would not link.
QTEST_MAIN(TstPlaylistEditor)
#include "tst_playlisteditor.moc"
