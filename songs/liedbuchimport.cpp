// Reading a songbook file into a new songbook.
#include "songs/liedbuchimporter.h"

#include "app/fehlertext.h"
#include "database/database.h"
#include "database/fehlschlag.h"
#include "database/fremddatenbank.h"
#include "database/transaktion.h"
#include "songs/liederbuchdatei.h"
#include "songs/liedkategorie.h"
#include "songs/liedsprache.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

struct GelesenesLied
{
    LiedInfo lied;
    QString songtext;
};

struct GelesenesBuch
{
    QString titel;
    QString info;
    QString sprache;
    QList<GelesenesLied> lieder;
    // Set when the songs could not (all) be read; the songbook is still made.
    QString songsFehler;
    // Set when a bound on the file stopped the reading: nothing is made.
    QString abgelehnt;
};

// The version behind the format prefix, or 0 when the value is no format
// mark of this program (no prefix, no plain decimal number, out of range).
int formatVersion(const QString& wert)
{
    const QString praefix = Liederbuchdatei::formatPraefix();
    if (!wert.startsWith(praefix))
        return 0;
    const QString rest = wert.mid(praefix.size());
    if (rest.isEmpty())
        return 0;
    for (const QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const int version = rest.toInt(&ok, 10);
    return ok ? version : 0;
}

QString formatWert(QSqlDatabase& db, const QString& schluessel, QSqlError* fehler = nullptr)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT wert FROM '%1' WHERE schluessel = :s").arg(Liederbuchdatei::formatTabelle()));
    q.bindValue(QStringLiteral(":s"), schluessel);
    if (!q.exec() || !q.next()) {
        if (fehler)
            *fehler = q.lastError();
        return QString();
    }
    return q.value(0).toString();
}

QString fehlendeTabelle(const QString& name, const QString& lesefehler)
{
    // A view of that name counts as missing, in SQLite's own words.
    return lesefehler.isEmpty() ? QStringLiteral("no such table: %1").arg(name) : lesefehler;
}

// Reads the songs. Column names come only from the fixed layout; the file
// decides only which of the two optional ones are read.
void liederLesen(LiederbuchDateiVerbindung& datei, GelesenesBuch& buch)
{
    const QString lesefehlerText = QStringLiteral("Songs-Tabelle konnte nicht gelesen werden: %1");
    QString lesefehler;
    if (!datei.tabelleVorhanden(QStringLiteral("Songs"), false, &lesefehler)) {
        buch.songsFehler = lesefehlerText.arg(fehlendeTabelle(QStringLiteral("Songs"), lesefehler));
        return;
    }
    bool mitKategorie = false;
    bool mitUrheber = false;
    {
        QSqlQuery spalten(datei.db());
        spalten.setForwardOnly(true);
        if (spalten.exec(QStringLiteral("SELECT name FROM pragma_table_info('Songs')"))) {
            while (spalten.next()) {
                const QString name = spalten.value(0).toString();
                mitKategorie = mitKategorie || name.compare(QLatin1String("category"), Qt::CaseInsensitive) == 0;
                mitUrheber = mitUrheber || name.compare(QLatin1String("copyright"), Qt::CaseInsensitive) == 0;
            }
        }
    }

    QString sql = QStringLiteral("SELECT number, title, tune, words, music, song_text");
    if (mitKategorie)
        sql += QStringLiteral(", category");
    if (mitUrheber)
        sql += QStringLiteral(", copyright");
    sql += QStringLiteral(" FROM Songs ORDER BY number");
    QSqlQuery q(datei.db());
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        buch.songsFehler = lesefehlerText.arg(q.lastError().text());
        buch.abgelehnt = datei.schranken() ? datei.schranken()->ablehnung(q.lastError()) : QString();
        return;
    }
    const int urheberSpalte = mitKategorie ? 7 : 6;
    int zeile = 0;
    while (q.next()) {
        GelesenesLied g;
        g.lied.nummer = q.value(0).isNull() ? -1 : q.value(0).toInt();
        g.lied.titel = q.value(1).toString().trimmed();
        if (g.lied.titel.isEmpty())
            g.lied.titel = QStringLiteral("(ohne Titel)");
        g.lied.tonart = q.value(2).toString();
        g.lied.autorText = q.value(3).toString();
        g.lied.autorMusik = q.value(4).toString();
        g.songtext = q.value(5).toString();
        if (mitKategorie && !q.value(6).isNull()) {
            // Numbers point into a category table the file does not carry.
            const QString kategorie = q.value(6).toString();
            if (!istUnbrauchbareKategorie(kategorie))
                g.lied.kategorie = kategorie;
        }
        if (mitUrheber)
            g.lied.urheberrecht = q.value(urheberSpalte).toString().trimmed();
        g.lied.reihenfolgeIndex = zeile++;
        buch.lieder.append(g);
    }
    // A damaged file can end the rows early: what was read is kept, but the
    // import must not pass for complete.
    if (q.lastError().isValid()) {
        buch.songsFehler = lesefehlerText.arg(q.lastError().text());
        buch.abgelehnt = datei.schranken() ? datei.schranken()->ablehnung(q.lastError()) : QString();
    }
}

