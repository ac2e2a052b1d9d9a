// Measures the Bible storage on ten translations of about 31,000 verses each:
// the full-text search for a common word, a rare one and a Cyrillic one, over
// all ten and over one (target: a common word over all ten under 20 ms);
// resolving Psalm 119 in four translations, two of them with redirections and
// locks (target under 50 ms); and renumbering the tenth translation, counted
// in the English way, onto the standard numbering (target under 50 ms).
//
// The tenth translation has the chapter structure of the King James Version
// file among the shared test data when that file is there, else the expected
// English structure. The translations are written straight into the file in
// one transaction on a side connection.
#include "benchhilfe.h"
#include "bibelfuellung.h"
#include "bible/versifikation.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int werke = 10;
constexpr int durchlaeufe = 5;

void ausgeben(const char* was, const Messung& m, const QString& zusatz = {})
{
    ::ausgeben(was, m, 52, 2, zusatz);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;

    bool ausDatei = false;
    const QList<Kapitelumfang> englisch = englischeBenchstruktur(&ausDatei);

    if (!bibelnFuellen(datei, werke, englisch))
        return 1;
    int gesamt = 0;
    for (const Kapitelumfang& k : standardKapitelumfaenge())
        gesamt += k.versanzahl * (werke - 1);
    for (const Kapitelumfang& k : englisch)
        gesamt += k.versanzahl;
    std::printf("%d Übersetzungen, %d Verse\n", werke, gesamt);

    int treffer = 0;
    const auto suche = [&](const char* was, const QString& wort, bool alle, int werk) {
        const Messung m = messen([&] { treffer = int(db.versVolltextSuchen(werk, wort, alle).size()); }, durchlaeufe);
        ausgeben(was, m, QStringLiteral("; %1 Treffer").arg(treffer));
    };
    suche("Suche \"und\" in allen zehn (Ziel unter 20 ms)", QStringLiteral("und"), true, 1);
    suche("Suche \"und\" in einer", QStringLiteral("und"), false, 1);
    suche("Suche \"Methusalah\" in allen zehn", QStringLiteral("Methusalah"), true, 1);
    suche("Suche \"Methusalah\" in einer", QStringLiteral("Methusalah"), false, 1);
    suche("Suche \"Господь\" in allen zehn", QStringLiteral("Господь"), true, 3);
    suche("Suche \"Господь\" in einer", QStringLiteral("Господь"), false, 3);

    const int auswahl = db.versauswahlErstellen(-1);
    for (int v = 1; v <= 176; ++v)
        GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(auswahl, {19, 119, v}, v - 1));
    for (const int werk : {1, 2, 3, 4})
        GESCHRIEBEN(db.versauswahlWerkHinzufuegen(auswahl, werk, werk - 1));
    int verse = 0;
    const Messung psalm = messen([&] {
        verse = 0;
        for (const VersAnzeige& a : db.versauswahlAufloesen(auswahl))
            verse += int(a.verse.size());
    }, durchlaeufe);
    ausgeben("Psalm 119 in vier Übersetzungen (Ziel unter 50 ms)", psalm, QStringLiteral("; %1 Verse").arg(verse));

    QList<Versabbildung> zuege;
    int buecher = 0;
    for (const Buchabbildung& b : Versifikation::abbilden(englisch, Zaehlung::Englisch)) {
        bool bewegt = false;
        for (const Versabbildung& v : b.verse) {
            if (v.vonKapitel != v.nachKapitel || v.vonVers != v.nachVers) {
                zuege.append(v);
                bewegt = true;
            }
        }
        buecher += bewegt ? 1 : 0;
    }
    bool gelungen = true;
    const Messung umschreiben = messen([&] {
        GESCHRIEBEN(db.transaktionStarten());
        gelungen = db.versKoordinatenUmschreiben(werke, zuege) && gelungen;
    }, durchlaeufe, [&] { db.transaktionZurueckrollen(); });
    ausgeben("Umnummerieren der zehnten (Ziel unter 50 ms)", umschreiben,
             QStringLiteral("; %1 Verschiebungen in %2 Büchern%3%4")
                 .arg(zuege.size())
                 .arg(buecher)
                 .arg(ausDatei ? QStringLiteral(", Struktur der KJV-Datei") : QStringLiteral(", erwartete englische Struktur"))
                 .arg(gelungen ? QString() : QStringLiteral(", FEHLGESCHLAGEN")));
    return 0;
}
