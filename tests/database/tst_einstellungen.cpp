/*
 * Checks the settings accessors of Database from two sides: a setter writes and SqlSonde reads the
 * raw column, or raw SQL writes and a getter reads. The tables vorgaben, schreibfaelle,
 * wertesaetze and rohwerte hold the cases, and zeilenAnlegen turns their positions into test rows,
 * which the slots of TstEinstellungen fetch as an index. The remaining slots cover what does not
 * fit one row, such as constraints, foreign keys, blocking triggers, transactions and whole
 * records. Where the rows leave the table as they found it, one static database serves them all;
 * where they change it, each call builds its own.
 */
#include "database/database.h"
#include "database/einstellungsspalte.h"
#include "database/textfoliendarstellung.h"
#include "database/transaktion.h"
#include "shell/skin.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using Leser = std::function<QVariant(Database&, QString*)>;
using Setzer = std::function<bool(Database&, QString*)>;
using TextSetzer = std::function<bool(Database&, const QString&, QString*)>;

// Start value for error texts. A call that succeeds must not touch its error parameter at all, so
// a getter or setter that merely clears the text fails the comparison as well.
const QString unberuehrt = QStringLiteral("unberuehrt");

// Record members as texts, so whole records compare in one QCOMPARE that
// names the differing member.
QStringList felder(const ZeitDarstellung& d)
{
    // HexArgb writes the alpha channel too, so two colours that differ only in opacity do not
    // compare as equal: QColor(0x12, 0x34, 0x56) becomes "#ff123456". The position in the list
    // identifies the member when QCOMPARE reports a differing index, so a new member is best added
    // at the end.
    return {d.hintergrundTyp, d.hintergrundFarbe.name(QColor::HexArgb), d.hintergrundBildPfad,
            QString::number(d.schriftgroessePx), d.schriftart, d.textfarbe.name(QColor::HexArgb),
            d.warnfarbe.name(QColor::HexArgb)};
}

// The flag becomes "1" or "0", which lets it sit in the same text list as the path and the two
// sizes.
QStringList felder(const ExportEinstellungen& e)
{
    return {e.ordner, QString::number(e.pfadMerken), QString::number(e.breite), QString::number(e.hoehe)};
}

// The colours of this record are plain texts and go in as they are, without a detour through
// QColor. An unusable colour name therefore stays visible in the comparison instead of turning
// into some default colour.
QStringList felder(const BauchbindeDarstellung& b)
{
    return {QString::number(b.xProzent), QString::number(b.yProzent), QString::number(b.breiteProzent),
            QString::number(b.hoeheProzent), b.hgFarbe, QString::number(b.hgDeckkraft), b.textfarbe,
            b.schriftart, QString::number(b.schriftgroesse)};
}

// Numbers become texts so that a case table can write its expected list with liste(), for example
// {"5", "2", "5"} for the ids 5, 2, 5. Order and repeated ids are kept, because the tests check
// both.
QVariant alsVariant(const QList<int>& liste)
{
    // The name texte avoids a clash with the parameter, which already hides the helper function
    // liste().
    QStringList texte;
    for (int wert : liste)
        texte << QString::number(wert);
    return texte;
}
// Wrapping the list makes the variant hold a QStringList, the same type the case tables put into
// their expected values. Two variants with different content types could compare as unequal even
// with the same texts inside.
QVariant alsVariant(const QList<QString>& liste) { return QStringList(liste); }
// Records are flattened before they go into the variant, so QVariant needs no comparison operator
// for the record types and a failure shows texts. The expected side of the tables calls felder()
// as well, which keeps both sides in one form.
QVariant alsVariant(const ZeitDarstellung& d) { return felder(d); }
QVariant alsVariant(const ExportEinstellungen& e) { return felder(e); }
QVariant alsVariant(const BauchbindeDarstellung& b) { return felder(b); }
// The overloads for int, bool and QString look trivial but are needed: leser() picks one by the
// getter's return type. With a separate bool overload a flag stays a bool in the variant and
// matches the true or false written in the tables.
QVariant alsVariant(int wert) { return wert; }
QVariant alsVariant(bool wert) { return wert; }
QVariant alsVariant(const QString& wert) { return wert; }

// Turns a pointer to a getter into a Leser. T is deduced from the getter's return type and selects
// the alsVariant overload, so the tables can mix getters with different results in one column. It
// fits only getters that take nothing but the error pointer; a getter with a further argument,
// without the error pointer or with a byte array as result is wrapped in a lambda inside the table
// instead.
template <typename T>
Leser leser(T (Database::*getter)(QString*))
{
    // Only the member pointer is captured, not a database. The same table entry can therefore run
    // against whichever database the calling test passes in.
    return [getter](Database& d, QString* f) { return alsVariant((d.*getter)(f)); };
}

// Short form for expected text lists in the tables. The C strings are read as UTF-8, and empty
// entries are kept, which the cases with "" among their words depend on.
QStringList liste(std::initializer_list<const char*> werte)
{
    QStringList texte;
    for (const char* wert : werte)
        texte << QString::fromUtf8(wert);
    return texte;
}

// The stored value in SQL notation ('text', NULL, 12), so that NULL and the
// empty text stay apart.
QString gespeichert(SqlSonde& s, const QString& spalte)
{
    // Column names cannot be bound as parameters, so the name is spliced into the statement; it
    // has to come from the tables here. Going through the probe bypasses the getters, whose
    // defaults would otherwise hide what really lies in the column. A byte array comes back in the
    // form X'...' with its bytes in hexadecimal.
    return s.wert(QStringLiteral("SELECT quote(%1) FROM einstellungen WHERE id = 1").arg(spalte)).toString();
}

// Gives the settings table columns without CHECK and NOT NULL, as a column
// added by a migration step has them; the row keeps its values.
bool ohneEinschraenkungen(SqlSonde& s)
{
    // CREATE TABLE AS SELECT copies column names and values but no constraints, defaults, keys or
    // references. The rename has to come first to free the name, and the old table may go only
    // after the copy. The chain stops at the first statement that fails, and the caller sees
    // false.
    return s.ausfuehren(QStringLiteral("ALTER TABLE einstellungen RENAME TO einstellungen_alt"))
        && s.ausfuehren(QStringLiteral("CREATE TABLE einstellungen AS SELECT * FROM einstellungen_alt"))
        && s.ausfuehren(QStringLiteral("DROP TABLE einstellungen_alt"));
}

bool sperren(SqlSonde& s, const QString& spalte)
{
    // The trigger fires as soon as an UPDATE names the column in its SET list, even if the value
    // stays the same. ABORT undoes what the statement has already changed, and the word gesperrt
    // ends up in the error text, where the tests look for it. The trigger name is fixed, so a
    // second call on the same database fails; a test that needs more blocks has to create them
    // under other names.
    return s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE OF %1 ON einstellungen "
                                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                            .arg(spalte));
}

// One getter and the value it has to return whenever the database has nothing better to offer. The
// same entry is used for a fresh file, for a table without a row and for a dropped table.
struct Vorgabe
{
    // Label of the test row, passed on by zeilenAnlegen; it appears in the test output and can be
    // given on the command line to run just this row.
    const char* name;
    Leser lesen;
    // Written in the form alsVariant produces: lists of ids as text lists, records as the result
    // of felder().
    QVariant wert;
    // The getters built on the generic reader never fill `fehler`.
    bool meldetFehler;
};

// The table is a local static, built on the first call and not changed afterwards. References to
// its entries and the row numbers handed out by the _data slots therefore stay valid for the whole
// run.
const std::vector<Vorgabe>& vorgaben()
{
    using D = Database;
    // An id of -1 stands for no reference, and an empty text for no path, name or font. Calendar
    // slides default to "links" where the other text slides default to "zentriert". Module
    // visibility appears twice on purpose: for LiveQuelle a dropped table is reported, while for
    // Bibeltext the answer is true and the error text stays untouched even then. A new setting
    // needs a row here to be covered by the three tests that run over this table.
    static const std::vector<Vorgabe> tabelle{
        {"TextFlaechenanteil", leser(&D::einstellungTextFlaechenanteil), 85, false},
        {"Kompaktmodus", leser(&D::einstellungKompaktmodus), false, false},
        {"DauerImNamen", leser(&D::einstellungDauerImNamen), true, false},
        {"LiedtextUrheberzeileAnzeigen", leser(&D::einstellungLiedtextUrheberzeileAnzeigen), true, false},
        {"PlaylistTippsSichtbar", leser(&D::einstellungPlaylistTippsSichtbar), true, false},
        {"BibeltextMindestSchriftgroesse", leser(&D::einstellungBibeltextMindestSchriftgroesse), 24, true},
        {"BibeltextSchriftart", leser(&D::einstellungBibeltextSchriftart), QString(), true},
        {"BibeltextTextfarbe", leser(&D::einstellungBibeltextTextfarbe), QStringLiteral("#FFFFFF"), true},
        {"BibeltextAusrichtung", leser(&D::einstellungBibeltextAusrichtung), QStringLiteral("zentriert"), true},
        {"BibeltextTextschatten", leser(&D::einstellungBibeltextTextschatten), false, true},
        {"BibeltextReferenzKuerzelZeigen", leser(&D::einstellungBibeltextReferenzKuerzelZeigen), true, true},
        {"BibeltextReferenzGroesse", leser(&D::einstellungBibeltextReferenzGroesse), QStringLiteral("kleiner"), true},
        {"BibeltextReferenzSchriftart", leser(&D::einstellungBibeltextReferenzSchriftart), QString(), true},
        {"BibeltextReferenzFarbe", leser(&D::einstellungBibeltextReferenzFarbe), QString(), true},
        {"BibeltextReferenzKursiv", leser(&D::einstellungBibeltextReferenzKursiv), false, true},
        {"BibeltextHintergrundTyp", leser(&D::einstellungBibeltextHintergrundTyp), QStringLiteral("keiner"), true},
        {"BibeltextHintergrundFarbe", leser(&D::einstellungBibeltextHintergrundFarbe), QStringLiteral("#000000"), true},
        {"BibeltextHintergrundBildPfad", leser(&D::einstellungBibeltextHintergrundBildPfad), QString(), true},
        {"BibeltextHintergrundBildId", leser(&D::einstellungBibeltextHintergrundBildId), -1, true},
        {"BibeltextAktiveParallelwerke", leser(&D::einstellungBibeltextAktiveParallelwerke), QStringList(), true},
        {"BibelKapitelstreifen", leser(&D::einstellungBibelKapitelstreifen), true, true},
        {"LiedtextMindestSchriftgroesse", leser(&D::einstellungLiedtextMindestSchriftgroesse), 24, true},
        {"LiedtextSchriftart", leser(&D::einstellungLiedtextSchriftart), QString(), true},
        {"LiedtextTextfarbe", leser(&D::einstellungLiedtextTextfarbe), QStringLiteral("#FFFFFF"), true},
        {"LiedtextAusrichtung", leser(&D::einstellungLiedtextAusrichtung), QStringLiteral("zentriert"), true},
        {"LiedtextHintergrundTyp", leser(&D::einstellungLiedtextHintergrundTyp), QStringLiteral("keiner"), true},
        {"LiedtextHintergrundFarbe", leser(&D::einstellungLiedtextHintergrundFarbe), QStringLiteral("#000000"), true},
        {"LiedtextHintergrundBildPfad", leser(&D::einstellungLiedtextHintergrundBildPfad), QString(), true},
        {"VermeldungMindestSchriftgroesse", leser(&D::einstellungVermeldungMindestSchriftgroesse), 24, true},
        {"VermeldungSchriftart", leser(&D::einstellungVermeldungSchriftart), QString(), true},
        {"VermeldungHintergrundTyp", leser(&D::einstellungVermeldungHintergrundTyp), QStringLiteral("keiner"), true},
        {"VermeldungHintergrundFarbe", leser(&D::einstellungVermeldungHintergrundFarbe), QStringLiteral("#000000"),
         true},
        {"VermeldungHintergrundBildPfad", leser(&D::einstellungVermeldungHintergrundBildPfad), QString(), true},
        {"VermeldungHoechstSchriftgroesse", leser(&D::einstellungVermeldungHoechstSchriftgroesse), 0, true},
        {"VermeldungTextfarbe", leser(&D::einstellungVermeldungTextfarbe), QStringLiteral("#FFFFFF"), true},
        {"VermeldungAusrichtung", leser(&D::einstellungVermeldungAusrichtung), QStringLiteral("zentriert"), true},
        {"KalenderMindestSchriftgroesse", leser(&D::einstellungKalenderMindestSchriftgroesse), 24, true},
        {"KalenderSchriftart", leser(&D::einstellungKalenderSchriftart), QString(), true},
        {"KalenderHintergrundTyp", leser(&D::einstellungKalenderHintergrundTyp), QStringLiteral("keiner"), true},
        {"KalenderHintergrundFarbe", leser(&D::einstellungKalenderHintergrundFarbe), QStringLiteral("#000000"), true},
        {"KalenderHintergrundBildPfad", leser(&D::einstellungKalenderHintergrundBildPfad), QString(), true},
        {"KalenderTextfarbe", leser(&D::einstellungKalenderTextfarbe), QStringLiteral("#FFFFFF"), true},
        {"KalenderAusrichtung", leser(&D::einstellungKalenderAusrichtung), QStringLiteral("links"), true},
        {"KalenderEndzeitAnzeigen", leser(&D::einstellungKalenderEndzeitAnzeigen), true, true},
        {"KalenderKategorieFilter", leser(&D::einstellungKalenderKategorieFilter), QStringList(), true},
        {"HintergrundDateipfad", leser(&D::einstellungHintergrundDateipfad), QString(), true},
        {"HintergrundMedienobjektId", leser(&D::einstellungHintergrundMedienobjektId), -1, true},
        {"BlackScreenDateipfad", leser(&D::einstellungBlackScreenDateipfad), QString(), true},
        {"BildschirmAuswahlVerhalten", leser(&D::einstellungBildschirmAuswahlVerhalten), QStringLiteral("speichern"),
         true},
        {"BildschirmGespeicherterName", leser(&D::einstellungBildschirmGespeicherterName), QString(), true},
        {"UebergangseffektTyp", leser(&D::einstellungUebergangseffektTyp), QStringLiteral("kein"), true},
        {"UebergangseffektRichtung", leser(&D::einstellungUebergangseffektRichtung), QStringLiteral("links"), true},
        {"StandardUebergangsdauer", leser(&D::einstellungStandardUebergangsdauer), 500, true},
        {"SanftAusblendenMs", leser(&D::einstellungSanftAusblendenMs), 2500, true},
        {"UhrAnzeigen", leser(&D::einstellungUhrAnzeigen), true, true},
        {"AusgabeDesignset", leser(&D::einstellungAusgabeDesignset), QString(), false},
        {"AusgabeDesignsetStimmung", leser(&D::einstellungAusgabeDesignsetStimmung), QString(), false},
        {"zeitDarstellung", leser(&D::zeitDarstellung), felder(ZeitDarstellung()), true},
        {"exportEinstellungen", leser(&D::exportEinstellungen), felder(ExportEinstellungen()), true},
        {"bauchbindeDarstellung", leser(&D::bauchbindeDarstellung), felder(BauchbindeDarstellung()), true},
        {"Sprache", leser(&D::einstellungSprache), QStringLiteral("de"), true},
        {"Theme", leser(&D::einstellungTheme), QStringLiteral("hell"), true},
        {"Erscheinungsbild", leser(&D::einstellungErscheinungsbild), QStringLiteral("hell"), true},
        {"ReiterleisteLage", leser(&D::einstellungReiterleisteLage), QStringLiteral("oben"), false},
        {"ReiterleisteDarstellung", leser(&D::einstellungReiterleisteDarstellung), QStringLiteral("symbol_text"),
         false},
        {"ModulSichtbar Livequelle",
         [](D& d, QString* f) { return QVariant(d.einstellungModulSichtbar(Medientyp::LiveQuelle, f)); }, true, true},
        {"ModulSichtbar Bibeltext ohne Abfrage",
         [](D& d, QString* f) { return QVariant(d.einstellungModulSichtbar(Medientyp::Bibeltext, f)); }, true, false},
        {"modulReihenfolge", leser(&D::modulReihenfolge), QString(), true},
        {"UiSplitterZustand", [](D& d, QString* f) { return QVariant(d.einstellungUiSplitterZustand(f)); },
         QByteArray(), true},
        {"LetztePlaylistId", leser(&D::einstellungLetztePlaylistId), -1, true},
        {"FlextextDateipfad", leser(&D::einstellungFlextextDateipfad), QString(), true},
        {"BibliothekAnsichtsmodus", leser(&D::einstellungBibliothekAnsichtsmodus), QStringLiteral("miniaturen"), true},
        {"BibliothekSortierung", leser(&D::einstellungBibliothekSortierung), QStringLiteral("importdatum_neu"), true},
        {"LiedlisteSortierung", leser(&D::einstellungLiedlisteSortierung), QStringLiteral("nummer"), true},
        {"IntegritaetBeimStart", leser(&D::einstellungIntegritaetBeimStart), true, true},
        {"BibliotheksabgleichBeimStart",
         [](D& d, QString*) { return QVariant(d.einstellungBibliotheksabgleichBeimStart()); }, false, false},
        {"VerlaufAufbewahrungTage", leser(&D::einstellungVerlaufAufbewahrungTage), 0, true},
        {"PresenterTasten", leser(&D::einstellungPresenterTasten), QStringLiteral("beide"), true},
        {"AufnahmeOrdner", leser(&D::einstellungAufnahmeOrdner), QString(), true},
        {"AufnahmeGeraetId", leser(&D::einstellungAufnahmeGeraetId), QString(), true},
        {"AufnahmeGeraetName", leser(&D::einstellungAufnahmeGeraetName), QString(), true},
        {"AufnahmeStummDatum", leser(&D::einstellungAufnahmeStummDatum), QString(), true},
        {"AufnahmeStartzeit", leser(&D::einstellungAufnahmeStartzeit), QString(), true},
        {"AufnahmeStartzeitAktiv", leser(&D::einstellungAufnahmeStartzeitAktiv), false, true},
        {"AufnahmeStartErledigt", leser(&D::einstellungAufnahmeStartErledigt), QString(), true},
    };
    return tabelle;
}

