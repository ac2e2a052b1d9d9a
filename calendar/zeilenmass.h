#pragma once

#include <QFont>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

// Heights and line breaks of texts, remembered for one layout: a layout's
// searches meet the same texts, fonts and widths again and again.
class Zeilenmass
{
public:
    // Height of `zeilen` lines in `schrift` as a label lays them out: the
    // font metrics' line spacing falls a pixel or two short of that, and a
    // block given too little height loses its descenders. 0 for no lines.
    int hoehe(const QFont& schrift, int zeilen);
    // The lines of `text` no wider than `breite` (Textfolienmass::zeilenUmbrechen).
    QStringList umbrechen(const QString& text, const QFont& schrift, int breite);
    // Width of `text` in `schrift`.
    int breite(const QString& text, const QFont& schrift);
    // Whether `text` is wider than `grenze`. A text too short to reach it,
    // even were every letter the font's widest, is not measured: a layout
    // asks this of hundreds of titles, words and time lines.
    bool breiterAls(const QString& text, const QFont& schrift, int grenze);
    bool breiterAls(const QStringList& texte, const QFont& schrift, int grenze);

    // What sets a font's measures, as a cheap key (QFont::key() writes the
    // whole description as text).
    struct Schluessel
    {
        QString familie;
        int px = 0;
        int gewicht = 0;
        bool kursiv = false;
        qreal abstand = 0;

        explicit Schluessel(const QFont& f);
        bool operator==(const Schluessel& o) const;
    };

private:
    QHash<QPair<Schluessel, int>, int> hoehen;
    QHash<QPair<Schluessel, QPair<int, QString>>, QStringList> umbrueche;
    QHash<QPair<Schluessel, QString>, int> breiten;
    QHash<Schluessel, qreal> zeichenBreiten;
};

size_t qHash(const Zeilenmass::Schluessel& k, size_t seed = 0);
