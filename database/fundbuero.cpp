#include "database/fundbuero.h"
#include "database/sqlbezeichner.h"
#include "database/sqlitehandle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <limits>

const QString Fundbuero::tabelle = QStringLiteral("fundbuero");
const QString Fundbuero::grundFremdeSeite = QStringLiteral("fremde Seite");
const QString Fundbuero::grundBeschaedigt = QStringLiteral("beschädigte Seite");
const QString Fundbuero::grundOhneTabelle = QStringLiteral("Seite ohne Tabelle");
const QString Fundbuero::grundUngewiss = QStringLiteral("aus Sicherung, vielleicht gelöscht");
const QString Fundbuero::grundIndex = QStringLiteral("widerspricht dem Index");
const QString Fundbuero::grundRegel = QStringLiteral("verletzt eine Regel der Tabelle");
const QString Fundbuero::grundVerweis = QStringLiteral("verweist auf eine fehlende Zeile");

namespace {

bool gescheitert(const QSqlQuery& q, QString* fehler)
{
    if (fehler)
        *fehler = q.lastError().text();
    return false;
}

using Sqlbezeichner::bezeichner;

// A value as Qt's driver reads it from a column.
QVariant wertVon(sqlite3_value* w)
{
    switch (sqlite3_value_type(w)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(w)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(w));
    case SQLITE_TEXT: {
        const auto* text = static_cast<const QChar*>(sqlite3_value_text16(w));
        return QVariant(QString(text, sqlite3_value_bytes16(w) / int(sizeof(QChar))));
    }
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(w)), sqlite3_value_bytes(w)));
    default:
        return QVariant();
    }
}

// The SQL function that writes its arguments as `alsText` does, so that a
// row moved by one statement is kept in the same form as a row kept on its
// own. With a first argument already such a text (fundbuero_anhaengen,
// `ab` 1), the values are added to it: a function takes no more than
// SQLite's limit of arguments.
void werteAlsText(sqlite3_context* kontext, int anzahl, sqlite3_value** argumente, int ab)
{
    QList<QVariant> werte;
    werte.reserve(anzahl - ab);
    for (int i = ab; i < anzahl; ++i)
        werte << wertVon(argumente[i]);
    QByteArray text = Fundbuero::alsText(werte).toUtf8();
    if (ab > 0) {
        // "[a,b]" and "[c]" make "[a,b,c]".
        const QByteArray vorher(reinterpret_cast<const char*>(sqlite3_value_text(argumente[0])),
                                sqlite3_value_bytes(argumente[0]));
        text = vorher.chopped(1) + (werte.isEmpty() ? "]" : "," + text.mid(1));
    }
    sqlite3_result_text(kontext, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

constexpr int werteJeAufruf = 100; // below SQLite's limit of 127 arguments

bool funktionenAnmelden(const QSqlDatabase& db, QString* fehler)
{
    sqlite3* handle = Sqlitehandle::von(db);
    const int art = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const auto werte = [](sqlite3_context* k, int n, sqlite3_value** a) { werteAlsText(k, n, a, 0); };
    const auto anhaengen = [](sqlite3_context* k, int n, sqlite3_value** a) { werteAlsText(k, n, a, 1); };
    if (handle
        && sqlite3_create_function_v2(handle, "fundbuero_werte", -1, art, nullptr, werte, nullptr, nullptr, nullptr)
                   == SQLITE_OK
        && sqlite3_create_function_v2(handle, "fundbuero_anhaengen", -1, art, nullptr, anhaengen, nullptr, nullptr,
                                      nullptr)
                   == SQLITE_OK)
        return true;
    if (fehler)
        *fehler = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("no SQLite connection");
    return false;
}

// The values of `spalten` as one text, in calls of `werteJeAufruf` each.
QString werteAusdruck(const QStringList& spalten)
{
    QString ausdruck = QStringLiteral("fundbuero_werte(%1)").arg(spalten.mid(0, werteJeAufruf).join(QLatin1Char(',')));
    for (qsizetype ab = werteJeAufruf; ab < spalten.size(); ab += werteJeAufruf)
        ausdruck = QStringLiteral("fundbuero_anhaengen(%1,%2)")
                           .arg(ausdruck, spalten.mid(ab, werteJeAufruf).join(QLatin1Char(',')));
    return ausdruck;
}

// The rows to move, per table, in a table of the connection's own (never
// written to the file).
bool auswahlLeeren(const QSqlDatabase& db, QString* fehler)
{
    QSqlQuery q(db);
    // A row of a table without row ids is chosen without one (`zeile`
    // empty): it cannot move, but is known.
    return (q.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS fundbuero_auswahl (tabelle TEXT NOT NULL, "
                                  "zeile INTEGER, UNIQUE (tabelle, zeile))"))
            && q.exec(QStringLiteral("DELETE FROM temp.fundbuero_auswahl")))
           || gescheitert(q, fehler);
}

// Every row that refers to a row its parent table lacks (SQLite's
// foreign-key check), chosen; `tabellen` learns the tables of those that
// can move, `verstoesse` whether the check found any row at all.
bool verwaisteAuswaehlen(const QSqlDatabase& db, QStringList& tabellen, bool& verstoesse, QString* fehler)
{
    QSqlQuery q(db);
    if (!auswahlLeeren(db, fehler)
        || !q.exec(QStringLiteral("INSERT OR IGNORE INTO temp.fundbuero_auswahl (tabelle, zeile) "
                                  "SELECT \"table\", rowid FROM pragma_foreign_key_check"))
        || !q.exec(QStringLiteral("SELECT tabelle, count(zeile) FROM temp.fundbuero_auswahl GROUP BY tabelle")))
        return q.lastError().isValid() ? gescheitert(q, fehler) : false;
    verstoesse = false;
    while (q.next()) {
        verstoesse = true;
        if (q.value(1).toLongLong() > 0)
            tabellen << q.value(0).toString();
    }
    return true;
}

// The rows of `herkunft` chosen move into the lost-and-found, one
// statement keeping them all before one more deletes them: nothing is lost
// in between, and a catalogue whose rows mostly move takes no longer than
// one that keeps them.
bool ausgewaehlteVerlegen(const QSqlDatabase& db, const QString& herkunft, const QString& grund, qint64* anzahl,
                          QString* fehler)
{
    QSqlQuery q(db);
    // The columns as SELECT * names them: hidden ones of a virtual table left.
    QStringList spalten;
    if (!q.exec(QStringLiteral("PRAGMA table_xinfo(%1)").arg(bezeichner(herkunft))))
        return gescheitert(q, fehler);
    while (q.next()) {
        if (q.value(6).toInt() != 1)
            spalten << bezeichner(q.value(1).toString());
    }
    if (spalten.isEmpty()) {
        if (fehler)
            *fehler = QStringLiteral("no such table: %1").arg(herkunft);
        return false;
    }
    if (!funktionenAnmelden(db, fehler))
        return false;
    const QString auswahl = QStringLiteral("rowid IN (SELECT zeile FROM temp.fundbuero_auswahl WHERE tabelle = ?)");
    if (!q.prepare(QStringLiteral("INSERT INTO fundbuero (tabelle, zeile, grund, werte) SELECT ?, rowid, ?, %1 "
                                  "FROM %2 WHERE %3 ORDER BY rowid")
                           .arg(werteAusdruck(spalten), bezeichner(herkunft), auswahl)))
        return gescheitert(q, fehler);
    q.addBindValue(herkunft);
    q.addBindValue(grund);
    q.addBindValue(herkunft);
    if (!q.exec())
        return gescheitert(q, fehler);
    if (anzahl)
        *anzahl = q.numRowsAffected();
    if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(bezeichner(herkunft), auswahl)))
        return gescheitert(q, fehler);
    q.addBindValue(herkunft);
    return q.exec() || gescheitert(q, fehler);
}

} // namespace

