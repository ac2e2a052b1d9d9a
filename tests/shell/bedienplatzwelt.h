#pragma once

// What the control-window tests on a laptop with a projector share: the
// screens, the evenings they build and the readers of captions and tables.

#include "../bible/johannestestbibel.h"
#include "bible/bibelimport.h"
#include "calendar/icalparser.h"
#include "competition/punktetabellenkopf.h"
#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbnavigatorview.h"
#include "competition/wettbewerbzeilewidget.h"
#include "output/bauchbindeoverlay.h"
#include "database/liedinfo.h"
#include "media/medialibraryview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "settingswindow/einstellungendialog.h"
#include "songs/liederbucheditordialog.h"
#include "shell/beschriftungkuerzen.h"
#include "shell/modulreiterleiste.h"
#include "shell/oberflaecheneinstellungen.h"
#include "shell/statusleiste.h"
#include "shell/umbrechenderknopf.h"
#include "shell/umbrechenderschalter.h"
#include "shell/controlwindow.h"
#include "support/reiterpfeile.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"
#include "steuerzentraletestmittel.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QGlyphRun>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QToolButton>
#include <QTextDocument>
#include <QTableView>
#include <QTableWidget>
#include <QSplitter>
#include <QMouseEvent>
#include <QTabBar>
#include <QStyleOptionToolButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QListWidget>
#include <QLineEdit>
#include <QHeaderView>
#include <QHash>
#include <QAbstractItemModel>
#include <QTextLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QSplitter>
#include <algorithm>

using namespace Steuerzentraletest;

namespace {

const QString bedienschirm = QStringLiteral("LEFT");
const QString projektor = QStringLiteral("RIGHT");
// The room a window manager's frame and title bar take at most.
constexpr int rahmen = 40;

class Aufbau
{
public:
    explicit Aufbau(const QString& gespeichert = QString())
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        if (!gespeichert.isEmpty())
            QVERIFY(z.t->einstellungBildschirmGespeicherterNameSetzen(gespeichert));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
    }

    QString gewaehlt() const
    {
        QScreen* s = bildschirmBox(fenster.get())->currentData().value<QScreen*>();
        return s ? s->name() : QString();
    }

    // Makes the screen current in the box: as the program does, or as the
    // operator does (then the box reports the activation).
    void waehlen(const QString& name, bool vomBediener) const
    {
        QComboBox* box = bildschirmBox(fenster.get());
        const int index = box->findText(name, Qt::MatchStartsWith);
        box->setCurrentIndex(index);
        if (vomBediener)
            emit box->activated(index);
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
};

// Every caption the operator can read on a button, check box or choice box.
inline QList<QWidget*> beschriftete(QWidget* fenster)
{
    QList<QWidget*> ergebnis;
    const QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    for (QWidget* w : alle) {
        if (!w->isVisible())
            continue;
        if (auto* knopf = qobject_cast<QAbstractButton*>(w); knopf && !knopf->text().isEmpty()
            && (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)))
            ergebnis << w;
        else if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable() && !box->currentText().isEmpty())
            ergebnis << w;
    }
    return ergebnis;
}

inline QString volltext(const QWidget* w)
{
    if (auto* knopf = qobject_cast<const QAbstractButton*>(w))
        return knopf->text();
    return static_cast<const QComboBox*>(w)->currentText();
}

constexpr int lesbareBuchstaben = 6;

// The widgets fill their style options and size their tabs in protected
// members; a pointer to the member, taken through a class that makes it
// visible, calls them on any widget of that kind.
struct KnopfZugang : QPushButton
{
    using QPushButton::initStyleOption;
};
struct SchalterZugang : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioZugang : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct WerkzeugZugang : QToolButton
{
    using QToolButton::initStyleOption;
};
struct AuswahlZugang : QComboBox
{
    using QComboBox::initStyleOption;
};
struct LeistenZugang : QTabBar
{
    using QTabBar::tabSizeHint;
};

// The window-relative path of object names (class names where a widget has
// none), so that a finding names the widget.
inline QString pfad(const QWidget* w)
{
    QStringList teile;
    for (const QObject* o = w; o; o = o->parent()) {
        teile.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return teile.join(QLatin1Char('/'));
}

inline int buchstaben(const QString& text)
{
    return static_cast<int>(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); }));
}

