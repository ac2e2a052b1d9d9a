/*
 * Drives the calendar side of a DisplayWindow and compares what reaches the screen with expected
 * texts, pixel sizes, tile counts and positions. A test fills in settings, hands over appointments
 * from the fixture builders and then reads the result back through PruefAnzeige, which finds the
 * page, its labels and its timer by object name. The measuring helpers look at the laid-out
 * widgets instead of expected strings and return a list of faults, so an empty list means the
 * layout holds. Settings come before the call that shows the appointments, and pages are shown
 * again after a change. The program's entry point prepares two screens before the application
 * object exists.
 */
#include "output/displaywindow.h"

#include "app/strichbindung.h"
#include "calendar/kalenderserie.h"
#include "calendar/terminkachel.h"
#include "design/designsetmaler.h"
#include "design/designsetseite.h"
#include "output/bauchbindeoverlay.h"
#include "output/textfolienmass.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QPainter>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QTranslator>

using namespace Anzeigetest;

namespace {

// The expected pixel numbers below hold for the metrics of this family, so it is set on the
// windows under test and as the application font, and initTestCase stops the run when it is not
// installed.
const QString familie = QStringLiteral("DejaVu Sans");
// Separator between the parts of a detail line. A rich text label would collapse the three spaces
// on either side when rendered, so comparisons work on the label's source text.
const QString punkt = QStringLiteral("   \u00B7   ");

// The smallest size read from the back of the room on an output this high,
// as the lower third has it.
int lesbar(int ausgabehoehe)
{
    // The base size of 24 is the one the PruefAnzeige constructor sets, so the result can be
    // compared directly with a slide that was given no other calendar size.
    return BauchbindeOverlay::lesbareGroesse(Textfolienmass::schrift(familie, 24), ausgabehoehe);
}

// Window under test with read access to its inside. The lookups go by object name, so renaming a
// page, the timer or a tile row in the window means changing the name here as well.
class PruefAnzeige : public DisplayWindow
{
public:
    // Starts from a known size and family. Tests that set no size of their own rely on this 24,
    // for example where they expect 24 px titles and 18 px detail lines.
    PruefAnzeige() { kalenderSchriftEinstellungenSetzen(24, familie); }

    QString seite() const { return findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName(); }
    QWidget* kalenderseite() const { return findChild<QWidget*>(QStringLiteral("kalenderSeite")); }
    QTimer* standbildTimer() const { return findChild<QTimer*>(QStringLiteral("standbildTimer")); }
    // Returns a reference into the design set page, so the tests call it again after showing
    // another appointment and keep no copy. The page is filled even while it is hidden.
    const DesignTermin& designTermin() const { return findChild<DesignsetSeite*>()->aktuellerTermin(); }
    // Labels and spacings of the calendar page in layout order: a label as
    // its source text with breaks as line feeds, entities resolved and the
    // joiners that hold a range dash to its numbers left out (the rendered
    // text would collapse the spaces around the dots), a spacing as "+<px>",
    // stretches left out.
    QStringList aufbau() const
    {
        // Looks at the items of the page's own layout and does not descend into them. For a slide
        // the result reads title, gap, details, gap, description; the surface that carries the
        // tiles is neither label nor spacer and adds nothing.
        QStringList ergebnis;
        QLayout* l = kalenderseite()->layout();
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            // A spacer has no widget, and qobject_cast of a null pointer gives null, so spacers
            // fall through to the branch below.
            if (auto* label = qobject_cast<QLabel*>(item->widget())) {
                QString t = label->text();
                t.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
                t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
                // The ampersand is resolved last. Done earlier, a title that literally contains
                // "&lt;" and is stored as "&amp;lt;" would turn into "<" in two steps.
                t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                ergebnis << Strichbindung::loesen(t);
            } else if (QSpacerItem* s = item->spacerItem()) {
                // A box layout makes the item for addSpacing with a fixed vertical policy and the
                // one for addStretch with an expanding policy, which is how the two are told apart
                // here.
                if (s->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
                    ergebnis << QStringLiteral("+%1").arg(s->sizeHint().height());
            }
        }
        return ergebnis;
    }
    QList<QWidget*> reihen() const
    {
        QList<QWidget*> r;
        // The search is recursive, so rows are found on whatever surface they stand, in the order
        // they were made. The tests take index 0 as the top row.
        for (QWidget* w : kalenderseite()->findChildren<QWidget*>(QStringLiteral("kachelReihe")))
            r << w;
        return r;
    }
    // The page's own labels: those of the list in layout order, or the
    // headings and the last line of the tile view, which stand on the
    // tiles' surface in the order they are made.
    QList<QLabel*> labels() const
    {
        QList<QLabel*> ergebnis;
        QLayout* l = kalenderseite()->layout();
        for (int i = 0; i < l->count(); ++i) {
            if (auto* label = qobject_cast<QLabel*>(l->itemAt(i)->widget()))
                ergebnis << label;
            else if (QWidget* flaeche = l->itemAt(i)->widget())
                ergebnis << flaeche->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        }
        return ergebnis;
    }
};

// Tells spacings from texts by the leading plus sign, so the texts a test feeds in must not begin
// with one.
QStringList nurTexte(const QStringList& aufbau)
{
    QStringList t;
    for (const QString& z : aufbau) {
        if (!z.startsWith(QLatin1Char('+')))
            t << z;
    }
    return t;
}

// Smallest usable appointment: place, category, description and series pattern stay at their
// defaults, and a test fills in the ones it is about. The id is the same in each one made here, so
// fixtures that want distinct ids set them afterwards.
KalenderEreignisInfo termin(const QString& titel, const QDateTime& start, const QDateTime& ende)
{
    KalenderEreignisInfo e;
    e.id = 7;
    e.titel = titel;
    e.startZeitpunkt = start;
    e.endeZeitpunkt = ende;
    return e;
}

// A moment in September 2026. The 6th is a Sunday, which the expected weekday names rest on: am(6,
// 10) is Sunday at 10:00 and am(8, 19) is Tuesday at 19:00.
QDateTime am(int tag, int stunde, int minute = 0)
{
    return QDateTime(QDate(2026, 9, tag), QTime(stunde, minute));
}

// Reads the size from the style sheet, since that is where the window writes it. In
// "font-size:31px" the search finds the key, skips its ten characters and takes what stands before
// "px", giving 31. The label therefore needs a whole number of pixels in its style; text that is
// no number comes back as 0.
int pixelgroesse(const QLabel* label)
{
    const QString stil = label->styleSheet();
    const int a = stil.indexOf(QStringLiteral("font-size:")) + 10;
    return stil.mid(a, stil.indexOf(QStringLiteral("px"), a) - a).toInt();
}

// A parish evening: fifteen appointments with long German titles and
// places, a weekly series among them whose occurrence of 29.12. is moved
// from Wednesday 19:30 to Tuesday 19:00.
QList<KalenderEreignisInfo> gemeindeabend()
{
    const QStringList titel{
        QStringLiteral("Ökumenischer Gebetsabend für die Einheit der Christen im Dekanat Rosenheim-Aising"),
        QStringLiteral("Gemeindeversammlung mit Rechenschaftsbericht des Kirchengemeinderats"),
        QStringLiteral("Bibelgesprächskreis"),
        QStringLiteral("Konfirmandenunterricht und Elternabend zur Vorbereitung der Konfirmationsfreizeit"),
        QStringLiteral("Seniorennachmittag mit Kaffee, Kuchen und Lichtbildervortrag über Israelreisen")};
    const QString ort = QStringLiteral("Kleiner Saal im Evangelischen Gemeindezentrum an der Kirchenstraße");
    QList<KalenderEreignisInfo> liste;
    for (int i = 0; i < 15; ++i) {
        // The days run from Monday 14.12. to 28.12., one appointment an evening, and the five
        // titles repeat three times.
        const QDate tag = QDate(2026, 12, 14).addDays(i);
        KalenderEreignisInfo e;
        e.id = i + 1;
        e.titel = titel.at(i % titel.size());
        e.startZeitpunkt = QDateTime(tag, QTime(19, 30));
        e.endeZeitpunkt = QDateTime(tag, QTime(21, 0));
        e.ort = ort;
        e.beschreibung = QStringLiteral("Anmeldung bis Freitag im Pfarrbüro, Telefon 08031 123456, "
                                        "oder per E-Mail an pfarrbuero@gemeinde-beispiel.de\nZweite Zeile");
        liste << e;
    }
    // The weekly series on Wednesdays; its occurrence of 29.12. is moved.
    liste[2].serieMuster = QStringLiteral("woechentlich/MI/19:30");
    // Index 2 falls on 16.12. in the loop too. That is a Wednesday at 19:30, so this occurrence
    // agrees with its pattern and stands for the unmoved case.
    liste[2].startZeitpunkt = QDateTime(QDate(2026, 12, 16), QTime(19, 30));
    liste[9].serieMuster = QStringLiteral("woechentlich/MI/19:30");
    liste[9].titel = QStringLiteral("Bibelgesprächskreis");
    // Index 9 came out of the loop as 23.12. with another title. Moved to the 29th it lies after
    // the last of the others, but keeps its place in the list, so the list is not in date order
    // from here on.
    liste[9].startZeitpunkt = QDateTime(QDate(2026, 12, 29), QTime(19, 0));
    liste[9].endeZeitpunkt = QDateTime(QDate(2026, 12, 29), QTime(20, 30));
    return liste;
}

// Every shown label of `seite` lies inside the window and inside each of its
// parents, and its text, laid out in the label's own font, fits the label:
// so no glyph is cut off by a tile, the page or the screen edge.
QStringList textAusserhalb(QWidget& fenster, QWidget* seite)
{
    // Layout changes reach widgets as posted LayoutRequest events. They are delivered before any
    // geometry is read, and handling one can post another for a parent, so several rounds are
    // made.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList fehler;
    int gezaehlt = 0;
    for (QLabel* l : seite->findChildren<QLabel*>()) {
        // Visibility is asked relative to the window, so the check also works for a window that
        // was only resized and not shown. Hidden and empty labels have nothing that could be cut
        // off.
        if (!l->isVisibleTo(&fenster) || l->text().isEmpty())
            continue;
        ++gezaehlt;
        // Applies the style sheet to the label. Before that, font() could still return the
        // inherited font, and the text would be measured at the wrong size.
        l->ensurePolished();
        const QString name = l->text().left(40);
        // Climbs from the label to the window and checks the label's rectangle against each parent
        // on the way, since a widget is clipped by every ancestor and not just by the nearest. The
        // label has to be a descendant of the window for the climb to end.
        for (QWidget* w = l; w != &fenster; w = w->parentWidget()) {
            QWidget* eltern = w->parentWidget();
            const QRect r(l->mapTo(eltern, QPoint(0, 0)), l->size());
            if (!eltern->rect().contains(r))
                fehler << QStringLiteral("%1: %2,%3 %4x%5 ragt aus %6")
                              .arg(name)
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())
                              .arg(eltern->objectName());
        }
        QTextDocument dokument;
        // A QTextDocument has a margin of its own by default, which would be added to width and
        // height and report texts as too large that fit.
        dokument.setDocumentMargin(0);
        dokument.setDefaultFont(l->font());
        // Measures markup as markup only where the label is set to rich text explicitly. A label
        // left on automatic detection would be measured as plain text, tags included.
        if (l->textFormat() == Qt::RichText)
            dokument.setHtml(l->text());
        else
            dokument.setPlainText(l->text());
        const QRect innen = l->contentsRect();
        // With word wrap the text is laid out in the label's width and its height is what counts.
        // Without it the document stays unbounded, so idealWidth is the width of the longest line
        // as written.
        if (l->wordWrap())
            dokument.setTextWidth(innen.width());
        // One pixel of tolerance, because the document measures in fractions and widgets in whole
        // pixels. A single word wider than the wrapped width still shows up here through
        // idealWidth.
        if (dokument.idealWidth() > innen.width() + 1 || dokument.size().height() > innen.height() + 1)
            fehler << QStringLiteral("%1: Text %2x%3 in %4x%5")
                          .arg(name)
                          .arg(dokument.idealWidth())
                          .arg(dokument.size().height())
                          .arg(innen.width())
                          .arg(innen.height());
    }
    // An empty page would otherwise pass as free of faults, so finding no text counts as one.
    if (gezaehlt == 0)
        fehler << QStringLiteral("kein Text auf der Seite");
    return fehler;
}

