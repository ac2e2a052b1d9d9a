/*
 * Composes a row for a lost one from what the table itself declares, without writing anything. The
 * columns are read from the database, one text column is chosen to carry the visible name, and
 * each column is then given a known value, that name, an empty text or its default. If a demanded
 * value cannot be supplied, no row is given at all.
 */
#include "database/stellvertreter.h"
#include "database/sqlbezeichner.h"

#include <QSqlQuery>

namespace {

// The macro around the texts only marks them for translation; the language is applied when `name`
// passes them to `tr`, not when this table is built.
struct Wort
{
    const char* tabelle;
    const char* text;
};

// The kinds of rows other rows refer to, as the user knows them.
constexpr Wort worte[] = {
        {"liederbuch", QT_TRANSLATE_NOOP("Stellvertreter", "Liederbuch %1 – Name nicht mehr lesbar")},
        {"lied", QT_TRANSLATE_NOOP("Stellvertreter", "Lied %1 – Titel nicht mehr lesbar")},
        {"tag", QT_TRANSLATE_NOOP("Stellvertreter", "Schlagwort %1 – Name nicht mehr lesbar")},
        {"bibeltext_werk", QT_TRANSLATE_NOOP("Stellvertreter", "Übersetzung %1 – Name nicht mehr lesbar")},
        {"buch", QT_TRANSLATE_NOOP("Stellvertreter", "Buch %1 – Name nicht mehr lesbar")},
        {"playlist", QT_TRANSLATE_NOOP("Stellvertreter", "Playlist %1 – Name nicht mehr lesbar")},
        {"medienobjekt", QT_TRANSLATE_NOOP("Stellvertreter", "Medium %1 – Titel nicht mehr lesbar")},
        {"medienordner", QT_TRANSLATE_NOOP("Stellvertreter", "Ordner %1 – Name nicht mehr lesbar")},
        {"vermeldung", QT_TRANSLATE_NOOP("Stellvertreter", "Vermeldung %1 – Titel nicht mehr lesbar")},
};
// Used for any table not listed above, so `name` has an answer for every table.
const char* const sonstiges = QT_TRANSLATE_NOOP("Stellvertreter", "Eintrag %1 – Name nicht mehr lesbar");

struct Spalte
{
    QString name; // lower case
    bool text = false;
    bool verlangt = false; // NOT NULL without a default
};

// The list is empty when the query fails or the table does not exist; `zeile` takes that as no
// row. `schluessel` is filled only for a key of exactly one column.
QList<Spalte> spaltenVon(const QSqlDatabase& db, const QString& tabelle, QString& schluessel)
{
    QList<Spalte> spalten;
    QSqlQuery q(db);
    int schluesselteile = 0;
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Sqlbezeichner::bezeichner(tabelle)))) {
        while (q.next()) {
            Spalte s;
            s.name = q.value(1).toString().toLower();
            const QString typ = q.value(2).toString().toUpper();
            // SQLite's rule of a column's text affinity.
            s.text = typ.contains(QLatin1String("CHAR")) || typ.contains(QLatin1String("CLOB"))
                     || typ.contains(QLatin1String("TEXT"));
            // Fields 3 and 4 of `table_info` are the NOT NULL flag and the default, which is null
            // where none is declared.
            s.verlangt = q.value(3).toInt() != 0 && q.value(4).isNull();
            // Field 5 is 0 for a column outside the primary key, else its position in the key,
            // counted from 1.
            if (q.value(5).toInt() > 0) {
                ++schluesselteile;
                schluessel = s.name;
            }
            spalten << s;
        }
    }
    // With a key of two columns the count is 2 and the name is cleared, so `zeile` treats both
    // like other columns instead of leaving one out.
    if (schluesselteile != 1)
        schluessel.clear();
    return spalten;
}

} // namespace

QString Stellvertreter::name(const QString& tabelle, qint64 id)
{
    for (const Wort& w : worte) {
        if (tabelle == QLatin1String(w.tabelle))
            return tr(w.text).arg(id);
    }
    return tr(sonstiges).arg(id);
}

// Without `stellvertretend` neither a name nor empty texts are made up: a demanded column then
// needs a value in `bekannt`.
std::optional<Stellvertreter::Zeile> Stellvertreter::zeile(const QSqlDatabase& db, const QString& tabelle,
                                                           const QHash<QString, QVariant>& bekannt, qint64 id,
                                                           bool stellvertretend)
{
    QString schluessel;
    const QList<Spalte> spalten = spaltenVon(db, tabelle, schluessel);
    if (spalten.isEmpty())
        return std::nullopt;
    // The name goes into the title or name, else the first text the table demands.
    int namensspalte = -1;
    // A title or name that is already known is not chosen, so its real value is kept. Where both
    // are free, the column declared first gets the name.
    for (int i = 0; stellvertretend && i < spalten.size() && namensspalte < 0; ++i) {
        const Spalte& s = spalten.at(i);
        if (s.text && !bekannt.contains(s.name)
            && (s.name == QLatin1String("titel") || s.name == QLatin1String("name")))
            namensspalte = i;
    }
    // Runs only if the first search found nothing, because its condition requires `namensspalte`
    // to be still negative.
    for (int i = 0; stellvertretend && i < spalten.size() && namensspalte < 0; ++i) {
        const Spalte& s = spalten.at(i);
        if (s.text && s.verlangt && !bekannt.contains(s.name))
            namensspalte = i;
    }
    Zeile z;
    for (int i = 0; i < spalten.size(); ++i) {
        const Spalte& s = spalten.at(i);
        // The row id is left to the caller, who has to write the row under `id` itself.
        if (s.name == schluessel)
            continue;
        QVariant wert;
        if (bekannt.contains(s.name))
            wert = bekannt.value(s.name);
        else if (i == namensspalte)
            wert = name(tabelle, id);
        else if (stellvertretend && s.verlangt && s.text)
            wert = QString(QLatin1String(""));
        else if (s.verlangt)
            return std::nullopt;
        else
            continue;
        // Both lists grow together, so a value belongs to the column at the same position.
        z.spalten << s.name;
        z.werte << wert;
    }
    return z;
}
