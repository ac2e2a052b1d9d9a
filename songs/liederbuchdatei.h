#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

class Fremddatenbank;

// A songbook file is an SQLite database in the ".sps" table layout (tables
// `SongBook` and `Songs`); the system's own files add the key-value table
// `lumenvia_format`. Table names used in SQL come only from here, never from
// the file.
namespace Liederbuchdatei {

inline QString formatTabelle() { return QStringLiteral("lumenvia_format"); }
inline QString formatPraefix() { return QStringLiteral("lumenvia-liederbuch-v"); }
inline constexpr int formatVersion = 1;
inline QString dateiendung() { return QStringLiteral("lumenviasongbook"); }
// The longest value or row a file from outside may hand over (bytes); a
// background picture of a foreign file fits, a crafted giant text does not.
inline constexpr qint64 hoechstlaenge = 32 * 1024 * 1024;

} // namespace Liederbuchdatei

// One songbook file on an SQLite connection of its own, named by a prefix
// and a fresh UUID so it never meets the catalogue's connection or another
// open file. The connection is closed and removed with this object on every
// path; queries on it must therefore live in an inner scope.
class LiederbuchDateiVerbindung
{
public:
    explicit LiederbuchDateiVerbindung(const QString& praefix);
    ~LiederbuchDateiVerbindung();

    LiederbuchDateiVerbindung(const LiederbuchDateiVerbindung&) = delete;
    LiederbuchDateiVerbindung& operator=(const LiederbuchDateiVerbindung&) = delete;

    // Opens the file; `nurLesen` for files from outside: the file is never
    // written, its schema is not trusted to run functions of its own, and
    // every read on it runs under the bounds of `Fremddatenbank`.
    // On failure the driver's text goes to `fehler`.
    bool oeffnen(const QString& pfad, bool nurLesen, QString* fehler);
    QSqlDatabase& db() { return verbindung; }

    // Whether the file holds a real table of this name (a view does not
    // count). `exakt` compares the case too; otherwise the name is compared
    // the way SQLite resolves it, ignoring ASCII case.
    // A failing look-up (a damaged file) counts as missing, with the
    // driver's text in `fehler`.
    bool tabelleVorhanden(const QString& name, bool exakt, QString* fehler = nullptr);
    // The bounds of a file opened `nurLesen`; null otherwise.
    const Fremddatenbank* schranken() const { return grenzen.get(); }

private:
    QString verbindungsname;
    QSqlDatabase verbindung;
    std::unique_ptr<Fremddatenbank> grenzen;
};
