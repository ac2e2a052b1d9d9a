#include "app/katalogoeffnung/katalogoeffnung.h"

#include "app/katalogoeffnung/dateistand.h"
#include "app/katalogoeffnung/rohkopie.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungspruefung.h"

#include <QFileInfo>

namespace {

// SQLite opens the catalogue (rolling back or taking over what stayed
// beside it) and checks it as every start does, unless the catalogue is
// still the very file the side-file trial checked the same way.
Rueckholung::Oeffnung katalogOeffnen(std::optional<Database>& datenbank, const QString& datenbankpfad,
                                     const Rohkopie::Geprueft& geprueft)
{
    Rueckholung::Oeffnung oeffnung;
    // Held in an optional: bringing a backup back replaces the connection.
    datenbank.emplace(datenbankpfad);
    oeffnung.offen = datenbank->oeffnen(&oeffnung.fehler);
    oeffnung.art = oeffnung.offen ? Sqlitefehler::Art::Keiner : datenbank->oeffnenFehlerart();
    bool nichtLesbar = false;
    if (oeffnung.offen && geprueft.gilt(datenbankpfad))
        oeffnung.befund = geprueft.befund;
    else if (oeffnung.offen)
        oeffnung.befund = datenbank->schnellpruefung(&nichtLesbar);
    if (nichtLesbar) {
        // Locked by another program or not readable just now: no damage, so
        // nothing is replaced; the start ends and says why.
        oeffnung.offen = false;
        oeffnung.fehler = oeffnung.befund;
        oeffnung.art = Sqlitefehler::Art::Gesperrt;
        oeffnung.befund.clear();
    }
    return oeffnung;
}

} // namespace

void Katalogoeffnung::oeffnen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& startzeit,
                              const Rueckholung::Frage& fragen, Ergebnis& ergebnis)
{
    // Before SQLite sees the catalogue at all, not even for the backup: a
    // log beside it is applied at the first look. What SQLite would read is
    // copied with the catalogue first and tried there; what is not the
    // catalogue's own is set aside; what cannot be moved or kept stops the
    // start.
    ergebnis.begleitdateien = Rohkopie::anlegen(datenordner, datenbankpfad, startzeit);
    const Rohkopie::Ergebnis& rohkopie = ergebnis.begleitdateien;
    ergebnis.sicherungsordner = Startsicherung::ordner(datenordner);
    if (rohkopie.angehalten()) {
        ergebnis.ausgang = Ausgang::Angehalten;
        return;
    }

    // The copy is made before opening, so it holds the state before this
    // start's migration pass. Old copies are pruned once the database has
    // been looked at: a copy of a damaged file is set aside first, so that it
    // never pushes a sound backup out.
    const QString startkopie = Startsicherung::pfad(datenordner, startzeit);
    // A file of that name from a start in the same second is not this one's.
    const bool startkopieFremd = QFileInfo::exists(startkopie);
    // The backup reads the whole file after SQLite's quick check of it:
    // where the file is still the one it checked, that finding stands for
    // the opening too, and the file is not read once more before the
    // window.
    const Dateistand vorSicherung = Dateistand::von(datenbankpfad);
    QString sicherungsbefund;
    const QString sicherung = Startsicherung::anlegen(datenordner, datenbankpfad, startzeit,
                                                        &ergebnis.ohneSicherung, &sicherungsbefund);
    Rohkopie::Geprueft geprueft = rohkopie.geprueft;
    if (!geprueft.gilt(datenbankpfad) && !sicherungsbefund.isEmpty() && vorSicherung.gueltig()
        && vorSicherung == Dateistand::von(datenbankpfad))
        geprueft = {sicherungsbefund, vorSicherung};

    Rueckholung::Oeffnung oeffnung = katalogOeffnen(ergebnis.datenbank, datenbankpfad, geprueft);
    // The operator chose a rescue because the full check of an earlier
    // backup found what the quick check passes: the catalogue counts as
    // damaged, and this start's backup, a copy of the same wrong pages,
    // never as sound.
    const Sicherungspruefung::Befund vorgemerkt = Sicherungspruefung::vorgemerkteRettung(datenordner);
    if (vorgemerkt.urteil == Sicherungspruefung::Urteil::Fehlerhaft && oeffnung.offen
        && oeffnung.befund == QLatin1String("ok")) {
        oeffnung.befund = Sicherungspruefung::befundZeile(vorgemerkt);
        if (!sicherung.isEmpty())
            Startsicherung::alsKopieDerBeschaedigungAblegen(sicherung);
    }
    const Rueckholung::Ausgang rueckholung =
            Rueckholung::beimStart(ergebnis.datenbank, datenordner, startkopieFremd ? sicherung : startkopie, fragen,
                                   oeffnung, rohkopie.ordner);
    if (vorgemerkt.urteil != Sicherungspruefung::Urteil::Ungeprueft)
        Sicherungspruefung::rettungErledigt(datenordner);
    ergebnis.offen = rueckholung.oeffnung.offen;
    ergebnis.fehler = rueckholung.oeffnung.fehler;
    ergebnis.befund = rueckholung.oeffnung.befund;
    ergebnis.art = rueckholung.oeffnung.art;
    ergebnis.gefragt = rueckholung.gefragt;
    ergebnis.exitCode = rueckholung.exitCode;
    ergebnis.scheitern = rueckholung.scheitern;
    ergebnis.ausgang = rueckholung.beenden ? Ausgang::Beendet
                       : ergebnis.offen    ? Ausgang::Offen
                                           : Ausgang::NichtOffen;
    // Told before the pruning, which takes such backups first.
    ergebnis.zukunftsnamen = Sicherungsvermerke::zukunftsnamenMelden(datenordner, datenbankpfad, startzeit);
    if (!sicherung.isEmpty() || !rueckholung.kopie.isEmpty())
        Startsicherung::ausduennen(datenordner, startzeit);
}