// One setter call with the value it stores and what the getter then reads.
struct Schreibfall
{
    // Also passed to QVERIFY2 as the failure message in setzerMeldenSqlFehler, which walks the
    // table in a loop and has no row label of its own.
    const char* name;
    // The lambda carries the input value itself, so setters with quite different parameter lists
    // share one type. It has to pass the error pointer through and return the setter's result,
    // because the tests judge both.
    Setzer setzen;
    // A setter may write several columns, but an entry checks only one. The entry for the theme
    // "dunkel", for instance, looks at erscheinungsbild to show that the skin is written along
    // with it; setters with two values therefore have an entry for each column.
    const char* spalte;
    // In the notation of the helper function with the same name, quotes included: 'Arial' for a
    // text, '' for the empty text, NULL without quotes. This is where "stored as NULL" and "stored
    // as empty" are told apart.
    QString gespeichert;
    Leser lesen;
    // A null QString and an empty one compare as equal here, so this member cannot show how an
    // empty setting is stored; the column text above does that.
    QVariant gelesen;
};

// Records how each setter alters its input before storing it. Limits first: an area share of 120
// is stored as 100 and 10 as 50, a minimum font size of 0 or -5 becomes 1, and a transition of
// -200 ms becomes 0, whereas the soft fade-out keeps -200. Byte arrays must come back unchanged;
// that entry passes its length of 21 explicitly because the data contains a zero byte, at which a
// constructor without a length would stop.
const std::vector<Schreibfall>& schreibfaelle()
{
    using D = Database;
    // The text that SQLite's quote() yields for a NULL column, not a null QString. It is needed
    // only while the static table below is being built.
    const QString null = QStringLiteral("NULL");
    // Similar settings differ in detail, and the entries pin that down. The Bible font is trimmed
    // (" Arial " becomes "Arial") while the song font keeps its blanks, and a picture path of one
    // blank stays one blank. Empty input ends in one of three ways: as NULL for fonts, paths and
    // the device id, as the default for colours and alignments, or as an empty text for the design
    // set and the presenter keys. Aligning two setters with each other will therefore break
    // entries here.
    static const std::vector<Schreibfall> tabelle{
        {"Flaechenanteil 120", [](D& d, QString* f) { return d.einstellungTextFlaechenanteilSetzen(120, f); },
         "text_flaechenanteil_prozent", QStringLiteral("100"), leser(&D::einstellungTextFlaechenanteil), 100},
        {"Flaechenanteil 10", [](D& d, QString* f) { return d.einstellungTextFlaechenanteilSetzen(10, f); },
         "text_flaechenanteil_prozent", QStringLiteral("50"), leser(&D::einstellungTextFlaechenanteil), 50},
        {"Kompaktmodus an", [](D& d, QString* f) { return d.einstellungKompaktmodusSetzen(true, f); },
         "kompaktmodus", QStringLiteral("1"), leser(&D::einstellungKompaktmodus), true},
        {"DauerImNamen aus", [](D& d, QString* f) { return d.einstellungDauerImNamenSetzen(false, f); },
         "playlist_dauer_im_namen", QStringLiteral("0"), leser(&D::einstellungDauerImNamen), false},
        {"Urheberzeile aus",
         [](D& d, QString* f) { return d.einstellungLiedtextUrheberzeileAnzeigenSetzen(false, f); },
         "liedtext_urheberzeile_anzeigen", QStringLiteral("0"), leser(&D::einstellungLiedtextUrheberzeileAnzeigen),
         false},
        {"Tipps aus", [](D& d, QString* f) { return d.einstellungPlaylistTippsSichtbarSetzen(false, f); },
         "playlist_tipps_sichtbar", QStringLiteral("0"), leser(&D::einstellungPlaylistTippsSichtbar), false},

        {"Bibel Mindestgroesse 0",
         [](D& d, QString* f) { return d.einstellungBibeltextMindestSchriftgroesseSetzen(0, f); },
         "bibeltext_mindest_schriftgroesse_px", QStringLiteral("1"),
         leser(&D::einstellungBibeltextMindestSchriftgroesse), 1},
        {"Bibel Mindestgroesse -5",
         [](D& d, QString* f) { return d.einstellungBibeltextMindestSchriftgroesseSetzen(-5, f); },
         "bibeltext_mindest_schriftgroesse_px", QStringLiteral("1"),
         leser(&D::einstellungBibeltextMindestSchriftgroesse), 1},
        {"Bibel Mindestgroesse 300",
         [](D& d, QString* f) { return d.einstellungBibeltextMindestSchriftgroesseSetzen(300, f); },
         "bibeltext_mindest_schriftgroesse_px", QStringLiteral("300"),
         leser(&D::einstellungBibeltextMindestSchriftgroesse), 300},
        {"Bibel Schriftart getrimmt",
         [](D& d, QString* f) { return d.einstellungBibeltextSchriftartSetzen(QStringLiteral(" Arial "), f); },
         "bibeltext_schriftart", QStringLiteral("'Arial'"), leser(&D::einstellungBibeltextSchriftart),
         QStringLiteral("Arial")},
        {"Bibel Schriftart nur Leerzeichen",
         [](D& d, QString* f) { return d.einstellungBibeltextSchriftartSetzen(QStringLiteral("   "), f); },
         "bibeltext_schriftart", null, leser(&D::einstellungBibeltextSchriftart), QString()},
        {"Bibel Textfarbe leer", [](D& d, QString* f) { return d.einstellungBibeltextTextfarbeSetzen(QString(), f); },
         "bibeltext_textfarbe", QStringLiteral("'#FFFFFF'"), leser(&D::einstellungBibeltextTextfarbe),
         QStringLiteral("#FFFFFF")},
        {"Bibel Textfarbe ungeprueft",
         [](D& d, QString* f) { return d.einstellungBibeltextTextfarbeSetzen(QStringLiteral("rot"), f); },
         "bibeltext_textfarbe", QStringLiteral("'rot'"), leser(&D::einstellungBibeltextTextfarbe),
         QStringLiteral("rot")},
        {"Bibel Ausrichtung leer",
         [](D& d, QString* f) { return d.einstellungBibeltextAusrichtungSetzen(QString(), f); },
         "bibeltext_ausrichtung", QStringLiteral("'zentriert'"), leser(&D::einstellungBibeltextAusrichtung),
         QStringLiteral("zentriert")},
        {"Bibel Textschatten an", [](D& d, QString* f) { return d.einstellungBibeltextTextschattenSetzen(true, f); },
         "bibeltext_textschatten", QStringLiteral("1"), leser(&D::einstellungBibeltextTextschatten), true},
        {"Bibel Kuerzel aus",
         [](D& d, QString* f) { return d.einstellungBibeltextReferenzKuerzelZeigenSetzen(false, f); },
         "bibeltext_referenz_kuerzel_zeigen", QStringLiteral("0"),
         leser(&D::einstellungBibeltextReferenzKuerzelZeigen), false},
        {"Referenzgroesse gross geschrieben",
         [](D& d, QString* f) { return d.einstellungBibeltextReferenzGroesseSetzen(QStringLiteral("Gleich"), f); },
         "bibeltext_referenz_groesse", QStringLiteral("'kleiner'"), leser(&D::einstellungBibeltextReferenzGroesse),
         QStringLiteral("kleiner")},
        {"Referenzgroesse groesser",
         [](D& d, QString* f) { return d.einstellungBibeltextReferenzGroesseSetzen(QStringLiteral("groesser"), f); },
         "bibeltext_referenz_groesse", QStringLiteral("'groesser'"),
         leser(&D::einstellungBibeltextReferenzGroesse), QStringLiteral("groesser")},
        {"Referenzschriftart leer",
         [](D& d, QString* f) { return d.einstellungBibeltextReferenzSchriftartSetzen(QStringLiteral("  "), f); },
         "bibeltext_referenz_schriftart", null, leser(&D::einstellungBibeltextReferenzSchriftart), QString()},
        {"Referenzfarbe getrimmt",
         [](D& d, QString* f) { return d.einstellungBibeltextReferenzFarbeSetzen(QStringLiteral(" #FF0000 "), f); },
         "bibeltext_referenz_farbe", QStringLiteral("'#FF0000'"), leser(&D::einstellungBibeltextReferenzFarbe),
         QStringLiteral("#FF0000")},
        {"Referenz kursiv", [](D& d, QString* f) { return d.einstellungBibeltextReferenzKursivSetzen(true, f); },
         "bibeltext_referenz_kursiv", QStringLiteral("1"), leser(&D::einstellungBibeltextReferenzKursiv), true},
        {"Bibel Hintergrundfarbe leer",
         [](D& d, QString* f) { return d.einstellungBibeltextHintergrundFarbeSetzen(QStringLiteral(""), f); },
         "bibeltext_hintergrund_farbe", QStringLiteral("'#000000'"),
         leser(&D::einstellungBibeltextHintergrundFarbe), QStringLiteral("#000000")},
        {"Bibel Bildpfad ungetrimmt",
         [](D& d, QString* f) { return d.einstellungBibeltextHintergrundBildPfadSetzen(QStringLiteral(" "), f); },
         "bibeltext_hintergrund_bild_pfad", QStringLiteral("' '"),
         leser(&D::einstellungBibeltextHintergrundBildPfad), QStringLiteral(" ")},
        {"Bibel Bildpfad leer",
         [](D& d, QString* f) { return d.einstellungBibeltextHintergrundBildPfadSetzen(QString(), f); },
         "bibeltext_hintergrund_bild_pfad", null, leser(&D::einstellungBibeltextHintergrundBildPfad), QString()},
        {"Bibel Bild-Id -1", [](D& d, QString* f) { return d.einstellungBibeltextHintergrundBildIdSetzen(-1, f); },
         "bibeltext_hintergrund_bild_medienobjekt_id", null, leser(&D::einstellungBibeltextHintergrundBildId), -1},
        {"Parallelwerke mit Doppeltem",
         [](D& d, QString* f) { return d.einstellungBibeltextAktiveParallelwerkeSetzen({5, 2, 5}, f); },
         "bibeltext_aktive_parallelwerke", QStringLiteral("'5,2,5'"),
         leser(&D::einstellungBibeltextAktiveParallelwerke), liste({"5", "2", "5"})},
        {"Parallelwerke leer",
         [](D& d, QString* f) { return d.einstellungBibeltextAktiveParallelwerkeSetzen({}, f); },
         "bibeltext_aktive_parallelwerke", null, leser(&D::einstellungBibeltextAktiveParallelwerke), QStringList()},
        {"Kapitelstreifen aus", [](D& d, QString* f) { return d.einstellungBibelKapitelstreifenSetzen(false, f); },
         "bibel_kapitelstreifen", QStringLiteral("0"), leser(&D::einstellungBibelKapitelstreifen), false},

        {"Lied Mindestgroesse 0",
         [](D& d, QString* f) { return d.einstellungLiedtextMindestSchriftgroesseSetzen(0, f); },
         "liedtext_mindest_schriftgroesse_px", QStringLiteral("1"),
         leser(&D::einstellungLiedtextMindestSchriftgroesse), 1},
        {"Lied Schriftart ungetrimmt",
         [](D& d, QString* f) { return d.einstellungLiedtextSchriftartSetzen(QStringLiteral(" Arial "), f); },
         "liedtext_schriftart", QStringLiteral("' Arial '"), leser(&D::einstellungLiedtextSchriftart),
         QStringLiteral(" Arial ")},
        {"Lied Schriftart leer", [](D& d, QString* f) { return d.einstellungLiedtextSchriftartSetzen(QString(), f); },
         "liedtext_schriftart", null, leser(&D::einstellungLiedtextSchriftart), QString()},
        {"Lied Textfarbe leer", [](D& d, QString* f) { return d.einstellungLiedtextTextfarbeSetzen(QString(), f); },
         "liedtext_textfarbe", QStringLiteral("'#FFFFFF'"), leser(&D::einstellungLiedtextTextfarbe),
         QStringLiteral("#FFFFFF")},
        {"Lied Ausrichtung leer",
         [](D& d, QString* f) { return d.einstellungLiedtextAusrichtungSetzen(QString(), f); },
         "liedtext_ausrichtung", QStringLiteral("'zentriert'"), leser(&D::einstellungLiedtextAusrichtung),
         QStringLiteral("zentriert")},
        {"Lied Hintergrundfarbe leer",
         [](D& d, QString* f) { return d.einstellungLiedtextHintergrundFarbeSetzen(QString(), f); },
         "liedtext_hintergrund_farbe", QStringLiteral("'#000000'"), leser(&D::einstellungLiedtextHintergrundFarbe),
         QStringLiteral("#000000")},
        {"Lied Bildpfad leer",
         [](D& d, QString* f) { return d.einstellungLiedtextHintergrundBildPfadSetzen(QString(), f); },
         "liedtext_hintergrund_bild_pfad", null, leser(&D::einstellungLiedtextHintergrundBildPfad), QString()},

        {"Vermeldung Hoechstgroesse -3",
         [](D& d, QString* f) { return d.einstellungVermeldungHoechstSchriftgroesseSetzen(-3, f); },
         "vermeldung_hoechst_schriftgroesse_px", QStringLiteral("0"),
         leser(&D::einstellungVermeldungHoechstSchriftgroesse), 0},
        {"Vermeldung Hoechstgroesse 40",
         [](D& d, QString* f) { return d.einstellungVermeldungHoechstSchriftgroesseSetzen(40, f); },
         "vermeldung_hoechst_schriftgroesse_px", QStringLiteral("40"),
         leser(&D::einstellungVermeldungHoechstSchriftgroesse), 40},
        {"Vermeldung Textfarbe leer",
         [](D& d, QString* f) { return d.einstellungVermeldungTextfarbeSetzen(QString(), f); },
         "vermeldung_textfarbe", QStringLiteral("'#FFFFFF'"), leser(&D::einstellungVermeldungTextfarbe),
         QStringLiteral("#FFFFFF")},
        {"Vermeldung Ausrichtung leer",
         [](D& d, QString* f) { return d.einstellungVermeldungAusrichtungSetzen(QString(), f); },
         "vermeldung_ausrichtung", QStringLiteral("'zentriert'"), leser(&D::einstellungVermeldungAusrichtung),
         QStringLiteral("zentriert")},

        {"Kalender Textfarbe", [](D& d, QString* f) { return d.einstellungKalenderTextfarbeSetzen(QStringLiteral("#123456"), f); },
         "kalender_textfarbe", QStringLiteral("'#123456'"), leser(&D::einstellungKalenderTextfarbe),
         QStringLiteral("#123456")},
        {"Kalender Ausrichtung leer",
         [](D& d, QString* f) { return d.einstellungKalenderAusrichtungSetzen(QString(), f); },
         "kalender_ausrichtung", QStringLiteral("'links'"), leser(&D::einstellungKalenderAusrichtung),
         QStringLiteral("links")},
        {"Kalender Endzeit aus", [](D& d, QString* f) { return d.einstellungKalenderEndzeitAnzeigenSetzen(false, f); },
         "kalender_endzeit_anzeigen", QStringLiteral("0"), leser(&D::einstellungKalenderEndzeitAnzeigen), false},
        {"Kategorien bereinigt und sortiert",
         [](D& d, QString* f) {
             // The entries are trimmed, empty ones are dropped and repeated ones are stored once,
             // so " Jugend " and "Jugend" merge. Upper and lower case still count as different
             // when looking for duplicates, which is why "jugend" survives next to "Jugend". What
             // remains is joined with line breaks into one text.
             return d.einstellungKalenderKategorieFilterSetzen(
                 liste({" Jugend ", "Jugend", "", "jugend", "Chor"}), f);
         },
         "kalender_kategoriefilter", QStringLiteral("'Chor\nJugend\njugend'"),
         leser(&D::einstellungKalenderKategorieFilter), liste({"Chor", "Jugend", "jugend"})},
        {"Kategorien ohne Ruecksicht auf Gross und Klein sortiert",
         [](D& d, QString* f) {
             // Sorting ignores case: by plain character codes "Gamma" would come first, since
             // capital letters precede the small ones, but the stored order is alpha, beta, Gamma.
             return d.einstellungKalenderKategorieFilterSetzen(liste({"beta", "Gamma", "alpha"}), f);
         },
         "kalender_kategoriefilter", QStringLiteral("'alpha\nbeta\nGamma'"),
         leser(&D::einstellungKalenderKategorieFilter), liste({"alpha", "beta", "Gamma"})},
        {"Kategorien leer",
         [](D& d, QString* f) { return d.einstellungKalenderKategorieFilterSetzen(liste({" ", ""}), f); },
         "kalender_kategoriefilter", null, leser(&D::einstellungKalenderKategorieFilter), QStringList()},

        {"Hintergrundpfad ungetrimmt",
         [](D& d, QString* f) { return d.einstellungHintergrundDateipfadSetzen(QStringLiteral(" /a b.png "), f); },
         "hintergrund_dateipfad", QStringLiteral("' /a b.png '"), leser(&D::einstellungHintergrundDateipfad),
         QStringLiteral(" /a b.png ")},
        {"Hintergrundpfad leer",
         [](D& d, QString* f) { return d.einstellungHintergrundDateipfadSetzen(QString(), f); },
         "hintergrund_dateipfad", null, leser(&D::einstellungHintergrundDateipfad), QString()},
        {"Hintergrund-Id -1", [](D& d, QString* f) { return d.einstellungHintergrundMedienobjektSetzen(-1, f); },
         "hintergrund_medienobjekt_id", null, leser(&D::einstellungHintergrundMedienobjektId), -1},
        {"Black-Screen leer",
         [](D& d, QString* f) { return d.einstellungBlackScreenDateipfadSetzen(QString(), f); },
         "black_screen_dateipfad", null, leser(&D::einstellungBlackScreenDateipfad), QString()},
        {"Bildschirmname leer",
         [](D& d, QString* f) { return d.einstellungBildschirmGespeicherterNameSetzen(QStringLiteral(""), f); },
         "bildschirm_gespeicherter_name", null, leser(&D::einstellungBildschirmGespeicherterName), QString()},
        {"Uebergangsdauer -200",
         [](D& d, QString* f) { return d.einstellungStandardUebergangsdauerSetzen(-200, f); },
         "standard_uebergangsdauer_ms", QStringLiteral("0"), leser(&D::einstellungStandardUebergangsdauer), 0},
        {"Sanft ausblenden -200", [](D& d, QString* f) { return d.einstellungSanftAusblendenMsSetzen(-200, f); },
         "sanft_ausblenden_ms", QStringLiteral("-200"), leser(&D::einstellungSanftAusblendenMs), -200},
        {"Uhr aus", [](D& d, QString* f) { return d.einstellungUhrAnzeigenSetzen(false, f); }, "uhr_anzeigen",
         QStringLiteral("0"), leser(&D::einstellungUhrAnzeigen), false},
        {"Designset leer",
         [](D& d, QString* f) {
             // A name made only of blanks is trimmed to the empty text and stored as '' rather
             // than NULL. The mood passed along is not looked at by this entry.
             return d.einstellungAusgabeDesignsetSetzen(QStringLiteral("  "), QStringLiteral(" abend "), f);
         },
         "ausgabe_designset", QStringLiteral("''"), leser(&D::einstellungAusgabeDesignset), QString()},
        {"Designset Stimmung getrimmt",
         [](D& d, QString* f) {
             // Passes a null name where the entry before passes blanks, and looks at the second
             // column: the mood is stored trimmed although no design set is named.
             return d.einstellungAusgabeDesignsetSetzen(QString(), QStringLiteral(" abend "), f);
         },
         "ausgabe_designset_stimmung", QStringLiteral("'abend'"), leser(&D::einstellungAusgabeDesignsetStimmung),
         QStringLiteral("abend")},
        {"Theme dunkel setzt Skin mit", [](D& d, QString* f) { return d.einstellungThemeSetzen(QStringLiteral("dunkel"), f); },
         "erscheinungsbild", QStringLiteral("'dunkel'"), leser(&D::einstellungErscheinungsbild),
         QStringLiteral("dunkel")},
        {"Reiterlage normalisiert",
         [](D& d, QString* f) { return d.einstellungReiterleisteSetzen(QStringLiteral(" Links "), QStringLiteral("NUR_TEXT"), f); },
         "reiterleiste_lage", QStringLiteral("'links'"), leser(&D::einstellungReiterleisteLage), QStringLiteral("links")},
        {"Reiterdarstellung normalisiert",
         [](D& d, QString* f) { return d.einstellungReiterleisteSetzen(QStringLiteral(" Links "), QStringLiteral("NUR_TEXT"), f); },
         "reiterleiste_darstellung", QStringLiteral("'nur_text'"), leser(&D::einstellungReiterleisteDarstellung),
         QStringLiteral("nur_text")},
        {"Reiterlage unbekannt",
         [](D& d, QString* f) { return d.einstellungReiterleisteSetzen(QStringLiteral("seitlich"), QString(), f); },
         "reiterleiste_lage", QStringLiteral("'oben'"), leser(&D::einstellungReiterleisteLage), QStringLiteral("oben")},
        {"Reiterdarstellung leer",
         [](D& d, QString* f) { return d.einstellungReiterleisteSetzen(QStringLiteral("seitlich"), QString(), f); },
         "reiterleiste_darstellung", QStringLiteral("'symbol_text'"), leser(&D::einstellungReiterleisteDarstellung),
         QStringLiteral("symbol_text")},
        {"Modul Zeit aus",
         [](D& d, QString* f) { return d.einstellungModulSichtbarSetzen(Medientyp::Zeit, false, f); },
         "modul_zeit_sichtbar", QStringLiteral("0"),
         [](D& d, QString* f) { return QVariant(d.einstellungModulSichtbar(Medientyp::Zeit, f)); }, false},
        {"Modulreihenfolge null", [](D& d, QString* f) { return d.modulReihenfolgeSetzen(QString(), f); },
         "modul_reihenfolge", QStringLiteral("''"), leser(&D::modulReihenfolge), QString()},
        {"Splitter leer als NULL", [](D& d, QString* f) { return d.einstellungUiSplitterZustandSetzen(QByteArray(), f); },
         "ui_splitter_zustand", QStringLiteral("NULL"),
         [](D& d, QString* f) { return QVariant(d.einstellungUiSplitterZustand(f)); }, QByteArray()},
        {"Splitter Bytes unveraendert",
         [](D& d, QString* f) { return d.einstellungUiSplitterZustandSetzen(QByteArray("LUMENVIA-LAYOUT-V2:\x00\x01", 21), f); },
         "ui_splitter_zustand", QStringLiteral("X'4C554D454E5649412D4C41594F55542D56323A0001'"),
         [](D& d, QString* f) { return QVariant(d.einstellungUiSplitterZustand(f)); },
         QByteArray("LUMENVIA-LAYOUT-V2:\x00\x01", 21)},
        {"Letzte Playlist 0", [](D& d, QString* f) { return d.einstellungLetztePlaylistIdSetzen(0, f); },
         "letzte_playlist_id", QStringLiteral("0"), leser(&D::einstellungLetztePlaylistId), 0},
        {"Letzte Playlist -1", [](D& d, QString* f) { return d.einstellungLetztePlaylistIdSetzen(-1, f); },
         "letzte_playlist_id", QStringLiteral("NULL"), leser(&D::einstellungLetztePlaylistId), -1},
        {"Flextext leer", [](D& d, QString* f) { return d.einstellungFlextextDateipfadSetzen(QString(), f); },
         "flextext_dateipfad", QStringLiteral("NULL"), leser(&D::einstellungFlextextDateipfad), QString()},
        {"Integritaet aus", [](D& d, QString* f) { return d.einstellungIntegritaetBeimStartSetzen(false, f); },
         "integritaet_beim_start", QStringLiteral("0"), leser(&D::einstellungIntegritaetBeimStart), false},
        {"Abgleich an", [](D& d, QString* f) { return d.einstellungBibliotheksabgleichBeimStartSetzen(true, f); },
         "bibliothek_abgleich_beim_start", QStringLiteral("1"),
         [](D& d, QString*) { return QVariant(d.einstellungBibliotheksabgleichBeimStart()); }, true},
        {"Aufbewahrung 30", [](D& d, QString* f) { return d.einstellungVerlaufAufbewahrungTageSetzen(30, f); },
         "verlauf_aufbewahrung_tage", QStringLiteral("30"), leser(&D::einstellungVerlaufAufbewahrungTage), 30},
        {"Aufbewahrung 0", [](D& d, QString* f) { return d.einstellungVerlaufAufbewahrungTageSetzen(0, f); },
         "verlauf_aufbewahrung_tage", QStringLiteral("NULL"), leser(&D::einstellungVerlaufAufbewahrungTage), 0},
        {"Aufbewahrung -5", [](D& d, QString* f) { return d.einstellungVerlaufAufbewahrungTageSetzen(-5, f); },
         "verlauf_aufbewahrung_tage", QStringLiteral("NULL"), leser(&D::einstellungVerlaufAufbewahrungTage), 0},
        {"Presenter leer bleibt leer", [](D& d, QString* f) { return d.einstellungPresenterTastenSetzen(QString(), f); },
         "presenter_tasten", QStringLiteral("''"), leser(&D::einstellungPresenterTasten), QString()},
        {"Presenter ungeprueft", [](D& d, QString* f) { return d.einstellungPresenterTastenSetzen(QStringLiteral("Pfeile"), f); },
         "presenter_tasten", QStringLiteral("'Pfeile'"), leser(&D::einstellungPresenterTasten), QStringLiteral("Pfeile")},
        {"Aufnahmeordner getrimmt", [](D& d, QString* f) { return d.einstellungAufnahmeOrdnerSetzen(QStringLiteral(" /a b "), f); },
         "aufnahme_ordner", QStringLiteral("'/a b'"), leser(&D::einstellungAufnahmeOrdner), QStringLiteral("/a b")},
        {"Geraet-Id leer als NULL",
         [](D& d, QString* f) { return d.einstellungAufnahmeGeraetSetzen(QStringLiteral("   "), QStringLiteral(" Mikro "), f); },
         "aufnahme_geraet_id", QStringLiteral("NULL"), leser(&D::einstellungAufnahmeGeraetId), QString()},
        {"Geraetename getrimmt",
         [](D& d, QString* f) { return d.einstellungAufnahmeGeraetSetzen(QStringLiteral("   "), QStringLiteral(" Mikro "), f); },
         "aufnahme_geraet_name", QStringLiteral("'Mikro'"), leser(&D::einstellungAufnahmeGeraetName), QStringLiteral("Mikro")},
        {"Stummdatum leer", [](D& d, QString* f) { return d.einstellungAufnahmeStummDatumSetzen(QStringLiteral(" "), f); },
         "aufnahme_stumm_datum", QStringLiteral("NULL"), leser(&D::einstellungAufnahmeStummDatum), QString()},
        {"Startzeit getrimmt", [](D& d, QString* f) { return d.einstellungAufnahmeStartzeitSetzen(QStringLiteral(" 09:30 "), f); },
         "aufnahme_startzeit", QStringLiteral("'09:30'"), leser(&D::einstellungAufnahmeStartzeit), QStringLiteral("09:30")},
        {"Startzeit aktiv", [](D& d, QString* f) { return d.einstellungAufnahmeStartzeitAktivSetzen(true, f); },
         "aufnahme_startzeit_aktiv", QStringLiteral("1"), leser(&D::einstellungAufnahmeStartzeitAktiv), true},
        {"Start erledigt", [](D& d, QString* f) { return d.einstellungAufnahmeStartErledigtSetzen(QStringLiteral("2026-12-13"), f); },
         "aufnahme_start_erledigt", QStringLiteral("'2026-12-13'"), leser(&D::einstellungAufnahmeStartErledigt),
         QStringLiteral("2026-12-13")},
    };
    return tabelle;
}

