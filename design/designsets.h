#pragma once

#include "design/designset.h"
#include "design/designsetstil.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Reading, resolving, fonts and storage of design sets. Readers return a
// default-constructed record (empty id) on failure and write the reason to
// the optional `fehler`. Every relative path inside a set passes
// `sichererPfad`. Nothing here needs a window.
class Designsets
{
    Q_DECLARE_TR_FUNCTIONS(Designsets)

public:
    Designsets() = delete;

    // --- description file (designsets_json.cpp)
    // Reads the bytes of a "designmap.json"; `ordner` is stored unchanged.
    static Designset ausJson(const QByteArray& inhalt, const QString& ordner, QString* fehler = nullptr);
    // Whether a relative path stays inside the set folder: 1 to 240
    // characters, parts of ASCII letters, digits, space and ._()+- that do
    // not begin with a dot, no backslash, colon, leading or doubled "/".
    static bool sichererPfad(const QString& pfad);

    // --- resolving into a style (designsets_stil.cpp)
    static DesignsetStil aufloesen(const Designset& set, const QString& stimmung, QString* fehler = nullptr);
    // "dunkel" when the set has it, else the smallest mood key, else empty.
    static QString vorgabeStimmung(const Designset& set);

    // --- fonts and projector findings (designsets_schriften.cpp)
    // Hands each font file of the style to the font database once per run.
    static void schriftenLaden(const DesignsetStil& stil);
    static QFont schrift(const DesignsetStil& stil, const DesignsetSchriftrolle& rolle, double pixelGroesse,
                         bool betont);
    static QString fuerRolle(const DesignsetSchriftrolle& rolle, const QString& text);
    static QList<DesignsetBefund> beamerBefund(const DesignsetStil& stil);
    // WCAG 2.0 contrast ratio, 1 to 21, symmetric.
    static double kontrast(const QColor& a, const QColor& b);

    // --- storage (designsets_ablage.cpp)
    // The platform's writable application-data location joined with
    // "designsets"; not created here.
    static QString ablageVorgabe();
    // The installed valid sets whose id equals their folder name, by name.
    static QList<Designset> verfuegbare(const QString& ablage);
    static Designset laden(const QString& ablage, const QString& id, QString* fehler = nullptr);
    static Designset ladenAusOrdner(const QString& ordner, QString* fehler = nullptr);
    // True when no folder of that id remains.
    static bool entfernen(const QString& ablage, const QString& id, QString* fehler = nullptr);

    // --- packages (designsets_paket.cpp)
    // The bytes of a package's designmap.json, read without unpacking.
    static QByteArray paketDesignmap(const QString& datei, QString* fehler = nullptr);
    static bool istPaket(const QString& datei);
    // Writes every file of the package below `ziel`; files written before a
    // failure stay for the caller to remove.
    static bool paketEntpacken(const QString& datei, const QString& ziel, QString* fehler = nullptr);
    // Packs the safe files of a set folder in one transaction; a failure
    // leaves no package file.
    static bool paketSchreiben(const QString& ordner, const QString& datei, QString* fehler = nullptr);

    // --- import and example sets (designsets_import.cpp)
    // Installs a set folder or package under its id, replacing an installed
    // set of that id; the id, or empty on failure.
    static QString importieren(const QString& quelle, const QString& ablage, QString* fehler = nullptr);
    // Installs each example package of `quelle` once per version and records
    // it in ".beispiele.json"; the ids installed in this call. `fehler` gets
    // one line per failed package, or stays untouched without a source folder.
    static QStringList beispieleEinspielen(const QString& quelle, const QString& ablage, QString* fehler = nullptr);
};
