/*
 * Builds the style sheet of one skin by filling the ${name} placeholders of two resource
 * templates. The values gather in one hash: the skin's colours and form values, generated push
 * button rules, and the paths of symbol images, which are written to disk along the way. One pass
 * over the joined templates then puts the values in. The result is all or nothing: an unusable
 * folder, an unreadable template or a placeholder without a value ends in an empty string and an
 * error text.
 */
#include "shell/skin.h"
#include "shell/skinintern.h"

#include "app/fehlertext.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// One image to write: the placeholder that receives its path, a file name pattern whose %1 takes
// the skin id, and the finished SVG text.
struct Symbol
{
    QString platzhalter;
    QString dateimuster;
    QString inhalt;
};

// The templates put the symbol paths in double quotes, which keeps blanks,
// parentheses, apostrophes and non-ASCII letters of a folder name intact; a
// double quote or backslash in the name has to be escaped inside them.
QString alsCssText(QString pfad)
{
    // Backslashes go first: in the other order this step would double the ones that escape the
    // quotes. The name a"b\c becomes a\"b\\c.
    pfad.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    pfad.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return pfad;
}

QString verlauf(const QString& farbe)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(farbe, SkinManager::abdunkeln(farbe, 0.22));
}

QList<Symbol> symbole(const QString& hakenFarbe, const QString& pfeilFarbe)
{
    // Both arrows share this drawing; %1 takes the path, %2 the stroke colour.
    const QString pfeil = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"6\" viewBox=\"0 0 10 6\">"
        "<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1.6\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\"/></svg>");
    // The %1 in the file name patterns stays open here. stylesheet() fills it with the skin id, so
    // skins that share a folder do not overwrite each other's images.
    return {
        {QStringLiteral("haken_svg"), QStringLiteral("haken_%1.svg"),
         QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" height=\"14\" viewBox=\"0 0 14 14\">"
                        "<path d=\"M2.5 7.4 L5.6 10.4 L11.5 3.8\" fill=\"none\" stroke=\"%1\" stroke-width=\"2.2\" "
                        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>")
             .arg(hakenFarbe)},
        {QStringLiteral("punkt_svg"), QStringLiteral("punkt_%1.svg"),
         QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" height=\"14\" viewBox=\"0 0 14 14\">"
                        "<circle cx=\"7\" cy=\"7\" r=\"3.2\" fill=\"%1\"/></svg>")
             .arg(hakenFarbe)},
        {QStringLiteral("pfeil_hoch_svg"), QStringLiteral("hoch_%1.svg"),
         pfeil.arg(QStringLiteral("M1 5 L5 1 L9 5"), pfeilFarbe)},
        {QStringLiteral("pfeil_runter_svg"), QStringLiteral("runter_%1.svg"),
         pfeil.arg(QStringLiteral("M1 1 L5 5 L9 1"), pfeilFarbe)},
    };
}

} // namespace

