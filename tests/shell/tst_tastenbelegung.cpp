/*
 * Checks the table of keyboard shortcuts: its entries, the conversion between stored key text and
 * QKeySequence, the key in force for an action, the matching of key presses, and the search for
 * conflicts. The key in force comes from the table's default or from a text stored in the
 * database, so tests that need one open their own TestDatenbank and change it through
 * shortcutBelegungSetzen. SqlSonde works on the same file by its path and is used to look at the
 * raw rows, to remove the table or to lock the file. No test depends on what another one stored.
 */
#include "shell/tastenbelegung.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QKeyEvent>
#include <QTest>

using namespace Tastenbelegung;

namespace {

// Builds the expected keys from Qt's portable names such as "Ctrl" and "Del", which do not change
// with the language. The stored texts use other names, so the two sides of a comparison are
// written independently.
QKeySequence taste(const char* portabel)
{
    return QKeySequence::fromString(QString::fromLatin1(portabel), QKeySequence::PortableText);
}

} // namespace

class TstTastenbelegung : public QObject
{
    Q_OBJECT

private slots:
    void tabelleHatFuenfundzwanzigAktionen()
    {
        QCOMPARE(alleAktionen().size(), 25);
        // A set drops duplicates, so its size of 25 at the end proves that no id occurs twice.
        QSet<QString> ids;
        for (const Aktion& a : alleAktionen()) {
            ids << a.id;
            QVERIFY2(!ausSchema(a.standardTastenkombination).isEmpty(), qPrintable(a.id));
            // Every default must survive the way to a key sequence and back unchanged; otherwise a
            // key saved again would read differently from the table.
            QCOMPARE(fuerSchema(ausSchema(a.standardTastenkombination)), a.standardTastenkombination);
        }
        QCOMPARE(ids.size(), 25);
        // finde returns a pointer, null for an unknown id as the next line shows, so callers have
        // to check it before use.
        QCOMPARE(finde(QStringLiteral("beenden"))->fest, true);
        QCOMPARE(finde(QStringLiteral("gibt_es_nicht")), nullptr);
    }

