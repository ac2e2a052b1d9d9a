#include "calendar/kalenderimportmanager.h"

#include "app/fehlertext.h"
#include "calendar/icalparser.h"
#include "database/database.h"
#include "database/transaktion.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

KalenderEreignisInfo alsTermin(const IcalTermin& t, const QString& quelle, bool verbunden)
{
    KalenderEreignisInfo e;
    e.titel = t.titel;
    e.startZeitpunkt = t.start;
    e.endeZeitpunkt = t.ende;
    e.ort = t.ort;
    e.beschreibung = t.beschreibung;
    e.kategorie = t.kategorie;
    if (verbunden) {
        e.externeUid = t.uid;
        e.externeQuelle = quelle;
    }
    e.serieKennung = t.serieKennung;
    e.serieMuster = t.serieMuster;
    return e;
}

bool gehoertZurQuelle(const KalenderEreignisInfo& e, const QString& quelle)
{
    return e.externeQuelle == quelle && !e.externeUid.isEmpty();
}

// Whether a write of the import failed for another reason than the row
// itself (a rule of the table): then the import ends with that failure,
// because SQLite may have rolled the whole transaction back by itself.
bool abbrechen(bool geschrieben, const Fehlschlag& fehler, ImportErgebnis& ergebnis)
{
    if (geschrieben || fehler.konflikt())
        return false;
    ergebnis.schreibfehler = fehler;
    return true;
}

// The merge of a connected import on appointments loaded once before it.
// False when a write failed (ergebnis.schreibfehler).
bool abgleichen(Database& db, const IcalDatei& datei, const QList<KalenderEreignisInfo>& gespeichert,
                ImportErgebnis& ergebnis)
{
    // UID -> appointment of this source. Of two rows with one source and UID
    // the later loaded one replaces the earlier and alone takes part. The
    // table is built before any write, so the writes of this import never
    // change what it matches.
    QHash<QString, KalenderEreignisInfo> nachUid;
    nachUid.reserve(gespeichert.size());
    for (const KalenderEreignisInfo& e : gespeichert) {
        if (gehoertZurQuelle(e, datei.quelle))
            nachUid.insert(e.externeUid, e);
    }
    QSet<QString> uidsDerDatei;
    uidsDerDatei.reserve(datei.termine.size() + datei.abgesagteTermine.size());

    for (const IcalTermin& t : datei.abgesagteTermine) {
        uidsDerDatei.insert(t.uid);
        const auto treffer = nachUid.constFind(t.uid);
        if (treffer == nachUid.cend()) {
            ++ergebnis.abgesagtOhneTreffer;
            continue;
        }
        Fehlschlag fehler;
        const bool geloescht = db.kalenderereignisLoeschen(treffer->id, &fehler);
        if (abbrechen(geloescht, fehler, ergebnis))
            return false;
        if (geloescht)
            ++ergebnis.abgesagtEntfernt;
    }
    for (const IcalTermin& t : datei.termine) {
        uidsDerDatei.insert(t.uid);
        const KalenderEreignisInfo termin = alsTermin(t, datei.quelle, true);
        const auto treffer = nachUid.constFind(t.uid);
        Fehlschlag fehler;
        if (treffer != nachUid.cend()) {
            const bool geschrieben = db.kalenderereignisAktualisieren(treffer->id, termin, &fehler);
            if (abbrechen(geschrieben, fehler, ergebnis))
                return false;
            if (geschrieben)
                ++ergebnis.aktualisiert;
        } else {
            const bool geschrieben = db.kalenderereignisErstellen(termin, &fehler) >= 0;
            if (abbrechen(geschrieben, fehler, ergebnis))
                return false;
            if (geschrieben)
                ++ergebnis.neuAngelegt;
        }
    }

    // An empty file of an unnamed source says nothing about what it lacks.
    const bool abgleichMoeglich =
        datei.quelleAusDatei || !datei.termine.isEmpty() || !datei.abgesagteTermine.isEmpty();
    if (!abgleichMoeglich) {
        ergebnis.ohneAbgleich = true;
        return true;
    }
    // Walking the loaded list instead of the hash keeps the offer in start
    // order from one import to the next.
    for (const KalenderEreignisInfo& e : gespeichert) {
        if (!gehoertZurQuelle(e, datei.quelle) || nachUid.value(e.externeUid).id != e.id)
            continue;
        if (uidsDerDatei.contains(e.externeUid))
            continue;
        if (datei.stichtag.isValid() && e.startZeitpunkt < datei.stichtag)
            continue; // before the cut-off the export holds nothing
        ergebnis.fehlende.append(e);
    }
    return true;
}