inline QString ohneKuerzel(QString text)
{
    // "&&" is a real ampersand, a single "&" marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

inline bool tooltipHaelt(const QString& tooltip, const QString& text)
{
    const QString klar = Qt::mightBeRichText(tooltip) ? [&] {
        QTextDocument d;
        d.setHtml(tooltip);
        return d.toPlainText();
    }() : tooltip;
    return klar.simplified().contains(text.simplified());
}

// What one caption needs and gets.
struct Beschriftung
{
    QString wo;
    QString text;
    int breiteNoetig = 0;
    int platz = 0;
    QString tooltip;
    QString angezeigt; // what is painted; empty: worked out from the room
    QFont schrift;     // the font the caption is painted in
    // A table's headers come from the operator's data and grow in number
    // with it: there the tool tip alone may carry a name.
    bool ausDaten = false;
};

// The room the style gives the text of a button, its icon taken off; -1 for
// a widget whose caption is not text.
inline int knopfPlatz(const QAbstractButton* knopf)
{
    QStyle* stil = knopf->style();
    if (auto* druck = qobject_cast<const QPushButton*>(knopf)) {
        QStyleOptionButton option;
        void (QPushButton::*fuellen)(QStyleOptionButton*) const = &KnopfZugang::initStyleOption;
        (druck->*fuellen)(&option);
        int breite = stil->subElementRect(QStyle::SE_PushButtonContents, &option, knopf).width()
                - stil->pixelMetric(QStyle::PM_ButtonMargin, &option, knopf);
        if (!option.icon.isNull())
            breite -= option.iconSize.width() + 4;
        if (druck->menu())
            breite -= stil->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, knopf);
        return breite;
    }
    if (auto* schalter = qobject_cast<const QCheckBox*>(knopf)) {
        QStyleOptionButton option;
        void (QCheckBox::*fuellen)(QStyleOptionButton*) const = &SchalterZugang::initStyleOption;
        (schalter->*fuellen)(&option);
        int breite = stil->subElementRect(QStyle::SE_CheckBoxContents, &option, knopf).width();
        if (!option.icon.isNull())
            breite -= option.iconSize.width() + 4;
        return breite;
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(knopf)) {
        QStyleOptionButton option;
        void (QRadioButton::*fuellen)(QStyleOptionButton*) const = &RadioZugang::initStyleOption;
        (radio->*fuellen)(&option);
        int breite = stil->subElementRect(QStyle::SE_RadioButtonContents, &option, knopf).width();
        if (!option.icon.isNull())
            breite -= option.iconSize.width() + 4;
        return breite;
    }
    if (auto* werkzeug = qobject_cast<const QToolButton*>(knopf)) {
        QStyleOptionToolButton option;
        void (QToolButton::*fuellen)(QStyleOptionToolButton*) const = &WerkzeugZugang::initStyleOption;
        (werkzeug->*fuellen)(&option);
        if (option.toolButtonStyle == Qt::ToolButtonIconOnly && !option.icon.isNull())
            return -1;
        // The tool button asks for its text, icon and margins; whatever it
        // gets less than that comes off the text.
        const int fehlt = std::max(0, werkzeug->sizeHint().width() - werkzeug->width());
        return werkzeug->fontMetrics().horizontalAdvance(ohneKuerzel(werkzeug->text())) - fehlt;
    }
    return -1;
}