    void schluesseltextUmwandeln_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QKeySequence>("sequenz");
        QTest::newRow("Strg+Alt+S") << QStringLiteral("Strg+Alt+S") << taste("Ctrl+Alt+S");
        QTest::newRow("Umschalt+Entf") << QStringLiteral("Umschalt+Entf") << taste("Shift+Del");
        QTest::newRow("Home") << QStringLiteral("Home") << taste("Home");
        // Modifiers are stored under German names, but "Down" and "Home" keep Qt's names. The
        // mixture has to convert both ways.
        QTest::newRow("Umschalt+Down") << QStringLiteral("Umschalt+Down") << taste("Shift+Down");
        QTest::newRow("leer") << QString() << QKeySequence();
    }

    void schluesseltextUmwandeln()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QKeySequence, sequenz);
        QCOMPARE(ausSchema(gespeichert), sequenz);
        QCOMPARE(fuerSchema(sequenz), gespeichert);
    }

    void sequenzAusStandardUndUeberschreibung()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Database* db = &t.db();
        QCOMPARE(sequenz(db, QStringLiteral("black_screen")), taste("B"));
        QCOMPARE(sequenz(db, QStringLiteral("wiedergabe_beenden")), taste("Ctrl+Alt+S"));
        QCOMPARE(sequenz(db, QStringLiteral("gv_weiter")), taste("Space"));
        // An unknown action gives an empty sequence and no error.
        QCOMPARE(sequenz(db, QStringLiteral("unbekannt")), QKeySequence());

        // Storing a key for a fixed action succeeds, but the checks below still expect the
        // defaults Ctrl+Q and Esc: the stored row is ignored when the key is looked up.
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("beenden"), QStringLiteral("F12")));
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("anzeige_unterbrechen"), QStringLiteral("F11")));
        QCOMPARE(sequenz(db, QStringLiteral("beenden")), taste("Ctrl+Q"));
        QCOMPARE(sequenz(db, QStringLiteral("anzeige_unterbrechen")), taste("Esc"));

        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("stop"), QString(QLatin1String(""))));
        QCOMPARE(sequenz(db, QStringLiteral("stop")), taste("F6"));
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("stop"), QStringLiteral("Strg+Umschalt+Entf")));
        QCOMPARE(sequenz(db, QStringLiteral("stop")), taste("Ctrl+Shift+Del"));

        SqlSonde s(t.pfad());
        // Reads the row itself and not the converted key, to show that the text is stored in the
        // schema's spelling, "Entf" and not "Del".
        QCOMPARE(s.liste(QStringLiteral("SELECT tastenkombination FROM shortcut_belegung WHERE aktion='stop'")),
                 QStringList{QStringLiteral("Strg+Umschalt+Entf")});

        // Without a database every action, not just a sample, must fall back to its default.
        for (const Aktion& a : alleAktionen())
            QCOMPARE(sequenz(nullptr, a.id), ausSchema(a.standardTastenkombination));
    }

    void fehlendeTabelleGibtStandard()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            // The block closes this second connection before the first one goes on with the
            // changed file.
            SqlSonde s(t.pfad());
            QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE shortcut_belegung")));
        }
        QString fehler;
        // The missing table shows in two ways: the direct read returns an empty text and fills
        // fehler, while sequenz below still gives the default F6, so the keys go on working.
        QCOMPARE(t->shortcutBelegungAbrufen(QStringLiteral("stop"), &fehler), QString());
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(sequenz(&t.db(), QStringLiteral("stop")), taste("F6"));
        // Emptied so that the last check can only be met by a message from the failed write and
        // not by the one left from the read.
        fehler.clear();
        QVERIFY(!t->shortcutBelegungSetzen(QStringLiteral("stop"), QStringLiteral("F1"), &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // Every key the operator presses asks for the stored keys. While
    // another connection writes (the play log does, on a thread of its
    // own, at every go-live) the file cannot be read: the key must still
    // be known, and a key changed through this connection at once.
    void tasteOhneDateizugriff()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("live_anzeigen"), QStringLiteral("Strg+L")));
        // Both keys are asked for before the lock is taken, so they can already be known when the
        // file becomes unreadable.
        QCOMPARE(sequenz(&t.db(), QStringLiteral("live_anzeigen")), taste("Ctrl+L"));
        QCOMPARE(sequenz(&t.db(), QStringLiteral("stop")), taste("F6"));
        SqlSonde schreiber(t.pfad());
        // An exclusive transaction takes its lock straight away and does not wait for a first
        // write, so nothing has to be changed here.
        QVERIFY(schreiber.ausfuehren(QStringLiteral("BEGIN EXCLUSIVE")));
        QKeyEvent strgL(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(passt(&t.db(), QStringLiteral("live_anzeigen"), &strgL));
        QCOMPARE(sequenz(&t.db(), QStringLiteral("stop")), taste("F6"));
        // Releases the lock, without which the next write through the first connection could not
        // get through.
        QVERIFY(schreiber.ausfuehren(QStringLiteral("ROLLBACK")));
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("live_anzeigen"), QStringLiteral("F7")));
        // Remembered keys must not outlive a change: after F7 is stored the very next question has
        // to give it instead of Ctrl+L.
        QCOMPARE(sequenz(&t.db(), QStringLiteral("live_anzeigen")), taste("F7"));
    }

    void passtAufTastendruck_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("Umschalt+Up") << "eintrag_hoch" << int(Qt::Key_Up) << int(Qt::ShiftModifier) << true;
        // Qt marks keys of the number pad with a modifier of its own, which must not keep the
        // press from matching.
        QTest::newRow("Ziffernblock") << "eintrag_hoch" << int(Qt::Key_Up)
                                      << int(Qt::ShiftModifier | Qt::KeypadModifier) << true;
        QTest::newRow("Up allein") << "eintrag_hoch" << int(Qt::Key_Up) << int(Qt::NoModifier) << false;
        // The modifiers have to match exactly; one more than the shortcut asks for means no match.
        QTest::newRow("Up mit Strg und Umschalt")
            << "eintrag_hoch" << int(Qt::Key_Up) << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
        QTest::newRow("unbekannte Aktion") << "gibt_es_nicht" << int(Qt::Key_Up) << int(Qt::NoModifier) << false;
        QTest::newRow("Leertaste") << "gv_weiter" << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    }

    void passtAufTastendruck()
    {
        QFETCH(QString, aktion);
        QFETCH(int, key);
        QFETCH(int, modifier);
        QFETCH(bool, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QKeyEvent ereignis(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifier));
        QCOMPARE(passt(&t.db(), aktion, &ereignis), erwartet);
        // Without an event nothing matches, whatever the row says about the action.
        QVERIFY(!passt(&t.db(), aktion, nullptr));
    }

    void konflikteNachBereichen_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QKeySequence>("neu");
        // Changes not saved yet, as a flat list in which an id is followed by its key text; the
        // test turns the pairs into a map.
        QTest::addColumn<QStringList>("ausstehend");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Bereich 0 ueberlappt alle")
            << "eintrag_bearbeiten" << taste("F4") << QStringList() << QStringList{"playlist_hinzufuegen"};
        QTest::newRow("Textmodule und Goldener Vers")
            << "abschnitt_vor" << taste("Space") << QStringList() << QStringList{"gv_weiter"};
        QTest::newRow("Bibliothek und bearbeitbare Module getrennt")
            << "alles_markieren" << taste("F2") << QStringList() << QStringList();
        // A fixed action cannot be given another key, but its own key is still taken and is
        // reported.
        QTest::newRow("feste Aktion nimmt teil")
            << "stop" << taste("Esc") << QStringList() << QStringList{"anzeige_unterbrechen"};
        QTest::newRow("eigene Aktion zaehlt nicht")
            << "eintrag_entfernen" << taste("Del") << QStringList() << QStringList();
        // The unsaved key of eintrag_hoch counts although the database does not hold it. The same
        // call without it, in the row before, finds nothing.
        QTest::newRow("ausstehende Aenderung")
            << "eintrag_entfernen" << taste("Del") << QStringList{"eintrag_hoch", "Entf"}
            << QStringList{"eintrag_hoch"};
        QTest::newRow("ausstehend leer verbirgt")
            << "eintrag_bearbeiten" << taste("F4") << QStringList{"playlist_hinzufuegen", ""} << QStringList();
        QTest::newRow("leere neue Taste") << "stop" << QKeySequence() << QStringList() << QStringList();
    }

    void konflikteNachBereichen()
    {
        QFETCH(QString, aktion);
        QFETCH(QKeySequence, neu);
        QFETCH(QStringList, ausstehend);
        QFETCH(QStringList, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        QMap<QString, QString> offen;
        // Takes two entries at a time, and i + 1 keeps it from reading past the end. The list
        // {"eintrag_hoch", "Entf"} gives one map entry, an empty list none.
        for (int i = 0; i + 1 < ausstehend.size(); i += 2)
            offen.insert(ausstehend.at(i), ausstehend.at(i + 1));
        QCOMPARE(konflikte(&t.db(), aktion, neu, offen), erwartet);
    }

    void gespeicherteUeberschreibungErzeugtKonflikt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("luvo"), QStringLiteral("Strg+L")));
        // The key of luvo is found through its stored text, with no unsaved changes passed in, so
        // conflicts are judged by the keys in force.
        QCOMPARE(konflikte(&t.db(), QStringLiteral("stop"), taste("Ctrl+L"), {}), QStringList{"luvo"});
        QCOMPARE(konflikte(&t.db(), QStringLiteral("stop"), taste("F7"), {}), QStringList());
    }

    void namenUndHinweise()
    {
        QCOMPARE(anzeigename(QStringLiteral("luvo")), QStringLiteral("LUVO (Anzeige aktivieren)"));
        // An unknown id is returned as its own name, so there is always something to display.
        QCOMPARE(anzeigename(QStringLiteral("irgendwas")), QStringLiteral("irgendwas"));
        // A number without an area of its own gives an empty name.
        QCOMPARE(bereichsname(static_cast<Bereich>(6)), QString());
        QCOMPARE(bereichsname(NurGoldenerVers), QStringLiteral("Nur Goldener Vers"));

        // There are two different reasons. Only their beginnings are spelled out, and the other
        // actions are compared with the whole text of one of them.
        const QString w = vorsichtsgrund(QStringLiteral("eintrag_bearbeiten"));
        const QString l = vorsichtsgrund(QStringLiteral("eintrag_hoch"));
        QVERIFY(w.startsWith(QStringLiteral("Diese Taste hat unter Windows")));
        QVERIFY(l.startsWith(QStringLiteral("Diese Taste bewegt sich")));
        QCOMPARE(vorsichtsgrund(QStringLiteral("alles_markieren")), w);
        QCOMPARE(vorsichtsgrund(QStringLiteral("eintrag_entfernen")), w);
        QCOMPARE(vorsichtsgrund(QStringLiteral("gv_anfang")), l);
        // Actions without a special reason give an empty text.
        QCOMPARE(vorsichtsgrund(QStringLiteral("live_anzeigen")), QString());
        QCOMPARE(vorsichtsgrund(QStringLiteral("beenden")), QString());
    }

    void zweimalSetzenLaesstEineZeile()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("stop"), QStringLiteral("F1")));
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("stop"), QStringLiteral("F3")));
        SqlSonde s(t.pfad());
        // The list must hold exactly one entry: the second call has to replace the row for the
        // action and not add another.
        QCOMPARE(s.liste(QStringLiteral("SELECT tastenkombination FROM shortcut_belegung WHERE aktion='stop'")),
                 QStringList{QStringLiteral("F3")});
    }
};

// No widget is created here, so the test runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(TstTastenbelegung)
#include "tst_tastenbelegung.moc"