// A setter with a closed value set, with the words it takes and refuses.
struct Wertesatz
{
    // Used only as the label of the test row; the error messages have a member of their own.
    const char* name;
    // Unlike a Setzer, this one takes the word from outside, so a single entry can be run with
    // each accepted and each refused word.
    TextSetzer setzen;
    const char* spalte;
    // Written one after the other in this order. The last word is the one that stays in the column
    // while the refused words are tried.
    QStringList erlaubt;
    // Near misses of accepted words, such as a different case or a stray blank, next to words that
    // are unknown altogether. They show that the setters compare exactly and do not normalise
    // first.
    QStringList abgelehnt;
    // The full message with %1 in place of the refused word. Since the test compares the whole
    // text, a change of wording in the setter has to be repeated here.
    const char* meldung;
};

const std::vector<Wertesatz>& wertesaetze()
{
    using D = Database;
    // Shared by the four kinds of text slide, whose background setters accept the same three
    // words.
    const QStringList hintergruende = liste({"keiner", "farbe", "bild"});
    // One word in the wrong case, one with a trailing blank, the empty text and an unknown word.
    // The tab bar setter would turn " Links " into "links"; these setters refuse such input
    // instead.
    const QStringList falscheHintergruende = liste({"Farbe", "bild ", "", "nichts"});
    // Some messages name their kind of slide: the combined setters say "Vermeldung-Hintergrundtyp"
    // and "Kalender-Hintergrundtyp", while Bible and song slides share the plain "Hintergrundtyp".
    // Texts like these cannot be exchanged between entries.
    static const std::vector<Wertesatz> tabelle{
        {"Uebergangseffekt",
         [](D& d, const QString& w, QString* f) { return d.einstellungUebergangseffektTypSetzen(w, f); },
         "uebergangseffekt_typ", liste({"fade", "crossfade", "dip_to_black", "wipe", "slide", "blur", "kein"}),
         liste({"Blur", "Fade", "fade ", "dip-to-black", ""}), "Ungueltiger Uebergangseffekt: %1"},
        {"Richtung",
         [](D& d, const QString& w, QString* f) { return d.einstellungUebergangseffektRichtungSetzen(w, f); },
         "uebergangseffekt_richtung", liste({"rechts", "oben", "unten", "links"}), liste({"Links", " oben", "mitte"}),
         "Ungueltige Richtung: %1"},
        {"Bildschirmverhalten",
         [](D& d, const QString& w, QString* f) { return d.einstellungBildschirmAuswahlVerhaltenSetzen(w, f); },
         "bildschirm_auswahl_verhalten", liste({"abfragen", "speichern"}), liste({"Abfragen", "fragen", ""}),
         "Ungueltiges Bildschirm-Auswahlverhalten: %1"},
        {"Bibel Hintergrund",
         [](D& d, const QString& w, QString* f) { return d.einstellungBibeltextHintergrundTypSetzen(w, f); },
         "bibeltext_hintergrund_typ", hintergruende, falscheHintergruende, "Ungueltiger Hintergrundtyp: %1"},
        {"Lied Hintergrund",
         [](D& d, const QString& w, QString* f) { return d.einstellungLiedtextHintergrundTypSetzen(w, f); },
         "liedtext_hintergrund_typ", hintergruende, falscheHintergruende, "Ungueltiger Hintergrundtyp: %1"},
        {"Vermeldung Hintergrund",
         [](D& d, const QString& w, QString* f) {
             // The background type can be set only together with four other values. Those are
             // fixed and acceptable here, so a refusal can come only from the word under test; the
             // colour in particular must not be null, as its column is NOT NULL.
             return d.einstellungVermeldungDarstellungSetzen(w, QStringLiteral("#101010"), QString(), 30, QString(), f);
         },
         "vermeldung_hintergrund_typ", hintergruende, falscheHintergruende,
         "Ungueltiger Vermeldung-Hintergrundtyp: %1"},
        {"Kalender Hintergrund",
         [](D& d, const QString& w, QString* f) {
             // Same arrangement as for the announcements: four constant companions, with the type
             // as the one value that varies.
             return d.einstellungKalenderDarstellungSetzen(w, QStringLiteral("#101010"), QString(), 30, QString(), f);
         },
         "kalender_hintergrund_typ", hintergruende, falscheHintergruende, "Ungueltiger Kalender-Hintergrundtyp: %1"},
        {"Sprache", [](D& d, const QString& w, QString* f) { return d.einstellungSpracheSetzen(w, f); }, "sprache",
         liste({"en", "ru", "de"}), liste({"DE", "fr", "de ", ""}), "Ungueltiger Sprachcode: %1"},
        {"Theme", [](D& d, const QString& w, QString* f) { return d.einstellungThemeSetzen(w, f); }, "theme",
         liste({"dunkel", "hell"}), liste({"Dunkel", "grau", ""}), "Ungueltiges Theme: %1"},
        {"Ansichtsmodus",
         [](D& d, const QString& w, QString* f) { return d.einstellungBibliothekAnsichtsmodusSetzen(w, f); },
         "bibliothek_ansichtsmodus", liste({"liste", "miniaturen"}), liste({"Liste", "kacheln"}),
         "Ungueltiger Ansichtsmodus: %1"},
        {"Bibliothek-Sortierung",
         [](D& d, const QString& w, QString* f) { return d.einstellungBibliothekSortierungSetzen(w, f); },
         "bibliothek_sortierung", liste({"name_auf", "name_ab", "importdatum_alt", "importdatum_neu"}),
         liste({"Name_auf", "datum", ""}), "Ungueltige Sortierung: %1"},
        {"Liedliste-Sortierung",
         [](D& d, const QString& w, QString* f) { return d.einstellungLiedlisteSortierungSetzen(w, f); },
         "liedliste_sortierung", liste({"titel", "nummer"}), liste({"Titel", "autor"}),
         "Ungueltige Liedliste-Sortierung: %1"},
    };
    return tabelle;
}

