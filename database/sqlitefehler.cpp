/*
 * Reduces a driver error in two steps, from the code's text to a number and from the number to a
 * kind, and gives each kind a fixed word for the log. Message texts play no part in the decision.
 */
#include "database/sqlitefehler.h"

#include <QSqlError>

namespace {

// SQLite's primary result codes (sqlite3.h).
constexpr int sqlitePerm = 3;
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteReadonly = 8;
constexpr int sqliteIoerr = 10;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteCantopen = 14;
constexpr int sqliteNotadb = 26;

} // namespace

Sqlitefehler::Art Sqlitefehler::art(const QSqlError& fehler)
{
    if (!fehler.isValid())
        return Art::Keiner;
    bool zahl = false;
    // The driver hands the code over as text. Without the check of `zahl`, a missing code would
    // read as 0 and a real error would pass as `Keiner`.
    const int code = fehler.nativeErrorCode().toInt(&zahl);
    return zahl ? artDesCodes(code) : Art::Sonstiges;
}

Sqlitefehler::Art Sqlitefehler::artDesCodes(int code)
{
    // Extended codes carry the primary code in their low byte: 522, a short read, is 2 * 256 + 10
    // and becomes 10, thus `EinAusgabe`.
    switch (code & 0xff) {
    case 0:
        return Art::Keiner;
    case sqliteCorrupt:
        return Art::Beschaedigt;
    case sqliteNotadb:
        return Art::KeineDatenbank;
    case sqliteFull:
        return Art::Voll;
    case sqliteBusy:
    case sqliteLocked:
        return Art::Gesperrt;
    case sqliteReadonly:
    case sqlitePerm:
        return Art::Schreibgeschuetzt;
    case sqliteCantopen:
        return Art::Unzugaenglich;
    case sqliteIoerr:
        return Art::EinAusgabe;
    default:
        return Art::Sonstiges;
    }
}

QString Sqlitefehler::name(Art art)
{
    switch (art) {
    case Art::Keiner:
        return QStringLiteral("kein Fehler");
    case Art::Beschaedigt:
        return QStringLiteral("beschaedigt");
    case Art::KeineDatenbank:
        return QStringLiteral("keine Datenbank");
    case Art::Voll:
        return QStringLiteral("voll");
    case Art::Gesperrt:
        return QStringLiteral("gesperrt");
    case Art::Schreibgeschuetzt:
        return QStringLiteral("schreibgeschuetzt");
    case Art::Unzugaenglich:
        return QStringLiteral("nicht zugaenglich");
    case Art::EinAusgabe:
        return QStringLiteral("Ein-/Ausgabefehler");
    case Art::Fremd:
        return QStringLiteral("fremde Datei");
    case Art::Sonstiges:
        // Leaves the switch for the text below, which also serves a value outside the enumeration.
        break;
    }
    return QStringLiteral("sonstiger Fehler");
}
