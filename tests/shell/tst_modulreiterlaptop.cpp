// The module tab bar of the control window on a laptop with a projector
// (1280 x 720 operator screen, 1920 x 1080 projector): each look of the tabs
// shows what it names, readable, with the bar on any side and in every
// interface language, as the window first opens and maximised, and every
// module stays one click away without scroll arrows.

#include "bedienplatzwelt.h"

namespace {

// The smallest text an operator reads at arm's length on a laptop: 8 pt at
// 96 dpi.
constexpr int lesbarePixel = 10;

struct Befund
{
    QStringList fehler;
    QString zahlen;
};

// What a tab of the bar shows, against what its look promises.
Befund reiterPruefen(ModulReiterLeiste* leiste, QTabWidget* reiter, Oberflaecheneinstellungen::Reiterdarstellung art)
{
    Befund befund;
    QStringList zahlen;
    for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
        auto* pfeil = leiste->findChild<QToolButton*>(QString::fromLatin1(name));
        if (pfeil && pfeil->isVisible())
            befund.fehler << QStringLiteral("Pfeil %1 sichtbar").arg(QString::fromLatin1(name));
    }
    const bool nameErwartet = art != Oberflaecheneinstellungen::NurSymbole;
    // Symbol and name close up to the name alone where the row is short.
    const bool symbolErwartet = art == Oberflaecheneinstellungen::NurSymbole
                                || (art == Oberflaecheneinstellungen::SymbolUndText
                                    && leiste->verdichtung() != ModulReiterLeiste::Verkleinert);
    for (int i = 0; i < leiste->count(); ++i) {
        const QString modul = reiter->widget(i)->objectName();
        QWidget* inhalt = leiste->tabButton(i, QTabBar::LeftSide);
        if (!inhalt) {
            befund.fehler << modul + QStringLiteral(": ohne Inhalt");
            continue;
        }
        const QRect tab = leiste->tabRect(i);
        if (!leiste->rect().contains(tab))
            befund.fehler << QStringLiteral("%1: Reiter %2,%3 %4x%5 außerhalb der Leiste %6x%7")
                                     .arg(modul)
                                     .arg(tab.x())
                                     .arg(tab.y())
                                     .arg(tab.width())
                                     .arg(tab.height())
                                     .arg(leiste->width())
                                     .arg(leiste->height());
        auto* symbol = inhalt->findChild<QLabel*>(QStringLiteral("modulSymbol"));
        auto* name = inhalt->findChild<QLabel*>(QStringLiteral("modulText"));
        const bool symbolDa = symbol && symbol->isVisible() && !symbol->pixmap().isNull();
        if (symbolDa != symbolErwartet)
            befund.fehler << QStringLiteral("%1: Symbol %2").arg(modul, symbolDa ? QStringLiteral("gezeigt")
                                                                                 : QStringLiteral("fehlt"));
        const bool nameDa = name && name->isVisible();
        if (nameDa != nameErwartet) {
            befund.fehler << QStringLiteral("%1: Name %2").arg(modul, nameDa ? QStringLiteral("gezeigt")
                                                                             : QStringLiteral("fehlt"));
            continue;
        }
        if (!nameDa)
            continue;
        // The whole name, at most broken at a blank, after a hyphen or, with
        // a hyphen added, between two syllables of one word.
        QString gezeigt = name->text();
        gezeigt.replace(QStringLiteral("-\n"), QStringLiteral("-")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QString getrennt = name->text();
        getrennt.remove(QStringLiteral("-\n"));
        if (gezeigt != leiste->tabToolTip(i) && getrennt != leiste->tabToolTip(i))
            befund.fehler << QStringLiteral("%1: \"%2\" statt \"%3\"").arg(modul, name->text(), leiste->tabToolTip(i));
        // As the name is painted: bold on the current tab where the tabs have
        // the room.
        const QFont fett = name->font();
        const int pixel = QFontInfo(name->font()).pixelSize();
        if (pixel < lesbarePixel)
            befund.fehler << QStringLiteral("%1: Schrift %2 px").arg(modul).arg(pixel);
        const QRect feld(name->mapTo(leiste, QPoint(0, 0)), name->size());
        if (!tab.contains(feld))
            befund.fehler << QStringLiteral("%1: Name %2,%3 %4x%5 nicht im Reiter")
                                     .arg(modul)
                                     .arg(feld.x())
                                     .arg(feld.y())
                                     .arg(feld.width())
                                     .arg(feld.height());
        const QStringList zeilen = name->text().split(QLatin1Char('\n'));
        for (const QString& zeile : zeilen) {
            if (QFontMetrics(fett).horizontalAdvance(zeile) > name->contentsRect().width())
                befund.fehler << QStringLiteral("%1: \"%2\" breiter als %3").arg(modul, zeile).arg(name->contentsRect().width());
        }
        if (zeilen.size() * QFontMetrics(fett).height() > name->contentsRect().height())
            befund.fehler << QStringLiteral("%1: %2 Zeilen in %3 px Höhe").arg(modul).arg(zeilen.size()).arg(name->contentsRect().height());
        zahlen << QStringLiteral("%1 %2px %3").arg(name->text().replace(QLatin1Char('\n'), QLatin1Char('|'))).arg(pixel).arg(tab.width());
    }
    befund.zahlen = zahlen.join(QStringLiteral(", "));
    return befund;
}

} // namespace

