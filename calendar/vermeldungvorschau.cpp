#include "calendar/vermeldungvorschau.h"

#include "database/database.h"
#include "design/designsetseite.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shared by every preview of the run; a change reaches only previews built
// after it.
QSize& zielgroesseGemerkt()
{
    static QSize groesse(1920, 1080);
    return groesse;
}

// A media object for a picture file that exists; the default object (no
// picture) otherwise.
MediaObject dateiObjekt(const QString& pfad)
{
    MediaObject obj;
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return obj;
    obj.id = -1;
    obj.dateipfad = pfad;
    obj.medientyp = medientypFromDateiendung(pfad);
    obj.titel = QFileInfo(pfad).fileName();
    return obj;
}

} // namespace

VermeldungVorschau::VermeldungVorschau(Database* db, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
    , zielgroesse(zielgroesseGemerkt())
{
    setObjectName(QStringLiteral("vermeldungVorschau"));
    bildLabel = new QLabel(this);
    bildLabel->setObjectName(QStringLiteral("vermeldungVorschauBild"));
    bildLabel->setAlignment(Qt::AlignCenter);
    mindestgroesseSetzen();
    bildLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    bildLabel->setToolTip(
            tr("So erscheint die Vermeldung auf dem Beamer – mit den aktuellen Einstellungen, verkleinert."));
    infoLabel = new QLabel(this);
    infoLabel->setObjectName(QStringLiteral("vermeldungVorschauInfo"));
    infoLabel->setWordWrap(true);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(bildLabel, 1);
    spalte->addWidget(infoLabel, 0);

    aktualisierungsTimer = new QTimer(this);
    aktualisierungsTimer->setSingleShot(true);
    aktualisierungsTimer->setInterval(ruheMs);
    connect(aktualisierungsTimer, &QTimer::timeout, this, &VermeldungVorschau::sofortAktualisieren);
}

VermeldungVorschau::~VermeldungVorschau()
{
    delete ausgabefenster;
}

void VermeldungVorschau::textSetzen(const QString& neuerText, const QString& neuerTitel)
{
    text = neuerText;
    titel = neuerTitel;
    aktualisierungsTimer->start();
}

void VermeldungVorschau::zielgroesseSetzen(const QSize& groesse)
{
    if (groesse.width() < 0 || groesse.height() < 0 || groesse == zielgroesse)
        return;
    zielgroesse = groesse;
    mindestgroesseSetzen();
    if (ausgabefenster)
        ausgabefenster->resize(zielgroesse);
    aktualisierungsTimer->start();
}

void VermeldungVorschau::sofortAktualisieren()
{
    aktualisierungsTimer->stop();
    if (!ausgabefenster) {
        // One hidden window serves every later picture; it never transitions,
        // so each grab shows the finished slide.
        ausgabefenster = new DisplayWindow();
        ausgabefenster->setAttribute(Qt::WA_DontShowOnScreen, true);
        ausgabefenster->setAttribute(Qt::WA_QuitOnClose, false);
        ausgabefenster->resize(zielgroesse);
        ausgabefenster->show();
        ausgabefenster->uebergangseffektSetzen(QStringLiteral("kein"), QString(), 0);
    }
    vermeldungEinstellungenAnwenden(ausgabefenster, datenbank);
    if (datenbank) {
        ausgabefenster->textFlaechenanteilSetzen(datenbank->einstellungTextFlaechenanteil());
        ausgabefenster->bibeltextTextschattenSetzen(datenbank->einstellungBibeltextTextschatten());
        // Only a still picture serves as the preview's standard background;
        // a video would need playing to show anything.
        MediaObject hintergrund = dateiObjekt(datenbank->einstellungHintergrundDateipfad());
        if (hintergrund.medientyp != Medientyp::Standbild)
            hintergrund = MediaObject();
        ausgabefenster->hintergrundSetzen(hintergrund);
    }

    if (text.trimmed().isEmpty()) {
        bild = QPixmap();
        schriftgroessePx = 0;
        bildLabel->clear();
        bildLabel->setText(tr("Keine Vermeldung gewählt"));
        infoLabel->clear();
        return;
    }

    ausgabefenster->vermeldungAnzeigen(text, -1.0, titel);
    QCoreApplication::sendPostedEvents(ausgabefenster, QEvent::LayoutRequest);
    bild = ausgabefenster->grab();
    schriftgroessePx = ausgabefenster->letzteVermeldungSchriftgroesse();
    QString info = tr("Vorschau %1 × %2 – Schrift %3 px")
                           .arg(QString::number(zielgroesse.width()), QString::number(zielgroesse.height()),
                                QString::number(schriftgroessePx));
    // A cut text must not pass for a complete one.
    const int fehlend = ausgabefenster->letzteVermeldungFehlendeZeichen();
    if (fehlend > 0)
        info += QLatin1Char('\n') + tr("Text gekürzt – %1 Zeichen passen nicht").arg(fehlend);
    infoLabel->setText(info);
    bildZeigen();
}

void VermeldungVorschau::mindestgroesseSetzen()
{
    // Small enough to sit beside the list, large enough to read, in the
    // projector's shape.
    const int breite = 320;
    const int hoehe = zielgroesse.width() > 0 && zielgroesse.height() > 0
                          ? qMax(90, qRound(double(breite) * zielgroesse.height() / zielgroesse.width()))
                          : 180;
    bildLabel->setMinimumSize(breite, qMin(hoehe, 4 * breite));
    // Set on the preview itself as well: a splitter beside the list asks
    // its direct children.
    setMinimumWidth(breite);
}

void VermeldungVorschau::bildZeigen()
{
    if (bild.isNull())
        return;
    bildLabel->setPixmap(bild.scaled(bildLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void VermeldungVorschau::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    bildZeigen();
}

QSize VermeldungVorschau::standardZielgroesse()
{
    return zielgroesseGemerkt();
}

void VermeldungVorschau::standardZielgroesseSetzen(const QSize& groesse)
{
    if (groesse.width() > 0 && groesse.height() > 0)
        zielgroesseGemerkt() = groesse;
}

void VermeldungVorschau::vermeldungEinstellungenAnwenden(DisplayWindow* fenster, Database* datenbank)
{
    if (!fenster || !datenbank)
        return;
    const TextfolienDarstellung d = textfolienDarstellungLesen(*datenbank, Textfolienart::Vermeldung);
    // A text naming no colour shows white, a picture that is gone black.
    fenster->textfolieDarstellungSetzen(Textfolienart::Vermeldung, d);
    fenster->vermeldungSchriftEinstellungenSetzen(d.mindestPx, d.schriftart,
                                                  datenbank->einstellungVermeldungHoechstSchriftgroesse());
    fenster->designsetSetzen(DesignsetSeite::ausEinstellungen(datenbank));
}
