// The settings window's memory-verse page and the apply step behind
// "Übernehmen" and OK: the order of every write, the language and its
// restart notice, and what the operator is told when a write fails. The
// order is observed through triggers that log every update of the settings
// row, the key overrides and the watched folders into a table of the test.

#include "database/database.h"
#include "database/goldenerversdarstellung.h"
#include "support/einstellungsfenster.h"
#include "settingswindow/einstellungendialog.h"
#include "shell/tastenbelegung.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"
#include "app/speicherplatz.h"
#include "support/geschrieben.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// An apply that must pass without any box; a box that comes is closed and
// fails the test instead of hanging it.
void stillUebernehmen(EinstellungenDialog& dialog)
{
    // The watcher has to exist before the apply starts: a modal box runs its own event loop inside
    // uebernehmen(), and nothing after that call would be reached while the box is open.
    DialogAntworten antworten;
    uebernehmen(dialog);
    // A failing QVERIFY2 returns from this helper alone; the test is recorded as failed, but its
    // caller goes on with the next line. The titles of the boxes become the failure text.
    QVERIFY2(antworten.gesehen.isEmpty(), qPrintable(antworten.titel().join(QLatin1Char(','))));
}

// Selects by the item's data instead of its label, so the choice does not hang on wording.
// findData() gives -1 for a value the box lacks, and the check stops there, because
// setCurrentIndex(-1) would quietly clear the selection.
void auswaehlen(QComboBox* auswahl, const QString& daten)
{
    const int index = auswahl->findData(daten);
    QVERIFY2(index >= 0, qPrintable(daten));
    auswahl->setCurrentIndex(index);
}

// Logs every write of the settings row (by column), of a key override (by
// action) and of a folder's active flag (by id), in the order they happen.
void schreibprotokollAnlegen(SqlSonde& sonde)
{
    // AUTOINCREMENT numbers the rows as the triggers insert them, so sorting by nr gives the order
    // of the writes. The numbers go on growing after the rows are deleted, which keeps the order
    // valid for tests that empty the log in between.
    sonde.ausfuehren(QStringLiteral("CREATE TABLE test_schreiben (nr INTEGER PRIMARY KEY AUTOINCREMENT, was TEXT)"));
    // AFTER UPDATE OF fires when the column stands in the SET list, even if its value stays the
    // same. An unchanged value that is written again is therefore logged too, which
    // reihenfolgeOhneAenderung relies on. A statement that sets five columns leaves five rows, and
    // SQLite promises no order among their triggers.
    for (const QString& spalte : sonde.spalten(QStringLiteral("einstellungen"))) {
        sonde.ausfuehren(QStringLiteral("CREATE TRIGGER test_e_%1 AFTER UPDATE OF %1 ON einstellungen BEGIN "
                                        "INSERT INTO test_schreiben (was) VALUES ('%1'); END")
                                 .arg(spalte));
    }
    // A SQLite trigger takes one event, so inserting and updating an override need a trigger of
    // their own. The entry reads the same for both, and a deleted override leaves no entry.
    for (const char* ereignis : {"INSERT", "UPDATE"}) {
        sonde.ausfuehren(QStringLiteral("CREATE TRIGGER test_t_%1 AFTER %1 ON shortcut_belegung BEGIN "
                                        "INSERT INTO test_schreiben (was) VALUES ('taste:' || NEW.aktion); END")
                                 .arg(QLatin1String(ereignis)));
    }
    // The entry carries the id, so folder 7 is logged as "quelle:7", the text that
    // erwarteteSchritte() builds for it.
    sonde.ausfuehren(QStringLiteral("CREATE TRIGGER test_q AFTER UPDATE OF aktiv ON bibliothek_quelle BEGIN "
                                    "INSERT INTO test_schreiben (was) VALUES ('quelle:' || NEW.id); END"));
}

// The triggers insert within the transaction of the write they log, so a rollback removes the log
// entries as well. An empty list after a failed apply means that nothing was kept, not that
// nothing was tried.
QStringList geschrieben(SqlSonde& sonde)
{
    return sonde.liste(QStringLiteral("SELECT was FROM test_schreiben ORDER BY nr"));
}

// Makes every write of one column fail with the driver's error.
void spalteScheitertLassen(SqlSonde& sonde, const QString& spalte, const QString& meldung)
{
    // RAISE(ABORT) stops the statement and hands the text over as its error; earlier statements of
    // the same transaction stay until someone rolls them back. The trigger carries the column in
    // its name so that a test can drop it again. The message goes into single quotes unescaped, so
    // it must not contain one itself.
    sonde.ausfuehren(QStringLiteral("CREATE TRIGGER test_fehler_%1 BEFORE UPDATE OF %1 ON einstellungen BEGIN "
                                    "SELECT RAISE(ABORT, '%2'); END")
                             .arg(spalte, meldung));
}

// The names come from the table itself, so a new column with the prefix joins the expected group
// without an edit here. The order test then fails until the apply writes that column in the same
// statement, or it is listed in `ohne`.
QStringList spaltenMitVorsilbe(SqlSonde& sonde, const QString& vorsilbe, const QStringList& ohne = {})
{
    QStringList spalten;
    for (const QString& spalte : sonde.spalten(QStringLiteral("einstellungen"))) {
        if (spalte.startsWith(vorsilbe) && !ohne.contains(spalte))
            spalten << spalte;
    }
    return spalten;
}

