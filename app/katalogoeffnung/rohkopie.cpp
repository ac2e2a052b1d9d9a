#include "app/katalogoeffnung/rohkopie.h"

#include "app/betriebsprotokoll.h"
#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/katalogoeffnung/begleitdateien.h"
#include "app/katalogoeffnung/begleitformat.h"
#include "app/katalogoeffnung/begleitprobe.h"
#include "app/katalogoeffnung/katalogtausch.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/rueckholungsvermerk.h"
#include "app/sicherungsfolge.h"
#include "app/speicherplatz.h"
#include "app/wanduhr.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

const QString datenbankdatei = QStringLiteral("vesperon.sqlite3");
const QString sicherungsordner = QStringLiteral("sicherungen");

} // namespace

namespace {

// A user's name, or its number where the system knows none (as a command
// takes it).
QString benutzerkennung(uint nummer)
{
#ifdef Q_OS_UNIX
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    char puffer[4096];
    if (::getpwuid_r(static_cast<uid_t>(nummer), &eintrag, puffer, sizeof puffer, &gefunden) == 0 && gefunden
        && gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name);
#endif
    return QString::number(nummer);
}

// The same for the operator to read: a bare number is marked as one.
QString benutzername(uint nummer)
{
    const QString kennung = benutzerkennung(nummer);
    return kennung == QString::number(nummer) ? QStringLiteral("#%1").arg(nummer) : kennung;
}

uint eigeneBenutzernummer()
{
#ifdef Q_OS_UNIX
    return static_cast<uint>(::geteuid());
#else
    return 0;
#endif
}

// A side file this user may not read: which file, whose, and the command
// that gives it back.
Rohkopie::Anhalt unlesbar(const Begleitdateien::Befund& b)
{
    Rohkopie::Anhalt anhalt;
    anhalt.art = Rohkopie::Anhalt::Art::Unlesbar;
    anhalt.pfad = QDir::toNativeSeparators(b.pfad);
    anhalt.grund = b.grund;
    anhalt.besitzer = benutzername(b.besitzer);
    anhalt.benutzer = benutzername(eigeneBenutzernummer());
    anhalt.befehl = b.besitzer == eigeneBenutzernummer()
                            ? QStringLiteral("chmod u+rw '%1'").arg(anhalt.pfad)
                            : QStringLiteral("sudo chown %1 '%2'")
                                      .arg(benutzerkennung(eigeneBenutzernummer()), anhalt.pfad);
    return anhalt;
}

const QString rohkopieVorsilbe = QStringLiteral("rohkopie_");
// Before the name of a side file set aside: SQLite never pairs it with the
// catalogue copy beside it.
const QString fremdVorsilbe = QStringLiteral("fremd_");
constexpr int behalteneRohkopien = 3;
// Room a raw copy leaves on the disk for the catalogue's own writes.
constexpr qint64 rohkopieReserveBytes = 64LL * 1024 * 1024;
const QString zeitformat = QStringLiteral("yyyyMMdd-HHmmss");

// The raw copies of the backup folder, newest first by when they were made.
QStringList rohkopien(const QDir& sicherungen, const QDateTime& jetzt)
{
    static const QRegularExpression muster(QStringLiteral("^rohkopie_\\d{8}-\\d{6}$"));
    QStringList pfade;
    for (const QString& name : sicherungen.entryList({rohkopieVorsilbe + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (muster.match(name).hasMatch() && EigeneDatei::istEigenerOrdner(sicherungen.filePath(name)))
            pfade << sicherungen.filePath(name);
    }
    QStringList namen;
    for (const QString& pfad : Sicherungsfolge::neuesteZuerst(pfade, jetzt))
        namen << QFileInfo(pfad).fileName();
    return namen;
}

// Removes a raw copy: only the files it was made of, then the folder if
// that leaves it empty.
void rohkopieEntfernen(const QString& ordner)
{
    for (const QString& endung : Rueckholungsvermerk::endungen()) {
        const QString datei = QDir(ordner).filePath(datenbankdatei + endung);
        if (EigeneDatei::istEigeneDatei(datei))
            QFile::remove(datei);
    }
    if (EigeneDatei::istEigeneDatei(Sicherungsfolge::startnummerVermerk(ordner)))
        QFile::remove(Sicherungsfolge::startnummerVermerk(ordner));
    QDir().rmdir(ordner);
}

// One start's work on what lies beside the catalogue, step by step.
struct Ablage
{
    QString datenordner;
    QString datenbankpfad;
    QString ziel;        // the raw copy's folder
    QString ordnerGrund; // why the backup folder cannot take it, or empty
    QList<Begleitdateien::Befund> versucht; // what SQLite would read and may: tried on the raw copy first
    QList<Begleitdateien::Befund> fremde;   // what goes aside into the raw copy
    QList<Begleitdateien::Befund> index;    // the catalogue's own index of its log: copied along, never tried
    bool kopieNoetig = false;               // something SQLite would read lies beside the catalogue
    bool brach = false;                     // no other program holds the catalogue (`Katalogtausch::liegtBrach`)
    Begleitprobe::Ergebnis probe;
    Rohkopie::Ergebnis ergebnis;

    bool ordnen(const QList<Begleitdateien::Befund>& befunde);
    void ordnerAnlegen(const QDateTime& jetzt);
    bool paarKopieren();
    void probieren();
    void uebernehmen();
    bool eigeneDateienGeben();
    void beiseitelegen();
    void melden();
};

// Sorts the side files; false when the start must stop: a file this user
// may not read may hold what the catalogue lacks, so it is neither applied
// nor set aside.
bool Ablage::ordnen(const QList<Begleitdateien::Befund>& befunde)
{
    for (const Begleitdateien::Befund& b : befunde) {
        if (b.grund == Begleitdateien::Grund::Unlesbar) {
            const QString text = QStringLiteral("Neben der Datenbank liegt %1 (Besitzer: %2); Lumenvia darf es nicht "
                                                "lesen und öffnet die Datenbank nicht.")
                                         .arg(QDir::toNativeSeparators(b.pfad), benutzername(b.besitzer));
            qCritical().noquote() << text;
            Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
            ergebnis.anhalt = unlesbar(b);
            return false;
        }
    }
    for (const Begleitdateien::Befund& b : befunde) {
        kopieNoetig = kopieNoetig || b.mitInhalt;
        // Another user's log of this very catalogue is tried as well: a
        // copy of this user takes its place when SQLite's result is sound.
        if (b.mitInhalt && (b.eigene() || b.grund == Begleitdateien::Grund::FremderBesitzer))
            versucht << b;
        if (!b.eigene())
            fremde << b;
        else if (b.endung == QLatin1String("-shm"))
            index << b;
    }
    return true;
}

void Ablage::ordnerAnlegen(const QDateTime& jetzt)
{
    const QDir sicherungen(QDir(datenordner).filePath(sicherungsordner));
    ziel = sicherungen.filePath(rohkopieVorsilbe + jetzt.toString(zeitformat));
    if (!Startsicherung::ordnerPruefen(datenordner).benutzbar())
        ordnerGrund = QStringLiteral("Der Ordner %1 ist nicht benutzbar.").arg(QDir::toNativeSeparators(sicherungen.path()));
    else if (QFileInfo::exists(ziel) || !QDir().mkpath(ziel))
        ordnerGrund = QStringLiteral("Der Ordner %1 besteht schon oder ließ sich nicht anlegen.").arg(ziel);
}

// The catalogue as it is, with the side files SQLite would read: the state
// before SQLite applies them. Holes cost nothing; without room for the rest
// no copy is made. False when the start must stop: SQLite never reads a
// side file whose pair is not kept.
bool Ablage::paarKopieren()
{
    if (!kopieNoetig || !EigeneDatei::istEigeneDatei(datenbankpfad))
        return true;
    QString kopieGrund = ordnerGrund;
    if (kopieGrund.isEmpty()) {
        qint64 bedarf = QFileInfo(datenbankpfad).size();
        for (const Begleitdateien::Befund& b : std::as_const(versucht))
            bedarf += QFileInfo(b.pfad).size();
        if (Speicherplatz::platzKleinerAls(ziel, bedarf + rohkopieReserveBytes))
            kopieGrund = QStringLiteral("Auf dem Datenträger ist kein Platz für %1 Bytes.").arg(bedarf);
    }
    // This user's files get a second name there (a copy where the file
    // system has none); before SQLite writes the catalogue, its name gets a
    // file of its own again (`eigeneDateienGeben`). Another user's file is
    // copied: it must not change under the raw copy.
    // A catalogue another program holds is copied as before: its file must
    // stay under the catalogue's name.
    // SQLite's look opens the side files: only where each is this user's
    // own (SQLite run by the administrator takes a file it opens over).
    brach = fremde.isEmpty()
            && std::all_of(versucht.cbegin(), versucht.cend(),
                           [](const Begleitdateien::Befund& b) { return b.eigene(); })
            && Katalogtausch::liegtBrach(datenbankpfad);
    if (kopieGrund.isEmpty() && brach)
        Dateitausch::zweitenNamenGeben(datenbankpfad, QDir(ziel).filePath(datenbankdatei), &kopieGrund);
    else if (kopieGrund.isEmpty())
        Dateitausch::dauerhaftKopieren(datenbankpfad, QDir(ziel).filePath(datenbankdatei), &kopieGrund);
    for (const Begleitdateien::Befund& b : versucht + index) {
        const QString nach = QDir(ziel).filePath(datenbankdatei + b.endung);
        if (kopieGrund.isEmpty() && b.eigene() && brach)
            Dateitausch::zweitenNamenGeben(b.pfad, nach, &kopieGrund);
        else if (kopieGrund.isEmpty())
            Dateitausch::dauerhaftKopieren(b.pfad, nach, &kopieGrund);
    }
    if (kopieGrund.isEmpty()) {
        ergebnis.ordner = ziel;
        const QString text = QStringLiteral("Neben der Datenbank lagen Begleitdateien (%1); die Datenbank und ihre "
                                            "Begleitdateien wurden vor dem Öffnen unverändert nach %2 kopiert.")
                                     .arg(QDir(ziel).entryList(QDir::Files, QDir::Name).join(QStringLiteral(", ")),
                                          QDir::toNativeSeparators(ziel));
        qInfo().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        return true;
    }
    if (ordnerGrund.isEmpty())
        rohkopieEntfernen(ziel);
    const QString text = QStringLiteral("Neben der Datenbank liegen Begleitdateien; eine unveränderte Kopie "
                                        "ließ sich vor dem Öffnen nicht anlegen: %1")
                                 .arg(kopieGrund);
    qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
    if (versucht.isEmpty())
        return true;
    ergebnis.anhalt.art = Rohkopie::Anhalt::Art::NichtKopierbar;
    ergebnis.anhalt.pfad = QDir::toNativeSeparators(versucht.first().pfad);
    ergebnis.anhalt.warum = kopieGrund;
    return false;
}

// SQLite opens a scratch copy of the pair in the raw copy; its result is
// held against the catalogue alone. Where it is worse, the catalogue's own
// side files go aside (a log with its index); another user's file is
// applied as a copy of this user only where it is not.
void Ablage::probieren()
{
    if (versucht.isEmpty() || ergebnis.ordner.isEmpty())
        return;
    const QString katalog = QDir(ziel).filePath(datenbankdatei);
    Begleitprobe::Seitendateien seitendateien;
    for (const Begleitdateien::Befund& b : std::as_const(versucht))
        seitendateien.append({b.endung, QDir(ziel).filePath(datenbankdatei + b.endung)});
    // Beside the catalogue, on its file system: SQLite's result may become
    // the catalogue. Not where another user's file is applied: a copy of it
    // takes its place for SQLite.
    const bool alleEigene = std::all_of(versucht.cbegin(), versucht.cend(),
                                        [](const Begleitdateien::Befund& b) { return b.eigene(); });
    probe = Begleitprobe::probieren(katalog, seitendateien, false,
                                    alleEigene && brach ? Katalogtausch::probename(datenbankpfad) : QString());
    const bool fremd = probe.ausgang == Begleitprobe::Ausgang::Fremd;
    // What could not be tried is kept aside like what would do harm: the
    // catalogue stays as it is, and the files lie in the raw copy.
    const bool unerprobt = probe.ausgang == Begleitprobe::Ausgang::Unbekannt;
    const bool schlechter = probe.ausgang == Begleitprobe::Ausgang::Schlechter || fremd || unerprobt;
    for (Begleitdateien::Befund& b : fremde) {
        const bool versuchtWorden = std::any_of(versucht.cbegin(), versucht.cend(),
                                                [&b](const Begleitdateien::Befund& v) { return v.pfad == b.pfad; });
        if (!versuchtWorden || b.grund != Begleitdateien::Grund::FremderBesitzer)
            continue;
        b.kopieAnwenden = !schlechter;
        if (fremd)
            b.grund = Begleitdateien::Grund::AndereDatei;
    }
    if (schlechter) {
        for (const Begleitdateien::Befund& b : std::as_const(versucht)) {
            // The raw copy never keeps a file SQLite is not to apply beside
            // its catalogue: the original lies there set aside instead.
            QFile::remove(QDir(ziel).filePath(datenbankdatei + b.endung));
            if (b.endung == QLatin1String("-wal"))
                QFile::remove(QDir(ziel).filePath(datenbankdatei + QStringLiteral("-shm")));
            if (!b.eigene())
                continue;
            Begleitdateien::Befund weg = b;
            weg.grund = fremd        ? Begleitdateien::Grund::AndereDatei
                        : unerprobt ? Begleitdateien::Grund::Unerprobt
                                    : Begleitdateien::Grund::KeinStand;
            fremde << weg;
            const QString index = datenbankpfad + QStringLiteral("-shm");
            if (b.endung == QLatin1String("-wal") && QFileInfo::exists(index))
                fremde << Begleitdateien::Befund{QStringLiteral("-shm"), index, Begleitdateien::Grund::GehoertZumLog};
        }
    }
    // The count of starts of the state SQLite makes of what the raw copy
    // keeps: its place among the backups (`Sicherungsfolge`).
    QString fehler;
    const qint64 nummer = schlechter ? probe.ohne.startnummer : probe.mit.startnummer;
    if (!Dateitausch::dauerhaftSchreiben(Sicherungsfolge::startnummerVermerk(ziel), QByteArray::number(nummer) + '\n',
                                         &fehler))
        qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
}

// SQLite's result is kept: the trial's scratch copy, which SQLite rolled
// back or folded the log into as it would the catalogue, takes the
// catalogue's place, and the side files it applied go (the raw copy keeps
// them). Where that fails, SQLite applies them to the catalogue itself.
void Ablage::uebernehmen()
{
    const QString ergebnisdatei = probe.ergebnisdatei;
    probe.ergebnisdatei.clear();
    if (ergebnisdatei.isEmpty())
        return;
    const bool behalten =
            probe.ausgang == Begleitprobe::Ausgang::Angewendet || probe.ausgang == Begleitprobe::Ausgang::Unveraendert;
    // What SQLite itself removes: a journal it rolled back; a log it folded
    // in, with the log's index.
    QStringList angewendet;
    bool log = false;
    for (const Begleitdateien::Befund& b : std::as_const(versucht)) {
        angewendet << b.pfad;
        log = log || b.endung == QLatin1String("-wal");
    }
    for (const Begleitdateien::Befund& b : std::as_const(index)) {
        if (log)
            angewendet << b.pfad;
    }
    QString fehler;
    if (behalten && Katalogtausch::uebernehmen(ergebnisdatei, datenbankpfad, angewendet, &fehler)) {
        // Checked a moment ago by the very check the start makes: the start
        // need not read the whole catalogue a second time.
        if (probe.mit.heil())
            ergebnis.geprueft = {probe.mit.befund, Dateistand::von(datenbankpfad)};
        return;
    }
    if (behalten) {
        const QString text = QStringLiteral("Das Ergebnis der Probe ließ sich nicht an die Stelle der Datenbank "
                                            "setzen (%1); SQLite wendet die Begleitdateien auf die Datenbank an.")
                                     .arg(fehler);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
    }
    for (const char* endung : {"-journal", "-wal", "-shm", ""})
        QFile::remove(ergebnisdatei + QLatin1String(endung));
}

// Before SQLite writes the catalogue, no name beside it may share its file
// with the raw copy. False when the start must stop: SQLite would change
// the raw copy through it.
bool Ablage::eigeneDateienGeben()
{
    QString fehler;
    if (Katalogtausch::eigeneDateienGeben(datenbankpfad, &fehler))
        return true;
    const QString text = QStringLiteral("Die Datenbank teilt ihre Datei mit der Rohkopie, und eine eigene Kopie "
                                        "ließ sich nicht anlegen: %1")
                                 .arg(fehler);
    qCritical().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
    ergebnis.anhalt.art = Rohkopie::Anhalt::Art::NichtKopierbar;
    ergebnis.anhalt.pfad = QDir::toNativeSeparators(datenbankpfad);
    ergebnis.anhalt.warum = fehler;
    return false;
}

} // namespace

namespace {

// A side file that must go aside could not be moved: why, and whether the
// backup folder was the cause.
Rohkopie::Anhalt unbeweglich(const Begleitdateien::Befund& b, const QString& warum,
                             const Startsicherung::Ordnerbefund& ordner)
{
    Rohkopie::Anhalt anhalt;
    anhalt.art = ordner.benutzbar() && b.kopieAnwenden ? Rohkopie::Anhalt::Art::KopieNichtEinsetzbar
                                                       : Rohkopie::Anhalt::Art::Unbeweglich;
    anhalt.pfad = QDir::toNativeSeparators(b.pfad);
    anhalt.grund = b.grund;
    anhalt.warum = warum;
    anhalt.ordner = ordner;
    return anhalt;
}

} // namespace

// What is not the catalogue's own is moved, never copied or deleted: a move
// costs no room, and SQLite never sees it beside the catalogue.
void Ablage::beiseitelegen()
{
    if (!fremde.isEmpty() && ordnerGrund.isEmpty())
        QDir().mkpath(ziel);
    for (const Begleitdateien::Befund& b : std::as_const(fremde)) {
        const QString nach = QDir(ziel).filePath(fremdVorsilbe + QFileInfo(b.pfad).fileName());
        QString warum = ordnerGrund;
        // SQLite applies a copy of this user in its place, never the other
        // user's file itself; the copy takes its name in one step.
        const bool gesetzt = warum.isEmpty()
                             && (b.kopieAnwenden ? Begleitdateien::einsetzen(b.pfad, nach, &warum)
                                                 : Begleitdateien::beiseitelegen(b.pfad, nach, &warum));
        if (gesetzt) {
            ergebnis.beiseite << nach;
            continue;
        }
        const QString text = QStringLiteral("Neben der Datenbank liegt %1 (%2); es gehört nicht zu ihr und ließ sich "
                                            "nicht beiseitelegen: %3")
                                     .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundProtokoll(b.grund),
                                          warum);
        qCritical().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        if (!ergebnis.angehalten())
            ergebnis.anhalt = unbeweglich(b, warum,
                                          ordnerGrund.isEmpty() ? Startsicherung::Ordnerbefund{}
                                                                : Startsicherung::ordnerPruefen(datenordner));
    }
    if (!ergebnis.beiseite.isEmpty())
        ergebnis.ordner = ziel;
}

// One line each for the operations log: what was set aside, what another
// user's file became, what SQLite applied. The result tells the operator
// the same, and of a file set aside because SQLite's result was worse than
// the catalogue alone.
void Ablage::melden()
{
    QStringList beiseiteZeilen;
    for (const Begleitdateien::Befund& b : std::as_const(fremde)) {
        const QString name = QFileInfo(b.pfad).fileName();
        if (!ergebnis.beiseite.contains(QDir(ziel).filePath(fremdVorsilbe + name)))
            continue;
        // It belongs to the catalogue: said as such, never as foreign.
        if (b.kopieAnwenden) {
            ergebnis.eingesetzt << name;
            continue;
        }
        if (b.grund == Begleitdateien::Grund::KeinStand && !ergebnis.ordner.isEmpty())
            ergebnis.ohneStand << QDir::toNativeSeparators(b.pfad);
        beiseiteZeilen << QStringLiteral("%1 (%2)").arg(name, Begleitdateien::grundProtokoll(b.grund));
        ergebnis.fremd << Rohkopie::Beiseite{name, b.grund};
    }
    if (probe.ausgang == Begleitprobe::Ausgang::Angewendet) {
        for (const Begleitdateien::Befund& b : std::as_const(versucht)) {
            if (b.eigene() && !ergebnis.ordner.isEmpty())
                ergebnis.angewendet << QFileInfo(b.pfad).fileName();
        }
    }
    const QString ordner = QDir::toNativeSeparators(ziel);
    if (!beiseiteZeilen.isEmpty()) {
        const QString text = QStringLiteral("Nicht zur Datenbank gehörend und vor dem Öffnen beiseitegelegt: %1 - "
                                            "jetzt im Ordner %2")
                                     .arg(beiseiteZeilen.join(QStringLiteral(", ")), ordner);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
    }
    if (!ergebnis.eingesetzt.isEmpty()) {
        const QString text = QStringLiteral("Zur Datenbank gehörend, aber einem anderen Benutzer: %1 - eine eigene "
                                            "Kopie wird angewendet, das Original liegt jetzt im Ordner %2")
                                     .arg(ergebnis.eingesetzt.join(QStringLiteral(", ")), ordner);
        qInfo().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
    }
    if (!ergebnis.angewendet.isEmpty()) {
        // Whatever SQLite changes, the state before lies in the raw copy.
        const QString text = QStringLiteral("Von SQLite beim Öffnen angewendet: %1 - die Datenbank und die Datei von "
                                            "vorher liegen unverändert im Ordner %2")
                                     .arg(ergebnis.angewendet.join(QStringLiteral(", ")), ordner);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
    }
}

Rohkopie::Ergebnis Rohkopie::anlegen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& jetzt)
{
    for (const QString& vollendet :
         {Begleitdateien::einsetzenVollenden(datenbankpfad), Katalogtausch::resteEntfernen(datenbankpfad)}) {
        if (vollendet.isEmpty())
            continue;
        qWarning().noquote() << vollendet;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), vollendet);
    }
    Ablage ablage;
    ablage.datenordner = datenordner;
    ablage.datenbankpfad = datenbankpfad;
    if (!ablage.ordnen(Begleitdateien::pruefen(datenbankpfad)))
        return ablage.ergebnis;
    // A start cut short after the raw copy was made may have left the
    // catalogue sharing its file with it.
    if (ablage.fremde.isEmpty() && !ablage.kopieNoetig) {
        ablage.eigeneDateienGeben();
        return ablage.ergebnis;
    }
    ablage.ordnerAnlegen(jetzt);
    if (!ablage.paarKopieren()) {
        QDir().rmdir(ablage.ziel);
        return ablage.ergebnis;
    }
    ablage.probieren();
    ablage.uebernehmen();
    ablage.beiseitelegen();
    if (ablage.brach && !ablage.eigeneDateienGeben())
        return ablage.ergebnis;
    ablage.melden();
    if (ablage.ergebnis.ordner.isEmpty() && ablage.ordnerGrund.isEmpty())
        QDir().rmdir(ablage.ziel);
    const QDir sicherungen(QDir(datenordner).filePath(sicherungsordner));
    const QStringList alle = rohkopien(sicherungen, jetzt);
    for (qsizetype i = behalteneRohkopien; i < alle.size(); ++i) {
        if (sicherungen.filePath(alle.at(i)) != ablage.ziel)
            rohkopieEntfernen(sicherungen.filePath(alle.at(i)));
    }
    return ablage.ergebnis;
}

