/*
 * Turns the results of the start's steps into the sentences, reports and button labels the
 * operator reads. For a rescued copy the per-table results are first summed per kind of data;
 * herkunft then writes them out line by line, and kurzbericht condenses them to one line per
 * topic. zusammenfassung and einzelheiten put these together with the state of the catalogue, the
 * backup offered and the way a restore goes. Several functions answer an empty string when there
 * is nothing to tell, and their callers use that to leave out a paragraph. Nothing is stored
 * between calls.
 */
#include "app/oeffnungsworte.h"

#include "app/speicherplatz.h"
#include "app/datenart.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// For display only: functions that go on working with a path, such as Speicherplatz::meldung, are
// handed it as it came.
QString nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

} // namespace

// Up to three reports in a fixed order, what was set aside, what was applied from an own copy,
// what was applied as a remainder, joined to one line with "; ". Empty when the start did none of
// these.
QString Oeffnungsworte::statuszeile(const Rohkopie::Ergebnis& b)
{
    const QString ordner = nativ(b.ordner);
    QStringList meldungen;
    if (!b.fremd.isEmpty()) {
        QStringList namen;
        // The reason follows its name in brackets, so files set aside for different reasons can
        // share one report: "x-wal (ein Ordner), x-shm (eine Verknüpfung)".
        for (const Rohkopie::Beiseite& f : b.fremd)
            namen << QStringLiteral("%1 (%2)").arg(f.name, grund(f.grund));
        meldungen << tr("Nicht zur Datenbank gehörend und beiseitegelegt: %1 – jetzt im Ordner %2")
                             .arg(namen.join(QStringLiteral(", ")), ordner);
    }
    if (!b.eingesetzt.isEmpty())
        meldungen << tr("Zur Datenbank gehörend, aber einem anderen Benutzer: %1 – eine eigene Kopie wurde "
                        "angewendet, das Original liegt im Ordner %2")
                             .arg(b.eingesetzt.join(QStringLiteral(", ")), ordner);
    if (!b.angewendet.isEmpty())
        meldungen << tr("Als Rest eines abgebrochenen Schreibvorgangs angewendet: %1 – die Datenbank und "
                        "die Datei von vorher liegen im Ordner %2")
                             .arg(b.angewendet.join(QStringLiteral(", ")), ordner);
    return meldungen.join(QStringLiteral("; "));
}

QString Oeffnungsworte::grund(Begleitdateien::Grund grund)
{
    using G = Begleitdateien::Grund;
    // No default label, so that a compiler that warns about unhandled enumerators points here when
    // a reason is added. Keiner leaves the switch and gives the empty string.
    switch (grund) {
    case G::Keiner:
        break;
    case G::Verknuepfung:
        return tr("eine Verknüpfung");
    case G::Ordner:
        return tr("ein Ordner");
    case G::KeineDatei:
        return tr("keine gewöhnliche Datei");
    case G::FremderBesitzer:
        return tr("gehört einem anderen Benutzer");
    case G::ZuGross:
        return tr("größer, als eine Begleitdatei dieser Datenbank sein kann");
    case G::KeinStand:
        return tr("angewendet ergäbe sie eine schlechtere Datenbank als ohne sie");
    case G::OhneKatalog:
        return tr("neben ihr liegt keine Datenbank");
    case G::GehoertZumLog:
        return tr("gehört zur beiseitegelegten „-wal“-Datei");
    case G::Unlesbar:
        return tr("Lumenvia darf sie nicht lesen");
    case G::Superjournal:
        return tr("nennt eine weitere Datei, die SQLite löschen würde");
    case G::AndereDatei:
        return tr("gehört zu einer anderen Kopie der Datenbank oder zu einer anderen Datenbank");
    case G::Unerprobt:
        return tr("Lumenvia konnte nicht erproben, was sie bewirkt: Für eine Probekopie fehlte ein benutzbarer "
                  "Ordner für temporäre Dateien oder Platz; die Datenbank blieb unverändert");
    }
    return {};
}

// Gives a complete paragraph with the path and the remedy, because anhalten, ohneSicherung and
// ohneKopie append it to sentences of their own. Empty for a usable folder.
QString Oeffnungsworte::ordnerProblem(const Startsicherung::Ordnerbefund& ordner)
{
    using P = Startsicherung::Ordnerproblem;
    switch (ordner.problem) {
    case P::Keines:
        break;
    case P::DateiAnSeinerStelle:
        return tr("An der Stelle des Ordners für die Sicherungen liegt eine Datei oder Verknüpfung:\n%1\n\n"
                  "Benennen Sie sie um oder verschieben Sie sie; Lumenvia legt den Ordner beim nächsten Start "
                  "selbst an.")
                .arg(nativ(ordner.ordner));
    case P::NichtAnlegbar:
        return tr("Der Ordner für die Sicherungen ließ sich nicht anlegen:\n%1\n\n"
                  "Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.")
                .arg(nativ(ordner.ordner));
    case P::NichtBeschreibbar:
        return tr("In den Ordner für die Sicherungen lässt sich nicht schreiben:\n%1\n\n"
                  "Geben Sie ihn zum Schreiben frei (er muss Ihrem Benutzer gehören) und starten Sie Lumenvia "
                  "danach erneut.")
                .arg(nativ(ordner.ordner));
    }
    return {};
}

