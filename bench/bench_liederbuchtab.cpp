// Measures the songbook tab on 20,000 songs in 10 songbooks, the largest
// holding 2,800: switching to that songbook in the chooser, with the song
// table, the categories and the first song's sections filled (target under
// 150 ms); one forward step from the key event to the emitted display request
// (target under 30 ms); and following a playlist song entry of that songbook
// that the engine started (target under 50 ms).
#include "benchhilfe.h"
#include "liederfuellung.h"
#include "database/database.h"
#include "songs/liederbuchnavigatorview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int durchlaeufe = 20;

void ausgeben(const char* was, const Messung& m, const QString& zusatz)
{
    ::ausgeben(was, m, 44, 2, zusatz);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;
    int gross = -1;
    if (!Liederfuellung::fuellen(datei, gross)) {
        std::fprintf(stderr, "Lieder konnten nicht geschrieben werden\n");
        return 1;
    }
    const QList<LiedInfo> lieder = db.liederLaden(gross);
    std::printf("%d Lieder in %d Liederbuechern, %lld im gezeigten\n", Liederfuellung::lieder,
                Liederfuellung::buecher, static_cast<long long>(lieder.size()));

    LiederbuchNavigatorView tab(&db);
    tab.resize(1000, 800);
    tab.show();
    QApplication::processEvents();
    auto* buecher = tab.findChildren<QComboBox*>().first();
    auto* tabelle = tab.findChild<QTableWidget*>(QStringLiteral("liedListe"));
    auto* abschnitte = tab.findChild<QListWidget*>(QStringLiteral("abschnittListe"));
    const int grossIndex = buecher->findData(gross);
    const int anderer = grossIndex == 0 ? 1 : 0;

    buecher->setCurrentIndex(anderer);
    ausgeben("Wechsel zum Liederbuch mit 2.800 Liedern", messen([&] { buecher->setCurrentIndex(grossIndex); },
                                                                 durchlaeufe,
                                                                 [&] { buecher->setCurrentIndex(anderer); }),
             QStringLiteral(", Ziel unter 150 ms"));

    buecher->setCurrentIndex(grossIndex);
    int gesendet = 0;
    QObject::connect(&tab, &LiederbuchNavigatorView::liedLiveAnzeigenAngefordert, &tab, [&] { ++gesendet; });
    ausgeben("Ein Schritt vor (Taste bis Anforderung)", messen([&] {
                 QKeyEvent taste(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                 QApplication::sendEvent(&tab, &taste);
             }, durchlaeufe, [&] { abschnitte->setCurrentRow(0); }),
             QStringLiteral(", Ziel unter 30 ms"));
    std::printf("Anforderungen gesendet: %d von %d\n", gesendet, durchlaeufe);

    // A selection that starts with the second verse of a song in the middle
    // of the book.
    const int lied = lieder.at(lieder.size() / 2).id;
    const int auswahl = db.liedauswahlErstellen(-1.0);
    GESCHRIEBEN(db.liedauswahlAbschnittHinzufuegen(auswahl, db.liedAbschnittIdsLaden(lied).at(2), 0));
    ausgeben("Wiedergabe folgen (aufLiedauswahlSpringen)", messen([&] { tab.aufLiedauswahlSpringen(auswahl); },
                                                                   durchlaeufe,
                                                                   [&] { tabelle->setCurrentCell(0, 0); }),
             QStringLiteral(", Ziel unter 50 ms"));
    tab.aufLiedauswahlSpringen(auswahl);
    const bool getroffen = tabelle->item(tabelle->currentRow(), 0)->data(Qt::UserRole).toInt() == lied;
    std::printf("Gefolgt: %s, Abschnitt %d\n", getroffen ? "richtiges Lied" : "FALSCHES Lied", abschnitte->currentRow());
    return 0;
}
