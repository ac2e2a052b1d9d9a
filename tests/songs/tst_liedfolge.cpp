/*
 * Checks how the stored sections of a song become a playback order. Labels are sorted into
 * refrain, vers and sonstiges, blank lines are removed, and stored sections are merged into
 * logical ones. The playback order is a list of indexes into those logical sections, in which a
 * refrain may appear several times. The sequence rows build their logical sections directly from
 * labels, so they do not depend on the merging.
 */
#include "songs/liedfolge.h"

#include <QTest>

namespace {

// Logical sections with the given labels, classified as the builder would.
QList<LiedFolge::LogischerAbschnitt> logisch(const QStringList& labels)
{
    QList<LiedFolge::LogischerAbschnitt> abschnitte;
    // Text and ids are the same for all entries, so a sequence can differ only through the labels
    // and the kind derived from them.
    for (const QString& label : labels)
        abschnitte.append({label, LiedFolge::klassifiziereLabel(label), QStringLiteral("Text"), {}});
    return abschnitte;
}

// Ids are expected to count from 1 in list order, since the position is derived from them: id 3
// gets reihenfolge 2.
LiedAbschnittInfo gespeichert(int id, const QString& label, const QString& text)
{
    LiedAbschnittInfo a;
    a.id = id;
    a.reihenfolge = id - 1;
    a.label = label;
    a.text = text;
    return a;
}

} // namespace

