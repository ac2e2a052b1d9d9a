// Whether the catalogue file is sound and whether it holds the user's own
// data; the start-up uses both to decide which backups may be pruned, and a
// failed write uses the first to read SQLite's full-disk words.
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/sicherungskopie.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Tables whose rows the program writes by itself (seed rows, settings, the
// run and playback logs) or that nothing uses: rows there are no user data.
bool zaehltAlsNutzerdaten(const QString& tabelle)
{
    static const QStringList eigene{
        QStringLiteral("einstellungen"),  QStringLiteral("inhaltsgruppe"),
        QStringLiteral("shortcut_belegung"), QStringLiteral("programmlauf"),
        QStringLiteral("wiedergabe_log"), QStringLiteral("anzeigeprofil"),
    };
    return !eigene.contains(tabelle);
}

// True as soon as one table of user data has a row. A table the file lacks
// (an older layout) or cannot read counts as empty.
bool nutzerdatenIn(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const QString& tabelle : Database::schemaTabellen()) {
        if (!zaehltAlsNutzerdaten(tabelle))
            continue;
        // The name comes from the schema resource, never from outside.
        if (q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\")").arg(tabelle)) && q.next()
            && q.value(0).toInt() != 0)
            return true;
    }
    return false;
}

} // namespace

QStringList Database::schemaTabellen()
{
    static const QStringList namen = [] {
        QStringList liste;
        QFile datei(QStringLiteral(":/schema.sql"));
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
            return liste;
        static const QRegularExpression muster(
                QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\"?(\\w+)"),
                QRegularExpression::CaseInsensitiveOption);
        auto treffer = muster.globalMatch(QString::fromUtf8(datei.readAll()));
        while (treffer.hasNext())
            liste << treffer.next().captured(1);
        return liste;
    }();
    return namen;
}

QString Database::schnellpruefung(bool* nichtLesbar)
{
    if (nichtLesbar)
        *nichtLesbar = false;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next())
        return q.value(0).toString();
    const QSqlError fehler = q.lastError();
    // A check that broke off on a damaged page is SQLite's finding; one that
    // could not read the file at all says nothing about it.
    if (nichtLesbar && !Sicherungskopie::istBeschaedigung(Sqlitefehler::art(fehler), dateipfad))
        *nichtLesbar = true;
    return fehler.isValid() ? fehler.text() : QStringLiteral("keine Antwort");
}

bool Database::schreibfehlerVoll(Sqlitefehler::Art art)
{
    if (Speicherplatz::katalogVoll(art, dateipfad))
        return true;
    // Only SQLite's own code for a full disk is left to judge here; a sound
    // file rules out the damaged page it may also stand for.
    if (art != Sqlitefehler::Art::Voll || !istOffen())
        return false;
    return schnellpruefung() == QLatin1String("ok");
}

bool Database::enthaeltNutzerdaten()
{
    return nutzerdatenIn(db);
}

bool Database::dateiEnthaeltNutzerdaten(const QString& pfad)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool inhalt = false;
    {
        QSqlDatabase fremd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        fremd.setDatabaseName(pfad);
        fremd.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (fremd.open())
            inhalt = nutzerdatenIn(fremd);
        fremd.close();
    }
    QSqlDatabase::removeDatabase(name);
    return inhalt;
}
