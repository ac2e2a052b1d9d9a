// A Russian quiz evening on the laptop: nine tasks, pairs of them alike in
// their first letters, beside ten teams of long names, every header telling
// its task apart and every team name whole.

#include "quizplatzwelt.h"

class TstQuizrussisch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { laptopTestBeginnen(QStringLiteral("tst_quizrussisch")); }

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
};

int main(int argc, char** argv)
{
    return aufDemLaptopAusfuehren<TstQuizrussisch>(argc, argv);
}

#include "tst_quizrussisch.moc"
