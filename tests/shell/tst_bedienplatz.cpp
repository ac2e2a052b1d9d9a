// The control window on a laptop with a projector: an operator screen of
// 1280 x 720 on the left and a 1920 x 1080 projector on its right. The window
// starts at 1200 x 700 and its minimum size fits the operator screen with a
// window frame around it; at that size every caption shows whole or ends in
// "…" with the whole text in its tool tip. At the start size and maximised,
// every module tab is chosen through the tab bar, and every visible button,
// check box, choice, tab and table header must say what it does: a caption
// the widget has to shorten keeps a readable word and its tool tip holds the
// whole text. The tab bar draws its scroll arrows and keeps the chosen tab in
// view, and the competition's points table fits the window with every column.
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
QList<QWidget*> beschriftete(QWidget* fenster)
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

QString volltext(const QWidget* w)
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
QString pfad(const QWidget* w)
{
    QStringList teile;
    for (const QObject* o = w; o; o = o->parent()) {
        teile.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return teile.join(QLatin1Char('/'));
}

int buchstaben(const QString& text)
{
    return static_cast<int>(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); }));
}

QString ohneKuerzel(QString text)
{
    // "&&" is a real ampersand, a single "&" marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

bool tooltipHaelt(const QString& tooltip, const QString& text)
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
int knopfPlatz(const QAbstractButton* knopf)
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
QList<Beschriftung> beschriftungen(QWidget* fenster)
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
QStringList unlesbare(QWidget* fenster, QStringList* gekuerzt, bool lesbarNoetig = true)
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
QRect labelTextflaeche(const QLabel* label)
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

QString klartext(const QLabel* label)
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
QStringList abgeschnitteneTexte(QWidget* fenster)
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
QStringList waagrechtGerollt(QWidget* fenster)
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
QStringList gekuerzteEintraege(QWidget* fenster)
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
QStringList deutscheWoerter(const QString& text)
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
QRect freieLeiste(QTabBar* leiste)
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

    // Shows the window maximised or at its smallest size on the operator
    // screen, with the competition tab chosen.
    void zeigen(bool maximiert)
    {
        if (maximiert) {
            fenster->showMaximized();
        } else {
            fenster->show();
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
        if (maximiert)
            QCOMPARE(fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
        else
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

} // namespace

class TstBedienplatz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_bedienplatz"));
        QSettings().clear();
        QVERIFY(bildschirm(bedienschirm));
        QCOMPARE(bildschirm(bedienschirm)->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(QGuiApplication::primaryScreen(), bildschirm(bedienschirm));
    }

    void frischerStartPasstAufDenBedienschirm()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QCOMPARE(a.fenster->size(), QSize(1200, 700));
        const QSize platz = bildschirm(bedienschirm)->geometry().size() - QSize(rahmen, rahmen);
        for (const QSize& minimum : {a.fenster->minimumSizeHint(), a.fenster->minimumSize()}) {
            QVERIFY2(minimum.width() <= platz.width() && minimum.height() <= platz.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        }
        // The library tab is not the current one at the start; its minimum
        // counts all the same.
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.fenster->findChild<MediaLibraryView*>());
        QTest::qWait(20);
        QVERIFY(a.fenster->minimumSizeHint().width() <= platz.width());
    }

    void beschriftungenGanzOderGekuerzt_data()
    {
        QTest::addColumn<bool>("kleinsteGroesse");
        QTest::newRow("1200 x 700") << false;
        QTest::newRow("kleinste Größe") << true;
    }

    void beschriftungenGanzOderGekuerzt()
    {
        QFETCH(bool, kleinsteGroesse);
        Aufbau a;
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.fenster->findChild<MediaLibraryView*>());
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (kleinsteGroesse)
            a.fenster->resize(a.fenster->minimumSize());
        QTest::qWait(50);

        const QList<QWidget*> widgets = beschriftete(a.fenster.get());
        // The panel, the playlist tab, the common buttons and the library.
        QVERIFY(widgets.size() > 20);
        int gekuerzt = 0;
        for (QWidget* w : widgets) {
            const QString text = volltext(w);
            const QString name = QStringLiteral("%1 \"%2\" (%3 von %4 px)")
                                         .arg(QString::fromLatin1(w->metaObject()->className()), text)
                                         .arg(w->width())
                                         .arg(w->sizeHint().width());
            // A caption that breaks into lines is not shortened.
            if (w->width() >= w->sizeHint().width() || qobject_cast<UmbrechenderSchalter*>(w)
                || qobject_cast<UmbrechenderKnopf*>(w))
                continue;
            ++gekuerzt;
            QVERIFY2(Beschriftungkuerzen::eingerichtet(w), qPrintable(name));
            const QString angezeigt = Beschriftungkuerzen::angezeigterText(w);
            QVERIFY2(angezeigt == text || angezeigt.endsWith(QChar(0x2026)), qPrintable(name));
            QVERIFY2(text.startsWith(angezeigt.chopped(angezeigt == text ? 0 : 1)), qPrintable(name));
            QVERIFY2(w->fontMetrics().horizontalAdvance(angezeigt) <= w->width(), qPrintable(name));
            if (angezeigt != text)
                QVERIFY2(Beschriftungkuerzen::tooltipText(w).contains(text), qPrintable(name));
        }
        // At the smallest size some captions have to give way.
        if (kleinsteGroesse)
            QVERIFY(gekuerzt > 0);
        // The preview of the playback panel keeps its box, and the panel
        // gets at least the height it asks for.
        // Other tabs name their own widgets alike: look inside the panel.
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        QVERIFY(panel);
        auto* vorschau = panel->findChild<QLabel*>(QStringLiteral("vorschauBild"));
        QCOMPARE(vorschau->size(), QSize(220, 165));
        QVERIFY(vorschau->geometry().bottom() < panel->findChild<QLabel*>(QStringLiteral("aktuellLabel"))->y());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("hinweisLabel"))->geometry().bottom()
                < panel->findChild<QPushButton*>(QStringLiteral("zurueckButton"))->y());
        QVERIFY2(panel->height() >= panel->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 von %2").arg(panel->height()).arg(panel->minimumSizeHint().height())));
    }

    // The notes panel at the foot of the playback column is usable at the
    // start size: its tabs and a few lines of text are on screen, and the
    // controls above it keep their full height.
    void notizenSindBeiStartgroesseSichtbar()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTest::qWait(50);
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        auto* notizen = panel->findChild<QTabWidget*>(QStringLiteral("flextextReiter"));
        QVERIFY(notizen);
        auto* uhr = panel->findChild<QLabel*>(QStringLiteral("uhr"));
        const QRect notizFlaeche(notizen->mapTo(panel, QPoint(0, 0)), notizen->size());
        QVERIFY(notizen->isVisible());
        QVERIFY(uhr->geometry().bottom() < notizFlaeche.top());
        QVERIFY(notizFlaeche.bottom() < panel->height());
        auto* editor = notizen->currentWidget()->findChild<QPlainTextEdit*>();
        QVERIFY(editor);
        QVERIFY2(editor->height() >= 3 * editor->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 px").arg(editor->height())));
        QVERIFY(uhr->height() >= uhr->sizeHint().height());
    }

    // Every text of the landed buttons, the symbols of their other states
    // included, is drawn with real glyphs (no empty boxes) in the font the
    // buttons use, its fallbacks included: the symbol font of the package
    // list has to be installed.
    void symboleHabenGlyphen()
    {
        Aufbau a;
        QStringList texte = {QStringLiteral("\u23F8"), QStringLiteral("\U0001F501"), QStringLiteral("\U0001F502"),
                             QStringLiteral("\u23F9"), QStringLiteral("\U0001F4BE")};
        const QList<QAbstractButton*> knoepfe = a.fenster->findChildren<QAbstractButton*>();
        for (QAbstractButton* knopf : knoepfe) {
            if (!knopf->text().isEmpty())
                texte << knopf->text();
        }
        QVERIFY(texte.size() > 30);
        const QFont schrift = knoepfe.first()->font();
        for (const QString& text : std::as_const(texte)) {
            QTextLayout satz(text, schrift);
            satz.beginLayout();
            satz.createLine();
            satz.endLayout();
            const QList<QGlyphRun> laeufe = satz.glyphRuns();
            QVERIFY(!laeufe.isEmpty());
            for (const QGlyphRun& lauf : laeufe) {
                const QList<quint32> glyphen = lauf.glyphIndexes();
                QVERIFY2(!glyphen.contains(0u), qPrintable(QStringLiteral("%1 (Schrift %2)").arg(text, lauf.rawFont().familyName())));
            }
        }
    }

    // A first start ("speichern", nothing stored yet) on two screens asks for
    // the target screen, so that the first F7 does not land on the
    // operator's own monitor.
    void ersterStartFragtNachDemZielbildschirm()
    {
        Aufbau a;
        a.waechter.bildschirmAntwort = [](const QStringList& eintraege) { return eintraege.value(1); };
        // Not while the window is still hidden (behind the splash screen).
        QTest::qWait(50);
        QVERIFY(a.waechter.fragen.isEmpty());
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTRY_COMPARE(a.waechter.fragen.size(), 1);
        QCOMPARE(a.waechter.eintraege, (QStringList{QStringLiteral("LEFT (1280x720)"), QStringLiteral("RIGHT (1920x1080)")}));
        QCOMPARE(a.gewaehlt(), projektor);
        QVERIFY(!ausgabefenster()->isVisible());

        // The first go-live lands on the projector and is remembered.
        schalter(a.fenster.get(), QStringLiteral("luvo"))->click();
        QVERIFY(ausgabefenster()->isVisible());
        QCOMPARE(ausgabefenster()->screen(), bildschirm(projektor));
        QCOMPARE(a.z.t->einstellungBildschirmGespeicherterName(), projektor);
    }

    // Screens came or went (a projector switched on after the start): the
    // stored screen is chosen once it is there, unless the operator chose a
    // screen in this run.
    void zielbildschirmNachBildschirmwechsel_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("bedienerWaehltLinks");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("gespeicherter Beamer kommt dazu") << projektor << false << projektor;
        QTest::newRow("Wahl des Bedieners bleibt") << projektor << true << bedienschirm;
        QTest::newRow("gespeicherter Bildschirm fehlt weiter") << QStringLiteral("WEG") << false << bedienschirm;
    }

    void zielbildschirmNachBildschirmwechsel()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, bedienerWaehltLinks);
        QFETCH(QString, erwartet);
        Aufbau a(gespeichert);
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTest::qWait(50);
        QVERIFY(a.waechter.fragen.isEmpty());
        // As after a start without the projector: the program chose the
        // first screen.
        a.waehlen(bedienschirm, bedienerWaehltLinks);
        emit a.z.anzeigen.bildschirmeGeaendert();
        QCOMPARE(a.gewaehlt(), erwartet);
        QVERIFY(!ausgabefenster()->isVisible());
    }

    // A click on the projector's picture leaves the keyboard with the
    // operator: F8 still releases the output.
    void klickAufDenBeamerBehaeltDieTastatur()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), a.fenster.get());
        a.fenster->onLuvoAngefordert(bildschirm(projektor));
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        QTRY_COMPARE(QApplication::activeWindow(), a.fenster.get());

        QTest::mouseClick(ausgabe, Qt::LeftButton, {}, ausgabe->rect().center());
        // What a window system may do on that click; the output refuses it.
        ausgabe->activateWindow();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), a.fenster.get());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), a.fenster.get());

        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F8);
        QTRY_VERIFY(!ausgabe->isVisible());
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
    }

    // The window manager's close request on the live output (Alt+F4 there)
    // releases it as UNLUVO does: status and playback log never claim a live
    // output that is gone.
    void schliessenDerAusgabeGibtFrei()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("rot.png"));
        QImage bild(320, 180, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(pfad));
        const MediaObject objekt = a.z.t->medienobjektLaden(a.z.importer.importiereDatei(pfad));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        auto* box = bildschirmBox(a.fenster.get());
        box->setCurrentIndex(box->findText(projektor, Qt::MatchStartsWith));
        a.fenster->onMedienobjektAktiviert(objekt, Wiedergabeherkunft::Bibliothek);
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe->isVisible());
        QCOMPARE(ausgabe->screen(), bildschirm(projektor));
        QCOMPARE(SqlSonde(a.z.t.pfad()).wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 1);

        QVERIFY(ausgabe->close());
        QVERIFY(!ausgabe->isVisible());
        QVERIFY(!ausgabe->windowState().testFlag(Qt::WindowFullScreen));
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
        QCOMPARE(SqlSonde(a.z.t.pfad()).wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 0);
        QVERIFY(schalter(a.fenster.get(), QStringLiteral("luvo"))->isEnabled()
                || !schalter(a.fenster.get(), QStringLiteral("luvo"))->property("ein").toBool());
    }

    void jederReiterLesbar_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("Startgröße") << false;
        QTest::newRow("maximiert") << true;
    }
    void jederReiterLesbar()
    {
        QFETCH(bool, maximiert);
        reiterDurchgehen(maximiert, false);
    }
    // Every module tab in each language of the interface, maximised on the
    // laptop screen and at the window's smallest size.
    void jederReiterInJederSpracheLesbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("maximiert");
        for (const char* code : {"de", "en", "ru"}) {
            QTest::addRow("%s maximiert", code) << QString::fromLatin1(code) << true;
            QTest::addRow("%s kleinste Größe", code) << QString::fromLatin1(code) << false;
        }
    }
    void jederReiterInJederSpracheLesbar()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        reiterDurchgehen(maximiert, true);
    }

