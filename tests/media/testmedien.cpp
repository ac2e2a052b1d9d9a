#include "testmedien.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>

namespace TestMedien {

bool bildSchreiben(const QString& pfad, QSize groesse, const QColor& farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, farbe);
    verlauf.setColorAt(1, farbe.lighter(170));
    maler.fillRect(bild.rect(), verlauf);
    maler.end();
    return bild.save(pfad);
}

bool pdfSchreiben(const QString& pfad, int seiten, const QPageSize& format)
{
    QPdfWriter schreiber(pfad);
    schreiber.setPageSize(format);
    schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter maler(&schreiber);
    if (!maler.isActive())
        return false;
    for (int i = 1; i <= seiten; ++i) {
        if (i > 1)
            schreiber.newPage();
        maler.drawText(QRect(0, 0, 2000, 400), Qt::AlignCenter, QStringLiteral("Seite %1").arg(i));
    }
    return maler.end();
}

bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

bool ffmpegVorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

bool ffmpeg(const QStringList& argumente)
{
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + argumente);
    return prozess.waitForFinished(60000) && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0;
}

bool farbVideoSchreiben(const QString& pfad, double sekunden, QSize groesse)
{
    const QString g = QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height());
    const auto farbe = [&g](const char* name, double dauer) {
        return QStringLiteral("color=c=%1:s=%2:r=25:d=%3").arg(QLatin1String(name), g).arg(dauer);
    };
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), farbe("red", 1.0),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), farbe("green", 0.8),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), farbe("blue", sekunden - 1.8),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=%1").arg(sekunden),
                   QStringLiteral("-filter_complex"), QStringLiteral("[0][1][2]concat=n=3:v=1:a=0[v]"),
                   QStringLiteral("-map"), QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("3"),
                   QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                   QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("1"), QStringLiteral("-pix_fmt"),
                   QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), pfad});
}

namespace {

bool farbeNahe(QRgb pixel, const QColor& soll)
{
    const QColor ist = QColor::fromRgba(pixel);
    return ist.alpha() == 255 && std::abs(ist.red() - soll.red()) <= 2 && std::abs(ist.green() - soll.green()) <= 2
        && std::abs(ist.blue() - soll.blue()) <= 2;
}

} // namespace

QRect beschriftungsRahmen(const QImage& bild)
{
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    const QColor schrift(QStringLiteral("#0F6E56"));
    QRect rahmen;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (farbeNahe(b.pixel(x, y), schrift))
                rahmen |= QRect(x, y, 1, 1);
    return rahmen;
}

bool istPlatzhalter(const QImage& bild)
{
    if (bild.size() != QSize(200, 200) || !bild.hasAlphaChannel())
        return false;
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    const QColor karte(QStringLiteral("#E1F5EE"));
    return qAlpha(b.pixel(0, 0)) == 0 && qAlpha(b.pixel(199, 199)) == 0 && qAlpha(b.pixel(2, 100)) == 0
        && farbeNahe(b.pixel(6, 100), karte) && farbeNahe(b.pixel(100, 6), karte)
        && !beschriftungsRahmen(bild).isEmpty();
}

void privatesOfficeProfil(const QString& ordner)
{
    qputenv("HOME", QFile::encodeName(ordner));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(ordner).filePath(QStringLiteral(".config"))));
}

} // namespace TestMedien
