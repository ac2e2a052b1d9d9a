/*
 * Fills a database with generated Bible translations for the benchmarks. The input is a list of
 * book, chapter and verse count, taken either from the versification tables or from an XML file
 * that zefaniaStruktur() scans. bibelnFuellen() opens a side connection and hands it to
 * bibelnSchreiben(), which calls werkSchreiben() once per translation and then adds the
 * redirections and locks around Psalm 119. Rows are written from the top down, because each level
 * needs the id its parent was just given: work, book, chapter, verse. The words come from seeded
 * generators, so repeated runs write the same text.
 */
#include "bibelfuellung.h"

#include "benchhilfe.h"

#include "bible/buchnamen.h"
#include "bible/versifikation.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

const QStringList deutsch = {
    QStringLiteral("und"), QStringLiteral("der"), QStringLiteral("Herr"), QStringLiteral("sprach"),
    QStringLiteral("zu"), QStringLiteral("ihm"), QStringLiteral("Volk"), QStringLiteral("Gott"),
    QStringLiteral("Himmel"), QStringLiteral("Erde"), QStringLiteral("über"), QStringLiteral("König"),
    QStringLiteral("Söhne"), QStringLiteral("Stadt"), QStringLiteral("Wort"), QStringLiteral("ging"),
    QStringLiteral("Haus"), QStringLiteral("Israel"), QStringLiteral("siehe"), QStringLiteral("Tag"),
};
const QStringList russisch = {
    QStringLiteral("и"), QStringLiteral("сказал"), QStringLiteral("Господь"), QStringLiteral("народ"),
    QStringLiteral("к"), QStringLiteral("нему"), QStringLiteral("Бог"), QStringLiteral("небо"),
    QStringLiteral("земля"), QStringLiteral("царь"), QStringLiteral("сыны"), QStringLiteral("город"),
    QStringLiteral("слово"), QStringLiteral("пошел"), QStringLiteral("дом"), QStringLiteral("Израиль"),
};

// Writes one translation; every 3rd one in Russian words. Methusalah appears
// only in Genesis 5 of the German ones.
bool werkSchreiben(QSqlDatabase& db, int nummer, const QList<Kapitelumfang>& struktur)
{
    // `nummer` counts from 0, so 2, 5 and 8 are Russian, which are the translations 3, 6 and 9 in
    // the titles. Of ten translations the last one, number 9, is German.
    const bool russ = nummer % 3 == 2;
    const QStringList& woerter = russ ? russisch : deutsch;
    // The seed depends on the number alone: a translation gets the same verses in each run and
    // however many others are written, while two translations differ from each other.
    QRandomGenerator zufall(quint32(nummer + 1));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO bibeltext_werk (titel, kuerzel, sprache, quelldatei_pfad) "
                             "VALUES (:t, :k, :s, '/bench.xml')"));
    q.bindValue(QStringLiteral(":t"), QStringLiteral("Übersetzung %1").arg(nummer + 1));
    // Padded to two digits: number 0 gives "U01", number 9 gives "U10".
    q.bindValue(QStringLiteral(":k"), QStringLiteral("U%1").arg(nummer + 1, 2, 10, QLatin1Char('0')));
    q.bindValue(QStringLiteral(":s"), russ ? QStringLiteral("RUS") : QStringLiteral("GER"));
    if (!q.exec())
        return false;
    const int werk = q.lastInsertId().toInt();

    QSqlQuery buch(db);
    // `:b` stands twice in the statement, so the one bound book number fills both the standard
    // number and the order index.
    buch.prepare(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, reihenfolge_index) "
                                "VALUES (:w, :b, :n, :b)"));
    QSqlQuery kapitel(db);
    kapitel.prepare(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (:b, :k)"));
    QSqlQuery vers(db);
    vers.prepare(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (:k, :v, :t)"));
    int buchId = -1;
    int letztesBuch = 0;
    for (const Kapitelumfang& k : struktur) {
        // A new book row is written when the book number changes, so `struktur` must hold the
        // chapters of a book next to each other. A book split into two runs would be inserted
        // twice. Book numbers start at 1, so the initial 0 makes the first entry open a book.
        if (k.buch != letztesBuch) {
            buch.bindValue(QStringLiteral(":w"), werk);
            buch.bindValue(QStringLiteral(":b"), k.buch);
            buch.bindValue(QStringLiteral(":n"), standardBuchname(k.buch, russ ? QStringLiteral("ru") : QString()));
            if (!buch.exec())
                return false;
            buchId = buch.lastInsertId().toInt();
            letztesBuch = k.buch;
        }
        kapitel.bindValue(QStringLiteral(":b"), buchId);
        kapitel.bindValue(QStringLiteral(":k"), k.kapitel);
        if (!kapitel.exec())
            return false;
        const int kapitelId = kapitel.lastInsertId().toInt();
        for (int v = 1; v <= k.versanzahl; ++v) {
            QStringList text;
            // bounded(12) yields 0 to 11, so a verse has 8 to 19 words.
            const int laenge = 8 + int(zufall.bounded(12));
            for (int i = 0; i < laenge; ++i)
                text.append(woerter.at(int(zufall.bounded(woerter.size()))));
            // A rare word with a known number of hits for searches: in a chapter of 32 verses it
            // is appended to verses 21 to 32, twelve per German translation.
            if (!russ && k.buch == 1 && k.kapitel == 5 && v > 20)
                text.append(QStringLiteral("Methusalah"));
            vers.bindValue(QStringLiteral(":k"), kapitelId);
            vers.bindValue(QStringLiteral(":v"), v);
            vers.bindValue(QStringLiteral(":t"), text.join(QLatin1Char(' ')));
            if (!vers.exec())
                return false;
        }
    }
    return true;
}


} // namespace

