#include "database/database.h"
#include "database/sqlhilfe.h"

#include "shell/oberflaecheneinstellungen.h"

#include <QSqlError>
#include <QSqlQuery>

// --- Shared steps of the settings accessors --------------------------------

std::optional<QVariant> Database::einstellungRohLesen(const char* spalte, QString* fehler)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM einstellungen WHERE id = 1").arg(QLatin1String(spalte)))) {
        fehlerSetzen(fehler, q.lastError().text());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

int Database::einstellungZahlLesen(const char* spalte, int vorgabe, QString* fehler)
{
    const auto wert = einstellungRohLesen(spalte, fehler);
    return wert ? wert->toInt() : vorgabe;
}

bool Database::einstellungSchalterLesen(const char* spalte, bool vorgabe, QString* fehler, bool nullGibtVorgabe)
{
    const auto wert = einstellungRohLesen(spalte, fehler);
    if (!wert || (nullGibtVorgabe && wert->isNull()))
        return vorgabe;
    return wert->toInt() != 0;
}

QString Database::einstellungTextLesen(const char* spalte, const QString& vorgabe, QString* fehler)
{
    const auto wert = einstellungRohLesen(spalte, fehler);
    const QString text = wert ? wert->toString() : QString();
    return text.isEmpty() ? vorgabe : text;
}

int Database::einstellungIdLesen(const char* spalte, QString* fehler)
{
    const auto wert = einstellungRohLesen(spalte, fehler);
    return (wert && !wert->isNull()) ? wert->toInt() : -1;
}

bool Database::einstellungRohSchreiben(const char* spalte, const QVariant& wert, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET %1 = :wert WHERE id = 1").arg(QLatin1String(spalte)));
    q.bindValue(QStringLiteral(":wert"), wert);
    if (q.exec())
        return true;
    fehlerSetzen(fehler, q.lastError().text());
    return false;
}

bool Database::wertImSatz(const QString& wert, std::initializer_list<const char*> erlaubt, const char* meldung,
                          QString* fehler)
{
    for (const char* zulaessig : erlaubt) {
        if (wert == QLatin1String(zulaessig))
            return true;
    }
    fehlerSetzen(fehler, QString::fromLatin1(meldung).arg(wert));
    return false;
}

bool Database::einstellungAusSatzSchreiben(const char* spalte, const QString& wert,
                                           std::initializer_list<const char*> erlaubt, const char* meldung,
                                           QString* fehler)
{
    return wertImSatz(wert, erlaubt, meldung, fehler) && einstellungRohSchreiben(spalte, wert, fehler);
}

QVariant Database::leerAlsNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant Database::getrimmtOderNull(const QString& text)
{
    return leerAlsNull(text.trimmed());
}

QVariant Database::idOderNull(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

QString Database::leerAlsVorgabe(const QString& text, const char* vorgabe)
{
    return text.isEmpty() ? QString::fromLatin1(vorgabe) : text;
}

// --- Generic reader and writer ---------------------------------------------

// The only column names the generic pair ever puts into its SQL text.
const char* Database::generischeSpalte(GenerischeEinstellung einstellung)
{
    switch (einstellung) {
    case GenerischeEinstellung::TextFlaechenanteil: return "text_flaechenanteil_prozent";
    case GenerischeEinstellung::Kompaktmodus: return "kompaktmodus";
    case GenerischeEinstellung::DauerImNamen: return "playlist_dauer_im_namen";
    case GenerischeEinstellung::LiedtextUrheberzeileAnzeigen: return "liedtext_urheberzeile_anzeigen";
    case GenerischeEinstellung::PlaylistTippsSichtbar: return "playlist_tipps_sichtbar";
    case GenerischeEinstellung::ReiterleisteLage: return "reiterleiste_lage";
    case GenerischeEinstellung::ReiterleisteDarstellung: return "reiterleiste_darstellung";
    case GenerischeEinstellung::AusgabeDesignset: return "ausgabe_designset";
    case GenerischeEinstellung::AusgabeDesignsetStimmung: return "ausgabe_designset_stimmung";
    }
    return nullptr;
}

QVariant Database::einstellungWertLesen(GenerischeEinstellung spalte, const QVariant& vorgabe)
{
    const char* name = generischeSpalte(spalte);
    const auto wert = name ? einstellungRohLesen(name, nullptr) : std::nullopt;
    return (wert && !wert->isNull()) ? *wert : vorgabe;
}

bool Database::einstellungWertSchreiben(GenerischeEinstellung spalte, const QVariant& wert, QString* fehler)
{
    const char* name = generischeSpalte(spalte);
    return name && einstellungRohSchreiben(name, wert, fehler);
}

// --- Members of the generic pair --------------------------------------------
// Their getters take `fehler` like every getter but never fill it.

int Database::einstellungTextFlaechenanteil(QString* /*fehler*/)
{
    return Oberflaecheneinstellungen::flaechenanteilBegrenzen(
        einstellungWertLesen(GenerischeEinstellung::TextFlaechenanteil, 85).toInt());
}

bool Database::einstellungTextFlaechenanteilSetzen(int prozent, QString* fehler)
{
    return einstellungWertSchreiben(GenerischeEinstellung::TextFlaechenanteil,
                                    Oberflaecheneinstellungen::flaechenanteilBegrenzen(prozent), fehler);
}

bool Database::einstellungKompaktmodus(QString* /*fehler*/)
{
    return einstellungWertLesen(GenerischeEinstellung::Kompaktmodus, 0).toInt() != 0;
}

bool Database::einstellungKompaktmodusSetzen(bool an, QString* fehler)
{
    return einstellungWertSchreiben(GenerischeEinstellung::Kompaktmodus, an ? 1 : 0, fehler);
}

bool Database::einstellungDauerImNamen(QString* /*fehler*/)
{
    return einstellungWertLesen(GenerischeEinstellung::DauerImNamen, 1).toInt() != 0;
}

bool Database::einstellungDauerImNamenSetzen(bool an, QString* fehler)
{
    return einstellungWertSchreiben(GenerischeEinstellung::DauerImNamen, an ? 1 : 0, fehler);
}

bool Database::einstellungLiedtextUrheberzeileAnzeigen(QString* /*fehler*/)
{
    return einstellungWertLesen(GenerischeEinstellung::LiedtextUrheberzeileAnzeigen, 1).toInt() != 0;
}

bool Database::einstellungLiedtextUrheberzeileAnzeigenSetzen(bool an, QString* fehler)
{
    return einstellungWertSchreiben(GenerischeEinstellung::LiedtextUrheberzeileAnzeigen, an ? 1 : 0, fehler);
}

bool Database::einstellungPlaylistTippsSichtbar(QString* /*fehler*/)
{
    return einstellungWertLesen(GenerischeEinstellung::PlaylistTippsSichtbar, 1).toInt() != 0;
}

bool Database::einstellungPlaylistTippsSichtbarSetzen(bool an, QString* fehler)
{
    return einstellungWertSchreiben(GenerischeEinstellung::PlaylistTippsSichtbar, an ? 1 : 0, fehler);
}
