// Measures the Bible tab's chapter strip on ten imported translations (the
// real Luther 1912, King James PCE and Russian Synodal files and further
// imports of them): a jump from Genesis 1 to Psalm 119,105, as a search hit or
// a playing selection makes it (target under 50 ms), and one scroll step that
// loads a chapter at the top of the strip (target under 30 ms).
//
// The files come from the shared test data (LUMENVIA_TESTDATEN, or the path
// given as first argument).
#include "benchhilfe.h"
#include "bible/bibelimport.h"
#include "bible/bibeltextnavigatorview.h"
#include "database/database.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList dateien = echteBibeldateien(argc, argv);
    if (dateien.isEmpty())
        return 1;
    const QString& luther = dateien.at(0);
    const QString& kjv = dateien.at(1);
    const QString& synodal = dateien.at(2);
    QTemporaryDir tmp;
    Database db(QDir(tmp.path()).filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    const int lu = bibelImportieren(db, luther).werkId;
    for (const QString& pfad : {kjv, synodal, luther, kjv, synodal, luther, kjv, synodal, luther})
        bibelImportieren(db, pfad);
    std::printf("%lld Uebersetzungen gespeichert\n", static_cast<long long>(db.bibeltextWerkeLaden().size()));

    BibeltextNavigatorView tab(&db);
    tab.resize(700, 900);
    tab.show();
    QApplication::processEvents();
    auto* verse = tab.findChild<QListWidget*>(QStringLiteral("versListe"));
    verse->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    const auto genesis = [&] { tab.werkUndPositionSpringen(lu, 1, 1, 0); };
    genesis();
    ausgeben("Sprung 1. Mose 1 -> Psalm 119,105", messen([&] { tab.werkUndPositionSpringen(lu, 19, 119, 105); }, 20, genesis),
             40, 2, QStringLiteral(", Ziel unter 50 ms"));

    // Psalm 60 at the top of the view, the strip holding 59 to 61; the step
    // scrolls just far enough up for chapter 58 to be loaded.
    int schritt = 0;
    const auto vorbereiten = [&] {
        tab.positionWiederherstellen(19, 60, 0);
        verse->clearSelection();
        const int halb = verse->viewport()->height() / 2;
        schritt = -verse->visualItemRect(verse->item(0)).bottom() - halb + 1;
    };
    vorbereiten();
    int geladen = 0;
    ausgeben("Scrollschritt mit Kapitel oben", messen([&] {
                 const int vorher = verse->count();
                 verse->verticalScrollBar()->setValue(verse->verticalScrollBar()->value() - schritt);
                 geladen += verse->count() > vorher ? 1 : 0;
             }, 20, vorbereiten),
             40, 2, QStringLiteral(", Ziel unter 30 ms"));
    std::printf("Schritte mit geladenem Kapitel: %d von 20\n", geladen);
    return 0;
}