// Every caption of the window's visible buttons, tabs and table headers.
inline QList<Beschriftung> beschriftungen(QWidget* fenster)
{
    QList<Beschriftung> alle;
    const QList<QAbstractButton*> knoepfe = fenster->findChildren<QAbstractButton*>();
    for (QAbstractButton* knopf : knoepfe) {
        // The tab bars' scroll buttons carry arrows, not text.
        if (!knopf->isVisible() || knopf->text().isEmpty() || qobject_cast<QTabBar*>(knopf->parentWidget()))
            continue;
        const int platz = knopfPlatz(knopf);
        if (platz < 0)
            continue;
        // The skins draw the caption of a checked push button in bold.
        QFont schrift = knopf->font();
        if (qobject_cast<QPushButton*>(knopf) && knopf->isChecked())
            schrift.setBold(true);
        const QFontMetrics metrik(schrift);
        Beschriftung b;
        b.wo = pfad(knopf);
        b.text = ohneKuerzel(knopf->text());
        b.breiteNoetig = metrik.horizontalAdvance(b.text);
        b.schrift = schrift;
        b.platz = platz;
        b.tooltip = Beschriftungkuerzen::tooltipText(knopf);
        if (Beschriftungkuerzen::eingerichtet(knopf))
            b.angezeigt = Beschriftungkuerzen::angezeigterText(knopf);
        // A caption that breaks into lines needs room for its widest word;
        // its height is looked at with the texts cut at their foot.
        if (qobject_cast<UmbrechenderSchalter*>(knopf) || qobject_cast<UmbrechenderKnopf*>(knopf)) {
            b.breiteNoetig = 0;
            for (const QString& wort : b.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                b.breiteNoetig = std::max(b.breiteNoetig, metrik.horizontalAdvance(wort));
        }
        // A caption on several lines is measured line by line.
        if (b.text.contains(QLatin1Char('\n'))) {
            b.breiteNoetig = 0;
            for (const QString& zeile : b.text.split(QLatin1Char('\n')))
                b.breiteNoetig = std::max(b.breiteNoetig, metrik.horizontalAdvance(zeile));
        }
        alle << b;
    }

    const QList<QComboBox*> boxen = fenster->findChildren<QComboBox*>();
    for (QComboBox* box : boxen) {
        if (!box->isVisible() || box->isEditable() || box->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        void (QComboBox::*fuellen)(QStyleOptionComboBox*) const = &AuswahlZugang::initStyleOption;
        (box->*fuellen)(&option);
        int platz = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width()
                - 2;
        if (!option.currentIcon.isNull())
            platz -= option.iconSize.width() + 4;
        Beschriftung b;
        b.wo = pfad(box);
        b.text = box->currentText();
        b.breiteNoetig = box->fontMetrics().horizontalAdvance(b.text);
        b.schrift = box->font();
        b.platz = platz;
        b.tooltip = Beschriftungkuerzen::tooltipText(box);
        if (Beschriftungkuerzen::eingerichtet(box))
            b.angezeigt = Beschriftungkuerzen::angezeigterText(box);
        alle << b;
    }

    const QList<QTabBar*> leisten = fenster->findChildren<QTabBar*>();
    for (QTabBar* leiste : leisten) {
        if (!leiste->isVisible())
            continue;
        QSize (QTabBar::*hinweis)(int) const = &LeistenZugang::tabSizeHint;
        for (int i = 0; i < leiste->count(); ++i) {
            const QString text = ohneKuerzel(leiste->tabText(i));
            if (text.isEmpty() || !leiste->isTabVisible(i))
                continue;
            Beschriftung b;
            b.wo = pfad(leiste) + QStringLiteral("[%1]").arg(i);
            b.text = text;
            b.breiteNoetig = leiste->fontMetrics().horizontalAdvance(text);
            b.schrift = leiste->font();
            const int fehlt = std::max(0, (leiste->*hinweis)(i).width() - leiste->tabRect(i).width());
            b.platz = b.breiteNoetig - fehlt;
            b.tooltip = leiste->tabToolTip(i);
            alle << b;
        }
    }

    const QList<QHeaderView*> koepfe = fenster->findChildren<QHeaderView*>();
    for (QHeaderView* kopf : koepfe) {
        if (!kopf->isVisible() || !kopf->model())
            continue;
        const int rand = kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        const bool waagerecht = kopf->orientation() == Qt::Horizontal;
        const int anzahl = waagerecht ? kopf->model()->columnCount(kopf->rootIndex())
                                      : kopf->model()->rowCount(kopf->rootIndex());
        for (int abschnitt = 0; abschnitt < anzahl; ++abschnitt) {
            if (kopf->isSectionHidden(abschnitt) || kopf->sectionSize(abschnitt) <= 0)
                continue;
            const QString text = kopf->model()->headerData(abschnitt, kopf->orientation()).toString();
            if (text.trimmed().isEmpty())
                continue;
            QFont schrift = kopf->font();
            const QVariant eigene = kopf->model()->headerData(abschnitt, kopf->orientation(), Qt::FontRole);
            if (eigene.canConvert<QFont>())
                schrift = eigene.value<QFont>().resolve(schrift);
            const QFontMetrics metrik(schrift);
            Beschriftung b;
            b.wo = pfad(kopf) + QStringLiteral("[%1]").arg(abschnitt);
            b.text = text;
            for (const QString& zeile : text.split(QLatin1Char('\n')))
                b.breiteNoetig = std::max(b.breiteNoetig, metrik.horizontalAdvance(zeile));
            b.schrift = schrift;
            int platz = (waagerecht ? kopf->sectionSize(abschnitt) : kopf->width()) - 2 * rand;
            if (kopf->isSortIndicatorShown() && kopf->sortIndicatorSection() == abschnitt)
                platz -= kopf->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, kopf) + rand;
            b.platz = platz;
            b.tooltip = kopf->model()->headerData(abschnitt, kopf->orientation(), Qt::ToolTipRole).toString();
            b.ausDaten = true;
            alle << b;
        }
    }
    return alle;
}

// The captions shown shortened below a readable word, or shortened without
// their whole text in a tool tip (a table header: both), one line each; and
// in `gekuerzt` every shortened one.
inline QStringList unlesbare(QWidget* fenster, QStringList* gekuerzt, bool lesbarNoetig = true)
{
    QStringList funde;
    for (const Beschriftung& b : beschriftungen(fenster)) {
        if (b.breiteNoetig <= b.platz)
            continue;
        const QFontMetrics metrik(b.schrift);
        QString angezeigt = b.angezeigt;
        if (angezeigt.isEmpty()) {
            for (const QString& zeile : b.text.split(QLatin1Char('\n')))
                angezeigt += (angezeigt.isEmpty() ? QString() : QStringLiteral(" "))
                        + metrik.elidedText(zeile, Qt::ElideRight, std::max(0, b.platz));
        }
        const QString zeile = QStringLiteral("%1 | \"%2\" | \"%3\" (%4 von %5 px)")
                                      .arg(b.wo, b.text, angezeigt)
                                      .arg(b.platz)
                                      .arg(b.breiteNoetig);
        if (gekuerzt)
            *gekuerzt << zeile;
        const bool lesbar =
                !lesbarNoetig || buchstaben(angezeigt) >= std::min(lesbareBuchstaben, buchstaben(b.text));
        const bool tooltip = tooltipHaelt(b.tooltip, b.text);
        if (b.ausDaten ? !lesbar && !tooltip : !lesbar || !tooltip)
            funde << zeile;
    }
    return funde;
}

// The room a label paints its text in: its contents less its margin and
// indent (the indent only on the side the text is aligned to).
inline QRect labelTextflaeche(const QLabel* label)
{
    QRect flaeche = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                   -label->margin());
    if (label->indent() > 0) {
        if (label->alignment() & Qt::AlignLeft)
            flaeche.setLeft(flaeche.left() + label->indent());
        else if (label->alignment() & Qt::AlignRight)
            flaeche.setRight(flaeche.right() - label->indent());
    }
    return flaeche;
}

