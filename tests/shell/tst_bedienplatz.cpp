// The control window on a laptop with a projector: an operator screen of
// 1280 x 720 on the left and a 1920 x 1080 projector on its right. The window
// starts at 1200 x 700 and its minimum size fits the operator screen with a
// window frame around it; at that size every caption shows whole or ends in
// "…" with the whole text in its tool tip.
#include "media/medialibraryview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/beschriftungkuerzen.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"

#include "steuerzentraletestmittel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QGlyphRun>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using namespace Steuerzentraletest;

namespace {

const QString bedienschirm = QStringLiteral("LEFT");
const QString projektor = QStringLiteral("RIGHT");
// The room a window manager's frame and title bar take at most.
constexpr int rahmen = 40;

class Aufbau
{
public:
    explicit Aufbau(const QString& gespeichert = QString())
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        if (!gespeichert.isEmpty())
            QVERIFY(z.t->einstellungBildschirmGespeicherterNameSetzen(gespeichert));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
    }

    QString gewaehlt() const
    {
        QScreen* s = bildschirmBox(fenster.get())->currentData().value<QScreen*>();
        return s ? s->name() : QString();
    }

    // Makes the screen current in the box: as the program does, or as the
    // operator does (then the box reports the activation).
    void waehlen(const QString& name, bool vomBediener) const
    {
        QComboBox* box = bildschirmBox(fenster.get());
        const int index = box->findText(name, Qt::MatchStartsWith);
        box->setCurrentIndex(index);
        if (vomBediener)
            emit box->activated(index);
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
};

// Every caption the operator can read on a button, check box or choice box.
QList<QWidget*> beschriftete(QWidget* fenster)
{
    QList<QWidget*> ergebnis;
    const QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    for (QWidget* w : alle) {
        if (!w->isVisible())
            continue;
        if (auto* knopf = qobject_cast<QAbstractButton*>(w); knopf && !knopf->text().isEmpty()
            && (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)))
            ergebnis << w;
        else if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable() && !box->currentText().isEmpty())
            ergebnis << w;
    }
    return ergebnis;
}

QString volltext(const QWidget* w)
{
    if (auto* knopf = qobject_cast<const QAbstractButton*>(w))
        return knopf->text();
    return static_cast<const QComboBox*>(w)->currentText();
}

} // namespace