// One string for each tile with its label texts joined by "|", for example "MI 16.12. ·
// 19:30|Bibelgesprächskreis|Kleiner Saal…". The tests use the bar to see where a line begins; line
// breaks inside a label are kept.
QStringList kachelTexte(QWidget* seite)
{
    QStringList texte;
    for (Terminkachel* k : seite->findChildren<Terminkachel*>()) {
        QStringList teile;
        for (QLabel* l : k->findChildren<QLabel*>())
            teile << l->text();
        texte << teile.join(QLatin1Char('|'));
    }
    return texte;
}

// Free height of a box layout's area: what its stretches and the space
// below its last widget take.
int freieHoehe(QWidget* traeger)
{
    if (!traeger->layout()) {
        // Placed without a layout: a tile keeps as much room under its last
        // line as its inner spacing above the first; the surface of the
        // tiles has no margins of its own.
        int oben = traeger->height();
        // The two start values are crossed on purpose: the top begins at the full height and the
        // bottom at 0. If no visible child narrows them they stay crossed, and the whole height is
        // free.
        int unten = 0;
        for (QWidget* w : traeger->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(traeger))
                continue;
            oben = qMin(oben, w->geometry().top());
            // QRect::bottom() is the last row inside the rectangle, so one is added to get the
            // edge below it.
            unten = qMax(unten, w->geometry().bottom() + 1);
        }
        if (unten < oben)
            return traeger->height();
        const bool kachel = qobject_cast<Terminkachel*>(traeger) != nullptr;
        // In a tile 200 px high with lines from 12 to 150, the free height is 200 - 150 - 12 = 38,
        // because 12 px have to remain below. On the surface of the tiles the same numbers give
        // 200 - 150 + 12 = 62, because the gap above could be used too.
        return kachel ? traeger->height() - unten - oben : traeger->height() - unten + oben;
    }
    // With a layout, the area that counts is the one inside its margins, since the layout places
    // nothing outside it.
    const QRect innen = traeger->contentsRect().marginsRemoved(traeger->layout()->contentsMargins());
    int oben = innen.bottom() + 1;
    int unten = innen.top();
    for (QWidget* w : traeger->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children that the layout does not manage lie on top of the page or beside it and say
        // nothing about how full it is.
        if (!w->isVisibleTo(traeger) || traeger->layout()->indexOf(w) < 0)
            continue;
        oben = qMin(oben, w->geometry().top());
        unten = qMax(unten, w->geometry().bottom() + 1);
    }
    if (unten < oben)
        return innen.height();
    // Adds the gap above the first widget and the one below the last. An area from 20 to 420 with
    // widgets from 100 to 300 has 80 + 120 = 200 px free. Gaps between the widgets are not
    // counted.
    return (oben - innen.top()) + (innen.bottom() + 1 - unten);
}

// Labels that end in "…" although there is room for one more line of them,
// measured on the laid-out page: a label of the page itself has the page's
// free height; a label in a tile has the tile's free height, or the page's
// when it would let every row of tiles grow by that line.
QStringList gekuerztTrotzPlatz(QWidget& fenster, QWidget* seite)
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The free heights below are read from geometry, so the page's layout is brought up to date
    // once more after the posted requests.
    seite->layout()->activate();
    const QList<Terminkachel*> kacheln = seite->findChildren<Terminkachel*>();
    QSet<int> reihen;
    for (Terminkachel* k : kacheln)
        reihen.insert(k->mapTo(seite, QPoint(0, 0)).y());
    QWidget* flaeche = seite->findChild<QWidget*>(QStringLiteral("kachelFlaeche"));
    // In the tile view the rows stand on a surface of their own, and the room left on it is what
    // they could grow into. The list has no such surface, and the page itself is measured.
    const int seitenFrei = freieHoehe(flaeche ? flaeche : seite);
    QStringList fehler;
    for (QLabel* l : seite->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&fenster))
            continue;
        // Goes through a document to resolve tags and entities, so the last visible character is
        // what is tested. A line such as "… und 34 weitere Termine" begins with the mark and is
        // not taken for a shortened text.
        QTextDocument dokument;
        if (l->textFormat() == Qt::RichText)
            dokument.setHtml(l->text());
        else
            dokument.setPlainText(l->text());
        const QString text = dokument.toPlainText().trimmed();
        if (!text.endsWith(QChar(0x2026)))
            continue;
        l->ensurePolished();
        const int zeile = QFontMetrics(l->font()).lineSpacing();
        auto* kachel = qobject_cast<Terminkachel*>(l->parentWidget());
        const int frei = kachel ? freieHoehe(kachel) : seitenFrei;
        // A tile can use its own free height or have its row grow. Rows are judged together: with
        // 3 rows and a line of 40 px the page needs 120 px free before the cut counts as needless.
        // Otherwise a page with room for one taller row would be reported although its rows could
        // not all follow.
        const bool platz = frei >= zeile || (kachel && seitenFrei >= int(reihen.size()) * zeile);
        if (platz)
            fehler << QStringLiteral("%1 (Zeile %2 px, frei %3 px, Seite %4 px)")
                          .arg(text.right(40))
                          .arg(zeile)
                          .arg(frei)
                          .arg(seitenFrei);
    }
    return fehler;
}

// Labels of a tile that overlap another label of the same tile, stick out
// of the tile, or are too low for their text: lines drawn partly or over
// one another.
QStringList kachelzeilenFehler(QWidget& fenster, QWidget* seite)
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList fehler;
    for (Terminkachel* kachel : seite->findChildren<Terminkachel*>()) {
        // Gathers the visible, non-empty labels first, because an empty label may share its place
        // with another one without anything being drawn twice.
        QList<QLabel*> labels;
        for (QLabel* l : kachel->findChildren<QLabel*>()) {
            if (l->isVisibleTo(&fenster) && !l->text().isEmpty())
                labels << l;
        }
        for (int i = 0; i < labels.size(); ++i) {
            QLabel* l = labels.at(i);
            const QString name = l->text().left(30);
            // A label's geometry is given in its parent's coordinates, so this comparison needs
            // the labels to be direct children of the tile.
            if (!kachel->rect().contains(l->geometry()))
                fehler << name + QStringLiteral(": ragt aus der Kachel");
            // Compares with the labels before it, so a pair is reported once. Rectangles that
            // merely touch do not intersect, and lines set directly under one another pass.
            for (int j = 0; j < i; ++j) {
                if (labels.at(j)->geometry().intersects(l->geometry()))
                    fehler << QStringLiteral("%1 ueber %2").arg(name, labels.at(j)->text().left(30));
            }
            l->ensurePolished();
            QTextDocument dokument;
            dokument.setDocumentMargin(0);
            dokument.setDefaultFont(l->font());
            // No text width is set, so the height comes from the line breaks already in the text.
            // A label with three lines has to be high enough for three.
            dokument.setPlainText(l->text());
            if (dokument.size().height() > l->contentsRect().height() + 1)
                fehler << QStringLiteral("%1: %2 px Text in %3 px")
                              .arg(name)
                              .arg(dokument.size().height())
                              .arg(l->contentsRect().height());
        }
    }
    return fehler;
}

// Ten appointments of a parish evening, one with a title of 110 characters.
QList<KalenderEreignisInfo> zehnMitLangemTitel()
{
    QList<KalenderEreignisInfo> liste;
    const QStringList titel{QStringLiteral("Gottesdienst"), QStringLiteral("Chorprobe"), QStringLiteral("Jugendabend"),
                            QStringLiteral("Bibelstunde"), QStringLiteral("Seniorenkreis")};
    for (int i = 0; i < 10; ++i) {
        // The days run from 7 to 16 September, one evening each, so a view grouped by day gets ten
        // different days.
        KalenderEreignisInfo e = termin(titel.at(i % titel.size()), am(7 + i, 19), am(7 + i, 21));
        e.id = i + 1;
        e.ort = QStringLiteral("Gemeindehaus");
        liste << e;
    }
    // langerTitelKostetKeineSpalte compares the length of this title with 110, so changing its
    // wording has to keep that count. Other tests borrow it from index 3.
    liste[3].titel = QStringLiteral("Adventskonzert mit Kantorei und Posaunenchor, danach Punsch und "
                                    "Lebkuchen im Hof vor der Kirche am Marktplatz.");
    return liste;
}


// Sixteen appointments of an Advent season on six days, one with a title of
// exactly 100 characters, places up to 60 characters, long German words, a
// weekly series and an all-day appointment.
QList<KalenderEreignisInfo> sechzehnMitLangemTitel()
{
    const QStringList titel{QStringLiteral("Seniorenadventsfeier"), QStringLiteral("Gemeindeabend"),
                            QStringLiteral("Bibelgesprächskreis"), QStringLiteral("Jugendgottesdienst mit Band"),
                            QStringLiteral("Krippenspielprobe der Kinder"), QStringLiteral("Adventsandacht"),
                            QStringLiteral("Posaunenchor"), QStringLiteral("Frauenfrühstück")};
    const QStringList orte{QStringLiteral("Gemeindehaus"),
                           QStringLiteral("Großer Saal im Evangelischen Gemeindezentrum Kirchenstraße 12")};
    QList<KalenderEreignisInfo> liste;
    for (int i = 0; i < 16; ++i) {
        // Whole-number division puts three appointments on a day: 0 to 2 on 29.11., 3 to 5 on
        // 30.11., and the sixteenth alone on 4.12.
        const QDate tag = QDate(2026, 11, 29).addDays(i / 3);
        KalenderEreignisInfo e;
        e.id = i + 1;
        e.titel = titel.at(i % titel.size());
        // The three times of a day are 9:30, 13:30 and 17:30, and each appointment lasts 90
        // minutes, so those of one day do not overlap.
        e.startZeitpunkt = QDateTime(tag, QTime(9 + (i % 3) * 4, 30));
        e.endeZeitpunkt = e.startZeitpunkt.addSecs(5400);
        e.ort = orte.at(i % 2);
        e.kategorie = i % 3 ? QStringLiteral("Gemeinde") : QStringLiteral("Jugend");
        e.beschreibung = QStringLiteral("Liedblätter liegen aus, bitte Gesangbücher mitbringen und Freunde "
                                        "einladen\nAnmeldung im Pfarrbüro");
        liste << e;
    }
    // The length of exactly 100 characters is checked by jedeUebersichtZeigtEinenGanzenTermin. A
    // new wording has to keep it.
    liste[4].titel = QStringLiteral("Ökumenischer Adventsgottesdienst mit Kantorei, Posaunenchor und Kindern "
                                    "der Kindertagesstätte Arche.");
    // Index 7 falls on Tuesday 1.12. at 13:30. The time agrees with the pattern and the weekday
    // does not, so by the rule in serienmusterGegenDenTermin it is an occurrence that does not fit
    // its series.
    liste[7].serieMuster = QStringLiteral("woechentlich/MI/13:30");
    liste[9].startZeitpunkt = QDateTime(liste.at(9).startZeitpunkt.date(), QTime(0, 0));
    // Midnight to midnight of the next day is the form of an all-day appointment, for which no
    // clock time is written.
    liste[9].endeZeitpunkt = liste.at(9).startZeitpunkt.addDays(1);
    return liste;
}

