#pragma once

#include <QSplashScreen>

// The picture shown while the program starts. It does not show itself; the
// entry function shows it and lets it finish on the control window.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    SplashScreen();
};
