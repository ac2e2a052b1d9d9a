/*
 * Operates the competition view as an operator would and compares three things: what the widgets
 * show, which signals go out and what the database holds. Aufbau stores competitions, teams and
 * tasks, and Ansicht then builds the view on that database and looks up the widgets the tests use.
 * Awards and bonuses are either visible at once or held back until a release, depending on the
 * "Sofort anzeigen" box. A stored change is announced by wettbewerbStandGeaendert, while
 * wettbewerbPunkteSichtbarGeworden is expected only when points given become visible. Dialogs are
 * answered from a queue filled before the click that opens them.
 */
#include "competition/wettbewerbnavigatorview.h"

#include "shell/reiterohnerad.h"
#include "knopfsuche.h"
#include "support/dialogantworten.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPointer>
#include <QTimer>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

// A competition with teams and tasks stored directly.
struct Aufbau
{
    // Has to be written out because the constructor below suppresses the implicit default one.
    Aufbau() = default;
    // The database in that folder (a disk of its own, say).
    explicit Aufbau(const QString& ordner)
        : t(ordner)
    {
    }

    // The tests create the Aufbau before the Ansicht, so the view is gone before this database
    // closes.
    TestDatenbank t;
    // Target of team() and aufgabe(). It stays -1 until a test or quizMit() sets it.
    int wettbewerb = -1;
    QList<int> teams;
    QList<int> aufgaben;

    // Only returns the new id and leaves the member wettbewerb alone, so a test can store several
    // competitions and decide which one gets the next teams.
    int neuerWettbewerb(const QString& name)
    {
        WettbewerbInfo w;
        w.name = name;
        return t->wettbewerbErstellen(w);
    }
    // The competition "Quiz" with one team.
    int quizMit(const QString& teamName)
    {
        wettbewerb = neuerWettbewerb(QStringLiteral("Quiz"));
        return team(teamName);
    }
    // The position is the number of teams stored so far by this Aufbau, whichever competition they
    // belong to. With a single competition, teams.at(n) is therefore the team in table row n.
    int team(const QString& name, int bonus = 0)
    {
        WettbewerbTeamInfo tm;
        tm.wettbewerbId = wettbewerb;
        tm.name = name;
        tm.bonus = bonus;
        tm.reihenfolge = static_cast<int>(teams.size());
        teams << t->wettbewerbTeamErstellen(tm);
        return teams.last();
    }
    // Works like team(): stored in the order of the calls, which is also the order of the task
    // columns. Column 0 is the score, so the first task is in column 1.
    int aufgabe(const QString& name, int punkte)
    {
        WettbewerbAufgabeInfo a;
        a.wettbewerbId = wettbewerb;
        a.name = name;
        a.punkte = punkte;
        a.reihenfolge = static_cast<int>(aufgaben.size());
        aufgaben << t->wettbewerbAufgabeErstellen(a);
        return aufgaben.last();
    }
};

// Builds the view and keeps pointers to widgets it owns. The database must already hold the data
// the test wants to see at the start.
struct Ansicht
{
    explicit Ansicht(Database* db)
        : view(db)
    {
        tabelle = view.findChild<QTableWidget*>();
        teamsListe = view.findChild<QListWidget*>(QStringLiteral("teamsListe"));
        // The box is found by its visible text. If that text changes, sofort stays null and the
        // tests using it fail.
        for (QCheckBox* box : view.findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("Sofort anzeigen"))
                sofort = box;
        }
    }
    WettbewerbNavigatorView view;
    QTableWidget* tabelle = nullptr;
    QListWidget* teamsListe = nullptr;
    QCheckBox* sofort = nullptr;
    // Returns an empty text both for a cell without an item and for an item without text, so an
    // open task compares equal to QString() either way.
    QString zelle(int r, int c) const { return tabelle->item(r, c) ? tabelle->item(r, c)->text() : QString(); }
};

