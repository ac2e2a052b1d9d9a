/*
 * Exercises the playlist side of the database class, plus the placeholder colours and the
 * memory-verse settings, by checking stored rows as well as return values. Tests that need a
 * database build their own TestDatenbank, call the class through its arrow operator, and use a
 * SqlSonde on the same path to plant state or read back raw columns. Slots ending in _data fill a
 * table of inputs and expected results, and the slot of the same name runs once per row. Since no
 * state passes from one test to the next, each sets up its playlists, media objects and entries
 * before it acts.
 */
#include "database/database.h"
#include "database/platzhalterfarben.h"
#include "playlist/playlistpruefhilfe.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QTest>

using pruefhilfe::medium;

namespace {

// The positions of the given entry ids as stored, in the order of the ids.
QList<int> positionen(SqlSonde& s, const QList<int>& ids)
{
    // One query per id keeps the result in the order of ids, whatever order the rows have. After a
    // renumbering to c, a, b, asking for those ids in that order must therefore give 1, 2, 3. A
    // value that is no number comes out of toInt as 0, which is also a valid position for an
    // outline row.
    QList<int> werte;
    for (int id : ids)
        werte << s.wert(QStringLiteral("SELECT position FROM playlist_eintrag WHERE id = %1").arg(id)).toInt();
    return werte;
}

// Hands back the raw QVariant so that a caller can tell NULL from an empty text; toString alone
// gives an empty string for both. The column name is pasted into the statement because SQL cannot
// bind identifiers, so it has to be a plain column name.
QVariant spalte(SqlSonde& s, const char* name, int eintragId)
{
    return s.wert(QStringLiteral("SELECT %1 FROM playlist_eintrag WHERE id = %2").arg(QLatin1String(name)).arg(eintragId));
}

// Counts across the whole table, not per playlist, so expected numbers must include the entries of
// all playlists the test has made.
int zeilen(SqlSonde& s, const QString& tabelle)
{
    return s.wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle)).toInt();
}

// A playlist with three media entries at 1, 2, 3.
struct DreiEintraege
{
    // The order of these two members matters: s is initialised from t.pfad(), and members are
    // built in the order they are declared. Destruction runs the other way, so the probe goes
    // before the database it looks at.
    TestDatenbank t;
    SqlSonde s{t.pfad()};
    int playlist = -1;
    QList<int> ids;

    // Fills ids in the order of insertion, so ids[0] is a, ids[1] is b and ids[2] is c. The tests
    // index by that and keep using ids as the original order after they have moved rows.
    DreiEintraege()
    {
        playlist = t->playlistErstellen(QStringLiteral("Gottesdienst"));
        for (const char* titel : {"a", "b", "c"})
            ids << t->playlistEintragHinzufuegen(playlist, medium(t.db(), s, Medientyp::Standbild,
                                                                  QString::fromLatin1(titel)));
    }
};

} // namespace

// Qt Test finds the tests through the private slots, so a new one has to stand in that section. A
// failed QVERIFY or QCOMPARE returns from the slot at once, and the local database and probe are
// then cleaned up by their destructors.
class TstPlaylists : public QObject
{
    Q_OBJECT

private slots:
    // --- appending and numbering --------------------------------------------

    // New rows go after the highest position; an empty playlist starts media
    // entries at 1 and outline rows at 0.
    void anhaengenNummeriert_data()
    {
        QTest::addColumn<QString>("folge");   // m: media entry, t: separator, p: placeholder
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("erstes Medium") << "m" << QList<int>{1};
        QTest::newRow("zwei Medien") << "mm" << QList<int>{1, 2};
        QTest::newRow("erste Gliederung") << "t" << QList<int>{0};
        QTest::newRow("Gliederung nach Medien") << "mmp" << QList<int>{1, 2, 3};
        // The outline row takes 0 in the empty playlist, so the highest position is 0 and the
        // medium gets 1, the same number it would get as the first entry.
        QTest::newRow("Medium nach Gliederung") << "tm" << QList<int>{0, 1};
        // Once a row exists, the kind no longer matters: p starts at 0, then t, m, p and m each
        // take the highest position plus one, giving 1, 2, 3 and 4.
        QTest::newRow("gemischt") << "ptmpm" << QList<int>{0, 1, 2, 3, 4};
    }
    void anhaengenNummeriert()
    {
        QFETCH(QString, folge);
        QFETCH(QList<int>, erwartet);
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        // A second playlist must not influence the numbering of the first.
        const int andere = t->playlistErstellen(QStringLiteral("Andere"));
        // These five outline rows occupy 0 to 4 in the other playlist. Numbering that looked at
        // the whole table would give the first entry of pl a 5 and fail each row of the test.
        for (int i = 0; i < 5; ++i)
            QVERIFY(t->playlistGliederungHinzufuegen(andere, QStringLiteral("trennlinie"), QString()) > 0);

        QList<int> ids;
        for (const QChar art : folge) {
            // Declared inside the loop so that the message shown on a failure belongs to this
            // insert and not to an earlier one.
            QString fehler;
            int id = -1;
            if (art == QLatin1Char('m'))
                id = t->playlistEintragHinzufuegen(pl, medium(t.db(), s, Medientyp::Video, QStringLiteral("v")), &fehler);
            else
                id = t->playlistGliederungHinzufuegen(pl, art == QLatin1Char('t') ? QStringLiteral("trennlinie")
                                                                                   : QStringLiteral("platzhalter"),
                                                      QString(), &fehler);
            QVERIFY2(id > 0, qPrintable(fehler));
            ids << id;
        }
        QCOMPARE(positionen(s, ids), erwartet);
        // The defaults hold for either kind of first row: the transition is stored as cut, and the
        // display time stays NULL until it is set. Reading ids.first() needs a folge with at least
        // one letter.
        QCOMPARE(spalte(s, "uebergangseffekt", ids.first()).toString(), QStringLiteral("cut"));
        QVERIFY(spalte(s, "anzeigedauer_sekunden", ids.first()).isNull());
    }

