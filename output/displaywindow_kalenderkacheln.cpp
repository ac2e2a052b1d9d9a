// The overview of several appointments as tiles: cards in a grid of up to
// four columns, optionally grouped by category or by day, sized so that as
// many appointments as possible are on screen and then as large as possible.
#include "output/displaywindow.h"

#include "output/kalenderserie.h"
#include "output/terminkachel.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct Einheit
{
    QString kopf;
    QList<KalenderEreignisInfo> termine;
    int ausgelassen = 0;
};

struct Gruppe
{
    QString name;
    QList<Einheit> einheiten;
};

QFont fett(const QString& familie, int px)
{
    QFont f = Textfolienmass::schrift(familie, px);
    f.setWeight(QFont::Bold);
    return f;
}

bool breiterAls(const QStringList& texte, const QFont& f, int breite)
{
    const QFontMetrics fm(f);
    for (const QString& t : texte) {
        if (fm.horizontalAdvance(t) > breite)
            return true;
    }
    return false;
}

QColor farbeAus(const QString& text)
{
    return QColor::fromString(text);
}

// The family part of a tile sheet; a family that could break out of its
// quotes is left out of the sheet and set through the label's font instead.
QString familienTeil(const QString& familie)
{
    return Textfolienmass::familieSicher(familie) ? QStringLiteral("font-family:'%1'; ").arg(familie) : QString();
}

QLabel* kachelLabel(QWidget* eltern, const QString& text, const QString& stil, bool umbruch, const QString& familie)
{
    auto* label = new QLabel(eltern);
    if (!Textfolienmass::familieSicher(familie)) {
        QFont f = label->font();
        f.setFamily(familie);
        label->setFont(f);
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(umbruch);
    label->setStyleSheet(stil);
    return label;
}

} // namespace

int DisplayWindow::kachelTitelGroesseBerechnen(const QStringList& titel, int breite, const QString& schriftart) const
{
    if (titel.isEmpty() || breite <= 0)
        return kalenderMindestSchriftgroesse;
    const QString familie = !schriftart.isEmpty() ? schriftart
                                                  : Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    auto passt = [&](int px) {
        const QFontMetrics fm(fett(familie, px));
        for (const QString& t : titel) {
            if (fm.horizontalAdvance(t) > 2 * breite)
                return false;
            for (const QString& wort : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (fm.horizontalAdvance(wort) > breite)
                    return false;
            }
        }
        return true;
    };
    int ergebnis = 8;
    int lo = 8;
    int hi = 200;
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        if (passt(mitte)) {
            ergebnis = mitte;
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
        }
    }
    return ergebnis;
}

QPixmap DisplayWindow::kalenderHintergrundAlsBild() const
{
    const QSize groesse = kalenderSeite->size();
    if (groesse.width() < 1 || groesse.height() < 1)
        return QPixmap();
    const QPixmap bild = kalenderHintergrundLabel->pixmap();
    if (!bild.isNull())
        return bild;
    QPixmap flaeche(groesse);
    flaeche.fill(kalenderHintergrundTyp == QLatin1String("farbe") ? kalenderSeite->palette().color(QPalette::Window)
                                                                  : QColor(Qt::black));
    return flaeche;
}