// Explains why the start stops before the catalogue is opened, and what the operator has to do
// before the next start. Each stop names the file beside the catalogue, as that is what has to be
// dealt with. Empty when nothing stops the start.
QString Oeffnungsworte::anhalten(const Rohkopie::Anhalt& a)
{
    using A = Rohkopie::Anhalt::Art;
    switch (a.art) {
    case A::Keiner:
        break;
    case A::Unlesbar:
        // The values go into one arg call, which fills the placeholders in a single pass. With
        // chained calls a path that itself contains "%2" would have the owner's name put into it.
        return tr("Neben der Datenbank liegt\n%1\n(Besitzer: %2). Lumenvia darf diese Datei nicht lesen "
                  "und kann darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen "
                  "enthalten, die der Datenbank sonst fehlen; darum öffnet Lumenvia die Datenbank nicht "
                  "und lässt beide unverändert.\n\nGeben Sie die Datei Ihrem Benutzer (%3), zum "
                  "Beispiel mit\n%4\nund starten Sie Lumenvia danach erneut.")
                .arg(a.pfad, a.besitzer, a.benutzer, a.befehl);
    case A::NichtKopierbar:
        return tr("Neben der Datenbank liegt\n%1\nLumenvia kann die Datenbank und diese Datei "
                  "vor dem Öffnen nicht unverändert in den Ordner für die Sicherungen kopieren: "
                  "%2\n\nSchaffen Sie dort Platz (oder geben Sie den Ordner zum Schreiben frei) "
                  "und starten Sie Lumenvia danach erneut. Bis dahin öffnet Lumenvia die "
                  "Datenbank nicht.")
                .arg(a.pfad, a.warum);
    case A::KopieNichtEinsetzbar:
        return tr("Neben der Datenbank liegt\n%1\nEs gehört zur Datenbank, aber einem anderen Benutzer, und "
                  "eine eigene Kopie ließ sich nicht an seine Stelle legen: %2\n\nSchaffen Sie Platz oder "
                  "geben Sie die Datei Ihrem Benutzer und starten Sie Lumenvia danach erneut. Bis dahin "
                  "öffnet Lumenvia die Datenbank nicht.")
                .arg(a.pfad, a.warum);
    case A::Unbeweglich:
        // The backup folder is where the file would be moved. While that folder is unusable,
        // advice about the file would not help, so the folder's own problem and remedy are told
        // instead.
        if (!a.ordner.benutzbar())
            return tr("Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und muss vor dem "
                      "Öffnen in den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist "
                      "nicht benutzbar. Solange das so ist, öffnet Lumenvia die Datenbank nicht.\n\n%3")
                    .arg(a.pfad, grund(a.grund), ordnerProblem(a.ordner));
        // The folder is usable here, so the obstacle is the file itself and the operator is asked
        // to move or delete it.
        return tr("Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und ließ sich nicht "
                  "beiseitelegen.\n\nVerschieben oder löschen Sie es (unter Umständen mit den Rechten seines "
                  "Besitzers) und starten Sie Lumenvia danach erneut. Solange es dort liegt, öffnet Lumenvia "
                  "die Datenbank nicht, damit nichts davon in sie gelangt.")
                .arg(a.pfad, grund(a.grund));
    }
    return {};
}

QString Oeffnungsworte::ohneStand(const Rohkopie::Ergebnis& b)
{
    if (b.ohneStand.isEmpty())
        return {};
    // The files are listed one per line, and the folder is named because it also holds the
    // unchanged copy of the catalogue.
    return tr("Neben der Datenbank lag\n%1\nAngewendet hätte diese Datei die Datenbank "
              "beschädigt oder Teile von ihr verloren. Lumenvia hat sie darum nicht "
              "angewendet und beiseitegelegt; sie liegt mit einer unveränderten Kopie der "
              "Datenbank im Ordner\n%2")
            .arg(b.ohneStand.join(QLatin1Char('\n')), nativ(b.ordner));
}

QString Oeffnungsworte::ohneSicherung(const Startsicherung::Ausfall& ausfall)
{
    // A backup that was made, or whose name was taken, gives no reason to bother the operator.
    if (!ausfall.zuSagen())
        return {};
    // Past the check above, a usable folder can only mean that `voll` is set, so the text about
    // the full disk is right without asking for it. When both hold, the folder's problem is the
    // one told.
    const QString warum = ausfall.ordner.benutzbar() ? Speicherplatz::meldung(ausfall.ordner.ordner)
                                                     : ordnerProblem(ausfall.ordner);
    return tr("Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\n%1").arg(warum);
}

// `namen` are listed one per line and `ordner` comes last, so the operator can find the files. The
// text also says that the order of the backups does not depend on the clock: a wrong date needs
// setting right, but costs no backup.
QString Oeffnungsworte::zukunft(const QStringList& namen, const QString& ordner)
{
    if (namen.isEmpty())
        return {};
    return tr("Im Ordner für die Sicherungen liegen Sicherungen, deren Namen eine Zeit in der Zukunft tragen:\n%1\n\n"
              "Die Uhr des Rechners zeigte, als sie angelegt wurden, eine spätere Zeit als jetzt: Entweder ging sie "
              "damals vor, oder sie wurde seitdem zurückgestellt. Lumenvia ordnet die Sicherungen nach der Zahl der "
              "Starts, nicht nach der Uhr, und löscht deshalb keine zu früh. Prüfen Sie Datum und Uhrzeit des "
              "Rechners.\n\nDer Ordner:\n%2")
            .arg(namen.join(QLatin1Char('\n')), nativ(ordner));
}

