/*
 * Turns raw fuzzer bytes into the input each reader expects, text, a byte array or a file on disk,
 * and runs the reader on it. Entries that need a file or a database share one Katalog, whose
 * temporary folder holds both, so they have to run one after the other. A refused input is a
 * normal outcome and still returns 0; only a broken promise ends the process, through `pruefen`.
 * `namen` and `ziel` tie the corpus folder names to the functions, and `aufraeumen` drops the
 * shared state at the end.
 */
#include "fuzz/ziele.h"

#include "bible/bibelimport.h"
#include "bible/buchnamen.h"
#include "bible/stellenleser.h"
#include "calendar/icalparser.h"
#include "calendar/kalenderimportmanager.h"
#include "competition/wettbewerbdateimanager.h"
#include "database/bibeltextinfo.h"
#include "database/database.h"
#include "design/designsets.h"
#include "playlist/playlistdateimanager.h"
#include "playlist/textdatei.h"
#include "shell/tastenbelegung.h"
#include "songs/liedbuchimporter.h"
#include "songs/liedfolge.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtGlobal>

namespace Fuzzziele {

namespace {

QByteArray bytes(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}

QString text(const uint8_t* daten, size_t groesse)
{
    // Zero bytes stay in the text because the length is passed along, and invalid UTF-8 becomes
    // replacement characters, so any input yields a usable string.
    return QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}

// A broken promise of a reader: ends the run like a crash would.
void pruefen(bool gilt, const char* was)
{
    // qFatal does not return, so code after a call may rely on the condition, as `spielfolge` does
    // before it writes by index. Including fuzz/zielordner.h here as well would make these calls
    // ambiguous, since it defines the same function in the enclosing namespace.
    if (!gilt)
        qFatal("Fuzz-Ziel: %s", was);
}

// The catalogue the imports write into. It is made once and made anew after
// a number of runs, so that what earlier inputs stored neither piles up nor
// makes a run depend on many before it.
class Katalog
{
public:
    // Held by a plain pointer: a fuzzer ends through exit(), after Qt's own
    // statics may be gone, so the catalogue is never torn down there (it stays
    // reachable and is no leak); the replay test calls `aufraeumen`.
    static Katalog*& aktuell()
    {
        static Katalog* katalog = nullptr;
        return katalog;
    }

    static Katalog& jetzt()
    {
        static int laeufe = 0;
        Katalog*& katalog = aktuell();
        // The counter only advances while a catalogue exists: call 1 creates it, calls 2 to 200
        // count 1 to 199, and call 201 reaches 200 and replaces it. An entry must therefore call
        // this once and keep the reference, since a second call in the same run could delete the
        // catalogue that reference points to.
        if (!katalog || ++laeufe % 200 == 0) {
            delete katalog;
            katalog = nullptr;
            katalog = new Katalog;
        }
        return *katalog;
    }

    Katalog()
        : datenbank(QDir(ordner.path()).filePath(QStringLiteral("fuzz.sqlite3")))
    {
        QString fehler;
        pruefen(ordner.isValid() && datenbank.oeffnen(&fehler), "Katalog nicht anlegbar");
    }

    Database& db() { return datenbank; }

    // The bytes as a file of that name in a fresh folder of its own.
    QString datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = QDir(ordner.path()).filePath(name);
        // Entries reuse fixed names, so the file of the previous run has to go first. The new one
        // is flushed and closed when `f` goes out of scope, before the caller hands the path to a
        // reader.
        QFile::remove(pfad);
        QFile f(pfad);
        pruefen(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size(), "Eingabedatei nicht schreibbar");
        return pfad;
    }

    QString pfad() const { return ordner.path(); }

private:
    // The folder must stay declared before the database: it is built first because the database
    // path is derived from it, and destroyed last, after the database is gone.
    QTemporaryDir ordner;
    Database datenbank;
};

const QList<BuchInfo>& buecher()
{
    static const QList<BuchInfo> liste = [] {
        QList<BuchInfo> b;
        const QStringList deutsch = buechernamenDeutsch();
        const QStringList russisch = buechernamenRussisch();
        // German and Russian names share one list with distinct first values, from 1 and from
        // 1000, while the second value restarts at 1 for each language. The last value runs on:
        // after 66 German names the first Russian entry would be 1000, 1, its name, 67.
        for (int i = 0; i < deutsch.size(); ++i)
            b.append(BuchInfo{i + 1, i + 1, deutsch.at(i), i + 1});
        for (int i = 0; i < russisch.size(); ++i)
            b.append(BuchInfo{1000 + i, i + 1, russisch.at(i), int(deutsch.size()) + i + 1});
        return b;
    }();
    return liste;
}

} // namespace