inline QString klartext(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument d;
    d.setHtml(label->text());
    return d.toPlainText();
}

// Every caption painted lower than its text (umlaut dots or descenders cut
// off), and every text cut at the side without its whole text in a tool tip:
// labels, group box titles, the placeholders of empty fields and the hint
// of an empty text area; one line each.
inline QStringList abgeschnitteneTexte(QWidget* fenster)
{
    QStringList funde;
    const auto melden = [&](const QWidget* w, const QString& text, const QString& was, int hat, int braucht) {
        funde << QStringLiteral("%1 | \"%2\" | %3 %4 von %5 px").arg(pfad(w), text, was).arg(hat).arg(braucht);
    };
    const QList<QLabel*> labels = fenster->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (!label->isVisible() || label->text().trimmed().isEmpty())
            continue;
        const QString text = klartext(label);
        const QRect flaeche = labelTextflaeche(label);
        const QFontMetrics metrik(label->font());
        int hoehe = 0;
        if (label->wordWrap()) {
            hoehe = label->heightForWidth(label->width()) - (label->height() - flaeche.height());
        } else {
            int breite = 0;
            const QStringList zeilen = text.split(QLatin1Char('\n'));
            for (const QString& zeile : zeilen)
                breite = std::max(breite, metrik.horizontalAdvance(zeile));
            hoehe = static_cast<int>(zeilen.size()) * metrik.height();
            if (breite > flaeche.width() && !tooltipHaelt(label->toolTip(), text))
                melden(label, text, QStringLiteral("breit"), flaeche.width(), breite);
        }
        if (hoehe > flaeche.height())
            melden(label, text, QStringLiteral("hoch"), flaeche.height(), hoehe);
    }

    const QList<QAbstractButton*> knoepfe = fenster->findChildren<QAbstractButton*>();
    for (QAbstractButton* knopf : knoepfe) {
        if (!knopf->isVisible() || knopf->text().isEmpty() || qobject_cast<QTabBar*>(knopf->parentWidget()))
            continue;
        const int zeilen = static_cast<int>(knopf->text().count(QLatin1Char('\n'))) + 1;
        const bool umbrechend = qobject_cast<UmbrechenderSchalter*>(knopf) || qobject_cast<UmbrechenderKnopf*>(knopf);
        const int braucht =
                umbrechend ? knopf->heightForWidth(knopf->width()) : zeilen * knopf->fontMetrics().height();
        if (knopf->height() < braucht)
            melden(knopf, knopf->text(), QStringLiteral("hoch"), knopf->height(), braucht);
    }

    const QList<QGroupBox*> gruppen = fenster->findChildren<QGroupBox*>();
    for (QGroupBox* gruppe : gruppen) {
        if (!gruppe->isVisible() || gruppe->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(gruppe);
        option.text = gruppe->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (gruppe->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.textAlignment = gruppe->alignment();
        const QRect titel =
                gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, gruppe);
        const QString text = ohneKuerzel(gruppe->title());
        const int breite = gruppe->fontMetrics().horizontalAdvance(text);
        const int platz = std::min(titel.width(), gruppe->rect().right() - titel.left());
        if (breite > platz && !tooltipHaelt(gruppe->toolTip(), text))
            melden(gruppe, text, QStringLiteral("Titel breit"), platz, breite);
    }

    const QList<QLineEdit*> felder = fenster->findChildren<QLineEdit*>();
    for (QLineEdit* feld : felder) {
        if (!feld->isVisible() || !feld->text().isEmpty() || feld->placeholderText().isEmpty())
            continue;
        // A box's own field shows the box's choice, not a hint of its own.
        if (qobject_cast<QComboBox*>(feld->parentWidget()) || qobject_cast<QAbstractSpinBox*>(feld->parentWidget()))
            continue;
        QStyleOptionFrame option;
        option.initFrom(feld);
        option.lineWidth =
                feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
        const QMargins rand = feld->textMargins();
        // The field keeps two pixels free on each side of its text.
        const int platz = feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld).width()
                - rand.left() - rand.right() - 4;
        const int breite = feld->fontMetrics().horizontalAdvance(feld->placeholderText());
        if (breite > platz && !tooltipHaelt(feld->toolTip(), feld->placeholderText()))
            melden(feld, feld->placeholderText(), QStringLiteral("Platzhalter breit"), platz, breite);
    }

    const QList<QPlainTextEdit*> flaechen = fenster->findChildren<QPlainTextEdit*>();
    for (QPlainTextEdit* flaeche : flaechen) {
        if (!flaeche->isVisible() || !flaeche->toPlainText().isEmpty() || flaeche->placeholderText().isEmpty())
            continue;
        const int rand = static_cast<int>(flaeche->document()->documentMargin());
        const QRect innen = flaeche->viewport()->rect().adjusted(rand, rand, -rand, -rand);
        const int hoehe = flaeche->fontMetrics()
                                  .boundingRect(QRect(0, 0, innen.width(), 100000), Qt::TextWordWrap,
                                                flaeche->placeholderText())
                                  .height();
        if (hoehe > innen.height() && !tooltipHaelt(flaeche->toolTip(), flaeche->placeholderText()))
            melden(flaeche, flaeche->placeholderText(), QStringLiteral("Hinweis hoch"), innen.height(), hoehe);
    }
    return funde;
}

