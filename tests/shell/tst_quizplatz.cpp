// The competition's points table and task strip in the control window on a
// laptop with a projector (1280 x 720 operator screen, 1920 x 1080
// projector): every team and every task column readable and reachable at
// every window size and in every language, clicks landing on the team under
// the pointer, six whole rows with the strip open.

#include "bedienplatzwelt.h"

namespace {

// The table scrolls sideways only where its task columns cannot all stand
// beside the names, the points and the bonus buttons at the least width
// that tells a task: its first letter and its points whole, painted bold as
// in the current column (in the section's padding too), and the state of a
// cell. Then every task column has that width. Empty when so, else what is
// wrong.
// The width a task column keeps so that its header tells its task apart:
// the start of its name that no other task shares (beyond a blank, the next
// word's first letter), painted bold, with "…" where it is cut.
int unterscheidendeBreite(PunkteTabellenKopf* kopf, const QString& name, const QStringList& alle)
{
    const int noetig = PunkteTabellenKopf::eigenerAnfang(name, alle);
    if (noetig >= name.size())
        return kopf->engsteBreiteFuer(name);
    return kopf->breiteFuer(name.left(noetig) + QChar(0x2026));
}

QStringList aufgabenNamen(QTableWidget* tabelle)
{
    QStringList namen;
    for (int spalte = 1; spalte <= tabelle->columnCount() - 2; ++spalte)
        namen << tabelle->horizontalHeaderItem(spalte)->text().section(QLatin1Char('\n'), 0, 0);
    return namen;
}

QString scrolltNurWennNoetig(QTableWidget* tabelle)
{
    if (tabelle->horizontalScrollBar()->maximum() == 0)
        return QString();
    auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
    QFont fett = kopf->font();
    fett.setBold(true);
    const int zellRand = 2 * (tabelle->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabelle) + 1) + 2;
    int lesbar = std::max(kopf->minimumSectionSize(),
                          static_cast<int>(std::ceil(QFontMetricsF(fett).horizontalAdvance(QStringLiteral("✓⏳"))))
                                  + zellRand);
    const int n = tabelle->columnCount() - 2;
    for (int spalte = 1; spalte <= n; ++spalte) {
        const QStringList zeilen = tabelle->horizontalHeaderItem(spalte)->text().split(QLatin1Char('\n'));
        const QString name = zeilen.value(0);
        const QString anfang = name.size() <= 1 ? name : name.left(1) + QChar(0x2026);
        lesbar = std::max({lesbar, kopf->engsteBreiteFuer(anfang), kopf->engsteBreiteFuer(zeilen.value(1))});
    }
    // Each column no wider than that, or than the start that tells its
    // task apart.
    const QStringList alle = aufgabenNamen(tabelle);
    for (int spalte = 1; spalte <= n; ++spalte) {
        const int eigene = std::max(lesbar, unterscheidendeBreite(kopf, alle.at(spalte - 1), alle));
        if (kopf->sectionSize(spalte) > eigene)
            return QStringLiteral("seitlich verschiebbar, obwohl Spalte %1 %2 px hat und %3 px lesbar wären")
                    .arg(spalte)
                    .arg(kopf->sectionSize(spalte))
                    .arg(eigene);
    }
    return QString();
}

// How a team's name is painted as a plain row and as the current row
// (bold).
QStringList gemalteNamen(QTableWidget* tabelle, PunkteTabellenKopf* namen, int zeile)
{
    QStringList gemalt;
    for (const bool aktuell : {false, true}) {
        if (aktuell)
            tabelle->selectRow(zeile);
        else
            tabelle->clearSelection();
        QApplication::processEvents();
        gemalt << namen->angezeigterText(zeile);
    }
    return gemalt;
}

} // namespace

