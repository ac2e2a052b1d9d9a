// The notes panel: the Flex Text file with its autosave, its encodings and
// line ends, drops and errors, and the note of the marked playlist entry.
#include "playlist/flextextview.h"
#include "playlist/textdatei.h"
#include "shell/reiterohnerad.h"
#include "support/dialogantworten.h"
#include "support/testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// The editor holds bare "\n", while a saved file is expected to have the platform's line end.
// Expected bytes are therefore put together with this constant and not with a fixed "\n".
const QString zeilenende = QStringLiteral(
#ifdef Q_OS_WIN
        "\r\n"
#else
        "\n"
#endif
);

// Opened without text mode, so "\r\n" reaches the comparison as two bytes. A file that cannot be
// opened gives the same empty array as an empty file.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content and translates no line ends, so the bytes land exactly as given. The
// file is closed when `f` goes out of scope, before the panel reads it.
void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A fresh database, a temporary folder and the panel for one test. The accessors look the controls
// up by object name in the current panel on every call, so `oeffnen()` has to come first, and
// renaming a control in the panel makes them return null.
struct Umgebung
{
    Umgebung() { QVERIFY(t.offen()); }

    QString datei(const QString& name, const QByteArray& bytes)
    {
        const QString pfad = QDir(ordner.path()).filePath(name);
        schreiben(pfad, bytes);
        return pfad;
    }

    // Starts the panel anew, like a restart of the program on the same database. The new panel is
    // built before the old one is destroyed, and pointers taken from the old one are invalid
    // afterwards. Settings the panel should find at its start must be stored before this call.
    FlexTextView* oeffnen()
    {
        view = std::make_unique<FlexTextView>(&t.db());
        return view.get();
    }

    QPlainTextEdit* text() const { return view->findChild<QPlainTextEdit*>(QStringLiteral("flextextEditor")); }
    QPlainTextEdit* notiz() const { return view->findChild<QPlainTextEdit*>(QStringLiteral("flextextNotizEditor")); }
    QLabel* status() const { return view->findChild<QLabel*>(QStringLiteral("flextextStatus")); }
    QLabel* kopf() const { return view->findChild<QLabel*>(QStringLiteral("flextextNotizKopf")); }
    QTimer* autospeichern() const { return view->findChild<QTimer*>(QStringLiteral("flextextAutospeicherTimer")); }
    QTimer* notizTimer() const { return view->findChild<QTimer*>(QStringLiteral("flextextNotizTimer")); }

    // Types at the end of the text as the operator does.
    static void tippen(QPlainTextEdit* editor, const QString& was)
    {
        // `insertPlainText` inserts at the cursor, so the cursor goes to the end first. The
        // insertion reports a text change just as a key press does, which is what the panel's
        // timers depend on.
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(was);
    }

    // Plays a drag from outside by sending the events straight to the panel; `sendEvent` returns
    // after they are handled, so the result can be checked at once. `angenommen` reports the
    // answer to the drag entering. As in a real drag, the drop follows only if that was accepted,
    // and with `fallenLassen` false it is left out.
    void ablegen(const QStringList& dateien, bool& angenommen, bool fallenLassen = true)
    {
        // The events keep only a pointer to these data, so they have to outlive both of them.
        QMimeData daten;
        QList<QUrl> urls;
        for (const QString& d : dateien)
            urls << QUrl::fromLocalFile(d);
        daten.setUrls(urls);
        QDragEnterEvent rein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &rein);
        angenommen = rein.isAccepted();
        if (angenommen && fallenLassen) {
            QDropEvent ab(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view.get(), &ab);
        }
    }

    TestDatenbank t;
    QTemporaryDir ordner;
    // Answers the dialogs in place of the operator: `dann` lines up the replies, and `gesehen`
    // records what appeared, menus included. Tests check that `gesehen` is empty where the panel
    // has to stay quiet.
    DialogAntworten dialoge;
    // Declared last and so destroyed first: the panel goes while the database, the folder and the
    // dialog answers still exist.
    std::unique_ptr<FlexTextView> view;
};

} // namespace

