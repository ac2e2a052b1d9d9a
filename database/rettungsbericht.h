#pragma once

#include "database/rettungskopie.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What a rescue tells of each table, in the order the tables were first
// met: only tables with something to tell are told.
class Rettungsbericht
{
public:
    Rettungskopie::Tabelle& tabelle(const QString& name);
    QList<Rettungskopie::Tabelle> zuErzaehlen() const;

private:
    QHash<QString, Rettungskopie::Tabelle> tabellen;
    QStringList reihe;
};
