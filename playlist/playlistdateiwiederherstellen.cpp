#include "playlist/playlistdateimanager.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/transaktion.h"
#include "media/mediaobject.h"
#include "playlist/playlistdateitermin.h"
#include "playlist/playlistdateitext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTime>

#include <cmath>
#include <limits>

// Every operation creates new content and never reuses rows: reading one
// file twice gives everything twice. A row the catalogue refuses (a rule of
// a table) is listed by the reader as missing; any other failed write (a
// full disk, a data folder that went) goes to the write channel as well.

bool PlaylistDateiManager::geschrieben(bool ok, const Fehlschlag& fehler, const QString& titel)
{
    if (ok || fehler.konflikt())
        return ok;
    return datenbank->schreibmeldung().ergebnis(
            false, QCoreApplication::translate("PlaylistDateiManager", "Playlist-Eintrag „%1“").arg(titel), fehler);
}

int PlaylistDateiManager::modulMediumEinfuegen(Medientyp typ, int MediaObject::*verweis, int inhaltId,
                                               const QString& titel)
{
    MediaObject objekt;
    objekt.medientyp = typ;
    objekt.titel = titel;
    objekt.*verweis = inhaltId;
    Fehlschlag fehler;
    const int id = datenbank->medienobjektEinfuegen(objekt, &fehler);
    geschrieben(id >= 0, fehler, titel);
    return id;
}

int PlaylistDateiManager::bibeltextEintragWiederherstellen(const QJsonObject& z, const QString& titel)
{
    if (!datenbank)
        return -1;
    const QJsonArray koordinaten = z.value(QStringLiteral("bibeltextKoordinaten")).toArray();
    if (koordinaten.isEmpty())
        return -1;
    QList<int> werke;
    for (const QJsonValue& kuerzel : z.value(QStringLiteral("bibeltextWerkKuerzel")).toArray()) {
        if (!kuerzel.isString())
            continue;
        const int werk = datenbank->bibeltextWerkIdVonKuerzel(kuerzel.toString());
        if (werk >= 0)
            werke.append(werk);
    }
    if (werke.isEmpty())
        return -1;

    // The selection's rows are written in one transaction, so a long
    // playlist does not wait for one disk sync per row. A refused row ends
    // only its own statement.
    Fehlschlag fehler;
    Transaktion transaktion(*datenbank, &fehler);
    if (!geschrieben(transaktion.aktiv(), fehler, titel))
        return -1;
    const int auswahl = datenbank->versauswahlErstellen(0, &fehler);
    if (!geschrieben(auswahl >= 0, fehler, titel))
        return -1;
    // A position the table refuses (a book outside 1 to 66) is left out; the
    // others keep their index, gap included. A translation named twice is
    // refused by the table's key and so linked once.
    for (int i = 0; i < koordinaten.size(); ++i) {
        const QJsonObject k = koordinaten.at(i).toObject();
        // A refusal is meant (see above); a disk that cannot take the rows
        // fails the commit below.
        (void)datenbank->versauswahlKoordinateHinzufuegen(auswahl,
                                                         VersKoordinate{k.value(QStringLiteral("buch")).toInt(0),
                                                                        k.value(QStringLiteral("kapitel")).toInt(0),
                                                                        k.value(QStringLiteral("vers")).toInt(0)},
                                                         i);
    }
    for (int j = 0; j < werke.size(); ++j)
        (void)datenbank->versauswahlWerkHinzufuegen(auswahl, werke.at(j), j);
    // A memory verse that cannot be marked must not arrive as a plain Bible
    // text: the row is then reported as missing, and nothing of it stays.
    if (!goldenenVersWiederherstellen(auswahl, z, titel))
        return -1;
    if (!geschrieben(transaktion.commit(&fehler), fehler, titel))
        return -1;

    return modulMediumEinfuegen(Medientyp::Bibeltext, &MediaObject::versauswahlId, auswahl, titel);
}

