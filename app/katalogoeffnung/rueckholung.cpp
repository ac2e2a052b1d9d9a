#include "app/katalogoeffnung/rueckholung.h"

#include "app/katalogoeffnung/begleitdateien.h"
#include "app/betriebsprotokoll.h"
#include "app/datumstext.h"
#include "app/dateitausch.h"
#include "app/fehlertext.h"
#include "app/rueckholungsvermerk.h"
#include "app/sicherungsfolge.h"
#include "app/sicherungspruefung.h"
#include "app/wanduhr.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/eigeneverbindung.h"
#include "database/fundbuero.h"
#include "database/seitenabgleich.h"
#include "database/sicherungskopie.h"
#include "app/katalogoeffnung/rohkopie.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

namespace {

const QString kategorie = QStringLiteral("Datenbank");

std::function<void(Rueckholung::Schritt)>& schrittHaken()
{
    static std::function<void(Rueckholung::Schritt)> haken;
    return haken;
}

void schrittGetan(Rueckholung::Schritt schritt)
{
    if (schrittHaken())
        schrittHaken()(schritt);
}

void protokollieren(const QString& datenbankpfad, const QString& text, QtMsgType art = QtInfoMsg)
{
    if (art == QtInfoMsg)
        qInfo().noquote() << text;
    else
        qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
}

bool gleicheDatei(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// After a rescue asked for because SQLite's full check found wrong pages:
// the rows those pages lost come from the backups that passed the full
// check (newest first), then from those not checked; never from one that
// failed it, which holds the same wrong pages.
Seitenabgleich::Ergebnis mitSicherungenAbgleichen(const QString& datenbankpfad, const QString& kopie,
                                                  const QString& datenordner, const Sicherungspruefung::Befund& voll)
{
    QStringList geprueft;
    QStringList ungeprueft;
    for (const QString& s : Rueckholung::rettungsquellen(datenordner, kopie)) {
        const Sicherungspruefung::Urteil u = Sicherungspruefung::urteil(s);
        if (u == Sicherungspruefung::Urteil::Heil)
            geprueft << s;
        else if (u == Sicherungspruefung::Urteil::Ungeprueft)
            ungeprueft << s;
    }
    const Seitenabgleich::Ergebnis e = Seitenabgleich::abgleichen(kopie, datenbankpfad, geprueft + ungeprueft,
                                                                  voll.tabellen);
    protokollieren(datenbankpfad,
                   e.ok ? QStringLiteral("Abgleich mit den Sicherungen nach der vollständigen Prüfung: %1 Zeilen aus "
                                         "Sicherungen, %2 Zeilen ins Fundbüro gelegt, %3 Zeilen in keiner Sicherung.")
                                  .arg(e.ausSicherung)
                                  .arg(e.imFundbuero)
                                  .arg(e.fehlen)
                        : QStringLiteral("Abgleich mit den Sicherungen nach der vollständigen Prüfung gescheitert: %1")
                                  .arg(e.fehler),
                   e.ok ? QtInfoMsg : QtWarningMsg);
    return e;
}

// The rows the copy's lost-and-found holds per table, as they lie there
// after every step that put rows in it.
void fundbueroZaehlen(Rettungskopie::Ergebnis& rettung, const QString& kopie)
{
    EigeneVerbindung verbindung(EigeneVerbindung::uri(kopie, true), QStringLiteral("QSQLITE_OPEN_URI"));
    QSqlQuery q(verbindung.db());
    if (!verbindung.offen()
        || !q.exec(QStringLiteral("SELECT coalesce(tabelle, ''), count(*) FROM %1 GROUP BY 1").arg(Fundbuero::tabelle)))
        return;
    qint64 alle = 0;
    for (Rettungskopie::Tabelle& t : rettung.tabellen)
        t.imFundbuero = 0;
    while (q.next()) {
        const QString name = q.value(0).toString();
        const qint64 n = q.value(1).toLongLong();
        alle += n;
        if (name.isEmpty())
            continue;
        auto it = std::find_if(rettung.tabellen.begin(), rettung.tabellen.end(),
                               [&name](const Rettungskopie::Tabelle& t) { return t.name == name; });
        if (it == rettung.tabellen.end()) {
            Rettungskopie::Tabelle t;
            t.name = name;
            it = rettung.tabellen.insert(rettung.tabellen.end(), t);
        }
        it->imFundbuero = n;
    }
    rettung.fundbuero = alle;
}

// Per table, the rows of the copy's lost-and-found that only a backup still
// held: the box calls them most likely deleted, never lost.
QHash<QString, qint64> vielleichtGeloescht(const QString& kopie)
{
    QHash<QString, qint64> jeTabelle;
    EigeneVerbindung verbindung(EigeneVerbindung::uri(kopie, true), QStringLiteral("QSQLITE_OPEN_URI"));
    QSqlQuery q(verbindung.db());
    if (!verbindung.offen()
        || !q.prepare(QStringLiteral("SELECT tabelle, count(*) FROM %1 WHERE grund = ? AND tabelle IS NOT NULL "
                                     "GROUP BY 1")
                              .arg(Fundbuero::tabelle)))
        return jeTabelle;
    q.addBindValue(Fundbuero::grundUngewiss);
    if (q.exec()) {
        while (q.next())
            jeTabelle.insert(q.value(0).toString(), q.value(1).toLongLong());
    }
    return jeTabelle;
}

} // namespace

bool Rueckholung::istBeschaedigung(Sqlitefehler::Art art, const QString& datenbankpfad)
{
    return Sicherungskopie::istBeschaedigung(art, datenbankpfad);
}

QString Rueckholung::sicherungszeit(const QString& sicherung)
{
    static const QRegularExpression muster(QStringLiteral("vesperon_(\\d{8}-\\d{6})\\.sqlite3$"));
    const QRegularExpressionMatch treffer = muster.match(QFileInfo(sicherung).fileName());
    QDateTime zeit;
    if (treffer.hasMatch())
        zeit = QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!zeit.isValid())
        zeit = QFileInfo(sicherung).lastModified();
    return Datumstext::datumUhrzeit(zeit);
}

