#pragma once

#include "bible/buchabbildung.h"
#include "bible/englischeregeln.h"
#include "bible/kapitelsperre.h"
#include "bible/kapitelumfang.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The standard numbering of the Bible and how other numberings relate to it.
// Static functions only; the constant tables are built once on first use and
// are read-only afterwards, so every function is safe from any thread.
// Findings are German source texts translated in the context "Versifikation".
class Versifikation
{
public:
    Versifikation() = delete;

    // For book b (1-66), entry b-1 holds the verse counts of its chapters.
    static const QList<QList<int>>& standardStruktur();
    static int standardKapitelanzahl(int buch);
    static int standardVersanzahl(int buch, int kapitel);
    // Every listed chapter has exactly its standard verse count (at least 1).
    static bool standardgezaehlt(const QList<Kapitelumfang>& struktur);

    // Englisch when the structure shows a feature of the English numbering.
    static Zaehlung erkennen(const QList<Kapitelumfang>& struktur, QString* befund);

    // One result per book of the structure, books ascending.
    static QList<Buchabbildung> abbilden(const QList<Kapitelumfang>& struktur, Zaehlung zaehlung);
    static const QList<Buchregel>& englischeRegeln();
    static bool hatRegel(int buch);
    static QList<int> buecherMitAbweichung();
    static QList<Kapitelumfang> englischeStruktur();

    // The locks of one book (the book of the first entry), chapters ascending.
    static QList<Kapitelsperre> sperrkapitel(const QList<Kapitelumfang>& struktur, const QSet<int>& ausnahmen);
    static QList<Kapitelsperre> sperrenOhneRegel(const QList<Kapitelumfang>& struktur,
                                                 const QHash<int, QSet<int>>& ausnahmenJeBuch);
    // "1. Mose 30–33; 2. Mose 7–8, 21" in the book names of the language.
    static QString sperrlisteText(const QList<Kapitelsperre>& sperren, const QString& sprache);
    // The same list with the book names of the interface language, for the
    // operator.
    static QString sperrlisteTextDerOberflaeche(const QList<Kapitelsperre>& sperren);

private:
    // Psalm mode: a psalm lacking one or two superscription verses moves up.
    // False with the finding for any other difference.
    static bool psalmAbbilden(int psalm, int versanzahl, QList<Versabbildung>& verse, QString* befund);
};
