/*
 * Translates media kinds to and from their database words and file suffixes, gives their display
 * names, and splits and joins keyword text. Two tables carry the facts: typen, indexed by the
 * kind's number, and endungstabelle, which lists suffixes per kind. The reverse lookups are hashes
 * built from these tables on first use, so both directions agree. A word or suffix that is not
 * found gives Medientyp::Unbekannt.
 */
#include "media/medientyp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>

namespace {

// Equals the number of Medientyp::Unbekannt, the first value without a row. A new kind needs the
// enum, this count and typen changed together: a missing row would leave null pointers in the
// array, while a surplus one does not compile.
constexpr int anzahlBekannterTypen = 14;

struct TypBeschreibung
{
    const char* wort;
    const char* anzeigename;
};

// Indexed by the kind's number; the display names are marked for lupdate and
// translated only when asked for, so a language switch takes effect at once.
constexpr std::array<TypBeschreibung, anzahlBekannterTypen> typen{{
    {"standbild", QT_TRANSLATE_NOOP("QObject", "Bild")},
    {"video", QT_TRANSLATE_NOOP("QObject", "Video")},
    {"audio", QT_TRANSLATE_NOOP("QObject", "Audio")},
    {"dokument", QT_TRANSLATE_NOOP("QObject", "Dokument")},
    {"webinhalt", QT_TRANSLATE_NOOP("QObject", "Webinhalt")},
    {"text", QT_TRANSLATE_NOOP("QObject", "Text")},
    {"bibeltext", QT_TRANSLATE_NOOP("QObject", "Bibeltext")},
    {"live_quelle", QT_TRANSLATE_NOOP("QObject", "Live-Quelle")},
    {"liedtext", QT_TRANSLATE_NOOP("QObject", "Liedtext")},
    {"vermeldung", QT_TRANSLATE_NOOP("QObject", "Vermeldung")},
    {"kalenderereignis", QT_TRANSLATE_NOOP("QObject", "Kalendertermin")},
    {"kalenderauswahl", QT_TRANSLATE_NOOP("QObject", "Terminübersicht")},
    {"wettbewerb", QT_TRANSLATE_NOOP("QObject", "Wettbewerb")},
    {"zeit", QT_TRANSLATE_NOOP("QObject", "Countdown")},
}};

const char* const unbekanntName = QT_TRANSLATE_NOOP("QObject", "Unbekannt");

// Values outside 0..13 can reach here through casts from stored integers.
bool istBekannt(Medientyp typ)
{
    const int wert = static_cast<int>(typ);
    return wert >= 0 && wert < anzahlBekannterTypen;
}

} // namespace

QString medientypToDb(Medientyp typ)
{
    if (!istBekannt(typ))
        return QString();
    return QString::fromLatin1(typen[static_cast<int>(typ)].wort);
}

Medientyp medientypFromDb(const QString& wort)
{
    // Built on the first call; C++ makes the initialisation of a local static thread-safe.
    static const QHash<QString, Medientyp> nachWort = [] {
        QHash<QString, Medientyp> tabelle;
        for (int i = 0; i < anzahlBekannterTypen; ++i)
            tabelle.insert(QString::fromLatin1(typen[i].wort), static_cast<Medientyp>(i));
        return tabelle;
    }();
    return nachWort.value(wort, Medientyp::Unbekannt);
}

QString medientypDisplayName(Medientyp typ)
{
    const char* quelltext = istBekannt(typ) ? typen[static_cast<int>(typ)].anzeigename : unbekanntName;
    // The context has to match the one in QT_TRANSLATE_NOOP; with another one no translation is
    // found and the source text comes back.
    return QCoreApplication::translate("QObject", quelltext);
}

namespace {

// The file kinds by their suffixes, in the order the operator is told them.
const QList<QPair<Medientyp, QStringList>>& endungstabelle()
{
    // Suffixes stand in lower case because medientypFromDateiendung lowers the file's suffix
    // before it looks. Each belongs to one kind: in the reversed hash a repeated suffix would keep
    // just the last.
    static const QList<QPair<Medientyp, QStringList>> tabelle = {
        {Medientyp::Standbild,
         {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
          QStringLiteral("bmp"), QStringLiteral("webp"), QStringLiteral("svg")}},
        {Medientyp::Video,
         {QStringLiteral("mp4"), QStringLiteral("mkv"), QStringLiteral("avi"), QStringLiteral("mov"),
          QStringLiteral("webm")}},
        {Medientyp::Audio, {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg")}},
        {Medientyp::Dokument, {QStringLiteral("pdf"), QStringLiteral("pptx")}},
    };
    return tabelle;
}

} // namespace

QStringList dateiendungenFuer(Medientyp typ)
{
    for (const auto& zeile : endungstabelle()) {
        if (zeile.first == typ)
            return zeile.second;
    }
    return {};
}

Medientyp medientypFromDateiendung(const QString& pfad)
{
    // Reverses endungstabelle. suffix() takes what follows the last dot: "Chor.Probe.MP3" gives
    // "MP3", then "mp3" and Audio. A name without a dot has an empty suffix and ends as
    // Medientyp::Unbekannt.
    static const QHash<QString, Medientyp> nachEndung = [] {
        QHash<QString, Medientyp> tabelle;
        for (const auto& zeile : endungstabelle()) {
            for (const QString& e : zeile.second)
                tabelle.insert(e, zeile.first);
        }
        return tabelle;
    }();
    // QFileInfo looks only at the text here; it does not touch the disk.
    return nachEndung.value(QFileInfo(pfad).suffix().toLower(), Medientyp::Unbekannt);
}

bool istAusblendbaresModul(Medientyp typ)
{
    return typ == Medientyp::LiveQuelle || typ == Medientyp::Wettbewerb || typ == Medientyp::Zeit;
}

bool gehoertNichtInDiePlaylistDatei(Medientyp typ)
{
    // Unlike in istAusblendbaresModul, Zeit is not among these kinds.
    return typ == Medientyp::LiveQuelle || typ == Medientyp::Wettbewerb;
}

QStringList schlagwoerterZerlegen(const QString& text)
{
    // The first spelling and the order of entry are kept: "Chor, Advent,, chor, " gives "Chor" and
    // "Advent". The split drops the part between the double commas, the check after trimming the
    // blank at the end.
    QStringList ergebnis;
    QSet<QString> gesehen;
    const QStringList teile = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& teil : teile) {
        const QString wort = teil.trimmed();
        if (wort.isEmpty())
            continue;
        // toLower() uses the full Unicode mapping and ignores the locale, so
        // "Ä" and "ä" meet regardless of the system language.
        const QString schluessel = wort.toLower();
        if (gesehen.contains(schluessel))
            continue;
        gesehen.insert(schluessel);
        ergebnis.append(wort);
    }
    return ergebnis;
}

QString schlagwoerterZusammenfuegen(const QStringList& schlagwoerter)
{
    // A keyword must not contain a comma itself, or splitting the text again would give two.
    return schlagwoerter.join(QStringLiteral(", "));
}
