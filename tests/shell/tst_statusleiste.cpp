// The control window's status bar with a message too long for its line:
// the message is shown whole on a strip that rises over the foot of the
// window, and what stays in the bar beside a message (the full check's
// note with its button) stays in sight and is not painted over.
#include "shell/statusleiste.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

namespace {

// Gives w's rectangle in the coordinates of fenster, so that widgets with different parents can be
// compared; mapTo needs fenster to be an ancestor of w.
QRect imFenster(const QWidget* w, const QWidget* fenster)
{
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

// A note that stays in the bar, built as the full check builds its own.
QWidget* dauerhafterHinweis(QStatusBar* leiste, const QString& text)
{
    auto* hinweis = new QWidget(leiste);
    auto* reihe = new QHBoxLayout(hinweis);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(new QLabel(text, hinweis));
    reihe->addWidget(new QPushButton(QStringLiteral("Details …"), hinweis));
    // It has to be a permanent widget: a status bar hides its ordinary widgets while a temporary
    // message is up, but keeps the permanent ones.
    leiste->addPermanentWidget(hinweis);
    return hinweis;
}

} // namespace

class TstStatusleiste : public QObject
{
    Q_OBJECT

private slots:
    void langeMeldungNebenDemHinweis_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("mitHinweis");
        QTest::addColumn<bool>("hinweisSpaeter");
        QTest::addColumn<int>("woerter");
        // Two widths, three lengths and three kinds of note give 18 rows. A word is ten letters,
        // so 4 words make 43 characters with their spaces and 40 words make 439.
        for (const int breite : {1280, 800}) {
            for (const int woerter : {4, 40, 120}) {
                QTest::addRow("%d px, %d Wörter, ohne Hinweis", breite, woerter) << breite << false << false << woerter;
                QTest::addRow("%d px, %d Wörter, mit Hinweis", breite, woerter) << breite << true << false << woerter;
                QTest::addRow("%d px, %d Wörter, Hinweis während der Meldung", breite, woerter)
                    << breite << true << true << woerter;
            }
        }
    }
    void langeMeldungNebenDemHinweis()
    {
        QFETCH(int, breite);
        QFETCH(bool, mitHinweis);
        QFETCH(bool, hinweisSpaeter);
        QFETCH(int, woerter);
        QMainWindow fenster;
        auto* leiste = new StatusLeiste(&fenster);
        fenster.setStatusBar(leiste);
        fenster.setCentralWidget(new QLabel(QStringLiteral("Inhalt")));
        fenster.resize(breite, 600);
        // When the note is to come later this stays null here, and the note is built only once the
        // first message is up.
        QWidget* hinweis = mitHinweis && !hinweisSpaeter
                               ? dauerhafterHinweis(leiste, QStringLiteral("Die Prüfung der Sicherung fand Fehler."))
                               : nullptr;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QString text = QStringList(woerter, QStringLiteral("Wiedergabe")).join(QLatin1Char(' '));
        leiste->showMessage(text);
        if (hinweisSpaeter) {
            hinweis = dauerhafterHinweis(leiste, QStringLiteral("Die Prüfung der Sicherung fand Fehler."));
            // The added full stop makes this a new text, since a QStatusBar does nothing when it
            // is given the message it already shows.
            leiste->showMessage(text + QLatin1Char('.'));
        }
        QApplication::processEvents();
        const QString gezeigt = leiste->currentMessage();

        const QRect flaeche = leiste->meldungsFlaeche();
        if (hinweis) {
            QVERIFY(hinweis->isVisible());
            // Both values count from the bar's left edge. QRect::right() is the last column inside
            // the area, so the strict comparison means that no column is shared.
            QVERIFY2(flaeche.right() < hinweis->x(),
                     qPrintable(QStringLiteral("%1 ≥ %2").arg(flaeche.right()).arg(hinweis->x())));
        }
        // Measured here from the font, not asked of the bar. The next check then ties it to the
        // row: 4 words must fit at both widths, 40 and 120 must not.
        const bool lang = QFontMetrics(leiste->font()).horizontalAdvance(gezeigt) > flaeche.width();
        QCOMPARE(lang, woerter > 4);
        const QLabel* fahne = leiste->langeMeldung();
        // With a long message this also proves that fahne is not null, which the lines below rely
        // on.
        QCOMPARE(fahne && fahne->isVisible(), lang);
        if (!lang)
            return;
        QCOMPARE(fahne->text(), gezeigt);
        const QRect fahneImFenster = imFenster(fahne, &fenster);
        QVERIFY(fenster.rect().contains(fahneImFenster));
        // The strip covers the bar's own bottom row, so it can only keep clear of the note
        // sideways, which the check on the two rectangles below tests.
        QCOMPARE(fahneImFenster.bottom(), leiste->geometry().bottom());
        // Every line of the message on the strip.
        QVERIFY(fahne->height() >= fahne->heightForWidth(fahne->width()));
        if (hinweis) {
            const QRect hinweisImFenster = imFenster(hinweis, &fenster);
            QVERIFY2(!fahneImFenster.intersects(hinweisImFenster),
                     qPrintable(QStringLiteral("Streifen %1..%2, Hinweis ab %3")
                                    .arg(fahneImFenster.left())
                                    .arg(fahneImFenster.right())
                                    .arg(hinweisImFenster.left())));
        }
        // Clearing must take the strip away and leave the note, which does not belong to the
        // message.
        leiste->clearMessage();
        QApplication::processEvents();
        QVERIFY(!fahne->isVisible());
        if (hinweis)
            QVERIFY(hinweis->isVisible());
    }
};

QTEST_MAIN(TstStatusleiste)
#include "tst_statusleiste.moc"
