#include "database/leerkatalog.h"

#include "database/database.h"
#include "database/dateiverbindung.h"

#include <QDir>
#include <QSqlQuery>

namespace {

const QString dateiname = QStringLiteral("leer.sqlite3");

} // namespace

Leerkatalog::Leerkatalog(bool mitSchema)
    : tempordner(QDir::tempPath())
{
    // Without a folder of its own the file's name is empty, which SQLite
    // opens as a private database of no file: an empty schema, no header.
    if (!tmp.isValid()) {
        fehler = tmp.errorString();
        gescheitert(Sqlitefehler::Art::Unzugaenglich);
        return;
    }
    const QString neu = pfad();
    if (mitSchema) {
        Database db(neu);
        if (!db.oeffnen(&fehler))
            gescheitert(db.oeffnenFehlerart());
        return;
    }
    Dateiverbindung v(neu, false);
    QSqlQuery q(v.db());
    if (!v.offen()) {
        fehler = v.fehler.text();
        gescheitert(Sqlitefehler::art(v.fehler));
    } else if (!q.exec(QStringLiteral("CREATE TABLE t (x)"))) {
        fehler = q.lastError().text();
        gescheitert(Sqlitefehler::art(q.lastError()));
    }
}

void Leerkatalog::gescheitert(Sqlitefehler::Art grund)
{
    art = grund == Sqlitefehler::Art::Keiner ? Sqlitefehler::Art::Sonstiges : grund;
    if (fehler.isEmpty())
        fehler = Sqlitefehler::name(art);
}

QString Leerkatalog::pfad() const
{
    return tmp.isValid() ? tmp.filePath(dateiname) : QString();
}