class TstLiedfolge : public QObject
{
    Q_OBJECT

private slots:
    // The keyword is matched without regard to case and only at the very start of the label, in
    // German, English and Russian.
    void klassifizieren_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("art");
        const QString refrain = QStringLiteral("refrain");
        const QString vers = QStringLiteral("vers");
        const QString sonstiges = QStringLiteral("sonstiges");
        QTest::newRow("REFRAIN") << QStringLiteral("REFRAIN") << refrain;
        QTest::newRow("chorus 2") << QStringLiteral("chorus 2") << refrain;
        QTest::newRow("Припев") << QStringLiteral("Припев") << refrain;
        QTest::newRow("Verse 3") << QStringLiteral("Verse 3") << vers;
        QTest::newRow("куплет 1") << QStringLiteral("куплет 1") << vers;
        // No word boundary is required after the keyword, so "Strophenende" counts as a verse.
        QTest::newRow("Strophe nur am Anfang") << QStringLiteral("Strophenende") << vers;
        // "Chorus" occurs here but not at the start, so this is no refrain.
        QTest::newRow("Pre-Chorus") << QStringLiteral("Pre-Chorus") << sonstiges;
        QTest::newRow("Bridge") << QStringLiteral("Bridge") << sonstiges;
        // Labels are not trimmed first; a leading space is enough to prevent the match.
        QTest::newRow("Leerzeichen vorn") << QStringLiteral(" Refrain") << sonstiges;
        QTest::newRow("leer") << QString() << sonstiges;
    }
    void klassifizieren()
    {
        QFETCH(QString, label);
        QFETCH(QString, art);
        QCOMPARE(LiedFolge::klassifiziereLabel(label), art);
    }

    void leereZeilen()
    {
        // Lines of nothing but whitespace vanish, as does the final line break, while the tab
        // indenting b stays.
        QCOMPARE(LiedFolge::leereZeilenEntfernen(QStringLiteral("a\n\n  \n\tb\n \n")), QStringLiteral("a\n\tb"));
        QCOMPARE(LiedFolge::leereZeilenEntfernen(QString()), QString());
    }

    // Unlabelled sections join the one before; the very first opens one
    // whatever its label.
    void logischeAbschnitte()
    {
        // Four stored sections become three. Number 3 has no label and joins "Vers 1", which then
        // holds the ids 2 and 3 and the text "b\nc". The blank line inside number 4 is removed on
        // the way.
        const QList<LiedFolge::LogischerAbschnitt> l = LiedFolge::logischeAbschnitteBauen(
            {gespeichert(1, QString(), QStringLiteral("a")), gespeichert(2, QStringLiteral("Vers 1"), QStringLiteral("b")),
             gespeichert(3, QString(), QStringLiteral("c")),
             gespeichert(4, QStringLiteral("Refrain"), QStringLiteral("d\n\ne"))});
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).label, QString());
        QCOMPARE(l.at(0).art, QStringLiteral("sonstiges"));
        QCOMPARE(l.at(0).abschnittIds, QList<int>{1});
        QCOMPARE(l.at(1).label, QStringLiteral("Vers 1"));
        QCOMPARE(l.at(1).art, QStringLiteral("vers"));
        QCOMPARE(l.at(1).text, QStringLiteral("b\nc"));
        QCOMPARE(l.at(1).abschnittIds, (QList<int>{2, 3}));
        QCOMPARE(l.at(2).art, QStringLiteral("refrain"));
        QCOMPARE(l.at(2).text, QStringLiteral("d\ne"));

        // Empty input gives an empty result at both stages.
        QVERIFY(LiedFolge::logischeAbschnitteBauen({}).isEmpty());
        QVERIFY(LiedFolge::wiedergabesequenzBauen({}).isEmpty());
    }

    // Each number in folge is a position in labels, counted from 0.
    void sequenz_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("folge");
        // A braced list cannot stand to the right of <<, so the typed parameters of this lambda
        // turn the lists into QStringList and QList<int> first.
        auto zeile = [](const char* name, const QStringList& labels, const QList<int>& folge) {
            QTest::newRow(name) << labels << folge;
        };
        zeile("drei Verse", {"Vers 1", "Vers 2", "Vers 3"}, {0, 1, 2});
        // The refrain at index 1 returns after verses 2 and 3 although it is stored once.
        zeile("Refrain nach jedem Vers", {"Vers 1", "Refrain", "Vers 2", "Vers 3"}, {0, 1, 2, 1, 3, 1});
        // Parts with the same leading number form one verse, so the refrain waits for the last
        // part: it follows 1.2 and 2.2, not 1.1 or 2.1.
        zeile("Versteile", {"Vers 1.1", "Vers 1.2", "Refrain", "Vers 2.1", "Vers 2.2"}, {0, 1, 2, 3, 4, 2});
        // A refrain is not brought forward: it is stored after both verses and is not inserted
        // after the first.
        zeile("Refrain zuletzt", {"Vers 1", "Vers 2", "Refrain"}, {0, 1, 2});
        zeile("Refrain zuerst", {"Refrain", "Vers 1", "Vers 2"}, {0, 1, 0, 2, 0});
        // The refrain met last takes over: Vers 3 is followed by index 3, not by index 1.
        zeile("zwei Refrains", {"Vers 1", "Refrain 1", "Vers 2", "Refrain 2", "Vers 3"}, {0, 1, 2, 3, 4, 3});
        // Refrain 2 is not played straight after Refrain 1 but after Vers 2.
        zeile("Refrain nach Refrain", {"Vers 1", "Refrain 1", "Refrain 2", "Vers 2"}, {0, 1, 3, 2});
        zeile("Bridge nach Refrain", {"Vers 1", "Refrain", "Bridge", "Vers 2"}, {0, 1, 2, 3, 1});
        // The refrain repeats before the bridge, because it belongs directly to Vers 2.
        zeile("Bridge zwischen Versen", {"Vers 1", "Refrain", "Vers 2", "Bridge", "Vers 3"}, {0, 1, 2, 1, 3, 4, 1});
        // After a bridge the refrain does not follow at once; it comes after Vers 2.
        zeile("Bridge vor Refrain", {"Vers 1", "Bridge", "Refrain", "Vers 2"}, {0, 1, 3, 2});
        zeile("Verse ohne Ziffern", {"Vers", "Vers", "Refrain"}, {0, 1, 2});
        // Verses without a number are not taken as parts of one verse, so the refrain comes after
        // each.
        zeile("Refrain vor Versen ohne Ziffern", {"Refrain", "Vers", "Vers"}, {0, 1, 0, 2, 0});
        zeile("ohne Vers", {"Refrain", "Bridge"}, {0, 1});
        zeile("nur Refrain", {"Refrain"}, {0});
        // Sections the rules never place still come once, at the end.
        zeile("Refrain nach Schluss-Bridge", {"Vers 1", "Refrain", "Vers 2", "Bridge", "Refrain"}, {0, 1, 2, 1, 3, 4});
        zeile("Refrain nach Bridge am Ende", {"Vers 1", "Bridge", "Refrain"}, {0, 1, 2});
        zeile("Vers 12a", {"Vers 12a", "Refrain", "Vers 12", "Vers 13"}, {0, 1, 2, 1, 3, 1});
        // Digits too large for a number read as verse 0.
        zeile("zu grosse Versnummer", {"Refrain", "Vers 99999999999", "Vers 0"}, {0, 1, 2, 0});
    }
    void sequenz()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, folge);
        QCOMPARE(LiedFolge::wiedergabesequenzBauen(logisch(labels)), folge);
    }
};

QTEST_GUILESS_MAIN(TstLiedfolge)
#include "tst_liedfolge.moc"
