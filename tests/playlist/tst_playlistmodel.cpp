/*
 * Checks the playlist model against a real SQLite database by comparing three views of the same
 * list: what `data()` returns, what signals the model sends and what the tables hold. A test
 * usually builds a `Liste`, fills its playlist through the catalogue object or raw SQL, creates a
 * `PlaylistModel` and calls `playlistWechseln` to load the rows. Entries and settings have to be
 * written before that call, because the model works on a snapshot; a later write reaches it
 * through one of its reload methods. Edits made through the model are then read back from the
 * table, so a change made in memory alone is noticed.
 */
#include "playlist/playlistmodel.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"
#include "playlist/playlistpruefhilfe.h"
#include "support/pruefdateien.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using pruefhilfe::medium;

namespace {

// The text a separator row shows: 46 times the character U+2500. `gliederungstexte` compares for
// equality, so a change to the model's line in length or character has to be made here too.
const QString linie(46, QChar(0x2500));

// One playlist in a fresh database, and a model showing it.
struct Liste
{
    // The order of these members matters. `s` is initialised from `t.pfad()`, so `t` has to come
    // first; destruction runs the other way, so the folder with the media files goes first, then
    // the probe, then the database.
    TestDatenbank t;
    SqlSonde s{t.pfad()};
    QTemporaryDir dateien;
    // Holds -1 until the constructor has created the playlist. Both helpers below add their rows
    // to this one playlist, and the tests pass it to `playlistWechseln`.
    int playlist = -1;

    Liste() { playlist = t->playlistErstellen(QStringLiteral("Gottesdienst")); }

    // A file kind gets a real file: a row whose file is gone is drawn as one
    // that cannot be shown.
    int eintrag(Medientyp typ, const QString& titel, double laenge = 0, const QString& thumbnail = QString())
    {
        // `medium` creates the media object, and a non-empty `dateipfad` afterwards marks a kind
        // that lives in a file. For such a kind a file named after the title is written to
        // `dateien` and the stored path is pointed at it. The title therefore has to be a plain
        // file name, without a quote or a % marker, since the path is put into the SQL text; two
        // file entries with the same title would share one file.
        const int objekt = medium(t.db(), s, typ, titel, laenge, thumbnail);
        if (!t->medienobjektLaden(objekt).dateipfad.isEmpty()) {
            const QString pfad = dateien.filePath(titel);
            if (!Pruefdateien::schreiben(pfad, 16)
                || !s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET dateipfad = '%1' WHERE id = %2")
                                         .arg(pfad).arg(objekt)))
                return -1;
        }
        // The result is the id of the playlist entry, not of the media object. Tests that need two
        // entries of one object call `medium` themselves and add the object twice, because each
        // call here makes a new object.
        return t->playlistEintragHinzufuegen(playlist, objekt);
    }
    int gliederung(const char* art, const QString& beschriftung = QString(), const QString& farbe = QString())
    {
        // `art` is the stored kind, `trennlinie` or `platzhalter` in these tests. The new entry's
        // id comes back, as from `eintrag`, so both kinds of row can be compared by id.
        return t->playlistGliederungHinzufuegen(playlist, QString::fromLatin1(art), beschriftung, nullptr, farbe);
    }
    // QVERIFY leaves only the function it stands in. When the statement fails the test is marked
    // as failed, yet the calling test runs on, so errors after that point can be consequences of
    // this one.
    void setzen(const QString& sql) { QVERIFY(s.ausfuehren(sql)); }

    QList<int> gespeicherteReihenfolge()
    {
        // Reads the order from the table and not from the model. Compared with
        // `modellReihenfolge`, it shows whether a move or a removal was stored or merely
        // displayed.
        QList<int> ids;
        for (const QString& id : s.liste(QStringLiteral("SELECT id FROM playlist_eintrag WHERE playlist_id = %1 "
                                                        "ORDER BY position").arg(playlist)))
            ids << id.toInt();
        return ids;
    }
    QList<int> gespeichertePositionen()
    {
        // The positions come back sorted, so comparing them with 1, 2, 3 finds both gaps and
        // duplicates: 1, 2, 4 after a removal without renumbering, or 1, 2, 2 after a
        // half-finished move.
        QList<int> pos;
        for (const QString& p : s.liste(QStringLiteral("SELECT position FROM playlist_eintrag WHERE playlist_id = %1 "
                                                       "ORDER BY position").arg(playlist)))
            pos << p.toInt();
        return pos;
    }
};

QList<int> modellReihenfolge(const PlaylistModel& m)
{
    // Goes through `data()` and the id role, the way a view would, so the row count and the role
    // are exercised along with the order.
    QList<int> ids;
    for (int i = 0; i < m.rowCount(); ++i)
        ids << m.data(m.index(i), PlaylistModel::EintragIdRolle).toInt();
    return ids;
}