// Chooses one sentence from two sources. The kind of the SQLite error goes first, since a file
// that is no database, or holds another program's data, is described by that alone; otherwise the
// finding's words are searched. The finding itself is not shown, as it is in SQLite's English.
QString Oeffnungsworte::befundInWorten(const QString& befund, Sqlitefehler::Art art)
{
    if (art == Sqlitefehler::Art::KeineDatenbank)
        return tr("Der Anfang der Datei ist zerstört; SQLite erkennt sie nicht mehr als Datenbank.");
    if (art == Sqlitefehler::Art::Fremd)
        return tr("Die Datei enthält nicht mehr die Daten von Lumenvia, sondern die eines anderen Programms.");
    // The quick check's finding names what it found (its words are SQLite's
    // report, not an error message).
    const auto enthaelt = [&befund](const char* text) { return befund.contains(QLatin1String(text), Qt::CaseInsensitive); };
    // Asked before the words for pages, so a finding that mentions both an index and a page is
    // told as a mismatched index. "row 12 missing from index a" ends here, "Page 7 is never used"
    // at the next test.
    if (enthaelt("index"))
        return tr("Ein Suchverzeichnis (Index) passt nicht mehr zu den gespeicherten Daten.");
    if (enthaelt("page") || enthaelt("malformed") || enthaelt("corrupt") || enthaelt("tree"))
        return tr("Ein Teil der Datei ist zerstört.");
    // Also reached with an empty finding, so the box has a sentence for the damage in any case.
    return tr("SQLite hat bei der Prüfung der Datei Fehler gefunden.");
}

namespace {

// What the copy tells of one kind of data, summed over its tables.
struct Artbericht
{
    Datenart::Art art = Datenart::Art::Weitere;
    qint64 imFundbuero = 0;
    QList<std::pair<QString, qint64>> ausSicherung; // per backup, in the order met
    // Set as soon as one table of the kind has gaps; the report does not keep which table it was.
    bool lueckenhaft = false;
    // Looked at only together with `lueckenhaft`, where it takes precedence over the backup named
    // below.
    bool fehlt = false;
    QString sicherung; // the newest backup that read any of its lost parts
};

// Walks the tables once and adds each to the report of its kind. The reports stand in the order in
// which their kinds were first met, and that order carries over to the lines of the box. Two
// tables of one kind with 3 and 4 rows in the lost-and-found give one report with 7.
QList<Artbericht> nachArten(const Rettungskopie::Ergebnis& rettung)
{
    QList<Artbericht> berichte;
    for (const Rettungskopie::Tabelle& t : rettung.tabellen) {
        const Datenart::Art art = Datenart::art(t.name);
        // A linear search keeps the order of the reports, which a hash would lose; the list has at
        // most one entry per kind.
        auto it = std::find_if(berichte.begin(), berichte.end(), [art](const Artbericht& b) { return b.art == art; });
        // Inserting may move the list's storage, so `it` is taken anew from the returned iterator
        // and points to a valid report in either case below.
        if (it == berichte.end())
            it = berichte.insert(berichte.end(), Artbericht{art, 0, {}, false, false, QString()});
        it->imFundbuero += t.imFundbuero;
        it->lueckenhaft = it->lueckenhaft || t.lueckenhaft;
        it->fehlt = it->fehlt || t.fehlt;
        if (it->sicherung.isEmpty())
            it->sicherung = t.sicherung;
        // Counted apart per backup, since the operator is told which backup the rows came from.
        // Tables with 2 rows from A, 3 from A and 1 from B give (A, 5) and (B, 1). A table without
        // such rows adds no entry, so no line about zero rows arises.
        if (t.ausSicherung > 0) {
            auto s = std::find_if(it->ausSicherung.begin(), it->ausSicherung.end(),
                                  [&t](const std::pair<QString, qint64>& p) { return p.first == t.sicherung; });
            if (s == it->ausSicherung.end())
                it->ausSicherung.append({t.sicherung, t.ausSicherung});
            else
                s->second += t.ausSicherung;
        }
    }
    return berichte;
}

// The counts per table summed per kind.
QHash<Datenart::Art, qint64> jeArt(const QHash<QString, qint64>& jeTabelle)
{
    // operator[] creates a missing kind with the count 0, so the first table of a kind needs no
    // case of its own.
    QHash<Datenart::Art, qint64> summe;
    for (auto it = jeTabelle.cbegin(); it != jeTabelle.cend(); ++it)
        summe[Datenart::art(it.key())] += it.value();
    return summe;
}

// A count that begins a line ("Ein Lied", "12 Lieder").
QString amAnfang(QString anzahl)
{
    // An empty string has no first character to replace. A digit is unchanged by toUpper, so "12
    // Lieder" stays as it is.
    if (!anzahl.isEmpty())
        anzahl[0] = anzahl.at(0).toUpper();
    return anzahl;
}

// Rows of a kind that are not where the operator looks for them.
QString imFundbueroText(Datenart::Art art, qint64 n)
{
    const QString anzahl = amAnfang(Datenart::anzahl(art, n));
    // One row has a sentence of its own, as verb and form differ. For more rows the count is also
    // passed to tr, where it only selects the plural form of a translation; the number shown comes
    // from `anzahl`. tr takes an int, so a larger count is capped there without changing what is
    // shown.
    return n == 1 ? Oeffnungsworte::tr("– %1 steht nicht %2, sondern liegt beiseite im Fundbüro der Kopie.")
                            .arg(anzahl, Datenart::ort(art))
                  : Oeffnungsworte::tr("– %1 stehen nicht %2, sondern liegen beiseite im Fundbüro der Kopie.",
                                       nullptr, int(qMin<qint64>(n, std::numeric_limits<int>::max())))
                            .arg(anzahl, Datenart::ort(art));
}

// Rows of a kind a backup still held and the damaged file no longer: most
// likely deleted by the operator, never lost.
QString geloeschtText(Datenart::Art art, qint64 n)
{
    // The count stands at the end of the sentence here, so it does not pass through amAnfang.
    return Oeffnungsworte::tr("– Vermutlich von Ihnen gelöscht (nur eine Sicherung enthielt sie noch), darum im "
                              "Fundbüro und nicht %1: %2.")
            .arg(Datenart::ort(art), Datenart::anzahl(art, n));
}

// "a, b und c"
QString aufzaehlen(const QStringList& teile)
{
    // value(0) covers both short cases: the single part itself, or an empty string for an empty
    // list, where constLast below would be invalid.
    if (teile.size() < 2)
        return teile.value(0);
    // All parts but the last are joined with commas: for three, "a, b" becomes %1 and "c" becomes
    // %2.
    return Oeffnungsworte::tr("%1 und %2").arg(teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")),
                                                teile.constLast());
}

// Rows of a kind the copy holds beyond the damaged file.
QString ausSicherungText(Datenart::Art art, qint64 n, const QString& sicherung)
{
    const QString anzahl = amAnfang(Datenart::anzahl(art, n));
    // Only the file name goes into the line; the folder of the backups is named once at the end of
    // einzelheiten.
    const QString name = QFileInfo(sicherung).fileName();
    const QString zeit = Rueckholung::sicherungszeit(sicherung);
    // Singular and plural are separate sentences as in imFundbueroText, and the capped count again
    // only selects the form.
    return n == 1 ? Oeffnungsworte::tr("– %1 kam aus der Sicherung „%2“ vom %3, nicht aus der beschädigten "
                                       "Datenbank.")
                            .arg(anzahl, name, zeit)
                  : Oeffnungsworte::tr("– %1 kamen aus der Sicherung „%2“ vom %3, nicht aus der beschädigten "
                                       "Datenbank.",
                                       nullptr, int(qMin<qint64>(n, std::numeric_limits<int>::max())))
                            .arg(anzahl, name, zeit);
}

// What the kinds may lack: rows on parts of the damaged file that could
// not be read; how many there were nobody can tell. One line for all kinds
// that lack the same, naming where the operator sees them.
QStringList unlesbarZeilen(const QList<Artbericht>& berichte)
{
    QStringList fehlen;
    QList<std::pair<QString, QStringList>> jeSicherung; // in the order met
    // Different kinds may be shown at the same place in the program; that place is named once per
    // line.
    const auto dazu = [](QStringList& orte, Datenart::Art art) {
        if (!orte.contains(Datenart::ort(art)))
            orte << Datenart::ort(art);
    };
    for (const Artbericht& b : berichte) {
        if (!b.lueckenhaft)
            continue;
        // Such a kind goes into the first group alone. Without the continue it would also be
        // listed under a backup, with the milder sentence that only later changes may be missing.
        if (b.fehlt) {
            dazu(fehlen, b.art);
            continue;
        }
        // Kinds without a named backup share the empty string as their key, and so form a group of
        // their own.
        auto it = std::find_if(jeSicherung.begin(), jeSicherung.end(),
                               [&b](const std::pair<QString, QStringList>& p) { return p.first == b.sicherung; });
        if (it == jeSicherung.end())
            it = jeSicherung.insert(jeSicherung.end(), {b.sicherung, {}});
        dazu(it->second, b.art);
    }
    QStringList zeilen;
    // The heaviest loss is told before the gaps that only concern changes since a backup.
    if (!fehlen.isEmpty())
        zeilen << Oeffnungsworte::tr("– Was %1 stand und sich weder in der beschädigten Datenbank noch in einer "
                                     "Sicherung lesen ließ, fehlt in der Kopie.")
                          .arg(aufzaehlen(fehlen));
    for (const auto& [sicherung, orte] : jeSicherung) {
        // With no backup to name, the sentence speaks of the last one in general; a file name and
        // time could not be filled in.
        if (sicherung.isEmpty())
            zeilen << Oeffnungsworte::tr("– Was %1 nach der letzten Sicherung hinzukam oder geändert wurde, kann in "
                                         "der Kopie fehlen: Teile davon waren in der beschädigten Datenbank nicht "
                                         "lesbar.")
                              .arg(aufzaehlen(orte));
        else
            zeilen << Oeffnungsworte::tr("– Was %1 nach der Sicherung „%2“ vom %3 hinzukam oder geändert wurde, kann "
                                         "in der Kopie fehlen: Teile davon waren in der beschädigten Datenbank nicht "
                                         "lesbar.")
                              .arg(aufzaehlen(orte), QFileInfo(sicherung).fileName(),
                                   Rueckholung::sicherungszeit(sicherung));
    }
    return zeilen;
}

} // namespace

