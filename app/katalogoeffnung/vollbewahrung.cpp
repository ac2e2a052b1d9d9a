/*
 * Decides for a backup beyond the five whether the full check's verdicts call for keeping it. A
 * question is first answered from noted verdicts, and only if those leave it open, and judging is
 * allowed, is a check run. Answers are held per path in two tables that live as long as the
 * object, so pruning many backups looks each one up once.
 */
#include "app/katalogoeffnung/vollbewahrung.h"

#include "app/sicherungsfolge.h"

Vollbewahrung::Vollbewahrung(const QStringList& neuesteZuerst, bool urteilen, const std::atomic_bool* abbrechen)
    : m_urteilen(urteilen)
    , m_abbrechen(abbrechen)
{
    for (const QString& pfad : neuesteZuerst) {
        if (!Sicherungsfolge::istGerettet(pfad))
            m_sicherungen << pfad;
    }
}

bool Vollbewahrung::behalten(const QString& pfad, bool pruefbar)
{
    const qsizetype stelle = m_sicherungen.indexOf(pfad);
    if (stelle < 0)
        return false;
    const QStringList neuere = m_sicherungen.mid(0, stelle);
    for (const QString& neuer : neuere) {
        if (vermerkt(neuer) == Urteil::Heil)
            return false;
    }
    const Urteil eigenes = vermerkt(pfad);
    // A settled verdict decides alone; an unjudged backup that cannot be the last sound one goes.
    if (eigenes != Urteil::Ungeprueft || !pruefbar)
        return eigenes == Urteil::Heil;
    // Unknown is taken as the worst: it may be the last sound one.
    if (!m_urteilen)
        return true;
    // Newest first: in a sound catalogue the first one judged passes.
    for (const QString& neuer : neuere) {
        if (beurteilt(neuer) == Urteil::Heil)
            return false;
    }
    return beurteilt(pfad) != Urteil::Fehlerhaft;
}

Vollbewahrung::Urteil Vollbewahrung::vermerkt(const QString& pfad)
{
    const auto gemerkt = m_vermerkt.constFind(pfad);
    if (gemerkt != m_vermerkt.constEnd())
        return *gemerkt;
    const Urteil urteil = Sicherungspruefung::urteil(pfad);
    m_vermerkt.insert(pfad, urteil);
    return urteil;
}

Vollbewahrung::Urteil Vollbewahrung::beurteilt(const QString& pfad)
{
    const auto gemerkt = m_beurteilt.constFind(pfad);
    if (gemerkt != m_beurteilt.constEnd())
        return *gemerkt;
    const Urteil urteil = Sicherungspruefung::beurteilen(pfad, m_abbrechen).urteil;
    m_beurteilt.insert(pfad, urteil);
    // Overwrites a held Ungeprueft, so the next question finds the new verdict without a check.
    m_vermerkt.insert(pfad, urteil);
    return urteil;
}