// A text as a label shows it, put back together: line breaks joined by a
// space, or without one where a hyphen marks a break inside a word.
QString zusammengesetzt(const QString& text)
{
    QString t = text;
    t.replace(QRegularExpression(QStringLiteral("(\\w)-\\n(\\w)")), QStringLiteral("\\1\\2"));
    return t.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// The views of the overview as the settings name them.
void ansichtEinstellen(DisplayWindow& w, const QString& ansicht, int groesse)
{
    w.kalenderSchriftEinstellungenSetzen(groesse, familie);
    // The five values are, in this order, category, place and description shown or not, the limit
    // of description lines, and the list grouped by day. Categories start switched off, so a test
    // that needs them sets the fields again afterwards.
    w.kalenderFeldEinstellungenSetzen(false, true, true, 3, ansicht.contains(QLatin1String("liste nach Tagen")));
    KalenderAnzeigeEinstellungen k;
    k.darstellung = ansicht.contains(QLatin1String("kacheln")) ? QStringLiteral("kacheln") : QStringLiteral("liste");
    // "liste nach Tagen" contains "nach Tag" as well. The second condition keeps the tile grouping
    // out of the list view.
    if (ansicht.contains(QLatin1String("nach Tag")) && k.darstellung == QLatin1String("kacheln"))
        k.kachelGruppierung = QStringLiteral("tag");
    if (ansicht.contains(QLatin1String("nach Kategorie")))
        k.kachelGruppierung = QStringLiteral("kategorie");
    w.kalenderKachelEinstellungenSetzen(k);
}
} // namespace

// Each test builds a window of its own, so settings do not carry over. Tests that need a real
// screen call liveSchalten; for the others it is enough to resize a window that is not shown.
class TstKalenderfolien : public QObject
{
    Q_OBJECT

private:
    void liveSchalten(DisplayWindow& w)
    {
        // Shows the window on the operator's screen and waits for its full size, since later sizes
        // and breaks depend on 1920 x 1080. A failed check ends this method alone: the calling
        // test runs on, but is reported as failed.
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
    }

private slots:
    void initTestCase()
    {
        // QFontInfo names the font that is really used. With the family missing, Qt would
        // substitute another one silently and the pixel numbers would fail one by one; a failure
        // here keeps the tests from running.
        QVERIFY2(QFontInfo(QFont(familie)).family() == familie, "DejaVu Sans fehlt");
    }

    // --- Shared texts ------------------------------------------------------