void DisplayWindow::kalenderKachelnAufbauen(const QList<KalenderEreignisInfo>& ereignisse)
{
    const KalenderAnzeigeEinstellungen& k = kalenderKachelEinstellungen;
    const int m = kalenderMindestSchriftgroesse;

    // 1. Families and measures.
    const QString allgemein = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    const QString titelFamilie = k.kachelTitelSchriftart.isEmpty() ? allgemein : k.kachelTitelSchriftart;
    const QString textFamilie = k.kachelTextSchriftart.isEmpty() ? allgemein : k.kachelTextSchriftart;
    const QString zeitFamilie = k.zeitzeileSchriftart.isEmpty() ? allgemein : k.zeitzeileSchriftart;
    const int W = qRound(width() * textFlaechenanteil);
    // The tiles may use one hundredth more height than text slides.
    const int H = textFlaechenanteil + 0.01 <= 1.0 ? qRound(height() * (textFlaechenanteil + 0.01)) : height();
    const int innen = qBound(4, k.kachelInnenabstandPx, 120);

    // 2. Tiles.
    const bool nachTag = k.kachelGruppierung == QLatin1String("tag");
    QList<Einheit> einheiten;
    if (nachTag) {
        const int grenze = qBound(1, k.kachelTermineJeTag, 20);
        const QLocale locale = kalenderSprache.isEmpty() ? QLocale() : QLocale(kalenderSprache);
        for (const KalenderEreignisInfo& e : ereignisse) {
            const QDate d = e.startZeitpunkt.date();
            QString kopf;
            if (d.isValid()) {
                const QString datum = k.monatKuerzel ? locale.toString(d, QStringLiteral("dd. MMM")).toUpper()
                                                     : d.toString(QStringLiteral("dd.MM."));
                kopf = locale.dayName(d.dayOfWeek(), QLocale::LongFormat).toUpper() + QStringLiteral(", ") + datum;
            }
            if (einheiten.isEmpty() || einheiten.last().kopf != kopf)
                einheiten.append({kopf, {}, 0});
            if (einheiten.last().termine.size() < grenze)
                einheiten.last().termine.append(e);
            else
                ++einheiten.last().ausgelassen;
        }
    } else {
        for (const KalenderEreignisInfo& e : ereignisse)
            einheiten.append({QString(), {e}, 0});
    }
    const int U = einheiten.size();
    QStringList titel;
    QStringList koepfe;
    int maxTermine = 1;
    for (const Einheit& e : einheiten) {
        for (const KalenderEreignisInfo& t : e.termine)
            titel << t.titel;
        if (!e.kopf.isEmpty())
            koepfe << e.kopf;
        maxTermine = qMax(maxTermine, int(e.termine.size()));
    }

    // 3. Columns and the starting title size.
    int s = qBound(1, qMin(U, k.kachelSpaltenMax), 4);
    auto spaltenbreite = [&](int spalten) { return (W - (spalten - 1) * 24) / spalten - 2 * innen; };
    while (s > 1 && kachelTitelGroesseBerechnen(titel, spaltenbreite(s), titelFamilie) < m)
        --s;
    const int breite = spaltenbreite(s);
    int b = qMax(m, kachelTitelGroesseBerechnen(titel, breite, titelFamilie));

    // 4. Colours. A light surface gets dark text of its own.
    QColor flaeche = farbeAus(k.kachelFlaeche);
    if (!flaeche.isValid())
        flaeche = Qt::white;
    QColor rand = farbeAus(k.kachelRand);
    if (!rand.isValid())
        rand = QColor(0xE0, 0xE0, 0xE0);
    const bool hell = flaeche.lightness() >= 141;
    const QColor autoTitel = hell ? QColor(0x1A, 0x1A, 0x1A) : kalenderTextfarbe;
    const QColor autoText = hell ? QColor(0x4A, 0x4A, 0x4A) : kalenderTextfarbe;
    const QColor eigeneTitel = farbeAus(k.kachelTitelFarbe);
    const QColor eigenerText = farbeAus(k.kachelTextFarbe);
    const QColor eigeneZeit = farbeAus(k.zeitzeileFarbe);
    const QColor titelFarbe = eigeneTitel.isValid() ? eigeneTitel : autoTitel;
    const QColor textFarbe = eigenerText.isValid() ? eigenerText : autoText;
    const QColor zeitFarbe = eigeneZeit.isValid() ? eigeneZeit : autoText;

    // 5. Groups.
    QList<Gruppe> gruppen;
    const bool nachKategorie = k.kachelGruppierung == QLatin1String("kategorie");
    if (nachKategorie) {
        for (const Einheit& e : einheiten) {
            const QString name = e.termine.isEmpty() ? QString() : e.termine.first().kategorie.trimmed();
            auto it = std::find_if(gruppen.begin(), gruppen.end(), [&](const Gruppe& g) { return g.name == name; });
            if (it == gruppen.end()) {
                gruppen.append({name, {}});
                it = gruppen.end() - 1;
            }
            it->einheiten.append(e);
        }
    } else if (!einheiten.isEmpty()) {
        gruppen.append({QString(), einheiten});
    }
    const bool koepfeZeichnen = nachKategorie && kalenderKategorieAnzeigen;

    // The place, where it is asked for, takes a line (two when it is long)
    // of its own under the title.
    bool ortZeile = false;
    QStringList orte;
    if (kalenderOrtAnzeigen) {
        for (const Einheit& e : einheiten) {
            for (const KalenderEreignisInfo& t : e.termine) {
                if (!t.ort.trimmed().isEmpty())
                    orte << t.ort.trimmed();
            }
        }
        ortZeile = !orte.isEmpty();
    }
    // The time line of each appointment. An occurrence moved away from its
    // series shows its own date and time, not the pattern's.
    auto zeitText = [&](const KalenderEreignisInfo& t) {
        if (nachTag)
            return t.startZeitpunkt.time().toString(QStringLiteral("HH:mm"));
        QString zeit;
        if (KalenderSerie::passtZu(t.serieMuster, t.startZeitpunkt))
            zeit = KalenderSerie::ausMuster(t.serieMuster);
        if (zeit.isEmpty()) {
            zeit = KalenderSerie::ausZeitpunkt(t.startZeitpunkt, kalenderSprache, k.monatKuerzel);
            // All day: the date alone, as the slide and the list leave the
            // time out.
            if (t.startZeitpunkt.time() == QTime(0, 0) && t.endeZeitpunkt.time() == QTime(0, 0))
                zeit = zeit.section(QStringLiteral(" \u00B7 "), 0, 0);
        }
        return zeit;
    };
    QStringList zeiten;
    for (const Einheit& e : einheiten) {
        for (const KalenderEreignisInfo& t : e.termine)
            zeiten << zeitText(t);
    }

    // 6. and 7. Sizes derived from a title size.
    auto zeitPx = [&](int g) { return ZusatzzeilenDarstellung::groesseBerechnen(g, k.zeitzeileGroesse, 16, 60); };
    auto textPx = [](int g) { return g * 55 >= 1500 ? g * 55 / 100 : 14; };
    auto kopfPx = [](int g) { return g * 70 >= 1500 ? g * 70 / 100 : 14; };
    auto abstand = [](int g) { return g >= 28 ? g / 4 : 6; };
    auto zeitSchriftBei = [&](int g) {
        QFont f = Textfolienmass::schrift(zeitFamilie, zeitPx(g), k.zeitzeileKursiv);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        return f;
    };
    // Heights of label lines as a label lays them out: the font metrics'
    // line spacing falls a pixel or two short of that, and a tile that is
    // too short squeezes its lines and cuts off their descenders.
    auto zeilenHoehe = [](const QFont& f, int zeilen) {
        QTextDocument dokument;
        dokument.setDocumentMargin(0);
        dokument.setDefaultFont(f);
        QStringList probe;
        for (int i = 0; i < zeilen; ++i)
            probe << QStringLiteral("Xgjp\u00C4");
        dokument.setPlainText(probe.join(QLatin1Char('\n')));
        return qMax(zeilen * QFontMetrics(f).lineSpacing(), int(std::ceil(dokument.size().height())));
    };
    const bool mitAusgelassenen =
        std::any_of(einheiten.cbegin(), einheiten.cend(), [](const Einheit& e) { return e.ausgelassen > 0; });
    auto kachelHoehe = [&](int g) {
        const int titelZeilen = breiterAls(titel, fett(titelFamilie, g), breite) ? 2 : 1;
        int block = zeilenHoehe(zeitSchriftBei(g), 1) + abstand(g) + zeilenHoehe(fett(titelFamilie, g), titelZeilen);
        const QFont tf = Textfolienmass::schrift(textFamilie, textPx(g));
        if (ortZeile)
            block += abstand(g) + zeilenHoehe(tf, breiterAls(orte, tf, breite) ? 2 : 1);
        if (kalenderBeschreibungAnzeigen)
            block += abstand(g) + zeilenHoehe(tf, qMax(1, kalenderBeschreibungMaxZeilen));
        int hoehe = maxTermine * block + 2 * innen + (maxTermine - 1) * abstand(g);
        if (nachTag) {
            const QFont kf = fett(titelFamilie, kopfPx(g));
            hoehe += abstand(g) + zeilenHoehe(kf, breiterAls(koepfe, kf, breite) ? 2 : 1);
            // The line for a day's further appointments inside its tile.
            if (mitAusgelassenen)
                hoehe += abstand(g) + zeilenHoehe(tf, 1);
        }
        return hoehe;
    };

    // 8. How many tiles of each group fit.
    auto anzahlenBei = [&](int g) {
        QList<int> anzahlen;
        const int kh = koepfeZeichnen ? abstand(g) + zeilenHoehe(fett(allgemein, kopfPx(g)), 1) : 0;
        const int kachel = kachelHoehe(g);
        int rest = H;
        for (int i = 0; i < gruppen.size(); ++i) {
            if (rest < kh + kachel)
                break;
            const int n = qMin(int(gruppen.at(i).einheiten.size()), s * ((rest - kh + 24) / (kachel + 24)));
            if (n < 1)
                break;
            anzahlen << n;
            if (n < gruppen.at(i).einheiten.size() || i == gruppen.size() - 1)
                break;
            rest -= kh + int(std::ceil(double(n) / s)) * (kachel + 24);
        }
        return anzahlen;
    };

    // 9. First as many tiles as possible, then as large as possible.
    QList<int> anzahlen = anzahlenBei(b);
    for (;;) {
        int summe = 0;
        for (int n : anzahlen)
            summe += n;
        // A time line that does not fit the column makes the tiles smaller
        // as a day heading does.
        if (summe >= U && !(nachTag && breiterAls(koepfe, fett(titelFamilie, kopfPx(b)), breite))
            && !breiterAls(zeiten, zeitSchriftBei(b), breite))
            break;
        if (b <= m)
            break;
        b = qMax(m, b - 2);
        anzahlen = anzahlenBei(b);
    }
    const int kachel = kachelHoehe(b);
    const int a = abstand(b);

    // 10. Style sheets.
    const QString zeitStil = QStringLiteral("color:%1; font-size:%2px; %3letter-spacing:2px; "
                                            "font-style:%4; background:transparent; border:none;")
                                     .arg(zeitFarbe.name())
                                     .arg(zeitPx(b))
                                     .arg(familienTeil(zeitFamilie), k.zeitzeileKursiv ? QStringLiteral("italic")
                                                                         : QStringLiteral("normal"));
    const QString fettStil = QStringLiteral("color:%1; font-size:%2px; %3font-weight:bold; "
                                            "background:transparent; border:none;");
    const QString titelStil = fettStil.arg(titelFarbe.name()).arg(b).arg(familienTeil(titelFamilie));
    const QString kopfStil = fettStil.arg(titelFarbe.name()).arg(kopfPx(b)).arg(familienTeil(titelFamilie));
    const QString textStil = QStringLiteral("color:%1; font-size:%2px; %3background:transparent; "
                                            "border:none;")
                                     .arg(textFarbe.name())
                                     .arg(textPx(b))
                                     .arg(familienTeil(textFamilie));

    // Every text is broken to the width it has and cut with an ellipsis
    // where it would need more lines than the tile holds for it, so nothing
    // runs past a tile's edge.
    const QFont zeitSchrift = zeitSchriftBei(b);
    const QFont titelSchrift = fett(titelFamilie, b);
    const QFont kopfSchrift = fett(titelFamilie, kopfPx(b));
    const QFont textSchrift = Textfolienmass::schrift(textFamilie, textPx(b));
    auto passend = [](const QString& text, const QFont& f, int w, int zeilen) {
        return Textfolienmass::zeilenKuerzen(Textfolienmass::zeilenUmbrechen(text, f, w), zeilen, f, w);
    };
    const int beschreibungZeilen = qMax(1, kalenderBeschreibungMaxZeilen);

    // 12. The tile builder.
    QList<Terminkachel*> kacheln;
    auto kachelBauen = [&](const Einheit& e, QWidget* eltern) {
        auto* kachelWidget = new Terminkachel(eltern);
        kachelWidget->flaecheSetzen(flaeche, k.kachelDeckkraft);
        kachelWidget->randSetzen(rand);
        kachelWidget->rundungSetzen(k.kachelRundungPx);
        kachelWidget->setFixedSize(breite + 2 * innen, kachel);
        kacheln << kachelWidget;
        auto* layout = new QVBoxLayout(kachelWidget);
        layout->setContentsMargins(innen, innen, innen, innen);
        layout->setSpacing(a);
        if (!e.kopf.isEmpty())
            layout->addWidget(kachelLabel(kachelWidget, passend(e.kopf, kopfSchrift, breite, 2), kopfStil, true,
                                          titelFamilie));
        for (const KalenderEreignisInfo& t : e.termine) {
            const QString zeit = zeitText(t);
            layout->addWidget(kachelLabel(kachelWidget, passend(zeit, zeitSchrift, breite, 1), zeitStil, false,
                                          zeitFamilie));
            layout->addWidget(kachelLabel(kachelWidget, passend(t.titel, titelSchrift, breite, 2), titelStil, true,
                                          titelFamilie));
            if (ortZeile && !t.ort.trimmed().isEmpty())
                layout->addWidget(kachelLabel(kachelWidget, passend(t.ort.trimmed(), textSchrift, breite, 2), textStil,
                                              false, textFamilie));
            if (kalenderBeschreibungAnzeigen && !t.beschreibung.isEmpty()) {
                const QString beschreibung = kalenderBeschreibungAufbereiten(t.beschreibung);
                if (!beschreibung.isEmpty())
                    layout->addWidget(kachelLabel(kachelWidget,
                                                  passend(beschreibung, textSchrift, breite, beschreibungZeilen),
                                                  textStil, true, textFamilie));
            }
        }
        if (e.ausgelassen > 0)
            layout->addWidget(kachelLabel(kachelWidget, passend(kalenderWeitereTermineText(e.ausgelassen), textSchrift,
                                                                breite, 1),
                                          textStil, false, textFamilie));
        layout->addStretch(1);
        return kachelWidget;
    };

    // 11. Filling the page.
    kalenderLayout->addStretch(1);
    int gezeigt = 0;
    for (int gi = 0; gi < anzahlen.size(); ++gi) {
        const Gruppe& g = gruppen.at(gi);
        const int n = anzahlen.at(gi);
        if (gi > 0)
            kalenderLayout->addSpacing(24);
        if (koepfeZeichnen) {
            QFont kategorieSchrift = fett(allgemein, kopfPx(b));
            kategorieSchrift.setLetterSpacing(QFont::AbsoluteSpacing, 2);
            auto* kopf = kachelLabel(kalenderSeite,
                                     passend(g.name.isEmpty() ? tr("Ohne Kategorie") : g.name, kategorieSchrift, W, 1),
                                     QStringLiteral("color:%1; font-size:%2px; %3font-weight:bold; "
                                                    "letter-spacing:2px; background:transparent;")
                                             .arg(kalenderTextfarbe.name())
                                             .arg(kopfPx(b))
                                             .arg(familienTeil(allgemein)),
                                     false, allgemein);
            kalenderLayout->addWidget(kopf, 0, Qt::AlignHCenter);
            kalenderLayout->addSpacing(a);
        }
        for (int start = 0; start < n; start += s) {
            if (start > 0)
                kalenderLayout->addSpacing(24);
            auto* reihe = new QWidget(kalenderSeite);
            reihe->setObjectName(QStringLiteral("kachelReihe"));
            reihe->setStyleSheet(QStringLiteral("#kachelReihe { background: transparent; }"));
            auto* reihenLayout = new QHBoxLayout(reihe);
            reihenLayout->setContentsMargins(0, 0, 0, 0);
            reihenLayout->setSpacing(24);
            for (int i = start; i < qMin(n, start + s); ++i) {
                reihenLayout->addWidget(kachelBauen(g.einheiten.at(i), reihe));
                gezeigt += g.einheiten.at(i).termine.size();
            }
            kalenderLayout->addWidget(reihe, 0, Qt::AlignHCenter);
        }
    }
    const int rest = ereignisse.size() - gezeigt;
    if (rest > 0) {
        kalenderLayout->addSpacing(b <= 17 ? 8 : b / 2);
        kalenderLayout->addWidget(kachelLabel(kalenderSeite,
                                              passend(kalenderWeitereTermineText(rest),
                                                      Textfolienmass::schrift(allgemein, textPx(b)), W, 1),
                                              QStringLiteral("color:%1; font-size:%2px; %3"
                                                             "background:transparent;")
                                                      .arg(kalenderTextfarbe.name())
                                                      .arg(textPx(b))
                                                      .arg(familienTeil(allgemein)),
                                              false, allgemein),
                                  0, Qt::AlignHCenter);
    }
    kalenderLayout->addStretch(1);
    seiten->setCurrentWidget(kalenderSeite);

    // 13. Frosted glass: each tile gets the blurred piece of the background
    // under it.
    if (!k.kachelMilchglas || kacheln.isEmpty())
        return;
    kalenderLayout->activate();
    for (Terminkachel* kachelWidget : kacheln) {
        if (QLayout* l = kachelWidget->parentWidget()->layout())
            l->activate();
    }
    const QPixmap bild = kalenderHintergrundAlsBild();
    if (bild.isNull())
        return;
    for (Terminkachel* kachelWidget : kacheln) {
        const QRect r(kachelWidget->mapTo(kalenderSeite, QPoint(0, 0)), kachelWidget->size());
        if (bild.rect().contains(r))
            kachelWidget->milchglasSetzen(Terminkachel::weichzeichnen(bild.copy(r), k.kachelMilchglasStaerke));
    }
}