// Writes the detailed account of a rescued copy, one line per fact: first a destroyed beginning of
// the file, then what lies in the lost-and-found, what came from backups, what could not be read,
// and what belongs to no known list. `geloescht` counts per table the rows that were probably
// deleted by the operator. Empty when there is nothing of the kind.
QString Oeffnungsworte::herkunft(const Rettungskopie::Ergebnis& rettung, const QHash<QString, qint64>& geloescht)
{
    QStringList zeilen;
    if (rettung.kopfErsetzt || rettung.schemaGesucht)
        zeilen << tr("– Der Anfang der Datei (ihr Verzeichnis der Tabellen) war zerstört; Lumenvia hat die Tabellen "
                     "auf den lesbaren Seiten gefunden.");
    // Starts at the total and loses each kind's share in the loop below; what is left belongs to
    // no table. With 10 in all and kinds of 4 and 3, 3 remain for the line about data that fits no
    // list.
    qint64 ohneTabelle = rettung.fundbuero;
    const QList<Artbericht> berichte = nachArten(rettung);
    const QHash<Datenart::Art, qint64> geloeschtJeArt = jeArt(geloescht);
    for (const Artbericht& b : berichte) {
        ohneTabelle -= b.imFundbuero;
        // Capped at what the lost-and-found holds of the kind, so the two lines together never
        // exceed it. With 5 rows there, 2 deleted ones leave 3 uncertain; with 8 counted as
        // deleted, all 5 are told as deleted and the second line is dropped.
        const qint64 vermutlichGeloescht = qMin(b.imFundbuero, geloeschtJeArt.value(b.art));
        if (vermutlichGeloescht > 0)
            zeilen << geloeschtText(b.art, vermutlichGeloescht);
        if (b.imFundbuero - vermutlichGeloescht > 0)
            zeilen << imFundbueroText(b.art, b.imFundbuero - vermutlichGeloescht);
    }
    // A loop of its own, so that the lines about the lost-and-found stay together for all kinds
    // before the rows from backups begin.
    for (const Artbericht& b : berichte) {
        for (const auto& [sicherung, n] : b.ausSicherung)
            zeilen << ausSicherungText(b.art, n, sicherung);
    }
    zeilen << unlesbarZeilen(berichte);
    if (ohneTabelle > 0)
        zeilen << tr("– Im Fundbüro der Kopie liegen außerdem Daten, die Lumenvia keiner Liste sicher zuordnen konnte: %1.")
                          .arg(Datenart::anzahl(Datenart::Art::Weitere, ohneTabelle));
    // Asks for the total and not for the remainder: the explanation is needed whenever the
    // lost-and-found holds anything, even if all of it belongs to known kinds. The button is
    // quoted through knopfFundbuero, so text and label stay the same.
    if (rettung.fundbuero > 0)
        zeilen << tr("Im Fundbüro liegt, was Lumenvia nicht sicher zuordnen konnte oder wovon es nicht sicher sagen "
                     "konnte, ob es gelöscht worden war. „%1“ zeigt es jetzt; nach dem Start finden Sie es unter "
                     "Werkzeuge → Fundbüro und können jeden Eintrag zurücklegen, exportieren oder verwerfen.")
                          .arg(knopfFundbuero());
    return zeilen.join(QLatin1Char('\n'));
}

