/*
 * Turns the outcome of a catalogue write into signals, log lines and a text for the operator. Both
 * entry points lead to melden, which keeps the count of failures in a row and picks the signal by
 * it. The text is built by text(), which also does the logging and asks schreibschutzText to look
 * at the data folder when the kind of failure points there.
 */
#include "database/schreibmeldung.h"

#include "app/betriebsprotokoll.h"
#include "app/speicherplatz.h"
#include "database/database.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Whether a file can be made in `ordner` now. The mode bits do not tell it
// (root passes them, a read-only mount or an immutable folder does not).
bool ordnerNimmtDateien(const QString& ordner)
{
    // Opening really creates a file, under a random name that meets no existing one, and the
    // destructor removes it again on return.
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral(".schreibprobe_XXXXXX")));
    return probe.open();
}

} // namespace

// Only a reference to the catalogue is kept, so the catalogue must outlive this object.
Schreibmeldung::Schreibmeldung(Database& datenbank, QObject* parent)
    : QObject(parent)
    , katalog(datenbank)
{
}

bool Schreibmeldung::ergebnis(bool geschrieben, const QString& wobei, const Fehlschlag& fehler)
{
    return melden(geschrieben, true, wobei, fehler);
}

bool Schreibmeldung::nebenbeiErgebnis(bool geschrieben, const QString& wobei, const Fehlschlag& fehler)
{
    // Success still ends a run of failures here; only the signal geschrieben() is left out.
    return melden(geschrieben, false, wobei, fehler);
}

bool Schreibmeldung::melden(bool geschrieben, bool inhaltGeaendert, const QString& wobei, const Fehlschlag& fehler)
{
    // The parameter hides the signal of the same name, hence the `this->` at the emit below.
    if (geschrieben) {
        fehlschlaege = 0;
        if (inhaltGeaendert)
            emit this->geschrieben();
        return true;
    }
    const bool voll = katalog.schreibfehlerVoll(fehler.art());
    // Stored before the signals go out, so that a slot calling letzterText() gets this failure's
    // text. A later success does not clear it.
    letzteMeldung = text(wobei, fehler, voll);
    // Three failures in a row emit gescheitert once, then erneutGescheitert with 2 and 3; after a
    // success the next failure counts as 1 again.
    if (++fehlschlaege == 1)
        emit gescheitert(letzteMeldung, voll);
    else
        emit erneutGescheitert(letzteMeldung, voll, fehlschlaege);
    return false;
}

// Writes to the logs although it is const, so it should be called once per failure.
QString Schreibmeldung::text(const QString& wobei, const Fehlschlag& fehler, bool voll) const
{
    const QString kopf = tr("Nicht gespeichert: %1").arg(wobei);
    if (voll) {
        // The driver's words go to the operations log, the operator gets
        // what to do and which disk to free.
        return kopf + QStringLiteral("\n\n") + Speicherplatz::katalogVollMelden(katalog.pfad(), wobei, fehler);
    }
    const QString zeile = QStringLiteral("%1: %2 (%3)").arg(wobei, Sqlitefehler::name(fehler.art()), fehler);
    qWarning().noquote() << "Schreibfehler:" << zeile;
    // A missing data folder takes no line; the message log above keeps it.
    Betriebsprotokoll::schreiben(katalog.pfad(), QStringLiteral("Schreibfehler"), zeile);
    const QString schutz = schreibschutzText(fehler.art());
    if (!schutz.isEmpty())
        return kopf + QStringLiteral("\n\n") + schutz;
    if (fehler.isEmpty())
        return kopf;
    return kopf + QStringLiteral("\n\n") + fehler;
}

QString Schreibmeldung::schreibschutzText(Sqlitefehler::Art art) const
{
    if (art != Sqlitefehler::Art::Schreibgeschuetzt && art != Sqlitefehler::Art::Unzugaenglich)
        return {};
    const QFileInfo datei(katalog.pfad());
    const QString ordner = QDir::toNativeSeparators(datei.absolutePath());
    // The order of the checks matters: the probe below would fail in a missing folder too and call
    // it write-protected.
    if (!QFileInfo(datei.absolutePath()).isDir())
        return tr("Der Datenordner %1 ist nicht mehr vorhanden. Lumenvia kann nichts speichern, bis er wieder da ist; "
                  "starten Sie Lumenvia danach erneut.")
                .arg(ordner);
    if (!ordnerNimmtDateien(datei.absolutePath()))
        return tr("Der Datenordner %1 ist schreibgeschützt. Geben Sie ihn zum Schreiben frei.").arg(ordner);
    if (!datei.exists())
        return tr("Die Datenbank %1 ist nicht mehr vorhanden. Starten Sie Lumenvia erneut.")
                .arg(QDir::toNativeSeparators(datei.absoluteFilePath()));
    if (art == Sqlitefehler::Art::Schreibgeschuetzt)
        return tr("Die Datenbank %1 ist schreibgeschützt. Geben Sie die Datei zum Schreiben frei.")
                .arg(QDir::toNativeSeparators(datei.absoluteFilePath()));
    // Reached for Unzugaenglich when the folder takes files and the database exists; text() then
    // falls back on the words of the failure itself.
    return {};
}