QString Rueckholung::rohkopiezeit(const QString& ordner)
{
    static const QRegularExpression muster(QStringLiteral("rohkopie_(\\d{8}-\\d{6})$"));
    const QRegularExpressionMatch treffer = muster.match(QDir::cleanPath(ordner));
    QDateTime zeit;
    if (treffer.hasMatch())
        zeit = QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!zeit.isValid())
        zeit = QFileInfo(ordner).lastModified();
    return Datumstext::datumUhrzeit(zeit);
}

Rueckholung::OhneKopie Rueckholung::ohneKopie(const Rettungskopie::Ergebnis& rettung, const QString& datenordner)
{
    if (rettung.gebaut)
        return {};
    if (!rettung.temporaer.isEmpty())
        return {OhneKopie::Art::Temporaer, {Startsicherung::Ordnerproblem::Keines, rettung.temporaer}};
    if (rettung.schreiben) {
        const Startsicherung::Ordnerbefund ordner = Startsicherung::ordnerPruefen(datenordner);
        if (!ordner.benutzbar())
            return {OhneKopie::Art::Ordner, ordner};
        // Writing a new file of its own: SQLite's "full" there can only be
        // the disk; an error without a clear cause is probed.
        if (rettung.art == Sqlitefehler::Art::Voll || Speicherplatz::datentraegerVoll(rettung.art, ordner.ordner, 0))
            return {OhneKopie::Art::Voll, ordner};
    }
    return {OhneKopie::Art::Sonst, {}};
}

QStringList Rueckholung::rettungsquellen(const QString& datenordner, const QString& startkopie)
{
    const QDir ordner(QDir(datenordner).filePath(QStringLiteral("sicherungen")));
    const QString eigene = QFileInfo(startkopie).fileName();
    QStringList pfade;
    for (const QFileInfo& f : ordner.entryInfoList({QStringLiteral("vesperon_*.sqlite3"),
                                                    QStringLiteral("beschaedigt_vesperon_*.sqlite3")},
                                                   QDir::Files | QDir::CaseSensitive)) {
        if (f.fileName() != eigene && f.fileName() != QStringLiteral("beschaedigt_") + eigene)
            pfade << f.absoluteFilePath();
    }
    return Sicherungsfolge::neuesteZuerst(pfade, Wanduhr::jetzt());
}

