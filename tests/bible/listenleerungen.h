#pragma once

// How often the Bible tab's book, chapter and verse lists were emptied (their
// models reset) since this object was made: a list filled again for a jump
// that did not change its content.

#include <QAbstractItemModel>
#include <QListWidget>
#include <QSignalSpy>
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
    QSignalSpy buecher;
    QSignalSpy kapitel;
    QSignalSpy verse;
};
