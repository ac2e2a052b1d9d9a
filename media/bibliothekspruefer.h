#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Database;
class QFileInfo;

// How deeply the library check examines each file.
enum class PruefTiefe : int {
    Schnell = 0,      // no file is opened
    Anlesen = 1,      // the first 64 KiB are read
    Vollstaendig = 2  // the whole file is read
};

// The kinds of a finding. They are kept and compared as plain numbers in
// `PruefFund::art`; 3 is not used.
enum PruefFundArt : int {
    DateiFehlt = 0,
    NichtLesbar = 1,
    GroesseAbweichend = 2,
    VorschaubildFehlt = 4,   // a minor finding: the file itself is fine
    NotfallAusstattung = 5   // the configured background or black-screen file
};

// One finding of the library check.
struct PruefFund
{
    int art = DateiFehlt;
    int medienobjektId = -1;   // -1 for the emergency items
    QString titel;
    QString dateipfad;         // the path examined, as stored
    QString meldung;
};

// The result of one run of the library check.
struct PruefErgebnis
{
    QList<PruefFund> funde;    // in the order they were made
    int geprueft = 0;
    int uebersprungen = 0;     // objects whose check is switched off
    qint64 dauerMs = 0;
};

// Looks at every catalogued media file and at the two files the output falls
// back to, and reports what the operator should know about. It changes
// nothing; the integrity dialog repairs. Runs on the calling thread.
class BibliotheksPruefer
{
public:
    explicit BibliotheksPruefer(Database* datenbank);
    virtual ~BibliotheksPruefer() = default;

    // Never fails: a catalogue that cannot be read gives a result without
    // media findings.
    PruefErgebnis pruefen(PruefTiefe tiefe);

    // Paths of files named `dateiname` (letter case ignored, compared as
    // plain text: "[1]" in a name is no pattern) in the folders and all their
    // subfolders, of exactly `erwarteteGroesse` bytes when that is above 0;
    // at most `maximum`. Hidden files and links to folders are passed over;
    // missing folders are skipped.
    static QStringList dateiSuchen(const QString& dateiname, long long erwarteteGroesse, const QStringList& ordner,
                                   int maximum);

protected:
    // Whether the current user may read the file. A seam for tests, since a
    // file without read permission is still readable for root. The check
    // asks it from several threads at once.
    virtual bool istLesbar(const QFileInfo& info) const;

private:
    Database* datenbank;
};
