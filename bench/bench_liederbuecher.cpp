// Measures the songbook storage on 20,000 songs in 10 songbooks (about
// 120,000 sections; the largest book holds 2,800 songs): the full-text search
// for a common and for a rare word (target under 150 ms each), loading the
// song list of the largest book (target under 20 ms), and correcting that
// book's German section labels into Russian (target under 500 ms).
//
// The songs are written straight into the file in one transaction on a side
// connection.
#include "benchhilfe.h"
#include "liederfuellung.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int durchlaeufe = 10;

void ausgeben(const char* was, const Messung& m, const QString& zusatz = {})
{
    ::ausgeben(was, m, 48, 2, zusatz);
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
    int buch = -1;
    if (!Liederfuellung::fuellen(datei, buch)) {
        std::fprintf(stderr, "Lieder konnten nicht geschrieben werden\n");
        return 1;
    }
    std::printf("%d Lieder in %d Liederbuechern, %d im groessten\n", Liederfuellung::lieder, Liederfuellung::buecher,
                Liederfuellung::liederImGrosstenBuch);

    int treffer = 0;
    const auto suche = [&](const char* begriff) {
        return [&db, &treffer, begriff] {
            treffer = int(db.liederVolltextSuchen(QString::fromLatin1(begriff), false, QString()).size());
        };
    };
    Messung m = messen(suche("Gnade"), durchlaeufe);
    ausgeben("Volltextsuche, haeufiges Wort \"Gnade\"", m, QStringLiteral(", %1 Treffer").arg(treffer));
    m = messen(suche("Posaune"), durchlaeufe);
    ausgeben("Volltextsuche, seltenes Wort \"Posaune\"", m, QStringLiteral(", %1 Treffer").arg(treffer));

    int anzahl = 0;
    m = messen([&] { anzahl = int(db.liederLaden(buch).size()); }, durchlaeufe);
    ausgeben("Liederliste des groessten Buchs", m, QStringLiteral(", %1 Lieder").arg(anzahl));

    // Each timed run turns German labels into Russian; the way back runs
    // outside the clock.
    int geaendert = 0;
    GESCHRIEBEN(db.liederbuchSpracheSetzen(buch, QStringLiteral("ru")));
    m = messen([&] { geaendert = db.liederbuchKennungenKorrigieren(buch); }, 5,
               [&] {
                   GESCHRIEBEN(db.liederbuchSpracheSetzen(buch, QStringLiteral("de")));
                   GESCHRIEBEN(db.liederbuchKennungenKorrigieren(buch));
                   GESCHRIEBEN(db.liederbuchSpracheSetzen(buch, QStringLiteral("ru")));
               });
    ausgeben("Kennungen des groessten Buchs nach \"ru\"", m, QStringLiteral(", %1 Kennungen").arg(geaendert));
    return 0;
}
