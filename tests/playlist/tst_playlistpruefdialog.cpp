/*
 * Tests the dialog that lists the findings of a playlist check, and the playlist tab that opens it
 * when the playlist changes. Each test builds its own `Umgebung` with a database, a temporary
 * folder and a queue of dialog answers, so no state passes from one test to the next. Findings
 * come either from a real check of stored entries or, where only the display matters, from
 * `fund()`. Answers must be queued before the click that opens a dialog, because that click
 * returns only once the dialog is closed. Results are then read from the widgets through `Sicht`
 * and from the database through SQL.
 */
#include "media/mediaimporter.h"
#include "media/testmedien.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistintegritaetdialog.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistmodel.h"
#include "playlist/playlistpruefer.h"
#include "playlist/playlistpruefhilfe.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QDialogButtonBox>
#include <QTreeWidget>

#include <memory>

namespace {

// The order of the members matters: `s` needs the path of `t`, and `importer` needs both the
// database and `ablage`. Members are built from top to bottom and destroyed in reverse, so moving
// `importer` above `ablage` would read a folder that does not exist yet.
struct Umgebung
{
    TestDatenbank t;
    SqlSonde s{t.pfad()};
    QTemporaryDir ablage;
    MediaImporter importer{&t.db(), QDir(ablage.path()).filePath(QStringLiteral("thumbnails"))};
    DialogAntworten dialoge;

    QString pfad(const QString& name) const { return QDir(ablage.path()).filePath(name); }

