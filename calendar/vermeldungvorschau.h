#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class Database;
class DisplayWindow;
class QLabel;
class QTimer;

// Shows an announcement exactly as the output would, scaled down. It does not
// copy the output's drawing: it owns an output window of its own that is
// never on screen, lets it lay out the announcement at the real output's size
// with the stored settings, grabs it and shows the picture. A picture is made
// once per quiet period after the last change of text, title or size.
class VermeldungVorschau : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ruheMs = 250;

    VermeldungVorschau(Database* datenbank, QWidget* parent = nullptr);
    ~VermeldungVorschau() override;

    // Stores both and (re)starts the quiet period.
    void textSetzen(const QString& text, const QString& titel);
    // Negative sizes and the current size are ignored.
    void zielgroesseSetzen(const QSize& groesse);
    // Makes the picture now; the quiet period ends here.
    void sofortAktualisieren();
    void bildZeigen();

    QSize zielgroesseAktuell() const { return zielgroesse; }
    // The last picture at full size (null when there is none), the font size
    // chosen for it (0 without one) and the hidden window (null before the
    // first picture).
    const QPixmap& letztesBild() const { return bild; }
    int letzteSchriftgroesse() const { return schriftgroessePx; }
    DisplayWindow* verborgenesFenster() const { return ausgabefenster; }

    // The size every new preview starts with: 1920 x 1080 until the output
    // goes live on a screen. Sizes without width or height are ignored.
    static QSize standardZielgroesse();
    static void standardZielgroesseSetzen(const QSize& groesse);

    // The one place where the announcement settings (fonts, colour,
    // alignment, background, design set) reach an output window, the real
    // one and the hidden ones alike. Never fails; missing values give the
    // settings' defaults.
    static void vermeldungEinstellungenAnwenden(DisplayWindow* fenster, Database* datenbank);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // At least 320 px wide, in the shape of the target size.
    void mindestgroesseSetzen();

    Database* datenbank;
    DisplayWindow* ausgabefenster = nullptr;
    QLabel* bildLabel = nullptr;
    QLabel* infoLabel = nullptr;
    QTimer* aktualisierungsTimer = nullptr;
    QString text;
    QString titel;
    QSize zielgroesse;
    QPixmap bild;
    int schriftgroessePx = 0;
};
