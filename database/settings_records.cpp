#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

// Setting groups read and written whole, one statement each, and the size
// rule of secondary lines.

namespace {

// A colour read from the row replaces the default only when Qt can parse it.
QColor farbeOder(const QVariant& wert, const QColor& vorgabe)
{
    const QColor farbe = QColor::fromString(wert.toString());
    return farbe.isValid() ? farbe : vorgabe;
}

QString zeitHintergrundTyp(const QString& typ)
{
    return (typ == QLatin1String("farbe") || typ == QLatin1String("bild")) ? typ : QStringLiteral("keiner");
}

} // namespace

bool ZusatzzeilenDarstellung::stufeIstGueltig(const QString& stufe)
{
    return stufe == QLatin1String("kleiner") || stufe == QLatin1String("gleich")
        || stufe == QLatin1String("groesser");
}

int ZusatzzeilenDarstellung::groesseBerechnen(int hauptgroesse, const QString& stufe, int minimum, int prozent)
{
    // Wide intermediate so that extreme inputs cannot overflow; every
    // realistic font size gives the same result as plain int arithmetic.
    qint64 groesse = 0;
    if (stufe == QLatin1String("gleich"))
        groesse = hauptgroesse;
    else if (stufe == QLatin1String("groesser"))
        groesse = qint64(hauptgroesse) * 4 / 3;
    else
        groesse = qint64(hauptgroesse) * prozent / 100;
    groesse = std::clamp<qint64>(groesse, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return std::max(static_cast<int>(groesse), minimum);
}

ZeitDarstellung Database::zeitDarstellung(QString* fehler)
{
    ZeitDarstellung d;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT zeit_hintergrund_typ, zeit_hintergrund_farbe, zeit_hintergrund_bild_pfad, "
                               "zeit_schriftgroesse_px, zeit_schriftart, zeit_textfarbe, zeit_warnfarbe "
                               "FROM einstellungen WHERE id = 1"))) {
        fehlerSetzen(fehler, q.lastError().text());
        return d;
    }
    if (!q.next())
        return d;
    d.hintergrundTyp = zeitHintergrundTyp(q.value(0).toString());
    d.hintergrundFarbe = farbeOder(q.value(1), d.hintergrundFarbe);
    d.hintergrundBildPfad = q.value(2).toString();
    d.schriftgroessePx = std::max(q.value(3).toInt(), 0);
    d.schriftart = q.value(4).toString();
    d.textfarbe = farbeOder(q.value(5), d.textfarbe);
    d.warnfarbe = farbeOder(q.value(6), d.warnfarbe);
    return d;
}

bool Database::zeitDarstellungSetzen(const ZeitDarstellung& d, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET zeit_hintergrund_typ = :typ, zeit_hintergrund_farbe = :farbe, "
                             "zeit_hintergrund_bild_pfad = :bild, zeit_schriftgroesse_px = :groesse, "
                             "zeit_schriftart = :schrift, zeit_textfarbe = :text, zeit_warnfarbe = :warn "
                             "WHERE id = 1"));
    q.bindValue(QStringLiteral(":typ"), zeitHintergrundTyp(d.hintergrundTyp));
    q.bindValue(QStringLiteral(":farbe"), d.hintergrundFarbe.name());
    // A null path is stored as NULL, an empty non-null one as ''.
    q.bindValue(QStringLiteral(":bild"), d.hintergrundBildPfad);
    q.bindValue(QStringLiteral(":groesse"), std::max(d.schriftgroessePx, 0));
    q.bindValue(QStringLiteral(":schrift"), nichtNull(d.schriftart));
    q.bindValue(QStringLiteral(":text"), d.textfarbe.name());
    q.bindValue(QStringLiteral(":warn"), d.warnfarbe.name());
    return ausfuehren(q, fehler);
}