// The scroll areas that need a horizontal scroll bar.
inline QStringList waagrechtGerollt(QWidget* fenster)
{
    QStringList funde;
    const QList<QScrollArea*> bereiche = fenster->findChildren<QScrollArea*>();
    for (QScrollArea* bereich : bereiche) {
        if (!bereich->isVisible() || !bereich->widget())
            continue;
        if (bereich->horizontalScrollBar()->maximum() > 0)
            funde << QStringLiteral("%1 | waagrecht gerollt um %2 px (Seite %3 px, Sicht %4 px, Fenster %5 px)")
                             .arg(pfad(bereich))
                             .arg(bereich->horizontalScrollBar()->maximum())
                             .arg(bereich->widget()->minimumSizeHint().width())
                             .arg(bereich->viewport()->width())
                             .arg(fenster->width());
    }
    return funde;
}

// The choices of plain choice boxes that would not show whole when chosen.
inline QStringList gekuerzteEintraege(QWidget* fenster)
{
    QStringList funde;
    const QList<QComboBox*> boxen = fenster->findChildren<QComboBox*>();
    for (QComboBox* box : boxen) {
        if (!box->isVisible() || box->isEditable())
            continue;
        QStyleOptionComboBox option;
        void (QComboBox::*fuellen)(QStyleOptionComboBox*) const = &AuswahlZugang::initStyleOption;
        (box->*fuellen)(&option);
        const int platz =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width()
                - 2 - (box->itemIcon(0).isNull() ? 0 : option.iconSize.width() + 4);
        for (int i = 0; i < box->count(); ++i) {
            const int breite = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (breite > platz)
                funde << QStringLiteral("%1 | \"%2\" | Auswahl %3 von %4 px").arg(pfad(box), box->itemText(i)).arg(platz).arg(breite);
        }
    }
    return funde;
}

using Sprache = Sprachkatalog;

// German words of the interface found in a text: its letters with umlauts
// and the words the program writes in German. Names a file gives (books,
// titles) are chosen so that they hold neither.
inline QStringList deutscheWoerter(const QString& text)
{
    static const QRegularExpression wort(QStringLiteral("[\\p{L}]+"));
    static const QStringList deutsch{
            QStringLiteral("Buch"),      QStringLiteral("Bücher"),     QStringLiteral("Büchern"),
            QStringLiteral("Kapitel"),   QStringLiteral("Vers"),       QStringLiteral("Strg"),
            QStringLiteral("Umschalt"),  QStringLiteral("Entf"),       QStringLiteral("Termin"),
            QStringLiteral("ganztägig"), QStringLiteral("übersprungen"), QStringLiteral("werden"),
            QStringLiteral("nicht"),     QStringLiteral("und"),        QStringLiteral("Datei"),
            QStringLiteral("Zeitzone"),  QStringLiteral("fehlende"),   QStringLiteral("Taste"),
            QStringLiteral("LUVO"),      QStringLiteral("UNLUVO")};
    QStringList funde;
    for (const QRegularExpressionMatch& treffer : wort.globalMatch(text)) {
        const QString w = treffer.captured();
        if (deutsch.contains(w) || w.contains(QRegularExpression(QStringLiteral("[äöüßÄÖÜ]"))))
            funde << w;
    }
    return funde;
}

