/*
 * Shortens captions by painting in the widget's place. einrichten hangs an event filter on the
 * widget; on each paint it measures the caption against the room the style leaves, and either lets
 * the widget paint itself or draws it with the short text. Nothing is cached, so a new size, font
 * or text needs no notice. Painting, tool tip and the query functions share gekuerzt, where a null
 * text means that the whole caption stays.
 */
#include "shell/beschriftungkuerzen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {

const char* const eingerichtetMerkmal = "beschriftungGekuerzt";
const QChar auslassung(0x2026);

// The widgets fill their style options in protected members; a pointer to the
// member, taken through a class that makes it visible, calls them on any
// widget of that kind.
struct KnopfZugang : QPushButton
{
    using QPushButton::initStyleOption;
};
struct SchalterZugang : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct AuswahlZugang : QComboBox
{
    using QComboBox::initStyleOption;
};

enum class Art { Keine, Knopf, Schalter, Auswahl };

// A null pointer gives Keine too, as qobject_cast passes null through. An editable combo box shows
// its text in a line edit of its own, which painting the box cannot shorten.
Art artVon(const QWidget* w)
{
    if (qobject_cast<const QPushButton*>(w))
        return Art::Knopf;
    if (qobject_cast<const QCheckBox*>(w))
        return Art::Schalter;
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return box->isEditable() ? Art::Keine : Art::Auswahl;
    return Art::Keine;
}

QStyleOptionButton knopfOption(const QWidget* w, Art art)
{
    QStyleOptionButton option;
    if (art == Art::Knopf) {
        // The using declaration names the base's own member, so this is a pointer to a QPushButton
        // member and no KnopfZugang object is needed.
        void (QPushButton::*fuellen)(QStyleOptionButton*) const = &KnopfZugang::initStyleOption;
        (static_cast<const QPushButton*>(w)->*fuellen)(&option);
    } else {
        void (QCheckBox::*fuellen)(QStyleOptionButton*) const = &SchalterZugang::initStyleOption;
        (static_cast<const QCheckBox*>(w)->*fuellen)(&option);
    }
    return option;
}

QStyleOptionComboBox auswahlOption(const QComboBox* box)
{
    QStyleOptionComboBox option;
    void (QComboBox::*fuellen)(QStyleOptionComboBox*) const = &AuswahlZugang::initStyleOption;
    (box->*fuellen)(&option);
    return option;
}

// The room the style gives the text, icon taken off.
int textbreite(const QWidget* w, Art art)
{
    if (art == Art::Auswahl) {
        const QStyleOptionComboBox option = auswahlOption(static_cast<const QComboBox*>(w));
        QRect feld = w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w);
        // A field of 100 pixels with a 16 pixel icon leaves 100 - 2 - 16 - 4 = 78 for the text.
        int breite = feld.width() - 2;
        if (!option.currentIcon.isNull())
            breite -= option.iconSize.width() + 4;
        return breite;
    }
    const QStyleOptionButton option = knopfOption(w, art);
    const QRect inhalt = w->style()->subElementRect(
            art == Art::Knopf ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents, &option, w);
    int breite = inhalt.width();
    if (art == Art::Knopf) {
        // The inner margin that the button's size hint adds around its text;
        // the contents rectangle of the plain styles does not take it off.
        breite -= w->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, w);
        if (!option.icon.isNull())
            breite -= option.iconSize.width() + 4;
    }
    // Can be negative on a very narrow button; gekuerzt takes that as 0.
    return breite;
}

QString volltext(const QWidget* w, Art art)
{
    switch (art) {
    case Art::Knopf:
    case Art::Schalter:
        return static_cast<const QAbstractButton*>(w)->text();
    case Art::Auswahl:
        return static_cast<const QComboBox*>(w)->currentText();
    case Art::Keine:
        break;
    }
    return QString();
}

