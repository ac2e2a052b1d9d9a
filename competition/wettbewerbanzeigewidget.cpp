#include "competition/wettbewerbanzeigewidget.h"

#include "competition/wettbewerbzeichnen.h"
#include "competition/wettbewerbzeilewidget.h"
#include "output/bauchbindeoverlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QSet>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A style sheet for the title or subtitle. Only a colour that parses and a
// font family with its quotes and backslashes escaped go in, so no stored
// text can end the rule or add rules of its own.
QString schriftStil(const QString& farbe, int groesse, bool fett, const QString& familie)
{
    const QString sichereFarbe = QColor::isValidColorName(farbe) ? farbe : QStringLiteral("#FFFFFF");
    QString stil = QStringLiteral("background: transparent; color: %1; font-size: %2px;")
                           .arg(sichereFarbe, QString::number(groesse));
    if (fett)
        stil += QStringLiteral(" font-weight: 700;");
    if (!familie.isEmpty()) {
        QString maskiert = familie;
        maskiert.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        maskiert.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        stil += QStringLiteral(" font-family: \"%1\";").arg(maskiert);
    }
    return stil;
}

constexpr int headerHoehe = 90;
// The logo square at the largest row scale (46 px at scale 2.6).
constexpr int logoKante = 120;

bool ungefaehrGleich(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

} // namespace

WettbewerbAnzeigeWidget::WettbewerbAnzeigeWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));

    headerLabel = new QLabel(this);
    headerLabel->setObjectName(QStringLiteral("headerLabel"));
    headerLabel->setAlignment(Qt::AlignCenter);
    headerLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    headerLabel->hide();

    // Names may come from a received competition file: shown as written.
    titelLabel = new QLabel(this);
    titelLabel->setObjectName(QStringLiteral("titelLabel"));
    titelLabel->setTextFormat(Qt::PlainText);
    titelLabel->setAlignment(Qt::AlignCenter);
    titelLabel->setStyleSheet(
        QStringLiteral("color: #E8EAED; font-size: 34px; font-weight: 700; text-transform: uppercase;"));

    untertitelLabel = new QLabel(this);
    untertitelLabel->setObjectName(QStringLiteral("untertitelLabel"));
    untertitelLabel->setTextFormat(Qt::PlainText);
    untertitelLabel->setAlignment(Qt::AlignCenter);
    untertitelLabel->setStyleSheet(QStringLiteral("color: #8B93A1; font-size: 15px;"));

    zeilenBereich = new QWidget(this);
    zeilenBereich->setObjectName(QStringLiteral("zeilenBereich"));
    zeilenBereich->setStyleSheet(QStringLiteral("background: transparent;"));
    zeilenBereich->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 28);
    layout->setSpacing(6);
    layout->addWidget(headerLabel);
    layout->addWidget(titelLabel);
    layout->addWidget(untertitelLabel);
    layout->addSpacing(12);
    layout->addWidget(zeilenBereich, 1);
}

