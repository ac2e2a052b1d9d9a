/*
 * Reads the rows set aside in the lost-and-found table, describes them in words for the operator,
 * and puts them back, discards them or exports them as JSON. `lesen` is the centre: it turns one
 * stored row into an `Eintrag`, pairing the stored values with the table's present columns, and
 * `liste`, `zuruecklegen` and `exportieren` build on it. Names and missing parents are worked out
 * from the schema as SQLite reports it, through `spaltenVon` and `verweiseVon`. The methods share
 * one connection; when it is opened read-only, listing and export still work, while `zuruecklegen`
 * and `verwerfen` refuse.
 */
#include "app/fundbuerobestand.h"

#include "database/fundbuero.h"
#include "database/sqlbezeichner.h"
#include "database/sqlitehandle.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <algorithm>

#include <sqlite3.h>

using Sqlbezeichner::bezeichner;

namespace {

// The columns that name a row to the operator, best first: a picture by
// its file, a song by its title, a keyword or playlist by its name.
const char* const namensspalten[] = {"dateipfad", "titel", "name", "label", "bezeichnung", "pfad", "text"};

// Folds line breaks and runs of blanks into single blanks before measuring, so the result fits on
// one line of at most 80 characters: 80 stay as they are, 81 become the first 79 and an ellipsis.
QString kurz(const QString& text)
{
    const QString eine = text.simplified();
    return eine.size() > 80 ? eine.left(79) + QChar(0x2026) : eine;
}

// The two path columns are reduced to the file name. A path ending in a slash has no file name, so
// the whole path is returned rather than an empty name.
QString benannt(const QString& spalte, const QVariant& wert)
{
    const QString text = wert.toString();
    if (spalte == QLatin1String("dateipfad") || spalte == QLatin1String("pfad"))
        return QFileInfo(text).fileName().isEmpty() ? text : QFileInfo(text).fileName();
    return kurz(text);
}

// A name in the quotation marks of the interface language.
QString inAnfuehrung(const QString& name)
{
    return Fundbuerobestand::tr("„%1“").arg(name);
}

// Turns the stored reason code into a sentence in the interface language. A code not listed here
// is returned unchanged, so the operator still sees something.
QString grundInWorten(const QString& grund)
{
    if (grund == Fundbuero::grundUngewiss)
        return Fundbuerobestand::tr("Eine Sicherung enthielt ihn noch, die beschädigte Datenbank nicht mehr: "
                                    "Vermutlich haben Sie ihn gelöscht.");
    if (grund == Fundbuero::grundVerweis)
        return Fundbuerobestand::tr("Das, wozu er gehört, fehlte in der geretteten Kopie.");
    if (grund == Fundbuero::grundIndex)
        return Fundbuerobestand::tr("Das Verzeichnis (Index) seiner Liste kannte ihn nicht oder anders.");
    if (grund == Fundbuero::grundRegel)
        return Fundbuerobestand::tr("Ein gleicher Eintrag stand schon in seiner Liste.");
    if (grund == Fundbuero::grundBeschaedigt)
        return Fundbuerobestand::tr("Er stand auf einem beschädigten Teil der Datei.");
    if (grund == Fundbuero::grundFremdeSeite)
        return Fundbuerobestand::tr("Er stand auf einem Teil der Datei, der zu einer anderen Liste gehört.");
    if (grund == Fundbuero::grundOhneTabelle)
        return Fundbuerobestand::tr("Er stand auf einem Teil der Datei, den keine Liste mehr erreichte.");
    return grund;
}

QString mitGrossemAnfang(QString text)
{
    // Writing to index 0 of an empty string is not allowed, hence the check.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

// SQLite keeps foreign key enforcement per connection, so it has to be switched on here.
// `zuruecklegen` relies on it to have an insert without its parent rejected.
Fundbuerobestand::Fundbuerobestand(const QString& pfad, bool nurLesen)
    : verbindung(std::make_unique<Dateiverbindung>(pfad, nurLesen))
    , lesend(nurLesen)
{
    // A row put back is held to its table's references like every other.
    if (verbindung->offen())
        QSqlQuery(verbindung->db()).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

Fundbuerobestand::~Fundbuerobestand() = default;

bool Fundbuerobestand::offen() const
{
    return verbindung->offen();
}

// SQLite answers table_xinfo for an unknown table with no rows and no error, so an empty list also
// means that the table does not exist; `zuruecklegen` uses it that way.
QStringList Fundbuerobestand::spaltenVon(const QString& tabelle) const
{
    // As the lost-and-found keeps them: the columns SELECT * names.
    QStringList spalten;
    if (tabelle.isEmpty())
        return spalten;
    QSqlQuery q(verbindung->db());
    if (!q.exec(QStringLiteral("PRAGMA table_xinfo(%1)").arg(bezeichner(tabelle))))
        return spalten;
    while (q.next()) {
        // Field 6 is the hidden flag. The value 1 marks a hidden column of a virtual table, which
        // SELECT * leaves out; generated columns carry 2 or 3 and are kept.
        if (q.value(6).toInt() != 1)
            spalten << q.value(1).toString();
    }
    return spalten;
}

// Gathers the rows of foreign_key_list into one `Verweis` per reference. A reference over two
// columns arrives as two rows with the same id and ends up with two entries in `von` and two in
// `nach`, matched by position.
QList<Fundbuerobestand::Verweis> Fundbuerobestand::verweiseVon(const QString& tabelle) const
{
    QList<Verweis> verweise;
    QSqlQuery q(verbindung->db());
    if (tabelle.isEmpty() || !q.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(bezeichner(tabelle))))
        return verweise;
    // SQLite numbers the references from 0, so -1 makes the first row open a new `Verweis`;
    // without that, `last()` below would be called on an empty list.
    int letzte = -1;
    // SQLite lists them from the last declared; the operator reads them in
    // the order of the table's columns.
    while (q.next()) {
        if (q.value(0).toInt() != letzte) {
            letzte = q.value(0).toInt();
            verweise.append(Verweis{q.value(2).toString(), {}, {}});
        }
        verweise.last().von << q.value(3).toString();
        // A reference without its parent's column names the parent's key.
        verweise.last().nach << (q.value(4).isNull() ? QStringLiteral("rowid") : q.value(4).toString());
    }
    const QStringList spalten = spaltenVon(tabelle);
    // The position of a reference's first child column decides its place.
    std::stable_sort(verweise.begin(), verweise.end(), [&spalten](const Verweis& a, const Verweis& b) {
        return spalten.indexOf(a.von.value(0)) < spalten.indexOf(b.von.value(0));
    });
    return verweise;
}

// Collects the row's values for the child columns of the reference, in the order of `von`. A
// result is either complete or empty: with two child columns of which one is null, one value is
// found, 1 differs from 2, and the list is cleared. The same happens when `spalten` is empty or
// lacks a column.
QList<QVariant> Fundbuerobestand::schluesselVon(const Verweis& v, const QStringList& spalten,
                                                const QList<QVariant>& werte)
{
    QList<QVariant> schluessel;
    for (const QString& von : v.von) {
        const qsizetype i = spalten.indexOf(von);
        if (i >= 0 && i < werte.size() && !werte.at(i).isNull())
            schluessel << werte.at(i);
    }
    // A reference with an empty column refers to nothing.
    if (schluessel.size() != v.von.size())
        schluessel.clear();
    return schluessel;
}

// Returns the query prepared but not yet executed; the caller runs it. Column and table names
// cannot be bound as parameters and are therefore quoted with `bezeichner`. `schluessel` must hold
// one value per column in `nach`, in that order, as a non-empty result of `schluesselVon` does.
// With an empty `spalte` the query only tests whether the parent exists.
QSqlQuery Fundbuerobestand::elternSuchen(const Verweis& v, const QString& spalte,
                                         const QList<QVariant>& schluessel) const
{
    QStringList bedingungen;
    for (const QString& nach : v.nach)
        bedingungen << bezeichner(nach) + QStringLiteral(" = ?");
    QSqlQuery q(verbindung->db());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(spalte.isEmpty() ? QStringLiteral("1") : bezeichner(spalte), bezeichner(v.eltern),
                           bedingungen.join(QStringLiteral(" AND "))));
    for (const QVariant& s : schluessel)
        q.addBindValue(s);
    return q;
}

QString Fundbuerobestand::elternName(const Verweis& v, const QList<QVariant>& schluessel) const
{
    const Datenart::Art art = Datenart::art(v.eltern);
    const QString kind = mitGrossemAnfang(Datenart::anzahl(art, 1));
    const QStringList spalten = spaltenVon(v.eltern);
    QString spalte;
    // The first name column the parent table has is used; if it has none, the parent is given by
    // its number. A key of two values such as 3 and 7 is shown as "3/7".
    for (const char* name : namensspalten) {
        if (spalten.contains(QLatin1String(name))) {
            spalte = QLatin1String(name);
            break;
        }
    }
    QSqlQuery q = elternSuchen(v, spalte, schluessel);
    QStringList nummern;
    for (const QVariant& s : schluessel)
        nummern << s.toString();
    if (q.exec() && q.next())
        return spalte.isEmpty() ? tr("%1 Nr. %2").arg(kind, nummern.join(QLatin1Char('/')))
                                : QStringLiteral("%1 %2").arg(kind, inAnfuehrung(benannt(spalte, q.value(0))));
    return tr("%1 Nr. %2 (fehlt)").arg(kind, nummern.join(QLatin1Char('/')));
}

// Tries three descriptions in turn: the row's own name, the names of the parents it refers to, and
// finally its raw values. When `spalten` is empty because the values no longer fit the table, the
// first two find nothing and the raw values are used.
QString Fundbuerobestand::bezeichnen(const QString& tabelle, const QStringList& spalten,
                                     const QList<QVariant>& werte) const
{
    for (const char* name : namensspalten) {
        const qsizetype i = spalten.indexOf(QLatin1String(name));
        // An empty or null name column is passed over, so a row without a title can still be named
        // by a later column in the list.
        if (i >= 0 && i < werte.size() && !werte.at(i).isNull() && !werte.at(i).toString().isEmpty())
            return inAnfuehrung(benannt(spalten.at(i), werte.at(i)));
    }
    // A link names what it links: the picture and the keyword.
    QStringList teile;
    for (const Verweis& v : verweiseVon(tabelle)) {
        const QList<QVariant> schluessel = schluesselVon(v, spalten, werte);
        if (!schluessel.isEmpty())
            teile << elternName(v, schluessel);
    }
    if (!teile.isEmpty())
        return teile.join(QStringLiteral(" · "));
    // Each value is shortened on its own and the joined text once more, so even a row with many
    // columns stays within 80 characters. The values 1, null and 7 give "1, –, 7".
    QStringList roh;
    for (const QVariant& w : werte)
        roh << (w.isNull() ? QStringLiteral("–") : kurz(w.toString()));
    return kurz(roh.join(QStringLiteral(", ")));
}

// Names the parents this row refers to that are not in the database, or returns an empty text if
// none was found missing. References with an empty column are skipped, since they need no parent.
QString Fundbuerobestand::fehlendeEltern(const QString& tabelle, const QStringList& spalten,
                                         const QList<QVariant>& werte) const
{
    QStringList fehlend;
    for (const Verweis& v : verweiseVon(tabelle)) {
        const QList<QVariant> schluessel = schluesselVon(v, spalten, werte);
        if (schluessel.isEmpty())
            continue;
        QSqlQuery q = elternSuchen(v, QString(), schluessel);
        // Only a query that ran and found no row counts as a missing parent. If the query itself
        // fails, nothing is reported here and the insert in `zuruecklegen` decides.
        if (q.exec() && !q.next())
            fehlend << elternName(v, schluessel);
    }
    return fehlend.join(QStringLiteral(", "));
}

// If the row is not found, the entry is returned as constructed; callers recognise this by an `id`
// of 0.
Fundbuerobestand::Eintrag Fundbuerobestand::lesen(qint64 id) const
{
    Eintrag e;
    QSqlQuery q(verbindung->db());
    q.prepare(QStringLiteral("SELECT id, tabelle, zeile, grund, werte FROM %1 WHERE id = ?").arg(Fundbuero::tabelle));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return e;
    e.id = q.value(0).toLongLong();
    e.tabelle = q.value(1).toString();
    e.zeile = q.value(2).toLongLong();
    e.art = Datenart::art(e.tabelle);
    e.artText = mitGrossemAnfang(Datenart::anzahl(e.art, 1));
    e.grund = grundInWorten(q.value(3).toString());
    e.werte = Fundbuero::ausText(q.value(4).toString(), &e.lesbar);
    // The values are matched to the table's current columns by position, which makes sense only if
    // the counts agree. If four values were stored and the table now has five columns, `spalten`
    // stays empty: `zuruecklegen` then refuses the entry and `exportieren` numbers its values.
    const QStringList spalten = spaltenVon(e.tabelle);
    if (spalten.size() == e.werte.size())
        e.spalten = spalten;
    e.bezeichnung = bezeichnen(e.tabelle, e.spalten, e.werte);
    return e;
}

QList<Fundbuerobestand::Eintrag> Fundbuerobestand::liste() const
{
    QList<Eintrag> eintraege;
    // The ids are collected first and the query is finished before `lesen` runs its own queries on
    // the same connection.
    QList<qint64> ids;
    QSqlQuery q(verbindung->db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(Fundbuero::tabelle)))
        return eintraege; // no lost-and-found at all
    while (q.next())
        ids << q.value(0).toLongLong();
    q.finish();
    for (const qint64 id : std::as_const(ids))
        eintraege << lesen(id);
    return eintraege;
}

