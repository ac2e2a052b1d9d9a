#include "playlist/playlistlogik.h"

#include <limits>

bool PlaylistLogik::istMedium(const PlaylistEintrag& eintrag)
{
    return eintrag.eintragsart == QLatin1String("medium");
}

PlaylistLogik::Uebersprunggrund PlaylistLogik::uebersprunggrund(const PlaylistEintrag& eintrag,
                                                                bool liveQuellenSichtbar, bool wettbewerbSichtbar)
{
    if (!istMedium(eintrag))
        return Uebersprunggrund::KeinMedium;
    if (eintrag.medientyp == Medientyp::LiveQuelle && !liveQuellenSichtbar)
        return Uebersprunggrund::ModulAusgeblendet;
    if (eintrag.medientyp == Medientyp::Wettbewerb && !wettbewerbSichtbar)
        return Uebersprunggrund::ModulAusgeblendet;
    // Entries whose content is gone are played as they are; the playlist
    // check reports them.
    return Uebersprunggrund::Keiner;
}

bool PlaylistLogik::wirdUebersprungen(const PlaylistEintrag& eintrag, bool liveQuellenSichtbar,
                                      bool wettbewerbSichtbar)
{
    return uebersprunggrund(eintrag, liveQuellenSichtbar, wettbewerbSichtbar) != Uebersprunggrund::Keiner;
}

double PlaylistLogik::wirksameDauer(const PlaylistEintrag& eintrag)
{
    if (eintrag.anzeigedauerSekunden > 0)
        return eintrag.anzeigedauerSekunden;
    if (eintrag.dauerSekunden > 0)
        return eintrag.dauerSekunden;
    return 0;
}

double PlaylistLogik::gespielteDauer(const PlaylistEintrag& eintrag)
{
    // A document's display time holds for each of its pages: the output
    // turns the page when it runs out and ends after the last one.
    if (eintrag.medientyp == Medientyp::Dokument && eintrag.anzeigedauerSekunden > 0)
        return eintrag.anzeigedauerSekunden * qMax(1, eintrag.dokumentSeitenanzahl);
    return wirksameDauer(eintrag);
}

PlaylistLogik::Gesamtdauer PlaylistLogik::gesamtdauer(const QList<PlaylistEintrag>& eintraege)
{
    Gesamtdauer g;
    double summe = 0;
    for (const PlaylistEintrag& e : eintraege) {
        if (!istMedium(e)) {
            ++g.gliederungszeilen;
            continue;
        }
        // Entries of hidden modules count like any other: the total describes
        // the playlist, not one playback of it.
        const double dauer = gespielteDauer(e);
        if (dauer > 0) {
            summe += dauer;
            ++g.mitDauer;
        } else {
            ++g.ohneDauer;
        }
    }
    // A sum beyond what the integer holds (an absurd stored time) is capped
    // instead of being cast, which would be undefined.
    const double gerundet = summe + 0.5;
    constexpr double grenze = static_cast<double>(std::numeric_limits<qint64>::max());
    g.sekunden = gerundet >= grenze ? std::numeric_limits<qint64>::max() : static_cast<qint64>(gerundet);
    g.vollstaendig = g.mitDauer + g.ohneDauer > 0 && g.ohneDauer == 0;
    return g;
}

QString PlaylistLogik::stundenMinuten(qint64 sekunden)
{
    // Rounds a started minute up; written as a division with remainder so
    // that the largest inputs do not overflow.
    const qint64 s = sekunden < 0 ? 0 : sekunden;
    const qint64 minuten = s / 60 + (s % 60 != 0 ? 1 : 0);
    return QStringLiteral("%1:%2").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

QString PlaylistLogik::dauerText(qint64 sekunden)
{
    if (sekunden < 60)
        return tr("%1 s").arg(qMax<qint64>(sekunden, 0));
    return tr("%1 h").arg(stundenMinuten(sekunden));
}

QString PlaylistLogik::gesamtdauerText(const Gesamtdauer& dauer)
{
    const int medien = dauer.mitDauer + dauer.ohneDauer;
    if (medien < 1)
        return tr("Keine abspielbaren Einträge.");
    if (dauer.vollstaendig) {
        const QString eintraege =
            dauer.mitDauer == 1 ? tr("1 Eintrag") : tr("%1 Einträge").arg(dauer.mitDauer);
        return tr("Gesamtdauer %1 (%2)").arg(dauerText(dauer.sekunden), eintraege);
    }
    if (dauer.mitDauer == 1)
        return tr("Nicht alle Medien besitzen eine Dauer – 1 von %1 ergibt %2.")
            .arg(QString::number(medien), dauerText(dauer.sekunden));
    if (dauer.mitDauer > 0)
        return tr("Nicht alle Medien besitzen eine Dauer – %1 von %2 ergeben %3.")
            .arg(QString::number(dauer.mitDauer), QString::number(medien), dauerText(dauer.sekunden));
    if (dauer.ohneDauer == 1)
        return tr("Das Medium hat keine Dauer.");
    return tr("Nicht alle Medien besitzen eine Dauer – keines der %1 Medien hat eine.").arg(dauer.ohneDauer);
}
