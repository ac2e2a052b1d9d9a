// Measures a large competition of 40 teams and 100 tasks with a mark for
// every team and task (4,000 marks, some held back, some pending removal):
// loading its teams, tasks and marks and computing the score, as the tab and
// the scoreboard do after every click, and releasing everything held back
// for all teams at once.
//
// Loading and scoring together should stay under 10 ms, the release under 50 ms.
//
// Then the operator's side and the output: one click on a task cell with the
// whole tab reloaded (under 100 ms), one scoreboard update of the 40 teams
// with 1-megapixel logos, a header and a 3840 x 2160 background (under
// 150 ms), and opening the library's picture chooser in a catalogue of
// 50,000 objects, 30,000 of them pictures (under 1 s).
//
// Last the competition file: saving the competition with logos and 20 sounds
// named by title in that catalogue (under 200 ms) and opening it again
// (under 1 s).
#include "benchhilfe.h"
#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbdateimanager.h"
#include "competition/wettbewerbnavigatorview.h"
#include "competition/wettbewerbstand.h"
#include "database/database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int teams = 40;
constexpr int aufgaben = 100;
constexpr int durchlaeufe = 20;

void ausgeben(const char* was, const Messung& m)
{
    ::ausgeben(was, m, 44, 2);
}

// The teams and tasks of one competition; every team gets a held-back bonus.
int fuellen(Database& db, const QString& pfad)
{
    WettbewerbInfo w;
    w.name = QStringLiteral("Gemeindefest");
    const int id = db.wettbewerbErstellen(w);
    if (id < 0)
        return -1;
    Nebenverbindung roh(pfad, QStringLiteral("fuellen"));
    if (!roh.offen())
        return -1;
    {
        QSqlQuery q(roh.db());
        q.prepare(QStringLiteral("INSERT INTO wettbewerb_team (wettbewerb_id, name, bonus, bonus_wartend, "
                                 "reihenfolge) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < teams; ++i) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Team %1").arg(i));
            q.addBindValue(i % 7);
            q.addBindValue(i % 3);
            q.addBindValue(i);
            q.exec();
        }
        q.prepare(QStringLiteral(
            "INSERT INTO wettbewerb_aufgabe (wettbewerb_id, name, punkte, reihenfolge) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < aufgaben; ++i) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Aufgabe %1").arg(i));
            q.addBindValue(5 + i % 20);
            q.addBindValue(i);
            q.exec();
        }
    }
    return roh.abschliessen() ? id : -1;
}

// Writes the 4,000 marks anew: two in ten held back, one in ten pending
// removal, the rest shown; the held-back bonuses come back too. Used before
// each timed release, outside the clock.
bool markenSetzen(const QString& pfad, int wettbewerbId)
{
    Nebenverbindung roh(pfad, QStringLiteral("marken"));
    if (!roh.offen())
        return false;
    {
        QSqlQuery q(roh.db());
        q.exec(QStringLiteral("DELETE FROM wettbewerb_erledigt"));
        q.prepare(QStringLiteral(
            "INSERT INTO wettbewerb_erledigt (team_id, aufgabe_id, sichtbar, entfernung_wartend) "
            "SELECT t.id, a.id, CASE WHEN (t.id * 7 + a.id) % 10 < 2 THEN 0 ELSE 1 END, "
            "CASE WHEN (t.id * 7 + a.id) % 10 = 9 THEN 1 ELSE 0 END "
            "FROM wettbewerb_team t CROSS JOIN wettbewerb_aufgabe a WHERE t.wettbewerb_id = ? AND a.wettbewerb_id = ?"));
        q.addBindValue(wettbewerbId);
        q.addBindValue(wettbewerbId);
        q.exec();
        q.exec(QStringLiteral("UPDATE wettbewerb_team SET bonus_wartend = id % 3"));
    }
    return roh.abschliessen();
}

// A picture with a gradient and some structure, so that it does not
// compress to nothing.
bool bildSchreiben(const QString& pfad, const QSize& groesse, int farbton)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, QColor::fromHsv(farbton % 360, 200, 230));
    verlauf.setColorAt(1, QColor::fromHsv((farbton + 120) % 360, 180, 90));
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::white);
    for (int i = 0; i < groesse.width(); i += 37)
        p.drawLine(i, 0, groesse.width() - i, groesse.height());
    p.end();
    return bild.save(pfad, "JPG", 90);
}