void WettbewerbAnzeigeWidget::standSetzen(const WettbewerbInfo& neuInfo, const WettbewerbDarstellung& neuDarstellung,
                                          const QList<WettbewerbStandEintrag>& neuStand,
                                          const QHash<int, QString>& logoPfade, const QString& headerPfad,
                                          const QString& hintergrundPfad)
{
    info = neuInfo;
    darstellung = neuDarstellung;
    stand = neuStand;

    kopfSchriftenAnwenden();

    skalierung = zeilenSkalierungBerechnen(info, static_cast<int>(stand.size()));
    hintergrundDeckkraft = info.hintergrundDeckkraft;

    titelLabel->setText(info.name);
    untertitelLabel->setText(untertitelAnzeige(info.untertitel));
    untertitelLabel->setVisible(!info.untertitel.isEmpty());
    titelLabel->setVisible(true);

    // Pictures are read at the size they are drawn at: a camera picture as
    // background or logo would otherwise be decoded whole at every update.
    const QImage header = wettbewerbBildLaden(headerPfad, QSize(1, headerHoehe));
    if (header.isNull()) {
        headerLabel->clear();
        headerLabel->hide();
    } else {
        headerLabel->setPixmap(QPixmap::fromImage(header.scaledToHeight(headerHoehe, Qt::SmoothTransformation)));
        headerLabel->show();
    }

    hintergrundDatei = hintergrundPfad;
    hintergrundGelesenFuer = testAttribute(Qt::WA_Resized) ? size() : QSize();
    hintergrundBild = wettbewerbBildLaden(hintergrundDatei, hintergrundGelesenFuer);

    QSet<int> bleibende;
    for (const WettbewerbStandEintrag& e : std::as_const(stand))
        bleibende.insert(e.teamId);
    for (auto it = zeilen.begin(); it != zeilen.end();) {
        if (!bleibende.contains(it.key())) {
            it.value()->deleteLater();
            it = zeilen.erase(it);
        } else {
            ++it;
        }
    }

    for (const WettbewerbStandEintrag& e : std::as_const(stand)) {
        WettbewerbZeileWidget* zeile = zeilen.value(e.teamId, nullptr);
        if (!zeile) {
            zeile = new WettbewerbZeileWidget(zeilenBereich);
            zeile->show();
            zeilen.insert(e.teamId, zeile);
        }
        const int vorherRang = letzterRang.value(e.teamId, e.rang);
        const QImage logo = wettbewerbBildLaden(logoPfade.value(e.teamId), QSize(logoKante, logoKante));
        zeile->darstellung = darstellung;
        zeile->update();
        // A new row (team id -1) never flips; only visible points count.
        const bool pulsen = zeile->eintrag.teamId == e.teamId && zeile->eintrag.punkte != e.punkte;
        zeile->eintrag = e;
        zeile->logo = logo;
        zeile->rangAenderung = vorherRang - e.rang;
        zeile->skalierung = skalierung;
        if (pulsen)
            zeile->pulsStarten();
        zeile->update();
    }

    skalierungAnwenden(true);
    for (const WettbewerbStandEintrag& e : std::as_const(stand))
        letzterRang.insert(e.teamId, e.rang);
    update();
}

int WettbewerbAnzeigeWidget::kopfSchriftgroesse(int gewuenscht, const QString& familie, bool fett, int ausgabehoehe)
{
    QFont schrift;
    if (!familie.isEmpty())
        schrift.setFamily(familie);
    schrift.setBold(fett);
    return std::max(gewuenscht, BauchbindeOverlay::lesbareGroesse(schrift, ausgabehoehe));
}

void WettbewerbAnzeigeWidget::kopfSchriftenAnwenden()
{
    // The look's sizes are pixels of any output; on a large one they would
    // be too small to read from the back of the room, so the floor of the
    // output's height lifts them. A page not yet laid out has no height.
    const int hoehe = testAttribute(Qt::WA_Resized) ? height() : 0;
    schriftHoehe = hoehe;
    titelLabel->setStyleSheet(schriftStil(
            darstellung.titelFarbe,
            kopfSchriftgroesse(darstellung.titelGroesse, darstellung.titelSchriftart, true, hoehe), true,
            darstellung.titelSchriftart));
    untertitelLabel->setStyleSheet(schriftStil(
            darstellung.untertitelFarbe,
            kopfSchriftgroesse(darstellung.untertitelGroesse, darstellung.untertitelSchriftart, false, hoehe), false,
            darstellung.untertitelSchriftart));
}

double WettbewerbAnzeigeWidget::zeilenSkalierungBerechnen(const WettbewerbInfo& wettbewerb, int anzahlTeams) const
{
    if (wettbewerb.zeilenModus == QLatin1String("manuell")) {
        const double p = wettbewerb.zeilenProzent / 100.0;
        return p > 2.5 ? 2.5 : std::max(p, 0.4);
    }
    const double x = 8.0 / std::max(1, anzahlTeams);
    return x > 1.8 ? 1.8 : std::max(x, 0.55);
}

