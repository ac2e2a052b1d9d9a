#include "bible/bibelimport.h"

#include "app/speicherplatz.h"
#include "bible/zefaniaparser.h"
#include "database/database.h"
#include "database/fehlschlag.h"

#include <QCoreApplication>
#include <QFileInfo>

QString kuerzelVorschlag(const QString& titel)
{
    QString kuerzel;
    for (const QChar zeichen : titel) {
        const bool buchstabe = zeichen.unicode() < 128
            ? (zeichen >= QLatin1Char('A') && zeichen <= QLatin1Char('Z'))
                || (zeichen >= QLatin1Char('a') && zeichen <= QLatin1Char('z'))
            : zeichen.isLetter();
        if (buchstabe)
            kuerzel += zeichen.toUpper();
        else if (!kuerzel.isEmpty())
            break;
    }
    return kuerzel.left(4);
}

BibelImportErgebnis bibelImportieren(Database& datenbank, const QString& pfad)
{
    ZefaniaParser parser(&datenbank);
    BibelImportErgebnis ergebnis;
    // The abbreviation, and with it the parked entries it takes back, is
    // stored in the import's transaction: a translation is never left
    // without the abbreviation its import gave it.
    parser.vorDemAbschluss = [&datenbank, &ergebnis](int werkId, Fehlschlag* fehler) {
        QString titel;
        for (const BibeltextWerkInfo& werk : datenbank.bibeltextWerkeLaden()) {
            if (werk.id == werkId)
                titel = werk.titel;
        }
        return datenbank.bibeltextWerkKuerzelSetzen(werkId, kuerzelVorschlag(titel), fehler,
                                                    KuerzelHerkunft::Importvorschlag, &ergebnis.wiederverbunden);
    };
    ergebnis.werkId = parser.importieren(pfad, &ergebnis.meldung);
    // However far the import got (a verse, the search index, the commit), a
    // full disk is named as such, told by the failing statement's code;
    // SQLite's words go to the log.
    const Sqlitefehler::Art art = parser.schreibfehler.art();
    if (!ergebnis.meldung.isEmpty() && datenbank.schreibfehlerVoll(art)) {
        Speicherplatz::protokollieren(datenbank.pfad(), QStringLiteral("Bibelimport %1").arg(pfad), ergebnis.meldung);
        const QString voll = ergebnis.werkId < 0
                ? QCoreApplication::translate("ZefaniaParser", "%1 Es wurde nichts gespeichert.")
                          .arg(Speicherplatz::meldung())
                : Speicherplatz::meldung();
        ergebnis.meldung = Speicherplatz::mitOrdner(voll, QFileInfo(datenbank.pfad()).absolutePath());
    }
    if (ergebnis.werkId < 0) {
        ergebnis.wiederverbunden = 0;
        return ergebnis;
    }
    ergebnis.sperren = parser.sperren;
    ergebnis.sprache = parser.sprache;
    return ergebnis;
}