// The checks run before anything is written, so the usual obstacles get a precise explanation.
// After that, the insert into the original table and the removal from the lost-and-found happen
// together or not at all.
Fundbuerobestand::Ergebnis Fundbuerobestand::zuruecklegen(qint64 id)
{
    const Eintrag e = lesen(id);
    if (e.id == 0)
        return {false, tr("Dieser Eintrag liegt nicht mehr im Fundbüro.")};
    if (lesend)
        return {false, tr("Diese Kopie wird noch nicht benutzt; zurücklegen können Sie erst, wenn Lumenvia mit ihr "
                          "gestartet ist.")};
    if (e.tabelle.isEmpty() || spaltenVon(e.tabelle).isEmpty())
        return {false, tr("Lumenvia weiß nicht, in welche Liste dieser Eintrag gehört.")};
    if (!e.lesbar || e.spalten.isEmpty())
        return {false, tr("Die Liste hat sich seit dem Ablegen verändert; der Eintrag passt nicht mehr hinein.")};
    const QString fehlt = fehlendeEltern(e.tabelle, e.spalten, e.werte);
    if (!fehlt.isEmpty())
        return {false, tr("Es fehlt, wozu er gehört: %1. Legen Sie zuerst das zurück.").arg(fehlt)};

    // The savepoint ties the insert and the delete together. Without it, a failure between them
    // could leave the row in both places.
    QSqlDatabase db = verbindung->db();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SAVEPOINT zuruecklegen")))
        return {false, tr("Die Datenbank nahm ihn nicht an: %1").arg(q.lastError().text())};
    QStringList spalten;
    for (const QString& s : e.spalten)
        spalten << bezeichner(s);
    // Values are bound in column order with one placeholder per column, "?,?,?" for three. `lesen`
    // fills `spalten` only when its size equals that of `werte`, so the two match here.
    QSqlQuery einfuegen(db);
    einfuegen.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(bezeichner(e.tabelle), spalten.join(QLatin1Char(',')),
                                   QStringList(spalten.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (const QVariant& w : e.werte)
        einfuegen.addBindValue(w);
    // The error code has to be fetched directly after this call, because the DELETE further down
    // runs on the same connection and would replace it.
    bool ok = einfuegen.exec();
    // The reason by SQLite's extended result code, never by its words.
    const int code = ok ? SQLITE_OK : sqlite3_extended_errcode(Sqlitehandle::von(db));
    const QString treiber = einfuegen.lastError().text();
    QSqlQuery weg(db);
    weg.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(Fundbuero::tabelle));
    weg.addBindValue(id);
    // The entry is removed only if the insert succeeded; otherwise it stays in the lost-and-found.
    ok = ok && weg.exec();
    // The result of RELEASE counts too: for an outermost savepoint it is the commit, which can
    // still fail.
    if (ok && QSqlQuery(db).exec(QStringLiteral("RELEASE zuruecklegen")))
        return {true, QString()};
    // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it closes
    // it, so that no transaction remains pending on the connection.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO zuruecklegen"));
    QSqlQuery(db).exec(QStringLiteral("RELEASE zuruecklegen"));
    qWarning().noquote() << "Fundbüro: Zeile" << id << "nicht zurückgelegt:" << treiber;
    switch (code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_ROWID:
        return {false, tr("In der Liste steht schon ein Eintrag mit derselben Nummer oder demselben Namen.")};
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return {false, tr("Es fehlt, wozu er gehört. Legen Sie zuerst das zurück.")};
    case SQLITE_FULL:
        return {false, tr("Auf dem Datenträger ist kein Platz mehr.")};
    default:
        break;
    }
    // The low byte of an extended code is the primary code. A NOT NULL violation, for example, is
    // 1299, and 1299 & 0xff is 19, SQLITE_CONSTRAINT; this catches the constraint kinds not listed
    // above.
    if ((code & 0xff) == SQLITE_CONSTRAINT)
        return {false, tr("Er verletzt eine Regel der Liste.")};
    return {false, tr("Die Datenbank nahm ihn nicht an: %1").arg(treiber)};
}

Fundbuerobestand::Ergebnis Fundbuerobestand::verwerfen(qint64 id)
{
    if (lesend)
        return {false, tr("Diese Kopie wird noch nicht benutzt; verwerfen können Sie erst, wenn Lumenvia mit ihr "
                          "gestartet ist.")};
    QSqlQuery q(verbindung->db());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(Fundbuero::tabelle));
    q.addBindValue(id);
    if (!q.exec())
        return {false, tr("Die Datenbank nahm die Änderung nicht an: %1").arg(q.lastError().text())};
    // A DELETE that matches no row still succeeds in SQL, so the number of affected rows is what
    // shows that the entry was already gone.
    if (q.numRowsAffected() != 1)
        return {false, tr("Dieser Eintrag liegt nicht mehr im Fundbüro.")};
    return {true, QString()};
}

