/*
 * Checks the word-hiding rules on plain strings, without a widget. A verse goes through
 * inWoerterZerlegen into words and then through stufeBerechnen, which marks words as hidden for a
 * stage, in a direction or in a seeded random order. One helper makes numbered words, the other
 * reduces a result to the positions of its hidden words, so that two runs can be compared as sets.
 * The slots share no state; Qt Test pairs a slot with its _data table by name.
 */
#include "memoryverse/goldenerverslogik.h"
#include "versdateien.h"

#include <QSet>
#include <QTest>

using namespace GoldenerVersLogik;

namespace {
// Drops the word text and the visible part, so two results are equal when they hide the same
// positions.
QSet<int> verdeckteIndizes(const QList<LernWort>& woerter)
{
    QSet<int> s;
    for (int i = 0; i < woerter.size(); ++i) {
        if (woerter.at(i).verdeckt)
            s.insert(i);
    }
    return s;
}

QList<QString> nummerierteWoerter(int n)
{
    QList<QString> w;
    for (int i = 0; i < n; ++i)
        w.append(QStringLiteral("Wort%1").arg(i));
    return w;
}
} // namespace

class TstGoldenerVersLogik : public QObject
{
    Q_OBJECT

private slots:
    // The expected count is woerter * stufe / 4, rounded up and kept between 0 and woerter. Seven
    // words at stage 3 give 5.25, so 6, where rounding to nearest would give 5; one word at stage
    // 1 gives 0.25, so 1.
    void anzahl_data()
    {
        QTest::addColumn<int>("woerter");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("7/1") << 7 << 1 << 2;
        QTest::newRow("7/2") << 7 << 2 << 4;
        QTest::newRow("7/3") << 7 << 3 << 6;
        QTest::newRow("7/4") << 7 << 4 << 7;
        QTest::newRow("7/9") << 7 << 9 << 7;
        QTest::newRow("7/0") << 7 << 0 << 0;
        QTest::newRow("7/-1") << 7 << -1 << 0;
        QTest::newRow("0/2") << 0 << 2 << 0;
        QTest::newRow("4/1") << 4 << 1 << 1;
        QTest::newRow("2/3") << 2 << 3 << 2;
        QTest::newRow("10/1") << 10 << 1 << 3;
        QTest::newRow("10/3") << 10 << 3 << 8;
        QTest::newRow("1/1") << 1 << 1 << 1;
    }
    void anzahl()
    {
        QFETCH(int, woerter);
        QFETCH(int, stufe);
        QFETCH(int, erwartet);
        QCOMPARE(verdeckteAnzahl(woerter, stufe), erwartet);
    }

    // Matching is case-sensitive, and unknown or empty text falls back to Zufaellig instead of
    // failing.
    void modusTexte()
    {
        QCOMPARE(modusAusText(QStringLiteral("von_hinten")), Lernmodus::VonHinten);
        QCOMPARE(modusAusText(QStringLiteral("von_vorn")), Lernmodus::VonVorn);
        QCOMPARE(modusAusText(QStringLiteral("Von_Hinten")), Lernmodus::Zufaellig);
        QCOMPARE(modusAusText(QString()), Lernmodus::Zufaellig);
        for (Lernmodus m : {Lernmodus::Zufaellig, Lernmodus::VonHinten, Lernmodus::VonVorn})
            QCOMPARE(modusAusText(modusZuText(m)), m);
        QCOMPARE(modusZuText(Lernmodus::Zufaellig), QStringLiteral("zufaellig"));
    }