bool PlaylistDateiManager::goldenenVersWiederherstellen(int auswahl, const QJsonObject& z, const QString& titel)
{
    const QJsonValue wert = z.value(QStringLiteral("goldenerVers"));
    if (!wert.isObject())
        return true;
    const QJsonObject gv = wert.toObject();
    // Read as leniently as the rest of the row: a value of the wrong type
    // or out of range takes the default of a newly handed-over verse.
    GoldenerVersEinstellungen e;
    e.istGoldenerVers = true;
    const QString modus = gv.value(QStringLiteral("lernmodus")).toString();
    if (modus == QLatin1String("zufaellig") || modus == QLatin1String("von_hinten")
        || modus == QLatin1String("von_vorn"))
        e.lernmodus = modus;
    const QJsonValue stufe = gv.value(QStringLiteral("lernstufe"));
    if (stufe.isDouble() && std::floor(stufe.toDouble()) == stufe.toDouble() && stufe.toDouble() >= 1
        && stufe.toDouble() <= 5)
        e.lernstufe = static_cast<int>(stufe.toDouble());
    e.anfangsbuchstaben = gv.value(QStringLiteral("anfangsbuchstaben")).toBool(true);
    e.referenzMitlernen = gv.value(QStringLiteral("referenzMitlernen")).toBool(false);
    // Filed into a collection of that name when this computer has one; a
    // memory verse works without.
    const QString sammlung = gv.value(QStringLiteral("sammlung")).toString();
    if (!sammlung.isEmpty()) {
        for (const auto& [id, name] : datenbank->goldenerVersSammlungenLaden()) {
            if (name == sammlung) {
                e.sammlungId = id;
                break;
            }
        }
    }
    Fehlschlag fehler;
    return geschrieben(datenbank->goldenerVersMarkieren(auswahl, e, &fehler)
                               && datenbank->goldenerVersReferenzMitlernenSetzen(auswahl, e.referenzMitlernen, &fehler),
                       fehler, titel);
}

int PlaylistDateiManager::liedtextEintragWiederherstellen(const QJsonObject& z, const QString& titel)
{
    if (!datenbank)
        return -1;
    const int buch = datenbank->liederbuchIdVonTitel(z.value(QStringLiteral("liedLiederbuchTitel")).toString());
    if (buch < 0)
        return -1;
    const int lied = datenbank->liedIdVonTitelImLiederbuch(buch, z.value(QStringLiteral("liedTitel")).toString());
    if (lied < 0)
        return -1;
    const QList<int> abschnitte = datenbank->liedAbschnittIdsLaden(lied);
    if (abschnitte.isEmpty())
        return -1;
    QList<int> gewaehlt;
    for (const QJsonValue& v : z.value(QStringLiteral("liedAbschnittsIndizes")).toArray()) {
        const int k = v.toInt(0);
        if (k >= 0 && k < abschnitte.size())
            gewaehlt.append(abschnitte.at(k));
    }
    if (gewaehlt.isEmpty())
        return -1;

    Fehlschlag fehler;
    Transaktion transaktion(*datenbank, &fehler);
    if (!geschrieben(transaktion.aktiv(), fehler, titel))
        return -1;
    const int auswahl = datenbank->liedauswahlErstellen(0, &fehler);
    if (!geschrieben(auswahl >= 0, fehler, titel))
        return -1;
    for (int n = 0; n < gewaehlt.size(); ++n) {
        if (!geschrieben(datenbank->liedauswahlAbschnittHinzufuegen(auswahl, gewaehlt.at(n), n, &fehler), fehler,
                         titel))
            return -1;
    }
    if (!geschrieben(transaktion.commit(&fehler), fehler, titel))
        return -1;

    return modulMediumEinfuegen(Medientyp::Liedtext, &MediaObject::liedauswahlId, auswahl, titel);
}