// The chapter structure of a Zefania file: per book and chapter the highest
// verse number.
QList<Kapitelumfang> zefaniaStruktur(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&datei);
    // The map sorts by book and then chapter, so the list built from it is grouped by book as
    // werkSchreiben() needs, whatever the order in the file.
    QMap<std::pair<int, int>, int> hoechster;
    int buch = 0;
    int kapitel = 0;
    // A parse error also makes atEnd() true: the loop ends there and the chapters read up to that
    // point are kept.
    while (!xml.atEnd()) {
        // The start of a book or chapter element sets the number under which the following verses
        // are counted, so nesting need not be tracked and end elements can be skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("BIBLEBOOK"))
            buch = a.value(QLatin1String("bnumber")).toInt();
        else if (xml.name() == QLatin1String("CHAPTER"))
            kapitel = a.value(QLatin1String("cnumber")).toInt();
        else if (xml.name() == QLatin1String("VERS")) {
            // A chapter seen for the first time starts at 0. Taking the maximum makes order and
            // repeats harmless: verses 1, 2, 3, 2 give 3, and a number that does not parse counts
            // as 0.
            int& h = hoechster[{buch, kapitel}];
            h = qMax(h, a.value(QLatin1String("vnumber")).toInt());
        }
    }
    QList<Kapitelumfang> struktur;
    for (auto it = hoechster.constBegin(); it != hoechster.constEnd(); ++it)
        struktur.append({it.key().first, it.key().second, it.value()});
    return struktur;
}

QList<Kapitelumfang> standardKapitelumfaenge()
{
    QList<Kapitelumfang> struktur;
    for (int b = 1; b <= 66; ++b) {
        for (int k = 1; k <= Versifikation::standardKapitelanzahl(b); ++k)
            struktur.append({b, k, Versifikation::standardVersanzahl(b, k)});
    }
    return struktur;
}


QList<Kapitelumfang> englischeBenchstruktur(bool* ausDatei)
{
    QString testdaten = qEnvironmentVariable("LUMENVIA_TESTDATEN");
    if (testdaten.isEmpty())
        testdaten = QStringLiteral("/work/shared/testdata");
    // An unreadable file yields an empty list, and that emptiness is what selects the built-in
    // structure below. `ausDatei` is written in both cases and must not be null.
    QList<Kapitelumfang> englisch = zefaniaStruktur(QDir(testdaten).filePath(QStringLiteral("zefania/en-kjv-pce.xml")));
    *ausDatei = !englisch.isEmpty();
    if (englisch.isEmpty())
        englisch = Versifikation::englischeStruktur();
    return englisch;
}

bool bibelnSchreiben(QSqlDatabase& db, int anzahl, const QList<Kapitelumfang>& englisch)
{
    const QList<Kapitelumfang> standard = standardKapitelumfaenge();
    for (int i = 0; i < anzahl; ++i) {
        // With ten translations, 0 to 8 get the standard structure and 9 the English one. A single
        // translation is the last one too and gets the English structure.
        if (!werkSchreiben(db, i, i == anzahl - 1 ? englisch : standard))
            return false;
    }
    // Translations 3 and 4 keep Psalm 119 through redirections and carry
    // locks around it.
    QSqlQuery q(db);
    // Each redirection leads to the same verse it starts from (119:5 to 119:5), so the text found
    // stays the same and just the path through the table is added. The works are named by the
    // fixed ids 3 and 4, not by lastInsertId(), which matches the third and fourth translation
    // when the ids in this database start at 1.
    q.prepare(QStringLiteral("INSERT INTO vers_konkordanz (bibeltext_werk_id, standard_buchnummer, "
                             "standard_kapitelnummer, standard_versnummer, ziel_kapitelnummer, ziel_versnummer) "
                             "VALUES (:w, 19, 119, :v, 119, :v)"));
    for (const int werk : {3, 4}) {
        // Psalm 119 has 176 verses, so the two works get 352 rows together.
        for (int v = 1; v <= 176; ++v) {
            q.bindValue(QStringLiteral(":w"), werk);
            q.bindValue(QStringLiteral(":v"), v);
            q.exec();
        }
    }
    QSqlQuery sperre(db);
    for (const int werk : {3, 4}) {
        for (const int k : {118, 119, 120})
            sperre.exec(QStringLiteral("INSERT INTO bibeltext_sperrkapitel (bibeltext_werk_id, standard_buchnummer, "
                                       "kapitelnummer, befund) VALUES (%1, 19, %2, 'bench')").arg(werk).arg(k));
    }
    return true;
}

bool bibelnFuellen(const QString& datei, int anzahl, const QList<Kapitelumfang>& englisch)
{
    Nebenverbindung neben(datei);
    if (!neben.offen())
        return false;
    // The side connection is completed only after the writing succeeded; a failed write skips
    // abschliessen().
    if (!bibelnSchreiben(neben.db(), anzahl, englisch) || !neben.abschliessen()) {
        std::fprintf(stderr, "Füllen fehlgeschlagen: %s\n", qPrintable(neben.db().lastError().text()));
        return false;
    }
    return true;
}
