#pragma once

#include "database/goldenerversdarstellung.h"
#include "memoryverse/goldenerverslogik.h"
#include "output/deckbild.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class DeckbildLader;
class QPainter;

// The output window's page for a memory verse shown in learning steps: the
// verse fitted in bold, hidden words as lines (after their first letter when
// that option is on), and the reference below it, whole or learnt too. It
// paints everything itself and lets mouse events pass to what lies beneath.
// Size, layout and reference font are worked out at every paint, so a resize
// refits the verse.
class GoldenerVersWidget : public QWidget
{
    Q_OBJECT

public:
    // The place of one verse word, relative to the top left of the verse block.
    struct WortPosition
    {
        double x = 0;
        double y = 0;
        double breite = 0;
        double hoehe = 0;
        int wortIndex = 0;
    };

    explicit GoldenerVersWidget(QWidget* parent = nullptr);
    ~GoldenerVersWidget() override;

    // Starts again at step 0 with the mode, first letters and seed in force.
    void versSetzen(const QString& vers, const QString& referenz);
    void lernzustandSetzen(int stufe, Lernmodus modus, bool anfangsbuchstaben, unsigned int seed);
    void referenzMitlernenSetzen(bool an);
    void darstellungSetzen(const GoldenerVersDarstellung& darstellung);
    void textfarbeSetzen(const QColor& farbe);
    void schriftartSetzen(const QString& familie);

    int referenzPunktgroesse(int verspunktgroesse) const;
    // Shrinks point by point until the reference fits in fewer than three
    // lines of `breite`, or reaches 8 points.
    QFont referenzSchriftPassend(const QString& versfamilie, int verspunktgroesse, double breite,
                                 double* hoehe = nullptr, int* zeilen = nullptr) const;
    // The height is 1000000000.0 when a single word is wider than `breite`.
    QList<WortPosition> umbruchBerechnen(const QFont& schrift, int breite, double* hoehe = nullptr) const;
    int schriftgroesseBerechnen() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TstGoldenerVersSeite;

    // Line breaking as umbruchBerechnen; with `begrenzen` a word wider than
    // the line counts as exactly as wide, so the height stays real.
    QList<WortPosition> umbruch(const QFont& schrift, int breite, bool begrenzen, double* hoehe) const;
    QString versFamilie() const;
    void verdecktZeichnen(QPainter& p, const QRectF& rechteck, const LernWort& wort, double mindestStrich) const;
    void hintergrundEingetroffen(const QString& pfad, const QSize& flaeche, const QPixmap& bild);

    QString vers;
    QString referenz;
    QList<QString> versWoerter;
    QList<LernWort> versLernWoerter;
    int stufe = 0;
    Lernmodus modus = Lernmodus::Zufaellig;
    bool anfangsbuchstaben = true;
    unsigned int seed = 1;
    QColor textfarbe = Qt::white;
    QColor linienfarbe = QColor(0xFF, 0xC1, 0x07);
    QString schriftart;
    int mindestSchriftgroesse = 32;
    QString referenzGroesse = QStringLiteral("kleiner");
    QString referenzSchriftart;
    QColor referenzFarbe;
    bool referenzKursiv = false;
    Qt::Alignment ausrichtung = Qt::AlignHCenter;
    QString hintergrundTyp = QStringLiteral("keiner");
    QColor hintergrundFarbe = Qt::black;
    bool referenzMitlernen = false;
    QList<QString> referenzWoerter;
    QList<LernWort> referenzLernWoerter;
    // The background decoded at the size covering the page, for the page
    // size it was read for; decoding a large picture costs more than the rest
    // of a paint, and a step change keeps the page's size. While a larger
    // picture is read on a worker the verse shows on black (a new file) or
    // on the same picture read for the former size.
    QPixmap hintergrundSkaliert;
    QSize hintergrundFlaeche;
    DeckbildLader* hintergrundLader = nullptr;
    // The background's file, to tell a changed one.
    QString hintergrundBildPfad;
    Deckbild::Dateistand hintergrundBildStand;
};