// The part of the bar that its scroll buttons leave free.
inline QRect freieLeiste(QTabBar* leiste)
{
    QRect frei = leiste->rect();
    const QList<QToolButton*> knoepfe = leiste->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    for (QToolButton* knopf : knoepfe) {
        if (!knopf->isVisible() || leiste->tabAt(knopf->geometry().center()) >= 0)
            continue;
        if (knopf->geometry().center().x() > frei.center().x())
            frei.setRight(std::min(frei.right(), knopf->geometry().left() - 1));
        else
            frei.setLeft(std::max(frei.left(), knopf->geometry().right() + 1));
    }
    return frei;
}

class Gemeindeabend
{
public:
    // `lage` and `darstellung`: the stored position and look of the module
    // tab bar the window starts with.
    explicit Gemeindeabend(const QString& lage = QString(), const QString& darstellung = QString())
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        if (!lage.isEmpty())
            QVERIFY(z.t->einstellungReiterleisteSetzen(lage, darstellung));
        waechter.bildschirmAntwort = [](const QStringList& eintraege) {
            for (const QString& e : eintraege)
                if (e.startsWith(projektor))
                    return e;
            return eintraege.value(0);
        };
        fuellen();
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        bildschirmWaehlen(fenster.get(), projektor);
        reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        leiste = qobject_cast<QTabBar*>(fenster->findChild<ModulReiterLeiste*>());
    }

    // What a parish evening holds: a quiz with long task names, a songbook,
    // a Bible, notes.
    void fuellen()
    {
        WettbewerbInfo w;
        w.name = QStringLiteral("Gemeindeabend-Quiz");
        const int wettbewerb = z.t->wettbewerbErstellen(w);
        for (const QString& name : {QStringLiteral("Adler"), QStringLiteral("Bären"), QStringLiteral("Chamäleons"),
                                    QStringLiteral("Delfine"), QStringLiteral("Eichhörnchen")}) {
            WettbewerbTeamInfo team;
            team.wettbewerbId = wettbewerb;
            team.name = name;
            z.t->wettbewerbTeamErstellen(team);
        }
        const QList<QPair<QString, int>> aufgaben = {
            {QStringLiteral("Bibelquiz"), 10},         {QStringLiteral("Lieder raten"), 10},
            {QStringLiteral("Memory-Rennen"), 15},     {QStringLiteral("Pantomime"), 20},
            {QStringLiteral("Schätzfrage"), 5},        {QStringLiteral("Staffellauf"), 15}};
        for (const auto& [name, punkte] : aufgaben) {
            WettbewerbAufgabeInfo aufgabe;
            aufgabe.wettbewerbId = wettbewerb;
            aufgabe.name = name;
            aufgabe.punkte = punkte;
            z.t->wettbewerbAufgabeErstellen(aufgabe);
        }

        const int buch = z.t->liederbuchErstellen(QStringLiteral("Gemeindelieder"), QString(), QString(), true);
        const QStringList titel = {QStringLiteral("Großer Gott, wir loben dich"),
                                   QStringLiteral("Lobe den Herren, den mächtigen König der Ehren"),
                                   QStringLiteral("Befiehl du deine Wege")};
        for (int i = 0; i < titel.size(); ++i) {
            LiedInfo lied;
            lied.nummer = i + 1;
            lied.titel = titel.at(i);
            z.t->liedErstellen(buch, lied);
        }
        johannesAnlegen(z.t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("LU"), QStringLiteral("Vers "));
    }

    // The window shown with the Bible tab chosen through the bar.
    void bibelZeigen()
    {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        for (int i = 0; i < reiter->count(); ++i)
            if (reiter->widget(i)->objectName() == QStringLiteral("bibel"))
                leiste->setCurrentIndex(i);
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    QTabWidget* reiter = nullptr;
    QTabBar* leiste = nullptr;
};

// Ten teams of German and Cyrillic names, several alike in their first
// letters and one of 45 characters, and nine tasks in Russian: a quiz
// evening larger than the usual one.
const QStringList zehnTeams = {QStringLiteral("Mondscheinkinder"),
                               QStringLiteral("Bärenstarke Brüder"),
                               QStringLiteral("Звёздочки из Новосибирска"),
                               QStringLiteral("Jugendkreis der Evangelischen Kirchengemeinde"),
                               QStringLiteral("Звероловы"),
                               QStringLiteral("Glühwürmchen"),
                               QStringLiteral("Морские котики"),
                               QStringLiteral("Bärenbande"),
                               QStringLiteral("Звёздный десант"),
                               QStringLiteral("Moosgeister vom Waldrand")};
const QStringList neunAufgaben = {QStringLiteral("Библейская викторина"), QStringLiteral("Угадай песню"),
                                  QStringLiteral("Пантомима"),            QStringLiteral("Эстафета"),
                                  QStringLiteral("Вопрос на оценку"),     QStringLiteral("Кто я?"),
                                  QStringLiteral("Память"),               QStringLiteral("Рисуем притчи"),
                                  QStringLiteral("Финальный вопрос")};

