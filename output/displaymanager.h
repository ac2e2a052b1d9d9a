#pragma once

#include <QList>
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

    // All screens of the application in the order the platform gives them.
    QList<QScreen*> verfuegbareBildschirme() const;

    // The screen the output goes to, or null when none was chosen or the
    // screen is gone.
    QScreen* zielBildschirm() const;
    // Records the target; only a weak reference is kept, so an unplugged
    // screen never leaves a dangling pointer behind. Null clears it.
    void zielBildschirmSetzen(QScreen* bildschirm);

    // The first screen that is not the primary one (the projector, as a
    // rule), else the primary screen; null without any screen.
    QScreen* empfohlenerZielBildschirm() const;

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
