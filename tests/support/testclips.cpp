#include "support/testclips.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace Testclips {

bool kodiererVorhanden(const QString& kodierer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return false;
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-h"),
                                       QStringLiteral("encoder=%1").arg(kodierer)});
    if (!p.waitForFinished(30000))
        return false;
    return !p.readAllStandardOutput().contains("is not recognized");
}

bool schreiben(const QString& pfad, const QString& bild, const QString& ton, double sekunden,
               const QStringList& weitere)
{
    const QString dauer = QString::number(sekunden);
    QStringList a{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
    if (!bild.isEmpty())
        a << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
          << QStringLiteral("testsrc=size=320x240:rate=25:duration=%1").arg(dauer);
    if (!ton.isEmpty())
        a << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
          << QStringLiteral("sine=frequency=440:duration=%1").arg(dauer);
    if (!bild.isEmpty()) {
        a << QStringLiteral("-c:v") << bild << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
        if (bild == QLatin1String("libx264"))
            a << QStringLiteral("-preset") << QStringLiteral("ultrafast") << QStringLiteral("-g") << QStringLiteral("25");
    }
    if (!ton.isEmpty())
        a << QStringLiteral("-c:a") << ton;
    a << weitere << pfad;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("ffmpeg"), a);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool kuerzen(const QString& pfad, double anteil)
{
    QFile datei(pfad);
    return datei.resize(qint64(datei.size() * anteil));
}

} // namespace Testclips