bool Fundbuero::anlegen(const QSqlDatabase& db, QString* fehler)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS fundbuero (id INTEGER PRIMARY KEY, tabelle TEXT, "
                                 "zeile INTEGER, grund TEXT NOT NULL, werte TEXT NOT NULL)"))
           || gescheitert(q, fehler);
}

QList<qint64> Fundbuero::zeilenVon(const QSqlDatabase& db, const QString& herkunft)
{
    QList<qint64> zeilen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(tabelle))
        || !q.next())
        return zeilen;
    q.finish();
    q.prepare(QStringLiteral("SELECT DISTINCT zeile FROM %1 WHERE tabelle = ? AND zeile IS NOT NULL AND zeile <> 0 "
                             "ORDER BY zeile")
                      .arg(tabelle));
    q.addBindValue(herkunft);
    if (q.exec()) {
        while (q.next())
            zeilen << q.value(0).toLongLong();
    }
    return zeilen;
}

// Each value keeps SQLite's storage class: an integer is a JSON integer
// (exact over the whole 64-bit range), a real is tagged with its shortest
// exact text, a text is a JSON string and a blob its bytes in base64. The
// integer 42 and the text "42" are two values, and a row put back holds
// the one it held.
QString Fundbuero::alsText(const QList<QVariant>& werte)
{
    QJsonArray feld;
    for (const QVariant& w : werte) {
        if (w.isNull())
            feld.append(QJsonValue::Null);
        else if (w.typeId() == QMetaType::QByteArray)
            feld.append(QJsonObject{{QStringLiteral("blob"), QString::fromLatin1(w.toByteArray().toBase64())}});
        else if (w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::Int)
            feld.append(QJsonValue(qint64(w.toLongLong())));
        else if (w.typeId() == QMetaType::Double)
            feld.append(QJsonObject{
                    {QStringLiteral("real"), QString::number(w.toDouble(), 'g', QLocale::FloatingPointShortest)}});
        else
            feld.append(w.toString());
    }
    return QString::fromUtf8(QJsonDocument(feld).toJson(QJsonDocument::Compact));
}