    // A removal leaves a gap; loading still gives the rows in order.
    void entfernenLaesstLuecke()
    {
        DreiEintraege d;
        QVERIFY(d.t->playlistEintragEntfernen(d.ids[1]));
        // c keeps position 3 although b is gone; removal does not renumber the rows behind it.
        QCOMPARE(positionen(d.s, {d.ids[0], d.ids[2]}), (QList<int>{1, 3}));
        const QList<PlaylistEintrag> geladen = d.t->playlistEintraegeLaden(d.playlist);
        QCOMPARE(geladen.size(), 2);
        QCOMPARE(geladen[0].id, d.ids[0]);
        QCOMPARE(geladen[1].id, d.ids[2]);
        // The next entry goes after the highest, not into the gap.
        const int neu = d.t->playlistEintragHinzufuegen(d.playlist, medium(d.t.db(), d.s, Medientyp::Audio,
                                                                            QStringLiteral("d")));
        // Two rows are left at 1 and 3. A number taken from the row count would be 3 and clash
        // with c, so the highest position has to be the base: 3 + 1 = 4.
        QCOMPARE(positionen(d.s, {neu}), QList<int>{4});
        // Removing an id without a row succeeds and changes nothing.
        QVERIFY(d.t->playlistEintragEntfernen(987654));
        // The three rows are a, c and the new d.
        QCOMPARE(zeilen(d.s, QStringLiteral("playlist_eintrag")), 3);
    }

    // --- renumbering ----------------------------------------------------------

    void umnummerieren_data()
    {
        QTest::addColumn<QList<int>>("reihenfolge");   // indexes into a, b, c
        // Read as the wanted order: index 2 is c, 0 is a and 1 is b, so c must end at 1, a at 2
        // and b at 3.
        QTest::newRow("c a b") << QList<int>{2, 0, 1};
        QTest::newRow("umgekehrt") << QList<int>{2, 1, 0};
        QTest::newRow("unveraendert") << QList<int>{0, 1, 2};
    }
    void umnummerieren()
    {
        QFETCH(QList<int>, reihenfolge);
        DreiEintraege d;
        // Start from a gap, as after a removal, so the result is not just the
        // old numbers shuffled.
        QVERIFY(d.s.ausfuehren(QStringLiteral("UPDATE playlist_eintrag SET position = position * 10")));
        QList<int> neu;
        for (int i : reihenfolge)
            neu << d.ids[i];
        QString fehler;
        QVERIFY2(d.t->playlistEintraegePositionenSetzen(neu, &fehler), qPrintable(fehler));
        // Queried in the new order, so the expected list is 1, 2, 3 for each permutation; the gaps
        // of ten must be gone as well.
        QCOMPARE(positionen(d.s, neu), (QList<int>{1, 2, 3}));
        // The stored numbers alone do not show that loading sorts by them, so the order of the
        // loaded entries is compared too.
        QList<int> geladen;
        for (const PlaylistEintrag& e : d.t->playlistEintraegeLaden(d.playlist))
            geladen << e.id;
        QCOMPARE(geladen, neu);
    }