// Everything the import needs from the file, read on the file's own
// connection, which is gone when this returns. False: nothing to import,
// the reason in `fehler`.
bool dateiLesen(const QString& pfad, GelesenesBuch& buch, QString* fehler)
{
    LiederbuchDateiVerbindung datei(QStringLiteral("liedbuchimport_"));
    QString dateifehler;
    if (!datei.oeffnen(pfad, true, &dateifehler)) {
        fehlerSetzen(fehler, QStringLiteral("Liederbuch-Datei konnte nicht geöffnet werden: %1").arg(dateifehler));
        return false;
    }
    // A read table whose columns are computed could make every read below
    // cost anything; such a file is refused before anything is read.
    for (const QString& tabelle : {Liederbuchdatei::formatTabelle(), QStringLiteral("SongBook"), QStringLiteral("Songs")}) {
        const QString grund = Fremddatenbank::tabellePruefen(datei.db(), tabelle);
        if (!grund.isEmpty()) {
            fehlerSetzen(fehler, grund);
            return false;
        }
    }
    // A read that a bound stopped refuses the whole file: what it would
    // have read is unknown.
    const auto abgelehnt = [&](const QSqlError& e) {
        const QString grund = datei.schranken() ? datei.schranken()->ablehnung(e) : QString();
        if (!grund.isEmpty())
            fehlerSetzen(fehler, grund);
        return !grund.isEmpty();
    };

    if (datei.tabelleVorhanden(Liederbuchdatei::formatTabelle(), true)) {
        QSqlError lesefehler;
        buch.sprache = LiedSprache::normalisieren(formatWert(datei.db(), QStringLiteral("sprache"), &lesefehler));
        if (abgelehnt(lesefehler))
            return false;
        const QString format = formatWert(datei.db(), QStringLiteral("format"), &lesefehler).trimmed();
        if (abgelehnt(lesefehler))
            return false;
        const int version = formatVersion(format);
        if (version > Liederbuchdatei::formatVersion) {
            fehlerSetzen(fehler, QStringLiteral("Das Liederbuch stammt aus einer neueren Fassung von Lumenvia (Format "
                                                "%1). Bitte das Programm aktualisieren.")
                                     .arg(format));
            return false;
        }
        if (version < 1) {
            fehlerSetzen(fehler, QStringLiteral("Die Datei trägt eine unbekannte Formatkennung (\"%1\").").arg(format));
            return false;
        }
    }

    QString lesefehler;
    const bool mitKopf = datei.tabelleVorhanden(QStringLiteral("SongBook"), false, &lesefehler);
    {
        QSqlQuery kopf(datei.db());
        kopf.setForwardOnly(true);
        if (mitKopf && !kopf.exec(QStringLiteral("SELECT title, info FROM SongBook LIMIT 1"))) {
            if (abgelehnt(kopf.lastError()))
                return false;
            lesefehler = kopf.lastError().text();
        }
        if (!mitKopf || !lesefehler.isEmpty()) {
            fehlerSetzen(fehler, QStringLiteral("Datei hat nicht das erwartete Liederbuch-Format (SongBook-Tabelle "
                                                "fehlt): %1")
                                     .arg(fehlendeTabelle(QStringLiteral("SongBook"), lesefehler)));
            return false;
        }
        if (kopf.next()) {
            buch.titel = kopf.value(0).toString().trimmed();
            buch.info = kopf.value(1).toString();
        } else if (abgelehnt(kopf.lastError())) {
            return false;
        }
    }
    if (buch.titel.isEmpty())
        buch.titel = QFileInfo(pfad).completeBaseName();

    liederLesen(datei, buch);
    if (!buch.abgelehnt.isEmpty()) {
        fehlerSetzen(fehler, buch.abgelehnt);
        return false;
    }
    return true;
}

} // namespace

