#include "app/strichbindung.h"

#include <QVector>

namespace Strichbindung {

namespace {

bool istStrich(QChar c)
{
    return c == QLatin1Char('-') || c.unicode() == 0x2013;
}

// A number ends at a digit, or at the dot after a digit of a date ("03.05.").
bool zahlEndeBei(const QString& text, qsizetype i)
{
    if (i < 0)
        return false;
    if (text.at(i).isDigit())
        return true;
    return text.at(i) == QLatin1Char('.') && i > 0 && text.at(i - 1).isDigit();
}

} // namespace

QString binden(const QString& text)
{
    const qsizetype n = text.size();
    // verbinden[k]: a joiner goes between character k and k + 1.
    QVector<bool> verbinden;
    for (qsizetype i = 0; i < n; ++i) {
        if (!istStrich(text.at(i)))
            continue;
        qsizetype links = i - 1;
        while (links >= 0 && text.at(links) == QLatin1Char(' '))
            --links;
        qsizetype rechts = i + 1;
        while (rechts < n && text.at(rechts) == QLatin1Char(' '))
            ++rechts;
        const bool zahlLinks = zahlEndeBei(text, links);
        const bool zahlRechts = rechts < n && text.at(rechts).isDigit();
        if (!zahlLinks && !zahlRechts)
            continue;
        if (verbinden.isEmpty())
            verbinden.fill(false, n);
        for (qsizetype k = qMax<qsizetype>(links, 0); k < qMin(rechts, n - 1); ++k)
            verbinden[k] = true;
    }
    if (verbinden.isEmpty())
        return text;
    // Qt's layout breaks after any run of blanks, joiner or not: a blank
    // inside a range becomes a no-break space.
    QString gebunden;
    gebunden.reserve(n + 8);
    for (qsizetype k = 0; k < n; ++k) {
        const bool imBereich = verbinden.at(k) || (k > 0 && verbinden.at(k - 1));
        gebunden.append(imBereich && text.at(k) == QLatin1Char(' ') ? QChar(festerAbstand) : text.at(k));
        if (verbinden.at(k))
            gebunden.append(QChar(wortverbinder));
    }
    return gebunden;
}

QString loesen(const QString& text)
{
    QString ohne = text;
    ohne.remove(QChar(wortverbinder));
    ohne.replace(QChar(festerAbstand), QLatin1Char(' '));
    return ohne;
}

} // namespace Strichbindung