    // Whichever statement fails, the transaction takes every row back.
    void umnummerierenScheitertGanz_data()
    {
        QTest::addColumn<int>("zeile");       // index into the new order [c, a, b]
        QTest::addColumn<int>("position");    // the position whose write fails
        // The setter is expected to work in two passes: first each row gets its target negated,
        // then the final positive number. Writing c to 1 directly would clash with a, which still
        // holds 1. In the order c, a, b the second statement writes -2 to a, and that is the write
        // blocked here. If the setter used other interim values, the trigger would not fire and
        // this row would fail.
        QTest::newRow("zweite Anweisung") << 1 << -2;
        // By now the first pass has put the rows at -1, -2 and -3, so without a rollback the
        // playlist would be left with negative positions.
        QTest::newRow("erste des zweiten Durchgangs") << 0 << 1;
        // c and a already have their final 1 and 2 when the write of 3 to b fails, so this is the
        // furthest a run can get and still have to be undone.
        QTest::newRow("letzte Anweisung") << 2 << 3;
    }
    void umnummerierenScheitertGanz()
    {
        QFETCH(int, zeile);
        QFETCH(int, position);
        DreiEintraege d;
        const QList<int> neu{d.ids[2], d.ids[0], d.ids[1]};
        // RAISE(ABORT) takes back just the failing statement and leaves the surrounding
        // transaction open with its earlier changes. That the other rows return to their old
        // positions is therefore the work of the setter's rollback, not of the trigger.
        QVERIFY(d.s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE OF position ON playlist_eintrag "
                                              "WHEN NEW.id = %1 AND NEW.position = %2 "
                                              "BEGIN SELECT RAISE(ABORT, 'Position gesperrt'); END")
                                   .arg(neu[zeile])
                                   .arg(position)));
        QString fehler;
        QVERIFY(!d.t->playlistEintraegePositionenSetzen(neu, &fehler));
        QVERIFY2(fehler.contains(QStringLiteral("Position gesperrt")), qPrintable(fehler));
        // Checked with d.ids, the original order: a, b and c must be back at 1, 2 and 3.
        QCOMPARE(positionen(d.s, d.ids), (QList<int>{1, 2, 3}));
        // The connection is usable again: no transaction was left open.
        QVERIFY(d.s.ausfuehren(QStringLiteral("DROP TRIGGER sperre")));
        // The same call with the same order must now succeed, which shows that it was the trigger
        // that stopped it before.
        QVERIFY(d.t->playlistEintraegePositionenSetzen(neu, &fehler));
        QCOMPARE(positionen(d.s, neu), (QList<int>{1, 2, 3}));
    }

    // Listing only part of a playlist may clash with a row left out; the
    // uniqueness rule refuses that and nothing moves.
    void umnummerierenTeillisteKollidiert()
    {
        DreiEintraege d;
        QString fehler;
        // With c as the whole list, its target is 1, but a holds 1 and is not moved out of the
        // way, so the write fails. Callers have to pass all entries of a playlist.
        QVERIFY(!d.t->playlistEintraegePositionenSetzen({d.ids[2]}, &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(positionen(d.s, d.ids), (QList<int>{1, 2, 3}));
        // An empty list counts as success and touches no row.
        QVERIFY(d.t->playlistEintraegePositionenSetzen({}, &fehler));
        QCOMPARE(positionen(d.s, d.ids), (QList<int>{1, 2, 3}));
    }

    // --- entry texts and values ----------------------------------------------

    void textfarbeSetzen_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<QString>("meldung");
        // The colour the row is created with. A refused key must leave it in place.
        const QVariant vorher(QStringLiteral("gelb"));
        QTest::newRow("gross geschrieben") << "Rot" << false << vorher << "Unbekannte Textfarbe: Rot";
        QTest::newRow("unbekannt") << "lila" << false << vorher << "Unbekannte Textfarbe: lila";
        // Keys are neither trimmed nor changed in case before the lookup. The message repeats the
        // key as given, hence two spaces after the colon: one from the text and one from the key.
        QTest::newRow("mit Leerzeichen") << " rot" << false << vorher << "Unbekannte Textfarbe:  rot";
        // The empty key is valid and means no colour; it replaces gelb with NULL.
        QTest::newRow("leer") << "" << true << QVariant() << "";
        QTest::newRow("weiss") << "weiss" << true << QVariant(QStringLiteral("weiss")) << "";
        QTest::newRow("schwarz") << "schwarz" << true << QVariant(QStringLiteral("schwarz")) << "";
    }
    void textfarbeSetzen()
    {
        QFETCH(QString, schluessel);
        QFETCH(bool, ok);
        QFETCH(QVariant, gespeichert);
        QFETCH(QString, meldung);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        // Starting from gelb separates the outcomes: unchanged stays gelb, cleared becomes NULL,
        // and set shows the new key. The nullptr fills the error parameter, which comes before the
        // colour.
        const int id = t->playlistGliederungHinzufuegen(pl, QStringLiteral("platzhalter"), QStringLiteral("Gebet"),
                                                        nullptr, QStringLiteral("gelb"));
        QVERIFY(id > 0);
        QString fehler;
        QCOMPARE(t->playlistEintragTextfarbeSetzen(id, schluessel, &fehler), ok);
        // An exact comparison, so on success the setter must leave fehler empty.
        QCOMPARE(fehler, meldung);
        const QVariant wert = spalte(s, "textfarbe", id);
        // NULL and an empty text both turn into an empty string, so the null state is compared
        // separately from the text.
        QCOMPARE(wert.isNull(), gespeichert.isNull());
        QCOMPARE(wert.toString(), gespeichert.toString());
    }

    void gliederungHinzufuegen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("meldung");   // a part of the error text
        // The colour is refused with the same message as in the colour setter, and no row is
        // inserted.
        QTest::newRow("unbekannte Farbe") << "platzhalter" << "" << "lila" << false << "Unbekannte Textfarbe: lila";
        QTest::newRow("alles leer") << "platzhalter" << "" << "" << true << "";
        QTest::newRow("mit Farbe") << "platzhalter" << "Kollekte" << "rot" << true << "";
        QTest::newRow("Trennlinie") << "trennlinie" << "" << "" << true << "";
        // Media entries are stored with this very kind, but here the row would have no media
        // object, and the table's CHECK constraint refuses it. The expected word comes from
        // SQLite's own error text.
        QTest::newRow("medium") << "medium" << "x" << "" << false << "CHECK";
        QTest::newRow("fremdes Wort") << "ueberschrift" << "x" << "" << false << "CHECK";
    }
    void gliederungHinzufuegen()
    {
        QFETCH(QString, art);
        QFETCH(QString, beschriftung);
        QFETCH(QString, farbe);
        QFETCH(bool, ok);
        QFETCH(QString, meldung);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        QString fehler;
        const int id = t->playlistGliederungHinzufuegen(pl, art, beschriftung, &fehler, farbe);
        // A refused insert gives -1 and leaves the table empty. The remaining checks look a row up
        // by its id, so the failing cases end here.
        if (!ok) {
            QCOMPARE(id, -1);
            QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
            QCOMPARE(zeilen(s, QStringLiteral("playlist_eintrag")), 0);
            return;
        }
        QVERIFY2(id > 0, qPrintable(fehler));
        QCOMPARE(spalte(s, "eintragsart", id).toString(), art);
        QVERIFY(spalte(s, "medienobjekt_id", id).isNull());
        // On insert an empty label becomes NULL. The label setter differs: texteSetzen expects it
        // to store an empty text as an empty text.
        QCOMPARE(spalte(s, "beschriftung", id).isNull(), beschriftung.isEmpty());
        QCOMPARE(spalte(s, "beschriftung", id).toString(), beschriftung);
        QCOMPARE(spalte(s, "textfarbe", id).isNull(), farbe.isEmpty());
        QCOMPARE(spalte(s, "textfarbe", id).toString(), farbe);
    }

    // Each text setter's rule for blanks and empty texts.
    void texteSetzen_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QVariant>("gespeichert");   // invalid: NULL
        // A default-constructed QVariant is invalid, and the test reads that as an expected NULL.
        const QVariant null;
        QTest::newRow("Name nur Leerzeichen") << "eigener_name" << "   " << null;
        QTest::newRow("Name leer") << "eigener_name" << "" << null;
        // An own name is trimmed at both ends, tabs included, and becomes NULL when nothing
        // remains. Notes and labels keep their blanks.
        QTest::newRow("Name zwischen Leerzeichen") << "eigener_name" << "  Lobpreis \t" << QVariant("Lobpreis");
        QTest::newRow("Notiz zwischen Leerzeichen") << "notiz" << "  Mikro an  " << QVariant("  Mikro an  ");
        QTest::newRow("Notiz leer") << "notiz" << "" << null;
        QTest::newRow("Notiz nur Leerzeichen") << "notiz" << "  " << QVariant("  ");
        // The one empty input that is stored as an empty text instead of NULL.
        QTest::newRow("Beschriftung leer") << "beschriftung" << "" << QVariant("");
        QTest::newRow("Beschriftung ungetrimmt") << "beschriftung" << " Pause " << QVariant(" Pause ");
    }
    void texteSetzen()
    {
        // This local variable hides the helper function of the same name, which is why the column
        // is read below with a written-out query.
        QFETCH(QString, spalte);
        QFETCH(QString, eingabe);
        QFETCH(QVariant, gespeichert);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        const int id = t->playlistGliederungHinzufuegen(pl, QStringLiteral("platzhalter"), QStringLiteral("alt"));
        // Every column starts with a value, so NULL is a written result.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE playlist_eintrag SET eigener_name = 'alt', notiz = 'alt'")));
        QString fehler;
        bool ok = false;
        // The column name from the table selects the setter; a name other than the first two ends
        // up at the label setter.
        if (spalte == QLatin1String("eigener_name"))
            ok = t->playlistEintragEigenerNameSetzen(id, eingabe, &fehler);
        else if (spalte == QLatin1String("notiz"))
            ok = t->playlistEintragNotizSetzen(id, eingabe, &fehler);
        else
            ok = t->playlistEintragBeschriftungSetzen(id, eingabe, &fehler);
        QVERIFY2(ok, qPrintable(fehler));
        const QVariant wert = s.wert(QStringLiteral("SELECT %1 FROM playlist_eintrag WHERE id = %2").arg(spalte).arg(id));
        QCOMPARE(wert.isNull(), !gespeichert.isValid());
        QCOMPARE(wert.toString(), gespeichert.toString());
        // The getter returns a plain string, so a NULL note has to come back as an empty text.
        if (spalte == QLatin1String("notiz"))
            QCOMPARE(t->playlistEintragNotiz(id), gespeichert.toString());
    }

    void anzeigedauerSetzen_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<bool>("null");
        QTest::addColumn<double>("geladen");
        // Zero and negative times mean no display time: they are stored as NULL and loaded as 0.
        QTest::newRow("null") << 0.0 << true << 0.0;
        QTest::newRow("negativ") << -5.0 << true << 0.0;
        QTest::newRow("Bruchteil") << 7.5 << false << 7.5;
        // Any time above zero counts, however small, and it is kept without rounding.
        QTest::newRow("winzig") << 0.01 << false << 0.01;
    }
    void anzeigedauerSetzen()
    {
        QFETCH(double, sekunden);
        QFETCH(bool, null);
        QFETCH(double, geladen);
        DreiEintraege d;
        // A new entry already has NULL here, so a real value is written first. Otherwise the NULL
        // cases would pass even if the setter did nothing.
        QVERIFY(d.t->playlistEintragAnzeigedauerSetzen(d.ids[0], 30));
        QVERIFY(d.t->playlistEintragAnzeigedauerSetzen(d.ids[0], sekunden));
        QCOMPARE(spalte(d.s, "anzeigedauer_sekunden", d.ids[0]).isNull(), null);
        // ids[0] is at position 1, so it is the first entry loaded.
        QCOMPARE(d.t->playlistEintraegeLaden(d.playlist).first().anzeigedauerSekunden, geladen);
    }

    // --- loading --------------------------------------------------------------

    // Media rows carry their object's display data; outline rows the defaults.
    void eintraegeLaden()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        // The Bible text is created before the video but added to the playlist after it, so a list
        // sorted by media object instead of position would come out in the wrong order.
        const int bibel = medium(t.db(), s, Medientyp::Bibeltext, QStringLiteral("Joh 3,16"));
        const int video = medium(t.db(), s, Medientyp::Video, QStringLiteral("Intro"), 12.5, QStringLiteral("/t/i.png"));
        const int e1 = t->playlistEintragHinzufuegen(pl, video);
        const int e2 = t->playlistGliederungHinzufuegen(pl, QStringLiteral("platzhalter"), QStringLiteral("Gebet"),
                                                        nullptr, QStringLiteral("blau"));
        const int e3 = t->playlistEintragHinzufuegen(pl, bibel);
        // Name and note go to the first entry and the display time to the third, so each of them
        // also shows that a value set on one row does not turn up on another.
        QVERIFY(t->playlistEintragEigenerNameSetzen(e1, QStringLiteral("Vorspann")));
        QVERIFY(t->playlistEintragNotizSetzen(e1, QStringLiteral("leise")));
        QVERIFY(t->playlistEintragAnzeigedauerSetzen(e3, 20));

        QString fehler;
        const QList<PlaylistEintrag> l = t->playlistEintraegeLaden(pl, &fehler);
        QVERIFY(fehler.isEmpty());
        QCOMPARE(l.size(), 3);

        const PlaylistEintrag& v = l[0];
        QCOMPARE(v.id, e1);
        QCOMPARE(v.playlistId, pl);
        QCOMPARE(v.medienobjektId, video);
        QCOMPARE(v.position, 1);
        // The column is NULL for this entry, since no display time was set, and is loaded as 0.
        QCOMPARE(v.anzeigedauerSekunden, 0.0);
        QCOMPARE(v.uebergangseffekt, QStringLiteral("cut"));
        QCOMPARE(v.eintragsart, QStringLiteral("medium"));
        QCOMPARE(v.eigenerName, QStringLiteral("Vorspann"));
        QCOMPARE(v.notiz, QStringLiteral("leise"));
        QCOMPARE(v.titel, QStringLiteral("Intro"));
        QCOMPARE(v.medientyp, Medientyp::Video);
        QCOMPARE(v.thumbnailPfad, QStringLiteral("/t/i.png"));
        // Depends on medium() giving a video a path made of /medien/ and its title.
        QCOMPARE(v.dateipfad, QStringLiteral("/medien/Intro"));
        QCOMPARE(v.dauerSekunden, 12.5);
        QCOMPARE(v.versauswahlId, -1);
        QCOMPARE(v.angezeigterName(), QStringLiteral("Vorspann"));

        // The placeholder has no media object, yet it must still be in the list; a query that kept
        // just rows with a matching object would lose it. The object's fields then hold their
        // defaults: -1 for ids, Unbekannt for the type, empty texts and a length of 0.
        const PlaylistEintrag& p = l[1];
        QCOMPARE(p.id, e2);
        QCOMPARE(p.position, 2);
        QCOMPARE(p.eintragsart, QStringLiteral("platzhalter"));
        QCOMPARE(p.beschriftung, QStringLiteral("Gebet"));
        QCOMPARE(p.textfarbe, QStringLiteral("blau"));
        QCOMPARE(p.medienobjektId, -1);
        QCOMPARE(p.versauswahlId, -1);
        QCOMPARE(p.medientyp, Medientyp::Unbekannt);
        QVERIFY(p.titel.isEmpty() && p.dateipfad.isEmpty() && p.thumbnailPfad.isEmpty());
        QCOMPARE(p.dauerSekunden, 0.0);

        const PlaylistEintrag& b = l[2];
        QCOMPARE(b.medientyp, Medientyp::Bibeltext);
        QCOMPARE(b.versauswahlId, t->medienobjektLaden(bibel).versauswahlId);
        // Without this check the comparison above would also pass if both sides were -1, the value
        // for no verse selection.
        QVERIFY(b.versauswahlId > 0);
        QCOMPARE(b.anzeigedauerSekunden, 20.0);
        QVERIFY(b.dateipfad.isEmpty());

        // A playlist id without a row gives an empty list.
        QVERIFY(t->playlistEintraegeLaden(pl + 1000).isEmpty());
    }

    // The page count goes with a document's entry, so that the playlist's
    // total counts its display time once per page.
    void seitenzahlDesDokuments()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        const int pdf = medium(t.db(), s, Medientyp::Dokument, QStringLiteral("Jahresbericht"));
        const int bild = medium(t.db(), s, Medientyp::Standbild, QStringLiteral("Bild"));
        // The page count is written straight into the media object's row, so the test covers
        // loading and not how the count is found.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET dokument_seitenanzahl = 5 WHERE id = %1").arg(pdf)));
        QVERIFY(t->playlistEintragHinzufuegen(pl, pdf) > 0);
        QVERIFY(t->playlistEintragHinzufuegen(pl, bild) > 0);
        QVERIFY(t->playlistGliederungHinzufuegen(pl, QStringLiteral("trennlinie"), QString()) > 0);
        const QList<PlaylistEintrag> l = t->playlistEintraegeLaden(pl);
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].dokumentSeitenanzahl, 5);
        // An image and an outline row count as one page. That keeps the value usable as a factor:
        // 10 seconds would give 50 for the document but stay 10 here.
        QCOMPARE(l[1].dokumentSeitenanzahl, 1);
        QCOMPARE(l[2].dokumentSeitenanzahl, 1);
    }

    // Blank own names fall back to the title.
    void angezeigterName_data()
    {
        QTest::addColumn<QString>("eigenerName");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("keiner") << "" << "Titel";
        // A name made of blanks and tabs counts as none, even when it is put into the struct
        // directly and no setter has trimmed it.
        QTest::newRow("Leerzeichen") << "  \t " << "Titel";
        QTest::newRow("eigener") << "Neu" << "Neu";
    }
    void angezeigterName()
    {
        QFETCH(QString, eigenerName);
        QFETCH(QString, erwartet);
        PlaylistEintrag e;
        e.titel = QStringLiteral("Titel");
        e.eigenerName = eigenerName;
        QCOMPARE(e.angezeigterName(), erwartet);
    }

    // --- playlists ------------------------------------------------------------

    void playlistOptionen()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("  Sonntag  "));
        QVERIFY(pl > 0);
        QList<PlaylistInfo> liste = t->playlistsLaden();
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste[0].id, pl);
        // Unlike an entry's own name, a playlist name is stored with its outer blanks.
        QCOMPARE(liste[0].name, QStringLiteral("  Sonntag  "));
        QVERIFY(!liste[0].loop && !liste[0].automatischeWiedergabe && !liste[0].zeitfensterAutomatik);
        QVERIFY(liste[0].zeitfensterStart.isEmpty() && liste[0].zeitfensterEnde.isEmpty());

        QVERIFY(t->playlistUmbenennen(pl, QStringLiteral("Abend")));
        QVERIFY(t->playlistLoopSetzen(pl, true));
        QVERIFY(t->playlistAutomatischeWiedergabeSetzen(pl, true));
        QVERIFY(t->playlistZeitfensterAutomatikSetzen(pl, true));
        QVERIFY(t->playlistZeitfensterSetzen(pl, QStringLiteral("09:30"), QStringLiteral("11:00")));
        // The list is a snapshot, so it must be loaded again. All five changes are checked
        // together, after the last one, so a setter that overwrote another's column would be
        // noticed.
        liste = t->playlistsLaden();
        QCOMPARE(liste[0].name, QStringLiteral("Abend"));
        QVERIFY(liste[0].loop && liste[0].automatischeWiedergabe && liste[0].zeitfensterAutomatik);
        QCOMPARE(liste[0].zeitfensterStart, QStringLiteral("09:30"));
        QCOMPARE(liste[0].zeitfensterEnde, QStringLiteral("11:00"));

        QVERIFY(t->playlistLoopSetzen(pl, false));
        // One bound is a null string and the other an empty one; both must be stored as NULL. The
        // queries below need no WHERE because there is just one playlist.
        QVERIFY(t->playlistZeitfensterSetzen(pl, QString(), QStringLiteral("")));
        QVERIFY(s.wert(QStringLiteral("SELECT zeitfenster_start FROM playlist")).isNull());
        QVERIFY(s.wert(QStringLiteral("SELECT zeitfenster_ende FROM playlist")).isNull());
        liste = t->playlistsLaden();
        QVERIFY(!liste[0].loop);
        QVERIFY(liste[0].zeitfensterStart.isEmpty() && liste[0].zeitfensterEnde.isEmpty());
    }

    // Oldest first; playlists of the same second in the order they were made.
    void playlistsReihenfolge()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int a = t->playlistErstellen(QStringLiteral("a"));
        const int b = t->playlistErstellen(QStringLiteral("b"));
        const int c = t->playlistErstellen(QStringLiteral("c"));
        // The creation times are set by hand so that the result does not depend on how fast the
        // test runs. a and b share a second and fall back to the order of creation, while c is
        // moved to an earlier year and must come first although it was made last.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE playlist SET erstellt_am = '2020-01-01 10:00:00'")));
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE playlist SET erstellt_am = '2019-05-05 08:00:00' WHERE id = %1").arg(c)));
        QList<int> ids;
        for (const PlaylistInfo& p : t->playlistsLaden())
            ids << p.id;
        QCOMPARE(ids, (QList<int>{c, a, b}));
    }

    void hintergrund()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        const int bild = medium(t.db(), s, Medientyp::Standbild, QStringLiteral("Hintergrund"));
        QCOMPARE(t->playlistHintergrundMedienobjekt(pl), -1);
        QVERIFY(t->playlistHintergrundMedienobjektSetzen(pl, bild));
        QCOMPARE(t->playlistHintergrundMedienobjekt(pl), bild);
        // Passing -1 clears the background. It is stored as NULL, because -1 itself would be a
        // reference to an object that does not exist.
        QVERIFY(t->playlistHintergrundMedienobjektSetzen(pl, -1));
        QVERIFY(s.wert(QStringLiteral("SELECT hintergrund_medienobjekt_id FROM playlist")).isNull());
        QCOMPARE(t->playlistHintergrundMedienobjekt(pl), -1);
        // An unknown playlist gives the same -1 as one without a background, so a caller cannot
        // tell the two apart by this value.
        QCOMPARE(t->playlistHintergrundMedienobjekt(pl + 99), -1);
        // An object that does not exist is refused by the reference.
        QString fehler;
        // SQLite checks references only while foreign keys are switched on for the connection, so
        // this call also shows that the database class works with them enabled.
        QVERIFY(!t->playlistHintergrundMedienobjektSetzen(pl, bild + 99, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // Deleting a playlist or a media object takes the rows that depend on it.
    void loeschenKaskadiert()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int p1 = t->playlistErstellen(QStringLiteral("eins"));
        const int p2 = t->playlistErstellen(QStringLiteral("zwei"));
        const int bild = medium(t.db(), s, Medientyp::Standbild, QStringLiteral("weg"));
        const int bleibt = medium(t.db(), s, Medientyp::Standbild, QStringLiteral("bleibt"));
        // Each playlist gets two media entries and one outline row, six rows in all, and the
        // object to be deleted serves both as an entry and as the background.
        for (int pl : {p1, p2}) {
            QVERIFY(t->playlistEintragHinzufuegen(pl, bild) > 0);
            QVERIFY(t->playlistEintragHinzufuegen(pl, bleibt) > 0);
            QVERIFY(t->playlistGliederungHinzufuegen(pl, QStringLiteral("trennlinie"), QString()) > 0);
            QVERIFY(t->playlistHintergrundMedienobjektSetzen(pl, bild));
        }
        QString fehler;
        QVERIFY2(t->medienobjektLoeschen(bild, &fehler), qPrintable(fehler));
        // Each playlist loses its one entry for bild: 6 - 2 = 4. The playlists themselves stay,
        // and their background falls back to none.
        QCOMPARE(zeilen(s, QStringLiteral("playlist_eintrag")), 4);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM playlist_eintrag WHERE medienobjekt_id = %1").arg(bild)).toInt(), 0);
        QCOMPARE(t->playlistHintergrundMedienobjekt(p1), -1);
        QCOMPARE(t->playlistHintergrundMedienobjekt(p2), -1);

        QVERIFY(t->playlistLoeschen(p1));
        QCOMPARE(t->playlistEintraegeLaden(p1).size(), 0);
        // Deleting p1 must leave p2 alone, which still has its entry for bleibt and its separator.
        QCOMPARE(t->playlistEintraegeLaden(p2).size(), 2);
        QCOMPARE(t->playlistsLaden().size(), 1);
    }

    // Only kinds that stay on the output without end count.
    void fehlendeAnzeigedauer_data()
    {
        QTest::addColumn<Medientyp>("typ");
        QTest::addColumn<double>("anzeigedauer");
        QTest::addColumn<bool>("fehlt");
        // Images, documents and Bible texts need a display time, and the answer is true while it
        // is 0. The other kinds listed below give false even without one.
        QTest::newRow("Bild ohne Zeit") << Medientyp::Standbild << 0.0 << true;
        QTest::newRow("Bild mit Zeit") << Medientyp::Standbild << 8.0 << false;
        QTest::newRow("Dokument ohne Zeit") << Medientyp::Dokument << 0.0 << true;
        QTest::newRow("Bibeltext ohne Zeit") << Medientyp::Bibeltext << 0.0 << true;
        QTest::newRow("Bibeltext mit Zeit") << Medientyp::Bibeltext << 15.0 << false;
        QTest::newRow("Video") << Medientyp::Video << 0.0 << false;
        QTest::newRow("Audio") << Medientyp::Audio << 0.0 << false;
        QTest::newRow("Lied") << Medientyp::Liedtext << 0.0 << false;
        QTest::newRow("Vermeldung") << Medientyp::Vermeldung << 0.0 << false;
    }
    void fehlendeAnzeigedauer()
    {
        QFETCH(Medientyp, typ);
        QFETCH(double, anzeigedauer);
        QFETCH(bool, fehlt);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        // Videos without a display time and outline rows never count.
        QVERIFY(t->playlistEintragHinzufuegen(pl, medium(t.db(), s, Medientyp::Video, QStringLiteral("v1"))) > 0);
        QVERIFY(t->playlistGliederungHinzufuegen(pl, QStringLiteral("platzhalter"), QString()) > 0);
        // Has to be false before the entry under test is added, so that a later true can come from
        // that entry alone.
        QVERIFY(!t->playlistHatFehlendeAnzeigedauer(pl));
        const int id = t->playlistEintragHinzufuegen(pl, medium(t.db(), s, typ, QStringLiteral("x")));
        // A time of 0.0 ends up as NULL, as anzeigedauerSetzen shows, so the cases without a time
        // match an entry that was never given one.
        QVERIFY(t->playlistEintragAnzeigedauerSetzen(id, anzeigedauer));
        QCOMPARE(t->playlistHatFehlendeAnzeigedauer(pl), fehlt);
        // Another playlist's entries do not count.
        QVERIFY(!t->playlistHatFehlendeAnzeigedauer(t->playlistErstellen(QStringLiteral("leer"))));
    }

    // Failing statements report the driver's text and give the fallback.
    void fehlerWerdenGemeldet()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int pl = t->playlistErstellen(QStringLiteral("P"));
        const int id = t->playlistGliederungHinzufuegen(pl, QStringLiteral("platzhalter"), QString());
        // With a note in place, the empty text returned later is clearly the fallback and not the
        // stored value.
        QVERIFY(t->playlistEintragNotizSetzen(id, QStringLiteral("n")));
        QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF")));
        // With the table under another name, each statement on playlist_eintrag fails, whichever
        // columns it uses.
        QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE playlist_eintrag RENAME TO weg")));

        QString fehler;
        QVERIFY(t->playlistEintraegeLaden(pl, &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        // Cleared before each call, so that a text found afterwards must come from that call.
        fehler.clear();
        QVERIFY(t->playlistEintragNotiz(id, &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->playlistEintragHinzufuegen(pl, medium(t.db(), s, Medientyp::Video, QStringLiteral("v")), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->playlistGliederungHinzufuegen(pl, QStringLiteral("trennlinie"), QString(), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        // false is also the normal answer for a playlist with nothing missing. Only the error text
        // tells a failed query from a real no, and a caller who needs to know has to pass fehler.
        QVERIFY(!t->playlistHatFehlendeAnzeigedauer(pl, &fehler));
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QVERIFY(!t->playlistEintraegePositionenSetzen({id}, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // --- placeholder colours and the memory-verse flag ----------------------

    void platzhalterFarben_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<QString>("farbe");   // empty: invalid
        QTest::newRow("rot") << "rot" << "Rot" << "#d32f2f";
        // The umlaut becomes a QString by way of UTF-8, so this source has to stay saved in that
        // encoding.
        QTest::newRow("gruen") << "gruen" << "Grün" << "#2e7d32";
        QTest::newRow("blau") << "blau" << "Blau" << "#1565c0";
        QTest::newRow("gelb") << "gelb" << "Gelb" << "#f9a825";
        QTest::newRow("weiss") << "weiss" << "Weiß" << "#ffffff";
        QTest::newRow("schwarz") << "schwarz" << "Schwarz" << "#000000";
        // The empty key and unknown ones are treated alike: the label is Standard and the colour
        // is invalid, which leaves the choice of a default colour to the caller.
        QTest::newRow("leer") << "" << "Standard" << "";
        QTest::newRow("Gelb gross") << "Gelb" << "Standard" << "";
        QTest::newRow("Schwarz gross") << "Schwarz" << "Standard" << "";
        // The key is spelled gruen; the umlaut belongs to the label alone.
        QTest::newRow("Umlaut") << "grün" << "Standard" << "";
    }
    void platzhalterFarben()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, bezeichnung);
        QFETCH(QString, farbe);
        QCOMPARE(PlatzhalterFarben::bezeichnung(schluessel), bezeichnung);
        const QColor c = PlatzhalterFarben::farbe(schluessel);
        // Validity comes first because an invalid QColor also gives #000000 as its name and could
        // pass for schwarz.
        QCOMPARE(c.isValid(), !farbe.isEmpty());
        if (c.isValid()) {
            QCOMPARE(c.name(), farbe);
            // name() leaves out the alpha part, so full opacity is checked separately.
            QCOMPARE(c.alpha(), 255);
        }
    }

    void goldenerVers()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        // No verse selection has this id, so the call returns the defaults instead of failing.
        const GoldenerVersEinstellungen fehlt = t->goldenerVersEinstellungen(4711);
        QVERIFY(!fehlt.istGoldenerVers);
        QCOMPARE(fehlt.lernmodus, QStringLiteral("zufaellig"));
        QCOMPARE(fehlt.lernstufe, 3);
        QVERIFY(fehlt.anfangsbuchstaben);
        QCOMPARE(fehlt.sammlungId, -1);
        QVERIFY(!fehlt.referenzMitlernen);

        // The first row in this table gets id 1, which the next insert uses as its sammlung_id, so
        // it has to be there beforehand.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO goldenervers_sammlung (name) VALUES ('Q1')")));
        // Each value differs from its default, for example level 5 instead of 3 and first letters
        // off instead of on. A column that was not read would therefore show up as a default
        // below.
        QVERIFY(s.ausfuehren(QStringLiteral(
            "INSERT INTO versauswahl (ist_goldener_vers, lernmodus, lernstufe, anfangsbuchstaben, sammlung_id, "
            "referenz_mitlernen) VALUES (1, 'von_hinten', 5, 0, 1, 1)")));
        const int id = s.wert(QStringLiteral("SELECT max(id) FROM versauswahl")).toInt();
        const GoldenerVersEinstellungen e = t->goldenerVersEinstellungen(id);
        QVERIFY(e.istGoldenerVers);
        QCOMPARE(e.lernmodus, QStringLiteral("von_hinten"));
        QCOMPARE(e.lernstufe, 5);
        QVERIFY(!e.anfangsbuchstaben);
        QCOMPARE(e.sammlungId, 1);
        QVERIFY(e.referenzMitlernen);
    }
};

// Runs without a GUI application, which is enough because QColor does not need one. The moc
// include has to follow, since a class with Q_OBJECT declared in a source file gets its generated
// code from there.
QTEST_GUILESS_MAIN(TstPlaylists)
#include "tst_playlists.moc"