// A quiz of eight teams and seven tasks (one with a long title), ready to be
// played, on the competition tab of the control window; or the ten teams and
// nine tasks above.
class Quizabend
{
public:
    explicit Quizabend(int bedienSkalierung = 100, const QString& skin = QString(), bool gross = false)
        : Quizabend(gross ? zehnTeams : achtTeams, gross ? neunAufgaben : siebenAufgaben, bedienSkalierung, skin)
    {
    }
    Quizabend(const QStringList& namen, const QStringList& aufgabenNamen, int bedienSkalierung = 100,
              const QString& skin = QString())
    {
        QVERIFY(z.t.offen());
        if (!skin.isEmpty())
            QVERIFY(z.t->einstellungErscheinungsbildSetzen(skin));
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        QVERIFY(z.t->wettbewerbBedienSkalierungSetzen(bedienSkalierung));
        WettbewerbInfo w;
        w.name = QStringLiteral("Quiz am Gemeindeabend");
        wettbewerb = z.t->wettbewerbErstellen(w);
        for (int i = 0; i < namen.size(); ++i) {
            WettbewerbTeamInfo team;
            team.wettbewerbId = wettbewerb;
            team.name = namen.at(i);
            team.reihenfolge = i;
            teams << z.t->wettbewerbTeamErstellen(team);
        }
        for (int i = 0; i < aufgabenNamen.size(); ++i) {
            WettbewerbAufgabeInfo aufgabe;
            aufgabe.wettbewerbId = wettbewerb;
            aufgabe.name = aufgabenNamen.at(i);
            aufgabe.punkte = 10 + 5 * i;
            aufgabe.reihenfolge = i;
            aufgaben << z.t->wettbewerbAufgabeErstellen(aufgabe);
        }
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
    }

    static inline const QStringList achtTeams = {QStringLiteral("Adler"),          QStringLiteral("Bären"),
                                                 QStringLiteral("Die Propheten"),  QStringLiteral("Delfine"),
                                                 QStringLiteral("Arche Noah"),     QStringLiteral("Eichhörnchen"),
                                                 QStringLiteral("Füchse"),         QStringLiteral("Glühwürmchen")};
    static inline const QStringList siebenAufgaben = {
            QStringLiteral("Bibelquiz mit Testaroma"), QStringLiteral("Lieder raten"),
            QStringLiteral("Memory-Rennen"),           QStringLiteral("Pantomime der Gleichnisse"),
            QStringLiteral("Schätzfrage"),             QStringLiteral("Staffellauf durch den Gemeindesaal"),
            QStringLiteral("Wer bin ich? Gestalten aus dem Alten und dem Neuen Testament")};

    // The window's sizes an operator meets: the smallest, as first opened
    // and maximised on the laptop, and maximised on the projector's screen.
    enum class Groesse { Kleinste, Start, Maximiert, Projektor };

