#pragma once

#include "database/wettbewerbinfo.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QImage>
#include <QWidget>

class QVariantAnimation;

// One team of the scoreboard: rank badge, logo (or a colour square with the
// initial), name, a capsule with the places moved since the previous update
// and the visible points as split-flap tiles. Everything is painted by hand
// and scales with one factor. The page creates, feeds, places and deletes the
// rows; a row has no operations of its own besides painting.
class WettbewerbZeileWidget : public QWidget
{
public:
    // The sizes the row paints with at one scale; fonts in points.
    struct Masse
    {
        int badge = 0;        // side of the rank badge and the logo square
        int kachelBreite = 0;
        int kachelAbstand = 0;
        int kachelHoehe = 0;
        int kapselBreite = 0;
        int kapselHoehe = 0;
        double badgeSchrift = 0;
        double kapselSchrift = 0;
        double nameSchrift = 0;
        double kachelSchrift = 0;
    };
    static Masse masse(double skalierung, int teamnameGroesse);
    // The smallest pixel sizes the row's texts may take on its output, so
    // that they read from the back of the room; 0 for no floor.
    struct Boden
    {
        int schrift = 0; // rank, initial, capsule and tiles
        int name = 0;    // the team's name in the look's family
        bool operator==(const Boden& b) const { return schrift == b.schrift && name == b.name; }
    };
    static Boden bodenAufAusgabe(const QFont& basis, const WettbewerbDarstellung& look, int ausgabehoehe);
    // The fonts the row paints with at one scale: the look's sizes, lifted
    // to the floor where they would fall below it. `dpi` turns the points
    // into the pixels of the device the row is painted on.
    struct Schriften
    {
        QFont badge;
        QFont kapsel;
        QFont name;
        QFont kachel;
    };
    static Schriften schriften(const QFont& basis, const Masse& m, const WettbewerbDarstellung& look,
                               const Boden& boden, double dpi);
    // The smallest scale at which every text of a row of a ranking of
    // `teams` teams stands at or above the floor and inside its badge,
    // square, capsule, tile and row.
    static double lesbareSkalierung(const QFont& basis, const WettbewerbDarstellung& look, const Boden& boden,
                                    double dpi, int teams);
    // The capsule's text and colour for a rank change.
    static QString kapselText(int rangAenderung);
    static QColor kapselFarbe(int rangAenderung);
    // A team's name as it is painted into an area: whole on one line at the
    // look's size where it fits, else on two lines, else smaller; only a
    // name that fits in no way at the smallest size is shortened at its end.
    struct NamensSatz
    {
        QFont schrift;
        QStringList zeilen;
    };
    // `kleinstePunkte` is the size it never goes below (the floor).
    static NamensSatz nameEinpassen(const QString& name, const QFont& schrift, const QSize& flaeche,
                                    double kleinstePunkte = 0);
    // The letter on the colour square of a team without logo.
    static QString initiale(const QString& name);

    explicit WettbewerbZeileWidget(QWidget* parent = nullptr);

    // Starts the flip of the tiles; a running flip is not restarted.
    void pulsStarten();
    bool pulsLaeuft() const;

    WettbewerbStandEintrag eintrag;
    QImage logo;
    // Previous rank minus current rank: positive means a move up.
    int rangAenderung = 0;
    double skalierung = 1.0;
    Boden boden;
    // 1.0 at rest; the flip runs it down to 0.0 and back.
    double puls = 1.0;
    WettbewerbDarstellung darstellung;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* pulsAnimation = nullptr;
};