void WettbewerbAnzeigeWidget::skalierungAnwenden(bool animiert)
{
    const int n = static_cast<int>(stand.size());
    const double gewuenscht = zeilenSkalierungBerechnen(info, n);
    // A rows area that no layout has placed yet has no height of its own.
    const int hoehe = zeilenBereich->testAttribute(Qt::WA_Resized) ? zeilenFlaeche().height() : 0;
    double neu = gewuenscht;
    const WettbewerbZeileWidget::Boden boden = zeilenBoden();
    if (n > 0 && hoehe > 0) {
        // Rows are never made smaller than their texts read from the back
        // of the room: those that then find no room are left out at the
        // foot of the ranking.
        const double lesbar = lesbareZeilenSkalierung(boden, n);
        const double passend = hoehe / ((n - 1) * 16.0 + n * 76.0);
        if (info.zeilenModus == QLatin1String("manuell"))
            neu = gewuenscht > passend ? std::max(passend, lesbar) : std::max(gewuenscht, lesbar);
        else
            neu = std::max(std::clamp(passend, 0.3, 2.6), lesbar);
    }
    const bool geaendert = !ungefaehrGleich(neu, skalierung);
    skalierung = neu;
    for (const WettbewerbStandEintrag& e : std::as_const(stand)) {
        WettbewerbZeileWidget* zeile = zeilen.value(e.teamId, nullptr);
        if (!zeile || (!geaendert && zeile->boden == boden))
            continue;
        zeile->skalierung = skalierung;
        zeile->boden = boden;
        zeile->update();
    }
    zeilenNeuAnordnen(animiert);
}