// The short form of herkunft for the summary: the same counts, but gathered by topic over all
// kinds, so that at most four lines arise however many kinds are affected. It splits the
// lost-and-found by the same rule, so a change to the arithmetic has to be made in both.
QString Oeffnungsworte::kurzbericht(const Rettungskopie::Ergebnis& rettung, const QHash<QString, qint64>& geloescht)
{
    const QList<Artbericht> berichte = nachArten(rettung);
    const QHash<Datenart::Art, qint64> geloeschtJeArt = jeArt(geloescht);
    QStringList mehr;
    QStringList fehlen;
    QStringList unsicher;
    QStringList vermutlichGeloescht;
    qint64 ohneTabelle = rettung.fundbuero;
    for (const Artbericht& b : berichte) {
        // The backups are not told apart here: 5 rows from A and 1 from B count as 6. Which backup
        // gave what is left to herkunft.
        qint64 aus = 0;
        for (const auto& paar : b.ausSicherung)
            aus += paar.second;
        if (aus > 0)
            mehr << Datenart::anzahl(b.art, aus);
        // Whether a backup could fill part of the gap makes no difference to the short text, so
        // `fehlt` and `sicherung` are not asked.
        if (b.lueckenhaft && !fehlen.contains(Datenart::ort(b.art)))
            fehlen << Datenart::ort(b.art);
        ohneTabelle -= b.imFundbuero;
        // Capped as in herkunft, so that `b.imFundbuero - g` cannot become negative.
        const qint64 g = qMin(b.imFundbuero, geloeschtJeArt.value(b.art));
        if (g > 0)
            vermutlichGeloescht << Datenart::anzahl(b.art, g);
        if (b.imFundbuero - g > 0)
            unsicher << Datenart::anzahl(b.art, b.imFundbuero - g);
    }
    // What belongs to no table joins the uncertain rows as the kind Weitere, instead of having a
    // line of its own as in herkunft.
    if (ohneTabelle > 0)
        unsicher << Datenart::anzahl(Datenart::Art::Weitere, ohneTabelle);
    QStringList zeilen;
    // Possible losses come first, since they matter most to the decision the operator has to make.
    if (!fehlen.isEmpty())
        zeilen << tr("– Es kann fehlen, was zuletzt %1 hinzukam oder geändert wurde.").arg(aufzaehlen(fehlen));
    if (!mehr.isEmpty())
        zeilen << tr("– Mehr als die beschädigte Datei enthält sie aus Sicherungen: %1.").arg(aufzaehlen(mehr));
    if (!vermutlichGeloescht.isEmpty())
        zeilen << tr("– Im Fundbüro, vermutlich von Ihnen gelöscht: %1.").arg(aufzaehlen(vermutlichGeloescht));
    if (!unsicher.isEmpty())
        zeilen << tr("– Im Fundbüro, weil Lumenvia sie nicht sicher zuordnen konnte: %1.").arg(aufzaehlen(unsicher));
    return zeilen.join(QLatin1Char('\n'));
}

// Tells why no undamaged copy could be built. Every reason is framed by the same two sentences,
// that the attempt failed and that the damaged catalogue is kept; what differs is the remedy in
// between. Empty when there is no failure to report.
QString Oeffnungsworte::ohneKopie(const Rueckholung::OhneKopie& ohne)
{
    using A = Rueckholung::OhneKopie::Art;
    if (ohne.art == A::Keiner)
        return {};
    const QString kopf = tr("Lumenvia hat versucht, aus den lesbaren Daten eine unbeschädigte Kopie anzulegen; das ist "
                            "nicht gelungen.");
    // What the damaged file is, not what it may be worth: it may be a
    // remainder of a few pages.
    const QString daten = tr("Die beschädigte Datenbank bleibt erhalten; sie kann Änderungen enthalten, die in "
                             "keiner Sicherung stehen.");
    // Here `ohne.ordner` carries a folder problem to be explained. In the two cases after it only
    // its path is used, to say where room is lacking or no working file could be made.
    if (ohne.art == A::Ordner)
        return kopf + QStringLiteral("\n") + ordnerProblem(ohne.ordner) + QStringLiteral("\n") + daten;
    if (ohne.art == A::Voll)
        return kopf + QStringLiteral("\n") + Speicherplatz::meldung(ohne.ordner.ordner) + QStringLiteral("\n") + daten;
    // The folder named here is the one for temporary files, not the one for the backups, so
    // ordnerProblem with its advice about backups would not fit.
    if (ohne.art == A::Temporaer)
        return kopf + QStringLiteral("\n")
               + tr("Im Ordner für temporäre Dateien ließ sich keine Arbeitsdatei anlegen (der Ordner fehlt, ist nicht "
                    "beschreibbar oder voll):\n%1\n\nSorgen Sie dort für Platz und Schreibrechte und starten Sie "
                    "Lumenvia danach erneut. Die genaue Meldung steht im Betriebsprotokoll.")
                         .arg(nativ(ohne.ordner.ordner))
               + QStringLiteral("\n") + daten;
    // For the remaining reasons there is no remedy to offer, so the text points to the operations
    // log.
    return kopf + QStringLiteral(" ") + tr("Die genaue Meldung steht im Betriebsprotokoll.") + QStringLiteral("\n")
           + daten;
}

