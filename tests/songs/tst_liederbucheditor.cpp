/*
 * Drives the songbook song editor through its real widgets and compares what reaches the database,
 * and checks the label highlighter on a bare text document. Each dialog test makes its own
 * database and songbook, opens the dialog with a song id or with -1 for a new song, fills the
 * fields through Felder, clicks a button and reads the songs back through the same database
 * object. Answers to message boxes have to be queued before the click that raises them, because
 * the click returns only once the box is done. Slots ending in _data supply the rows for the test
 * of the same name.
 */
#include "liederbuchtestdateien.h"
#include "songs/liederbucheditordialog.h"
#include "songs/liedlabelhighlighter.h"
#include "support/dialogantworten.h"
#include "support/sprachkatalog.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"
#include "app/speicherplatz.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace liederbuchtest;

namespace {

// The dialog's fields in form order: title, (songbook), number, ...
struct Felder
{
    // Finds the widgets by type, since the test sees none of the dialog's members. The search for
    // line edits stops at direct children because a spin box holds a QLineEdit of its own, which a
    // deep search could return as the title.
    explicit Felder(QWidget* dialog)
    {
        const QList<QLineEdit*> zeilen = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        // value(0) yields a null pointer on an empty list, where an index would assert.
        titel = zeilen.value(0);
        nummer = dialog->findChild<QSpinBox*>();
        text = dialog->findChild<QPlainTextEdit*>();
        for (QComboBox* c : dialog->findChildren<QComboBox*>()) {
            // An editable combo box is passed over, so the songbook choice has to stay
            // non-editable to be found. Without such a box the pointer stays null, which is what
            // the test for an existing song expects.
            if (!c->isEditable())
                liederbuch = c;
        }
    }
    // The dialog owns the widgets and these are plain pointers, so a Felder must not be used after
    // its dialog is gone.
    QLineEdit* titel = nullptr;
    QSpinBox* nummer = nullptr;
    QPlainTextEdit* text = nullptr;
    QComboBox* liederbuch = nullptr;
};

// Compares the whole text of the button, so a change of wording in the dialog has to be made in
// the callers too. Returns null if nothing matches, and most callers click the result directly.
QPushButton* knopf(QWidget* dialog, const QString& text)
{
    for (QPushButton* k : dialog->findChildren<QPushButton*>()) {
        if (k->text() == text)
            return k;
    }
    return nullptr;
}

// Asks the button box for its Save role instead of searching by wording, so a translated button
// text makes no difference.
QPushButton* speichernKnopf(QWidget* dialog)
{
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
}

} // namespace

// Qt Test calls the private slots one after another in the order they are declared. The class has
// no fields, so no test can lean on what an earlier one left behind.
class TstLiederbuchEditor : public QObject
{
    Q_OBJECT

private slots:
    // Opens the dialog in its three starting states: a new song, a song without a number, and a
    // song whose number lies above the range of the field.
    void aufbauUndFuellen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        const int ohneNummer = liedAnlegen(t.db(), buch, -1, QStringLiteral("Ohne"), QStringLiteral("Vers 1\nx"));
        const int gross = liedAnlegen(t.db(), buch, 12345, QStringLiteral("Gross"));

        LiederbuchEditorDialog neu(&t.db(), buch, -1);
        QCOMPARE(neu.windowTitle(), QStringLiteral("Neues Lied"));
        QCOMPARE(neu.size(), QSize(600, 700));
        bool hinweisDa = false;
        // Several labels may carry the property; one is enough here.
        for (QLabel* l : neu.findChildren<QLabel*>())
            hinweisDa = hinweisDa || l->property("hinweis").toBool();
        QVERIFY(hinweisDa);
        QVERIFY(knopf(&neu, QStringLiteral("In anderes Liederbuch kopieren...")));

