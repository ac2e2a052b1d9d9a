/*
 * Examines the files SQLite would pick up beside a catalogue, and moves or replaces those that are
 * to be set aside. `pruefen` takes the facts of each entry from `faktenLesen`, adds what
 * `Begleitformat` finds in its content, and settles on one reason per file. `einsetzen` works in
 * three steps, copy, set aside, replace, so that `einsetzenVollenden` can tell from the files left
 * behind how far an interrupted run came. Existence checks go through `faktenLesen` as well, so a
 * dangling link counts as present.
 */
#include "app/katalogoeffnung/begleitdateien.h"

#include "app/katalogoeffnung/begleitformat.h"
#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/fehlertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The fixed part of the size limit; it leaves room for a side file next to a very small or empty
// catalogue.
constexpr qint64 spielraumBytes = 64LL * 1024 * 1024;

// The reasons in German, for the operations log.
const char* const gruende[] = {
        "",
        "eine Verknüpfung",
        "ein Ordner",
        "keine gewöhnliche Datei",
        "gehört einem anderen Benutzer",
        "größer, als eine Begleitdatei dieser Datenbank sein kann",
        "angewendet ergäbe sie eine schlechtere Datenbank als ohne sie",
        "neben ihr liegt keine Datenbank",
        "gehört zur beiseitegelegten „-wal“-Datei",
        "Lumenvia darf sie nicht lesen",
        "nennt eine weitere Datei, die SQLite löschen würde",
        "gehört zu einer anderen Kopie der Datenbank oder zu einer anderen Datenbank",
        "ließ sich nicht erproben (keine Probekopie möglich)",
};

// What the file system alone says about an entry. `grund` covers only its type and owner here;
// `pruefen` adds the reasons that need the catalogue or the content.
struct Fakten
{
    bool vorhanden = false;
    Begleitdateien::Grund grund = Begleitdateien::Grund::Keiner;
    qint64 groesse = 0;
    uint besitzer = 0;
};

// The entry itself, never what a link points to.
Fakten faktenLesen(const QString& pfad)
{
    Fakten f;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return f;
    f.vorhanden = true;
    f.groesse = st.st_size;
    f.besitzer = st.st_uid;
    // The type is tested before the owner, so `FremderBesitzer` implies a regular file. `pruefen`
    // relies on this when it decides whether an entry's content may be looked at.
    if (S_ISLNK(st.st_mode))
        f.grund = Begleitdateien::Grund::Verknuepfung;
    else if (S_ISDIR(st.st_mode))
        f.grund = Begleitdateien::Grund::Ordner;
    else if (!S_ISREG(st.st_mode))
        f.grund = Begleitdateien::Grund::KeineDatei;
    else if (st.st_uid != ::geteuid())
        f.grund = Begleitdateien::Grund::FremderBesitzer;
#else
    const QFileInfo info(pfad);
    // `exists` follows a link and is false for a dangling one, hence the second test. This branch
    // does not determine an owner: `besitzer` stays 0 and `FremderBesitzer` is not reported.
    if (!info.exists() && !info.isSymLink())
        return f;
    f.vorhanden = true;
    f.groesse = info.size();
    if (info.isSymLink())
        f.grund = Begleitdateien::Grund::Verknuepfung;
    else if (info.isDir())
        f.grund = Begleitdateien::Grund::Ordner;
    else if (!info.isFile())
        f.grund = Begleitdateien::Grund::KeineDatei;
#endif
    return f;
}

} // namespace