class TstQuizplatz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_quizplatz"));
        QSettings().clear();
        QVERIFY(bildschirm(bedienschirm));
        QCOMPARE(bildschirm(bedienschirm)->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(QGuiApplication::primaryScreen(), bildschirm(bedienschirm));
    }

    void fensterGroessen_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("Startgröße") << false;
        QTest::newRow("maximiert") << true;
    }

    // The table used to award points live: every column in the window at
    // 1280 px, none behind a horizontal scroll bar.
    void punktetabellePasst_data() { fensterGroessen_data(); }
    void punktetabellePasst()
    {
        QFETCH(bool, maximiert);
        Gemeindeabend a;
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        int wettbewerb = -1;
        for (int i = 0; i < a.reiter->count(); ++i)
            if (a.reiter->widget(i)->objectName() == QStringLiteral("wettbewerb"))
                wettbewerb = i;
        QVERIFY(wettbewerb >= 0);
        a.leiste->setCurrentIndex(wettbewerb);
        auto* tabelle = a.fenster->findChild<QTableView*>(QStringLiteral("punkteTabelle"));
        QVERIFY(tabelle);
        // Shows the page with the table.
        for (QWidget* w = tabelle; w && w != a.fenster.get(); w = w->parentWidget()) {
            if (auto* stapel = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                           : nullptr))
                stapel->setCurrentWidget(w);
        }
        QApplication::processEvents();
        QVERIFY(tabelle->isVisible());
        QHeaderView* kopf = tabelle->horizontalHeader();
        QCOMPARE(kopf->count(), 8);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        const QRect fensterFlaeche = a.fenster->rect();
        for (int spalte = 0; spalte < kopf->count(); ++spalte) {
            const int rechts = kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte);
            QVERIFY2(rechts <= tabelle->viewport()->width(),
                     qPrintable(QStringLiteral("Spalte %1: %2 > %3")
                                        .arg(spalte)
                                        .arg(rechts)
                                        .arg(tabelle->viewport()->width())));
            const QPoint rechtsImFenster = tabelle->viewport()->mapTo(a.fenster.get(), QPoint(rechts - 1, 0));
            QVERIFY(fensterFlaeche.contains(rechtsImFenster));
        }
    }

    // Widening the module column by its handle stops at the playlist's
    // smallest width instead of folding the playlist away (maximised on the
    // laptop both columns beside it are at their smallest already); so does
    // the panel's handle.
    void spaltenZiehenVersteckKeineSpalte()
    {
        Quizabend a;
        a.zeigen(true);
        auto* splitter = qobject_cast<QSplitter*>(a.fenster->centralWidget());
        QVERIFY(splitter);
        for (int griffNummer : {2, 1}) {
            QSplitterHandle* griff = splitter->handle(griffNummer);
            const QPoint start = griff->rect().center();
            const QPointF ziel = start - QPoint(1500, 0);
            QMouseEvent druck(QEvent::MouseButtonPress, start, griff->mapToGlobal(QPointF(start)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent zug(QEvent::MouseMove, ziel, griff->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
            QMouseEvent los(QEvent::MouseButtonRelease, ziel, griff->mapToGlobal(ziel), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
            for (QMouseEvent* ereignis : {&druck, &zug, &los})
                QApplication::sendEvent(griff, ereignis);
            QApplication::processEvents();
            for (int i = 0; i < splitter->count(); ++i) {
                QWidget* spalte = splitter->widget(i);
                // Every column keeps at least the 120 px its captions shrink to.
                QVERIFY2(spalte->isVisible() && spalte->width() >= 120,
                         qPrintable(QStringLiteral("Griff %1, Spalte %2: %3 px").arg(griffNummer).arg(i).arg(spalte->width())));
            }
        }
    }

    // A quiz of eight teams on the laptop: every team's row in view without
    // scrolling, maximised and at the smallest window, and every task
    // header readable from its start, shortened only at its end.
    void alleTeamsOhneBlaettern_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<QString>("skin");
        QTest::newRow("maximiert") << true << QString();
        QTest::newRow("kleinste Größe") << false << QString();
        QTest::newRow("maximiert, Glas") << true << QStringLiteral("glas");
        QTest::newRow("kleinste Größe, Glas") << false << QStringLiteral("glas");
    }
    void alleTeamsOhneBlaettern()
    {
        QFETCH(bool, maximiert);
        QFETCH(QString, skin);
        Quizabend a(100, skin);
        a.zeigen(maximiert);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 8);
        QCOMPARE(tabelle->columnCount(), 9);
        QCOMPARE(tabelle->verticalScrollBar()->maximum(), 0);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        const QRect fensterFlaeche = a.fenster->rect();
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const QRect r = tabelle->visualRect(a.zelle(zeile, 0));
            QVERIFY2(r.top() >= 0 && r.bottom() < tabelle->viewport()->height(),
                     qPrintable(QStringLiteral("Zeile %1: %2..%3 von %4")
                                        .arg(zeile)
                                        .arg(r.top())
                                        .arg(r.bottom())
                                        .arg(tabelle->viewport()->height())));
            QVERIFY(fensterFlaeche.contains(tabelle->viewport()->mapTo(a.fenster.get(), r.bottomLeft())));
        }

        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);
        const QFontMetrics metrik(kopf->font());
        const int rand = kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        for (int spalte = 1; spalte <= 7; ++spalte) {
            const QString ganz = tabelle->horizontalHeaderItem(spalte)->text();
            const QStringList zeilen = ganz.split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            const QString wo = QStringLiteral("%1 als \"%2\"").arg(ganz, gemalt.join(QLatin1Char('|')));
            // Name and points, each on its own line, each from its start.
            QCOMPARE(gemalt.size(), 2);
            for (int i = 0; i < 2; ++i) {
                const QString& z = gemalt.at(i);
                QVERIFY2(z == zeilen.at(i) || (z.endsWith(QChar(0x2026)) && zeilen.at(i).startsWith(z.chopped(1))),
                         qPrintable(wo));
                QVERIFY2(metrik.horizontalAdvance(z) <= kopf->sectionSize(spalte) - 2 * rand, qPrintable(wo));
            }
            // At least the first letters of the name, the points whole. In
            // the smallest window the points column keeps the room of the
            // held-back note from the start, so that no award moves a
            // column; the seven tasks beside it keep their first letter.
            QVERIFY2(gemalt.at(0).size() >= (maximiert ? 4 : 2), qPrintable(wo));
            QCOMPARE(gemalt.at(1), zeilen.at(1));
            QVERIFY(tabelle->horizontalHeaderItem(spalte)->toolTip().contains(zeilen.at(0)));
        }

        // Team names whole where the window has the room, else shortened at
        // their end with the name in the tool tip.
        auto* teamKopf = qobject_cast<PunkteTabellenKopf*>(tabelle->verticalHeader());
        QVERIFY(teamKopf);
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const QString name = tabelle->verticalHeaderItem(zeile)->text();
            const QString gemalt = teamKopf->angezeigterText(zeile);
            if (maximiert)
                QCOMPARE(gemalt, name);
            else
                QVERIFY2(gemalt == name || (gemalt.endsWith(QChar(0x2026)) && name.startsWith(gemalt.chopped(1))),
                         qPrintable(gemalt));
            QCOMPARE(tabelle->verticalHeaderItem(zeile)->toolTip(), name);
        }

        // Opening the team and task lists keeps the rows above them where
        // they were.
        const QRect ersteZeile = tabelle->visualRect(a.zelle(0, 1));
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
        QVERIFY(listenKnopf && listenKnopf->isVisible() && !teamsListe->isVisible());
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(teamsListe->isVisible());
        QVERIFY2(teamsListe->viewport()->height() >= 2 * teamsListe->sizeHintForRow(0),
                 qPrintable(QString::number(teamsListe->viewport()->height())));
        QCOMPARE(tabelle->visualRect(a.zelle(0, 1)).top(), ersteZeile.top());
        // Nothing in the open strip is squeezed: every button keeps its
        // height, the hint all its lines.
        auto* streifen = a.fenster->findChild<QWidget*>(QStringLiteral("listenStreifen"));
        for (QPushButton* knopf : streifen->findChildren<QPushButton*>()) {
            QVERIFY2(knopf->height() >= knopf->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 px").arg(knopf->text()).arg(knopf->height())));
        }
        for (QLabel* label : streifen->findChildren<QLabel*>()) {
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(QStringLiteral("%1 px").arg(label->height())));
        }
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!teamsListe->isVisible());
        QCOMPARE(tabelle->verticalScrollBar()->maximum(), 0);
    }

    // Every reload after an award keeps the table where it was, so the
    // next click lands on the team whose row is under the pointer: with
    // the large controls the table scrolls, the fifth team is scrolled into
    // view and the first team is the marked one.
    void klicksTreffenDasTeamUnterDemZeiger()
    {
        Quizabend a(250);
        a.zeigen(true);
        QTableWidget* tabelle = a.tabelle;
        QVERIFY(tabelle->verticalScrollBar()->maximum() > 0);
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualRect(a.zelle(0, 0)).center());
        QCOMPARE(tabelle->currentRow(), 0);
        tabelle->scrollTo(a.zelle(4, 0), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        QVERIFY(tabelle->verticalScrollBar()->value() > 0);
        QVERIFY(tabelle->visualRect(a.zelle(0, 0)).bottom() < 0);

        const int bonusSpalte = tabelle->columnCount() - 1;
        const QRect bonusZelle = tabelle->visualRect(a.zelle(4, bonusSpalte));
        QVERIFY(tabelle->viewport()->rect().contains(bonusZelle));
        QPushButton* plus = tabelle->cellWidget(4, bonusSpalte)->findChildren<QPushButton*>().value(1);
        QVERIFY(plus && plus->text() == QStringLiteral("+"));
        const QPoint zeiger = plus->mapTo(tabelle->viewport(), plus->rect().center());
        for (int klick = 0; klick < 2; ++klick) {
            auto* unterDemZeiger = qobject_cast<QPushButton*>(tabelle->viewport()->childAt(zeiger));
            QVERIFY(unterDemZeiger);
            QCOMPARE(unterDemZeiger->text(), QStringLiteral("+"));
            QTest::mouseClick(unterDemZeiger, Qt::LeftButton, {}, unterDemZeiger->mapFrom(tabelle->viewport(), zeiger));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            // The row of the changed team stays where it was.
            QCOMPARE(tabelle->visualRect(a.zelle(4, bonusSpalte)), bonusZelle);
        }
        const QPoint aufgabe = tabelle->visualRect(a.zelle(4, 3)).center();
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, aufgabe);
        QApplication::processEvents();
        QCOMPARE(tabelle->visualRect(a.zelle(4, bonusSpalte)), bonusZelle);

        const QList<WettbewerbTeamInfo> teams = a.z.t->wettbewerbTeamsLaden(a.wettbewerb);
        QCOMPARE(teams.size(), 8);
        for (const WettbewerbTeamInfo& team : teams)
            QCOMPARE(team.bonus, team.id == a.teams.at(4) ? 10 : 0);
        const QList<WettbewerbErledigtInfo> marken = a.z.t->wettbewerbErledigtLaden(a.wettbewerb);
        QCOMPARE(marken.size(), 1);
        QCOMPARE(marken.at(0).teamId, a.teams.at(4));
        QCOMPARE(marken.at(0).aufgabeId, a.aufgaben.at(2));
        QVERIFY(marken.at(0).sichtbar);
        // The points column shows it: 10 bonus and 20 for the task.
        QCOMPARE(tabelle->item(4, 0)->text(), QStringLiteral("30"));
    }

    // Held-back points are revealed team by team: the release reveals the
    // team the operator clicked last (its name, a cell or a bonus button of
    // its row), the button names it, and nothing else reaches the projector.
    void jetztZeigenGiltDemMarkiertenTeam()
    {
        Quizabend a;
        a.zeigen(true);
        a.live();
        const QList<int>& teams = a.teams;
        // Row 1 has 10 points shown, whose removal then waits.
        a.zelleKlicken(0, 1);
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        QVERIFY(!a.sofort()->isChecked());
        a.zelleKlicken(0, 1);
        // Held back: 10 + 15 + 20 for the sixth team, 20 for the third.
        for (const int spalte : {1, 2, 3})
            a.zelleKlicken(5, spalte);
        a.zelleKlicken(2, 3);
        QCOMPARE(a.z.t->wettbewerbErledigtLaden(a.wettbewerb).size(), 5);

        QPushButton* freigeben = a.knopf(QStringLiteral("Jetzt zeigen (Team)"));
        QVERIFY(freigeben);
        const auto benannt = [&](int zeile) {
            const QString name = a.tabelle->verticalHeaderItem(zeile)->text();
            QCOMPARE(freigeben->toolTip(),
                     QStringLiteral("Zeigt die zurückgehaltenen Punkte von \"%1\" auf dem Beamer.").arg(name));
        };
        a.nameKlicken(5);
        QCOMPARE(a.fenster->findChild<WettbewerbNavigatorView*>()->markierteTeamId(), teams.at(5));
        benannt(5);
        // A held-back bonus for the third team leaves the sixth marked.
        a.bonusKlicken(2, true);
        QCOMPARE(a.fenster->findChild<WettbewerbNavigatorView*>()->markierteTeamId(), teams.at(5));
        QCOMPARE(a.tabelle->currentRow(), 5);
        benannt(5);
        const auto punkte = [&](int zeile) { return a.seite->zeileVon(teams.at(zeile))->eintrag.punkte; };
        QCOMPARE(punkte(5), 0);
        QCOMPARE(punkte(0), 10);
        a.klicken(freigeben, freigeben->rect().center());

        // The sixth team's 45 points on the projector, nothing else.
        QCOMPARE(punkte(5), 45);
        QCOMPARE(punkte(2), 0);
        QCOMPARE(punkte(0), 10);
        for (const WettbewerbErledigtInfo& m : a.z.t->wettbewerbErledigtLaden(a.wettbewerb)) {
            if (m.teamId == teams.at(5))
                QVERIFY(m.sichtbar && !m.entfernungWartend);
            else if (m.teamId == teams.at(2))
                QVERIFY(!m.sichtbar);
            else
                QVERIFY(m.teamId == teams.at(0) && m.entfernungWartend);
        }
        for (const WettbewerbTeamInfo& t : a.z.t->wettbewerbTeamsLaden(a.wettbewerb))
            QCOMPARE(t.bonusWartend, t.id == teams.at(2) ? 5 : 0);
        QCOMPARE(a.fenster->findChild<WettbewerbNavigatorView*>()->markierteTeamId(), teams.at(5));

        // Then the third team, by its row's cell in the points column.
        a.zelleKlicken(2, 0);
        benannt(2);
        a.klicken(freigeben, freigeben->rect().center());
        QCOMPARE(punkte(2), 25);
        QCOMPARE(punkte(0), 10);
    }

    // No column moves or changes its width because of the switch, an
    // award, a held-back note coming or going, or the operator scale going
    // up and back: the widths follow the competition's texts, the scale and
    // the window only.
    void spaltenBleibenStehen()
    {
        QList<int> frischBei120;
        {
            Quizabend b(120);
            b.zeigen(true);
            frischBei120 = b.spaltenLagen();
        }
        Quizabend a(100);
        a.zeigen(true);
        const QList<int> bei100 = a.spaltenLagen();
        const auto gleich = [&](const QList<int>& erwartet, const char* schritt) {
            const auto text = [](const QList<int>& l) {
                QStringList t;
                for (int x : l)
                    t << QString::number(x);
                return t.join(QLatin1Char(' '));
            };
            QVERIFY2(a.spaltenLagen() == erwartet,
                     qPrintable(QStringLiteral("%1: %2 statt %3")
                                        .arg(QLatin1String(schritt), text(a.spaltenLagen()), text(erwartet))));
        };
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        QVERIFY(!a.sofort()->isChecked());
        gleich(bei100, "Sofort anzeigen aus");
        a.zelleKlicken(3, 4);
        QVERIFY(a.tabelle->item(3, 0)->text().contains(QChar(0x23F3)));
        gleich(bei100, "zurückgehaltene Vergabe");
        a.bonusKlicken(6, true);
        gleich(bei100, "zurückgehaltener Bonus");
        a.klicken(a.knopf(QStringLiteral("Alle jetzt anzeigen")), QPoint(5, 5));
        QVERIFY(!a.tabelle->item(3, 0)->text().contains(QChar(0x23F3)));
        gleich(bei100, "Freigabe");
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        a.zelleKlicken(1, 2);
        gleich(bei100, "sichtbare Vergabe");

        a.bediengroesse()->setValue(230);
        QApplication::processEvents();
        const QList<int> bei230 = a.spaltenLagen();
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        a.zelleKlicken(7, 7);
        gleich(bei230, "zurückgehalten bei 230 %");
        a.bediengroesse()->setValue(120);
        QApplication::processEvents();
        gleich(frischBei120, "zurück auf 120 %");
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        a.zelleKlicken(7, 7);
        gleich(frischBei120, "Vergabe bei 120 %");
        a.bediengroesse()->setValue(100);
        QApplication::processEvents();
        gleich(bei100, "zurück auf 100 %");
    }

    // At every operator scale every task header shows the start of its
    // task and its points, every column stands in the table, and every
    // team's row with its bonus buttons can be reached whole; the row the
    // operator works in stays in view.
    void jedeBediengroesseLesbar_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<bool>("maximiert");
        for (const int prozent : {100, 150, 230, 300}) {
            QTest::addRow("%d %%, maximiert", prozent) << prozent << true;
            QTest::addRow("%d %%, kleinste Größe", prozent) << prozent << false;
        }
    }
    void jedeBediengroesseLesbar()
    {
        QFETCH(int, prozent);
        QFETCH(bool, maximiert);
        Quizabend a(prozent);
        a.zeigen(maximiert);
        QTableWidget* tabelle = a.tabelle;
        const QString seitlich = scrolltNurWennNoetig(tabelle);
        QVERIFY2(seitlich.isEmpty(), qPrintable(seitlich));
        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        const int letzte = tabelle->columnCount() - 1;
        if (tabelle->horizontalScrollBar()->maximum() == 0)
            QVERIFY(kopf->sectionViewportPosition(letzte) + kopf->sectionSize(letzte) <= tabelle->viewport()->width());
        for (int spalte = 1; spalte < letzte; ++spalte) {
            const QStringList ganz = tabelle->horizontalHeaderItem(spalte)->text().split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            const QString wo = QStringLiteral("\"%1\"").arg(gemalt.join(QLatin1Char('|')));
            QCOMPARE(gemalt.size(), 2);
            QVERIFY2(gemalt.at(0).startsWith(ganz.at(0).left(1)), qPrintable(wo));
            QVERIFY2(gemalt.at(0) != QString(QChar(0x2026)), qPrintable(wo));
            QCOMPARE(gemalt.at(1), ganz.at(1));
        }
        // The state of a cell stays readable in it.
        const QFontMetrics zellMetrik(tabelle->item(0, 1)->font());
        QVERIFY(zellMetrik.horizontalAdvance(QStringLiteral("✓⏳")) < kopf->sectionSize(1));

        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            for (const bool plus : {false, true}) {
                const QString fund = a.bonusKnopfAusserhalb(zeile, plus);
                QVERIFY2(fund.isEmpty(), qPrintable(fund));
            }
        }
        // The last row, clicked at the bottom of the table, stays where it is.
        const int unten = tabelle->rowCount() - 1;
        tabelle->scrollTo(a.zelle(unten, 1), QAbstractItemView::PositionAtBottom);
        QApplication::processEvents();
        const QRect vorher = tabelle->visualRect(a.zelle(unten, 1));
        a.bonusKlicken(unten, true);
        a.klicken(tabelle->viewport(), tabelle->visualRect(a.zelle(unten, 2)).center());
        QCOMPARE(tabelle->visualRect(a.zelle(unten, 1)), vorher);
        QVERIFY(tabelle->viewport()->rect().contains(vorher));
        QCOMPARE(tabelle->currentRow(), unten);
    }

    // Ten teams and nine tasks on the laptop, in every language of the
    // interface and at the smallest and largest operator scale: every team
    // name shows its first twelve characters (or the whole name), the task
    // columns giving way first, and every "+" and "−" lies inside the table
    // once its row is scrolled to, without a splitter moved; maximised also
    // with the team and task lists open.
    // The task headers share the table's width by what they need: a header
    // is shortened only where no other task column has room to spare, and
    // a column never gets less than the equal share, or its whole header
    // where that is less. Where a name is cut, its tool tip names it
    // whole, and every header keeps its first letter and its points. The
    // table scrolls sideways only where the columns at that least width do
    // not fit. Three to twelve tasks, Russian task names being long; the
    // window at its smallest, as first opened and maximised on the laptop,
    // and maximised on a 1920 x 1080 screen, in every interface language.
    void aufgabenkoepfeNutzenDieBreite_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QStringList>("aufgaben");
        // Few tasks of very different lengths: the short ones leave room.
        const QStringList vierRussische{QStringLiteral("Библейская викторина"), QStringLiteral("Кто я?"),
                                        QStringLiteral("Память"), QStringLiteral("Притчи Иисуса")};
        const QStringList zwoelfRussische = neunAufgaben + QStringList{QStringLiteral("Библейские герои"),
                                                                       QStringLiteral("Загадки притчей"),
                                                                       QStringLiteral("Быстрый счёт")};
        const QList<std::pair<const char*, QStringList>> saetze{{"drei russische", neunAufgaben.mid(0, 3)},
                                                                {"vier russische", vierRussische},
                                                                {"sieben", Quizabend::siebenAufgaben},
                                                                {"neun russische", neunAufgaben},
                                                                {"zwölf russische", zwoelfRussische}};
        const QList<std::pair<const char*, Quizabend::Groesse>> groessen{
                {"kleinste Größe", Quizabend::Groesse::Kleinste},
                {"wie geöffnet", Quizabend::Groesse::Start},
                {"maximiert", Quizabend::Groesse::Maximiert},
                {"1920 x 1080 maximiert", Quizabend::Groesse::Projektor}};
        for (const char* code : {"de", "en", "ru"}) {
            for (const auto& [groesse, art] : groessen) {
                for (const auto& [satz, aufgaben] : saetze) {
                    QTest::addRow("%s, %s, %s Aufgaben", code, groesse, satz)
                            << QString::fromLatin1(code) << static_cast<int>(art) << aufgaben;
                }
            }
        }
    }
    void aufgabenkoepfeNutzenDieBreite()
    {
        QFETCH(QString, sprache);
        QFETCH(int, groesse);
        QFETCH(QStringList, aufgaben);
        Sprache katalog(sprache);
        Quizabend a(Quizabend::achtTeams, aufgaben);
        a.zeigen(static_cast<Quizabend::Groesse>(groesse));
        QTableWidget* tabelle = a.tabelle;
        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);
        const int n = tabelle->columnCount() - 2;
        QCOMPARE(n, aufgaben.size());
        const QString seitlich = scrolltNurWennNoetig(tabelle);
        QVERIFY2(seitlich.isEmpty(), qPrintable(seitlich));
        int aufgabenBreite = 0;
        for (int spalte = 1; spalte <= n; ++spalte)
            aufgabenBreite += kopf->sectionSize(spalte);
        const int gleicherTeil = aufgabenBreite / n;
        bool gekuerzt = false;
        int spielraum = 0;
        QStringList zahlen;
        // Where a name breaks between its words, every header stands whole
        // so, and each needs the room of its broken name.
        bool umbrochen = false;
        for (int spalte = 1; spalte <= n; ++spalte)
            umbrochen = umbrochen || kopf->angezeigterText(spalte).count(QLatin1Char('\n')) > 1;
        for (int spalte = 1; spalte <= n; ++spalte) {
            const QString ganz = tabelle->horizontalHeaderItem(spalte)->text();
            const QStringList zeilen = ganz.split(QLatin1Char('\n'));
            const int bedarf = umbrochen ? kopf->umbrochenBreiteFuer(ganz) : kopf->breiteFuer(ganz);
            const int breite = kopf->sectionSize(spalte);
            QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            if (gemalt.size() == 3)
                gemalt = QStringList{gemalt.at(0) + QLatin1Char(' ') + gemalt.at(1), gemalt.at(2)};
            const bool ganzGemalt = gemalt == zeilen;
            if (umbrochen)
                QVERIFY2(ganzGemalt, qPrintable(gemalt.join(QLatin1Char('|'))));
            gekuerzt = gekuerzt || !ganzGemalt;
            spielraum = std::max(spielraum, breite - bedarf);
            zahlen << QStringLiteral("%1: %2/%3 px als \"%4\"")
                              .arg(zeilen.at(0))
                              .arg(breite)
                              .arg(bedarf)
                              .arg(gemalt.join(QLatin1Char('|')));
            const QString wo = zahlen.join(QStringLiteral("; "));
            // Below the equal share only where the others are no wider than
            // this one, or than what tells their own tasks apart.
            bool andereAmRand = true;
            const QStringList alle = aufgabenNamen(tabelle);
            for (int andere = 1; andere <= n; ++andere) {
                if (andere != spalte
                    && kopf->sectionSize(andere)
                               > std::max(unterscheidendeBreite(kopf, alle.at(andere - 1), alle), breite) + 1)
                    andereAmRand = false;
            }
            QVERIFY2(breite >= std::min(bedarf, gleicherTeil) - 1 || andereAmRand, qPrintable(wo));
            // The first letter and the points whole, the rest in the tool tip.
            QVERIFY2(gemalt.size() == 2, qPrintable(wo));
            QVERIFY2(gemalt.at(0).startsWith(zeilen.at(0).left(1)) && gemalt.at(0) != QString(QChar(0x2026)),
                     qPrintable(wo));
            QVERIFY2(gemalt.at(1) == zeilen.at(1), qPrintable(wo));
            if (!ganzGemalt)
                QVERIFY2(tabelle->horizontalHeaderItem(spalte)->toolTip().contains(zeilen.at(0)), qPrintable(wo));
        }
        // Shortened while another header has room over: a pixel of rounding.
        QVERIFY2(!gekuerzt || spielraum <= 1, qPrintable(zahlen.join(QStringLiteral("; "))));
    }

    // Nine tasks of a Russian evening, pairs of them alike in their first
    // letters, beside ten teams: on the laptop, as first opened and
    // maximised, every task header tells its task apart at a glance, in
    // every interface language. What a header shows of its name (without
    // the "…") is the start of that task's name alone; its points stand
    // whole.
    void aufgabenAufEinenBlickUnterscheidbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QStringList>("aufgaben");
        const QStringList aehnliche{QStringLiteral("Библейская викторина"), QStringLiteral("Быстрые вопросы"),
                                    QStringLiteral("Притчи Иисуса"),        QStringLiteral("Пантомима"),
                                    QStringLiteral("Песни хвалы"),          QStringLiteral("Вопрос на оценку"),
                                    QStringLiteral("Вопросы о пророках"),   QStringLiteral("Память"),
                                    QStringLiteral("Финальный вопрос")};
        const QList<std::pair<const char*, QStringList>> saetze{{"neun russische", neunAufgaben},
                                                                {"neun ähnliche", aehnliche}};
        const QList<std::pair<const char*, Quizabend::Groesse>> groessen{
                {"wie geöffnet", Quizabend::Groesse::Start}, {"maximiert", Quizabend::Groesse::Maximiert}};
        for (const char* code : {"ru", "de", "en"}) {
            for (const auto& [groesse, art] : groessen) {
                for (const auto& [satz, aufgaben] : saetze)
                    QTest::addRow("%s, %s, %s", code, groesse, satz)
                            << QString::fromLatin1(code) << static_cast<int>(art) << aufgaben;
            }
        }
    }
    void aufgabenAufEinenBlickUnterscheidbar()
    {
        QFETCH(QString, sprache);
        QFETCH(int, groesse);
        QFETCH(QStringList, aufgaben);
        Sprache katalog(sprache);
        Quizabend a(zehnTeams, aufgaben);
        a.zeigen(static_cast<Quizabend::Groesse>(groesse));
        QTableWidget* tabelle = a.tabelle;
        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);
        const int n = tabelle->columnCount() - 2;
        QCOMPARE(n, aufgaben.size());
        QStringList fehler;
        QStringList zahlen;
        for (int spalte = 1; spalte <= n; ++spalte) {
            const QString ganz = tabelle->horizontalHeaderItem(spalte)->text();
            const QString name = aufgaben.at(spalte - 1);
            const QString punkte = ganz.section(QLatin1Char('\n'), -1);
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            zahlen << QStringLiteral("%1 px \"%2\"").arg(kopf->sectionSize(spalte)).arg(gemalt.join(QLatin1Char('|')));
            if (gemalt.last() != punkte)
                fehler << QStringLiteral("Punkte \"%1\" als \"%2\"").arg(punkte, gemalt.last());
            // The name's lines as painted, joined again at their breaks.
            QString sichtbar = gemalt.mid(0, gemalt.size() - 1).join(QLatin1Char(' '));
            if (sichtbar.endsWith(QChar(0x2026)))
                sichtbar.chop(1);
            if (!name.startsWith(sichtbar.trimmed()) && sichtbar != name)
                fehler << QStringLiteral("\"%1\" zeigt \"%2\"").arg(name, sichtbar);
            sichtbar = sichtbar.trimmed();
            if (buchstaben(sichtbar) < 1)
                fehler << QStringLiteral("\"%1\" nur als \"%2\"").arg(name, sichtbar);
            for (const QString& andere : aufgaben) {
                if (andere != name && andere.startsWith(sichtbar))
                    fehler << QStringLiteral("\"%1\" wie \"%2\" als \"%3\"").arg(name, andere, sichtbar);
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; ")) + QStringLiteral("\n") + zahlen.join(QStringLiteral(", "))));
        // The table scrolls sideways only where the columns at the width
        // that tells their tasks apart do not fit.
        const QString seitlich = scrolltNurWennNoetig(tabelle);
        QVERIFY2(seitlich.isEmpty(), qPrintable(seitlich));
    }

    // A Russian quiz evening on the laptop: ten teams whose names are
    // long but ordinary ("Виноградная лоза") and nine tasks, the window as
    // first opened and maximised, in every interface language. Every team
    // name stands whole, every task header tells its task apart with its
    // points whole, the points and bonus headers stand whole, and no
    // horizontal scroll bar shows: the points column gives the names the
    // room it keeps beyond its own texts.
    void russischerAbendAufDemLaptop_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("groesse");
        const QList<std::pair<const char*, Quizabend::Groesse>> groessen{
                {"wie geöffnet", Quizabend::Groesse::Start}, {"maximiert", Quizabend::Groesse::Maximiert}};
        for (const char* code : {"de", "en", "ru"}) {
            for (const auto& [groesse, art] : groessen)
                QTest::addRow("%s, %s", code, groesse) << QString::fromLatin1(code) << static_cast<int>(art);
        }
    }
    void russischerAbendAufDemLaptop()
    {
        QFETCH(QString, sprache);
        QFETCH(int, groesse);
        Sprache katalog(sprache);
        const QStringList teams = {QStringLiteral("Виноградная лоза"), QStringLiteral("Ловцы человеков"),
                                   QStringLiteral("Звёзды Вифлеема"),  QStringLiteral("Добрые самаряне"),
                                   QStringLiteral("Горчичное зерно"),  QStringLiteral("Блудные сыновья"),
                                   QStringLiteral("Мудрые девы"),      QStringLiteral("Соль земли"),
                                   QStringLiteral("Светильники"),      QStringLiteral("Колосья пшеницы")};
        Quizabend a(teams, neunAufgaben);
        a.zeigen(static_cast<Quizabend::Groesse>(groesse));
        QTableWidget* tabelle = a.tabelle;
        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        auto* namen = qobject_cast<PunkteTabellenKopf*>(tabelle->verticalHeader());
        QVERIFY(kopf && namen);
        const int n = tabelle->columnCount() - 2;
        QCOMPARE(n, neunAufgaben.size());
        QStringList fehler;
        QStringList zahlen;
        for (int spalte = 0; spalte <= n + 1; ++spalte)
            zahlen << QStringLiteral("%1 px \"%2\"")
                              .arg(kopf->sectionSize(spalte))
                              .arg(kopf->angezeigterText(spalte).replace(QLatin1Char('\n'), QLatin1Char('|')));
        zahlen << QStringLiteral("Namen %1 px").arg(namen->width());
        if (tabelle->horizontalScrollBar()->maximum() > 0)
            fehler << QStringLiteral("seitlich verschiebbar um %1 px").arg(tabelle->horizontalScrollBar()->maximum());
        // A name is cut only where the points column has given up what it
        // keeps beyond its header and a score with the hourglass, and then
        // still shows its first twelve characters.
        const int zellRand = 2 * (tabelle->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabelle) + 1) + 2;
        QFont fett = tabelle->item(0, 0)->font();
        fett.setBold(true);
        const int punkteKleinste =
                std::max(kopf->breiteFuer(tabelle->horizontalHeaderItem(0)->text()),
                         static_cast<int>(std::ceil(QFontMetricsF(fett).horizontalAdvance(QStringLiteral("888 ⏳"))))
                                 + zellRand);
        const bool punkteGabenRaum = kopf->sectionSize(0) <= punkteKleinste;
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            // The current row's name is painted bold: it counts too.
            const QString name = tabelle->verticalHeaderItem(zeile)->text();
            for (const QString& gemalt : gemalteNamen(tabelle, namen, zeile)) {
                const QString anfang = gemalt.endsWith(QChar(0x2026)) ? gemalt.chopped(1).trimmed() : gemalt;
                if (gemalt != name
                    && !(punkteGabenRaum && anfang.size() >= 11 && name.startsWith(anfang)))
                    fehler << QStringLiteral("\"%1\" als \"%2\"").arg(name, gemalt);
            }
        }
        for (const int spalte : {0, n + 1}) {
            const QString ganz = tabelle->horizontalHeaderItem(spalte)->text();
            if (kopf->angezeigterText(spalte) != ganz)
                fehler << QStringLiteral("Kopf \"%1\" als \"%2\"").arg(ganz, kopf->angezeigterText(spalte));
        }
        for (int spalte = 1; spalte <= n; ++spalte) {
            const QStringList zeilen = tabelle->horizontalHeaderItem(spalte)->text().split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            QString sichtbar = gemalt.value(0);
            if (sichtbar.endsWith(QChar(0x2026)))
                sichtbar.chop(1);
            if (gemalt.value(1) != zeilen.value(1) || sichtbar.isEmpty() || !zeilen.value(0).startsWith(sichtbar))
                fehler << QStringLiteral("Aufgabe \"%1\" als \"%2\"").arg(zeilen.join(QLatin1Char('|')),
                                                                           gemalt.join(QLatin1Char('|')));
            for (const QString& andere : neunAufgaben) {
                if (andere != zeilen.value(0) && andere.startsWith(sichtbar))
                    fehler << QStringLiteral("\"%1\" wie \"%2\" als \"%3\"").arg(zeilen.value(0), andere, sichtbar);
            }
        }
        // Every bonus button in the table without scrolling sideways.
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            for (const bool plus : {false, true}) {
                const QString fund = a.bonusKnopfAusserhalb(zeile, plus);
                if (!fund.isEmpty())
                    fehler << fund;
            }
        }
        // Held-back points: the points cell's text fits its column, and
        // where the note is shortened the whole note is its tool tip.
        if (sprache == QStringLiteral("de")) {
            QTest::mouseClick(a.sofort(), Qt::LeftButton);
            QVERIFY(!a.sofort()->isChecked());
            a.zelleKlicken(0, 9);
            QTableWidgetItem* punkte = tabelle->item(0, 0);
            const QString text = punkte->text();
            QVERIFY2(text.startsWith(QStringLiteral("0")) && text.contains(QChar(0x23F3)), qPrintable(text));
            const int noetig = static_cast<int>(std::ceil(QFontMetricsF(punkte->font()).horizontalAdvance(text))) + zellRand;
            if (noetig > kopf->sectionSize(0))
                fehler << QStringLiteral("Punkte \"%1\" braucht %2 px in %3 px").arg(text).arg(noetig).arg(kopf->sectionSize(0));
            if (!text.contains(QStringLiteral("→50")) && !punkte->toolTip().contains(QStringLiteral("→50")))
                fehler << QStringLiteral("Punkte \"%1\" ohne \"→50\", Tooltip \"%2\"").arg(text, punkte->toolTip());
        }
        QVERIFY2(fehler.isEmpty(),
                 qPrintable(fehler.join(QStringLiteral("; ")) + QStringLiteral("\n") + zahlen.join(QStringLiteral(", "))));
    }

    void zehnTeamsLesbarUndErreichbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<bool>("maximiert");
        for (const char* code : {"de", "en", "ru"}) {
            for (const int prozent : {100, 150, 300}) {
                QTest::addRow("%s, %d %%, maximiert", code, prozent) << QString::fromLatin1(code) << prozent << true;
                if (prozent < 300)
                    QTest::addRow("%s, %d %%, kleinste Größe", code, prozent)
                            << QString::fromLatin1(code) << prozent << false;
            }
        }
    }
    void zehnTeamsLesbarUndErreichbar()
    {
        QFETCH(QString, sprache);
        QFETCH(int, prozent);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        Quizabend a(prozent, QString(), true);
        a.zeigen(maximiert);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 10);
        QCOMPARE(tabelle->columnCount(), 11);
        auto* namen = qobject_cast<PunkteTabellenKopf*>(tabelle->verticalHeader());
        QVERIFY(namen);
        const int letzte = tabelle->columnCount() - 1;

        const auto pruefen = [&](const QString& wo) {
            const QString seitlich = scrolltNurWennNoetig(tabelle);
            QVERIFY2(seitlich.isEmpty(), qPrintable(wo + QStringLiteral(": ") + seitlich));
            if (tabelle->horizontalScrollBar()->maximum() == 0)
                QVERIFY(tabelle->horizontalHeader()->sectionViewportPosition(letzte)
                                + tabelle->horizontalHeader()->sectionSize(letzte)
                        <= tabelle->viewport()->width());
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                // The current row's name is painted bold: it counts too.
                const QString name = tabelle->verticalHeaderItem(zeile)->text();
                for (const QString& gemalt : gemalteNamen(tabelle, namen, zeile)) {
                    const QString anfang = gemalt.endsWith(QChar(0x2026)) ? gemalt.chopped(1) : gemalt;
                    QVERIFY2(gemalt == name
                                     || (anfang.size() >= 12 && gemalt.endsWith(QChar(0x2026)) && name.startsWith(anfang)),
                             qPrintable(QStringLiteral("%1: \"%2\" als \"%3\"").arg(wo, name, gemalt)));
                }
                for (const bool plus : {false, true}) {
                    const QString fund = a.bonusKnopfAusserhalb(zeile, plus);
                    QVERIFY2(fund.isEmpty(), qPrintable(wo + QStringLiteral(", ") + fund));
                }
            }
        };
        pruefen(QStringLiteral("Listen zu"));
        if (!maximiert)
            return;
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"))->isVisible());
        pruefen(QStringLiteral("Listen offen"));
    }

    // A quiz of twelve teams with long names and eight tasks while it is
    // still prepared: with the team and task lists open, the maximised
    // laptop window keeps six whole rows of the points table in view, every
    // task header shows its points whole and the start of its name,
    // and the lists stay usable.
    void zwoelfTeamsMitOffenenListen_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void zwoelfTeamsMitOffenenListen()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        const QStringList teams = {
                QStringLiteral("The Morning Star Youth Group"),    QStringLiteral("Shepherds of the Hillside Chapel"),
                QStringLiteral("Lighthouse Keepers"),              QStringLiteral("Mustard Seed Movers"),
                QStringLiteral("Fishers of Men from St Andrew's"), QStringLiteral("Good Samaritans United"),
                QStringLiteral("The Prodigal Sons and Daughters"), QStringLiteral("Burning Bush Brigade"),
                QStringLiteral("Salt and Light Society"),          QStringLiteral("Lost Sheep Search Party"),
                QStringLiteral("Joyful Noise Choir Kids"),         QStringLiteral("Walls of Jericho Wrecking Crew")};
        const QStringList aufgaben = {QStringLiteral("Bible quiz"),         QStringLiteral("Guess the hymn"),
                                      QStringLiteral("Parable charades"),   QStringLiteral("Relay through the hall"),
                                      QStringLiteral("Estimation question"), QStringLiteral("Who am I?"),
                                      QStringLiteral("Memory verse race"),  QStringLiteral("Final question")};
        Quizabend a(teams, aufgaben);
        a.zeigen(true);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 12);
        QCOMPARE(tabelle->columnCount(), 10);
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
        QVERIFY(listenKnopf && teamsListe);
        if (!teamsListe->isVisible())
            QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(teamsListe->isVisible());
        QVERIFY2(teamsListe->viewport()->height() >= 2 * teamsListe->sizeHintForRow(0),
                 qPrintable(QString::number(teamsListe->viewport()->height())));

        int ganzeZeilen = 0;
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const QRect r = tabelle->visualRect(a.zelle(zeile, 0));
            if (r.top() >= 0 && r.bottom() < tabelle->viewport()->height())
                ++ganzeZeilen;
        }
        QVERIFY2(ganzeZeilen >= 6, qPrintable(QStringLiteral("%1 Zeilen in %2 px")
                                                      .arg(ganzeZeilen)
                                                      .arg(tabelle->viewport()->height())));

        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        for (int spalte = 1; spalte <= aufgaben.size(); ++spalte) {
            const QStringList zeilen = tabelle->horizontalHeaderItem(spalte)->text().split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            const QString wo = QStringLiteral("\"%1\" als \"%2\"").arg(zeilen.join(QLatin1Char(' ')),
                                                                      gemalt.join(QLatin1Char('|')));
            QCOMPARE(gemalt.size(), 2);
            const QString name = gemalt.at(0);
            const QString anfang = name.endsWith(QChar(0x2026)) ? name.chopped(1) : name;
            QVERIFY2(name == zeilen.at(0) || (!anfang.isEmpty() && zeilen.at(0).startsWith(anfang)), qPrintable(wo));
            QVERIFY2(gemalt.at(1) == zeilen.at(1), qPrintable(wo));
        }

        // Nothing in the open strip is squeezed.
        auto* streifen = a.fenster->findChild<QWidget*>(QStringLiteral("listenStreifen"));
        for (QPushButton* knopf : streifen->findChildren<QPushButton*>()) {
            if (knopf->isVisible())
                QVERIFY2(knopf->height() >= knopf->minimumSizeHint().height(),
                         qPrintable(QStringLiteral("%1: %2 px").arg(knopf->text()).arg(knopf->height())));
        }
    }

    // Ten teams of long names with the team and task strip open: the points
    // table keeps six whole rows in view, in every language, in the window
    // as it first opens on the laptop screen and maximised; whether the
    // operator opens the strip or a competition without tasks opens it at
    // the start, and again after a restart in the window as it was left.
    void sechsZeilenMitOffenemStreifen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<bool>("ohneAufgaben");
        for (const char* code : {"de", "en", "ru"}) {
            for (const bool maximiert : {false, true}) {
                for (const bool ohneAufgaben : {false, true})
                    QTest::addRow("%s, %s, %s", code, maximiert ? "maximiert" : "Startgröße",
                                  ohneAufgaben ? "offen beim Start" : "vom Bediener geöffnet")
                            << QString::fromLatin1(code) << maximiert << ohneAufgaben;
            }
        }
    }
    void sechsZeilenMitOffenemStreifen()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        QFETCH(bool, ohneAufgaben);
        Sprache katalog(sprache);
        Quizabend a(zehnTeams, ohneAufgaben ? QStringList() : neunAufgaben);
        // The window size the next start comes back to is this test's own.
        const auto vergessen = qScopeGuard([] { QSettings().clear(); });

        const auto pruefen = [&](const QString& wo) {
            if (maximiert)
                a.fenster->showMaximized();
            else
                a.fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
            if (maximiert)
                QTRY_COMPARE_WITH_TIMEOUT(a.fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size(),
                                          2000);
            auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
            for (int i = 0; i < reiter->count(); ++i)
                if (reiter->widget(i)->objectName() == QStringLiteral("wettbewerb"))
                    reiter->tabBar()->setCurrentIndex(i);
            QApplication::processEvents();
            auto* tabelle = a.fenster->findChild<QTableWidget*>(QStringLiteral("punkteTabelle"));
            auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
            auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
            auto* streifen = a.fenster->findChild<QWidget*>(QStringLiteral("listenStreifen"));
            QVERIFY(tabelle && listenKnopf && teamsListe && streifen);
            QCOMPARE(tabelle->rowCount(), 10);
            if (ohneAufgaben)
                QVERIFY2(teamsListe->isVisible(), qPrintable(wo));
            else if (!teamsListe->isVisible())
                QTest::mouseClick(listenKnopf, Qt::LeftButton);
            QApplication::processEvents();
            QVERIFY(teamsListe->isVisible());
            // The lists stay usable.
            QVERIFY2(teamsListe->viewport()->height() >= 2 * teamsListe->sizeHintForRow(0),
                     qPrintable(QStringLiteral("%1: Liste %2 px").arg(wo).arg(teamsListe->viewport()->height())));
            int ganzeZeilen = 0;
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                const QRect r = tabelle->visualRect(tabelle->model()->index(zeile, 0));
                if (r.top() >= 0 && r.bottom() < tabelle->viewport()->height())
                    ++ganzeZeilen;
            }
