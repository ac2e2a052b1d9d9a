#include "competition/punktetabellenkopf.h"

#include <QStyle>
#include <QStyleOptionHeaderV2>

#include <algorithm>
#include <cmath>
#include <limits>

PunkteTabellenKopf::PunkteTabellenKopf(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    // As a table's own headers: a click on a team's name marks its row.
    setSectionsClickable(true);
    setHighlightSections(true);
    // Every pixel of a narrow task column goes to its name; the skin's
    // other rules for headers stay.
    setStyleSheet(QStringLiteral("QHeaderView::section { padding-left: %1px; padding-right: %1px; }").arg(polster));
}

QSize PunkteTabellenKopf::sizeHint() const
{
    QSize hinweis = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) {
        // The base measures the texts as they are written; a name broken
        // onto more lines needs their height too.
        qsizetype mehr = 0;
        for (int abschnitt = 0; abschnitt < count(); ++abschnitt) {
            const QString text = model() ? model()->headerData(abschnitt, orientation()).toString() : QString();
            mehr = std::max(mehr, angezeigterText(abschnitt).count(QLatin1Char('\n')) - text.count(QLatin1Char('\n')));
        }
        QFont fett = font();
        fett.setBold(true);
        hinweis.rheight() += static_cast<int>(mehr) * QFontMetrics(fett).lineSpacing();
        return hinweis;
    }
    if (!parentWidget())
        return hinweis;
    hinweis.setWidth(breiteMitHoechstens(schmal));
    return hinweis;
}

int PunkteTabellenKopf::weiteBreite() const
{
    return breiteMitHoechstens(false);
}

int PunkteTabellenKopf::breiteMitHoechstens(bool eng) const
{
    if (!parentWidget())
        return QHeaderView::sizeHint().width();
    // Every name whole, painted bold too (the current row's).
    const int ganz = std::max(QHeaderView::sizeHint().width(), anfangsbreite(std::numeric_limits<int>::max()));
    const int hoechstens = eng ? anfangsbreite(teamnameZeichen)
                               : std::max(anfangsbreite(teamnameZeichen), parentWidget()->width() / 4);
    return std::min(ganz, hoechstens);
}

int PunkteTabellenKopf::anfangsbreite(int zeichen) const
{
    // Measured name by name: the letters of one alphabet are wider than
    // those of another, and an average would cut a wide name short.
    int breite = 0;
    const int anzahl = model() ? (orientation() == Qt::Vertical ? model()->rowCount(rootIndex())
                                                                : model()->columnCount(rootIndex()))
                               : 0;
    for (int abschnitt = 0; abschnitt < anzahl; ++abschnitt) {
        const QString name = model()->headerData(abschnitt, orientation()).toString();
        const QString anfang = name.size() <= zeichen ? name : name.left(zeichen) + QChar(0x2026);
        breite = std::max(breite, breiteFuer(anfang));
    }
    return breite;
}

void PunkteTabellenKopf::schmalSetzen(bool neu)
{
    if (neu == schmal)
        return;
    schmal = neu;
    updateGeometry();
    // The table lays its headers and its viewport out anew, once the
    // layout that asked is done.
    QMetaObject::invokeMethod(this, &QHeaderView::geometriesChanged, Qt::QueuedConnection);
}

void PunkteTabellenKopf::umbrechenSetzen(bool neu)
{
    if (neu == umbrechen)
        return;
    umbrechen = neu;
    updateGeometry();
    // The header's height follows its lines once the table lays it out.
    QMetaObject::invokeMethod(this, &QHeaderView::geometriesChanged, Qt::QueuedConnection);
}

int PunkteTabellenKopf::breiteFuer(const QString& text) const
{
    // What a section keeps beside its label: the style's margins and the
    // padding of the style sheet, measured on a section of known width.
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    constexpr int probe = 1000;
    option.rect = QRect(0, 0, probe, 40);
    option.text = text;
    const int rand = probe - style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    // Painted bold when its row or column is the current one.
    QFont schrift = font();
    schrift.setBold(true);
    // Rounded up: the painter shortens a line that is a fraction of a pixel
    // wider than its room.
    const QFontMetricsF metrik(schrift);
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, static_cast<int>(std::ceil(metrik.horizontalAdvance(zeile))));
    return breite + rand;
}

int PunkteTabellenKopf::engsteBreiteFuer(const QString& text) const
{
    return breiteFuer(text) - 2 * polster;
}