bool eigeneKopienAnlegen(Database& db, const IcalDatei& datei, ImportErgebnis& ergebnis)
{
    for (const IcalTermin& t : datei.termine) {
        Fehlschlag fehler;
        const bool geschrieben = db.kalenderereignisErstellen(alsTermin(t, QString(), false), &fehler) >= 0;
        if (abbrechen(geschrieben, fehler, ergebnis))
            return false;
        if (geschrieben)
            ++ergebnis.neuAngelegt;
    }
    return true;
}

} // namespace

KalenderImportManager::KalenderImportManager(Database* db)
    : db(db)
{
}

ImportErgebnis KalenderImportManager::importieren(const QString& pfad)
{
    return ausfuehren(pfad, true);
}

ImportErgebnis KalenderImportManager::alsEigeneKopienImportieren(const QString& pfad)
{
    return ausfuehren(pfad, false);
}

ImportErgebnis KalenderImportManager::ausfuehren(const QString& pfad, bool verbunden)
{
    ImportErgebnis ergebnis;
    const IcalDatei datei = IcalParser::ausDateiLesen(pfad);
    if (!datei.gueltig) {
        ergebnis.fehler = datei.fehler;
        return ergebnis;
    }
    ergebnis.uebersprungen = datei.uebersprungen;
    ergebnis.mitWiederholung = datei.mitWiederholung;
    ergebnis.ungueltigeZeichen = datei.ungueltigeZeichen;
    ergebnis.quelle = datei.quelle;
    ergebnis.kalenderName = datei.kalenderName;

    QList<KalenderEreignisInfo> gespeichert;
    if (verbunden) {
        // Without the stored appointments every event would be created a
        // second time and nothing could be found missing: write nothing.
        QString fehler;
        gespeichert = db->kalenderereignisseLaden(&fehler);
        if (!fehler.isEmpty()) {
            ergebnis.fehler = fehler;
            return ergebnis;
        }
    }

    // One transaction for all writes of the import: thousands of single
    // commits would take seconds. A failed single write does not end an
    // SQLite transaction, so it is still just skipped. When none can be
    // begun (the caller holds one), every write stands on its own.
    Transaktion klammer(*db);
    const bool geschrieben =
            verbunden ? abgleichen(*db, datei, gespeichert, ergebnis) : eigeneKopienAnlegen(*db, datei, ergebnis);
    Fehlschlag fehler = ergebnis.schreibfehler;
    if (!geschrieben || (klammer.aktiv() && !klammer.commit(&fehler))) {
        // Rolled back: nothing of the counted work remains.
        ImportErgebnis gescheitert;
        gescheitert.fehler = fehler;
        gescheitert.schreibfehler = fehler;
        gescheitert.uebersprungen = ergebnis.uebersprungen;
        gescheitert.quelle = ergebnis.quelle;
        gescheitert.kalenderName = ergebnis.kalenderName;
        return gescheitert;
    }
    ergebnis.erfolgreich = true;
    return ergebnis;
}

int KalenderImportManager::fehlendeEntfernen(const QList<KalenderEreignisInfo>& termine)
{
    Transaktion klammer(*db);
    int entfernt = 0;
    for (const KalenderEreignisInfo& e : termine) {
        if (db->kalenderereignisLoeschen(e.id))
            ++entfernt;
    }
    if (klammer.aktiv() && !klammer.commit())
        return 0;
    return entfernt;
}

int KalenderImportManager::alsEigenenTerminUebernehmen(int id, QString* fehler)
{
    KalenderEreignisInfo kopie = db->kalenderereignisLaden(id);
    if (kopie.id < 0) {
        fehlerSetzen(fehler, QCoreApplication::translate("KalenderImportManager", "Termin nicht gefunden."));
        return -1;
    }
    // The imported original stays tied to its source and keeps being updated.
    kopie.id = -1;
    kopie.externeUid.clear();
    kopie.externeQuelle.clear();
    return db->kalenderereignisErstellen(kopie, fehler);
}

int KalenderImportManager::alleDerQuelleEntfernen(const QString& quelle)
{
    if (quelle.isEmpty())
        return 0;
    QList<KalenderEreignisInfo> derQuelle;
    for (const KalenderEreignisInfo& e : db->kalenderereignisseLaden()) {
        if (e.externeQuelle == quelle)
            derQuelle.append(e);
    }
    return fehlendeEntfernen(derQuelle);
}
