/*
 * Turns the application's screen signals into the manager's own: screens present at construction
 * and those added later get the same geometry watch, and a removal also drops the target if it was
 * that screen.
 */
#include "output/displaymanager.h"

#include <QGuiApplication>
#include <QScreen>

DisplayManager::DisplayManager(QObject* parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::screenAdded, this, &DisplayManager::onBildschirmHinzugefuegt);
    connect(qApp, &QGuiApplication::screenRemoved, this, &DisplayManager::onBildschirmEntfernt);
    const QList<QScreen*> bildschirme = QGuiApplication::screens();
    // Screens already connected are not announced by screenAdded, so without this loop their
    // geometry changes would go unnoticed.
    for (QScreen* screen : bildschirme)
        bildschirmUeberwachen(screen);
}

QList<QScreen*> DisplayManager::verfuegbareBildschirme() const
{
    return QGuiApplication::screens();
}

QScreen* DisplayManager::zielBildschirm() const
{
    return zielBildschirmZeiger.data();
}

void DisplayManager::zielBildschirmSetzen(QScreen* bildschirm)
{
    zielBildschirmZeiger = bildschirm;
}

QScreen* DisplayManager::empfohlenerZielBildschirm() const
{
    QScreen* primaer = QGuiApplication::primaryScreen();
    const QList<QScreen*> bildschirme = verfuegbareBildschirme();
    for (QScreen* s : bildschirme) {
        // With screens A (primary), B and C this returns B; with A alone the loop finds nothing
        // and A is returned below.
        if (s && s != primaer)
            return s;
    }
    return primaer;
}

void DisplayManager::bildschirmUeberwachen(QScreen* screen)
{
    if (!screen)
        return;
    // The connection ends with the screen (its sender) as well as with the
    // manager (its context).
    connect(screen, &QScreen::geometryChanged, this, [this, screen] {
        emit bildschirmGeometrieGeaendert(screen);
        emit bildschirmeGeaendert();
    });
}

void DisplayManager::onBildschirmHinzugefuegt(QScreen* screen)
{
    bildschirmUeberwachen(screen);
    emit bildschirmeGeaendert();
}

void DisplayManager::onBildschirmEntfernt(QScreen* screen)
{
    if (screen && screen == zielBildschirm()) {
        // Cleared before the signal, so that a directly connected receiver already gets null from
        // zielBildschirm().
        zielBildschirmZeiger.clear();
        emit zielBildschirmEntfernt();
    }
    emit bildschirmeGeaendert();
}
