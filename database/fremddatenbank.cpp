#include "database/fremddatenbank.h"
#include "database/sqlitehandle.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <limits>

Fremddatenbank::Fremddatenbank(const QSqlDatabase& db, qint64 hoechstlaenge, qint64 schritte)
    : handle(Sqlitehandle::von(db))
    , laenge(qBound(qint64(1), hoechstlaenge, qint64(std::numeric_limits<int>::max())))
    , restBlicke(qMax<qint64>(1, schritte / schritteJeBlick))
{
    if (!handle)
        return;
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, static_cast<int>(laenge));
    sqlite3_progress_handler(handle, schritteJeBlick, &Fremddatenbank::fortschritt, this);
}

Fremddatenbank::~Fremddatenbank()
{
    if (handle)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
}

int Fremddatenbank::fortschritt(void* selbst)
{
    auto* f = static_cast<Fremddatenbank*>(selbst);
    if (f->gestoppt)
        return 1;
    if (--f->restBlicke > 0)
        return 0;
    f->gestoppt = true;
    return 1;
}

QString Fremddatenbank::tabellePruefen(const QSqlDatabase& db, const QString& tabelle)
{
    // Resolved the way SQLite resolves a name in a statement: ASCII case
    // does not count. A look-up that fails (a damaged file) refuses
    // nothing here: the reads that follow report the damage in their words.
    QSqlQuery art(db);
    art.setForwardOnly(true);
    art.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :n COLLATE NOCASE"));
    art.bindValue(QStringLiteral(":n"), tabelle);
    if (!art.exec() || !art.next())
        return QString();
    const QString sql = art.value(0).toString().simplified();
    art.finish();
    if (sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive)) {
        qWarning().noquote() << "Fremde Datei abgelehnt: virtuelle Tabelle" << tabelle;
        return ungewoehnlichText(tabelle);
    }

    // hidden: 1 a hidden column of a virtual table, 2 and 3 generated
    // columns (computed on reading, or on writing and stored).
    QSqlQuery spalten(db);
    spalten.setForwardOnly(true);
    spalten.prepare(QStringLiteral("SELECT name FROM pragma_table_xinfo(:n) WHERE hidden <> 0"));
    spalten.bindValue(QStringLiteral(":n"), tabelle);
    if (!spalten.exec())
        return QString();
    QStringList berechnet;
    while (spalten.next())
        berechnet << spalten.value(0).toString();
    if (!berechnet.isEmpty()) {
        qWarning().noquote() << "Fremde Datei abgelehnt: berechnete oder verborgene Spalten in" << tabelle << ":"
                             << berechnet.join(QStringLiteral(", "));
        return ungewoehnlichText(tabelle);
    }
    return QString();
}

QString Fremddatenbank::ungewoehnlichText(const QString& tabelle)
{
    // The operator learns what to do, not how SQLite builds tables; the
    // columns themselves go to the log.
    return QCoreApplication::translate("Fremddatenbank",
                                       "Die Datei wird nicht gelesen: Sie ist ungewöhnlich aufgebaut (Teil „%1“) und "
                                       "könnte das Programm beim Lesen lange aufhalten. So entsteht keine Datei beim "
                                       "gewöhnlichen Speichern; vermutlich wurde sie nachträglich verändert. Bitte "
                                       "eine unveränderte Datei verwenden.")
            .arg(tabelle);
}

QString Fremddatenbank::erschoepftText()
{
    return QCoreApplication::translate("Fremddatenbank", "Die Datei wird nicht gelesen: Sie verlangt beim Lesen zu viel Rechenarbeit.");
}

QString Fremddatenbank::ablehnung(const QSqlError& fehler) const
{
    if (gestoppt)
        return erschoepftText();
    if (fehler.nativeErrorCode() == QString::number(SQLITE_TOOBIG))
        return QCoreApplication::translate("Fremddatenbank", "Die Datei wird nicht gelesen: Sie enthält einen Wert oder eine Zeile über %1 MB.")
            .arg(laenge / (1024 * 1024));
    return QString();
}