void seiteMessen(const QString& ordner, Database& db, int w)
{
    QHash<int, QString> logos;
    const QList<WettbewerbTeamInfo> alleTeams = db.wettbewerbTeamsLaden(w);
    for (int i = 0; i < alleTeams.size(); ++i) {
        const QString pfad = QDir(ordner).filePath(QStringLiteral("logo%1.jpg").arg(i));
        if (!bildSchreiben(pfad, QSize(1000, 1000), i * 9))
            return;
        logos.insert(alleTeams.at(i).id, pfad);
    }
    const QString kopf = QDir(ordner).filePath(QStringLiteral("kopf.jpg"));
    const QString hintergrund = QDir(ordner).filePath(QStringLiteral("hintergrund.jpg"));
    if (!bildSchreiben(kopf, QSize(1600, 400), 30) || !bildSchreiben(hintergrund, QSize(3840, 2160), 200))
        return;

    WettbewerbAnzeigeWidget seite;
    seite.resize(1920, 1080);
    seite.show();
    QCoreApplication::processEvents();
    const WettbewerbInfo info = db.wettbewerbLaden(w);
    const WettbewerbDarstellung darstellung = db.wettbewerbDarstellungAufloesen(w);
    QList<WettbewerbStandEintrag> stand =
            wettbewerbStandBerechnen(alleTeams, db.wettbewerbAufgabenLaden(w), db.wettbewerbErledigtLaden(w));
    int runde = 0;
    const char* was = "Anzeigetafel aktualisieren (40 Teams, Bilder)";
    QImage letztesBild;
    QList<WettbewerbStandEintrag> letzterStand;
    const Messung m = messen(
            [&] {
                seite.standSetzen(info, darstellung, stand, logos, kopf, hintergrund);
                seite.repaint();
            },
            10,
            [&] {
                letztesBild = gezeigtesBild(&seite);
                letzterStand = stand;
                bildVerlangen(was, letztesBild, 0.5, Qt::black);
                // Points change between the calls, so rows flip and move.
                stand[runde % stand.size()].punkte += 3;
                ++runde;
            });
    // The timed board holds its teams' names and points: it differs from
    // the same board whose rows carry no text.
    QList<WettbewerbStandEintrag> ohneText = letzterStand;
    for (WettbewerbStandEintrag& e : ohneText)
        e.name.clear();
    seite.standSetzen(info, darstellung, ohneText, logos, kopf, hintergrund);
    seite.repaint();
    inhaltVerlangen(was, letztesBild, gezeigtesBild(&seite), 0.002);
    ausgeben(was, m);
}

