#include "app/katalogoeffnung/rohkopie.h"

#include "app/betriebsprotokoll.h"
#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/katalogoeffnung/begleitdateien.h"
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

// The box for a side file this user may not read: which file, whose, and
// how to give it back.
QString unlesbarText(const Begleitdateien::Befund& b)
{
    const QString pfad = QDir::toNativeSeparators(b.pfad);
    const QString ich = benutzername(eigeneBenutzernummer());
    const QString befehl = b.besitzer == eigeneBenutzernummer()
                                   ? QStringLiteral("chmod u+rw '%1'").arg(pfad)
                                   : QStringLiteral("sudo chown %1 '%2'")
                                             .arg(benutzerkennung(eigeneBenutzernummer()), pfad);
    return Rohkopie::tr("Neben der Datenbank liegt\n%1\n(Besitzer: %2). Lumenvia darf diese Datei nicht lesen "
                             "und kann darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen "
                             "enthalten, die der Datenbank sonst fehlen; darum öffnet Lumenvia die Datenbank nicht "
                             "und lässt beide unverändert.\n\nGeben Sie die Datei Ihrem Benutzer (%3), zum "
                             "Beispiel mit\n%4\nund starten Sie Lumenvia danach erneut.")
            .arg(pfad, benutzername(b.besitzer), ich, befehl);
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
    QDir().rmdir(ordner);
}

} // namespace

