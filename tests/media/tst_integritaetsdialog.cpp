/*
 * Drives the integrity dialog through its visible widgets and checks what it shows and what it
 * writes back. A test fills a TestDatenbank, takes a PruefErgebnis either built by hand or from a
 * quick run of BibliotheksPruefer, and constructs the dialog from both. Buttons are found by
 * caption and clicked, while replies queued in DialogAntworten answer the windows that a click
 * opens. The test then compares the summary label, the list, the stored entry and the flag
 * bibliothekGeaendert.
 */
#include "media/integritaetsdialog.h"
#include "support/pruefdateien.h"
#include "media/mediaobject.h"
#include "shell/skin.h"
#include "support/dialogantworten.h"
#include "support/sprachkatalog.h"
#include "support/testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QScopeGuard>

namespace {

// The caption must match exactly. Without a match the result is null, and callers here dereference
// it at once, so these captions have to follow the dialog's own.
QPushButton* knopf(QWidget* dialog, const QString& text)
{
    const QList<QPushButton*> alle = dialog->findChildren<QPushButton*>();
    for (QPushButton* k : alle) {
        if (k->text() == text)
            return k;
    }
    return nullptr;
}

// Captions that aktionenAn treats as one group. "Erneut prüfen" is not among them and is checked
// by itself.
const QStringList aktionen{QStringLiteral("Datei suchen..."), QStringLiteral("Pfad wählen..."),
                           QStringLiteral("Eintrag entfernen"), QStringLiteral("Künftig ignorieren")};

// Folds the four button states into one answer and insists that they agree. With three buttons on
// and one off, both flags end up false and the assertion stops the run.
bool aktionenAn(QWidget* dialog)
{
    bool alle = true;
    bool keine = true;
    for (const QString& a : aktionen) {
        const bool an = knopf(dialog, a)->isEnabled();
        alle = alle && an;
        keine = keine && !an;
    }
    Q_ASSERT(alle || keine);
    return alle;
}

// Takes whichever label findChild yields, which works as long as that is the summary. Tests call
// it again after each action because the dialog rewrites the text.
QString zusammenfassung(QWidget* dialog)
{
    return dialog->findChild<QLabel*>()->text();
}

} // namespace

// Every test creates its own database and dialog, so no entry or queued reply carries over from
// one to the next.
class TstIntegritaetsDialog : public QObject
{
    Q_OBJECT

private:
    // Shared by several tests, which keep apart through subfolders such as "ignorieren" and
    // "waehlen". The folder is removed together with the test object.
    QTemporaryDir dir;

    // Returns the new entry's id. With the default size of 0 the file search does not filter by
    // size, as dateiSuchenMehrereTreffer shows.
    static int einfuegen(TestDatenbank& t, const QString& titel, const QString& pfad, qint64 groesse = 0)
    {
        return Pruefdateien::einfuegen(t, Medientyp::Standbild, titel, pfad, groesse);
    }

