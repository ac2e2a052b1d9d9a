// The notes panel inside the control window: the playlist tab's marked entry
// reaches it, its notes are stored with the entry, and what was typed just
// before the window closes is kept, the Flex Text file across a restart.
#include "playlist/flextextview.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"

#include "steuerzentraletestmittel.h"
#include "support/dialogantworten.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// Reaches the notes through the window's playback panel, as findChild searches the whole tree of
// child objects. Gives null when the window holds no such panel.
FlexTextView* notizbereich(ControlWindow& fenster)
{
    auto* panel = fenster.findChild<WiedergabeSteuerungView*>();
    return panel ? panel->flexTextView() : nullptr;
}

// The panel's text areas are told apart by object name: "flextextNotizEditor" holds the marked
// entry's note, "flextextEditor" the text of the open file. An unknown name gives null.
QPlainTextEdit* editor(FlexTextView* v, const char* name)
{
    return v->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
}

// Goes to the end first, because insertPlainText writes at the cursor: "Licht" and " aus" must
// give "Licht aus", not " ausLicht". The text goes straight into the editor without key events, so
// the window needs neither to be shown nor to have the focus.
void tippen(QPlainTextEdit* e, const QString& was)
{
    e->moveCursor(QTextCursor::End);
    e->insertPlainText(was);
}

} // namespace

// The settings are emptied once before the first test, not between the tests.
class TstNotizanbindung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_notizanbindung"));
        // Needs both names set above, since they decide which settings QSettings opens. Values
        // left by an earlier run would otherwise reach the windows built here.
        QSettings().clear();
    }

    // Mark an entry, type its note and close the window at once.
    void notizDesEintragsBeimSchliessen()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        MediaObject bild;
        bild.medientyp = Medientyp::Standbild;
        bild.titel = QStringLiteral("Intro");
        bild.dateipfad = QStringLiteral("/medien/intro.png");
        const int medium = z.t->medienobjektEinfuegen(bild);
        const int playlist = z.t->playlistErstellen(QStringLiteral("Sonntag"));
        const int eintrag = z.t->playlistEintragHinzufuegen(playlist, medium);
        QVERIFY(z.t->playlistEintragNotizSetzen(eintrag, QStringLiteral("Licht")));
        // Stored before the window is built, which is how the window comes to show this playlist;
        // position 0 below is then its only entry.
        QVERIFY(z.t->einstellungLetztePlaylistIdSetzen(playlist));

        DialogWaechter waechter;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        FlexTextView* v = notizbereich(fenster);
        QVERIFY(v);
        fenster.findChild<PlaylistEditorView*>()->aufPositionSpringen(0);
        QCOMPARE(v->findChild<QLabel*>(QStringLiteral("flextextNotizKopf"))->text(),
                 QStringLiteral("Notiz zu „Intro\""));
        QPlainTextEdit* notiz = editor(v, "flextextNotizEditor");
        QCOMPARE(notiz->toPlainText(), QStringLiteral("Licht"));

        tippen(notiz, QStringLiteral(" aus"));
        // Typing alone has not written the note yet, so the new text found after close() can only
        // come from closing.
        QCOMPARE(z.t->playlistEintragNotiz(eintrag), QStringLiteral("Licht"));
        fenster.close();
        QCOMPARE(z.t->playlistEintragNotiz(eintrag), QStringLiteral("Licht aus"));
    }

    // A new user opens the running order, adds a line and quits at once;
    // after a restart the panel shows the file with the line.
    void flexTextUeberEinenNeustart()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("ablauf.txt"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The line break at the end puts "Predigt" on a third line of its own.
            f.write("Begrüßung\nLied 1\n");
        }
        DialogWaechter waechter;
        {
            // The block destroys the first window before the second one is built, as a restart
            // would.
            ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            FlexTextView* v = notizbereich(fenster);
            QVERIFY(v->dateiLaden(pfad));
            tippen(editor(v, "flextextEditor"), QStringLiteral("Predigt"));
            fenster.close();
        }
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Carriage returns are dropped, so the comparison holds for either kind of line
            // ending.
            QCOMPARE(QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')),
                     QStringLiteral("Begrüßung\nLied 1\nPredigt"));
        }
        // No dateiLaden() here: the window has to find the file again by itself.
        ControlWindow wieder(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        FlexTextView* v = notizbereich(wieder);
        QCOMPARE(v->offeneDatei(), pfad);
        QCOMPARE(editor(v, "flextextEditor")->toPlainText(), QStringLiteral("Begrüßung\nLied 1\nPredigt"));
        QCOMPARE(v->findChild<QLabel*>(QStringLiteral("flextextStatus"))->text(), QStringLiteral("ablauf.txt"));
        QVERIFY(waechter.boxen.isEmpty());
    }

    // The stick with the file was pulled: closing asks before the typed
    // text is lost, and No keeps the window with the text.
    void nichtSpeicherbarerTextHaeltDasFenster()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        QTemporaryDir ordner;
        // A folder of its own, so that the file's directory disappears too. With only the file
        // gone, saving could simply create it again.
        const QString stick = QDir(ordner.path()).filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(stick));
        const QString pfad = QDir(stick).filePath(QStringLiteral("ablauf.txt"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Ablauf");
        }
        DialogAntworten dialoge;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        QSignalSpy beendet(&fenster, &ControlWindow::beendet);
        FlexTextView* v = notizbereich(fenster);
        QVERIFY(v->dateiLaden(pfad));
        QVERIFY(QDir(stick).removeRecursively());
        tippen(editor(v, "flextextEditor"), QStringLiteral(" neu"));

        // The answer is set before close(), which does not return until the question is answered.
        dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        QVERIFY(!fenster.close());
        QCOMPARE(dialoge.titel(), QStringList{QStringLiteral("Flex Text nicht gespeichert")});
        QVERIFY(dialoge.gesehen.at(0).text.contains(pfad));
        // A refused close must not announce the end of the window.
        QVERIFY(beendet.isEmpty());
        QCOMPARE(editor(v, "flextextEditor")->toPlainText(), QStringLiteral("Ablauf neu"));

        // The text is still unsaved, so closing asks a second time; Yes gives it up and lets the
        // window go.
        dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        QVERIFY(fenster.close());
        QCOMPARE(dialoge.gesehen.size(), 2);
        // One signal for two attempts: only the close that went through sent it.
        QCOMPARE(beendet.size(), 1);
    }
};

QTEST_MAIN(TstNotizanbindung)
#include "tst_notizanbindung.moc"
