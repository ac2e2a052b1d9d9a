/*
 * Turns one competition into a JSON document and such a document back into a new competition.
 * Saving reads all rows from the database first, swaps media ids for library titles, and opens the
 * target only when the document is complete and no read has failed. Loading parses the file,
 * indexes the library by title and stores the rows inside one transaction. The order there
 * matters: the competition row gives the id that teams, tasks and sounds carry, and the marks come
 * after teams and tasks because they are resolved through the id maps filled on the way. Missing
 * or wrongly typed members take defaults, while points beyond the bounds stop the load.
 */
#include "competition/wettbewerbdateimanager.h"

#include "app/arbeitsreste.h"
#include "app/fehlertext.h"
#include "app/speicherplatz.h"
#include "app/jsonfehler.h"
#include "competition/wettbewerbpunkte.h"
#include "database/database.h"
#include "database/transaktion.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A number counts only as a whole number within the 32-bit range; anything
// else (fractions, huge values, other types) takes the default.
int ganzzahl(const QJsonObject& o, const QString& schluessel, int vorgabe)
{
    const QJsonValue v = o.value(schluessel);
    if (!v.isDouble())
        return vorgabe;
    const double d = v.toDouble();
    // The range test has to come before the cast, because converting a double outside the int
    // range is undefined. 12.0 passes and gives 12, 12.5 fails the floor test, and 3000000000
    // fails the upper bound; the last two give `vorgabe`.
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return vorgabe;
    return static_cast<int>(d);
}

// Points or a bonus: a whole number like `ganzzahl`, but a number beyond the
// bounds of a competition refuses the file instead of silently turning into
// 0 or into a sum that wraps.
bool punkteLesen(const QJsonObject& o, const QString& schluessel, int& punkte, QString* fehler,
                 const QString& wessen)
{
    const QJsonValue v = o.value(schluessel);
    // Only the magnitude is judged here, for either sign. A missing member, a string or a small
    // fraction such as 2.5 passes this test and then becomes 0 through `ganzzahl`.
    if (v.isDouble() && std::isfinite(v.toDouble()) && std::fabs(v.toDouble()) > wettbewerbpunkte::grenze) {
        // All four values go in with one `arg` call, so a name from the file that itself contains
        // "%2" is not filled in a second time. Fifteen digits keep large whole numbers readable
        // instead of switching to an exponent early.
        fehlerSetzen(fehler, QCoreApplication::translate("WettbewerbDateiManager",
                                                         "Die Datei enthält unzulässige Punkte: „%1“ hat %2; erlaubt "
                                                         "sind %3 bis %4. Es wurde nichts übernommen.")
                                     .arg(wessen, QString::number(v.toDouble(), 'g', 15),
                                          QString::number(-wettbewerbpunkte::grenze),
                                          QString::number(wettbewerbpunkte::grenze)));
        return false;
    }
    // `punkte` is written only on success; a refused value leaves the caller's variable as it was.
    punkte = ganzzahl(o, schluessel, 0);
    return true;
}

// The default stands in for a missing member or another type only. An empty string in the file is
// a valid value and comes back empty.
QString text(const QJsonObject& o, const QString& schluessel, const QString& vorgabe = QString())
{
    const QJsonValue v = o.value(schluessel);
    return v.isString() ? v.toString() : vorgabe;
}

// Only a JSON true or false counts; the number 1 or the string "true" takes the default.
bool schalter(const QJsonObject& o, const QString& schluessel, bool vorgabe)
{
    const QJsonValue v = o.value(schluessel);
    return v.isBool() ? v.toBool() : vorgabe;
}

// An array member, empty when missing or of another type.
QJsonArray liste(const QJsonObject& o, const QString& schluessel)
{
    const QJsonValue v = o.value(schluessel);
    return v.isArray() ? v.toArray() : QJsonArray();
}

} // namespace

// The pointer is only kept, not owned, so the database has to outlive this object.
WettbewerbDateiManager::WettbewerbDateiManager(Database* db)
    : datenbank(db)
{
}