    // A catalogued file that exists makes its folder a search folder.
    static void vorhandeneDatei(TestDatenbank& t, const QTemporaryDir& wurzel)
    {
        const QString da = wurzel.filePath(QStringLiteral("da.jpg"));
        // A failing QVERIFY leaves only this helper. The failure is recorded for the running test,
        // whose body carries on.
        QVERIFY(Pruefdateien::schreiben(da, 3));
        // The stored size equals the 3 bytes written, so the check reports nothing for this entry
        // and the tests can count their own findings alone.
        einfuegen(t, QStringLiteral("Da"), da, 3);
    }

private slots:
    // Qt Test runs this before the first test and skips them all if it fails.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void aufbauUndZusammenfassung_data()
    {
        QTest::addColumn<qint64>("dauer");
        QTest::addColumn<QString>("dauerText");
        // The two rows sit on either side of the switch of unit: 999 stays in milliseconds, 1000
        // becomes seconds with one decimal.
        QTest::newRow("999 ms") << qint64(999) << QStringLiteral("999 ms");
        QTest::newRow("1000 ms") << qint64(1000) << QStringLiteral("1.0 s");
    }
    void aufbauUndZusammenfassung()
    {
        QFETCH(qint64, dauer);
        QFETCH(QString, dauerText);
        TestDatenbank t;

        PruefErgebnis e;
        // Made by hand while the database stays empty, so the dialog has to show the findings as
        // given. The last field of each is expected as a tooltip.
        e.funde = {{VorschaubildFehlt, 7, QStringLiteral("Bild"), QStringLiteral("/x/bild.jpg"), QStringLiteral("m4")},
                   {NotfallAusstattung, -1, QStringLiteral("Hintergrundmedium"), QStringLiteral("/x/hg.png"),
                    QStringLiteral("m5")}};
        e.geprueft = 5;
        e.dauerMs = dauer;
        IntegritaetsDialog d(&t.db(), e);
        QCOMPARE(d.windowTitle(), QStringLiteral("Bibliothek prüfen"));
        QCOMPARE(d.size(), QSize(900, 480));
        // The 2 is the number of findings and the 5 comes from geprueft. The two are independent
        // of each other.
        QCOMPARE(zusammenfassung(&d),
                 QStringLiteral("<b>2 Auffälligkeit(en)</b> bei 5 geprüften Inhalten (%1). Wählen Sie einen Eintrag "
                                "aus, um zu entscheiden, was damit geschehen soll.")
                     .arg(dauerText));

        auto* liste = d.findChild<QTreeWidget*>();
        QCOMPARE(liste->topLevelItemCount(), 2);
        QCOMPARE(liste->headerItem()->text(0), QStringLiteral("Inhalt"));
        QCOMPARE(liste->headerItem()->text(1), QStringLiteral("Befund"));
        QCOMPARE(liste->headerItem()->text(2), QStringLiteral("Pfad"));
        QTreeWidgetItem* vorschau = liste->topLevelItem(0);
        QCOMPARE(vorschau->text(1), QStringLiteral("Vorschaubild fehlt"));
        QCOMPARE(vorschau->toolTip(0), QStringLiteral("m4"));
        QCOMPARE(vorschau->toolTip(2), QStringLiteral("m4"));
        // The row carries the finding's id, here 7, in its first column.
        QCOMPARE(vorschau->data(0, Qt::UserRole).toInt(), 7);
        QCOMPARE(vorschau->data(0, Qt::UserRole + 1).toInt(), 4);
        // Read from the active skin instead of being written out, so the test holds whichever skin
        // is loaded.
        const QColor hinweis = SkinManager::aktiv().farbe(QStringLiteral("text_hinweis"));
        QCOMPARE(vorschau->foreground(0).color(), hinweis);
        QCOMPARE(vorschau->foreground(1).color(), hinweis);
        QTreeWidgetItem* notfall = liste->topLevelItem(1);
        QCOMPARE(notfall->text(1), QStringLiteral("Notfall-Ausstattung"));
        // No brush means that no colour was set on the row, so the view draws it in its normal
        // text colour.
        QCOMPARE(notfall->foreground(0).style(), Qt::NoBrush);

        // The first row is current; an emergency row leaves nothing to do.
        QCOMPARE(liste->currentItem(), vorschau);
        QVERIFY(aktionenAn(&d));
        liste->setCurrentItem(notfall);
        QVERIFY(!aktionenAn(&d));
        // Going back shows that the buttons follow the current row in both directions and are not
        // merely switched off once.
        liste->setCurrentItem(vorschau);
        QVERIFY(aktionenAn(&d));
        QVERIFY(knopf(&d, QStringLiteral("Erneut prüfen"))->isEnabled());
    }

