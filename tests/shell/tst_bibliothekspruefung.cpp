/*
 * Drives a real ControlWindow through its library check, bibliothekPruefen, and its folder
 * comparison, bibliothekAbgleichen, and compares the status line, the boxes and the catalogue with
 * what is expected. A Laufzeug comes first because the window is built on pointers to its
 * database, importer and models. The window's start timers are then stopped. Replies are queued in
 * the DialogAntworten before a run is called, since the call returns only after its boxes are
 * closed, and are used in the order the boxes appear. Passing false gives the quiet start-up run,
 * true the run from the menu, which also reports when nothing was found.
 */
#include "support/pruefdateien.h"
#include "media/bibliothekspruefer.h"
#include "playlist/playlistmodel.h"
#include "shell/controlwindow.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"

#include "steuerzentraletestmittel.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Steuerzentraletest;
using namespace Pruefdateien;

namespace {

// Returns the path only when the picture was really written, otherwise an empty string, so callers
// test the result with isEmpty(). The folder is created first because QImage::save does not create
// missing folders.
QString bildAnlegen(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    return bild.save(pfad) ? pfad : QString();
}

// Finds an action by its exact text, trailing dots included, among the descendants of the menu
// bar. Callers use the result at once, so the text they pass must match the menu entry.
QAction* werkzeug(QMainWindow* fenster, const QString& text)
{
    const QList<QAction*> alle = fenster->menuBar()->findChildren<QAction*>();
    for (QAction* a : alle) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The start-up runs are stopped so that only what a test calls runs.
void startlaeufeAnhalten(QObject* fenster)
{
    const QList<QTimer*> uhren = fenster->findChildren<QTimer*>();
    for (QTimer* u : uhren) {
        // The ending matches both bibliothekPruefenBeimStart and bibliothekAbgleichenBeimStart. A
        // start timer named otherwise would keep running and could fire inside the event loop of a
        // box that a test has opened.
        if (u->objectName().endsWith(QStringLiteral("BeimStart")))
            u->stop();
    }
}

// Clicks a button of the integrity dialog once the dialog runs its own
// loop, then closes the dialog; boxes the button opens are answered by the
// DialogAntworten of the test meanwhile.
DialogAntworten::Antwort imDialogKlicken(const QString& knopfText)
{
    return [knopfText](QWidget* w) {
        // The zero timer puts the click off until the dialog's own event loop runs. With w as
        // context object the call is dropped if the dialog is destroyed before that. The text is
        // captured by value because the surrounding function has long returned by then.
        QTimer::singleShot(0, w, [w, knopfText] {
            const QList<QPushButton*> knoepfe = w->findChildren<QPushButton*>();
            for (QPushButton* k : knoepfe) {
                if (k->text() == knopfText)
                    k->click();
            }
            // click() comes back only after boxes opened by the button are closed, so rejecting
            // here ends the dialog last and lets the blocked run return.
            qobject_cast<QDialog*>(w)->reject();
        });
    };
}

// The status text that stands when a run had nothing to say; finding it unchanged shows that the
// quiet run wrote nothing.
const QString bereit = QStringLiteral("Bereit. Dateien per Drag & Drop in die Bibliothek ziehen.");

} // namespace

class TstBibliothekspruefung : public QObject
{
    Q_OBJECT

private slots:
    // The start timers follow the settings read while a window is built, so two windows are made
    // over the same catalogue: one with the initial settings, one after both settings were
    // flipped. The inner block destroys the first window before the settings change.
    void startuhrenUndMenue()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        {
            ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            auto* pruefen = fenster.findChild<QTimer*>(QStringLiteral("bibliothekPruefenBeimStart"));
            QVERIFY(pruefen);
            QVERIFY(pruefen->isActive());
            QVERIFY(pruefen->isSingleShot());
            QCOMPARE(pruefen->interval(), 800);
            // A run that is switched off gets no timer at all, rather than one that is merely
            // stopped.
            QVERIFY(!fenster.findChild<QTimer*>(QStringLiteral("bibliothekAbgleichenBeimStart")));
            startlaeufeAnhalten(&fenster);
            QVERIFY(werkzeug(&fenster, QStringLiteral("Bibliothek prüfen..."))->isEnabled());
            QVERIFY(werkzeug(&fenster, QStringLiteral("Ordner abgleichen..."))->isEnabled());

            // The menu runs report even when there is nothing to report.
            DialogAntworten antworten;
            // No reply is queued here, yet both runs return and their titles are recorded: a box
            // without a planned reply is closed and noted as well.
            werkzeug(&fenster, QStringLiteral("Bibliothek prüfen..."))->trigger();
            werkzeug(&fenster, QStringLiteral("Ordner abgleichen..."))->trigger();
            QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Bibliothek prüfen"),
                                                     QStringLiteral("Ordner abgleichen")}));
            QCOMPARE(antworten.gesehen[1].text, QStringLiteral("Keine neuen Dateien gefunden. Die Bibliothek ist auf "
                                                               "dem Stand der überwachten Ordner."));
        }
        QVERIFY(z.t->einstellungIntegritaetBeimStartSetzen(false));
        QVERIFY(z.t->einstellungBibliotheksabgleichBeimStartSetzen(true));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        QVERIFY(!fenster.findChild<QTimer*>(QStringLiteral("bibliothekPruefenBeimStart")));
        auto* abgleichen = fenster.findChild<QTimer*>(QStringLiteral("bibliothekAbgleichenBeimStart"));
        QVERIFY(abgleichen && abgleichen->isActive() && abgleichen->isSingleShot());
        QCOMPARE(abgleichen->interval(), 1500);
        startlaeufeAnhalten(&fenster);
    }

    // Takes the quiet check through three stages: no findings leave the status line alone, minor
    // ones go into the status line only, and a missing media file opens the dialog.
    void startpruefung()
    {
        Laufzeug z;
        QTemporaryDir d;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        startlaeufeAnhalten(&fenster);
        DialogAntworten antworten;

        fenster.bibliothekPruefen(false);
        QCOMPARE(fenster.statusBar()->currentMessage(), bereit);

        for (const QString& name : {QStringLiteral("a.png"), QStringLiteral("b.png")}) {
            QVERIFY(schreiben(d.filePath(name), 2));
            // The media file exists, but the last path, for example weg_a.png, is never written.
            // That gives one minor finding per entry, hence the 2 in the message.
            einfuegen(z.t, Medientyp::Standbild, name, d.filePath(name), 2, d.filePath(QStringLiteral("weg_") + name));
        }
        fenster.bibliothekPruefen(false);
        QCOMPARE(fenster.statusBar()->currentMessage(),
                 QStringLiteral("Bibliotheksprüfung: 2 kleinere Auffälligkeit(en) - siehe Werkzeuge → Bibliothek "
                                "prüfen."));
        QVERIFY(antworten.gesehen.isEmpty());

        // One missing file is worth the dialog; removing it there reloads
        // the library list.
        const int weg = einfuegen(z.t, Medientyp::Video, QStringLiteral("Weg"), d.filePath(QStringLiteral("weg.mp4")));
        // The entries were inserted behind the model's back, so it is reloaded by hand to start
        // from 3 rows. The 2 rows at the end come without such a call, which proves that the
        // window reloaded the model itself.
        z.modell.neuLaden();
        QCOMPARE(z.modell.rowCount(), 3);
        // The first reply serves the check dialog, the second the confirmation that the click
        // opens on top of it.
        antworten.dann(imDialogKlicken(QStringLiteral("Eintrag entfernen")));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        fenster.bibliothekPruefen(false);
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Bibliothek prüfen"), QStringLiteral("Eintrag entfernen")}));
        // Loading an id that no longer exists yields an object whose id is -1.
        QCOMPARE(z.t->medienobjektLaden(weg).id, -1);
        QCOMPARE(z.modell.rowCount(), 2);
    }

    // An imported folder whose subfolder was renamed between two runs: the
    // check after start lists the pictures as missing, and the search finds
    // each of them in the renamed folder.
    void umbenannterOrdnerWiedergefunden()
    {
        Laufzeug z;
        QTemporaryDir d;
        QVERIFY(!bildAnlegen(d.filePath(QStringLiteral("bild.png"))).isEmpty());
        QVERIFY(!bildAnlegen(d.filePath(QStringLiteral("unter/a.png"))).isEmpty());
        QVERIFY(!bildAnlegen(d.filePath(QStringLiteral("unter/b.png"))).isEmpty());
        // The count of 3 includes the two pictures in the subfolder, so the import descends and
        // stores their paths below unter.
        QCOMPARE(z.importer.importiereOrdner(d.path()).size(), 3);
        // Only the disk changes; the catalogue still points to unter/a.png and unter/b.png.
        // bild.png stays where it was, so two findings are expected and not three.
        QVERIFY(QDir(d.path()).rename(QStringLiteral("unter"), QStringLiteral("umbenannt")));

        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        startlaeufeAnhalten(&fenster);
        DialogAntworten antworten;
        QStringList befunde;
        // Starts at -1 so that a handler that never ran cannot pass for an emptied list, which is
        // 0.
        int zeilenDanach = -1;
        antworten.dann([&](QWidget* w) {
            // Capturing the locals by reference works because bibliothekPruefen blocks until the
            // dialog is closed, so they outlive the handler. The findings are read before the
            // clicks, since a solved row leaves the tree.
            QTimer::singleShot(0, w, [&, w] {
                auto* liste = w->findChild<QTreeWidget*>();
                for (int i = 0; i < liste->topLevelItemCount(); ++i)
                    befunde << liste->topLevelItem(i)->text(1);
                QPushButton* suchen = nullptr;
                for (QPushButton* k : w->findChildren<QPushButton*>()) {
                    if (k->text() == QStringLiteral("Datei suchen..."))
                        suchen = k;
                }
                // Each click returns after its box has been answered, so the second one meets a
                // list that is already one row shorter. The test selects no row; the dialog has to
                // offer the next one by itself.
                suchen->click();
                suchen->click();
                zeilenDanach = liste->topLevelItemCount();
                qobject_cast<QDialog*>(w)->reject();
            });
        });
        // The first picture is found once; once it is back, its folder is a
        // search folder of its own inside the first, so the second picture is
        // found twice and offered for choice.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        antworten.dann(DialogAntworten::annehmen());
        fenster.bibliothekPruefen(false);
        QCOMPARE(befunde, (QStringList{QStringLiteral("Datei fehlt"), QStringLiteral("Datei fehlt")}));
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Bibliothek prüfen"), QStringLiteral("Datei gefunden"),
                                                 QStringLiteral("Datei gefunden")}));
        QCOMPARE(zeilenDanach, 0);
        for (const QString& name : {QStringLiteral("a.png"), QStringLiteral("b.png")})
            QVERIFY(z.t->medienobjektIdAnhandPfad(d.filePath(QStringLiteral("umbenannt/") + name)) > 0);
        // A new check straight on the catalogue, without the window, shows that the new paths were
        // stored and not just taken off the dialog's list.
        QVERIFY(BibliotheksPruefer(&z.t.db()).pruefen(PruefTiefe::Schnell).funde.isEmpty());
    }

    void abgleichOhneOrdner()
    {
        Laufzeug z;
        QTemporaryDir d;
        QVERIFY(schreiben(d.filePath(QStringLiteral("neu.png")), 1));
        const int id = z.t->bibliotheksQuelleHinzufuegen(d.path());
        // The folder holds a new file but is switched off. If it were read all the same, neu.png
        // would bring up the box for new files in the quiet run below.
        QVERIFY(z.t->bibliotheksQuelleAktivSetzen(id, false));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        startlaeufeAnhalten(&fenster);
        DialogAntworten antworten;
        fenster.bibliothekAbgleichen(false);
        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(fenster.statusBar()->currentMessage(), bereit);
        fenster.bibliothekAbgleichen(true);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Ordner abgleichen")});

        // Folders that cannot be read are an error, not an up-to-date library.
        SqlSonde sonde(z.t.pfad());
        // Without the table the list of folders cannot be read, which must differ from the earlier
        // case of a list that has no active folder.
        QVERIFY(sonde.ausfuehren(QStringLiteral("DROP TABLE bibliothek_quelle")));
        fenster.bibliothekAbgleichen(true);
        QCOMPARE(antworten.titel().last(), QStringLiteral("Fehler"));
        QVERIFY(!antworten.gesehen.last().text.isEmpty());
        QVERIFY(!antworten.gesehen.last().text.startsWith(QStringLiteral("Keine neuen Dateien")));
    }

    // An unreachable folder is named in the status line at start-up; the new
    // files of the reachable one are still offered and taken into the root.
    void abgleichNichtErreichbarUndAufnehmen()
    {
        Laufzeug z;
        QTemporaryDir d;
        const QString neu = bildAnlegen(d.filePath(QStringLiteral("unter/neu.png")));
        QVERIFY(!neu.isEmpty());
        // The file with a leading dot and the text file must both be passed over: the box below
        // speaks of 1 file, which is neu.png in the subfolder.
        QVERIFY(schreiben(d.filePath(QStringLiteral(".versteckt.png")), 1));
        QVERIFY(schreiben(d.filePath(QStringLiteral("notiz.txt")), 1));
        QVERIFY(z.t->bibliotheksQuelleHinzufuegen(d.path()) > 0);
        QVERIFY(z.t->bibliotheksQuelleHinzufuegen(d.filePath(QStringLiteral("kein_ordner"))) > 0);
        // This entry has no file, yet the titles below contain no "Dateien fehlen". While a folder
        // is unreachable, the run does not ask about vanished entries, and this one stays in the
        // catalogue.
        einfuegen(z.t, Medientyp::Standbild, QStringLiteral("Weg"), d.filePath(QStringLiteral("weg.png")));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        startlaeufeAnhalten(&fenster);
        QCOMPARE(z.modell.rowCount(), 1);

        DialogAntworten antworten;
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        fenster.bibliothekAbgleichen(false);
        QCOMPARE(fenster.statusBar()->currentMessage(), QStringLiteral("Abgleich: 1 Ordner nicht erreichbar."));
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Neue Dateien gefunden"),
                                                 QStringLiteral("Ordner abgleichen")}));
        QCOMPARE(antworten.gesehen[0].text,
                 QStringLiteral("In den überwachten Ordnern liegen 1 Datei(en), die die Bibliothek noch nicht kennt."
                                "\n\nSie werden nicht kopiert - die Bibliothek merkt sich nur ihren Pfad. Sie landen im "
                                "Wurzelverzeichnis und lassen sich von dort einsortieren.\n\nJetzt aufnehmen?"));
        QCOMPARE(antworten.gesehen[1].text, QStringLiteral("1 Datei(en) aufgenommen."));
        const int id = z.t->medienobjektIdAnhandPfad(neu);
        QVERIFY(id > 0);
        // An ordnerId of -1 stands for the root.
        QCOMPARE(z.t->medienobjektLaden(id).ordnerId, -1);
        // The kept entry "Weg" plus the new picture; the test does not reload the model itself.
        QCOMPARE(z.modell.rowCount(), 2);

        // The menu run names the folder in a box instead.
        fenster.bibliothekAbgleichen(true);
        QCOMPARE(antworten.titel().last(), QStringLiteral("Ordner nicht erreichbar"));
        QVERIFY(antworten.gesehen.last().text.contains(d.filePath(QStringLiteral("kein_ordner"))));
    }

    // Removing the vanished files is a write of the catalogue like the
    // library's own delete: an open playlist drops their entries at once,
    // not only when it is read again.
    void fehlendeDateienVerlassenDiePlaylist()
    {
        Laufzeug z;
        QTemporaryDir d;
        QVERIFY(schreiben(d.filePath(QStringLiteral("da.png")), 1));
        const int da = einfuegen(z.t, Medientyp::Standbild, QStringLiteral("Da"), d.filePath(QStringLiteral("da.png")));
        const int weg1 = einfuegen(z.t, Medientyp::Standbild, QStringLiteral("Weg1"), d.filePath(QStringLiteral("w1.png")));
        const int weg2 = einfuegen(z.t, Medientyp::Standbild, QStringLiteral("Weg2"), d.filePath(QStringLiteral("w2.png")));
        QVERIFY(z.t->bibliotheksQuelleHinzufuegen(d.path()) > 0);
        const int liste = z.t->playlistErstellen(QStringLiteral("Abend"));
        QVERIFY(liste >= 0);
        // The existing file sits between the two missing ones, so the removal has to take entries
        // from both ends and leave the middle one.
        for (int id : {weg1, da, weg2})
            QVERIFY(z.t->playlistEintragHinzufuegen(liste, id) >= 0);
        // This model is never handed to the window. It can learn of the removal only by way of the
        // catalogue, which is the point of the test.
        PlaylistModel playlist(&z.t.db());
        playlist.playlistWechseln(liste);
        const auto objekte = [&] {
            QList<int> ids;
            for (int zeile = 0; zeile < playlist.rowCount(); ++zeile)
                ids << playlist.index(zeile).data(PlaylistModel::MedienobjektIdRolle).toInt();
            return ids;
        };
        QCOMPARE(objekte(), (QList<int>{weg1, da, weg2}));
        // The start's check of the opened playlist names the missing files
        // and is closed; they stay in the list.
        DialogAntworten antworten;
        // The DialogAntworten must exist before the window here, because the constructor itself
        // already opens the playlist box.
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        startlaeufeAnhalten(&fenster);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Playlist geprüft")});
        QCOMPARE(objekte(), (QList<int>{weg1, da, weg2}));
        // Forgets the box from the start, so that index 1 below means the second box of the
        // comparison.
        antworten.gesehen.clear();
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        fenster.bibliothekAbgleichen(true);
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Dateien fehlen"), QStringLiteral("Ordner abgleichen")}));
        QCOMPARE(antworten.gesehen[1].text, QStringLiteral("2 Eintrag/Einträge entfernt."));
        // Waits in the event loop until the list matches or the time runs out, so the model may
        // update a little later. The playlist is not opened again in between.
        QTRY_COMPARE(objekte(), QList<int>{da});
    }

    // Declining the import still asks about the vanished entries; lists are
    // cut after 10 failures and 15 vanished entries.
    void abgleichListenGekuerzt()
    {
        Laufzeug z;
        QTemporaryDir d;
        // 11 new files and 16 missing ones are each one above the limit, the smallest numbers that
        // make the lists end in "… und 1 weitere".
        for (int i = 0; i < 11; ++i)
            QVERIFY(schreiben(d.filePath(QStringLiteral("neu%1.png").arg(i, 2, 10, QLatin1Char('0'))), 1));
        for (int i = 0; i < 16; ++i)
            einfuegen(z.t, Medientyp::Standbild, QStringLiteral("W%1").arg(i), d.filePath(QStringLiteral("w%1.png").arg(i)));
        QVERIFY(z.t->bibliotheksQuelleHinzufuegen(d.path()) > 0);
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        startlaeufeAnhalten(&fenster);

        DialogAntworten antworten;
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        fenster.bibliothekAbgleichen(true);
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Neue Dateien gefunden"), QStringLiteral("Dateien fehlen")}));
        const QStringList zeilen = antworten.gesehen[1].text.split(QLatin1Char('\n'));
        QCOMPARE(zeilen[0], QStringLiteral("16 früher eingelesene Datei(en) liegen nicht mehr an ihrem Pfad:"));
        QCOMPARE(zeilen[2], QStringLiteral("W15  (%1)").arg(d.filePath(QStringLiteral("w15.png"))));
        QCOMPARE(zeilen[16], QStringLiteral("W1  (%1)").arg(d.filePath(QStringLiteral("w1.png"))));
        QCOMPARE(zeilen[17], QStringLiteral("… und 1 weitere"));
        QCOMPARE(zeilen[18], QString());
        // Both questions were declined, so the catalogue keeps its 16 entries and gains none.
        QCOMPARE(z.t->medienobjekteLaden().size(), 16);

        // Every import refused by the catalogue; the vanished entries go.
        SqlSonde sonde(z.t.pfad());
        // The trigger aborts inserts into medienobjekt but leaves deletes alone, so within one run
        // the import fails for each file while the removal still succeeds. Its message must turn
        // up in the report lines.
        QVERIFY(sonde.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON medienobjekt "
                                                "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        // Four boxes follow: the import question, its report, the removal question and its report.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        fenster.bibliothekAbgleichen(false);
        // Skips the two titles of the first run. For the same reason gesehen[3] below is the
        // import report of the second run and gesehen[5] its removal report.
        QCOMPARE(antworten.titel().mid(2), (QStringList{QStringLiteral("Neue Dateien gefunden"),
                                                        QStringLiteral("Ordner abgleichen"),
                                                        QStringLiteral("Dateien fehlen"),
                                                        QStringLiteral("Ordner abgleichen")}));
        const QStringList bericht = antworten.gesehen[3].text.split(QLatin1Char('\n'));
        // 14 lines are the count taken in, a separating line, the heading for the failures, 10
        // failures at indexes 3 to 12, and the line for the one left over.
        QCOMPARE(bericht.size(), 14);
        QCOMPARE(bericht[0], QStringLiteral("0 Datei(en) aufgenommen."));
        QCOMPARE(bericht[2], QStringLiteral("11 nicht aufgenommen:"));
        // In the walk's order, which the file system decides.
        for (int i = 3; i < 13; ++i)
            QVERIFY2(QRegularExpression(QStringLiteral("^neu\\d\\d\\.png \\(.*gesperrt.*\\)$")).match(bericht[i]).hasMatch(),
                     qPrintable(bericht[i]));
        QCOMPARE(bericht[13], QStringLiteral("… und 1 weitere"));
        QCOMPARE(antworten.gesehen[5].text, QStringLiteral("16 Eintrag/Einträge entfernt."));
        QVERIFY(z.t->medienobjekteLaden().isEmpty());
    }
};

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included after the class;
// without it the meta-object would be missing at link time.
QTEST_MAIN(TstBibliothekspruefung)
#include "tst_bibliothekspruefung.moc"