class TstBedienplatz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_bedienplatz"));
        QSettings().clear();
        QVERIFY(bildschirm(bedienschirm));
        QCOMPARE(bildschirm(bedienschirm)->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(QGuiApplication::primaryScreen(), bildschirm(bedienschirm));
    }

    void frischerStartPasstAufDenBedienschirm()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QCOMPARE(a.fenster->size(), QSize(1200, 700));
        const QSize platz = bildschirm(bedienschirm)->geometry().size() - QSize(rahmen, rahmen);
        for (const QSize& minimum : {a.fenster->minimumSizeHint(), a.fenster->minimumSize()}) {
            QVERIFY2(minimum.width() <= platz.width() && minimum.height() <= platz.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        }
        // The library tab is not the current one at the start; its minimum
        // counts all the same.
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.fenster->findChild<MediaLibraryView*>());
        QTest::qWait(20);
        QVERIFY(a.fenster->minimumSizeHint().width() <= platz.width());
    }

    void beschriftungenGanzOderGekuerzt_data()
    {
        QTest::addColumn<bool>("kleinsteGroesse");
        QTest::newRow("1200 x 700") << false;
        QTest::newRow("kleinste Größe") << true;
    }

    void beschriftungenGanzOderGekuerzt()
    {
        QFETCH(bool, kleinsteGroesse);
        Aufbau a;
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.fenster->findChild<MediaLibraryView*>());
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (kleinsteGroesse)
            a.fenster->resize(a.fenster->minimumSize());
        QTest::qWait(50);

        const QList<QWidget*> widgets = beschriftete(a.fenster.get());
        // The panel, the playlist tab, the common buttons and the library.
        QVERIFY(widgets.size() > 20);
        int gekuerzt = 0;
        for (QWidget* w : widgets) {
            const QString text = volltext(w);
            const QString name = QStringLiteral("%1 \"%2\" (%3 von %4 px)")
                                         .arg(QString::fromLatin1(w->metaObject()->className()), text)
                                         .arg(w->width())
                                         .arg(w->sizeHint().width());
            if (w->width() >= w->sizeHint().width())
                continue;
            ++gekuerzt;
            QVERIFY2(Beschriftungkuerzen::eingerichtet(w), qPrintable(name));
            const QString angezeigt = Beschriftungkuerzen::angezeigterText(w);
            QVERIFY2(angezeigt == text || angezeigt.endsWith(QChar(0x2026)), qPrintable(name));
            QVERIFY2(text.startsWith(angezeigt.chopped(angezeigt == text ? 0 : 1)), qPrintable(name));
            QVERIFY2(w->fontMetrics().horizontalAdvance(angezeigt) <= w->width(), qPrintable(name));
            if (angezeigt != text)
                QVERIFY2(Beschriftungkuerzen::tooltipText(w).contains(text), qPrintable(name));
        }
        // At the smallest size some captions have to give way.
        if (kleinsteGroesse)
            QVERIFY(gekuerzt > 0);
        // The preview of the playback panel keeps its box, and the panel
        // gets at least the height it asks for.
        // Other tabs name their own widgets alike: look inside the panel.
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        QVERIFY(panel);
        auto* vorschau = panel->findChild<QLabel*>(QStringLiteral("vorschauBild"));
        QCOMPARE(vorschau->size(), QSize(220, 165));
        QVERIFY(vorschau->geometry().bottom() < panel->findChild<QLabel*>(QStringLiteral("aktuellLabel"))->y());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("hinweisLabel"))->geometry().bottom()
                < panel->findChild<QPushButton*>(QStringLiteral("zurueckButton"))->y());
        QVERIFY2(panel->height() >= panel->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 von %2").arg(panel->height()).arg(panel->minimumSizeHint().height())));
    }

    // The notes panel at the foot of the playback column is usable at the
    // start size: its tabs and a few lines of text are on screen, and the
    // controls above it keep their full height.
    void notizenSindBeiStartgroesseSichtbar()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTest::qWait(50);
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        auto* notizen = panel->findChild<QTabWidget*>(QStringLiteral("flextextReiter"));
        QVERIFY(notizen);
        auto* uhr = panel->findChild<QLabel*>(QStringLiteral("uhr"));
        const QRect notizFlaeche(notizen->mapTo(panel, QPoint(0, 0)), notizen->size());
        QVERIFY(notizen->isVisible());
        QVERIFY(uhr->geometry().bottom() < notizFlaeche.top());
        QVERIFY(notizFlaeche.bottom() < panel->height());
        auto* editor = notizen->currentWidget()->findChild<QPlainTextEdit*>();
        QVERIFY(editor);
        QVERIFY2(editor->height() >= 3 * editor->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 px").arg(editor->height())));
        QVERIFY(uhr->height() >= uhr->sizeHint().height());
    }

    // Every text of the landed buttons, the symbols of their other states
    // included, is drawn with real glyphs (no empty boxes) in the font the
    // buttons use, its fallbacks included: the symbol font of the package
    // list has to be installed.
    void symboleHabenGlyphen()
    {
        Aufbau a;
        QStringList texte = {QStringLiteral("\u23F8"), QStringLiteral("\U0001F501"), QStringLiteral("\U0001F502"),
                             QStringLiteral("\u23F9"), QStringLiteral("\U0001F4BE")};
        const QList<QAbstractButton*> knoepfe = a.fenster->findChildren<QAbstractButton*>();
        for (QAbstractButton* knopf : knoepfe) {
            if (!knopf->text().isEmpty())
                texte << knopf->text();
        }
        QVERIFY(texte.size() > 30);
        const QFont schrift = knoepfe.first()->font();
        for (const QString& text : std::as_const(texte)) {
            QTextLayout satz(text, schrift);
            satz.beginLayout();
            satz.createLine();
            satz.endLayout();
            const QList<QGlyphRun> laeufe = satz.glyphRuns();
            QVERIFY(!laeufe.isEmpty());
            for (const QGlyphRun& lauf : laeufe) {
                const QList<quint32> glyphen = lauf.glyphIndexes();
                QVERIFY2(!glyphen.contains(0u), qPrintable(QStringLiteral("%1 (Schrift %2)").arg(text, lauf.rawFont().familyName())));
            }
        }
    }

    // A first start ("speichern", nothing stored yet) on two screens asks for
    // the target screen, so that the first F7 does not land on the
    // operator's own monitor.
    void ersterStartFragtNachDemZielbildschirm()
    {
        Aufbau a;
        a.waechter.bildschirmAntwort = [](const QStringList& eintraege) { return eintraege.value(1); };
        // Not while the window is still hidden (behind the splash screen).
        QTest::qWait(50);
        QVERIFY(a.waechter.fragen.isEmpty());
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTRY_COMPARE(a.waechter.fragen.size(), 1);
        QCOMPARE(a.waechter.eintraege, (QStringList{QStringLiteral("LEFT (1280x720)"), QStringLiteral("RIGHT (1920x1080)")}));
        QCOMPARE(a.gewaehlt(), projektor);
        QVERIFY(!ausgabefenster()->isVisible());

        // The first go-live lands on the projector and is remembered.
        schalter(a.fenster.get(), QStringLiteral("luvo"))->click();
        QVERIFY(ausgabefenster()->isVisible());
        QCOMPARE(ausgabefenster()->screen(), bildschirm(projektor));
        QCOMPARE(a.z.t->einstellungBildschirmGespeicherterName(), projektor);
    }

    // Screens came or went (a projector switched on after the start): the
    // stored screen is chosen once it is there, unless the operator chose a
    // screen in this run.
    void zielbildschirmNachBildschirmwechsel_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("bedienerWaehltLinks");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("gespeicherter Beamer kommt dazu") << projektor << false << projektor;
        QTest::newRow("Wahl des Bedieners bleibt") << projektor << true << bedienschirm;
        QTest::newRow("gespeicherter Bildschirm fehlt weiter") << QStringLiteral("WEG") << false << bedienschirm;
    }

    void zielbildschirmNachBildschirmwechsel()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, bedienerWaehltLinks);
        QFETCH(QString, erwartet);
        Aufbau a(gespeichert);
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTest::qWait(50);
        QVERIFY(a.waechter.fragen.isEmpty());
        // As after a start without the projector: the program chose the
        // first screen.
        a.waehlen(bedienschirm, bedienerWaehltLinks);
        emit a.z.anzeigen.bildschirmeGeaendert();
        QCOMPARE(a.gewaehlt(), erwartet);
        QVERIFY(!ausgabefenster()->isVisible());
    }

    // A click on the projector's picture leaves the keyboard with the
    // operator: F8 still releases the output.
    void klickAufDenBeamerBehaeltDieTastatur()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), a.fenster.get());
        a.fenster->onLuvoAngefordert(bildschirm(projektor));
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        QTRY_COMPARE(QApplication::activeWindow(), a.fenster.get());

        QTest::mouseClick(ausgabe, Qt::LeftButton, {}, ausgabe->rect().center());
        // What a window system may do on that click; the output refuses it.
        ausgabe->activateWindow();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), a.fenster.get());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), a.fenster.get());

        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F8);
        QTRY_VERIFY(!ausgabe->isVisible());
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
    }

    // The window manager's close request on the live output (Alt+F4 there)
    // releases it as UNLUVO does: status and playback log never claim a live
    // output that is gone.
    void schliessenDerAusgabeGibtFrei()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("rot.png"));
        QImage bild(320, 180, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(pfad));
        const MediaObject objekt = a.z.t->medienobjektLaden(a.z.importer.importiereDatei(pfad));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        auto* box = bildschirmBox(a.fenster.get());
        box->setCurrentIndex(box->findText(projektor, Qt::MatchStartsWith));
        a.fenster->onMedienobjektAktiviert(objekt, Wiedergabeherkunft::Bibliothek);
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe->isVisible());
        QCOMPARE(ausgabe->screen(), bildschirm(projektor));
        QCOMPARE(SqlSonde(a.z.t.pfad()).wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 1);

        QVERIFY(ausgabe->close());
        QVERIFY(!ausgabe->isVisible());
        QVERIFY(!ausgabe->windowState().testFlag(Qt::WindowFullScreen));
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
        QCOMPARE(SqlSonde(a.z.t.pfad()).wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 0);
        QVERIFY(schalter(a.fenster.get(), QStringLiteral("luvo"))->isEnabled()
                || !schalter(a.fenster.get(), QStringLiteral("luvo"))->property("ein").toBool());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    const QString pfad = QDir(konfiguration.path()).filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
{"name": "LEFT", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
{"name": "RIGHT", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        datei.close();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
    QApplication app(argc, argv);
    TstBedienplatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bedienplatz.moc"
