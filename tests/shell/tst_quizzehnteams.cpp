// Ten teams and nine tasks on the laptop at every operator scale: every
// team name readable and every button of its row reachable.

#include "quizplatzwelt.h"

class TstQuizzehnteams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { laptopTestBeginnen(QStringLiteral("tst_quizzehnteams")); }

    // Ten teams and nine tasks on the laptop, in every language of the
    // interface and at the smallest and largest operator scale: every team
    // name shows its first twelve characters (or the whole name), the task
    // columns giving way first, and every "+" and "−" lies inside the table
    // once its row is scrolled to, without a splitter moved; maximised also
    // with the team and task lists open.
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
};

int main(int argc, char** argv)
{
    return aufDemLaptopAusfuehren<TstQuizzehnteams>(argc, argv);
}

#include "tst_quizzehnteams.moc"
