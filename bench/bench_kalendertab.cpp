// Measures the calendar tab's reload with 5,000 stored appointments, half of
// them imported, spread over ten categories and three sources (target: a
// reload under 250 ms), once plain and once right after a category toggle,
// whose reload also rebuilds nothing but the menu's ticks.
#include "benchhilfe.h"
#include "calendar/kalendernavigatorview.h"
#include "database/database.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>

int main(int argc, char** argv)
{
    // Must happen before the QApplication is constructed, which picks the platform plugin. A value
    // set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString datei = QDir(tmp.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;
    {
        // The database has to be opened first, as the fresh file has no table to insert into until
        // then. The block ends the query and the side connection before the tab starts reading.
        Nebenverbindung neben(datei);
        if (!neben.offen())
            return 1;
        QSqlQuery q(neben.db());
        q.prepare(QStringLiteral("INSERT INTO kalenderereignis (titel, start_zeitpunkt, ende_zeitpunkt, ort, "
                                 "beschreibung, kategorie, externe_uid, externe_quelle) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const QDateTime beginn(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < 5000; ++i) {
            // Not in start order, so that the tab's sort has work to do.
            const QDateTime start = beginn.addSecs(qint64((i * 7919) % 5000) * 5400);
            // Even numbers get a UID and one of three sources, odd ones NULL in both columns.
            const bool importiert = i % 2 == 0;
            // Values are bound by position, so these calls must keep the order of the column list
            // above. After each exec the binding starts again at the first placeholder.
            q.addBindValue(QStringLiteral("Termin %1").arg(i));
            q.addBindValue(start.toString(Qt::ISODate));
            q.addBindValue(start.addSecs(5400).toString(Qt::ISODate));
            q.addBindValue(i % 3 ? QStringLiteral("Gemeindehaus") : QString());
            q.addBindValue(QStringLiteral("Beschreibung %1").arg(i));
            q.addBindValue(QStringLiteral("Kategorie %1").arg(i % 10));
            q.addBindValue(importiert ? QStringLiteral("uid-%1").arg(i) : QVariant());
            q.addBindValue(importiert ? QStringLiteral("Quelle %1").arg(i % 3) : QVariant());
            if (!q.exec()) {
                std::printf("Fuellen fehlgeschlagen\n");
                return 1;
            }
        }
        // Releases the statement before the side connection is concluded.
        q.finish();
        if (!neben.abschliessen())
            return 1;
    }
    KalenderAnzeigeEinstellungen e = db.kalenderEinstellungen();
    e.listeSpalten = QStringLiteral("titel,uhrzeit,ort,kategorie,quelle");
    GESCHRIEBEN(db.kalenderEinstellungenSetzen(e));

    KalenderNavigatorView tab(&db);
    tab.resize(900, 700);
    tab.show();
    QApplication::processEvents();
    auto* liste = tab.findChild<QListWidget*>(QStringLiteral("kalenderEreignisListe"));
    std::printf("%d Termine in der Liste\n", liste->count());
    liste->setCurrentRow(2500);

    ausgeben("Neu laden", messen([&] { tab.ereignisseNeuLaden(); }, 20), 36, 1,
             QStringLiteral(", Ziel unter 250 ms"));

    // Takes the first tool button found in the tab and the first action of its menu, so a change
    // to either order changes what is measured. Each run flips the tick, so the reloads alternate
    // between the two states.
    QAction* kategorie = tab.findChild<QToolButton*>()->menu()->actions().constFirst();
    ausgeben("Kategorie umschalten (mit Neu laden)", messen([&] { kategorie->toggle(); }, 20), 36, 1,
             QStringLiteral(", Ziel unter 250 ms"));

    // e still holds the five columns chosen above, so storing it again changes only the split. The
    // same tab object is then reloaded with the new setting.
    e.listeZweiteilen = true;
    GESCHRIEBEN(db.kalenderEinstellungenSetzen(e));
    ausgeben("Neu laden, zweigeteilt", messen([&] { tab.ereignisseNeuLaden(); }, 20), 36, 1,
             QStringLiteral(", Ziel unter 250 ms"));
    return 0;
}
