/*
 * Produces small media files for tests and recognises one particular generated picture. Ordinary
 * images and PDFs come from Qt's painter and videos from an ffmpeg process, while the raw PDF, PNG
 * and GIF are assembled byte by byte in memory and handed to dateiSchreiben. Those raw files can
 * declare dimensions far beyond the data they hold. Writers report failure through their bool
 * result, and the picture checks compare single pixels with fixed colours.
 */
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

// The gradient covers the whole rectangle, which matters because a new QImage holds uninitialised
// pixels. The file format follows from the suffix of the path.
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
    // The painter fails to start when the target cannot be opened for writing.
    if (!maler.isActive())
        return false;
    for (int i = 1; i <= seiten; ++i) {
        // The writer already stands on its first page, so three pages need two breaks.
        if (i > 1)
            schreiber.newPage();
        maler.drawText(QRect(0, 0, 2000, 400), Qt::AlignCenter, QStringLiteral("Seite %1").arg(i));
    }
    return maler.end();
}

// Object 1 is the catalog, 2 the page tree and 3 onwards the empty pages. Two pages give the kids
// "3 0 R 4 0 R " and four objects. The size goes into the MediaBox in points, without being
// matched to a paper format.
bool rohPdfSchreiben(const QString& pfad, QSizeF punkte, int seiten)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> lagen;
    // Notes the byte offset before appending, and takes the object number from the count of
    // offsets. The call order therefore fixes the numbers that the references rely on.
    const auto objekt = [&](const QByteArray& inhalt) {
        lagen << pdf.size();
        pdf += QByteArray::number(lagen.size()) + " 0 obj\n" + inhalt + "\nendobj\n";
    };
    QByteArray kinder;
    for (int i = 0; i < seiten; ++i)
        kinder += QByteArray::number(3 + i) + " 0 R ";
    objekt("<< /Type /Catalog /Pages 2 0 R >>");
    objekt("<< /Type /Pages /Kids [" + kinder + "] /Count " + QByteArray::number(seiten) + " >>");
    for (int i = 0; i < seiten; ++i) {
        objekt("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(punkte.width()) + " "
               + QByteArray::number(punkte.height()) + "] >>");
    }
    // Taken before the table is appended, because startxref must point at its first byte.
    const qsizetype verzeichnis = pdf.size();
    // The table has one entry more than there are objects, for the free entry 0. Entries must be
    // exactly 20 bytes long, hence the padding to ten digits and the blank before the newline.
    pdf += "xref\n0 " + QByteArray::number(lagen.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype lage : lagen)
        pdf += QByteArray::number(lage).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(lagen.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(verzeichnis) + "\n%%EOF\n";
    return dateiSchreiben(pfad, pdf);
}