// A value put straight into the row and what the getter makes of it.
struct Rohwert
{
    const char* name;
    // Spliced into the UPDATE as the column name, so it has to match the schema exactly.
    const char* spalte;
    // An SQL expression, not a value: texts carry their own quotes, "''" is the empty text, "NULL"
    // is the null value, and line breaks are built with char(10).
    const char* sqlWert;
    Leser lesen;
    // What the getter makes of the raw value, again in the form of alsVariant.
    QVariant gelesen;
    // The value breaks a CHECK or NOT NULL of the full schema, so it needs a
    // table as a migration step leaves it.
    bool ohneCheck;
};

// Covers values that the setters do not produce but that a row may still contain. The getters have
// to cope with them by themselves, so limits and defaults are applied when reading as well as when
// writing.
const std::vector<Rohwert>& rohwerte()
{
    using D = Database;
    // Traced through one entry: '1,,abc,4,99999999999,' reads as 1 and 4, because empty pieces,
    // non-numbers and numbers beyond the int range are skipped, while '-2,0,2,2' comes back
    // complete. Flags count as set for values other than 0 such as 2 or 5. An area share of 150
    // reads as 100, but NULL reads as the default 85. The category list drops empty lines and
    // repeats, yet neither sorts nor trims: B, A and " a " keep their order and blanks.
    static const std::vector<Rohwert> tabelle{
        {"Flaechenanteil 10", "text_flaechenanteil_prozent", "10", leser(&D::einstellungTextFlaechenanteil), 50, false},
        {"Flaechenanteil 150", "text_flaechenanteil_prozent", "150", leser(&D::einstellungTextFlaechenanteil), 100,
         false},
        {"Flaechenanteil NULL", "text_flaechenanteil_prozent", "NULL", leser(&D::einstellungTextFlaechenanteil), 85,
         true},
        {"Dauer im Namen NULL", "playlist_dauer_im_namen", "NULL", leser(&D::einstellungDauerImNamen), true, true},
        {"Kompaktmodus 2", "kompaktmodus", "2", leser(&D::einstellungKompaktmodus), true, false},
        {"Textfarbe leer", "bibeltext_textfarbe", "''", leser(&D::einstellungBibeltextTextfarbe),
         QStringLiteral("#FFFFFF"), false},
        {"Textfarbe Leerzeichen", "bibeltext_textfarbe", "' '", leser(&D::einstellungBibeltextTextfarbe),
         QStringLiteral(" "), false},
        {"Parallelwerke mit Luecken", "bibeltext_aktive_parallelwerke", "'3,,x,7'",
         leser(&D::einstellungBibeltextAktiveParallelwerke), liste({"3", "7"}), false},
        {"Parallelwerke zu gross", "bibeltext_aktive_parallelwerke", "'1,,abc,4,99999999999,'",
         leser(&D::einstellungBibeltextAktiveParallelwerke), liste({"1", "4"}), false},
        {"Parallelwerke Null und negativ", "bibeltext_aktive_parallelwerke", "'-2,0,2,2'",
         leser(&D::einstellungBibeltextAktiveParallelwerke), liste({"-2", "0", "2", "2"}), false},
        {"Parallelwerke leer", "bibeltext_aktive_parallelwerke", "''",
         leser(&D::einstellungBibeltextAktiveParallelwerke), QStringList(), false},
        {"Referenzgroesse fremd", "bibeltext_referenz_groesse", "'Gleich'",
         leser(&D::einstellungBibeltextReferenzGroesse), QStringLiteral("kleiner"), true},
        {"Referenzgroesse leer", "bibeltext_referenz_groesse", "''", leser(&D::einstellungBibeltextReferenzGroesse),
         QStringLiteral("kleiner"), true},
        {"Referenzgroesse gleich", "bibeltext_referenz_groesse", "'gleich'",
         leser(&D::einstellungBibeltextReferenzGroesse), QStringLiteral("gleich"), false},
        {"Kuerzel NULL", "bibeltext_referenz_kuerzel_zeigen", "NULL",
         leser(&D::einstellungBibeltextReferenzKuerzelZeigen), true, true},
        {"Kapitelstreifen NULL", "bibel_kapitelstreifen", "NULL", leser(&D::einstellungBibelKapitelstreifen), true,
         true},
        {"Endzeit 5", "kalender_endzeit_anzeigen", "5", leser(&D::einstellungKalenderEndzeitAnzeigen), true, false},
        {"Hoechstgroesse negativ", "vermeldung_hoechst_schriftgroesse_px", "-7",
         leser(&D::einstellungVermeldungHoechstSchriftgroesse), 0, false},
        {"Kategorien mit Leerzeile und Doppeltem", "kalender_kategoriefilter", "'B' || char(10) || char(10) || 'A' || "
                                                                               "char(10) || 'B' || char(10) || ' a '",
         leser(&D::einstellungKalenderKategorieFilter), liste({"B", "A", " a "}), false},
        {"Hintergrundtyp ungeprueft", "liedtext_hintergrund_typ", "'Irgendwas'",
         leser(&D::einstellungLiedtextHintergrundTyp), QStringLiteral("Irgendwas"), true},
        {"Uebergang leer", "uebergangseffekt_typ", "''", leser(&D::einstellungUebergangseffektTyp),
         QStringLiteral("kein"), true},
        {"Designset NULL", "ausgabe_designset", "NULL", leser(&D::einstellungAusgabeDesignset), QString(), true},
        {"Presenter leer", "presenter_tasten", "''", leser(&D::einstellungPresenterTasten), QString(), false},
        {"Reiterlage gross", "reiterleiste_lage", "' RECHTS'", leser(&D::einstellungReiterleisteLage),
         QStringLiteral("rechts"), false},
        {"Sprache leer", "sprache", "''", leser(&D::einstellungSprache), QStringLiteral("de"), false},
        {"Skin in falscher Schreibung", "erscheinungsbild", "'Glas'", leser(&D::einstellungErscheinungsbild),
         QStringLiteral("hell"), false},
        {"Modul Wettbewerb aus", "modul_wettbewerb_sichtbar", "0",
         [](D& d, QString* f) { return QVariant(d.einstellungModulSichtbar(Medientyp::Wettbewerb, f)); }, false, false},
    };
    return tabelle;
}