QStringList editierbareAktionen()
{
    QStringList ids;
    for (const Tastenbelegung::Aktion& aktion : Tastenbelegung::alleAktionen()) {
        // Actions marked `fest` are expected to get no override row, so they must not appear among
        // the expected steps.
        if (!aktion.fest)
            ids << aktion.id;
    }
    // The overrides are expected in the order of their ids. Each key is a step of its own in
    // erwarteteSchritte(), so a different order among the keys fails the comparison.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The writes of one apply as groups: one group per statement, in the order
// they must come; the columns of one statement may be logged in any order.
QList<QStringList> erwarteteSchritte(SqlSonde& sonde, const QList<int>& quellenIds, bool mitSprache)
{
    // These five columns form one statement near the end of the apply, apart from the other
    // calendar columns, which go out before the library and export settings.
    const QStringList kalenderText = {
        QStringLiteral("kalender_hintergrund_typ"),  QStringLiteral("kalender_hintergrund_farbe"),
        QStringLiteral("kalender_hintergrund_bild_pfad"), QStringLiteral("kalender_mindest_schriftgroesse_px"),
        QStringLiteral("kalender_schriftart"),
    };
    // Columns with the calendar prefix that do not belong to the large calendar statement: the
    // five above, three written singly later on, and the rest, which stand in no step at all. If
    // an apply wrote kalender_kategoriefilter, the extra entry would shift the log and fail the
    // comparison.
    const QStringList kalenderNichtImSatz = kalenderText
            + QStringList{QStringLiteral("kalender_endzeit_anzeigen"), QStringLiteral("kalender_textfarbe"),
                          QStringLiteral("kalender_ausrichtung"), QStringLiteral("kalender_kategoriefilter"),
                          // Older tile columns that nothing writes any more.
                          QStringLiteral("kalender_kachel_schatten_px"), QStringLiteral("kalender_kachel_nach_kategorie")};
    // Turns {"a", "b"} into {{"a"}, {"b"}}, so that the order between the columns is checked.
    // Columns left together in one list count as one statement, and their order among themselves
    // is ignored.
    const auto einzeln = [](const QStringList& spalten) {
        QList<QStringList> gruppen;
        for (const QString& spalte : spalten)
            gruppen << QStringList{spalte};
        return gruppen;
    };

    // The operand decides what `<<` does here: a QStringList is added as one group, while the
    // nested list from einzeln() is appended group by group. Wrapping or unwrapping a list thus
    // changes what the test demands of the order.
    QList<QStringList> s;
    s << einzeln({"ausgabe_designset", "ausgabe_designset_stimmung", "hintergrund_dateipfad",
                  "bibeltext_mindest_schriftgroesse_px", "bibeltext_schriftart", "bibeltext_textfarbe",
                  "bibeltext_textschatten", "bibeltext_referenz_kuerzel_zeigen", "bibel_kapitelstreifen",
                  "bibeltext_referenz_groesse", "bibeltext_referenz_kursiv", "bibeltext_referenz_schriftart",
                  "bibeltext_referenz_farbe", "uhr_anzeigen", "integritaet_beim_start", "modul_livequelle_sichtbar",
                  "modul_wettbewerb_sichtbar", "modul_zeit_sichtbar", "presenter_tasten"});
    // The memory-verse look is stored whole by one statement, so a failure in one of its columns
    // is reported for the look and not for the single setting.
    s << spaltenMitVorsilbe(sonde, QStringLiteral("goldenervers_"));
    s << QStringList{"sanft_ausblenden_ms"};
    s << spaltenMitVorsilbe(sonde, QStringLiteral("kalender_"), kalenderNichtImSatz);
    s << QStringList{"bibliothek_abgleich_beim_start"};
    // One step for each folder, in the order of the ids handed in. The steps are expected even if
    // no tick was changed, because an apply writes the active flag of every listed folder.
    for (const int id : quellenIds)
        s << QStringList{QStringLiteral("quelle:%1").arg(id)};
    s << spaltenMitVorsilbe(sonde, QStringLiteral("export_"));
    s << spaltenMitVorsilbe(sonde, QStringLiteral("bauchbinde_"));
    // All editable actions are expected, not just those whose keys were edited.
    for (const QString& id : editierbareAktionen())
        s << QStringList{QStringLiteral("taste:") + id};
    // The Bible text columns come in two stretches: fonts, colours and the reference at the very
    // start, alignment and background here, after the key overrides. The list follows the order of
    // the writes and not the pages of the window.
    s << einzeln({"bibeltext_ausrichtung", "bibeltext_hintergrund_typ", "bibeltext_hintergrund_farbe",
                  "bibeltext_hintergrund_bild_pfad", "liedtext_mindest_schriftgroesse_px", "liedtext_schriftart",
                  "liedtext_hintergrund_typ", "liedtext_hintergrund_farbe", "liedtext_hintergrund_bild_pfad",
                  "liedtext_textfarbe", "liedtext_ausrichtung", "liedtext_urheberzeile_anzeigen"});
    s << QStringList{"vermeldung_hintergrund_typ", "vermeldung_hintergrund_farbe", "vermeldung_hintergrund_bild_pfad",
                     "vermeldung_mindest_schriftgroesse_px", "vermeldung_schriftart"};
    s << einzeln({"vermeldung_textfarbe", "vermeldung_hoechst_schriftgroesse_px", "vermeldung_ausrichtung"});
    s << kalenderText;
    s << einzeln({"kalender_endzeit_anzeigen", "kalender_textfarbe", "kalender_ausrichtung", "uebergangseffekt_typ",
                  "standard_uebergangsdauer_ms", "uebergangseffekt_richtung", "black_screen_dateipfad"});
    // Without a change of language the column must not be written at all. It is the one step that
    // depends on the caller; a wrong flag would shift all the groups after it by one entry.
    if (mitSprache)
        s << QStringList{"sprache"};
    // The skin brings its light or dark theme along.
    s << QStringList{"erscheinungsbild", "theme"};
    s << QStringList{"reiterleiste_lage", "reiterleiste_darstellung"};
    s << einzeln({"kompaktmodus", "text_flaechenanteil_prozent", "bildschirm_auswahl_verhalten"});
    return s;
}

// Cuts the log into the sizes of the expected groups; the columns of one
// statement are compared sorted.
QList<QStringList> inSchritte(const QStringList& protokoll, const QList<QStringList>& vorlage)
{
    // With groups of one and two columns and the log a, c, b, d, the result is {a}, {b, c}, {d}.
    // Cutting by size keeps the order between statements strict while the order within a statement
    // drops out.
    QList<QStringList> gruppen;
    qsizetype i = 0;
    for (const QStringList& schritt : vorlage) {
        // mid() past the end gives a shorter or an empty list, so a log with missing writes yields
        // incomplete groups that fail the comparison instead of reading out of range.
        QStringList gruppe = protokoll.mid(i, schritt.size());
        i += schritt.size();
        gruppe.sort();
        gruppen << gruppe;
    }
    // Entries left over become one more group, so an unexpected write after the last step makes
    // the two lists differ in length.
    if (i < protokoll.size())
        gruppen << protokoll.mid(i);
    return gruppen;
}

// The counterpart to the sorting in inSchritte(): both sides need their groups sorted before they
// can be compared. The order of the groups stays as it is, and the list is taken by value so the
// caller's own copy is not changed.
QList<QStringList> sortiert(QList<QStringList> gruppen)
{
    for (QStringList& gruppe : gruppen)
        gruppe.sort();
    return gruppen;
}

// The directories are really created, below the folder of the test database, so the paths
// registered as watched folders exist on disk.
QStringList quellenOrdner(const TestDatenbank& t, int anzahl)
{
    QStringList ordner;
    for (int i = 0; i < anzahl; ++i) {
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("quelle%1").arg(i));
        QDir().mkpath(pfad);
        ordner << pfad;
    }
    return ordner;
}