        LiederbuchEditorDialog bearbeiten(&t.db(), buch, ohneNummer);
        QCOMPARE(bearbeiten.windowTitle(), QStringLiteral("Lied bearbeiten"));
        Felder f(&bearbeiten);
        // An existing song offers no choice of songbook; only a new one can be sent to another, as
        // nummernvorschlagUndZiel does.
        QVERIFY(!f.liederbuch);
        QCOMPARE(f.titel->text(), QStringLiteral("Ohne"));
        // The database keeps -1 for a song without a number, while the field shows 0 with the text
        // "(keine)". The way back, from 0 to -1, is checked in nummernvorschlagUndZiel.
        QCOMPARE(f.nummer->value(), 0);
        QCOMPARE(f.nummer->text(), QStringLiteral("(keine)"));
        QCOMPARE(f.text->toPlainText(), QStringLiteral("Vers 1\nx"));

        // A number above the field's range opens and is saved unchanged.
        LiederbuchEditorDialog grossDialog(&t.db(), buch, gross);
        QCOMPARE(Felder(&grossDialog).nummer->value(), 12345);
        speichernKnopf(&grossDialog)->click();
        QCOMPARE(grossDialog.result(), int(QDialog::Accepted));
        // Index 1 is the second song created; the one without a number comes before it at index 0.
        QCOMPARE(t->liederLaden(buch)[1].nummer, 12345);
    }

    // The projector shows a section's lines and nothing else: the hint must
    // not promise the song title there, in any interface language.
    void hinweisOhneTitelAufDemBeamer_data()
    {
        // The hint has to end with "ende" and must not contain "titel", a phrase that would
        // promise the song title on the projector.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("titel");
        QTest::newRow("de") << "de" << "nur die Zeilen des Abschnitts, ohne Liedtitel." << "erscheint nur der Liedtitel";
        QTest::newRow("en") << "en" << "only the lines of the section appear there, without the song title."
                            << "only the song title appears";
        QTest::newRow("ru") << "ru" << "там видны только строки раздела, без названия песни."
                            << "виден только заголовок";
    }
    void hinweisOhneTitelAufDemBeamer()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, ende);
        QFETCH(QString, titel);
        // The catalogue is set up before the dialog and outlives it, so the labels are created
        // while the chosen language is in force.
        Sprachkatalog katalog(sprache);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        QString hinweis;
        for (QLabel* l : dialog.findChildren<QLabel*>()) {
            // The line break picks the long hint out of the labels that carry the property. If
            // none fits, the string stays empty and the check of its ending fails, as no row has
            // an empty ending.
            if (l->property("hinweis").toBool() && l->text().contains(QLatin1Char('\n')))
                hinweis = l->text();
        }
        QVERIFY2(hinweis.endsWith(ende), qPrintable(hinweis));
        QVERIFY(!hinweis.contains(titel));
    }

    void leererTitelSpeichertNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        // Three blanks rather than an empty string: a title of white space alone has to count as
        // missing.
        Felder(&dialog).titel->setText(QStringLiteral("   "));
        DialogAntworten antworten;
        speichernKnopf(&dialog)->click();
        // No answer is queued here, yet the box is recorded, so both its number and its wording
        // can be checked.
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(antworten.gesehen[0].titel, QStringLiteral("Titel fehlt"));
        QCOMPARE(antworten.gesehen[0].text, QStringLiteral("Bitte einen Titel für das Lied angeben."));
        QVERIFY(t->liederLaden(buch).isEmpty());
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void escFragtVorDemVerwerfen_data()
    {
        // The column holds the button as a plain int, which the test casts back to a
        // StandardButton when it queues the answer.
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("lieder");
        QTest::newRow("speichern") << int(QMessageBox::Save) << 1;
        QTest::newRow("verwerfen") << int(QMessageBox::Discard) << 0;
    }

    // A typed song is never lost to Esc without the operator's answer.
    void escFragtVorDemVerwerfen()
    {
        QFETCH(int, antwort);
        QFETCH(int, lieder);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        dialog.show();
        // The dialog must really be on screen first. Without show() the later check that it is no
        // longer visible would hold from the start and prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Felder f(&dialog);
        f.titel->setText(QStringLiteral("Großer Gott"));
        f.text->setPlainText(QStringLiteral("Vers 1\nGroßer Gott, wir loben dich"));

        DialogAntworten antworten;
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::StandardButton(antwort)));
        QTest::keyClick(&dialog, Qt::Key_Escape);

        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Änderungen speichern?")});
        QVERIFY(!dialog.isVisible());
        // The expected number of songs doubles as a flag: 1 means saved and accepted, 0 means
        // discarded and rejected.
        QCOMPARE(dialog.result(), lieder ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(t->liederLaden(buch).size(), lieder);
    }

    // The suggested number is one above the highest in the target songbook: 3 in A gives 4, and 7
    // in B gives 8. The song in B stored with -1 does not disturb this.
    void nummernvorschlagUndZiel()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        const int b = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        liedAnlegen(t.db(), a, 3, QStringLiteral("Drei"));
        liedAnlegen(t.db(), b, 7, QStringLiteral("Sieben"));
        liedAnlegen(t.db(), b, -1, QStringLiteral("Ohne"));

        LiederbuchEditorDialog dialog(&t.db(), a, -1);
        Felder f(&dialog);
        QCOMPARE(f.nummer->value(), 4);
        f.nummer->setValue(50);
        // The entries carry the songbook id as item data, so the lookup depends on neither title
        // nor position. Choosing another songbook makes a new suggestion and replaces even the 50
        // set by hand.
        f.liederbuch->setCurrentIndex(f.liederbuch->findData(b));
        QCOMPARE(f.nummer->value(), 8);
        QCOMPARE(dialog.zielLiederbuchId(), b);

        f.titel->setText(QStringLiteral("  Neu  "));
        speichernKnopf(&dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.zielLiederbuchId(), b);
        const QList<LiedInfo> lieder = t->liederLaden(b);
        // The new song joins "Sieben" and "Ohne" at the end, so its order index, counted from 0,
        // is 2. The blanks around the title are gone.
        QCOMPARE(lieder.size(), 3);
        QCOMPARE(lieder[2].titel, QStringLiteral("Neu"));
        QCOMPARE(lieder[2].nummer, 8);
        QCOMPARE(lieder[2].reihenfolgeIndex, 2);
        // The dialog was opened for A, but the song went to the chosen B, so A keeps its single
        // song.
        QCOMPARE(t->liederLaden(a).size(), 1);

        // "(keine)" stores no number.
        LiederbuchEditorDialog ohne(&t.db(), a, -1);
        Felder g(&ohne);
        g.titel->setText(QStringLiteral("Ohne Nummer"));
        g.nummer->setValue(0);
        speichernKnopf(&ohne)->click();
        QCOMPARE(t->liederLaden(a).last().nummer, -1);
    }

    // Makes the text of a new song fail in the database and checks that the song itself is not
    // left behind, and that the same dialog can save once the cause is gone.
    void textfehlerLaesstDialogOffen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        // The trigger bars rows of lied_abschnitt only, so the song row itself meets no obstacle.
        // In SQLite, RAISE(ABORT) undoes just the failing statement and leaves the transaction
        // open; the song row disappears only if the save rolls back as a whole. The words "kein
        // Text" are looked for in the report further down.
        QVERIFY(sqlAufDatei(t.pfad(), {{QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON lied_abschnitt BEGIN "
                                                       "SELECT RAISE(ABORT, 'kein Text'); END"),
                                        {}}}));
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        Felder f(&dialog);
        f.titel->setText(QStringLiteral("Lied"));
        f.text->setPlainText(QStringLiteral("Vers 1\nZeile"));
        {
            DialogAntworten antworten;
            Schreibkanalzeuge kanal(t.db());
            speichernKnopf(&dialog)->click();
            // The failure must not raise a message box. It is reported exactly once over the write
            // channel, with the title of the song and the database's own reason.
            QCOMPARE(antworten.titel(), QStringList());
            QCOMPARE(kanal.erste.count(), 1);
            const QString text = kanal.erste.first().at(0).toString();
            QVERIFY2(text.startsWith(QStringLiteral("Nicht gespeichert: Liedtext von „Lied“")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("kein Text")), qPrintable(text));
        }
        // The new song goes with its text or not at all.
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(t->liederLaden(buch).size(), 0);

        QVERIFY(sqlAufDatei(t.pfad(), {{QStringLiteral("DROP TRIGGER nein"), {}}}));
        // Only the title is set again. The text has to have survived the failed save in the
        // editor, and the single song found afterwards shows that the first attempt left no
        // remains.
        f.titel->setText(QStringLiteral("Lied 2"));
        speichernKnopf(&dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QList<LiedInfo> lieder = t->liederLaden(buch);
        QCOMPARE(lieder.size(), 1);
        QCOMPARE(lieder[0].titel, QStringLiteral("Lied 2"));
        QCOMPARE(t->liedVollstaendigerText(lieder[0].id), QStringLiteral("Vers 1\nZeile"));
    }

    // A save on a full disk names the full disk with its folder, stores
    // nothing of the song (a new one does not appear without its text, an
    // old one keeps title and text) and keeps the editor open; with room
    // again the same save goes through.
    void vollerDatentraeger_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("neues Lied") << true;
        QTest::newRow("vorhandenes Lied") << false;
    }
    void vollerDatentraeger()
    {
        QFETCH(bool, neu);
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        // The database lies in the folder of the small volume. Locals are destroyed in reverse
        // order, so the database goes first, then the volume, then the temporary folder around it.
        TestDatenbank t(platte.ordner());
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        const int alt = liedAnlegen(t.db(), buch, 1, QStringLiteral("Alt"), QStringLiteral("Vers 1\nalt"));
        // Filled only now, because the songbook and the old song above still need room to be
        // stored.
        QVERIFY(platte.fuellen());

        LiederbuchEditorDialog dialog(&t.db(), buch, neu ? -1 : alt);
        Felder f(&dialog);
        f.titel->setText(QStringLiteral("Neuer Titel"));
        f.text->setPlainText(QStringLiteral("Vers 1\nneu\n\nVers 2\nauch neu"));
        {
            DialogAntworten antworten;
            Schreibkanalzeuge kanal(t.db());
            speichernKnopf(&dialog)->click();
            QCOMPARE(antworten.titel(), QStringList());
            // einmalVoll() returns an empty string if the report was as expected; otherwise its
            // text becomes the failure message.
            QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
        }
        QCOMPARE(f.titel->text(), QStringLiteral("Neuer Titel"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        const QList<LiedInfo> vorher = t->liederLaden(buch);
        // In both rows only the old song may be there: the new one was not added, and the existing
        // one has kept its title and text.
        QCOMPARE(vorher.size(), 1);
        QCOMPARE(vorher.first().titel, QStringLiteral("Alt"));
        QCOMPARE(t->liedVollstaendigerText(alt), QStringLiteral("Vers 1\nalt"));

        platte.leeren();
        speichernKnopf(&dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QList<LiedInfo> danach = t->liederLaden(buch);
        // A new song makes two with "Alt", an existing one stays the only song under its new
        // title. Either way last() is the song just saved.
        QCOMPARE(danach.size(), neu ? 2 : 1);
        QCOMPARE(danach.last().titel, QStringLiteral("Neuer Titel"));
        QCOMPARE(t->liedVollstaendigerText(danach.last().id), QStringLiteral("Vers 1\nneu\n\nVers 2\nauch neu"));
    }

    // The insert buttons word the label in the songbook's label language,
    // in a songbook without one in the interface language, and put it on a
    // line of its own at the head of a block, wherever the cursor stands.
    void kennungenEinfuegen_data()
    {
        // "sprache" is the label language of the songbook and "oberflaeche" that of the interface;
        // "vers" and "refrain" are the labels expected from the two buttons.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("oberflaeche");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vers");
        QTest::addColumn<QString>("refrain");
        // What comes between the text and the label.
        QTest::addColumn<QString>("vorsatz");
        // Two verses under different words, one with a colon. Both count, so the next label is
        // number 3. The text ends with a blank line already, so nothing has to come before the
        // label.
        const QString zweiVerse = QStringLiteral("Vers 1\na\n\nStrophe 2:\nb\n\n");
        QTest::newRow("de") << "de" << "de" << zweiVerse << "Vers 3" << "Refrain" << "";
        QTest::newRow("ru") << "ru" << "de" << zweiVerse << "Куплет 3" << "Припев" << "";
        QTest::newRow("ohne Sprache") << "" << "de" << zweiVerse << "Vers 3" << "Refrain" << "";
        // A refrain is not counted as a verse, hence number 1. The cursor stands right behind "x",
        // so one line break ends that line and a second makes the blank line.
        QTest::newRow("kein Vers") << "ru" << "de" << "Refrain\nx" << "Куплет 1" << "Припев" << "\n\n";
        QTest::newRow("leer") << "" << "de" << "" << "Vers 1" << "Refrain" << "";
        // The interface language words the labels only of a songbook
        // without language.
        QTest::newRow("englisch, ohne Sprache") << "" << "en" << zweiVerse << "Verse 3" << "Chorus" << "";
        QTest::newRow("englisch, leer") << "" << "en" << "" << "Verse 1" << "Chorus" << "";
        QTest::newRow("russisch, ohne Sprache") << "" << "ru" << zweiVerse << "Куплет 3" << "Припев" << "";
        QTest::newRow("englisch, Buch deutsch") << "de" << "en" << zweiVerse << "Vers 3" << "Refrain" << "";
        QTest::newRow("englisch, Buch russisch") << "ru" << "en" << zweiVerse << "Куплет 3" << "Припев" << "";
        // The cursor behind text, or on the line right under it.
        QTest::newRow("hinter dem Text") << "" << "en" << "Verse 1\nLine" << "Verse 2" << "Chorus" << "\n\n";
        // The text already ends its last line, so a single line break is enough for the blank one.
        QTest::newRow("unter dem Text") << "" << "en" << "Verse 1\nLine\n" << "Verse 2" << "Chorus" << "\n";
    }
    void kennungenEinfuegen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, oberflaeche);
        QFETCH(QString, text);
        QFETCH(QString, vers);
        QFETCH(QString, refrain);
        QFETCH(QString, vorsatz);
        TestDatenbank t;
        QVERIFY(t.offen());
        // Sets the stored interface language before the dialog is built. No translation catalogue
        // is loaded here, so the buttons keep their German text and are found by it in every row;
        // only the inserted labels change.
        QVERIFY(t->einstellungSpracheSetzen(oberflaeche));
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        QVERIFY(t->liederbuchSpracheSetzen(buch, sprache));
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        Felder f(&dialog);
        f.text->setPlainText(text);
        f.text->moveCursor(QTextCursor::End);
        knopf(&dialog, QStringLiteral("Neuer Vers"))->click();
        QCOMPARE(f.text->toPlainText(), text + vorsatz + vers + QStringLiteral("\n"));
        // The cursor ends up behind the line break of the label, ready for the first line of the
        // section.
        QCOMPARE(f.text->textCursor().position(), int(f.text->toPlainText().size()));
        // What is typed next stands under the label; the refrain then comes
        // as a block of its own.
        QTest::keyClicks(f.text, QStringLiteral("x"));
        knopf(&dialog, QStringLiteral("Refrain"))->click();
        // For the row "leer" the editor goes from "Vers 1\n" through "Vers 1\nx" to "Vers
        // 1\nx\n\nRefrain\n".
        QCOMPARE(f.text->toPlainText(),
                 text + vorsatz + vers + QStringLiteral("\nx\n\n") + refrain + QStringLiteral("\n"));
        // In an empty editor the label comes first, with no blank line above it.
        f.text->setPlainText(QString());
        knopf(&dialog, QStringLiteral("Refrain"))->click();
        QCOMPARE(f.text->toPlainText(), refrain + QStringLiteral("\n"));
    }

    // A song typed as a volunteer types it, the buttons between the lines:
    // every label heads its block on a line of its own, and the verses count
    // on.
    void liedMitKnoepfenTippen_data()
    {
        QTest::addColumn<QString>("oberflaeche");
        QTest::addColumn<QString>("lied");
        QTest::newRow("de") << "de"
                            << QStringLiteral("Vers 1\nAmazing grace\nthat saved\n\nRefrain\nPraise\n\nVers 2\n"
                                              "Twas grace");
        QTest::newRow("en") << "en"
                            << QStringLiteral("Verse 1\nAmazing grace\nthat saved\n\nChorus\nPraise\n\nVerse 2\n"
                                              "Twas grace");
        QTest::newRow("ru") << "ru"
                            << QStringLiteral("Куплет 1\nAmazing grace\nthat saved\n\nПрипев\nPraise\n\nКуплет 2\n"
                                              "Twas grace");
    }
    void liedMitKnoepfenTippen()
    {
        QFETCH(QString, oberflaeche);
        QFETCH(QString, lied);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungSpracheSetzen(oberflaeche));
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        Felder f(&dialog);
        // The keys typed below are only the words and one Return inside the first verse. The
        // labels, the blank lines and the numbers all have to come from the buttons.
        knopf(&dialog, QStringLiteral("Neuer Vers"))->click();
        QTest::keyClicks(f.text, QStringLiteral("Amazing grace"));
        QTest::keyClick(f.text, Qt::Key_Return);
        QTest::keyClicks(f.text, QStringLiteral("that saved"));
        knopf(&dialog, QStringLiteral("Refrain"))->click();
        QTest::keyClicks(f.text, QStringLiteral("Praise"));
        // The refrain in between does not raise the count, so this verse gets number 2.
        knopf(&dialog, QStringLiteral("Neuer Vers"))->click();
        QTest::keyClicks(f.text, QStringLiteral("Twas grace"));
        QCOMPARE(f.text->toPlainText(), lied);
    }

    // Text after the cursor goes under the label, which keeps its line; the
    // cursor stands at the start of the line under the label.
    void kennungVorText()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        LiederbuchEditorDialog dialog(&t.db(), buch, -1);
        Felder f(&dialog);
        f.text->setPlainText(QStringLiteral("erste Zeile\nzweite Zeile"));
        // textCursor() returns a copy, so moving it has no effect on the editor until
        // setTextCursor() hands it back.
        QTextCursor cursor = f.text->textCursor();
        cursor.setPosition(0);
        f.text->setTextCursor(cursor);
        knopf(&dialog, QStringLiteral("Refrain"))->click();
        QCOMPARE(f.text->toPlainText(), QStringLiteral("Refrain\nerste Zeile\nzweite Zeile"));
        // "Refrain" has 7 characters and the line break is one more, so the line below starts at
        // position 8.
        QCOMPARE(f.text->textCursor().position(), 8);
        // Position 13, in the middle of a line: the 8 characters up to the second line and the 5
        // of "erste".
        cursor.setPosition(QStringLiteral("Refrain\nerste").size());
        f.text->setTextCursor(cursor);
        knopf(&dialog, QStringLiteral("Neuer Vers"))->click();
        // The line is split at the cursor. "erste" ends the refrain, a blank line follows, and "
        // Zeile" goes under the new label with its leading blank intact.
        QCOMPARE(f.text->toPlainText(), QStringLiteral("Refrain\nerste\n\nVers 1\n Zeile\nzweite Zeile"));
    }

    // English labels are typed in both rows. A songbook with a language gets them stored in that
    // language, one without keeps them as typed.
    void kennungenInBuchsprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("kennungen");
        QTest::newRow("de") << "de" << QStringList{QStringLiteral("Vers 1"), QStringLiteral("Refrain")};
        QTest::newRow("ohne Sprache") << "" << QStringList{QStringLiteral("Verse 1"), QStringLiteral("Chorus")};
    }
    void kennungenInBuchsprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, kennungen);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("A"), QString(), QString(), false);
        QVERIFY(t->liederbuchSpracheSetzen(buch, sprache));
        const int lied = liedAnlegen(t.db(), buch, 1, QStringLiteral("L"), QStringLiteral("x"));
        LiederbuchEditorDialog dialog(&t.db(), buch, lied);
        Felder(&dialog).text->setPlainText(QStringLiteral("Verse 1\nA\n\nChorus\nB"));
        speichernKnopf(&dialog)->click();
        QStringList gespeichert;
        // Reads the stored sections instead of the text in the editor, since the rewording is
        // checked in what was saved.
        for (const LiedAbschnittInfo& a : t->liedAbschnitteLaden(lied))
            gespeichert << a.label;
        QCOMPARE(gespeichert, kennungen);
    }

    // Copies one song from the same open dialog three times: into its own songbook, into one of
    // two with equal titles, and into a new one.
    void kopieren()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int eigen = t->liederbuchErstellen(QStringLiteral("Eigen"), QString(), QString(), false);
        const int gleich1 = t->liederbuchErstellen(QStringLiteral("Gleich"), QString(), QString(), false);
        const int gleich2 = t->liederbuchErstellen(QStringLiteral("Gleich"), QString(), QString(), false);
        const int lied = liedAnlegen(t.db(), eigen, 4, QStringLiteral("Lied"), QStringLiteral("Vers 1\nA"));
        LiederbuchEditorDialog dialog(&t.db(), eigen, lied);

        // Into its own songbook: a second song with the copy suffix.
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::text(QStringLiteral("Eigen (dieses Liederbuch)")));
            knopf(&dialog, QStringLiteral("In anderes Liederbuch kopieren..."))->click();
            // The extra parentheses keep the commas inside the braces from being read as further
            // arguments of the macro.
            QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Lied kopieren"), QStringLiteral("Kopiert")}));
            QCOMPARE(antworten.gesehen[0].text, QStringLiteral("In welches Liederbuch soll „Lied\" kopiert werden?"));
            QCOMPARE(antworten.gesehen[1].text,
                     QStringLiteral("„Lied\" liegt jetzt auch in „Eigen\".\n\nDas Original ist unverändert. Die "
                                    "Liednummer wurde im Ziel neu vergeben."));
        }
        QList<LiedInfo> lieder = t->liederLaden(eigen);
        QCOMPARE(lieder.size(), 2);
        QCOMPARE(lieder[1].titel, QStringLiteral("Lied (Kopie)"));
        // The copy takes the next free number of the songbook, 5 after the original's 4, and its
        // title gets a suffix because the original is in the same songbook.
        QCOMPARE(lieder[1].nummer, 5);
        // Copying is not saving: the dialog stays open for the next copy.
        QVERIFY(dialog.result() != QDialog::Accepted);

        // Equal titles: the first of them in the list receives the copy.
        int erstesGleiches = -1;
        // Takes the first match from the loaded list instead of relying on gleich1, since the list
        // need not follow the order of creation.
        for (const LiederbuchInfo& b : t->liederbuecherLaden()) {
            if (b.titel == QLatin1String("Gleich") && erstesGleiches < 0)
                erstesGleiches = b.id;
        }
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::text(QStringLiteral("Gleich")));
            knopf(&dialog, QStringLiteral("In anderes Liederbuch kopieren..."))->click();
        }
        QCOMPARE(t->liederLaden(erstesGleiches).size(), 1);
        QCOMPARE(t->liederLaden(erstesGleiches == gleich1 ? gleich2 : gleich1).size(), 0);

        // Into a new songbook, made by hand.
        {
            DialogAntworten antworten;
            // Two answers in the order the questions come: first the entry for a new songbook,
            // then its title. The blanks around the title are dropped, as the message and the
            // stored songbook show.
            antworten.dann(DialogAntworten::text(QStringLiteral("— Neues Liederbuch anlegen —")));
            antworten.dann(DialogAntworten::text(QStringLiteral("  Neu  ")));
            knopf(&dialog, QStringLiteral("In anderes Liederbuch kopieren..."))->click();
            QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Lied kopieren"), QStringLiteral("Neues Liederbuch"),
                                                     QStringLiteral("Kopiert")}));
            QCOMPARE(antworten.gesehen[1].text, QStringLiteral("Titel des neuen Liederbuchs:"));
            QCOMPARE(antworten.gesehen[2].text,
                     QStringLiteral("„Lied\" liegt jetzt auch in „Neu\".\n\nDas Original ist unverändert. Die "
                                    "Liednummer wurde im Ziel neu vergeben."));
        }
        // Without this flag the test would pass even if no songbook of that title existed, because
        // the checks in the loop would never run.
        bool gefunden = false;
        for (const LiederbuchInfo& b : t->liederbuecherLaden()) {
            if (b.titel != QLatin1String("Neu"))
                continue;
            gefunden = true;
            QVERIFY(b.manuellErstellt);
            lieder = t->liederLaden(b.id);
            QCOMPARE(lieder.size(), 1);
            QCOMPARE(lieder[0].titel, QStringLiteral("Lied"));
            // Numbering starts at 1 in the empty songbook, although the original has number 4. The
            // title carries no suffix here, unlike the copy beside the original.
            QCOMPARE(lieder[0].nummer, 1);
        }
        QVERIFY(gefunden);
    }

    void hervorhebung_data()
    {
        // A line is coloured only if it is a label as a whole: "Vers für Vers" starts with a label
        // word but is song text. Verses and refrains have a colour pair each, while "Bridge" and
        // "x2" stay plain.
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("hintergrund"); // empty: plain
        QTest::addColumn<QString>("schrift");
        QTest::newRow("Vers mit Punktnummer") << "Vers 1.2" << "#e3f2fd" << "#1565c0";
        QTest::newRow("Refrain mit Doppelpunkt") << "Refrain:" << "#fff3e0" << "#e65100";
        // Lower case and blanks at either end do not prevent a match, and the blanks are coloured
        // too: the format has to cover all 11 characters.
        QTest::newRow("Куплет") << "  куплет 3 " << "#e3f2fd" << "#1565c0";
        QTest::newRow("Bridge") << "Bridge" << "" << "";
        QTest::newRow("x2") << "x2" << "" << "";
        QTest::newRow("Text") << "Vers für Vers" << "" << "";
    }
    void hervorhebung()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, hintergrund);
        QFETCH(QString, schrift);
        QTextDocument dokument;
        // The line in front makes the tested one block 1, so the last check can show that the
        // format does not spill over to block 0.
        dokument.setPlainText(QStringLiteral("Zeile davor\n") + zeile);
        LiedLabelHighlighter hervorheber(&dokument);
        // Formats the document at once. The first pass that follows from attaching a highlighter
        // waits for the event loop, which does not run here.
        hervorheber.rehighlight();
        // A syntax highlighter leaves its formats in the layout of the block and not in the
        // document's own character formats, so they have to be read there.
        const QList<QTextLayout::FormatRange> formate = dokument.findBlockByNumber(1).layout()->formats();
        if (hintergrund.isEmpty()) {
            QVERIFY(formate.isEmpty());
            return;
        }
        QCOMPARE(formate.size(), 1);
        QCOMPARE(formate[0].start, 0);
        QCOMPARE(formate[0].length, int(zeile.size()));
        QCOMPARE(formate[0].format.background().color().name(), hintergrund);
        QCOMPARE(formate[0].format.foreground().color().name(), schrift);
        // 700 is bold on the weight scale from 1 to 1000.
        QCOMPARE(formate[0].format.fontWeight(), 700);
        QVERIFY(dokument.findBlockByNumber(0).layout()->formats().isEmpty());
    }
};

// With Qt Widgets in use, QTEST_MAIN creates the QApplication the dialogs need. The .moc include
// belongs after the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object
// code only this way.
QTEST_MAIN(TstLiederbuchEditor)
#include "tst_liederbucheditor.moc"