// The position in this list is the number that ausrichtungSetzen expects. Both have to be kept in
// the same order, or a test would write one column and check another.
const QStringList ausrichtungsspalten{QStringLiteral("bibeltext_ausrichtung"), QStringLiteral("liedtext_ausrichtung"),
                                      QStringLiteral("vermeldung_ausrichtung"),
                                      QStringLiteral("kalender_ausrichtung")};

// Gives the four alignment setters one common form, chosen by the index into ausrichtungsspalten.
bool ausrichtungSetzen(Database& d, int welche, const QString& wert, QString* fehler)
{
    switch (welche) {
    case 0: return d.einstellungBibeltextAusrichtungSetzen(wert, fehler);
    case 1: return d.einstellungLiedtextAusrichtungSetzen(wert, fehler);
    case 2: return d.einstellungVermeldungAusrichtungSetzen(wert, fehler);
    // Index 3 in practice. As the default branch it also satisfies the compiler, which would
    // otherwise see a path without a return value.
    default: return d.einstellungKalenderAusrichtungSetzen(wert, fehler);
    }
}

// Reads the five columns that a combined setter writes, each in SQL notation. The prefix includes
// its underscore: "kalender_" with "schriftart" gives kalender_schriftart. Expected lists must
// follow the order used here: type, colour, picture path, minimum size, font.
QStringList fuenfSpalten(SqlSonde& s, const QString& praefix)
{
    QStringList werte;
    for (const char* spalte :
         {"hintergrund_typ", "hintergrund_farbe", "hintergrund_bild_pfad", "mindest_schriftgroesse_px", "schriftart"})
        werte << gespeichert(s, praefix + QLatin1String(spalte));
    return werte;
}

