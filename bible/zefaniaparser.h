#pragma once

#include "bible/kapitelsperre.h"
#include "database/bibeltextinfo.h"
#include "database/fehlschlag.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class QXmlStreamReader;

// Reads one Zefania XML Bible into a new translation: one streaming pass over
// the file, every store, the translation row included, in one transaction, then
// the numbering detected and, where the file counts the English way, the
// verses moved onto the standard numbering or their chapters locked.
class ZefaniaParser
{
public:
    explicit ZefaniaParser(Database* datenbank);

    // The new translation's id, or -1 when no translation row was made.
    // Problems go to `meldung` also when an id comes back.
    int importieren(const QString& pfad, QString* meldung);

    bool informationParsen(QXmlStreamReader& xml, QString* titel, QString* sprache, QString* rechte);
    bool buchParsen(QXmlStreamReader& xml, Database* db, int werkId, int reihenfolge, const QString& sprache,
                    QString* fehler);
    bool kapitelParsen(QXmlStreamReader& xml, Database* db, int buchId, QString* fehler);
    // The text of the element the reader stands on, up to the end element
    // `endeName`, whitespace simplified. A text that grows too long is cut
    // off and marks the parser (`zuLang`).
    QString elementTextRekursiv(QXmlStreamReader& xml, const QString& endeName);
    QString versTextExtrahieren(QXmlStreamReader& xml);

    // The chapter locks written by the last import, in the order written.
    QList<Kapitelsperre> sperren;
    // The language of the last imported file as it gives it.
    QString sprache;
    // What the caller stores with the new translation (its id) inside the import's own transaction, after everything else and right
    // before the commit, so that a cut leaves both or neither. False with the
    // reason ends the import with nothing stored.
    std::function<bool(int werkId, Fehlschlag* fehler)> vorDemAbschluss;
    // The last write of the catalogue that failed during the last import,
    // with its kind (none when every write went through), so that a full
    // disk is told by SQLite's code whatever words the report shows.
    Fehlschlag schreibfehler;

private:
    void umrechnenUndSperren(int werkId, QString* meldung);
    // The summary of what the file gave that was joined or left out.
    QString zusammenfassung(int gescheitert, int gesamt) const;
    // The refusal of the verse being read for its length.
    QString versZuLangText() const;

    Database* datenbank;
    // The verses of the chapter being read, stored at its end.
    QList<NeuerVers> neueVerse;
    // Where the reading stands, for messages.
    int buchnummer = 0;
    int kapitelnummer = 0;
    int versnummerJetzt = 0;
    bool imVers = false;
    // Whether the last verse text read grew past the length kept.
    bool zuLang = false;
    // Where verse texts are collected while read.
    QString puffer;
    // What the file holds that the translation does not take as it stands,
    // for the import's summary: verses given in several parts under one
    // number (joined), verses and chapters without a usable number, and the
    // names of the books left out.
    int zusammengefuegteVerse = 0;
    int verseOhneNummer = 0;
    int kapitelAusgelassen = 0;
    QStringList buecherAusserhalb;
    QStringList buecherGescheitert;
};

// The fixed redirections of the Russian Synodal numbering; rows for chapters
// that the translation counts like the standard are left out. The number of
// rows written.
int russischeKonkordanzEintragen(Database* datenbank, int werkId);