namespace {

using Lage = Rueckholung::Lage;

// What is wrong with the catalogue, and why no copy could be built of it.
QString lageText(const Rueckholung::Angebot& angebot)
{
    // Used only by the two cases in which the catalogue is empty; there the backup with data is
    // what makes the state noticeable.
    const QString name = QFileInfo(angebot.sicherung).fileName();
    QString lage;
    // Without a default label a new state is reported by compilers that check enumerations, rather
    // than leaving the box without its first sentence unnoticed.
    switch (angebot.lage) {
    case Lage::Beschaedigt:
        lage = Oeffnungsworte::tr("Die Datenbank ist beschädigt: %1")
                       .arg(Oeffnungsworte::befundInWorten(angebot.befund, angebot.art));
        break;
    case Lage::Unoeffenbar:
        lage = Oeffnungsworte::tr("Die Datenbank ist beschädigt und lässt sich nicht öffnen: %1")
                       .arg(Oeffnungsworte::befundInWorten(angebot.befund, angebot.art));
        break;
    case Lage::Leer:
        lage = Oeffnungsworte::tr("Die Datenbank enthält keine eigenen Daten, die Sicherung „%1“ aber schon.")
                       .arg(name);
        break;
    case Lage::FrueherLeer:
        lage = Oeffnungsworte::tr("Bei einem früheren Start enthielt die Datenbank keine eigenen Daten, die "
                                  "Sicherung „%1“ aber schon. Die Frage, ob sie zurückgeholt werden soll, ist noch "
                                  "offen.")
                       .arg(name);
        break;
    }
    // Appended whatever the state is: the reason is empty when there was no failed attempt, and
    // then no blank paragraph is added.
    const QString ohneKopie = Oeffnungsworte::ohneKopie(angebot.ohneKopie);
    if (!ohneKopie.isEmpty())
        lage += QStringLiteral("\n\n") + ohneKopie;
    return lage;
}

// tr takes its count as an int; a larger number is held at the maximum instead of wrapping to a
// negative one. 3000000000 becomes 2147483647.
int zahl(qint64 n)
{
    return int(qMin<qint64>(n, std::numeric_limits<int>::max()));
}

// What the comparison with the backups after the full check changed in
// the copy besides its lost-and-found, one line each, led by a line break.
QString abgleichText(const Rueckholung::Angebot& angebot)
{
    QString text;
    const qint64 aus = angebot.abgleichAusSicherung;
    // Unlike the lines per kind, the plural text contains %n itself, so the number passed to tr is
    // the one shown. One record has its own sentence without a number.
    if (aus > 0)
        text += QLatin1Char('\n')
                + (aus == 1 ? Oeffnungsworte::tr("– Nach der vollständigen Prüfung kam ein Datensatz aus den "
                                                 "Sicherungen, nicht aus der beschädigten Datenbank.")
                            : Oeffnungsworte::tr("– Nach der vollständigen Prüfung kamen %n Datensätze aus den "
                                                 "Sicherungen, nicht aus der beschädigten Datenbank.",
                                                 nullptr, zahl(aus)));
    const qint64 fehlen = angebot.abgleichFehlen;
    if (fehlen > 0)
        text += QLatin1Char('\n')
                + (fehlen == 1 ? Oeffnungsworte::tr("– Nach der vollständigen Prüfung fehlt in der Kopie ein "
                                                    "Datensatz, den keine Sicherung enthält.")
                               : Oeffnungsworte::tr("– Nach der vollständigen Prüfung fehlen in der Kopie %n "
                                                    "Datensätze, die keine Sicherung enthält.",
                                                    nullptr, zahl(fehlen)));
    return text;
}

// What the copy offered is, and for this start's copy that differs from
// the damaged catalogue, what it lacks and holds beyond it, counted per
// kind: the summary on top of the box.
QString sicherungText(const Rueckholung::Angebot& angebot)
{
    const QString name = QFileInfo(angebot.sicherung).fileName();
    const QString zeit = Rueckholung::sicherungszeit(angebot.sicherung);
    // Dated through the folder of the raw copy, with rohkopiezeit; the name and time taken from
    // the backup above are not used here.
    if (angebot.ausRohkopie)
        return Oeffnungsworte::tr("Der neueste unbeschädigte Stand ist die Rohkopie vom %1, die Lumenvia vor dem "
                                  "Öffnen der Datenbank angelegt hat. Sie enthält alles bis zu jenem Start.")
                .arg(Rueckholung::rohkopiezeit(angebot.rohkopie));
    // Only a copy without any known difference may be said to hold everything up to this start.
    // This is asked through kopieWeichtAb, so that the summary and the details cannot contradict
    // each other.
    if (angebot.vonDiesemStart && !Oeffnungsworte::kopieWeichtAb(angebot))
        return Oeffnungsworte::tr("Lumenvia hat beim Start aus den lesbaren Daten eine unbeschädigte Kopie „%1“ "
                                  "angelegt. Sie enthält alles bis zu diesem Start.")
                .arg(name);
    // Reached only by a copy that differs, as the case before has returned for the others.
    if (angebot.vonDiesemStart) {
        QString text = Oeffnungsworte::tr("Lumenvia hat beim Start aus den lesbaren Daten eine Kopie „%1“ angelegt, "
                                          "die SQLites Prüfungen besteht. Sie weicht aber von der Datenbank vor dem "
                                          "Schaden ab:")
                               .arg(name);
        const QString kurz = Oeffnungsworte::kurzbericht(angebot.rettung, angebot.vielleichtGeloescht);
        if (!kurz.isEmpty())
            text += QLatin1Char('\n') + kurz;
        return text;
    }
    // Its name's time never came: the clock ran ahead when it was made, and
    // when that was nobody knows.
    if (angebot.ausDerZukunft)
        return Oeffnungsworte::tr("Die unbeschädigte Sicherung mit Ihren Daten ist „%1“. Ihr Name nennt den %2, "
                                  "eine Zeit in der Zukunft: Die Uhr des Rechners ging vor, als sie angelegt wurde. "
                                  "Änderungen nach ihrem Anlegen fehlen in dieser Sicherung.")
                .arg(name, zeit);
    // %2 appears twice, and arg fills both places with the same time.
    return Oeffnungsworte::tr("Die neueste unbeschädigte Sicherung mit Ihren Daten ist „%1“ vom %2. Änderungen "
                              "nach dem %2 fehlen in dieser Sicherung.")
            .arg(name, zeit);
}

// How a restore goes, where the state from before the opening lies, and
// the backup that passed the full check.
QString wieText(const Rueckholung::Angebot& angebot)
{
    // Without a name for the catalogue set aside, the sentence only says that it is set aside;
    // otherwise the operator learns under which file name it will lie in the data folder.
    QString wie = angebot.beiseite.isEmpty()
                          ? Oeffnungsworte::tr("Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren "
                                               "Begleitdateien beiseitegelegt und die Sicherung an ihre Stelle "
                                               "gesetzt.")
                          : Oeffnungsworte::tr("Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren "
                                               "Begleitdateien als „%1“ im Datenordner beiseitegelegt und die "
                                               "Sicherung an ihre Stelle gesetzt.")
                                    .arg(QFileInfo(angebot.beiseite).fileName());
    // SQLite may have applied a log that lay beside the catalogue: the state
    // before it is kept, untouched, and the operator learns where.
    if (!angebot.rohkopie.isEmpty())
        wie += QStringLiteral("\n\n")
               + Oeffnungsworte::tr("Neben der Datenbank lagen Begleitdateien („-wal“, „-shm“ oder „-journal“). Die "
                                    "Datenbank und diese Begleitdateien, wie sie vor dem Öffnen lagen, liegen im "
                                    "Ordner:\n%1")
                         .arg(QDir::toNativeSeparators(angebot.rohkopie));
    // Offers a second choice beside the one in the summary: a backup that passed the full check,
    // with the time after which its changes are missing. The paragraph is left out where there is
    // none.
    if (!angebot.geprueft.isEmpty())
        wie += QStringLiteral("\n\n")
               + Oeffnungsworte::tr("Die neueste Sicherung, die die vollständige Prüfung bestanden hat, ist „%1“ vom "
                                    "%2. Lumenvia kann auch sie zurückholen; Änderungen nach dem %2 fehlen in ihr.")
                         .arg(QFileInfo(angebot.geprueft).fileName(), Rueckholung::sicherungszeit(angebot.geprueft));
    return wie;
}

} // namespace