// Takes the ids from the rows of the window's list, where they are stored under Qt::UserRole. The
// expected folder steps thus follow the order shown to the operator instead of an order of the
// database assumed here.
QList<int> zeilenIds(const EinstellungenDialog& dialog)
{
    QList<int> ids;
    auto* liste = teil<QListWidget>(dialog, QStringLiteral("quellenListe"));
    for (int i = 0; i < liste->count(); ++i)
        ids << liste->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

using GoldenerVersAenderung = std::function<void(EinstellungenDialog&)>;

// Presses "Übernehmen" in a process of its own, to be killed while it applies
// (tests/settingswindow/uebernehmenabbruch.cpp).
const QString uebernehmenabbruch = QStringLiteral(LUMENVIA_UEBERNEHMENABBRUCH);

// Every stored value an apply writes: the settings row column by column, the
// key overrides and the folders' active flags.
QStringList einstellungsstand(const QString& pfad)
{
    // After a killed apply the catalogue is read here for the first time again. SQLite leaves out
    // a transaction that was never committed, so the result is the state the next start of the
    // program would find.
    SqlSonde s(pfad);
    QStringList stand;
    // quote() keeps apart what would look alike as plain text: NULL, the empty string '' and a
    // number against the same digits as text. A column that changed from NULL to '' therefore
    // counts as a difference.
    for (const QString& spalte : s.spalten(QStringLiteral("einstellungen")))
        stand << spalte + QLatin1Char('=') + s.wert(QStringLiteral("SELECT quote(%1) FROM einstellungen").arg(spalte)).toString();
    // Both lists are sorted by a fixed key, so two states can be compared with == whatever order
    // the rows were written in.
    stand << s.liste(QStringLiteral("SELECT aktion || '=' || tastenkombination FROM shortcut_belegung ORDER BY aktion"));
    stand << s.liste(QStringLiteral("SELECT id || ':' || aktiv FROM bibliothek_quelle ORDER BY id"));
    return stand;
}

// The offscreen platform lets the helper run without a display. XDG_CONFIG_HOME points into the
// temporary folder, so settings that Qt keeps there on Linux stay apart from those of the user
// running the tests.
QProcessEnvironment abbruchUmgebung(const QString& ordner)
{
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    u.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(ordner).filePath(QStringLiteral("config")));
    return u;
}

// Runs the helper on `pfad` to its end.
bool abbruchDurchlaufen(const QString& pfad, const QString& modus)
{
    QProcess p;
    p.setProcessEnvironment(abbruchUmgebung(QFileInfo(pfad).absolutePath()));
    p.start(uebernehmenabbruch, {pfad, modus});
    // The order of the conditions counts: the exit status and code mean something only once the
    // process has ended. A process that could not start, ran longer than 120000 ms, crashed or
    // reported an error gives false; after a timeout the destructor of QProcess kills the child.
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A catalogue with two watched folders, copied as often as a test needs.
QString vorlageAnlegen(const QString& ordner)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("vorlage.sqlite3"));
    Database db(pfad);
    // An empty path stands for a catalogue that could not be opened; the callers check for it
    // before they make copies.
    if (!db.oeffnen())
        return {};
    for (int i = 0; i < 2; ++i) {
        const QString quelle = QDir(ordner).filePath(QStringLiteral("quelle%1").arg(i));
        QDir().mkpath(quelle);
        GESCHRIEBEN(db.bibliotheksQuelleHinzufuegen(quelle));
    }
    // The Database object ends with this function, so it is gone before kopie() takes the first
    // copy.
    return pfad;
}

QString kopie(const QString& vorlage, const QString& name)
{
    // Copies the database file alone, without a journal beside it, so nothing may be writing to
    // the template at that time. QFile::copy() does not overwrite, which is why the callers use a
    // new name for each copy; a failed copy gives an empty path.
    const QString ziel = QDir(QFileInfo(vorlage).absolutePath()).filePath(name);
    return QFile::copy(vorlage, ziel) ? ziel : QString();
}

} // namespace

Q_DECLARE_METATYPE(GoldenerVersDarstellung)

