#include "playlist/textdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray westlich = QByteArrayLiteral("windows-1252");
const QByteArray latin1 = QByteArrayLiteral("ISO-8859-1");

struct Bom
{
    QByteArray zeichen;
    QStringConverter::Encoding kodierung;
};

// Longest first: the UTF-32 LE mark begins with the UTF-16 LE one.
const Bom marken[] = {
    {QByteArrayLiteral("\xFF\xFE\x00\x00"), QStringConverter::Utf32LE},
    {QByteArrayLiteral("\x00\x00\xFE\xFF"), QStringConverter::Utf32BE},
    {QByteArrayLiteral("\xEF\xBB\xBF"), QStringConverter::Utf8},
    {QByteArrayLiteral("\xFF\xFE"), QStringConverter::Utf16LE},
    {QByteArrayLiteral("\xFE\xFF"), QStringConverter::Utf16BE},
};

// The 8-bit encoding that gives these very bytes back: Windows-1252 reads
// quotes and the euro sign as the operator typed them on Windows, Latin-1 is
// the fallback that always does.
QByteArray achtBitFuer(const QByteArray& daten, QString& text)
{
    QStringDecoder leser(westlich.constData());
    if (leser.isValid()) {
        const QString gelesen = leser(daten);
        QStringEncoder schreiber(westlich.constData());
        const QByteArray zurueck = schreiber(gelesen);
        if (!leser.hasError() && !schreiber.hasError() && zurueck == daten) {
            text = gelesen;
            return westlich;
        }
    }
    text = QString::fromLatin1(daten);
    return latin1;
}

// The bytes of `text` in the 8-bit encoding; false when a character does not
// fit it (reading the bytes back would not give the text).
bool achtBitSchreiben(const QString& text, const QByteArray& name, QByteArray& bytes)
{
    QStringEncoder schreiber(name.constData());
    if (!schreiber.isValid())
        return false;
    bytes = schreiber(text);
    QStringDecoder leser(name.constData());
    return !schreiber.hasError() && QString(leser(bytes)) == text;
}

} // namespace

bool Textdatei::lesen(const QString& pfad, QString& text, Kodierung& kodierung, QString* fehler)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    const QByteArray daten = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    datei.close();

    Kodierung k;
    QString gelesen;
    bool gefunden = false;
    for (const Bom& bom : marken) {
        if (daten.startsWith(bom.zeichen)) {
            k.unicode = bom.kodierung;
            // UTF-8 goes back without its mark; the others need theirs.
            k.mitBom = bom.kodierung != QStringConverter::Utf8;
            // The mark is gone already: a second one right after it is a
            // character of the text and stays.
            QStringDecoder leser(bom.kodierung, QStringConverter::Flag::ConvertInitialBom);
            const QByteArray rumpf = daten.mid(bom.zeichen.size());
            gelesen = leser(rumpf);
            // Invalid code units, or bytes left over at the end, would not
            // come back as they are.
            QStringEncoder schreiber(bom.kodierung);
            const QByteArray zurueck = schreiber(gelesen);
            k.unlesbareZeichen = leser.hasError() || schreiber.hasError() || zurueck != rumpf;
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        QStringDecoder leser(QStringConverter::Utf8);
        gelesen = leser(daten);
        if (leser.hasError())
            k.achtBit = achtBitFuer(daten, gelesen);
    }

    gelesen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    gelesen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text = gelesen;
    kodierung = k;
    return true;
}

bool Textdatei::schreiben(const QString& pfad, const QString& text, Kodierung& kodierung, QString* fehler)
{
    if (kodierung.unlesbareZeichen) {
        if (fehler)
            *fehler = QCoreApplication::translate("Textdatei", "Die Datei enthält Zeichen, die sich nicht lesen "
                                                               "lassen; sie wird nicht überschrieben.");
        return false;
    }
    QString inhalt = text;
#ifdef Q_OS_WIN
    inhalt.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif

    QByteArray bytes;
    if (!kodierung.achtBit.isEmpty() && !achtBitSchreiben(inhalt, kodierung.achtBit, bytes)) {
        // Characters the 8-bit encoding cannot hold would turn into '?'.
        kodierung = Kodierung();
    }
    if (kodierung.achtBit.isEmpty()) {
        // A text that itself begins with U+FEFF needs the mark before it, or
        // reading would take that character for the mark and drop it.
        const bool mitBom = kodierung.mitBom || inhalt.startsWith(QChar(0xFEFF));
        QStringEncoder schreiber(kodierung.unicode,
                                 mitBom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        bytes = schreiber(inhalt);
    }

    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.flush() || !datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}