// Two paragraphs, what is wrong and what can be offered against it, short enough to stand above
// the details.
QString Oeffnungsworte::zusammenfassung(const Rueckholung::Angebot& angebot)
{
    return lageText(angebot) + QStringLiteral("\n\n") + sicherungText(angebot);
}

// The long part: the differences of this start's copy where it has any, how a restore goes, what
// else the operator can do, and where the files lie. The later paragraphs are there for every
// offer, so the text is never empty.
QString Oeffnungsworte::einzelheiten(const Rueckholung::Angebot& angebot)
{
    QString text;
    // The copy's differences line by line: per kind and backup.
    if (angebot.vonDiesemStart && kopieWeichtAb(angebot)) {
        text = herkunft(angebot.rettung, angebot.vielleichtGeloescht) + abgleichText(angebot);
        // abgleichText leads with a break that is only right after lines of herkunft. If herkunft
        // is empty, "" + "\n– Nach der..." would open the details with a blank line.
        if (text.startsWith(QLatin1Char('\n')))
            text.remove(0, 1);
        text += QStringLiteral("\n\n");
    }
    // A catalogue that cannot be opened cannot be used further, so quitting is the only other way
    // named. This matches knopfWeiter, which has no label for that state.
    const QString sonst = angebot.lage == Lage::Unoeffenbar
                                  ? tr("Sonst beenden Sie Lumenvia.")
                                  : tr("Sie können die jetzige Datenbank auch weiter benutzen oder Lumenvia beenden. "
                                       "Bis Sie sich entscheiden, behält Lumenvia die Sicherung.");
    // The folder of the backups is taken from the path of the backup on offer, so it names where
    // that file really lies.
    const QString ordner = tr("Die Datenbank liegt im Datenordner:\n%1\nDie Sicherungen liegen im Ordner:\n%2")
                                   .arg(QDir::toNativeSeparators(angebot.datenordner),
                                        QDir::toNativeSeparators(QFileInfo(angebot.sicherung).absolutePath()));
    return text + wieText(angebot) + QStringLiteral("\n\n") + sonst + QStringLiteral("\n\n") + ordner;
}