int zefania(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    bibelImportieren(k.db(), k.datei(QStringLiteral("bibel.xml"), bytes(daten, groesse)));
    return 0;
}

int icalendar(const uint8_t* daten, size_t groesse)
{
    const IcalDatei d = IcalParser::ausTextLesen(text(daten, groesse));
    // Exactly one of the two must hold: a valid calendar has no error text, and an invalid one has
    // to give a reason.
    pruefen(d.gueltig != !d.fehler.isEmpty(), "Kalender gültig und mit Fehler zugleich");
    for (const IcalTermin& t : d.termine)
        pruefen(t.start.isValid() && t.ende.isValid() && !t.uid.isEmpty() && !t.titel.isEmpty(),
                "unvollständiger Termin angenommen");
    return 0;
}

int kalenderimport(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    const QString pfad = k.datei(QStringLiteral("termine.ics"), bytes(daten, groesse));
    // Both ways of importing run on the same file and catalogue, so the second one meets whatever
    // the first has stored.
    KalenderImportManager import(&k.db());
    import.importieren(pfad);
    import.alsEigeneKopienImportieren(pfad);
    return 0;
}

int playlistdatei(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    // Without an importer no file named in the playlist is copied into the
    // catalogue; everything else is read and rebuilt as the program does.
    PlaylistDateiManager(&k.db(), nullptr).laden(k.datei(QStringLiteral("p.lumenviaplaylist"), bytes(daten, groesse)));
    return 0;
}

int wettbewerbdatei(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    QString fehler;
    WettbewerbDateiManager(&k.db()).laden(k.datei(QStringLiteral("w.lumenviawettbewerb"), bytes(daten, groesse)),
                                          &fehler);
    return 0;
}

int liederbuch(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    QString fehler;
    Liedbuchimporter(&k.db()).importieren(k.datei(QStringLiteral("buch.lumenviasongbook"), bytes(daten, groesse)),
                                          &fehler);
    return 0;
}

int designsetbeschreibung(const uint8_t* daten, size_t groesse)
{
    QString fehler;
    const Designset set = Designsets::ausJson(bytes(daten, groesse), QStringLiteral("/nirgends"), &fehler);
    // A set without an id counts as refused and then needs an error text.
    pruefen(!set.id.isEmpty() || !fehler.isEmpty(), "Designmap abgelehnt ohne Grund");
    return 0;
}

int designsetpaket(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    const QString paket = k.datei(QStringLiteral("set.lumenviadesign"), bytes(daten, groesse));
    // A new target folder per run, removed again on return, so unpacked files neither pile up nor
    // meet those of an earlier input. The subfolder "set" does not exist yet when unpacking
    // starts.
    QTemporaryDir ziel(QDir(k.pfad()).filePath(QStringLiteral("ziel-XXXXXX")));
    QString fehler;
    Designsets::paketEntpacken(paket, QDir(ziel.path()).filePath(QStringLiteral("set")), &fehler);
    Designsets::paketDesignmap(paket, &fehler);
    return 0;
}

int liedtext(const uint8_t* daten, size_t groesse)
{
    const QString t = text(daten, groesse);
    const QList<LiedAbschnittInfo> abschnitte = Liedbuchimporter::songTextParsen(t);
    // The results are dropped on purpose here; the run only shows whether the parser and its
    // helpers cope with the text.
    for (const LiedAbschnittInfo& a : abschnitte) {
        LiedFolge::klassifiziereLabel(a.label);
        LiedFolge::leereZeilenEntfernen(a.text);
    }
    for (const QString& zeile : t.split(QLatin1Char('\n')))
        Liedbuchimporter::istAbschnittsLabel(zeile);
    return 0;
}

int spielfolge(const uint8_t* daten, size_t groesse)
{
    QList<LiedAbschnittInfo> abschnitte = Liedbuchimporter::songTextParsen(text(daten, groesse));
    // Numbers the sections from 1 so that each has an id of its own before the logical sections
    // are built from them.
    for (int i = 0; i < abschnitte.size(); ++i)
        abschnitte[i].id = i + 1;
    const QList<LiedFolge::LogischerAbschnitt> logisch = LiedFolge::logischeAbschnitteBauen(abschnitte);
    const QList<int> folge = LiedFolge::wiedergabesequenzBauen(logisch);
    // Every logical section has to be played at least once, and repeats are fine. With three
    // sections the sequence 0, 1, 0, 2 passes, while 0, 1, 0 fails because section 2 never comes
    // up. The range check has to precede the write into this list.
    QList<bool> gespielt(logisch.size(), false);
    for (int i : folge) {
        pruefen(i >= 0 && i < logisch.size(), "Spielfolge zeigt ins Leere");
        gespielt[i] = true;
    }
    for (bool g : gespielt)
        pruefen(g, "Abschnitt fehlt in der Spielfolge");
    return 0;
}

