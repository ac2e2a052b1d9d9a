// The competition's points table and task strip in the control window on a
// laptop with a projector (1280 x 720 operator screen, 1920 x 1080
// projector): every team and every task column readable and reachable at
// every window size and in every language, clicks landing on the team under
// the pointer. The task headers' share of the width (tst_quizaufgabenkoepfe,
// tst_quizaufgabenkoepfemaximiert), the Russian evening (tst_quizrussisch),
// ten teams at every operator scale (tst_quizzehnteams) and six whole rows
// with the strip open (tst_quizstreifen) are programs of their own.

#include "quizplatzwelt.h"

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
    return aufDemLaptopAusfuehren<TstQuizplatz>(argc, argv);
}

#include "tst_quizplatz.moc"
