/*
 * Runs a box built by Fehlerbox::erstellen through four texts, short and long, with and without
 * separate details. Each data row also says whether detailed text is expected. The content checks
 * come first and need no window; only then is the box shown and its frame measured against the
 * primary screen.
 */
#include "shell/fehlerbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

class TstFehlerbox : public QObject
{
    Q_OBJECT

private slots:
    // However long the text, the box fits the screen with its OK button:
    // the first lines show, everything else is behind "Details", nothing is
    // lost, and markup in the text shows as written.
    void passtAufDenBildschirm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("mitDetails");
        // Joined with line breaks, the thirty entries hold 29 breaks, well over the 8 allowed in
        // the visible text, so this list forces a split by lines.
        QStringList dreissig;
        for (int i = 1; i <= 30; ++i)
            dreissig << QStringLiteral("Einstellung %1: database or disk is full Der Datensatz konnte nicht abgeholt "
                                       "werden").arg(i);
        QTest::newRow("kurz") << QStringLiteral("Nicht gespeichert.\n\n<b>fett</b>") << QString() << false;
        QTest::newRow("dreissig Zeilen") << dreissig.join(QLatin1Char('\n')) << QString() << true;
        // 1000 times five characters less the trimmed blank is 4999 characters without a single
        // line break, so the limit on line breaks cannot catch this row; the limit of 610
        // characters does.
        QTest::newRow("eine sehr lange Zeile") << QStringLiteral("Wort ").repeated(1000).trimmed() << QString() << true;
        QTest::newRow("kurz mit Details") << QStringLiteral("Nicht gespeichert.")
                                          << dreissig.join(QLatin1Char('\n')) << true;
    }
    void passtAufDenBildschirm()
    {
        QFETCH(QString, text);
        QFETCH(QString, details);
        QFETCH(bool, mitDetails);
        auto box = Fehlerbox::erstellen(nullptr, QMessageBox::Warning, QStringLiteral("Fehler"), text, details);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->detailedText().isEmpty(), !mitDetails);
        QVERIFY2(box->text().count(QLatin1Char('\n')) <= 8, qPrintable(box->text()));
        QVERIFY(box->text().size() <= 610);
        // Every word of text and details is in the box somewhere.
        const QString alles = box->text() + QLatin1Char(' ') + box->detailedText();
        // Splitting at whitespace keeps the check independent of where the box cuts the text. A
        // repeated word is satisfied by one surviving copy, which is why the count below follows.
        for (const QString& wort : (text + QLatin1Char(' ') + details).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                               Qt::SkipEmptyParts))
            QVERIFY2(alles.contains(wort), qPrintable(wort));
        // Expects 1000 in the long row and 0 in the others, whose details hold no such word
        // either. A lost, doubled or cut word changes the count.
        QCOMPARE(alles.count(QStringLiteral("Wort")), text.count(QStringLiteral("Wort")));

        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(box->frameGeometry().height() <= qMin(schirm.height(), 660),
                 qPrintable(QString::number(box->frameGeometry().height())));
        QVERIFY(box->frameGeometry().width() <= schirm.width());
        QVERIFY(box->button(QMessageBox::Ok));
    }
};

QTEST_MAIN(TstFehlerbox)
#include "tst_fehlerbox.moc"