// The shortened caption, or a null text when the whole one fits.
QString gekuerzt(const QWidget* w, Art art)
{
    const QString text = volltext(w, art);
    // A caption of several lines stays as it is: its length as one line does not tell whether it
    // fits.
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return QString();
    const QFontMetrics metrik = w->fontMetrics();
    const int platz = textbreite(w, art);
    // A caption of 120 pixels stays whole in a room of 120 and is shortened in 119.
    if (metrik.horizontalAdvance(text) <= platz)
        return QString();
    QString kurz = metrik.elidedText(text, Qt::ElideRight, std::max(0, platz));
    // Even the ellipsis alone does not fit: it still says that text is missing.
    if (kurz.isEmpty())
        kurz = QString(auslassung);
    return kurz;
}

void malen(QWidget* w, Art art, const QString& text)
{
    QStylePainter maler(w);
    if (art == Art::Auswahl) {
        QStyleOptionComboBox option = auswahlOption(static_cast<QComboBox*>(w));
        maler.drawComplexControl(QStyle::CC_ComboBox, option);
        // Just this copy of the option gets the short text. Setting it on the widget would alter
        // its size hint and call for another paint from within a paint.
        option.currentText = text;
        maler.drawControl(QStyle::CE_ComboBoxLabel, option);
        return;
    }
    QStyleOptionButton option = knopfOption(w, art);
    option.text = text;
    maler.drawControl(art == Art::Knopf ? QStyle::CE_PushButton : QStyle::CE_CheckBox, option);
}

class Kuerzer : public QObject
{
public:
    // The widget is the parent, so the filter is deleted with it and einrichten need not keep the
    // pointer.
    explicit Kuerzer(QWidget* widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(obj);
        const Art art = artVon(w);
        if (art == Art::Keine)
            return false;
        if (e->type() == QEvent::Paint) {
            const QString kurz = gekuerzt(w, art);
            if (kurz.isNull())
                return false;
            malen(w, art, kurz);
            // True keeps the event from the widget, which would otherwise paint the full caption
            // over this one.
            return true;
        }
        // Qt sends this event even to a widget without a tool tip of its own, so the whole caption
        // can appear there too.
        if (e->type() == QEvent::ToolTip && !gekuerzt(w, art).isNull()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Beschriftungkuerzen::tooltipText(w), w);
            return true;
        }
        return false;
    }
};

} // namespace

namespace Beschriftungkuerzen {

void einrichten(QWidget* widget)
{
    if (!widget || artVon(widget) == Art::Keine || eingerichtet(widget))
        return;
    widget->setProperty(eingerichtetMerkmal, true);
    new Kuerzer(widget);
}

bool eingerichtet(const QWidget* widget)
{
    return widget && widget->property(eingerichtetMerkmal).toBool();
}

QString angezeigterText(const QWidget* widget)
{
    const Art art = artVon(widget);
    if (art == Art::Keine)
        return QString();
    const QString kurz = eingerichtet(widget) ? gekuerzt(widget, art) : QString();
    return kurz.isNull() ? volltext(widget, art) : kurz;
}

QString tooltipText(const QWidget* widget)
{
    if (!widget)
        return QString();
    const Art art = artVon(widget);
    const QString eigener = widget->toolTip();
    if (art == Art::Keine || !eingerichtet(widget) || gekuerzt(widget, art).isNull())
        return eigener;
    const QString text = volltext(widget, art);
    if (eigener.isEmpty())
        return text;
    // For the caption "Speichern" a tool tip "Speichern (Strg+S)" is enough by itself; upper and
    // lower case must agree.
    if (eigener.contains(text))
        return eigener;
    // In rich text a line break is mere white space, so the caption gets a paragraph of its own,
    // escaped so that a "<" or "&" in it is not read as markup.
    if (Qt::mightBeRichText(eigener))
        return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()) + eigener;
    return text + QLatin1Char('\n') + eigener;
}

} // namespace Beschriftungkuerzen
