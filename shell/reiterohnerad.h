#pragma once

#include <QTabBar>
#include <QTabWidget>

// A tab bar that leaves the mouse wheel alone: turning the wheel over the
// tab titles never switches the tab, the event goes on to the parent (so a
// scroll area around it still scrolls).
class ReiterOhneRad : public QTabBar
{
    Q_OBJECT

public:
    explicit ReiterOhneRad(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A tab widget whose owner installs a `ReiterOhneRad` as its tab bar
// (`setTabBar` is protected in the base, hence the public way in).
class ReiteransichtOhneRad : public QTabWidget
{
    Q_OBJECT

public:
    explicit ReiteransichtOhneRad(QWidget* parent = nullptr);

    // Must be called before the first tab is added.
    void reiterleisteSetzen(ReiterOhneRad* leiste) { setTabBar(leiste); }
};
