#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Quellzeugnisse;
class Rettungsluecken;
class Rettungsquelle;
class Rettungsschema;
class Rettungsziel;

// The rows the damaged file gives. Those SQLite reads on the leaves a
// table's tree reaches where its parents' keys put them go into their
// table; what SQLite reads elsewhere (on a lost page, another page written
// in its place, a record whose chain breaks) goes to the lost-and-found,
// and the ranges it could not read are the table's gaps. The rows of the
// leaves no tree reaches go into the one table that lost the range of
// their id and whose indexes name them with their values, never by their
// number of columns or their id alone; else to the lost-and-found. A leaf
// of a full-text index's own table that lost its pages is left behind: the
// index is built anew.
class Dateizeilen
{
public:
    Dateizeilen(Rettungsquelle& quelle, const Rettungsschema& schema, Quellzeugnisse& zeugnisse,
                Rettungsluecken& luecken, Rettungsziel& ziel);

    // The rows of `tabelle` on the leaves its tree reaches.
    bool uebernehmen(const QString& tabelle);
    // The rows of the leaves no tree reaches, once every table is read.
    bool waisenEinordnen();

private:
    QString waisenTabelle(qint64 rowid, const QList<QVariant>& felder);
    bool abgeleitet(qint64 rowid, const QList<QVariant>& felder);
    bool waiseEinordnen(qint64 rowid, const QList<QVariant>& felder);

    Rettungsquelle& quelle;
    const Rettungsschema& schema;
    Quellzeugnisse& zeugnisse;
    Rettungsluecken& luecken;
    Rettungsziel& ziel;
};