class TstModulreiterLaptop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        laptopTestBeginnen(QStringLiteral("tst_modulreiterlaptop"));
    }

    // Each look shows what it names: symbol and name (the name alone where
    // the row is short of room), the symbol alone, the name alone, never
    // the symbols in place of the names. A name stands whole and readable
    // in its tab, on two lines or a little smaller where the row is short of
    // room, and no module hides behind a scroll arrow; a bar along the side
    // grows wide enough for its names.
    void jederReiterZeigtSeineDarstellung_data()
    {
        QTest::addColumn<QString>("darstellung");
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("maximiert");
        for (const QString& darstellung : Oberflaecheneinstellungen::alleDarstellungenTexte()) {
            for (const QString& lage : Oberflaecheneinstellungen::alleLagenTexte()) {
                for (const char* code : {"de", "en", "ru"}) {
                    for (const bool maximiert : {false, true})
                        QTest::addRow("%s, %s, %s, %s", qPrintable(darstellung), qPrintable(lage), code,
                                      maximiert ? "maximiert" : "wie geöffnet")
                                << darstellung << lage << QString::fromLatin1(code) << maximiert;
                }
            }
        }
    }
    void jederReiterZeigtSeineDarstellung()
    {
        QFETCH(QString, darstellung);
        QFETCH(QString, lage);
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        Gemeindeabend a(lage, darstellung);
        auto* leiste = qobject_cast<ModulReiterLeiste*>(a.leiste);
        QVERIFY(leiste);
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (maximiert)
            QTRY_COMPARE_WITH_TIMEOUT(a.fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size(), 2000);
        QApplication::processEvents();
        QCOMPARE(leiste->count(), 10);
        // The window stays on the laptop's screen, with the longest Russian
        // word beside the pages too.
        QVERIFY2(a.fenster->width() <= 1280, qPrintable(QString::number(a.fenster->width())));
        const Befund befund = reiterPruefen(leiste, a.reiter, Oberflaecheneinstellungen::darstellungAusText(darstellung));
        QVERIFY2(befund.fehler.isEmpty(),
                 qPrintable(QStringLiteral("Leiste %1x%2, Fenster %3: %4\n%5")
                                    .arg(leiste->width())
                                    .arg(leiste->height())
                                    .arg(a.fenster->width())
                                    .arg(befund.fehler.join(QStringLiteral("; ")), befund.zahlen)));
        // Each tab opens with one click on it.
        for (int i = leiste->count() - 1; i >= 0; --i) {
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
            QApplication::processEvents();
            QCOMPARE(a.reiter->currentIndex(), i);
        }
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    laptopMitProjektor(konfiguration.path());
    QApplication app(argc, argv);
    TstModulreiterLaptop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modulreiterlaptop.moc"