    // The check's time is a number and a unit of the interface language.
    void dauerInDerOberflaechensprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<qint64>("dauer");
        QTest::addColumn<QString>("dauerText");
        // The same 1500 ms gives "1,5 с" in Russian and "1.5 s" in English, so separator and unit
        // both have to change. The brackets pin down the whole text between them.
        QTest::newRow("ru, Sekunden") << "ru" << qint64(1500) << QStringLiteral("(1,5 с)");
        QTest::newRow("ru, Millisekunden") << "ru" << qint64(999) << QStringLiteral("(999 мс)");
        QTest::newRow("en, Sekunden") << "en" << qint64(1500) << QStringLiteral("(1.5 s)");
    }
    void dauerInDerOberflaechensprache()
    {
        QFETCH(QString, sprache);
        QFETCH(qint64, dauer);
        QFETCH(QString, dauerText);
        const QLocale vorher;
        QLocale::setDefault(QLocale(sprache));
        // Restores the default locale even when QVERIFY2 leaves the function early. Locals are
        // destroyed in reverse order, so the dialog and the catalogue go before the locale changes
        // back.
        const auto zurueck = qScopeGuard([&] { QLocale::setDefault(vorher); });
        Sprachkatalog katalog(sprache);
        TestDatenbank t;
        PruefErgebnis e;
        e.funde = {{VorschaubildFehlt, 7, QStringLiteral("Bild"), QStringLiteral("/x/bild.jpg"), QStringLiteral("m4")}};
        e.geprueft = 5;
        e.dauerMs = dauer;
        IntegritaetsDialog d(&t.db(), e);
        QVERIFY2(zusammenfassung(&d).contains(dauerText), qPrintable(zusammenfassung(&d)));
    }

    void ohneBefundeUndIgnorieren()
    {
        TestDatenbank t;
        // This file is never written, so the quick check reports it as missing.
        const QString weg = QDir(dir.path()).filePath(QStringLiteral("ignorieren/weg.jpg"));
        einfuegen(t, QStringLiteral("Weg"), weg);

        IntegritaetsDialog d(&t.db(), BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell));
        auto* liste = d.findChild<QTreeWidget*>();
        QCOMPARE(liste->topLevelItemCount(), 1);
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Datei fehlt"));

        knopf(&d, QStringLiteral("Künftig ignorieren"))->click();
        // The pointer fetched before the click is still used, so the dialog must refill its list
        // and not replace the widget.
        QCOMPARE(liste->topLevelItemCount(), 0);
        // The duration between the two compared parts varies from run to run and is left out.
        QVERIFY(zusammenfassung(&d).startsWith(QStringLiteral("<b>Keine Auffälligkeiten.</b> 0 Inhalte geprüft in ")));
        QVERIFY(zusammenfassung(&d).endsWith(QStringLiteral(
            "<br>1 Eintrag/Einträge werden auf Wunsch übergangen.")));
        // An empty list has no current row, so there is nothing to act on.
        QVERIFY(!aktionenAn(&d));
        // Ignoring a finding does not count as a change to the library.
        QVERIFY(!d.bibliothekGeaendert);
    }

    void eintragEntfernen()
    {
        TestDatenbank t;
        const int id = einfuegen(t, QStringLiteral("Weg"), QDir(dir.path()).filePath(QStringLiteral("x/weg.jpg")));
        IntegritaetsDialog d(&t.db(), BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell));

        DialogAntworten antworten;
        // Queued before the click, because the click opens the question and returns only after it
        // has been answered.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        knopf(&d, QStringLiteral("Eintrag entfernen"))->click();
        // Declining leaves the entry loadable under its id. Once it is deleted, loading yields the
        // id -1 instead.
        QCOMPARE(t->medienobjektLaden(id).id, id);
        QVERIFY(!d.bibliothekGeaendert);

        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        knopf(&d, QStringLiteral("Eintrag entfernen"))->click();
        // Titles pile up over both clicks, which is why the second question is found at index 1 of
        // gesehen.
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Eintrag entfernen"), QStringLiteral("Eintrag entfernen")}));
        QCOMPARE(antworten.gesehen[1].text,
                 QStringLiteral("Der Eintrag wird aus der Bibliothek entfernt. Enthaltene Playlist-Einträge "
                                "verschwinden dabei mit.\n\nDie Datei selbst wird nicht gelöscht.\n\nFortfahren?"));
        QCOMPARE(t->medienobjektLaden(id).id, -1);
        QVERIFY(d.bibliothekGeaendert);
        QCOMPARE(d.findChild<QTreeWidget*>()->topLevelItemCount(), 0);
    }

    void pfadWaehlen()
    {
        TestDatenbank t;
        const QString neu = QDir(dir.path()).filePath(QStringLiteral("waehlen/neu.jpg"));
        QVERIFY(Pruefdateien::schreiben(neu, 12));
        // The entry says 5 bytes and the chosen file has 12. A path picked by hand is accepted
        // despite that, and the stored size is brought up to date.
        const int id = einfuegen(t, QStringLiteral("Weg"), QDir(dir.path()).filePath(QStringLiteral("waehlen/alt.jpg")), 5);
        IntegritaetsDialog d(&t.db(), BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell));

        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(neu));
        knopf(&d, QStringLiteral("Pfad wählen..."))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Datei wählen")});
        const MediaObject o = t->medienobjektLaden(id);
        QCOMPARE(o.dateipfad, neu);
        QCOMPARE(o.dateigroesseBytes, qint64(12));
        QVERIFY(d.bibliothekGeaendert);
        QCOMPARE(d.findChild<QTreeWidget*>()->topLevelItemCount(), 0);
    }

    // The folder of a catalogued file that still exists is searched with all
    // its subfolders, so a file moved to a sibling folder is found.
    void dateiSuchenVerschoben()
    {
        TestDatenbank t;
        QTemporaryDir wurzel;
        vorhandeneDatei(t, wurzel);
        const QString neu = wurzel.filePath(QStringLiteral("umbenannt/Bild [1].jpg"));
        QVERIFY(Pruefdateien::schreiben(neu, 8));
        // A decoy of the same size. Read as a wildcard pattern, "Bild [1].jpg" would match "Bild
        // 1.jpg" and miss the real file, so the search has to take the name literally.
        QVERIFY(Pruefdateien::schreiben(wurzel.filePath(QStringLiteral("andere/Bild 1.jpg")), 8));
        const int id = einfuegen(t, QStringLiteral("Verschoben"), wurzel.filePath(QStringLiteral("alt/Bild [1].jpg")), 8);
        IntegritaetsDialog d(&t.db(), BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell));
        auto* liste = d.findChild<QTreeWidget*>();
        QCOMPARE(liste->topLevelItemCount(), 1);

        DialogAntworten antworten;
        // Replies are used up in order: the first click is declined and must change nothing, the
        // second is accepted.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        knopf(&d, QStringLiteral("Datei suchen..."))->click();
        QVERIFY(!d.bibliothekGeaendert);
        knopf(&d, QStringLiteral("Datei suchen..."))->click();
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Datei gefunden"), QStringLiteral("Datei gefunden")}));
        QCOMPARE(antworten.gesehen[1].text,
                 QStringLiteral("Gefunden unter:\n%1\n\nGröße stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?")
                     .arg(neu));
        QCOMPARE(t->medienobjektLaden(id).dateipfad, neu);
        QVERIFY(d.bibliothekGeaendert);
        QCOMPARE(liste->topLevelItemCount(), 0);
    }

    void dateiSuchenOhneTreffer()
    {
        TestDatenbank t;
        QTemporaryDir wurzel;
        // The only catalogued file does not exist, so no folder is known that could be searched.
        const int weg = einfuegen(t, QStringLiteral("Weg"), wurzel.filePath(QStringLiteral("x/weg.jpg")), 4);
        IntegritaetsDialog d(&t.db(), BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell));

        DialogAntworten antworten;
        knopf(&d, QStringLiteral("Datei suchen..."))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Keine Suchordner")});
        QCOMPARE(antworten.gesehen[0].text, QStringLiteral("Es sind keine Ordner bekannt, in denen gesucht werden "
                                                           "könnte. Bitte den Pfad von Hand wählen."));

        // Added while the dialog is already open. The second click must therefore work out the
        // search folders afresh and not reuse what was known at construction.
        vorhandeneDatei(t, wurzel);
        // A file of the right name but of another size is no hit.
        QVERIFY(Pruefdateien::schreiben(wurzel.filePath(QStringLiteral("y/weg.jpg")), 5));
        knopf(&d, QStringLiteral("Datei suchen..."))->click();
        QCOMPARE(antworten.titel().last(), QStringLiteral("Nicht gefunden"));
        QCOMPARE(antworten.gesehen.last().text,
                 QStringLiteral("\u201Eweg.jpg\" wurde in den bekannten Medienordnern nicht gefunden - jedenfalls nicht "
                                "mit der erwarteten Dateigröße.\n\nBitte den Pfad von Hand wählen."));
        QCOMPARE(t->medienobjektLaden(weg).dateipfad, wurzel.filePath(QStringLiteral("x/weg.jpg")));
        QVERIFY(!d.bibliothekGeaendert);
    }

    void dateiSuchenMehrereTreffer()
    {
        TestDatenbank t;
        QTemporaryDir wurzel;
        vorhandeneDatei(t, wurzel);
        // Six files match by name, one more than the five that the dialog offers below.
        for (int i = 0; i < 6; ++i)
            QVERIFY(Pruefdateien::schreiben(wurzel.filePath(QStringLiteral("%1/weg.jpg").arg(i)), 9));
        // The size 0 rules out none of the 9-byte files. Taking one over fills in the missing
        // size.
        const int id = einfuegen(t, QStringLiteral("Weg"), wurzel.filePath(QStringLiteral("x/weg.jpg")), 0);
        IntegritaetsDialog d(&t.db(), BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell));

        DialogAntworten antworten;
        QStringList angeboten;
        // The list is captured by reference because it is filled during the click and compared
        // afterwards. A failing check inside leaves only this function.
        antworten.dann([&angeboten](QWidget* w) {
            auto* wahl = qobject_cast<QInputDialog*>(w);
            QVERIFY(wahl);
            angeboten = wahl->comboBoxItems();
            QVERIFY(!wahl->isComboBoxEditable());
            QCOMPARE(wahl->textValue(), angeboten.value(0));
            // Picks the second path on purpose: a dialog that ignored the choice and took the
            // preselected first one would fail below.
            wahl->setTextValue(angeboten.value(1));
            wahl->accept();
        });
        knopf(&d, QStringLiteral("Datei suchen..."))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Datei gefunden")});
        QCOMPARE(antworten.gesehen[0].text,
                 QStringLiteral("Mehrere passende Dateien gefunden. Welche soll verwendet werden?"));
        QCOMPARE(angeboten.size(), 5);
        const MediaObject o = t->medienobjektLaden(id);
        QCOMPARE(o.dateipfad, angeboten[1]);
        QCOMPARE(o.dateigroesseBytes, qint64(9));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// declaration.
QTEST_MAIN(TstIntegritaetsDialog)
#include "tst_integritaetsdialog.moc"