bool WettbewerbDateiManager::speichern(int wettbewerbId, const QString& pfad, QString* fehler)
{
    QString dbFehler;
    const WettbewerbInfo w = datenbank->wettbewerbLaden(wettbewerbId, &dbFehler);
    // Two cases end here: the read failed and left its message, or it went through and there is no
    // such competition, in which case the message is still empty and a fixed text is used.
    if (w.id < 0) {
        fehlerSetzen(fehler, dbFehler.isEmpty() ? QStringLiteral("Wettbewerb nicht gefunden.") : dbFehler);
        return false;
    }

    // A failing read must not end up in the file as an empty list: the
    // save fails instead and the old file stays.
    bool gelesen = true;
    // Gives the title that stands for a media id in the file. No id, or an id the library no
    // longer knows, gives an empty title, which `laden` reads as no object. After the first failed
    // read it stops asking the database, so the first error text is the one reported.
    const auto titelVon = [&](int medienobjektId) {
        if (medienobjektId < 0 || !gelesen)
            return QString();
        QString f;
        const MediaObject obj = datenbank->medienobjektLaden(medienobjektId, &f);
        if (!f.isEmpty()) {
            dbFehler = f;
            gelesen = false;
        }
        return obj.id < 0 ? QString() : obj.titel;
    };
    // Turns a filled `dbFehler` into `gelesen` = false and keeps it there. Each list below is
    // loaded only while this still returns true, so a later read cannot replace the first error.
    const auto pruefen = [&] {
        if (!dbFehler.isEmpty())
            gelesen = false;
        return gelesen;
    };

    QList<WettbewerbTeamInfo> teams;
    QList<WettbewerbAufgabeInfo> aufgaben;
    QList<WettbewerbErledigtInfo> erledigt;
    QList<WettbewerbSoundInfo> sounds;
    teams = datenbank->wettbewerbTeamsLaden(wettbewerbId, &dbFehler);
    if (pruefen())
        aufgaben = datenbank->wettbewerbAufgabenLaden(wettbewerbId, &dbFehler);
    if (pruefen())
        erledigt = datenbank->wettbewerbErledigtLaden(wettbewerbId, &dbFehler);
    if (pruefen())
        sounds = datenbank->wettbewerbSoundsLaden(wettbewerbId, &dbFehler);
    // Covers the read of the sounds, which no further condition follows.
    pruefen();

    QJsonObject wurzel;
    wurzel.insert(QStringLiteral("formatVersion"), 1);
    wurzel.insert(QStringLiteral("name"), w.name);
    wurzel.insert(QStringLiteral("untertitel"), w.untertitel);
    // Looking up titles reads the database too, so `gelesen` can still turn false while the
    // document is being put together. That is why it is tested again only after the last list.
    wurzel.insert(QStringLiteral("headerTitel"), titelVon(w.headerMedienobjektId));
    wurzel.insert(QStringLiteral("hintergrundTitel"), titelVon(w.hintergrundMedienobjektId));
    wurzel.insert(QStringLiteral("hintergrundDeckkraft"), w.hintergrundDeckkraft);
    wurzel.insert(QStringLiteral("zeilenModus"), w.zeilenModus);
    wurzel.insert(QStringLiteral("zeilenProzent"), w.zeilenProzent);

    QJsonArray teamListe;
    for (const WettbewerbTeamInfo& t : teams) {
        QJsonObject o;
        o.insert(QStringLiteral("bonus"), t.bonus);
        o.insert(QStringLiteral("bonusWartend"), t.bonusWartend);
        o.insert(QStringLiteral("farbe"), t.farbe);
        // The row id serves only as a link inside the file: a mark names its team and task by
        // these numbers. With team 7 and task 12, a mark carries teamLokaleId 7 and
        // aufgabeLokaleId 12, and `laden` maps both to the ids of the newly created rows.
        o.insert(QStringLiteral("lokaleId"), t.id);
        o.insert(QStringLiteral("logoTitel"), titelVon(t.logoMedienobjektId));
        o.insert(QStringLiteral("name"), t.name);
        o.insert(QStringLiteral("reihenfolge"), t.reihenfolge);
        teamListe.append(o);
    }
    wurzel.insert(QStringLiteral("teams"), teamListe);

    QJsonArray aufgabenListe;
    for (const WettbewerbAufgabeInfo& a : aufgaben) {
        QJsonObject o;
        o.insert(QStringLiteral("lokaleId"), a.id);
        o.insert(QStringLiteral("name"), a.name);
        o.insert(QStringLiteral("punkte"), a.punkte);
        o.insert(QStringLiteral("reihenfolge"), a.reihenfolge);
        aufgabenListe.append(o);
    }
    wurzel.insert(QStringLiteral("aufgaben"), aufgabenListe);

    QJsonArray erledigtListe;
    for (const WettbewerbErledigtInfo& e : erledigt) {
        QJsonObject o;
        o.insert(QStringLiteral("aufgabeLokaleId"), e.aufgabeId);
        // A pending removal still counts as visible; the file knows no such
        // state, so the mark comes back as an ordinary visible one.
        o.insert(QStringLiteral("sichtbar"), e.sichtbar);
        o.insert(QStringLiteral("teamLokaleId"), e.teamId);
        erledigtListe.append(o);
    }
    wurzel.insert(QStringLiteral("erledigt"), erledigtListe);

    QJsonArray soundListe;
    for (const WettbewerbSoundInfo& s : sounds) {
        QJsonObject o;
        // A sound whose object is gone is still written, with an empty title; `laden` then skips
        // it.
        o.insert(QStringLiteral("medienTitel"), titelVon(s.medienobjektId));
        o.insert(QStringLiteral("punkteBis"), s.punkteBis);
        o.insert(QStringLiteral("punkteVon"), s.punkteVon);
        soundListe.append(o);
    }
    wurzel.insert(QStringLiteral("sounds"), soundListe);

    // Nothing on the disk has been touched up to here, so a failed read costs no more than the
    // document in memory.
    if (!gelesen) {
        fehlerSetzen(fehler, dbFehler);
        return false;
    }

    // QJsonObject keeps its keys sorted, and Indented writes four blanks per
    // level in UTF-8.
    const QByteArray inhalt = QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
    const QString datenbankpfad = datenbank ? datenbank->pfad() : QString();
    // Noted while it runs: a run killed now leaves its working copy to the
    // next start to remove.
    const QString vermerk = Arbeitsreste::vermerken(datenbankpfad, pfad);
    // Declared before the QSaveFile so that it runs after the file's destructor. An unfinished
    // temporary file is thus discarded first and its note removed afterwards, on each way out of
    // the function.
    const auto vermerkEnde = qScopeGuard([&vermerk] { Arbeitsreste::vermerkLoeschen(vermerk); });
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehlerSetzen(fehler, Speicherplatz::dateifehler(datei, pfad, datenbankpfad));
        return false;
    }
    // Called after open, because QSaveFile creates its temporary file only then.
    Arbeitsreste::kopienVermerken(vermerk);
    // The size comparison catches a short write, and flush pushes Qt's buffer out so that a full
    // disk shows up here and not only at the commit.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        // The message has to be fetched before cancelWriting, which sets an error of its own on
        // the file.
        fehlerSetzen(fehler, Speicherplatz::dateifehler(datei, pfad, datenbankpfad));
        datei.cancelWriting();
        return false;
    }
    // Only now does the temporary file take the place of the target.
    if (!datei.commit()) {
        fehlerSetzen(fehler, Speicherplatz::dateifehler(datei, pfad, datenbankpfad));
        return false;
    }
    return true;
}