// The whole question as one text, for places that do not separate summary and details.
QString Oeffnungsworte::frage(const Rueckholung::Angebot& angebot)
{
    return zusammenfassung(angebot) + QStringLiteral("\n\n") + einzelheiten(angebot);
}

// Tells whether the copy built at this start is anything less than the full catalogue. It is so
// when it is incomplete, when its beginning was replaced or its tables had to be searched for, or
// when the comparison after the full check brought in rows or found some missing. One of these is
// enough. For an older backup the answer is false, since its difference is described by its time
// and not by counts.
bool Oeffnungsworte::kopieWeichtAb(const Rueckholung::Angebot& angebot)
{
    const Rettungskopie::Ergebnis& r = angebot.rettung;
    return angebot.vonDiesemStart && r.gebaut
           && (!r.vollstaendig() || r.kopfErsetzt || r.schemaGesucht || angebot.abgleichAusSicherung > 0
               || angebot.abgleichFehlen > 0);
}

QString Oeffnungsworte::knopfZurueckholen()
{
    return tr("Sicherung zurückholen");
}

// Tests in the same order as sicherungText, so that the button names the copy the summary
// describes. An ordinary backup gets the general label.
QString Oeffnungsworte::knopfZurueckholen(const Rueckholung::Angebot& angebot)
{
    // The raw copy is offered in place of every other; this start's copy
    // is no backup: the button says which it takes.
    if (angebot.ausRohkopie)
        return tr("Rohkopie zurückholen");
    if (angebot.vonDiesemStart)
        return tr("Gerettete Kopie verwenden");
    return knopfZurueckholen();
}

// Also quoted in the text of herkunft, so a changed label is changed there as well.
QString Oeffnungsworte::knopfFundbuero()
{
    return tr("Fundbüro ansehen…");
}

QString Oeffnungsworte::knopfGeprueftZurueckholen()
{
    return tr("Geprüfte Sicherung zurückholen");
}

// The label says what the operator would go on with, a damaged, an empty or simply the present
// catalogue. It is empty for a catalogue that cannot be opened, where going on is no choice.
QString Oeffnungsworte::knopfWeiter(Rueckholung::Lage lage)
{
    switch (lage) {
    case Lage::Beschaedigt:
        return tr("Beschädigte Datenbank weiter benutzen");
    case Lage::Leer:
        return tr("Leere Datenbank weiter benutzen");
    case Lage::FrueherLeer:
        return tr("Jetzige Datenbank weiter benutzen");
    case Lage::Unoeffenbar:
        break;
    }
    return {};
}

QString Oeffnungsworte::knopfBeenden()
{
    return tr("Beenden");
}

// Tells that a restore failed and where the catalogue is now. A full disk is added as a reason
// when the disk, measured against the size of the backup, has no room for it.
QString Oeffnungsworte::scheitern(const Rueckholung::Scheitern& scheitern, const QString& datenbankpfad)
{
    // The reason itself is the system's or SQLite's, in German or English
    // whatever the interface speaks: it goes to the operations log, the box
    // says in the operator's language what it means.
    QString kopf = tr("Die Sicherung „%1“ konnte nicht zurückgeholt werden.")
                           .arg(QFileInfo(scheitern.sicherung).fileName());
    // The reason's words are the system's or Qt's, in whatever language
    // they were translated to: the disk itself says whether it is full.
    if (Speicherplatz::katalogOhnePlatz(datenbankpfad, QFileInfo(scheitern.sicherung).size()))
        kopf += QStringLiteral("\n\n") + Speicherplatz::meldung(QFileInfo(datenbankpfad).absolutePath());
    // An empty `liegtJetzt` stands for a catalogue that is still in its place, so the operator
    // only needs to hear that nothing moved.
    if (scheitern.liegtJetzt.isEmpty()) {
        return kopf + QStringLiteral("\n\n")
               + tr("Die Datenbank liegt unverändert an ihrem Platz:\n%1\nDie genaue Meldung steht im "
                    "Betriebsprotokoll.")
                         .arg(QDir::toNativeSeparators(datenbankpfad));
    }
    // The catalogue lies under another name. The empty reason leaves out the opening sentence
    // about an interrupted restore, which would not fit after `kopf`.
    return kopf + QStringLiteral("\n\n") + fortsetzungGescheitert(datenbankpfad, QString(), scheitern.liegtJetzt)
           + QStringLiteral("\n\n") + tr("Die genaue Meldung steht im Betriebsprotokoll.");
}

// Describes a catalogue that could not be put back completely, with the way to do it by hand.
// `grund` is only asked for being empty and is not shown; the sentence it switches on refers to
// the operations log instead.
QString Oeffnungsworte::fortsetzungGescheitert(const QString& datenbankpfad, const QString& grund,
                                               const QString& liegtJetzt)
{
    // The name the file has to get back by hand, in the folder named as %2, for the catalogue to
    // be found again.
    const QString name = QFileInfo(datenbankpfad).fileName();
    QString text;
    if (!grund.isEmpty())
        text = tr("Eine unterbrochene Rückholung ließ sich nicht abschließen. Die genaue Meldung steht im "
                  "Betriebsprotokoll.")
               + QStringLiteral("\n\n");
    return text
           + tr("Die Datenbank ließ sich nicht ganz an ihren Platz zurücklegen. Sie liegt jetzt (mit ihren "
                "Begleitdateien, Endungen „-journal“, „-wal“ und „-shm“) unter\n%1\n\nLumenvia legt sie beim "
                "nächsten Start zurück und fragt dann erneut. Gelingt das nicht, beenden Sie Lumenvia und benennen "
                "Sie die Datei (und ihre Begleitdateien) im Ordner\n%2\nin „%3“ um.")
                     .arg(QDir::toNativeSeparators(liegtJetzt),
                          QDir::toNativeSeparators(QFileInfo(datenbankpfad).absolutePath()), name);
}