QString text(const PlaylistModel& m, int zeile, int rolle = Qt::DisplayRole)
{
    // An invalid QVariant turns into an empty string here. Where "no value" and "empty text" must
    // be told apart, as in `tooltip`, the test asks `isValid()` on the variant itself.
    return m.data(m.index(zeile), rolle).toString();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in `_data` fills the table for the slot
// of the same name, which then runs once for each row and fetches the columns by name, so a column
// name has to match its QFETCH. The class has no members: every test builds its own objects and
// does not depend on the order of the slots.
class TstPlaylistModel : public QObject
{
    Q_OBJECT

private slots:
    // Without a database the model stays empty and keeps its defaults.
    void ohneDatenbank()
    {
        PlaylistModel m(nullptr);
        // The tester listens to the model's signals and checks the rules of the item model
        // interface after changes; in this mode a broken rule counts as a test failure. It has to
        // be attached before the calls it is to watch.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.playlistWechseln(1);
        m.modulSichtbarkeitNeuLaden();
        m.dauerImNamenSetzen(false);
        m.eintragsDauerSetzen(0, 5);
        QVERIFY(!m.eintragsTextfarbeSetzen(0, QStringLiteral("rot")));
        m.eintragEntfernen(0);
        QCOMPARE(m.rowCount(), 0);
        // A row outside the list yields an entry with id -1 whose kind is still `medium`. Code
        // that receives such an entry has to look at the id, as the kind looks like that of a real
        // row.
        QCOMPARE(m.eintragBeiIndex(0).id, -1);
        QCOMPARE(m.eintragBeiIndex(0).eintragsart, QStringLiteral("medium"));
        QCOMPARE(m.zeileFuerEintragId(1), -1);
        QVERIFY(!m.data(m.index(0), Qt::DisplayRole).isValid());
    }

    // Outline rows get fixed texts; media rows their shown name with the kind's
    // prefix and, when switched on, the effective duration.
    void anzeigetext_data()
    {
        // An entry's own display time wins over the length of the medium, and 0 means that there
        // is none. With a length of 12.0 and a display time of 0.0 the name ends in "(12.0 s)";
        // with 7.5 it ends in "(7.5 s)"; with both at 0 the brackets are left out.
        QTest::addColumn<Medientyp>("typ");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("eigenerName");
        QTest::addColumn<double>("laenge");
        QTest::addColumn<double>("anzeigedauer");
        QTest::addColumn<bool>("dauerImNamen");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("Video mit Dauer") << Medientyp::Video << "Intro" << "" << 12.0 << 0.0 << true << "Intro (12.0 s)";
        QTest::newRow("Video ohne Dauer im Namen") << Medientyp::Video << "Intro" << "" << 12.0 << 0.0 << false << "Intro";
        QTest::newRow("eigene Anzeigedauer") << Medientyp::Video << "Intro" << "" << 12.0 << 7.5 << true << "Intro (7.5 s)";
        // 2.04 is shown as 2.0: the number has one decimal place. The still picture has length 0,
        // so the value can come only from the display time.
        QTest::newRow("eine Nachkommastelle") << Medientyp::Standbild << "Bild" << "" << 0.0 << 2.04 << true << "Bild (2.0 s)";
        QTest::newRow("ohne Dauer") << Medientyp::Audio << "Lied.mp3" << "" << 0.0 << 0.0 << true << "Lied.mp3";
        QTest::newRow("eigener Name") << Medientyp::Standbild << "IMG_0001" << "Willkommen" << 0.0 << 0.0 << true << "Willkommen";
        // A name of blanks counts as no name, so the title of the medium is shown.
        QTest::newRow("Name aus Leerzeichen") << Medientyp::Standbild << "IMG_0001" << "   " << 0.0 << 0.0 << true << "IMG_0001";
        QTest::newRow("Bibel") << Medientyp::Bibeltext << "Joh 3,16" << "" << 0.0 << 0.0 << true << "Bibel: Joh 3,16";
        QTest::newRow("Live") << Medientyp::LiveQuelle << "Kamera" << "" << 0.0 << 0.0 << true << "Live: Kamera";
        QTest::newRow("Lied") << Medientyp::Liedtext << "Großer Gott" << "" << 0.0 << 0.0 << true << "Lied: Großer Gott";
        QTest::newRow("Vermeldung") << Medientyp::Vermeldung << "Kollekte" << "" << 0.0 << 0.0 << true << "Info: Kollekte";
        QTest::newRow("Termin") << Medientyp::Kalenderereignis << "Chor" << "" << 0.0 << 0.0 << true << "Termin: Chor";
        QTest::newRow("Terminuebersicht") << Medientyp::Kalenderauswahl << "Woche" << "" << 0.0 << 0.0 << true << "Termin: Woche";
        QTest::newRow("Wettbewerb") << Medientyp::Wettbewerb << "Quiz" << "" << 0.0 << 0.0 << true << "Wettbewerb: Quiz";
        // A title that already begins with the word "countdown", here in lower case, does not get
        // the prefix a second time; "Pause" in the next row does.
        QTest::newRow("Countdown im Namen") << Medientyp::Zeit << "countdown 10 min" << "" << 0.0 << 0.0 << true << "countdown 10 min";
        QTest::newRow("Countdown davor") << Medientyp::Zeit << "Pause" << "" << 0.0 << 0.0 << true << "Countdown: Pause";
        QTest::newRow("Countdown mit Dauer") << Medientyp::Zeit << "Pause" << "" << 0.0 << 300.0 << true << "Countdown: Pause (300.0 s)";
        QTest::newRow("Prefix mit eigenem Namen") << Medientyp::Liedtext << "Lied 12" << "Eingang" << 0.0 << 0.0 << true << "Lied: Eingang";
        // A name may contain text that looks like a place marker. Filling "%1 (%2 s)" by two
        // chained `arg` calls would first give "Info: 50%1 %2 (%2 s)" and then put the 4.0 into
        // the name, as "Info: 504.0 %2 (%2 s)". The expected text demands that the name stays as
        // it was entered.
        QTest::newRow("Prozent im Namen") << Medientyp::Vermeldung << "50%1 %2" << "" << 0.0 << 4.0 << true << "Info: 50%1 %2 (4.0 s)";
    }
    // The display time in a row's name is a number and a unit of the
    // interface language.
    void dauerInDerOberflaechensprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("erwartet");
        // The language decides both the decimal separator and the unit: German and Russian write a
        // comma, English a point. The unit in the Russian row is the Cyrillic letter, which looks
        // like a Latin s but compares as different.
        QTest::newRow("de") << "de" << "Intro (7,5 s)";
        QTest::newRow("en") << "en" << "Intro (7.5 s)";
        QTest::newRow("ru") << "ru" << "Intro (7,5 с)";
    }
    void dauerInDerOberflaechensprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, erwartet);
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before `setDefault`. The guard puts it back even when a QVERIFY or QCOMPARE leaves the
        // function early; otherwise the following tests would run with this row's locale.
        const QLocale vorher;
        QLocale::setDefault(QLocale(sprache));
        const auto zurueck = qScopeGuard([&] { QLocale::setDefault(vorher); });
        // Declared before the model and therefore destroyed after it, so the catalogue exists for
        // as long as the model is asked for texts.
        Sprachkatalog katalog(sprache);
        Liste l;
        const int id = l.eintrag(Medientyp::Video, QStringLiteral("Intro"), 12.0);
        QVERIFY(l.t->playlistEintragAnzeigedauerSetzen(id, 7.5));
        QVERIFY(l.t->einstellungDauerImNamenSetzen(true));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QCOMPARE(text(m, 0), erwartet);
    }

    void anzeigetext()
    {
        QFETCH(Medientyp, typ);
        QFETCH(QString, titel);
        QFETCH(QString, eigenerName);
        QFETCH(double, laenge);
        QFETCH(double, anzeigedauer);
        QFETCH(bool, dauerImNamen);
        QFETCH(QString, erwartet);
        Liste l;
        const int id = l.eintrag(typ, titel, laenge);
        QVERIFY(l.t->playlistEintragAnzeigedauerSetzen(id, anzeigedauer));
        // Written as raw SQL so that the blanks of "Name aus Leerzeichen" reach the table as they
        // are; `eintragsNamenSetzen` would trim them. The statement needs no WHERE because the
        // fresh database holds a single entry.
        if (!eigenerName.isEmpty())
            l.setzen(QStringLiteral("UPDATE playlist_eintrag SET eigener_name = '%1'").arg(eigenerName));
        QVERIFY(l.t->einstellungDauerImNamenSetzen(dauerImNamen));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(text(m, 0), erwartet);
    }

    // The entries of one song differ in their section: the row names it
    // after the title, before the duration; an own name stands alone.
    void liedeintragNenntAbschnitt_data()
    {
        QTest::addColumn<QStringList>("labels"); // of the stored sections the entry shows
        QTest::addColumn<QString>("eigenerName");
        QTest::addColumn<QString>("erwartet");
        // The expected title consists of the kind's prefix "Lied: " and the title of the media
        // object, "1 – Nun leuchtet …". The section labels follow after a dash, joined by commas
        // in their order.
        const QString titel = QStringLiteral("Lied: 1 – Nun leuchtet hell der Weihnachtsstern");
        QTest::newRow("eine Strophe") << QStringList{"Strophe 2"} << "" << titel + " – Strophe 2 (5.0 s)";
        // A section without a label adds nothing, not even a comma: "Refrain" and "" give " –
        // Refrain". If no section has a label, as in "ohne Label", the dash is left out as well.
        QTest::newRow("in Teilen gespeichert") << QStringList{"Refrain", ""} << "" << titel + " – Refrain (5.0 s)";
        QTest::newRow("zwei Abschnitte") << QStringList{"Strophe 1", "Refrain"} << ""
                                         << titel + " – Strophe 1, Refrain (5.0 s)";
        QTest::newRow("ohne Label") << QStringList{""} << "" << titel + " (5.0 s)";
        // An own name replaces the title and the sections together, while the prefix and the
        // duration stay: "Lied: Eingang (5.0 s)".
        QTest::newRow("eigener Name") << QStringList{"Strophe 2"} << "Eingang" << "Lied: Eingang (5.0 s)";
    }
    void liedeintragNenntAbschnitt()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, eigenerName);
        QFETCH(QString, erwartet);
        Liste l;
        const int buch = l.t->liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
        LiedInfo lied;
        lied.titel = QStringLiteral("Nun leuchtet hell der Weihnachtsstern");
        const int liedId = l.t->liedErstellen(buch, lied);
        QVERIFY(liedId > 0);
        for (int i = 0; i < labels.size(); ++i) {
            LiedAbschnittInfo a;
            a.reihenfolge = i;
            a.label = labels.at(i);
            a.text = QStringLiteral("Zeile %1").arg(i);
            QVERIFY(l.t->liedAbschnittErstellen(liedId, a));
        }
        // The media object is made with `medium` and not with `eintrag`, because its song
        // selection has to be filled before the entry is added and the model loads it.
        const int objekt = medium(l.t.db(), l.s, Medientyp::Liedtext, QStringLiteral("1 – Nun leuchtet hell der "
                                                                                     "Weihnachtsstern"));
        const int auswahl = l.t->medienobjektLaden(objekt).liedauswahlId;
        // The sections are read back because the database assigns their ids, and the selection
        // refers to those ids. The index `i` becomes the place in the selection, so "Strophe 1,
        // Refrain" also relies on the sections being returned in their stored order.
        const QList<LiedAbschnittInfo> abschnitte = l.t->liedAbschnitteLaden(liedId);
        for (int i = 0; i < abschnitte.size(); ++i)
            QVERIFY(l.t->liedauswahlAbschnittHinzufuegen(auswahl, abschnitte.at(i).id, i));
        const int id = l.t->playlistEintragHinzufuegen(l.playlist, objekt);
        QVERIFY(l.t->playlistEintragAnzeigedauerSetzen(id, 5));
        if (!eigenerName.isEmpty())
            QVERIFY(l.t->playlistEintragEigenerNameSetzen(id, eigenerName));
        QVERIFY(l.t->einstellungDauerImNamenSetzen(true));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QCOMPARE(text(m, 0), erwartet);
    }

    void gliederungstexte()
    {
        Liste l;
        // A separator ignores its label and shows the line. A placeholder without a label gets
        // "(Platzhalter)", and one with a label shows it unchanged, including the blanks around "
        // Gebet ".
        l.gliederung("trennlinie", QStringLiteral("wird nicht gezeigt"));
        l.gliederung("platzhalter");
        l.gliederung("platzhalter", QStringLiteral("  Gebet "));
        // Outline rows never get a duration, not even from a stored one.
        l.setzen(QStringLiteral("UPDATE playlist_eintrag SET anzeigedauer_sekunden = 9"));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QCOMPARE(text(m, 0), linie);
        QCOMPARE(text(m, 1), QStringLiteral("(Platzhalter)"));
        QCOMPARE(text(m, 2), QStringLiteral("  Gebet "));
    }

    // The memory-verse mark is read at every request, so the next repaint
    // follows a change made elsewhere.
    void goldenerVersFolgtDerDatenbank()
    {
        Liste l;
        l.eintrag(Medientyp::Bibeltext, QStringLiteral("Ps 23,1"));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QCOMPARE(text(m, 0), QStringLiteral("Bibel: Ps 23,1"));
        // Written past the model and followed by no reload, so the new prefix can come only from a
        // fresh query during `data()`. A mark kept in the row would leave "Bibel:" standing here.
        l.setzen(QStringLiteral("UPDATE versauswahl SET ist_goldener_vers = 1"));
        QCOMPARE(text(m, 0), QStringLiteral("Goldener Vers: Ps 23,1"));
        l.setzen(QStringLiteral("UPDATE versauswahl SET ist_goldener_vers = 0"));
        QCOMPARE(text(m, 0), QStringLiteral("Bibel: Ps 23,1"));
    }

    // Apart from the memory-verse mark the rows are the snapshot of the last
    // reload plus the model's own edits.
    void momentaufnahme()
    {
        Liste l;
        l.eintrag(Medientyp::Standbild, QStringLiteral("alt"));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        // Two changes the model has not been told of, a new title and an additional row. Both have
        // to stay invisible until `neuLaden`, or the row count would differ from what attached
        // views have been told.
        l.setzen(QStringLiteral("UPDATE medienobjekt SET titel = 'neu'"));
        l.gliederung("trennlinie");
        QCOMPARE(text(m, 0), QStringLiteral("alt"));
        QCOMPARE(m.rowCount(), 1);
        m.neuLaden();
        QCOMPARE(text(m, 0), QStringLiteral("neu"));
        QCOMPARE(m.rowCount(), 2);
        // With -1 no playlist is chosen and the list becomes empty. `modellpruefer` makes the same
        // call under the model tester.
        m.playlistWechseln(-1);
        QCOMPARE(m.rowCount(), 0);
    }

    void tooltip_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<Medientyp>("typ");
        QTest::addColumn<QString>("eigenerName");
        QTest::addColumn<QString>("notiz");
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<QString>("erwartet");   // empty: no tooltip

        // The reason for a hidden module takes the place of everything else: the first row has an
        // own name and a note, and neither appears in its tooltip.
        const QString ausgeblendet = QStringLiteral("Das Modul „Live-Quelle“ ist in den Einstellungen ausgeblendet.");
        QTest::newRow("ausgeblendet") << "medium" << Medientyp::LiveQuelle << "Kamera 2" << "Notiz" << "" << ausgeblendet;
        // A separator's note is left out of the tooltip, while a placeholder's note is shown
        // trimmed on a second line: "  Licht aus \n" becomes "Notiz: Licht aus".
        QTest::newRow("Trennlinie") << "trennlinie" << Medientyp::Unbekannt << "" << "Notiz" << ""
                                    << "Trennlinie – wird bei der Wiedergabe übersprungen";
        QTest::newRow("Platzhalter blau") << "platzhalter" << Medientyp::Unbekannt << "" << "" << "blau"
                                          << "Platzhalter (Textfarbe: Blau) – wird bei der Wiedergabe übersprungen";
        QTest::newRow("Platzhalter ohne Farbe mit Notiz") << "platzhalter" << Medientyp::Unbekannt << "" << "  Licht aus \n" << ""
                                                          << "Platzhalter – wird bei der Wiedergabe übersprungen\nNotiz: Licht aus";
        // Colour keys are case-sensitive. "Rot" is not a known key, so the tooltip reads as if no
        // colour were set. Such a value gets into the table here by direct SQL;
        // `eintragsTextfarbeSetzen` refuses it.
        QTest::newRow("Platzhalter fremde Farbe") << "platzhalter" << Medientyp::Unbekannt << "" << "" << "Rot"
                                                  << "Platzhalter – wird bei der Wiedergabe übersprungen";
        QTest::newRow("eigener Name und Notiz") << "medium" << Medientyp::Video << "Vorspann" << " leise " << ""
                                                << "Eigener Name. Ursprünglich: Titel\nNotiz: leise";
        QTest::newRow("nur Notiz") << "medium" << Medientyp::Video << "" << "leise" << "" << "Notiz: leise";
        QTest::newRow("Name aus Leerzeichen") << "medium" << Medientyp::Video << "  " << "" << "" << "";
        QTest::newRow("Notiz aus Leerzeichen") << "medium" << Medientyp::Video << "" << "   " << "" << "";
        QTest::newRow("sichtbarer Wettbewerb") << "medium" << Medientyp::Wettbewerb << "" << "" << "" << "";
    }
    void tooltip()
    {
        QFETCH(QString, art);
        QFETCH(Medientyp, typ);
        QFETCH(QString, eigenerName);
        QFETCH(QString, notiz);
        QFETCH(QString, farbe);
        QFETCH(QString, erwartet);
        Liste l;
        // The pointer from `qPrintable` is valid only until the end of this statement, which is
        // enough because `gliederung` converts it to a QString at once.
        const int id = art == QLatin1String("medium") ? l.eintrag(typ, QStringLiteral("Titel"))
                                                      : l.gliederung(qPrintable(art));
        QVERIFY(id > 0);
        // Bound values reach the columns unchanged, including blanks, the line break and the
        // unknown colour key, without passing through the checks and trimming of the model's
        // setters.
        QSqlQuery q(l.s.verbindung());
        q.prepare(QStringLiteral("UPDATE playlist_eintrag SET eigener_name = :n, notiz = :t, textfarbe = :f"));
        q.bindValue(QStringLiteral(":n"), eigenerName);
        q.bindValue(QStringLiteral(":t"), notiz);
        q.bindValue(QStringLiteral(":f"), farbe);
        QVERIFY(q.exec());
        // The live source is hidden for every row of the table, so the remaining rows also show
        // that hiding one module leaves the tooltips of other kinds as they are.
        QVERIFY(l.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        const QVariant tipp = m.data(m.index(0), Qt::ToolTipRole);
        // An empty expected text means that no tooltip may exist at all. Comparing the strings
        // alone would also accept a valid but empty variant.
        QCOMPARE(tipp.isValid(), !erwartet.isEmpty());
        QCOMPARE(tipp.toString(), erwartet);
    }

    // Fonts and colours tell skipped and outline rows apart.
    void schriftUndFarbe()
    {
        Liste l;
        // The row numbers below follow this order: 0 the hidden competition, 1 the separator, 2
        // the blue placeholder, 3 a placeholder without a colour, 4 the video and 5 the live
        // source. Inserting an entry shifts every check that follows.
        l.eintrag(Medientyp::Wettbewerb, QStringLiteral("Quiz"));
        l.gliederung("trennlinie");
        l.gliederung("platzhalter", QString(), QStringLiteral("blau"));
        l.gliederung("platzhalter");
        l.eintrag(Medientyp::Video, QStringLiteral("Film"));
        l.eintrag(Medientyp::LiveQuelle, QStringLiteral("Kamera"));
        QVERIFY(l.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, false));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);

        const auto schrift = [&m](int zeile) { return m.data(m.index(zeile), Qt::FontRole); };
        const auto farbe = [&m](int zeile) { return m.data(m.index(zeile), Qt::ForegroundRole); };

        QVERIFY(schrift(0).value<QFont>().strikeOut());
        QCOMPARE(farbe(0).value<QColor>(), QColor(0x9E, 0x9E, 0x9E));
        QCOMPARE(schrift(1).value<QFont>().weight(), QFont::Bold);
        QVERIFY(!schrift(1).value<QFont>().italic());
        QCOMPARE(farbe(1).value<QColor>(), QColor(0xE6, 0x8A, 0x00));
        QVERIFY(schrift(2).value<QFont>().italic());
        QCOMPARE(schrift(2).value<QFont>().weight(), QFont::Bold);
        QCOMPARE(farbe(2).value<QColor>(), QColor(QStringLiteral("#1565C0")));
        QCOMPARE(farbe(3).value<QColor>(), QColor(0x2E, 0x7D, 0x32));
        // A played medium and a visible live source are drawn as usual.
        for (int zeile : {4, 5}) {
            // An invalid variant leaves the font and the colour to the view; returning a default
            // font or a colour instead would override them.
            QVERIFY(!schrift(zeile).isValid());
            QVERIFY(!farbe(zeile).isValid());
        }
        // Two questions are kept apart. `istUebersprungenesModul` is true for the entry whose
        // module is hidden, whereas the separator is skipped too, but for the reason `KeinMedium`.
        // The video has no reason at all, which depends on the real file written by `eintrag`.
        QVERIFY(m.istUebersprungenesModul(m.eintragBeiIndex(0)));
        QCOMPARE(m.uebersprunggrund(m.eintragBeiIndex(0)), PlaylistLogik::Uebersprunggrund::ModulAusgeblendet);
        QVERIFY(!m.istUebersprungenesModul(m.eintragBeiIndex(1)));
        QCOMPARE(m.uebersprunggrund(m.eintragBeiIndex(1)), PlaylistLogik::Uebersprunggrund::KeinMedium);
        QVERIFY(m.nichtZeigbarGrund(m.eintragBeiIndex(4)).isEmpty());

        // The skin's colours replace the defaults, announced once.
        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
        // The colours apply in the order hidden module, separator, placeholder. A placeholder's
        // own colour key is stronger: row 2 keeps #1565C0 while row 3 turns blue. One signal
        // covers rows 0 to 5 and names the foreground role alone; setting the same three colours
        // again sends nothing.
        m.zeilenFarbenSetzen(Qt::red, Qt::green, Qt::blue);
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(geaendert[0][0].toModelIndex().row(), 0);
        QCOMPARE(geaendert[0][1].toModelIndex().row(), 5);
        QCOMPARE(geaendert[0][2].value<QList<int>>(), QList<int>{Qt::ForegroundRole});
        QCOMPARE(farbe(0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(farbe(1).value<QColor>(), QColor(Qt::green));
        QCOMPARE(farbe(2).value<QColor>(), QColor(QStringLiteral("#1565C0")));
        QCOMPARE(farbe(3).value<QColor>(), QColor(Qt::blue));
        m.zeilenFarbenSetzen(Qt::red, Qt::green, Qt::blue);
        QCOMPARE(geaendert.size(), 1);
    }

    // A file that goes while the list is open is struck through with the
    // reason as soon as the system reports it, without the list being read
    // again; the other rows stay as they are.
    void dateiGehtWaehrendOffen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("deleted") << QStringLiteral("loeschen");
        QTest::newRow("moved away") << QStringLiteral("verschieben");
        QTest::newRow("folder removed") << QStringLiteral("ordner");
    }
    void dateiGehtWaehrendOffen()
    {
        QFETCH(QString, weg);
        Liste l;
        QVERIFY(l.eintrag(Medientyp::Video, QStringLiteral("Film")) > 0);
        QVERIFY(l.eintrag(Medientyp::Standbild, QStringLiteral("Bild")) > 0);
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        const auto durchgestrichen = [&m](int zeile) {
            // For a row without a special font the variant is invalid and gives a default QFont,
            // which is not struck out, so the lambda works for ordinary rows as well.
            return m.data(m.index(zeile), Qt::FontRole).value<QFont>().strikeOut();
        };
        QVERIFY(!durchgestrichen(0));
        QVERIFY(!durchgestrichen(1));
        const QString film = l.dateien.filePath(QStringLiteral("Film"));
        if (weg == QLatin1String("loeschen")) {
            QVERIFY(QFile::remove(film));
        } else if (weg == QLatin1String("verschieben")) {
            // After renaming, the file still exists in the same folder, but nothing lies under the
            // stored path any more, and for the row that is the same as a deletion.
            QVERIFY(QFile::rename(film, l.dateien.filePath(QStringLiteral("Film verschoben"))));
        } else {
            // The picture is removed before the folder with the film, so by the time row 0 is seen
            // struck through, the file of row 1 is gone as well.
            QVERIFY(QFile::remove(l.dateien.filePath(QStringLiteral("Bild"))));
            QVERIFY(QDir(l.dateien.path()).removeRecursively());
        }
        // The report of the file's loss arrives through the event loop, which QTRY_VERIFY keeps
        // running until the condition holds or its time is up. A plain QVERIFY would look before
        // the report could be delivered.
        QTRY_VERIFY(durchgestrichen(0));
        QVERIFY2(m.data(m.index(0), Qt::ToolTipRole).toString().contains(QStringLiteral("Die Datei liegt nicht mehr unter")),
                 qPrintable(m.data(m.index(0), Qt::ToolTipRole).toString()));
        // The picture's row may be struck through only when the folder went; after deleting or
        // moving the film it has to stay as it was.
        QCOMPARE(durchgestrichen(1), weg == QLatin1String("ordner"));
    }

    // A hidden module's rows return to normal once the setting is read again.
    void modulSichtbarkeit()
    {
        Liste l;
        l.eintrag(Medientyp::LiveQuelle, QStringLiteral("Kamera"));
        QVERIFY(l.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QVERIFY(m.data(m.index(0), Qt::FontRole).value<QFont>().strikeOut());

        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
        // Reading the setting again without a change must not send a signal. After the setting has
        // been written, the second call reports the three roles that depend on visibility; writing
        // to the database alone does not tell the model.
        m.modulSichtbarkeitNeuLaden();
        QCOMPARE(geaendert.size(), 0);
        QVERIFY(l.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, true));
        m.modulSichtbarkeitNeuLaden();
        QCOMPARE(geaendert.size(), 1);
        QList<int> rollen = geaendert[0][2].value<QList<int>>();
        // The order of the roles inside the signal is left open, so they are sorted before
        // comparing. By value, the tooltip role comes before the font role and the font role
        // before the foreground role.
        std::sort(rollen.begin(), rollen.end());
        QCOMPARE(rollen, (QList<int>{Qt::ToolTipRole, Qt::FontRole, Qt::ForegroundRole}));
        QVERIFY(!m.data(m.index(0), Qt::FontRole).isValid());
        QVERIFY(!m.data(m.index(0), Qt::ForegroundRole).isValid());
        QVERIFY(!m.data(m.index(0), Qt::ToolTipRole).isValid());
    }

    // The switch is read from the settings and written back when it changes.
    void dauerImNamen()
    {
        Liste l;
        l.eintrag(Medientyp::Video, QStringLiteral("Intro"), 12);
        QVERIFY(l.t->einstellungDauerImNamenSetzen(false));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QCOMPARE(text(m, 0), QStringLiteral("Intro"));
        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
        // Setting the value already in force sends nothing. Switching it on reports the display
        // role alone, because the duration is merely part of the shown name, and stores the
        // setting, which the last line reads back.
        m.dauerImNamenSetzen(false);
        QCOMPARE(geaendert.size(), 0);
        m.dauerImNamenSetzen(true);
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(geaendert[0][2].value<QList<int>>(), QList<int>{Qt::DisplayRole});
        QCOMPARE(text(m, 0), QStringLiteral("Intro (12.0 s)"));
        QVERIFY(l.t->einstellungDauerImNamen());
    }

    // --- roles, flags and icons -----------------------------------------------

    void rollen()
    {
        Liste l;
        const int video = l.eintrag(Medientyp::Video, QStringLiteral("Intro"), 12, QStringLiteral("/t/intro.png"));
        const int trenner = l.gliederung("trennlinie");
        QVERIFY(l.t->playlistEintragAnzeigedauerSetzen(video, 4));
        QVERIFY(l.t->playlistEintragEigenerNameSetzen(video, QStringLiteral("Vorspann")));
        QVERIFY(l.t->playlistEintragNotizSetzen(video, QStringLiteral(" leise ")));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);

        const QHash<int, QByteArray> namen = m.roleNames();
        // The names replace Qt's standard set instead of adding to it, which is why the display
        // role has none. Seven are given, for 257 to 262 and for 265; the own name (263) and the
        // note (264) can be read through `data()` but have no role name.
        QCOMPARE(namen.size(), 7);
        QCOMPARE(namen.value(257), QByteArray("eintragId"));
        QCOMPARE(namen.value(258), QByteArray("medienobjektId"));
        QCOMPARE(namen.value(259), QByteArray("medientyp"));
        QCOMPARE(namen.value(260), QByteArray("thumbnailPfad"));
        QCOMPARE(namen.value(261), QByteArray("anzeigedauer"));
        QCOMPARE(namen.value(262), QByteArray("standardDauer"));
        QCOMPARE(namen.value(265), QByteArray("dateipfad"));
        QVERIFY(!namen.contains(Qt::DisplayRole));

        const QModelIndex i = m.index(0);
        // The roles are written as plain numbers on purpose of the comparison: renumbering the
        // enum would change both sides if its constants stood here, and the shift would go
        // unnoticed.
        QCOMPARE(m.data(i, 257).toInt(), video);
        QCOMPARE(m.data(i, 258).toInt(), m.eintragBeiIndex(0).medienobjektId);
        QCOMPARE(m.data(i, 259).toString(), QStringLiteral("Video"));
        QCOMPARE(m.data(i, 260).toString(), QStringLiteral("/t/intro.png"));
        QCOMPARE(m.data(i, 261).toDouble(), 4.0);
        // The two durations remain separate values. The display time set above is 4, while the
        // standard duration still gives the medium's length of 12.
        QCOMPARE(m.data(i, 262).toDouble(), 12.0);
        QCOMPARE(m.data(i, 263).toString(), QStringLiteral("Vorspann"));
        QCOMPARE(m.data(i, 264).toString(), QStringLiteral(" leise "));
        QCOMPARE(m.data(i, 265).toString(), l.dateien.filePath(QStringLiteral("Intro")));
        const QModelIndex t = m.index(1);
        QCOMPARE(m.data(t, 257).toInt(), trenner);
        // An outline row has no media object and reports -1 for it, so a caller has to expect that
        // value before using the id to look something up.
        QCOMPARE(m.data(t, 258).toInt(), -1);
        QCOMPARE(m.data(t, 261).toDouble(), 0.0);

        // 256 and 266 lie directly outside the range 257 to 265 and check its borders; the others
        // are standard roles the model does not serve.
        for (int rolle : {int(Qt::EditRole), int(Qt::BackgroundRole), int(Qt::StatusTipRole), 256, 266})
            QVERIFY2(!m.data(i, rolle).isValid(), qPrintable(QString::number(rolle)));
        QVERIFY(!m.data(m.index(2), Qt::DisplayRole).isValid());
        QVERIFY(!m.data(QModelIndex(), 257).isValid());
        QCOMPARE(m.rowCount(i), 0);
        QCOMPARE(m.rowCount(), 2);

        // Rows can be dragged and also accept drops. The invalid index stands for the list itself
        // and accepts drops too, and the only action offered is a move. A valid parent has no
        // rows, since the list is flat.
        QCOMPARE(m.flags(i), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                                 | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        QCOMPARE(m.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsDropEnabled));
        QCOMPARE(m.supportedDropActions(), Qt::DropActions(Qt::MoveAction));

        QCOMPARE(m.zeileFuerEintragId(trenner), 1);
        QCOMPARE(m.zeileFuerEintragId(4711), -1);
        QCOMPARE(m.eintragBeiIndex(1).id, trenner);
        QCOMPARE(m.eintragBeiIndex(-1).id, -1);
    }

    // One icon per media object, kept until the next reload.
    void vorschaubilder()
    {
        Liste l;
        const QString pfad = QDir(l.t.ordner()).filePath(QStringLiteral("vorschau.png"));
        QImage bild(16, 16, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        QVERIFY(bild.save(pfad));
        // One media object is used by two entries, so rows 0 and 1 have to share its picture.
        // `eintrag` would create an object for each row.
        const int mo = medium(l.t.db(), l.s, Medientyp::Standbild, QStringLiteral("Bild"), 0, pfad);
        QVERIFY(l.t->playlistEintragHinzufuegen(l.playlist, mo) > 0);
        QVERIFY(l.t->playlistEintragHinzufuegen(l.playlist, mo) > 0);
        l.eintrag(Medientyp::Audio, QStringLiteral("ohne Vorschau"));
        l.gliederung("platzhalter");
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);

        const auto symbol = [&m](int zeile) { return m.data(m.index(zeile), Qt::DecorationRole); };
        const QIcon erstes = symbol(0).value<QIcon>();
        QVERIFY(!erstes.isNull());
        QVERIFY(!erstes.pixmap(16, 16).isNull());
        // Equal cache keys mean that both QIcon values share the same data, so the picture was not
        // loaded a second time. After `neuLaden` the key differs, which shows that the icon was
        // built anew.
        QCOMPARE(symbol(1).value<QIcon>().cacheKey(), erstes.cacheKey());
        QCOMPARE(symbol(0).value<QIcon>().cacheKey(), erstes.cacheKey());
        QVERIFY(!symbol(2).isValid());
        QVERIFY(!symbol(3).isValid());
        m.neuLaden();
        QVERIFY(symbol(0).value<QIcon>().cacheKey() != erstes.cacheKey());
    }

    // A medium's card replaced in the catalogue by its picture: each of its
    // rows shows the new one at once, the other rows and the row count stay.
    void vorschaubildErneuert()
    {
        Liste l;
        const auto bildDatei = [&l](const char* name, Qt::GlobalColor farbe) {
            const QString pfad = QDir(l.t.ordner()).filePath(QString::fromLatin1(name));
            QImage bild(16, 16, QImage::Format_RGB32);
            bild.fill(farbe);
            // A lambda with a return value cannot use QVERIFY, so a failed save is passed on as an
            // empty path and checked by the caller.
            return bild.save(pfad) ? pfad : QString();
        };
        const QString karte = bildDatei("karte.png", Qt::darkCyan);
        const QString neu = bildDatei("neu.png", Qt::red);
        QVERIFY(!karte.isEmpty() && !neu.isEmpty());
        const int video = medium(l.t.db(), l.s, Medientyp::Video, QStringLiteral("Clip"), 30, karte);
        QVERIFY(l.t->playlistEintragHinzufuegen(l.playlist, video) > 0);
        // The audio row separates the two video rows 0 and 2. One signal range over both would
        // include a row that has not changed, hence the two signals expected below.
        l.eintrag(Medientyp::Audio, QStringLiteral("Lied"));
        QVERIFY(l.t->playlistEintragHinzufuegen(l.playlist, video) > 0);
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        const auto farbe = [&m](int zeile) {
            return m.data(m.index(zeile), Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage().pixelColor(8, 8);
        };
        // This request also puts the old icon into the model's store. Without it the later check
        // for red would pass even if an icon already loaded were never replaced.
        QCOMPARE(farbe(0), QColor(Qt::darkCyan));

        l.setzen(QStringLiteral("UPDATE medienobjekt SET thumbnail_pfad = '%1' WHERE id = %2").arg(neu).arg(video));
        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
        QSignalSpy zurueckgesetzt(&m, &QAbstractItemModel::modelReset);
        // The argument is the id of the media object, not of an entry, so a single call reaches
        // both rows. The list must not be reset, because a view loses its selection and current
        // row on a reset.
        m.vorschaubildErneuern(video);
        QCOMPARE(geaendert.count(), 2);
        QCOMPARE(zurueckgesetzt.count(), 0);
        QCOMPARE(farbe(0), QColor(Qt::red));
        QCOMPARE(farbe(2), QColor(Qt::red));
        QCOMPARE(text(m, 0, PlaylistModel::ThumbnailPfadRolle), neu);
        QCOMPARE(m.rowCount(), 3);
    }

    // --- edits ------------------------------------------------------------------

    void zeilenSetzen()
    {
        Liste l;
        const int id = l.eintrag(Medientyp::Video, QStringLiteral("Intro"), 12);
        PlaylistModel m(&l.t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.playlistWechseln(l.playlist);
        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
        const auto rollen = [&geaendert]() {
            // `takeFirst` removes the signal it reads, so each call answers for the latest edit as
            // long as no other signal is waiting. That is also what lets the check at the end
            // expect an empty spy.
            QList<int> r = geaendert.takeFirst()[2].value<QList<int>>();
            std::sort(r.begin(), r.end());
            return r;
        };
        const auto gespeichert = [&l, id](const char* spalte) {
            return l.s.wert(QStringLiteral("SELECT %1 FROM playlist_eintrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id));
        };

        m.eintragsDauerSetzen(0, 7.5);
        QCOMPARE(text(m, 0), QStringLiteral("Intro (7.5 s)"));
        QCOMPARE(gespeichert("anzeigedauer_sekunden").toDouble(), 7.5);
        QCOMPARE(rollen(), (QList<int>{Qt::DisplayRole, PlaylistModel::AnzeigedauerRolle}));
        // The row keeps the value as passed; the table holds NULL.
        m.eintragsDauerSetzen(0, -2);
        // A display time of zero or less counts as none: with -2 the name falls back to the
        // medium's 12.0 seconds.
        QCOMPARE(m.eintragBeiIndex(0).anzeigedauerSekunden, -2.0);
        QVERIFY(gespeichert("anzeigedauer_sekunden").isNull());
        QCOMPARE(text(m, 0), QStringLiteral("Intro (12.0 s)"));
        // The signal of the edit with -2 has not been read; if it stayed, the next `rollen()`
        // would return its roles instead of those of the renaming.
        geaendert.clear();

        // The name is trimmed before it goes into the row and the table, while the note below
        // keeps its blanks in both and is trimmed only for the tooltip. Since the own name also
        // appears in the tooltip, that role is reported along with the shown text.
        m.eintragsNamenSetzen(0, QStringLiteral("  Vorspann  "));
        QCOMPARE(m.eintragBeiIndex(0).eigenerName, QStringLiteral("Vorspann"));
        QCOMPARE(gespeichert("eigener_name").toString(), QStringLiteral("Vorspann"));
        QCOMPARE(text(m, 0), QStringLiteral("Vorspann (12.0 s)"));
        QCOMPARE(rollen(), (QList<int>{Qt::DisplayRole, Qt::ToolTipRole, PlaylistModel::EigenerNameRolle}));

        m.eintragsNotizSetzen(0, QStringLiteral(" Licht "));
        QCOMPARE(m.eintragBeiIndex(0).notiz, QStringLiteral(" Licht "));
        QCOMPARE(gespeichert("notiz").toString(), QStringLiteral(" Licht "));
        QCOMPARE(text(m, 0, Qt::ToolTipRole), QStringLiteral("Eigener Name. Ursprünglich: Intro\nNotiz: Licht"));
        QCOMPARE(rollen(), (QList<int>{Qt::ToolTipRole, PlaylistModel::NotizRolle}));

        // Rows outside the list are ignored.
        m.eintragsDauerSetzen(1, 3);
        m.eintragsNamenSetzen(-1, QStringLiteral("x"));
        m.eintragsNotizSetzen(5, QStringLiteral("x"));
        QVERIFY(!m.eintragsTextfarbeSetzen(1, QStringLiteral("rot")));
        QCOMPARE(geaendert.size(), 0);
    }

    // The colour changes only after the database has accepted the key.
    void textfarbeSetzen()
    {
        Liste l;
        const int id = l.gliederung("platzhalter", QStringLiteral("Gebet"), QStringLiteral("blau"));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);

        // An expected warning has to be announced before the call that causes it; if it does not
        // come, the test fails. The refused key must leave the row, its colour and the signal
        // count as they were.
        QTest::ignoreMessage(QtWarningMsg, "[LMV] Textfarbe \"Rot\" nicht gesetzt: Unbekannte Textfarbe: Rot");
        QVERIFY(!m.eintragsTextfarbeSetzen(0, QStringLiteral("Rot")));
        QCOMPARE(m.eintragBeiIndex(0).textfarbe, QStringLiteral("blau"));
        QCOMPARE(m.data(m.index(0), Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#1565C0")));
        QCOMPARE(geaendert.size(), 0);

        // The key `gruen` has the same colour value as a placeholder without a key, #2E7D32. The
        // colour alone would not show that the key was taken over, so the tooltip and the stored
        // value are checked too.
        QVERIFY(m.eintragsTextfarbeSetzen(0, QStringLiteral("gruen")));
        QCOMPARE(m.data(m.index(0), Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#2E7D32")));
        QCOMPARE(text(m, 0, Qt::ToolTipRole),
                 QStringLiteral("Platzhalter (Textfarbe: Grün) – wird bei der Wiedergabe übersprungen"));
        QCOMPARE(l.s.wert(QStringLiteral("SELECT textfarbe FROM playlist_eintrag WHERE id = %1").arg(id)).toString(),
                 QStringLiteral("gruen"));
        QCOMPARE(geaendert.size(), 1);

        // A failing statement is refused the same way.
        l.setzen(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE OF textfarbe ON playlist_eintrag "
                                "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[LMV\\] Textfarbe \"rot\" nicht gesetzt: .*gesperrt")));
        QVERIFY(!m.eintragsTextfarbeSetzen(0, QStringLiteral("rot")));
        QCOMPARE(m.eintragBeiIndex(0).textfarbe, QStringLiteral("gruen"));
    }

    // --- order ----------------------------------------------------------------

    void verschieben_data()
    {
        QTest::addColumn<int>("quelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<QList<int>>("erwartet");   // indexes of a, b, c; empty: refused

        // The target is counted in the list before the move and names the row in front of which
        // the moved one lands, as `moveRows` defines it. Moving 0 to 2 puts a before c and gives
        // b, a, c; 3 stands for the end of three rows.
        QTest::newRow("erste ans Ende") << 0 << 1 << 3 << QList<int>{1, 2, 0};
        QTest::newRow("letzte an den Anfang") << 2 << 1 << 0 << QList<int>{2, 0, 1};
        QTest::newRow("mittlere ans Ende") << 1 << 1 << 3 << QList<int>{0, 2, 1};
        QTest::newRow("erste hinter die zweite") << 0 << 1 << 2 << QList<int>{1, 0, 2};
        // The targets `quelle` and `quelle + 1` both leave the row where it is. They are refused,
        // as `beginMoveRows` does not allow such a move; "letzte ans Ende" is the same case with
        // source 2 and target 3.
        QTest::newRow("auf sich selbst") << 0 << 1 << 0 << QList<int>{};
        QTest::newRow("hinter sich selbst") << 0 << 1 << 1 << QList<int>{};
        QTest::newRow("letzte ans Ende") << 2 << 1 << 3 << QList<int>{};
        QTest::newRow("Ziel jenseits") << 0 << 1 << 4 << QList<int>{};
        QTest::newRow("Ziel negativ") << 1 << 1 << -1 << QList<int>{};
        QTest::newRow("Quelle jenseits") << 3 << 1 << 0 << QList<int>{};
        QTest::newRow("Quelle negativ") << -1 << 1 << 2 << QList<int>{};
        // Only a single row can be moved at a time. Two rows or none are refused even though the
        // target itself is valid.
        QTest::newRow("zwei Zeilen") << 0 << 2 << 3 << QList<int>{};
        QTest::newRow("keine Zeile") << 0 << 0 << 3 << QList<int>{};
    }
    void verschieben()
    {
        QFETCH(int, quelle);
        QFETCH(int, anzahl);
        QFETCH(int, ziel);
        QFETCH(QList<int>, erwartet);
        Liste l;
        // Elements in braces are evaluated from left to right, so the entries are created, and
        // numbered, in the order a, separator, c.
        const QList<int> ids{l.eintrag(Medientyp::Video, QStringLiteral("a")), l.gliederung("trennlinie"),
                             l.eintrag(Medientyp::Audio, QStringLiteral("c"))};
        PlaylistModel m(&l.t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.playlistWechseln(l.playlist);
        QSignalSpy bewegt(&m, &QAbstractItemModel::rowsMoved);

        const bool angenommen = m.moveRows(QModelIndex(), quelle, anzahl, QModelIndex(), ziel);
        QCOMPARE(angenommen, !erwartet.isEmpty());
        QList<int> neu;
        // For a refused move the original order is expected, in the model as well as in the table.
        // An accepted one sends `rowsMoved` exactly once, and the positions are 1, 2, 3 in either
        // case.
        for (int i : (erwartet.isEmpty() ? QList<int>{0, 1, 2} : erwartet))
            neu << ids[i];
        QCOMPARE(modellReihenfolge(m), neu);
        QCOMPARE(bewegt.size(), angenommen ? 1 : 0);
        QCOMPARE(l.gespeicherteReihenfolge(), neu);
        QCOMPARE(l.gespeichertePositionen(), (QList<int>{1, 2, 3}));
    }

    // A parent other than the root is refused: the list has no children.
    void verschiebenUnterElternAbgelehnt()
    {
        Liste l;
        l.eintrag(Medientyp::Video, QStringLiteral("a"));
        l.eintrag(Medientyp::Video, QStringLiteral("b"));
        PlaylistModel m(&l.t.db());
        m.playlistWechseln(l.playlist);
        // With the root as both parents this move from 0 to 2 would be valid, so the parent is the
        // sole reason for refusing it. The second call does the same with the target's parent.
        QVERIFY(!m.moveRows(m.index(0), 0, 1, QModelIndex(), 2));
        QVERIFY(!m.moveRows(QModelIndex(), 0, 1, m.index(1), 0));
    }

    // When the new order cannot be stored, the model shows the stored one.
    void verschiebenScheitert()
    {
        Liste l;
        const QList<int> ids{l.eintrag(Medientyp::Video, QStringLiteral("a")),
                             l.eintrag(Medientyp::Video, QStringLiteral("b")),
                             l.eintrag(Medientyp::Video, QStringLiteral("c"))};
        PlaylistModel m(&l.t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.playlistWechseln(l.playlist);
        // Moving a to the end makes the order b, c, a, in which a needs position 3, and the
        // trigger stops exactly that write.
        l.setzen(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE OF position ON playlist_eintrag "
                                "WHEN NEW.position = 3 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        QSignalSpy zurueckgesetzt(&m, &QAbstractItemModel::modelReset);
        QVERIFY(!m.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        // The model falls back by a reset, not by a second move. The stored positions have to be
        // the old 1, 2, 3 as well, so updates made before the failing one must not remain.
        QCOMPARE(zurueckgesetzt.size(), 1);
        QCOMPARE(modellReihenfolge(m), ids);
        QCOMPARE(l.gespeicherteReihenfolge(), ids);
        QCOMPARE(l.gespeichertePositionen(), (QList<int>{1, 2, 3}));
    }

    // Removing a row deletes it and numbers the rest 1 ... n.
    void entfernen()
    {
        Liste l;
        const QList<int> ids{l.gliederung("platzhalter"), l.eintrag(Medientyp::Video, QStringLiteral("b")),
                             l.eintrag(Medientyp::Video, QStringLiteral("c")),
                             l.eintrag(Medientyp::Video, QStringLiteral("d"))};
        PlaylistModel m(&l.t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.playlistWechseln(l.playlist);
        QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
        // Whoever hears of the removal reads the catalogue without the row.
        QList<int> beimMelden;
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, &m,
                         [&] { beimMelden = l.gespeicherteReihenfolge(); });
        m.eintragEntfernen(2);
        QCOMPARE(entfernt.size(), 1);
        QCOMPARE(beimMelden, (QList<int>{ids[0], ids[1], ids[3]}));
        QCOMPARE(modellReihenfolge(m), (QList<int>{ids[0], ids[1], ids[3]}));
        QCOMPARE(l.gespeicherteReihenfolge(), (QList<int>{ids[0], ids[1], ids[3]}));
        QCOMPARE(l.gespeichertePositionen(), (QList<int>{1, 2, 3}));
        // Three rows are left, 0 to 2, so 3 is the first number past the end. Neither this call
        // nor the one with -1 may send a signal or remove anything.
        m.eintragEntfernen(3);
        m.eintragEntfernen(-1);
        QCOMPARE(entfernt.size(), 1);
        QCOMPARE(m.rowCount(), 3);
    }

    // A whole session under the model tester: reloads, moves, removals, edits.
    void modellpruefer()
    {
        Liste l;
        // Even numbers become Bible texts and odd ones live sources, so hiding the live source
        // later affects some rows and leaves others. The durations run from 0 to 3, which includes
        // an entry without one. With the two outline rows the list has six.
        for (int i = 0; i < 4; ++i)
            l.eintrag(i % 2 ? Medientyp::LiveQuelle : Medientyp::Bibeltext, QStringLiteral("e%1").arg(i), i);
        l.gliederung("trennlinie");
        l.gliederung("platzhalter", QStringLiteral("Pause"), QStringLiteral("gelb"));
        PlaylistModel m(&l.t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.playlistWechseln(l.playlist);
        QCOMPARE(m.rowCount(), 6);
        // The last row goes to the front and then back to the end, target 6 being the position
        // after six rows. The order is the original one again, so the removal below takes the live
        // source "e1" and leaves five rows.
        QVERIFY(m.moveRows(QModelIndex(), 5, 1, QModelIndex(), 0));
        QVERIFY(m.moveRows(QModelIndex(), 0, 1, QModelIndex(), 6));
        m.eintragEntfernen(1);
        m.eintragsNamenSetzen(0, QStringLiteral("x"));
        QVERIFY(l.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false));
        m.modulSichtbarkeitNeuLaden();
        m.dauerImNamenSetzen(false);
        m.zeilenFarbenSetzen(Qt::gray, Qt::black, Qt::white);
        m.neuLaden();
        QCOMPARE(m.rowCount(), 5);
        QCOMPARE(l.gespeichertePositionen(), (QList<int>{1, 2, 3, 4, 5}));
        m.playlistWechseln(-1);
        QCOMPARE(m.rowCount(), 0);
    }
};

// Creates the application object that fonts and pixmaps need and runs the slots. The class is
// declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TstPlaylistModel)
#include "tst_playlistmodel.moc"
