// Dates in the interface language, from the locale's own patterns.
#include "app/datumstext.h"

#include <QDateTime>
#include <QTest>

// Works with fixed dates and named languages, so the expected texts depend neither on the day nor
// on the language of the computer.
class TstDatumstext : public QObject
{
    Q_OBJECT

private slots:
    void inDerSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QStringList>("erwartet"); // datum, tagMonat, mitMonatsname, tagMonatsname, wochentagTagMonat
        // Both days are Sundays. The second has a one-digit day and month, which shows where a
        // language pads with a zero.
        const QDate advent(2026, 12, 20);
        const QDate sept(2026, 9, 6);
        QTest::newRow("de") << "de" << advent
                            << QStringList{"20.12.2026", "20.12.", "20. Dez. 2026", "20. Dez.", "Sonntag, 20. Dezember"};
        // German pads the day in the four short forms ("06.09.") but not after the weekday ("6.
        // September"); English pads nowhere.
        QTest::newRow("de einstellig") << "de" << sept
                                       << QStringList{"06.09.2026", "06.09.", "06. Sept. 2026", "06. Sept.",
                                                      "Sonntag, 6. September"};
        QTest::newRow("en") << "en" << advent
                            << QStringList{"12/20/2026", "12/20", "Dec 20, 2026", "Dec 20", "Sunday, December 20"};
        QTest::newRow("en einstellig") << "en" << sept
                                       << QStringList{"9/6/2026", "9/6", "Sep 6, 2026", "Sep 6", "Sunday, September 6"};
        QTest::newRow("ru") << "ru" << advent
                            << QStringList{"20.12.2026", "20.12.", "20 дек. 2026 г.", "20 дек.",
                                           "воскресенье, 20 декабря"};
        // A language whose short date starts with the year.
        QTest::newRow("sv") << "sv" << advent << QStringList{"2026-12-20", "12-20", "20 dec. 2026", "20 dec.",
                                                            "söndag 20 december"};
    }
    void inDerSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QDate, tag);
        QFETCH(QStringList, erwartet);
        const QLocale l(sprache);
        // The order follows the comment at the column `erwartet`; the list is compared as a whole.
        const QStringList ist{Datumstext::datum(tag, l), Datumstext::tagMonat(tag, l), Datumstext::mitMonatsname(tag, l),
                              Datumstext::tagMonatsname(tag, l), Datumstext::wochentagTagMonat(tag, l)};
        QCOMPARE(ist, erwartet);
        // The patterns read back what they wrote.
        QCOMPARE(l.toDate(Datumstext::datum(tag, l), Datumstext::musterDatum(l)), tag);
    }

    // Without a language given, the interface's (the default locale).
    void ohneSpracheDieDerOberflaeche()
    {
        // A QLocale made without arguments is a copy of the current default. It is set again
        // before the comparisons, because a failing one leaves the slot and later tests would run
        // in the wrong language.
        const QLocale vorher;
        QLocale::setDefault(QLocale(QStringLiteral("en")));
        const QDateTime zeit(QDate(2026, 12, 22), QTime(18, 30));
        const QString englisch = Datumstext::datumUhrzeit(zeit);
        QLocale::setDefault(QLocale(QStringLiteral("de")));
        const QString deutsch = Datumstext::datumUhrzeit(zeit);
        QLocale::setDefault(vorher);
        // Only the date follows the language. The time stays in 24-hour form, in English too.
        QCOMPARE(englisch, QStringLiteral("12/22/2026, 18:30"));
        QCOMPARE(deutsch, QStringLiteral("22.12.2026, 18:30"));
    }
};

QTEST_MAIN(TstDatumstext)
#include "tst_datumstext.moc"