private:
    // Chooses every module tab through the bar and every page of its inner
    // tab widgets, and looks at every caption. `genau`: the window not
    // maximised stands at its smallest size instead of the start size, and
    // no text may be cut at its foot or its side.
    void reiterDurchgehen(bool maximiert, bool genau)
    {
        Gemeindeabend a;
        QVERIFY(a.reiter && a.leiste);
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (!maximiert && genau)
            a.fenster->resize(a.fenster->minimumSize());
        QApplication::processEvents();
        const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(bildschirm.contains(a.fenster->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(a.fenster->x())
                                    .arg(a.fenster->y())
                                    .arg(a.fenster->width())
                                    .arg(a.fenster->height())));
        if (maximiert)
            QCOMPARE(a.fenster->size(), bildschirm.size());

        QStringList funde;
        QStringList gekuerzt;
        bool pfeileGesehen = false;
        for (int i = 0; i < a.leiste->count(); ++i) {
            a.leiste->setCurrentIndex(i);
            QApplication::processEvents();
            const QString modul = a.reiter->widget(i)->objectName();
            QCOMPARE(a.reiter->currentIndex(), i);

            // The chosen tab stays in view, also after the window is painted.
            a.fenster->grab();
            QApplication::processEvents();
            const QRect frei = freieLeiste(a.leiste);
            QVERIFY2(frei.contains(a.leiste->tabRect(i)), qPrintable(modul));

            for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
                const int punkte = pfeilPunkte(a.leiste, name);
                if (punkte >= 0) {
                    QVERIFY2(punkte >= 6, qPrintable(QStringLiteral("%1 bei %2: %3").arg(name, modul).arg(punkte)));
                    pfeileGesehen = true;
                }
            }

            // Every inner tab widget of the module shows each of its pages.
            // At the smallest size a caption may keep less than a word when
            // its tool tip holds it whole.
            const bool lesbarNoetig = maximiert || !genau;
            const auto seitenDurchgehen = [&](const QString& wo) {
                funde << unlesbare(a.fenster.get(), &gekuerzt, lesbarNoetig)
                                 .replaceInStrings(QRegularExpression("^"), wo + ": ");
                if (genau)
                    funde << abgeschnitteneTexte(a.fenster.get())
                                     .replaceInStrings(QRegularExpression("^"), wo + ": ");
            };
            seitenDurchgehen(modul);
            // The competition's strip with its teams and tasks, opened in
            // the maximised window.
            if (auto* listenKnopf = a.reiter->widget(i)->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
                maximiert && listenKnopf && listenKnopf->isVisible() && !listenKnopf->isChecked()) {
                listenKnopf->click();
                QApplication::processEvents();
                seitenDurchgehen(modul + QStringLiteral("/Teams und Aufgaben"));
                listenKnopf->click();
                QApplication::processEvents();
            }
            const QList<QTabWidget*> innere = a.reiter->widget(i)->findChildren<QTabWidget*>();
            for (QTabWidget* innen : innere) {
                if (!innen->isVisible())
                    continue;
                const int vorher = innen->currentIndex();
                for (int j = 0; j < innen->count(); ++j) {
                    innen->setCurrentIndex(j);
                    QApplication::processEvents();
                    seitenDurchgehen(modul + QLatin1Char('/') + innen->tabText(j));
                }
                innen->setCurrentIndex(vorher);
            }
        }
        gekuerzt.removeDuplicates();
        funde.removeDuplicates();
        // Shortened captions that keep a word and tell the rest in their
        // tool tip are allowed; the list helps when a change makes room
        // scarcer.
        for (const QString& zeile : std::as_const(gekuerzt))
            qInfo().noquote() << "gekürzt:" << zeile;
        for (const QString& zeile : std::as_const(funde))
            qInfo().noquote() << "Fund:" << zeile;
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
        // All ten modules fit the bar beside the two columns: no arrows.
        QVERIFY(!pfeileGesehen);
    }