// The appointment keeps the external UID and source from the file: one that
// came from a calendar import there arrives as an appointment of that source
// here, and a later import of the same source merges with it.
int PlaylistDateiManager::kalenderEintragWiederherstellen(const QJsonObject& z, const QString& titel)
{
    if (!datenbank)
        return -1;
    Fehlschlag fehler;
    const int termin = datenbank->kalenderereignisErstellen(PlaylistDateiTermin::ausJson(z), &fehler);
    if (!geschrieben(termin >= 0, fehler, titel))
        return -1;
    return modulMediumEinfuegen(Medientyp::Kalenderereignis, &MediaObject::kalenderereignisId, termin, titel);
}

int PlaylistDateiManager::vermeldungEintragWiederherstellen(const QJsonObject& z, const QString& titel)
{
    if (!datenbank)
        return -1;
    Fehlschlag fehler;
    const int vermeldung = datenbank->vermeldungErstellen(playlistDateiText(z, QStringLiteral("vermeldungTitel")),
                                                          playlistDateiText(z, QStringLiteral("vermeldungText")),
                                                          &fehler);
    if (!geschrieben(vermeldung >= 0, fehler, titel))
        return -1;
    return modulMediumEinfuegen(Medientyp::Vermeldung, &MediaObject::vermeldungId, vermeldung, titel);
}

// An appointment that cannot be created is left out; the overview holds the
// others in their order.
int PlaylistDateiManager::kalenderAuswahlWiederherstellen(const QJsonObject& z, const QString& titel)
{
    if (!datenbank)
        return -1;
    const QJsonArray termine = z.value(QStringLiteral("kalenderAuswahlTermine")).toArray();
    QList<int> ids;
    Fehlschlag fehler;
    for (const QJsonValue& termin : termine) {
        const int id = datenbank->kalenderereignisErstellen(PlaylistDateiTermin::ausJson(termin.toObject()), &fehler);
        if (geschrieben(id >= 0, fehler, titel))
            ids.append(id);
    }
    if (ids.isEmpty())
        return -1;
    const int auswahl = datenbank->kalenderauswahlErstellen(ids, &fehler);
    if (!geschrieben(auswahl >= 0, fehler, titel))
        return -1;
    return modulMediumEinfuegen(Medientyp::Kalenderauswahl, &MediaObject::kalenderauswahlId, auswahl, titel);
}

int PlaylistDateiManager::zeitEintragWiederherstellen(const QJsonObject& z, const QString& titel)
{
    if (!datenbank)
        return -1;
    const auto schalter = [&z](const char* schluessel) {
        const QJsonValue wert = z.value(QLatin1String(schluessel));
        return wert.isBool() ? wert.toBool() : true;
    };
    Zeiteintrag t;
    t.titel = playlistDateiText(z, QStringLiteral("zeitTitel"));
    t.art = zeitbetriebsartAusWort(z.value(QStringLiteral("zeitArt")).toString());
    t.zieluhrzeit = QTime::fromString(z.value(QStringLiteral("zeitZieluhrzeit")).toString(), QStringLiteral("HH:mm"));
    // A duration that is missing, not a number or not whole keeps the default.
    const double dauer = z.value(QStringLiteral("zeitDauerSekunden")).toDouble(-1.0);
    if (dauer >= 0 && dauer == std::floor(dauer) && dauer <= std::numeric_limits<int>::max())
        t.dauerSekunden = static_cast<int>(dauer);
    t.begleittext = playlistDateiText(z, QStringLiteral("zeitBegleittext"));
    t.textBeiNull = playlistDateiText(z, QStringLiteral("zeitTextBeiNull"));
    t.tonAktiv = schalter("zeitTonAktiv");
    t.negativWeiterzaehlen = schalter("zeitNegativWeiter");
    t.sekundenAnzeigen = schalter("zeitSekunden");
    Fehlschlag fehler;
    const int eintrag = datenbank->zeiteintragErstellen(t, &fehler);
    if (!geschrieben(eintrag >= 0, fehler, titel))
        return -1;
    return modulMediumEinfuegen(Medientyp::Zeit, &MediaObject::zeitId, eintrag, titel);
}
