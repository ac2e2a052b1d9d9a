// Measures the verse display blocks on ten translations of about 31,000
// verses each: one verse in all ten (what every step with the presenter keys
// costs; target under 10 ms) and Psalm 119 (176 verses) in all ten (target
// under 300 ms), reading from the first translation.
//
// The translations are the Zefania files of the shared test data
// (LUMENVIA_TESTDATEN, or the folder given as first argument) brought in by
// the program's own import, Luther 1912 first, then the others, and further
// imports of them until there are ten, so that locks, redirections and
// display numbers are those an import leaves. Only where none of the files is
// there are ten translations generated instead: nine in the standard
// numbering, two of them keeping Psalm 119 through redirections behind locks,
// and a tenth counted the English way and renumbered onto the standard.
#include "benchhilfe.h"
#include "bibelfuellung.h"
#include "bible/bibelanzeige.h"
#include "bible/bibelimport.h"
#include "bible/versifikation.h"
#include "database/database.h"
#include "zefaniatestmittel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// The generated translations, ids 1 to ten; the English-counted one is the
// last. False when they could not be written.
bool erzeugen(Database& db, const QString& datei, QList<int>& alle, int& englischId)
{
    bool ausDatei = false;
    const QList<Kapitelumfang> englisch = englischeBenchstruktur(&ausDatei);
    if (!bibelnFuellen(datei, werke, englisch))
        return false;
    if (!englischeUmnummerieren(db, englisch)) {
        std::fprintf(stderr, "Umnummerieren fehlgeschlagen\n");
        return false;
    }
    std::printf("%d erzeugte Übersetzungen, die zehnte englisch gezählt (%s)\n", werke,
                ausDatei ? "Struktur der KJV-Datei" : "erwartete englische Struktur");
    for (int w = 1; w <= werke; ++w)
        alle.append(w);
    englischId = werke;
    return true;
}

// Ten imports of the real files present, in the order below and round again;
// nothing when none is there. The King James one, else the last, is the
// translation stepped through.
void importieren(Database& db, QList<int>& alle, int& englischId)
{
    QStringList dateien;
    for (const char* name : {"de-luther1912.xml", "en-kjv-pce.xml", "ru-synodal.xml", "de-elberfelder1905-notes.xml",
                             "de-luther1545-strongs.xml", "ro-cornilescu.xml", "uk-version.xml"}) {
        const QString pfad = zefaniatest::echteDatei(QString::fromLatin1(name));
        if (!pfad.isEmpty())
            dateien.append(pfad);
    }
    if (dateien.isEmpty())
        return;
    // The import's log lines would drown the figures.
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (int i = 0; i < werke; ++i) {
        const QString& pfad = dateien.at(i % dateien.size());
        const int werk = bibelImportieren(db, pfad).werkId;
        if (werk < 0)
            continue;
        alle.append(werk);
        if (englischId < 0 && pfad.endsWith(QLatin1String("en-kjv-pce.xml")))
            englischId = werk;
    }
    qInstallMessageHandler(vorher);
    if (englischId < 0 && !alle.isEmpty())
        englischId = alle.last();
    QStringList namen;
    for (const QString& pfad : std::as_const(dateien))
        namen.append(QFileInfo(pfad).fileName());
    std::printf("%lld importierte Übersetzungen aus %s\n", static_cast<long long>(alle.size()),
                qPrintable(namen.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        qputenv("LUMENVIA_TESTDATEN", QByteArray(argv[1]));
    QTemporaryDir verzeichnis;
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;

    QList<int> alle;
    int englischId = -1;
    importieren(db, alle, englischId);
    if (alle.isEmpty() && !erzeugen(db, datei, alle, englischId))
        return 1;
    const int referenz = alle.first();

    const auto bloecke = [&](const char* was, int buch, const QString& buchname,
                             const QList<BibelAnzeige::GewaehlterVers>& verse) {
        int anzahl = 0;
        int eintraege = 0;
        QList<QString> hinweise;
        const Messung m = messen(
            [&] {
                const QList<VersAnzeige> ergebnis =
                    BibelAnzeige::ermitteln(db, referenz, alle, buch, buchname, verse, true, &hinweise);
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
    const QList<BibelAnzeige::GewaehlterVers> psalm = BibelAnzeige::verseVonBis(db, referenz, {19, 119, 1}, {19, 119, 176});
    bloecke("Psalm 119 in zehn Übersetzungen (Ziel unter 300 ms)", 19, QStringLiteral("Psalm"), psalm);
    bloecke("Psalm 3,2 in zehn Übersetzungen", 19, QStringLiteral("Psalm"), {{{19, 3, 2}, 2, 3}});

    int gefunden = 0;
    const Messung bereich = messen(
        [&] { gefunden = int(BibelAnzeige::verseVonBis(db, referenz, {19, 119, 1}, {19, 119, 176}).size()); }, durchlaeufe);
    ausgeben("Psalm 119 als Bereich lesen", bereich, QStringLiteral("; %1 Verse").arg(gefunden));
    BibelAnzeige::Stelle stelle;
    const Messung schritt = messen(
        [&] { stelle = BibelAnzeige::naechsterVers(db, englischId, {39, 3, 18}, true); }, durchlaeufe);
    ausgeben("Nächster Vers über die Kapitelgrenze (Mal 3,18)", schritt,
             QStringLiteral("; %1,%2").arg(stelle.kapitel).arg(stelle.vers));
    return 0;
}
