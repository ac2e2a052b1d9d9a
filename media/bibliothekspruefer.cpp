#include "media/bibliothekspruefer.h"

#include "app/programmfaeden.h"
#include "database/database.h"
#include "media/mediaobject.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

// The finding texts are fixed German texts on purpose: they go into support
// requests and logs as they are, whatever language the operator chose.
namespace {

const QString textFehlt = QStringLiteral("Die Datei ist am hinterlegten Ort nicht mehr vorhanden.");
const QString textNichtLesbar = QStringLiteral(
    "Die Datei ist vorhanden, kann aber nicht gelesen werden (fehlende Berechtigung oder Laufwerk nicht bereit).");
const QString textGroesse = QStringLiteral(
    "Die Datei hat eine andere Größe als beim Import (erwartet %1 Bytes, gefunden %2). Sie wurde vermutlich "
    "ersetzt oder ist unvollständig.");
const QString textLesefehler =
    QStringLiteral("Die Datei ließ sich nicht vollständig lesen - möglicherweise beschädigt.");
const QString textVorschaubild = QStringLiteral(
    "Das Vorschaubild fehlt. Die Anzeige funktioniert trotzdem; das Bild wird beim nächsten Import neu erzeugt.");
const QString textNotfall = QStringLiteral(
    "Das eingestellte %1 ist nicht auffindbar. Im Ernstfall würde stattdessen ein schwarzes Bild erscheinen.");

bool istDateiart(Medientyp typ)
{
    return typ == Medientyp::Standbild || typ == Medientyp::Video || typ == Medientyp::Audio
        || typ == Medientyp::Dokument;
}

// Opens the file and reads as much as the depth asks for; only the failure
// to open counts, what the reading returns is not examined.
bool anlesen(const QString& pfad, PruefTiefe tiefe)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 block = 65536;
    if (tiefe == PruefTiefe::Anlesen) {
        datei.read(block);
    } else {
        QByteArray puffer(block, Qt::Uninitialized);
        while (datei.read(puffer.data(), block) > 0) {
        }
    }
    return true;
}

// What the file system says about one object's file and thumbnail.
struct Dateistand
{
    bool vorhanden = false;
    bool lesbar = false;
    qint64 groesse = 0;
    bool vorschaubildFehlt = false;
};

} // namespace

BibliotheksPruefer::BibliotheksPruefer(Database* db)
    : datenbank(db)
{
}

bool BibliotheksPruefer::istLesbar(const QFileInfo& info) const
{
    // A file every class may read is readable for this user too; the mode
    // comes with the status already read, while asking the system for this
    // user's access costs another call per file at every start.
    constexpr QFileDevice::Permissions fuerAlle = QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther;
    return info.permission(fuerAlle) || info.isReadable();
}

PruefErgebnis BibliotheksPruefer::pruefen(PruefTiefe tiefe)
{
    QElapsedTimer uhr;
    uhr.start();
    PruefErgebnis ergebnis;
    if (!datenbank) {
        ergebnis.dauerMs = uhr.elapsed();
        return ergebnis;
    }

    const QList<MediaObject> liste = datenbank->medienobjekteLaden();
    // The file system is asked about every object at once from several
    // threads: a large library spends most of the check waiting for the
    // status of its files and thumbnails, one after the other. The findings
    // then follow in the list's order as before.
    const QList<Dateistand> staende = QtConcurrent::blockingMapped<QList<Dateistand>>(
            Programmfaeden::pool(), liste, [this](const MediaObject& m) {
        Dateistand stand;
        if (m.pruefungIgnorieren || !istDateiart(m.medientyp) || m.dateipfad.isEmpty())
            return stand;
        // The size first: it reads the file's whole status once, which the
        // existence and readability questions then answer from.
        const QFileInfo info(m.dateipfad);
        stand.groesse = info.size();
        stand.vorhanden = info.exists();
        stand.lesbar = stand.vorhanden && istLesbar(info);
        stand.vorschaubildFehlt = !m.thumbnailPfad.isEmpty() && !QFileInfo::exists(m.thumbnailPfad);
        return stand;
    });
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const MediaObject& m = liste.at(i);
        const Dateistand& stand = staende.at(i);
        if (m.pruefungIgnorieren) {
            ++ergebnis.uebersprungen;
            continue;
        }
        if (!istDateiart(m.medientyp) || m.dateipfad.isEmpty())
            continue;
        ++ergebnis.geprueft;

        const auto fund = [&](int art, const QString& meldung) {
            ergebnis.funde.append({art, m.id, m.titel, m.dateipfad, meldung});
        };
        const qint64 groesse = stand.groesse;
        if (!stand.vorhanden) {
            fund(DateiFehlt, textFehlt);
            continue;
        }
        if (!stand.lesbar) {
            fund(NichtLesbar, textNichtLesbar);
            continue;
        }
        if (m.dateigroesseBytes > 0 && groesse != m.dateigroesseBytes) {
            fund(GroesseAbweichend, textGroesse.arg(QString::number(m.dateigroesseBytes), QString::number(groesse)));
            continue;
        }
        if (tiefe != PruefTiefe::Schnell && !anlesen(m.dateipfad, tiefe)) {
            fund(NichtLesbar, textLesefehler);
            continue;
        }
        if (stand.vorschaubildFehlt)
            fund(VorschaubildFehlt, textVorschaubild);
    }

    struct AusstattungsPruefung
    {
        QString pfad;
        QString bezeichnung;
    };
    const AusstattungsPruefung ausstattung[] = {
        {datenbank->einstellungHintergrundDateipfad(), QStringLiteral("Hintergrundmedium")},
        {datenbank->einstellungBlackScreenDateipfad(), QStringLiteral("Schwarzbild")},
    };
    for (const AusstattungsPruefung& a : ausstattung) {
        if (!a.pfad.isEmpty() && !QFileInfo::exists(a.pfad))
            ergebnis.funde.append({NotfallAusstattung, -1, a.bezeichnung, a.pfad, textNotfall.arg(a.bezeichnung)});
    }

    ergebnis.dauerMs = uhr.elapsed();
    return ergebnis;
}

QStringList BibliotheksPruefer::dateiSuchen(const QString& dateiname, long long erwarteteGroesse,
                                            const QStringList& ordner, int maximum)
{
    QStringList treffer;
    if (dateiname.isEmpty() || maximum <= 0)
        return treffer;
    for (const QString& wurzel : ordner) {
        if (treffer.size() >= maximum)
            break;
        if (!QFileInfo(wurzel).isDir())
            continue;
        // No name filter: Qt's filters read "[", "*" and "?" as patterns, and a
        // catalogued "Predigt [1].mp4" must never match "Predigt 1.mp4".
        QDirIterator gang(wurzel, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (gang.hasNext()) {
            gang.next();
            const QFileInfo info = gang.fileInfo();
            if (info.fileName().compare(dateiname, Qt::CaseInsensitive) != 0)
                continue;
            if (erwarteteGroesse > 0 && info.size() != erwarteteGroesse)
                continue;
            treffer.append(gang.filePath());
            if (treffer.size() >= maximum)
                break;
        }
    }
    return treffer;
}
