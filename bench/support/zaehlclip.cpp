/*
 * Builds ffmpeg command lines that lay a strip of black and white blocks over a test picture, and
 * decodes that strip from a grab of the screen. Writer and reader share block, zahlBits and the
 * block order, so a change to one side has to be made on the other. erzeugen hands the finished
 * arguments to clipErzeugen; frameAmBildschirm needs only the screen, the enlargement and the
 * clip's frame count.
 */
#include "zaehlclip.h"

#include "videohilfe.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

namespace Zaehlclip {

const char* artName(Art art)
{
    switch (art) {
    case Art::Zehnbit:
        return "HEVC 10 bit";
    case Art::Gedreht:
        return "H.264 gedreht";
    default:
        return "H.264 8 bit";
    }
}

bool erzeugen(const QString& datei, const QSize& groesse, int sekunden, Art art, bool mitTon)
{
    // The strip is 12 blocks of 32 pixels, 384 x 32. Below x 320 block i shows bit i of the frame
    // number N, up to 352 it is white, then black. Frame 5 (binary 101) lights blocks 0 and 2. The
    // commas are escaped because a bare one would end the filter.
    const QString zaehler =
        QStringLiteral("color=black:size=%1x%2:rate=%3,format=gray,"
                       "geq=lum='if(lt(X\\,%4)\\,255*mod(floor(N/pow(2\\,floor(X/%5)))\\,2)\\,"
                       "if(lt(X\\,%6)\\,255\\,0))'")
            .arg(block * (zahlBits + 2))
            .arg(block)
            .arg(bildrate)
            .arg(block * zahlBits)
            .arg(block)
            .arg(block * (zahlBits + 1));
    const bool zehn = art == Art::Zehnbit;
    const QString pixel = zehn ? QStringLiteral("yuv420p10le") : QStringLiteral("yuv420p");
    // Stored turned a quarter to the left; the tag turns it back.
    const QString drehen = art == Art::Gedreht ? QStringLiteral("transpose=2,") : QString();
    // The order of the inputs matters: the filter and the maps below name them by index, 0 the
    // picture, 1 the strip, 2 the tone.
    QStringList argumente{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=%1x%2:rate=%3")
                              .arg(groesse.width())
                              .arg(groesse.height())
                              .arg(bildrate),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), zaehler};
    if (mitTon)
        argumente << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440");
    // The strip is laid on before any turning, so it turns with the picture and is back at the top
    // left when shown.
    argumente << QStringLiteral("-filter_complex")
              << QStringLiteral("[0][1]overlay=0:0:shortest=1,%1format=%2[v]").arg(drehen, pixel)
              << QStringLiteral("-map") << QStringLiteral("[v]");
    if (mitTon)
        argumente << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-c:a") << QStringLiteral("aac");
    argumente << QStringLiteral("-t") << QString::number(sekunden) << QStringLiteral("-c:v")
              << (zehn ? QStringLiteral("libx265") : QStringLiteral("libx264")) << QStringLiteral("-preset")
              << (groesse.width() > 1920 || zehn ? QStringLiteral("ultrafast") : QStringLiteral("veryfast"));
    if (zehn)
        argumente << QStringLiteral("-x265-params") << QStringLiteral("log-level=error");
    argumente << QStringLiteral("-pix_fmt") << pixel;
    if (art != Art::Gedreht)
        return clipErzeugen(argumente, datei);
    // Done in two steps: the sideways picture is encoded first, then copied without encoding anew
    // while the rotation tag is added. The second step runs only if the first succeeded.
    const QString liegend = datei + QStringLiteral(".liegend.mp4");
    return clipErzeugen(argumente, liegend)
        && clipErzeugen({QStringLiteral("-i"), liegend, QStringLiteral("-c"), QStringLiteral("copy"),
                         QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=270")},
                        datei);
}

int frameAmBildschirm(QScreen* bildschirm, int faktor, int frames)
{
    const int b = block * faktor;
    const QImage bild =
        bildschirm->grabWindow(0, 0, 0, b * (zahlBits + 2), b).toImage().convertToFormat(QImage::Format_RGB32);
    // A failed grab is a null image of size 0 and ends here too; past this point the pixel reads
    // below stay inside the picture.
    if (bild.width() < b * (zahlBits + 2) || bild.height() < b)
        return -1;
    int zahl = 0;
    for (int i = 0; i < zahlBits + 2; ++i) {
        // Reads the middle of the block, away from edges softened by scaling and compression. At
        // factor 2, block 3 is read at x 224, y 32.
        const int grau = qGray(bild.pixel(i * b + b / 2, b / 2));
        const bool weiss = grau > 192;
        // Greys from 64 to 192 are neither black nor white, so the whole reading is given up
        // rather than a bit guessed.
        if (!weiss && grau >= 64)
            return -1;
        // An all-black area fails at this white block, an all-white one at the black block after
        // it.
        if (i == zahlBits && !weiss)
            return -1;
        if (i == zahlBits + 1 && weiss)
            return -1;
        if (i < zahlBits && weiss)
            zahl |= 1 << i;
    }
    // Ten bits reach 1023, so at 30 frames a second the strip starts again from 0 after about 34
    // seconds. In a clip of 300 frames a reading of 512 is refused.
    return zahl < frames ? zahl : -1;
}

} // namespace Zaehlclip
