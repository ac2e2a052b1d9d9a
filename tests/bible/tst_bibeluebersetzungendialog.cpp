/*
 * Drives the dialog that lists, imports and deletes Bible translations through its own buttons and
 * compares list rows, message texts and stored works. Tests that open the dialog use a test
 * database of their own, so none depends on what another left behind. Answers to message boxes and
 * the file chooser are queued before the click that raises them, and the record of what was shown
 * is compared afterwards. Deleting and importing again is the central path: verse selections using
 * a translation must survive its removal and be attached again. The tests that read full Bible
 * files skip themselves when those files are absent.
 */
#include "app/strichbindung.h"
#include "bible/bibeluebersetzungenverwaltendialog.h"
#include "bible/versifikation.h"
#include "database/database.h"
#include "support/dialogantworten.h"
#include "support/sprachkatalog.h"
#include "support/testdatenbank.h"
#include "zefaniatestmittel.h"
#include "support/geschrieben.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Reads the rows from the widget and not from the database, so a comparison also shows that the
// dialog refreshed its list after an import or a deletion.
QStringList zeilen(BibeluebersetzungenVerwaltenDialog& d)
{
    QStringList t;
    auto* liste = d.findChild<QListWidget*>();
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

// Matches the visible label exactly, dots included, and gives null when no button carries it. The
// labels are German, so the dialog has to be built with its German texts.
QPushButton* knopf(BibeluebersetzungenVerwaltenDialog& d, const QString& text)
{
    for (QPushButton* k : d.findChildren<QPushButton*>()) {
        if (k->text() == text)
            return k;
    }
    return nullptr;
}

// Creates a selection holding one verse, book 19, chapter 23, verse 1, and ties it to the given
// work. That makes one use of the work, so three calls give the count 3 in the messages. The small
// test Bible contains exactly this verse.
int auswahlMit(Database& db, int werk)
{
    const int id = db.versauswahlErstellen(0);
    GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(id, VersKoordinate{19, 23, 1}, 0));
    GESCHRIEBEN(db.versauswahlWerkHinzufuegen(id, werk, 0));
    return id;
}

// The file object is destroyed on return, which flushes and closes the file before the dialog
// reads it. The temporary folder deletes its contents when it goes, so it must outlive the import.
QString datei(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt)
{
    const QString pfad = QDir(ordner.path()).filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return pfad;
}

// Runs one import through the dialog: the file is chosen, the next `ok`
// boxes are confirmed. What the boxes showed comes back.
QList<DialogAntworten::Gesehen> importieren(BibeluebersetzungenVerwaltenDialog& d, const QString& pfad, int ok)
{
    // The whole script has to stand before the click, because the boxes open while the click is
    // being handled. The file chooser takes the first answer and the boxes follow in order.
    DialogAntworten antworten;
    antworten.dann(DialogAntworten::datei(pfad));
    for (int i = 0; i < ok; ++i)
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
    knopf(d, QStringLiteral("Importieren..."))->click();
    // The file chooser is recorded too: index 0 is the chooser, 1 the notice on usage rights and 2
    // the result box, if one appears.
    return antworten.gesehen;
}

