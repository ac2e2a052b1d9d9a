#include "app/vorschaubewahrung.h"

#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungspruefung.h"
#include "app/wanduhr.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

const QString beschaedigtVorsilbe = QStringLiteral("beschaedigt_");

// The file names the copy at `pfad` names, read-only; false when it cannot
// be read whole (then nobody knows what it names).
bool namenLesen(const QString& pfad, QSet<QString>& namen)
{
    const QString verbindung = QUuid::createUuid().toString(QUuid::WithBraces);
    bool gelesen = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            // A catalogue of an older version may lack the table or a column:
            // it names nothing there.
            const QSqlRecord spalten = db.record(QStringLiteral("medienobjekt"));
            QStringList felder;
            for (const char* name : {"thumbnail_pfad", "konvertierte_datei_pfad"}) {
                if (spalten.indexOf(QLatin1String(name)) >= 0)
                    felder << QLatin1String(name);
            }
            const bool tabelleDa = db.tables().contains(QStringLiteral("medienobjekt"));
            if (db.lastError().isValid())
                gelesen = false;
            else if (!tabelleDa || felder.isEmpty())
                gelesen = true;
            else {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                if (q.exec(QStringLiteral("SELECT %1 FROM medienobjekt").arg(felder.join(QStringLiteral(", "))))) {
                    while (q.next()) {
                        for (int i = 0; i < felder.size(); ++i) {
                            const QString datei = QFileInfo(q.value(i).toString()).fileName();
                            if (!datei.isEmpty())
                                namen.insert(datei);
                        }
                    }
                    gelesen = !q.lastError().isValid();
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbindung);
    return gelesen;
}

} // namespace

Vorschaubewahrung::Ergebnis Vorschaubewahrung::ermitteln(const QString& datenordner, const QString& befund)
{
    Ergebnis ergebnis;
    if (befund != QLatin1String("ok"))
        return ergebnis;
    const QDir ordner(Startsicherung::ordner(datenordner));
    const QDateTime jetzt = Wanduhr::jetzt();
    const QStringList sicherungen = Startsicherung::neuesteZuerst(ordner, jetzt);
    // Silently wrong at the last check: the quick check passes such a
    // catalogue, and the rows it lost name files too.
    for (const QString& pfad : sicherungen) {
        const Sicherungspruefung::Urteil urteil = Sicherungspruefung::urteil(pfad);
        if (urteil == Sicherungspruefung::Urteil::Fehlerhaft)
            return ergebnis;
        if (urteil == Sicherungspruefung::Urteil::Heil)
            break;
    }
    for (const QString& pfad : sicherungen + Startsicherung::neuesteZuerst(ordner, jetzt, beschaedigtVorsilbe)) {
        if (!namenLesen(pfad, ergebnis.namen))
            return {};
    }
    ergebnis.bereinigen = true;
    return ergebnis;
}