    void beschreibung_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("woerter");
        QTest::addColumn<bool>("buchstaben");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("2/10 mit") << 2 << 10 << true
                                  << QStringLiteral("Stufe 2: 5 von 10 Wörtern verdeckt, Anfangsbuchstaben bleiben");
        QTest::newRow("0") << 0 << 10 << true << QStringLiteral("Ganzer Vers sichtbar");
        // Stages above 5 are described as stage 5, so 7 reads "Stufe 5".
        QTest::newRow("7") << 7 << 10 << false << QStringLiteral("Stufe 5: nichts mehr sichtbar – nur die Referenz");
        QTest::newRow("2/0 ohne") << 2 << 0 << false << QStringLiteral("Stufe 2: 0 von 0 Wörtern verdeckt");
        QTest::newRow("4 mit") << 4 << 3 << true
                               << QStringLiteral("Stufe 4: alle Wörter verdeckt, Anfangsbuchstaben bleiben");
        QTest::newRow("4 ohne") << 4 << 3 << false << QStringLiteral("Stufe 4: alle Wörter verdeckt");
    }
    void beschreibung()
    {
        QFETCH(int, stufe);
        QFETCH(int, woerter);
        QFETCH(bool, buchstaben);
        QFETCH(QString, erwartet);
        QCOMPARE(schrittBeschreibung(stufe, woerter, buchstaben), erwartet);
    }

    void zerlegen()
    {
        // Spaces, tabs and line breaks in a row act as one separator, and blanks at the ends give
        // no empty words. Punctuation and quotes stay on their word, and the free-standing hyphen
        // is a word of its own.
        QCOMPARE(inWoerterZerlegen(QStringLiteral("  Denn  also\that\n\nGott, „die Welt“ -  ")),
                 (QList<QString>{QStringLiteral("Denn"), QStringLiteral("also"), QStringLiteral("hat"),
                                 QStringLiteral("Gott,"), QStringLiteral("„die"), QStringLiteral("Welt“"),
                                 QStringLiteral("-")}));
        QVERIFY(inWoerterZerlegen(QStringLiteral("   ")).isEmpty());
        QCOMPARE(inWoerterZerlegen(QStringLiteral("a\u00A0b c")),
                 (QList<QString>{QStringLiteral("a\u00A0b"), QStringLiteral("c")}));
    }

    // Real verse texts: a no-break space inside a Luther verse and Cyrillic
    // words with free-standing en dashes.
    void echteVerse()
    {
        const QString luther = versdateien::vers(QStringLiteral("de-luther1912.xml"), 1, 25, 13);
        const QString synodal = versdateien::vers(QStringLiteral("ru-synodal.xml"), 1, 1, 29);
        if (luther.isEmpty() || synodal.isEmpty())
            QSKIP("Die Zefania-Testdateien fehlen.");

        QVERIFY(luther.contains(QChar(0x00A0)));
        const QList<QString> w = inWoerterZerlegen(luther);
        QVERIFY(w.contains(QStringLiteral("Nebajoth,\u00A0-Kedar,")));
        // The count equals a split at plain spaces, so the no-break space must not add a word.
        QCOMPARE(w.size(), int(luther.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));

        const QList<QString> r = inWoerterZerlegen(synodal);
        QVERIFY(r.contains(QStringLiteral("–")));
        const QList<LernWort> stufe4 = stufeBerechnen(r, 4, Lernmodus::VonVorn, true, 1);
        for (const LernWort& lw : stufe4) {
            QVERIFY(lw.verdeckt);
            QCOMPARE(lw.sichtbarerTeil, lw.wort.left(1));
        }
        QCOMPARE(stufe4.at(0).sichtbarerTeil, QStringLiteral("И"));
        // The dash is one character, so its first letter is the whole word. The contains check
        // above keeps indexOf from giving -1, which at() must not get.
        QCOMPARE(stufe4.at(r.indexOf(QStringLiteral("–"))).sichtbarerTeil, QStringLiteral("–"));
    }

    void richtungen()
    {
        const QList<QString> w = nummerierteWoerter(5);
        // Five words at stage 1 give 1.25, so two are hidden: 3 and 4 from the back, 0 and 1 from
        // the front.
        QCOMPARE(verdeckteIndizes(stufeBerechnen(w, 1, Lernmodus::VonHinten, true, 7)), (QSet<int>{3, 4}));
        QCOMPARE(verdeckteIndizes(stufeBerechnen(w, 1, Lernmodus::VonVorn, true, 7)), (QSet<int>{0, 1}));
        const QList<LernWort> s1 = stufeBerechnen(w, 1, Lernmodus::VonVorn, false, 7);
        QCOMPARE(s1.at(0).sichtbarerTeil, QString());
        QCOMPARE(s1.at(2).sichtbarerTeil, QStringLiteral("Wort2"));
        QCOMPARE(s1.at(2).wort, QStringLiteral("Wort2"));
    }

    void anfangsbuchstaben()
    {
        const QList<QString> w{QStringLiteral("„Denn"), QStringLiteral("a"), QStringLiteral("Gott")};
        const QList<LernWort> s4 = stufeBerechnen(w, 4, Lernmodus::Zufaellig, true, 3);
        QCOMPARE(s4.size(), 3);
        // The first character stays as it is, even when it is an opening quote.
        QCOMPARE(s4.at(0).sichtbarerTeil, QStringLiteral("„"));
        QCOMPARE(s4.at(1).sichtbarerTeil, QStringLiteral("a"));
        QCOMPARE(s4.at(2).sichtbarerTeil, QStringLiteral("G"));
        // From stage 5 on the first letters go too, although the flag is still true.
        for (int stufe : {5, 8}) {
            for (const LernWort& lw : stufeBerechnen(w, stufe, Lernmodus::Zufaellig, true, 3)) {
                QVERIFY(lw.verdeckt);
                QVERIFY(lw.sichtbarerTeil.isEmpty());
            }
        }
        for (const LernWort& lw : stufeBerechnen(w, 0, Lernmodus::Zufaellig, true, 3)) {
            QVERIFY(!lw.verdeckt);
            QCOMPARE(lw.sichtbarerTeil, lw.wort);
        }
        QVERIFY(stufeBerechnen({}, 3, Lernmodus::Zufaellig, true, 3).isEmpty());
    }

    // The random order is Qt's; only its properties are fixed.
    void zufallVerschachteltUndWiederholbar()
    {
        // Twelve words make the stages hide 3, 6, 9 and 12. The seeds include both ends of the
        // quint32 range.
        const QList<QString> w = nummerierteWoerter(12);
        for (quint32 seed : {0u, 1u, 4242u, 4294967295u}) {
            QSet<int> vorher;
            for (int stufe = 1; stufe <= 4; ++stufe) {
                const QSet<int> jetzt = verdeckteIndizes(stufeBerechnen(w, stufe, Lernmodus::Zufaellig, true, seed));
                QCOMPARE(jetzt.size(), verdeckteAnzahl(12, stufe));
                // A higher stage may only add hidden words; one that was hidden before must not
                // come back.
                QVERIFY(jetzt.contains(vorher));
                // With the same seed the choice of words repeats, whether or not first letters are
                // shown.
                QCOMPARE(verdeckteIndizes(stufeBerechnen(w, stufe, Lernmodus::Zufaellig, false, seed)), jetzt);
                vorher = jetzt;
            }
        }
        // Different seeds give different orders somewhere.
        QSet<QSet<int>> ordnungen;
        // Stage 1 hides 3 of 12 words, so different orders can show as different sets; at stage 4
        // each order would hide all 12. One differing set among the eight seeds is enough.
        for (quint32 seed = 1; seed <= 8; ++seed)
            ordnungen.insert(verdeckteIndizes(stufeBerechnen(w, 1, Lernmodus::Zufaellig, true, seed)));
        QVERIFY(ordnungen.size() > 1);
    }
};

// Strings need no GUI application. The .moc include below is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TstGoldenerVersLogik)
#include "tst_goldenerverslogik.moc"
