/*
 * Rewrites the section labels of a song text into the language of its book. The text is cut into
 * blocks at empty lines; for each block with a label and a body, the target language is chosen and
 * the label is looked up in a fixed table of patterns. Lines that are no labels pass through as
 * they are, and the blocks are joined again with the separator they were cut at.
 */
#include "songs/liedsprache.h"

#include "songs/liedbuchimporter.h"

#include <QChar>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

const QString deutsch = QStringLiteral("de");
const QString russisch = QStringLiteral("ru");
const QString gemischt = QStringLiteral("gemischt");

// The second group of `muster` is the tail with number and colon, which kennungUebersetzen carries
// over; the two words are the replacements for the label itself.
struct Kennungszeile
{
    QRegularExpression muster;
    QString deutsch;
    QString russisch;
};

// Tried in order, the first match wins: "Pre-Chorus" must come before
// "Chorus". Compiled once; correcting a large book would otherwise compile
// eight expressions per label.
const std::array<Kennungszeile, 8>& kennungstabelle()
{
    // Each row accepts the words of both languages, so a label already in the target language is
    // unified too: "Strophe 2" becomes "Vers 2" for "de".
    const auto zeile = [](const char* woerter, const char* de, const char* ru) {
        return Kennungszeile{
            QRegularExpression(QStringLiteral("^\\s*(%1)(\\s*[\\d.]*\\s*:?\\s*)$").arg(QString::fromUtf8(woerter)),
                               QRegularExpression::CaseInsensitiveOption),
            QString::fromUtf8(de), QString::fromUtf8(ru)};
    };
    static const std::array<Kennungszeile, 8> tabelle{
        zeile("Pre-?Chorus|Предприпев", "Pre-Chorus", "Предприпев"),
        zeile("Verse|Vers|Strophe|Куплет", "Vers", "Куплет"),
        zeile("Chorus|Refrain|Припев", "Refrain", "Припев"),
        zeile("Bridge|Бридж", "Bridge", "Бридж"),
        zeile("Intro|Вступление", "Intro", "Вступление"),
        zeile("Outro|Концовка", "Outro", "Концовка"),
        zeile("Coda|Кода", "Coda", "Кода"),
        zeile("Ending|Окончание", "Ending", "Окончание"),
    };
    return tabelle;
}

} // namespace

QString LiedSprache::normalisieren(const QString& sprache)
{
    const QString wert = sprache.trimmed().toLower();
    if (wert == deutsch || wert == russisch || wert == gemischt)
        return wert;
    return QString();
}

QString LiedSprache::zielspracheFuerFolie(const QString& buchSprache, const QString& folientext)
{
    const QString sprache = normalisieren(buchSprache);
    if (sprache != gemischt)
        return sprache;

    // Only letters count, so digits and punctuation cannot tip the choice. With 8 letters, 5
    // Cyrillic ones give "ru", but 4 give "de", as does a text without letters.
    int buchstaben = 0;
    int kyrillisch = 0;
    for (const QChar c : folientext) {
        const ushort code = c.unicode();
        const bool asciiBuchstabe = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        if (!asciiBuchstabe && !(code > 127 && c.isLetter()))
            continue;
        ++buchstaben;
        if (c.script() == QChar::Script_Cyrillic)
            ++kyrillisch;
    }
    return buchstaben > 0 && kyrillisch * 2 > buchstaben ? russisch : deutsch;
}

QString LiedSprache::kennungUebersetzen(const QString& label, const QString& zielsprache)
{
    const bool nachDeutsch = zielsprache == deutsch;
    if (!nachDeutsch && zielsprache != russisch)
        return label;

    for (const Kennungszeile& zeile : kennungstabelle()) {
        const QRegularExpressionMatch treffer = zeile.muster.match(label);
        if (!treffer.hasMatch())
            continue;
        QString neu = nachDeutsch ? zeile.deutsch : zeile.russisch;
        // Trimming drops the old spacing, and a space is put back only before a digit: "Припев2:"
        // becomes "Refrain 2:", while "Chorus :" becomes "Припев:".
        const QString rest = treffer.captured(2).trimmed();
        if (!rest.isEmpty()) {
            if (rest.front().isDigit())
                neu += QLatin1Char(' ');
            neu += rest;
        }
        return neu;
    }
    return label;
}

QString LiedSprache::liedtextKorrigieren(const QString& liedtext, const QString& buchSprache)
{
    if (normalisieren(buchSprache).isEmpty())
        return liedtext;

    QString text = liedtext;
    // Pairs must go first; otherwise each "\r\n" would turn into two line feeds and split a block
    // at every line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QStringList bloecke = text.split(QStringLiteral("\n\n"));
    for (QString& block : bloecke) {
        QStringList zeilen = block.split(QLatin1Char('\n'));
        // Indices of the first and last lines that are not blank. Three line feeds in a row leave
        // a block starting with an empty line, so the label need not be at index 0.
        qsizetype erste = -1;
        qsizetype letzte = -1;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (zeilen.at(i).trimmed().isEmpty())
                continue;
            if (erste < 0)
                erste = i;
            letzte = i;
        }
        // A block without body keeps its line, label-like or not.
        if (erste < 0 || erste == letzte || !Liedbuchimporter::istAbschnittsLabel(zeilen.at(erste)))
            continue;
        const QString koerper = zeilen.mid(erste + 1, letzte - erste).join(QLatin1Char('\n'));
        zeilen[erste] = kennungUebersetzen(zeilen.at(erste), zielspracheFuerFolie(buchSprache, koerper));
        block = zeilen.join(QLatin1Char('\n'));
    }
    return bloecke.join(QStringLiteral("\n\n"));
}
