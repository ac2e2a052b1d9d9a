/*
 * Reads a playlist file, a JSON object, back into playlist entries. The header is checked first;
 * then every row becomes an entry, either directly as an outline row or through a media object
 * that is looked up or created again. Rows whose content cannot be restored go to a second list
 * with what the file said about them, so one lost medium does not fail the load. Such a row can
 * later be tied to a replacement file, which gives an entry at the old position.
 */
#include "playlist/playlistdateimanager.h"

#include "app/jsonfehler.h"
#include "playlist/playlistdateitext.h"

#include "database/database.h"
#include "database/platzhalterfarben.h"
#include "media/mediaimporter.h"
#include "media/mediaobject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {


// The replacement stands in only when the key is missing or its value is no string. An empty
// string in the file counts as given and is returned as it is.
QString textOder(const QJsonObject& o, const QString& schluessel, const QString& ersatz)
{
    const QJsonValue v = o.value(schluessel);
    return v.isString() ? v.toString() : ersatz;
}

// A row without a kind counts as a medium. An unknown kind, say "hinweis", becomes "platzhalter",
// so the row stays in the list as text and no media object is looked up for it.
QString zeilenart(const QJsonObject& z)
{
    const QString art = z.value(QStringLiteral("eintragsart")).toString();
    if (art.isEmpty() || art == QLatin1String("medium"))
        return QStringLiteral("medium");
    if (art == QLatin1String("trennlinie"))
        return art;
    return QStringLiteral("platzhalter");
}

} // namespace

// `erfolg` is set last, so every early return reports failure together with its text in `fehler`.
// `wurzelAus` may be null and is written only on success.
PlaylistDateiManager::LadeErgebnis PlaylistDateiManager::kopfLesen(const QString& dateipfad, QJsonObject* wurzelAus)
{
    LadeErgebnis ergebnis;
    QFile datei(dateipfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ergebnis.fehler = QStringLiteral("Konnte %1 nicht öffnen.").arg(dateipfad);
        return ergebnis;
    }
    const QByteArray inhalt = datei.readAll();
    datei.close();

    QJsonParseError parsefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &parsefehler);
    if (parsefehler.error != QJsonParseError::NoError || !dokument.isObject()) {
        // Valid JSON that is no object gives the parser no error of its own.
        const QString grund = parsefehler.error != QJsonParseError::NoError
                                  ? jsonFehlerText(inhalt, parsefehler)
                                  : QStringLiteral("Das Dokument ist kein JSON-Objekt.");
        ergebnis.fehler = QStringLiteral("Datei ist keine gültige Playlist-Datei: %1").arg(grund);
        return ergebnis;
    }
    const QJsonObject wurzel = dokument.object();
    if (wurzel.value(QStringLiteral("format")).toString() != QLatin1String("lumenvia-playlist-v1")) {
        ergebnis.fehler = QStringLiteral("Unbekanntes oder fehlendes Playlist-Dateiformat.");
        return ergebnis;
    }

    ergebnis.name = textOder(wurzel, QStringLiteral("name"), QStringLiteral("Importierte Playlist"));
    // Only a real JSON boolean switches this on; the string "true" or the number 1 reads as false.
    ergebnis.loop = wurzel.value(QStringLiteral("loop")).toBool(false);
    ergebnis.automatischeWiedergabe = wurzel.value(QStringLiteral("automatischeWiedergabe")).toBool(false);
    ergebnis.erfolg = true;
    if (wurzelAus)
        *wurzelAus = wurzel;
    return ergebnis;
}

PlaylistDateiManager::LadeErgebnis PlaylistDateiManager::laden(const QString& dateipfad)
{
    QJsonObject wurzel;
    LadeErgebnis ergebnis = kopfLesen(dateipfad, &wurzel);
    if (!ergebnis.erfolg)
        return ergebnis;
    // Until the rows are done the header's success does not count for the whole load.
    ergebnis.erfolg = false;

    // A missing list, or a value that is no array, gives an empty array: the load then succeeds
    // with no entries.
    const QJsonArray zeilen = wurzel.value(QStringLiteral("eintraege")).toArray();
    for (int i = 0; i < zeilen.size(); ++i) {
        const QJsonObject z = zeilen.at(i).toObject();
        const QString titel = playlistDateiText(z, QStringLiteral("titel"));
        const Medientyp typ = medientypAusDateiwort(z.value(QStringLiteral("medientyp")).toString());
        const double dauer = z.value(QStringLiteral("anzeigedauerSekunden")).toDouble(0);
        const QString uebergang = textOder(z, QStringLiteral("uebergangseffekt"), QStringLiteral("cut"));
        const QString art = zeilenart(z);

        PlaylistEintrag e;
        // The position is the row's index in the file, and missing rows use up theirs too. With
        // rows 0, 1 and 2 and row 1 lost, the entries carry 0 and 2 and the missing one carries 1.
        e.position = i;
        e.anzeigedauerSekunden = dauer;
        e.uebergangseffekt = uebergang;
        e.eintragsart = art;
        e.eigenerName = playlistDateiText(z, QStringLiteral("eigener_name"));
        e.notiz = playlistDateiText(z, QStringLiteral("notiz"));

        if (art != QLatin1String("medium")) {
            e.beschriftung = playlistDateiText(z, QStringLiteral("beschriftung"));
            const QString farbe = z.value(QStringLiteral("textfarbe")).toString();
            // A colour the palette does not accept leaves the entry's default in place.
            if (PlatzhalterFarben::farbe(farbe).isValid())
                e.textfarbe = farbe;
            ergebnis.eintraege.append(e);
            continue;
        }

        bool virtuell = false;
        const int id = zeileWiederherstellen(z, typ, titel, &virtuell);
        const MediaObject objekt = id >= 0 && datenbank ? datenbank->medienobjektLaden(id) : MediaObject();
        // Catches both a row that could not be restored and an id the database no longer loads.
        // Without a database the default object ends up here as well.
        if (objekt.id < 0) {
            FehlenderEintrag f;
            f.titel = titel;
            if (!virtuell)
                f.dateipfad = z.value(QStringLiteral("dateipfad")).toString();
            f.medientyp = typ;
            f.anzeigedauerSekunden = dauer;
            f.uebergangseffekt = uebergang;
            f.position = i;
            f.virtuell = virtuell;
            ergebnis.fehlendeEintraege.append(f);
            continue;
        }
        e.medienobjektId = objekt.id;
        // Title and type come from the media object found, not from the file, whose values may be
        // out of date.
        e.titel = objekt.titel;
        e.medientyp = objekt.medientyp;
        // A stored count of 0 becomes 1, so every medium has at least one page.
        e.dokumentSeitenanzahl = qMax(1, objekt.dokumentSeitenanzahl);
        if (!virtuell) {
            e.thumbnailPfad = objekt.thumbnailPfad;
            e.dauerSekunden = objekt.dauerSekunden;
        }
        ergebnis.eintraege.append(e);
    }
    ergebnis.erfolg = true;
    return ergebnis;
}

