/*
 * Drives the songbook management dialog through its visible widgets and checks the result in the
 * list, the database, the exported file and the flag geaendert. Buttons are found by caption, and
 * the windows a click opens are answered by DialogAntworten, so an answer has to be queued before
 * the click that needs it. The import and delete test keeps one dialog throughout, each step
 * building on the state the previous one left. The export test starts with its own database for
 * each data row.
 */
#include "liederbuchtestdateien.h"
#include "songs/liederbuecherverwaltendialog.h"
#include "support/dialogantworten.h"
#include "support/testdatenbank.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace liederbuchtest;

namespace {

// Compares the complete caption, including case and trailing dots. The callers use the result
// without a null check, so the text passed in must be exactly what the button shows.
QPushButton* knopf(QWidget* dialog, const QString& text)
{
    for (QPushButton* k : dialog->findChildren<QPushButton*>()) {
        if (k->text() == text)
            return k;
    }
    return nullptr;
}

// Reads the list widget rather than the database, so the tests see the rows as the user does, with
// any suffix added for display. The dialog must contain a QListWidget.
QStringList eintraege(QWidget* dialog)
{
    QStringList texte;
    auto* liste = dialog->findChild<QListWidget*>();
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
}

} // namespace

class TstLiederbuecherVerwalten : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: empty dialog, refused import, import with a warning, declined deletion,
    // confirmed deletion. The deletions work on the songbook that the second import brought in.
    void importUndLoeschen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        LiederbuecherVerwaltenDialog dialog(&t.db());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Liederbücher verwalten"));
        QCOMPARE(dialog.size(), QSize(520, 420));
        QVERIFY(eintraege(&dialog).isEmpty());
        // Deleting and exporting need a songbook to act on; importing does not, so it is enabled
        // even when the list is empty.
        QVERIFY(!knopf(&dialog, QStringLiteral("Löschen"))->isEnabled());
        QVERIFY(!knopf(&dialog, QStringLiteral("Exportieren..."))->isEnabled());
        QVERIFY(knopf(&dialog, QStringLiteral("Importieren..."))->isEnabled());

        // A file that is no songbook: refused, nothing changes.
        const QString kaputt = QDir(t.ordner()).filePath(QStringLiteral("kaputt.sps"));
        {
            // The inner scope destroys the QFile, which flushes and closes it, before the dialog
            // tries to read the text.
            QFile f(kaputt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Liederbuch");
        }
        {
            DialogAntworten antworten;
            // One answer is queued although two windows are expected: the file dialog takes the
            // path, and the message box after it needs no answer but is still recorded.
            antworten.dann(DialogAntworten::datei(kaputt));
            knopf(&dialog, QStringLiteral("Importieren..."))->click();
            QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Liederbuch importieren"),
                                                     QStringLiteral("Import fehlgeschlagen")}));
            // gesehen keeps the windows in the order they appeared. For a file dialog, text holds
            // the name filter; for the message box at index 1 it holds the message.
            QCOMPARE(antworten.gesehen[0].text,
                     QStringLiteral("Liederbücher (*.lumenviasongbook *.sps);;Lumenvia Liederbuch "
                                    "(*.lumenviasongbook);;Liederbuch im .sps-Format (*.sps);;Alle Dateien (*)"));
            QVERIFY(antworten.gesehen[1].text.startsWith(QStringLiteral("Datei hat nicht das erwartete")));
        }
        QVERIFY(!dialog.geaendert);

        // A file without songs: the empty songbook is listed, with a warning.
        const QString ohneSongs = QDir(t.ordner()).filePath(QStringLiteral("Ohne Songs.sps"));
        // The table is created without a row, so the file offers no title.
        QVERIFY(sqlAufDatei(ohneSongs, {{QStringLiteral("CREATE TABLE SongBook (title TEXT, info TEXT)"), {}}}));
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(ohneSongs));
            knopf(&dialog, QStringLiteral("Importieren..."))->click();
            QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Liederbuch importieren"),
                                                     QStringLiteral("Import mit Einschränkungen")}));
            // Just the fixed beginning is compared; what follows the colon is left open.
            QVERIFY(antworten.gesehen[1].text.startsWith(QStringLiteral("Songs-Tabelle konnte nicht gelesen werden: ")));
        }
        // An import that ends with a warning still counts as a change, unlike the refused file
        // before it.
        QVERIFY(dialog.geaendert);
        // With no title stored, the entry matches the file name without its extension: "Ohne
        // Songs.sps" becomes "Ohne Songs".
        QCOMPARE(eintraege(&dialog), QStringList{QStringLiteral("Ohne Songs")});

        // Deleting asks first; No keeps the songbook.
        dialog.findChild<QListWidget*>()->setCurrentRow(0);
        QVERIFY(knopf(&dialog, QStringLiteral("Löschen"))->isEnabled());
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
            knopf(&dialog, QStringLiteral("Löschen"))->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Liederbuch löschen")});
        }
        QCOMPARE(eintraege(&dialog).size(), 1);
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            knopf(&dialog, QStringLiteral("Löschen"))->click();
            // Exactly one window means that a confirmed deletion shows no further message
            // afterwards.
            QCOMPARE(antworten.gesehen.size(), 1);
            QCOMPARE(antworten.gesehen[0].text,
                     QStringLiteral("Dieses Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?"));
        }
        QVERIFY(eintraege(&dialog).isEmpty());
        // The database is asked as well, because an empty list alone would not prove that the
        // songbook is gone.
        QVERIFY(t->liederbuecherLaden().isEmpty());
        QVERIFY(!knopf(&dialog, QStringLiteral("Löschen"))->isEnabled());
        QVERIFY(!knopf(&dialog, QStringLiteral("Exportieren..."))->isEnabled());
    }

    // titel is stored in the database, vorschlag is the file name the dialog should propose,
    // gewaehlt is the name the test picks, and datei is the name the exported file must end up
    // with.
    void exportieren_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("vonHand");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("datei");
        // The suffix for a songbook created by hand is part of the proposed name. The chosen name
        // "ziel" has no extension, so one is appended.
        QTest::newRow("selbst angelegt, ohne Endung")
            << "Eigen" << true << "Eigen (selbst angelegt).lumenviasongbook" << "ziel" << "ziel.lumenviasongbook";
        // The extension is recognised regardless of case, so no second one is added.
        QTest::newRow("Endung gross") << "Buch" << false << "Buch.lumenviasongbook" << "ziel.LUMENVIASONGBOOK"
                                      << "ziel.LUMENVIASONGBOOK";
        // The leading dots are dropped and each forbidden character becomes one underscore: the
        // seven characters between c and d give seven underscores.
        QTest::newRow("Pfadzeichen im Titel") << "../a/b:c*?\"<>|\\d" << false << "_a_b_c_______d.lumenviasongbook"
                                              << "x.lumenviasongbook" << "x.lumenviasongbook";
    }
    void exportieren()
    {
        QFETCH(QString, titel);
        QFETCH(bool, vonHand);
        QFETCH(QString, vorschlag);
        QFETCH(QString, gewaehlt);
        QFETCH(QString, datei);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->liederbuchErstellen(titel, QString(), QString(), vonHand) > 0);
        LiederbuecherVerwaltenDialog dialog(&t.db());
        QCOMPARE(eintraege(&dialog),
                 QStringList{vonHand ? QStringLiteral("%1 (selbst angelegt)").arg(titel) : titel});
        dialog.findChild<QListWidget*>()->setCurrentRow(0);

        // Built from datei, not gewaehlt, so the checks below fail if the extension is not
        // completed as expected.
        const QString ziel = QDir(t.ordner()).filePath(datei);
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(QDir(t.ordner()).filePath(gewaehlt)));
            knopf(&dialog, QStringLiteral("Exportieren..."))->click();
            QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Liederbuch exportieren"),
                                                     QStringLiteral("Export erfolgreich")}));
            QCOMPARE(antworten.gesehen[0].text, QStringLiteral("Lumenvia Liederbuch (*.lumenviasongbook)"));
            QCOMPARE(antworten.gesehen[0].eintraege.size(), 1);
            // The proposal's folder is left open; its file name is what counts.
            QCOMPARE(QFileInfo(antworten.gesehen[0].eintraege[0]).fileName(), vorschlag);
            QCOMPARE(antworten.gesehen[1].text,
                     QStringLiteral("Liederbuch wurde erfolgreich nach\n%1\nexportiert.").arg(ziel));
        }
        QVERIFY(QFileInfo::exists(ziel));
        // The exported file holds the title exactly as stored, without the display suffix and
        // without the underscores used for the file name.
        QCOMPARE(zeilenLesen(ziel, QStringLiteral("SELECT title FROM SongBook")), (QList<QVariantList>{{titel}}));
        // Exporting leaves the stored songbooks as they are, so the flag must stay false.
        QVERIFY(!dialog.geaendert);
    }
};

// Widgets need an application object with GUI support, so the variant without one would not do
// here.
QTEST_MAIN(TstLiederbuecherVerwalten)
#include "tst_liederbuecherverwalten.moc"
