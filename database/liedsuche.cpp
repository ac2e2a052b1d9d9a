// Song categories and the full-text search over all songbooks.
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "songs/liedkategorie.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Cuts the hits after grouping and sorting, so a broad term gives the first 200 songs by title,
// and the caller gets no sign that more matched.
constexpr int maxSuchtreffer = 200;

} // namespace

// A negative book id means all songbooks. DISTINCT tells upper from lower case while the sort
// ignores it, so "Lob" and "lob" both come back, side by side.
QStringList Database::liedKategorienLaden(int liederbuchId, QString* fehler)
{
    QStringList kategorien;
    QString sql = QStringLiteral("SELECT DISTINCT kategorie FROM lied WHERE kategorie IS NOT NULL AND kategorie != '' ");
    sql += liederbuchId >= 0 ? QStringLiteral("AND liederbuch_id = :buch ORDER BY kategorie COLLATE NOCASE ASC")
                             : QStringLiteral("ORDER BY kategorie COLLATE NOCASE ASC");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    // Must repeat the test that chose the SQL: the :buch placeholder exists in the one-book
    // statement only.
    if (liederbuchId >= 0)
        q.bindValue(QStringLiteral(":buch"), liederbuchId);
    if (!ausfuehren(q, fehler))
        return kategorien;
    while (q.next()) {
        const QString kategorie = q.value(0).toString();
        if (!istUnbrauchbareKategorie(kategorie))
            kategorien.append(kategorie);
    }
    return kategorien;
}

QStringList Database::liedKategorienAlleLaden(QString* fehler)
{
    return liedKategorienLaden(-1, fehler);
}

QList<LiedSucheErgebnis> Database::liederVolltextSuchen(const QString& suchbegriff, bool nachKategorie,
                                                        const QString& kategorie, QString* fehler)
{
    QList<LiedSucheErgebnis> treffer;
    const QString begriff = suchbegriff.trimmed();
    // A blank term would become the pattern "%%", which matches every title.
    if (begriff.isEmpty())
        return treffer;

    // A song is a hit by its title, any section's text or its number written
    // out; the join keeps only matching sections, so one of them is reported.
    QString sql = QStringLiteral(
        "SELECT l.id, l.titel, lb.id, lb.titel, la.text, l.nummer FROM lied l "
        "JOIN liederbuch lb ON l.liederbuch_id = lb.id "
        "LEFT JOIN lied_abschnitt la ON la.lied_id = l.id AND la.text LIKE :suchbegriff1 "
        "WHERE (l.titel LIKE :suchbegriff2 OR la.text IS NOT NULL OR CAST(l.nummer AS TEXT) LIKE :suchbegriff3)");
    // Three cases: without nachKategorie no filter applies; with a category the song's must be
    // equal; with an empty one only songs that have no category are found.
    const bool kategorieBinden = nachKategorie && !kategorie.isEmpty();
    if (nachKategorie) {
        sql += kategorieBinden ? QStringLiteral(" AND l.kategorie = :kategorie")
                               : QStringLiteral(" AND (l.kategorie IS NULL OR l.kategorie = '')");
    }
    sql += QStringLiteral(" GROUP BY l.id ORDER BY l.titel LIMIT %1").arg(maxSuchtreffer);

    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    // "Gnade" becomes "%Gnade%", and "12" also finds number 112. SQLite's LIKE ignores case for
    // ASCII letters only, so "ö" does not find "Ö".
    const QString muster = QStringLiteral("%%1%").arg(begriff);
    q.bindValue(QStringLiteral(":suchbegriff1"), muster);
    q.bindValue(QStringLiteral(":suchbegriff2"), muster);
    q.bindValue(QStringLiteral(":suchbegriff3"), muster);
    if (kategorieBinden)
        q.bindValue(QStringLiteral(":kategorie"), kategorie);
    if (!ausfuehren(q, fehler))
        return treffer;
    while (q.next()) {
        LiedSucheErgebnis e;
        e.liedId = q.value(0).toInt();
        e.liedTitel = q.value(1).toString();
        e.liederbuchId = q.value(2).toInt();
        e.liederbuchTitel = q.value(3).toString();
        e.abschnittText = q.value(4).toString();
        // toInt() would turn a NULL number into 0, which could pass for a real one.
        e.nummer = q.value(5).isNull() ? -1 : q.value(5).toInt();
        treffer.append(e);
    }
    return treffer;
}