// `virtuell` must not be null: it is set on every path, and the caller uses it to choose which
// fields to fill.
int PlaylistDateiManager::zeileWiederherstellen(const QJsonObject& z, Medientyp typ, const QString& titel,
                                                bool* virtuell)
{
    *virtuell = true;
    switch (typ) {
    case Medientyp::Bibeltext:
        return bibeltextEintragWiederherstellen(z, titel);
    case Medientyp::Liedtext:
        return liedtextEintragWiederherstellen(z, titel);
    case Medientyp::Kalenderereignis:
        return kalenderEintragWiederherstellen(z, titel);
    case Medientyp::Vermeldung:
        return vermeldungEintragWiederherstellen(z, titel);
    case Medientyp::Kalenderauswahl:
        return kalenderAuswahlWiederherstellen(z, titel);
    case Medientyp::Zeit:
        return zeitEintragWiederherstellen(z, titel);
    // Every other type, an unrecognised one included, is found by its path alone.
    default:
        *virtuell = false;
        return dateiZeileWiederherstellen(z.value(QStringLiteral("dateipfad")).toString());
    }
}

int PlaylistDateiManager::dateiZeileWiederherstellen(const QString& pfad)
{
    // Only an absolute path names the same file wherever the program was
    // started; a relative one would depend on the working folder. A NUL
    // character names no file on any system.
    if (!datenbank || pfad.isEmpty() || pfad.contains(QChar(0)) || QDir::isRelativePath(pfad)
        || !QFileInfo::exists(pfad))
        return -1;
    // Looking the path up first reuses the object of a file already known instead of importing it
    // again.
    const int vorhanden = datenbank->medienobjektIdAnhandPfad(pfad);
    if (vorhanden >= 0)
        return vorhanden;
    // No error text is asked for, since a failed import simply makes the row a missing one.
    return importer ? importer->importiereDatei(pfad, nullptr, false, -1) : -1;
}

// On failure the entry comes back with type `Unbekannt` and no media object id taken over.
// `fehler` may be null; it stays untouched when the database or importer is absent or the object
// cannot be loaded.
PlaylistEintrag PlaylistDateiManager::fehlendenEintragAufloesen(const FehlenderEintrag& fehlend,
                                                                const QString& ersatzpfad, QString* fehler)
{
    PlaylistEintrag e;
    e.medientyp = Medientyp::Unbekannt;
    if (fehlend.virtuell) {
        if (fehler)
            *fehler = QStringLiteral("Virtuelle Einträge (Bibeltext/Liedtext/Vermeldung/Kalender) können nicht per "
                                     "Ersatzdatei neu verknüpft werden.");
        return e;
    }
    if (!datenbank)
        return e;
    int id = datenbank->medienobjektIdAnhandPfad(ersatzpfad);
    if (id < 0) {
        if (!importer)
            return e;
        id = importer->importiereDatei(ersatzpfad, fehler, false, -1);
        if (id < 0)
            return e;
    }
    const MediaObject objekt = datenbank->medienobjektLaden(id);
    if (objekt.id < 0)
        return e;
    e.medienobjektId = objekt.id;
    // Place, display time and transition are kept from the lost row, while everything below
    // describes the replacement, so a photo may give way to a video.
    e.position = fehlend.position;
    e.anzeigedauerSekunden = fehlend.anzeigedauerSekunden;
    e.uebergangseffekt = fehlend.uebergangseffekt;
    e.titel = objekt.titel;
    e.medientyp = objekt.medientyp;
    e.thumbnailPfad = objekt.thumbnailPfad;
    e.dauerSekunden = objekt.dauerSekunden;
    e.dokumentSeitenanzahl = qMax(1, objekt.dokumentSeitenanzahl);
    return e;
}