    // A file of `groesse` bytes, with the folders it needs.
    QString datei(const QString& name, int groesse = 100)
    {
        // The default of 100 bytes equals the default size in `medium()`, so a file and an object
        // made without sizes agree with each other.
        const QString p = pfad(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        TestMedien::dateiSchreiben(p, QByteArray(groesse, 'x'));
        return p;
    }
    // A picture object whose file is at `dateipfad` (or not), with the stored size.
    int medium(const QString& dateipfad, qint64 groesse = 100)
    {
        // Only the database row is written, the disk is not touched. A path that was never passed
        // to `datei()` therefore gives an object whose file is missing. The title is the bare file
        // name, which the tests later expect in the list and in the questions.
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.titel = QFileInfo(dateipfad).fileName();
        o.dateipfad = dateipfad;
        o.dateigroesseBytes = groesse;
        return t->medienobjektEinfuegen(o);
    }
    PlaylistPruefErgebnis pruefen(int playlistId)
    {
        // Loads the entries from the database on each call, so the result reflects what is stored
        // at that moment.
        PlaylistPruefer pruefer(&t.db());
        return pruefer.pruefen(t->playlistEintraegeLaden(playlistId));
    }
    QString gespeicherterPfad(int medienobjektId)
    {
        // Joins path and size with a bar so that one comparison covers both, for example a path
        // followed by `|77`.
        return s.wert(QStringLiteral("SELECT dateipfad || '|' || dateigroesse_bytes FROM medienobjekt WHERE id = %1")
                          .arg(medienobjektId))
            .toString();
    }
};

// Builds a finding without any database entry behind it. Explanation and tip are derived from
// `name`, so a test can predict the hint for a row: name `a` gives `Tipp a`.
PlaylistFund fund(PlaylistFund::Art art, int eintragId, int zeile, const QString& name)
{
    PlaylistFund f;
    f.art = art;
    f.eintragId = eintragId;
    f.zeile = zeile;
    f.anzeigename = name;
    f.beschreibung = QStringLiteral("Erklärung %1").arg(name);
    f.vorschlag = QStringLiteral("Tipp %1").arg(name);
    return f;
}

// Gives access to the widgets inside a dialog. The pointers are borrowed from the dialog, so a
// `Sicht` must not be used after its dialog is gone.
struct Sicht
{
    explicit Sicht(QDialog* d)
        : liste(d->findChild<QTreeWidget*>(QStringLiteral("playlistIntegritaetListe")))
        , kopf(d->findChild<QLabel*>(QStringLiteral("playlistIntegritaetKopf")))
        , hinweis(d->findChild<QLabel*>(QStringLiteral("playlistIntegritaetHinweis")))
    {
        // The list and the labels are found by object name, the buttons by their visible text. If
        // a caption changes, its pointer stays null and the tests that click it crash, so the
        // texts here must follow the dialog.
        for (QPushButton* k : d->findChildren<QPushButton*>()) {
            if (k->text() == QStringLiteral("Datei suchen"))
                suchen = k;
            else if (k->text() == QStringLiteral("Datei wählen..."))
                waehlen = k;
            else if (k->text() == QStringLiteral("Eintrag entfernen"))
                entfernen = k;
        }
    }
    QStringList spalte(int s) const
    {
        QStringList werte;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            werte << liste->topLevelItem(i)->text(s);
        return werte;
    }
    QTreeWidget* liste = nullptr;
    QLabel* kopf = nullptr;
    QLabel* hinweis = nullptr;
    QPushButton* suchen = nullptr;
    QPushButton* waehlen = nullptr;
    QPushButton* entfernen = nullptr;
};

} // namespace

class TstPlaylistPruefDialog : public QObject
{
    Q_OBJECT

private slots:
    void zeilenUndKnoepfeJeBefund()
    {
        Umgebung u;
        PlaylistPruefErgebnis erg;
        erg.geprueft = 7;
        // The row numbers have gaps (0, 2, 3, 5, 6), so a list that simply counted its own lines
        // would be noticed.
        erg.funde = {fund(PlaylistFund::DateiFehlt, 11, 0, QStringLiteral("a")),
                     fund(PlaylistFund::DateiNichtLesbar, 12, 2, QStringLiteral("b")),
                     fund(PlaylistFund::VerweistInsLeere, 13, 3, QStringLiteral("c")),
                     fund(PlaylistFund::KeinInhalt, 14, 5, QStringLiteral("d")),
                     fund(PlaylistFund::VorschaubildFehlt, 15, 6, QStringLiteral("e"))};
        PlaylistIntegritaetDialog dialog(&u.t.db(), erg);
        Sicht v(&dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Playlist geprüft"));
        // Five findings but only four unplayable entries: a missing preview picture is listed
        // without being counted.
        QVERIFY(v.kopf->text().startsWith(
            QStringLiteral("<b>4 von 7 Einträgen dieser Playlist sind nicht abspielbar.</b><br>")));
        // The shown position is the zero-based row plus one, so row 2 appears as 3.
        QCOMPARE(v.spalte(0), QStringList({"1", "3", "4", "6", "7"}));
        QCOMPARE(v.spalte(1), QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(v.spalte(2), QStringList({"Datei fehlt", "Datei nicht lesbar", "Verweist ins Leere",
                                           "Kein Inhalt mehr", "Vorschaubild fehlt"}));
        // The first column also carries the entry id. The third line comes from the finding with
        // id 13.
        QCOMPARE(v.liste->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 13);
        // Looking for or choosing a file is offered only for the two kinds of finding about the
        // file itself. Removing is possible for all five.
        const QList<bool> dateiKnoepfe{true, true, false, false, false};
        for (int i = 0; i < 5; ++i) {
            v.liste->setCurrentItem(v.liste->topLevelItem(i));
            QCOMPARE(v.suchen->isEnabled(), dateiKnoepfe[i]);
            QCOMPARE(v.waehlen->isEnabled(), dateiKnoepfe[i]);
            QVERIFY(v.entfernen->isEnabled());
            QCOMPARE(v.hinweis->text(), QStringLiteral("Vorschlag: Tipp %1").arg(v.spalte(1)[i]));
        }
        QVERIFY(!dialog.geaendert);
    }

    void entfernenFragtMitNeinAlsVorgabe()
    {
        Umgebung u;
        const int p = u.t->playlistErstellen(QStringLiteral("P"));
        const int e1 = u.t->playlistEintragHinzufuegen(p, u.medium(u.pfad(QStringLiteral("weg1.png"))));
        const int e2 = u.t->playlistEintragHinzufuegen(p, u.medium(u.pfad(QStringLiteral("<b>weg2</b>.png"))));
        const PlaylistPruefErgebnis erg = u.pruefen(p);
        QCOMPARE(erg.funde.size(), 2);
        PlaylistIntegritaetDialog dialog(&u.t.db(), erg);
        Sicht v(&dialog);
        const QString kopf = v.kopf->text();

        QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
        // The default button can only be read while the box is open, so it is copied out before No
        // is clicked.
        u.dialoge.dann([&vorgabe](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            vorgabe = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
        // No row was selected by the test, yet the question names `weg1.png`: the dialog opens
        // with its first row current.
        v.entfernen->click();
        QCOMPARE(u.dialoge.gesehen[0].titel, QStringLiteral("Eintrag entfernen"));
        QCOMPARE(u.dialoge.gesehen[0].text,
                 QStringLiteral("„weg1.png\" aus der Playlist entfernen?\n\nDas Medium selbst bleibt in der Bibliothek."));
        QCOMPARE(vorgabe, QMessageBox::No);
        QCOMPARE(v.liste->topLevelItemCount(), 2);
        QVERIFY(!dialog.geaendert);
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM playlist_eintrag")).toInt(), 2);

        // Nothing is selected between the two passes, so after the first removal the dialog has to
        // move the selection to the remaining row itself.
        for (int i = 0; i < 2; ++i) {
            u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            v.entfernen->click();
        }
        QVERIFY(dialog.geaendert);
        QCOMPARE(u.s.liste(QStringLiteral("SELECT id FROM playlist_eintrag")), QStringList());
        Q_UNUSED(e1) Q_UNUSED(e2)
        // The media objects stay in the library.
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt")).toInt(), 2);
        QCOMPARE(v.liste->topLevelItemCount(), 0);
        QVERIFY(!v.suchen->isEnabled() && !v.waehlen->isEnabled() && !v.entfernen->isEnabled());
        QVERIFY(v.hinweis->text().isEmpty());
        // The heading describes the check as it was made and keeps saying 2 of 2 even when the
        // list has become empty.
        QCOMPARE(v.kopf->text(), kopf);
        QVERIFY(kopf.startsWith(QStringLiteral("<b>2 von 2 ")));
    }

    void suchenBietetGleichGrosseTrefferZurWahl()
    {
        Umgebung u;
        // Two library files keep their folders known; the same name with the
        // right size lies in both, one of the wrong size in a third.
        u.medium(u.datei(QStringLiteral("a/anker.png")));
        u.medium(u.datei(QStringLiteral("b/anker.png")));
        // Lies one level below the folder of `a/anker.png`, so the search has to descend into
        // subfolders to offer it.
        const QString inA = u.datei(QStringLiteral("a/unter/bild.png"), 321);
        const QString inB = u.datei(QStringLiteral("b/bild.png"), 321);
        u.medium(u.datei(QStringLiteral("c/anker.png")));
        u.datei(QStringLiteral("c/bild.png"), 5);
        const int p = u.t->playlistErstellen(QStringLiteral("P"));
        // The stored size of 321 is what separates the two offered files from the 5-byte one in
        // `c`.
        const int fehlt = u.medium(u.pfad(QStringLiteral("alt/bild.png")), 321);
        u.t->playlistEintragHinzufuegen(p, fehlt);
        PlaylistIntegritaetDialog dialog(&u.t.db(), u.pruefen(p));
        Sicht v(&dialog);

        QStringList angeboten;
        u.dialoge.dann([&angeboten](QWidget* w) {
            auto* eingabe = qobject_cast<QInputDialog*>(w);
            QVERIFY(eingabe);
            angeboten = eingabe->comboBoxItems();
            eingabe->setTextValue(angeboten.value(1));
            eingabe->accept();
        });
        v.suchen->click();
        QCOMPARE(u.dialoge.gesehen[0].titel, QStringLiteral("Datei gefunden"));
        QCOMPARE(u.dialoge.gesehen[0].text,
                 QStringLiteral("Mehrere passende Dateien gefunden. Welche soll verwendet werden?"));
        // The order in which the search offers its hits is not fixed by the test, so both lists
        // are sorted before comparing.
        angeboten.sort();
        QStringList erwartet{inA, inB};
        erwartet.sort();
        QCOMPARE(angeboten, erwartet);
        QVERIFY(dialog.geaendert);
        QCOMPARE(v.liste->topLevelItemCount(), 0);
        // Since the second offer may be either file, it is enough that the stored path is one of
        // the two. `section` cuts off the size after the bar.
        QVERIFY(erwartet.contains(u.gespeicherterPfad(fehlt).section(QLatin1Char('|'), 0, 0)));
    }

    void einTrefferWirdNachFrageUebernommen()
    {
        Umgebung u;
        u.medium(u.datei(QStringLiteral("neu/anker.png")));
        const QString ziel = u.datei(QStringLiteral("neu/bild.png"), 77);
        const int p = u.t->playlistErstellen(QStringLiteral("P"));
        const int fehlt = u.medium(u.pfad(QStringLiteral("alt/bild.png")), 77);
        // Has the same stored size as `neu/bild.png` but another name, so the later search shows
        // that an equal size alone is no match.
        const int zweiter = u.medium(u.pfad(QStringLiteral("alt/anderes.png")), 77);
        u.t->playlistEintragHinzufuegen(p, fehlt);
        u.t->playlistEintragHinzufuegen(p, zweiter);
        PlaylistIntegritaetDialog dialog(&u.t.db(), u.pruefen(p));
        Sicht v(&dialog);

        u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        v.suchen->click();
        QCOMPARE(u.dialoge.gesehen[0].titel, QStringLiteral("Datei gefunden"));
        QCOMPARE(u.dialoge.gesehen[0].text,
                 QStringLiteral("Gefunden unter:\n%1\n\nGröße stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?")
                     .arg(ziel));
        QCOMPARE(u.gespeicherterPfad(fehlt), ziel + QStringLiteral("|77"));
        // The repaired finding leaves the list, and the next one becomes current without a
        // selection by the test.
        QCOMPARE(v.spalte(1), QStringList({QStringLiteral("anderes.png")}));

        // Nothing of that name anywhere.
        v.suchen->click();
        QCOMPARE(u.dialoge.gesehen.last().titel, QStringLiteral("Nicht gefunden"));
        QCOMPARE(v.liste->topLevelItemCount(), 1);

        // By hand, starting in the stored folder; the real size is stored.
        const QString vonHand = u.datei(QStringLiteral("woanders/x.png"), 12);
        u.dialoge.dann(DialogAntworten::datei(vonHand));
        v.waehlen->click();
        QCOMPARE(u.dialoge.gesehen.last().titel, QStringLiteral("Datei wählen"));
        // Name and size both differ from the old entry (12 bytes instead of 77), so a choice by
        // hand is not bound to the rules of the search.
        QCOMPARE(u.gespeicherterPfad(zweiter), vonHand + QStringLiteral("|12"));
        QCOMPARE(v.liste->topLevelItemCount(), 0);
    }

    void ohneSuchordnerHinweis()
    {
        Umgebung u;
        const int p = u.t->playlistErstellen(QStringLiteral("P"));
        // `medium()` does not create the folder `alt`, so the only path in the library points to
        // no existing folder that could be searched.
        u.t->playlistEintragHinzufuegen(p, u.medium(u.pfad(QStringLiteral("alt/bild.png"))));
        PlaylistIntegritaetDialog dialog(&u.t.db(), u.pruefen(p));
        Sicht v(&dialog);
        v.suchen->click();
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Keine Suchordner")}));
        QVERIFY(!dialog.geaendert);
    }

    void schliessenUndEscape()
    {
        Umgebung u;
        PlaylistPruefErgebnis erg;
        erg.funde = {fund(PlaylistFund::VorschaubildFehlt, 1, 0, QStringLiteral("a"))};
        {
            PlaylistIntegritaetDialog dialog(&u.t.db(), erg);
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("playlistIntegritaetKopf"))
                        ->text()
                        .startsWith(QStringLiteral("<b>0 von 0 ")));
            // `exec()` blocks until the dialog closes, so the click has to be queued first. The
            // Close button has the reject role in Qt, yet the dialog is expected to end as
            // accepted; only Escape ends it as rejected.
            u.dialoge.dann([](QWidget* w) {
                w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
            });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        }
        {
            PlaylistIntegritaetDialog dialog(&u.t.db(), erg);
            u.dialoge.dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
    }

    // --- The automatic check of the playlist tab --------------------------

    void wechselMeldetUndZeigtDenDialogEinmalJeLauf()
    {
        Umgebung u;
        const int leer = u.t->playlistErstellen(QStringLiteral("Leer"));
        const int p = u.t->playlistErstellen(QStringLiteral("Kaputt"));
        u.t->playlistEintragHinzufuegen(p, u.medium(u.pfad(QStringLiteral("weg1.png"))));
        u.t->playlistEintragHinzufuegen(p, u.medium(u.datei(QStringLiteral("da.png"))));
        u.t->playlistEintragHinzufuegen(p, u.medium(u.pfad(QStringLiteral("weg2.png"))));
        // Makes the tab open on the empty playlist, so that building it brings up no dialog and
        // the later switch is the first one with findings.
        u.t->einstellungLetztePlaylistIdSetzen(leer);

        auto tab = std::make_unique<PlaylistEditorView>(&u.t.db(), &u.importer);
        QVERIFY(u.dialoge.gesehen.isEmpty());
        QSignalSpy meldungen(tab.get(), &PlaylistEditorView::meldung);
        auto* auswahl = tab->findChild<QComboBox*>(QStringLiteral("playlistAuswahl"));
        QString kopf;
        // The heading is copied while the dialog is open, since its label cannot be reached
        // afterwards.
        u.dialoge.dann([&kopf](QWidget* w) {
            kopf = w->findChild<QLabel*>(QStringLiteral("playlistIntegritaetKopf"))->text();
            qobject_cast<QDialog*>(w)->reject();
        });
        auswahl->setCurrentIndex(auswahl->findData(p));
        QCOMPARE(u.dialoge.titel(), QStringList({QStringLiteral("Playlist geprüft")}));
        QVERIFY(kopf.startsWith(QStringLiteral("<b>2 von 3 Einträgen dieser Playlist sind nicht abspielbar.</b>")));
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0][0].toString(), QStringLiteral("2 Einträge dieser Playlist sind nicht abspielbar."));

        // Going away and coming back repeats the message, which makes two, but not the dialog,
        // which stays at one.
        auswahl->setCurrentIndex(auswahl->findData(leer));
        auswahl->setCurrentIndex(auswahl->findData(p));
        QCOMPARE(u.dialoge.gesehen.size(), 1);
        QCOMPARE(meldungen.size(), 2);

        // A new run (a new tab) shows the dialog again, here at once, since
        // the playlist was the last one chosen.
        tab.reset();
        // The old tab is destroyed first, and `auswahl` with it, so that pointer must not be used
        // from here on.
        tab = std::make_unique<PlaylistEditorView>(&u.t.db(), &u.importer);
        QCOMPARE(u.dialoge.gesehen.size(), 2);
    }

    void fehlendeVorschaubilderMeldenNichts()
    {
        Umgebung u;
        const int p = u.t->playlistErstellen(QStringLiteral("P"));
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.titel = QStringLiteral("bild");
        o.dateipfad = u.datei(QStringLiteral("bild.png"));
        o.thumbnailPfad = u.pfad(QStringLiteral("kein/vorschau.png"));
        u.t->playlistEintragHinzufuegen(p, u.t->medienobjektEinfuegen(o));
        // Proves that the check does find something, so the silence expected below is not due to
        // an empty result.
        QCOMPARE(u.pruefen(p).funde.size(), 1);
        PlaylistEditorView tab(&u.t.db(), &u.importer);
        QSignalSpy meldungen(&tab, &PlaylistEditorView::meldung);
        tab.playlistsNeuLaden(p);
        // Lets the event loop run briefly, so that a dialog or message started with a delay would
        // still be caught.
        QTest::qWait(20);
        QVERIFY(u.dialoge.gesehen.isEmpty());
        QVERIFY(meldungen.isEmpty());
    }

    void aenderungImDialogLaedtDieListeNeu_data()
    {
        QTest::addColumn<bool>("entfernen");
        QTest::newRow("entfernt") << true;
        QTest::newRow("unveraendert") << false;
    }
    void aenderungImDialogLaedtDieListeNeu()
    {
        QFETCH(bool, entfernen);
        Umgebung u;
        const int leer = u.t->playlistErstellen(QStringLiteral("Leer"));
        const int p = u.t->playlistErstellen(QStringLiteral("Kaputt"));
        u.t->playlistEintragHinzufuegen(p, u.medium(u.pfad(QStringLiteral("weg.png"))));
        u.t->playlistEintragHinzufuegen(p, u.medium(u.datei(QStringLiteral("da.png"))));
        u.t->einstellungLetztePlaylistIdSetzen(leer);
        PlaylistEditorView tab(&u.t.db(), &u.importer);
        auto* modell = qobject_cast<PlaylistModel*>(tab.findChild<PlaylistListe*>()->model());
        QSignalSpy zurueckgesetzt(modell, &QAbstractItemModel::modelReset);
        QSignalSpy inhalt(&tab, &PlaylistEditorView::playlistInhaltGeaendert);
        u.dialoge.dann([&u, entfernen](QWidget* w) {
            // The clicks run from the event loop after the handler has returned, because removing
            // opens a second, nested question. With `w` as context the timer is dropped if the
            // dialog is destroyed first.
            QTimer::singleShot(0, w, [&u, w, entfernen] {
                Sicht v(qobject_cast<QDialog*>(w));
                if (entfernen) {
                    u.dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
                    v.entfernen->click();
                }
                // The dialog is accepted in both cases, so the differing counts below come from
                // the removal and not from the result code.
                qobject_cast<QDialog*>(w)->accept();
            });
        });
        auto* auswahl = tab.findChild<QComboBox*>(QStringLiteral("playlistAuswahl"));
        auswahl->setCurrentIndex(auswahl->findData(p));
        QCOMPARE(u.dialoge.gesehen.first().titel, QStringLiteral("Playlist geprüft"));
        // The switch itself resets the model once.
        QCOMPARE(zurueckgesetzt.size(), entfernen ? 2 : 1);
        // Only `weg.png` is a finding, so the removal leaves the entry for `da.png`.
        QCOMPARE(modell->rowCount(), entfernen ? 1 : 2);
        // The switch alone gives one signal, and the removal adds two more.
        QCOMPARE(inhalt.size(), entfernen ? 3 : 1);
    }
};

// Widgets need an application object, which this macro creates before running the slots. The
// `.moc` include must stay because the class with `Q_OBJECT` is defined in a source file.
QTEST_MAIN(TstPlaylistPruefDialog)
#include "tst_playlistpruefdialog.moc"
