/*
 * Checks songbooks, their songs and sections: storing, ordering, copying, replacing, searching and
 * relabelling. Each test starts on its own database and sets up books, songs and sections through
 * the database object and the shared helpers. A second handle on the same file checks what was
 * really stored, since the loading calls map NULL to empty text or -1. That handle also installs
 * triggers that abort a write half-way, which lets the tests show that a failed copy, replacement
 * or relabelling leaves the earlier rows as they were.
 */
#include "database/database.h"
#include "database/liedtestmittel.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QTest>

using liedtest::abschnitte;
using liedtest::kurzform;
using liedtest::lied;

namespace {

// Counts the whole table, across all books and songs, so leftovers anywhere show up. The table
// name is put into the text because SQL cannot bind an identifier as a parameter.
int anzahl(SqlSonde& s, const QString& tabelle)
{
    return s.wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle)).toInt();
}

// Keeps the order and any duplicates of the hits, so comparing the result also checks the sorting
// and that a song is listed only once.
QStringList titel(const QList<LiedSucheErgebnis>& treffer)
{
    QStringList t;
    for (const LiedSucheErgebnis& e : treffer)
        t << e.liedTitel;
    return t;
}

} // namespace

class TstLiederbuecher : public QObject
{
    Q_OBJECT

private slots:
    // --- songbooks -----------------------------------------------------------

    void buchLeereFelderSindNull()
    {
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("Gemeindelieder"), QString(), QString(), true);
        QVERIFY(buch > 0);
        // Asked of the raw column because the loaded struct cannot tell NULL from an empty string.
        QVERIFY(s.wert(QStringLiteral("SELECT info FROM liederbuch WHERE id = %1").arg(buch)).isNull());
        QVERIFY(s.wert(QStringLiteral("SELECT quelldatei_pfad FROM liederbuch WHERE id = %1").arg(buch)).isNull());
        const int importiert = t->liederbuchErstellen(QStringLiteral("Import"), QStringLiteral("Info"),
                                                      QStringLiteral("/tmp/a.sps"), false);
        QCOMPARE(s.wert(QStringLiteral("SELECT quelldatei_pfad FROM liederbuch WHERE id = %1").arg(importiert)),
                 QVariant(QStringLiteral("/tmp/a.sps")));

        const QList<LiederbuchInfo> buecher = t->liederbuecherLaden();
        QCOMPARE(buecher.size(), 2);
        // The list is sorted by title, and "Gemeindelieder" comes before "Import".
        QCOMPARE(buecher.at(0).id, buch);
        QVERIFY(buecher.at(0).info.isEmpty());
        QVERIFY(buecher.at(0).manuellErstellt);
        QVERIFY(buecher.at(0).sprache.isEmpty());
        QCOMPARE(buecher.at(1).info, QStringLiteral("Info"));
        QVERIFY(!buecher.at(1).manuellErstellt);