    void zeittext_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("ende");
        QTest::addColumn<bool>("endzeit");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("von-bis") << am(6, 18) << am(6, 19) << true << "18:00 - 19:00 Uhr";
        QTest::newRow("ohne Endzeit") << am(6, 18) << am(6, 19) << false << "18:00 Uhr";
        // An end equal to the start gives no range, although end times are switched on.
        QTest::newRow("gleiche Zeiten") << am(6, 18) << am(6, 18) << true << "18:00 Uhr";
        // Midnight to midnight is read as all day, and the time text stays empty instead of
        // showing 00:00.
        QTest::newRow("ganztägig") << am(6, 0) << am(7, 0) << true << "";
        // The end falls on the next day at the same clock time. It is written like an equal end,
        // with the start alone; the second day is named by the date text.
        QTest::newRow("über Nacht gleiche Uhrzeit") << am(6, 10) << am(7, 10) << true << "10:00 Uhr";
    }

    void zeittext()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, ende);
        QFETCH(bool, endzeit);
        QFETCH(QString, erwartet);
        PruefAnzeige w;
        w.kalenderEndzeitAnzeigenSetzen(endzeit);
        QCOMPARE(w.kalenderZeitFormatieren(termin("T", start, ende)), erwartet);
    }

    void datumstextInDerSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("kuerzel");
        QTest::addColumn<QString>("erwartet");
        // An empty language is a valid setting and gives the German form.
        QTest::newRow("leer ist deutsch") << "" << false << "So., 06.09.2026";
        QTest::newRow("deutsch mit Kürzel") << "de" << true << "So., 06. Sept. 2026";
        // Day, month and year in the language's own order and marks.
        QTest::newRow("englisch") << "en" << false << "Sun, 9/6/2026";
        QTest::newRow("englisch mit Kürzel") << "en" << true << "Sun, Sep 6, 2026";
        QTest::newRow("russisch") << "ru" << false << "вс, 06.09.2026";
        QTest::newRow("russisch mit Kürzel") << "ru" << true << "вс, 06 сент. 2026 г.";
    }

    void datumstextInDerSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, kuerzel);
        QFETCH(QString, erwartet);
        PruefAnzeige w;
        w.kalenderSpracheSetzen(sprache);
        KalenderAnzeigeEinstellungen k;
        k.monatKuerzel = kuerzel;
        w.kalenderKachelEinstellungenSetzen(k);
        // Start and end lie on the same day, so a single date is expected and not a range.
        QCOMPARE(w.kalenderDatumFormatieren(termin("T", am(6, 10), am(6, 11))), erwartet);
    }

    void mehrtaegigerTerminNenntBeideTage()
    {
        PruefAnzeige w;
        const KalenderEreignisInfo e = termin("T", am(6, 10), am(7, 10));
        QCOMPARE(w.kalenderDatumFormatieren(e), QStringLiteral("So., 06.09.2026 - Mo., 07.09.2026"));
        // Ten o'clock to ten o'clock on the next day: the date names both days, while the time is
        // written once because the clock times are equal.
        QCOMPARE(w.kalenderDetailZeileFormatieren(e),
                 QStringLiteral("So., 06.09.2026 - Mo., 07.09.2026") + punkt + QStringLiteral("10:00 Uhr"));
    }

    void detailzeileFolgtDenSchaltern()
    {
        PruefAnzeige w;
        KalenderEreignisInfo e = termin("T", am(6, 18), am(6, 19));
        e.ort = QStringLiteral("Gemeindehaus");
        e.kategorie = QStringLiteral("Jugend");
        const QString datum = w.kalenderDatumFormatieren(e);
        // With the fields untouched, a new window shows the place and leaves the category out
        // although one is set.
        QCOMPARE(w.kalenderDetailZeileFormatieren(e),
                 datum + punkt + QStringLiteral("18:00 - 19:00 Uhr") + punkt + QStringLiteral("Gemeindehaus"));
        // Category on and place off swaps the last part. The variant without the date has to begin
        // with the time and carry no separator in front of it.
        w.kalenderFeldEinstellungenSetzen(true, false, true, 3, false);
        QCOMPARE(w.kalenderDetailZeileOhneDatumFormatieren(e), QStringLiteral("18:00 - 19:00 Uhr") + punkt + "Jugend");
        const KalenderEreignisInfo ganz = termin("T", am(6, 0), am(6, 0));
        QCOMPARE(w.kalenderDetailZeileFormatieren(ganz), w.kalenderDatumFormatieren(ganz));
        // An all-day appointment without a place has no part besides the date. The line then
        // consists of the date alone, or of nothing, with no separators left over.
        QCOMPARE(w.kalenderDetailZeileOhneDatumFormatieren(ganz), QString());
    }

    void beschreibungWirdGekuerzt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("grenze");
        QTest::addColumn<QString>("erwartet");
        // The empty third line counts towards the limit. The mark is added to it after a space,
        // which is why the result ends in a line of a space and the ellipsis.
        QTest::newRow("fünf auf drei") << "a\nb\n\nd\ne" << 3 << "a\nb\n \u2026";
        QTest::newRow("genau drei") << "a\nb\nc" << 3 << "a\nb\nc";
        // A limit of 0 means no limit.
        QTest::newRow("ohne Grenze") << "a\nb\nc\nd\ne" << 0 << "a\nb\nc\nd\ne";
    }

    void beschreibungWirdGekuerzt()
    {
        QFETCH(QString, text);
        QFETCH(int, grenze);
        QFETCH(QString, erwartet);
        PruefAnzeige w;
        w.kalenderFeldEinstellungenSetzen(false, true, true, grenze, false);
        QCOMPARE(w.kalenderBeschreibungAufbereiten(text), erwartet);
        // With descriptions switched off the result is empty whatever the limit says.
        w.kalenderFeldEinstellungenSetzen(false, true, false, grenze, false);
        QCOMPARE(w.kalenderBeschreibungAufbereiten(text), QString());
    }

    void schriftgroessePasstZurBreite()
    {
        PruefAnzeige w;
        const QString text = QStringLiteral("Gottesdienst\nkurz");
        // The size depends on the longest line and not on the whole text: "Gottesdienst" decides,
        // and "kurz" has no influence.
        const int s = w.kalenderSchriftgroesseBerechnen(text, 600, 0);
        QVERIFY(s > 24);
        QVERIFY(QFontMetrics(QFont(familie)).horizontalAdvance(text) > 0);
        auto breite = [&](int px) {
            QFont f(familie);
            f.setPixelSize(px);
            return QFontMetrics(f).horizontalAdvance(QStringLiteral("Gottesdienst"));
        };
        QVERIFY(breite(s) <= 600);
        // The two checks together pin the result as the largest size that fits: it stays within
        // 600 px, and one pixel more would exceed them.
        QVERIFY(breite(s + 1) > 600);
        // Ten pixels of width hold no letter of this title at 24 px. The calendar size is still
        // the lower limit, and fitting the text is left to line breaks.
        QCOMPARE(w.kalenderSchriftgroesseBerechnen(QStringLiteral("sehr langer Titel"), 10, 0), 24);
    }

    // --- The slide ---------------------------------------------------------

    void folieZeigtTitelDetailsUndBeschreibung()
    {
        PruefAnzeige w;
        liveSchalten(w);
        // The title contains characters that mean something in markup. They have to reach the
        // label escaped; otherwise "<Orchester>" would be taken for a tag and vanish.
        KalenderEreignisInfo e = termin(QStringLiteral("Chor & <Orchester>"), am(6, 18), am(6, 19));
        e.ort = QStringLiteral("Gemeindehaus");
        e.beschreibung = QStringLiteral("eins\nzwei\ndrei\nvier\nfünf");
        w.kalenderEventAnzeigen(e);
        QCOMPARE(w.seite(), QStringLiteral("kalenderSeite"));
        const QString details = w.kalenderDetailZeileFormatieren(e);
        // The calendar size 24 is below what reads from the back of the
        // room on 1080 lines: every line takes that size.
        const int m = lesbar(1080);
        QVERIFY(m > 24);
        QCOMPARE(w.aufbau(), (QStringList{QStringLiteral("Chor & <Orchester>"),
                                          QStringLiteral("+%1").arg(qRound(0.4 * m)), details,
                                          QStringLiteral("+%1").arg(qRound(0.3 * m)),
                                          QStringLiteral("eins\nzwei\ndrei \u2026")}));
        for (QLabel* l : w.labels()) {
            QCOMPARE(pixelgroesse(l), m);
            // The line breaks are worked out by the window and stand in the text, so the labels
            // must not wrap a second time on their own.
            QVERIFY(!l->wordWrap());
            QVERIFY(l->styleSheet().contains(QStringLiteral("font-family:'DejaVu Sans'")));
        }
        QVERIFY(w.labels().at(0)->styleSheet().contains(QStringLiteral("font-weight:bold")));
        QVERIFY(w.labels().at(1)->styleSheet().contains(QStringLiteral("font-weight:normal")));

        w.kalenderFeldEinstellungenSetzen(false, true, false, 3, false);
        w.kalenderEventAnzeigen(e);
        // Without a description its gap has to go as well, or the slide would stand off centre
        // above an empty space.
        QCOMPARE(w.aufbau(), (QStringList{QStringLiteral("Chor & <Orchester>"),
                                          QStringLiteral("+%1").arg(qRound(0.4 * m)), details}));
    }

    void langerTitelBleibtInDerKalendergroesse()
    {
        PruefAnzeige w;
        liveSchalten(w);
        // 120 letters without a space offer no place to break between words. The appointment is
        // all day and has no place, so the title is the only long text.
        w.kalenderEventAnzeigen(termin(QString(120, QLatin1Char('W')), am(6, 0), am(6, 0)));
        const QLabel* titel = w.labels().at(0);
        QCOMPARE(pixelgroesse(titel), lesbar(1080));
        // Not made smaller, but broken inside the word rather than running
        // beyond the page.
        QVERIFY(titel->text().contains(QStringLiteral("<br>")));
        // Lines may take 85 percent of the page's width, which is 1632 px of 1920.
        QVERIFY(titel->sizeHint().width() <= qRound(1920 * 0.85));
    }

    // An appointment slide is never smaller than what the lower third
    // writes as read from the back of the room, on any output; a calendar
    // size above that stays the size, scaled with the output as before.
    void terminfolieLesbar_data()
    {
        QTest::addColumn<QSize>("ausgabe");
        QTest::addColumn<int>("kalendergroesse");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("1080p, 24 px") << QSize(1920, 1080) << 24 << lesbar(1080);
        QTest::newRow("4K, 24 px") << QSize(3840, 2160) << 24 << lesbar(2160);
        // 720 lines read 24 px from the back already.
        QTest::newRow("720p, 24 px") << QSize(1280, 720) << 24 << qMax(24, lesbar(720));
        QTest::newRow("1080p, 60 px") << QSize(1920, 1080) << 60 << 60;
        // A calendar size refers to 1080 lines. On 2160 lines it doubles, so 60 becomes 120, which
        // keeps its share of the picture.
        QTest::newRow("4K, 60 px") << QSize(3840, 2160) << 60 << 120;
    }
    void terminfolieLesbar()
    {
        QFETCH(QSize, ausgabe);
        QFETCH(int, kalendergroesse);
        QFETCH(int, erwartet);
        PruefAnzeige w;
        w.kalenderSchriftEinstellungenSetzen(kalendergroesse, familie);
        w.resize(ausgabe);
        KalenderEreignisInfo e = termin(QStringLiteral("Gemeindefest"), am(6, 18), am(6, 19));
        e.ort = QStringLiteral("Gemeindehaus");
        e.beschreibung = QStringLiteral("Für alle");
        w.kalenderEventAnzeigen(e);
        // Title, details and description have to be there, so that the loop below really looks at
        // all three kinds of text.
        QCOMPARE(w.labels().size(), 3);
        for (QLabel* l : w.labels())
            QCOMPARE(pixelgroesse(l), erwartet);
        // Holds for the table as well: an expected size added there later must not lie below the
        // readable one for its output.
        QVERIFY(erwartet >= lesbar(ausgabe.height()));
    }

    void folieMitAnzeigedauerUndNeuaufbau()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderEventAnzeigen(termin(QStringLiteral("Bibelstunde"), am(6, 19), am(6, 20)), 2.5);
        QVERIFY(w.standbildTimer()->isActive());
        // The duration is given in seconds and the timer counts in milliseconds, so 2.5 becomes
        // 2500.
        QCOMPARE(w.standbildTimer()->interval(), 2500);
        QLabel* vorher = w.labels().at(0);
        // A QPointer turns null when its object is deleted. That shows the page was really built
        // anew after the change of size and not just stretched, and the old label must not be
        // touched after that.
        QPointer<QLabel> alt(vorher);
        w.resize(1280, 720);
        QTRY_VERIFY(alt.isNull());
        QCOMPARE(w.aufbau().first(), QStringLiteral("Bibelstunde"));
        // A new layout for the new size keeps the timed end running.
        QVERIFY(w.standbildTimer()->isActive());
    }

    void designsetErhaeltDenTermin()
    {
        PruefAnzeige w;
        liveSchalten(w);
        KalenderEreignisInfo zwei = termin(QStringLiteral("Freizeit"), am(6, 10), am(7, 12));
        zwei.ort = QStringLiteral("Haus");
        w.kalenderEventAnzeigen(zwei);
        // The design set gets the parts separately: the range of days without years, the range of
        // times, then the place. Both ranges use an en dash, unlike the hyphen in the page's own
        // lines.
        QCOMPARE(w.designTermin().details,
                 (QStringList{QStringLiteral("06.09. \u2013 07.09."), QStringLiteral("10:00 \u2013 12:00"), "Haus"}));
        QCOMPARE(w.designTermin().wochentag, QStringLiteral("Sonntag"));
        QCOMPARE(w.designTermin().tag, QStringLiteral("6"));
        QCOMPARE(w.designTermin().monat, QStringLiteral("September"));

        KalenderEreignisInfo ganz = termin(QStringLiteral("Fest"), am(6, 0), am(6, 0));
        ganz.ort = QStringLiteral("Wiese");
        ganz.kategorie = QStringLiteral("Gemeinde");
        w.kalenderFeldEinstellungenSetzen(true, true, true, 3, false);
        // The range of days in the language's order.
        w.kalenderSpracheSetzen(QStringLiteral("en"));
        w.kalenderEventAnzeigen(zwei);
        QCOMPARE(w.designTermin().details.value(0), QStringLiteral("9/6 \u2013 9/7"));
        w.kalenderSpracheSetzen(QStringLiteral("ru"));
        w.kalenderEventAnzeigen(zwei);
        QCOMPARE(w.designTermin().details.value(0), QStringLiteral("06.09. \u2013 07.09."));
        w.kalenderEventAnzeigen(ganz);
        // A single all-day appointment has neither a range of days nor times in its details. Place
        // and category are what remains, in that order.
        QCOMPARE(w.designTermin().details, (QStringList{"Wiese", "Gemeinde"}));
        // The language is still the Russian one set above, and the weekday follows it.
        QCOMPARE(w.designTermin().wochentag, QStringLiteral("воскресенье"));
        // No design set is chosen, so its page stays hidden, though it has received the
        // appointment in each of the calls above.
        QVERIFY(!w.findChild<DesignsetSeite*>()->isVisible());

        // Active exactly while the style names a set.
        QVERIFY(!w.designsetAktiv());
        DesignsetStil stil;
        stil.id = QStringLiteral("abend");
        w.designsetSetzen(stil);
        QVERIFY(w.designsetAktiv());
        w.designsetSetzen(DesignsetStil());
        QVERIFY(!w.designsetAktiv());
    }
    // --- The overview list ---------------------------------------------------

    void listeGroessenUndDarstellung()
    {
        PruefAnzeige w;
        liveSchalten(w);
        KalenderAnzeigeEinstellungen k;
        // The capital letter is deliberate: the value is compared exactly, and whatever is not
        // "kacheln" is shown as the list.
        k.darstellung = QStringLiteral("Kacheln");
        w.kalenderKachelEinstellungenSetzen(k);
        const QList<KalenderEreignisInfo> liste{termin("Gottesdienst", am(6, 10), am(6, 11)),
                                                termin("Chor", am(8, 19), am(8, 20))};
        w.kalenderUebersichtAnzeigen(liste, 2.5);
        QCOMPARE(w.seite(), QStringLiteral("kalenderSeite"));
        QCOMPARE(w.standbildTimer()->interval(), 2500);
        const QList<QLabel*> l = w.labels();
        // One heading, then a title and a detail line for each of the two appointments.
        QCOMPARE(l.size(), 5);
        QCOMPARE(l.at(0)->text(), QStringLiteral("Nächste Termine"));
        // The sizes are in proportion to the title at 24 px: 1.3 times that is 31.2 and gives 31
        // for the heading, and three quarters gives 18 for the details.
        QCOMPARE(pixelgroesse(l.at(0)), 31);
        QCOMPARE(pixelgroesse(l.at(1)), 24);
        QCOMPARE(pixelgroesse(l.at(2)), 18);
        // The label holds markup, so the expected line is escaped in the same way before it is
        // compared, and the joiners around the dash are taken out first.
        QCOMPARE(Strichbindung::loesen(l.at(2)->text()), w.kalenderDetailZeileFormatieren(liste.at(0)).toHtmlEscaped());
        // The time range keeps its dash between its times.
        QVERIFY(l.at(2)->text().contains(QStringLiteral("10:00\u2060\u00A0\u2060-\u2060\u00A0\u206011:00")));
        QCOMPARE(w.aufbau().at(1), QStringLiteral("+19"));

        // Too narrow for the heading at the calendar size: still that size.
        PruefAnzeige schmal;
        schmal.resize(120, 1080);
        schmal.kalenderUebersichtAnzeigen(liste);
        QCOMPARE(pixelgroesse(schmal.labels().at(0)), 24);
    }

    void vieleTermineWerdenKleinerUndGezaehlt()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        QList<KalenderEreignisInfo> liste;
        for (int i = 0; i < 60; ++i)
            liste << termin(QStringLiteral("Termin %1").arg(i), am(6, 10), am(6, 11));
        w.kalenderUebersichtAnzeigen(liste);
        const QList<QLabel*> l = w.labels();
        // Shrunk to the smallest title size of 12 px, the heading in
        // proportion (16 px); heading 29 and 34 px a row fill 918 px with 26
        // rows.
        QCOMPARE(pixelgroesse(l.first()), 16);
        for (QLabel* label : l.mid(1))
            QCOMPARE(pixelgroesse(label), 12);
        // 918 px are 85 percent of 1080. With 26 rows the list ends at 29 + 26 * 34 = 913 px, and
        // a 27th would need 947. Each row has two labels, and the heading and the last line add
        // one each.
        QCOMPARE(l.size(), 1 + 2 * 26 + 1);
        // 60 appointments less the 26 shown.
        QCOMPARE(l.last()->text(), QStringLiteral("… und 34 weitere Termine"));
        // Nothing left over gives an empty text, so no last line is written.
        QCOMPARE(DisplayWindow::kalenderWeitereTermineText(0), QString());
    }

    void nachTagenGruppiertMitRestzeile()
    {
        PruefAnzeige w;
        // Too low for the five rows even at the smallest size of 12 px.
        w.resize(1920, 190);
        w.kalenderFeldEinstellungenSetzen(false, true, true, 3, true);
        // Two of the three fall on the same day. The five rows are two day headings and three
        // appointments.
        const QList<KalenderEreignisInfo> liste{termin("A", am(6, 10), am(6, 11)), termin("B", am(6, 12), am(6, 13)),
                                                termin("C", am(8, 10), am(8, 11))};
        w.kalenderUebersichtAnzeigen(liste);
        const QStringList t = nurTexte(w.aufbau());
        QCOMPARE(t.at(1), w.kalenderDatumFormatieren(liste.at(0)));
        QCOMPARE(t.at(2), QStringLiteral("A"));
        QCOMPARE(t.at(3), QStringLiteral("10:00 - 11:00 Uhr"));
        // With a single appointment left over the text uses the singular and names no number.
        QCOMPARE(t.last(), QStringLiteral("… und ein weiterer Termin"));
        QVERIFY(!t.contains(QStringLiteral("C")));

        // Where a smaller size holds all five rows, they all stay.
        w.resize(1920, 282);
        w.kalenderUebersichtAnzeigen(liste);
        // The heading, the five rows, and a detail line under each of the three appointments: nine
        // texts.
        QCOMPARE(nurTexte(w.aufbau()).size(), 1 + 5 + 3);
        // Index 2 is the title of the first appointment, after the heading and the day. The list
        // gives up size before it leaves out an appointment.
        QVERIFY(pixelgroesse(w.labels().at(2)) < 24);

        // Roomy enough, the five rows are all there.
        w.resize(1920, 1080);
        w.kalenderUebersichtAnzeigen(liste);
        QCOMPARE(nurTexte(w.aufbau()).size(), 1 + 5 + 3);

        // A single appointment is shown however little room there is.
        w.resize(1920, 60);
        w.kalenderUebersichtAnzeigen({liste.at(0)});
        QCOMPARE(nurTexte(w.aufbau()),
                 (QStringList{"Nächste Termine", w.kalenderDatumFormatieren(liste.at(0)), "A", "10:00 - 11:00 Uhr"}));
    }

    void unsortierteListeUndDesignsetListe()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        w.kalenderFeldEinstellungenSetzen(false, true, true, 3, true);
        KalenderEreignisInfo ganz = termin("Fest", am(6, 0), am(6, 0));
        ganz.ort = QStringLiteral("Wiese");
        // The third appointment returns to the day of the first, with another day between them.
        const QList<KalenderEreignisInfo> liste{ganz, termin("B", am(8, 10), am(8, 11)),
                                                termin("C", am(6, 18), am(6, 19))};
        w.kalenderUebersichtAnzeigen(liste);
        const QStringList t = nurTexte(w.aufbau());
        // A day heading is written whenever the day changes from one entry to the next. The list
        // is not sorted first, so the 6th appears twice; the caller's order is kept.
        QCOMPARE(t.count(w.kalenderDatumFormatieren(ganz)), 2);
        // All day: no time part in the plain list.
        QCOMPARE(t.at(3), QStringLiteral("Wiese"));

        const DesignTerminliste& d = w.findChild<DesignsetSeite*>()->aktuelleTerminliste();
        QCOMPARE(d.gruppen.size(), 3);
        QCOMPARE(d.gruppen.at(0).ueberschrift, QStringLiteral("Sonntag, 6. September"));
        QCOMPARE(d.gruppen.at(2).ueberschrift, d.gruppen.at(0).ueberschrift);
        // The design set writes a word for all day, where the page's own list leaves the time out.
        QCOMPARE(d.gruppen.at(0).zeilen.at(0).uhrzeit, QStringLiteral("ganztägig"));
        QCOMPARE(d.gruppen.at(0).zeilen.at(0).ort, QStringLiteral("Wiese"));
        QCOMPARE(d.gruppen.at(2).zeilen.at(0).uhrzeit, QStringLiteral("18:00"));
        // The placeholder stays in the text, because the number left over is known only after
        // painting, when the design set reports it.
        QCOMPARE(d.weitereTermineText, QStringLiteral("+ %1 weitere Termine"));
    }

    // --- Tiles -------------------------------------------------------------

    void zeitzeilen_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("erwartet");
        // The weekday is written in capitals, whatever its case in the pattern.
        QTest::newRow("wöchentlich") << "woechentlich/so/10:30" << QStringLiteral("SO \u00B7 10:30");
        QTest::newRow("monatlich") << "monatlich/5/18:00" << QStringLiteral("5. \u00B7 18:00");
        // A pattern has three parts divided by slashes. With one missing, or with an unknown kind
        // as in the next row, the result is empty and not a half-finished line.
        QTest::newRow("zwei Teile") << "woechentlich/so" << "";
        QTest::newRow("unbekannt") << "taeglich/x/10:00" << "";
    }

    void zeitzeilen()
    {
        QFETCH(QString, muster);
        QFETCH(QString, erwartet);
        QCOMPARE(KalenderSerie::ausMuster(muster), erwartet);
        QCOMPARE(KalenderSerie::ausZeitpunkt(am(6, 10, 30), QStringLiteral("de"), false),
                 QStringLiteral("SO 06.09. \u00B7 10:30"));
        // An invalid moment gives an empty text as well.
        QCOMPARE(KalenderSerie::ausZeitpunkt(QDateTime(), QStringLiteral("de"), false), QString());
    }

    void kachelnInReihen()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        k.kachelSpaltenMax = 3;
        w.kalenderKachelEinstellungenSetzen(k);
        // An empty list puts neither heading nor tile on the page, but the design set still
        // receives a text for this case.
        w.kalenderUebersichtAnzeigen({});
        QVERIFY(w.labels().isEmpty());
        QVERIFY(w.reihen().isEmpty());
        QCOMPARE(w.findChild<DesignsetSeite*>()->aktuelleTerminliste().leerText, QStringLiteral("Keine anstehenden Termine"));

        QList<KalenderEreignisInfo> liste;
        for (int i = 0; i < 5; ++i)
            liste << termin(QStringLiteral("Termin %1").arg(i), am(6 + i, 10), am(6 + i, 11));
        liste[0].serieMuster = QStringLiteral("woechentlich/so/10:30");
        // The start is set to the time in the pattern, so the tile shows an occurrence that keeps
        // to its series.
        liste[0].startZeitpunkt = am(6, 10, 30);
        w.kalenderUebersichtAnzeigen(liste);
        const QList<QWidget*> r = w.reihen();
        // Five tiles at three columns make a full row and a second one with two.
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0)->findChildren<Terminkachel*>().size(), 3);
        QCOMPARE(r.at(1)->findChildren<Terminkachel*>().size(), 2);
        // The short last row is centred on the page.
        const int mitte = w.kalenderseite()->width() / 2;
        for (QWidget* reihe : r) {
            const QRect auf(reihe->mapTo(w.kalenderseite(), QPoint(0, 0)), reihe->size());
            // The centre of a QRect is a whole pixel, so rows of even and odd width can differ by
            // one.
            QVERIFY2(qAbs(auf.center().x() - mitte) <= 1, qPrintable(QString::number(auf.center().x())));
        }
        // Child labels come in the order they were made: the time line first, then the title.
        // Other tests count on the same order when they take index 1 for a title.
        const QList<QLabel*> erste = r.at(0)->findChildren<Terminkachel*>().at(0)->findChildren<QLabel*>();
        // A series tile names the date of its occurrence, not only the pattern.
        QCOMPARE(erste.at(0)->text(), QStringLiteral("SO 06.09. \u00B7 10:30"));
        QCOMPARE(erste.at(1)->text(), QStringLiteral("Termin 0"));
        // A light surface gets dark text of its own.
        QVERIFY(erste.at(0)->styleSheet().startsWith(QStringLiteral("color:#4a4a4a;")));
        QVERIFY(erste.at(1)->styleSheet().startsWith(QStringLiteral("color:#1a1a1a;")));
        QVERIFY(erste.at(1)->styleSheet().contains(QStringLiteral("font-family:'DejaVu Sans'")));
        // All day: the date without a clock time.
        const KalenderEreignisInfo ganz = termin(QStringLiteral("Fest"), am(6, 0), am(6, 0));
        w.kalenderUebersichtAnzeigen({ganz});
        QCOMPARE(w.reihen().at(0)->findChildren<QLabel*>().at(0)->text(), QStringLiteral("SO 06.09."));
    }

    void breitesWortKostetKeineSpalte()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        k.kachelSpaltenMax = 3;
        w.kalenderKachelEinstellungenSetzen(k);
        QFont f(familie);
        f.setPixelSize(24);
        f.setWeight(QFont::Bold);
        const QString wort(26, QLatin1Char('W'));
        // Between the widths of three (472 px) and two columns (748 px).
        const int b = QFontMetrics(f).horizontalAdvance(wort);
        // Makes sure the word really lies between the two widths. If the font's metrics changed,
        // the checks below would otherwise test another case without anyone noticing.
        QVERIFY2(b > 472 && b < 748, qPrintable(QString::number(b)));
        QList<KalenderEreignisInfo> liste;
        for (int i = 0; i < 3; ++i)
            liste << termin(i == 1 ? wort : QStringLiteral("Kurz"), am(6, 10), am(6, 11));
        w.kalenderUebersichtAnzeigen(liste);
        // The word breaks inside its tile, with a hyphen; the three columns
        // stay.
        QCOMPARE(w.reihen().size(), 1);
        QCOMPARE(w.reihen().at(0)->findChildren<Terminkachel*>().size(), 3);
        QString titel = w.reihen().at(0)->findChildren<Terminkachel*>().at(1)->findChildren<QLabel*>().at(1)->text();
        QVERIFY2(titel.contains(QStringLiteral("W-\nW")), qPrintable(titel));
        // Taking out the hyphens and breaks has to give back the original word, so no letter is
        // lost or repeated.
        QCOMPARE(titel.remove(QStringLiteral("-\n")), wort);

        // When most words are that wide, the columns are too narrow for the
        // screen and the calendar size: one column less.
        liste[2].titel = wort;
        w.kalenderUebersichtAnzeigen(liste);
        QCOMPARE(w.reihen().size(), 2);
        QCOMPARE(w.reihen().at(0)->findChildren<Terminkachel*>().size(), 2);

        // A column too narrow for the time line at the calendar size costs
        // columns as well.
        PruefAnzeige schmal;
        schmal.resize(900, 1080);
        // At 56 px on a window 900 px wide the time line decides, not the title.
        schmal.kalenderSchriftEinstellungenSetzen(56, familie);
        schmal.kalenderKachelEinstellungenSetzen(k);
        schmal.kalenderUebersichtAnzeigen(liste);
        QVERIFY(schmal.reihen().at(0)->findChildren<Terminkachel*>().size() < 3);
    }

    void langerTitelKostetKeineSpalte_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("mindestens");
        // At 24 px all ten tiles have to be on the page. At 56 px two full rows of three are
        // enough.
        QTest::newRow("24 px") << 24 << 10;
        QTest::newRow("56 px") << 56 << 6;
    }

    void langerTitelKostetKeineSpalte()
    {
        QFETCH(int, groesse);
        QFETCH(int, mindestens);
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderSchriftEinstellungenSetzen(groesse, familie);
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        k.kachelSpaltenMax = 3;
        w.kalenderKachelEinstellungenSetzen(k);
        const QList<KalenderEreignisInfo> liste = zehnMitLangemTitel();
        QCOMPARE(liste.at(3).titel.size(), 110);
        w.kalenderUebersichtAnzeigen(liste);
        const QList<QWidget*> r = w.reihen();
        QVERIFY(!r.isEmpty());
        QCOMPARE(r.at(0)->findChildren<Terminkachel*>().size(), 3);
        const QList<Terminkachel*> kacheln = w.kalenderseite()->findChildren<Terminkachel*>();
        QVERIFY2(kacheln.size() >= mindestens, qPrintable(QString::number(kacheln.size())));
        // The long title wraps inside a tile as wide as the others.
        for (Terminkachel* kachel : kacheln)
            QCOMPARE(kachel->width(), kacheln.first()->width());
        // Index 1 is the title. Titles may grow above the calendar size but not shrink below it to
        // make room for more tiles.
        for (Terminkachel* kachel : kacheln)
            QVERIFY(pixelgroesse(kachel->findChildren<QLabel*>().at(1)) >= groesse);
        // The two helpers complement one another: the first finds text that is cut off by its
        // surroundings, the second text that was shortened although it need not have been.
        QStringList fehler = textAusserhalb(w, w.kalenderseite()) + gekuerztTrotzPlatz(w, w.kalenderseite());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void nachTagMitGrenze()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        k.kachelGruppierung = QStringLiteral("tag");
        // Eight appointments against a limit of six, so two have to be left over.
        k.kachelTermineJeTag = 6;
        w.kalenderKachelEinstellungenSetzen(k);
        w.kalenderFeldEinstellungenSetzen(false, true, false, 3, false);
        QList<KalenderEreignisInfo> liste;
        for (int i = 0; i < 8; ++i)
            liste << termin(QStringLiteral("T%1").arg(i), am(6, 8 + i), am(6, 9 + i));
        w.kalenderUebersichtAnzeigen(liste);
        const QList<Terminkachel*> kacheln = w.kalenderseite()->findChildren<Terminkachel*>();
        QCOMPARE(kacheln.size(), 1);
        QStringList texte;
        for (QLabel* l : kacheln.at(0)->findChildren<QLabel*>())
            texte << l->text();
        QCOMPARE(texte.first(), QStringLiteral("SONNTAG, 06.09."));
        // The day's heading, a time and a title for each of the six, and the line for the rest
        // make 14 labels. Neither place nor description adds one here.
        QCOMPARE(texte.size(), 1 + 6 * 2 + 1);
        QCOMPARE(texte.at(1), QStringLiteral("08:00"));
        QCOMPARE(texte.last(), QStringLiteral("… und 2 weitere Termine"));
        // Said once: the tile names them, no line under it repeats them.
        QVERIFY(w.labels().isEmpty());
    }

    void gruppenNachKategorie()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        k.kachelGruppierung = QStringLiteral("kategorie");
        w.kalenderKachelEinstellungenSetzen(k);
        w.kalenderFeldEinstellungenSetzen(true, true, true, 3, false);
        QList<KalenderEreignisInfo> liste{termin("A", am(6, 10), am(6, 11)), termin("B", am(7, 10), am(7, 11)),
                                          termin("C", am(8, 10), am(8, 11)), termin("D", am(9, 10), am(9, 11))};
        liste[0].kategorie = QStringLiteral("Gottesdienst");
        // The space at the end must not make a category of its own; the heading is expected
        // without it.
        liste[1].kategorie = QStringLiteral("Jugend ");
        liste[2].kategorie = QStringLiteral("Gottesdienst");
        w.kalenderUebersichtAnzeigen(liste);
        QStringList koepfe;
        for (QLabel* l : w.labels())
            koepfe << l->text();
        // Groups come in the order in which their category first appears, and the appointment
        // without one stands under a heading of its own.
        QCOMPARE(koepfe, (QStringList{"Gottesdienst", "Jugend", "Ohne Kategorie"}));
        const QList<QWidget*> r = w.reihen();
        QCOMPARE(r.size(), 3);
        QCOMPARE(r.at(0)->findChildren<Terminkachel*>().size(), 2);
        QCOMPARE(r.at(0)->findChildren<QLabel*>().at(1)->text(), QStringLiteral("A"));
        // The first row holds A and C, each with a time line and a title, so the titles are at 1
        // and 3. C has moved up beside A although B lies between them in time.
        QCOMPARE(r.at(0)->findChildren<QLabel*>().at(3)->text(), QStringLiteral("C"));

        // Without category headings, only the order stays.
        w.kalenderFeldEinstellungenSetzen(false, true, true, 3, false);
        w.kalenderUebersichtAnzeigen(liste);
        QVERIFY(w.labels().isEmpty());
    }

    void milchglasUndFlaeche()
    {
        QPixmap bild(300, 200);
        bild.fill(Qt::red);
        {
            QPainter p(&bild);
            // Two colours with a hard edge, because blurring an even area would change nothing and
            // the comparisons could not tell the strengths apart. The painter's block ends before
            // the pixmap is used.
            p.fillRect(0, 0, 150, 200, Qt::blue);
        }
        auto gleich = [](const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); };
        // The strength is held between 2 and 24: 1 acts like 2, and 30 acts like 24.
        QVERIFY(gleich(Terminkachel::weichzeichnen(bild, 1), Terminkachel::weichzeichnen(bild, 2)));
        QVERIFY(gleich(Terminkachel::weichzeichnen(bild, 30), Terminkachel::weichzeichnen(bild, 24)));
        QVERIFY(!gleich(Terminkachel::weichzeichnen(bild, 8), Terminkachel::weichzeichnen(bild, 24)));
        QImage hand = bild.toImage();
        for (int i = 0; i < 2; ++i)
            hand = hand.scaled(37, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(Terminkachel::weichzeichnen(bild, 8).toImage(), hand);

        QWidget traeger;
        traeger.resize(100, 100);
        Terminkachel kachel(&traeger);
        kachel.resize(100, 100);
        // A transparent border leaves the surface as the only thing the tile paints.
        kachel.randSetzen(QColor(0, 0, 0, 0));
        auto mitte = [&] {
            QImage img(100, 100, QImage::Format_ARGB32);
            // The black ground shows the opacity: at 100 percent the centre is white, and at 0 the
            // black comes through unchanged.
            img.fill(Qt::black);
            kachel.render(&img);
            return img.pixelColor(50, 50);
        };
        kachel.flaecheSetzen(QColor(Qt::white), 100);
        QCOMPARE(mitte(), QColor(Qt::white));
        kachel.flaecheSetzen(QColor(Qt::white), 0);
        QCOMPARE(mitte(), QColor(Qt::black));

        // On the page: each tile gets its piece of the background.
        PruefAnzeige w;
        liveSchalten(w);
        // With an even colour behind the tiles, a blurred piece has that colour wherever the tile
        // stands, so the check does not depend on the layout.
        w.kalenderHintergrundSetzen(QStringLiteral("farbe"), QColor(Qt::darkGreen), MediaObject());
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        k.kachelMilchglas = true;
        k.kachelDeckkraft = 40;
        w.kalenderKachelEinstellungenSetzen(k);
        w.kalenderUebersichtAnzeigen({termin("A", am(6, 10), am(6, 11)), termin("B", am(7, 10), am(7, 11))});
        const QList<Terminkachel*> kacheln = w.kalenderseite()->findChildren<Terminkachel*>();
        QCOMPARE(kacheln.size(), 2);
        for (Terminkachel* t : kacheln) {
            // The piece has to be exactly as large as the tile. After a change of size a stale
            // picture would show here.
            QCOMPARE(t->milchglasBild().size(), t->size());
            QCOMPARE(t->milchglasBild().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
        }
    }


    // --- Every size shows an appointment ---------------------------------------

    void jedeUebersichtZeigtEinenGanzenTermin_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("groesse");
        for (const char* ansicht : {"liste", "liste nach Tagen", "kacheln", "kacheln nach Tag", "kacheln nach Kategorie",
                                    "kacheln nach Tag an einem Tag", "designset liste", "designset kacheln"}) {
            // From far below the usual sizes to far above them: eight views at five sizes give 40
            // rows.
            for (int groesse : {8, 24, 56, 128, 200})
                QTest::addRow("%s %d px", ansicht, groesse) << QString::fromLatin1(ansicht) << groesse;
        }
    }

    void jedeUebersichtZeigtEinenGanzenTermin()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, groesse);
        PruefAnzeige w;
        liveSchalten(w);
        ansichtEinstellen(w, ansicht, groesse);
        DesignsetStil stil;
        if (ansicht.startsWith(QLatin1String("designset"))) {
            stil.id = QStringLiteral("abend");
            DesignsetSchriftrolle rolle;
            rolle.familie = familie;
            // One role serves for all five kinds of text, so the design set is measured in the
            // same family as the page.
            stil.schriftTitel = stil.schriftText = stil.schriftZahl = stil.schriftEinheit = stil.schriftDatumZeit = rolle;
            w.designsetSetzen(stil);
        }
        QList<KalenderEreignisInfo> liste = sechzehnMitLangemTitel();
        QCOMPARE(liste.at(4).titel.size(), 100);
        if (ansicht.contains(QLatin1String("an einem Tag"))) {
            // Twenty appointments in one day tile of up to twenty.
            KalenderAnzeigeEinstellungen k;
            k.darstellung = QStringLiteral("kacheln");
            k.kachelGruppierung = QStringLiteral("tag");
            k.kachelTermineJeTag = 20;
            w.kalenderKachelEinstellungenSetzen(k);
            liste += sechzehnMitLangemTitel().mid(0, 4);
            for (KalenderEreignisInfo& e : liste)
                e.startZeitpunkt.setDate(QDate(2026, 12, 6));
        }
        w.kalenderUebersichtAnzeigen(liste);

        if (ansicht.startsWith(QLatin1String("designset"))) {
            // The design set paints the list the page hands over.
            QImage bild(w.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter p(&bild);
            // Painted into an image of the window's size, not read from the screen. The result
            // counts the appointments left over; fewer than there are means at least one was
            // drawn.
            const DesignMalErgebnis e = DesignsetMaler::terminliste(
                    p, QRectF(bild.rect()), stil, w.findChild<DesignsetSeite*>()->aktuelleTerminliste());
            p.end();
            QVERIFY2(e.weitere < liste.size(), qPrintable(QString::number(e.weitere)));
            // The checks that follow read the page's labels, which a design set does not use.
            return;
        }

        QStringList titel;
        for (const KalenderEreignisInfo& e : liste)
            titel << e.titel;
        bool ganz = false;
        if (ansicht.startsWith(QLatin1String("kacheln"))) {
            // A tile with its time line and its whole title.
            for (Terminkachel* kachel : w.kalenderseite()->findChildren<Terminkachel*>()) {
                const QList<QLabel*> l = kachel->findChildren<QLabel*>();
                // Begins at 1, because a title counts only together with the line before it, and
                // that line must not be empty.
                for (int i = 1; i < l.size(); ++i) {
                    if (titel.contains(zusammengesetzt(l.at(i)->text())) && !l.at(i - 1)->text().isEmpty())
                        ganz = true;
                }
            }
        } else {
            // A title followed by its whole detail line.
            const QStringList texte = nurTexte(w.aufbau());
            for (int i = 0; i + 1 < texte.size(); ++i) {
                // Titles repeat in this list, and the search gives the first with that title. A
                // later one is then compared with the wrong details and does not match, which does
                // no harm: one complete appointment is enough.
                const int n = int(titel.indexOf(zusammengesetzt(texte.at(i))));
                if (n < 0)
                    continue;
                // Grouped by day, the date stands in the heading and is missing from the detail
                // line, so the expected text has to be formed without it.
                const QString details = ansicht == QLatin1String("liste nach Tagen")
                                                ? w.kalenderDetailZeileOhneDatumFormatieren(liste.at(n))
                                                : w.kalenderDetailZeileFormatieren(liste.at(n));
                if (zusammengesetzt(texte.at(i + 1)) == details.simplified())
                    ganz = true;
            }
        }
        QVERIFY2(ganz, qPrintable(kachelTexte(w.kalenderseite()).join(QLatin1Char('\n')) + w.aufbau().join(QLatin1Char('\n'))));
        const QStringList fehler = textAusserhalb(w, w.kalenderseite()) + gekuerztTrotzPlatz(w, w.kalenderseite());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void groessererWertNieKleinereSchrift_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("vielfach");
        for (const char* ansicht : {"liste", "liste nach Tagen", "kacheln", "kacheln nach Tag", "kacheln nach Kategorie"}) {
            QTest::addRow("%s, 16 Termine", ansicht) << QString::fromLatin1(ansicht) << 1;
            // Four times the list makes 64 appointments, so the size is also compared where many
            // have to be left out or made smaller.
            QTest::addRow("%s, 64 Termine", ansicht) << QString::fromLatin1(ansicht) << 4;
        }
    }

    void groessererWertNieKleinereSchrift()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, vielfach);
        PruefAnzeige w;
        liveSchalten(w);
        QList<KalenderEreignisInfo> liste;
        for (int i = 0; i < vielfach; ++i)
            liste += sechzehnMitLangemTitel();
        int vorher = 0;
        int vorherGroesse = 0;
        // The sizes rise and the window stays the same, so each step is compared with the one
        // before it.
        for (int groesse : {8, 24, 56, 128, 200}) {
            ansichtEinstellen(w, ansicht, groesse);
            w.kalenderUebersichtAnzeigen(liste);
            // The largest text on the page stands for the size a viewer notices, be it a heading
            // or a title. Smaller lines may change their proportion to it.
            int groesste = 0;
            for (QLabel* l : w.kalenderseite()->findChildren<QLabel*>())
                groesste = qMax(groesste, pixelgroesse(l));
            QVERIFY2(groesste >= vorher, qPrintable(QStringLiteral("%1 px bei %2, %3 px bei %4")
                                                             .arg(groesste)
                                                             .arg(groesse)
                                                             .arg(vorher)
                                                             .arg(vorherGroesse)));
            vorher = groesste;
            vorherGroesse = groesse;
        }
    }

    void woerterInKachelnGanzOderGetrennt_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("anzahl");
        for (const char* ansicht : {"kacheln", "kacheln nach Tag"}) {
            for (int groesse : {24, 56, 128})
                QTest::addRow("%s %d px", ansicht, groesse) << QString::fromLatin1(ansicht) << groesse << "de" << 16;
        }
        QTest::newRow("englisch 56 px") << "kacheln" << 56 << "en" << 16;
        // The language changes the weekday and date in the time line, which alters how wide a
        // column has to be. The appointments' own texts stay German.
        QTest::newRow("russisch 56 px") << "kacheln" << 56 << "ru" << 16;
        QTest::newRow("einzelne Kachel 128 px") << "kacheln" << 128 << "de" << 1;
        QTest::newRow("drei Kacheln 200 px") << "kacheln" << 200 << "de" << 3;
    }

    // A word is broken inside a tile only when it alone is wider than the
    // tile, and then with a hyphen; a description ends in "…" only when its
    // tile has no line left, and then after a whole word.
    void woerterInKachelnGanzOderGetrennt()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, groesse);
        QFETCH(QString, sprache);
        QFETCH(int, anzahl);
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderSpracheSetzen(sprache);
        ansichtEinstellen(w, ansicht, groesse);
        QList<KalenderEreignisInfo> liste = sechzehnMitLangemTitel().mid(0, anzahl);
        // A long compound without a space or hyphen of its own, so a break can come only from the
        // rule for splitting words.
        liste[0].titel = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsadventsfeier");
        w.kalenderUebersichtAnzeigen(liste);
        const QList<Terminkachel*> kacheln = w.kalenderseite()->findChildren<Terminkachel*>();
        QVERIFY(!kacheln.isEmpty());
        const QString beschreibung = liste.first().beschreibung;
        // Two line ends that make one word of these texts were broken
        // inside it.
        QSet<QString> woerter;
        for (const KalenderEreignisInfo& e : liste) {
            for (const QString& text : {e.titel, e.ort, e.beschreibung}) {
                for (const QString& wort : text.split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts))
                    woerter.insert(wort);
            }
        }
        QStringList fehler;
        for (Terminkachel* kachel : kacheln) {
            for (QLabel* l : kachel->findChildren<QLabel*>()) {
                l->ensurePolished();
                const QFontMetrics fm(l->font());
                // The window puts the breaks into the text itself, so the lines can be measured
                // one by one as they are drawn.
                const QStringList zeilen = l->text().split(QLatin1Char('\n'));
                for (int i = 0; i < zeilen.size(); ++i) {
                    const QString& z = zeilen.at(i);
                    if (fm.horizontalAdvance(z) > l->contentsRect().width())
                        fehler << QStringLiteral("zu breit: ") + z;
                    // The last line has no successor, and the tests below read the last character
                    // of this line and the first of the next, which empty lines do not have.
                    if (i + 1 == zeilen.size() || z.isEmpty() || zeilen.at(i + 1).isEmpty())
                        continue;
                    const QChar naechstes = zeilen.at(i + 1).at(0);
                    // Joins the last word of a line with the first of the next: "mit Posaunen" and
                    // "chor und" give "Posaunenchor". If that is a word of the source, it was
                    // split without a hyphen.
                    if (z.back().isLetter() && naechstes.isLetter()
                        && woerter.contains(z.section(QLatin1Char(' '), -1)
                                            + zeilen.at(i + 1).section(QLatin1Char(' '), 0, 0)))
                        fehler << QStringLiteral("ohne Trennstrich: %1 / %2").arg(z, zeilen.at(i + 1));
                    if (z.endsWith(QLatin1Char('-')) && z.size() > 1 && z.at(z.size() - 2).isLetter()
                        && naechstes.isLetter()) {
                        // The whole word, from the start of the line to the
                        // end of the next line's first word, is wider.
                        const QString wort = z.section(QLatin1Char(' '), -1).chopped(1)
                                             + zeilen.at(i + 1).section(QLatin1Char(' '), 0, 0);
                        if (fm.horizontalAdvance(wort) <= l->contentsRect().width())
                            fehler << QStringLiteral("getrennt, passt aber: ") + wort;
                    }
                }
                const QString text = zusammengesetzt(l->text());
                // The appointments of this list share one description, so the first stands for the
                // others. Without its last two characters, the space and the mark, a shortened
                // text has to be the beginning of it.
                if (text.endsWith(QStringLiteral(" \u2026")) && beschreibung.simplified().startsWith(text.chopped(2))) {
                    // Takes the character that follows the shown part. "Liedblätter liegen …" has
                    // 20 characters, so position 18 is read, where the source has a space: a cut
                    // after a whole word. Nothing there means the text was complete.
                    const QString folgt = beschreibung.simplified().mid(text.size() - 2, 1);
                    if (!folgt.isEmpty() && folgt != QStringLiteral(" "))
                        fehler << QStringLiteral("mitten im Wort gekürzt: ") + text;
                }
            }
        }
        fehler += gekuerztTrotzPlatz(w, w.kalenderseite());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void kachelzeilenNieUebereinander_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("schirm");
        for (const char* ansicht : {"kacheln", "kacheln nach Tag", "kacheln nach Kategorie"}) {
            // Three views, five sizes and two screens give 30 rows. The smaller screen leaves the
            // tiles less height for the same texts.
            for (int groesse : {8, 24, 56, 128, 200}) {
                QTest::addRow("%s %d px", ansicht, groesse) << QString::fromLatin1(ansicht) << groesse << bedienplatz;
                QTest::addRow("%s %d px, 1280x720", ansicht, groesse)
                        << QString::fromLatin1(ansicht) << groesse << beamer;
            }
        }
    }

    // Every line of a tile whole and on its own: the place line under the
    // title, the description under the place, none over another.
    void kachelzeilenNieUebereinander()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, groesse);
        QFETCH(QString, schirm);
        PruefAnzeige w;
        w.aufBildschirmAnzeigen(bildschirm(schirm));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Does not use liveSchalten, which insists on 1920 x 1080; here the size depends on the
        // screen in the data.
        QTRY_COMPARE(w.size(), bildschirm(schirm)->size());
        ansichtEinstellen(w, ansicht, groesse);
        // Switches the categories on, which ansichtEinstellen leaves off, so that the view by
        // category has its headings and the tiles have less height.
        w.kalenderFeldEinstellungenSetzen(true, true, true, 3, false);
        QList<KalenderEreignisInfo> liste = gemeindeabend();
        // One short description among long ones puts tiles of different fullness beside each
        // other.
        liste[1].beschreibung = QStringLiteral("Kurz");
        w.kalenderUebersichtAnzeigen(liste);
        // With no tile on the page, the check for overlapping lines would find nothing to complain
        // about and pass.
        QVERIFY(!w.kalenderseite()->findChildren<Terminkachel*>().isEmpty());
        const QStringList fehler = kachelzeilenFehler(w, w.kalenderseite()) + textAusserhalb(w, w.kalenderseite());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // --- Nothing leaves the screen -------------------------------------------

    void keinTextVerlaesstDenBildschirm_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("englisch");
        for (const char* ansicht : {"einzeln", "liste", "liste nach Tagen", "kacheln", "kacheln nach Tag"}) {
            for (int groesse : {24, 56, 200})
                QTest::addRow("%s %d px", ansicht, groesse) << QString::fromLatin1(ansicht) << groesse << false;
        }
        for (int groesse : {24, 56})
            QTest::addRow("liste englisch %d px", groesse) << QStringLiteral("liste") << groesse << true;
    }

    void keinTextVerlaesstDenBildschirm()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, groesse);
        QFETCH(bool, englisch);
        QTranslator uebersetzung;
        if (englisch) {
            QVERIFY(uebersetzung.load(QStringLiteral(":/translations/vesperon_en.qm")));
            // Installed before the window builds its pages, so the fixed texts are looked up in
            // English. The translator is declared before the window and therefore outlives it.
            QCoreApplication::installTranslator(&uebersetzung);
        }
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderSpracheSetzen(englisch ? QStringLiteral("en") : QStringLiteral("de"));
        w.kalenderSchriftEinstellungenSetzen(groesse, familie);
        // Category, place and description together give the longest lines these fixtures can
        // produce.
        w.kalenderFeldEinstellungenSetzen(true, true, true, 3, ansicht == QLatin1String("liste nach Tagen"));
        KalenderAnzeigeEinstellungen k;
        k.darstellung = ansicht.startsWith(QLatin1String("kacheln")) ? QStringLiteral("kacheln") : QStringLiteral("liste");
        if (ansicht == QLatin1String("kacheln nach Tag"))
            k.kachelGruppierung = QStringLiteral("tag");
        w.kalenderKachelEinstellungenSetzen(k);
        const QList<KalenderEreignisInfo> liste = gemeindeabend();
        if (ansicht == QLatin1String("einzeln"))
            w.kalenderEventAnzeigen(liste.first());
        else
            w.kalenderUebersichtAnzeigen(liste);
        const QStringList fehler = textAusserhalb(w, w.kalenderseite());
        if (englisch)
            QCoreApplication::removeTranslator(&uebersetzung);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void nichtsGekuerztSolangePlatzIst_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("groesse");
        for (const char* ansicht : {"einzeln", "liste", "liste nach Tagen", "kacheln", "kacheln nach Tag"}) {
            for (int groesse : {24, 56, 128, 200})
                QTest::addRow("%s %d px", ansicht, groesse) << QString::fromLatin1(ansicht) << groesse;
        }
    }

    void nichtsGekuerztSolangePlatzIst()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, groesse);
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderSchriftEinstellungenSetzen(groesse, familie);
        w.kalenderFeldEinstellungenSetzen(false, true, true, 3, ansicht == QLatin1String("liste nach Tagen"));
        KalenderAnzeigeEinstellungen k;
        k.darstellung = ansicht.startsWith(QLatin1String("kacheln")) ? QStringLiteral("kacheln") : QStringLiteral("liste");
        if (ansicht == QLatin1String("kacheln nach Tag"))
            k.kachelGruppierung = QStringLiteral("tag");
        w.kalenderKachelEinstellungenSetzen(k);
        QList<KalenderEreignisInfo> liste = gemeindeabend();
        // Puts the title of 110 characters into the appointment that is also shown alone in the
        // single view.
        liste[1].titel = zehnMitLangemTitel().at(3).titel;
        if (ansicht == QLatin1String("einzeln"))
            w.kalenderEventAnzeigen(liste.at(1));
        else
            w.kalenderUebersichtAnzeigen(liste);
        QStringList fehler = textAusserhalb(w, w.kalenderseite()) + gekuerztTrotzPlatz(w, w.kalenderseite());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void langeZeilenWerdenUmbrochen()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderSchriftEinstellungenSetzen(56, familie);
        const KalenderEreignisInfo e = gemeindeabend().first();
        w.kalenderEventAnzeigen(e);
        // Broken between words, nothing lost, nothing cut.
        const QStringList aufbau = w.aufbau();
        QVERIFY2(aufbau.first().contains(QLatin1Char('\n')), qPrintable(aufbau.first()));
        // Joining the lines with spaces gives back the title exactly, so breaks were made at
        // spaces only. A word split with a hyphen would leave an extra character here.
        QCOMPARE(aufbau.first().split(QLatin1Char('\n')).join(QLatin1Char(' ')), e.titel);
        QVERIFY(!aufbau.join(QString()).contains(QChar(0x2026)));
        for (QLabel* l : w.labels())
            QCOMPARE(pixelgroesse(l), 56);

        // At the largest size the title alone outgrows the page: the slide
        // takes the page's free height and a smaller size before it cuts.
        w.kalenderSchriftEinstellungenSetzen(200, familie);
        w.kalenderEventAnzeigen(e);
        QVERIFY(!w.aufbau().join(QString()).contains(QChar(0x2026)));
        // How far the size goes down is left open. What counts is that it gives way and that the
        // text stays whole.
        QVERIFY(pixelgroesse(w.labels().first()) < 200);
    }

    void einzelterminBehaeltDatumZeitUndOrt_data()
    {
        QTest::addColumn<int>("groesse");
        for (int groesse : {96, 128, 160, 200})
            QTest::addRow("%d px", groesse) << groesse;
    }

    void einzelterminBehaeltDatumZeitUndOrt()
    {
        QFETCH(int, groesse);
        PruefAnzeige w;
        liveSchalten(w);
        w.kalenderSchriftEinstellungenSetzen(groesse, familie);
        KalenderEreignisInfo e = gemeindeabend().first();
        e.titel = zehnMitLangemTitel().at(3).titel;
        w.kalenderEventAnzeigen(e);
        const QStringList texte = nurTexte(w.aufbau());
        // Title, detail line and description: at these sizes none of the three is dropped.
        QCOMPARE(texte.size(), 3);
        // Turns breaks into spaces without removing hyphens, unlike zusammengesetzt. A title or
        // detail line split inside a word would therefore fail the comparisons below.
        auto einzeilig = [](QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); };
        // Title, date, time and place whole; nothing cut, nothing off screen.
        QCOMPARE(einzeilig(texte.at(0)), e.titel);
        QCOMPARE(einzeilig(texte.at(1)), einzeilig(w.kalenderDetailZeileFormatieren(e)));
        // Read from the text with its breaks still in it, so the whole range of times has to stand
        // on one line.
        QVERIFY(texte.at(1).contains(QStringLiteral("19:30 - 21:00 Uhr")));
        QVERIFY(einzeilig(texte.at(1)).contains(e.ort));
        QVERIFY(!texte.join(QString()).contains(QChar(0x2026)));
        QVERIFY(pixelgroesse(w.labels().first()) <= groesse);
        QStringList fehler = textAusserhalb(w, w.kalenderseite()) + gekuerztTrotzPlatz(w, w.kalenderseite());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        // A text too long even at the smallest size: the title is cut, the
        // date, time and place stay whole.
        PruefAnzeige klein;
        klein.resize(600, 120);
        klein.kalenderSchriftEinstellungenSetzen(groesse, familie);
        // Three times 110 characters and two spaces make 332, far more than a page of 600 x 120
        // holds.
        e.titel = QStringList(3, e.titel).join(QLatin1Char(' '));
        klein.kalenderEventAnzeigen(e);
        const QStringList gekuerzt = nurTexte(klein.aufbau());
        // The description goes first and leaves two texts. After that the title is shortened, and
        // the detail line is not.
        QCOMPARE(gekuerzt.size(), 2);
        QVERIFY(gekuerzt.at(0).endsWith(QChar(0x2026)));
        QCOMPARE(einzeilig(gekuerzt.at(1)), einzeilig(klein.kalenderDetailZeileFormatieren(e)));
        // The slide goes down to 8 px, further than the list, which stops at 12.
        QCOMPARE(pixelgroesse(klein.labels().first()), 8);
    }

    void verschobenerSerienterminZeigtSeineZeit()
    {
        PruefAnzeige w;
        liveSchalten(w);
        KalenderAnzeigeEinstellungen k;
        k.darstellung = QStringLiteral("kacheln");
        w.kalenderKachelEinstellungenSetzen(k);
        const QList<KalenderEreignisInfo> liste = gemeindeabend();
        // Index 2 keeps to its series and index 9 is the moved occurrence. Both carry the same
        // pattern, so the difference on the tiles comes from their own start.
        w.kalenderUebersichtAnzeigen({liste.at(2), liste.at(9)});
        const QStringList texte = kachelTexte(w.kalenderseite());
        QCOMPARE(texte.size(), 2);
        // The occurrence that keeps to the series shows the pattern, the moved
        // one its own weekday and time, and both their place.
        QVERIFY2(texte.at(0).startsWith(QStringLiteral("MI 16.12. \u00B7 19:30|")), qPrintable(texte.at(0)));
        QVERIFY2(texte.at(1).startsWith(QStringLiteral("DI 29.12. \u00B7 19:00|")), qPrintable(texte.at(1)));
        QVERIFY(texte.at(1).contains(QStringLiteral("|Kleiner Saal")));

        // The weekday follows the interface language, the pattern's own
        // German abbreviation does not show.
        w.kalenderSpracheSetzen(QStringLiteral("en"));
        w.kalenderUebersichtAnzeigen({liste.at(2)});
        // Weekday and order of the date follow the language: month before day in English, and day
        // before month in the Russian case below.
        QVERIFY2(kachelTexte(w.kalenderseite()).first().startsWith(QStringLiteral("WED 12/16 \u00B7 19:30|")),
                 qPrintable(kachelTexte(w.kalenderseite()).first()));
        w.kalenderSpracheSetzen(QStringLiteral("ru"));
        w.kalenderUebersichtAnzeigen({liste.at(2)});
        QVERIFY2(kachelTexte(w.kalenderseite()).first().startsWith(QStringLiteral("\u0421\u0420 16.12. \u00B7 19:30|")),
                 qPrintable(kachelTexte(w.kalenderseite()).first()));
        // Back to German for the check of the place line that follows.
        w.kalenderSpracheSetzen(QStringLiteral("de"));

        // Without "Ort anzeigen" no place line.
        w.kalenderFeldEinstellungenSetzen(false, false, true, 3, false);
        w.kalenderUebersichtAnzeigen({liste.at(9)});
        QVERIFY(!kachelTexte(w.kalenderseite()).first().contains(QStringLiteral("Kleiner Saal")));
    }

    void serienmusterGegenDenTermin_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QDateTime>("zeitpunkt");
        QTest::addColumn<bool>("passt");
        const QDateTime mittwoch(QDate(2026, 12, 16), QTime(19, 30));
        QTest::newRow("wöchentlich passend") << "woechentlich/MI/19:30" << mittwoch << true;
        // The day before is a Tuesday at the same time, so the weekday alone makes the difference.
        QTest::newRow("anderer Tag") << "woechentlich/MI/19:30" << mittwoch.addDays(-1) << false;
        QTest::newRow("andere Zeit") << "woechentlich/mi/19:30" << mittwoch.addSecs(-1800) << false;
        QTest::newRow("englischer Tag") << "woechentlich/Wed/19:30" << mittwoch << true;
        // A weekday that cannot be read counts as fitting. An occurrence is taken as moved only
        // where the pattern clearly contradicts it.
        QTest::newRow("unlesbarer Tag") << "woechentlich/xy/19:30" << mittwoch << true;
        QTest::newRow("monatlich") << "monatlich/16/19:30" << mittwoch << true;
        // In a monthly pattern the middle part is the day of the month: 15 against the 16th does
        // not fit. The yearly rows compare day and month in the same way.
        QTest::newRow("monatlich verschoben") << "monatlich/15/19:30" << mittwoch << false;
        QTest::newRow("jährlich") << "jaehrlich/16.12./19:30" << mittwoch << true;
        QTest::newRow("jährlich verschoben") << "jaehrlich/24.12./19:30" << mittwoch << false;
        // Without a pattern there is nothing to contradict, so the answer is yes.
        QTest::newRow("kein Muster") << "" << mittwoch << true;
    }

    void serienmusterGegenDenTermin()
    {
        QFETCH(QString, muster);
        QFETCH(QDateTime, zeitpunkt);
        QFETCH(bool, passt);
        QCOMPARE(KalenderSerie::passtZu(muster, zeitpunkt), passt);
    }

    void uhrFolgtDerSprache()
    {
        PruefAnzeige w;
        const KalenderEreignisInfo e = termin("T", am(6, 18), am(6, 19));
        QCOMPARE(w.kalenderZeitFormatieren(e), QStringLiteral("18:00 - 19:00 Uhr"));
        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral(":/translations/vesperon_en.qm")));
        QCoreApplication::installTranslator(&englisch);
        // Both texts are fetched while the translator is installed and compared after it is gone.
        // A failed comparison returns at once and would skip the removal, and the formatting looks
        // its words up at the time of the call.
        const QString zeit = w.kalenderZeitFormatieren(e);
        w.kalenderEndzeitAnzeigenSetzen(false);
        const QString ohneEnde = w.kalenderZeitFormatieren(e);
        QCoreApplication::removeTranslator(&englisch);
        // The language of the calendar is not touched here. The translation alone drops the word
        // after the time.
        QCOMPARE(zeit, QStringLiteral("18:00 - 19:00"));
        QCOMPARE(ohneEnde, QStringLiteral("18:00"));
    }

    void leereListeAuchAufEnglisch()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        w.kalenderUebersichtAnzeigen({});
        // Unlike the tile view, the list keeps its heading when it is empty and says below it that
        // there is nothing to come.
        QCOMPARE(nurTexte(w.aufbau()), (QStringList{"Nächste Termine", "Keine anstehenden Termine"}));
        // The notice has the size of a detail line, not that of a title.
        QCOMPARE(pixelgroesse(w.labels().at(1)), 18);

        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral(":/translations/vesperon_en.qm")));
        QCoreApplication::installTranslator(&englisch);
        w.kalenderUebersichtAnzeigen({});
        // Removed before the comparison, as the labels already hold their English texts.
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(nurTexte(w.aufbau()), (QStringList{"Upcoming events", "No upcoming events"}));
    }
};

// A main of its own in place of Qt's ready-made macro, because the screens have to be set up
// before the application object, whose constructor loads the platform and its screens.
int main(int argc, char** argv)
{
    // Declared first, so the directory exists as long as the application does and is deleted after
    // it.
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    // Gives widgets without a family of their own the measured one too, so no text is laid out in
    // a font of the system.
    QApplication::setFont(QFont(familie));
    TstKalenderfolien test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kalenderfolien.moc"
