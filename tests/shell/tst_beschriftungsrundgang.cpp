// Every control of the control window on a small laptop screen (1280 x 720)
// beside a projector: at the start size and maximised, every module tab is
// chosen through the tab bar, and every visible button, check box, tab and
// table header must say what it does. A caption the widget has to shorten
// keeps at least a readable word, or its tool tip holds the whole text. The
// tab bar draws its scroll arrows and keeps the chosen tab in view, and the
// competition's points table fits the window with every column.
#include "../bible/johannestestbibel.h"
#include "database/liedinfo.h"
#include "shell/beschriftungkuerzen.h"
#include "shell/controlwindow.h"
#include "shell/modulreiterleiste.h"
#include "settingswindow/einstellungendialog.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

using namespace Steuerzentraletest;

namespace {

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
        b.platz = platz;
        b.tooltip = Beschriftungkuerzen::tooltipText(knopf);
        if (Beschriftungkuerzen::eingerichtet(knopf))
            b.angezeigt = Beschriftungkuerzen::angezeigterText(knopf);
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
QStringList unlesbare(QWidget* fenster, QStringList* gekuerzt)
{
    QStringList funde;
    for (const Beschriftung& b : beschriftungen(fenster)) {
        if (b.breiteNoetig <= b.platz)
            continue;
        const QFontMetrics metrik(fenster->font());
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
        const bool lesbar = buchstaben(angezeigt) >= std::min(lesbareBuchstaben, buchstaben(b.text));
        const bool tooltip = tooltipHaelt(b.tooltip, b.text);
        if (b.ausDaten ? !lesbar && !tooltip : !lesbar || !tooltip)
            funde << zeile;
    }
    return funde;
}

// Pixels of a tab bar's scroll button that stand out from its face: the
// arrow. -1 when the button is hidden or disabled.
int pfeilPunkte(QTabBar* leiste, const char* name)
{
    auto* knopf = leiste->findChild<QToolButton*>(QLatin1String(name));
    if (!knopf || !knopf->isVisible() || !knopf->isEnabled())
        return -1;
    const QImage bild = knopf->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> haeufigkeit;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++haeufigkeit[bild.pixel(x, y)];
    QRgb flaeche = 0;
    for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
        if (it.value() > haeufigkeit.value(flaeche))
            flaeche = it.key();
    const int hell = QColor::fromRgb(flaeche).lightness();
    int punkte = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            punkte += qAbs(QColor::fromRgb(bild.pixel(x, y)).lightness() - hell) > 60;
    return punkte;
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

class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        waechter.bildschirmAntwort = [](const QStringList& eintraege) {
            for (const QString& e : eintraege)
                if (e.contains(Anzeigetest::beamer))
                    return e;
            return eintraege.value(0);
        };
        fuellen();
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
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

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    QTabWidget* reiter = nullptr;
    QTabBar* leiste = nullptr;
};

} // namespace

class TstBeschriftungsrundgang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_beschriftungsrundgang"));
        QSettings().clear();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 720));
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
        Aufbau a;
        QVERIFY(a.reiter && a.leiste);
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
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
            const auto seitenDurchgehen = [&](const QString& wo) {
                funde << unlesbare(a.fenster.get(), &gekuerzt).replaceInStrings(QRegularExpression("^"), wo + ": ");
            };
            seitenDurchgehen(modul);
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
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
        // Ten modules never fit the bar of a 1280 px screen beside the two
        // columns at once; the arrows were seen on the way.
        QVERIFY(pfeileGesehen);
    }

    // The notes at the bottom of the panel column are whole inside the
    // window, not cut by the screen's lower edge.
    void notizenGanzImFenster_data() { jederReiterLesbar_data(); }
    void notizenGanzImFenster()
    {
        QFETCH(bool, maximiert);
        Aufbau a;
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QApplication::processEvents();
        auto* notizen = a.fenster->findChild<QTabWidget*>(QStringLiteral("flextextReiter"));
        QVERIFY(notizen && notizen->isVisible());
        const QRect mitte = a.fenster->centralWidget()->geometry();
        const QRect flaeche(notizen->mapTo(a.fenster.get(), QPoint(0, 0)), notizen->size());
        QVERIFY2(mitte.contains(flaeche),
                 qPrintable(QStringLiteral("Notizen %1,%2 %3x%4 in %5,%6 %7x%8")
                                    .arg(flaeche.x())
                                    .arg(flaeche.y())
                                    .arg(flaeche.width())
                                    .arg(flaeche.height())
                                    .arg(mitte.x())
                                    .arg(mitte.y())
                                    .arg(mitte.width())
                                    .arg(mitte.height())));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(a.fenster->frameGeometry()));
        // A few lines of a note stay in view.
        QVERIFY(notizen->currentWidget()->height() >= 3 * notizen->fontMetrics().height());
    }

    // The Bible's full-text search gives its hits the room and says how many
    // there are.
    void bibelsucheMitAnzahl()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        for (int i = 0; i < a.reiter->count(); ++i)
            if (a.reiter->widget(i)->objectName() == QStringLiteral("bibel"))
                a.leiste->setCurrentIndex(i);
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
    void einstellungsseitenLesbar()
    {
        Aufbau a;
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
        }
        QVERIFY(seiten >= 10);
        funde.removeDuplicates();
        gekuerzt.removeDuplicates();
        for (const QString& zeile : std::as_const(gekuerzt))
            qInfo().noquote() << "gekürzt:" << zeile;
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // The table used to award points live: every column in the window at
    // 1280 px, none behind a horizontal scroll bar.
    void punktetabellePasst_data() { jederReiterLesbar_data(); }
    void punktetabellePasst()
    {
        QFETCH(bool, maximiert);
        Aufbau a;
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
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path(), QSize(1920, 1080), QSize(1280, 720));
    QApplication app(argc, argv);
    TstBeschriftungsrundgang test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_beschriftungsrundgang.moc"