QStringList titel(const QList<DialogAntworten::Gesehen>& gesehen)
{
    QStringList t;
    for (const auto& g : gesehen)
        t << g.titel;
    return t;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TstBibeluebersetzungendialog : public QObject
{
    Q_OBJECT

private slots:
    void aufbauUndSchliessen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        GESCHRIEBEN(t->bibeltextWerkEinfuegen(QStringLiteral("Ohne alles"), QString(), QStringLiteral("/x.xml"), QString())
                   );
        BibeluebersetzungenVerwaltenDialog d(&t.db());
        QCOMPARE(d.windowTitle(), QStringLiteral("Bibelübersetzungen verwalten"));
        QCOMPARE(d.size(), QSize(520, 420));
        // A missing abbreviation is replaced by a placeholder, while a missing language leaves the
        // place after the comma empty.
        QCOMPARE(zeilen(d), QStringList{QStringLiteral("Ohne alles (kein Kürzel, )")});
        QVERIFY(!knopf(d, QStringLiteral("Löschen"))->isEnabled());
        d.findChild<QListWidget*>()->setCurrentRow(0);
        QVERIFY(knopf(d, QStringLiteral("Löschen"))->isEnabled());
        // A dialog that was never shown is invisible anyway, so only showing it first makes the
        // check after the click prove that it closed.
        d.show();
        knopf(d, QStringLiteral("Schließen"))->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.geaendert);
    }

    // Zero, one and several uses each have their own wording; only from two on does the number
    // appear as a digit. The tags in the name must come back unchanged, so the function neither
    // strips nor escapes them.
    void loeschfrage_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("frage");
        QTest::newRow("keine") << 0
                               << "„<b>Bibel</b>“ löschen? Alle Bücher, Kapitel und Verse dieser Übersetzung gehen "
                                  "dabei verloren.";
        QTest::newRow("eine") << 1
                              << "„<b>Bibel</b>“ löschen? Ein Bibeltext-Eintrag verwendet diese Übersetzung. Er bleibt "
                                 "erhalten und wird automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut "
                                 "importieren. Bis dahin zeigt er keinen Text.";
        QTest::newRow("zwei") << 2
                              << "„<b>Bibel</b>“ löschen? 2 Bibeltext-Einträge verwenden diese Übersetzung. Sie bleiben "
                                 "erhalten und werden automatisch wieder verbunden, wenn Sie dieselbe Übersetzung "
                                 "erneut importieren. Bis dahin zeigen sie keinen Text.";
    }
    void loeschfrage()
    {
        QFETCH(int, anzahl);
        QFETCH(QString, frage);
        QCOMPARE(BibeluebersetzungenVerwaltenDialog::loeschfrage(QStringLiteral("<b>Bibel</b>"), anzahl), frage);
    }

    void wiederverbundenText()
    {
        QCOMPARE(BibeluebersetzungenVerwaltenDialog::wiederverbundenText(1),
                 QStringLiteral("Ein Bibeltext-Eintrag wurde wieder mit dieser Übersetzung verbunden."));
        QCOMPARE(BibeluebersetzungenVerwaltenDialog::wiederverbundenText(3),
                 QStringLiteral("3 Bibeltext-Einträge wurden wieder mit dieser Übersetzung verbunden."));
    }

    void neinZurLoeschfrageAendertNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int werk = t->bibeltextWerkEinfuegen(QStringLiteral("<i>Bibel</i>"), QStringLiteral("DE"),
                                                   QStringLiteral("/x.xml"), QString());
        // One selection uses the work, so the question below must be the singular form for a count
        // of 1.
        auswahlMit(t.db(), werk);
        BibeluebersetzungenVerwaltenDialog d(&t.db());
        d.findChild<QListWidget*>()->setCurrentRow(0);
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        knopf(d, QStringLiteral("Löschen"))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Bibelübersetzung löschen")});
        QCOMPARE(antworten.gesehen.value(0).text, BibeluebersetzungenVerwaltenDialog::loeschfrage(QStringLiteral("<i>Bibel</i>"), 1));
        QCOMPARE(t->bibeltextWerkeLaden().size(), 1);
        QVERIFY(!d.geaendert);
    }

    void keineZefaniaDatei()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QTemporaryDir ordner;
        // Well-formed XML with a foreign root element, so the refusal comes from the format check
        // and not from the XML parser.
        const QString pfad = datei(ordner, QStringLiteral("lied.xml"), "<?xml version=\"1.0\"?><lied/>");
        BibeluebersetzungenVerwaltenDialog d(&t.db());
        // The two confirmations go to the notice on usage rights and to the error box.
        const auto gesehen = importieren(d, pfad, 2);
        QCOMPARE(titel(gesehen), (QStringList{QStringLiteral("Bibeltext importieren"),
                                              QStringLiteral("Hinweis zu Nutzungsrechten"),
                                              QStringLiteral("Import fehlgeschlagen")}));
        QCOMPARE(gesehen.value(2).text,
                 QStringLiteral("Die Datei ist keine Bibel im Zefania-Format: %1").arg(pfad));
        QCOMPARE(zeilen(d), QStringList());
        QVERIFY(!d.geaendert);
    }

    // Deleted while selections use it and imported again: the selections
    // come back and one notice tells so.
    void loeschenUndNeuimport()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QTemporaryDir ordner;
        const QString pfad = datei(
            ordner, QStringLiteral("klein.xml"),
            "<XMLBIBLE><INFORMATION><title>Kleine Bibel</title><language>DE</language></INFORMATION>"
            "<BIBLEBOOK bnumber=\"19\"><CHAPTER cnumber=\"23\"><VERS vnumber=\"1\">Der Herr ist mein Hirte"
            "</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>");
        BibeluebersetzungenVerwaltenDialog d(&t.db());
        // One confirmation is enough: nothing is waiting to be reconnected yet, so no closing
        // message follows the notice.
        QCOMPARE(titel(importieren(d, pfad, 1)), (QStringList{QStringLiteral("Bibeltext importieren"),
                                                             QStringLiteral("Hinweis zu Nutzungsrechten")}));
        QVERIFY(d.geaendert);
        // The file names no abbreviation; the one shown matches the first four letters of the
        // title in capitals.
        QCOMPARE(zeilen(d), QStringList{QStringLiteral("Kleine Bibel (KLEI, DE)")});
        const int werk = t->bibeltextWerkeLaden().value(0).id;
        for (int i = 0; i < 3; ++i)
            auswahlMit(t.db(), werk);

        {
            // Deleting needs a selected row. The enclosing block ends this script of answers
            // before importieren sets up its own.
            d.findChild<QListWidget*>()->setCurrentRow(0);
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            knopf(d, QStringLiteral("Löschen"))->click();
            QCOMPARE(antworten.gesehen.value(0).text, BibeluebersetzungenVerwaltenDialog::loeschfrage(QStringLiteral("Kleine Bibel"), 3));
        }
        QCOMPARE(zeilen(d), QStringList());
        QVERIFY(!knopf(d, QStringLiteral("Löschen"))->isEnabled());

        const auto gesehen = importieren(d, pfad, 2);
        // Skips the file chooser and the notice, so exactly one further box may have appeared.
        QCOMPARE(titel(gesehen).mid(2), QStringList{QStringLiteral("Import abgeschlossen")});
        QCOMPARE(gesehen.value(2).text,
                 QStringLiteral("3 Bibeltext-Einträge wurden wieder mit dieser Übersetzung verbunden."));
    }

    void synodalLoeschenUndNeuimport()
    {
        const QString pfad = zefaniatest::echteDatei(QStringLiteral("ru-synodal.xml"));
        if (pfad.isEmpty())
            QSKIP("Die Zefania-Testdateien fehlen.");
        TestDatenbank t;
        QVERIFY(t.offen());
        BibeluebersetzungenVerwaltenDialog d(&t.db());
        // What this first import shows is not compared; the following lines only need the stored
        // work.
        importieren(d, pfad, 0);
        const int werk = t->bibeltextWerkeLaden().value(0).id;
        for (int i = 0; i < 3; ++i)
            auswahlMit(t.db(), werk);
        {
            d.findChild<QListWidget*>()->setCurrentRow(0);
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            knopf(d, QStringLiteral("Löschen"))->click();
        }
        const auto gesehen = importieren(d, pfad, 2);
        QCOMPARE(zeilen(d), QStringList{QStringLiteral("Russian Synodal Translation (RUSS, RUS)")});
        QCOMPARE(titel(gesehen), (QStringList{QStringLiteral("Bibeltext importieren"),
                                              QStringLiteral("Hinweis zu Nutzungsrechten"),
                                              QStringLiteral("Import abgeschlossen")}));
        // The German interface names the books in German, whatever the
        // file's language.
        const QString sperrliste = QStringLiteral("Josua 23–24; 2. Könige 14–16; 2. Chronik 35–36; Hiob 41–42; "
                                                  "Sprüche 3–5; Daniel 12–14");
        // The chapter ranges keep their dash with both numbers where the box
        // wraps; without the joiners the text is the plain list.
        QVERIFY(gesehen.value(2).text.contains(QStringLiteral("23\u2060–\u206024")));
        QCOMPARE(Strichbindung::loesen(gesehen.value(2).text),
                 QStringLiteral("3 Bibeltext-Einträge wurden wieder mit dieser Übersetzung verbunden.\n\nIn diesen "
                                "Kapiteln ließ sich die Verszählung nicht sicher zuordnen. Dort zeigt die Übersetzung "
                                "keinen Text, statt womöglich den falschen Vers: ")
                     + sperrliste);
        // The id is read again because the earlier work was deleted. Three uses of the new one
        // show that the selections really hang on it, beyond what the message claims.
        QCOMPARE(t->bibeltextWerkVerwendungen(t->bibeltextWerkeLaden().value(0).id), 3);
    }

    // The King James Bible keeps only 1 Chronicles 4-7 and 11-13 locked; the
    // message names them in the interface language.
    void sperrenInDerOberflaechensprache_data()
    {
        // Commas separate ranges within one book, whereas the Synodal list above puts semicolons
        // between books.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("liste");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("1. Chronik 4–7, 11–13");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("1 Chronicles 4–7, 11–13");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("1 Паралипоменон 4–7, 11–13");
    }
    void sperrenInDerOberflaechensprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, liste);
        const QString pfad = zefaniatest::echteDatei(QStringLiteral("en-kjv-pce.xml"));
        if (pfad.isEmpty())
            QSKIP("Die Zefania-Testdateien fehlen.");
        TestDatenbank t;
        QVERIFY(t.offen());
        BibeluebersetzungenVerwaltenDialog d(&t.db());
        // Comes after the dialog is built, since importieren looks for the import button by its
        // German label. The message is composed later, during the import, and so follows the
        // chosen language.
        Sprachkatalog katalog(sprache);
        const auto gesehen = importieren(d, pfad, 2);
        QCOMPARE(gesehen.size(), 3);
        const QString text = Strichbindung::loesen(gesehen.value(2).text);
        // Only the end is compared, as the sentence before it differs by language. The colon in
        // front of the list rules out any further book ahead of it.
        QVERIFY2(text.endsWith(QStringLiteral(": ") + liste), qPrintable(text));
        // The list alone would pass even if the sentence around it had stayed German, so typical
        // German words are ruled out as well.
        if (sprache != QLatin1String("de")) {
            for (const QString& deutsch : {QStringLiteral("Chronik"), QStringLiteral("Kapitel"), QStringLiteral("Übersetzung")})
                QVERIFY2(!text.contains(deutsch), qPrintable(text));
        }
    }
};

// Supplies the main function with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstBibeluebersetzungendialog)
#include "tst_bibeluebersetzungendialog.moc"