QVERIFY2(ganzeZeilen >= 6,
                     qPrintable(QStringLiteral("%1: %2 Zeilen; Tabelle %3 px (Kopf %4), Seite %5, Streifen %6, "
                                               "Fläche %7, Wettbewerb %8, Fenster %9")
                                        .arg(wo)
                                        .arg(ganzeZeilen)
                                        .arg(tabelle->viewport()->height())
                                        .arg(tabelle->horizontalHeader()->height())
                                        .arg(tabelle->parentWidget()->height())
                                        .arg(streifen->height())
                                        .arg(streifen->parentWidget()->height())
                                        .arg(a.fenster->findChild<WettbewerbNavigatorView*>()->height())
                                        .arg(a.fenster->height())));
            // Nothing in the open strip is squeezed.
            for (QPushButton* knopf : streifen->findChildren<QPushButton*>()) {
                if (knopf->isVisible())
                    QVERIFY2(knopf->height() >= knopf->minimumSizeHint().height(),
                             qPrintable(QStringLiteral("%1: %2 %3 px").arg(wo, knopf->text()).arg(knopf->height())));
            }
            for (QLabel* label : streifen->findChildren<QLabel*>()) {
                if (label->isVisible() && label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(QStringLiteral("%1: Hinweis %2 px").arg(wo).arg(label->height())));
            }
        };
        pruefen(QStringLiteral("erster Start"));
        if (QTest::currentTestFailed())
            return;

        // Closed as it is and started again on the same catalogue.
        a.fenster->close();
        a.fenster.reset();
        a.fenster = std::make_unique<ControlWindow>(&a.z.t.db(), &a.z.importer, &a.z.modell, &a.z.anzeigen, -1);
        pruefen(QStringLiteral("nach dem Neustart"));
    }

    // An evening's quiz of six teams and five tasks in the window maximised
    // on the laptop, with the team and task strip closed and open: every
    // header of the points table stands whole (a task's name may break
    // between its words), every column lies in view without scrolling
    // sideways, and all six teams' rows are whole, in every language.
    void abendquizGanzLesbar_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void abendquizGanzLesbar()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        const QStringList teams = {QStringLiteral("Lighthouse Keepers"),   QStringLiteral("Mustard Seed Movers"),
                                   QStringLiteral("Good Samaritans"),      QStringLiteral("Burning Bush Brigade"),
                                   QStringLiteral("Salt and Light"),       QStringLiteral("Lost Sheep")};
        const QStringList aufgaben = {QStringLiteral("Bible quiz"), QStringLiteral("Guess the hymn"),
                                      QStringLiteral("Parable charades"), QStringLiteral("Estimation question"),
                                      QStringLiteral("Final question")};
        Quizabend a(teams, aufgaben);
        a.zeigen(Quizabend::Groesse::Maximiert);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 6);
        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);

        const auto pruefen = [&](const QString& wo) {
            QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
            for (int spalte = 0; spalte < kopf->count(); ++spalte) {
                const QString ganz = tabelle->horizontalHeaderItem(spalte)->text();
                const QString gemalt = kopf->angezeigterText(spalte);
                // Broken between words, a name reads as it is written.
                QVERIFY2(QString(gemalt).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                 == QString(ganz).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                         qPrintable(QStringLiteral("%1: \"%2\" als \"%3\"").arg(wo, ganz, gemalt)));
                const QRect r(kopf->sectionViewportPosition(spalte), 0, kopf->sectionSize(spalte), kopf->height());
                QVERIFY2(r.right() < tabelle->viewport()->width(),
                         qPrintable(QStringLiteral("%1: Spalte %2 endet bei %3 von %4")
                                            .arg(wo)
                                            .arg(spalte)
                                            .arg(r.right())
                                            .arg(tabelle->viewport()->width())));
                // Its lines in the header's height.
                const int zeilen = int(gemalt.count(QLatin1Char('\n'))) + 1;
                QVERIFY2(zeilen * QFontMetrics(kopf->font()).lineSpacing() <= kopf->height(),
                         qPrintable(QStringLiteral("%1: %2 Zeilen in %3 px").arg(wo).arg(zeilen).arg(kopf->height())));
            }
            auto* namen = qobject_cast<PunkteTabellenKopf*>(tabelle->verticalHeader());
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                QCOMPARE(namen->angezeigterText(zeile), teams.at(zeile));
                const QRect r = tabelle->visualRect(a.zelle(zeile, 0));
                QVERIFY2(r.top() >= 0 && r.bottom() < tabelle->viewport()->height(),
                         qPrintable(QStringLiteral("%1: Zeile %2 bei %3..%4 von %5 px")
                                            .arg(wo)
                                            .arg(zeile)
                                            .arg(r.top())
                                            .arg(r.bottom())
                                            .arg(tabelle->viewport()->height())));
            }
        };
        pruefen(QStringLiteral("Streifen zu"));
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
        QVERIFY(listenKnopf && teamsListe && !teamsListe->isVisible());
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(teamsListe->isVisible());
        pruefen(QStringLiteral("Streifen offen"));
    }

    // The competition's questions are at least as wide as their titles, so
    // that the window system shows each title whole, in every language.
    void fragenZeigenIhrenTitelGanz_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void fragenZeigenIhrenTitelGanz()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        Quizabend a;
        a.zeigen(true);
        auto* ansicht = a.fenster->findChild<WettbewerbNavigatorView*>();
        // The target screen's question of the first start is not one of them.
        QTRY_COMPARE(a.waechter.fragen.size(), 1);
        a.waechter.fragen.clear();
        a.waechter.fragenBreiten.clear();
        for (const char* frage : {"onTeamNeu", "onAufgabeNeu", "onWettbewerbNeu", "onWettbewerbUmbenennen"})
            QVERIFY(QMetaObject::invokeMethod(ansicht, frage));
        QCOMPARE(a.waechter.fragen.size(), 4);
        for (int i = 0; i < a.waechter.fragen.size(); ++i) {
            const auto [breite, noetig] = a.waechter.fragenBreiten.at(i);
            QVERIFY2(breite >= noetig && noetig > 0,
                     qPrintable(QStringLiteral("%1: %2 von %3 px").arg(a.waechter.fragen.at(i).first).arg(breite).arg(noetig)));
        }
    }

};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    laptopMitProjektor(konfiguration.path());
    QApplication app(argc, argv);
    TstQuizplatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quizplatz.moc"
