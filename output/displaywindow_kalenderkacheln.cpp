// The overview of several appointments as tiles: cards in a grid of up to
// four columns, optionally grouped by category or by day, sized so that as
// many appointments as possible are on screen and then as large as possible.
#include "output/displaywindow.h"

#include "output/kalenderserie.h"
#include "output/terminkachel.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Einheit
{
    QString kopf;
    QList<KalenderEreignisInfo> termine;
    int ausgelassen = 0;
    int nummer = 0; // place in the order of the given list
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

// What sets a font's measures, as a cheap key for the caches of one
// layout (QFont::key() writes the whole description as text).
struct Schriftschluessel
{
    QString familie;
    int px = 0;
    int gewicht = 0;
    bool kursiv = false;
    qreal abstand = 0;

    explicit Schriftschluessel(const QFont& f)
        : familie(f.family()), px(f.pixelSize()), gewicht(f.weight()), kursiv(f.italic()), abstand(f.letterSpacing())
    {
    }
    bool operator==(const Schriftschluessel& o) const
    {
        return px == o.px && gewicht == o.gewicht && kursiv == o.kursiv && abstand == o.abstand
               && familie == o.familie;
    }
};

size_t qHash(const Schriftschluessel& k, size_t seed = 0)
{
    return qHashMulti(seed, k.familie, k.px, k.gewicht, k.kursiv, k.abstand);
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

void DisplayWindow::kalenderKachelnAufbauen(const QList<KalenderEreignisInfo>& ereignisse, int tagesGrenze)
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
    int H = textFlaechenanteil + 0.01 <= 1.0 ? qRound(height() * (textFlaechenanteil + 0.01)) : height();
    const int innen = qBound(4, k.kachelInnenabstandPx, 120);

    // 2. Tiles.
    const bool nachTag = k.kachelGruppierung == QLatin1String("tag");
    QList<Einheit> einheiten;
    if (nachTag) {
        const int grenze = tagesGrenze > 0 ? tagesGrenze : qBound(1, k.kachelTermineJeTag, 20);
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
    for (int i = 0; i < einheiten.size(); ++i)
        einheiten[i].nummer = i;
    const int U = einheiten.size();
    QStringList titel;
    QStringList koepfe;
    for (const Einheit& e : einheiten) {
        for (const KalenderEreignisInfo& t : e.termine)
            titel << t.titel;
        if (!e.kopf.isEmpty())
            koepfe << e.kopf;
    }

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

    // The place, where it is asked for, takes lines of its own under the
    // title.
    const bool ortZeile = kalenderOrtAnzeigen;
    // The time line of each appointment: weekday, date and time of the
    // occurrence itself, also for a series, whose pattern alone would not
    // tell which week is meant; the weekday in the interface language.
    auto zeitText = [&](const KalenderEreignisInfo& t) {
        if (nachTag)
            return t.startZeitpunkt.time().toString(QStringLiteral("HH:mm"));
        QString zeit = KalenderSerie::ausZeitpunkt(t.startZeitpunkt, kalenderSprache, k.monatKuerzel);
        // All day: the date alone, as the slide and the list leave the time
        // out.
        if (t.startZeitpunkt.time() == QTime(0, 0) && t.endeZeitpunkt.time() == QTime(0, 0))
            zeit = zeit.section(QStringLiteral(" \u00B7 "), 0, 0);
        return zeit;
    };
    QStringList zeiten;
    for (const Einheit& e : einheiten) {
        for (const KalenderEreignisInfo& t : e.termine)
            zeiten << zeitText(t);
    }

    // 6. Sizes derived from a title size; the column choice below needs
    // them at the calendar size already.
    auto zeitPx = [&](int g) { return ZusatzzeilenDarstellung::groesseBerechnen(g, k.zeitzeileGroesse, 16, 60); };
    auto textPx = [](int g) { return g * 55 >= 1500 ? g * 55 / 100 : 14; };
    auto kopfPx = [](int g) { return g * 70 >= 1500 ? g * 70 / 100 : 14; };
    auto abstand = [](int g) { return g >= 28 ? g / 4 : 6; };
    auto zeitSchriftBei = [&](int g) {
        QFont f = Textfolienmass::schrift(zeitFamilie, zeitPx(g), k.zeitzeileKursiv);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        return f;
    };

    // 3. Columns and the starting title size. The number of columns follows
    // the setting and the screen: a column must hold a time line and a day
    // heading at the calendar size, and most of the words of the titles.
    // Titles wrap inside their tiles, so a long title or a few long words
    // cost no column; such a word is broken inside its tile instead.
    int s = qBound(1, qMin(U, k.kachelSpaltenMax), 4);
    auto spaltenbreite = [&](int spalten) { return (W - (spalten - 1) * 24) / spalten - 2 * innen; };
    QStringList woerter;
    for (const QString& t : titel)
        woerter << t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto wortZuBreit = [&](int spalten) {
        const QFontMetrics fm(fett(titelFamilie, m));
        const auto zuBreit = std::count_if(woerter.cbegin(), woerter.cend(), [&](const QString& wort) {
            return fm.horizontalAdvance(wort) > spaltenbreite(spalten);
        });
        return 2 * zuBreit > woerter.size();
    };
    while (s > 1
           && (breiterAls(zeiten, zeitSchriftBei(m), spaltenbreite(s))
               || breiterAls(koepfe, fett(titelFamilie, kopfPx(m)), spaltenbreite(s)) || wortZuBreit(s)))
        --s;
    const int breite = spaltenbreite(s);
    int b = qMax(m, kachelTitelGroesseBerechnen(titel, breite, titelFamilie));

    // Heights of label lines as a label lays them out: the font metrics'
    // line spacing falls a pixel or two short of that, and a tile that is
    // too short squeezes its lines and cuts off their descenders.
    QHash<QPair<Schriftschluessel, int>, int> hoehenSpeicher;
    auto zeilenHoehe = [&hoehenSpeicher](const QFont& f, int zeilen) {
        if (zeilen < 1)
            return 0;
        const QPair<Schriftschluessel, int> schluessel(Schriftschluessel(f), zeilen);
        const auto gemerkt = hoehenSpeicher.constFind(schluessel);
        if (gemerkt != hoehenSpeicher.constEnd())
            return *gemerkt;
        QTextDocument dokument;
        dokument.setDocumentMargin(0);
        dokument.setDefaultFont(f);
        QStringList probe;
        for (int i = 0; i < zeilen; ++i)
            probe << QStringLiteral("Xgjp\u00C4");
        dokument.setPlainText(probe.join(QLatin1Char('\n')));
        const int h = qMax(zeilen * QFontMetrics(f).lineSpacing(), int(std::ceil(dokument.size().height())));
        hoehenSpeicher.insert(schluessel, h);
        return h;
    };

    // Only the tiles that can appear at all are laid out: as many as fit
    // below each other at the smallest size, each at least a time line and
    // one title line high, on the page's whole height.
    const QMargins raender = kalenderLayout->contentsMargins();
    const int seitenHoehe = height() - raender.top() - raender.bottom();
    const int kleinsteGroesse = qMin(m, 8);
    auto leereKachelHoehe = [&](int g) {
        return 2 * innen + zeilenHoehe(zeitSchriftBei(g), 1) + abstand(g) + zeilenHoehe(fett(titelFamilie, g), 1);
    };
    const int hoechstens = s * ((qMax(H, seitenHoehe) + 24) / (leereKachelHoehe(kleinsteGroesse) + 24));
    QList<int> kandidaten;
    QList<bool> auslegen(U, false);
    for (const Gruppe& g : gruppen) {
        for (const Einheit& e : g.einheiten) {
            if (kandidaten.size() >= hoechstens)
                break;
            kandidaten << e.nummer;
            auslegen[e.nummer] = true;
        }
    }

    // 7. The content of every tile at a title size: each text broken to the
    // column width. A title wraps over as many lines as its tile has; the
    // tile height is shared by all tiles, so a single long title does not
    // make every tile tall: it gets the lines the common height leaves, and
    // only when it needs more is it cut. Time lines, day headings and places
    // are always whole; a title keeps at least two lines, a description one.
    struct TerminUmfang
    {
        QStringList zeit;
        QStringList titel;
        QStringList ort;
        QStringList beschreibung;
    };
    struct KachelUmfang
    {
        QStringList kopf;
        QList<TerminUmfang> termine;
        QStringList rest;
    };
    struct Zuteilung
    {
        QList<int> titelZeilen;
        QList<int> beschreibungZeilen;
        int hoehe = 0;
    };
    struct Groesse
    {
        int b = 0;
        QFont zeit, titel, kopf, text;
        QList<KachelUmfang> kacheln;
    };
    // Each text is broken once per font during one layout: the size search
    // meets the same places, descriptions and sizes again and again.
    QHash<QPair<Schriftschluessel, QString>, QStringList> umbruchSpeicher;
    auto umbrechen = [&umbruchSpeicher, breite](const QString& text, const QFont& f) {
        const QPair<Schriftschluessel, QString> schluessel(Schriftschluessel(f), text);
        auto gemerkt = umbruchSpeicher.constFind(schluessel);
        if (gemerkt == umbruchSpeicher.constEnd())
            gemerkt = umbruchSpeicher.insert(schluessel, Textfolienmass::zeilenUmbrechen(text, f, breite));
        return *gemerkt;
    };
    auto groesseBei = [&](int g) {
        Groesse gr;
        gr.b = g;
        gr.zeit = zeitSchriftBei(g);
        gr.titel = fett(titelFamilie, g);
        gr.kopf = fett(titelFamilie, kopfPx(g));
        gr.text = Textfolienmass::schrift(textFamilie, textPx(g));
        for (const Einheit& e : einheiten) {
            KachelUmfang ku;
            if (!auslegen.at(e.nummer)) {
                gr.kacheln << ku;
                continue;
            }
            if (!e.kopf.isEmpty())
                ku.kopf = umbrechen(e.kopf, gr.kopf);
            for (const KalenderEreignisInfo& t : e.termine) {
                TerminUmfang tu;
                tu.zeit = umbrechen(zeitText(t), gr.zeit);
                tu.titel = umbrechen(t.titel, gr.titel);
                if (ortZeile && !t.ort.trimmed().isEmpty())
                    tu.ort = umbrechen(t.ort.trimmed(), gr.text);
                if (kalenderBeschreibungAnzeigen && !t.beschreibung.isEmpty()) {
                    const QString beschreibung = kalenderBeschreibungAufbereiten(t.beschreibung);
                    if (!beschreibung.isEmpty())
                        tu.beschreibung = umbrechen(beschreibung, gr.text);
                }
                ku.termine << tu;
            }
            if (e.ausgelassen > 0)
                ku.rest = umbrechen(kalenderWeitereTermineText(e.ausgelassen), gr.text);
            gr.kacheln << ku;
        }
        return gr;
    };
    // Height of a tile with the given lines of each title and description.
    auto kachelHoeheMit = [&](const Groesse& gr, const KachelUmfang& ku, const QList<int>& tz, const QList<int>& bz) {
        const int a = abstand(gr.b);
        int hoehe = 2 * innen;
        int labels = 0;
        auto dazu = [&](const QFont& f, int zeilen) {
            if (zeilen < 1)
                return;
            hoehe += zeilenHoehe(f, zeilen);
            ++labels;
        };
        dazu(gr.kopf, int(ku.kopf.size()));
        for (int i = 0; i < ku.termine.size(); ++i) {
            const TerminUmfang& tu = ku.termine.at(i);
            dazu(gr.zeit, int(tu.zeit.size()));
            dazu(gr.titel, tz.at(i));
            dazu(gr.text, int(tu.ort.size()));
            dazu(gr.text, bz.at(i));
        }
        dazu(gr.text, int(ku.rest.size()));
        return hoehe + qMax(0, labels - 1) * a;
    };
    // The line limit of the settings counts a description's own lines
    // (kalenderBeschreibungAufbereiten); its wrapped lines take what the
    // tile has.
    // The lines each title and description gets in a tile of height
    // `hoehe` (any height below the least gives the least): titles first,
    // in order, then descriptions, one line at a time while it still fits.
    auto zuteilen = [&](const Groesse& gr, const KachelUmfang& ku, int hoehe) {
        Zuteilung z;
        for (const TerminUmfang& tu : ku.termine) {
            z.titelZeilen << int(qMin<qsizetype>(tu.titel.size(), 2));
            z.beschreibungZeilen << int(qMin<qsizetype>(tu.beschreibung.size(), 1));
        }
        z.hoehe = kachelHoeheMit(gr, ku, z.titelZeilen, z.beschreibungZeilen);
        auto wachsen = [&](QList<int>& zeilen, int i, int ziel) {
            while (zeilen.at(i) < ziel) {
                ++zeilen[i];
                const int neu = kachelHoeheMit(gr, ku, z.titelZeilen, z.beschreibungZeilen);
                if (neu > hoehe) {
                    --zeilen[i];
                    return;
                }
                z.hoehe = neu;
            }
        };
        for (int i = 0; i < ku.termine.size(); ++i)
            wachsen(z.titelZeilen, i, int(ku.termine.at(i).titel.size()));
        for (int i = 0; i < ku.termine.size(); ++i)
            wachsen(z.beschreibungZeilen, i, int(ku.termine.at(i).beschreibung.size()));
        return z;
    };
    // The least and the full height of the tallest of the given tiles.
    // A tile that was not laid out never fits.
    constexpr int nieHoehe = std::numeric_limits<int>::max() / 4;
    auto kleinsteHoehe = [&](const Groesse& gr, const QList<int>& nummern) {
        int h = 0;
        for (int i : nummern)
            h = qMax(h, auslegen.at(i) ? zuteilen(gr, gr.kacheln.at(i), 0).hoehe : nieHoehe);
        return h;
    };
    auto volleHoehe = [&](const Groesse& gr, const QList<int>& nummern) {
        int h = 0;
        for (int i : nummern) {
            h = qMax(h, auslegen.at(i) ? zuteilen(gr, gr.kacheln.at(i), std::numeric_limits<int>::max()).hoehe
                                       : nieHoehe);
        }
        return h;
    };

    // 8. How many tiles of each group fit at tile height `kachel`. When not
    // all do, the line for the rest under the grid takes its room first.
    auto anzahlenIn = [&](int g, int kachel, int verfuegbar) {
        QList<int> anzahlen;
        const int kh = koepfeZeichnen ? abstand(g) + zeilenHoehe(fett(allgemein, kopfPx(g)), 1) : 0;
        int rest = verfuegbar;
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
    auto summeVon = [](const QList<int>& anzahlen) {
        int summe = 0;
        for (int n : anzahlen)
            summe += n;
        return summe;
    };
    auto anzahlenBei = [&](int g, int kachel) {
        QList<int> anzahlen = anzahlenIn(g, kachel, H);
        if (summeVon(anzahlen) < U) {
            const int restZeile = (g <= 17 ? 8 : g / 2)
                                  + zeilenHoehe(Textfolienmass::schrift(allgemein, textPx(g)), 1);
            anzahlen = anzahlenIn(g, kachel, H - restZeile);
        }
        return anzahlen;
    };

    // The tiles shown with these numbers per group.
    auto gezeigteNummern = [&](const QList<int>& anzahlen) {
        QList<int> nummern;
        for (int gi = 0; gi < anzahlen.size(); ++gi) {
            for (int i = 0; i < anzahlen.at(gi); ++i)
                nummern << gruppen.at(gi).einheiten.at(i).nummer;
        }
        return nummern;
    };
    // The least tile height at which the tiles that fit at that height all
    // get their least lines. Only the tiles shown count: a long title further
    // down the list does not make the tiles on screen taller. The higher the
    // tiles, the fewer are shown and the less they need, so the first height
    // that holds is found by halving.
    struct Planung
    {
        int kachel = 0;
        QList<int> anzahlen;
    };
    auto planen = [&](const Groesse& gr, int verfuegbar) {
        const int alt = H;
        H = verfuegbar;
        int hi = qMax(1, kleinsteHoehe(gr, kandidaten));
        int lo = qMin(hi, qMax(1, leereKachelHoehe(gr.b)));
        while (lo < hi) {
            const int mitte = lo + (hi - lo) / 2;
            if (kleinsteHoehe(gr, gezeigteNummern(anzahlenBei(gr.b, mitte))) <= mitte)
                hi = mitte;
            else
                lo = mitte + 1;
        }
        Planung p{lo, anzahlenBei(gr.b, lo)};
        // Then the tiles grow to the height their texts ask for, as far as
        // the page lets them without losing a tile.
        const int gezeigt = summeVon(p.anzahlen);
        int oben = qMax(p.kachel, volleHoehe(gr, gezeigteNummern(p.anzahlen)));
        while (p.kachel < oben) {
            const int mitte = p.kachel + (oben - p.kachel + 1) / 2;
            if (summeVon(anzahlenBei(gr.b, mitte)) >= gezeigt)
                p.kachel = mitte;
            else
                oben = mitte - 1;
        }
        p.anzahlen = anzahlenBei(gr.b, p.kachel);
        H = alt;
        return p;
    };

    // 9. First as many tiles as possible, then as large as possible. Below
    // the calendar size only while not a single tile fits, and only as far
    // as needed for one: the others move to the line under the grid.
    // A larger size never holds more tiles: where not all fit at the
    // calendar size, the search ends there and need not walk down to it.
    Groesse gr = groesseBei(m);
    Planung planung = planen(gr, H);
    if (b > m && summeVon(planung.anzahlen) < U) {
        b = m;
    } else if (b > m) {
        gr = groesseBei(b);
        planung = planen(gr, H);
    }
    for (;;) {
        const int gezeigt = summeVon(planung.anzahlen);
        // A time line or day heading that does not fit the column makes the
        // tiles smaller.
        if (gezeigt >= U && !(nachTag && breiterAls(koepfe, gr.kopf, breite)) && !breiterAls(zeiten, gr.zeit, breite))
            break;
        if (b <= m && gezeigt == 0 && seitenHoehe > H) {
            // The page's whole height before a smaller size.
            const Planung seite = planen(gr, seitenHoehe);
            if (summeVon(seite.anzahlen) > 0) {
                planung = seite;
                H = seitenHoehe;
                break;
            }
        }
        if ((b <= m && gezeigt > 0) || b <= kleinsteGroesse)
            break;
        b = qMax(b > m ? m : kleinsteGroesse, b - 2);
        gr = groesseBei(b);
        planung = planen(gr, H);
    }
    // When a text would still be cut, the tiles may take the page's whole
    // height inside its margins: nothing is cut while the page has room.
    if (seitenHoehe > H && planung.kachel < volleHoehe(gr, gezeigteNummern(planung.anzahlen))) {
        const Planung mehr = planen(gr, seitenHoehe);
        if (summeVon(mehr.anzahlen) >= summeVon(planung.anzahlen)) {
            planung = mehr;
            H = seitenHoehe;
        }
    }
    // Not even one day tile fits at the smallest size: the tiles hold one
    // appointment less each, the others move to the tile's last line.
    int tagesAnzahl = 0;
    for (const Einheit& e : einheiten)
        tagesAnzahl = qMax(tagesAnzahl, int(e.termine.size()));
    if (nachTag && summeVon(planung.anzahlen) == 0 && tagesAnzahl > 1) {
        kalenderKachelnAufbauen(ereignisse, tagesAnzahl - 1);
        return;
    }
    const int kachel = planung.kachel;
    const QList<int> anzahlen = planung.anzahlen;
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

    // Every text is broken to the width it has and cut with an ellipsis only
    // where it would need more lines than the tile holds for it, so nothing
    // runs past a tile's edge.
    auto passend = [](const QString& text, const QFont& f, int w, int zeilen) {
        return Textfolienmass::zeilenKuerzen(Textfolienmass::zeilenUmbrechen(text, f, w), zeilen, f, w);
    };
    auto gekuerzt = [&](const QStringList& zeilen, const QFont& f, int anzahl) {
        return Textfolienmass::zeilenKuerzen(zeilen, anzahl, f, breite);
    };

    // 12. The tile builder.
    QList<Terminkachel*> kacheln;
    auto kachelBauen = [&](int index, QWidget* eltern) {
        const KachelUmfang& ku = gr.kacheln.at(index);
        const Zuteilung z = zuteilen(gr, ku, kachel);
        auto* kachelWidget = new Terminkachel(eltern);
        kachelWidget->flaecheSetzen(flaeche, k.kachelDeckkraft);
        kachelWidget->randSetzen(rand);
        kachelWidget->rundungSetzen(k.kachelRundungPx);
        kachelWidget->setFixedSize(breite + 2 * innen, kachel);
        kacheln << kachelWidget;
        auto* layout = new QVBoxLayout(kachelWidget);
        layout->setContentsMargins(innen, innen, innen, innen);
        layout->setSpacing(a);
        if (!ku.kopf.isEmpty())
            layout->addWidget(kachelLabel(kachelWidget, ku.kopf.join(QLatin1Char('\n')), kopfStil, true, titelFamilie));
        for (int i = 0; i < ku.termine.size(); ++i) {
            const TerminUmfang& tu = ku.termine.at(i);
            layout->addWidget(kachelLabel(kachelWidget, tu.zeit.join(QLatin1Char('\n')), zeitStil, false, zeitFamilie));
            layout->addWidget(kachelLabel(kachelWidget, gekuerzt(tu.titel, gr.titel, z.titelZeilen.at(i)), titelStil,
                                          true, titelFamilie));
            if (!tu.ort.isEmpty())
                layout->addWidget(kachelLabel(kachelWidget, tu.ort.join(QLatin1Char('\n')), textStil, false,
                                              textFamilie));
            if (z.beschreibungZeilen.at(i) > 0)
                layout->addWidget(kachelLabel(kachelWidget,
                                              gekuerzt(tu.beschreibung, gr.text, z.beschreibungZeilen.at(i)),
                                              textStil, true, textFamilie));
        }
        if (!ku.rest.isEmpty())
            layout->addWidget(kachelLabel(kachelWidget, ku.rest.join(QLatin1Char('\n')), textStil, false,
                                          textFamilie));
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
                reihenLayout->addWidget(kachelBauen(g.einheiten.at(i).nummer, reihe));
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
