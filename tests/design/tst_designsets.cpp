/*
 * Feeds small designmaps through the public functions of Designsets and compares the results with
 * fixed values. Most tests follow one path: a QJsonObject is built with karte(), turned into
 * bytes, read into a Designset by ausJson(), resolved into a DesignsetStil for one mood by
 * aufloesen(), and then used to pick fonts or to look for projector findings. The folder tests
 * work on temporary directories instead, and the last test feeds thousands of damaged maps to the
 * reader. The default locale and the font registry belong to the whole process, so tests that
 * change the locale put it back and the registry test compares differences of its counter, not
 * absolute values.
 */
#include "design/designsetintern.h"
#include "design/designsets.h"

#include <QGuiApplication>
#include <QLocale>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFile>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// A valid designmap with one dark mood, with members replaced or added.
QJsonObject karte(const QJsonObject& zusatz = {})
{
    // Ground and text are literal colours, so this base reads and also resolves without a palette.
    // A test then sees an error only from the members it passes itself.
    QJsonObject o{{"id", "test"},
                  {"stimmungen", QJsonObject{{"dunkel", QJsonObject{{"grund", "#000000"}, {"text", "#FFFFFF"}}}}}};
    // Members are replaced whole and not merged. Passing "stimmungen" with just "hell" therefore
    // removes "dunkel", which the tests with a single light mood depend on.
    for (auto it = zusatz.begin(); it != zusatz.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

QByteArray bytes(const QJsonObject& o)
{
    // QJsonObject keeps its keys sorted, so equal objects give equal bytes. The cut and flip
    // positions in verstuemmelteKarten keep their meaning because of this.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Reads without a set folder, so font paths stay relative and logos do not resolve. Tests that
// need real files call ausJson() with a folder themselves.
Designset lesen(const QJsonObject& o, QString* fehler = nullptr)
{
    return Designsets::ausJson(bytes(o), QString(), fehler);
}

// A set that reads with the given font roles description.
Designset mitRollen(const QJsonObject& rollen)
{
    // The rest of the "schriften" object is absent here, so the set has no font files and just the
    // role rules are at work.
    return lesen(karte({{"schriften", QJsonObject{{"rollen", rollen}}}}));
}

// The six messages of the reader as patterns.
bool istLesefehler(const QString& text)
{
    // Static, because the patterns are compiled once and then used for thousands of maps. Messages
    // that quote a colour name, a set name or a path need the dot to match line breaks too, since
    // a mutated map can carry such characters into the text.
    static const QList<QRegularExpression> muster = {
        QRegularExpression(QStringLiteral("^Die Designmap ist kein gültiges JSON \\(.*\\)\\.$")),
        QRegularExpression(QStringLiteral("^Die Designmap hat keine gültige Kennung")),
        QRegularExpression(QStringLiteral("^Farbe \".*\" ist keine Farbe im Format #RRGGBB\\.$"),
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QStringLiteral("^Die Designmap \".*\" hat keine Stimmung \\(hell oder dunkel\\)\\.$"),
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QStringLiteral("^Unzulässiger Pfad für eine Schriftdatei: "),
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QStringLiteral("^Unzulässiger Pfad für ein Logo: "),
                           QRegularExpression::DotMatchesEverythingOption),
    };
    for (const QRegularExpression& m : muster) {
        if (m.match(text).hasMatch())
            return true;
    }
    return false;
}

// What every successfully read set guarantees.
bool istGueltig(const Designset& set)
{
    // One leading letter or digit plus up to 63 more characters gives the limit of 64 that
    // kennung() tests from both sides. Capitals are missing because the reader lowers the id
    // before it stores it.
    static const QRegularExpression idMuster(QStringLiteral("^[a-z0-9][a-z0-9_-]{0,63}$"));
    if (!idMuster.match(set.id).hasMatch() || set.stimmungen.isEmpty() || set.version < 1)
        return false;
    // Entries without a family are dropped while reading, so an empty family in a finished set
    // means that this filter failed.
    for (const DesignsetSchriftdatei& d : set.schriftdateien) {
        if (!Designsets::sichererPfad(d.datei) || d.familie.isEmpty())
            return false;
    }
    for (const QString& logo : set.logos) {
        if (!Designsets::sichererPfad(logo))
            return false;
    }
    // Palette values are stored in capitals: "#a1b2c3" in the map must arrive as "#A1B2C3".
    // Checking the format alone would accept both spellings.
    for (const QString& farbe : set.farben) {
        if (!designsetintern::istHexFarbe(farbe) || farbe != farbe.toUpper())
            return false;
    }
    // The reader clamps these two measures, so even 1e308 in the map has to end inside the ranges.
    // A NaN would fail as well, because comparisons with it are false.
    return set.masseRand >= 0 && set.masseRand <= 0.3 && set.masseLinie >= 0.5 && set.masseLinie <= 12;
}

// Any JSON value of a random kind, sometimes nested deeply or oversized.
QJsonValue zufallswert(QRandomGenerator& z, int tiefe = 0)
{
    // Numbers 0 to 6 give plain values, 7 an array, and 8 and 9 both an object through the default
    // branch. From depth 7 on the bound drops to 7, which leaves plain values and so ends the
    // recursion.
    switch (z.bounded(tiefe > 6 ? 7 : 10)) {
    case 0: return QJsonValue();
    case 1: return z.bounded(2) == 1;
    case 2: return z.bounded(-1000, 1000) * 1.0;
    // Both numbers are finite and can be written as JSON, but lie far outside the range of int.
    // They exercise the conversions of version and weight and the clamping of the measures.
    case 3: return z.bounded(2) ? 1e308 : -1e300;
    case 4: return QStringLiteral("#a1B2c3");
    // The length runs from 1 to 599, so the string falls on both sides of the 64 characters of an
    // id and the 240 of a path.
    case 5: return QString(z.bounded(1, 600), QLatin1Char('a'));
    // A path that climbs out of the folder. Under a font file or logo it must lead to the path
    // message and not to a set.
    case 6: return QStringLiteral("../schriften/x.ttf");
    case 7: {
        QJsonArray a;
        // Draws the count once, from 0 to 3, so empty arrays occur too.
        for (int i = z.bounded(4); i > 0; --i)
            a.append(zufallswert(z, tiefe + 1));
        return a;
    }
    default: {
        // Real member names, so that random values land where the reader looks. Purely random
        // names would mostly be ignored and test little.
        static const char* schluessel[] = {"id", "farben", "stimmungen", "schriften", "dateien", "rollen", "text",
                                           "titel", "gewicht", "sperrung", "datei", "familie", "logos", "beamer",
                                           "warnung", "medaillen", "datumZeit", "masse", "rand", "hell", "grund"};
        QJsonObject o;
        // Drawing the same name twice replaces the earlier member, so the object may end up with
        // fewer members than were drawn.
        for (int i = z.bounded(4); i > 0; --i)
            o.insert(QLatin1String(schluessel[z.bounded(int(std::size(schluessel)))]), zufallswert(z, tiefe + 1));
        return o;
    }
    }
}

// A rich valid designmap that the mutations start from.
QJsonObject volleKarte()
{
    // Uses both spellings wherever the format has two: a logo as text and as object, a weight as
    // number and as text range, a colour as palette name and as hex value. Mutations then reach
    // both branches of the reader. The map must stay valid, which verstuemmelteKarten checks
    // before it mutates anything.
    return karte(
        {{"name", "Voll"},
         {"version", 3},
         {"farben", QJsonObject{{"nacht", "#101820"}, {"licht", "#F0F0F0"}}},
         {"stimmungen", QJsonObject{{"dunkel", QJsonObject{{"grund", "nacht"}, {"text", "licht"}, {"logo", "hell"}}},
                                    {"hell", QJsonObject{{"grund", "licht"}, {"text", "nacht"}}}}},
         {"schriften",
          QJsonObject{{"dateien", QJsonArray{QJsonObject{{"familie", "Inter"}, {"datei", "schriften/Inter.ttf"},
                                                         {"gewicht", "100 900"}}}},
                      {"rollen", QJsonObject{{"text", QJsonObject{{"familie", "Inter"}, {"gewicht", 400}}},
                                             {"titel", QJsonObject{{"sperrung", "0.02em"}}}}}}},
         {"masse", QJsonObject{{"rand", 0.12}}},
         {"logos", QJsonObject{{"hell", "logos/hell.png"}, {"dunkel", QJsonObject{{"datei", "logos/dunkel.png"}}}}},
         {"beamer", QJsonObject{{"warnung", "#FF0000"}, {"medaillen", QJsonArray{"#E8B64A", "#C7CDD6"}},
                                {"datumZeit", QJsonObject{{"gewicht", 500}}}}}});
}

// Replaces one member somewhere below `wert` by a random value.
QJsonValue mutiert(const QJsonValue& wert, QRandomGenerator& z)
{
    // Goes one level deeper in three of four cases and otherwise replaces the whole object here.
    // From the root, a value two levels down is thus reached in at most 9 of 16 runs, and large
    // parts of the map are lost in the others.
    if (wert.isObject() && z.bounded(4) != 0) {
        QJsonObject o = wert.toObject();
        // Without this exit, at() below would be asked for a key of an empty list.
        if (o.isEmpty())
            return zufallswert(z);
        const QString schluessel = o.keys().at(z.bounded(int(o.size())));
        // Inserting under an existing key replaces its value, so the number of members stays the
        // same and one place in the tree changes.
        o.insert(schluessel, mutiert(o.value(schluessel), z));
        return o;
    }
    // An empty array skips this branch, since it has no element to pick, and is replaced as a
    // whole below.
    if (wert.isArray() && !wert.toArray().isEmpty() && z.bounded(4) != 0) {
        QJsonArray a = wert.toArray();
        const int i = z.bounded(int(a.size()));
        a.replace(i, mutiert(a.at(i), z));
        return a;
    }
    return zufallswert(z);
}

// A style of one mood whose colour pairs all pass the projector findings.
DesignsetStil guterStil()
{
    // Filled by hand and not through aufloesen(), so no reader rule can influence the tests of
    // fonts and findings. Black on white has the contrast 21, far above the limits, and a test
    // then spoils single fields to provoke single findings.
    DesignsetStil stil;
    stil.id = QStringLiteral("gut");
    stil.grund = Qt::white;
    stil.flaeche = Qt::white;
    stil.text = stil.text2 = stil.text3 = stil.betont = stil.warnung = Qt::black;
    return stil;
}

// The directory of the DejaVu fonts on Debian-like systems. Tests that need them check for the
// bold file first and skip if it is not there.
const QString dejavuOrdner = QStringLiteral("/usr/share/fonts/truetype/dejavu");

// A set folder with DejaVu Sans (400) and DejaVu Sans Bold (700), read and
// resolved; the folder is fresh, so its paths are new to the font registry.
DesignsetStil dejavuStil(const QString& ordner, const QJsonObject& textrolle)
{
    // The map names paths below "schriften", and QFile::copy does not create directories, so the
    // folder has to exist before the copies.
    QDir(ordner).mkpath(QStringLiteral("schriften"));
    // QFile::copy refuses to overwrite an existing file, one more reason to pass a new folder. The
    // results are not checked here, because the callers have already looked for the installed
    // fonts.
    QFile::copy(dejavuOrdner + "/DejaVuSans.ttf", ordner + "/schriften/DejaVuSans.ttf");
    QFile::copy(dejavuOrdner + "/DejaVuSans-Bold.ttf", ordner + "/schriften/DejaVuSans-Bold.ttf");
    // One weight is a number and the other a text, so both forms are used on the way to real
    // files.
    const QJsonArray dateien{
        QJsonObject{{"familie", "DejaVu Sans"}, {"datei", "schriften/DejaVuSans.ttf"}, {"gewicht", 400}},
        QJsonObject{{"familie", "DejaVu Sans"}, {"datei", "schriften/DejaVuSans-Bold.ttf"}, {"gewicht", "700"}}};
    const Designset set = Designsets::ausJson(
        bytes(karte({{"schriften", QJsonObject{{"dateien", dateien}, {"rollen", QJsonObject{{"text", textrolle}}}}}})),
        ordner);
    // Resolving joins the folder with the relative paths, so the style carries paths that can be
    // opened. With no mood asked for, the single mood "dunkel" of karte() is taken.
    return Designsets::aufloesen(set, QString());
}

// Writes a set folder below `ablage` whose designmap names `id` and `name`.
bool setAnlegen(const QString& ablage, const QString& ordner, const QString& id, const QString& name)
{
    // mkpath() creates the missing parents too, so one call makes both the set folder and its font
    // folder.
    if (!QDir(ablage).mkpath(ordner + QStringLiteral("/schriften")))
        return false;
    QFile datei(QDir(ablage).filePath(ordner + QStringLiteral("/designmap.json")));
    // The id need not match the folder name; verfuegbare() uses that to build sets that must be
    // refused. The file is closed when `datei` goes out of scope, so the content is on disk once
    // the function has returned.
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes(karte({{"id", id}, {"name", name}}))) > 0;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with the ending
// _data first to fetch its rows. Helpers therefore live in the namespace above, since as private
// slots they would be run as tests. A failed QVERIFY or QCOMPARE leaves just the function it
// stands in, so cleanup that must happen has to come before it.
class TstDesignsets : public QObject
{
    Q_OBJECT

private slots:
    // The rows describe a relative path with forward slashes, made of ASCII letters, digits and a
    // few signs, at most 240 characters long. The same check guards font files and logos, so
    // loosening a row here changes what both may name.
    void sichererPfad_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("sicher");
        QTest::newRow("schrift") << "schriften/Inter-Bold.ttf" << true;
        QTest::newRow("leerzeichen klammern") << "logos/Mein Logo (hell).png" << true;
        QTest::newRow("zeichen") << "a+b_c-d.e" << true;
        // The two lengths sit directly on the limit: 240 characters pass and 241 do not.
        QTest::newRow("240") << QString(240, QLatin1Char('a')) << true;
        QTest::newRow("241") << QString(241, QLatin1Char('a')) << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("absolut") << "/a" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        // A colon would make this a drive path on Windows, so it is refused on all platforms and a
        // set behaves the same everywhere.
        QTest::newRow("laufwerk") << "c:a" << false;
        QTest::newRow("doppelt") << "a//b" << false;
        QTest::newRow("schluss") << "a/" << false;
        // A leading dot is enough for a refusal, even without the step upwards of the next row but
        // one.
        QTest::newRow("punkt") << ".a" << false;
        QTest::newRow("hinauf") << "a/../b" << false;
        QTest::newRow("umlaut") << "Ä.ttf" << false;
        QTest::newRow("stern") << "a*b" << false;
    }
    void sichererPfad()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, sicher);
        QCOMPARE(Designsets::sichererPfad(pfad), sicher);
    }

    // The id is trimmed and lowered before it is checked, so " Jugend-1 " becomes "jugend-1". An
    // empty expectation marks a row in which reading must fail.
    void kennung_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("getrimmt klein") << QJsonValue(" Jugend-1 ") << "jugend-1";
        QTest::newRow("eine ziffer") << QJsonValue("7") << "7";
        QTest::newRow("64") << QJsonValue(QString(64, QLatin1Char('a'))) << QString(64, QLatin1Char('a'));
        QTest::newRow("bindestrich") << QJsonValue("-x") << "";
        QTest::newRow("unterstrich") << QJsonValue("_x") << "";
        QTest::newRow("65") << QJsonValue(QString(65, QLatin1Char('a'))) << "";
        // A number is not turned into text: 5 fails although the text "7" two groups above is a
        // valid id.
        QTest::newRow("zahl") << QJsonValue(5) << "";
        QTest::newRow("schraegstrich") << QJsonValue("a/b") << "";
    }
    void kennung()
    {
        QFETCH(QJsonValue, id);
        QFETCH(QString, erwartet);
        QString fehler;
        // `fehler` starts empty for each row, so the check for an empty text proves that a
        // successful read leaves no message.
        const Designset set = lesen(karte({{"id", id}}), &fehler);
        QCOMPARE(set.id, erwartet);
        if (erwartet.isEmpty())
            QCOMPARE(fehler, QStringLiteral("Die Designmap hat keine gültige Kennung (\"id\": Kleinbuchstaben, "
                                            "Ziffern, - und _)."));
        else
            QVERIFY(fehler.isEmpty());
    }

    // The rows fix the wording and also the order of the checks: JSON first, then the id, the
    // palette and the moods. A map with two mistakes must report the earlier one.
    void leseFehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        // This is well-formed JSON, so the reader itself has to refuse it. The text in brackets
        // then names the missing object instead of a position.
        QTest::newRow("array") << QByteArray("[1,2]") << "Die Designmap ist kein gültiges JSON (kein JSON-Objekt).";
        // The input has six characters, and the error is reported just behind them, hence column
        // 7.
        QTest::newRow("kaputt") << QByteArray("{\"id\":")
                                << "Die Designmap ist kein gültiges JSON (Zeile 1, Spalte 7: Ein Objekt ist nicht "
                                   "abgeschlossen.).";
        // The first colour is good and the second has five digits. The message names the bad one,
        // and leseFehler() also checks that the good one is not left behind in the result.
        QTest::newRow("farbe fuenf")
            << bytes(karte({{"farben", QJsonObject{{"a", "#A1B2C3"}, {"rot", "#12345"}}}}))
            << "Farbe \"rot\" ist keine Farbe im Format #RRGGBB.";
        QTest::newRow("farbe ohne raute") << bytes(karte({{"farben", QJsonObject{{"blau", "A1B2C3"}}}}))
                                          << "Farbe \"blau\" ist keine Farbe im Format #RRGGBB.";
        // Both the id and a colour are wrong here, and the id wins.
        QTest::newRow("kennung vor farbe")
            << bytes(karte({{"id", "-x"}, {"farben", QJsonObject{{"rot", "rot"}}}}))
            << "Die Designmap hat keine gültige Kennung (\"id\": Kleinbuchstaben, Ziffern, - und _).";
        QTest::newRow("farbe vor stimmung")
            << bytes(karte({{"farben", QJsonObject{{"rot", "rot"}}}, {"stimmungen", QJsonObject()}}))
            << "Farbe \"rot\" ist keine Farbe im Format #RRGGBB.";
        QTest::newRow("farbe zahl") << bytes(karte({{"farben", QJsonObject{{"z", 5}}}}))
                                    << "Farbe \"z\" ist keine Farbe im Format #RRGGBB.";
        // A mood that is not an object does not count as a mood, so the map has none left and
        // fails.
        QTest::newRow("stimmung text") << bytes(karte({{"stimmungen", QJsonObject{{"hell", "#FFFFFF"}}}}))
                                       << "Die Designmap \"test\" hat keine Stimmung (hell oder dunkel).";
        // The message uses the trimmed name when there is one; the row above has no name and shows
        // the id in its place.
        QTest::newRow("stimmung name")
            << bytes(karte({{"name", " Abend "}, {"stimmungen", QJsonArray()}}))
            << "Die Designmap \"Abend\" hat keine Stimmung (hell oder dunkel).";
        QTest::newRow("schrift hinauf")
            << bytes(karte({{"schriften", QJsonObject{{"dateien", QJsonArray{QJsonObject{
                                                                      {"familie", "X"}, {"datei", "../x.ttf"}}}}}}}))
            << "Unzulässiger Pfad für eine Schriftdatei: ../x.ttf";
        QTest::newRow("logo hinauf") << bytes(karte({{"logos", QJsonObject{{"hell", "logos/../../x.png"}}}}))
                                     << "Unzulässiger Pfad für ein Logo: logos/../../x.png";
        // A logo written as an object goes through the same path check as one written as plain
        // text.
        QTest::newRow("logo objekt absolut")
            << bytes(karte({{"logos", QJsonObject{{"x", QJsonObject{{"datei", "/etc/x.png"}}}}}}))
            << "Unzulässiger Pfad für ein Logo: /etc/x.png";
    }
    void leseFehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        QString text;
        // The folder is passed on purpose: an empty `ordner` afterwards shows that a failed read
        // returns a blank set and not a half-filled one.
        const Designset set = Designsets::ausJson(inhalt, QStringLiteral("/o"), &text);
        QVERIFY(set.id.isEmpty());
        QVERIFY(set.stimmungen.isEmpty() && set.farben.isEmpty() && set.ordner.isEmpty());
        QCOMPARE(text, fehler);
    }

    // A missing name falls back to the id. The origin text keeps its outer spaces, unlike the
    // name, which leseFehler_data() shows trimmed.
    void grundwerte()
    {
        const Designset set = Designsets::ausJson(bytes(karte({{"version", 2.5}, {"herkunft", " frei "}})),
                                                  QStringLiteral("/sets/test"));
        QCOMPARE(set.id, QStringLiteral("test"));
        QCOMPARE(set.name, QStringLiteral("test"));
        // 2.5 is not cut down to 2. A version that is no whole number, is below 1 or does not fit
        // the integer range becomes 1.
        QCOMPARE(set.version, 1);
        QCOMPARE(set.herkunft, QStringLiteral(" frei "));
        QCOMPARE(set.ordner, QStringLiteral("/sets/test"));
        QCOMPARE(lesen(karte({{"version", -4}})).version, 1);
        QCOMPARE(lesen(karte({{"version", 7}})).version, 7);
        QCOMPARE(lesen(karte({{"version", 1e30}})).version, 1);
    }

    void farbenUndStimmungen()
    {
        const Designset set = lesen(karte(
            {{"farben", QJsonObject{{"Nacht", "#a1b2c3"}}},
             {"stimmungen", QJsonObject{{"abend", QJsonObject{{"grund", "Nacht"}, {"logo", 3}, {"x", true}}},
                                        {"leer", "kein objekt"}}}}));
        // Palette names keep their case while the values are raised to capitals, so a mood must
        // spell "Nacht" just as the palette does.
        QCOMPARE(set.farben.value("Nacht"), QStringLiteral("#A1B2C3"));
        // Mood names are free and not limited to "hell" and "dunkel". The text entry "leer"
        // vanishes without an error because one usable mood remains.
        QCOMPARE(set.stimmungen.keys(), QStringList{"abend"});
        // Values that are not text are dropped one by one, so the wrong "logo" and "x" do not
        // spoil the ground colour beside them.
        QCOMPARE(set.stimmungen.value("abend").farben.keys(), QStringList{"grund"});
        QVERIFY(set.stimmungen.value("abend").logo.isEmpty());
    }

    // A weight may be a number or a text with one or two values. Where nothing usable is found,
    // both ends of the range become 400.
    void schriftgewichte_data()
    {
        QTest::addColumn<QJsonValue>("gewicht");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::newRow("text bereich") << QJsonValue("100 900") << 100 << 900;
        QTest::newRow("text einzeln") << QJsonValue("600") << 600 << 600;
        QTest::newRow("text null") << QJsonValue("0") << 400 << 400;
        // The upper end may not lie below the lower one, so "900 100" shrinks to the single weight
        // 900.
        QTest::newRow("text verkehrt") << QJsonValue("900 100") << 900 << 900;
        QTest::newRow("text wort") << QJsonValue("fett") << 400 << 400;
        // The number 0 is kept, whereas the text "0" above counts as unreadable and gives 400. The
        // two forms follow different rules.
        QTest::newRow("zahl null") << QJsonValue(0) << 0 << 0;
        QTest::newRow("zahl bruch") << QJsonValue(450.5) << 400 << 400;
        QTest::newRow("fehlt") << QJsonValue(QJsonValue::Undefined) << 400 << 400;
    }
    void schriftgewichte()
    {
        QFETCH(QJsonValue, gewicht);
        QFETCH(int, von);
        QFETCH(int, bis);
        QJsonObject datei{{"familie", "Inter"}, {"datei", "schriften/Inter.ttf"}, {"stil", "italic"}};
        // An undefined value stands for a missing member, so it must not be inserted at all.
        if (!gewicht.isUndefined())
            datei.insert("gewicht", gewicht);
        const Designset set = lesen(karte({{"schriften", QJsonObject{{"dateien", QJsonArray{datei}}}}}));
        QCOMPARE(set.schriftdateien.size(), 1);
        QCOMPARE(set.schriftdateien.at(0).gewichtVon, von);
        QCOMPARE(set.schriftdateien.at(0).gewichtBis, bis);
        QVERIFY(set.schriftdateien.at(0).kursiv);
    }

    // The missing family is noticed before the path is checked, so even "../x.ttf" causes no error
    // here. The bare number is skipped too, and one entry of three remains.
    void schriftdateiOhneFamilieEntfaellt()
    {
        QString fehler;
        const Designset set = lesen(
            karte({{"schriften", QJsonObject{{"dateien", QJsonArray{QJsonObject{{"datei", "../x.ttf"}}, 5,
                                                                   QJsonObject{{"familie", "A"}, {"datei", "a.ttf"}}}}}}}),
            &fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(set.schriftdateien.size(), 1);
        QCOMPARE(set.schriftdateien.at(0).datei, QStringLiteral("a.ttf"));
    }

    // Without a value of its own, the emphasised weight is the weight plus 200, capped at 900 but
    // never below the weight itself: 300 gives 500, 800 gives 900, and 950 stays 950. An explicit
    // value is taken as it is, even 350.
    void rollen_data()
    {
        QTest::addColumn<QJsonObject>("text");
        QTest::addColumn<int>("gewicht");
        QTest::addColumn<int>("betont");
        QTest::newRow("300") << QJsonObject{{"gewicht", 300}} << 300 << 500;
        QTest::newRow("800") << QJsonObject{{"gewicht", 800}} << 800 << 900;
        QTest::newRow("950") << QJsonObject{{"gewicht", 950}} << 950 << 950;
        QTest::newRow("300 mit 350") << QJsonObject{{"gewicht", 300}, {"gewichtBetont", 350}} << 300 << 350;
        // The text "300" is not read as a weight, so 400 is used, and the emphasis is derived from
        // that as 600. An empty role in the next row keeps the default pair 400 and 700.
        QTest::newRow("gewicht als text") << QJsonObject{{"gewicht", "300"}} << 400 << 600;
        QTest::newRow("nichts") << QJsonObject{} << 400 << 700;
    }
    void rollen()
    {
        QFETCH(QJsonObject, text);
        QFETCH(int, gewicht);
        QFETCH(int, betont);
        const DesignsetSchriftrolle rolle = mitRollen({{"text", text}}).rollen.value("text");
        QCOMPARE(rolle.gewicht, gewicht);
        QCOMPARE(rolle.gewichtBetont, betont);
    }

    void rollenAufbau()
    {
        const Designset ohne = lesen(karte());
        // The four roles exist even if the map describes none, so later code can look them up
        // without a check.
        QCOMPARE(ohne.rollen.keys(), (QStringList{"einheit", "text", "titel", "zahl"}));
        QCOMPARE(ohne.rollen.value("titel").gewicht, 600);
        QCOMPARE(ohne.rollen.value("titel").gewichtBetont, 700);

        const Designset set = mitRollen({{"text", QJsonObject{{"gewicht", 700}, {"familie", "Inter"}}},
                                         {"zahl", QJsonObject{{"familie", 5}, {"stil", "italic"}, {"kursiv", false}}},
                                         {"einheit", QJsonObject{{"versalien", true}, {"stil", "italic"}}}});
        // The title is not described here and follows the text role, with its family and with 700
        // and 900, instead of the 600 and 700 seen above.
        QCOMPARE(set.rollen.value("titel").gewicht, 700);
        QCOMPARE(set.rollen.value("titel").gewichtBetont, 900);
        QCOMPARE(set.rollen.value("titel").familie, QStringLiteral("Inter"));
        // A family of the wrong type ends as an empty name, although the text role of the same set
        // names Inter.
        QCOMPARE(set.rollen.value("zahl").familie, QString());
        // An explicit "kursiv" outweighs "stil". In the next role "stil" stands alone and decides.
        QVERIFY(!set.rollen.value("zahl").kursiv);
        QVERIFY(set.rollen.value("einheit").versalien && set.rollen.value("einheit").kursiv);
        // The role for date and time appears in the set just when the "beamer" part describes it.
        QVERIFY(!set.rollen.contains("datumZeit"));

        const Designset beamer = lesen(karte(
            {{"schriften", QJsonObject{{"rollen", QJsonObject{{"zahl", QJsonObject{{"familie", "Zahl"}}}}}}},
             {"beamer", QJsonObject{{"datumZeit", QJsonObject{{"gewicht", 300}}}}}}));
        // What that description leaves out comes from the number role. The emphasised weight is
        // derived afresh from the own 300, which gives 500.
        QCOMPARE(beamer.rollen.value("datumZeit").familie, QStringLiteral("Zahl"));
        QCOMPARE(beamer.rollen.value("datumZeit").gewichtBetont, 500);
    }

    // Letter spacing is a share of the font size and may carry the ending "em" in small letters.
    // Anything unreadable means no extra spacing.
    void sperrung_data()
    {
        QTest::addColumn<QJsonValue>("wert");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("zahl") << QJsonValue(0.05) << 0.05;
        QTest::newRow("text") << QJsonValue("0.05") << 0.05;
        QTest::newRow("em") << QJsonValue(" 0.05em ") << 0.05;
        QTest::newRow("EM") << QJsonValue("0.05EM") << 0.0;
        QTest::newRow("wort") << QJsonValue("weit") << 0.0;
        QTest::newRow("nan") << QJsonValue("nan") << 0.0;
    }
    void sperrung()
    {
        QFETCH(QJsonValue, wert);
        QFETCH(double, erwartet);
        // QCOMPARE compares doubles relative to their size, so an expected 0.0 is met by an exact
        // zero and not by a merely small number.
        QCOMPARE(mitRollen({{"text", QJsonObject{{"sperrung", wert}}}}).rollen.value("text").sperrung, erwartet);
    }

    void masseUndFormen()
    {
        const Designset set = lesen(karte({{"masse", QJsonObject{{"rand", 0.5}, {"linie", 0}, {"radius", "0.05"},
                                                                  {"mindestschrift", 0.001}}},
                                           {"formsprache", QJsonObject{{"schatten", "weich"}}},
                                           {"beamer", QJsonObject{{"fortschritt", "Linie"}, {"akzentform", "pille"},
                                                                  {"warnung", "rot"},
                                                                  {"medaillen", QJsonArray{"a", 3, "c"}},
                                                                  {"medaillenText", "weiss"}}}}));
        // Numbers outside the range move to its nearest end: 0.5 becomes 0.3 for the margin, and 0
        // becomes 0.5 for the line.
        QCOMPARE(set.masseRand, 0.3);
        QCOMPARE(set.masseLinie, 0.5);
        // A measure written as text is not read, so "0.05" leaves the default 0.02. The last check
        // of this test shows the same for the margin.
        QCOMPARE(set.masseRadius, 0.02);
        QCOMPARE(set.masseMindestschrift, 0.012);
        QCOMPARE(set.schatten, QStringLiteral("weich"));
        // "Linie" with a capital is not recognised and gives the default, while the known word for
        // the accent form is taken over.
        QCOMPARE(set.fortschritt, QStringLiteral("ring"));
        QCOMPARE(set.akzentform, QStringLiteral("pille"));
        // A single warning colour is stored under the empty key, which stands for moods without an
        // entry of their own.
        QCOMPARE(set.warnung, (QMap<QString, QString>{{QString(), "rot"}}));
        // The number becomes an empty entry and is not removed, because the position decides which
        // medal a colour belongs to.
        QCOMPARE(set.medaillen, (QStringList{"a", "", "c"}));
        // A lone text becomes a list with one entry, so later code handles just one form.
        QCOMPARE(set.medaillenText, QStringList{"weiss"});
        QCOMPARE(lesen(karte({{"masse", QJsonObject{{"rand", "0.2"}}}})).masseRand, 0.1);
    }

    // The word "fehlt", an empty text and a number mean that there is no logo. They are left out
    // silently, unlike a forbidden path, which makes the whole read fail.
    void logos()
    {
        QString fehler;
        const Designset set = lesen(karte({{"logos", QJsonObject{{"a", "fehlt"}, {"b", ""}, {"c", 5},
                                                                  {"hell", QJsonObject{{"datei", "logos/h.png"}}},
                                                                  {"dunkel", "logos/d.png"}}}}),
                                    &fehler);
        QVERIFY(fehler.isEmpty());
        QCOMPARE(set.logos,
                 (QMap<QString, QString>{{"hell", "logos/h.png"}, {"dunkel", "logos/d.png"}}));
    }

    // A known mood is taken as asked. Otherwise "dunkel" wins if the set has it, and failing that
    // the first name in sorted order, so "b", "a" gives "a".
    void stimmungWaehlen_data()
    {
        QTest::addColumn<QStringList>("stimmungen");
        QTest::addColumn<QString>("gefragt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("leer") << QStringList{"hell", "dunkel"} << "" << "dunkel";
        QTest::newRow("unbekannt") << QStringList{"hell", "dunkel"} << "abend" << "dunkel";
        QTest::newRow("bekannt") << QStringList{"hell", "dunkel"} << "hell" << "hell";
        // With one mood, that one is used even if another was asked for, and no error is raised.
        QTest::newRow("einzige") << QStringList{"nacht"} << "hell" << "nacht";
        QTest::newRow("kleinste") << QStringList{"b", "a"} << "" << "a";
    }
    void stimmungWaehlen()
    {
        QFETCH(QStringList, stimmungen);
        QFETCH(QString, gefragt);
        QFETCH(QString, erwartet);
        QJsonObject o;
        for (const QString& s : stimmungen)
            o.insert(s, QJsonObject{{"grund", "#000000"}, {"text", "#FFFFFF"}});
        const Designset set = lesen(karte({{"stimmungen", o}}));
        // The expected default is worked out from the row. The final "a" fits just the row with
        // "b" and "a", so a new row with several moods and no "dunkel" needs a change here.
        QCOMPARE(Designsets::vorgabeStimmung(set), stimmungen.size() == 1 ? stimmungen.first()
                                                                          : (stimmungen.contains("dunkel") ? "dunkel" : "a"));
        QString fehler;
        QCOMPARE(Designsets::aufloesen(set, gefragt, &fehler).stimmung, erwartet);
        QVERIFY(fehler.isEmpty());
        QVERIFY(Designsets::vorgabeStimmung(Designset()).isEmpty());
    }

    void aufloesenFehler()
    {
        QString fehler;
        QVERIFY(Designsets::aufloesen(Designset(), QString(), &fehler).id.isEmpty());
        QCOMPARE(fehler, QStringLiteral("Kein Designset."));

        const Designset set = lesen(karte({{"name", "Abend"},
                                           {"farben", QJsonObject{{"weiss", "#FFFFFF"}}},
                                           {"stimmungen", QJsonObject{{"dunkel", QJsonObject{{"grund", "nacht"},
                                                                                            {"text", "weiss"}}}}}}));
        // The reader accepts a mood that names an unknown colour; the mistake shows only when the
        // mood is resolved. A set that loads is therefore not yet sure to give a style.
        QVERIFY(!set.id.isEmpty());
        const DesignsetStil stil = Designsets::aufloesen(set, QString(), &fehler);
        // A failed resolve returns a default style: the id is empty, which is the sign to check,
        // while the measures keep usable values such as 0.1.
        QVERIFY(stil.id.isEmpty());
        QCOMPARE(stil.masseRand, 0.1);
        QCOMPARE(fehler, QStringLiteral("Die Stimmung \"dunkel\" von \"Abend\" nennt keinen Grund oder keine Textfarbe."));
    }

    void abgeleiteteFarben()
    {
        // The five-digit surface colour is treated as missing and so has to be derived. On a light
        // ground it comes out slightly darker than the ground.
        const DesignsetStil hell = Designsets::aufloesen(
            lesen(karte({{"stimmungen", QJsonObject{{"hell", QJsonObject{{"grund", "#FFFFFF"}, {"text", "#000000"},
                                                                         {"flaeche", "#12345"}}}}}})),
            QString());
        QCOMPARE(hell.flaeche, QColor(Qt::white).darker(106));
        QCOMPARE(hell.text2, QColor(Qt::black));
        QCOMPARE(hell.betont, QColor(Qt::black));
        // The quieter colours are mixtures of text and ground. With black on white, 0.25 is a
        // quarter of the way to the ground and 0.86 most of it. The tolerance just covers rounding
        // to 8 bits, which is at most 0.5 / 255 or about 0.00196.
        QVERIFY(qAbs(hell.text3.redF() - 0.25) < 0.002);
        QVERIFY(qAbs(hell.linie.redF() - 0.86) < 0.002);
        QCOMPARE(hell.warnung.name(), QStringLiteral("#ff6b3d"));

        const DesignsetStil dunkel = Designsets::aufloesen(lesen(karte()), QString());
        // On a dark ground the surface is lifted towards the text instead: black with 6 percent of
        // white gives 0.06.
        QVERIFY(qAbs(dunkel.flaeche.redF() - 0.06) < 0.002);
        QCOMPARE(dunkel.flaeche.alpha(), 255);
        QCOMPARE(dunkel.medaillenText[0].name(QColor::HexRgb).toUpper(), QStringLiteral("#14171C"));
        QCOMPARE(dunkel.medaillenText[1].name(QColor::HexRgb).toUpper(), QStringLiteral("#14171C"));
        // The third default medal is the darkest of them and gets white text, while the first two
        // get the dark tone.
        QCOMPARE(dunkel.medaillenText[2].name(QColor::HexRgb).toUpper(), QStringLiteral("#FFFFFF"));
        QCOMPARE(dunkel.medaillen[2].name(QColor::HexRgb).toUpper(), QStringLiteral("#C98B5A"));
        QCOMPARE(dunkel.schriftTitel.gewicht, 600);
        // The set has no role for date and time here, so the style fills it from the number role
        // and is complete in any case.
        QCOMPARE(dunkel.schriftDatumZeit.gewicht, dunkel.schriftZahl.gewicht);
        QCOMPARE(dunkel.akzentform, QStringLiteral("balken"));
        QVERIFY(!dunkel.schatten);
    }

    void bezuege()
    {
        // "text2" has the short form with three digits, which does not count as a colour. The
        // check below finds the text colour in its place.
        const QJsonObject stimmung{{"grund", "nacht"}, {"text", "#FFFFFF"}, {"betont", "gold"}, {"warnung", "#00FF00"},
                                   {"text2", "#ABC"}};
        // The palette also has entries named like the mood's own members. "betont" is given in the
        // mood and must ignore its namesake, while "text3" is not and takes it.
        const QJsonObject farben{{"nacht", "#101820"}, {"gold", "#E8B64A"}, {"betont", "#111111"}, {"text3", "#333333"},
                                 {"rot", "#FF0000"}};
        auto stil = [&](const QJsonObject& beamer) {
            return Designsets::aufloesen(
                lesen(karte({{"farben", farben}, {"stimmungen", QJsonObject{{"dunkel", stimmung}}}, {"beamer", beamer}})),
                QString());
        };
        const DesignsetStil ohne = stil({});
        QCOMPARE(ohne.grund.name(), QStringLiteral("#101820"));
        QCOMPARE(ohne.betont.name(), QStringLiteral("#e8b64a"));
        QCOMPARE(ohne.text3.name(), QStringLiteral("#333333"));
        QCOMPARE(ohne.text2, QColor(Qt::white));
        QCOMPARE(ohne.warnung.name(), QStringLiteral("#00ff00"));
        // The colour from the "beamer" part outweighs the one the mood itself names.
        QCOMPARE(stil({{"warnung", "rot"}}).warnung.name(), QStringLiteral("#ff0000"));
        // The entry for the current mood is looked up first. As it names an unknown colour, the
        // mood's own green is used, and the general entry does not step in.
        QCOMPARE(stil({{"warnung", QJsonObject{{"dunkel", "fehlt"}, {"", "rot"}}}}).warnung.name(),
                 QStringLiteral("#00ff00"));
        // The entry for "hell" does not concern the resolved mood "dunkel", so here the general
        // entry applies.
        QCOMPARE(stil({{"warnung", QJsonObject{{"hell", "rot"}, {"", "rot"}}}}).warnung.name(), QStringLiteral("#ff0000"));

        const DesignsetStil zwei = stil({{"medaillen", QJsonArray{"#000000", "gold"}},
                                         {"medaillenText", QJsonArray{"rot", "gold"}},
                                        });
        // The list has two colours for three medals. The third keeps its default while the given
        // ones hold their places.
        QCOMPARE(zwei.medaillen[0], QColor(Qt::black));
        QCOMPARE(zwei.medaillen[1].name(), QStringLiteral("#e8b64a"));
        QCOMPARE(zwei.medaillen[2].name(), QStringLiteral("#c98b5a"));
        // Two text colours for three medals do not pair up one by one: the first serves all three,
        // and "gold" appears nowhere.
        for (const QColor& c : zwei.medaillenText)
            QCOMPARE(c.name(), QStringLiteral("#ff0000"));
    }

    void logoUndSchriftpfade()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QVERIFY(QDir(ordner.path()).mkpath("logos"));
        QFile datei(ordner.filePath("logos/hell.png"));
        // An empty file is enough, since resolving looks for the file and does not decode the
        // picture.
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        const QJsonObject zusatz{
            {"logos", QJsonObject{{"hell", "logos/hell.png"}, {"dunkel", "logos/fehlt.png"}}},
            {"stimmungen", QJsonObject{{"dunkel", QJsonObject{{"grund", "#000000"}, {"text", "#FFFFFF"}}},
                                       {"hell", QJsonObject{{"grund", "#FFFFFF"}, {"text", "#000000"}}},
                                       {"eigen", QJsonObject{{"grund", "#FFFFFF"}, {"text", "#000000"}, {"logo", "hell"}}}}},
            {"schriften", QJsonObject{{"dateien", QJsonArray{QJsonObject{{"familie", "A"}, {"datei", "s/a.ttf"}}}}}}};
        const Designset set = Designsets::ausJson(bytes(karte(zusatz)), ordner.path());
        // A dark mood without a logo of its own takes the light logo, and the path comes back
        // joined with the folder.
        QCOMPARE(Designsets::aufloesen(set, "dunkel").logoPfad, ordner.filePath("logos/hell.png"));
        // The light mood wants the dark logo, whose file does not exist. The path stays empty, and
        // the light logo is not used as a substitute.
        QVERIFY(Designsets::aufloesen(set, "hell").logoPfad.isEmpty());
        QCOMPARE(Designsets::aufloesen(set, "eigen").logoPfad, ordner.filePath("logos/hell.png"));
        // Font paths are joined without a look at the disk, as "s/a.ttf" does not exist. Missing
        // font files are reported later by beamerBefund().
        QCOMPARE(Designsets::aufloesen(set, "hell").schriftdateien.value(0).datei, ordner.filePath("s/a.ttf"));

        // The same map without a folder: a logo cannot be found then, while the font path is
        // passed on unchanged.
        const Designset ohneOrdner = Designsets::ausJson(bytes(karte(zusatz)), QString());
        QVERIFY(Designsets::aufloesen(ohneOrdner, "dunkel").logoPfad.isEmpty());
        QCOMPARE(Designsets::aufloesen(ohneOrdner, "dunkel").schriftdateien.value(0).datei, QStringLiteral("s/a.ttf"));
    }

    void schriftOhneDateien()
    {
        DesignsetStil stil = guterStil();
        DesignsetSchriftrolle rolle;
        // An empty family leaves the application font in place.
        QCOMPARE(Designsets::schrift(stil, rolle, 20, false).family(), QFont().family());
        rolle.familie = QStringLiteral("Gibt Es Nicht");
        rolle.sperrung = 0.05;
        rolle.kursiv = true;
        const QFont font = Designsets::schrift(stil, rolle, 40, true);
        // A family that neither the set nor the system has is still passed on by name, which
        // leaves the replacement to Qt.
        QCOMPARE(font.family(), QStringLiteral("Gibt Es Nicht"));
        QCOMPARE(font.pixelSize(), 40);
        QCOMPARE(font.weight(), QFont::Bold);
        QCOMPARE(font.style(), QFont::StyleItalic);
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        // The spacing is turned into pixels: 40 pixels times 0.05 gives 2.0.
        QCOMPARE(font.letterSpacing(), 2.0);
        QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
        QVERIFY(font.styleStrategy() & QFont::PreferAntialias);

        rolle.sperrung = 0;
        QCOMPARE(Designsets::schrift(stil, rolle, 40, false).letterSpacing(), 0.0);
        // Sizes are rounded, but never down to 0, since QFont::setPixelSize() needs a value above
        // zero.
        QCOMPARE(Designsets::schrift(stil, rolle, 0.4, false).pixelSize(), 1);
        QCOMPARE(Designsets::schrift(stil, rolle, 12.5, false).pixelSize(), 13);
        rolle.gewicht = 50;
        // Weights outside the scale are clamped to its ends, so 50 becomes 100 and 1000 becomes
        // 900.
        QCOMPARE(Designsets::schrift(stil, rolle, 12, false).weight(), QFont::Thin);
        rolle.gewicht = 1000;
        QCOMPARE(Designsets::schrift(stil, rolle, 12, false).weight(), QFont::Black);
        // Without capitals the text must come back untouched. Upper case would turn the ß into two
        // letters and so change even the length.
        QCOMPARE(Designsets::fuerRolle(rolle, QStringLiteral("Straße")), QStringLiteral("Straße"));
        rolle.versalien = true;
        QCOMPARE(Designsets::fuerRolle(rolle, QStringLiteral("Abend")), QStringLiteral("ABEND"));
    }

    // The set has files for 400 and 700, and a wish in between or outside goes to the nearest one:
    // 500 to 400, 650 to 700, 900 to 700. Asking for a weight that exists keeps Qt from thickening
    // the strokes artificially.
    void schriftWahl_data()
    {
        QTest::addColumn<QJsonObject>("rolle");
        QTest::addColumn<bool>("betont");
        QTest::addColumn<int>("gewicht");
        QTest::addColumn<bool>("kursiv");
        QTest::newRow("400") << QJsonObject{{"familie", "DejaVu Sans"}} << false << 400 << false;
        QTest::newRow("700 betont") << QJsonObject{{"familie", "DejaVu Sans"}} << true << 700 << false;
        QTest::newRow("500 wird 400") << QJsonObject{{"familie", "DejaVu Sans"}, {"gewicht", 500}} << false << 400
                                      << false;
        QTest::newRow("900 wird 700") << QJsonObject{{"familie", "DejaVu Sans"}, {"gewicht", 900}} << false << 700
                                      << false;
        QTest::newRow("klein geschrieben") << QJsonObject{{"familie", "dejavu sans"}, {"gewicht", 300}} << false
                                           << 400 << false;
        // There is no slanted file, yet the font stays italic. The choice of weight then has to
        // fall back on the upright files.
        QTest::newRow("kursiv ohne kursive datei")
            << QJsonObject{{"familie", "DejaVu Sans"}, {"kursiv", true}, {"gewicht", 650}} << false << 700 << true;
        // A family without files in the set keeps its wish of 500, since there is nothing to match
        // it with.
        QTest::newRow("fremde familie") << QJsonObject{{"familie", "Andere"}, {"gewicht", 500}} << false << 500
                                        << false;
    }
    void schriftWahl()
    {
        QFETCH(QJsonObject, rolle);
        QFETCH(bool, betont);
        QFETCH(int, gewicht);
        QFETCH(bool, kursiv);
        if (!QFileInfo::exists(dejavuOrdner + "/DejaVuSans-Bold.ttf"))
            QSKIP("fonts-dejavu-core is not installed");
        QTemporaryDir ordner;
        const DesignsetStil stil = dejavuStil(ordner.path(), rolle);
        QCOMPARE(stil.schriftdateien.size(), 2);
        // Handing over the files comes before the choice of the font, so the registry already
        // knows both when schrift() is asked.
        Designsets::schriftenLaden(stil);
        const QFont font = Designsets::schrift(stil, stil.schriftText, 30, betont);
        QCOMPARE(font.weight(), gewicht);
        QCOMPARE(font.italic(), kursiv);
        // The comparison of families ignores case, and the font carries the spelling of the set,
        // so "dejavu sans" comes back as "DejaVu Sans".
        QCOMPARE(font.family(), rolle.value("familie").toString() == "Andere" ? QStringLiteral("Andere")
                                                                              : QStringLiteral("DejaVu Sans"));
    }

    void schriftEinmalUebergeben()
    {
        if (!QFileInfo::exists(dejavuOrdner + "/DejaVuSans-Bold.ttf"))
            QSKIP("fonts-dejavu-core is not installed");
        QTemporaryDir ordner;
        DesignsetStil stil = dejavuStil(ordner.path(), {{"familie", "DejaVu Sans"}});
        const QString spaeter = ordner.filePath("schriften/Spaeter.ttf");
        // Added after resolving, so the path has to be complete already. The file does not exist
        // at this point.
        stil.schriftdateien.append({QStringLiteral("Spaeter"), 400, 400, false, spaeter});
        // The counter covers the whole process and other tests have raised it before, so just the
        // difference can be checked.
        const int vorher = designsetintern::schriftUebergaben();
        for (int i = 0; i < 3; ++i)
            Designsets::schriftenLaden(stil);
        // Three calls hand over two files once each. The missing file is not counted, as it never
        // reaches Qt.
        QCOMPARE(designsetintern::schriftUebergaben(), vorher + 2);

        // A file missing when first seen stays without families for the run.
        QVERIFY(QFile::copy(dejavuOrdner + "/DejaVuSans.ttf", spaeter));
        Designsets::schriftenLaden(stil);
        // The file exists by now, but the path was already remembered as missing and is not tried
        // again.
        QCOMPARE(designsetintern::schriftUebergaben(), vorher + 2);
        DesignsetSchriftrolle rolle;
        rolle.familie = QStringLiteral("Spaeter");
        QCOMPARE(Designsets::schrift(stil, rolle, 20, false).family(), QStringLiteral("Spaeter"));
    }

    void kontrast()
    {
        // The ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest possible value. The next line
        // swaps the colours, as the order must not matter.
        QCOMPARE(Designsets::kontrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(Designsets::kontrast(Qt::white, Qt::black), 21.0);
        QCOMPARE(Designsets::kontrast(QColor(10, 20, 30), QColor(10, 20, 30)), 1.0);
        // This grey lies just under the limit of 4.5, at about 4.48. beamerBefund() uses it again
        // for that reason.
        const double grau = Designsets::kontrast(QColor(119, 119, 119), Qt::white);
        QVERIFY(grau > 4.47 && grau < 4.49);
    }

    void beamerBefund()
    {
        // A QLocale without arguments copies the current default, so it must be taken before the
        // next line changes it. The expected texts have a decimal comma and need the German
        // locale.
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        DesignsetStil stil = guterStil();
        QVERIFY(Designsets::beamerBefund(stil).isEmpty());

        stil.text = QColor(119, 119, 119);
        // Against black the grey reaches about 21 / 4.48 = 4.69 and so passes. That leaves the
        // ground as the one pair with a finding.
        stil.flaeche = Qt::black;
        QList<DesignsetBefund> befunde = Designsets::beamerBefund(stil);
        QCOMPARE(befunde.size(), 1);
        // The value of 4.48 is shown rounded as 4,5 and still reported, because the comparison
        // uses the exact number. So close to the limit it is not critical.
        QCOMPARE(befunde.at(0).text,
                 QStringLiteral("Text auf dem Grund: Kontrast 4,5 : 1 (empfohlen mindestens 4,5 : 1)"));
        QVERIFY(!befunde.at(0).kritisch);

        stil = guterStil();
        stil.warnung = QColor(0xFF, 0xE0, 0x00);
        // Two roles are too light, but the list below contains the remark on weight just once.
        stil.schriftText.gewicht = 300;
        stil.schriftTitel.gewicht = 300;
        stil.schriftdateien.append({QStringLiteral("Inter"), 400, 400, false, QStringLiteral("/nicht/da/Inter-Bold.ttf")});
        befunde = Designsets::beamerBefund(stil);
        // Put back before the comparison, because a failed QCOMPARE leaves the function at once
        // and later tests would run with the German locale.
        QLocale::setDefault(vorher);
        QStringList texte;
        for (const DesignsetBefund& b : befunde)
            texte << b.text;
        // The order is part of the result: contrast, then weight, then missing files. The last
        // message names the file without its folder.
        QCOMPARE(texte, (QStringList{
                             "Warnfarbe auf dem Grund: Kontrast 1,3 : 1 (empfohlen mindestens 3,0 : 1)",
                             "Schriftgewicht unter 400 - dünne Schrift franst auf dem Beamer leicht aus.",
                             "Schriftdatei fehlt: Inter-Bold.ttf - es wird eine Systemschrift verwendet."}));
    }

    void ablageVorgabe()
    {
        // Both sides are worked out in the same process, so the application name, which goes into
        // this location, is the same for both.
        QCOMPARE(Designsets::ablageVorgabe(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/designsets"));
    }

    void verfuegbare()
    {
        QTemporaryDir ablage;
        QVERIFY(setAnlegen(ablage.path(), "zeta", "zeta", "Zeta"));
        QVERIFY(setAnlegen(ablage.path(), "alpha", "alpha", "alpha"));
        // This set and the next three must not be listed: a folder with a capital, a hidden
        // folder, an id that differs from the folder name, and a map that cannot be read. One bad
        // folder must not hide the good ones.
        QVERIFY(setAnlegen(ablage.path(), "Gross", "gross", "Gross"));
        QVERIFY(setAnlegen(ablage.path(), ".import-1", "import-1", "Import"));
        QVERIFY(setAnlegen(ablage.path(), "anders", "fremd", "Fremd"));
        QVERIFY(QDir(ablage.path()).mkpath("leer"));
        QFile kaputt(ablage.filePath("leer/designmap.json"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly) && kaputt.write("{") == 1);
        // Closing writes the buffered byte to disk; before that the reader could find an empty
        // file.
        kaputt.close();

        const QLocale vorher;
        QList<Designset> sets;
        // The order must be the same in both languages and must ignore case. A plain comparison of
        // characters would put "Zeta" before "alpha", because capitals have the lower codes.
        for (QLocale::Language sprache : {QLocale::German, QLocale::English}) {
            QLocale::setDefault(QLocale(sprache));
            sets = Designsets::verfuegbare(ablage.path());
            QStringList ids;
            for (const Designset& set : sets)
                ids << set.id;
            QCOMPARE(ids, (QStringList{"alpha", "zeta"}));
        }
        QLocale::setDefault(vorher);
        QCOMPARE(sets.at(0).ordner, QFileInfo(ablage.filePath("alpha")).absoluteFilePath());
        QVERIFY(Designsets::verfuegbare(ablage.filePath("gibtsnicht")).isEmpty());

        QString fehler;
        // The id in the map is "gross" and the folder "Gross". Asked for directly, such a set
        // gives a message, while the list just leaves it out.
        QVERIFY(Designsets::laden(ablage.path(), "Gross", &fehler).id.isEmpty());
        QCOMPARE(fehler, QStringLiteral("Ordner und Kennung des Sets passen nicht zusammen: Gross"));
        // Emptied so that the check after the next call can show that a successful load writes no
        // message.
        fehler.clear();
        QCOMPARE(Designsets::laden(ablage.path(), "zeta", &fehler).name, QStringLiteral("Zeta"));
        QVERIFY(fehler.isEmpty());
        QVERIFY(Designsets::laden(ablage.path(), "fehlt", &fehler).id.isEmpty());
        QCOMPARE(fehler, QStringLiteral("Im Ordner liegt keine designmap.json: %1")
                             .arg(QDir::toNativeSeparators(ablage.filePath("fehlt"))));
        QVERIFY(Designsets::laden(ablage.path(), "leer", &fehler).id.isEmpty());
        QVERIFY(fehler.startsWith("Die Designmap ist kein gültiges JSON"));
        // Such ids are refused before a path is built from them, so "../zeta" gives the same
        // message as no choice at all.
        for (const QString& id : {QString(), QStringLiteral("../zeta"), QStringLiteral("c:zeta")}) {
            QVERIFY(Designsets::laden(ablage.path(), id, &fehler).id.isEmpty());
            QCOMPARE(fehler, QStringLiteral("Kein Designset gewählt."));
        }
    }

    void entfernen()
    {
        QTemporaryDir ablage;
        QTemporaryDir fremd;
        QVERIFY(setAnlegen(ablage.path(), "abc", "abc", "Abc"));
        QVERIFY(setAnlegen(fremd.path(), "ziel", "ziel", "Ziel"));
        // One link lies inside the set and one stands in place of a set folder. Both lead to a
        // folder outside, which has to survive both removals.
        QVERIFY(QFile::link(fremd.filePath("ziel"), ablage.filePath("abc/schriften/verweis")));
        QVERIFY(QFile::link(fremd.filePath("ziel"), ablage.filePath("verknuepft")));

        QString fehler;
        // Removing is strict about the id: "Abc" is refused and not lowered to "abc", although the
        // reader lowers ids in a map.
        for (const QString& id : {QStringLiteral("../abc"), QStringLiteral("abc/schriften"), QStringLiteral("a:b"),
                                  QStringLiteral(".."), QString(), QStringLiteral("Abc")}) {
            QVERIFY(!Designsets::entfernen(ablage.path(), id, &fehler));
            QCOMPARE(fehler, QStringLiteral("Kein Designset gewählt."));
        }
        // The refused calls must not have deleted anything, not even the subfolder named in one of
        // them.
        QVERIFY(QFileInfo::exists(ablage.filePath("abc/schriften")));

        fehler.clear();
        // A set that is not there counts as removed, so a repeated call is no error.
        QVERIFY(Designsets::entfernen(ablage.path(), "nicht-da", &fehler));
        QVERIFY(fehler.isEmpty());
        QVERIFY(Designsets::entfernen(ablage.path(), "abc", &fehler));
        QVERIFY(fehler.isEmpty());
        QVERIFY(!QFileInfo::exists(ablage.filePath("abc")));
        // A set folder that is a link goes as a link.
        QVERIFY(Designsets::entfernen(ablage.path(), "verknuepft", &fehler));
        // exists() follows links, so isSymLink() is needed to see whether the link itself is gone.
        QVERIFY(!QFileInfo(ablage.filePath("verknuepft")).isSymLink());
        // The set removed first also held a link to this folder, so these two checks cover both
        // ways in which deletion could have followed a link.
        QVERIFY(QFileInfo::exists(fremd.filePath("ziel/designmap.json")));
        QVERIFY(QFileInfo::exists(fremd.filePath("ziel/schriften")));
    }

    void verbindungsnamen()
    {
        // The same purpose twice must give two names. The rest of the name is a UUID without
        // braces, which keeps parallel uses apart.
        const QString a = designsetintern::verbindungsname("lesen");
        const QString b = designsetintern::verbindungsname("lesen");
        QVERIFY(a != b);
        QVERIFY(QRegularExpression(QStringLiteral(
                                       "^designset_lesen_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(a)
                    .hasMatch());
    }

    // Malformed and randomly mutated designmaps never crash the reader: each
    // either fails with one of its six messages or gives a valid set.
    void verstuemmelteKarten()
    {
        const QByteArray voll = bytes(volleKarte());
        QString fehler;
        // The starting map has to be valid, otherwise the failures counted below would say nothing
        // about the mutations.
        QVERIFY(istGueltig(Designsets::ausJson(voll, QString(), &fehler)));
        QVERIFY(fehler.isEmpty());

        // Fixed cases that chance would hardly produce: empty input, plain values, an empty mood,
        // very deep nesting, bytes that are not UTF-8, and a zero byte. That one needs its length
        // of 10, since the constructor would otherwise stop at the zero.
        QList<QByteArray> faelle = {QByteArray(), QByteArray("null"), QByteArray("\"x\""), QByteArray("{}"),
                                    QByteArray("{\"id\":\"a\",\"stimmungen\":{\"x\":{}}}"),
                                    QByteArray(100000, '['), QByteArray(5000, '{'),
                                    QByteArray("{\"id\":\"a\"\x00}", 10), QByteArray("\xff\xfe{}")};
        // The fixed seed makes the cases repeat from run to run, so a failure can be looked into.
        QRandomGenerator zufall(20261213);
        for (int i = 0; i < 12000; ++i) {
            switch (i % 4) {
            // At least the last byte is missing, so the outer object is never closed and these
            // 3000 cases must fail.
            case 0: faelle << voll.left(zufall.bounded(int(voll.size()))); break;
            case 1: {
                QByteArray b = voll;
                // The change may fall inside a text and leave the map valid, break the JSON, or
                // even hit the old value again. All of these are fine, as just the outcome is
                // judged.
                b[zufall.bounded(int(b.size()))] = char(zufall.bounded(256));
                faelle << b;
                break;
            }
            // Takes two of four turns, so half the cases change the structure and stay well-formed
            // JSON. If the root itself was replaced by something other than an object, toObject()
            // gives an empty one and the id is missing.
            default: faelle << bytes(mutiert(volleKarte(), zufall).toObject()); break;
            }
        }
        int gueltig = 0;
        for (const QByteArray& fall : faelle) {
            QString text;
            const Designset set = Designsets::ausJson(fall, QString(), &text);
            if (set.id.isEmpty()) {
                // The start of the input goes into the failure text, which is the quickest way to
                // the map that caused it.
                QVERIFY2(istLesefehler(text), qPrintable(text + QLatin1String(" <- ") + QString::fromUtf8(fall.left(300))));
            } else {
                QVERIFY2(text.isEmpty() && istGueltig(set), fall.left(300).constData());
                ++gueltig;
            }
        }
        // Both results must occur often. If the mutations were too harsh or had no effect, the
        // loop would pass without testing one of the two branches.
        QVERIFY(gueltig > 100);
        QVERIFY(gueltig < faelle.size() - 100);
    }
};

int main(int argc, char** argv)
{
    // Fonts and painting need the GUI application, never widgets.
    QGuiApplication app(argc, argv);
    TstDesignsets test;
    // qExec() returns the number of failed tests, so the process ends with 0 when none failed. The
    // moc file is included below because the class with Q_OBJECT is defined in this source file
    // and not in a header.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designsets.moc"