QImage bildFarbe(QColor farbe)
{
    QImage b(40, 30, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

} // namespace

class TstWettbewerbNavigator : public QObject
{
    Q_OBJECT

private slots:
    // With no competition stored, the requests to show one or to add one to the playlist must stay
    // silent. Stopping the display is still passed on, because it needs no competition.
    void ohneWettbewerb()
    {
        TestDatenbank t;
        Ansicht a(&t.db());
        QSignalSpy live(&a.view, &WettbewerbNavigatorView::wettbewerbLiveAnzeigenAngefordert);
        QSignalSpy playlist(&a.view, &WettbewerbNavigatorView::wettbewerbZurPlaylistHinzufuegenAngefordert);
        QSignalSpy stop(&a.view, &WettbewerbNavigatorView::wettbewerbStopAngefordert);
        QCOMPARE(a.view.findChild<QComboBox*>()->count(), 0);
        QCOMPARE(a.view.aktiverWettbewerbId(), -1);
        a.view.liveAnzeigen();
        a.view.zurPlaylistHinzufuegen();
        a.view.stopAnzeige();
        QCOMPARE(live.count(), 0);
        QCOMPARE(playlist.count(), 0);
        QCOMPARE(stop.count(), 1);
        QCOMPARE(a.teamsListe->count(), 0);
        QCOMPARE(a.tabelle->columnCount(), 0);
    }

    void anfragenUndSprung()
    {
        Aufbau b;
        // The competition stored first is the one chosen when the view opens.
        const int erster = b.neuerWettbewerb(QStringLiteral("Quiz"));
        const int zweiter = b.neuerWettbewerb(QStringLiteral("Rallye"));
        // Only the first competition gets a team, so the length of the team list tells which of
        // the two is shown: 1 or 0.
        b.wettbewerb = erster;
        b.team(QStringLiteral("Adler"));
        Ansicht a(&b.t.db());
        QCOMPARE(a.view.aktiverWettbewerbId(), erster);

        QSignalSpy live(&a.view, &WettbewerbNavigatorView::wettbewerbLiveAnzeigenAngefordert);
        QSignalSpy playlist(&a.view, &WettbewerbNavigatorView::wettbewerbZurPlaylistHinzufuegenAngefordert);
        a.view.liveAnzeigen();
        // value() on an empty spy gives an invalid QVariant that turns into 0, so a missing signal
        // ends in a failed comparison rather than an access out of range.
        QCOMPARE(live.value(0).value(0).toInt(), erster);
        a.view.zurPlaylistHinzufuegen();
        const auto obj = playlist.value(0).value(0).value<MediaObject>();
        // The playlist entry is not a library object, hence the id -1. It refers to the
        // competition through wettbewerbId and takes its name as title.
        QCOMPARE(obj.id, -1);
        QCOMPARE(obj.medientyp, Medientyp::Wettbewerb);
        QCOMPARE(obj.titel, QStringLiteral("Quiz"));
        QCOMPARE(obj.wettbewerbId, erster);

        // The chosen one again: no reload (the items stay the same objects).
        const QListWidgetItem* vorher = a.teamsListe->item(0);
        a.view.aufWettbewerbSpringen(erster);
        QCOMPARE(a.teamsListe->item(0), vorher);
        a.view.aufWettbewerbSpringen(zweiter);
        QCOMPARE(a.view.aktiverWettbewerbId(), zweiter);
        QCOMPARE(a.teamsListe->count(), 0);
        // An unknown id must leave the present choice untouched.
        a.view.aufWettbewerbSpringen(9999);
        QCOMPARE(a.view.aktiverWettbewerbId(), zweiter);

        // The chosen one deleted elsewhere: the first remaining one is chosen.
        QVERIFY(b.t->wettbewerbLoeschen(zweiter));
        // The view still has the deleted competition as its choice, and jumping to the chosen one
        // does nothing. The deletion shows only after the list is reloaded.
        a.view.aufWettbewerbSpringen(zweiter);
        QCOMPARE(a.view.aktiverWettbewerbId(), zweiter);
        // With -1 no particular competition is asked for. As the previous choice no longer exists,
        // the first one takes over, and its team is listed again.
        a.view.wettbewerbeNeuLaden(-1);
        QCOMPARE(a.view.aktiverWettbewerbId(), erster);
        QCOMPARE(a.teamsListe->count(), 1);
    }

    // The wheel must never change the tab, since turning it over the tab bar would otherwise take
    // the operator away from the points table.
    void mausradWechseltKeinenReiter()
    {
        TestDatenbank t;
        Ansicht a(&t.db());
        auto* reiter = a.view.findChild<ReiteransichtOhneRad*>();
        auto* leiste = qobject_cast<ReiterOhneRad*>(reiter->tabBar());
        QVERIFY(leiste);
        QCOMPARE(reiter->count(), 2);
        // Qt shows "&&" as a single "&", but tabText() returns the text as it was set.
        QCOMPARE(reiter->tabText(0), QStringLiteral("★  Teams, Aufgaben && Punkte"));
        QCOMPARE(reiter->tabText(1), QStringLiteral("Einstellungen"));
        QVERIFY(leiste->font().bold());
        a.view.resize(900, 600);
        a.view.show();
        // Shown first, so that the tab bar is laid out and tabRect() gives a real place.
        QVERIFY(QTest::qWaitForWindowExposed(&a.view));
        // With the first tab in front, a plain QTabBar would move on at -120 and has nowhere to go
        // at +120, so the downward turns are the telling ones.
        for (const int richtung : {-120, 120, -120}) {
            const QPointF ort = leiste->tabRect(0).center();
            QWheelEvent rad(ort, leiste->mapToGlobal(ort), QPoint(), QPoint(0, richtung), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(leiste, &rad);
            // A new event counts as accepted, so this shows that the tab bar declined it. A
            // declined wheel event is passed on to the widgets around.
            QVERIFY(!rad.isAccepted());
            QCOMPARE(reiter->currentIndex(), 0);
        }
    }

    // A competition still being prepared opens the strip with the teams and
    // tasks below the points table; one with teams and tasks closes it when
    // it is chosen, and a reload leaves the operator's choice alone.
    void listenStreifenJeNachVorbereitung()
    {
        Aufbau b;
        // Has a team and a task and so counts as prepared; the second competition gets a team but
        // no task.
        const int fertig = b.neuerWettbewerb(QStringLiteral("Quiz"));
        b.wettbewerb = fertig;
        b.team(QStringLiteral("Adler"));
        b.aufgabe(QStringLiteral("Lauf"), 10);
        const int vorbereitet = b.neuerWettbewerb(QStringLiteral("Rallye"));
        b.wettbewerb = vorbereitet;
        b.team(QStringLiteral("Bären"));
        Ansicht a(&b.t.db());
        auto* streifen = a.view.findChild<QWidget*>(QStringLiteral("listenStreifen"));
        auto* knopf = a.view.findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        QVERIFY(streifen && knopf && knopf->isCheckable());
        QVERIFY(streifen->isAncestorOf(a.teamsListe));
        QCOMPARE(a.view.aktiverWettbewerbId(), fertig);
        // The view is never shown in this test, so isVisible() would be false in any case.
        // isHidden() tells whether the strip itself was closed.
        QVERIFY(streifen->isHidden());
        QVERIFY(!knopf->isChecked());

        // Opened by hand although the competition is prepared. The reload that follows must not
        // close it again.
        knopf->click();
        QVERIFY(!streifen->isHidden());
        a.view.allesNeuLaden();
        QVERIFY(!streifen->isHidden());
        QVERIFY(knopf->isChecked());

        a.view.aufWettbewerbSpringen(vorbereitet);
        QVERIFY(!streifen->isHidden());
        // Closed by hand while an unprepared competition is chosen. This choice holds only until
        // the next change of competition.
        knopf->click();
        QVERIFY(streifen->isHidden());
        QVERIFY(!knopf->isChecked());
        a.view.aufWettbewerbSpringen(fertig);
        QVERIFY(streifen->isHidden());
        // The strip is closed at this point, so finding it open afterwards proves that choosing
        // the unprepared competition opened it.
        a.view.aufWettbewerbSpringen(vorbereitet);
        QVERIFY(!streifen->isHidden());
        QVERIFY(knopf->isChecked());
    }

    // Awards never move a column under the pointer: the points column is as
    // wide as a score with the note of held-back points from the start, so
    // neither the switch, nor an award, a bonus or a release changes a
    // column's place or width.
    void vergabenVerschiebenKeineSpalten()
    {
        Aufbau b;
        b.quizMit(QStringLiteral("Adler"));
        b.team(QStringLiteral("Bären"));
        // The tasks add up to 100 + 20 + 5 = 125, so a score can reach three digits and the points
        // column needs room for two such numbers in the note.
        b.aufgabe(QStringLiteral("Lauf"), 100);
        b.aufgabe(QStringLiteral("Quiz"), 20);
        b.aufgabe(QStringLiteral("Rätsel"), 5);
        Ansicht a(&b.t.db());
        a.view.resize(900, 600);
        a.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.view));
        QHeaderView* kopf = a.tabelle->horizontalHeader();
        // Lists position and width of each column one after the other, so a single comparison
        // covers both.
        const auto spalten = [&] {
            QList<int> lagen;
            for (int spalte = 0; spalte < kopf->count(); ++spalte)
                lagen << kopf->sectionViewportPosition(spalte) << kopf->sectionSize(spalte);
            return lagen;
        };
        const QList<int> vorher = spalten();
        // Sends a real mouse click to the middle of a cell. It goes to the viewport, because
        // visualRect() is given in viewport coordinates.
        const auto klick = [&](int zeile, int spalte) {
            QTest::mouseClick(a.tabelle->viewport(), Qt::LeftButton, {},
                              a.tabelle->visualRect(a.tabelle->model()->index(zeile, spalte)).center());
            // Lets pending layout and repaint work run, so the columns are measured in their final
            // state.
            QApplication::processEvents();
        };
        // From here on points are held back, so the score cells get the longer text with the
        // hourglass.
        QTest::mouseClick(a.sofort, Qt::LeftButton);
        QVERIFY(!a.sofort->isChecked());
        QApplication::processEvents();
        QCOMPARE(spalten(), vorher);
        klick(0, 1);
        klick(1, 2);
        // The visible score is still 0, and the arrow points to the 100 that "Lauf" will bring
        // once released.
        QCOMPARE(a.zelle(0, 0), QStringLiteral("0  ⏳ →100"));
        QCOMPARE(spalten(), vorher);
        // Column 4 is the bonus column, after the score and three tasks, and button 1 is the plus.
        // Its 5 points join the 20 held back for the second task, which makes the 25 expected
        // below.
        QTest::mouseClick(a.tabelle->cellWidget(1, 4)->findChildren<QPushButton*>().at(1), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(a.zelle(1, 0), QStringLiteral("0  ⏳ →25"));
        QCOMPARE(spalten(), vorher);
        knopf(&a.view, QStringLiteral("Alle jetzt anzeigen"))->click();
        QApplication::processEvents();
        QCOMPARE(a.zelle(0, 0), QStringLiteral("100"));
        QCOMPARE(spalten(), vorher);
        // Awards the third task while holding back is still on, so the note returns after the
        // release.
        klick(1, 3);
        QCOMPARE(spalten(), vorher);
        QTest::mouseClick(a.sofort, Qt::LeftButton);
        QVERIFY(a.sofort->isChecked());
        QApplication::processEvents();
        QCOMPARE(spalten(), vorher);
        // Immediate display is on again: the visible 100 becomes 120 without a note.
        klick(0, 2);
        QCOMPARE(a.zelle(0, 0), QStringLiteral("120"));
        QCOMPARE(spalten(), vorher);
        // The note of the largest score the competition can reach stands
        // whole in the points column.
        const QTableWidgetItem* punkte = a.tabelle->item(0, 0);
        // Eights stand for the widest case, a three-digit score followed by the note with another
        // three-digit score.
        const QString breitester = QStringLiteral("888  ⏳ →888");
        // The width is measured in the font of the cell itself, and the comparison is strict, so
        // at least one pixel is left over.
        QVERIFY2(QFontMetrics(punkte->font()).horizontalAdvance(breitester) < kopf->sectionSize(0),
                 qPrintable(QString::number(kopf->sectionSize(0))));
    }

    // The marked team is the one whose name or cell the operator clicked
    // last; a bonus button only gives its row the bonus. Nothing the table does
    // after the click (the reload, the focus going back to the table) moves
    // the mark, and the release button names the team it releases.
    void markierungFolgtDemLetztenKlick_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<bool>("sofort");
        // Runs each of the four places to click with immediate and with held-back points, which
        // gives eight rows.
        for (const bool sofort : {true, false}) {
            const char* art = sofort ? "sofort" : "zurückgehalten";
            QTest::addRow("Name, %s", art) << QStringLiteral("name") << sofort;
            QTest::addRow("Zelle, %s", art) << QStringLiteral("zelle") << sofort;
            QTest::addRow("Plus, %s", art) << QStringLiteral("plus") << sofort;
            QTest::addRow("Minus, %s", art) << QStringLiteral("minus") << sofort;
        }
    }
    void markierungFolgtDemLetztenKlick()
    {
        QFETCH(QString, wo);
        QFETCH(bool, sofort);
        Aufbau b;
        // Five teams are stored so that the clicks can jump up and down the table without touching
        // the first row.
        b.wettbewerb = b.neuerWettbewerb(QStringLiteral("Quiz"));
        for (const QString& name : {QStringLiteral("Adler"), QStringLiteral("Bären"), QStringLiteral("Chamäleons"),
                                    QStringLiteral("Delfine"), QStringLiteral("Eulen")})
            b.team(name);
        b.aufgabe(QStringLiteral("Lauf"), 10);
        b.aufgabe(QStringLiteral("Wurf"), 20);
        Ansicht a(&b.t.db());
        a.view.resize(900, 600);
        a.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.view));
        // The view has to be the active window, because a focus that returns to the table after a
        // click is part of what is checked.
        a.view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.view));
        a.sofort->setChecked(sofort);
        // Looked up once and kept, so the button must survive the reloads while its tooltip
        // changes.
        QPushButton* freigeben = knopf(&a.view, QStringLiteral("Jetzt zeigen (Team)"));
        QCOMPARE(freigeben->toolTip(), QStringLiteral("Kein Team markiert"));

        const auto klicken = [&](int zeile) {
            if (wo == QLatin1String("name")) {
                QHeaderView* namen = a.tabelle->verticalHeader();
                // The vertical header shows the team names. The click lands 5 pixels below the
                // upper edge of the row's section, halfway across.
                QTest::mouseClick(namen->viewport(), Qt::LeftButton, {},
                                  QPoint(namen->width() / 2, namen->sectionViewportPosition(zeile) + 5));
            } else if (wo == QLatin1String("zelle")) {
                // Column 2 is the second task, so a click here also awards it and makes the table
                // reload.
                QTest::mouseClick(a.tabelle->viewport(), Qt::LeftButton, {},
                                  a.tabelle->visualRect(a.tabelle->model()->index(zeile, 2)).center());
            } else {
                // Column 3 is the bonus column, after the score and two tasks. The minus button
                // comes first, the plus second.
                const auto knoepfe = a.tabelle->cellWidget(zeile, 3)->findChildren<QPushButton*>();
                QTest::mouseClick(knoepfe.at(wo == QLatin1String("plus") ? 1 : 0), Qt::LeftButton);
            }
            // The bonus buttons of the rebuilt table go with the next turn
            // of the event loop, as they do in the running program.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Runs after the old bonus buttons are gone, so any focus change their deletion causes
            // has happened before the mark is checked.
            QApplication::processEvents();
        };
        // A name or a cell marks its row; "+" and "−" give the bonus and
        // leave the mark on the team marked before (here the first one).
        const bool bonusKnopf = wo == QLatin1String("plus") || wo == QLatin1String("minus");
        if (bonusKnopf) {
            QHeaderView* namen = a.tabelle->verticalHeader();
            QTest::mouseClick(namen->viewport(), Qt::LeftButton, {},
                              QPoint(namen->width() / 2, namen->sectionViewportPosition(0) + 5));
        }
        // The order 3, 1, 4 goes up as well as down, so a mark that falls back to the first row or
        // stays where it was can't pass.
        for (const int zeile : {3, 1, 4}) {
            klicken(zeile);
            const int markiert = bonusKnopf ? 0 : zeile;
            // The team id, the current row and the selection are checked separately, because a
            // reload could restore one of them and lose another.
            QCOMPARE(a.view.markierteTeamId(), b.teams.at(markiert));
            QCOMPARE(a.tabelle->currentRow(), markiert);
            QVERIFY(a.tabelle->selectionModel()->isRowSelected(markiert, QModelIndex()));
            const QString name = b.t->wettbewerbTeamsLaden(b.wettbewerb).at(markiert).name;
            QCOMPARE(freigeben->toolTip(),
                     QStringLiteral("Zeigt die zurückgehaltenen Punkte von \"%1\" auf dem Beamer.").arg(name));
            // A second reload keeps it as well.
            a.view.allesNeuLaden();
            QCOMPARE(a.view.markierteTeamId(), b.teams.at(markiert));
            QCOMPARE(a.tabelle->currentRow(), markiert);
        }
        // Only the rows clicked got the bonus.
        for (const WettbewerbTeamInfo& team : b.t->wettbewerbTeamsLaden(b.wettbewerb)) {
            // Finds the table row through the stored id instead of relying on the order in which
            // the database returns the teams.
            const int zeile = static_cast<int>(b.teams.indexOf(team.id));
            const bool geklickt = zeile == 1 || zeile == 3 || zeile == 4;
            // In the "plus" run the rows 1, 3 and 4 expect 5 and the rows 0 and 2 expect 0; in the
            // "minus" run the clicked rows expect -5. Clicks on a name or a cell give no bonus, so
            // 0 is expected throughout.
            const int erwartet = !geklickt || (wo != QLatin1String("plus") && wo != QLatin1String("minus"))
                                         ? 0
                                         : (wo == QLatin1String("plus") ? 5 : -5);
            // A bonus given while points are held back is collected in bonusWartend and leaves
            // bonus unchanged.
            QCOMPARE(sofort ? team.bonus : team.bonusWartend, erwartet);
        }
    }

    void bearbeitenTasteUndKnopf()
    {
        Aufbau b;
        b.quizMit(QStringLiteral("Adler"));
        Ansicht a(&b.t.db());
        QVERIFY(knopf(&a.view, QStringLiteral("Bearbeiten... (F2)")));
        a.teamsListe->setCurrentRow(0);
        // No answer is queued; the dialog is still recorded with its title, and that is all this
        // test needs.
        DialogAntworten antworten;
        // The key goes to the view itself, not to the list, so the shortcut has to work for the
        // whole view.
        QTest::keyClick(&a.view, Qt::Key_F2);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Team bearbeiten")});
    }

    void bildauswahl()
    {
        Aufbau b;
        const QString pfad1 = b.t.ordner() + QStringLiteral("/alt.png");
        const QString pfad2 = b.t.ordner() + QStringLiteral("/neu.png");
        QVERIFY(bildFarbe(Qt::red).save(pfad1));
        QVERIFY(bildFarbe(Qt::blue).save(pfad2));
        // The day goes into the import date, which decides the order in the chooser.
        const auto einfuegen = [&](const QString& pfad, Medientyp typ, int tag) {
            MediaObject o;
            o.dateipfad = pfad;
            o.medientyp = typ;
            o.titel = QFileInfo(pfad).fileName();
            o.importdatum = QDateTime(QDate(2026, 1, tag), QTime(12, 0));
            return b.t->medienobjektEinfuegen(o);
        };
        Ansicht a(&b.t.db());
        {
            // Nothing of the kind yet: the hint, and Ok gives -1.
            DialogAntworten antworten;
            QString hinweis;
            antworten.dann([&](QWidget* w) {
                hinweis = w->findChild<QLabel*>(QStringLiteral("leerHinweis"))->text();
                qobject_cast<QDialog*>(w)->accept();
            });
            // The call returns only after the dialog was answered, so hinweis is filled when the
            // next check reads it.
            QCOMPARE(a.view.medienobjektAuswaehlen(Medientyp::Standbild, QStringLiteral("Team-Logo wählen")), -1);
            QCOMPARE(hinweis, QStringLiteral("Es sind noch keine passenden Inhalte in der Bibliothek. Bitte zuerst "
                                             "im Bibliothek-Modul importieren."));
        }
        const int alt = einfuegen(pfad1, Medientyp::Standbild, 1);
        const int neu = einfuegen(pfad2, Medientyp::Standbild, 5);
        // The sound has the latest date. If the chooser didn't filter by kind, it would come first
        // in the list.
        QVERIFY(einfuegen(b.t.ordner() + QStringLiteral("/ton.wav"), Medientyp::Audio, 9) >= 0);
        QVERIFY(alt >= 0 && neu >= 0);

        DialogAntworten antworten;
        QList<int> ids;
        // Reads the ids in the order shown and then confirms the second row. Newest first means
        // day 5 before day 1, so row 1 is alt.
        antworten.dann([&](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>(QStringLiteral("auswahlListe"));
            for (int i = 0; i < liste->count(); ++i)
                ids << liste->item(i)->data(Qt::UserRole).toInt();
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("leerHinweis"))->text().isEmpty());
            liste->setCurrentRow(1);
            qobject_cast<QDialog*>(w)->accept();
        });
        QCOMPARE(a.view.medienobjektAuswaehlen(Medientyp::Standbild, QStringLiteral("Team-Logo wählen")), alt);
        QCOMPARE(ids, (QList<int>{neu, alt}));
        antworten.dann(DialogAntworten::abbrechen());
        // Cancelling gives -1, just like confirming without a choice, so a caller can't tell the
        // two apart by the result.
        QCOMPARE(a.view.medienobjektAuswaehlen(Medientyp::Standbild, QStringLiteral("Team-Logo wählen")), -1);
    }

    void zurueckgehalteneInListeUndTabelle()
    {
        Aufbau b;
        b.wettbewerb = b.neuerWettbewerb(QStringLiteral("Quiz"));
        const int adler = b.team(QStringLiteral("Adler"));
        const int falken = b.team(QStringLiteral("Falken"));
        const int t30 = b.aufgabe(QStringLiteral("Lauf"), 30);
        const int t20 = b.aufgabe(QStringLiteral("Wurf"), 20);
        const int t5 = b.aufgabe(QStringLiteral("Rätsel"), 5);
        // The last argument says whether the change is visible at once. Adler gets 30 visible
        // points, and the 20 from the next call wait.
        QVERIFY(b.t->wettbewerbErledigtUmschalten(adler, t30, true));
        QVERIFY(b.t->wettbewerbErledigtUmschalten(adler, t20, false));
        QVERIFY(b.t->wettbewerbErledigtUmschalten(falken, t5, true));
        // The second call takes the award back, but held back: the 5 points still count as
        // visible, and a loss of 5 is waiting.
        QVERIFY(b.t->wettbewerbErledigtUmschalten(falken, t5, false));
        Ansicht a(&b.t.db());
        QCOMPARE(a.teamsListe->item(0)->text(), QStringLiteral("Adler — 30 Punkte  ⏳ (+20 wartend)"));
        // The plus sign is a fixed part of the text, so a waiting loss reads "+-5".
        QCOMPARE(a.teamsListe->item(1)->text(), QStringLiteral("Falken — 5 Punkte  ⏳ (+-5 wartend)"));
        // 30 visible points plus 20 waiting ones lead to 50.
        QCOMPARE(a.zelle(0, 0), QStringLiteral("30  ⏳ →50"));
        QCOMPARE(a.tabelle->horizontalHeaderItem(1)->text(), QStringLiteral("Lauf\n(30)"));
        QCOMPARE(a.tabelle->horizontalHeaderItem(4)->text(), QStringLiteral("BONUS"));
        QCOMPARE(a.tabelle->verticalHeaderItem(1)->text(), QStringLiteral("Falken"));

        // The four states of a cell.
        const auto pruefen = [&](int r, int c, const QString& text, QColor hg, QColor schrift) {
            QTableWidgetItem* z = a.tabelle->item(r, c);
            QCOMPARE(z->text(), text);
            QCOMPARE(z->background().color(), hg);
            if (schrift.isValid())
                QCOMPARE(z->foreground().color(), schrift);
            else
                QCOMPARE(z->foreground().style(), Qt::NoBrush);
        };
        // In this order: awarded and visible, awarded but waiting, visible with the removal
        // waiting, and not awarded. In the third state the tick stays next to the hourglass, since
        // the audience still sees the points.
        pruefen(0, 1, QStringLiteral("✓"), QColor(0xC8, 0xE6, 0xC9), QColor(0x1B, 0x5E, 0x20));
        pruefen(0, 2, QStringLiteral("⏳"), QColor(0xFF, 0xE0, 0xB2), QColor(0xE6, 0x51, 0x00));
        pruefen(1, 3, QStringLiteral("✓⏳"), QColor(0xFF, 0xCD, 0xD2), QColor(0xB7, 0x1C, 0x1C));
        pruefen(1, 1, QString(), QColor(0xFF, 0xF9, 0xC4), QColor());

        // The marked team and task survive a reload.
        a.teamsListe->setCurrentRow(1);
        // The list and the table follow each other: first the list moves the table, then a cell
        // chosen in the table moves the list.
        QCOMPARE(a.tabelle->currentRow(), 1);
        a.tabelle->setCurrentCell(0, 0);
        QCOMPARE(a.teamsListe->currentRow(), 0);
        a.teamsListe->setCurrentRow(1);
        auto* aufgabenListe = a.view.findChild<QListWidget*>(QStringLiteral("aufgabenListe"));
        // The third task in the list is t5, in the order in which the tasks were stored.
        aufgabenListe->setCurrentRow(2);
        a.view.allesNeuLaden();
        QCOMPARE(a.view.markierteTeamId(), falken);
        QCOMPARE(a.view.markierteAufgabeId(), t5);
    }

    // Without tasks only the score and the bonus remain, so the bonus column moves up to index 1.
    void ohneAufgabenZweiSpalten()
    {
        Aufbau b;
        b.quizMit(QStringLiteral("Adler"));
        Ansicht a(&b.t.db());
        QCOMPARE(a.tabelle->columnCount(), 2);
        QCOMPARE(a.tabelle->horizontalHeaderItem(0)->text(), QStringLiteral("Punkte"));
        QCOMPARE(a.tabelle->horizontalHeaderItem(1)->text(), QStringLiteral("BONUS"));
        QCOMPARE(a.zelle(0, 0), QStringLiteral("0"));
    }

    void bedienSkalierung_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("zeilenhoehe");
        QTest::addColumn<int>("knopfbreite");
        // The buttons grow in width up to twice their size, in height with
        // the rows.
        QTest::newRow("200") << 200 << 60 << 60;
        // Rows are 30 pixels high at 100 percent, so 250 percent gives 75. The button width also
        // starts at 30 but stops at 60.
        QTest::newRow("250") << 250 << 75 << 60;
        // The scale is limited to 300 percent: 30 * 300 / 100 = 90 instead of 120.
        QTest::newRow("400 wie 300") << 400 << 90 << 60;
        // Values below 100 percent are raised to it, so row and button keep their basic 30 pixels.
        QTest::newRow("50 wie 100") << 50 << 30 << 30;
    }
    void bedienSkalierung()
    {
        QFETCH(int, gespeichert);
        QFETCH(int, zeilenhoehe);
        QFETCH(int, knopfbreite);
        Aufbau b;
        b.quizMit(QStringLiteral("Adler"));
        // Stored before the view is built, so that the view starts with this scale.
        QVERIFY(b.t->wettbewerbBedienSkalierungSetzen(gespeichert));
        Ansicht a(&b.t.db());
        QCOMPARE(a.tabelle->verticalHeader()->defaultSectionSize(), zeilenhoehe);
        QWidget* bonus = a.tabelle->cellWidget(0, 1);
        const auto knoepfe = bonus->findChildren<QPushButton*>();
        QCOMPARE(knoepfe.size(), 2);
        QCOMPARE(knoepfe.at(0)->text(), QStringLiteral("−"));
        QCOMPARE(knoepfe.at(0)->width(), knopfbreite);
        // The height follows the row at a ratio of 24 to 30: a row of 75 gives 75 * 24 / 30 = 60.
        // Multiplying first keeps the integer division exact for the heights used here.
        QCOMPARE(knoepfe.at(0)->minimumHeight(), zeilenhoehe * 24 / 30);
    }

    void punkteVergebenSofort()
    {
        Aufbau b;
        b.wettbewerb = b.neuerWettbewerb(QStringLiteral("Quiz"));
        const int adler = b.team(QStringLiteral("Adler"));
        b.aufgabe(QStringLiteral("Lauf"), 30);
        Ansicht a(&b.t.db());
        QSignalSpy stand(&a.view, &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        QSignalSpy punkte(&a.view, &WettbewerbNavigatorView::wettbewerbPunkteSichtbarGeworden);
        // Emits the table's signal directly, so the window needs neither showing nor a pointer
        // position.
        emit a.tabelle->cellClicked(0, 1);
        QCOMPARE(a.zelle(0, 1), QStringLiteral("✓"));
        QCOMPARE(stand.count(), 1);
        QCOMPARE(punkte.count(), 1);
        // The signal carries the competition and the points that became visible.
        QCOMPARE(punkte.at(0), (QVariantList{b.wettbewerb, 30}));
        // A second click on the same cell takes the award back. The score changes, but no points
        // were gained, so only the first signal goes out again.
        emit a.tabelle->cellClicked(0, 1);
        QCOMPARE(a.zelle(0, 1), QString());
        QCOMPARE(stand.count(), 2);
        QCOMPARE(punkte.count(), 1);
        // Points and bonus columns do nothing.
        emit a.tabelle->cellClicked(0, 0);
        emit a.tabelle->cellClicked(0, 2);
        QCOMPARE(stand.count(), 2);

        // Column 2 is the bonus column here and button 0 the minus. Unlike an award taken back, a
        // negative bonus is announced as visible points, with -5.
        a.tabelle->cellWidget(0, 2)->findChildren<QPushButton*>().at(0)->click();
        QCOMPARE(punkte.count(), 2);
        QCOMPARE(punkte.at(1), (QVariantList{b.wettbewerb, -5}));
        QCOMPARE(b.t->wettbewerbTeamsLaden(b.wettbewerb).at(0).bonus, -5);
        QCOMPARE(a.zelle(0, 0), QStringLiteral("-5"));
        QCOMPARE(b.t->wettbewerbTeamsLaden(b.wettbewerb).at(0).id, adler);
    }

    void punkteZurueckhaltenUndFreigeben()
    {
        Aufbau b;
        b.quizMit(QStringLiteral("Adler"));
        b.aufgabe(QStringLiteral("Lauf"), 30);
        Ansicht a(&b.t.db());
        // Switched off before the click, because the box decides at the moment of the award
        // whether it is held back.
        a.sofort->setChecked(false);
        QSignalSpy stand(&a.view, &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        QSignalSpy punkte(&a.view, &WettbewerbNavigatorView::wettbewerbPunkteSichtbarGeworden);
        emit a.tabelle->cellClicked(0, 1);
        QCOMPARE(a.zelle(0, 1), QStringLiteral("⏳"));
        QCOMPARE(a.zelle(0, 0), QStringLiteral("0  ⏳ →30"));
        // Nothing visible has changed for the audience yet, so the points are announced only with
        // the release.
        QCOMPARE(punkte.count(), 0);

        // The release button works on the marked team, so a team has to be marked first.
        a.teamsListe->setCurrentRow(0);
        knopf(&a.view, QStringLiteral("Jetzt zeigen (Team)"))->click();
        QCOMPARE(a.zelle(0, 1), QStringLiteral("✓"));
        QCOMPARE(punkte.count(), 1);
        // The release announces the 30 points that were waiting.
        QCOMPARE(punkte.at(0), (QVariantList{b.wettbewerb, 30}));

        // Nothing held back: only the change of the score is told.
        const int vorher = stand.count();
        knopf(&a.view, QStringLiteral("Alle jetzt anzeigen"))->click();
        QCOMPARE(stand.count(), vorher + 1);
        QCOMPARE(punkte.count(), 1);
    }

    void freigabeOhneMarkiertesTeam()
    {
        Aufbau b;
        b.quizMit(QStringLiteral("Adler"));
        Ansicht a(&b.t.db());
        // Takes away any mark the view may have set by itself. The button must then explain what
        // is missing instead of releasing anything.
        a.teamsListe->setCurrentItem(nullptr);
        DialogAntworten antworten;
        knopf(&a.view, QStringLiteral("Jetzt zeigen (Team)"))->click();
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(antworten.gesehen.at(0).titel, QStringLiteral("Kein Team markiert"));
        QCOMPARE(antworten.gesehen.at(0).text, QStringLiteral("Bitte ein Team markieren: seine Zeile in der Punktetabelle oder seinen Namen in der Liste \"Teams\" darunter."));
    }

    void teameditorSpeichertFarbeAlsHex()
    {
        Aufbau b;
        b.wettbewerb = b.neuerWettbewerb(QStringLiteral("Quiz"));
        const int adler = b.team(QStringLiteral("Adler"));
        Ansicht a(&b.t.db());
        a.teamsListe->setCurrentRow(0);
        QSignalSpy stand(&a.view, &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        DialogAntworten antworten;
        // Filled by the first answer and used by the second. As a QPointer it becomes null should
        // the editor be deleted in between.
        QPointer<QDialog> editor;
        antworten.dann([&](QWidget* w) {
            editor = qobject_cast<QDialog*>(w);
            // Opened from the editor's own event loop, not from inside this answer.
            QTimer::singleShot(0, knopf(w, QStringLiteral("Farbe wählen...")), &QPushButton::click);
        });
        // The colour dialog runs inside the event loop of the editor, so its answer comes second
        // although the editor is still open.
        antworten.dann([&](QWidget* w) {
            auto* farbe = qobject_cast<QColorDialog*>(w);
            QVERIFY(farbe);
            farbe->setCurrentColor(QColor(255, 0, 0));
            farbe->accept();
            // Delayed until the colour dialog has returned. Accepting the editor directly would
            // close it before it could take over the chosen colour.
            QTimer::singleShot(0, editor.data(), &QDialog::accept);
        });
        knopf(&a.view, QStringLiteral("Bearbeiten... (F2)"))->click();
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Team bearbeiten"), QStringLiteral("Teamfarbe")}));
        QCOMPARE(b.t->wettbewerbTeamsLaden(b.wettbewerb).at(0).farbe, QStringLiteral("#ff0000"));
        QCOMPARE(b.t->wettbewerbTeamsLaden(b.wettbewerb).at(0).id, adler);
        // Opening, choosing the colour and saving together count as one change.
        QCOMPARE(stand.count(), 1);
    }

    void bonusdialogZeigtNamenAlsText()
    {
        Aufbau b;
        b.wettbewerb = b.neuerWettbewerb(QStringLiteral("Quiz"));
        // A name that Qt would take for markup if the dialog left its labels at the automatic text
        // format.
        b.team(QStringLiteral("<img src=x>"));
        Ansicht a(&b.t.db());
        a.teamsListe->setCurrentRow(0);
        QSignalSpy punkte(&a.view, &WettbewerbNavigatorView::wettbewerbPunkteSichtbarGeworden);
        DialogAntworten antworten;
        antworten.dann([](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            // Checks each label in the dialog, since the prompt with the team name is created by
            // QInputDialog itself and has no name to look for.
            for (QLabel* l : dialog->findChildren<QLabel*>())
                QCOMPARE(l->textFormat(), Qt::PlainText);
            dialog->setIntValue(-12);
            dialog->accept();
        });
        knopf(&a.view, QStringLiteral("Bonuspunkte..."))->click();
        QCOMPARE(antworten.gesehen.value(0).text, QStringLiteral("Bonuspunkte für \"<img src=x>\" (negativ = Abzug):"));
        // A deduction typed into the dialog is announced with its sign, as with the minus button.
        QCOMPARE(punkte.value(0), (QVariantList{b.wettbewerb, -12}));
    }

    void teamUndAufgabeAnlegen()
    {
        Aufbau b;
        // Built while no competition exists, so adding a team must end in a notice.
        Ansicht leer(&b.t.db());
        {
            DialogAntworten antworten;
            knopf(&leer.view, QStringLiteral("Team hinzufügen..."))->click();
            QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Kein Wettbewerb"));
        }
        b.wettbewerb = b.neuerWettbewerb(QStringLiteral("Quiz"));
        // A second view is built after the competition was stored, because the first one read an
        // empty database.
        Ansicht a(&b.t.db());
        DialogAntworten antworten;
        // Blanks around the name are removed, as the list entry "Adler" below shows.
        antworten.dann(DialogAntworten::text(QStringLiteral("  Adler  ")));
        knopf(&a.view, QStringLiteral("Team hinzufügen..."))->click();
        // A name of blanks alone creates no team, so the list still has one entry at the end.
        antworten.dann(DialogAntworten::text(QStringLiteral("   ")));
        knopf(&a.view, QStringLiteral("Team hinzufügen..."))->click();
        antworten.dann(DialogAntworten::text(QStringLiteral("Lauf")));
        // Adding a task opens two dialogs. The second asks for the points and is confirmed
        // unchanged, which gives the preset 10.
        antworten.dann(DialogAntworten::annehmen());
        knopf(&a.view, QStringLiteral("Aufgabe hinzufügen..."))->click();
        QCOMPARE(a.teamsListe->count(), 1);
        QCOMPARE(a.teamsListe->item(0)->text(), QStringLiteral("Adler — 0 Punkte"));
        const auto aufgaben = b.t->wettbewerbAufgabenLaden(b.wettbewerb);
        QCOMPARE(aufgaben.size(), 1);
        QCOMPARE(aufgaben.at(0).punkte, 10);
    }
    void vollerDatentraeger_data()
    {
        QTest::addColumn<QString>("klick");
        QTest::addColumn<bool>("sofort");
        QTest::newRow("Bonus plus, sofort") << "plus" << true;
        // The rows mix both kinds of points, because a click that is held back writes different
        // values than one that shows at once.
        QTest::newRow("Bonus minus, zurückgehalten") << "minus" << false;
        QTest::newRow("Aufgabe, sofort") << "aufgabe" << true;
        QTest::newRow("Alle jetzt anzeigen") << "freigeben" << false;
    }

    // A click on a full disk: the operator is told, nothing is stored, the
    // table and the scoreboard stay as they were and no sound is asked for;
    // with room again the same click counts.
    void vollerDatentraeger()
    {
        QFETCH(QString, klick);
        QFETCH(bool, sofort);
        // Declared before platte, so the folder is removed only after the disk set up inside it
        // has been torn down.
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        Aufbau b(platte.ordner());
        // Checked on its own, so that a database that can't be opened there is reported with its
        // error text and not as a failed award.
        QVERIFY2(b.t.offen(), qPrintable(b.t.fehler()));
        b.quizMit(QStringLiteral("Adler"));
        b.aufgabe(QStringLiteral("Lauf"), 30);
        Ansicht a(&b.t.db());
        a.sofort->setChecked(sofort);
        // A release needs something to release, so a held-back award is made first, while there is
        // still room.
        if (klick == QLatin1String("freigeben")) {
            emit a.tabelle->cellClicked(0, 1);
            QCOMPARE(a.zelle(0, 1), QStringLiteral("⏳"));
        }
        // The same action is used on the full disk and again with room, so only the free space
        // differs between the two runs.
        const auto klicken = [&] {
            if (klick == QLatin1String("aufgabe"))
                emit a.tabelle->cellClicked(0, 1);
            else if (klick == QLatin1String("freigeben"))
                knopf(&a.view, QStringLiteral("Alle jetzt anzeigen"))->click();
            else
                a.tabelle->cellWidget(0, 2)->findChildren<QPushButton*>().at(klick == QLatin1String("plus") ? 1 : 0)->click();
        };
        // Reads the state straight from the database: visible and waiting bonus of the team, then
        // each award as task id and visibility. Comparing these lists catches a change that was
        // stored only in part.
        const auto zustand = [&] {
            const WettbewerbTeamInfo team = b.t->wettbewerbTeamsLaden(b.wettbewerb).at(0);
            QStringList z{QString::number(team.bonus), QString::number(team.bonusWartend)};
            for (const WettbewerbErledigtInfo& m : b.t->wettbewerbErledigtLaden(b.wettbewerb))
                z << QStringLiteral("%1:%2").arg(m.aufgabeId).arg(m.sichtbar);
            return z;
        };
        // Taken after the preparing award, so that award counts as the starting point.
        const QStringList vorher = zustand();
        const QStringList zellenVorher{a.zelle(0, 0), a.zelle(0, 1)};
        // The spies start here as well, so the counts leave out the preparing award.
        QSignalSpy stand(&a.view, &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        QSignalSpy punkte(&a.view, &WettbewerbNavigatorView::wettbewerbPunkteSichtbarGeworden);

        QVERIFY(platte.fuellen());
        {
            DialogAntworten antworten;
            // Set up before the click, because it has to be listening when the write fails.
            Schreibkanalzeuge kanal(b.t.db());
            klicken();
            // No dialog may open. The operator is told through the write channel instead, and
            // exactly one report is expected; einmalVoll() returns an empty text if that is so and
            // otherwise the reason shown on failure.
            QCOMPARE(antworten.titel(), QStringList());
            QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
        }
        QCOMPARE(zustand(), vorher);
        // The cells are compared as well as the stored data, since the view could show an award
        // that never reached the database.
        QCOMPARE((QStringList{a.zelle(0, 0), a.zelle(0, 1)}), zellenVorher);
        QCOMPARE(stand.count(), 0);
        QCOMPARE(punkte.count(), 0);

        platte.leeren();
        klicken();
        // With room again the click must change the stored data, which also shows that the failed
        // attempt didn't leave the view or the database stuck.
        QVERIFY(zustand() != vorher);
        QCOMPARE(stand.count(), 1);
        // The whole condition before the question mark is evaluated first: immediate points and a
        // release are announced, while the held-back minus changes the score without becoming
        // visible.
        QCOMPARE(punkte.count(), sofort || klick == QLatin1String("freigeben") ? 1 : 0);
    }

};

QTEST_MAIN(TstWettbewerbNavigator)
#include "tst_wettbewerbnavigator.moc"