class TstEinstellungenUebernehmen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings object without arguments finds its store through these two names. They must
        // be set before init() runs, since its clear() would otherwise empty a different store.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_einstellungenuebernehmen"));
    }

    // Qt Test calls this before each test function and before each row of its data, so nothing
    // kept in QSettings passes from one to the next. The settings row itself lives in the
    // catalogue and is not touched here.
    void init() { QSettings().clear(); }

    // --- Memory-verse page -------------------------------------------------------

    void goldenerVersMitVorgaben()
    {
        // A fresh catalogue is checked twice: first that the page shows the defaults, then that an
        // apply without a lasting edit stores just these values.
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::GoldenerVers);
        QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("goldenerVersMindestgroesse"))->value(), 32);
        // The colour is read from the label's style sheet, which is compared as text, so letter
        // case counts. A default appears as written in the catalogue, #FFFFFF, while a colour
        // picked in the chooser appears in lower case, as goldenerVersFarbwahl shows.
        QCOMPARE(teil<QLabel>(dialog, QStringLiteral("goldenerVersTextfarbeFeld"))->styleSheet(),
                 QStringLiteral("background-color:#FFFFFF;"));
        QCOMPARE(teil<QLabel>(dialog, QStringLiteral("goldenerVersLinienfarbeFeld"))->styleSheet(),
                 QStringLiteral("background-color:#FFC107;"));
        QCOMPARE(teil<QLabel>(dialog, QStringLiteral("goldenerVersHintergrundFarbeFeld"))->styleSheet(),
                 QStringLiteral("background-color:#000000;"));
        QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("goldenerVersHintergrundArt"))->currentText(),
                 QStringLiteral("Kein eigener Hintergrund (Schwarz)"));
        QVERIFY(teil<QLineEdit>(dialog, QStringLiteral("goldenerVersBild"))->text().isEmpty());
        QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("goldenerVersReferenzGroesse"))->currentText(),
                 QStringLiteral("Kleiner als der Vers (Vorgabe)"));
        QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzSchriftWieVers"))->isChecked());
        // While the reference follows the verse, its own font and colour choosers are locked, so
        // no value can be picked that the apply would then drop.
        QVERIFY(!teil<QFontComboBox>(dialog, QStringLiteral("goldenerVersReferenzSchrift"))->isEnabled());
        QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzFarbeWieVers"))->isChecked());
        QVERIFY(!teil<QPushButton>(dialog, QStringLiteral("goldenerVersReferenzFarbeKnopf"))->isEnabled());
        QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzKursiv"))->isChecked());
        QCOMPARE(EinstellungenDialog::ausrichtungsWertAusGruppe(
                         teil<QWidget>(dialog, QStringLiteral("goldenerVersAusrichtung"))->findChild<QButtonGroup*>()),
                 QStringLiteral("zentriert"));

        // Unticking and ticking again enables and disables at once.
        auto* schriftWieVers = teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzSchriftWieVers"));
        schriftWieVers->setChecked(false);
        QVERIFY(teil<QFontComboBox>(dialog, QStringLiteral("goldenerVersReferenzSchrift"))->isEnabled());
        schriftWieVers->setChecked(true);
        teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzFarbeWieVers"))->setChecked(false);
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("goldenerVersReferenzFarbeKnopf"))->isEnabled());
        // Both boxes end ticked, as they began. Having been unticked for a moment must leave no
        // own font or colour behind, so the apply below has to store both as empty.
        teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzFarbeWieVers"))->setChecked(true);

        stillUebernehmen(dialog);
        GoldenerVersDarstellung erwartet;
        // The default family depends on the fonts of the machine, so the expected name is taken
        // from the font box. The check for a non-empty name below keeps two empty strings from
        // passing as equal.
        erwartet.schriftart = teil<QFontComboBox>(dialog, QStringLiteral("goldenerVersSchrift"))->currentFont().family();
        const GoldenerVersDarstellung gespeichert = t->goldenerVersDarstellung();
        QVERIFY(!gespeichert.schriftart.isEmpty());
        QCOMPARE(gespeichert.schriftart, erwartet.schriftart);
        QCOMPARE(gespeichert.mindestSchriftgroessePx, 32);
        QCOMPARE(gespeichert.textfarbe, QStringLiteral("#FFFFFF"));
        QCOMPARE(gespeichert.linienfarbe, QStringLiteral("#FFC107"));
        QCOMPARE(gespeichert.ausrichtung, QStringLiteral("zentriert"));
        QCOMPARE(gespeichert.hintergrundTyp, QStringLiteral("keiner"));
        QCOMPARE(gespeichert.hintergrundFarbe, QStringLiteral("#000000"));
        QCOMPARE(gespeichert.hintergrundBildPfad, QString());
        QCOMPARE(gespeichert.referenzGroesse, QStringLiteral("kleiner"));
        // An empty reference font or colour stands for "as the verse"; no copy of the verse's
        // value is stored. QCOMPARE treats a null and an empty QString as equal, so this does not
        // tell the two apart.
        QCOMPARE(gespeichert.referenzSchriftart, QString());
        QCOMPARE(gespeichert.referenzFarbe, QString());
        QCOMPARE(gespeichert.referenzKursiv, true);
    }

    // One stored look, one edit on the page, the look stored by the apply.
    void goldenerVersSpeichern_data()
    {
        // `vorbereitung` is the SET part of an UPDATE run before the window is built, `aenderung`
        // edits the open page, and `feld` names the member of the stored look that must equal
        // `erwartet`.
        QTest::addColumn<QString>("vorbereitung");
        QTest::addColumn<GoldenerVersAenderung>("aenderung");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QVariant>("erwartet");

        // Rows with this edit check that opening the window and applying is harmless by itself: a
        // valid stored value comes back unchanged, and one out of range comes back limited.
        const GoldenerVersAenderung nichts = [](EinstellungenDialog&) {};
        QTest::newRow("Mindestgröße 300 zeigt und speichert 200")
                << "goldenervers_mindest_schriftgroesse_px = 300" << nichts << "mindestSchriftgroessePx"
                << QVariant(200);
        QTest::newRow("Bildpfad ohne Leerraum")
                << QString() << GoldenerVersAenderung([](EinstellungenDialog& d) {
                       teil<QLineEdit>(d, QStringLiteral("goldenerVersBild"))->setText(QStringLiteral("  /bilder/vers.png \t"));
                   })
                << "hintergrundBildPfad" << QVariant(QStringLiteral("/bilder/vers.png"));
        // The spelling must survive. Passing the value through QColor::name() would turn #AbCdEf
        // into #abcdef and fail this row.
        QTest::newRow("eigene Farbe bleibt wie gelesen")
                << "goldenervers_referenz_farbe = '#AbCdEf'" << nichts << "referenzFarbe"
                << QVariant(QStringLiteral("#AbCdEf"));
        // Unticking alone picks no colour. The stored value stays empty, so the reference goes on
        // following the verse until a colour is chosen.
        QTest::newRow("Wie der Vers abgewählt ohne Farbe bleibt leer")
                << QString() << GoldenerVersAenderung([](EinstellungenDialog& d) {
                       teil<QCheckBox>(d, QStringLiteral("goldenerVersReferenzFarbeWieVers"))->setChecked(false);
                   })
                << "referenzFarbe" << QVariant(QString());
        // The opposite case: a stored own colour must be dropped when the box is ticked, not kept
        // beside it, because the empty value is what marks "as the verse".
        QTest::newRow("Wie der Vers angehakt nach eigener Farbe")
                << "goldenervers_referenz_farbe = '#123456'" << GoldenerVersAenderung([](EinstellungenDialog& d) {
                       teil<QCheckBox>(d, QStringLiteral("goldenerVersReferenzFarbeWieVers"))->setChecked(true);
                   })
                << "referenzFarbe" << QVariant(QString());
        QTest::newRow("Wie der Vers angehakt nach eigener Schrift")
                << "goldenervers_referenz_schriftart = 'Serif'" << GoldenerVersAenderung([](EinstellungenDialog& d) {
                       // The stored own font must have loaded with its chooser enabled; otherwise
                       // ticking the box would change nothing and the row would pass without
                       // testing anything. On failure QVERIFY leaves the lambda alone, and the
                       // test function runs on.
                       QVERIFY(teil<QFontComboBox>(d, QStringLiteral("goldenerVersReferenzSchrift"))->isEnabled());
                       teil<QCheckBox>(d, QStringLiteral("goldenerVersReferenzSchriftWieVers"))->setChecked(true);
                   })
                << "referenzSchriftart" << QVariant(QString());
        // The kind of background is stored although no picture path was entered; the two are
        // separate values of the look.
        QTest::newRow("Hintergrundbild gewählt")
                << QString() << GoldenerVersAenderung([](EinstellungenDialog& d) {
                       auswaehlen(teil<QComboBox>(d, QStringLiteral("goldenerVersHintergrundArt")), QStringLiteral("bild"));
                   })
                << "hintergrundTyp" << QVariant(QStringLiteral("bild"));
        QTest::newRow("Größe der Stellenangabe")
                << "goldenervers_referenz_groesse = 'groesser'" << nichts << "referenzGroesse"
                << QVariant(QStringLiteral("groesser"));
        QTest::newRow("nicht kursiv")
                << QString() << GoldenerVersAenderung([](EinstellungenDialog& d) {
                       teil<QCheckBox>(d, QStringLiteral("goldenerVersReferenzKursiv"))->setChecked(false);
                   })
                << "referenzKursiv" << QVariant(false);
    }

    void goldenerVersSpeichern()
    {
        QFETCH(QString, vorbereitung);
        QFETCH(GoldenerVersAenderung, aenderung);
        QFETCH(QString, feld);
        QFETCH(QVariant, erwartet);

        TestDatenbank t;
        // The value has to be in the row before the dialog is built, since the page must show it
        // and hand it back through the apply.
        if (!vorbereitung.isEmpty()) {
            SqlSonde sonde(t.pfad());
            sonde.ausfuehren(QStringLiteral("UPDATE einstellungen SET %1 WHERE id = 1").arg(vorbereitung));
        }
        EinstellungenDialog dialog(&t.db());
        aenderung(dialog);
        stillUebernehmen(dialog);

        const GoldenerVersDarstellung d = t->goldenerVersDarstellung();
        // Ties the names used in the data rows to the members of the look. A new row with another
        // `feld` needs an entry here: QHash::value() would give an invalid QVariant for an unknown
        // name, so the check below stops first with a clearer failure.
        const QHash<QString, QVariant> felder = {
            {QStringLiteral("mindestSchriftgroessePx"), d.mindestSchriftgroessePx},
            {QStringLiteral("hintergrundBildPfad"), d.hintergrundBildPfad},
            {QStringLiteral("hintergrundTyp"), d.hintergrundTyp},
            {QStringLiteral("referenzFarbe"), d.referenzFarbe},
            {QStringLiteral("referenzSchriftart"), d.referenzSchriftart},
            {QStringLiteral("referenzGroesse"), d.referenzGroesse},
            {QStringLiteral("referenzKursiv"), d.referenzKursiv},
        };
        QVERIFY(felder.contains(feld));
        QCOMPARE(felder.value(feld), erwartet);
        // The window has to show the limited value as well, so that the operator sees the same 200
        // that is stored in place of 300.
        if (feld == QLatin1String("mindestSchriftgroessePx"))
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("goldenerVersMindestgroesse"))->value(), 200);
    }

    void goldenerVersFarbwahl()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        // Filled by the third answer with the colour the chooser opened on. It starts out as an
        // invalid QColor, so the comparison below fails if that chooser never came.
        QColor startReferenz;
        {
            DialogAntworten antworten;
            // The answer must be queued before the click, which does not return until the modal
            // chooser is closed. Each step has its own answering object, so titel() lists the
            // boxes of that step alone.
            antworten.dann(farbe(QColor(0xAB, 0xCD, 0xEF)));
            teil<QPushButton>(dialog, QStringLiteral("goldenerVersTextfarbeKnopf"))->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Textfarbe")});
        }
        QCOMPARE(teil<QLabel>(dialog, QStringLiteral("goldenerVersTextfarbeFeld"))->styleSheet(),
                 QStringLiteral("background-color:#abcdef;"));
        {
            // Cancelling keeps the colour that was there.
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::abbrechen());
            teil<QPushButton>(dialog, QStringLiteral("goldenerVersLinienfarbeKnopf"))->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Linienfarbe")});
        }
        // The button is locked while the box is ticked, and click() on a disabled button does
        // nothing, so no chooser would open without this line.
        teil<QCheckBox>(dialog, QStringLiteral("goldenerVersReferenzFarbeWieVers"))->setChecked(false);
        {
            // Without an own colour the reference chooser starts at the verse colour.
            DialogAntworten antworten;
            antworten.dann(farbe(QColor(0x10, 0x20, 0x30), &startReferenz));
            teil<QPushButton>(dialog, QStringLiteral("goldenerVersReferenzFarbeKnopf"))->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Farbe der Stellenangabe")});
        }
        // The start colour is the #ABCDEF picked two steps earlier and not yet stored, not the
        // default white of the catalogue. The chooser must therefore take it from the open window.
        QCOMPARE(startReferenz, QColor(0xAB, 0xCD, 0xEF));
        stillUebernehmen(dialog);
        const GoldenerVersDarstellung d = t->goldenerVersDarstellung();
        // Picked colours are stored in lower case, whereas the line colour, whose chooser was
        // cancelled, keeps the default in its original spelling.
        QCOMPARE(d.textfarbe, QStringLiteral("#abcdef"));
        QCOMPARE(d.linienfarbe, QStringLiteral("#FFC107"));
        QCOMPARE(d.referenzFarbe, QStringLiteral("#102030"));
    }

    // --- Apply order ---------------------------------------------------------------

    void reihenfolgeOhneAenderung()
    {
        TestDatenbank t;
        // Three folders, so that the order of the folder steps among themselves is checked as
        // well.
        for (const QString& pfad : quellenOrdner(t, 3))
            QVERIFY(t->bibliotheksQuelleHinzufuegen(pfad) > 0);
        SqlSonde sonde(t.pfad());
        schreibprotokollAnlegen(sonde);
        // Columns for recording and time that no step in erwarteteSchritte() contains. quote()
        // matters for the joining: a single NULL would turn the whole || expression into NULL and
        // hide any change in the others.
        const QString aufnahmeUndZeit = QStringLiteral(
                "SELECT quote(aufnahme_ordner) || quote(aufnahme_geraet_id) || quote(aufnahme_geraet_name) || "
                "quote(zeit_hintergrund_typ) || quote(zeit_hintergrund_farbe) || quote(zeit_schriftgroesse_px) || "
                "quote(zeit_schriftart) || quote(zeit_textfarbe) || quote(zeit_warnfarbe) FROM einstellungen");
        sonde.ausfuehren(QStringLiteral("UPDATE einstellungen SET aufnahme_ordner = '/aufnahmen', "
                                        "zeit_textfarbe = '#ABCDEF'"));
        // The triggers logged the update above too. Without emptying the log, these entries would
        // stand before the first step of the apply.
        sonde.ausfuehren(QStringLiteral("DELETE FROM test_schreiben"));
        const QVariant vorher = sonde.wert(aufnahmeUndZeit);

        EinstellungenDialog dialog(&t.db());
        dialog.show();
        // Building and showing the window must write nothing; a control that stored its value
        // while loading would be caught here.
        QVERIFY(geschrieben(sonde).isEmpty());

        // -1 tells "the signal never came" from "it came while the log was still empty".
        int schreibzeilenBeimSignal = -1;
        QSignalSpy uebernommen(&dialog, &EinstellungenDialog::einstellungenUebernommen);
        connect(&dialog, &EinstellungenDialog::einstellungenUebernommen, this,
                [&] { schreibzeilenBeimSignal = int(geschrieben(sonde).size()); });
        DialogAntworten antworten;
        uebernehmen(dialog);

        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(uebernommen.count(), 1);
        const QList<QStringList> erwartet = erwarteteSchritte(sonde, zeilenIds(dialog), false);
        const QStringList protokoll = geschrieben(sonde);
        QCOMPARE(inSchritte(protokoll, erwartet), sortiert(erwartet));
        // As many entries at the signal as at the end means that all writes were done when it was
        // sent, so a listener that reads the settings again gets the new values.
        QCOMPARE(schreibzeilenBeimSignal, int(protokoll.size()));
        // No key was edited, yet all 23 editable actions have a row afterwards. The next line pins
        // the number of actions itself, so adding an editable action means changing both.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT count(*) FROM shortcut_belegung")).toInt(), 23);
        QCOMPARE(editierbareAktionen().size(), 23);
        QCOMPARE(sonde.wert(aufnahmeUndZeit), vorher);
    }

    void ordnerHaekchenUndAbbrechen()
    {
        TestDatenbank t;
        for (const QString& pfad : quellenOrdner(t, 2))
            QVERIFY(t->bibliotheksQuelleHinzufuegen(pfad) > 0);
        SqlSonde sonde(t.pfad());
        // The inner SELECT sorts before group_concat joins the flags, so "1,0" means the first
        // folder is active and the second is not.
        const QString aktiv = QStringLiteral("SELECT group_concat(aktiv, ',') FROM "
                                             "(SELECT aktiv FROM bibliothek_quelle ORDER BY id)");
        {
            EinstellungenDialog dialog(&t.db());
            teil<QListWidget>(dialog, QStringLiteral("quellenListe"))->item(1)->setCheckState(Qt::Unchecked);
            // Closing without an apply must lose the tick: a change in the list is held by the
            // window until it is applied. The second dialog then makes the same edit and does
            // store it.
            dialog.reject();
        }
        QCOMPARE(sonde.wert(aktiv).toString(), QStringLiteral("1,1"));
        EinstellungenDialog dialog(&t.db());
        teil<QListWidget>(dialog, QStringLiteral("quellenListe"))->item(1)->setCheckState(Qt::Unchecked);
        stillUebernehmen(dialog);
        QCOMPARE(sonde.wert(aktiv).toString(), QStringLiteral("1,0"));
    }

    void bibelReferenzfarbeWieVerstext()
    {
        TestDatenbank t;
        // The own colour is stored first so that the page opens with the box unticked; ticking it
        // must replace #123456 with the empty value.
        QVERIFY(t->einstellungBibeltextReferenzFarbeSetzen(QStringLiteral("#123456")));
        EinstellungenDialog dialog(&t.db());
        auto* wieVers = teil<QCheckBox>(dialog, QStringLiteral("referenzFarbeWieVers"));
        QVERIFY(!wieVers->isChecked());
        wieVers->setChecked(true);
        stillUebernehmen(dialog);
        QCOMPARE(t->einstellungBibeltextReferenzFarbe(), QString());
    }

    // --- Language --------------------------------------------------------------------

    void spracheZweimalUndZurueck()
    {
        TestDatenbank t;
        SqlSonde sonde(t.pfad());
        schreibprotokollAnlegen(sonde);
        EinstellungenDialog dialog(&t.db());
        dialog.show();
        auto* sprache = teil<QComboBox>(dialog, QStringLiteral("spracheAuswahl"));
        auswaehlen(sprache, QStringLiteral("en"));
        // The choice stays on "en" for both presses, and the second must write and remind again
        // although "en" is already stored. Whether the language counts as changed is thus not
        // decided by the stored value.
        for (int mal = 1; mal <= 2; ++mal) {
            DialogAntworten antworten;
            QStringList reihenfolge;
            // With `antworten` as the context object the connection ends with this pass of the
            // loop. Bound to the test object it would outlive the local variables it refers to and
            // be called again in the second pass.
            connect(&dialog, &EinstellungenDialog::einstellungenUebernommen, &antworten,
                    [&] { reihenfolge << QStringLiteral("Signal nach %1 Meldungen").arg(antworten.gesehen.size()); });
            uebernehmen(dialog);
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Neustart erforderlich")});
            QCOMPARE(antworten.gesehen.first().text,
                     QStringLiteral("Die neue Sprache wird erst nach einem Neustart der Anwendung wirksam."));
            // One box has been seen when the signal arrives, so the restart notice is closed
            // before listeners are told of the new settings.
            QCOMPARE(reihenfolge, QStringList{QStringLiteral("Signal nach 1 Meldungen")});
            // The log is not emptied between the presses, so the language stands in it once after
            // the first and twice after the second.
            QCOMPARE(geschrieben(sonde).count(QStringLiteral("sprache")), mal);
        }
        // The box came before the looks of the steps after the language.
        const QStringList protokoll = geschrieben(sonde);
        QVERIFY(protokoll.indexOf(QStringLiteral("sprache")) < protokoll.indexOf(QStringLiteral("erscheinungsbild")));
        // indexOf() finds the entries of the first press. Together the two checks place the
        // language between the black screen's file and the skin, as in erwarteteSchritte() with
        // `mitSprache` set.
        QVERIFY(protokoll.indexOf(QStringLiteral("black_screen_dateipfad")) < protokoll.indexOf(QStringLiteral("sprache")));
        QCOMPARE(t->einstellungSprache(), QStringLiteral("en"));

        // Going back to the language the window opened with counts as no change: no box, no write
        // of the column, and the "en" from the earlier presses stays stored.
        auswaehlen(sprache, QStringLiteral("de"));
        sonde.ausfuehren(QStringLiteral("DELETE FROM test_schreiben"));
        DialogAntworten antworten;
        uebernehmen(dialog);
        QVERIFY(antworten.gesehen.isEmpty());
        QVERIFY(!geschrieben(sonde).contains(QStringLiteral("sprache")));
        QCOMPARE(t->einstellungSprache(), QStringLiteral("en"));
    }

    void spracheMitOk()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        dialog.show();
        auswaehlen(teil<QComboBox>(dialog, QStringLiteral("spracheAuswahl")), QStringLiteral("ru"));
        QStringList reihenfolge;
        DialogAntworten antworten;
        // The answer notes the title before it presses OK, so the entry marks the moment the box
        // was open and can be ordered against the signal and the closing.
        antworten.dann([&](QWidget* w) {
            reihenfolge << w->windowTitle();
            DialogAntworten::standardKnopf(QMessageBox::Ok)(w);
        });
        connect(&dialog, &EinstellungenDialog::einstellungenUebernommen, this,
                [&] { reihenfolge << QStringLiteral("Signal"); });
        // finished() passes on the result of the dialog; QDialog::Accepted is 1, hence
        // "Geschlossen 1" in the expected list.
        connect(&dialog, &QDialog::finished, this, [&](int ergebnis) {
            reihenfolge << QStringLiteral("Geschlossen %1").arg(ergebnis);
        });
        knopfDruecken(dialog, QDialogButtonBox::Ok);
        QCOMPARE(reihenfolge, (QStringList{QStringLiteral("Neustart erforderlich"), QStringLiteral("Signal"),
                                           QStringLiteral("Geschlossen 1")}));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(t->einstellungSprache(), QStringLiteral("ru"));
    }

    // --- Failed writes -----------------------------------------------------------------

    void fehlgeschlagenesSchreiben_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<bool>("sprachwechsel");
        QTest::addColumn<QString>("name");

        QTest::newRow("Liedtextfarbe") << "liedtext_textfarbe" << false << "Liedtext – Textfarbe";
        QTest::newRow("Goldener Vers") << "goldenervers_textfarbe" << false << "Goldener Vers – Darstellung";
        // The language column is written only when the choice has changed, so this row needs
        // `sprachwechsel`; without it the failing trigger would never fire.
        QTest::newRow("Sprache") << "sprache" << true << "Allgemein – Sprache";
    }

    void fehlgeschlagenesSchreiben()
    {
        QFETCH(QString, spalte);
        QFETCH(bool, sprachwechsel);
        QFETCH(QString, name);

        TestDatenbank t;
        for (const QString& pfad : quellenOrdner(t, 2))
            QVERIFY(t->bibliotheksQuelleHinzufuegen(pfad) > 0);
        SqlSonde sonde(t.pfad());
        schreibprotokollAnlegen(sonde);
        spalteScheitertLassen(sonde, spalte, QStringLiteral("Spalte gesperrt"));
        const QString vorher = t->einstellungLiedtextTextfarbe();
        const int belegungenVorher = sonde.wert(QStringLiteral("SELECT count(*) FROM shortcut_belegung")).toInt();

        EinstellungenDialog dialog(&t.db());
        dialog.show();
        // Two edits that have nothing to do with the failing column. They show below that a
        // failure elsewhere keeps them from being stored but leaves them in the window.
        teil<QListWidget>(dialog, QStringLiteral("quellenListe"))->item(1)->setCheckState(Qt::Unchecked);
        teil<QCheckBox>(dialog, QStringLiteral("uhrAnzeigen"))->toggle();
        if (sprachwechsel)
            auswaehlen(teil<QComboBox>(dialog, QStringLiteral("spracheAuswahl")), QStringLiteral("en"));
        QSignalSpy uebernommen(&dialog, &EinstellungenDialog::einstellungenUebernommen);
        int meldungenBeimSignal = -1;
        DialogAntworten antworten;
        Schreibkanalzeuge kanal(t.db());
        // Counts the messages already reported when the signal comes. The expected 0 means the
        // signal goes out first, and it does so after a failed apply too.
        connect(&dialog, &EinstellungenDialog::einstellungenUebernommen, this,
                [&] { meldungenBeimSignal = int(kanal.erste.count()); });
        knopfDruecken(dialog, QDialogButtonBox::Ok);

        QCOMPARE(uebernommen.count(), 1);
        QCOMPARE(meldungenBeimSignal, 0);
        // The failure is reported through the write channel, not in a box that the dialog opens
        // itself.
        QCOMPARE(antworten.titel(), QStringList());
        QCOMPARE(kanal.erste.count(), 1);
        QCOMPARE(kanal.weitere.count(), 0);
        const QString text = kanal.erste.first().at(0).toString();
        QVERIFY(!kanal.erste.first().at(1).toBool());
        QVERIFY2(text.startsWith(QStringLiteral("Nicht gespeichert: Einstellungen\n\nFehlgeschlagen ist:\n") + name
                                 + ": "),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Spalte gesperrt")), qPrintable(text));
        // Two line breaks follow the heading and one follows "Fehlgeschlagen ist:". A second
        // failed setting on a line of its own would make it four, so this pins that a single one
        // is named.
        QCOMPARE(text.count(QLatin1Char('\n')), 3);
        // OK must not close the window after a failure, or the operator's edits would be lost with
        // it.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // One failed write undoes the whole apply: nothing of it is stored,
        // and the folder list still shows the operator's ticks.
        QCOMPARE(geschrieben(sonde), QStringList());
        // In the rows for the song text colour and the language, the overrides are due before the
        // failing step, so an unchanged count shows that rows already written were taken back. The
        // memory-verse row fails before any key is reached.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT count(*) FROM shortcut_belegung")).toInt(), belegungenVorher);
        QCOMPARE(t->einstellungLiedtextTextfarbe(), vorher);
        QCOMPARE(t->einstellungSprache(), QStringLiteral("de"));
        QCOMPARE(teil<QListWidget>(dialog, QStringLiteral("quellenListe"))->item(1)->checkState(), Qt::Unchecked);

        // With the fault gone, OK stores and closes without a word.
        sonde.ausfuehren(QStringLiteral("DROP TRIGGER test_fehler_%1").arg(spalte));
        // Needed for the restart notice in the language row. In the other rows no box comes, and
        // the answer stays unused.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        knopfDruecken(dialog, QDialogButtonBox::Ok);
        QStringList titel;
        if (sprachwechsel)
            titel << QStringLiteral("Neustart erforderlich");
        QCOMPARE(antworten.titel(), titel);
        // Still the one message from the first press, so the successful apply has reported nothing
        // further.
        QCOMPARE(kanal.erste.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // The tick removed before the failure is stored now without being set again, so the retry
        // takes its values from the window as the operator left it.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT group_concat(aktiv, ',') FROM "
                                           "(SELECT aktiv FROM bibliothek_quelle ORDER BY id)"))
                         .toString(),
                 QStringLiteral("1,0"));
    }

    // "Übernehmen" on a full disk: the settings stay old, and one message
    // through the write channel names the full disk with its folder. With
    // room again the same press stores.
    void vollerDatentraeger()
    {
        QTemporaryDir ort;
        // `ort` is declared before the disk and the database, so it is destroyed last, after both
        // have let go of the folder.
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        TestDatenbank t(platte.ordner());
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        const bool uhrVorher = t->einstellungUhrAnzeigen();
        // Filled only after the catalogue has been created and the old value read, since creating
        // the database needs room itself.
        QVERIFY(platte.fuellen());

        EinstellungenDialog dialog(&t.db());
        dialog.show();
        teil<QCheckBox>(dialog, QStringLiteral("uhrAnzeigen"))->toggle();
        {
            DialogAntworten antworten;
            Schreibkanalzeuge kanal(t.db());
            knopfDruecken(dialog, QDialogButtonBox::Apply);
            QCOMPARE(antworten.titel(), QStringList());
            QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
            // The second part of the text comes from the same function that words the message
            // about a full disk, so a change of that wording does not break this test; the heading
            // is compared literally.
            QCOMPARE(kanal.erste.first().at(0).toString(),
                     QStringLiteral("Nicht gespeichert: Einstellungen\n\n") + Speicherplatz::meldung(platte.ordner()));
        }
        QCOMPARE(t->einstellungUhrAnzeigen(), uhrVorher);

        platte.leeren();
        {
            DialogAntworten antworten;
            // The window is still open with the changed tick, so the press is repeated without a
            // new edit. Toggling again would bring back the old value and prove nothing.
            knopfDruecken(dialog, QDialogButtonBox::Apply);
            QCOMPARE(antworten.titel(), QStringList());
        }
        QCOMPARE(t->einstellungUhrAnzeigen(), !uhrVorher);
    }

    // --- Killed while applying ------------------------------------------------------

    // Killed while the restart notice is up: before the fix this was the middle
    // of the writes. The catalogue holds the old or the new settings, whole.
    void getoetetBeimNeustartHinweis()
    {
        QTemporaryDir ordner;
        const QString vorlage = vorlageAnlegen(ordner.path());
        QVERIFY(!vorlage.isEmpty());
        const QStringList alt = einstellungsstand(vorlage);
        // One copy is applied to the end, to learn what a complete new state looks like. The
        // killed copy starts from the same template, so its state can be compared with both as a
        // whole.
        const QString fertig = kopie(vorlage, QStringLiteral("fertig.sqlite3"));
        QVERIFY(abbruchDurchlaufen(fertig, QStringLiteral("sprache-ok")));
        const QStringList neu = einstellungsstand(fertig);
        // If the old and the new state were equal, the final check would pass whatever the kill
        // had done.
        QVERIFY(neu != alt);

        const QString getoetet = kopie(vorlage, QStringLiteral("getoetet.sqlite3"));
        QProcess p;
        p.setProcessEnvironment(abbruchUmgebung(ordner.path()));
        p.start(uebernehmenabbruch, {getoetet, QStringLiteral("sprache-warten")});
        QVERIFY(p.waitForStarted());
        QByteArray ausgabe;
        // The macro evaluates its expression again on each try, so every try appends the output
        // that has arrived since. Searching the collected text also finds "BOX " when it was split
        // across two reads.
        QTRY_VERIFY_WITH_TIMEOUT((ausgabe += p.readAllStandardOutput()).contains("BOX "), 60000);
        QVERIFY2(ausgabe.contains("BOX Neustart erforderlich"), ausgabe.constData());
        // On Unix kill() sends SIGKILL, so the helper gets no chance to roll back or finish its
        // writes. The wait that follows makes sure it is gone before its catalogue is read.
        p.kill();
        QVERIFY(p.waitForFinished());
        const QStringList stand = einstellungsstand(getoetet);
        QVERIFY2(stand == alt || stand == neu, qPrintable(stand.join(QLatin1Char('\n'))));
    }

    // Killed at whatever point of an apply it happens to be: every apply
    // flips the same values, so the stored state is that before the first
    // press, or that after an odd or an even number of presses - never a mix.
    void getoetetMittenImUebernehmen()
    {
        QTemporaryDir ordner;
        const QString vorlage = vorlageAnlegen(ordner.path());
        QVERIFY(!vorlage.isEmpty());
        QList<QStringList> ganze{einstellungsstand(vorlage)};
        // One round gives the state after an odd number of presses, two rounds that after an even
        // number. Later rounds repeat these two, so with the untouched template three states cover
        // any number of presses.
        for (const int runden : {1, 2}) {
            const QString fertig = kopie(vorlage, QStringLiteral("runden%1.sqlite3").arg(runden));
            QVERIFY(abbruchDurchlaufen(fertig, QStringLiteral("runden:%1").arg(runden)));
            ganze << einstellungsstand(fertig);
        }
        // Neighbouring states must differ, or a half-finished apply could go unnoticed. The first
        // and the third are not compared, because an apply also writes values that it did not
        // flip, so flipping back need not restore the template.
        QVERIFY(ganze.at(0) != ganze.at(1) && ganze.at(1) != ganze.at(2));

        for (int versuch = 0; versuch < 5; ++versuch) {
            // Each attempt gets its own copy, so it starts from the template and not from what the
            // previous kill left behind.
            const QString getoetet = kopie(vorlage, QStringLiteral("getoetet%1.sqlite3").arg(versuch));
            QProcess p;
            p.setProcessEnvironment(abbruchUmgebung(ordner.path()));
            p.start(uebernehmenabbruch, {getoetet, QStringLiteral("runden:0")});
            QVERIFY(p.waitForStarted());
            // Killed during a later press, at no chosen moment.
            const QByteArray ziel = QByteArrayLiteral("RUNDE %1").replace("%1", QByteArray::number(2 + versuch));
            QByteArray ausgabe;
            // Attempt 0 waits for "RUNDE 2", attempt 4 for "RUNDE 6". The helper runs on between
            // printing the line and being killed, so the point reached in the apply differs by
            // itself.
            QTRY_VERIFY_WITH_TIMEOUT((ausgabe += p.readAllStandardOutput()).contains(ziel), 60000);
            p.kill();
            QVERIFY(p.waitForFinished());
            const QStringList stand = einstellungsstand(getoetet);
            QVERIFY2(ganze.contains(stand), qPrintable(stand.join(QLatin1Char('\n'))));
        }
    }

    // --- As a new user would ------------------------------------------------------------

    void jedeSeiteAendernUebernehmenAbbrechen()
    {
        TestDatenbank t;
        for (const QString& pfad : quellenOrdner(t, 1))
            QVERIFY(t->bibliotheksQuelleHinzufuegen(pfad) > 0);
        const QString taste = editierbareAktionen().constFirst();
        // One control on every page, flipped from what it shows.
        const auto aendern = [&](EinstellungenDialog& d) {
            for (const char* name : {"uhrAnzeigen", "abgleichBeimStart", "exportPfadMerken", "bibeltextSchatten",
                                     "liedtextUrheberzeile", "goldenerVersReferenzKursiv"}) {
                auto* k = teil<QCheckBox>(d, QLatin1String(name));
                k->setChecked(!k->isChecked());
            }
            for (const char* name : {"sanftAusblendenDauer", "bauchbindeX", "vermeldungHoechstSchriftgroesse",
                                     "goldenerVersMindestgroesse"}) {
                auto* feld = teil<QSpinBox>(d, QLatin1String(name));
                // Steps down by one, or up if the value sits at the minimum, where stepping down
                // would be cut off and change nothing. With a minimum of 10, 10 becomes 11 and 12
                // becomes 11. Calling it twice need not bring back the first value.
                feld->setValue(feld->value() == feld->minimum() ? feld->value() + 1 : feld->value() - 1);
            }
            auto* editor = teil<QKeySequenceEdit>(d, QStringLiteral("taste_") + taste);
            // Alternates between two sequences, so the new one differs from the one shown whatever
            // was set before.
            editor->setKeySequence(editor->keySequence() == QKeySequence(Qt::CTRL | Qt::Key_F12)
                                           ? QKeySequence(Qt::CTRL | Qt::Key_F11)
                                           : QKeySequence(Qt::CTRL | Qt::Key_F12));
            auto* ordner = teil<QListWidget>(d, QStringLiteral("quellenListe"))->item(0);
            ordner->setCheckState(ordner->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        };
        // What the window shows, page by page.
        const auto zeigt = [&](EinstellungenDialog& d) {
            // Reads the same controls that `aendern` changes, as text in a fixed order, so two
            // windows can be compared as lists. A control added to one of the two lambdas belongs
            // in the other as well.
            QStringList werte;
            for (const char* name : {"uhrAnzeigen", "abgleichBeimStart", "exportPfadMerken", "bibeltextSchatten",
                                     "liedtextUrheberzeile", "goldenerVersReferenzKursiv"})
                werte << QString::number(teil<QCheckBox>(d, QLatin1String(name))->isChecked());
            for (const char* name : {"sanftAusblendenDauer", "bauchbindeX", "vermeldungHoechstSchriftgroesse",
                                     "goldenerVersMindestgroesse"})
                werte << QString::number(teil<QSpinBox>(d, QLatin1String(name))->value());
            werte << teil<QKeySequenceEdit>(d, QStringLiteral("taste_") + taste)->keySequence().toString();
            werte << QString::number(teil<QListWidget>(d, QStringLiteral("quellenListe"))->item(0)->checkState());
            return werte;
        };

        QStringList uebernommen;
        {
            EinstellungenDialog dialog(&t.db());
            const QStringList anfang = zeigt(dialog);
            aendern(dialog);
            uebernommen = zeigt(dialog);
            // Makes sure the edits reached the controls; otherwise the comparisons with the later
            // windows would pass on unchanged defaults.
            QVERIFY(uebernommen != anfang);
            stillUebernehmen(dialog);
            // Closing with reject() after an apply must not take back what was applied; the next
            // window has to show it.
            dialog.reject();
        }
        SqlSonde sonde(t.pfad());
        {
            EinstellungenDialog dialog(&t.db());
            QCOMPARE(zeigt(dialog), uebernommen);
            // The logging starts only now, after the first window's apply, so any entry found
            // later comes from the window that is cancelled.
            schreibprotokollAnlegen(sonde);
            aendern(dialog);
            dialog.reject();
        }
        QVERIFY(geschrieben(sonde).isEmpty());
        // A third window, built from the catalogue alone, shows that the cancelled edits did not
        // get through by another way than the logged writes.
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(zeigt(dialog), uebernommen);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// because a class with Q_OBJECT is defined in this .cpp file instead of a header.
QTEST_MAIN(TstEinstellungenUebernehmen)
#include "tst_einstellungenuebernehmen.moc"
