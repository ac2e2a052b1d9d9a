// Measures the verse display blocks on ten translations of about 31,000
// verses each: one verse in all ten (what every step with the presenter keys
// costs; target under 10 ms) and Psalm 119 (176 verses) in all ten (target
// under 300 ms), reading from the standard-numbered first translation. Two of
// the translations keep Psalm 119 through redirections behind locks; the
// tenth is counted the English way and renumbered onto the standard numbering,
// so its verses carry display numbers of their own, as after an import.
#include "benchhilfe.h"
#include "bibelfuellung.h"
#include "bible/bibelanzeige.h"
#include "bible/versifikation.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int werke = 10;
constexpr int durchlaeufe = 21;

void ausgeben(const char* was, const Messung& m, const QString& zusatz)
{
    std::printf("%-50s Median %7.2f ms (kleinste %.2f ms, Mittel %.2f ms%s)\n", was, m.median, m.kleinste, m.mittel,
                qPrintable(zusatz));
}

// The tenth translation onto the standard numbering, its unmappable books
// locked, as the import leaves an English-counted translation.
bool englischeUmnummerieren(Database& db, const QList<Kapitelumfang>& englisch)
{
    QList<Versabbildung> zuege;
    QList<Kapitelsperre> sperren;
    for (const Buchabbildung& b : Versifikation::abbilden(englisch, Zaehlung::Englisch)) {
        sperren += b.sperren;
        for (const Versabbildung& v : b.verse) {
            if (v.vonKapitel != v.nachKapitel || v.vonVers != v.nachVers)
                zuege.append(v);
        }
    }
    if (!db.transaktionStarten() || !db.versKoordinatenUmschreiben(werke, zuege))
        return false;
    for (const Kapitelsperre& s : std::as_const(sperren)) {
        if (!db.sperrkapitelVermerken(werke, s.buch, s.kapitel, s.befund))
            return false;
    }
    return db.transaktionCommiten();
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
    if (!englischeUmnummerieren(db, englisch)) {
        std::fprintf(stderr, "Umnummerieren fehlgeschlagen\n");
        return 1;
    }
    std::printf("%d Übersetzungen, die zehnte englisch gezählt (%s)\n", werke,
                ausDatei ? "Struktur der KJV-Datei" : "erwartete englische Struktur");

    QList<int> alle;
    for (int w = 1; w <= werke; ++w)
        alle.append(w);

    const auto bloecke = [&](const char* was, int buch, const QString& buchname,
                             const QList<BibelAnzeige::GewaehlterVers>& verse) {
        int anzahl = 0;
        int eintraege = 0;
        QList<QString> hinweise;
        const Messung m = messen(
            [&] {
                const QList<VersAnzeige> ergebnis =
                    BibelAnzeige::ermitteln(db, 1, alle, buch, buchname, verse, true, &hinweise);
                anzahl = int(ergebnis.size());
                eintraege = 0;
                for (const VersAnzeige& a : ergebnis)
                    eintraege += int(a.verse.size());
            },
            durchlaeufe);
        ausgeben(was, m,
                 QStringLiteral("; %1 Blöcke, %2 Verse, Hinweise: %3")
                     .arg(anzahl)
                     .arg(eintraege)
                     .arg(hinweise.isEmpty() ? QStringLiteral("keine") : hinweise.join(QStringLiteral(", "))));
    };

    bloecke("Joh 3,16 in zehn Übersetzungen (Ziel unter 10 ms)", 43, QStringLiteral("Johannes"),
            {{{43, 3, 16}, 16, 3}});
    const QList<BibelAnzeige::GewaehlterVers> psalm = BibelAnzeige::verseVonBis(db, 1, {19, 119, 1}, {19, 119, 176});
    bloecke("Psalm 119 in zehn Übersetzungen (Ziel unter 300 ms)", 19, QStringLiteral("Psalm"), psalm);
    bloecke("Psalm 3,2 in zehn Übersetzungen", 19, QStringLiteral("Psalm"), {{{19, 3, 2}, 2, 3}});

    int gefunden = 0;
    const Messung bereich = messen(
        [&] { gefunden = int(BibelAnzeige::verseVonBis(db, 1, {19, 119, 1}, {19, 119, 176}).size()); }, durchlaeufe);
    ausgeben("Psalm 119 als Bereich lesen", bereich, QStringLiteral("; %1 Verse").arg(gefunden));
    BibelAnzeige::Stelle stelle;
    const Messung schritt = messen(
        [&] { stelle = BibelAnzeige::naechsterVers(db, werke, {39, 3, 18}, true); }, durchlaeufe);
    ausgeben("Nächster Vers über die Kapitelgrenze (Mal 3,18)", schritt,
             QStringLiteral("; %1,%2").arg(stelle.kapitel).arg(stelle.vers));
    return 0;
}