bool WettbewerbDateiManager::nameLesen(const QString& pfad, QString* name)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll());
    // fromJson returns a null document on a syntax error, so this one test covers both broken JSON
    // and a valid document that is not an object.
    if (!dokument.isObject())
        return false;
    // A caller may pass null to learn only whether the file holds an object.
    if (name)
        *name = text(dokument.object(), QStringLiteral("name"), QStringLiteral("Wettbewerb"));
    return true;
}

int WettbewerbDateiManager::laden(const QString& pfad, QString* fehler)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehlerSetzen(fehler, datei.errorString());
        return -1;
    }
    // The bytes are kept beside the parsed document because the error text is built from them and
    // the parser's result.
    const QByteArray inhalt = datei.readAll();
    datei.close();

    QJsonParseError parseFehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &parseFehler);
    if (parseFehler.error != QJsonParseError::NoError) {
        fehlerSetzen(fehler, QCoreApplication::translate("WettbewerbDateiManager",
                                                         "Die Datei ist keine gültige Wettbewerbsdatei: %1")
                                     .arg(jsonFehlerText(inhalt, parseFehler)));
        return -1;
    }
    if (!dokument.isObject()) {
        // The parser finds nothing wrong with a well-formed array.
        fehlerSetzen(fehler, QCoreApplication::translate("WettbewerbDateiManager",
                                                         "Die Datei enthält keinen Wettbewerb."));
        return -1;
    }
    const QJsonObject wurzel = dokument.object();

    QString dbFehler;
    // Newest import first, so the first object with a title wins.
    const QList<MediaObject> bibliothek = datenbank->medienobjekteLaden(&dbFehler);
    // Going on without the library would make each title unknown and store a competition that
    // silently lost its pictures and sounds.
    if (!dbFehler.isEmpty()) {
        fehlerSetzen(fehler, dbFehler);
        return -1;
    }
    QHash<QString, int> titelIndex;
    titelIndex.reserve(bibliothek.size());
    for (const MediaObject& obj : bibliothek) {
        // QHash::insert would replace an earlier entry, hence the test. If ids 9 and 4 share a
        // title and 9 comes first in the list, the title keeps leading to 9.
        if (!titelIndex.contains(obj.titel))
            titelIndex.insert(obj.titel, obj.id);
    }
    // The empty title is handled on its own, as a library object without a title would otherwise
    // be found for each picture the file leaves out. -1 means no object.
    const auto idVonTitel = [&](const QString& titel) {
        return titel.isEmpty() ? -1 : titelIndex.value(titel, -1);
    };

    // Members not set here, such as the competition's own look, keep their initial values;
    // `speichern` does not write them either.
    WettbewerbInfo w;
    w.name = text(wurzel, QStringLiteral("name"), QStringLiteral("Wettbewerb"));
    w.untertitel = text(wurzel, QStringLiteral("untertitel"));
    w.headerMedienobjektId = idVonTitel(text(wurzel, QStringLiteral("headerTitel")));
    w.hintergrundMedienobjektId = idVonTitel(text(wurzel, QStringLiteral("hintergrundTitel")));
    w.hintergrundDeckkraft = ganzzahl(wurzel, QStringLiteral("hintergrundDeckkraft"), 35);
    w.zeilenModus = text(wurzel, QStringLiteral("zeilenModus"), QStringLiteral("auto"));
    w.zeilenProzent = ganzzahl(wurzel, QStringLiteral("zeilenProzent"), 100);

    // One transaction: a failing store leaves no half-read competition, and
    // many rows go in much faster.
    Transaktion transaktion(*datenbank, &dbFehler);
    if (!transaktion.aktiv()) {
        fehlerSetzen(fehler, dbFehler);
        return -1;
    }
    // For failed database calls only: it passes on `dbFehler`. The transaction is then left
    // without a commit.
    const auto scheitern = [&] {
        fehlerSetzen(fehler, dbFehler);
        return -1;
    };

    const int neueId = datenbank->wettbewerbErstellen(w, &dbFehler);
    if (neueId < 0)
        return scheitern();

    QHash<int, int> teamIds;
    for (const QJsonValue& element : liste(wurzel, QStringLiteral("teams"))) {
        // An element that is not an object turns into an empty one, so it goes on with an empty
        // name and default values.
        const QJsonObject o = element.toObject();
        WettbewerbTeamInfo t;
        t.wettbewerbId = neueId;
        t.name = text(o, QStringLiteral("name"));
        t.farbe = text(o, QStringLiteral("farbe"), t.farbe);
        t.logoMedienobjektId = idVonTitel(text(o, QStringLiteral("logoTitel")));
        // `punkteLesen` has already put its message into `fehler`. Going through `scheitern` would
        // overwrite it with `dbFehler`, so this path returns directly.
        if (!punkteLesen(o, QStringLiteral("bonus"), t.bonus, fehler, t.name)
            || !punkteLesen(o, QStringLiteral("bonusWartend"), t.bonusWartend, fehler, t.name))
            return -1;
        t.reihenfolge = ganzzahl(o, QStringLiteral("reihenfolge"), 0);
        const int id = datenbank->wettbewerbTeamErstellen(t, &dbFehler);
        if (id < 0)
            return scheitern();
        // Maps the number in the file to the new row: if the file's team 7 is stored as 31, marks
        // naming 7 go to 31. If two teams share a number, the later one gets the marks.
        teamIds.insert(ganzzahl(o, QStringLiteral("lokaleId"), 0), id);
    }

    QHash<int, int> aufgabeIds;
    for (const QJsonValue& element : liste(wurzel, QStringLiteral("aufgaben"))) {
        const QJsonObject o = element.toObject();
        WettbewerbAufgabeInfo a;
        a.wettbewerbId = neueId;
        a.name = text(o, QStringLiteral("name"));
        if (!punkteLesen(o, QStringLiteral("punkte"), a.punkte, fehler, a.name))
            return -1;
        a.reihenfolge = ganzzahl(o, QStringLiteral("reihenfolge"), 0);
        const int id = datenbank->wettbewerbAufgabeErstellen(a, &dbFehler);
        if (id < 0)
            return scheitern();
        aufgabeIds.insert(ganzzahl(o, QStringLiteral("lokaleId"), 0), id);
    }

    for (const QJsonValue& element : liste(wurzel, QStringLiteral("erledigt"))) {
        const QJsonObject o = element.toObject();
        const auto team = teamIds.constFind(ganzzahl(o, QStringLiteral("teamLokaleId"), 0));
        const auto aufgabe = aufgabeIds.constFind(ganzzahl(o, QStringLiteral("aufgabeLokaleId"), 0));
        // A mark naming a team or task that the file does not list is left out, and the load goes
        // on.
        if (team == teamIds.constEnd() || aufgabe == aufgabeIds.constEnd())
            continue;
        if (!datenbank->wettbewerbErledigtUmschalten(*team, *aufgabe, schalter(o, QStringLiteral("sichtbar"), true),
                                                     &dbFehler))
            return scheitern();
    }

    for (const QJsonValue& element : liste(wurzel, QStringLiteral("sounds"))) {
        const QJsonObject o = element.toObject();
        const int medienId = idVonTitel(text(o, QStringLiteral("medienTitel")));
        // A sound entry without its media object has nothing to play, so it is skipped. A picture
        // that is not found only becomes -1 and its row is kept.
        if (medienId < 0)
            continue;
        WettbewerbSoundInfo s;
        s.wettbewerbId = neueId;
        s.medienobjektId = medienId;
        const QString medienTitel = text(o, QStringLiteral("medienTitel"));
        if (!punkteLesen(o, QStringLiteral("punkteVon"), s.punkteVon, fehler, medienTitel)
            || !punkteLesen(o, QStringLiteral("punkteBis"), s.punkteBis, fehler, medienTitel))
            return -1;
        if (datenbank->wettbewerbSoundErstellen(s, &dbFehler) < 0)
            return scheitern();
    }

    // The new id is handed out only after the commit succeeded, so a caller never gets the id of a
    // competition that was not stored.
    if (!transaktion.commit(&dbFehler))
        return scheitern();
    return neueId;
}
