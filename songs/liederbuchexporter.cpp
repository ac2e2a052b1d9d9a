/*
 * Writes one stored songbook into a new SQLite file and puts that file in the target's place.
 * exportieren calls schreiben, which first reads the songbook, its songs and their full texts from
 * the database, then lets dateiSchreiben fill a working copy beside the target, and last copies
 * the finished bytes over the target through QSaveFile. Each stage ends the run at its first
 * failure with a message and an Ausgang value. exportieren turns that value into a bool, and for a
 * full disk swaps the message for one about the target's folder.
 */
#include "songs/liederbuchexporter.h"

#include "app/arbeitsreste.h"
#include "app/fehlertext.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "songs/liederbuchdatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>

#include <optional>

namespace {

// The texts are read in a second pass, so songtext stays empty until the loop in schreiben has
// filled it.
struct ExportLied
{
    LiedInfo lied;
    QString songtext;
};

QVariant leerAlsNullWert(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Runs one statement; the first failure ends the file.
bool schritt(QSqlQuery& q, QSqlError* sqlFehler)
{
    if (q.exec())
        return true;
    *sqlFehler = q.lastError();
    return false;
}

// For statements without bound values. The query lives only for this call, so no open statement is
// left on the connection.
bool sqlAusfuehren(QSqlDatabase& db, const QString& sql, QSqlError* sqlFehler)
{
    QSqlQuery q(db);
    q.prepare(sql);
    return schritt(q, sqlFehler);
}

// Creates the three tables first and then fills them. It neither opens nor ends a transaction: the
// caller does that, and rolls back when this returns false with sqlFehler set.
bool dateiSchreiben(QSqlDatabase& db, const LiederbuchInfo& buch, const QList<ExportLied>& lieder,
                    QSqlError* sqlFehler)
{
    // The table name is put into the SQL with arg(), because a bound value cannot stand for a
    // table name.
    const QString format = Liederbuchdatei::formatTabelle();
    if (!sqlAusfuehren(db, QStringLiteral("CREATE TABLE 'SongBook' ('title' TEXT, 'info' TEXT)"), sqlFehler)
        || !sqlAusfuehren(db,
                       QStringLiteral("CREATE TABLE 'Songs' ('number' INTEGER, 'title' TEXT, 'category' INTEGER "
                                      "DEFAULT 0, 'tune' TEXT, 'words' TEXT, 'music' TEXT, 'song_text' TEXT, 'notes' "
                                      "TEXT, 'use_private' BOOL, 'alignment_v' INTEGER, 'alignment_h' INTEGER, "
                                      "'color' INTEGER, 'font' TEXT, 'info_color' INTEGER, 'info_font' TEXT, "
                                      "'ending_color' INTEGER, 'ending_font' TEXT, 'use_background' BOOL, "
                                      "'background_name' TEXT, 'background' BLOB, 'count' INTEGER DEFAULT 0, "
                                      "'date' TEXT, 'copyright' TEXT)"),
                       sqlFehler)
        || !sqlAusfuehren(db, QStringLiteral("CREATE TABLE '%1' ('schluessel' TEXT PRIMARY KEY, 'wert' TEXT)").arg(format),
                       sqlFehler))
        return false;

    // The key column is the primary key, so a key may be listed only once; a second row with the
    // same key would fail the export.
    QList<std::pair<QString, QString>> formatZeilen{
        {QStringLiteral("format"), Liederbuchdatei::formatPraefix() + QString::number(Liederbuchdatei::formatVersion)},
        {QStringLiteral("programm"), QStringLiteral("Lumenvia")},
        {QStringLiteral("programmversion"), QStringLiteral("1.13.0")},
        {QStringLiteral("erstellt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
    // A songbook without a language gets no row at all, so a reader has to allow for the missing
    // key.
    if (!buch.sprache.isEmpty())
        formatZeilen.append({QStringLiteral("sprache"), buch.sprache});
    QSqlQuery zeile(db);
    zeile.prepare(QStringLiteral("INSERT INTO '%1' (schluessel, wert) VALUES (:s, :w)").arg(format));
    for (const auto& [schluessel, wert] : std::as_const(formatZeilen)) {
        zeile.bindValue(QStringLiteral(":s"), schluessel);
        zeile.bindValue(QStringLiteral(":w"), wert);
        if (!schritt(zeile, sqlFehler))
            return false;
    }

    QSqlQuery kopf(db);
    kopf.prepare(QStringLiteral("INSERT INTO SongBook (title, info) VALUES (:t, :i)"));
    kopf.bindValue(QStringLiteral(":t"), buch.titel);
    kopf.bindValue(QStringLiteral(":i"), buch.info);
    if (!schritt(kopf, sqlFehler))
        return false;

    // Prepared once and run again for each song. Every placeholder is bound anew in each round, so
    // no value of the song before carries over.
    QSqlQuery lied(db);
    lied.prepare(QStringLiteral("INSERT INTO Songs (number, title, tune, words, music, song_text, category, copyright) "
                                "VALUES (:nummer, :titel, :tonart, :autorText, :autorMusik, :songtext, :kategorie, "
                                ":urheber)"));
    for (const ExportLied& e : lieder) {
        // A negative number means that the song has none: 12 is written as 12, -1 as NULL.
        lied.bindValue(QStringLiteral(":nummer"), e.lied.nummer < 0 ? QVariant() : QVariant(e.lied.nummer));
        lied.bindValue(QStringLiteral(":titel"), e.lied.titel);
        lied.bindValue(QStringLiteral(":tonart"), e.lied.tonart);
        lied.bindValue(QStringLiteral(":autorText"), e.lied.autorText);
        lied.bindValue(QStringLiteral(":autorMusik"), e.lied.autorMusik);
        lied.bindValue(QStringLiteral(":songtext"), e.songtext);
        // Binding NULL explicitly keeps the column's default of 0 from being used; the default
        // applies only to inserts that leave the column out.
        lied.bindValue(QStringLiteral(":kategorie"), leerAlsNullWert(e.lied.kategorie));
        lied.bindValue(QStringLiteral(":urheber"), leerAlsNullWert(e.lied.urheberrecht));
        if (!schritt(lied, sqlFehler))
            return false;
    }
    return true;
}

} // namespace

LiederbuchExporter::LiederbuchExporter(Database* datenbank_)
    : datenbank(datenbank_)
{
}


bool LiederbuchExporter::exportieren(int liederbuchId, const QString& zielpfad, QString* fehler)
{
    QString grund;
    const Ausgang ausgang = schreiben(liederbuchId, zielpfad, &grund);
    if (ausgang == Ausgang::Geschrieben)
        return true;
    // The technical reason goes to protokollieren before grund is overwritten with the message for
    // the folder. In the other order it would be lost.
    if (ausgang == Ausgang::Voll) {
        const QString ordner = QFileInfo(zielpfad).absolutePath();
        Speicherplatz::protokollieren(datenbank->pfad(), QStringLiteral("Liederbuch-Export %1").arg(zielpfad), grund);
        grund = Speicherplatz::meldung(ordner);
    }
    fehlerSetzen(fehler, grund);
    return false;
}

LiederbuchExporter::Ausgang LiederbuchExporter::schreiben(int liederbuchId, const QString& zielpfad, QString* fehler)
{
    // Stays without a value when no stored songbook has this id; that is the only way to
    // LiederbuchFehlt.
    std::optional<LiederbuchInfo> buch;
    for (const LiederbuchInfo& b : datenbank->liederbuecherLaden()) {
        if (b.id == liederbuchId) {
            buch = b;
            break;
        }
    }
    if (!buch) {
        fehlerSetzen(fehler, QStringLiteral("Liederbuch nicht gefunden."));
        return Ausgang::LiederbuchFehlt;
    }

    // Everything is read before the file is touched: a songbook whose songs
    // cannot be read must fail, not be written empty.
    const auto exportFehler = [fehler](const QString& text) {
        // Sets the message and gives the outcome in one expression, so that callers can return it
        // directly. sqlFehlgeschlagen uses only the message and picks the outcome itself.
        fehlerSetzen(fehler, QStringLiteral("Export fehlgeschlagen: %1").arg(text));
        return Ausgang::Fehlgeschlagen;
    };
    QString lesefehler;
    QList<ExportLied> lieder;
    for (const LiedInfo& l : datenbank->liederLaden(liederbuchId, &lesefehler))
        lieder.append({l, QString()});
    // The error text decides, not the length of the list: a songbook without songs is valid and
    // gives a file with an empty Songs table.
    if (!lesefehler.isEmpty())
        return exportFehler(lesefehler);
    for (ExportLied& e : lieder) {
        e.songtext = datenbank->liedVollstaendigerText(e.lied.id, &lesefehler);
        if (!lesefehler.isEmpty())
            return exportFehler(lesefehler);
    }

    const QFileInfo ziel(zielpfad);
    // Noted in the data folder while it runs: a run killed in the middle
    // leaves its working copy to the next start to remove.
    const QString vermerk = Arbeitsreste::vermerken(datenbank->pfad(), zielpfad);
    // Runs on every return below. It is declared before the working copy and the QSaveFile, so it
    // is destroyed after them: the note goes only when their temporary files are gone.
    const auto vermerkEnde = qScopeGuard([&vermerk] { Arbeitsreste::vermerkLoeschen(vermerk); });
    // Has to come before the new working copy is created, so that this run's own copy does not
    // exist yet.
    Arbeitsreste::kopienEntfernen(zielpfad);
    // Whether a failed write met a full disk is asked at once, while the
    // working copy still takes its room: the folder's answer decides, never
    // the words of a message, which differ with the interface's language.
    const QString ordner = ziel.absolutePath();
    // Counted in UTF-8 bytes, not in characters: "für" counts 4. sqlFehlgeschlagen passes the sum
    // on as the room the texts need.
    qint64 textbytes = 0;
    for (const ExportLied& e : std::as_const(lieder))
        textbytes += e.songtext.toUtf8().size() + e.lied.titel.toUtf8().size();
    // Lies in the target's folder, so it uses the same disk. The six X are replaced by random
    // characters: for "Lob.x" the name is ".Lob.x." and those six. The file is removed when the
    // object is destroyed.
    QTemporaryFile zwischendatei(ziel.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(ziel.fileName())));
    if (!zwischendatei.open()) {
        fehlerSetzen(fehler, QStringLiteral("Zieldatei konnte nicht angelegt werden: %1").arg(zwischendatei.errorString()));
        return Speicherplatz::dateiMeldetVoll(zwischendatei, ordner) ? Ausgang::Voll : Ausgang::Fehlgeschlagen;
    }
    // Closing keeps the file and its name. SQLite then opens the empty file as a new database.
    zwischendatei.close();
    Arbeitsreste::kopienVermerken(vermerk);

    {
        // The connection lives only in this block, so it is gone before the file is read for the
        // copy below.
        LiederbuchDateiVerbindung datei(QStringLiteral("liedbuchexport_"));
        QString dateifehler;
        if (!datei.oeffnen(zwischendatei.fileName(), false, &dateifehler)) {
            fehlerSetzen(fehler, QStringLiteral("Zieldatei konnte nicht angelegt werden: %1").arg(dateifehler));
            return Speicherplatz::ordnerVoll(ordner) ? Ausgang::Voll : Ausgang::Fehlgeschlagen;
        }
        // SQLite's result code says what failed; a full disk counts where
        // the folder, asked before the working copy goes, has no room for
        // the songs' texts.
        const auto sqlFehlgeschlagen = [&](const QSqlError& sqlFehler) {
            exportFehler(sqlFehler.text());
            return Speicherplatz::datentraegerVoll(Sqlitefehler::art(sqlFehler), ordner, textbytes) ? Ausgang::Voll
                                                                                                  : Ausgang::Fehlgeschlagen;
        };
        // One transaction: thousands of single commits would take minutes,
        // and the file only counts once it replaces the target anyway.
        if (!datei.db().transaction())
            return sqlFehlgeschlagen(datei.db().lastError());
        QSqlError sqlFehler;
        if (!dateiSchreiben(datei.db(), *buch, lieder, &sqlFehler)) {
            // sqlFehler was filled before the rollback, so the rollback's own result cannot
            // replace the reason.
            datei.db().rollback();
            return sqlFehlgeschlagen(sqlFehler);
        }
        // A full disk may show only here, when SQLite writes out the pages it still holds, so a
        // failed commit is judged like a failed statement.
        if (!datei.db().commit())
            return sqlFehlgeschlagen(datei.db().lastError());
    }

    // The finished file replaces the target in one step.
    QFile fertig(zwischendatei.fileName());
    QSaveFile ersatz(zielpfad);
    const auto ueberschreibenFehler = [&]() {
        // Asked first, because cancelWriting sets an error of its own on ersatz.
        const bool voll = Speicherplatz::dateiMeldetVoll(ersatz, ordner);
        ersatz.cancelWriting();
        fehlerSetzen(fehler, QStringLiteral("Bestehende Zieldatei konnte nicht überschrieben werden: %1").arg(zielpfad));
        return voll ? Ausgang::Voll : Ausgang::Fehlgeschlagen;
    };
    if (!fertig.open(QIODevice::ReadOnly) || !ersatz.open(QIODevice::WriteOnly))
        return ueberschreibenFehler();
    // Noted a second time, because opening the QSaveFile has created another temporary file beside
    // the target.
    Arbeitsreste::kopienVermerken(vermerk);
    const QByteArray inhalt = fertig.readAll();
    // The order matters: commit, which renames the new file over the target, is reached only after
    // a complete write and a good flush.
    if (ersatz.write(inhalt) != inhalt.size() || !ersatz.flush() || !ersatz.commit())
        return ueberschreibenFehler();
    return Ausgang::Geschrieben;
}
