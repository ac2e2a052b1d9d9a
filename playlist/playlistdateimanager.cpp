/*
 * Turns playlist rows into one JSON document and swaps it in for the target file. `speichern` sets
 * the common members of each row, `inhaltSchreiben` adds what the row's media object refers to in
 * the catalogue, and `goldenenVersSchreiben` adds the learning settings of a memory verse.
 * Catalogue ids are replaced by names, short codes or positions, which the restore methods look up
 * again. Both sides share the member names as plain literals, so a name changed here must change
 * there too.
 */
#include "playlist/playlistdateimanager.h"

#include "app/arbeitsreste.h"
#include "app/fehlertext.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "media/mediaobject.h"
#include "playlist/playlistdateitermin.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QScopeGuard>

#include <array>
#include <utility>

namespace {

// The file's own words; they differ from the catalogue's for the live source.
constexpr std::array<std::pair<Medientyp, const char*>, 13> dateiwoerter{{
    {Medientyp::Standbild, "standbild"},
    {Medientyp::Video, "video"},
    {Medientyp::Audio, "audio"},
    {Medientyp::Dokument, "dokument"},
    {Medientyp::Webinhalt, "webinhalt"},
    {Medientyp::Text, "text"},
    {Medientyp::Bibeltext, "bibeltext"},
    {Medientyp::LiveQuelle, "livequelle"},
    {Medientyp::Liedtext, "liedtext"},
    {Medientyp::Vermeldung, "vermeldung"},
    {Medientyp::Kalenderereignis, "kalenderereignis"},
    {Medientyp::Kalenderauswahl, "kalenderauswahl"},
    {Medientyp::Zeit, "zeit"},
}};

// Tests a trimmed copy only: a text of blanks counts as nothing, while any other is written by the
// caller with its outer blanks kept.
bool hatMehrAlsLeerraum(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

// Both pointers are just stored. A null `datenbank` is provided for: rows are then written without
// their content, and the restore methods for module rows return -1.
PlaylistDateiManager::PlaylistDateiManager(Database* datenbank, MediaImporter* importer)
    : datenbank(datenbank)
    , importer(importer)
{
}

// Searches the same table as the way back, so one new entry there serves writing and reading.
QString PlaylistDateiManager::dateiwort(Medientyp typ)
{
    for (const auto& [t, wort] : dateiwoerter)
        if (t == typ)
            return QString::fromLatin1(wort);
    return QStringLiteral("unbekannt");
}

// Compares exactly, case included: "Video" yields Unbekannt. So does "unbekannt", which has no
// table entry and reaches the last line.
Medientyp PlaylistDateiManager::medientypAusDateiwort(const QString& wort)
{
    for (const auto& [t, w] : dateiwoerter)
        if (wort == QLatin1String(w))
            return t;
    return Medientyp::Unbekannt;
}

// Builds the whole document in memory before it touches the disk. `fehler` and `ausgelassen` may
// be null; titles are appended to `ausgelassen` without clearing it, and they stay there even when
// the writing then fails.
bool PlaylistDateiManager::speichern(const QString& name, bool loop, bool automatischeWiedergabe,
                                     const QList<PlaylistEintrag>& eintraege, const QString& dateipfad,
                                     QString* fehler, QStringList* ausgelassen)
{
    QJsonObject wurzel;
    wurzel.insert(QStringLiteral("format"), QStringLiteral("lumenvia-playlist-v1"));
    wurzel.insert(QStringLiteral("name"), name);
    wurzel.insert(QStringLiteral("loop"), loop);
    wurzel.insert(QStringLiteral("automatischeWiedergabe"), automatischeWiedergabe);

    QJsonArray zeilen;
    // A row's place in the array is its only position in the file. A row left out leaves no gap:
    // of A, a live source and B, B gets index 1.
    for (const PlaylistEintrag& e : eintraege) {
        QJsonObject z;
        z.insert(QStringLiteral("anzeigedauerSekunden"), e.anzeigedauerSekunden);
        z.insert(QStringLiteral("uebergangseffekt"), e.uebergangseffekt);
        z.insert(QStringLiteral("eintragsart"), e.eintragsart);
        if (hatMehrAlsLeerraum(e.eigenerName))
            z.insert(QStringLiteral("eigener_name"), e.eigenerName);
        if (hatMehrAlsLeerraum(e.notiz))
            z.insert(QStringLiteral("notiz"), e.notiz);
        if (e.eintragsart == QLatin1String("medium")) {
            if (gehoertNichtInDiePlaylistDatei(e.medientyp)) {
                if (ausgelassen)
                    ausgelassen->append(e.titel);
                // Drops `z` with the members set so far, since only the append at the end of the
                // loop puts a row into the file.
                continue;
            }
            z.insert(QStringLiteral("titel"), e.titel);
            z.insert(QStringLiteral("medientyp"), dateiwort(e.medientyp));
            // Inserting into a QJsonObject replaces a member of the same name, so the content
            // members must not reuse names set above, such as "titel".
            inhaltSchreiben(e, z);
        } else {
            if (!e.beschriftung.isEmpty())
                z.insert(QStringLiteral("beschriftung"), e.beschriftung);
            if (!e.textfarbe.isEmpty())
                z.insert(QStringLiteral("textfarbe"), e.textfarbe);
        }
        zeilen.append(z);
    }
    // The root takes the array as it stands now, so this has to follow the loop.
    wurzel.insert(QStringLiteral("eintraege"), zeilen);

    // Written beside the target and moved over it only when complete, so a
    // full disk or a vanished folder never leaves half a playlist behind.
    // Noted while it runs: a run killed now leaves its working copy to the
    // next start to remove.
    const QString vermerk = Arbeitsreste::vermerken(datenbank ? datenbank->pfad() : QString(), dateipfad);
    // Declared before `datei` and therefore run after its destructor, on every return below: an
    // uncommitted temporary file is removed first, and its note only then.
    const auto vermerkEnde = qScopeGuard([&vermerk] { Arbeitsreste::vermerkLoeschen(vermerk); });
    QSaveFile datei(dateipfad);
    const QString ordner = QFileInfo(dateipfad).absolutePath();
    // A full disk is named as such; the system's words go to the log.
    const auto platzFehlt = [&]() {
        // False leaves `fehler` untouched, and the caller then sets its general message.
        if (!Speicherplatz::dateiMeldetVoll(datei, ordner))
            return false;
        Speicherplatz::protokollieren(datenbank ? datenbank->pfad() : QString(),
                                      QStringLiteral("Playlist-Datei %1").arg(dateipfad), datei.errorString());
        fehlerSetzen(fehler, Speicherplatz::meldung(ordner));
        return true;
    };
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (!platzFehlt())
            fehlerSetzen(fehler, QStringLiteral("Konnte %1 nicht zum Schreiben öffnen.").arg(dateipfad));
        return false;
    }
    // Has to follow open(), which creates the temporary file.
    Arbeitsreste::kopienVermerken(vermerk);
    const QByteArray inhalt = QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
    // Flushed first: Qt's save file commits even when its buffered bytes
    // could not be written, and would put an empty file over the target.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush() || !datei.commit()) {
        if (!platzFehlt())
            fehlerSetzen(fehler, QStringLiteral("Konnte %1 nicht schreiben: %2").arg(dateipfad, datei.errorString()));
        // Comes last because cancelling replaces the error text of `datei`, which the messages
        // above still read.
        datei.cancelWriting();
        return false;
    }
    return true;
}

