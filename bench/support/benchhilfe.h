#pragma once

// Helpers shared by the benchmarks: a timing loop, the figures it prints,
// thumbnail files, opening a throw-away database and filling a large media
// catalogue straight into its file. Kept out of lumenvia_core because the
// program itself never needs them.

#include <QColor>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class Database;
class QImage;
class QWidget;

// Notes the paint of the widget it is installed on as an event filter; the
// display benchmarks reset `gemalt` before a change and wait for it.
class Malmelder : public QObject
{
public:
    bool gemalt = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

// Smallest, mean, median and largest wall time of a measured step, in
// milliseconds.
struct Messung
{
    double kleinste = 0;
    double mittel = 0;
    double median = 0;
    double groesste = 0;
};

// Runs `schritt` `anzahl` times and times each run on its own. `danach` runs
// after each timed run, outside the clock, so that a step's result can be
// counted or freed without adding to the figure.
Messung messen(const std::function<void()>& schritt, int anzahl, const std::function<void()>& danach = {});
// The figures of times taken one by one (at least one), in milliseconds.
Messung auswerten(std::vector<double> zeiten);

// Prints one figure as "<was> <smallest> ms (Mittel <mean> ms<zusatz>)", with
// the label padded to `breite` columns and `stellen` decimals, so that every
// benchmark's lines keep their own layout.
void ausgeben(const char* was, const Messung& m, int breite, int stellen, const QString& zusatz = {});
// Prints the median first, as "<was> Median <median> ms (<smallest>-<largest>
// ms, Mittel <mean> ms<zusatz>)": what a waiting audience meets, and how far
// single runs strayed from it.
void medianAusgeben(const char* was, const Messung& m, int breite, int stellen, const QString& zusatz = {});

// Writes `anzahl` plain-coloured PNG files "<praefix><n>.png" into `ordner`
// (created if missing); neighbouring pictures differ in hue by
// `farbtonSchritt` degrees. Returns false when a file could not be written.
bool vorschaubilderErzeugen(const QString& ordner, int anzahl, const QSize& groesse, const QString& praefix,
                            int farbtonSchritt, int saettigung);

// Writes something like a photo as a JPEG of quality 90: soft gradients,
// shapes and grain from the seed, so that the file has a realistic size and
// decoding cost. False when the file could not be written.
bool fotoSchreiben(const QString& pfad, const QSize& groesse, quint32 saat);

// A value of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1 where there
// is none.
long statusWertKb(const char* schluessel);
// Resets the peak of the resident set to the current size, so that the peak
// read afterwards belongs to what was measured since; false where the system
// does not allow it.
bool spitzeZuruecksetzen();

// --- The frame a figure was timed on ------------------------------------------
// A figure of drawing counts only when the frame it timed shows what it was
// meant to draw: a frame left empty (text drawn as nothing, a picture never
// decoded) is fast for the wrong reason. The checks print what they found
// and end the benchmark with exit code 3, so that no such figure is ever
// reported.

// The share (0..1) of the pixels of `bild` whose colour differs from
// `grund` by more than a few steps in any channel.
double abweichenderAnteil(const QImage& bild, const QColor& grund);
// The share (0..1) of the pixels where `a` and `b` (of one size) differ by
// more than `toleranz` steps in any channel; 1 when the sizes differ.
double unterschiedAnteil(const QImage& a, const QImage& b, int toleranz = 24);
// What the window system holds of `w` now: the top-level window's last
// frame, cut to the widget. On the offscreen platform that is the backing
// store the timed paint drew into.
QImage gezeigtesBild(QWidget* w);
// Ends the benchmark unless at least `mindestAnteil` of the pixels of `bild`
// differ from `grund` ("<was>: nur x % des Bildes gezeichnet ...").
void bildVerlangen(const char* was, const QImage& bild, double mindestAnteil, const QColor& grund);
// Ends the benchmark unless at least `mindestAnteil` of the pixels of `bild`
// have one of `farben` (text of a known colour over a picture).
void farbeVerlangen(const char* was, const QImage& bild, const QList<QColor>& farben, double mindestAnteil);
// Ends the benchmark unless `bild` agrees with `erwartet` (the same content
// drawn another way) in all but `hoechstensAnders` of its pixels.
void gleichesBildVerlangen(const char* was, const QImage& bild, const QImage& erwartet,
                           double hoechstensAnders = 0.02, int toleranz = 24);
// Ends the benchmark unless `bild` differs from `ohneInhalt` (the same frame
// drawn without its text or picture) in at least `mindestAnteil` of its
// pixels: what the timed frame was meant to add is there.
void inhaltVerlangen(const char* was, const QImage& bild, const QImage& ohneInhalt, double mindestAnteil);
// Ends the benchmark with the message, for checks of other kinds.
[[noreturn]] void messungVerwerfen(const char* was, const QString& grund);
// Ends the benchmark when a write that prepares it fails (false, or an id
// below 0), so that no figure is taken over data that is not there.
void geschriebenVerlangen(const char* was, bool geschrieben);
void geschriebenVerlangen(const char* was, int id);
#define GESCHRIEBEN(schreiben) geschriebenVerlangen(#schreiben, schreiben)

// One screen of the offscreen desktop a display benchmark runs on.
struct Bildschirm
{
    const char* name;
    int breite;
    int hoehe;
};

// Unless a platform is already chosen, lets Qt run offscreen on its one
// plain screen, so that a benchmark that needs a window runs without a
// display. Call before the application object exists.
void offscreenWaehlen();

// Unless a platform is already chosen, lets Qt run offscreen on these screens,
// side by side from the left, through a configuration file written into
// `ordner`. Call before the application object exists; false when the file
// could not be written.
bool offscreenBildschirmeEinrichten(const QString& ordner, const QList<Bildschirm>& bildschirme);

// Opens (and so creates) the database, printing the reason when it fails.
bool datenbankOeffnen(Database& db);

// The real Luther 1912, King James PCE and Russian Synodal files of the shared
// test data (folder: the first argument, else LUMENVIA_TESTDATEN), in this
// order; empty, with a printed note, when one is missing. Silences the message
// log, whose import lines would drown the figures.
QStringList echteBibeldateien(int argc, char** argv);

// A second SQLite connection on a database file with a transaction begun, for
// writing test data in bulk past the Database class, whose one transaction
// per object would take minutes at these sizes. Closes the connection and
// unregisters its name on destruction; queries on it must be gone by then.
class Nebenverbindung
{
public:
    explicit Nebenverbindung(const QString& datei, const QString& name = QStringLiteral("bench-fuellen"));
    ~Nebenverbindung();
    Nebenverbindung(const Nebenverbindung&) = delete;
    Nebenverbindung& operator=(const Nebenverbindung&) = delete;