QString Rueckholung::beiseitePfad(const QString& datenbankpfad, const QDateTime& jetzt, bool beschaedigt)
{
    return QFileInfo(datenbankpfad)
            .dir()
            .filePath((beschaedigt ? QStringLiteral("vesperon_beschaedigt_%1.sqlite3")
                                   : QStringLiteral("vesperon_ersetzt_%1.sqlite3"))
                              .arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

void Rueckholung::schrittHakenSetzen(std::function<void(Schritt)> haken)
{
    schrittHaken() = std::move(haken);
}

namespace {

// Takes back a restore before its working file replaced the catalogue; where
// that cannot be done whole, `liegt` names where the files lie.
void zuruecknehmen(const QString& datenbankpfad, const QString& beiseite, QString* grund, QString* liegt)
{
    QString warum;
    if (!Rueckholungsvermerk::zuruecknehmen(datenbankpfad, beiseite, &warum)) {
        *grund += QStringLiteral("\n") + warum;
        *liegt = beiseite;
    }
}

// The working copy opens and is brought to this version's schema before it
// takes anything's place.
bool arbeitskopiePruefen(const QString& arbeitskopie, QString* grund)
{
    Database probe(arbeitskopie);
    if (!probe.oeffnen(grund))
        return false;
    const QString befund = probe.schnellpruefung();
    if (befund != QLatin1String("ok")) {
        *grund = befund;
        return false;
    }
    return true;
}

// True once the backup stands in the catalogue's place.
bool einsetzen(const QString& datenbankpfad, const QString& sicherung, const QString& beiseite, QString* grund,
               QString* liegt)
{
    for (const QString& endung : Rueckholungsvermerk::endungen()) {
        if (QFileInfo::exists(beiseite + endung)) {
            *grund = QStringLiteral("Die Datei %1 besteht schon.").arg(beiseite + endung);
            return false;
        }
    }
    const QString arbeit = Rueckholungsvermerk::arbeitskopie(datenbankpfad);
    QFile::remove(arbeit);
    if (!Rueckholungsvermerk::schreiben(datenbankpfad, {sicherung, beiseite}, grund))
        return false;
    schrittGetan(Rueckholung::Schritt::Vermerkt);
    using Schritt = Rueckholung::Schritt;
    const std::pair<Schritt, std::function<bool()>> schritte[] = {
        // A raw copy brings its own journal or log along (never one set
        // aside): the check below applies it to the working copy.
        {Schritt::Kopiert,
         [&] {
             if (!Dateitausch::dauerhaftKopieren(sicherung, arbeit, grund))
                 return false;
             for (const Begleitdateien::Befund& b : Begleitdateien::pruefen(sicherung)) {
                 if (b.eigene() && b.endung != QLatin1String("-shm")
                     && !Dateitausch::dauerhaftKopieren(b.pfad, arbeit + b.endung, grund))
                     return false;
             }
             return true;
         }},
        {Schritt::Geprueft, [&] { return arbeitskopiePruefen(arbeit, grund); }},
        // A journal or log of the catalogue must never be applied to the
        // backup: they go aside with it.
        {Schritt::SeitendateienBeiseite,
         [&] {
             for (const QString& endung : Rueckholungsvermerk::endungen()) {
                 if (!endung.isEmpty() && QFileInfo::exists(datenbankpfad + endung)
                     && !Dateitausch::verschieben(datenbankpfad + endung, beiseite + endung, grund))
                     return false;
             }
             return true;
         }},
        {Schritt::ZweiterName, [&] { return Dateitausch::zweitenNamenGeben(datenbankpfad, beiseite, grund); }},
        // The one step that changes what the catalogue's name stands for.
        {Schritt::Eingesetzt, [&] { return Dateitausch::ersetzen(arbeit, datenbankpfad, grund); }},
    };
    for (const auto& [schritt, tun] : schritte) {
        if (!tun()) {
            zuruecknehmen(datenbankpfad, beiseite, grund, liegt);
            return false;
        }
        schrittGetan(schritt);
    }
    return true;
}

} // namespace

bool Rueckholung::zurueckholen(std::optional<Database>& datenbank, const QString& sicherung, const QString& befund,
                               const QDateTime& jetzt, QString* fehler, QString* liegtJetzt)
{
    const QString datenbankpfad = datenbank->pfad();
    const bool beschaedigt = !befund.isEmpty();
    const QString beiseite = beiseitePfad(datenbankpfad, jetzt, beschaedigt);
    // What the log says of the catalogue replaced, asked while it is open.
    const QString ersetzt = beschaedigt ? QStringLiteral("SQLite meldet: %1").arg(befund)
                            : datenbank->istOffen() && datenbank->enthaeltNutzerdaten()
                                    ? QStringLiteral("unbeschädigt, mit eigenen Daten")
                                    : QStringLiteral("ohne eigene Daten");
    // The connection to the catalogue is closed before its files move.
    datenbank.reset();
    QString grund;
    QString liegt;
    bool geholt = einsetzen(datenbankpfad, sicherung, beiseite, &grund, &liegt);
    datenbank.emplace(datenbankpfad);
    if (geholt) {
        geholt = datenbank->oeffnen(&grund);
        if (!geholt) {
            // It opened as the working copy a moment ago: the replaced
            // catalogue goes back in its place, under its own name.
            datenbank.emplace(datenbankpfad);
            for (const QString& endung : Rueckholungsvermerk::endungen()) {
                if (!endung.isEmpty())
                    QFile::remove(datenbankpfad + endung);
            }
            QString warum;
            if (Dateitausch::ersetzen(beiseite, datenbankpfad, &warum)
                && Rueckholungsvermerk::zuruecklegen(datenbankpfad, beiseite, &warum)) {
                Rueckholungsvermerk::loeschen(datenbankpfad);
            } else {
                grund += QStringLiteral("\n") + warum;
                liegt = beiseite;
            }
        } else {
            Rueckholungsvermerk::loeschen(datenbankpfad);
        }
    }

    if (!geholt) {
        QString text = QStringLiteral("Die Sicherung %1 konnte nicht zurückgeholt werden: %2")
                               .arg(QDir::toNativeSeparators(sicherung), grund);
        if (!liegt.isEmpty())
            text += QStringLiteral(" Die ersetzte Datenbank liegt jetzt als %1.").arg(QDir::toNativeSeparators(liegt));
        qCritical().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
        fehlerSetzen(fehler, grund);
        if (liegtJetzt)
            *liegtJetzt = liegt;
        return false;
    }
    protokollieren(datenbankpfad,
                   QStringLiteral("Sicherung zurückgeholt: Die ersetzte Datenbank (%1) liegt mit ihren Begleitdateien "
                                  "als %2 beiseite; an ihrer Stelle steht jetzt die Sicherung %3 vom %4.")
                           .arg(ersetzt, QDir::toNativeSeparators(beiseite), QDir::toNativeSeparators(sicherung),
                                sicherungszeit(sicherung)));
    return true;
}

namespace {

// A sound copy built from the damaged catalogue's readable rows into this
// start's backup, the parts that cannot be read taken from the newest
// backup that reads them; its story goes to the operations log.
void rettungBauen(Rueckholung::Angebot& angebot, Rueckholung::Ausgang& ausgang, const QString& datenbankpfad,
                  const QString& startkopie, const Sicherungspruefung::Befund& voll)
{
    // Listed as built from a damaged catalogue before it exists under its
    // name: a kill at any later moment (the copy named, taken into the
    // catalogue's place) never leaves it to pass for a sound backup. A name
    // whose copy never came drops out of the list at its next change.
    Sicherungsfolge::alsGerettetVermerken(startkopie);
    angebot.rettung = Rettungskopie::bauen(datenbankpfad, startkopie,
                                           Rueckholung::rettungsquellen(angebot.datenordner, startkopie));
    const Rettungskopie::Ergebnis& r = angebot.rettung;
    if (r.gebaut && voll.urteil == Sicherungspruefung::Urteil::Fehlerhaft) {
        // What it changed belongs to what the box tells of the copy.
        const Seitenabgleich::Ergebnis e =
                mitSicherungenAbgleichen(datenbankpfad, startkopie, angebot.datenordner, voll);
        if (e.ok) {
            angebot.abgleichAusSicherung = e.ausSicherung;
            angebot.abgleichFehlen = e.fehlen;
            fundbueroZaehlen(angebot.rettung, startkopie);
        }
    }
    if (r.gebaut && r.fundbuero > 0)
        angebot.vielleichtGeloescht = vielleichtGeloescht(startkopie);
    if (!r.gebaut) {
        angebot.ohneKopie = Rueckholung::ohneKopie(r, angebot.datenordner);
        protokollieren(datenbankpfad,
                       QStringLiteral("Aus der beschädigten Datenbank ließ sich keine unbeschädigte Kopie "
                                      "bauen (%1 beim %2): %3")
                               .arg(Sqlitefehler::name(r.art),
                                    r.schreiben ? QStringLiteral("Schreiben der Kopie")
                                                : QStringLiteral("Lesen der Datenbank"),
                                    r.fehler),
                       QtWarningMsg);
        return;
    }
    ausgang.kopie = startkopie;
    QString text = QStringLiteral("Aus den lesbaren Zeilen der beschädigten Datenbank wurde die "
                                  "unbeschädigte Kopie %1 gebaut (%2 Zeilen).")
                           .arg(QDir::toNativeSeparators(startkopie))
                           .arg(r.zeilen);
    if (r.kopfErsetzt || r.schemaGesucht)
        text += QStringLiteral(" Kopf oder Schema der Datei waren zerstört; %1.")
                        .arg(r.schemaGesucht ? QStringLiteral("die Tabellen wurden auf ihren Seiten gefunden")
                                             : QStringLiteral("der Kopf kam aus einer Sicherung"));
    for (const Rettungskopie::Tabelle& t : r.tabellen) {
        text += QStringLiteral(" %1: %2 Zeilen gelesen").arg(t.name).arg(t.gelesen);
        if (!t.sicherung.isEmpty())
            text += QStringLiteral(", %1 aus der Sicherung %2")
                            .arg(t.ausSicherung)
                            .arg(QDir::toNativeSeparators(t.sicherung));
        if (t.fehlt)
            text += QStringLiteral(", unlesbare Teile fehlen");
        if (t.konflikte > 0)
            text += QStringLiteral(", %1 Zeilen gegen eine Regel der Tabelle (%2)").arg(t.konflikte).arg(t.konflikt);
        if (t.imFundbuero > 0)
            text += QStringLiteral(", %1 Zeilen im Fundbüro").arg(t.imFundbuero);
        text += QLatin1Char('.');
    }
    if (r.fundbuero > 0)
        text += QStringLiteral(" Im Fundbüro (Tabelle „fundbuero“) liegen %1 Zeilen, die sich keiner Tabelle sicher "
                               "zuordnen ließen.")
                        .arg(r.fundbuero);
    protokollieren(datenbankpfad, text);
}

// The offer for a damaged catalogue: this start's backup where SQLite
// finds it sound (it then holds everything up to this start), else a copy
// built from the readable rows; the newest sound backup, or the raw copy
// where it holds a newer sound state.
void schadenAnbieten(Rueckholung::Angebot& angebot, Rueckholung::Ausgang& ausgang, const QString& datenbankpfad,
                     const QString& startkopie, const Rueckholung::Oeffnung& oeffnung, const QString& rohkopie,
                     const Sicherungspruefung::Befund& voll)
{
    using Lage = Rueckholung::Lage;
    angebot.lage = oeffnung.offen ? Lage::Beschaedigt : Lage::Unoeffenbar;
    angebot.befund = oeffnung.offen ? oeffnung.befund : oeffnung.fehler;
    if (!oeffnung.offen)
        angebot.art = oeffnung.art;
    protokollieren(datenbankpfad,
                   QStringLiteral("Schnellprüfung der Datenbank: SQLite meldet: %1").arg(angebot.befund),
                   QtWarningMsg);
    // This start's copy: the damaged file's bytes where SQLite found the
    // damage before it, which must never pass for a backup. Where the
    // damage showed only now, SQLite wrote it: sound where only indexes
    // were hit (they are built anew), then it holds everything up to this
    // start. Otherwise the tables are tried on their own. SQLite's checks
    // of the copy alone cannot tell: a record it read over a chain that
    // comes back to a page is written whole, with the wrong text.
    bool kopieHeil = false;
    if (!startkopie.isEmpty() && QFileInfo::exists(startkopie)) {
        const Sicherungskopie::Zustand zustand = Sicherungskopie::zustand(startkopie);
        kopieHeil = zustand == Sicherungskopie::Zustand::Leer
                    || (zustand == Sicherungskopie::Zustand::Heil && Rettungskopie::tabellenGanz(datenbankpfad));
        if (!kopieHeil)
            Startsicherung::alsKopieDerBeschaedigungAblegen(startkopie);
    }
    // Also when the catalogue does not open: a damaged index can stop
    // a migration while every row can still be read. Another program's
    // file holds nothing of ours to build from.
    const bool fremd = !oeffnung.offen && oeffnung.art == Sqlitefehler::Art::Fremd;
    if (!kopieHeil && !fremd && !startkopie.isEmpty())
        rettungBauen(angebot, ausgang, datenbankpfad, startkopie, voll);
    angebot.sicherung = Sicherungsvermerke::neuesteHeile(angebot.datenordner);
    angebot.rohkopie = rohkopie.isEmpty() ? Rohkopie::nachSicherung(angebot.datenordner, angebot.sicherung)
                                          : rohkopie;
    // The raw copy holds the state right before its start, newer than
    // the backup offered: when it is sound with the user's data, it is
    // the state that holds the most, unless this start's own sound copy
    // is at hand (which holds the same).
    if (!gleicheDatei(angebot.sicherung, startkopie) && !angebot.rohkopie.isEmpty()
        && Rohkopie::zustand(angebot.rohkopie) == Sicherungskopie::Zustand::Heil) {
        angebot.sicherung = Rohkopie::katalog(angebot.rohkopie);
        angebot.ausRohkopie = true;
    }
}

// A catalogue without the user's data (cut to 0 bytes, emptied, or made
// anew because it was missing) beside a backup with data: that backup is
// held back until the operator has answered. False when there is nothing
// to offer.
bool leerAnbieten(Rueckholung::Angebot& angebot, Database& datenbank)
{
    using Lage = Rueckholung::Lage;
    const QString& datenordner = angebot.datenordner;
    const QString gehalten = Sicherungsvermerke::zurueckgehaltene(datenordner);
    if (!datenbank.enthaeltNutzerdaten()) {
        angebot.lage = Lage::Leer;
        angebot.sicherung = gehalten.isEmpty() ? Sicherungsvermerke::neuesteHeile(datenordner) : gehalten;
    } else {
        angebot.lage = Lage::FrueherLeer;
        angebot.sicherung = gehalten;
    }
    if (angebot.sicherung.isEmpty() || angebot.sicherung == Sicherungsvermerke::abgelehnte(datenordner))
        return false;
    Sicherungsvermerke::zurueckhalten(datenordner, angebot.sicherung);
    return true;
}

// What the operator answered, done: go on, end, or bring the backup back
// (a failed restore ends the start, and the start says where things are).
void antwortAusfuehren(Rueckholung::Angebot angebot, Rueckholung::Antwort antwort, Rueckholung::Ausgang& ausgang,
                       std::optional<Database>& datenbank, const QDateTime& rueckholzeit)
{
    using Lage = Rueckholung::Lage;
    const QString datenbankpfad = datenbank->pfad();
    const QString sicherungNativ = QDir::toNativeSeparators(angebot.sicherung);
    switch (antwort) {
    case Rueckholung::Antwort::WeiterBenutzen:
        if (angebot.lage == Lage::Leer || angebot.lage == Lage::FrueherLeer) {
            Sicherungsvermerke::zurueckhaltenBeenden(angebot.datenordner, angebot.sicherung);
            protokollieren(datenbankpfad,
                           QStringLiteral("Auf Wunsch ohne die Sicherung %1 weiter; sie wird nicht mehr "
                                          "zurückgehalten und nicht mehr angeboten.")
                                   .arg(sicherungNativ));
        }
        return;
    case Rueckholung::Antwort::Beenden:
        protokollieren(datenbankpfad,
                       angebot.befund.isEmpty()
                               ? QStringLiteral("Die Datenbank enthält keine eigenen Daten; der Start wurde auf Wunsch "
                                                "beendet, ohne die Sicherung %1 zurückzuholen. Sie bleibt erhalten, "
                                                "bis die Frage beantwortet ist.")
                                         .arg(sicherungNativ)
                               : QStringLiteral("Die Datenbank ist beschädigt (SQLite meldet: %1); der Start wurde auf "
                                                "Wunsch beendet, ohne die Sicherung %2 zurückzuholen.")
                                         .arg(angebot.befund, sicherungNativ),
                       QtWarningMsg);
        ausgang.beenden = true;
        ausgang.exitCode = ausgang.oeffnung.offen ? 0 : 1;
        return;
    case Rueckholung::Antwort::GeprueftZurueckholen:
        angebot.sicherung = angebot.geprueft;
        break;
    case Rueckholung::Antwort::Zurueckholen:
        break;
    }
    QString grund;
    QString liegtJetzt;
    if (Rueckholung::zurueckholen(datenbank, angebot.sicherung, angebot.befund, rueckholzeit, &grund, &liegtJetzt)) {
        Sicherungsvermerke::zurueckhaltenBeenden(angebot.datenordner);
        ausgang.oeffnung = {true, QString(), datenbank->schnellpruefung(), Sqlitefehler::Art::Keiner};
        return;
    }
    ausgang.oeffnung.offen = false;
    ausgang.oeffnung.fehler = grund;
    ausgang.scheitern = {angebot.sicherung, grund, liegtJetzt};
    ausgang.beenden = true;
    ausgang.exitCode = 1;
}

} // namespace

Rueckholung::Ausgang Rueckholung::beimStart(std::optional<Database>& datenbank, const QString& datenordner,
                                            const QString& startkopie, const Frage& fragen, const Oeffnung& oeffnung,
                                            const QString& rohkopie)
{
    Ausgang ausgang;
    ausgang.oeffnung = oeffnung;
    const QString datenbankpfad = datenbank->pfad();
    Angebot angebot;
    angebot.datenordner = datenordner;
    const bool beschaedigt = oeffnung.offen ? oeffnung.befund != QLatin1String("ok")
                                            : istBeschaedigung(oeffnung.art, datenbankpfad);
    // Asked for after SQLite's full check of a backup found wrong pages.
    const Sicherungspruefung::Befund voll = Sicherungspruefung::vorgemerkteRettung(datenordner);
    if (beschaedigt)
        schadenAnbieten(angebot, ausgang, datenbankpfad, startkopie, oeffnung, rohkopie, voll);
    else if (!oeffnung.offen || !leerAnbieten(angebot, *datenbank))
        return ausgang;
    angebot.vonDiesemStart = gleicheDatei(angebot.sicherung, startkopie);
    angebot.ausDerZukunft = Sicherungsfolge::ausDerZukunft(angebot.sicherung, Wanduhr::jetzt());
    if (beschaedigt && voll.urteil == Sicherungspruefung::Urteil::Fehlerhaft) {
        angebot.geprueft = Sicherungspruefung::neuesteVollHeile(datenordner, startkopie);
        if (gleicheDatei(angebot.geprueft, angebot.sicherung))
            angebot.geprueft.clear();
    }
    // The time of the restore names the file the catalogue replaced goes
    // to; the box names it beforehand.
    const QDateTime rueckholzeit = Wanduhr::jetzt();
    angebot.beiseite = beiseitePfad(datenbankpfad, rueckholzeit, !angebot.befund.isEmpty());
    if (!angebot.vonDiesemStart) {
        angebot.rettung = {};
        angebot.vielleichtGeloescht.clear();
        angebot.abgleichAusSicherung = 0;
        angebot.abgleichFehlen = 0;
    }
    if (!fragen || angebot.sicherung.isEmpty())
        return ausgang;
    ausgang.gefragt = true;
    antwortAusfuehren(angebot, fragen(angebot), ausgang, datenbank, rueckholzeit);
    return ausgang;
}