// The kind in the row, not the one in the loaded object, decides which reference is followed.
void PlaylistDateiManager::inhaltSchreiben(const PlaylistEintrag& e, QJsonObject& z) const
{
    if (!datenbank)
        return;
    const MediaObject o = datenbank->medienobjektLaden(e.medienobjektId);
    switch (e.medientyp) {
    case Medientyp::Bibeltext: {
        QJsonArray koordinaten;
        for (const VersKoordinate& k : datenbank->versauswahlKoordinatenLaden(o.versauswahlId))
            koordinaten.append(QJsonObject{{QStringLiteral("buch"), k.buchnummer},
                                           {QStringLiteral("kapitel"), k.kapitelnummer},
                                           {QStringLiteral("vers"), k.versnummer}});
        z.insert(QStringLiteral("bibeltextKoordinaten"), koordinaten);
        // Translations go by short code. The reader drops codes it cannot find and gives up the
        // row when none is left.
        z.insert(QStringLiteral("bibeltextWerkKuerzel"),
                 QJsonArray::fromStringList(datenbank->versauswahlWerkKuerzelLaden(o.versauswahlId)));
        goldenenVersSchreiben(o.versauswahlId, z);
        break;
    }
    case Medientyp::Liedtext: {
        QString liederbuch;
        QString lied;
        // The first position alone names the song for the whole selection. Without one, both
        // titles are written empty.
        int liedId = -1;
        if (datenbank->liedauswahlErstePosition(o.liedauswahlId, &liedId))
            datenbank->liedUndLiederbuchTitelLaden(liedId, &liederbuch, &lied);
        // Indexes count from 0 within the song's section list: for a song of three sections, [0,
        // 2, 0] brings back the first, the third and the first again. The reader skips an index
        // beyond the list.
        QJsonArray indizes;
        for (int i : datenbank->liedauswahlAbschnittsIndizesLaden(o.liedauswahlId))
            indizes.append(i);
        z.insert(QStringLiteral("liedLiederbuchTitel"), liederbuch);
        z.insert(QStringLiteral("liedTitel"), lied);
        z.insert(QStringLiteral("liedAbschnittsIndizes"), indizes);
        break;
    }
    case Medientyp::Kalenderereignis: {
        const QJsonObject termin = PlaylistDateiTermin::nachJson(datenbank->kalenderereignisLaden(o.kalenderereignisId));
        // A single appointment lies flat in the row, whereas an overview nests one object per
        // appointment in an array.
        for (auto it = termin.begin(); it != termin.end(); ++it)
            z.insert(it.key(), it.value());
        break;
    }
    case Medientyp::Vermeldung: {
        const VermeldungInfo v = datenbank->vermeldungLaden(o.vermeldungId);
        z.insert(QStringLiteral("vermeldungTitel"), v.titel);
        z.insert(QStringLiteral("vermeldungText"), v.text);
        break;
    }
    case Medientyp::Kalenderauswahl: {
        QJsonArray termine;
        for (const KalenderEreignisInfo& termin : datenbank->kalenderauswahlLaden(o.kalenderauswahlId))
            termine.append(PlaylistDateiTermin::nachJson(termin));
        z.insert(QStringLiteral("kalenderAuswahlTermine"), termine);
        break;
    }
    case Medientyp::Zeit: {
        const Zeiteintrag t = datenbank->zeiteintragLaden(o.zeitId);
        z.insert(QStringLiteral("zeitTitel"), t.titel);
        z.insert(QStringLiteral("zeitArt"), zeitbetriebsartWort(t.art));
        // Seconds are cut off: 09:30:45 becomes "09:30". An invalid time is written as an empty
        // text, which reads back as invalid.
        z.insert(QStringLiteral("zeitZieluhrzeit"),
                 t.zieluhrzeit.isValid() ? t.zieluhrzeit.toString(QStringLiteral("HH:mm")) : QString());
        z.insert(QStringLiteral("zeitDauerSekunden"), t.dauerSekunden);
        z.insert(QStringLiteral("zeitBegleittext"), t.begleittext);
        z.insert(QStringLiteral("zeitTextBeiNull"), t.textBeiNull);
        z.insert(QStringLiteral("zeitTonAktiv"), t.tonAktiv);
        z.insert(QStringLiteral("zeitNegativWeiter"), t.negativWeiterzaehlen);
        z.insert(QStringLiteral("zeitSekunden"), t.sekundenAnzeigen);
        break;
    }
    // Kinds without a case of their own carry just the stored path.
    default:
        z.insert(QStringLiteral("dateipfad"), o.dateipfad);
        break;
    }
}