int stellen(const uint8_t* daten, size_t groesse)
{
    const QString t = text(daten, groesse);
    const Stellenleser::Ergebnis e = Stellenleser::lesen(t, buecher());
    pruefen(e.gueltig || !e.fehler.isEmpty(), "Stelle abgelehnt ohne Grund");
    Stellenleser::vereinfacht(t);
    return 0;
}

int tastenbelegung(const uint8_t* daten, size_t groesse)
{
    const QKeySequence folge = Tastenbelegung::ausSchema(text(daten, groesse));
    // Sends the parsed sequence through its stored form and back; the outcome is not compared.
    Tastenbelegung::ausSchema(Tastenbelegung::fuerSchema(folge));
    return 0;
}

int notiztext(const uint8_t* daten, size_t groesse)
{
    Katalog& k = Katalog::jetzt();
    const QString pfad = k.datei(QStringLiteral("notizen.txt"), bytes(daten, groesse));
    QString gelesen;
    Textdatei::Kodierung kodierung;
    if (!Textdatei::lesen(pfad, gelesen, kodierung))
        return 0;
    const QString kopie = k.datei(QStringLiteral("kopie.txt"), QByteArray());
    // The write gets its own copy, so the check below still sees the encoding as it was read,
    // whatever the write does with its argument.
    Textdatei::Kodierung kopieKodierung = kodierung;
    const bool geschrieben = Textdatei::schreiben(kopie, gelesen, kopieKodierung);
    // Writing must fail exactly when the text held unreadable characters: a refusal without them
    // breaks the promise just as a write with them does.
    pruefen(geschrieben != kodierung.unlesbareZeichen, "Datei mit unlesbaren Zeichen geschrieben");
    if (!geschrieben)
        return 0;
    // What was shown and saved unchanged reads back the same.
    QString wieder;
    Textdatei::Kodierung wiederKodierung;
    pruefen(Textdatei::lesen(kopie, wieder, wiederKodierung) && wieder == gelesen, "Text kommt verändert zurück");
    return 0;
}

void aufraeumen()
{
    // A reference to the shared pointer, so that resetting it lets a later `Katalog::jetzt` build
    // a new catalogue. Calling this twice does no harm.
    Katalog*& katalog = Katalog::aktuell();
    delete katalog;
    katalog = nullptr;
    begleitformatAufraeumen();
    katalogseitenAufraeumen();
    katalogrettungAufraeumen();
}

QStringList namen()
{
    return {QStringLiteral("zefania"),        QStringLiteral("icalendar"),
            QStringLiteral("kalenderimport"), QStringLiteral("playlistdatei"),
            QStringLiteral("wettbewerbdatei"), QStringLiteral("liederbuch"),
            QStringLiteral("designsetbeschreibung"), QStringLiteral("designsetpaket"),
            QStringLiteral("liedtext"),       QStringLiteral("spielfolge"),
            QStringLiteral("stellen"),        QStringLiteral("tastenbelegung"),
            QStringLiteral("notiztext"),      QStringLiteral("begleitformat"),
            QStringLiteral("katalogseiten"),  QStringLiteral("katalogrettung")};
}

Ziel ziel(const QString& name)
{
    // Keep this table in step with `namen`: a name listed there but absent here yields nullptr.
    static const QHash<QString, Ziel> ziele{
            {QStringLiteral("zefania"), &zefania},
            {QStringLiteral("icalendar"), &icalendar},
            {QStringLiteral("kalenderimport"), &kalenderimport},
            {QStringLiteral("playlistdatei"), &playlistdatei},
            {QStringLiteral("wettbewerbdatei"), &wettbewerbdatei},
            {QStringLiteral("liederbuch"), &liederbuch},
            {QStringLiteral("designsetbeschreibung"), &designsetbeschreibung},
            {QStringLiteral("designsetpaket"), &designsetpaket},
            {QStringLiteral("liedtext"), &liedtext},
            {QStringLiteral("spielfolge"), &spielfolge},
            {QStringLiteral("stellen"), &stellen},
            {QStringLiteral("tastenbelegung"), &tastenbelegung},
            {QStringLiteral("notiztext"), &notiztext},
            {QStringLiteral("begleitformat"), &begleitformat},
            {QStringLiteral("katalogseiten"), &katalogseiten},
            {QStringLiteral("katalogrettung"), &katalogrettung},
    };
    return ziele.value(name, nullptr);
}

} // namespace Fuzzziele
