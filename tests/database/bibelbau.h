/*
 * Creates a translation in the constructor and then adds books, chapters and verses as a test asks
 * for them. A verse call fetches its chapter and the chapter its book, so a parent row is written
 * on first mention and its id read from a hash afterwards. The free function turns loaded verse
 * blocks into strings that a test can compare whole.
 */
#pragma once

// Builds small translations through the storage's own writers, so that the
// Bible tests state only the verses that matter to them.

#include "database/database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTest>

#include <utility>

// "translation book: chapter:verse …" per block, "+" when continuous.
inline QStringList bloecke(const QList<VersAnzeige>& liste)
{
    QStringList t;
    for (const VersAnzeige& a : liste) {
        QStringList verse;
        for (const VersEintrag& v : a.verse)
            verse.append(QStringLiteral("%1:%2").arg(v.kapitel).arg(v.vers));
        t.append(QStringLiteral("%1 %2 %3: %4%5")
                     .arg(a.werkKuerzel, a.buchname)
                     .arg(a.kapitel)
                     .arg(verse.join(' '), a.zusammenhaengend ? QStringLiteral(" +") : QString()));
    }
    return t;
}

class Bibelbau
{
public:
    Bibelbau(Database& datenbank, const QString& titel, const QString& sprache = QStringLiteral("DE"))
        : db(datenbank), titel(titel)
    {
        id = db.bibeltextWerkEinfuegen(titel, sprache, QStringLiteral("/bibeln/%1.xml").arg(titel), QString());
    }

    int id = -1;

    int buch(int nummer, const QString& name = QString())
    {
        if (!buecher.contains(nummer)) {
            const QString n = name.isEmpty() ? QStringLiteral("%1 Buch %2").arg(titel).arg(nummer) : name;
            // The order index is the number of books held so far plus one, so books get 1, 2, 3 in
            // the order a test first names them, whatever their book number.
            buecher.insert(nummer, db.buchEinfuegen(id, nummer, n, int(buecher.size()) + 1));
        }
        return buecher.value(nummer);
    }

    int kapitel(int buchnummer, int nummer)
    {
        const std::pair<int, int> schluessel{buchnummer, nummer};
        if (!kapitelIds.contains(schluessel))
            kapitelIds.insert(schluessel, db.kapitelEinfuegen(buch(buchnummer), nummer));
        return kapitelIds.value(schluessel);
    }

    // The text names translation and position unless one is given.
    int vers(int buchnummer, int kapitelnummer, int versnummer, const QString& text = QString())
    {
        const QString t = text.isEmpty() ? textVon(buchnummer, kapitelnummer, versnummer) : text;
        // Verses are not remembered: a position written twice goes to the database twice, and the
        // second insert fails and returns -1.
        return db.versEinfuegen(kapitel(buchnummer, kapitelnummer), versnummer, t);
    }

    void verse(int buchnummer, int kapitelnummer, int von, int bis)
    {
        for (int v = von; v <= bis; ++v)
            vers(buchnummer, kapitelnummer, v);
    }

    QString textVon(int b, int k, int v) const { return QStringLiteral("%1 %2,%3,%4").arg(titel).arg(b).arg(k).arg(v); }

private:
    Database& db;
    QString titel;
    // Ids as they were at insert. Deleting a chapter or the translation through the database
    // leaves its id here, so the builder must not write into it again.
    QHash<int, int> buecher;
    QHash<std::pair<int, int>, int> kapitelIds;
};