        // Deleting a book that does not exist is no failure.
        QString fehler;
        QVERIFY(t->liederbuchLoeschen(buch + 100, &fehler));
        QVERIFY(fehler.isEmpty());
    }

    // Upper-case titles come first: plain code order.
    void buecherNachTitel()
    {
        TestDatenbank t;
        // The titles go in unsorted and with mixed case. A sort that ignores case would give
        // alpha, beta, Zeta; by code, "Z" (90) comes before "a" (97).
        for (const char* titel : {"beta", "Zeta", "alpha"})
            GESCHRIEBEN(t->liederbuchErstellen(QString::fromLatin1(titel), QString(), QString(), true));
        QStringList titel;
        for (const LiederbuchInfo& b : t->liederbuecherLaden())
            titel << b.titel;
        QCOMPARE(titel, (QStringList{"Zeta", "alpha", "beta"}));
    }

    // Accepted languages are trimmed and put in lower case. A value that is not accepted, such as
    // "EN", clears the language instead of being kept or refused.
    void sprache_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("EN") << QStringLiteral("EN") << QString();
        QTest::newRow("Gemischt mit Leerraum") << QStringLiteral(" Gemischt ") << QStringLiteral("gemischt");
        QTest::newRow("RU") << QStringLiteral("RU") << QStringLiteral("ru");
        QTest::newRow("leer") << QString() << QString();
    }
    void sprache()
    {
        QFETCH(QString, wert);
        QFETCH(QString, gespeichert);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        // Sets a language first so that the rows expecting an empty result have something to
        // clear. Without this step they would pass even if the second call did nothing.
        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("de")));
        QVERIFY(t->liederbuchSpracheSetzen(buch, wert));
        // toString() gives an empty string for NULL too, so this check does not settle which of
        // the two is stored.
        QCOMPARE(s.wert(QStringLiteral("SELECT sprache FROM liederbuch WHERE id = %1").arg(buch)).toString(),
                 gespeichert);
        QCOMPARE(t->liederbuchSprache(buch), gespeichert);
        QCOMPARE(t->liederbuecherLaden().value(0).sprache, gespeichert);
    }

    // Values written past the program are normalised when read.
    void spracheGelesenNormalisiert()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        // Goes round the setter on purpose, because the setter would already have trimmed and
        // lower-cased the value.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE liederbuch SET sprache = ' RU' WHERE id = %1").arg(buch)));
        QCOMPARE(t->liederbuchSprache(buch), QStringLiteral("ru"));
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE liederbuch SET sprache = 'fr' WHERE id = %1").arg(buch)));
        QCOMPARE(t->liederbuchSprache(buch), QString());
        // A book that does not exist reads like one without a language.
        QCOMPARE(t->liederbuchSprache(buch + 1), QString());
    }

    // --- songs -----------------------------------------------------------------

    void liedSpeichernUndLaden()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        LiedInfo l;
        l.titel = QStringLiteral("Lobe den Herren");
        // In the struct -1 means "no number". It is stored as NULL and comes back as -1.
        l.nummer = -1;
        // Three blanks are trimmed to an empty text, which is stored as such and not as NULL. The
        // empty kategorie, in contrast, becomes NULL.
        l.urheberrecht = QStringLiteral("   ");
        l.reihenfolgeIndex = 0;
        const int id = t->liedErstellen(buch, l);
        QVERIFY(id > 0);
        const QString zeile = QStringLiteral("FROM lied WHERE id = %1").arg(id);
        QVERIFY(s.wert(QStringLiteral("SELECT nummer ") + zeile).isNull());
        QVERIFY(s.wert(QStringLiteral("SELECT kategorie ") + zeile).isNull());
        // typeof() is needed here because an empty string and NULL look the same after toString().
        // It reports "text" for the first and "null" for the second.
        QCOMPARE(s.wert(QStringLiteral("SELECT typeof(urheberrecht) ") + zeile).toString(), QStringLiteral("text"));
        QCOMPARE(s.wert(QStringLiteral("SELECT urheberrecht ") + zeile).toString(), QString());

        LiedInfo geladen = t->liederLaden(buch).value(0);
        QCOMPARE(geladen.id, id);
        QCOMPARE(geladen.nummer, -1);
        QVERIFY(geladen.kategorie.isEmpty());

        // An update changes the fields, never the book or the position.
        const int anderesBuch = t->liederbuchErstellen(QStringLiteral("C"), QString(), QString(), true);
        l.nummer = 7;
        l.kategorie = QStringLiteral("Lob");
        l.tonart = QStringLiteral("G");
        l.urheberrecht = QStringLiteral("  (c) Verlag  ");
        // A different position is handed in on purpose; after the update the song must still be at
        // 0.
        l.reihenfolgeIndex = 5;
        QVERIFY(t->liedAktualisieren(id, l));
        geladen = t->liederLaden(buch).value(0);
        QCOMPARE(geladen.nummer, 7);
        QCOMPARE(geladen.kategorie, QStringLiteral("Lob"));
        QCOMPARE(geladen.tonart, QStringLiteral("G"));
        QCOMPARE(geladen.urheberrecht, QStringLiteral("(c) Verlag"));
        QCOMPARE(geladen.reihenfolgeIndex, 0);
        QVERIFY(t->liederLaden(anderesBuch).isEmpty());

        // A book that does not exist refuses the song.
        QString fehler;
        // -1 takes the place of the new id when nothing was created, so callers have to check for
        // it before using the result.
        QCOMPARE(t->liedErstellen(buch + 100, l, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
    }

    // Each title equals its position, and the songs are created as 2, 0, 1, so returning them in
    // the order of creation would fail.
    void liederInBuchreihenfolge()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        for (int pos : {2, 0, 1}) {
            LiedInfo l;
            l.titel = QString::number(pos);
            l.reihenfolgeIndex = pos;
            GESCHRIEBEN(t->liedErstellen(buch, l));
        }
        QStringList titel;
        for (const LiedInfo& l : t->liederLaden(buch))
            titel << l.titel;
        QCOMPARE(titel, (QStringList{"0", "1", "2"}));
    }

    // The next number is the highest one in the same book plus one, or 1 if no song there has a
    // number. Gaps are not filled: with 3 and 7 taken the answer is 8, not 1. The 100 in the other
    // book does not count.
    void naechsteFreieNummer()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int anderes = t->liederbuchErstellen(QStringLiteral("C"), QString(), QString(), true);
        QCOMPARE(t->naechsteFreieLiednummer(buch), 1);
        lied(t.db(), buch, QStringLiteral("ohne"));
        QCOMPARE(t->naechsteFreieLiednummer(buch), 1);
        lied(t.db(), buch, QStringLiteral("drei"), 3);
        lied(t.db(), buch, QStringLiteral("sieben"), 7);
        lied(t.db(), anderes, QStringLiteral("hundert"), 100);
        QCOMPARE(t->naechsteFreieLiednummer(buch), 8);
    }

    // Deleting a book takes its songs and their sections along.
    void loeschenKaskadiert()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int a = lied(t.db(), buch, QStringLiteral("a"));
        const int b = lied(t.db(), buch, QStringLiteral("b"));
        QVERIFY(abschnitte(t.db(), a, {"Vers 1|x", "|y"}));
        QVERIFY(abschnitte(t.db(), b, {"|z"}));
        // Deletes one song on its own first. Of three sections two belong to it, so the remaining
        // 1 shows that deleting a song takes its sections along even without deleting the book.
        QVERIFY(t->liedLoeschen(a));
        QCOMPARE(anzahl(s, QStringLiteral("lied_abschnitt")), 1);
        QVERIFY(t->liederbuchLoeschen(buch));
        QCOMPARE(anzahl(s, QStringLiteral("lied")), 0);
        QCOMPARE(anzahl(s, QStringLiteral("lied_abschnitt")), 0);
    }

    // --- copying ---------------------------------------------------------------

    void kopieren()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int quelle = t->liederbuchErstellen(QStringLiteral("Q"), QString(), QString(), true);
        const int ziel = t->liederbuchErstellen(QStringLiteral("Z"), QString(), QString(), true);
        // The target already holds two songs with 40 as the highest number. The copy therefore has
        // to get number 41 and position 2, not its original 128.
        lied(t.db(), ziel, QStringLiteral("vorhanden"), 40);
        lied(t.db(), ziel, QStringLiteral("ohne Nummer"));
        LiedInfo l;
        l.titel = QStringLiteral("Großer Gott");
        l.nummer = 128;
        l.autorText = QStringLiteral("Text");
        l.autorMusik = QStringLiteral("Musik");
        l.tonart = QStringLiteral("F");
        l.kategorie = QStringLiteral("Lob");
        l.urheberrecht = QStringLiteral("gemeinfrei");
        const int id = t->liedErstellen(quelle, l);
        QVERIFY(abschnitte(t.db(), id, {"Vers 1|a\nb", "|c", "Refrain|d"}));

        const int kopie = t->liedKopieren(id, ziel);
        QVERIFY(kopie > 0);
        // value() returns a default LiedInfo if the third song is missing, so a failed copy shows
        // up in the id check below instead of as an out-of-range access.
        const LiedInfo k = t->liederLaden(ziel).value(2);
        QCOMPARE(k.id, kopie);
        QCOMPARE(k.nummer, 41);
        QCOMPARE(k.titel, l.titel);
        QCOMPARE(k.autorText, l.autorText);
        QCOMPARE(k.autorMusik, l.autorMusik);
        QCOMPARE(k.tonart, l.tonart);
        QCOMPARE(k.kategorie, l.kategorie);
        QCOMPARE(k.urheberrecht, l.urheberrecht);
        QCOMPARE(k.reihenfolgeIndex, 2);
        QCOMPARE(kurzform(t.db(), kopie), kurzform(t.db(), id));
        // Sorted by id rather than by position, this shows that the sections were inserted in song
        // order and numbered 0 to 2 without a gap.
        QCOMPARE(s.liste(QStringLiteral("SELECT reihenfolge FROM lied_abschnitt WHERE lied_id = %1 ORDER BY id")
                             .arg(kopie)),
                 (QStringList{"0", "1", "2"}));

        // Within its own book: " (Kopie)" and that book's next number.
        const int imSelbenBuch = t->liedKopieren(id, quelle);
        // The source book held one song, so the copy is second there.
        const LiedInfo k2 = t->liederLaden(quelle).value(1);
        QCOMPARE(k2.id, imSelbenBuch);
        QCOMPARE(k2.titel, QStringLiteral("Großer Gott (Kopie)"));
        QCOMPARE(k2.nummer, 129);
    }

    // A song without a number stays without one when copied. The target's highest number is 5, yet
    // the copy must not become 6.
    void kopierenOhneNummer()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int ziel = t->liederbuchErstellen(QStringLiteral("Z"), QString(), QString(), true);
        lied(t.db(), ziel, QStringLiteral("x"), 5);
        const int id = lied(t.db(), buch, QStringLiteral("ohne"));
        const int kopie = t->liedKopieren(id, ziel);
        QVERIFY(kopie > 0);
        QCOMPARE(t->liederLaden(ziel).value(1).nummer, -1);
        // A song without sections is copied as well; the copy just has none.
        QVERIFY(kurzform(t.db(), kopie).isEmpty());

        // A section stored with an empty text is copied as such.
        const int leer = lied(t.db(), buch, QStringLiteral("leerer Abschnitt"));
        // "Vers 1|" has a label and an empty text. Skipping empty texts while copying would lose
        // the section and its label.
        QVERIFY(abschnitte(t.db(), leer, {"Vers 1|", "|x"}));
        const int leerKopie = t->liedKopieren(leer, ziel);
        QVERIFY(leerKopie > 0);
        QCOMPARE(kurzform(t.db(), leerKopie), (QStringList{"Vers 1|", "|x"}));
    }

    void kopierenScheitert_data()
    {
        // Picks which of the two ids is invalid. The other one stays valid, so each row can fail
        // for one reason only and has to report its own message.
        QTest::addColumn<bool>("liedFehlt");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Ziel fehlt") << false << QStringLiteral("Das Ziel-Liederbuch gibt es nicht.");
        QTest::newRow("Lied fehlt") << true << QStringLiteral("Das Lied wurde nicht gefunden.");
    }
    void kopierenScheitert()
    {
        QFETCH(bool, liedFehlt);
        QFETCH(QString, meldung);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("a"), 1);
        QVERIFY(abschnitte(t.db(), id, {"|x"}));
        QString fehler;
        QCOMPARE(t->liedKopieren(liedFehlt ? id + 100 : id, liedFehlt ? buch : buch + 100, &fehler), -1);
        QCOMPARE(fehler, meldung);
        // Still one song and one section: a refused copy leaves nothing behind.
        QCOMPARE(anzahl(s, QStringLiteral("lied")), 1);
        QCOMPARE(anzahl(s, QStringLiteral("lied_abschnitt")), 1);
    }

    // A section that cannot be copied takes the half copy away again.
    void kopierenAbschnittScheitert()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("a"), 1);
        QVERIFY(abschnitte(t.db(), id, {"Vers 1|x", "Vers 2|y", "Vers 3|z"}));
        // Position 2 is the third section, so the new song and its first two sections have already
        // been written when the trigger aborts.
        QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON lied_abschnitt "
                                            "WHEN NEW.reihenfolge = 2 BEGIN SELECT RAISE(ABORT, 'Abschnitt gesperrt'); END")));
        QString fehler;
        QCOMPARE(t->liedKopieren(id, buch, &fehler), -1);
        // Only a part of the message is compared, because the trigger's text may be wrapped in
        // further words.
        QVERIFY2(fehler.contains(QStringLiteral("Abschnitt gesperrt")), qPrintable(fehler));
        // The counts are those from before the attempt. With leftovers of the copy there would be
        // two songs and five sections.
        QCOMPARE(anzahl(s, QStringLiteral("lied")), 1);
        QCOMPARE(anzahl(s, QStringLiteral("lied_abschnitt")), 3);
    }

    // --- sections --------------------------------------------------------------

    void abschnittSpeichern()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        QVERIFY(abschnitte(t.db(), id, {"|ohne Label"}));
        // An empty label is stored as NULL, though it loads as an empty string.
        QVERIFY(s.wert(QStringLiteral("SELECT label FROM lied_abschnitt WHERE lied_id = %1").arg(id)).isNull());
        const QList<LiedAbschnittInfo> geladen = t->liedAbschnitteLaden(id);
        QCOMPARE(geladen.size(), 1);
        QVERIFY(geladen.at(0).id > 0);
        QVERIFY(geladen.at(0).label.isEmpty());

        // Position 0 is already taken by the section above. A position can be used only once per
        // song, so code that reorders or replaces sections must free it first.
        LiedAbschnittInfo doppelt;
        doppelt.reihenfolge = 0;
        doppelt.text = QStringLiteral("x");
        QString fehler;
        QVERIFY(!t->liedAbschnittErstellen(id, doppelt, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    void vollstaendigerText()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        QVERIFY(abschnitte(t.db(), id, {"Vers 1|a\nb", "|c"}));
        const QString text = t->liedVollstaendigerText(id);
        // A label gets a line of its own above its text, and one blank line separates two
        // sections. A section without a label starts directly with its text, and no line break
        // follows the last one.
        QCOMPARE(text.split(QLatin1Char('\n')), (QStringList{"Vers 1", "a", "b", "", "c"}));

        // The editor's text reads back into the same sections.
        const int zweites = lied(t.db(), buch, QStringLiteral("b"));
        // "Vers 1" has to be recognised as a label again, while "c" has to remain plain text.
        QVERIFY(t->liedAbschnitteErsetzen(zweites, text));
        QCOMPARE(kurzform(t.db(), zweites), kurzform(t.db(), id));
        QCOMPARE(t->liedVollstaendigerText(lied(t.db(), buch, QStringLiteral("leer"))), QString());
    }

    void abschnitteErsetzen()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        QVERIFY(abschnitte(t.db(), id, {"|alt", "|alt 2"}));
        // Text with Windows line ends must split at its blank line too, and no carriage return may
        // stay in a label or text.
        QVERIFY(t->liedAbschnitteErsetzen(id, QStringLiteral("Vers 1\r\neins\r\n\r\nRefrain\r\nzwei")));
        QCOMPARE(kurzform(t.db(), id), (QStringList{"Vers 1|eins", "Refrain|zwei"}));
        const QList<LiedAbschnittInfo> neu = t->liedAbschnitteLaden(id);
        QCOMPARE(neu.at(0).reihenfolge, 0);
        QCOMPARE(neu.at(1).reihenfolge, 1);
        // Text made of whitespace only counts as a valid replacement by nothing: the call succeeds
        // and the song has no sections afterwards.
        QVERIFY(t->liedAbschnitteErsetzen(id, QStringLiteral("  \n ")));
        QVERIFY(kurzform(t.db(), id).isEmpty());
    }

    // A replacement that fails part-way keeps the song as it was.
    void abschnitteErsetzenScheitertGanz()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        QVERIFY(abschnitte(t.db(), id, {"Vers 1|alt", "|alt 2"}));
        // The ids are kept because equal text is not enough: sections deleted and written again
        // would look alike but have new ids, and selections refer to sections by id.
        const QList<int> alteIds = t->liedAbschnittIdsLaden(id);
        // The replacement below has four blocks. Positions 0 and 1 go in, then position 2 aborts,
        // so the failure falls in the middle of the work.
        QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON lied_abschnitt "
                                            "WHEN NEW.reihenfolge = 2 BEGIN SELECT RAISE(ABORT, 'Abschnitt gesperrt'); END")));
        QString fehler;
        QVERIFY(!t->liedAbschnitteErsetzen(id, QStringLiteral("a\n\nb\n\nc\n\nd"), &fehler));
        QVERIFY2(fehler.contains(QStringLiteral("Abschnitt gesperrt")), qPrintable(fehler));
        QCOMPARE(kurzform(t.db(), id), (QStringList{"Vers 1|alt", "|alt 2"}));
        QCOMPARE(t->liedAbschnittIdsLaden(id), alteIds);

        // No transaction was left open.
        QVERIFY(s.ausfuehren(QStringLiteral("DROP TRIGGER sperre")));
        QVERIFY(t->liedAbschnitteErsetzen(id, QStringLiteral("a\n\nb\n\nc")));
        // The single letters are not recognised as labels and end up as the text of unlabelled
        // sections.
        QCOMPARE(kurzform(t.db(), id), (QStringList{"|a", "|b", "|c"}));
    }

    // --- categories --------------------------------------------------------------

    void kategorien()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int anderes = t->liederbuchErstellen(QStringLiteral("C"), QString(), QString(), true);
        // Six songs give two categories. The digits, the blanks and the empty value are left out
        // and the second "Lob" is merged, but " Lob" keeps its leading blank and counts as a
        // category of its own.
        for (const QString& k : {QStringLiteral("Lob"), QStringLiteral(" Lob"), QStringLiteral("12"),
                                 QStringLiteral("  "), QString(), QStringLiteral("Lob")})
            lied(t.db(), buch, QStringLiteral("x"), -1, k);
        lied(t.db(), anderes, QStringLiteral("y"), -1, QStringLiteral("dank"));
        // An Arabic-Indic digit three: categories made of digits are left out even when the digits
        // are not ASCII.
        lied(t.db(), anderes, QStringLiteral("z"), -1, QStringLiteral("\u0663"));
        QCOMPARE(t->liedKategorienLaden(buch), (QStringList{" Lob", "Lob"}));
        QCOMPARE(t->liedKategorienLaden(anderes), QStringList{"dank"});
        // This list is sorted without regard to case, unlike the book titles: "dank" stands before
        // "Lob", which plain code order would reverse. The leading blank puts " Lob" first.
        QCOMPARE(t->liedKategorienAlleLaden(), (QStringList{" Lob", "dank", "Lob"}));
    }

    // --- full-text search --------------------------------------------------------

    // A blank term never reaches the database: with the song table gone it
    // still reports nothing, while a real term fails.
    void sucheLeererBegriff()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE lied RENAME TO lied_weg")));
        QString fehler;
        // The blank term is tried while the table is missing. Had it led to a query, the error
        // string would be filled.
        QVERIFY(t->liederVolltextSuchen(QStringLiteral("  \t "), false, QString(), &fehler).isEmpty());
        QVERIFY(fehler.isEmpty());
        QVERIFY(t->liederVolltextSuchen(QStringLiteral("Gnade"), false, QString(), &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
    }

    void suche_data()
    {
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QStringList>("gefunden");
        // "Morgenlied" is found by its section text, where the word is written "GNADE". Upper and
        // lower case are treated as equal for ASCII letters.
        QTest::newRow("Titel ohne ASCII-Gross") << QStringLiteral("gnade") << QStringList{"Gnade ist da", "Morgenlied"};
        QTest::newRow("Leerraum um den Begriff") << QStringLiteral(" gnade  ") << QStringList{"Gnade ist da", "Morgenlied"};
        // SQLite's built-in LIKE folds case for ASCII letters only, so "ä" does not match "Ä". The
        // next row shows the same word found when the case agrees.
        QTest::newRow("Umlaute mit Gross") << QStringLiteral("ärger") << QStringList{};
        QTest::newRow("Umlaute gleich") << QStringLiteral("Ärger") << QStringList{"Ohne Ärger"};
        // The song number is searched as text, and a part of it is enough: "1" is found in 21 and
        // 12 but not in 3. Hits are sorted by title, not by number.
        QTest::newRow("Nummer") << QStringLiteral("1") << QStringList{"Abendlied", "Gnade ist da"};
        // The percent sign is passed on as a wildcard for any run of characters, even an empty
        // one. "Ohne Ärger" therefore matches with "ge", while "Abendlied" has no "g" at all.
        QTest::newRow("Prozent wirkt als Platzhalter")
            << QStringLiteral("G%e") << QStringList{"Gnade ist da", "Morgenlied", "Ohne Ärger"};
        QTest::newRow("nichts") << QStringLiteral("Halleluja") << QStringList{};
    }
    void suche()
    {
        QFETCH(QString, begriff);
        QFETCH(QStringList, gefunden);
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        const int anderes = t->liederbuchErstellen(QStringLiteral("C"), QString(), QString(), true);
        const int gnade = lied(t.db(), buch, QStringLiteral("Gnade ist da"), 12);
        QVERIFY(abschnitte(t.db(), gnade, {"Vers 1|Gnade um Gnade", "|und Gnade"}));
        const int morgen = lied(t.db(), anderes, QStringLiteral("Morgenlied"), 3);
        QVERIFY(abschnitte(t.db(), morgen, {"|Seine GNADE ist neu"}));
        lied(t.db(), buch, QStringLiteral("Abendlied"), 21);
        lied(t.db(), buch, QStringLiteral("Ohne Ärger"));
        // The first song matches in its title and in both sections but may appear only once. The
        // hits come from two books and are sorted together by title.
        QCOMPARE(titel(t->liederVolltextSuchen(begriff, false, QString())), gefunden);
    }

    // One hit per song, with the book and one of the matching sections.
    void sucheTrefferfelder()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
        const int id = lied(t.db(), buch, QStringLiteral("Gnade ist da"), 12);
        // The term occurs in the title and in the first and third sections, so the search has
        // several places to find it in this one song.
        QVERIFY(abschnitte(t.db(), id, {"Vers 1|Gnade um Gnade", "|ohne", "|und Gnade"}));
        const int ohneNummer = lied(t.db(), buch, QStringLiteral("Nur Gnade"));
        const QList<LiedSucheErgebnis> treffer = t->liederVolltextSuchen(QStringLiteral("gnade"), false, QString());
        QCOMPARE(treffer.size(), 2);
        QCOMPARE(treffer.at(0).liedId, id);
        QCOMPARE(treffer.at(0).liederbuchId, buch);
        QCOMPARE(treffer.at(0).liederbuchTitel, QStringLiteral("Buch"));
        QCOMPARE(treffer.at(0).nummer, 12);
        // Either matching section may be reported, but not "ohne", which does not contain the
        // term.
        QVERIFY2((QStringList{"Gnade um Gnade", "und Gnade"}).contains(treffer.at(0).abschnittText),
                 qPrintable(treffer.at(0).abschnittText));
        QCOMPARE(treffer.at(1).liedId, ohneNummer);
        QCOMPARE(treffer.at(1).nummer, -1);
        // This song matches by its title and has no sections, so it must still be listed, with an
        // empty section text.
        QVERIFY(treffer.at(1).abschnittText.isEmpty());
    }

    // With the filter switched on, an empty category does not mean "any": it asks for the songs
    // that have none.
    void sucheNachKategorie_data()
    {
        QTest::addColumn<QString>("kategorie");
        QTest::addColumn<QStringList>("gefunden");
        QTest::newRow("ohne Kategorie") << QString() << QStringList{"Lied leer", "Lied null"};
        QTest::newRow("Lob") << QStringLiteral("Lob") << QStringList{"Lied Lob"};
    }
    void sucheNachKategorie()
    {
        QFETCH(QString, kategorie);
        QFETCH(QStringList, gefunden);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        lied(t.db(), buch, QStringLiteral("Lied Lob"), -1, QStringLiteral("Lob"));
        lied(t.db(), buch, QStringLiteral("Lied null"));
        const int leer = lied(t.db(), buch, QStringLiteral("Lied leer"));
        lied(t.db(), buch, QStringLiteral("Lied Dank"), -1, QStringLiteral("Dank"));
        // Written by hand because an empty category given to the database object is stored as
        // NULL. The filter has to treat the stored empty string and NULL alike.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE lied SET kategorie = '' WHERE id = %1").arg(leer)));
        QCOMPARE(titel(t->liederVolltextSuchen(QStringLiteral("Lied"), true, kategorie)), gefunden);
        // With the filter switched off the category is ignored, so all four songs are found
        // whichever category is handed in.
        QCOMPARE(t->liederVolltextSuchen(QStringLiteral("Lied"), false, kategorie).size(), 4);
    }

    // Of 250 matching songs only the first 200 by title may come back.
    void sucheHoechstens200()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), true);
        QStringList erwartet;
        // One transaction around all inserts, since otherwise SQLite would commit each of the 250
        // rows separately.
        QVERIFY(s.verbindung().transaction());
        // Titles count down while positions count up: "Lied 249" gets position 0. The expected 200
        // are thus the ones inserted last, so a limit applied before sorting by title would return
        // the wrong songs.
        for (int i = 249; i >= 0; --i) {
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO lied (liederbuch_id, titel, reihenfolge_index) "
                                                "VALUES (%1, 'Lied %2', %3)")
                                     .arg(buch)
                                     .arg(i, 3, 10, QLatin1Char('0'))
                                     .arg(249 - i)));
        }
        QVERIFY(s.verbindung().commit());
        // The numbers are padded to three digits, 7 becoming "007", so that sorting them as text
        // agrees with sorting them as numbers.
        for (int i = 0; i < 200; ++i)
            erwartet << QStringLiteral("Lied %1").arg(i, 3, 10, QLatin1Char('0'));
        QCOMPARE(titel(t->liederVolltextSuchen(QStringLiteral("lied"), false, QString())), erwartet);
    }

    // --- correcting the labels of a book --------------------------------------------

    void kennungenKorrigieren()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        // Three labels can be translated. The section without a label and "x2", which is not a
        // known label, have to pass through every run unchanged.
        QVERIFY(abschnitte(t.db(), id, {"Verse 1|a", "Chorus|b", "|c", "Bridge|d", "x2|e"}));
        const int fremd = lied(t.db(), t->liederbuchErstellen(QStringLiteral("C"), QString(), QString(), false),
                               QStringLiteral("fremd"));
        QVERIFY(abschnitte(t.db(), fremd, {"Verse 1|a"}));

        // No language: nothing to do.
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch), 0);
        QCOMPARE(kurzform(t.db(), id).first(), QStringLiteral("Verse 1|a"));

        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("ru")));
        QString fehler;
        // The result counts the labels that were changed: Verse, Chorus and Bridge. The number
        // behind a label is kept, so "Verse 1" becomes "Куплет 1".
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch, &fehler), 3);
        QVERIFY(fehler.isEmpty());
        QCOMPARE(kurzform(t.db(), id), (QStringList{"Куплет 1|a", "Припев|b", "|c", "Бридж|d", "x2|e"}));
        // The other book has the same label but must not be touched by the correction.
        QCOMPARE(kurzform(t.db(), fremd), QStringList{"Verse 1|a"});
        // A second run finds the labels already right and changes nothing, so it can be repeated
        // at will.
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch), 0);

        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("de")));
        // Labels are recognised in Russian as well as in English, so a book can be switched from
        // one language to another without going back to its first labels.
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch), 3);
        QCOMPARE(kurzform(t.db(), id), (QStringList{"Vers 1|a", "Refrain|b", "|c", "Bridge|d", "x2|e"}));
        // The query needs no song id because the other song has a single section, at position 0. A
        // missing label has to stay NULL and not become an empty string.
        QVERIFY(s.wert(QStringLiteral("SELECT label FROM lied_abschnitt WHERE reihenfolge = 2")).isNull());
    }

    // A mixed book decides by the script of each section's own text.
    void kennungenGemischt()
    {
        TestDatenbank t;
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        // The first text has nine Cyrillic and four Latin letters and gets the Russian label. The
        // second has eight Latin and five Cyrillic letters and gets the German one. The third has
        // no letters and falls back to German, even though its label was Russian before.
        QVERIFY(abschnitte(t.db(), id, {"Chorus|Слава Богу, amen", "Chorus|Gnade und Слава", "Припев|1, 2, 3 ..."}));
        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("gemischt")));
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch), 3);
        QCOMPARE(kurzform(t.db(), id),
                 (QStringList{"Припев|Слава Богу, amen", "Refrain|Gnade und Слава", "Refrain|1, 2, 3 ..."}));
    }

    // Relabelling a book is all or nothing: if one label cannot be written, the others keep their
    // old wording too.
    void kennungenScheiternGanz()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        const QStringList vorher{"Verse 1|a", "Chorus|b", "Bridge|c"};
        QVERIFY(abschnitte(t.db(), id, vorher));
        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("ru")));
        // Blocks only the middle one of three labels, so one that can be changed lies on either
        // side of it, whichever end the work starts from.
        QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE OF label ON lied_abschnitt "
                                            "WHEN OLD.label = 'Chorus' BEGIN SELECT RAISE(ABORT, 'Label gesperrt'); END")));
        QString fehler;
        // -1 marks a failure and must not be confused with 0, which means that there was nothing
        // to correct.
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch, &fehler), -1);
        QVERIFY2(fehler.contains(QStringLiteral("Label gesperrt")), qPrintable(fehler));
        QCOMPARE(kurzform(t.db(), id), vorher);

        // No transaction was left open.
        QVERIFY(s.ausfuehren(QStringLiteral("DROP TRIGGER sperre")));
        // All three labels are still waiting to be changed, which confirms that the failed run
        // kept none of its work.
        QCOMPARE(t->liederbuchKennungenKorrigieren(buch), 3);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below has to
// stay because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstLiederbuecher)
#include "tst_liederbuecher.moc"