int PunkteTabellenKopf::umbrochenBreiteFuer(const QString& text) const
{
    QStringList zeilen = text.split(QLatin1Char('\n'));
    const QString name = zeilen.takeFirst();
    int beste = breiteFuer(text);
    for (qsizetype luecke = name.indexOf(QLatin1Char(' ')); luecke > 0; luecke = name.indexOf(QLatin1Char(' '), luecke + 1)) {
        const QStringList geteilt = QStringList{name.left(luecke), name.mid(luecke + 1)} + zeilen;
        beste = std::min(beste, breiteFuer(geteilt.join(QLatin1Char('\n'))));
    }
    return beste;
}

QStringList PunkteTabellenKopf::gemalteZeilen(const QString& text, const QFontMetrics& metrik, int platz, int luft) const
{
    QStringList zeilen;
    const auto passt = [&](const QString& zeile) { return metrik.horizontalAdvance(zeile) <= platz + luft; };
    const QStringList geschrieben = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < geschrieben.size(); ++i) {
        const QString& zeile = geschrieben.at(i);
        // Only a task's name (its first line) breaks between its words.
        if (!umbrechen || orientation() != Qt::Horizontal || i > 0 || passt(zeile)) {
            zeilen << zeile;
            continue;
        }
        // Onto two lines at most: the first takes the words that fit, the
        // second the rest. A first word that does not fit keeps the name on
        // one line, shortened at its end.
        const QStringList woerter = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        qsizetype erste = 0;
        QString anfang;
        while (erste < woerter.size()) {
            const QString laenger = anfang.isEmpty() ? woerter.at(erste) : anfang + QLatin1Char(' ') + woerter.at(erste);
            if (!passt(laenger))
                break;
            anfang = laenger;
            ++erste;
        }
        if (erste == 0) {
            zeilen << zeile;
            continue;
        }
        zeilen << anfang << woerter.mid(erste).join(QLatin1Char(' '));
    }
    for (QString& zeile : zeilen) {
        if (!passt(zeile))
            zeile = metrik.elidedText(zeile, Qt::ElideRight, platz);
    }
    return zeilen;
}

QString PunkteTabellenKopf::angezeigterText(int logicalIndex) const
{
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    return option.text;
}

void PunkteTabellenKopf::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (option->text.isEmpty())
        return;
    // The style would shorten the text as one line, cutting the first line
    // and losing the second; it gets lines that fit instead.
    if (auto* v2 = qstyleoption_cast<QStyleOptionHeaderV2*>(option))
        v2->textElideMode = Qt::ElideNone;
    const QRect vorher = option->rect;
    option->rect = orientation() == Qt::Horizontal ? QRect(0, 0, sectionSize(logicalIndex), height())
                                                   : QRect(0, 0, width(), sectionSize(logicalIndex));
    const int platz = style()->subElementRect(QStyle::SE_HeaderLabel, option, this).width();
    option->rect = vorher;

    // A highlighted section (the current row's team) is painted bold.
    QFont schrift = font();
    const QVariant eigene = model() ? model()->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
    if (eigene.canConvert<QFont>())
        schrift = eigene.value<QFont>().resolve(schrift);
    if (option->state & QStyle::State_On)
        schrift.setBold(true);
    // A task's line that fits only with the padding takes it: drawn
    // centred, it still lies whole inside its section. A team's name stands
    // at the left edge and keeps to its room.
    const int luft = orientation() == Qt::Horizontal ? 2 * polster : 0;
    option->text = gemalteZeilen(option->text, QFontMetrics(schrift), platz, luft).join(QLatin1Char('\n'));
}

int PunkteTabellenKopf::eigenerAnfang(const QString& name, const QStringList& alle)
{
    bool selbst = false;
    int noetig = 1;
    for (const QString& andere : alle) {
        if (andere == name && !selbst) {
            selbst = true;
            continue;
        }
        int gleich = 0;
        while (gleich < name.size() && gleich < andere.size() && name.at(gleich) == andere.at(gleich))
            ++gleich;
        noetig = std::max(noetig, gleich + 1);
    }
    // A start that ends in a blank tells nothing more than the word before
    // it: the next word's first letter is what differs.
    while (noetig < name.size() && name.at(noetig - 1).isSpace())
        ++noetig;
    return std::min(noetig, static_cast<int>(name.size()));
}