// Ids that no longer exist are skipped, so the array can hold fewer objects than `ids` has
// entries. An empty selection gives an empty array.
QByteArray Fundbuerobestand::exportieren(const QList<qint64>& ids) const
{
    QJsonArray feld;
    for (const qint64 id : ids) {
        const Eintrag e = lesen(id);
        if (e.id == 0)
            continue;
        QJsonObject werte;
        for (qsizetype i = 0; i < e.werte.size(); ++i) {
            // Values without a matching column name are keyed by their position counted from 1, so
            // an entry that no longer fits its table can still be exported in full.
            const QString name = i < e.spalten.size() ? e.spalten.at(i) : QString::number(i + 1);
            // The type decides the JSON form. A blob becomes an object with base64 text, which
            // keeps it distinct from an ordinary string: the bytes 01 02 give {"blob": "AQI="}.
            // Integers are passed as 64-bit values rather than through a double, which would lose
            // digits beyond 2^53.
            const QVariant& w = e.werte.at(i);
            if (w.isNull())
                werte.insert(name, QJsonValue::Null);
            else if (w.typeId() == QMetaType::QByteArray)
                werte.insert(name, QJsonObject{{QStringLiteral("blob"), QString::fromLatin1(w.toByteArray().toBase64())}});
            else if (w.typeId() == QMetaType::LongLong)
                werte.insert(name, QJsonValue(qint64(w.toLongLong())));
            else if (w.typeId() == QMetaType::Double)
                werte.insert(name, w.toDouble());
            else
                werte.insert(name, w.toString());
        }
        feld.append(QJsonObject{{QStringLiteral("art"), e.artText},
                                {QStringLiteral("bezeichnung"), e.bezeichnung},
                                {QStringLiteral("grund"), e.grund},
                                {QStringLiteral("tabelle"), e.tabelle},
                                {QStringLiteral("zeile"), e.zeile},
                                {QStringLiteral("werte"), werte}});
    }
    return QJsonDocument(feld).toJson(QJsonDocument::Indented);
}