Liedbuchimporter::Liedbuchimporter(Database* datenbank_)
    : datenbank(datenbank_)
{
}

int Liedbuchimporter::importieren(const QString& pfad, QString* fehler)
{
    if (!QFileInfo::exists(pfad)) {
        fehlerSetzen(fehler, QStringLiteral("Datei nicht gefunden: %1").arg(pfad));
        return -1;
    }
    GelesenesBuch buch;
    if (!dateiLesen(pfad, buch, fehler))
        return -1;

    // One transaction: a commit per row would take a minute for a large
    // book. A row the catalogue refuses (a rule of its table) fails only its
    // own statement; any other failed write (a full disk, a data folder
    // that went) ends the import at once with that write's cause: SQLite
    // may have rolled the transaction back by itself, and the commit's
    // words would name another cause.
    int liederbuchId = -1;
    int unvollstaendig = 0;
    {
        Transaktion t(*datenbank, fehler);
        if (!t.aktiv())
            return -1;
        liederbuchId = datenbank->liederbuchErstellen(buch.titel, buch.info, pfad, false, fehler);
        if (liederbuchId < 0)
            return -1;
        Fehlschlag zeilenfehler;
        const auto abgelehnt = [&](bool geschrieben) {
            if (geschrieben || zeilenfehler.konflikt())
                return false;
            Fehlschlag::weitergeben(fehler, zeilenfehler);
            return true;
        };
        for (const GelesenesLied& g : std::as_const(buch.lieder)) {
            const int liedId = datenbank->liedErstellen(liederbuchId, g.lied, &zeilenfehler);
            if (abgelehnt(liedId >= 0))
                return -1;
            if (liedId < 0) {
                ++unvollstaendig;
                continue;
            }
            bool vollstaendig = true;
            for (const LiedAbschnittInfo& a : songTextParsen(g.songtext)) {
                const bool gespeichert = datenbank->liedAbschnittErstellen(liedId, a, &zeilenfehler);
                if (abgelehnt(gespeichert))
                    return -1;
                vollstaendig = gespeichert && vollstaendig;
            }
            if (!vollstaendig)
                ++unvollstaendig;
        }
        if (!t.commit(fehler))
            return -1;
    }

    if (!buch.songsFehler.isEmpty() && buch.lieder.isEmpty()) {
        fehlerSetzen(fehler, buch.songsFehler);
        return liederbuchId;
    }
    QStringList einschraenkungen;
    QString sprachfehler;
    if (!buch.sprache.isEmpty()
        && (!datenbank->liederbuchSpracheSetzen(liederbuchId, buch.sprache, &sprachfehler)
            || datenbank->liederbuchKennungenKorrigieren(liederbuchId, &sprachfehler) < 0))
        einschraenkungen << QStringLiteral("Die Sprache des Liederbuchs wurde nicht gespeichert: %1").arg(sprachfehler);
    if (!buch.songsFehler.isEmpty())
        einschraenkungen << buch.songsFehler;
    if (unvollstaendig > 0)
        einschraenkungen << QStringLiteral("%1 von %2 Liedern konnten nicht vollständig gespeichert werden.")
                                .arg(QString::number(unvollstaendig), QString::number(buch.lieder.size()));
    fehlerSetzen(fehler, einschraenkungen.join(QLatin1Char('\n')));
    return liederbuchId;
}