    // Shows the window maximised or at its smallest size on the operator
    // screen, with the competition tab chosen.
    void zeigen(bool maximiert) { zeigen(maximiert ? Groesse::Maximiert : Groesse::Kleinste); }
    void zeigen(Groesse groesse)
    {
        const bool maximiert = groesse == Groesse::Maximiert || groesse == Groesse::Projektor;
        if (groesse == Groesse::Projektor) {
            fenster->winId();
            fenster->windowHandle()->setScreen(bildschirm(projektor));
            fenster->move(bildschirm(projektor)->geometry().topLeft());
        }
        if (maximiert) {
            fenster->showMaximized();
        } else {
            fenster->show();
            if (groesse == Groesse::Kleinste)
                fenster->resize(fenster->minimumSize());
        }
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        auto* reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        for (int i = 0; i < reiter->count(); ++i)
            if (reiter->widget(i)->objectName() == QStringLiteral("wettbewerb"))
                reiter->tabBar()->setCurrentIndex(i);
        QApplication::processEvents();
        tabelle = fenster->findChild<QTableWidget*>(QStringLiteral("punkteTabelle"));
        QVERIFY(tabelle && tabelle->isVisible());
        if (groesse == Groesse::Projektor)
            QCOMPARE(fenster->size(), bildschirm(projektor)->availableGeometry().size());
        else if (maximiert)
            QCOMPARE(fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
        else if (groesse == Groesse::Kleinste)
            QCOMPARE(fenster->size(), fenster->minimumSize());
    }

    QModelIndex zelle(int zeile, int spalte) const { return tabelle->model()->index(zeile, spalte); }

    // The scoreboard live on the projector.
    void live()
    {
        bildschirmWaehlen(fenster.get(), projektor);
        fenster->findChild<WettbewerbNavigatorView*>()->liveAnzeigen();
        ausgabe = ausgabefenster();
        QVERIFY(ausgabe && ausgabe->zeigtWettbewerb());
        seite = ausgabe->findChild<WettbewerbAnzeigeWidget*>(QStringLiteral("wettbewerbSeite"));
        QVERIFY(seite);
    }

    // A click as the operator makes it, with the rebuilt table's old buttons
    // gone afterwards as in the running program.
    void klicken(QWidget* ziel, const QPoint& wo)
    {
        QTest::mouseClick(ziel, Qt::LeftButton, {}, wo);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    void zelleKlicken(int zeile, int spalte)
    {
        tabelle->scrollTo(zelle(zeile, spalte));
        klicken(tabelle->viewport(), tabelle->visualRect(zelle(zeile, spalte)).center());
    }
    void nameKlicken(int zeile)
    {
        tabelle->scrollTo(zelle(zeile, 0));
        QHeaderView* namen = tabelle->verticalHeader();
        klicken(namen->viewport(), QPoint(namen->width() / 2, namen->sectionViewportPosition(zeile) + 4));
    }
    QPushButton* bonusKnopf(int zeile, bool plus) const
    {
        return tabelle->cellWidget(zeile, tabelle->columnCount() - 1)->findChildren<QPushButton*>().value(plus ? 1 : 0);
    }
    // Scrolls the row's bonus column into view: empty when the button then
    // lies inside the table, else where it lies.
    QString bonusKnopfAusserhalb(int zeile, bool plus)
    {
        tabelle->scrollTo(zelle(zeile, tabelle->columnCount() - 1));
        QApplication::processEvents();
        QPushButton* knopf = bonusKnopf(zeile, plus);
        const QRect r(knopf->mapTo(tabelle->viewport(), QPoint(0, 0)), knopf->size());
        if (tabelle->viewport()->rect().contains(r))
            return QString();
        return QStringLiteral("Zeile %1 %2: %3,%4 %5x%6 in %7x%8")
                .arg(zeile)
                .arg(knopf->text())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(tabelle->viewport()->width())
                .arg(tabelle->viewport()->height());
    }
    void bonusKlicken(int zeile, bool plus)
    {
        tabelle->scrollTo(zelle(zeile, tabelle->columnCount() - 1));
        QPushButton* knopf = bonusKnopf(zeile, plus);
        klicken(knopf, knopf->rect().center());
    }
    QCheckBox* sofort() const
    {
        for (QCheckBox* box : fenster->findChild<WettbewerbNavigatorView*>()->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("Sofort anzeigen"))
                return box;
        return nullptr;
    }
    QPushButton* knopf(const QString& text) const
    {
        for (QPushButton* k : fenster->findChild<WettbewerbNavigatorView*>()->findChildren<QPushButton*>())
            if (k->text() == text)
                return k;
        return nullptr;
    }
    QSpinBox* bediengroesse() const
    {
        for (QSpinBox* box : fenster->findChild<WettbewerbNavigatorView*>()->findChildren<QSpinBox*>())
            if (box->minimum() == 100 && box->maximum() == 300 && box->singleStep() == 10)
                return box;
        return nullptr;
    }
    // Left edge and width of every column, in the window's coordinates.
    QList<int> spaltenLagen() const
    {
        QList<int> lagen;
        QHeaderView* kopf = tabelle->horizontalHeader();
        for (int spalte = 0; spalte < kopf->count(); ++spalte)
            lagen << tabelle->viewport()->mapTo(fenster.get(), QPoint(kopf->sectionViewportPosition(spalte), 0)).x()
                  << kopf->sectionSize(spalte);
        return lagen;
    }

    Laufzeug z;
    DialogWaechter waechter;
    int wettbewerb = -1;
    QList<int> teams;
    QList<int> aufgaben;
    std::unique_ptr<ControlWindow> fenster;
    QTableWidget* tabelle = nullptr;
    DisplayWindow* ausgabe = nullptr;
    WettbewerbAnzeigeWidget* seite = nullptr;
};

// A laptop test begins with settings of its own and the laptop's screen as
// the primary one; a failed check ends the test case (see
// QTest::currentTestFailed).
inline void laptopTestBeginnen(const QString& name)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
    QCoreApplication::setApplicationName(name);
    QSettings().clear();
    QVERIFY(bildschirm(bedienschirm));
    QCOMPARE(bildschirm(bedienschirm)->geometry(), QRect(0, 0, 1280, 720));
    QCOMPARE(QGuiApplication::primaryScreen(), bildschirm(bedienschirm));
}

} // namespace

// Lays out a 1280 x 720 operator screen on the left and a 1920 x 1080
// projector on its right for the offscreen platform, in `ordner`.
inline void laptopMitProjektor(const QString& ordner)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
{"name": "LEFT", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
{"name": "RIGHT", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        datei.close();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
}

// Runs the test class `T` on that laptop with its projector: the main
// function of a laptop test.
template <class T>
int aufDemLaptopAusfuehren(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    laptopMitProjektor(konfiguration.path());
    QApplication app(argc, argv);
    T test;
    return QTest::qExec(&test, argc, argv);
}