// Test data holds only the position in the table, not the entry. Entries contain std::function
// members, which would have to be registered with Qt's type system to travel through QFETCH; an
// int needs nothing. The table type has to offer size(), an index operator and entries with a
// member called name.
template <typename Tabelle>
void zeilenAnlegen(const Tabelle& tabelle)
{
    // Name and type must match the QFETCH(int, nr) in the slots, otherwise the test aborts when it
    // fetches the value.
    QTest::addColumn<int>("nr");
    // The row number equals the index, so a slot finds its entry with a plain lookup in the same
    // table.
    for (int i = 0; i < int(tabelle.size()); ++i)
        QTest::newRow(tabelle[i].name) << i;
}

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows for the
// slot without that ending. A failing QVERIFY or QCOMPARE leaves the current function at once, so
// the checks after it are skipped for that row, but the next row still runs.
class TstEinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void frischeDateiLiestVorgaben_data() { zeilenAnlegen(vorgaben()); }
    // A new file must yield the defaults, and reading them must not count as an error.
    void frischeDateiLiestVorgaben()
    {
        // Shared by the rows, since getters only read and no row can disturb the next. Building a
        // database for each of the many entries would just cost time.
        static TestDatenbank t;
        // Checked in each row although the database is opened only once: if opening fails, each
        // row reports the reason instead of a confusing wrong value.
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        QFETCH(int, nr);
        const Vorgabe& v = vorgaben()[nr];
        QString fehler = unberuehrt;
        QCOMPARE(v.lesen(t.db(), &fehler), v.wert);
        QCOMPARE(fehler, unberuehrt);
        // The error pointer is optional, so the same value has to come back without one.
        QCOMPARE(v.lesen(t.db(), nullptr), v.wert);
    }

    void ohneZeileGeltenVorgaben_data() { zeilenAnlegen(vorgaben()); }
    // An absent settings row is treated like an unset value: the getters return their defaults and
    // report nothing.
    void ohneZeileGeltenVorgaben()
    {
        // The order of the three statics matters. The probe needs the path of the database, the
        // DELETE needs the probe, and at program end they are destroyed in reverse, so the probe
        // goes before the database it looks into.
        static TestDatenbank t;
        static SqlSonde s(t.pfad());
        // Runs once, on the first row. The result is kept in a static so that a failed DELETE
        // makes each row fail, not only the first.
        static const bool geleert = s.ausfuehren(QStringLiteral("DELETE FROM einstellungen"));
        QVERIFY(geleert);
        QFETCH(int, nr);
        const Vorgabe& v = vorgaben()[nr];
        QString fehler = unberuehrt;
        QCOMPARE(v.lesen(t.db(), &fehler), v.wert);
        QCOMPARE(fehler, unberuehrt);
    }

    void kaputteTabelleGibtVorgabenUndFehler_data() { zeilenAnlegen(vorgaben()); }
    // With the table gone the query itself fails. The value returned is still the default, so
    // callers get something usable; whether they also learn of the error depends on the getter.
    void kaputteTabelleGibtVorgabenUndFehler()
    {
        static TestDatenbank t;
        static SqlSonde s(t.pfad());
        // A static for the same reason as the DELETE above: dropping the table works only once,
        // and a second attempt would fail.
        static const bool weg = s.ausfuehren(QStringLiteral("DROP TABLE einstellungen"));
        QVERIFY(weg);
        QFETCH(int, nr);
        const Vorgabe& v = vorgaben()[nr];
        QString fehler = unberuehrt;
        QCOMPARE(v.lesen(t.db(), &fehler), v.wert);
        // Separates the two groups of getters. The first must replace the start text with a
        // message, the second must leave it exactly as it was.
        if (v.meldetFehler) {
            QVERIFY(fehler != unberuehrt);
            // Needed in addition to the line before: a getter that only cleared the text would
            // differ from the start value, too.
            QVERIFY(!fehler.isEmpty());
        } else {
            QCOMPARE(fehler, unberuehrt);
        }
    }

    void setzerNormalisieren_data() { zeilenAnlegen(schreibfaelle()); }
    // Follows one value through the whole path: setter, column, getter. For an area share of 120
    // the setter returns true, the column contains 100 and the getter returns 100.
    void setzerNormalisieren()
    {
        // Not static, because each row changes the settings. With a shared database a value left
        // over from one row could make the next one pass.
        TestDatenbank t;
        QVERIFY(t.offen());
        QFETCH(int, nr);
        const Schreibfall& fall = schreibfaelle()[nr];
        QString fehler = unberuehrt;
        QVERIFY(fall.setzen(t.db(), &fehler));
        QCOMPARE(fehler, unberuehrt);
        SqlSonde s(t.pfad());
        // Checked before the getter is asked: if a setter stores the wrong thing and the getter
        // repairs it on reading, only this line notices.
        QCOMPARE(gespeichert(s, QLatin1String(fall.spalte)), fall.gespeichert);
        QCOMPARE(fall.lesen(t.db(), nullptr), fall.gelesen);
    }

    void setzerOhneZeileMeldenErfolg_data() { zeilenAnlegen(schreibfaelle()); }
    // An UPDATE that matches no row is no error for SQLite, and the setters pass that on as
    // success. Nothing is stored in that case, so a caller cannot conclude from true that the
    // value is there.
    void setzerOhneZeileMeldenErfolg()
    {
        // One database can serve the rows here although setters run, because the count at the end
        // makes sure that each of them leaves the table empty.
        static TestDatenbank t;
        static SqlSonde s(t.pfad());
        static const bool geleert = s.ausfuehren(QStringLiteral("DELETE FROM einstellungen"));
        QVERIFY(geleert);
        QFETCH(int, nr);
        QString fehler = unberuehrt;
        QVERIFY(schreibfaelle()[nr].setzen(t.db(), &fehler));
        QCOMPARE(fehler, unberuehrt);
        // Rules out that a setter inserts the absent row on its own.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM einstellungen")).toInt(), 0);
    }

    // Loops over the entries instead of using data rows, as one database without the table does
    // for all of them. The name passed to QVERIFY2 tells which setter failed; the loop ends at the
    // first one that does.
    void setzerMeldenSqlFehler()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE einstellungen")));
        for (const Schreibfall& fall : schreibfaelle()) {
            // Declared inside the loop so that it starts empty for each setter. A message left by
            // the previous one would otherwise satisfy the check below.
            QString fehler;
            QVERIFY2(!fall.setzen(t.db(), &fehler), fall.name);
            QVERIFY2(!fehler.isEmpty(), fall.name);
            // The failure path must cope with a null error pointer as well and still return false.
            QVERIFY2(!fall.setzen(t.db(), nullptr), fall.name);
        }
    }

    void geschlosseneWertesaetze_data() { zeilenAnlegen(wertesaetze()); }
    // Runs each accepted word, then each refused word, through one setter. The order is needed:
    // the accepted words leave a known value behind, which the refusals must not change.
    void geschlosseneWertesaetze()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QFETCH(int, nr);
        const Wertesatz& satz = wertesaetze()[nr];
        // Built once, as it goes into several statements below.
        const QString spalte = QLatin1String(satz.spalte);

        for (const QString& wert : satz.erlaubt) {
            QString fehler = unberuehrt;
            QVERIFY2(satz.setzen(t.db(), wert, &fehler), qPrintable(wert));
            QCOMPARE(fehler, unberuehrt);
            // Accepted words are stored letter for letter. Reading the plain value is enough here,
            // since none of these words is empty or null.
            QCOMPARE(s.wert(QStringLiteral("SELECT %1 FROM einstellungen").arg(spalte)).toString(), wert);
        }
        // The last accepted word stays stored through every refusal.
        const QString vorher = gespeichert(s, spalte);
        // An empty entry is a real case here: for setters that list "" it must be refused and must
        // not fall back to a default.
        for (const QString& wert : satz.abgelehnt) {
            QString fehler;
            QVERIFY2(!satz.setzen(t.db(), wert, &fehler), qPrintable(wert));
            // The word is put into the message as it was passed: "Fade" gives "Ungueltiger
            // Uebergangseffekt: Fade".
            QCOMPARE(fehler, QString::fromLatin1(satz.meldung).arg(wert));
            // Repeats the refusal without an error pointer, before the column is compared, so the
            // comparison covers both calls.
            QVERIFY(!satz.setzen(t.db(), wert, nullptr));
            QCOMPARE(gespeichert(s, spalte), vorher);
        }
    }

    void abgelehnterTypLaesstAlleFuenfSpaltenStehen_data()
    {
        // The prefix serves twice: it forms the column names for fuenfSpalten and selects the
        // setter in the lambda of the test.
        QTest::addColumn<QString>("praefix");
        QTest::newRow("Vermeldung") << QStringLiteral("vermeldung_");
        QTest::newRow("Kalender") << QStringLiteral("kalender_");
    }
    // The combined setters write five columns together. Each failure must leave the five as they
    // were, whether the setter refuses the type itself or the database refuses the statement.
    void abgelehnterTypLaesstAlleFuenfSpaltenStehen()
    {
        QFETCH(QString, praefix);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Varies only type and colour, the two arguments used to provoke a failure. Picture, size
        // and font are constant and acceptable, and they differ from a fresh row, so a partial
        // write would show up.
        const auto setzen = [&](const QString& typ, const QString& farbe, QString* fehler) {
            const QString bild = QStringLiteral("/bild.png");
            const QString schrift = QStringLiteral("Serif");
            return praefix.startsWith(QLatin1String("vermeldung"))
                ? t->einstellungVermeldungDarstellungSetzen(typ, farbe, bild, 40, schrift, fehler)
                : t->einstellungKalenderDarstellungSetzen(typ, farbe, bild, 40, schrift, fehler);
        };
        // The values of a fresh file, taken before the first attempt. Both failures below are
        // compared with this state.
        const QStringList vorher = fuenfSpalten(s, praefix);

        QString fehler;
        // "Bild" differs from the accepted "bild" only in its capital letter.
        QVERIFY(!setzen(QStringLiteral("Bild"), QStringLiteral("#222222"), &fehler));
        // Only the end is compared because the two setters name their kind of slide before it, as
        // in "Kalender-Hintergrundtyp: Bild".
        QVERIFY(fehler.endsWith(QStringLiteral("Hintergrundtyp: Bild")));
        QCOMPARE(fuenfSpalten(s, praefix), vorher);

        // A null colour reaches the NOT NULL column as NULL: the one statement
        // fails and none of the five values is written.
        fehler.clear();
        // The type is valid this time, so the call gets past the check in the setter and reaches
        // the database. Its message is handed on and contains SQLite's "NOT NULL".
        QVERIFY(!setzen(QStringLiteral("bild"), QString(), &fehler));
        QVERIFY(fehler.contains(QStringLiteral("NOT NULL"), Qt::CaseInsensitive));
        QCOMPARE(fuenfSpalten(s, praefix), vorher);

        // The same companions with a valid type and colour go through, which proves that the two
        // failures came from the one bad argument each. It also runs without an error pointer.
        QVERIFY(setzen(QStringLiteral("bild"), QStringLiteral("#222222"), nullptr));
        QCOMPARE(fuenfSpalten(s, praefix), liste({"'bild'", "'#222222'", "'/bild.png'", "40", "'Serif'"}));
    }

    // Shows which of the five values a combined setter adjusts: the size is raised to at least 1,
    // and null texts for picture and font become NULL. Colour, path and font are otherwise stored
    // as given.
    void kombinierteDarstellungNormalisiert()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // The colour is empty but not null, and that difference decides: an empty text satisfies
        // the NOT NULL column, whereas a null QString makes the statement fail.
        QVERIFY(t->einstellungKalenderDarstellungSetzen(QStringLiteral("farbe"), QStringLiteral(""), QString(), 0,
                                                         QString()));
        // The size 0 arrives as 1, and the empty colour stays '' in the column.
        QCOMPARE(fuenfSpalten(s, QStringLiteral("kalender_")), liste({"'farbe'", "''", "NULL", "1", "NULL"}));
        // The column holds the empty text, so the black comes from the getter, which replaces an
        // empty colour when reading.
        QCOMPARE(t->einstellungKalenderHintergrundFarbe(), QStringLiteral("#000000"));
        QCOMPARE(t->einstellungKalenderSchriftart(), QString());
        QCOMPARE(t->einstellungKalenderMindestSchriftgroesse(), 1);

        // A negative size ends at 1 like 0 does. The blanks around path and font are deliberate:
        // neither may be trimmed.
        QVERIFY(t->einstellungVermeldungDarstellungSetzen(QStringLiteral("keiner"), QStringLiteral("#010203"),
                                                           QStringLiteral(" /p "), -4, QStringLiteral(" Sans ")));
        QCOMPARE(fuenfSpalten(s, QStringLiteral("vermeldung_")),
                 liste({"'keiner'", "'#010203'", "' /p '", "1", "' Sans '"}));
        QCOMPARE(t->einstellungVermeldungHintergrundBildPfad(), QStringLiteral(" /p "));
        QCOMPARE(t->einstellungVermeldungSchriftart(), QStringLiteral(" Sans "));
    }

    void rohwerteLesen_data() { zeilenAnlegen(rohwerte()); }
    // Puts a value into the row behind the setter's back and checks only what the getter returns.
    void rohwerteLesen()
    {
        // A new database per row is required, since some rows rebuild the table without its
        // constraints and that must not carry over.
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QFETCH(int, nr);
        const Rohwert& r = rohwerte()[nr];
        // Has to happen before the UPDATE, which the constraints of the full table would reject.
        // Rows without this flag use the normal table and so also show that it admits their value.
        if (r.ohneCheck)
            QVERIFY(ohneEinschraenkungen(s));
        // The value is spliced in because it is an expression; bound as a parameter, NULL or
        // char(10) would be stored as mere text. Passing both parts to a single arg() call
        // replaces them in one pass, so a percent sign in the first cannot be mistaken for a place
        // marker.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET %1 = %2 WHERE id = 1")
                                 .arg(QLatin1String(r.spalte), QLatin1String(r.sqlWert))));
        QCOMPARE(r.lesen(t.db(), nullptr), r.gelesen);
    }

    void ausrichtungPrueftNurDieTabelle_data()
    {
        // The row label is the column name, the value its position in ausrichtungsspalten.
        QTest::addColumn<int>("welche");
        for (int i = 0; i < ausrichtungsspalten.size(); ++i)
            QTest::newRow(qPrintable(ausrichtungsspalten.at(i))) << i;
    }
    // The alignment setters do not check their word; the CHECK of the table does. The proof takes
    // two steps: "mitte" fails with the constraint in place and is stored once it is gone. On a
    // database whose columns were added by a migration step, an unknown alignment can therefore be
    // written.
    void ausrichtungPrueftNurDieTabelle()
    {
        QFETCH(int, welche);
        const QString spalte = ausrichtungsspalten.at(welche);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Stores a valid word first, so that the refusal below has a known value to leave
        // untouched.
        QVERIFY(ausrichtungSetzen(t.db(), welche, QStringLiteral("rechts"), nullptr));

        QString fehler;
        QVERIFY(!ausrichtungSetzen(t.db(), welche, QStringLiteral("mitte"), &fehler));
        // The message comes from SQLite and names the violated CHECK, which tells it apart from a
        // refusal by the setter with a message of its own.
        QVERIFY(fehler.contains(QStringLiteral("CHECK"), Qt::CaseInsensitive));
        QCOMPARE(gespeichert(s, spalte), QStringLiteral("'rechts'"));

        // Changes nothing but the constraints; the word "rechts" is still in the row when the next
        // call overwrites it.
        QVERIFY(ohneEinschraenkungen(s));
        fehler = unberuehrt;
        QVERIFY(ausrichtungSetzen(t.db(), welche, QStringLiteral("mitte"), &fehler));
        QCOMPARE(fehler, unberuehrt);
        QCOMPARE(gespeichert(s, spalte), QStringLiteral("'mitte'"));
    }

    // Ids from 0 upwards are real references, and only the database decides whether the object
    // exists.
    void idsVerweisenAufMedienobjekte()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Creates an object with the id 0 on purpose. It is the smallest id that must not be
        // mistaken for "none", which the setters express with -1.
        QVERIFY(s.ausfuehren(
            QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel) VALUES (0, 'standbild', 'null')")));
        // Both columns that refer to media objects are tried, as each has its own setter and
        // getter.
        QVERIFY(t->einstellungBibeltextHintergrundBildIdSetzen(0));
        QVERIFY(t->einstellungHintergrundMedienobjektSetzen(0));
        QCOMPARE(t->einstellungBibeltextHintergrundBildId(), 0);
        QCOMPARE(t->einstellungHintergrundMedienobjektId(), 0);

        // The columns keep their reference, so an id without a media object
        // is refused by the database.
        QString fehler;
        // No object 77 was inserted, so the UPDATE violates the reference. This works only while
        // the connection of the Database enforces foreign keys, which SQLite leaves off unless
        // asked.
        QVERIFY(!t->einstellungHintergrundMedienobjektSetzen(77, &fehler));
        QVERIFY(fehler.contains(QStringLiteral("FOREIGN KEY"), Qt::CaseInsensitive));
        // The refused id must not replace the earlier one, and 0 must not read as -1 either.
        QCOMPARE(t->einstellungHintergrundMedienobjektId(), 0);
    }

    // Design set and mood belong together. If the name cannot be stored, the new mood must not be
    // stored next to the old name.
    void designsetStimmungNurNachErfolg()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Has to come before the trigger is created, which would block this write as well.
        QVERIFY(t->einstellungAusgabeDesignsetSetzen(QStringLiteral("kirche"), QStringLiteral("morgen")));
        // Only the name column is blocked. That the mood keeps its old value below is thus the
        // setter's doing, not a second trigger's.
        QVERIFY(sperren(s, QStringLiteral("ausgabe_designset")));
        QString fehler;
        QVERIFY(!t->einstellungAusgabeDesignsetSetzen(QStringLiteral("anders"), QStringLiteral("abend"), &fehler));
        QVERIFY(fehler.contains(QStringLiteral("gesperrt")));
        QCOMPARE(t->einstellungAusgabeDesignset(), QStringLiteral("kirche"));
        QCOMPARE(t->einstellungAusgabeDesignsetStimmung(), QStringLiteral("morgen"));
    }

    // A change made past the Database object must be visible on the next read.
    void nichtsWirdZwischengespeichert()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // More than a check of the default: this first read would fill a cache if there were one,
        // and the last line would then still see "kein".
        QCOMPARE(t->einstellungUebergangseffektTyp(), QStringLiteral("kein"));
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET uebergangseffekt_typ = 'wipe'")));
        QCOMPARE(t->einstellungUebergangseffektTyp(), QStringLiteral("wipe"));
    }

    // Setters and getters have to run on the connection that holds the transaction, so that their
    // writes are undone with it.
    void zugriffeNehmenAnTransaktionTeil()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Stored outside a transaction, hence the state that has to return later.
        QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen({1, 2}));
        {
            // Lives only in this inner block and is not confirmed before the block ends. Its
            // destructor then takes the change back.
            Transaktion tx(t.db());
            QVERIFY(tx.aktiv());
            QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen({2}));
            // Inside the transaction the new value is already readable. The one-element list needs
            // no extra parentheses, as it contains no comma.
            QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), QList<int>{2});
        }
        // Back to the value from before the block. The parentheses around the list are required:
        // the preprocessor does not treat braces as grouping and would split the macro argument at
        // the comma.
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), (QList<int>{1, 2}));
    }

    // --- Records -----------------------------------------------------------

    void datensaetzeUeberstehenHinUndZurueck()
    {
        // One database serves the three records, as they use separate columns. Each is written,
        // read back and compared member by member through felder().
        TestDatenbank t;
        QVERIFY(t.offen());

        // A complete set of values unlike the defaults, so a member that is not written or not
        // read shows up as a difference. The size 0 is the lowest that survives, since smaller
        // ones are raised to it.
        ZeitDarstellung z;
        z.hintergrundTyp = QStringLiteral("bild");
        z.hintergrundFarbe = QColor(0x12, 0x34, 0x56);
        z.hintergrundBildPfad = QStringLiteral("/bilder/uhr.png");
        z.schriftgroessePx = 0;
        z.schriftart = QStringLiteral("Mono");
        z.textfarbe = QColor(0xAB, 0xCD, 0xEF);
        z.warnfarbe = QColor(0x01, 0x02, 0x03);
        QVERIFY(t->zeitDarstellungSetzen(z));
        QCOMPARE(felder(t->zeitDarstellung()), felder(z));

        // A width of -1 and a height of 100000 come back as they are: the accessors apply no
        // limits to this record.
        ExportEinstellungen e;
        e.ordner = QStringLiteral("/export");
        e.pfadMerken = false;
        e.breite = -1;
        e.hoehe = 100000;
        QVERIFY(t->exportEinstellungenSetzen(e));
        QCOMPARE(felder(t->exportEinstellungen()), felder(e));

        // Values out of any sensible range on purpose: 150 percent, a negative position, an
        // opacity of 300 and a text that is no colour. They must come back unchanged, so code that
        // draws with this record has to limit them itself.
        BauchbindeDarstellung b;
        b.xProzent = 150;
        b.yProzent = -3;
        b.breiteProzent = 1;
        b.hoeheProzent = 2;
        b.hgFarbe = QStringLiteral("keine Farbe");
        b.hgDeckkraft = 300;
        b.textfarbe = QStringLiteral("#ABC");
        b.schriftart = QStringLiteral("Serif");
        b.schriftgroesse = 44;
        QVERIFY(t->bauchbindeDarstellungSetzen(b));
        QCOMPARE(felder(t->bauchbindeDarstellung()), felder(b));
    }

    // The look of each kind of text slide, read whole, holds that kind's
    // columns and no other kind's: every kind is written with values of
    // its own, then each is read back.
    void textfolienDarstellungJeArt()
    {
        // The two checks on the fresh file have to run before the loop below overwrites the
        // defaults.
        TestDatenbank t;
        QVERIFY(t.offen());
        // A fresh file: the getters' defaults, left-aligned appointments.
        const TextfolienDarstellung frisch = textfolienDarstellungLesen(t.db(), Textfolienart::Kalender);
        // The one default that differs between the kinds is the alignment, which makes it a good
        // sign that the right columns are read.
        QCOMPARE(frisch.ausrichtung, QStringLiteral("links"));
        QCOMPARE(textfolienDarstellungLesen(t.db(), Textfolienart::Liedtext).ausrichtung, QStringLiteral("zentriert"));
        QCOMPARE(frisch.mindestPx, 24);

        // The position in this list is the number from which erwartet() builds the values, in the
        // writing loop as well as in the reading loop.
        const QList<Textfolienart> arten{Textfolienart::Bibeltext, Textfolienart::Liedtext, Textfolienart::Vermeldung,
                                         Textfolienart::Kalender};
        // Builds the same record for the same number each time, so nothing has to be remembered
        // between writing and reading. For 1 that gives a minimum size of 31, the font "Schrift
        // 1", the text colour "#000011", the alignment "rechts" and the type "bild". Alignment and
        // type merely alternate; the members with the number in them are what distinguishes the
        // four kinds.
        auto erwartet = [](int i) {
            TextfolienDarstellung d;
            d.mindestPx = 30 + i;
            d.schriftart = QStringLiteral("Schrift %1").arg(i);
            d.textfarbe = QStringLiteral("#0000%1").arg(i + 10);
            d.ausrichtung = i % 2 ? QStringLiteral("rechts") : QStringLiteral("links");
            d.hintergrundTyp = i % 2 ? QStringLiteral("bild") : QStringLiteral("farbe");
            d.hintergrundFarbe = QStringLiteral("#00%100").arg(i + 10);
            d.hintergrundBildPfad = QStringLiteral("/bilder/%1.png").arg(i);
            return d;
        };
        Database& db = t.db();
        // The four kinds are written completely before the first is read. Had two kinds a column
        // in common, the later write would overwrite the earlier one and the reading loop would
        // notice.
        for (int i = 0; i < arten.size(); ++i) {
            const TextfolienDarstellung d = erwartet(i);
            // Carries the result out of the switch, so that one QVERIFY covers the four branches.
            bool ok = true;
            switch (arten.at(i)) {
            case Textfolienart::Bibeltext:
                // Seven separate setters; the chain stops at the first that fails.
                ok = db.einstellungBibeltextMindestSchriftgroesseSetzen(d.mindestPx)
                     && db.einstellungBibeltextSchriftartSetzen(d.schriftart)
                     && db.einstellungBibeltextTextfarbeSetzen(d.textfarbe)
                     && db.einstellungBibeltextAusrichtungSetzen(d.ausrichtung)
                     && db.einstellungBibeltextHintergrundTypSetzen(d.hintergrundTyp)
                     && db.einstellungBibeltextHintergrundFarbeSetzen(d.hintergrundFarbe)
                     && db.einstellungBibeltextHintergrundBildPfadSetzen(d.hintergrundBildPfad);
                break;
            case Textfolienart::Liedtext:
                // Like the Bible slides, song slides have one setter per value.
                ok = db.einstellungLiedtextMindestSchriftgroesseSetzen(d.mindestPx)
                     && db.einstellungLiedtextSchriftartSetzen(d.schriftart)
                     && db.einstellungLiedtextTextfarbeSetzen(d.textfarbe)
                     && db.einstellungLiedtextAusrichtungSetzen(d.ausrichtung)
                     && db.einstellungLiedtextHintergrundTypSetzen(d.hintergrundTyp)
                     && db.einstellungLiedtextHintergrundFarbeSetzen(d.hintergrundFarbe)
                     && db.einstellungLiedtextHintergrundBildPfadSetzen(d.hintergrundBildPfad);
                break;
            case Textfolienart::Vermeldung:
                // Announcements store five of the values with the combined setter, whose arguments
                // start with the type and end with the font. Text colour and alignment have
                // setters of their own.
                ok = db.einstellungVermeldungDarstellungSetzen(d.hintergrundTyp, d.hintergrundFarbe,
                                                               d.hintergrundBildPfad, d.mindestPx, d.schriftart)
                     && db.einstellungVermeldungTextfarbeSetzen(d.textfarbe)
                     && db.einstellungVermeldungAusrichtungSetzen(d.ausrichtung);
                break;
            case Textfolienart::Kalender:
                // The same split as for the announcements, with the calendar's own setters.
                ok = db.einstellungKalenderDarstellungSetzen(d.hintergrundTyp, d.hintergrundFarbe,
                                                             d.hintergrundBildPfad, d.mindestPx, d.schriftart)
                     && db.einstellungKalenderTextfarbeSetzen(d.textfarbe)
                     && db.einstellungKalenderAusrichtungSetzen(d.ausrichtung);
                break;
            }
            QVERIFY(ok);
        }
        // Serves the same purpose as felder() but is needed only here. Both sides go through it,
        // so the order of the members matters only for reading a failure.
        auto alsText = [](const TextfolienDarstellung& d) {
            return QStringList{QString::number(d.mindestPx), d.schriftart, d.textfarbe, d.ausrichtung,
                               d.hintergrundTyp, d.hintergrundFarbe, d.hintergrundBildPfad};
        };
        for (int i = 0; i < arten.size(); ++i) {
            QString fehler;
            // The function under test assembles the record from the columns of one kind. The
            // comparison fails as soon as a single member comes from another kind.
            QCOMPARE(alsText(textfolienDarstellungLesen(t.db(), arten.at(i), &fehler)), alsText(erwartet(i)));
            QVERIFY(fehler.isEmpty());
        }
    }

    // This record is not refused when its type is unknown; the setter replaces such values and
    // reports success.
    void zeitDarstellungNormalisiertBeimSchreiben()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        ZeitDarstellung z;
        // The capital letter makes the word unknown, and it is stored as "keiner".
        z.hintergrundTyp = QStringLiteral("Farbe");
        z.textfarbe = QColor(QStringLiteral("#FFFFFF"));
        // Negative sizes are raised to 0, not to 1 as the minimum sizes of the text slides are.
        z.schriftgroessePx = -5;
        // A null font is stored as an empty text, while the null picture path below is stored as
        // NULL.
        z.schriftart = QString();
        z.hintergrundBildPfad = QString();
        QVERIFY(t->zeitDarstellungSetzen(z));
        // The columns are fetched as one text. Each has to go through quote() for that: joining
        // with || gives NULL as soon as one part is NULL, and the whole result would be lost.
        const QString werte = s.wert(QStringLiteral(
            "SELECT quote(zeit_hintergrund_typ) || '|' || quote(zeit_textfarbe) || '|' || "
            "quote(zeit_schriftgroesse_px) || '|' || quote(zeit_schriftart) || '|' || "
            "quote(zeit_hintergrund_bild_pfad) FROM einstellungen")).toString();
        // The white shows up in small letters because the colour is stored in the form that
        // QColor::name() writes, whatever case it was given in.
        QCOMPARE(werte, QStringLiteral("'keiner'|'#ffffff'|0|''|NULL"));
        const ZeitDarstellung gelesen = t->zeitDarstellung();
        // Compared as colours, so the case of the stored text no longer matters.
        QCOMPARE(gelesen.textfarbe, QColor(Qt::white));
        QVERIFY(gelesen.schriftart.isEmpty());
        QVERIFY(gelesen.hintergrundBildPfad.isEmpty());
    }

    // Each row gives raw column values and what the getter has to turn them into.
    void zeitDarstellungLesen_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("textfarbe");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("erwarteterTyp");
        QTest::addColumn<QColor>("erwarteteFarbe");
        QTest::addColumn<int>("erwarteteGroesse");
        const QColor weiss(0xFF, 0xFF, 0xFF);
        // Two replacements at once: the type with its capital letter reads as "keiner" and the
        // empty colour as white. The size 10 passes unchanged.
        QTest::newRow("Typ gross") << "Farbe" << "" << 10 << "keiner" << weiss << 10;
        // A trailing blank is enough to make the type unknown, a text that is no colour reads as
        // white, and -5 is raised to 0.
        QTest::newRow("Typ mit Leerzeichen") << "bild " << "keineFarbe" << -5 << "keiner" << weiss << 0;
        // Colour names that QColor knows are accepted when reading, although the setter writes
        // only the hexadecimal form.
        QTest::newRow("Farbname") << "bild" << "red" << 0 << "bild" << QColor(0xFF, 0, 0) << 0;
        // In the short form each digit is doubled, so "#abc" is read as AA, BB, CC. The size 300
        // shows that there is no upper limit.
        QTest::newRow("dreistellig") << "farbe" << "#abc" << 300 << "farbe" << QColor(0xAA, 0xBB, 0xCC) << 300;
    }
    // The reading counterpart of the test above: bad values are put into the columns directly and
    // have to be corrected by the getter.
    void zeitDarstellungLesen()
    {
        QFETCH(QString, typ);
        QFETCH(QString, textfarbe);
        QFETCH(int, groesse);
        QFETCH(QString, erwarteterTyp);
        QFETCH(QColor, erwarteteFarbe);
        QFETCH(int, erwarteteGroesse);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Lifts the constraints first, so that the types with a capital letter or a stray blank
        // can be stored at all.
        QVERIFY(ohneEinschraenkungen(s));
        // Uses the probe's connection directly because the values are bound here. Being plain
        // texts and numbers, they need no quoting that way, unlike the SQL expressions of
        // rohwerte().
        QSqlQuery q(s.verbindung());
        q.prepare(QStringLiteral("UPDATE einstellungen SET zeit_hintergrund_typ = :typ, zeit_textfarbe = :farbe, "
                                 "zeit_schriftgroesse_px = :groesse"));
        q.bindValue(QStringLiteral(":typ"), typ);
        q.bindValue(QStringLiteral(":farbe"), textfarbe);
        q.bindValue(QStringLiteral(":groesse"), groesse);
        QVERIFY(q.exec());
        const ZeitDarstellung z = t->zeitDarstellung();
        QCOMPARE(z.hintergrundTyp, erwarteterTyp);
        QCOMPARE(z.textfarbe, erwarteteFarbe);
        QCOMPARE(z.schriftgroessePx, erwarteteGroesse);
        // The UPDATE does not touch this column. An unusable text colour must not affect its
        // neighbour, which keeps the default.
        QCOMPARE(z.warnfarbe, QColor(0xFF, 0x6B, 0x3D));
    }

    // In the export and lower-third records a null text is stored as an empty one, so the setters
    // accept it where a NULL could be refused.
    void nullTexteWerdenLeereTexte()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        ExportEinstellungen e;
        e.ordner = QString();
        QVERIFY(t->exportEinstellungenSetzen(e));
        BauchbindeDarstellung b;
        b.hgFarbe = QString();
        b.textfarbe = QString();
        b.schriftart = QString();
        QVERIFY(t->bauchbindeDarstellungSetzen(b));
        // Four empty texts, each shown by quote() as two apostrophes, give eight in a row. A NULL
        // among them would appear as the word NULL and break the comparison.
        QCOMPARE(s.wert(QStringLiteral("SELECT quote(export_ordner) || quote(bauchbinde_hg_farbe) || "
                                       "quote(bauchbinde_textfarbe) || quote(bauchbinde_schriftart) "
                                       "FROM einstellungen")).toString(),
                 QStringLiteral("''''''''"));
    }

    // Each record is written as a unit: if one column cannot be written, the others must keep
    // their values.
    void datensatzSetzerAllesOderNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Blocking the last column of each statement shows that the earlier
        // ones are not written either.
        QVERIFY(sperren(s, QStringLiteral("zeit_warnfarbe")));
        // Written out instead of calling sperren() again, because that helper uses the trigger
        // name sperre, which is already taken in this database.
        QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre2 BEFORE UPDATE OF export_hoehe ON einstellungen "
                                            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        // The third block under its own name, so that each of the three setters runs into exactly
        // one trigger.
        QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre3 BEFORE UPDATE OF bauchbinde_schriftgroesse ON "
                                            "einstellungen BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        // Each record differs from its defaults in one member that is not the blocked one. If that
        // member were written in spite of the failure, the comparison at the end would show it.
        ZeitDarstellung z;
        z.schriftart = QStringLiteral("Neu");
        ExportEinstellungen e;
        e.ordner = QStringLiteral("/neu");
        BauchbindeDarstellung b;
        b.xProzent = 50;

        QString fehler;
        QVERIFY(!t->zeitDarstellungSetzen(z, &fehler));
        QVERIFY(fehler.contains(QStringLiteral("gesperrt")));
        // Without clearing, the word gesperrt from the previous call would satisfy the next check
        // even if the setter left its error text empty.
        fehler.clear();
        QVERIFY(!t->exportEinstellungenSetzen(e, &fehler));
        QVERIFY(fehler.contains(QStringLiteral("gesperrt")));
        fehler.clear();
        QVERIFY(!t->bauchbindeDarstellungSetzen(b, &fehler));
        QVERIFY(fehler.contains(QStringLiteral("gesperrt")));

        // The database was fresh, so the unchanged state is that of default-built records.
        QCOMPARE(felder(t->zeitDarstellung()), felder(ZeitDarstellung()));
        QCOMPARE(felder(t->exportEinstellungen()), felder(ExportEinstellungen()));
        QCOMPARE(felder(t->bauchbindeDarstellung()), felder(BauchbindeDarstellung()));
    }

    // The columns follow the order of the parameters: main size, step, minimum, percentage, and
    // then the expected result.
    void groesseBerechnen_data()
    {
        QTest::addColumn<int>("haupt");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("groesse");
        // The percentage applies to the step "kleiner": 60 percent of 40 is 24, which lies above
        // the minimum of 16.
        QTest::newRow("kleiner") << 40 << "kleiner" << 16 << 60 << 24;
        // 60 percent of 20 is 12, and the minimum raises that to 16.
        QTest::newRow("kleiner unter Minimum") << 20 << "kleiner" << 16 << 60 << 16;
        QTest::newRow("gleich") << 40 << "gleich" << 16 << 60 << 40;
        // The minimum applies to "gleich" as well, so the additional line can turn out larger than
        // the main text: 16 against 10.
        QTest::newRow("gleich unter Minimum") << 10 << "gleich" << 16 << 60 << 16;
        // The percentage plays no part here; the result of 53 is about a third above the main size
        // of 40.
        QTest::newRow("groesser") << 40 << "groesser" << 16 << 60 << 53;
        // An unknown step is treated like "kleiner", so one capital letter turns the expected 53
        // into 24.
        QTest::newRow("Groesser gross geschrieben") << 40 << "Groesser" << 16 << 60 << 24;
        // The empty step falls back in the same way, and the other percentage shows that the
        // parameter is used: 55 percent of 40 is 22.
        QTest::newRow("leer") << 40 << "" << 12 << 55 << 22;
    }
    void groesseBerechnen()
    {
        QFETCH(int, haupt);
        QFETCH(QString, stufe);
        QFETCH(int, minimum);
        QFETCH(int, prozent);
        QFETCH(int, groesse);
        // Called without a database or an object, since the result depends on the four arguments
        // alone.
        QCOMPARE(ZusatzzeilenDarstellung::groesseBerechnen(haupt, stufe, minimum, prozent), groesse);
    }

    // The check for a valid step is exact, with no trimming and no change of case. This is
    // stricter than groesseBerechnen, which accepts any text and falls back to "kleiner".
    void stufeIstGueltig()
    {
        for (const char* stufe : {"kleiner", "gleich", "groesser"})
            QVERIFY(ZusatzzeilenDarstellung::stufeIstGueltig(QLatin1String(stufe)));
        // The text is also the failure message, which is how a wrongly accepted word can be
        // identified.
        for (const char* stufe : {"", "Kleiner", "gleich ", " groesser", "mittel"})
            QVERIFY2(!ZusatzzeilenDarstellung::stufeIstGueltig(QLatin1String(stufe)), stufe);
        // A record as built by default must itself be valid: its step is one of the accepted
        // words. An invalid colour means that none has been set.
        const ZusatzzeilenDarstellung z;
        QCOMPARE(z.groesse, QStringLiteral("kleiner"));
        QVERIFY(!z.farbe.isValid());
        QVERIFY(!z.kursiv);
    }

    // Skin and theme are two columns that have to agree. Writing a skin sets the theme to match,
    // and reading falls back to the theme if no skin is stored.
    void erscheinungsbildFolgtSkinUndTheme()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Sets both columns directly, because the setters would fill the skin along with the theme
        // and the fallback could not be reached.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET erscheinungsbild = NULL, theme = 'dunkel'")));
        QCOMPARE(t->einstellungErscheinungsbild(), QStringLiteral("dunkel"));

        // Takes the ids from SkinManager, so a newly added skin is covered without a change here.
        for (const QString& id : SkinManager::verfuegbareIds()) {
            QString fehler = unberuehrt;
            QVERIFY2(t->einstellungErscheinungsbildSetzen(id, &fehler), qPrintable(fehler));
            // The skin itself says whether it is dark, and the theme expected below is derived
            // from that.
            const bool dunkel = SkinManager::laden(id).dunkel;
            QCOMPARE(gespeichert(s, QStringLiteral("erscheinungsbild")), QStringLiteral("'%1'").arg(id));
            // Checks the second column, which the caller did not name: choosing a skin overwrites
            // the stored theme.
            QCOMPARE(gespeichert(s, QStringLiteral("theme")),
                     dunkel ? QStringLiteral("'dunkel'") : QStringLiteral("'hell'"));
            QCOMPARE(t->einstellungErscheinungsbild(), id);
        }

        // The skin written last in the loop. The refused id below must not replace it.
        const QString vorher = gespeichert(s, QStringLiteral("erscheinungsbild"));
        QString fehler;
        // An unknown skin is refused when writing, whereas the getter answers an unknown stored id
        // such as 'Glas' with "hell".
        QVERIFY(!t->einstellungErscheinungsbildSetzen(QStringLiteral("Graphit"), &fehler));
        QCOMPARE(fehler, QStringLiteral("Unbekanntes Erscheinungsbild: Graphit"));
        QCOMPARE(gespeichert(s, QStringLiteral("erscheinungsbild")), vorher);
    }

    // The accessors reach their columns by name through the table, so a
    // misspelt or doubled row would only show when that setting is used.
    void tabelleNenntJedeSpalteEinmalUndPassendeVorgaben()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Holds byte arrays rather than the bare pointers, so that two rows with the same column
        // name match by their text and not by address.
        QSet<QByteArray> gesehen;
        for (const EinstellungsSpalte& zeile : einstellungsTabelle()) {
            QVERIFY2(t->spalteExistiert(QStringLiteral("einstellungen"), QLatin1String(zeile.spalte)), zeile.spalte);
            // Has to come before the insertion below, otherwise each row would find itself.
            QVERIFY2(!gesehen.contains(zeile.spalte), zeile.spalte);
            gesehen.insert(zeile.spalte);
            // Where a row limits its values, the permitted words stand in one text separated by
            // "|". The default has to be among them, or reading an unset column would yield a word
            // that the setter refuses.
            if (zeile.satz)
                QVERIFY2(QString::fromLatin1(zeile.satz).split(QLatin1Char('|')).contains(zeile.vorgabe.toString()),
                         zeile.spalte);
            // The two members are set together or not at all: a row that belongs to a record needs
            // the function that fetches its value from it, and a row with that function needs the
            // name of the record.
            QCOMPARE(bool(zeile.holen), zeile.datensatz != nullptr);
        }
    }

    // Whether a module can be hidden is decided by istAusblendbaresModul, and setter and getter
    // have to agree with it for each type tried.
    void nurDreiModuleLassenSichAusblenden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Walks through the numeric values of the enumeration instead of naming its members. A new
        // media type with a higher number requires raising the limit.
        for (int wert = 0; wert <= 14; ++wert) {
            const auto typ = static_cast<Medientyp>(wert);
            QString fehler = unberuehrt;
            const bool geht = t->einstellungModulSichtbarSetzen(typ, false, &fehler);
            QCOMPARE(geht, istAusblendbaresModul(typ));
            // After a successful call the module is hidden; after a refusal it is still visible,
            // because the getter returns true for such types.
            QCOMPARE(t->einstellungModulSichtbar(typ), !geht);
            if (!geht)
                QCOMPARE(fehler, QStringLiteral("Medientyp %1 laesst sich nicht ausblenden").arg(medientypToDb(typ)));
        }
        QString fehler;
        // Even the harmless direction is refused: Bibeltext cannot be set to visible either, as
        // the setter rejects the type without regard to the value.
        QVERIFY(!t->einstellungModulSichtbarSetzen(Medientyp::Bibeltext, true, &fehler));
        QCOMPARE(fehler, QStringLiteral("Medientyp bibeltext laesst sich nicht ausblenden"));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed; QColor works without one. The
// include below is required because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