void WettbewerbAnzeigeWidget::zeilenNeuAnordnen(bool animiert)
{
    if (stand.isEmpty())
        return;
    const int n = static_cast<int>(stand.size());
    const int h = static_cast<int>(76 * skalierung);
    const int g = static_cast<int>(16 * skalierung);
    const QRect flaeche = zeilenFlaeche();
    const int breite = flaeche.width();
    const int frei = flaeche.height() - ((n - 1) * g + n * h);
    const bool ausgelegt = zeilenBereich->testAttribute(Qt::WA_Resized) && flaeche.height() > 0;
    int oben = flaeche.top() + (frei > 1 ? frei / 2 : 0);
    for (const WettbewerbStandEintrag& e : std::as_const(stand)) {
        const QRect ziel(0, oben, breite, h);
        oben += h + g;
        WettbewerbZeileWidget* zeile = zeilen.value(e.teamId, nullptr);
        if (!zeile)
            continue;
        // A row cut by the foot of the area would show the halves of its
        // letters: it is left out whole. An area without height yet hides
        // nothing.
        const bool hatPlatz = !ausgelegt || ziel.bottom() <= flaeche.bottom();
        const bool warVerborgen = zeile->isHidden();
        if (!hatPlatz || warVerborgen) {
            for (QPropertyAnimation* bewegung : zeile->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly))
                bewegung->stop();
            zeile->setGeometry(ziel);
            zeile->setVisible(hatPlatz);
            continue;
        }
        const QRect jetzt = zeile->geometry();
        if (!animiert || !zeile->testAttribute(Qt::WA_Resized) || jetzt.size() != ziel.size()) {
            zeile->setGeometry(ziel);
        } else if (jetzt != ziel) {
            auto* bewegung = new QPropertyAnimation(zeile, "geometry", zeile);
            bewegung->setDuration(500);
            bewegung->setEasingCurve(QEasingCurve::InOutQuad);
            bewegung->setStartValue(jetzt);
            bewegung->setEndValue(ziel);
            bewegung->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
}

WettbewerbZeileWidget::Boden WettbewerbAnzeigeWidget::zeilenBoden() const
{
    // The same floor as the title's and the lower third's: a page not yet
    // laid out has none.
    const int hoehe = testAttribute(Qt::WA_Resized) ? height() : 0;
    const QFont basis = zeilenBereich->font();
    const QString schluessel = QStringLiteral("%1|%2|%3").arg(hoehe).arg(basis.key(), darstellung.teamnameSchriftart);
    if (schluessel != bodenSchluessel) {
        bodenSchluessel = schluessel;
        bodenGemerkt = WettbewerbZeileWidget::bodenAufAusgabe(basis, darstellung, hoehe);
    }
    return bodenGemerkt;
}

double WettbewerbAnzeigeWidget::lesbareZeilenSkalierung(const WettbewerbZeileWidget::Boden& boden, int teams) const
{
    const QFont basis = zeilenBereich->font();
    const double dpi = zeilenBereich->logicalDpiY();
    const QString schluessel = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                       .arg(boden.schrift)
                                       .arg(boden.name)
                                       .arg(teams)
                                       .arg(darstellung.teamnameGroesse)
                                       .arg(dpi)
                                       .arg(basis.key(), darstellung.teamnameSchriftart);
    if (schluessel != lesbarSchluessel) {
        lesbarSchluessel = schluessel;
        lesbarGemerkt = WettbewerbZeileWidget::lesbareSkalierung(basis, darstellung, boden, dpi, teams);
    }
    return lesbarGemerkt;
}

void WettbewerbAnzeigeWidget::verdecktSetzen(const QRect& imFenster)
{
    if (imFenster == verdeckt)
        return;
    verdeckt = imFenster;
    skalierungAnwenden(false);
}

QRect WettbewerbAnzeigeWidget::zeilenFlaeche() const
{
    const QRect ganz(0, 0, zeilenBereich->width(), zeilenBereich->height());
    if (verdeckt.isEmpty())
        return ganz;
    const QRect band(zeilenBereich->mapFrom(window(), verdeckt.topLeft()), verdeckt.size());
    if (!band.intersects(ganz))
        return ganz;
    // The rows keep a little distance from the band, and take the larger
    // free part: above a band at the foot of the page, below one at its top.
    const int abstand = std::max(4, ganz.height() / 100);
    const int obenFrei = std::max(0, band.top() - abstand);
    const int untenAb = std::min(ganz.height(), band.bottom() + 1 + abstand);
    if (obenFrei >= ganz.height() - untenAb)
        return QRect(0, 0, ganz.width(), obenFrei);
    return QRect(0, untenAb, ganz.width(), ganz.height() - untenAb);
}

QString WettbewerbAnzeigeWidget::untertitelAnzeige(const QString& gespeichert)
{
    // The subtitle a new competition gets (the competition tab's text), as
    // every catalogue of the program has it.
    static const char* const kontext = "WettbewerbNavigatorView";
    static const char* const vorgabe = "Live-Rangliste";
    static const QStringList alleSprachen = [] {
        QStringList texte{QString::fromUtf8(vorgabe)};
        const QDir ordner(QStringLiteral(":/translations"));
        for (const QString& datei : ordner.entryList({QStringLiteral("vesperon_*.qm")}, QDir::Files)) {
            QTranslator katalog;
            if (katalog.load(ordner.filePath(datei))) {
                const QString text = katalog.translate(kontext, vorgabe);
                if (!text.isEmpty())
                    texte << text;
            }
        }
        return texte;
    }();
    if (alleSprachen.contains(gespeichert.trimmed()))
        return QCoreApplication::translate(kontext, vorgabe);
    return gespeichert;
}

void WettbewerbAnzeigeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A page that grew beyond the size its background was read for reads it
    // again, so it never shows an enlarged small copy.
    if (!hintergrundDatei.isEmpty() && !hintergrundGelesenFuer.isEmpty()
        && (width() > hintergrundGelesenFuer.width() || height() > hintergrundGelesenFuer.height())) {
        hintergrundGelesenFuer = size();
        hintergrundBild = wettbewerbBildLaden(hintergrundDatei, hintergrundGelesenFuer);
    }
    if (height() != schriftHoehe)
        kopfSchriftenAnwenden();
    if (QLayout* l = layout()) {
        const int seitlich = std::max(8, static_cast<int>(0.06 * width()));
        const int senkrecht = std::max(8, static_cast<int>(0.05 * height()));
        l->setContentsMargins(seitlich, senkrecht, seitlich, senkrecht);
        l->activate();
    }
    skalierungAnwenden(false);
}

void WettbewerbAnzeigeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), darstellung.seitenHgFarbe.isEmpty() ? QColor(0x14, 0x17, 0x1C)
                                                            : wettbewerbHintergrundfarbe(darstellung.seitenHgFarbe));
    if (!hintergrundBild.isNull() && hintergrundDeckkraft > 0) {
        p.setOpacity(std::min(hintergrundDeckkraft, 100) / 100.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        wettbewerbBildFuellend(p, rect(), hintergrundBild);
        p.setOpacity(1.0);
    }
}
