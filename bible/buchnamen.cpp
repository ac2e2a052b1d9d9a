/*
 * Turns the numbers of the 66 standard books into names, in two separate ways. For a translation,
 * its language text picks the fixed Russian or German list, and the number picks the entry. For
 * the interface, the German name serves as the key into the program's translation catalogue. Both
 * ways rest on table order: the entry at index n - 1 belongs to book n, so entries must not be
 * moved, inserted or dropped in one table alone. Numbers outside the tables get a numbered
 * placeholder instead of an error.
 */
#include "bible/buchnamen.h"

#include <QCoreApplication>

#include <iterator>

bool istRussischeSprache(const QString& sprache)
{
    // The comparisons below are case-sensitive and allow no surrounding blanks, so the text is
    // normalised first: " RU-ru " becomes "ru-ru" and matches the prefix "ru-".
    const QString s = sprache.trimmed().toLower();
    // The bare "ru" and "rus" must match in full, while the longer beginnings may be followed by
    // anything: "Russisch" matches through "russ", but "rum" matches nothing. An empty text is not
    // Russian either. The Cyrillic beginning needs a QStringLiteral because Latin-1 has no such
    // letters.
    return s == QLatin1String("ru") || s == QLatin1String("rus") || s.startsWith(QLatin1String("ru-"))
        || s.startsWith(QLatin1String("ru_")) || s.startsWith(QLatin1String("russ"))
        || s.startsWith(QStringLiteral("рус"));
}

namespace {

// The German names are the source texts of the interface names too.
const char* const deutscheNamen[] = {
    QT_TRANSLATE_NOOP("Buchnamen", "1. Mose"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Mose"),
    QT_TRANSLATE_NOOP("Buchnamen", "3. Mose"),
    QT_TRANSLATE_NOOP("Buchnamen", "4. Mose"),
    QT_TRANSLATE_NOOP("Buchnamen", "5. Mose"),
    QT_TRANSLATE_NOOP("Buchnamen", "Josua"),
    QT_TRANSLATE_NOOP("Buchnamen", "Richter"),
    QT_TRANSLATE_NOOP("Buchnamen", "Rut"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Samuel"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Samuel"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Könige"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Könige"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Chronik"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Chronik"),
    QT_TRANSLATE_NOOP("Buchnamen", "Esra"),
    QT_TRANSLATE_NOOP("Buchnamen", "Nehemia"),
    QT_TRANSLATE_NOOP("Buchnamen", "Ester"),
    QT_TRANSLATE_NOOP("Buchnamen", "Hiob"),
    QT_TRANSLATE_NOOP("Buchnamen", "Psalm"),
    QT_TRANSLATE_NOOP("Buchnamen", "Sprüche"),
    QT_TRANSLATE_NOOP("Buchnamen", "Prediger"),
    QT_TRANSLATE_NOOP("Buchnamen", "Hohelied"),
    QT_TRANSLATE_NOOP("Buchnamen", "Jesaja"),
    QT_TRANSLATE_NOOP("Buchnamen", "Jeremia"),
    QT_TRANSLATE_NOOP("Buchnamen", "Klagelieder"),
    QT_TRANSLATE_NOOP("Buchnamen", "Hesekiel"),
    QT_TRANSLATE_NOOP("Buchnamen", "Daniel"),
    QT_TRANSLATE_NOOP("Buchnamen", "Hosea"),
    QT_TRANSLATE_NOOP("Buchnamen", "Joel"),
    QT_TRANSLATE_NOOP("Buchnamen", "Amos"),
    QT_TRANSLATE_NOOP("Buchnamen", "Obadja"),
    QT_TRANSLATE_NOOP("Buchnamen", "Jona"),
    QT_TRANSLATE_NOOP("Buchnamen", "Micha"),
    QT_TRANSLATE_NOOP("Buchnamen", "Nahum"),
    QT_TRANSLATE_NOOP("Buchnamen", "Habakuk"),
    QT_TRANSLATE_NOOP("Buchnamen", "Zefanja"),
    QT_TRANSLATE_NOOP("Buchnamen", "Haggai"),
    QT_TRANSLATE_NOOP("Buchnamen", "Sacharja"),
    QT_TRANSLATE_NOOP("Buchnamen", "Maleachi"),
    QT_TRANSLATE_NOOP("Buchnamen", "Matthäus"),
    QT_TRANSLATE_NOOP("Buchnamen", "Markus"),
    QT_TRANSLATE_NOOP("Buchnamen", "Lukas"),
    QT_TRANSLATE_NOOP("Buchnamen", "Johannes"),
    QT_TRANSLATE_NOOP("Buchnamen", "Apostelgeschichte"),
    QT_TRANSLATE_NOOP("Buchnamen", "Römer"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Korinther"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Korinther"),
    QT_TRANSLATE_NOOP("Buchnamen", "Galater"),
    QT_TRANSLATE_NOOP("Buchnamen", "Epheser"),
    QT_TRANSLATE_NOOP("Buchnamen", "Philipper"),
    QT_TRANSLATE_NOOP("Buchnamen", "Kolosser"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Thessalonicher"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Thessalonicher"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Timotheus"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Timotheus"),
    QT_TRANSLATE_NOOP("Buchnamen", "Titus"),
    QT_TRANSLATE_NOOP("Buchnamen", "Philemon"),
    QT_TRANSLATE_NOOP("Buchnamen", "Hebräer"),
    QT_TRANSLATE_NOOP("Buchnamen", "Jakobus"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Petrus"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Petrus"),
    QT_TRANSLATE_NOOP("Buchnamen", "1. Johannes"),
    QT_TRANSLATE_NOOP("Buchnamen", "2. Johannes"),
    QT_TRANSLATE_NOOP("Buchnamen", "3. Johannes"),
    QT_TRANSLATE_NOOP("Buchnamen", "Judas"),
    QT_TRANSLATE_NOOP("Buchnamen", "Offenbarung"),
};

} // namespace

// Gives the untranslated German names, whatever language the interface has: the macro in the table
// only marks the texts for the translation tools and leaves them unchanged.
const QStringList& buechernamenDeutsch()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no conversion. The initialisation of a local static is
    // thread-safe.
    static const QStringList namen = [] {
        QStringList liste;
        // The table holds UTF-8 bytes, so names such as "Römer" need this decoding to keep their
        // umlauts.
        for (const char* name : deutscheNamen)
            liste << QString::fromUtf8(name);
        return liste;
    }();
    return namen;
}

