// Ten teams of long names with the team and task strip open: six whole rows
// of the points table in view, opened by the operator or at the start.

#include "quizplatzwelt.h"

class TstQuizstreifen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { laptopTestBeginnen(QStringLiteral("tst_quizstreifen")); }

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
};

int main(int argc, char** argv)
{
    return aufDemLaptopAusfuehren<TstQuizstreifen>(argc, argv);
}

#include "tst_quizstreifen.moc"