ExportEinstellungen Database::exportEinstellungen(QString* fehler)
{
    ExportEinstellungen e;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT export_ordner, export_pfad_merken, export_breite, export_hoehe "
                               "FROM einstellungen WHERE id = 1"))) {
        fehlerSetzen(fehler, q.lastError().text());
        return e;
    }
    if (!q.next())
        return e;
    e.ordner = q.value(0).toString();
    e.pfadMerken = q.value(1).toInt() != 0;
    e.breite = q.value(2).toInt();
    e.hoehe = q.value(3).toInt();
    return e;
}

bool Database::exportEinstellungenSetzen(const ExportEinstellungen& e, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET export_ordner = :ordner, export_pfad_merken = :merken, "
                             "export_breite = :breite, export_hoehe = :hoehe WHERE id = 1"));
    q.bindValue(QStringLiteral(":ordner"), nichtNull(e.ordner));
    q.bindValue(QStringLiteral(":merken"), e.pfadMerken ? 1 : 0);
    q.bindValue(QStringLiteral(":breite"), e.breite);
    q.bindValue(QStringLiteral(":hoehe"), e.hoehe);
    return ausfuehren(q, fehler);
}

BauchbindeDarstellung Database::bauchbindeDarstellung(QString* fehler)
{
    BauchbindeDarstellung b;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT bauchbinde_x_prozent, bauchbinde_y_prozent, bauchbinde_breite_prozent, "
                               "bauchbinde_hoehe_prozent, bauchbinde_hg_farbe, bauchbinde_hg_deckkraft, "
                               "bauchbinde_textfarbe, bauchbinde_schriftart, bauchbinde_schriftgroesse "
                               "FROM einstellungen WHERE id = 1"))) {
        fehlerSetzen(fehler, q.lastError().text());
        return b;
    }
    if (!q.next())
        return b;
    b.xProzent = q.value(0).toInt();
    b.yProzent = q.value(1).toInt();
    b.breiteProzent = q.value(2).toInt();
    b.hoeheProzent = q.value(3).toInt();
    b.hgFarbe = q.value(4).toString();
    b.hgDeckkraft = q.value(5).toInt();
    b.textfarbe = q.value(6).toString();
    b.schriftart = q.value(7).toString();
    b.schriftgroesse = q.value(8).toInt();
    return b;
}

bool Database::bauchbindeDarstellungSetzen(const BauchbindeDarstellung& b, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE einstellungen SET bauchbinde_x_prozent = :bauchbinde_x_prozent, "
        "bauchbinde_y_prozent = :bauchbinde_y_prozent, bauchbinde_breite_prozent = :bauchbinde_breite_prozent, "
        "bauchbinde_hoehe_prozent = :bauchbinde_hoehe_prozent, bauchbinde_hg_farbe = :bauchbinde_hg_farbe, "
        "bauchbinde_hg_deckkraft = :bauchbinde_hg_deckkraft, bauchbinde_textfarbe = :bauchbinde_textfarbe, "
        "bauchbinde_schriftart = :bauchbinde_schriftart, bauchbinde_schriftgroesse = :bauchbinde_schriftgroesse "
        "WHERE id = 1"));
    q.bindValue(QStringLiteral(":bauchbinde_x_prozent"), b.xProzent);
    q.bindValue(QStringLiteral(":bauchbinde_y_prozent"), b.yProzent);
    q.bindValue(QStringLiteral(":bauchbinde_breite_prozent"), b.breiteProzent);
    q.bindValue(QStringLiteral(":bauchbinde_hoehe_prozent"), b.hoeheProzent);
    q.bindValue(QStringLiteral(":bauchbinde_hg_farbe"), nichtNull(b.hgFarbe));
    q.bindValue(QStringLiteral(":bauchbinde_hg_deckkraft"), b.hgDeckkraft);
    q.bindValue(QStringLiteral(":bauchbinde_textfarbe"), nichtNull(b.textfarbe));
    q.bindValue(QStringLiteral(":bauchbinde_schriftart"), nichtNull(b.schriftart));
    q.bindValue(QStringLiteral(":bauchbinde_schriftgroesse"), b.schriftgroesse);
    return ausfuehren(q, fehler);
}
