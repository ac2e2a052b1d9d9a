/*
 * Turns appointments into tile texts, gathers those texts into tiles and the tiles into groups,
 * all before anything is measured. The steps build on one another: inhalte() makes one entry per
 * appointment in the given order, einheiten() refers to these entries by index, and gruppen()
 * refers to the tiles by number. The list of entries must therefore reach the later steps in
 * unchanged order. Nothing is kept between calls.
 */
#include "calendar/kacheleinheiten.h"

#include "app/datumstext.h"

#include "calendar/kalenderserie.h"

#include <QLocale>

#include <algorithm>

namespace {

// The time line of an appointment: weekday, date and time of the occurrence
// itself, also for a series, whose pattern alone would not tell which week
// is meant; in a day tile the time alone.
QString zeitText(const KalenderEreignisInfo& t, const KachelVorgaben& v, bool nachTag)
{
    if (nachTag)
        return t.startZeitpunkt.time().toString(QStringLiteral("HH:mm"));
    // The all-day case below cuts this text at its first " · "; section() gives the text back
    // whole if it holds none.
    QString zeit = KalenderSerie::ausZeitpunkt(t.startZeitpunkt, v.sprache, v.einstellungen.monatKuerzel);
    // All day: the date alone, as the slide and the list leave the time out.
    if (t.startZeitpunkt.time() == QTime(0, 0) && t.endeZeitpunkt.time() == QTime(0, 0))
        zeit = zeit.section(QStringLiteral(" \u00B7 "), 0, 0);
    return zeit;
}

} // namespace

QList<Kachelinhalt> Kacheleinheiten::inhalte(const QList<KalenderEreignisInfo>& ereignisse, const KachelVorgaben& v)
{
    const bool nachTag = v.einstellungen.kachelGruppierung == QLatin1String("tag");
    QList<Kachelinhalt> inhalte;
    inhalte.reserve(ereignisse.size());
    // The appointments of a day come one after the other: its heading is
    // made once.
    QDate tag;
    QString kopf;
    for (const KalenderEreignisInfo& e : ereignisse) {
        Kachelinhalt i;
        if (nachTag) {
            if (inhalte.isEmpty() || e.startZeitpunkt.date() != tag) {
                tag = e.startZeitpunkt.date();
                kopf = tageskopf(tag, v.sprache, v.einstellungen.monatKuerzel);
            }
            i.kopf = kopf;
        }
        // gruppen() compares categories exactly, so without the trimming "Chor" and "Chor " would
        // make two groups.
        i.kategorie = e.kategorie.trimmed();
        i.zeit = zeitText(e, v, nachTag);
        i.titel = e.titel;
        // The place, where it is asked for, takes lines of its own under the
        // title.
        if (v.ortZeigen)
            i.ort = e.ort.trimmed();
        if (v.beschreibungZeigen && !e.beschreibung.isEmpty())
            i.beschreibung = beschreibungAufbereiten(e.beschreibung, v.beschreibungMaxZeilen);
        inhalte << i;
    }
    return inhalte;
}

QList<Kacheleinheit> Kacheleinheiten::einheiten(const QList<Kachelinhalt>& inhalte, bool nachTag, int grenze)
{
    QList<Kacheleinheit> einheiten;
    for (int i = 0; i < inhalte.size(); ++i) {
        const QString& kopf = inhalte.at(i).kopf;
        // Only the last tile is compared, so a day that comes up again after another day gets a
        // second tile; the appointments have to arrive in order of date.
        if (!nachTag || einheiten.isEmpty() || einheiten.last().kopf != kopf) {
            Kacheleinheit e;
            e.kopf = kopf;
            // Taken before the append, so the number equals the tile's position in the list;
            // Kachelmass uses it as an index.
            e.nummer = int(einheiten.size());
            einheiten << e;
        }
        // With `grenze` 3, five appointments of one day give a tile holding three indexes and an
        // `ausgelassen` of 2.
        if (einheiten.last().termine.size() < grenze)
            einheiten.last().termine << i;
        else
            ++einheiten.last().ausgelassen;
    }
    return einheiten;
}

QList<Kachelgruppenfolge> Kacheleinheiten::gruppen(const QList<Kachelinhalt>& inhalte,
                                                   const QList<Kacheleinheit>& einheiten, bool nachKategorie)
{
    QList<Kachelgruppenfolge> gruppen;
    if (!nachKategorie) {
        if (!einheiten.isEmpty()) {
            gruppen.append({QString(), {}});
            for (const Kacheleinheit& e : einheiten)
                gruppen.last().einheiten << e.nummer;
        }
        return gruppen;
    }
    for (const Kacheleinheit& e : einheiten) {
        // A day tile goes whole into the category of its first appointment, whatever the others in
        // it have.
        const QString name = e.termine.isEmpty() ? QString() : inhalte.at(e.termine.first()).kategorie;
        // The search through the list keeps the groups in order of first appearance.
        auto it = std::find_if(gruppen.begin(), gruppen.end(),
                               [&](const Kachelgruppenfolge& g) { return g.name == name; });
        if (it == gruppen.end()) {
            gruppen.append({name, {}});
            // Appending may move the list's storage, so the iterator is taken anew.
            it = gruppen.end() - 1;
        }
        it->einheiten << e.nummer;
    }
    return gruppen;
}

QString Kacheleinheiten::beschreibungAufbereiten(const QString& beschreibung, int maxZeilen)
{
    if (maxZeilen > 0) {
        // Blank lines count towards the limit: with 3, the lines "A", "", "B", "C" become "A", "",
        // "B …".
        const QStringList zeilen = beschreibung.split(QLatin1Char('\n'));
        if (zeilen.size() > maxZeilen)
            return zeilen.mid(0, maxZeilen).join(QLatin1Char('\n')) + QStringLiteral(" \u2026");
    }
    return beschreibung;
}

QString Kacheleinheiten::tageskopf(const QDate& tag, const QString& sprache, bool monatKuerzel)
{
    if (!tag.isValid())
        return QString();
    // Without a language the application's default locale decides.
    const QLocale locale = sprache.isEmpty() ? QLocale() : QLocale(sprache);
    const QString datum = monatKuerzel ? Datumstext::tagMonatsname(tag, locale).toUpper()
                                       : Datumstext::tagMonat(tag, locale);
    return locale.dayName(tag.dayOfWeek(), QLocale::LongFormat).toUpper() + QStringLiteral(", ") + datum;
}