// The tests share no state; each builds its own environment or folder. The autosave and note
// timers run in real time (800 and 600 ms), so a test either waits for the timeout with a limit of
// 5 s or calls `ausstehendesSichern()`, which stores pending changes at once.
class TstFlexText : public QObject
{
    Q_OBJECT

private slots:
    void aufbau()
    {
        Umgebung u;
        FlexTextView* v = u.oeffnen();
        auto* reiter = v->findChild<ReiteransichtOhneRad*>(QStringLiteral("flextextReiter"));
        QVERIFY(reiter);
        QVERIFY(qobject_cast<ReiterOhneRad*>(reiter->tabBar()));
        QCOMPARE(reiter->count(), 2);
        QCOMPARE(reiter->tabText(0), QStringLiteral("Flex Text"));
        QCOMPARE(reiter->tabText(1), QStringLiteral("Notiz"));
        QCOMPARE(u.status()->text(), QStringLiteral("(kein Text geöffnet)"));
        QVERIFY(u.status()->property("hinweis").toBool());
        QVERIFY(v->acceptDrops());
        // The editor would otherwise take a dropped file itself and insert its address as text.
        // With drops switched off there, the event goes up to the panel, which loads the file.
        QVERIFY(!u.text()->acceptDrops());
        QVERIFY(!u.notiz()->isEnabled());
        QCOMPARE(u.kopf()->text(), QStringLiteral("Kein Playlist-Eintrag markiert."));
    }

    // Ten quick changes write the file once, when the timer of the last one
    // runs out; nothing is written before.
    void autospeichernNachDerLetztenAenderung()
    {
        Umgebung u;
        const QString pfad = u.datei(QStringLiteral("ablauf.txt"), "Ablauf\n");
        FlexTextView* v = u.oeffnen();
        QVERIFY(v->dateiLaden(pfad));
        QCOMPARE(u.status()->text(), QStringLiteral("ablauf.txt"));
        QCOMPARE(u.t->einstellungFlextextDateipfad(), pfad);
        // Loading changes the editor's text too but must not count as an edit, or merely opening a
        // file would write it again 800 ms later.
        QVERIFY(!u.autospeichern()->isActive());
        QSignalSpy abgelaufen(u.autospeichern(), &QTimer::timeout);

        // The loop does not return to the event loop, so the timer cannot run out between two
        // changes. The file read right after it shows that typing alone writes nothing.
        for (int i = 0; i < 10; ++i) {
            Umgebung::tippen(u.text(), QString::number(i));
            QVERIFY(u.autospeichern()->isActive());
            QCOMPARE(u.autospeichern()->interval(), 800);
            QVERIFY(u.autospeichern()->isSingleShot());
        }
        QCOMPARE(lesen(pfad), QByteArray("Ablauf\n"));
        QVERIFY(abgelaufen.wait(5000));
        // The "\n" that was read comes back as the platform's line end: 6 letters, the line end
        // and 10 digits make 18 bytes on Windows and 17 elsewhere.
        QCOMPARE(lesen(pfad), (QStringLiteral("Ablauf") + zeilenende + QStringLiteral("0123456789")).toUtf8());
        QVERIFY(!u.autospeichern()->isActive());
        QCOMPARE(abgelaufen.size(), 1);
    }

    // Text typed with no file open has nowhere to go: no timer starts, and saving succeeds because
    // nothing is pending. Loading a file afterwards replaces that text, and it must not end up in
    // the file just opened.
    void ohneDateiWirdNichtsGeschrieben()
    {
        Umgebung u;
        const QString pfad = u.datei(QStringLiteral("a.txt"), "Datei");
        FlexTextView* v = u.oeffnen();
        Umgebung::tippen(u.text(), QStringLiteral("nur hier"));
        QVERIFY(!u.autospeichern()->isActive());
        QVERIFY(v->ausstehendesSichern());
        QVERIFY(v->dateiLaden(pfad));
        QCOMPARE(u.text()->toPlainText(), QStringLiteral("Datei"));
        QVERIFY(!u.autospeichern()->isActive());
        QCOMPARE(lesen(pfad), QByteArray("Datei"));
    }

