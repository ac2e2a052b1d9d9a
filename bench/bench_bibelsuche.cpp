// Measures the Bible tab's full-text search on ten imported translations (the
// real Luther 1912, King James PCE and Russian Synodal files and further
// imports of them), from the return key to the filled result list: common
// words ("Gott", "und"), words that are rare in the first book ("Jesus",
// "Liebe", "Иисус") and a rare word ("Methusalah"), each over all ten and over
// one (target: every word under 20 ms), and the first search of a freshly
// opened database, as after the program's start. It also prints how long the
// first opening takes to build the full-text index of the ten translations.
//
// The files come from the shared test data (LUMENVIA_TESTDATEN, or the path
// given as first argument).
#include "benchhilfe.h"
#include "bible/bibelimport.h"
#include "bible/bibeltextnavigatorview.h"
#include "database/database.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int durchlaeufe = 15;

struct Suchfelder
{
    explicit Suchfelder(BibeltextNavigatorView& tab)
        : tab(tab)
        , feld(tab.findChild<QLineEdit*>(QStringLiteral("volltextFeld")))
        , alle(tab.findChild<QCheckBox*>(QStringLiteral("inAllenUebersetzungenSuchen")))
        , ergebnisse(tab.findChild<QListWidget*>(QStringLiteral("versSuchergebnisListe")))
    {
    }
    // The operator's way: the word in the field, the box as wanted, return.
    void suchen(const QString& wort, bool ueberAlle)
    {
        const bool vorher = alle->blockSignals(true);
        alle->setChecked(ueberAlle);
        alle->blockSignals(vorher);
        feld->setText(wort);
        emit feld->returnPressed();
    }
    BibeltextNavigatorView& tab;
    QLineEdit* feld;
    QCheckBox* alle;
    QListWidget* ergebnisse;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList dateien = echteBibeldateien(argc, argv);
    if (dateien.isEmpty())
        return 1;
    QTemporaryDir tmp;
    const QString datei = QDir(tmp.path()).filePath(QStringLiteral("bench.sqlite3"));
    {
        Database db(datei);
        if (!datenbankOeffnen(db))
            return 1;
        // Luther 1912 leads: it is imported first.
        for (int i = 0; i < 10; ++i)
            bibelImportieren(db, dateien.at(i % dateien.size()));
        long long verse = 0;
        for (const BibeltextWerkInfo& werk : db.bibeltextWerkeLaden()) {
            for (const Kapitelumfang& k : db.bibeltextStrukturLaden(werk.id))
                verse += k.versanzahl;
        }
        std::printf("%lld Uebersetzungen, etwa %lld Verse gespeichert\n",
                    static_cast<long long>(db.bibeltextWerkeLaden().size()), verse);
    }

    // A fresh connection and tab before each run: SQLite's page cache holds
    // only what building the tab read, as after the program's start (the
    // system's file cache stays warm).
    int ersteTreffer = 0;
    std::unique_ptr<Database> frisch;
    std::unique_ptr<BibeltextNavigatorView> frischerTab;
    const auto neuStarten = [&] {
        frischerTab.reset();
        frisch = std::make_unique<Database>(datei);
        if (frisch->oeffnen())
            frischerTab = std::make_unique<BibeltextNavigatorView>(frisch.get());
    };
    neuStarten();
    if (!frischerTab)
        return 1;
    const Messung erste = messen([&] {
        Suchfelder s(*frischerTab);
        s.suchen(QStringLiteral("Gott"), true);
        ersteTreffer = s.ergebnisse->count();
    }, 5, neuStarten);
    frischerTab.reset();
    frisch.reset();

    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;
    BibeltextNavigatorView tab(&db);
    Suchfelder s(tab);
    int treffer = 0;
    const auto suche = [&](const char* was, const QString& wort, bool ueberAlle, const char* ziel) {
        const Messung m = messen([&] { s.suchen(wort, ueberAlle); }, durchlaeufe,
                                 [&] { treffer = s.ergebnisse->count(); });
        std::printf("%-44s Median %7.2f ms (kleinste %.2f ms, Mittel %.2f ms); %d Zeilen%s\n", was, m.median,
                    m.kleinste, m.mittel, treffer, ziel);
    };
    for (const char* wort : {"Gott", "und", "Jesus", "Liebe", "Methusalah", "Иисус"}) {
        for (const bool ueberAlle : {true, false}) {
            const QString was = QStringLiteral("\"%1\" in %2").arg(QString::fromUtf8(wort),
                                                                  ueberAlle ? QStringLiteral("allen zehn")
                                                                            : QStringLiteral("einer"));
            // Padded by characters, not bytes, so Cyrillic lines stay aligned.
            suche(qPrintable(was.leftJustified(44)), QString::fromUtf8(wort), ueberAlle, ", Ziel unter 20 ms");
        }
    }
    std::printf("%-44s Median %7.2f ms (kleinste %.2f ms, Mittel %.2f ms); %d Zeilen\n",
                "Erste Suche nach dem Start (\"Gott\", alle)", erste.median, erste.kleinste, erste.mittel, ersteTreffer);

    // The first opening of a catalogue made before the index builds it once.
    const auto indexEntfernen = [&] {
        Nebenverbindung neben(datei, QStringLiteral("bench-index"));
        QSqlQuery q(neben.db());
        q.exec(QStringLiteral("DROP TABLE vers_volltext"));
        q.finish();
        neben.abschliessen();
    };
    indexEntfernen();
    const Messung aufbau = messen(
            [&] {
                Database spaeter(datei);
                spaeter.oeffnen();
            },
            3, indexEntfernen);
    std::printf("%-44s Median %7.2f ms (kleinste %.2f ms, Mittel %.2f ms)\n",
                "Volltextindex aufbauen (erste Oeffnung)", aufbau.median, aufbau.kleinste, aufbau.mittel);
    return 0;
}
