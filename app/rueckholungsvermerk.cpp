/*
 * Keeps a small text note on a running restore and, at the next start, settles a restore that was
 * cut short. fortsetzen reads the note and looks at which files exist: the working copy, the
 * catalogue put aside and the catalogue itself. From that it declares the restore finished or has
 * zuruecknehmen undo it, which uses zuruecklegen for the moves. The note is deleted last, so an
 * interruption during the clean-up leaves it for the next start to decide again.
 */
#include "app/rueckholungsvermerk.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/fehlertext.h"
#include "database/sicherungskopie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Two lines: the key, a tab, the path.
const QByteArray sicherungSchluessel = QByteArrayLiteral("sicherung");
const QByteArray beiseiteSchluessel = QByteArrayLiteral("beiseite");
// Two paths and their keys; anything larger was not written by the program.
constexpr qint64 vermerkHoechstBytes = 64 * 1024;

} // namespace

QString Rueckholungsvermerk::pfad(const QString& datenbankpfad)
{
    return QFileInfo(datenbankpfad).dir().filePath(QStringLiteral("rueckholung.vermerk"));
}

QString Rueckholungsvermerk::arbeitskopie(const QString& datenbankpfad)
{
    return datenbankpfad + QStringLiteral(".rueckholung");
}

const QStringList& Rueckholungsvermerk::endungen()
{
    // The empty ending stands for the catalogue itself and comes first, so zuruecklegen deals with
    // it before its side files.
    static const QStringList liste{QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                   QStringLiteral("-shm")};
    return liste;
}

bool Rueckholungsvermerk::schreiben(const QString& datenbankpfad, const Inhalt& inhalt, QString* fehler)
{
    // The catalogue put aside lies beside it: its name alone, so that the
    // note holds wherever the data folder is.
    const QByteArray text = sicherungSchluessel + '\t' + inhalt.sicherung.toUtf8() + '\n' + beiseiteSchluessel + '\t'
                            + QFileInfo(inhalt.beiseite).fileName().toUtf8() + '\n';
    return Dateitausch::dauerhaftSchreiben(pfad(datenbankpfad), text, fehler);
}