    // What is read, how it shows, and the bytes after an edit at the end.
    void kodierungUndZeilenenden_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("angezeigt");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QByteArray>("nachher");

        const QByteArray nl = zeilenende.toLatin1();
        // Line ends are not kept as they were but become the platform's, also in the lines nobody
        // edited.
        QTest::newRow("Windows-Zeilenenden") << QByteArray("eins\r\nzwei\r\n") << QStringLiteral("eins\nzwei\n")
                                             << QStringLiteral("drei") << QByteArray("eins" + nl + "zwei" + nl + "drei");
        QTest::newRow("UTF-8") << QStringLiteral("Grüße\n").toUtf8() << QStringLiteral("Grüße\n")
                               << QStringLiteral("„ja\"") << QStringLiteral("Grüße%1„ja\"").arg(zeilenende).toUtf8();
        // The UTF-8 mark is not shown and not written back: the expected bytes begin with "G". The
        // UTF-16 row below keeps its mark, which tells the byte order.
        QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Grüße").toUtf8()
                                       << QStringLiteral("Grüße") << QStringLiteral("!")
                                       << QStringLiteral("Grüße!").toUtf8();
        // 47 72 FC DF 65: "Grüße" in an 8-bit encoding; the bytes stay.
        QTest::newRow("8 Bit") << QByteArray("\x47\x72\xFC\xDF\x65\nx") << QStringLiteral("Grüße\nx")
                               << QStringLiteral("y") << QByteArray("\x47\x72\xFC\xDF\x65" + nl + "xy");
        // A character the 8-bit encoding cannot hold: UTF-8 rather than '?'.
        QTest::newRow("8 Bit, kyrillisch getippt")
                << QByteArray("\xFC") << QStringLiteral("ü") << QStringLiteral("Я") << QStringLiteral("üЯ").toUtf8();
        // Copies the code units as they lie in memory, two bytes each, so "Grüße\r\n" gives 14
        // bytes. They match the mark FF FE only on a little-endian machine, which is why the test
        // skips this row on others.
        const auto utf16 = [](const QString& s) {
            return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        };
        QTest::newRow("UTF-16 mit BOM") << QByteArray("\xFF\xFE") + utf16(QStringLiteral("Grüße\r\n"))
                                        << QStringLiteral("Grüße\n") << QStringLiteral("Я")
                                        << QByteArray("\xFF\xFE") + utf16(QStringLiteral("Grüße") + zeilenende
                                                                          + QStringLiteral("Я"));
    }

    void kodierungUndZeilenenden()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, angezeigt);
        QFETCH(QString, getippt);
        QFETCH(QByteArray, nachher);
        if (QSysInfo::ByteOrder != QSysInfo::LittleEndian && QByteArray(QTest::currentDataTag()).startsWith("UTF-16"))
            QSKIP("the fixture writes UTF-16 in the machine's order");

        Umgebung u;
        const QString pfad = u.datei(QStringLiteral("t.txt"), vorher);
        FlexTextView* v = u.oeffnen();
        QVERIFY(v->dateiLaden(pfad));
        QCOMPARE(u.text()->toPlainText(), angezeigt);
        Umgebung::tippen(u.text(), getippt);
        QVERIFY(v->ausstehendesSichern());
        // Compared as hex, so that a failure shows the differing bytes even where they are line
        // ends or not printable.
        QCOMPARE(lesen(pfad).toHex(' '), nachher.toHex(' '));
        // Read back, the text is what the operator saw.
        QVERIFY(v->dateiLaden(pfad));
        QCOMPARE(u.text()->toPlainText(), angezeigt + getippt);
    }

    // A change made a moment before the file is closed or another one is
    // opened ends up in the file it was typed in.
    void keineAenderungGehtVerloren_data()
    {
        QTest::addColumn<int>("danach");
        QTest::newRow("Datei schließen") << 0;
        QTest::newRow("andere Datei laden") << 1;
        // The load has to write the pending text before it reads. Read first, the file would still
        // hold "A", and the typed "+" would be gone from the editor.
        QTest::newRow("dieselbe Datei neu laden") << 2;
    }

    void keineAenderungGehtVerloren()
    {
        QFETCH(int, danach);
        Umgebung u;
        const QString erste = u.datei(QStringLiteral("erste.txt"), "A");
        const QString zweite = u.datei(QStringLiteral("zweite.txt"), "B");
        FlexTextView* v = u.oeffnen();
        QVERIFY(v->dateiLaden(erste));
        Umgebung::tippen(u.text(), QStringLiteral("+"));
        QVERIFY(u.autospeichern()->isActive());
        if (danach == 0) {
            // Called by name through the meta object: the result says only that such a slot was
            // found and called. Whether the file was closed is shown by the checks that follow.
            QVERIFY(QMetaObject::invokeMethod(v, "onDateiSchliessen"));
            QVERIFY(u.text()->toPlainText().isEmpty());
            // Closing also clears the stored path, so the next start opens nothing.
            QVERIFY(u.t->einstellungFlextextDateipfad().isEmpty());
            QCOMPARE(u.status()->text(), QStringLiteral("(kein Text geöffnet)"));
            QCOMPARE(v->offeneDatei(), QString());
        } else {
            const QString neu = danach == 1 ? zweite : erste;
            QVERIFY(v->dateiLaden(neu));
            // Read after the load, so for the reloaded file this is "A+", the text just saved, and
            // for the other file "B".
            QCOMPARE(u.text()->toPlainText(), QString::fromUtf8(lesen(neu)));
            QCOMPARE(u.t->einstellungFlextextDateipfad(), neu);
            QCOMPARE(u.status()->text(), QFileInfo(neu).fileName());
        }
        QVERIFY(!u.autospeichern()->isActive());
        QCOMPARE(lesen(erste), QByteArray("A+"));
        QCOMPARE(lesen(zweite), QByteArray("B"));
        QVERIFY(u.dialoge.gesehen.isEmpty());
    }

    void gespeicherterPfadBeimStart()
    {
        Umgebung u;
        const QString da = u.datei(QStringLiteral("da.txt"), "vom letzten Mal");
        QVERIFY(u.t->einstellungFlextextDateipfadSetzen(da));
        u.oeffnen();
        QCOMPARE(u.text()->toPlainText(), QStringLiteral("vom letzten Mal"));
        QCOMPARE(u.view->offeneDatei(), da);
        QVERIFY(!u.autospeichern()->isActive());

        const QString weg = QDir(u.ordner.path()).filePath(QStringLiteral("weg.txt"));
        QVERIFY(u.t->einstellungFlextextDateipfadSetzen(weg));
        u.oeffnen();
        QVERIFY(u.text()->toPlainText().isEmpty());
        QCOMPARE(u.view->offeneDatei(), QString());
        QCOMPARE(u.status()->text(), QStringLiteral("(kein Text geöffnet)"));
        // A file missing at the start is no reason to forget it: the stored path stays, and no box
        // appears. Loading a missing file through `dateiLaden()` does show one, as
        // `unlesbareDateiAendertNichts` checks.
        QCOMPARE(u.t->einstellungFlextextDateipfad(), weg);
        QVERIFY(u.dialoge.gesehen.isEmpty());
    }

    // A drag is accepted if at least one of its files ends in .txt, in capitals or not, and the
    // first such file is loaded: from liste.md and zwei.txt it is zwei.txt. Without one, nothing
    // is opened.
    void ablegen_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<QString>("geladen");
        QTest::newRow("Großbuchstaben") << QStringList{QStringLiteral("ABLAUF.TXT")} << true
                                        << QStringLiteral("ABLAUF.TXT");
        QTest::newRow("Markdown") << QStringList{QStringLiteral("liste.md")} << false << QString();
        QTest::newRow("zwei Textdateien") << QStringList{QStringLiteral("eins.txt"), QStringLiteral("zwei.txt")}
                                          << true << QStringLiteral("eins.txt");
        QTest::newRow("erst Markdown, dann Text")
                << QStringList{QStringLiteral("liste.md"), QStringLiteral("zwei.txt")} << true
                << QStringLiteral("zwei.txt");
    }

    void ablegen()
    {
        QFETCH(QStringList, namen);
        QFETCH(bool, angenommen);
        QFETCH(QString, geladen);
        Umgebung u;
        QStringList pfade;
        // Each file contains its own name, so the one value `geladen` checks both which file is
        // open and which text shows. For a refused drag both are empty.
        for (const QString& n : namen)
            pfade << u.datei(n, n.toUtf8());
        u.oeffnen();
        bool ja = false;
        u.ablegen(pfade, ja);
        QCOMPARE(ja, angenommen);
        QCOMPARE(QFileInfo(u.view->offeneDatei()).fileName(), geladen);
        QCOMPARE(u.text()->toPlainText(), geladen);
    }

    void unlesbareDateiAendertNichts()
    {
        Umgebung u;
        const QString offen = u.datei(QStringLiteral("offen.txt"), "bleibt");
        FlexTextView* v = u.oeffnen();
        QVERIFY(v->dateiLaden(offen));
        Umgebung::tippen(u.text(), QStringLiteral("!"));
        const QString fehlt = QDir(u.ordner.path()).filePath(QStringLiteral("fehlt.txt"));
        // The new file has to be read before anything of the open one is given up. The failed load
        // shows one box and leaves the open file, its text and the stored path as they were.
        QVERIFY(!v->dateiLaden(fehlt));
        QCOMPARE(u.dialoge.gesehen.size(), 1);
        QCOMPARE(u.dialoge.gesehen.at(0).titel, QStringLiteral("Datei konnte nicht geöffnet werden"));
        QCOMPARE(u.dialoge.gesehen.at(0).text,
                 QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(fehlt));
        QCOMPARE(v->offeneDatei(), offen);
        QCOMPARE(u.text()->toPlainText(), QStringLiteral("bleibt!"));
        QCOMPARE(u.t->einstellungFlextextDateipfad(), offen);
        // The pending change went to its file before the attempt.
        QCOMPARE(lesen(offen), QByteArray("bleibt!"));
        QVERIFY(!u.autospeichern()->isActive());
    }

    // A UTF-32 file with code units that are no characters: decoding would
    // replace them, so saving would change what nobody touched. It is shown
    // read-only with the reason, and its bytes stay as they are.
    void unlesbareZeichenNurLesen()
    {
        Umgebung u;
        QFile regression(QStringLiteral(LUMENVIA_FUZZ_ORDNER "/regression/notiztext/utf32-ungueltige-zeichen.txt"));
        QVERIFY(regression.open(QIODevice::ReadOnly));
        const QByteArray vorher = regression.readAll();
        // The panel works on a copy in the temporary folder, so the shared sample file stays
        // untouched whatever the panel does.
        const QString pfad = u.datei(QStringLiteral("ablauf.txt"), vorher);
        FlexTextView* v = u.oeffnen();
        QVERIFY(v->dateiLaden(pfad));
        QVERIFY(u.text()->toPlainText().startsWith(QStringLiteral("Ablauf\nLied 1\n")));
        QVERIFY(u.text()->isReadOnly());
        QCOMPARE(u.status()->text(), QStringLiteral("ablauf.txt – nur lesbar: Die Datei enthält Zeichen, die sich "
                                                    "nicht lesen lassen, und wird deshalb nicht verändert."));
        QVERIFY(!u.autospeichern()->isActive());
        // Saving reports success because a read-only file has nothing pending. A failure here
        // would keep the file from being closed, as it does in `schreibfehlerBehaeltDenText`.
        QVERIFY(v->ausstehendesSichern());
        QVERIFY(QMetaObject::invokeMethod(v, "onDateiSchliessen"));
        QCOMPARE(lesen(pfad), vorher);
        QVERIFY(u.dialoge.gesehen.isEmpty());

        // Even asked directly, the reader's result is never written.
        QString text;
        // Carries what reading found out over to writing. `schreiben()` refuses on its
        // `unlesbareZeichen` flag, so the protection does not depend on the editor being
        // read-only.
        Textdatei::Kodierung kodierung;
        QVERIFY(Textdatei::lesen(pfad, text, kodierung));
        QVERIFY(kodierung.unlesbareZeichen);
        QString fehler;
        QVERIFY(!Textdatei::schreiben(pfad, text, kodierung, &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Datei enthält Zeichen, die sich nicht lesen lassen; sie wird nicht "
                                        "überschrieben."));
        QCOMPARE(lesen(pfad), vorher);

        // The next file is writable again.
        const QString gut = u.datei(QStringLiteral("gut.txt"), "gut");
        QVERIFY(v->dateiLaden(gut));
        // Read-only belongs to the file and not to the panel, so every load has to set it anew.
        QVERIFY(!u.text()->isReadOnly());
        QCOMPARE(u.status()->text(), QStringLiteral("gut.txt"));
    }

    // Unicode files that read back exactly as they were stay writable; a
    // mark-like character at the start of the text survives a save.
    void unicodeKommtUnveraendertZurueck_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<bool>("nurLesen");
        // The first three bytes are the mark, the next three already text, so the text is U+FEFF
        // and "a". Saved without a mark in front, that U+FEFF would be taken for the mark at the
        // next reading and vanish. The literals are split before "a" and "b" because a hex escape
        // would otherwise swallow these letters as further digits.
        QTest::newRow("zweites UTF-8-Zeichen U+FEFF") << QByteArrayLiteral("\xEF\xBB\xBF\xEF\xBB\xBF" "a") << false;
        // After the mark, "a" and 00 make one unit, and "b" is left as half of one.
        // `QByteArrayLiteral` keeps the zero byte, where a `QByteArray` made from a plain C string
        // would end.
        QTest::newRow("UTF-16 mit halbem Zeichen am Ende") << QByteArrayLiteral("\xFF\xFE" "a" "\x00" "b") << true;
        // Kept as it is in memory, so it goes back as it came.
        QTest::newRow("UTF-16 einsames Ersatzzeichen") << QByteArrayLiteral("\xFF\xFE\x00\xD8" "a" "\x00") << false;
        // FF occurs nowhere in valid UTF-8, so decoding has to replace it and the file is only
        // readable.
        QTest::newRow("UTF-8 mit BOM und kaputtem Byte") << QByteArrayLiteral("\xEF\xBB\xBF" "a" "\xFF" "b") << true;
    }
    void unicodeKommtUnveraendertZurueck()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(bool, nurLesen);
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("t.txt"));
        schreiben(pfad, vorher);
        QString text;
        Textdatei::Kodierung kodierung;
        QVERIFY(Textdatei::lesen(pfad, text, kodierung));
        QCOMPARE(kodierung.unlesbareZeichen, nurLesen);
        // `schreiben()` refuses such a file, so there is no way back to check.
        if (nurLesen)
            return;
        QVERIFY(Textdatei::schreiben(pfad, text, kodierung));
        QString wieder;
        QVERIFY(Textdatei::lesen(pfad, wieder, kodierung));
        // The text is compared and not the bytes, as saving may change line ends and the mark.
        QCOMPARE(wieder, text);
    }

    // The stick is pulled: the text stays in the editor, the operator is
    // told once while typing on, and the next good save clears the state.
    void schreibfehlerBehaeltDenText()
    {
        Umgebung u;
        const QString stick = QDir(u.ordner.path()).filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(stick));
        const QString pfad = QDir(stick).filePath(QStringLiteral("ablauf.txt"));
        schreiben(pfad, "alt");
        FlexTextView* v = u.oeffnen();
        QVERIFY(v->dateiLaden(pfad));
        // With its folder gone the file can be neither written nor created anew, so every save
        // fails until the folder is back.
        QVERIFY(QDir(stick).removeRecursively());

        QSignalSpy abgelaufen(u.autospeichern(), &QTimer::timeout);
        Umgebung::tippen(u.text(), QStringLiteral(" neu"));
        QVERIFY(abgelaufen.wait(5000));
        // Waits for the box as well, since it need not be up yet when the timeout has been
        // counted.
        QTRY_COMPARE(u.dialoge.gesehen.size(), 1);
        QCOMPARE(u.dialoge.gesehen.at(0).titel, QStringLiteral("Fehler"));
        QVERIFY(u.dialoge.gesehen.at(0).text.contains(pfad));
        QCOMPARE(u.status()->text(), QStringLiteral("ablauf.txt – nicht gespeichert!"));
        QCOMPARE(u.text()->toPlainText(), QStringLiteral("alt neu"));

        // Typing on tries again without a second box.
        Umgebung::tippen(u.text(), QStringLiteral("!"));
        QVERIFY(abgelaufen.wait(5000));
        QCOMPARE(u.dialoge.gesehen.size(), 1);
        // Closing the file keeps the text and the file open, and says so.
        QVERIFY(QMetaObject::invokeMethod(v, "onDateiSchliessen"));
        // A failed autosave is reported once, but closing would throw the text away, so it reports
        // again and is called off.
        QCOMPARE(u.dialoge.gesehen.size(), 2);
        QCOMPARE(v->offeneDatei(), pfad);
        QCOMPARE(u.text()->toPlainText(), QStringLiteral("alt neu!"));

        QVERIFY(QDir().mkpath(stick));
        // The text still counts as unsaved after the failures, so this call writes it without
        // another edit. The folder is empty by now, and the save has to create the file.
        QVERIFY(v->ausstehendesSichern());
        QCOMPARE(lesen(pfad), QByteArray("alt neu!"));
        QCOMPARE(u.status()->text(), QStringLiteral("ablauf.txt"));
    }

    void kontextmenue()
    {
        Umgebung u;
        const QString pfad = u.datei(QStringLiteral("menue.txt"), "aus dem Menü");
        u.oeffnen();
        // The replies must be lined up before the menu opens. They are used in order: the first
        // picks the menu entry, the second answers the file dialog which that entry opens.
        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Datei öffnen...")));
        u.dialoge.dann(DialogAntworten::datei(pfad));
        emit u.text()->customContextMenuRequested(QPoint(5, 5));
        QTRY_COMPARE(u.view->offeneDatei(), pfad);
        QCOMPARE(u.dialoge.gesehen.size(), 2);
        QVERIFY(u.dialoge.gesehen.at(0).eintraege.contains(QStringLiteral("Datei schließen")));
        const int schliessen = static_cast<int>(u.dialoge.gesehen.at(0).eintraege.indexOf(QStringLiteral("Datei schließen")));
        // Closing is expected as the last entry of the menu.
        QVERIFY(schliessen == u.dialoge.gesehen.at(0).eintraege.size() - 1);
        QCOMPARE(u.dialoge.gesehen.at(1).titel, QStringLiteral("Textdatei öffnen"));
        QCOMPARE(u.dialoge.gesehen.at(1).text, QStringLiteral("Textdateien (*.txt)"));

        u.dialoge.dann(DialogAntworten::menue(QStringLiteral("Datei schließen")));
        emit u.text()->customContextMenuRequested(QPoint(5, 5));
        QTRY_COMPARE(u.view->offeneDatei(), QString());
        QCOMPARE(lesen(pfad), QByteArray("aus dem Menü"));
    }

    void kontextmenueOhneDateiKannNichtSchliessen()
    {
        Umgebung u;
        u.oeffnen();
        // Starts as true, so the test also fails if the entry is missing from the menu.
        bool aktiv = true;
        // The enabled state can be read only while the menu is open, hence a reply of its own in
        // place of a ready-made one. It has to close the menu itself, or the menu would stay open.
        u.dialoge.dann([&aktiv](QWidget* w) {
            auto* m = qobject_cast<QMenu*>(w);
            QVERIFY(m);
            for (QAction* a : m->actions()) {
                if (a->text() == QStringLiteral("Datei schließen"))
                    aktiv = a->isEnabled();
            }
            m->close();
        });
        emit u.text()->customContextMenuRequested(QPoint(5, 5));
        QTRY_COMPARE(u.dialoge.gesehen.size(), 1);
        QVERIFY(!aktiv);
    }

    void notizDesMarkiertenEintrags()
    {
        Umgebung u;
        FlexTextView* v = u.oeffnen();
        QSignalSpy geaendert(v, &FlexTextView::notizGeaendert);

        v->eintragMarkiert(5, QStringLiteral("Intro"), QStringLiteral("alt"));
        QCOMPARE(u.kopf()->text(), QStringLiteral("Notiz zu „Intro\""));
        QVERIFY(u.notiz()->isEnabled());
        QCOMPARE(u.notiz()->toPlainText(), QStringLiteral("alt"));
        // Showing a stored note is no edit: no timer starts, and nothing is handed back.
        QVERIFY(!u.notizTimer()->isActive());
        QVERIFY(geaendert.isEmpty());

        // Typed, then another entry is marked before the timer runs out.
        Umgebung::tippen(u.notiz(), QStringLiteral(" und neu"));
        QVERIFY(u.notizTimer()->isActive());
        QCOMPARE(u.notizTimer()->interval(), 600);
        // The pending text has to be handed over before the new note is shown, and under the old
        // entry's id: 5 gets "alt und neu". Taken after the switch, it would be stored with entry
        // 7.
        v->eintragMarkiert(7, QStringLiteral("Lied"), QStringLiteral("n7"));
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(geaendert.at(0), (QVariantList{5, QStringLiteral("alt und neu")}));
        QCOMPARE(u.notiz()->toPlainText(), QStringLiteral("n7"));
        QVERIFY(!u.notizTimer()->isActive());

        // Typed and left alone: handed over when the timer runs out.
        Umgebung::tippen(u.notiz(), QStringLiteral("!"));
        QVERIFY(geaendert.wait(5000));
        QCOMPARE(geaendert.last(), (QVariantList{7, QStringLiteral("n7!")}));

        // No entry: empty, disabled, nothing stored.
        v->eintragMarkiert(-1, QString(), QString());
        // Still the two notes for 5 and 7: emptying the editor must not be handed over as an empty
        // note for entry 7.
        QCOMPARE(geaendert.size(), 2);
        QVERIFY(!u.notiz()->isEnabled());
        QVERIFY(u.notiz()->toPlainText().isEmpty());
        QCOMPARE(u.kopf()->text(), QStringLiteral("Kein Playlist-Eintrag markiert."));
        QVERIFY(!u.notizTimer()->isActive());
    }

    void notizKopfIstReinerText()
    {
        Umgebung u;
        FlexTextView* v = u.oeffnen();
        v->eintragMarkiert(3, QStringLiteral("<b>X</b>"), QString());
        // A `QLabel` guesses the format by default and would show this title as a bold X. As plain
        // text the tags stay visible.
        QCOMPARE(u.kopf()->textFormat(), Qt::PlainText);
        QCOMPARE(u.kopf()->text(), QStringLiteral("Notiz zu „<b>X</b>\""));
    }

    void ausstehendeNotizWirdUebergeben()
    {
        Umgebung u;
        FlexTextView* v = u.oeffnen();
        QSignalSpy geaendert(v, &FlexTextView::notizGeaendert);
        v->eintragMarkiert(9, QStringLiteral("Gebet"), QString());
        Umgebung::tippen(u.notiz(), QStringLiteral("leise"));
        // The same call that saves the file also hands over a pending note, even with no file
        // open. The timer is stopped with it, so the note is not handed over a second time.
        QVERIFY(v->ausstehendesSichern());
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(geaendert.at(0), (QVariantList{9, QStringLiteral("leise")}));
        QVERIFY(!u.notizTimer()->isActive());
    }
};

QTEST_MAIN(TstFlexText)
#include "tst_flextext.moc"
