/*
 * A widget that covers its host and paints an announcement, appointment, appointment list or
 * countdown through DesignsetMaler. The content setters store their data and call einhaengen() to
 * move the widget to the host; stilSetzen() supplies the look. Both ways end in
 * sichtbarkeitNachziehen(), so style and content may arrive in either order, and the widget shows
 * only once it has a style with an id, a host and a kind.
 */
#include "design/designsetseite.h"

#include "database/database.h"
#include "design/designsetmaler.h"
#include "design/designsets.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

DesignsetSeite::DesignsetSeite(QWidget* parent)
    : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent() has to cover the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse events pass through to the widgets of the host underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    hide();
}

void DesignsetSeite::sichtbarkeitNachziehen()
{
    if (!stil.id.isEmpty() && ziel && art != Art::Keine) {
        setGeometry(QRect(QPoint(0, 0), ziel->size()));
        raise();
        show();
    } else {
        hide();
    }
}

void DesignsetSeite::einhaengen(QWidget* host, Art neueArt)
{
    art = neueArt;
    if (host != ziel.data()) {
        if (ziel)
            ziel->removeEventFilter(this);
        if (host) {
            ziel = host;
            setParent(host);
            host->installEventFilter(this);
        } else {
            ziel = nullptr;
            setParent(nullptr);
        }
    }
    // Must follow the move, because setParent() hides the widget and the new host may have another
    // size.
    sichtbarkeitNachziehen();
}

bool DesignsetSeite::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the cover as large as its host. A hidden widget can be skipped, since
    // sichtbarkeitNachziehen() sets the geometry again before showing it.
    if (ziel && watched == ziel.data() && event->type() == QEvent::Resize && !isHidden())
        setGeometry(QRect(QPoint(0, 0), ziel->size()));
    return QWidget::eventFilter(watched, event);
}

void DesignsetSeite::stilSetzen(const DesignsetStil& neu)
{
    stil = neu;
    if (!stil.id.isEmpty())
        Designsets::schriftenLaden(stil);
    sichtbarkeitNachziehen();
    update();
}

void DesignsetSeite::vermeldungSetzen(QWidget* host, const DesignVermeldung& daten)
{
    vermeldung = daten;
    einhaengen(host, Art::Vermeldung);
    update();
}

void DesignsetSeite::terminSetzen(QWidget* host, const DesignTermin& daten)
{
    termin = daten;
    einhaengen(host, Art::Termin);
    update();
}

void DesignsetSeite::terminlisteSetzen(QWidget* host, const DesignTerminliste& daten)
{
    terminliste = daten;
    einhaengen(host, Art::Terminliste);
    update();
}

void DesignsetSeite::countdownSetzen(QWidget* host, const DesignCountdown& daten)
{
    // A countdown ticks often; the sample width and tiny progress steps change
    // nothing the audience could see.
    const bool gleich = art == Art::Countdown && ziel && ziel.data() == host && daten.zeit == countdown.zeit
                        && daten.titel == countdown.titel && daten.begleittext == countdown.begleittext
                        && daten.warnung == countdown.warnung && daten.zeitIstText == countdown.zeitIstText
                        && std::abs(daten.fortschritt - countdown.fortschritt) < 0.0005;
    // The comparison above needs the old data, kind and host, so it must run before this
    // assignment and before einhaengen().
    countdown = daten;
    einhaengen(host, Art::Countdown);
    if (!gleich)
        update();
}

void DesignsetSeite::paintEvent(QPaintEvent*)
{
    if (stil.id.isEmpty())
        return;
    QPainter p(this);
    const QRectF r(0, 0, width(), height());
    switch (art) {
    case Art::Keine:
        DesignsetMaler::grundZeichnen(p, r, stil);
        break;
    case Art::Vermeldung:
        DesignsetMaler::vermeldung(p, r, stil, vermeldung);
        break;
    case Art::Termin:
        DesignsetMaler::termin(p, r, stil, termin);
        break;
    case Art::Terminliste:
        DesignsetMaler::terminliste(p, r, stil, terminliste);
        break;
    case Art::Countdown:
        DesignsetMaler::countdown(p, r, stil, countdown);
        break;
    }
}

// Returns an empty style, which keeps the page hidden, when there is no database, no chosen set or
// the set cannot be loaded. The first two count as normal and leave fehler untouched; only loading
// and resolving receive it.
DesignsetStil DesignsetSeite::ausEinstellungen(Database* db, QString* fehler)
{
    if (!db)
        return DesignsetStil();
    const QString id = db->einstellungAusgabeDesignset();
    if (id.isEmpty())
        return DesignsetStil();
    const Designset set = Designsets::laden(Designsets::ablageVorgabe(), id, fehler);
    if (set.id.isEmpty())
        return DesignsetStil();
    return Designsets::aufloesen(set, db->einstellungAusgabeDesignsetStimmung(), fehler);
}