Rohkopie::Ergebnis Rohkopie::anlegen(const QString& datenordner, const QString& datenbankpfad,
                                                       const QDateTime& jetzt)
{
    Ergebnis ergebnis;
    const QString vollendet = Begleitdateien::einsetzenVollenden(datenbankpfad);
    if (!vollendet.isEmpty()) {
        qWarning().noquote() << vollendet;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), vollendet);
    }
    const QList<Begleitdateien::Befund> befunde = Begleitdateien::pruefen(datenbankpfad);
    // What this user may not read may hold what the catalogue lacks: it is
    // neither applied nor set aside, and the catalogue stays closed.
    for (const Begleitdateien::Befund& b : befunde) {
        if (b.grund == Begleitdateien::Grund::Unlesbar) {
            const QString text = QStringLiteral("Neben der Datenbank liegt %1 (Besitzer: %2); Lumenvia darf es nicht "
                                                "lesen und öffnet die Datenbank nicht.")
                                         .arg(QDir::toNativeSeparators(b.pfad), benutzername(b.besitzer));
            qCritical().noquote() << text;
            Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
            ergebnis.unbeweglich = unlesbarText(b);
            return ergebnis;
        }
    }
    QList<Begleitdateien::Befund> fremde;
    QList<Begleitdateien::Befund> eigene;
    // Set when SQLite would read a side file: then the catalogue is copied
    // into the raw copy before anything else happens, whatever the file is
    // judged to be; what stays for SQLite is copied beside it, what is set
    // aside is moved there.
    bool eigenesLog = false;
    QStringList unentschieden;
    QStringList ohneStand;
    for (const Begleitdateien::Befund& b : befunde) {
        // Another user's log of this very catalogue belongs to the raw copy
        // as well: it holds the state that copy of it brings back.
        if (((b.eigene() || b.kopieAnwenden) && !b.harmlos) || (b.eigene() && b.mitInhalt)) {
            eigene << b;
            eigenesLog = eigenesLog || b.endung != QLatin1String("-shm");
        }
        eigenesLog = eigenesLog || b.mitInhalt;
        if (b.unentschieden && (b.eigene() || b.kopieAnwenden))
            unentschieden << QFileInfo(b.pfad).fileName();
        if (b.grund == Begleitdateien::Grund::KeinStand)
            ohneStand << b.pfad;
        if (!b.eigene())
            fremde << b;
    }
    if (fremde.isEmpty() && !eigenesLog)
        return ergebnis;

    const QDir sicherungen(QDir(datenordner).filePath(sicherungsordner));
    const QString ziel = sicherungen.filePath(rohkopieVorsilbe + jetzt.toString(zeitformat));
    QString ordnerGrund;
    if (!Startsicherung::ordnerPruefen(datenordner).isEmpty())
        ordnerGrund = QStringLiteral("Der Ordner %1 ist nicht benutzbar.").arg(QDir::toNativeSeparators(sicherungen.path()));
    else if (QFileInfo::exists(ziel) || !QDir().mkpath(ziel))
        ordnerGrund = QStringLiteral("Der Ordner %1 besteht schon oder ließ sich nicht anlegen.").arg(ziel);

    // The catalogue as it is, with its own side files: the state before
    // SQLite applies them. Holes cost nothing; without room for the rest
    // no copy is made.
    QString kopieGrund = ordnerGrund;
    if (kopieGrund.isEmpty() && eigenesLog && EigeneDatei::istEigeneDatei(datenbankpfad)) {
        qint64 bedarf = QFileInfo(datenbankpfad).size();
        for (const Begleitdateien::Befund& b : std::as_const(eigene))
            bedarf += QFileInfo(b.pfad).size();
        if (Speicherplatz::platzKleinerAls(ziel, bedarf + rohkopieReserveBytes))
            kopieGrund = QStringLiteral("Auf dem Datenträger ist kein Platz für %1 Bytes.").arg(bedarf);
        if (kopieGrund.isEmpty()
            && !Dateitausch::dauerhaftKopieren(datenbankpfad, QDir(ziel).filePath(datenbankdatei), &kopieGrund))
            rohkopieEntfernen(ziel);
        for (const Begleitdateien::Befund& b : std::as_const(eigene)) {
            if (kopieGrund.isEmpty()
                && !Dateitausch::dauerhaftKopieren(b.pfad, QDir(ziel).filePath(datenbankdatei + b.endung),
                                                   &kopieGrund))
                rohkopieEntfernen(ziel);
        }
        if (kopieGrund.isEmpty()) {
            ergebnis.ordner = ziel;
            const QString text = QStringLiteral("Neben der Datenbank lagen Begleitdateien (%1); die Datenbank und ihre "
                                                "Begleitdateien wurden vor dem Öffnen unverändert nach %2 kopiert.")
                                         .arg(QDir(ziel).entryList(QDir::Files, QDir::Name).join(QStringLiteral(", ")),
                                              QDir::toNativeSeparators(ziel));
            qInfo().noquote() << text;
            Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        }
    }
    if (!kopieGrund.isEmpty() && eigenesLog) {
        const QString text = QStringLiteral("Neben der Datenbank liegen Begleitdateien; eine unveränderte Kopie "
                                            "ließ sich vor dem Öffnen nicht anlegen: %1")
                                     .arg(kopieGrund);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        // SQLite never reads a side file whose pair is not kept: the start
        // stops before anything changes.
        for (const Begleitdateien::Befund& b : std::as_const(eigene)) {
            if (b.mitInhalt && (b.eigene() || b.kopieAnwenden)) {
                ergebnis.unbeweglich =
                        tr("Neben der Datenbank liegt\n%1\nLumenvia kann die Datenbank und diese Datei vor dem "
                           "Öffnen nicht unverändert in den Ordner für die Sicherungen kopieren: %2\n\nSchaffen Sie "
                           "dort Platz (oder geben Sie den Ordner zum Schreiben frei) und starten Sie Lumenvia danach "
                           "erneut. Bis dahin öffnet Lumenvia die Datenbank nicht.")
                                .arg(QDir::toNativeSeparators(b.pfad), kopieGrund);
                QDir().rmdir(ziel);
                return ergebnis;
            }
        }
    }

    // What is not the catalogue's own is moved, never copied or deleted:
    // a move costs no room, and SQLite never sees it beside the catalogue.
    if (!fremde.isEmpty() && ordnerGrund.isEmpty())
        QDir().mkpath(ziel);
    QStringList beiseiteZeilen;
    QStringList beiseiteNamen;
    QStringList eingesetzt;
    for (const Begleitdateien::Befund& b : std::as_const(fremde)) {
        const QString name = QFileInfo(b.pfad).fileName();
        const QString nach = QDir(ziel).filePath(fremdVorsilbe + name);
        QString warum = ordnerGrund;
        // SQLite applies a copy of this user in its place, never the other
        // user's file itself; the copy takes its name in one step.
        const bool gesetzt = warum.isEmpty()
                             && (b.kopieAnwenden ? Begleitdateien::einsetzen(b.pfad, nach, &warum)
                                                 : Begleitdateien::beiseitelegen(b.pfad, nach, &warum));
        if (gesetzt) {
            ergebnis.beiseite << nach;
            // It belongs to the catalogue: said as such, never as foreign.
            if (b.kopieAnwenden) {
                eingesetzt << name;
                continue;
            }
            beiseiteZeilen << QStringLiteral("%1 (%2)").arg(name, Begleitdateien::grundProtokoll(b.grund));
            beiseiteNamen << QStringLiteral("%1 (%2)").arg(name, Begleitdateien::grundText(b.grund));
            continue;
        }
        const QString text = QStringLiteral("Neben der Datenbank liegt %1 (%2); es gehört nicht zu ihr und ließ sich "
                                            "nicht beiseitelegen: %3")
                                     .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundProtokoll(b.grund),
                                          warum);
        qCritical().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        if (!ordnerGrund.isEmpty() && ergebnis.unbeweglich.isEmpty()) {
            const QString ordnerText = Startsicherung::ordnerPruefen(datenordner);
            if (!ordnerText.isEmpty())
                ergebnis.unbeweglich =
                        tr("Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und muss vor dem "
                           "Öffnen in den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist "
                           "nicht benutzbar. Solange das so ist, öffnet Lumenvia die Datenbank nicht.\n\n%3")
                                .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundText(b.grund), ordnerText);
        }
        if (b.kopieAnwenden && ergebnis.unbeweglich.isEmpty())
            ergebnis.unbeweglich =
                    tr("Neben der Datenbank liegt\n%1\nEs gehört zur Datenbank, aber einem anderen Benutzer, und "
                       "eine eigene Kopie ließ sich nicht an seine Stelle legen: %2\n\nSchaffen Sie Platz oder "
                       "geben Sie die Datei Ihrem Benutzer und starten Sie Lumenvia danach erneut. Bis dahin öffnet "
                       "Lumenvia die Datenbank nicht.")
                            .arg(QDir::toNativeSeparators(b.pfad), warum);
        if (ergebnis.unbeweglich.isEmpty())
            ergebnis.unbeweglich =
                    tr("Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und ließ sich nicht "
                       "beiseitelegen.\n\nVerschieben oder löschen Sie es (unter Umständen mit den Rechten seines "
                       "Besitzers) und starten Sie Lumenvia danach erneut. Solange es dort liegt, öffnet Lumenvia die "
                       "Datenbank nicht, damit nichts davon in sie gelangt.")
                            .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundText(b.grund));
    }
    if (!ergebnis.beiseite.isEmpty())
        ergebnis.ordner = ziel;
    QStringList meldungen;
    if (!beiseiteZeilen.isEmpty()) {
        const QString text = QStringLiteral("Nicht zur Datenbank gehörend und vor dem Öffnen beiseitegelegt: %1 - "
                                            "jetzt im Ordner %2")
                                     .arg(beiseiteZeilen.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        meldungen << tr("Nicht zur Datenbank gehörend und beiseitegelegt: %1 – jetzt im Ordner %2")
                             .arg(beiseiteNamen.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
    }
    if (!eingesetzt.isEmpty()) {
        const QString text = QStringLiteral("Zur Datenbank gehörend, aber einem anderen Benutzer: %1 - eine eigene "
                                            "Kopie wird angewendet, das Original liegt jetzt im Ordner %2")
                                     .arg(eingesetzt.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
        qInfo().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        meldungen << tr("Zur Datenbank gehörend, aber einem anderen Benutzer: %1 – eine eigene Kopie wurde "
                        "angewendet, das Original liegt im Ordner %2")
                             .arg(eingesetzt.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
    }
    if (!unentschieden.isEmpty() && !ergebnis.ordner.isEmpty()) {
        // The files cannot tell a cut commit from another copy's change;
        // the cut commit is by far the commoner, and the pair is kept.
        const QString text = QStringLiteral("Angewendet als Rest eines abgebrochenen Schreibvorgangs der Datenbank: "
                                            "%1 (ob sie zu einer anderen Kopie der Datenbank gehört, lässt sich aus "
                                            "den Dateien nicht entscheiden) - Datenbank und Datei liegen unverändert "
                                            "im Ordner %2")
                                     .arg(unentschieden.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        meldungen << tr("Als Rest eines abgebrochenen Schreibvorgangs angewendet: %1 – die Datenbank und die Datei "
                        "von vorher liegen im Ordner %2")
                             .arg(unentschieden.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
    }
    if (!ohneStand.isEmpty() && !ergebnis.ordner.isEmpty()) {
        QStringList namen;
        for (const QString& pfad : std::as_const(ohneStand))
            namen << QDir::toNativeSeparators(pfad);
        ergebnis.hinweis = tr("Neben der Datenbank lag\n%1\nAngewendet hätte diese Datei die Datenbank beschädigt "
                              "oder Teile von ihr verloren. Lumenvia hat sie darum nicht angewendet und beiseitegelegt; "
                              "sie liegt mit einer unveränderten Kopie der Datenbank im Ordner\n%2")
                                   .arg(namen.join(QLatin1Char('\n')), QDir::toNativeSeparators(ziel));
    }
    ergebnis.meldung = meldungen.join(QStringLiteral("; "));
    if (ergebnis.ordner.isEmpty() && ordnerGrund.isEmpty())
        QDir().rmdir(ziel);
    const QStringList alle = rohkopien(sicherungen, jetzt);
    for (qsizetype i = behalteneRohkopien; i < alle.size(); ++i) {
        if (sicherungen.filePath(alle.at(i)) != ziel)
            rohkopieEntfernen(sicherungen.filePath(alle.at(i)));
    }
    return ergebnis;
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
    QStringList mit;
    for (const Begleitdateien::Befund& b : Begleitdateien::pruefen(datei)) {
        if (b.eigene() && b.endung != QLatin1String("-shm"))
            mit << b.endung;
    }
    return Begleitdateien::standPruefen(datei, mit);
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
