#pragma once

#include "competition/wettbewerbzeilewidget.h"
#include "database/wettbewerbinfo.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

// The output window's scoreboard page: header picture, the competition's
// name and subtitle, and below them one row per team in rank order over the
// page colour and an optional background picture. It reads no database:
// everything it shows comes with `standSetzen`. Rows stay per team between
// calls, so a team whose visible points changed flips its tiles, a team whose
// rank changed slides to its new place, and every row shows how many places
// it moved since the previous call. Transparent until a competition is drawn.
class WettbewerbAnzeigeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WettbewerbAnzeigeWidget(QWidget* parent = nullptr);

    // Shows or updates the ranking. `stand` is sorted by rank; `logoPfade`
    // holds the logo file of every team that has one; empty paths mean no
    // header or background picture.
    void standSetzen(const WettbewerbInfo& info, const WettbewerbDarstellung& darstellung,
                     const QList<WettbewerbStandEintrag>& stand, const QHash<int, QString>& logoPfade,
                     const QString& headerPfad, const QString& hintergrundPfad);

    // The row scale the competition asks for, before it is fitted to the height.
    double zeilenSkalierungBerechnen(const WettbewerbInfo& info, int anzahlTeams) const;
    // Fits the scale to the height of the rows area, hands it to the rows and
    // places them.
    void skalierungAnwenden(bool animiert);
    void zeilenNeuAnordnen(bool animiert);

    // The part of the output window that a lower third covers now, in the
    // window's coordinates; empty for none. The rows then make room for it:
    // they fit into the free part of their area above or below the band, so
    // every rank stays readable.
    void verdecktSetzen(const QRect& imFenster);
    // The part of the rows area the rows are placed in.
    QRect zeilenFlaeche() const;

    // The subtitle as the audience reads it: the one a new competition gets,
    // stored in any of the program's languages, in the interface's language;
    // one of the operator's own as written.
    static QString untertitelAnzeige(const QString& gespeichert);

    // The pixel size the title or subtitle is written in on an output this
    // high: the look's size, never below the readable floor of the output.
    static int kopfSchriftgroesse(int gewuenscht, const QString& familie, bool fett, int ausgabehoehe);

    double aktuelleSkalierung() const { return skalierung; }
    // The row of a team currently shown; null for none.
    WettbewerbZeileWidget* zeileVon(int teamId) const { return zeilen.value(teamId, nullptr); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void kopfSchriftenAnwenden();
    // The floor of the rows' texts on this page's output, and the smallest
    // row scale that keeps every text at or above it; both remembered, as
    // every resize and update asks.
    WettbewerbZeileWidget::Boden zeilenBoden() const;
    double lesbareZeilenSkalierung(const WettbewerbZeileWidget::Boden& boden, int teams) const;

    WettbewerbInfo info;
    WettbewerbDarstellung darstellung;
    QList<WettbewerbStandEintrag> stand;
    QHash<int, WettbewerbZeileWidget*> zeilen;
    // The rank of each team at the end of the last call that contained it.
    QHash<int, int> letzterRang;
    double skalierung = 1.0;
    QLabel* headerLabel = nullptr;
    QLabel* titelLabel = nullptr;
    QLabel* untertitelLabel = nullptr;
    // The rows are placed here by absolute geometry, so there is no layout.
    QWidget* zeilenBereich = nullptr;
    QImage hintergrundBild;
    QString hintergrundDatei;
    // The page size the background was read for; empty = read whole.
    QSize hintergrundGelesenFuer;
    int hintergrundDeckkraft = 35;
    // The band over the page, in the window's coordinates.
    QRect verdeckt;
    // The page height the title and subtitle sizes were set for.
    int schriftHoehe = -1;
    mutable QString bodenSchluessel;
    mutable WettbewerbZeileWidget::Boden bodenGemerkt;
    mutable QString lesbarSchluessel;
    mutable double lesbarGemerkt = 0.3;
};