bool Rueckholungsvermerk::lesen(const QString& datenbankpfad, Inhalt* inhalt)
{
    const EigeneDatei::Gelesen datei = EigeneDatei::lesen(pfad(datenbankpfad), vermerkHoechstBytes);
    if (datei.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return false;
    Inhalt gelesen;
    for (const QByteArray& zeile : datei.inhalt.split('\n')) {
        const qsizetype tab = zeile.indexOf('\t');
        // The first tab ends the key, so further tabs stay part of the path. The empty piece after
        // the last line break has no tab and is skipped, like a line without a key.
        if (tab <= 0)
            continue;
        const QByteArray schluessel = zeile.left(tab);
        const QString wert = QString::fromUtf8(zeile.mid(tab + 1));
        // Unknown keys are passed over. A beiseite value with a slash, a backslash or a leading
        // dot is dropped too, which keeps the path inside the catalogue's folder; without another
        // line for it the note is rejected below.
        if (schluessel == sicherungSchluessel)
            gelesen.sicherung = wert;
        else if (schluessel == beiseiteSchluessel && !wert.contains(QLatin1Char('/'))
                 && !wert.contains(QLatin1Char('\\')) && !wert.startsWith(QLatin1Char('.')))
            gelesen.beiseite = QFileInfo(datenbankpfad).dir().filePath(wert);
    }
    // Both paths are needed to decide anything; on false *inhalt keeps its old value.
    if (gelesen.sicherung.isEmpty() || gelesen.beiseite.isEmpty())
        return false;
    *inhalt = gelesen;
    return true;
}

bool Rueckholungsvermerk::loeschen(const QString& datenbankpfad)
{
    const QString vermerk = pfad(datenbankpfad);
    // No note is as good as a deleted one, so repeated calls succeed.
    if (!QFileInfo::exists(vermerk))
        return true;
    const bool geloescht = QFile::remove(vermerk);
    Dateitausch::ordnerSichern(QFileInfo(vermerk).absolutePath());
    return geloescht;
}

bool Rueckholungsvermerk::zuruecklegen(const QString& datenbankpfad, const QString& beiseite, QString* fehler)
{
    // One failure does not stop the loop: the other files still get their turn, and a later call
    // skips those whose source is already gone.
    bool alle = true;
    for (const QString& endung : endungen()) {
        const QString weg = beiseite + endung;
        if (!QFileInfo::exists(weg))
            continue;
        // Only the program's own files come back; a link there would make
        // a file elsewhere the catalogue.
        if (!EigeneDatei::istEigeneDatei(weg)) {
            fehlerSetzen(fehler, QStringLiteral("%1 ist keine eigene Datei").arg(QDir::toNativeSeparators(weg)));
            alle = false;
            continue;
        }
        // When the catalogue is in place, the file aside is left for zuruecknehmen to delete; this
        // is no failure.
        if (endung.isEmpty() && QFileInfo::exists(datenbankpfad))
            continue;
        QString grund;
        if (!Dateitausch::verschieben(weg, datenbankpfad + endung, &grund)) {
            fehlerSetzen(fehler, grund);
            alle = false;
        }
    }
    return alle;
}

bool Rueckholungsvermerk::zuruecknehmen(const QString& datenbankpfad, const QString& beiseite, QString* fehler)
{
    QString grund;
    // zuruecklegen also returns true when nothing lay aside, so the catalogue's presence is tested
    // separately; grund is then empty and the message names the absent file.
    if (!zuruecklegen(datenbankpfad, beiseite, &grund) || !QFileInfo::exists(datenbankpfad)) {
        fehlerSetzen(fehler, grund.isEmpty() ? QStringLiteral("%1 fehlt").arg(QDir::toNativeSeparators(datenbankpfad))
                                             : grund);
        return false;
    }
    // This must go before the working copy. In the other order, a kill between the two would leave
    // no working copy but both catalogue files, which fortsetzen takes for a finished restore.
    // Call this only while the backup has not replaced the catalogue, or the replaced one is
    // deleted here.
    QFile::remove(beiseite);
    QFile::remove(beiseite + QStringLiteral(".neu"));
    for (const QString& endung : endungen())
        QFile::remove(arbeitskopie(datenbankpfad) + endung);
    loeschen(datenbankpfad);
    return true;
}

Rueckholungsvermerk::Fortsetzung Rueckholungsvermerk::fortsetzen(const QString& datenbankpfad)
{
    Fortsetzung ergebnis;
    const QString arbeit = arbeitskopie(datenbankpfad);
    const QString katalog = QDir::toNativeSeparators(datenbankpfad);
    const auto abgeschlossen = [&ergebnis, &datenbankpfad](const QString& wie) {
        loeschen(datenbankpfad);
        ergebnis.stand = Stand::Abgeschlossen;
        ergebnis.text = QStringLiteral("Eine unterbrochene Rückholung wurde abgeschlossen: ") + wie;
        return ergebnis;
    };
    Inhalt inhalt;
    if (!lesen(datenbankpfad, &inhalt)) {
        // A note that exists but cannot be used is told apart from none, so that it is cleared
        // away too.
        const bool vermerkDa = QFileInfo::exists(pfad(datenbankpfad));
        if (!QFileInfo::exists(arbeit) && !vermerkDa)
            return ergebnis;
        // A whole copy of a backup, left by a restore that put the catalogue
        // aside first: it is the catalogue the operator asked for.
        if (!QFileInfo::exists(datenbankpfad) && EigeneDatei::istEigeneDatei(arbeit)
            && Sicherungskopie::zustand(arbeit) == Sicherungskopie::Zustand::Heil
            && Dateitausch::ersetzen(arbeit, datenbankpfad))
            return abgeschlossen(QStringLiteral("Die zurückgeholte Sicherung steht jetzt als %1 an ihrem Platz.")
                                         .arg(katalog));
        // stand stays Keiner here although a text is set, so a caller that looks at stand alone
        // would miss the message.
        QFile::remove(arbeit);
        loeschen(datenbankpfad);
        ergebnis.text = QStringLiteral("Die Arbeitskopie einer unterbrochenen Rückholung wurde entfernt.");
        return ergebnis;
    }

    const QString sicherung = QDir::toNativeSeparators(inhalt.sicherung);
    const QString beiseite = QDir::toNativeSeparators(inhalt.beiseite);
    // Once the working copy has become the catalogue, its old name is gone
    // and the replaced catalogue has its second name: the restore is done.
    if (!QFileInfo::exists(arbeit) && QFileInfo::exists(inhalt.beiseite) && QFileInfo::exists(datenbankpfad))
        return abgeschlossen(QStringLiteral("An der Stelle der Datenbank steht die Sicherung %1, die ersetzte "
                                            "Datenbank liegt als %2.")
                                     .arg(sicherung, beiseite));

    // Cut short before the backup was in place: the replaced catalogue never
    // left its place; its side files come back, its second name goes.
    QString grund;
    // A kill right after the note was written leaves neither working copy nor file aside: nothing
    // needs moving, and only the note is removed. If the catalogue is gone from its place but lies
    // at beiseite, it is moved back.
    if (!zuruecknehmen(datenbankpfad, inhalt.beiseite, &grund)) {
        ergebnis.stand = Stand::Gescheitert;
        ergebnis.liegtJetzt = inhalt.beiseite;
        ergebnis.text = QStringLiteral("Eine unterbrochene Rückholung ließ sich nicht zurücknehmen: %1").arg(grund);
        return ergebnis;
    }
    ergebnis.stand = Stand::Zurueckgenommen;
    ergebnis.text = QStringLiteral("Eine beim letzten Lauf unterbrochene Rückholung der Sicherung %1 wurde "
                                   "zurückgenommen; die Datenbank %2 steht wieder unverändert an ihrem Platz.")
                            .arg(sicherung, katalog);
    return ergebnis;
}
