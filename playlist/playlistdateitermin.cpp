/*
 * Converts one appointment to its JSON members and back, sharing nothing but the member names,
 * which must match in both functions. Texts pass through as they are, times as ISO text.
 */
#include "playlist/playlistdateitermin.h"

#include "playlist/playlistdateitext.h"

#include <QJsonValue>

namespace PlaylistDateiTermin {

QJsonObject nachJson(const KalenderEreignisInfo& t)
{
    QJsonObject o;
    o.insert(QStringLiteral("kalenderTitel"), t.titel);
    // ISODate drops milliseconds, and a local time carries no offset, so it keeps its clock
    // reading in another time zone. An invalid time becomes an empty text.
    o.insert(QStringLiteral("kalenderStart"), t.startZeitpunkt.toString(Qt::ISODate));
    o.insert(QStringLiteral("kalenderEnde"), t.endeZeitpunkt.toString(Qt::ISODate));
    o.insert(QStringLiteral("kalenderOrt"), t.ort);
    o.insert(QStringLiteral("kalenderBeschreibung"), t.beschreibung);
    o.insert(QStringLiteral("kalenderKategorie"), t.kategorie);
    o.insert(QStringLiteral("kalenderExterneUid"), t.externeUid);
    o.insert(QStringLiteral("kalenderExterneQuelle"), t.externeQuelle);
    return o;
}

KalenderEreignisInfo ausJson(const QJsonObject& z)
{
    // Goes through `playlistDateiText` so that a missing member never becomes a null text, which a
    // title column refuses.
    const auto text = [&z](const char* schluessel) { return playlistDateiText(z, QLatin1String(schluessel)); };
    KalenderEreignisInfo t;
    t.titel = text("kalenderTitel");
    t.startZeitpunkt = QDateTime::fromString(text("kalenderStart"), Qt::ISODate);
    t.endeZeitpunkt = QDateTime::fromString(text("kalenderEnde"), Qt::ISODate);
    t.ort = text("kalenderOrt");
    t.beschreibung = text("kalenderBeschreibung");
    t.kategorie = text("kalenderKategorie");
    t.externeUid = text("kalenderExterneUid");
    t.externeQuelle = text("kalenderExterneQuelle");
    return t;
}

} // namespace PlaylistDateiTermin
