#pragma once

#include "database/playlisteintrag.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

// Rules about playlist entries that playback, the playlist list and the
// playlist tab share: which entries playback skips and why, which duration an
// entry counts with, and how long a playlist runs. Pure functions without
// database access; callers pass the two module-visibility settings in.
class PlaylistLogik
{
    Q_DECLARE_TR_FUNCTIONS(PlaylistLogik)

public:
    // Durations of the media entries of a list; outline rows are only counted.
    struct Gesamtdauer
    {
        bool vollstaendig = false;   // at least one media entry, and each has a duration
        qint64 sekunden = 0;         // sum of the known durations, rounded half up
        int mitDauer = 0;
        int ohneDauer = 0;
        int gliederungszeilen = 0;   // separators and placeholders
    };

    enum class Uebersprunggrund {
        Keiner,
        KeinMedium,          // separator or placeholder
        ModulAusgeblendet,   // live source or competition while its module is hidden
    };

    static bool wirdUebersprungen(const PlaylistEintrag& eintrag, bool liveQuellenSichtbar, bool wettbewerbSichtbar);
    static Uebersprunggrund uebersprunggrund(const PlaylistEintrag& eintrag, bool liveQuellenSichtbar,
                                             bool wettbewerbSichtbar);

    // The own display time when above 0, else the natural length when above
    // 0, else 0 (none).
    static double wirksameDauer(const PlaylistEintrag& eintrag);
    // How long the entry stays on the output when it runs by its time: the
    // effective duration, for a document with a display time that time per
    // page.
    static double gespielteDauer(const PlaylistEintrag& eintrag);

    static Gesamtdauer gesamtdauer(const QList<PlaylistEintrag>& eintraege);

    // "H:MM", a started minute counting whole; hours are not capped.
    static QString stundenMinuten(qint64 sekunden);

    // A duration for the operator: under a minute in seconds ("30 s"), else
    // "H:MM h".
    static QString dauerText(qint64 sekunden);

    // The one-line total shown below the playlist.
    static QString gesamtdauerText(const Gesamtdauer& dauer);

    static bool istMedium(const PlaylistEintrag& eintrag);
};