QString SkinManager::stylesheet(const Skin& skin, const QString& symbolOrdner, QString* fehler)
{
    if (skin.id.isEmpty()) {
        fehlerSetzen(fehler, QStringLiteral("ungueltiger Skin"));
        return QString();
    }

    QHash<QString, QString> werte;
    for (auto it = skin.farben.begin(); it != skin.farben.end(); ++it)
        werte.insert(it.key(), it.value());
    // insert() replaces an existing key, so a form value wins over a colour of the same name, and
    // the entries added further down win over both.
    for (auto it = skin.form.begin(); it != skin.form.end(); ++it)
        werte.insert(it.key(), it.value());

    QStringList regeln;
    for (const auto& aktion : skin.aktionen) {
        QString ruhe = aktion.second.first;
        QString hover = aktion.second.second;
        if (skin.aktionVerlauf) {
            ruhe = verlauf(ruhe);
            hover = verlauf(hover);
        }
        regeln << QStringLiteral("QPushButton[aktion=\"%1\"] { background: %2; }").arg(aktion.first, ruhe)
               << QStringLiteral("QPushButton[aktion=\"%1\"]:hover { background: %2; }").arg(aktion.first, hover);
        // Templates use the plain colour for flat surfaces (borders, meters).
        werte.insert(QStringLiteral("aktion_") + aktion.first, aktion.second.first);
    }
    // Without any actions this is an empty text, but the key exists, so the placeholder does not
    // count as missing.
    werte.insert(QStringLiteral("aktion_regeln"), regeln.join(QLatin1Char('\n')));

    const QDir ordner(symbolOrdner);
    const QList<Symbol> liste = symbole(skin.farben.value(QStringLiteral("haken_farbe")),
                                        ersteFarbe(skin.farben.value(QStringLiteral("text_gedaempft"))));
    // A folder that is not private to this user is not written into at all.
    const bool ordnerBrauchbar = skinintern::ordnerPrivatMachen(symbolOrdner);
    for (const Symbol& symbol : liste) {
        const QString pfad = ordner.filePath(symbol.dateimuster.arg(skin.id));
        // An unusable folder fails at the first symbol, before anything is written. A later write
        // failure leaves the earlier images in place.
        if (!ordnerBrauchbar || !skinintern::symbolSchreiben(pfad, symbol.inhalt)) {
            fehlerSetzen(fehler, QStringLiteral("%1 nicht schreibbar").arg(pfad));
            return QString();
        }
        werte.insert(symbol.platzhalter, alsCssText(QDir::fromNativeSeparators(pfad)));
    }

    QString lesefehler;
    const QString basis = skinintern::ressourceLesen(QStringLiteral(":/skins/basis.qss.in"), &lesefehler);
    const QString reiter = skinintern::ressourceLesen(
        QStringLiteral(":/skins/reiter_%1.qss.in").arg(skin.reiterStil), &lesefehler);
    // An empty template counts as a failure too.
    if (basis.isEmpty() || reiter.isEmpty()) {
        fehlerSetzen(fehler, lesefehler);
        return QString();
    }
    const QString vorlage = basis + QLatin1Char('\n') + reiter;

    static const QRegularExpression platzhalterMuster(QStringLiteral("\\$\\{([a-z_]+)\\}"));
    QString ergebnis;
    ergebnis.reserve(vorlage.size() + 4096);
    QSet<QString> fehlend;
    // End of the last placeholder copied. For "a ${x} b" the loop appends "a " and the value of x,
    // sets this to 6, and the tail " b" follows after the loop. Inserted values are not searched
    // again.
    qsizetype position = 0;
    auto it = platzhalterMuster.globalMatch(vorlage);
    while (it.hasNext()) {
        const QRegularExpressionMatch treffer = it.next();
        ergebnis += QStringView(vorlage).mid(position, treffer.capturedStart() - position);
        const QString name = treffer.captured(1);
        const auto wert = werte.constFind(name);
        // Missing names are collected instead of stopping at the first, so one message lists them
        // all.
        if (wert == werte.constEnd())
            fehlend.insert(name);
        else
            ergebnis += wert.value();
        position = treffer.capturedEnd();
    }
    ergebnis += QStringView(vorlage).mid(position);

    if (!fehlend.isEmpty()) {
        QStringList namen(fehlend.begin(), fehlend.end());
        // A QSet has no fixed order; sorting keeps the message the same from run to run.
        std::sort(namen.begin(), namen.end());
        fehlerSetzen(fehler, QStringLiteral("Skin '%1': fehlende Werte %2")
                                 .arg(skin.id, namen.join(QStringLiteral(", "))));
        return QString();
    }

    // Added after the replacement, so placeholders in this text are not filled. Standing last, its
    // rules win over earlier ones of equal specificity.
    if (!skin.zusatzQss.isEmpty()) {
        ergebnis += QLatin1Char('\n') + QStringLiteral("/* -- Zusatz dieses Skins -- */") + QLatin1Char('\n')
                  + skin.zusatzQss + QLatin1Char('\n');
    }
    return ergebnis;
}
