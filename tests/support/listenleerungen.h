#pragma once

// How often the Bible tab's book, chapter and verse lists were emptied (their
// models reset) since this object was made: a list filled again for a jump
// that did not change its content. The tab's tables run each case with the
// chapter strip and with whole chapters.

#include <QAbstractItemModel>
#include <QList>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

struct Listenleerungen
{
    explicit Listenleerungen(QWidget& tab)
        : buecher(modell(tab, "buchListe"), &QAbstractItemModel::modelReset)
        , kapitel(modell(tab, "kapitelListe"), &QAbstractItemModel::modelReset)
        , verse(modell(tab, "versListe"), &QAbstractItemModel::modelReset)
    {
    }
    static QAbstractItemModel* modell(QWidget& tab, const char* name)
    {
        return tab.findChild<QListWidget*>(QLatin1String(name))->model();
    }
    // The emptyings of the book, the chapter and the verse list, in that order.
    QList<int> anzahlen() const { return {int(buecher.count()), int(kapitel.count()), int(verse.count())}; }
    QSignalSpy buecher;
    QSignalSpy kapitel;
    QSignalSpy verse;
};

// A row of such a table: named "strip: <name>" or "chapter: <name>", its first
// column (a bool) whether the tab shows the chapter strip.
inline QTestData& streifenZeile(bool streifen, const char* name)
{
    return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(streifen ? "strip" : "chapter"),
                                                                  QLatin1String(name))))
           << streifen;
}