namespace {

// Bitwise CRC-32 as PNG requires it. Subtracting the low bit from zero yields a mask of all ones
// or all zeros, which applies the polynomial without a branch.
quint32 crc32(const QByteArray& daten)
{
    quint32 crc = 0xffffffffu;
    for (const char c : daten) {
        // Without the cast, a negative char would be sign-extended and disturb the upper 24 bits.
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// High byte first, as PNG stores numbers: 640 becomes 00 00 02 80.
QByteArray grossEndian(quint32 wert)
{
    return QByteArray(1, char(wert >> 24)) + char(wert >> 16) + char(wert >> 8) + char(wert);
}

// The length counts the content alone, while the checksum covers type and content.
QByteArray pngBlock(const QByteArray& typ, const QByteArray& inhalt)
{
    return grossEndian(quint32(inhalt.size())) + typ + inhalt + grossEndian(crc32(typ + inhalt));
}

// Low byte first, as GIF stores numbers: 640 becomes 80 02. Values above 65535 lose their upper
// bits.
QByteArray kleinEndian16(int wert)
{
    return QByteArray(1, char(wert & 0xff)) + char((wert >> 8) & 0xff);
}

} // namespace

// The header declares the full size although the data ends after four rows, so a reader can meet
// huge dimensions in a tiny file.
bool pngKopfSchreiben(const QString& pfad, QSize groesse)
{
    const QByteArray kopf = grossEndian(quint32(groesse.width())) + grossEndian(quint32(groesse.height()))
                            + QByteArray("\x01\x00\x00\x00\x00", 5);
    // Four rows of 1-bit pixels, each led by its filter byte; qCompress puts
    // a length in front of the zlib stream.
    const QByteArray zeilen(4 * ((groesse.width() + 7) / 8 + 1), '\0');
    const QByteArray daten = qCompress(zeilen).mid(4);
    return dateiSchreiben(pfad, QByteArray("\x89PNG\r\n\x1a\n", 8) + pngBlock("IHDR", kopf)
                                        + pngBlock("IDAT", daten) + pngBlock("IEND", QByteArray()));
}

bool gifKopfSchreiben(const QString& pfad, QSize groesse)
{
    QByteArray gif = "GIF89a" + kleinEndian16(groesse.width()) + kleinEndian16(groesse.height());
    // The explicit length is needed because a plain string literal would end at its first zero
    // byte.
    gif += QByteArray("\x00\x00\x00", 3);
    // One picture of 1 x 1 with a local table of two colours.
    gif += "\x2c" + kleinEndian16(0) + kleinEndian16(0) + kleinEndian16(1) + kleinEndian16(1) + "\x80";
    gif += QByteArray("\xff\x00\x00\x00\x00\x00", 6);
    gif += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
    return dateiSchreiben(pfad, gif);
}

// Replaces an existing file; comparing the count also turns a short write into a failure.
bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

bool ffmpegVorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

// The -y option overwrites without a prompt that nobody would answer. False covers a failed start,
// more than 60 seconds, a crash and a nonzero exit code; the exit status is checked first because
// the code means nothing after a crash.
bool ffmpeg(const QStringList& argumente)
{
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + argumente);
    return prozess.waitForFinished(60000) && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0;
}

// Red lasts until 1.0 s, green until 1.8 s and blue for the rest, so sekunden must exceed 1.8.
// Three seconds give 25, 20 and 30 frames.
bool farbVideoSchreiben(const QString& pfad, double sekunden, QSize groesse)
{
    const QString g = QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height());
    const auto farbe = [&g](const char* name, double dauer) {
        return QStringLiteral("color=c=%1:s=%2:r=25:d=%3").arg(QLatin1String(name), g).arg(dauer);
    };
    // Inputs 0 to 2 are joined into the picture and input 3 is the tone. A keyframe interval of 1
    // makes each frame directly seekable; yuv420p with libx264 needs even width and height.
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

// Allows a deviation of 2 per channel but no transparency: for a red of 15, 17 still matches and
// 18 does not.
bool farbeNahe(QRgb pixel, const QColor& soll)
{
    const QColor ist = QColor::fromRgba(pixel);
    return ist.alpha() == 255 && std::abs(ist.red() - soll.red()) <= 2 && std::abs(ist.green() - soll.green()) <= 2
        && std::abs(ist.blue() - soll.blue()) <= 2;
}

} // namespace

// Grows a rectangle around the pixels in the lettering colour. Hits at (10, 20) and (14, 25) give
// a 5 x 6 frame; without a hit it stays empty.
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
    // Guards the fixed coordinates below, which reach up to 199.
    if (bild.size() != QSize(200, 200) || !bild.hasAlphaChannel())
        return false;
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    const QColor karte(QStringLiteral("#E1F5EE"));
    // Two opposite corners and a point 2 pixels from the left edge must be clear, while 6 pixels
    // in from the left and top the card colour must have begun.
    return qAlpha(b.pixel(0, 0)) == 0 && qAlpha(b.pixel(199, 199)) == 0 && qAlpha(b.pixel(2, 100)) == 0
        && farbeNahe(b.pixel(6, 100), karte) && farbeNahe(b.pixel(100, 6), karte)
        && !beschriftungsRahmen(bild).isEmpty();
}

// Changes the environment of this process, which programs started later inherit, so call it before
// starting them. XDG_CONFIG_HOME is set too because an inherited value would take precedence over
// HOME.
void privatesOfficeProfil(const QString& ordner)
{
    qputenv("HOME", QFile::encodeName(ordner));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(ordner).filePath(QStringLiteral(".config"))));
}

} // namespace TestMedien