QList<QVariant> Fundbuero::ausText(const QString& text, bool* ok)
{
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(text.toUtf8(), &fehler);
    QList<QVariant> werte;
    bool gelesen = fehler.error == QJsonParseError::NoError && dokument.isArray();
    const QJsonArray feld = dokument.array();
    for (const QJsonValue& w : feld) {
        if (w.isNull()) {
            werte << QVariant();
        } else if (w.isString()) {
            // Rows kept before integers were told apart stored them as
            // text as well; the table's column affinity still makes an
            // integer of such a text where the column is one.
            // Never a null string: bound, it would be NULL, not ''.
            QString t = w.toString();
            werte << QVariant(t.isNull() ? QString(QLatin1String("")) : t);
        } else if (w.isDouble()) {
            const qint64 ganz = w.toInteger(std::numeric_limits<qint64>::min());
            if (ganz == std::numeric_limits<qint64>::min() && w.toDouble() != double(ganz))
                gelesen = false;
            werte << QVariant(qlonglong(ganz));
        } else if (w.isObject() && w.toObject().contains(QStringLiteral("blob"))) {
            const QByteArray b =
                    QByteArray::fromBase64(w.toObject().value(QStringLiteral("blob")).toString().toLatin1());
            werte << QVariant(b.isNull() ? QByteArray("") : b);
        } else if (w.isObject() && w.toObject().contains(QStringLiteral("real"))) {
            bool zahl = false;
            const double d = QLocale::c().toDouble(w.toObject().value(QStringLiteral("real")).toString(), &zahl);
            gelesen = gelesen && zahl;
            werte << QVariant(d);
        } else {
            gelesen = false;
            werte << QVariant();
        }
    }
    if (ok)
        *ok = gelesen;
    return werte;
}

bool Fundbuero::ablegen(const QSqlDatabase& db, const QString& herkunft, qint64 zeile, const QString& grund,
                        const QList<QVariant>& werte, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO fundbuero (tabelle, zeile, grund, werte) VALUES (?, ?, ?, ?)"));
    q.addBindValue(herkunft.isEmpty() ? QVariant() : QVariant(herkunft));
    q.addBindValue(zeile == 0 ? QVariant() : QVariant(zeile));
    q.addBindValue(grund);
    q.addBindValue(alsText(werte));
    return q.exec() || gescheitert(q, fehler);
}

bool Fundbuero::verlegen(const QSqlDatabase& db, const QString& herkunft, const QList<qint64>& zeilen,
                         const QString& grund, QString* fehler)
{
    if (zeilen.isEmpty())
        return true;
    if (!auswahlLeeren(db, fehler))
        return false;
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.fundbuero_auswahl (tabelle, zeile) VALUES (?, ?)")))
        return gescheitert(q, fehler);
    for (const qint64 zeile : zeilen) {
        q.addBindValue(herkunft);
        q.addBindValue(zeile);
        if (!q.exec())
            return gescheitert(q, fehler);
    }
    return ausgewaehlteVerlegen(db, herkunft, grund, nullptr, fehler) && auswahlLeeren(db, fehler);
}

bool Fundbuero::verwaisteVerlegen(const QSqlDatabase& db, QHash<QString, qint64>* jeTabelle, QString* fehler,
                                  bool* ohneVerstoss)
{
    if (ohneVerstoss)
        *ohneVerstoss = false;
    // Moving a row may leave rows that refer to it; a chain of references
    // is never longer than the tables are many.
    for (int runde = 0; runde < 64; ++runde) {
        QSqlQuery t(db);
        if (!t.exec(QStringLiteral("SAVEPOINT verwaist")))
            return gescheitert(t, fehler);
        QStringList tabellen;
        bool verstoesse = true;
        bool ok = verwaisteAuswaehlen(db, tabellen, verstoesse, fehler);
        for (const QString& tabelle : std::as_const(tabellen)) {
            qint64 anzahl = 0;
            ok = ok && ausgewaehlteVerlegen(db, tabelle, grundVerweis, &anzahl, fehler);
            if (ok && jeTabelle)
                (*jeTabelle)[tabelle] += anzahl;
        }
        ok = ok && auswahlLeeren(db, fehler);
        if (!ok) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO verwaist"));
            QSqlQuery(db).exec(QStringLiteral("RELEASE verwaist"));
            return false;
        }
        if (!t.exec(QStringLiteral("RELEASE verwaist")))
            return gescheitert(t, fehler);
        if (tabellen.isEmpty()) {
            if (ohneVerstoss)
                *ohneVerstoss = !verstoesse;
            return true;
        }
    }
    return true;
}