    // True when the file opened and the transaction began.
    bool offen() const { return m_offen; }
    QSqlDatabase& db() { return m_db; }
    bool abschliessen() { return m_db.commit(); }

private:
    QString m_name;
    QSqlDatabase m_db;
    bool m_offen = false;
};

// What the catalogue filler writes into one media object's row besides the
// columns it fills itself. `dauer` and `importdatum` are only written when the
// catalogue asks for those columns (an invalid QVariant then writes NULL).
struct Objektzeile
{
    QString pfad;
    QString titel;
    QVariant dauer;
    QVariant importdatum;
};

// The shape of a generated catalogue. Objects cycle through the four media
// kinds, share `vorschaubilder` thumbnail files "<n>.png" in `bildordner`
// round-robin and get the keywords i % schlagwoerter and (i * 7) % schlagwoerter.
struct Katalog
{
    int objekte = 50000;
    int schlagwoerter = 300;
    int vorschaubilder = 100;
    QString bildordner;
    // Folders "Ordner 0" ... ; 0 leaves every object in the root. Folder 0
    // receives `objekteImErstenOrdner` objects spread over the whole import
    // history, as a folder filled over the years would be; of the others,
    // every tenth object lies in the root and the rest in the other folders.
    int ordner = 0;
    int objekteImErstenOrdner = 0;
    // Every third object joins one content group.
    bool mitInhaltsgruppen = false;
    std::function<QString(int)> schlagwort;
    std::function<Objektzeile(int)> objekt;
    // Whether rows carry dauer_sekunden / importdatum at all; leaving a column
    // out keeps its default instead of writing NULL.
    bool mitDauer = false;
    bool mitImportdatum = false;
};

// Writes the catalogue into `datei` in one transaction on a side connection.
// Returns the id of folder 0 (0 when no folders are made), -1 on failure.
int katalogFuellen(const QString& datei, const Katalog& katalog);
