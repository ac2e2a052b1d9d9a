#pragma once

#include <QObject>
#include <QPointer>

class QScreen;

// Keeps track of the application's screens for the output window: screens
// may be plugged in, unplugged or change their resolution while the program
// runs. No target screen is chosen at construction.
class DisplayManager : public QObject
{
    Q_OBJECT

public:
    explicit DisplayManager(QObject* parent = nullptr);

    // The screen the output goes to, or null when none was chosen or the
    // screen is gone.
    QScreen* zielBildschirm() const;

signals:
    // A screen was added or removed, or any screen changed its geometry.
    void bildschirmeGeaendert();
    // A screen changed its geometry (sent right before bildschirmeGeaendert).
    void bildschirmGeometrieGeaendert(QScreen* bildschirm);
    // The target screen was removed.
    void zielBildschirmEntfernt();

private slots:
    void onBildschirmHinzugefuegt(QScreen* screen);
    void onBildschirmEntfernt(QScreen* screen);

private:
    void bildschirmUeberwachen(QScreen* screen);

    // A weak reference: it empties itself when the screen object goes.
    QPointer<QScreen> zielBildschirmZeiger;
};