const QStringList& Begleitdateien::endungen()
{
    static const QStringList liste{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return liste;
}

qint64 Begleitdateien::hoechstgroesse(qint64 katalogBytes)
{
    // A catalogue of 10 MiB allows 2 * 10 + 64 = 84 MiB; a missing one, with size 0, allows 64
    // MiB.
    return 2 * qMax<qint64>(0, katalogBytes) + spielraumBytes;
}

QList<Begleitdateien::Befund> Begleitdateien::pruefen(const QString& datenbankpfad)
{
    QList<Befund> befunde;
    const Fakten katalog = faktenLesen(datenbankpfad);
    // A link, a folder or another user's file in the catalogue's place does not count as a
    // catalogue here.
    const bool katalogDa = katalog.vorhanden && katalog.grund == Grund::Keiner;
    for (const QString& endung : endungen()) {
        const Fakten f = faktenLesen(datenbankpfad + endung);
        if (!f.vorhanden)
            continue;
        Befund b{endung, datenbankpfad + endung, f.grund};
        b.besitzer = f.besitzer;
        // Fixed before `grund` changes below: it means a regular file, whoever owns it, and must
        // still hold once the reason has become `OhneKatalog` or `ZuGross`.
        const bool datei = b.eigene() || b.grund == Grund::FremderBesitzer;
        if (b.eigene() && !katalogDa)
            b.grund = Grund::OhneKatalog;
        else if (datei && f.groesse > hoechstgroesse(katalog.groesse))
            b.grund = Grund::ZuGross;
        // The index of a log holds nothing of its own: SQLite builds it anew
        // from the log.
        if (katalogDa && datei && endung != QLatin1String("-shm") && f.groesse > 0) {
            // What the content shows outranks the reasons found so far: a file that is too large
            // and also unreadable is reported as `Unlesbar`. `mitInhalt` is taken over whatever
            // the reason is.
            const Begleitformat::Kopf kopf = Begleitformat::lesen(b.pfad, endung);
            if (kopf.verboten)
                b.grund = Grund::Unlesbar;
            else if (!kopf.superjournal.isEmpty())
                b.grund = Grund::Superjournal;
            // Whatever it is, a file SQLite would read goes into the raw
            // copy beside the catalogue first.
            b.mitInhalt = kopf.mitInhalt;
        }
        befunde << b;
    }
    // A log set aside takes its index along.
    bool walFremd = false;
    // Runs after the loop above, when the reason of the "-wal" file is final, so the result does
    // not depend on the order of `endungen`.
    for (const Befund& b : std::as_const(befunde))
        walFremd = walFremd || (b.endung == QLatin1String("-wal") && !b.eigene());
    // Only an index with no reason of its own is changed; one that is, say, a link keeps
    // `Verknuepfung`. Without a "-wal" file nothing changes here.
    for (Befund& b : befunde) {
        if (walFremd && b.endung == QLatin1String("-shm") && b.eigene())
            b.grund = Grund::GehoertZumLog;
    }
    return befunde;
}

QString Begleitdateien::arbeitsname(const QString& pfad)
{
    // For "katalog.db-wal" this gives "katalog.db-wal.einsetzen", a name SQLite does not look for,
    // so an unfinished copy is not applied.
    return pfad + QStringLiteral(".einsetzen");
}

bool Begleitdateien::einsetzen(const QString& pfad, const QString& beiseite, QString* fehler)
{
    const QString arbeit = arbeitsname(pfad);
    // A working copy already there may be the rest of an interrupted run and is not overwritten;
    // `einsetzenVollenden` has to deal with it first.
    if (faktenLesen(arbeit).vorhanden) {
        fehlerSetzen(fehler, QStringLiteral("%1 besteht schon").arg(QDir::toNativeSeparators(arbeit)));
        return false;
    }
    // The copy must be complete before the original moves: `einsetzenVollenden` takes a working
    // copy without an original beside it as finished.
    if (!Dateitausch::dauerhaftKopieren(pfad, arbeit, fehler))
        return false;
    if (!beiseitelegen(pfad, beiseite, fehler)) {
        // The original was not moved, so the copy is not needed; left behind, it would make the
        // next attempt fail at the check above.
        QFile::remove(arbeit);
        return false;
    }
    return Dateitausch::ersetzen(arbeit, pfad, fehler);
}

// Handles each side file separately and joins the lines with spaces; the result is empty when no
// working copy was found.
QString Begleitdateien::einsetzenVollenden(const QString& datenbankpfad)
{
    QStringList zeilen;
    for (const QString& endung : endungen()) {
        const QString pfad = datenbankpfad + endung;
        const QString arbeit = arbeitsname(pfad);
        if (!EigeneDatei::istEigeneDatei(arbeit))
            continue;
        // The original's presence tells the two cases apart, since `einsetzen` moves it only after
        // the copy is done. If it is gone, only the last step is missing and is made up for below.
        if (faktenLesen(pfad).vorhanden) {
            // Cut short while copying: the original still lies there.
            QFile::remove(arbeit);
            Dateitausch::ordnerSichern(QFileInfo(pfad).absolutePath());
            zeilen << QStringLiteral("Unfertige Kopie %1 entfernt; %2 liegt unverändert da.")
                              .arg(QDir::toNativeSeparators(arbeit), QDir::toNativeSeparators(pfad));
            continue;
        }
        QString warum;
        zeilen << (Dateitausch::ersetzen(arbeit, pfad, &warum)
                           ? QStringLiteral("Die eigene Kopie %1 an die Stelle der beiseitegelegten Datei gesetzt "
                                            "(der letzte Start endete davor).")
                                     .arg(QDir::toNativeSeparators(pfad))
                           : QStringLiteral("Die eigene Kopie %1 ließ sich nicht an ihre Stelle setzen: %2")
                                     .arg(QDir::toNativeSeparators(arbeit), warum));
    }
    return zeilen.join(QLatin1Char(' '));
}

bool Begleitdateien::beiseitelegen(const QString& quelle, const QString& ziel, QString* fehler)
{
    // Needed because POSIX `rename` silently replaces an existing file at the target.
    if (faktenLesen(ziel).vorhanden) {
        fehlerSetzen(fehler, QStringLiteral("%1 besteht schon").arg(QDir::toNativeSeparators(ziel)));
        return false;
    }
#ifdef Q_OS_UNIX
    // `rename` acts on the entry itself, so a link is not followed and a folder moves whole. It
    // cannot cross file systems: source and target must lie on the same one, otherwise the call
    // fails and the reason is passed on.
    if (::rename(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0) {
        fehlerSetzen(fehler, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The move changes two folders, the one the entry leaves and the one it enters, so both are
    // handled.
    Dateitausch::ordnerSichern(QFileInfo(quelle).absolutePath());
    Dateitausch::ordnerSichern(QFileInfo(ziel).absolutePath());
    return true;
#else
    return Dateitausch::verschieben(quelle, ziel, fehler);
#endif
}

QString Begleitdateien::grundProtokoll(Grund grund)
{
    // The enum value is the index into `gruende`: a new `Grund` needs its text at the same
    // position, or later reasons get the wrong one. `Keiner` gives an empty text.
    return QString::fromUtf8(gruende[static_cast<int>(grund)]);
}