void PlaylistDateiManager::goldenenVersSchreiben(int versauswahlId, QJsonObject& z) const
{
    // Without this member the selection would come back as a plain Bible
    // slide; readers that do not know it still read the verses.
    const GoldenerVersEinstellungen e = datenbank->goldenerVersEinstellungen(versauswahlId);
    if (!e.istGoldenerVers)
        return;
    // All four are written even at their defaults, because the reader fills gaps with its own: a
    // missing "anfangsbuchstaben" reads as true.
    QJsonObject gv{{QStringLiteral("lernmodus"), e.lernmodus},
                   {QStringLiteral("lernstufe"), e.lernstufe},
                   {QStringLiteral("anfangsbuchstaben"), e.anfangsbuchstaben},
                   {QStringLiteral("referenzMitlernen"), e.referenzMitlernen}};
    // A collection travels by its name; its id means nothing elsewhere.
    if (e.sammlungId >= 0) {
        // When the id is not in the list, "sammlung" is left out and the verse arrives without a
        // collection.
        for (const auto& [id, name] : datenbank->goldenerVersSammlungenLaden()) {
            if (id == e.sammlungId) {
                gv.insert(QStringLiteral("sammlung"), name);
                break;
            }
        }
    }
    z.insert(QStringLiteral("goldenerVers"), gv);
}
