#pragma once

// Shared by the playback engine and playback panel tests: a playlist in a
// fresh database with its engine and an output, and media files made at test
// time.

#include "database/wiedergabeschreiber.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlistpruefhilfe.h"
#include "support/geschrieben.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace Wiedergabetest {

inline bool bildSchreiben(const QString& pfad, const QColor& farbe)
{
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild.save(pfad, "PNG");
}

inline bool pdfSchreiben(const QString& pfad, int seiten)
{
    QPdfWriter schreiber(pfad);
    schreiber.setPageSize(QPageSize(QPageSize::A6));
    schreiber.setResolution(72);
    QPainter p;
    if (!p.begin(&schreiber))
        return false;
    for (int i = 0; i < seiten; ++i) {
        if (i > 0)
            schreiber.newPage();
        p.fillRect(p.viewport(), QColor::fromHsv(i * 100, 255, 255));
    }
    return p.end();
}

// A silent clip of one colour, made with ffmpeg; false without ffmpeg.
inline bool clipSchreiben(const QString& pfad, double sekunden)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return false;
    QProcess prozess;
    prozess.start(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                   QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("color=c=blue:size=160x120:rate=25"),
                   QStringLiteral("-t"), QString::number(sekunden), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                   QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), pfad});
    return prozess.waitForFinished(30000) && prozess.exitStatus() == QProcess::NormalExit
        && prozess.exitCode() == 0 && QFile::exists(pfad);
}

// One playlist in a fresh database with its engine and an output: the real
// window, or a stand-in that records what the engine asks of it. The engine's
// decisions are collected in `entscheidungen`.
template <class Ausgabe>
struct PlaylistUmgebung
{
    TestDatenbank t;
    SqlSonde s{t.pfad()};
    Ausgabe anzeige;
    PlaybackController controller{&t.db(), &anzeige};
    int playlist = -1;
    QStringList entscheidungen;

    PlaylistUmgebung()
    {
        playlist = t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QObject::connect(&controller, &PlaybackController::wiedergabeEntscheidung,
                         [this](const QString& text) { entscheidungen << text; });
    }

    QString datei(const QString& name) const { return QDir(t.ordner()).filePath(name); }

    // A picture medium in the library with a file of its colour.
    int bild(const QString& titel, const QColor& farbe)
    {
        const QString pfad = datei(titel + QStringLiteral(".png"));
        if (!bildSchreiben(pfad, farbe))
            return -1;
        return medium(Medientyp::Standbild, titel, pfad);
    }

    int medium(Medientyp typ, const QString& titel, const QString& pfad)
    {
        MediaObject o;
        o.medientyp = typ;
        o.titel = titel;
        o.dateipfad = pfad;
        o.thumbnailPfad = typ == Medientyp::Standbild ? pfad : QString();
        return t->medienobjektEinfuegen(o);
    }

    // A media object of a module kind with its module row.
    int virtuell(Medientyp typ, const QString& titel) { return pruefhilfe::medium(t.db(), s, typ, titel); }

    // Appends a media entry; a display time above 0 ends it by itself.
    int eintrag(int medienobjektId, double sekunden = 0)
    {
        const int id = t->playlistEintragHinzufuegen(playlist, medienobjektId);
        if (sekunden > 0)
            GESCHRIEBEN(t->playlistEintragAnzeigedauerSetzen(id, sekunden));
        return id;
    }
    int gliederung(const char* art)
    {
        return t->playlistGliederungHinzufuegen(playlist, QString::fromLatin1(art), QStringLiteral("Abschnitt"));
    }

    void schalter(bool automatisch, bool schleife)
    {
        GESCHRIEBEN(t->playlistAutomatischeWiedergabeSetzen(playlist, automatisch));
        GESCHRIEBEN(t->playlistLoopSetzen(playlist, schleife));
    }

    // Gives the engine the playlist as it is stored now.
    void laden()
    {
        if (controller.aktuellePlaylistId() == playlist)
            controller.eintraegeNeuLaden();
        else
            controller.playlistSetzen(playlist);
    }

    bool entschieden(const QString& text) const { return entscheidungen.contains(text); }

    // The engine writes its playback log on a thread of its own: a check
    // reads it once every row asked for so far is written.
    void logAbwarten() { controller.wiedergabeprotokoll()->abwarten(); }

    int offeneLogZeilen()
    {
        logAbwarten();
        return s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt();
    }
    int logZeilen(int medienobjektId)
    {
        logAbwarten();
        return s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE medienobjekt_id = %1")
                              .arg(medienobjektId))
                .toInt();
    }
};

} // namespace Wiedergabetest
