/*
 * Reads and writes the settings row with id 1, with each column's type, bounds, default and NULL
 * handling taken from its EinstellungsSpalte entry. Single values and whole records both pass
 * through einstellungenLesen and einstellungenSchreiben, which look up the names, run one
 * statement and convert with gelesen or abzulegen. Both conversions share normiert, so the rules
 * for numbers and words stay in one place. Record access selects its columns by type and moves the
 * values through the entry's setzen and holen.
 */
#include "database/einstellungsmakros.h"
#include "database/einstellungsspalte.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// The one pair through which every settings accessor reads and writes the
// row, driven by the settings table.

namespace {

using Art = EinstellungsSpalte::Art;
using Ablage = EinstellungsSpalte::Ablage;

// Compares whole words, case included: for the set "ab|cd", "ab" matches but "a" does not. An
// empty text matches only if the set has an empty entry.
bool imSatz(const char* satz, const QString& wert) { return QString::fromLatin1(satz).split(QLatin1Char('|')).contains(wert); }

// The row of `spalte`; a name the table lacks is refused.
const EinstellungsSpalte* zeileZu(const char* spalte, QString* fehler)
{
    const EinstellungsSpalte* zeile = einstellungsSpalte(spalte);
    if (!zeile)
        fehlerSetzen(fehler, QStringLiteral("Unbekannte Einstellung: %1").arg(QLatin1String(spalte)));
    return zeile;
}

QVariant nullOder(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The rules that hold in both directions: numbers to their bounds, words to
// their set, and a row's own normalisation.
QVariant normiert(const EinstellungsSpalte& s, QVariant wert, bool schreiben)
{
    // Writing clamps in each case, reading only where the entry asks for it; otherwise a stored
    // number outside the bounds is returned as it stands.
    if (s.art == Art::Zahl && (schreiben || s.grenzenBeimLesen))
        wert = std::clamp(wert.toInt(), s.minimum, s.maximum);
    // A word outside the set silently becomes the default, but not where the entry has a message:
    // einstellungenSchreiben refuses such a word before it gets here, and reading passes it on
    // unchanged.
    if (s.art == Art::Text && s.satz && !s.meldung && !imSatz(s.satz, wert.toString()))
        wert = s.vorgabe;
    // Runs last, so its result is not checked against bounds or set again.
    return s.normieren ? s.normieren(wert) : wert;
}

// A value read from the row, as its getter's type.
QVariant gelesen(const EinstellungsSpalte& s, const QVariant& roh)
{
    // Must come before the conversions, which would turn NULL into 0, false or an empty text. The
    // default returned here does not pass through normiert.
    if (roh.isNull() && s.nullGibtVorgabe)
        return s.vorgabe;
    if (s.art == Art::Schalter)
        return roh.toInt() != 0;
    if (s.art == Art::Bytes)
        return roh.toByteArray();
    return normiert(s, s.art == Art::Zahl ? QVariant(roh.toInt()) : QVariant(roh.toString()), false);
}

// The value a setter binds.
QVariant abzulegen(const EinstellungsSpalte& s, const QVariant& wert)
{
    switch (s.art) {
    case Art::Schalter: return wert.toBool() ? 1 : 0;
    case Art::Bytes: return wert.toByteArray().isEmpty() ? QVariant() : wert.toByteArray();
    case Art::Zahl: {
        const int zahl = normiert(s, wert, true).toInt();
        // Tests the number after clamping, so the minimum decides whether NULL can arise: under
        // NegativAlsNull, without a further normalisation, -5 with minimum -1 becomes -1 and is
        // stored as NULL, while with minimum 0 it becomes 0 and is stored as 0.
        if ((s.ablage == Ablage::NegativAlsNull && zahl < 0) || (s.ablage == Ablage::NullWennNichtPositiv && zahl <= 0))
            return QVariant();
        return zahl;
    }
    case Art::Text: break;
    }
    const QString text = normiert(s, wert.toString(), true).toString();
    // Trimming comes before the test for empty: a text of spaces becomes NULL under
    // GetrimmtOderNull but is kept as it is under LeerAlsNull.
    switch (s.ablage) {
    case Ablage::LeerAlsNull: return nullOder(text);
    case Ablage::GetrimmtOderNull: return nullOder(text.trimmed());
    case Ablage::NichtNull: return nichtNull(text);
    case Ablage::GetrimmtNichtNull: return nichtNull(text.trimmed());
    case Ablage::LeerAlsVorgabe: return text.isEmpty() ? s.vorgabe : text;
    default: return text;
    }
}

// The rows tied to members of the record type `typ`.
QList<const EinstellungsSpalte*> satzZeilen(const std::type_info& typ)
{
    QList<const EinstellungsSpalte*> zeilen;
    for (const EinstellungsSpalte& zeile : einstellungsTabelle()) {
        if (zeile.datensatz && *zeile.datensatz == typ)
            zeilen << &zeile;
    }
    return zeilen;
}

} // namespace

std::optional<QVariantList> Database::einstellungenLesen(const QList<const char*>& spalten, QString* fehler)
{
    QList<const EinstellungsSpalte*> zeilen;
    QStringList namen;
    for (const char* name : spalten) {
        const EinstellungsSpalte* zeile = zeileZu(name, fehler);
        if (!zeile)
            return std::nullopt;
        zeilen << zeile;
        // Column names cannot be bound as parameters, so the statement takes them from the
        // settings table, after the lookup has succeeded, and not from the caller's text.
        namen << QLatin1String(zeile->spalte);
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM einstellungen WHERE id = 1").arg(namen.join(QStringLiteral(", "))))) {
        abfragefehler(q, fehler);
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    QVariantList werte;
    // The SELECT lists the columns in the order of `zeilen`, so index i means the same column in
    // both, and the result keeps the order the caller asked in.
    for (int i = 0; i < zeilen.size(); ++i)
        werte << gelesen(*zeilen.at(i), q.value(i));
    return werte;
}

bool Database::einstellungenSchreiben(const QList<std::pair<const char*, QVariant>>& werte, QString* fehler)
{
    // Placeholders and values grow in step, which keeps each value with its column. The statement
    // is built only after the loop, so one unknown name or refused word leaves the whole list
    // unwritten.
    QStringList zuweisungen;
    QVariantList gebunden;
    for (const auto& [name, wert] : werte) {
        const EinstellungsSpalte* zeile = zeileZu(name, fehler);
        if (!zeile)
            return false;
        // A closed set refuses before any statement runs.
        if (zeile->meldung && !imSatz(zeile->satz, wert.toString())) {
            fehlerSetzen(fehler, QString::fromLatin1(zeile->meldung).arg(wert.toString()));
            return false;
        }
        zuweisungen << QLatin1String(zeile->spalte) + QStringLiteral(" = ?");
        gebunden << abzulegen(*zeile, wert);
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET %1 WHERE id = 1").arg(zuweisungen.join(QStringLiteral(", "))));
    for (const QVariant& wert : gebunden)
        q.addBindValue(wert);
    return ausfuehren(q, fehler);
}

QVariant Database::einstellungWertLesen(const char* spalte, QString* fehler)
{
    const EinstellungsSpalte* zeile = einstellungsSpalte(spalte);
    // An entry with fehlerStill reads without reporting an error; an unknown name has no entry, so
    // its message still reaches the caller.
    const auto werte = einstellungenLesen({spalte}, zeile && zeile->fehlerStill ? nullptr : fehler);
    // A failed read yields the default, so the caller can tell it from a stored value only by
    // `fehler`.
    if (!werte)
        return zeile ? zeile->vorgabe : QVariant();
    const QVariant& wert = werte->constFirst();
    // An empty text counts as not set and gives the default, unless the entry says that empty is a
    // value of its own.
    if (zeile->art == Art::Text && !zeile->leerIstWert && wert.toString().isEmpty())
        return zeile->vorgabe;
    return wert;
}

bool Database::einstellungWertSchreiben(const char* spalte, const QVariant& wert, QString* fehler)
{
    return einstellungenSchreiben({{spalte, wert}}, fehler);
}

void Database::einstellungsSatzLesen(const std::type_info& typ, void* satz, QString* fehler)
{
    // `typ` must be the real type of the object behind `satz`: the void pointer carries none, and
    // the entries chosen here write straight into its members.
    const auto zeilen = satzZeilen(typ);
    QList<const char*> spalten;
    for (const EinstellungsSpalte* zeile : zeilen)
        spalten << zeile->spalte;
    const auto werte = einstellungenLesen(spalten, fehler);
    // After a failed read the loop does not run, and the record keeps the values it came with.
    for (qsizetype i = 0; werte && i < zeilen.size(); ++i)
        zeilen.at(i)->setzen(satz, werte->at(i));
}

bool Database::einstellungsSatzSchreiben(const std::type_info& typ, const void* satz, QString* fehler)
{
    // All members go into a single UPDATE, so a word refused for one of them keeps the others from
    // being written too.
    QList<std::pair<const char*, QVariant>> werte;
    for (const EinstellungsSpalte* zeile : satzZeilen(typ))
        werte.append({zeile->spalte, zeile->holen(satz)});
    return einstellungenSchreiben(werte, fehler);
}

// --- Interface and playlist switches ----------------------------------------

EINSTELLUNG(int, einstellungTextFlaechenanteil, "text_flaechenanteil_prozent")
EINSTELLUNG(bool, einstellungKompaktmodus, "kompaktmodus")
EINSTELLUNG(bool, einstellungDauerImNamen, "playlist_dauer_im_namen")
EINSTELLUNG(bool, einstellungLiedtextUrheberzeileAnzeigen, "liedtext_urheberzeile_anzeigen")
EINSTELLUNG(bool, einstellungPlaylistTippsSichtbar, "playlist_tipps_sichtbar")