private slots:

    // The Bible's full-text search gives its hits the room and says how many
    // there are.
    void bibelsucheMitAnzahl()
    {
        Gemeindeabend a;
        a.bibelZeigen();
        auto* feld = a.fenster->findChild<QLineEdit*>(QStringLiteral("volltextFeld"));
        QVERIFY(feld && feld->isVisible());
        feld->setText(QStringLiteral("Vers"));
        emit feld->returnPressed();
        QApplication::processEvents();
        auto* treffer = a.fenster->findChild<QListWidget*>(QStringLiteral("versSuchergebnisListe"));
        auto* anzahl = a.fenster->findChild<QLabel*>(QStringLiteral("suchergebnisLabel"));
        QVERIFY(treffer && treffer->isVisible() && anzahl && anzahl->isVisible());
        // Four chapters of 10, 10, 36 and 20 verses.
        QCOMPARE(treffer->count(), 76);
        QCOMPARE(anzahl->text(), QStringLiteral("Suchergebnisse: 76"));
        const int zeilen = treffer->viewport()->height() / treffer->sizeHintForRow(0);
        QVERIFY2(zeilen >= 6, qPrintable(QString::number(zeilen)));
        // The verses stay in view beside the hits.
        QVERIFY(a.fenster->findChild<QListWidget*>(QStringLiteral("versListe"))->viewport()->height()
                >= 3 * treffer->sizeHintForRow(0));

        feld->setText(QStringLiteral("gibt es nicht"));
        emit feld->returnPressed();
        QCOMPARE(anzahl->text(), QStringLiteral("Suchergebnisse: 0"));
    }

    // The settings window on the same screen: every page, as the menu
    // opens it.
    void einstellungsseitenLesbar_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void einstellungsseitenLesbar()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        Gemeindeabend a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        EinstellungenDialog dialog(&a.z.t.db(), a.fenster.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()));
        QStringList funde;
        QStringList gekuerzt;
        int seiten = 0;
        for (int r = EinstellungenDialog::Allgemein; r <= EinstellungenDialog::BibliothekUndDaten; ++r) {
            const auto reiter = static_cast<EinstellungenDialog::Reiter>(r);
            // A page the program does not have yet is left out.
            if (!dialog.reiterAnzeigen(reiter))
                continue;
            QApplication::processEvents();
            ++seiten;
            const QString seite = EinstellungenDialog::reiterName(reiter);
            funde << unlesbare(&dialog, &gekuerzt).replaceInStrings(QRegularExpression("^"), seite + ": ");
            // The page fits the window: nothing to scroll sideways, no
            // caption cut at its foot or side.
            funde << waagrechtGerollt(&dialog).replaceInStrings(QRegularExpression("^"), seite + ": ");
            funde << gekuerzteEintraege(&dialog).replaceInStrings(QRegularExpression("^"), seite + ": ");
            funde << abgeschnitteneTexte(&dialog).replaceInStrings(QRegularExpression("^"), seite + ": ");
        }
        QVERIFY(seiten >= 10);
        funde.removeDuplicates();
        gekuerzt.removeDuplicates();
        for (const QString& zeile : std::as_const(gekuerzt))
            qInfo().noquote() << "gekürzt:" << zeile;
        for (const QString& zeile : std::as_const(funde))
            qInfo().noquote() << "Fund:" << zeile;
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // In the English interface the operator reads no German: not in the
    // Bible tab's captions, not in the key table, not in what the Bible and
    // iCalendar imports report. Words taken from the files themselves (book
    // names, titles) stay as the files give them.
    void englischOhneDeutsch()
    {
        Sprache katalog(QStringLiteral("en"));
        QStringList funde;
        const auto pruefen = [&funde](const QString& wo, const QString& text) {
            for (const QString& wort : deutscheWoerter(text))
                funde << QStringLiteral("%1: \"%2\" in \"%3\"").arg(wo, wort, text);
        };

        Gemeindeabend a;
        a.bibelZeigen();
        QWidget* bibel = a.reiter->currentWidget();
        QCOMPARE(bibel->objectName(), QStringLiteral("bibel"));
        QApplication::processEvents();
        int beschriftungen = 0;
        for (const QLabel* l : bibel->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                pruefen(QStringLiteral("Bibel"), l->text());
                ++beschriftungen;
            }
        }
        for (const QAbstractButton* k : bibel->findChildren<QAbstractButton*>())
            if (k->isVisible())
                pruefen(QStringLiteral("Bibel"), k->text());
        QVERIFY(beschriftungen >= 3);

        EinstellungenDialog dialog(&a.z.t.db(), a.fenster.get());
        QVERIFY(dialog.reiterAnzeigen(EinstellungenDialog::Tastenkombinationen));
        const auto* tasten = dialog.findChild<QTableWidget*>(QStringLiteral("tastenTabelle"));
        QVERIFY(tasten);
        QStringList tastenTexte;
        for (int z = 0; z < tasten->rowCount(); ++z)
            for (int sp = 0; sp < tasten->columnCount(); ++sp)
                if (const QTableWidgetItem* zelle = tasten->item(z, sp))
                    tastenTexte << zelle->text();
        QVERIFY(tastenTexte.contains(QStringLiteral("Ctrl+Q")));
        for (const QString& text : std::as_const(tastenTexte))
            pruefen(QStringLiteral("Tasten"), text);

        // A Bible of one book, two beyond the 66 and a verse in two parts.
        QTemporaryDir ordner;
        const QString zefania = QDir(ordner.path()).filePath(QStringLiteral("bibel.xml"));
        QFile datei(zefania);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(R"(<?xml version="1.0" encoding="utf-8"?><XMLBIBLE><BIBLEBOOK bnumber="1" bname="Genesis">)"
                    R"(<CHAPTER cnumber="2"><VERS vnumber="4">Part one</VERS><VERS vnumber="4">part two</VERS>)"
                    R"(</CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber="67" bname="Judith"><CHAPTER cnumber="1">)"
                    R"(<VERS vnumber="1">x</VERS></CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber="68"><CHAPTER cnumber="1">)"
                    R"(<VERS vnumber="1">x</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>)");
        datei.close();
        const BibelImportErgebnis bibelImport = bibelImportieren(a.z.t.db(), zefania);
        QVERIFY(bibelImport.werkId >= 0);
        QVERIFY2(bibelImport.meldung.contains(QStringLiteral("Judith, Book 68")), qPrintable(bibelImport.meldung));
        pruefen(QStringLiteral("Bibelimport"), bibelImport.meldung);
        pruefen(QStringLiteral("Bibelimport"), bibelImportieren(a.z.t.db(), ordner.path() + QStringLiteral("/fehlt.xml")).meldung);

        const IcalDatei kalender = IcalParser::ausTextLesen(QStringLiteral(
                "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1@x\r\nSUMMARY:Advent\r\nDTSTART;VALUE=DATE:20261206\r\n"
                "DTEND;VALUE=DATE:20261207\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:2@x\r\nSUMMARY:Vesper\r\n"
                "DTSTART;TZID=Mond/Basis:20261206T180000\r\nDTEND;TZID=Mond/Basis:20261206T190000\r\nEND:VEVENT\r\n"
                "BEGIN:VEVENT\r\nSUMMARY:Ohne\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
        QCOMPARE(kalender.uebersprungen.size(), 3);
        for (const QString& zeile : kalender.uebersprungen)
            pruefen(QStringLiteral("Kalenderimport"), zeile);
        pruefen(QStringLiteral("Kalenderimport"), IcalParser::ausTextLesen(QStringLiteral("kein Kalender")).fehler);
        pruefen(QStringLiteral("Kalenderimport"), IcalParser::ausTextLesen(QStringLiteral("BEGIN:VCALENDAR\r\n")).fehler);

        // The song editor's hint and the example in its empty text field.
        const int liederbuch = a.z.t->liederbuecherLaden().value(0).id;
        LiederbuchEditorDialog editor(&a.z.t.db(), liederbuch, -1, a.fenster.get());
        int editorTexte = 0;
        for (const QLabel* l : editor.findChildren<QLabel*>()) {
            pruefen(QStringLiteral("Lied-Editor"), l->text());
            ++editorTexte;
        }
        for (const QPlainTextEdit* feld : editor.findChildren<QPlainTextEdit*>()) {
            QVERIFY(feld->placeholderText().startsWith(QStringLiteral("Verse 1\n")));
            pruefen(QStringLiteral("Lied-Editor"), feld->placeholderText());
            ++editorTexte;
        }
        QVERIFY(editorTexte >= 3);

        // The playlist tab's time window says what it does.
        auto* zeitfenster = a.fenster->findChild<QLabel*>(QStringLiteral("zeitfensterHinweis"));
        QVERIFY(zeitfenster);
        QVERIFY(zeitfenster->text().contains(QStringLiteral("no effect on playback")));

        funde.removeDuplicates();
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // The module tab bar stands still for the operator: after "Übernehmen"
    // and "OK" in the settings the chosen module is still in the bar's free
    // part, and a click on a tab in view does not move the row, so the next
    // click at a remembered place hits the tab it meant.
    void reiterleisteBleibtStehen()
    {
        // Names without symbols do not fit the bar even closed up: it scrolls.
        Gemeindeabend a;
        QVERIFY(a.z.t->einstellungReiterleisteSetzen(QStringLiteral("oben"), QStringLiteral("nur_text")));
        a.waechter.sonstigerDialog = [](QWidget* w) {
            auto* dialog = qobject_cast<EinstellungenDialog*>(w);
            QVERIFY(dialog);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        a.fenster->einstellungenOeffnen(std::nullopt);
        a.waechter.sonstigerDialog = nullptr;
        a.fenster->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QApplication::processEvents();
        auto* vor = a.leiste->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
        QVERIFY(vor && vor->isVisible());
        // Scrolled to the end with the arrow, then the last tab chosen.
        while (vor->isEnabled())
            vor->click();
        const int letzter = a.leiste->count() - 1;
        const QRect vorKlick = a.leiste->tabRect(letzter);
        QVERIFY(freieLeiste(a.leiste).contains(vorKlick));
        QTest::mouseClick(a.leiste, Qt::LeftButton, {}, vorKlick.center());
        QCOMPARE(a.leiste->currentIndex(), letzter);
        QCOMPARE(a.leiste->tabRect(letzter), vorKlick);
        // Its neighbour, in view too, is one click away at its old place.
        const QRect nachbar = a.leiste->tabRect(letzter - 1);
        QVERIFY(freieLeiste(a.leiste).contains(nachbar));
        QTest::mouseClick(a.leiste, Qt::LeftButton, {}, nachbar.center());
        QCOMPARE(a.leiste->currentIndex(), letzter - 1);
        // Where the bar still has to scroll, the toolkit's bar brings the
        // chosen tab's neighbour into view as well and moves the row.
        QEXPECT_FAIL("", "a scrolling bar moves its row to show the chosen tab's neighbour", Continue);
        QCOMPARE(a.leiste->tabRect(letzter - 1), nachbar);
        const QString gewaehlt = a.reiter->currentWidget()->objectName();

        for (const QDialogButtonBox::StandardButton knopf : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
            a.waechter.sonstigerDialog = [knopf](QWidget* w) {
                auto* dialog = qobject_cast<EinstellungenDialog*>(w);
                QVERIFY(dialog);
                dialog->findChild<QDialogButtonBox*>()->button(knopf)->click();
                if (knopf != QDialogButtonBox::Ok)
                    dialog->reject();
            };
            a.fenster->einstellungenOeffnen(std::nullopt);
            a.fenster->grab();
            QApplication::processEvents();
            QCOMPARE(a.reiter->currentWidget()->objectName(), gewaehlt);
            const int index = a.reiter->currentIndex();
            QVERIFY2(freieLeiste(a.leiste).contains(a.leiste->tabRect(index)),
                     qPrintable(QStringLiteral("Knopf %1: Reiter %2 bei %3, frei %4..%5")
                                        .arg(int(knopf))
                                        .arg(index)
                                        .arg(a.leiste->tabRect(index).x())
                                        .arg(freieLeiste(a.leiste).left())
                                        .arg(freieLeiste(a.leiste).right())));
        }
    }

    // The main splitter comes back at the next start exactly as the
    // operator left it, in the maximised window and in the start size.
    void splitterKommtWieVerlassen_data() { jederReiterLesbar_data(); }
    void splitterKommtWieVerlassen()
    {
        QFETCH(bool, maximiert);
        Laufzeug z;
        DialogWaechter waechter;
        QList<int> verlassen;
        {
            ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            maximiert ? fenster.showMaximized() : fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            QApplication::processEvents();
            auto* splitter = qobject_cast<QSplitter*>(fenster.centralWidget());
            QVERIFY(splitter);
            // The operator drags the second handle a little to the right
            // (no column gives more at the start size: the columns stop at
            // their smallest widths).
            QList<int> groessen = splitter->sizes();
            groessen[1] += 8;
            groessen[2] -= 8;
            splitter->setSizes(groessen);
            verlassen = splitter->sizes();
            QCOMPARE(verlassen, groessen);
            QVERIFY(fenster.close());
        }
        ControlWindow wieder(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        maximiert ? wieder.showMaximized() : wieder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wieder));
        QApplication::processEvents();
        auto* splitter = qobject_cast<QSplitter*>(wieder.centralWidget());
        QCOMPARE(splitter->sizes(), verlassen);
        QSettings().remove(QStringLiteral("steuerzentrale/geometrie"));
    }

    // The table used to award points live: every column in the window at
    // 1280 px, none behind a horizontal scroll bar.
    void punktetabellePasst_data() { jederReiterLesbar_data(); }
    void punktetabellePasst()
    {
        QFETCH(bool, maximiert);
        Gemeindeabend a;
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        int wettbewerb = -1;
        for (int i = 0; i < a.reiter->count(); ++i)
            if (a.reiter->widget(i)->objectName() == QStringLiteral("wettbewerb"))
                wettbewerb = i;
        QVERIFY(wettbewerb >= 0);
        a.leiste->setCurrentIndex(wettbewerb);
        auto* tabelle = a.fenster->findChild<QTableView*>(QStringLiteral("punkteTabelle"));
        QVERIFY(tabelle);
        // Shows the page with the table.
        for (QWidget* w = tabelle; w && w != a.fenster.get(); w = w->parentWidget()) {
            if (auto* stapel = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                           : nullptr))
                stapel->setCurrentWidget(w);
        }
        QApplication::processEvents();
        QVERIFY(tabelle->isVisible());
        QHeaderView* kopf = tabelle->horizontalHeader();
        QCOMPARE(kopf->count(), 8);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        const QRect fensterFlaeche = a.fenster->rect();
        for (int spalte = 0; spalte < kopf->count(); ++spalte) {
            const int rechts = kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte);
            QVERIFY2(rechts <= tabelle->viewport()->width(),
                     qPrintable(QStringLiteral("Spalte %1: %2 > %3")
                                        .arg(spalte)
                                        .arg(rechts)
                                        .arg(tabelle->viewport()->width())));
            const QPoint rechtsImFenster = tabelle->viewport()->mapTo(a.fenster.get(), QPoint(rechts - 1, 0));
            QVERIFY(fensterFlaeche.contains(rechtsImFenster));
        }
    }

    // Widening the module column by its handle stops at the playlist's
    // smallest width instead of folding the playlist away (maximised on the
    // laptop both columns beside it are at their smallest already); so does
    // the panel's handle.
    void spaltenZiehenVersteckKeineSpalte()
    {
        Quizabend a;
        a.zeigen(true);
        auto* splitter = qobject_cast<QSplitter*>(a.fenster->centralWidget());
        QVERIFY(splitter);
        for (int griffNummer : {2, 1}) {
            QSplitterHandle* griff = splitter->handle(griffNummer);
            const QPoint start = griff->rect().center();
            const QPointF ziel = start - QPoint(1500, 0);
            QMouseEvent druck(QEvent::MouseButtonPress, start, griff->mapToGlobal(QPointF(start)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent zug(QEvent::MouseMove, ziel, griff->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
            QMouseEvent los(QEvent::MouseButtonRelease, ziel, griff->mapToGlobal(ziel), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
            for (QMouseEvent* ereignis : {&druck, &zug, &los})
                QApplication::sendEvent(griff, ereignis);
            QApplication::processEvents();
            for (int i = 0; i < splitter->count(); ++i) {
                QWidget* spalte = splitter->widget(i);
                // Every column keeps at least the 120 px its captions shrink to.
                QVERIFY2(spalte->isVisible() && spalte->width() >= 120,
                         qPrintable(QStringLiteral("Griff %1, Spalte %2: %3 px").arg(griffNummer).arg(i).arg(spalte->width())));
            }
        }
    }

    // A quiz of eight teams on the laptop: every team's row in view without
    // scrolling, maximised and at the smallest window, and every task
    // header readable from its start, shortened only at its end.
    void alleTeamsOhneBlaettern_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<QString>("skin");
        QTest::newRow("maximiert") << true << QString();
        QTest::newRow("kleinste Größe") << false << QString();
        QTest::newRow("maximiert, Glas") << true << QStringLiteral("glas");
        QTest::newRow("kleinste Größe, Glas") << false << QStringLiteral("glas");
    }
    void alleTeamsOhneBlaettern()
    {
        QFETCH(bool, maximiert);
        QFETCH(QString, skin);
        Quizabend a(100, skin);
        a.zeigen(maximiert);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 8);
        QCOMPARE(tabelle->columnCount(), 9);
        QCOMPARE(tabelle->verticalScrollBar()->maximum(), 0);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        const QRect fensterFlaeche = a.fenster->rect();
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const QRect r = tabelle->visualRect(a.zelle(zeile, 0));
            QVERIFY2(r.top() >= 0 && r.bottom() < tabelle->viewport()->height(),
                     qPrintable(QStringLiteral("Zeile %1: %2..%3 von %4")
                                        .arg(zeile)
                                        .arg(r.top())
                                        .arg(r.bottom())
                                        .arg(tabelle->viewport()->height())));
            QVERIFY(fensterFlaeche.contains(tabelle->viewport()->mapTo(a.fenster.get(), r.bottomLeft())));
        }

        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);
        const QFontMetrics metrik(kopf->font());
        const int rand = kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        for (int spalte = 1; spalte <= 7; ++spalte) {
            const QString ganz = tabelle->horizontalHeaderItem(spalte)->text();
            const QStringList zeilen = ganz.split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            const QString wo = QStringLiteral("%1 als \"%2\"").arg(ganz, gemalt.join(QLatin1Char('|')));
            // Name and points, each on its own line, each from its start.
            QCOMPARE(gemalt.size(), 2);
            for (int i = 0; i < 2; ++i) {
                const QString& z = gemalt.at(i);
                QVERIFY2(z == zeilen.at(i) || (z.endsWith(QChar(0x2026)) && zeilen.at(i).startsWith(z.chopped(1))),
                         qPrintable(wo));
                QVERIFY2(metrik.horizontalAdvance(z) <= kopf->sectionSize(spalte) - 2 * rand, qPrintable(wo));
            }
            // At least the first letters of the name, the points whole. In
            // the smallest window the points column keeps the room of the
            // held-back note from the start, so that no award moves a
            // column; the seven tasks beside it keep their first letter.
            QVERIFY2(gemalt.at(0).size() >= (maximiert ? 4 : 2), qPrintable(wo));
            QCOMPARE(gemalt.at(1), zeilen.at(1));
            QVERIFY(tabelle->horizontalHeaderItem(spalte)->toolTip().contains(zeilen.at(0)));
        }

        // Team names whole where the window has the room, else shortened at
        // their end with the name in the tool tip.
        auto* teamKopf = qobject_cast<PunkteTabellenKopf*>(tabelle->verticalHeader());
        QVERIFY(teamKopf);
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const QString name = tabelle->verticalHeaderItem(zeile)->text();
            const QString gemalt = teamKopf->angezeigterText(zeile);
            if (maximiert)
                QCOMPARE(gemalt, name);
            else
                QVERIFY2(gemalt == name || (gemalt.endsWith(QChar(0x2026)) && name.startsWith(gemalt.chopped(1))),
                         qPrintable(gemalt));
            QCOMPARE(tabelle->verticalHeaderItem(zeile)->toolTip(), name);
        }

        // Opening the team and task lists keeps the rows above them where
        // they were.
        const QRect ersteZeile = tabelle->visualRect(a.zelle(0, 1));
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
        QVERIFY(listenKnopf && listenKnopf->isVisible() && !teamsListe->isVisible());
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(teamsListe->isVisible());
        QVERIFY2(teamsListe->viewport()->height() >= 2 * teamsListe->sizeHintForRow(0),
                 qPrintable(QString::number(teamsListe->viewport()->height())));
        QCOMPARE(tabelle->visualRect(a.zelle(0, 1)).top(), ersteZeile.top());
        // Nothing in the open strip is squeezed: every button keeps its
        // height, the hint all its lines.
        auto* streifen = a.fenster->findChild<QWidget*>(QStringLiteral("listenStreifen"));
        for (QPushButton* knopf : streifen->findChildren<QPushButton*>()) {
            QVERIFY2(knopf->height() >= knopf->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 px").arg(knopf->text()).arg(knopf->height())));
        }
        for (QLabel* label : streifen->findChildren<QLabel*>()) {
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(QStringLiteral("%1 px").arg(label->height())));
        }
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!teamsListe->isVisible());
        QCOMPARE(tabelle->verticalScrollBar()->maximum(), 0);
    }

    // Every reload after an award keeps the table where it was, so the
    // next click lands on the team whose row is under the pointer: with
    // the large controls the table scrolls, the fifth team is scrolled into
    // view and the first team is the marked one.
    void klicksTreffenDasTeamUnterDemZeiger()
    {
        Quizabend a(250);
        a.zeigen(true);
        QTableWidget* tabelle = a.tabelle;
        QVERIFY(tabelle->verticalScrollBar()->maximum() > 0);
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualRect(a.zelle(0, 0)).center());
        QCOMPARE(tabelle->currentRow(), 0);
        tabelle->scrollTo(a.zelle(4, 0), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        QVERIFY(tabelle->verticalScrollBar()->value() > 0);
        QVERIFY(tabelle->visualRect(a.zelle(0, 0)).bottom() < 0);

        const int bonusSpalte = tabelle->columnCount() - 1;
        const QRect bonusZelle = tabelle->visualRect(a.zelle(4, bonusSpalte));
        QVERIFY(tabelle->viewport()->rect().contains(bonusZelle));
        QPushButton* plus = tabelle->cellWidget(4, bonusSpalte)->findChildren<QPushButton*>().value(1);
        QVERIFY(plus && plus->text() == QStringLiteral("+"));
        const QPoint zeiger = plus->mapTo(tabelle->viewport(), plus->rect().center());
        for (int klick = 0; klick < 2; ++klick) {
            auto* unterDemZeiger = qobject_cast<QPushButton*>(tabelle->viewport()->childAt(zeiger));
            QVERIFY(unterDemZeiger);
            QCOMPARE(unterDemZeiger->text(), QStringLiteral("+"));
            QTest::mouseClick(unterDemZeiger, Qt::LeftButton, {}, unterDemZeiger->mapFrom(tabelle->viewport(), zeiger));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            // The row of the changed team stays where it was.
            QCOMPARE(tabelle->visualRect(a.zelle(4, bonusSpalte)), bonusZelle);
        }
        const QPoint aufgabe = tabelle->visualRect(a.zelle(4, 3)).center();
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, aufgabe);
        QApplication::processEvents();
        QCOMPARE(tabelle->visualRect(a.zelle(4, bonusSpalte)), bonusZelle);

        const QList<WettbewerbTeamInfo> teams = a.z.t->wettbewerbTeamsLaden(a.wettbewerb);
        QCOMPARE(teams.size(), 8);
        for (const WettbewerbTeamInfo& team : teams)
            QCOMPARE(team.bonus, team.id == a.teams.at(4) ? 10 : 0);
        const QList<WettbewerbErledigtInfo> marken = a.z.t->wettbewerbErledigtLaden(a.wettbewerb);
        QCOMPARE(marken.size(), 1);
        QCOMPARE(marken.at(0).teamId, a.teams.at(4));
        QCOMPARE(marken.at(0).aufgabeId, a.aufgaben.at(2));
        QVERIFY(marken.at(0).sichtbar);
        // The points column shows it: 10 bonus and 20 for the task.
        QCOMPARE(tabelle->item(4, 0)->text(), QStringLiteral("30"));
    }

    // Held-back points are revealed team by team: the release reveals the
    // team the operator clicked last (its name, a cell or a bonus button of
    // its row), the button names it, and nothing else reaches the projector.
    void jetztZeigenGiltDemMarkiertenTeam()
    {
        Quizabend a;
        a.zeigen(true);
        a.live();
        const QList<int>& teams = a.teams;
        // Row 1 has 10 points shown, whose removal then waits.
        a.zelleKlicken(0, 1);
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        QVERIFY(!a.sofort()->isChecked());
        a.zelleKlicken(0, 1);
        // Held back: 10 + 15 + 20 for the sixth team, 20 for the third.
        for (const int spalte : {1, 2, 3})
            a.zelleKlicken(5, spalte);
        a.zelleKlicken(2, 3);
        QCOMPARE(a.z.t->wettbewerbErledigtLaden(a.wettbewerb).size(), 5);

        QPushButton* freigeben = a.knopf(QStringLiteral("Jetzt zeigen (Team)"));
        QVERIFY(freigeben);
        const auto benannt = [&](int zeile) {
            const QString name = a.tabelle->verticalHeaderItem(zeile)->text();
            QCOMPARE(freigeben->toolTip(),
                     QStringLiteral("Zeigt die zurückgehaltenen Punkte von \"%1\" auf dem Beamer.").arg(name));
        };
        a.nameKlicken(5);
        QCOMPARE(a.fenster->findChild<WettbewerbNavigatorView*>()->markierteTeamId(), teams.at(5));
        benannt(5);
        // A held-back bonus for the third team leaves the sixth marked.
        a.bonusKlicken(2, true);
        QCOMPARE(a.fenster->findChild<WettbewerbNavigatorView*>()->markierteTeamId(), teams.at(5));
        QCOMPARE(a.tabelle->currentRow(), 5);
        benannt(5);
        const auto punkte = [&](int zeile) { return a.seite->zeileVon(teams.at(zeile))->eintrag.punkte; };
        QCOMPARE(punkte(5), 0);
        QCOMPARE(punkte(0), 10);
        a.klicken(freigeben, freigeben->rect().center());

        // The sixth team's 45 points on the projector, nothing else.
        QCOMPARE(punkte(5), 45);
        QCOMPARE(punkte(2), 0);
        QCOMPARE(punkte(0), 10);
        for (const WettbewerbErledigtInfo& m : a.z.t->wettbewerbErledigtLaden(a.wettbewerb)) {
            if (m.teamId == teams.at(5))
                QVERIFY(m.sichtbar && !m.entfernungWartend);
            else if (m.teamId == teams.at(2))
                QVERIFY(!m.sichtbar);
            else
                QVERIFY(m.teamId == teams.at(0) && m.entfernungWartend);
        }
        for (const WettbewerbTeamInfo& t : a.z.t->wettbewerbTeamsLaden(a.wettbewerb))
            QCOMPARE(t.bonusWartend, t.id == teams.at(2) ? 5 : 0);
        QCOMPARE(a.fenster->findChild<WettbewerbNavigatorView*>()->markierteTeamId(), teams.at(5));

        // Then the third team, by its row's cell in the points column.
        a.zelleKlicken(2, 0);
        benannt(2);
        a.klicken(freigeben, freigeben->rect().center());
        QCOMPARE(punkte(2), 25);
        QCOMPARE(punkte(0), 10);
    }

    // No column moves or changes its width because of the switch, an
    // award, a held-back note coming or going, or the operator scale going
    // up and back: the widths follow the competition's texts, the scale and
    // the window only.
    void spaltenBleibenStehen()
    {
        QList<int> frischBei120;
        {
            Quizabend b(120);
            b.zeigen(true);
            frischBei120 = b.spaltenLagen();
        }
        Quizabend a(100);
        a.zeigen(true);
        const QList<int> bei100 = a.spaltenLagen();
        const auto gleich = [&](const QList<int>& erwartet, const char* schritt) {
            const auto text = [](const QList<int>& l) {
                QStringList t;
                for (int x : l)
                    t << QString::number(x);
                return t.join(QLatin1Char(' '));
            };
            QVERIFY2(a.spaltenLagen() == erwartet,
                     qPrintable(QStringLiteral("%1: %2 statt %3")
                                        .arg(QLatin1String(schritt), text(a.spaltenLagen()), text(erwartet))));
        };
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        QVERIFY(!a.sofort()->isChecked());
        gleich(bei100, "Sofort anzeigen aus");
        a.zelleKlicken(3, 4);
        QVERIFY(a.tabelle->item(3, 0)->text().contains(QChar(0x23F3)));
        gleich(bei100, "zurückgehaltene Vergabe");
        a.bonusKlicken(6, true);
        gleich(bei100, "zurückgehaltener Bonus");
        a.klicken(a.knopf(QStringLiteral("Alle jetzt anzeigen")), QPoint(5, 5));
        QVERIFY(!a.tabelle->item(3, 0)->text().contains(QChar(0x23F3)));
        gleich(bei100, "Freigabe");
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        a.zelleKlicken(1, 2);
        gleich(bei100, "sichtbare Vergabe");

        a.bediengroesse()->setValue(230);
        QApplication::processEvents();
        const QList<int> bei230 = a.spaltenLagen();
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        a.zelleKlicken(7, 7);
        gleich(bei230, "zurückgehalten bei 230 %");
        a.bediengroesse()->setValue(120);
        QApplication::processEvents();
        gleich(frischBei120, "zurück auf 120 %");
        QTest::mouseClick(a.sofort(), Qt::LeftButton);
        a.zelleKlicken(7, 7);
        gleich(frischBei120, "Vergabe bei 120 %");
        a.bediengroesse()->setValue(100);
        QApplication::processEvents();
        gleich(bei100, "zurück auf 100 %");
    }

    // At every operator scale every task header shows the start of its
    // task and its points, every column stands in the table, and every
    // team's row with its bonus buttons can be reached whole; the row the
    // operator works in stays in view.
    void jedeBediengroesseLesbar_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<bool>("maximiert");
        for (const int prozent : {100, 150, 230, 300}) {
            QTest::addRow("%d %%, maximiert", prozent) << prozent << true;
            QTest::addRow("%d %%, kleinste Größe", prozent) << prozent << false;
        }
    }
    void jedeBediengroesseLesbar()
    {
        QFETCH(int, prozent);
        QFETCH(bool, maximiert);
        Quizabend a(prozent);
        a.zeigen(maximiert);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        const int letzte = tabelle->columnCount() - 1;
        QVERIFY(kopf->sectionViewportPosition(letzte) + kopf->sectionSize(letzte) <= tabelle->viewport()->width());
        for (int spalte = 1; spalte < letzte; ++spalte) {
            const QStringList ganz = tabelle->horizontalHeaderItem(spalte)->text().split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            const QString wo = QStringLiteral("\"%1\"").arg(gemalt.join(QLatin1Char('|')));
            QCOMPARE(gemalt.size(), 2);
            QVERIFY2(gemalt.at(0).startsWith(ganz.at(0).left(1)), qPrintable(wo));
            QVERIFY2(gemalt.at(0) != QString(QChar(0x2026)), qPrintable(wo));
            QCOMPARE(gemalt.at(1), ganz.at(1));
        }
        // The state of a cell stays readable in it.
        const QFontMetrics zellMetrik(tabelle->item(0, 1)->font());
        QVERIFY(zellMetrik.horizontalAdvance(QStringLiteral("✓⏳")) < kopf->sectionSize(1));

        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            for (const bool plus : {false, true}) {
                const QString fund = a.bonusKnopfAusserhalb(zeile, plus);
                QVERIFY2(fund.isEmpty(), qPrintable(fund));
            }
        }
        // The last row, clicked at the bottom of the table, stays where it is.
        const int unten = tabelle->rowCount() - 1;
        tabelle->scrollTo(a.zelle(unten, 1), QAbstractItemView::PositionAtBottom);
        QApplication::processEvents();
        const QRect vorher = tabelle->visualRect(a.zelle(unten, 1));
        a.bonusKlicken(unten, true);
        a.klicken(tabelle->viewport(), tabelle->visualRect(a.zelle(unten, 2)).center());
        QCOMPARE(tabelle->visualRect(a.zelle(unten, 1)), vorher);
        QVERIFY(tabelle->viewport()->rect().contains(vorher));
        QCOMPARE(tabelle->currentRow(), unten);
    }

    // Ten teams and nine tasks on the laptop, in every language of the
    // interface and at the smallest and largest operator scale: every team
    // name shows its first twelve characters (or the whole name), the task
    // columns giving way first, and every "+" and "−" lies inside the table
    // once its row is scrolled to, without a splitter moved; maximised also
    // with the team and task lists open.
    void zehnTeamsLesbarUndErreichbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<bool>("maximiert");
        for (const char* code : {"de", "en", "ru"}) {
            for (const int prozent : {100, 150, 300}) {
                QTest::addRow("%s, %d %%, maximiert", code, prozent) << QString::fromLatin1(code) << prozent << true;
                if (prozent < 300)
                    QTest::addRow("%s, %d %%, kleinste Größe", code, prozent)
                            << QString::fromLatin1(code) << prozent << false;
            }
        }
    }
    void zehnTeamsLesbarUndErreichbar()
    {
        QFETCH(QString, sprache);
        QFETCH(int, prozent);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        Quizabend a(prozent, QString(), true);
        a.zeigen(maximiert);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 10);
        QCOMPARE(tabelle->columnCount(), 11);
        auto* namen = qobject_cast<PunkteTabellenKopf*>(tabelle->verticalHeader());
        QVERIFY(namen);
        const int letzte = tabelle->columnCount() - 1;

        const auto pruefen = [&](const QString& wo) {
            QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
            QVERIFY(tabelle->horizontalHeader()->sectionViewportPosition(letzte)
                            + tabelle->horizontalHeader()->sectionSize(letzte)
                    <= tabelle->viewport()->width());
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                // The current row's name is painted bold: it counts too.
                for (const bool aktuell : {false, true}) {
                    if (aktuell)
                        tabelle->selectRow(zeile);
                    else
                        tabelle->clearSelection();
                    QApplication::processEvents();
                    const QString name = tabelle->verticalHeaderItem(zeile)->text();
                    const QString gemalt = namen->angezeigterText(zeile);
                    const QString anfang = gemalt.endsWith(QChar(0x2026)) ? gemalt.chopped(1) : gemalt;
                    QVERIFY2(gemalt == name
                                     || (anfang.size() >= 12 && gemalt.endsWith(QChar(0x2026)) && name.startsWith(anfang)),
                             qPrintable(QStringLiteral("%1: \"%2\" als \"%3\"").arg(wo, name, gemalt)));
                }
                for (const bool plus : {false, true}) {
                    const QString fund = a.bonusKnopfAusserhalb(zeile, plus);
                    QVERIFY2(fund.isEmpty(), qPrintable(wo + QStringLiteral(", ") + fund));
                }
            }
        };
        pruefen(QStringLiteral("Listen zu"));
        if (!maximiert)
            return;
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"))->isVisible());
        pruefen(QStringLiteral("Listen offen"));
    }

    // A quiz of twelve teams with long names and eight tasks while it is
    // still prepared: with the team and task lists open, the maximised
    // laptop window keeps six whole rows of the points table in view, every
    // task header shows its points whole and the start of its name,
    // and the lists stay usable.
    void zwoelfTeamsMitOffenenListen_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void zwoelfTeamsMitOffenenListen()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        const QStringList teams = {
                QStringLiteral("The Morning Star Youth Group"),    QStringLiteral("Shepherds of the Hillside Chapel"),
                QStringLiteral("Lighthouse Keepers"),              QStringLiteral("Mustard Seed Movers"),
                QStringLiteral("Fishers of Men from St Andrew's"), QStringLiteral("Good Samaritans United"),
                QStringLiteral("The Prodigal Sons and Daughters"), QStringLiteral("Burning Bush Brigade"),
                QStringLiteral("Salt and Light Society"),          QStringLiteral("Lost Sheep Search Party"),
                QStringLiteral("Joyful Noise Choir Kids"),         QStringLiteral("Walls of Jericho Wrecking Crew")};
        const QStringList aufgaben = {QStringLiteral("Bible quiz"),         QStringLiteral("Guess the hymn"),
                                      QStringLiteral("Parable charades"),   QStringLiteral("Relay through the hall"),
                                      QStringLiteral("Estimation question"), QStringLiteral("Who am I?"),
                                      QStringLiteral("Memory verse race"),  QStringLiteral("Final question")};
        Quizabend a(teams, aufgaben);
        a.zeigen(true);
        QTableWidget* tabelle = a.tabelle;
        QCOMPARE(tabelle->rowCount(), 12);
        QCOMPARE(tabelle->columnCount(), 10);
        auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
        auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
        QVERIFY(listenKnopf && teamsListe);
        if (!teamsListe->isVisible())
            QTest::mouseClick(listenKnopf, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(teamsListe->isVisible());
        QVERIFY2(teamsListe->viewport()->height() >= 2 * teamsListe->sizeHintForRow(0),
                 qPrintable(QString::number(teamsListe->viewport()->height())));

        int ganzeZeilen = 0;
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const QRect r = tabelle->visualRect(a.zelle(zeile, 0));
            if (r.top() >= 0 && r.bottom() < tabelle->viewport()->height())
                ++ganzeZeilen;
        }
        QVERIFY2(ganzeZeilen >= 6, qPrintable(QStringLiteral("%1 Zeilen in %2 px")
                                                      .arg(ganzeZeilen)
                                                      .arg(tabelle->viewport()->height())));

        auto* kopf = qobject_cast<PunkteTabellenKopf*>(tabelle->horizontalHeader());
        QVERIFY(kopf);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        for (int spalte = 1; spalte <= aufgaben.size(); ++spalte) {
            const QStringList zeilen = tabelle->horizontalHeaderItem(spalte)->text().split(QLatin1Char('\n'));
            const QStringList gemalt = kopf->angezeigterText(spalte).split(QLatin1Char('\n'));
            const QString wo = QStringLiteral("\"%1\" als \"%2\"").arg(zeilen.join(QLatin1Char(' ')),
                                                                      gemalt.join(QLatin1Char('|')));
            QCOMPARE(gemalt.size(), 2);
            const QString name = gemalt.at(0);
            const QString anfang = name.endsWith(QChar(0x2026)) ? name.chopped(1) : name;
            QVERIFY2(name == zeilen.at(0) || (!anfang.isEmpty() && zeilen.at(0).startsWith(anfang)), qPrintable(wo));
            QVERIFY2(gemalt.at(1) == zeilen.at(1), qPrintable(wo));
        }

        // Nothing in the open strip is squeezed.
        auto* streifen = a.fenster->findChild<QWidget*>(QStringLiteral("listenStreifen"));
        for (QPushButton* knopf : streifen->findChildren<QPushButton*>()) {
            if (knopf->isVisible())
                QVERIFY2(knopf->height() >= knopf->minimumSizeHint().height(),
                         qPrintable(QStringLiteral("%1: %2 px").arg(knopf->text()).arg(knopf->height())));
        }
    }

    // Ten teams of long names with the team and task strip open: the points
    // table keeps six whole rows in view, in every language, in the window
    // as it first opens on the laptop screen and maximised; whether the
    // operator opens the strip or a competition without tasks opens it at
    // the start, and again after a restart in the window as it was left.
    void sechsZeilenMitOffenemStreifen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<bool>("ohneAufgaben");
        for (const char* code : {"de", "en", "ru"}) {
            for (const bool maximiert : {false, true}) {
                for (const bool ohneAufgaben : {false, true})
                    QTest::addRow("%s, %s, %s", code, maximiert ? "maximiert" : "Startgröße",
                                  ohneAufgaben ? "offen beim Start" : "vom Bediener geöffnet")
                            << QString::fromLatin1(code) << maximiert << ohneAufgaben;
            }
        }
    }
    void sechsZeilenMitOffenemStreifen()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        QFETCH(bool, ohneAufgaben);
        Sprache katalog(sprache);
        Quizabend a(zehnTeams, ohneAufgaben ? QStringList() : neunAufgaben);
        // The window size the next start comes back to is this test's own.
        const auto vergessen = qScopeGuard([] { QSettings().clear(); });

        const auto pruefen = [&](const QString& wo) {
            if (maximiert)
                a.fenster->showMaximized();
            else
                a.fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
            if (maximiert)
                QTRY_COMPARE_WITH_TIMEOUT(a.fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size(),
                                          2000);
            auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
            for (int i = 0; i < reiter->count(); ++i)
                if (reiter->widget(i)->objectName() == QStringLiteral("wettbewerb"))
                    reiter->tabBar()->setCurrentIndex(i);
            QApplication::processEvents();
            auto* tabelle = a.fenster->findChild<QTableWidget*>(QStringLiteral("punkteTabelle"));
            auto* listenKnopf = a.fenster->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
            auto* teamsListe = a.fenster->findChild<QListWidget*>(QStringLiteral("teamsListe"));
            auto* streifen = a.fenster->findChild<QWidget*>(QStringLiteral("listenStreifen"));
            QVERIFY(tabelle && listenKnopf && teamsListe && streifen);
            QCOMPARE(tabelle->rowCount(), 10);
            if (ohneAufgaben)
                QVERIFY2(teamsListe->isVisible(), qPrintable(wo));
            else if (!teamsListe->isVisible())
                QTest::mouseClick(listenKnopf, Qt::LeftButton);
            QApplication::processEvents();
            QVERIFY(teamsListe->isVisible());
            // The lists stay usable.
            QVERIFY2(teamsListe->viewport()->height() >= 2 * teamsListe->sizeHintForRow(0),
                     qPrintable(QStringLiteral("%1: Liste %2 px").arg(wo).arg(teamsListe->viewport()->height())));
            int ganzeZeilen = 0;
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                const QRect r = tabelle->visualRect(tabelle->model()->index(zeile, 0));
                if (r.top() >= 0 && r.bottom() < tabelle->viewport()->height())
                    ++ganzeZeilen;
            }
            QVERIFY2(ganzeZeilen >= 6,
                     qPrintable(QStringLiteral("%1: %2 Zeilen; Tabelle %3 px (Kopf %4), Seite %5, Streifen %6, "
                                               "Fläche %7, Wettbewerb %8, Fenster %9")
                                        .arg(wo)
                                        .arg(ganzeZeilen)
                                        .arg(tabelle->viewport()->height())
                                        .arg(tabelle->horizontalHeader()->height())
                                        .arg(tabelle->parentWidget()->height())
                                        .arg(streifen->height())
                                        .arg(streifen->parentWidget()->height())
                                        .arg(a.fenster->findChild<WettbewerbNavigatorView*>()->height())
                                        .arg(a.fenster->height())));
            // Nothing in the open strip is squeezed.
            for (QPushButton* knopf : streifen->findChildren<QPushButton*>()) {
                if (knopf->isVisible())
                    QVERIFY2(knopf->height() >= knopf->minimumSizeHint().height(),
                             qPrintable(QStringLiteral("%1: %2 %3 px").arg(wo, knopf->text()).arg(knopf->height())));
            }
            for (QLabel* label : streifen->findChildren<QLabel*>()) {
                if (label->isVisible() && label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(QStringLiteral("%1: Hinweis %2 px").arg(wo).arg(label->height())));
            }
        };
        pruefen(QStringLiteral("erster Start"));
        if (QTest::currentTestFailed())
            return;

        // Closed as it is and started again on the same catalogue.
        a.fenster->close();
        a.fenster.reset();
        a.fenster = std::make_unique<ControlWindow>(&a.z.t.db(), &a.z.importer, &a.z.modell, &a.z.anzeigen, -1);
        pruefen(QStringLiteral("nach dem Neustart"));
    }

    // The competition's questions are at least as wide as their titles, so
    // that the window system shows each title whole, in every language.
    void fragenZeigenIhrenTitelGanz_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void fragenZeigenIhrenTitelGanz()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        Quizabend a;
        a.zeigen(true);
        auto* ansicht = a.fenster->findChild<WettbewerbNavigatorView*>();
        // The target screen's question of the first start is not one of them.
        QTRY_COMPARE(a.waechter.fragen.size(), 1);
        a.waechter.fragen.clear();
        a.waechter.fragenBreiten.clear();
        for (const char* frage : {"onTeamNeu", "onAufgabeNeu", "onWettbewerbNeu", "onWettbewerbUmbenennen"})
            QVERIFY(QMetaObject::invokeMethod(ansicht, frage));
        QCOMPARE(a.waechter.fragen.size(), 4);
        for (int i = 0; i < a.waechter.fragen.size(); ++i) {
            const auto [breite, noetig] = a.waechter.fragenBreiten.at(i);
            QVERIFY2(breite >= noetig && noetig > 0,
                     qPrintable(QStringLiteral("%1: %2 von %3 px").arg(a.waechter.fragen.at(i).first).arg(breite).arg(noetig)));
        }
    }

    // Every module tab is in view at once on the laptop screen, in every
    // language, maximised, at the start size and at the smallest window:
    // one click on a tab opens the module under the pointer, and the row
    // does not move, so the next click hits what the operator sees.
    void jederModulreiterEinKlick_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("groesse");
        for (const char* code : {"de", "en", "ru"}) {
            QTest::addRow("%s maximiert", code) << QString::fromLatin1(code) << 0;
            QTest::addRow("%s Startgröße", code) << QString::fromLatin1(code) << 1;
            QTest::addRow("%s kleinste Größe", code) << QString::fromLatin1(code) << 2;
        }
    }
    void jederModulreiterEinKlick()
    {
        QFETCH(QString, sprache);
        QFETCH(int, groesse);
        Sprache katalog(sprache);
        Gemeindeabend a;
        if (groesse == 0)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (groesse == 2)
            a.fenster->resize(a.fenster->minimumSize());
        QApplication::processEvents();
        QCOMPARE(a.leiste->count(), 10);
        for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
            auto* pfeil = a.leiste->findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(!pfeil || !pfeil->isVisible(), name);
        }
        QList<QRect> lagen;
        for (int i = 0; i < a.leiste->count(); ++i) {
            lagen << a.leiste->tabRect(i);
            QVERIFY2(freieLeiste(a.leiste).contains(lagen.last()), qPrintable(a.reiter->widget(i)->objectName()));
        }
        // Every name whole: on one line, or on two at a blank.
        for (QLabel* name : a.leiste->findChildren<QLabel*>(QStringLiteral("modulText"))) {
            const QFontMetrics fett([&] {
                QFont f = name->font();
                f.setBold(true);
                return f;
            }());
            for (const QString& zeile : name->text().split(QLatin1Char('\n')))
                QVERIFY2(fett.horizontalAdvance(zeile) <= name->contentsRect().width(), qPrintable(name->text()));
        }
        // Last to first and back: each click opens the tab under the pointer.
        QList<int> folge;
        for (int i = a.leiste->count() - 1; i >= 0; --i)
            folge << i;
        for (int i = 1; i < a.leiste->count(); ++i)
            folge << i;
        for (const int i : std::as_const(folge)) {
            QTest::mouseClick(a.leiste, Qt::LeftButton, {}, lagen.at(i).center());
            a.fenster->grab();
            QApplication::processEvents();
            QCOMPARE(a.reiter->currentIndex(), i);
            for (int j = 0; j < a.leiste->count(); ++j)
                QCOMPARE(a.leiste->tabRect(j), lagen.at(j));
        }
    }

    // Each module tab's symbol and name stand inside that tab, whatever the
    // window's width, the tabs' look, the bar's place and the language: as
    // the window first opens, maximised, and at widths from a small laptop
    // to a full-HD screen. A click on a symbol opens its module.
    void modulsymbolImEigenenReiter_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QString>("darstellung");
        for (const char* code : {"de", "en", "ru"}) {
            for (const QString& lage : Oberflaecheneinstellungen::alleLagenTexte()) {
                for (const QString& darstellung : Oberflaecheneinstellungen::alleDarstellungenTexte())
                    QTest::addRow("%s, %s, %s", code, qPrintable(lage), qPrintable(darstellung))
                            << QString::fromLatin1(code) << lage << darstellung;
            }
        }
    }
    void modulsymbolImEigenenReiter()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lage);
        QFETCH(QString, darstellung);
        Sprache katalog(sprache);
        Gemeindeabend a(lage, darstellung);
        auto* leiste = qobject_cast<ModulReiterLeiste*>(a.leiste);
        QVERIFY(leiste);
        QCOMPARE(leiste->aktuelleDarstellung(), Oberflaecheneinstellungen::darstellungAusText(darstellung));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));

        // Where tab i's symbol (or, without symbols, its name) is painted,
        // in the bar's coordinates, after checking that symbol and name lie
        // whole inside the tab's contents and the tab.
        const auto zielVon = [&](int i, const QString& wo) -> QPoint {
            QWidget* inhalt = leiste->tabButton(i, QTabBar::LeftSide);
            const QString ort = QStringLiteral("%1, %2").arg(wo, a.reiter->widget(i)->objectName());
            const auto text = [](const QRect& r) {
                return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            if (!inhalt) {
                qWarning("%s: ohne Inhalt", qPrintable(ort));
                return {};
            }
            auto* symbol = inhalt->findChild<QLabel*>(QStringLiteral("modulSymbol"));
            auto* name = inhalt->findChild<QLabel*>(QStringLiteral("modulText"));
            const QRect reiter = leiste->tabRect(i);
            const QRect behaelter(inhalt->mapTo(leiste, QPoint(0, 0)), inhalt->size());
            QStringList fehler;
            if (!reiter.contains(behaelter))
                fehler << QStringLiteral("Inhalt %1 im Reiter %2").arg(text(behaelter), text(reiter));
            QPoint ziel;
            if (symbol->isVisible()) {
                // Where the label paints its picture.
                const QSize bild = symbol->pixmap().deviceIndependentSize().toSize();
                const QRect gemalt =
                        QStyle::alignedRect(symbol->layoutDirection(), symbol->alignment(), bild, symbol->contentsRect());
                const QRect inLeiste(symbol->mapTo(leiste, gemalt.topLeft()), gemalt.size());
                if (bild.isEmpty() || !symbol->rect().contains(gemalt) || !behaelter.contains(inLeiste)
                    || !reiter.contains(inLeiste))
                    fehler << QStringLiteral("Symbol %1 im Reiter %2").arg(text(inLeiste), text(reiter));
                ziel = inLeiste.center();
            }
            if (name->isVisible()) {
                const QRect feld(name->mapTo(leiste, QPoint(0, 0)), name->size());
                if (!behaelter.contains(feld) || !reiter.contains(feld))
                    fehler << QStringLiteral("Name %1 im Reiter %2").arg(text(feld), text(reiter));
                QFont fett = name->font();
                fett.setBold(true);
                for (const QString& zeile : name->text().split(QLatin1Char('\n'))) {
                    if (QFontMetrics(fett).horizontalAdvance(zeile) > name->contentsRect().width())
                        fehler << QStringLiteral("\"%1\" breiter als %2").arg(zeile).arg(name->contentsRect().width());
                }
                if (ziel.isNull())
                    ziel = feld.center();
            }
            if (!fehler.isEmpty() || ziel.isNull()) {
                qWarning("%s: %s", qPrintable(ort), qPrintable(fehler.join(QStringLiteral("; "))));
                return {};
            }
            return ziel;
        };

        const auto pruefen = [&](const QString& wo) {
            QApplication::processEvents();
            QCOMPARE(leiste->count(), 10);
            for (int i = 0; i < leiste->count(); ++i)
                QVERIFY2(!zielVon(i, wo).isNull(), qPrintable(wo));
            // Each module with one click on its symbol; one behind the
            // scroll buttons is brought into view with them first.
            auto* zurueck = leiste->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
            auto* vor = leiste->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
            for (int i = leiste->count() - 1; i >= 0; --i) {
                QPoint ziel = zielVon(i, wo);
                for (int schritt = 0; schritt < leiste->count() && !freieLeiste(leiste).contains(ziel); ++schritt) {
                    const QRect frei = freieLeiste(leiste);
                    const bool dahinter = ziel.x() > frei.right() || ziel.y() > frei.bottom();
                    QToolButton* pfeil = dahinter ? vor : zurueck;
                    QVERIFY2(pfeil && pfeil->isVisible() && pfeil->isEnabled(), qPrintable(wo));
                    pfeil->click();
                    QApplication::processEvents();
                    ziel = zielVon(i, wo);
                }
                QVERIFY2(freieLeiste(leiste).contains(ziel), qPrintable(wo));
                QTest::mouseClick(leiste, Qt::LeftButton, {}, ziel);
                QApplication::processEvents();
                QVERIFY2(a.reiter->currentIndex() == i,
                         qPrintable(QStringLiteral("%1: Klick auf %2 öffnet %3")
                                            .arg(wo, a.reiter->widget(i)->objectName(),
                                                 a.reiter->currentWidget()->objectName())));
            }
        };

        pruefen(QStringLiteral("Startgröße"));
        a.fenster->showMaximized();
        QTRY_COMPARE_WITH_TIMEOUT(a.fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size(), 2000);
        pruefen(QStringLiteral("maximiert"));
        a.fenster->showNormal();
        for (const int breite : {1024, 1100, 1200, 1280, 1366, 1440, 1600, 1920}) {
            a.fenster->resize(breite, 700);
            pruefen(QStringLiteral("%1 px breit").arg(a.fenster->width()));
        }
    }

    // A lower third over the live scoreboard: the rows move up and shrink
    // so that every rank stays above the band, and take their room back
    // when it goes.
    void bauchbindeLaesstJedenRangFrei()
    {
        Quizabend a;
        a.zeigen(true);
        a.live();
        QVERIFY(a.ausgabe->size().height() >= 1000);
        const auto zeilen = [&] {
            QList<QRect> rechtecke;
            for (const int team : std::as_const(a.teams)) {
                WettbewerbZeileWidget* zeile = a.seite->zeileVon(team);
                rechtecke << QRect(zeile->mapTo(a.ausgabe, QPoint(0, 0)), zeile->size());
            }
            return rechtecke;
        };
        const QList<QRect> ohneBand = zeilen();
        a.ausgabe->bauchbindeAnzeigen(QStringLiteral("Nächste Runde: Schätzfrage"), BauchbindeDarstellung());
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        const QRect bandImFenster(a.ausgabe->mapFromGlobal(band->geometry().topLeft()), band->size());
        QVERIFY(ohneBand.last().intersects(bandImFenster));
        for (const QRect& zeile : zeilen())
            QVERIFY2(zeile.bottom() < bandImFenster.top(), qPrintable(QString::number(zeile.bottom())));
        a.ausgabe->bauchbindeAusblenden();
        QCOMPARE(zeilen(), ohneBand);
    }

    // The hint of the lower-third button on a tab that gives the band no
    // text is shown whole, in every language, maximised and at the
    // smallest window: broken into lines over the foot of the window, which
    // keeps its size and its layout.
    void bauchbindenHinweisGanz_data() { jederReiterInJederSpracheLesbar_data(); }
    void bauchbindenHinweisGanz()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        Quizabend a;
        a.zeigen(maximiert);
        const QSize groesse = a.fenster->size();
        auto* leiste = qobject_cast<StatusLeiste*>(a.fenster->statusBar());
        QVERIFY(leiste);
        const QRect leisteVorher = leiste->geometry();
        const QRect tabelleVorher = a.tabelle->geometry();
        auto* knopf = a.fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamBauchbinde"));
        QVERIFY(knopf);
        knopf->click();
        QApplication::processEvents();
        const QString text = leiste->currentMessage();
        QVERIFY(text.contains(QStringLiteral("F10")));
        QVERIFY(QFontMetrics(leiste->font()).horizontalAdvance(text) > leiste->meldungsFlaeche().width());
        const QLabel* fahne = leiste->langeMeldung();
        QVERIFY(fahne && fahne->isVisible());
        QCOMPARE(fahne->text(), text);
        QVERIFY(fahne->wordWrap());
        QVERIFY2(fahne->height() >= fahne->heightForWidth(fahne->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(fahne->height()).arg(fahne->heightForWidth(fahne->width()))));
        QVERIFY(fahne->height() > leiste->height());
        const QRect fahneImFenster(fahne->mapTo(a.fenster.get(), QPoint(0, 0)), fahne->size());
        QVERIFY(a.fenster->rect().contains(fahneImFenster));
        QCOMPARE(fahneImFenster.bottom(), leiste->geometry().bottom());
        QCOMPARE(a.fenster->size(), groesse);
        QCOMPARE(leiste->geometry(), leisteVorher);
        QCOMPARE(a.tabelle->geometry(), tabelleVorher);
        leiste->clearMessage();
        QApplication::processEvents();
        QVERIFY(!fahne->isVisible());
        // A short message stands in the bar itself.
        leiste->showMessage(QStringLiteral("Bauchbinde ausgeblendet."));
        QVERIFY(!fahne->isVisible());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    const QString pfad = QDir(konfiguration.path()).filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
{"name": "LEFT", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
{"name": "RIGHT", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        datei.close();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
    QApplication app(argc, argv);
    TstBedienplatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bedienplatz.moc"
