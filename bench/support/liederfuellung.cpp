/*
 * Writes a songbook collection into a database file over one side connection: first the songbooks,
 * then song by song its row and six sections of random words. The ids of the books and of each
 * song are read back after their inserts and used in the rows below them. One generator with a
 * fixed seed serves titles and texts, so the content is the same in each run. The work is
 * completed by abschliessen() at the very end; an insert that fails returns before it.
 */
#include "liederfuellung.h"

#include "benchhilfe.h"

#include <QList>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <iterator>

namespace {

// The words are plain ASCII, so fromLatin1() reads them correctly; a word with an umlaut in this
// UTF-8 source would come out garbled.
const char* const woerter[] = {
    "Herr", "Gnade", "Licht", "Freude", "Himmel", "Erde", "Liebe", "Friede", "Hoffnung", "Glaube",
    "singen", "loben", "danken", "preisen", "Morgen", "Abend", "Welt", "Wort", "Weg", "Zeit",
    "Herz", "Seele", "Kraft", "Ehre", "Heil", "Segen", "Treue", "Stern", "Quelle", "Feuer",
};

// Four lines of six words each; every 4,000th song sings of the trumpet.
QString abschnittstext(QRandomGenerator& zufall, int lied, int abschnitt)
{
    QStringList zeilen;
    for (int z = 0; z < 4; ++z) {
        QStringList zeile;
        for (int w = 0; w < 6; ++w)
            zeile << QString::fromLatin1(woerter[zufall.bounded(int(std::size(woerter)))]);
        zeilen << zeile.join(QLatin1Char(' '));
    }
    // Hits the songs 7, 4007, 8007, 12007 and 16007, five of the 20,000. Section 1 is the refrain,
    // as sections count from 0, and the words go to the end of its third line.
    if (lied % 4000 == 7 && abschnitt == 1)
        zeilen[2] += QStringLiteral(" mit Posaunenschall");
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

namespace Liederfuellung {

// Book 0 gets the 2,800 songs, the others share the rest. Each song has the
// sections Vers 1, Refrain, Vers 2, (continued), Vers 3, Bridge.
bool fuellen(const QString& datei, int& grosstesBuch)
{
    Nebenverbindung roh(datei);
    if (!roh.offen())
        return false;
    // Titles and sections draw from this one sequence, so an added or dropped draw changes all the
    // text after it.
    QRandomGenerator zufall(20000);
    QList<int> buchIds;
    QSqlQuery q(roh.db());
    for (int b = 0; b < buecher; ++b) {
        q.prepare(QStringLiteral("INSERT INTO liederbuch (titel, manuell_erstellt) VALUES (?, 0)"));
        q.addBindValue(QStringLiteral("Liederbuch %1").arg(b));
        if (!q.exec())
            return false;
        buchIds << q.lastInsertId().toInt();
    }
    grosstesBuch = buchIds.first();

    const QStringList labels{QStringLiteral("Vers 1"), QStringLiteral("Refrain"), QStringLiteral("Vers 2"),
                             QString(), QStringLiteral("Vers 3"), QStringLiteral("Bridge")};
    QSqlQuery liedEinfuegen(roh.db());
    liedEinfuegen.prepare(QStringLiteral("INSERT INTO lied (liederbuch_id, nummer, titel, kategorie, "
                                         "reihenfolge_index) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery abschnittEinfuegen(roh.db());
    abschnittEinfuegen.prepare(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                                              "VALUES (?, ?, ?, ?)"));
    QList<int> liederJeBuch(buecher, 0);
    for (int i = 0; i < lieder; ++i) {
        // The first 2,800 songs go to book 0, the others in turn to books 1 to 9: song 2800 to
        // book 1, 2808 to book 9, 2809 to book 1 again. The remaining 17,200 give book 1 1,912
        // songs and the other eight 1,911 each.
        const int buch = i < liederImGrosstenBuch ? 0 : 1 + (i - liederImGrosstenBuch) % (buecher - 1);
        liedEinfuegen.addBindValue(buchIds.at(buch));
        // The song number counts from 1 within its book, the order index bound further down from
        // 0.
        liedEinfuegen.addBindValue(liederJeBuch.at(buch) + 1);
        liedEinfuegen.addBindValue(QStringLiteral("%1 %2 %3")
                                       .arg(QString::fromLatin1(woerter[zufall.bounded(int(std::size(woerter)))]),
                                            QString::fromLatin1(woerter[zufall.bounded(int(std::size(woerter)))]))
                                       .arg(i));
        // Every third song has NULL as category. As 12 is a multiple of 3, the others fall into
        // eight categories: 1, 2, 4, 5, 7, 8, 10 and 11.
        liedEinfuegen.addBindValue(i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("Kategorie %1").arg(i % 12)));
        liedEinfuegen.addBindValue(liederJeBuch.at(buch));
        if (!liedEinfuegen.exec())
            return false;
        ++liederJeBuch[buch];
        const int liedId = liedEinfuegen.lastInsertId().toInt();
        for (int a = 0; a < labels.size(); ++a) {
            abschnittEinfuegen.addBindValue(liedId);
            abschnittEinfuegen.addBindValue(a);
            // The empty fourth label is stored as NULL, which marks the section that continues
            // Vers 2.
            abschnittEinfuegen.addBindValue(labels.at(a).isEmpty() ? QVariant() : QVariant(labels.at(a)));
            abschnittEinfuegen.addBindValue(abschnittstext(zufall, i, a));
            if (!abschnittEinfuegen.exec())
                return false;
        }
    }
    // Resets the statements so that none is still active on the connection when it is completed.
    q.finish();
    liedEinfuegen.finish();
    abschnittEinfuegen.finish();
    return roh.abschliessen();
}

} // namespace Liederfuellung
