#include "shell/splashscreen.h"

#include <QPixmap>

SplashScreen::SplashScreen()
    : QSplashScreen(QPixmap())
{
    // A picture that cannot be loaded leaves an empty splash; the start goes on.
    const QPixmap bild(QStringLiteral(":/branding/lumenvia-lockup-dark-1800-onbg.png"));
    if (!bild.isNull())
        setPixmap(bild.scaledToWidth(480, Qt::SmoothTransformation));
}