// Saves and opens the large competition, in the catalogue of `db`; every
// team has a logo and there are 20 sounds, all named by library title.
void dateiMessen(const QString& ordner, Database& db, const QString& datei)
{
    const int w = fuellen(db, datei);
    if (w < 0 || !markenSetzen(datei, w))
        return;
    {
        Nebenverbindung roh(datei, QStringLiteral("titel"));
        QSqlQuery q(roh.db());
        q.exec(QStringLiteral("UPDATE wettbewerb_team SET logo_medienobjekt_id = 1 + reihenfolge * 997"));
        q.prepare(QStringLiteral("INSERT INTO wettbewerb_sound (wettbewerb_id, medienobjekt_id, punkte_von, "
                                 "punkte_bis) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < 20; ++i) {
            q.addBindValue(w);
            q.addBindValue(2 + i * 1999);
            q.addBindValue(i * 10);
            q.addBindValue(i * 10 + 9);
            q.exec();
        }
        roh.abschliessen();
    }
    WettbewerbDateiManager manager(&db);
    const QString ziel = QDir(ordner).filePath(QStringLiteral("fest.lumenviawettbewerb"));
    QString fehler;
    ausgeben("Wettbewerb speichern (Datei)", messen([&] { manager.speichern(w, ziel, &fehler); }, 10));
    int neu = -1;
    ausgeben("Wettbewerb oeffnen (Datei)", messen([&] { neu = manager.laden(ziel, &fehler); }, 5));
    std::printf("Geoeffnet: %lld Teams, %lld Marken, %lld Sounds%s\n",
                static_cast<long long>(db.wettbewerbTeamsLaden(neu).size()),
                static_cast<long long>(db.wettbewerbErledigtLaden(neu).size()),
                static_cast<long long>(db.wettbewerbSoundsLaden(neu).size()), qPrintable(fehler));
}

void auswahlMessen(const QString& ordner)
{
    const QString datei = QDir(ordner).filePath(QStringLiteral("katalog.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return;
    Katalog katalog;
    katalog.bildordner = QDir(ordner).filePath(QStringLiteral("vorschau"));
    if (!vorschaubilderErzeugen(katalog.bildordner, katalog.vorschaubilder, QSize(200, 112), QString(), 7, 160))
        return;
    katalog.mitImportdatum = true;
    katalog.objekt = [](int i) {
        return Objektzeile{QStringLiteral("/medien/datei%1.jpg").arg(i), QStringLiteral("Datei %1").arg(i), {},
                           QDateTime(QDate(2020, 1, 1), QTime()).addSecs(i * 60)};
    };
    katalog.schlagwort = [](int i) { return QStringLiteral("Wort %1").arg(i); };
    if (katalogFuellen(datei, katalog) < 0)
        return;
    {
        Nebenverbindung roh(datei, QStringLiteral("bilder"));
        QSqlQuery q(roh.db());
        q.exec(QStringLiteral("UPDATE medienobjekt SET medientyp = CASE WHEN id % 5 < 3 THEN 'standbild' ELSE 'video' END"));
        roh.abschliessen();
    }
    WettbewerbNavigatorView tab(&db);
    int bilder = 0;
    ausgeben("Bildauswahl oeffnen (50.000 Objekte)", messen(
                                                         [&] {
                                                             QTimer::singleShot(0, [&] {
                                                                 QWidget* dialog = QApplication::activeModalWidget();
                                                                 if (!dialog)
                                                                     return;
                                                                 dialog->repaint();
                                                                 bilder = dialog->findChild<QListWidget*>()->count();
                                                                 dialog->close();
                                                             });
                                                             tab.medienobjektAuswaehlen(Medientyp::Standbild,
                                                                                        QStringLiteral("Bild"));
                                                         },
                                                         3));
    std::printf("Bilder in der Auswahl: %d\n", bilder);
    dateiMessen(ordner, db, datei);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString pfad = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(pfad);
    if (!datenbankOeffnen(db))
        return 1;
    const int w = fuellen(db, pfad);
    if (w < 0 || !markenSetzen(pfad, w)) {
        std::fprintf(stderr, "Fuellen fehlgeschlagen\n");
        return 1;
    }
    std::printf("Wettbewerb: %d Teams x %d Aufgaben, %lld Marken\n", teams, aufgaben,
                static_cast<long long>(db.wettbewerbErledigtLaden(w).size()));

    QList<WettbewerbTeamInfo> t;
    QList<WettbewerbAufgabeInfo> a;
    QList<WettbewerbErledigtInfo> e;
    const auto laden = [&] {
        t = db.wettbewerbTeamsLaden(w);
        a = db.wettbewerbAufgabenLaden(w);
        e = db.wettbewerbErledigtLaden(w);
    };
    QList<WettbewerbStandEintrag> stand;
    ausgeben("Laden (Teams, Aufgaben, Marken)", messen(laden, durchlaeufe));
    ausgeben("Stand berechnen", messen([&] { stand = wettbewerbStandBerechnen(t, a, e); }, durchlaeufe));
    ausgeben("Laden und Stand zusammen", messen(
                                             [&] {
                                                 laden();
                                                 stand = wettbewerbStandBerechnen(t, a, e);
                                             },
                                             durchlaeufe));

    int freigegeben = 0;
    const Messung freigabe = messen([&] { freigegeben = db.wettbewerbFreigeben(w, -1); }, 10,
                                    [&] { markenSetzen(pfad, w); });
    ausgeben("Freigeben (alle Teams)", freigabe);
    std::printf("Freigegebene Punkte je Lauf: %d\n", freigegeben);

    {
        WettbewerbNavigatorView tab(&db);
        auto* tabelle = tab.findChild<QTableWidget*>(QStringLiteral("punkteTabelle"));
        int klick = 0;
        ausgeben("Klick auf eine Aufgabe mit Neuladen des Reiters", messen(
                                                                      [&] {
                                                                          emit tabelle->cellClicked(klick % teams,
                                                                                                    1 + klick % aufgaben);
                                                                      },
                                                                      durchlaeufe, [&] { ++klick; }));
    }
    seiteMessen(verzeichnis.path(), db, w);
    auswahlMessen(verzeichnis.path());
    return 0;
}
