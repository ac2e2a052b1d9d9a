#pragma once

// What the tests of the competition's points table and task strip on the
// laptop share (tst_quiz*): readers of the table's columns and headers, and
// the table of task headers at every window size, run by two programs.

#include "bedienplatzwelt.h"

#include <algorithm>
#include <initializer_list>

// The table scrolls sideways only where its task columns cannot all stand
// beside the names, the points and the bonus buttons at the least width
// that tells a task: its first letter and its points whole, painted bold as
// in the current column (in the section's padding too), and the state of a
// cell. Then every task column has that width. Empty when so, else what is
// wrong.
// The width a task column keeps so that its header tells its task apart:
// the start of its name that no other task shares (beyond a blank, the next
// word's first letter), painted bold, with "…" where it is cut.
inline int unterscheidendeBreite(PunkteTabellenKopf* kopf, const QString& name, const QStringList& alle)
{
    const int noetig = PunkteTabellenKopf::eigenerAnfang(name, alle);
    if (noetig >= name.size())
        return kopf->engsteBreiteFuer(name);
    return kopf->breiteFuer(name.left(noetig) + QChar(0x2026));
}

inline QStringList aufgabenNamen(QTableWidget* tabelle)
{
    QStringList namen;
    for (int spalte = 1; spalte <= tabelle->columnCount() - 2; ++spalte)
        namen << tabelle->horizontalHeaderItem(spalte)->text().section(QLatin1Char('\n'), 0, 0);
    return namen;
}

inline QString scrolltNurWennNoetig(QTableWidget* tabelle)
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
inline QStringList gemalteNamen(QTableWidget* tabelle, PunkteTabellenKopf* namen, int zeile)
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

// The task headers share the table's width by what they need: a header
// is shortened only where no other task column has room to spare, and
// a column never gets less than the equal share, or its whole header
// where that is less. Where a name is cut, its tool tip names it
// whole, and every header keeps its first letter and its points. The
// table scrolls sideways only where the columns at that least width do
// not fit. Three to twelve tasks, Russian task names being long; the
// window at its smallest, as first opened and maximised on the laptop,
// and maximised on a 1920 x 1080 screen, in every interface language. The
// rows of the window sizes `auswahl`.
inline void aufgabenkoepfeZeilen(std::initializer_list<Quizabend::Groesse> auswahl)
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
            if (std::find(auswahl.begin(), auswahl.end(), art) == auswahl.end())
                continue;
            for (const auto& [satz, aufgaben] : saetze) {
                QTest::addRow("%s, %s, %s Aufgaben", code, groesse, satz)
                        << QString::fromLatin1(code) << static_cast<int>(art) << aufgaben;
            }
        }
    }
}

inline void aufgabenkoepfePruefen()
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
