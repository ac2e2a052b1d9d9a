/*
 * Measures text heights, line breaks and widths, and remembers each result under the font's key
 * and the other inputs. A repeated question is answered from its cache without laying out text
 * again. breiterAls() first tries a cheap upper estimate per character and falls back to breite()
 * when that cannot settle the matter.
 */
#include "calendar/zeilenmass.h"

#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextDocument>

#include <cmath>

// Fonts that differ only in a property not listed here share their entries. pixelSize() is -1 for
// a font sized in points, so sizes are told apart only for fonts set in pixels.
Zeilenmass::Schluessel::Schluessel(const QFont& f)
    : familie(f.family()), px(f.pixelSize()), gewicht(f.weight()), kursiv(f.italic()), abstand(f.letterSpacing())
{
}

bool Zeilenmass::Schluessel::operator==(const Schluessel& o) const
{
    return px == o.px && gewicht == o.gewicht && kursiv == o.kursiv && abstand == o.abstand && familie == o.familie;
}

// May use only fields that operator== compares, or equal keys could hash differently and miss
// their entry.
size_t qHash(const Zeilenmass::Schluessel& k, size_t seed)
{
    return qHashMulti(seed, k.familie, k.px, k.gewicht, k.kursiv, k.abstand);
}

int Zeilenmass::hoehe(const QFont& schrift, int zeilen)
{
    if (zeilen < 1)
        return 0;
    const QPair<Schluessel, int> schluessel(Schluessel(schrift), zeilen);
    const auto gemerkt = hoehen.constFind(schluessel);
    if (gemerkt != hoehen.constEnd())
        return *gemerkt;
    QTextDocument dokument;
    dokument.setDocumentMargin(0);
    dokument.setDefaultFont(schrift);
    QStringList probe;
    for (int i = 0; i < zeilen; ++i)
        probe << QStringLiteral("Xgjp\u00C4");
    dokument.setPlainText(probe.join(QLatin1Char('\n')));
    // The larger measure wins, rounded up: 3 lines at a spacing of 20 give 60, a document 61.2
    // high gives 62, so 62 is kept.
    const int h = qMax(zeilen * QFontMetrics(schrift).lineSpacing(), int(std::ceil(dokument.size().height())));
    hoehen.insert(schluessel, h);
    return h;
}

QStringList Zeilenmass::umbrechen(const QString& text, const QFont& schrift, int breite)
{
    // The width belongs to the key, since the same text can break differently at another width.
    const QPair<Schluessel, QPair<int, QString>> schluessel(Schluessel(schrift), qMakePair(breite, text));
    auto gemerkt = umbrueche.constFind(schluessel);
    if (gemerkt == umbrueche.constEnd())
        gemerkt = umbrueche.insert(schluessel, Textfolienmass::zeilenUmbrechen(text, schrift, breite));
    return *gemerkt;
}

int Zeilenmass::breite(const QString& text, const QFont& schrift)
{
    const QPair<Schluessel, QString> schluessel(Schluessel(schrift), text);
    auto gemerkt = breiten.constFind(schluessel);
    if (gemerkt == breiten.constEnd())
        gemerkt = breiten.insert(schluessel, QFontMetrics(schrift).horizontalAdvance(text));
    return *gemerkt;
}

bool Zeilenmass::breiterAls(const QString& text, const QFont& schrift, int grenze)
{
    // The bound holds for the scripts whose letters are no wider than the
    // font's widest; any other character is measured.
    bool abschaetzbar = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0590 && (u < 0x2000 || u > 0x206F)) {
            abschaetzbar = false;
            break;
        }
    }
    if (abschaetzbar) {
        const Schluessel schluessel(schrift);
        auto zeichen = zeichenBreiten.constFind(schluessel);
        if (zeichen == zeichenBreiten.constEnd()) {
            const QFontMetricsF fm(schrift);
            // Negative letter spacing counts as 0, which keeps the estimate on the high side.
            zeichen = zeichenBreiten.insert(schluessel, fm.maxWidth() + qMax<qreal>(0, schrift.letterSpacing()) + 1);
        }
        // The estimate can only prove that a text fits. At 21 px per character, 10 characters need
        // at most 210: a limit of 250 answers false here, a limit of 200 needs the real
        // measurement.
        if (text.size() * *zeichen <= grenze)
            return false;
    }
    return breite(text, schrift) > grenze;
}

bool Zeilenmass::breiterAls(const QStringList& texte, const QFont& schrift, int grenze)
{
    // Stops at the first text that is too wide; an empty list gives false.
    for (const QString& t : texte) {
        if (breiterAls(t, schrift, grenze))
            return true;
    }
    return false;
}