QString Rohkopie::katalog(const QString& ordner)
{
    return QDir(ordner).filePath(datenbankdatei);
}

Sicherungskopie::Zustand Rohkopie::zustand(const QString& ordner)
{
    const QString datei = katalog(ordner);
    if (!EigeneDatei::istEigeneDatei(datei))
        return Sicherungskopie::Zustand::Unbekannt;
    // What a restore of it gives: the catalogue with the side files kept
    // beside it (never one set aside), applied by SQLite.
    Begleitprobe::Seitendateien seitendateien;
    for (const Begleitdateien::Befund& b : Begleitdateien::pruefen(datei)) {
        if (b.eigene() && b.mitInhalt)
            seitendateien.append({b.endung, b.pfad});
    }
    if (seitendateien.isEmpty())
        return Sicherungskopie::zustand(datei);
    return Begleitprobe::probieren(datei, seitendateien, true).zustand;
}
QString Rohkopie::nachSicherung(const QString& datenordner, const QString& sicherung)
{
    const QDir sicherungen(QDir(datenordner).filePath(sicherungsordner));
    const QDateTime jetzt = Wanduhr::jetzt();
    const QStringList alle = rohkopien(sicherungen, jetzt);
    if (alle.isEmpty())
        return {};
    const QString neueste = sicherungen.filePath(alle.first());
    if (sicherung.isEmpty() || !Sicherungsfolge::namenszeit(sicherung).isValid()
        || !Sicherungsfolge::frueher(neueste, sicherung, jetzt))
        return neueste;
    return {};
}

bool Rohkopie::Geprueft::gilt(const QString& datenbankpfad) const
{
    // A catalogue in write-ahead mode keeps its newest pages beside the
    // file, where its state does not show them.
    return !befund.isEmpty() && stand.gueltig() && Dateistand::von(datenbankpfad) == stand
           && !QFileInfo::exists(datenbankpfad + QStringLiteral("-wal"));
}