// Runs parallel to the German table, with 66 entries in the same order. Only the position links
// the two, not the number within a name: book 11 is "3 Царств" here and "1. Könige" there, because
// the Russian names count the books of Samuel and Kings through from 1 to 4.
const QStringList& buechernamenRussisch()
{
    static const QStringList namen = {
        QStringLiteral("Бытие"),
        QStringLiteral("Исход"),
        QStringLiteral("Левит"),
        QStringLiteral("Числа"),
        QStringLiteral("Второзаконие"),
        QStringLiteral("Иисус Навин"),
        QStringLiteral("Судьи"),
        QStringLiteral("Руфь"),
        QStringLiteral("1 Царств"),
        QStringLiteral("2 Царств"),
        QStringLiteral("3 Царств"),
        QStringLiteral("4 Царств"),
        QStringLiteral("1 Паралипоменон"),
        QStringLiteral("2 Паралипоменон"),
        QStringLiteral("Ездра"),
        QStringLiteral("Неемия"),
        QStringLiteral("Есфирь"),
        QStringLiteral("Иов"),
        QStringLiteral("Псалтирь"),
        QStringLiteral("Притчи"),
        QStringLiteral("Екклесиаст"),
        QStringLiteral("Песнь Песней"),
        QStringLiteral("Исаия"),
        QStringLiteral("Иеремия"),
        QStringLiteral("Плач Иеремии"),
        QStringLiteral("Иезекииль"),
        QStringLiteral("Даниил"),
        QStringLiteral("Осия"),
        QStringLiteral("Иоиль"),
        QStringLiteral("Амос"),
        QStringLiteral("Авдий"),
        QStringLiteral("Иона"),
        QStringLiteral("Михей"),
        QStringLiteral("Наум"),
        QStringLiteral("Аввакум"),
        QStringLiteral("Софония"),
        QStringLiteral("Аггей"),
        QStringLiteral("Захария"),
        QStringLiteral("Малахия"),
        QStringLiteral("От Матфея"),
        QStringLiteral("От Марка"),
        QStringLiteral("От Луки"),
        QStringLiteral("От Иоанна"),
        QStringLiteral("Деяния"),
        QStringLiteral("К Римлянам"),
        QStringLiteral("1-е Коринфянам"),
        QStringLiteral("2-е Коринфянам"),
        QStringLiteral("К Галатам"),
        QStringLiteral("К Ефесянам"),
        QStringLiteral("К Филиппийцам"),
        QStringLiteral("К Колоссянам"),
        QStringLiteral("1-е Фессалоникийцам"),
        QStringLiteral("2-е Фессалоникийцам"),
        QStringLiteral("1-е Тимофею"),
        QStringLiteral("2-е Тимофею"),
        QStringLiteral("К Титу"),
        QStringLiteral("К Филимону"),
        QStringLiteral("К Евреям"),
        QStringLiteral("Иакова"),
        QStringLiteral("1-е Петра"),
        QStringLiteral("2-е Петра"),
        QStringLiteral("1-е Иоанна"),
        QStringLiteral("2-е Иоанна"),
        QStringLiteral("3-е Иоанна"),
        QStringLiteral("Иуды"),
        QStringLiteral("Откровение"),
    };
    return namen;
}

// The language decides only which list is read; an empty or unknown one gives German names. Book
// 19 reads index 18, which is "Псалтирь" for "ru" and "Psalm" for "de".
QString standardBuchname(int nummer, const QString& sprache)
{
    const QStringList& namen = istRussischeSprache(sprache) ? buechernamenRussisch() : buechernamenDeutsch();
    // Books count from 1 and the list from 0. The check keeps 0, negative numbers and anything
    // above 66 away from at(), which requires a valid index.
    if (nummer >= 1 && nummer <= namen.size())
        return namen.at(nummer - 1);
    // The placeholder is the same for both languages and does not pass through the catalogue: 67
    // gives "Buch 67" for a Russian translation too.
    return QStringLiteral("Buch %1").arg(nummer);
}

// Looks the name up anew on each call instead of keeping it, so a catalogue installed later takes
// effect at once. If the catalogue has no entry, the German name itself comes back.
QString buchnameDerOberflaeche(int nummer)
{
    // The bound comes from the table itself, and the cast keeps the comparison between signed
    // numbers.
    if (nummer >= 1 && nummer <= int(std::size(deutscheNamen)))
        return QCoreApplication::translate("Buchnamen", deutscheNamen[nummer - 1]);
    // Here the placeholder is translated as well. The number goes in after the lookup, because the
    // catalogue knows the text only with its "%1".
    return QCoreApplication::translate("Buchnamen", "Buch %1").arg(nummer);
}
