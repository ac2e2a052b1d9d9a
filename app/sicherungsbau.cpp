#include "app/sicherungsbau.h"

#include "app/dateitausch.h"
#include "app/sicherungsfolge.h"
#include "database/sicherungskopie.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString arbeitsname = QStringLiteral(".sicherung_im_bau.sqlite3");
// Where the copy built from a damaged catalogue's tables is made.
const QString rettungsname = QStringLiteral(".im_bau.sqlite3");
// A name a second later is tried at most this often.
constexpr int hoechstVersuche = 3600;

std::function<void()>& haken()
{
    static std::function<void()> h;
    return h;
}

void entfernen(const QString& pfad)
{
    for (const char* endung : {"", "-journal", "-wal", "-shm"})
        QFile::remove(pfad + QLatin1String(endung));
}

} // namespace

QStringList Sicherungsbau::arbeitsnamen()
{
    return {arbeitsname, rettungsname};
}

Sicherungsbau::Ergebnis Sicherungsbau::schreiben(const QString& quelle, const QString& ziel)
{
    Ergebnis ergebnis;
    const QDir ordner = QFileInfo(ziel).dir();
    const QString arbeit = ordner.filePath(arbeitsname);
    entfernen(arbeit);
    if (!Sicherungskopie::schreiben(quelle, arbeit, &ergebnis.fehler, &ergebnis.art, &ergebnis.befund)) {
        entfernen(arbeit);
        return ergebnis;
    }
    if (haken())
        haken()();
    QString name = ziel;
    if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
        // The same number: no start was counted since that backup, it holds
        // this state already.
        const qint64 dort = Sicherungsfolge::startnummer(name);
        if (dort < 0 || Sicherungsfolge::startnummer(arbeit) <= dort) {
            entfernen(arbeit);
            ergebnis.belegt = true;
            return ergebnis;
        }
        // Counted as written: a second later on the name's own dial.
        const QDateTime zeit = Sicherungsfolge::namenszeit(ziel);
        QDateTime naechste(zeit.date(), zeit.time(), Qt::UTC);
        for (int versuch = 0; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++versuch) {
            if (versuch >= hoechstVersuche || !zeit.isValid()) {
                entfernen(arbeit);
                ergebnis.belegt = true;
                return ergebnis;
            }
            naechste = naechste.addSecs(1);
            name = ordner.filePath(QStringLiteral("vesperon_%1.sqlite3")
                                           .arg(naechste.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        }
    }
    if (!Dateitausch::verschieben(arbeit, name, &ergebnis.fehler)) {
        entfernen(arbeit);
        return ergebnis;
    }
    ergebnis.pfad = name;
    return ergebnis;
}

void Sicherungsbau::hakenSetzen(std::function<void()> h)
{
    haken() = std::move(h);
}
