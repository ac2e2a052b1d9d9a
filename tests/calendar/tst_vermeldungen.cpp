// The announcement preview, editor and tab: pictures made by a hidden output
// window after a quiet period, the settings as that window applies them, the
// checks of the editor and what the tab asks for.
#include "calendar/vermeldungeditordialog.h"
#include "calendar/vermeldungnavigatorview.h"
#include "calendar/vermeldungvorschau.h"
#include "database/database.h"
#include "design/designsets.h"
#include "design/designsetstil.h"
#include "output/displaywindow.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// main() makes this the application font and initTestCase() checks that it is installed, because
// the font sizes tested below depend on the font's metrics.
const QString familie = QStringLiteral("DejaVu Sans");

// Found by object name, so renaming the label in the preview breaks this helper. The label must
// exist, since the result is used without a check.
QString info(const VermeldungVorschau* v)
{
    return v->findChild<QLabel*>(QStringLiteral("vermeldungVorschauInfo"))->text();
}

QLabel* bildLabel(const VermeldungVorschau* v)
{
    return v->findChild<QLabel*>(QStringLiteral("vermeldungVorschauBild"));
}

// Found by type, as the first QTimer beneath the preview. A second timer added there could be
// returned instead.
QTimer* ruhe(const VermeldungVorschau* v)
{
    return v->findChild<QTimer*>();
}

// The info line as the hidden window's own choice of size makes it.
QString erwarteteInfo(const VermeldungVorschau* v)
{
    // Needs a picture to have been made, because the hidden window does not exist before. The size
    // is read from the window and not fixed here: the tests check that the label agrees with it,
    // whatever size the font metrics lead to.
    return QStringLiteral("Vorschau %1 × %2 – Schrift %3 px")
            .arg(v->zielgroesseAktuell().width())
            .arg(v->zielgroesseAktuell().height())
            .arg(v->verborgenesFenster()->letzteVermeldungSchriftgroesse());
}

// Looks at every second pixel in both directions, so a quarter of the picture. The match is exact:
// blended edge pixels do not count, and a line one pixel wide may be missed. A null image has no
// rows and gives false.
bool enthaeltFarbe(const QImage& bild, const QColor& farbe)
{
    for (int y = 0; y < bild.height(); y += 2) {
        for (int x = 0; x < bild.width(); x += 2) {
            if (bild.pixelColor(x, y) == farbe)
                return true;
        }
    }
    return false;
}

// Sets the date of creation, so that the list order does not hang on the clock.
void erstelltAm(SqlSonde& s, int id, const char* zeitpunkt)
{
    // Written with direct SQL past the Database class. Two announcements created right after one
    // another could otherwise carry the same time, and their order would be open.
    s.ausfuehren(QStringLiteral("UPDATE vermeldung SET erstellungsdatum = '%1' WHERE id = %2")
                         .arg(QLatin1String(zeitpunkt))
                         .arg(id));
}

// Returns -1 when no row is current, which is not the id of an announcement here, so a comparison
// with a real id then fails cleanly.
int aktuelleId(VermeldungNavigatorView& tab)
{
    const QListWidgetItem* zeile = tab.findChild<QListWidget*>(QStringLiteral("vermeldungListe"))->currentItem();
    return zeile ? zeile->data(Qt::UserRole).toInt() : -1;
}

// Compares the beginning only, because labels may go on with dots and a key: "Bearbeiten" finds
// "Bearbeiten... (F2)". The first match wins, and without one the result is null.
QPushButton* knopf(QWidget* w, const QString& anfang)
{
    const QList<QPushButton*> alle = w->findChildren<QPushButton*>();
    for (QPushButton* k : alle) {
        if (k->text().startsWith(anfang))
            return k;
    }
    return nullptr;
}

// Fills the open editor and saves it.
DialogAntworten::Antwort ausfuellen(const QString& titel, const QString& text)
{
    // The function runs later, when the dialog is open, so title and text are captured by value
    // and do not refer to arguments that are gone by then.
    return [titel, text](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("vermeldungTitelFeld"))->setText(titel);
        w->findChild<QPlainTextEdit*>(QStringLiteral("vermeldungTextFeld"))->setPlainText(text);
        // Clicking the real button covers its connection to the saving code too, and it ends the
        // dialog for which the caller is waiting.
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
}

} // namespace

// Tests work on a TestDatenbank of their own, but two things outlive a test: the default target
// size, which is static, and the environment variable for the data folder. The tests that change
// them set them back, since later ones expect 1920 × 1080.
class TstVermeldungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt silently substitutes a missing font. QFontInfo names the family really used, so a
        // substitute is noticed here, and a failure in this slot keeps the other tests from
        // running.
        QVERIFY2(QFontInfo(QFont(familie)).family() == familie, "DejaVu Sans fehlt");
    }

    // --- Preview ------------------------------------------------------------

    void tippenOhnePauseMachtKeinBild()
    {
        TestDatenbank t;
        // The id -1 opens the editor for a new announcement.
        VermeldungEditorDialog editor(&t.db(), -1);
        auto* vorschau = editor.findChild<VermeldungVorschau*>();
        auto* text = editor.findChild<QPlainTextEdit*>(QStringLiteral("vermeldungTextFeld"));
        // The keys are sent one by one, as in real typing. A preview that drew on each change
        // would already have a picture after the first letter.
        QTest::keyClicks(text, QStringLiteral("Herzliche Einladung zum Gemeindefest"));
        QTest::keyClicks(editor.findChild<QLineEdit*>(QStringLiteral("vermeldungTitelFeld")), QStringLiteral("  Fest "));
        QVERIFY(vorschau->letztesBild().isNull());
        // The hidden window is created with the first picture, so opening the editor and typing do
        // not pay for it.
        QVERIFY(!vorschau->verborgenesFenster());
        QVERIFY(ruhe(vorschau)->isActive());
        // The quiet period is 250 ms. The timer is still running here because the event loop has
        // not had the time to let it expire.
        QCOMPARE(ruhe(vorschau)->interval(), 250);

        // Lets the event loop run until the timer has fired and the picture is there.
        QTRY_VERIFY(!vorschau->letztesBild().isNull());
        QCOMPARE(vorschau->letztesBild().size(), QSize(1920, 1080));
        QVERIFY(vorschau->letzteSchriftgroesse() > 0);
        QCOMPARE(vorschau->letzteSchriftgroesse(), vorschau->verborgenesFenster()->letzteVermeldungSchriftgroesse());
        QCOMPARE(info(vorschau), erwarteteInfo(vorschau));
        QVERIFY(info(vorschau).startsWith(QStringLiteral("Vorschau 1920 × 1080 – Schrift ")));
        // With this attribute Qt treats the window as shown without putting it on a screen, so no
        // output window flashes up while someone types.
        QVERIFY(vorschau->verborgenesFenster()->testAttribute(Qt::WA_DontShowOnScreen));
    }

    // A text of nothing but blanks, tabs and line breaks counts as empty, although a title is
    // given.
    void leererTextZeigtNichtsGewaehlt()
    {
        TestDatenbank t;
        VermeldungVorschau vorschau(&t.db());
        // A real picture is made first, so the checks below show that it is cleared again and not
        // merely that none was ever made.
        vorschau.textSetzen(QStringLiteral("Erst etwas"), QStringLiteral("T"));
        vorschau.sofortAktualisieren();
        QVERIFY(!vorschau.letztesBild().isNull());

        vorschau.textSetzen(QStringLiteral("  \n\t\n  "), QStringLiteral("T"));
        vorschau.sofortAktualisieren();
        QVERIFY(vorschau.letztesBild().isNull());
        QCOMPARE(vorschau.letzteSchriftgroesse(), 0);
        QCOMPARE(bildLabel(&vorschau)->text(), QStringLiteral("Keine Vermeldung gewählt"));
        QVERIFY(info(&vorschau).isEmpty());
        // The immediate update also ends the quiet period that textSetzen() may have begun.
        // Otherwise a second, pointless update would follow.
        QVERIFY(!ruhe(&vorschau)->isActive());
    }

    void zielgroessen()
    {
        TestDatenbank t;
        // One side of zero is enough for a size to be refused, and the previous default stays.
        VermeldungVorschau::standardZielgroesseSetzen(QSize(0, 720));
        VermeldungVorschau::standardZielgroesseSetzen(QSize(1280, 0));
        QCOMPARE(VermeldungVorschau::standardZielgroesse(), QSize(1920, 1080));

        VermeldungVorschau vorschau(&t.db());
        vorschau.textSetzen(QStringLiteral("Text"), QStringLiteral("T"));
        vorschau.sofortAktualisieren();
        // The cache key identifies the contents of a pixmap, so an unchanged key proves that the
        // picture was not made anew, even if a new one would look the same.
        const qint64 bildVorher = vorschau.letztesBild().cacheKey();
        // The size already in use and a size with a negative side are both ignored: neither starts
        // the quiet period.
        vorschau.zielgroesseSetzen(QSize(1920, 1080));
        vorschau.zielgroesseSetzen(QSize(-1, 500));
        QVERIFY(!ruhe(&vorschau)->isActive());
        QCOMPARE(vorschau.letztesBild().cacheKey(), bildVorher);

        vorschau.zielgroesseSetzen(QSize(800, 600));
        QVERIFY(ruhe(&vorschau)->isActive());
        // The hidden window takes the new size at once, while the picture follows only after the
        // quiet period.
        QCOMPARE(vorschau.verborgenesFenster()->size(), QSize(800, 600));
        QTRY_COMPARE(vorschau.letztesBild().size(), QSize(800, 600));
        QCOMPARE(info(&vorschau), erwarteteInfo(&vorschau));

        // Only previews built afterwards take a new default size.
        VermeldungVorschau::standardZielgroesseSetzen(QSize(1280, 720));
        QCOMPARE(vorschau.zielgroesseAktuell(), QSize(800, 600));
        QCOMPARE(VermeldungVorschau(&t.db()).zielgroesseAktuell(), QSize(1280, 720));
        // Restores the static default, because previews in the following tests would otherwise
        // start at 1280 × 720.
        VermeldungVorschau::standardZielgroesseSetzen(QSize(1920, 1080));
    }

    void schriftgroesseFolgtDenEinstellungen()
    {
        TestDatenbank t;
        GESCHRIEBEN(t->vermeldungErstellen(QStringLiteral("Kurz"), QStringLiteral("Kurz")));
        VermeldungNavigatorView tab(&t.db());
        VermeldungVorschau* vorschau = tab.vorschauWidget();
        // Nothing is selected by hand: the tab makes the announcement current when it is built and
        // hands it to its preview.
        QTRY_VERIFY(!vorschau->letztesBild().isNull());
        const int vorher = vorschau->letzteSchriftgroesse();
        // The uncapped size must lie above 40, or the cap set below would change nothing and the
        // test would prove nothing.
        QVERIFY2(vorher > 40, qPrintable(info(vorschau)));
        QCOMPARE(info(vorschau), erwarteteInfo(vorschau));

        QVERIFY(t->einstellungVermeldungHoechstSchriftgroesseSetzen(40));
        tab.vorschauAktualisieren();
        // The update happens after a delay, so the test waits for a change first and then compares
        // the value. Forty is both the cap and the expected size, as the short text fits easily.
        QTRY_VERIFY(vorschau->letzteSchriftgroesse() != vorher);
        QCOMPARE(vorschau->letzteSchriftgroesse(), 40);
        QCOMPARE(info(vorschau), erwarteteInfo(vorschau));
    }

    // A stored text colour that cannot be read as a colour makes the window draw in white.
    void textfarbeOhneFarbeIstWeiss()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        VermeldungVorschau vorschau(&t.db());
        // Full block characters give solid areas of the pure text colour. Thin letters would
        // consist largely of blended edge pixels, which enthaeltFarbe() does not count.
        vorschau.textSetzen(QStringLiteral("███"), QStringLiteral("T"));
        QVERIFY(t->einstellungVermeldungTextfarbeSetzen(QStringLiteral("#00FF00")));
        vorschau.sofortAktualisieren();
        QImage bild = vorschau.letztesBild().toImage();
        QVERIFY(enthaeltFarbe(bild, QColor(0, 255, 0)));
        // White must be absent here, otherwise finding it after the change below would say nothing
        // about the text.
        QVERIFY(!enthaeltFarbe(bild, QColor(255, 255, 255)));

        s.ausfuehren(QStringLiteral("UPDATE einstellungen SET vermeldung_textfarbe = 'keine Farbe'"));
        // The setting is handed out as stored. The fallback to white therefore happens where the
        // colour is applied and not where it is read.
        QCOMPARE(t->einstellungVermeldungTextfarbe(), QStringLiteral("keine Farbe"));
        vorschau.sofortAktualisieren();
        bild = vorschau.letztesBild().toImage();
        QVERIFY(enthaeltFarbe(bild, QColor(255, 255, 255)));
        QVERIFY(!enthaeltFarbe(bild, QColor(0, 255, 0)));
    }

    void hintergruende()
    {
        TestDatenbank t;
        // At 32 × 18 the picture has the same 16:9 shape as the 1920 × 1080 target, so it can fill
        // the window without bars.
        QImage rot(32, 18, QImage::Format_RGB32);
        rot.fill(Qt::red);
        const QString bildPfad = t.ordner() + QStringLiteral("/hintergrund.png");
        QVERIFY(rot.save(bildPfad));
        QVERIFY(t->einstellungVermeldungDarstellungSetzen(QStringLiteral("bild"), QStringLiteral("#123456"), bildPfad,
                                                          24, QString()));
        // The general background points at the same file. When the file is deleted below, the
        // announcement's own picture and the fallback are gone together.
        QVERIFY(t->einstellungHintergrundDateipfadSetzen(bildPfad));

        VermeldungVorschau vorschau(&t.db());
        vorschau.textSetzen(QStringLiteral("Text"), QStringLiteral("T"));
        vorschau.sofortAktualisieren();
        DisplayWindow* fenster = vorschau.verborgenesFenster();
        QCOMPARE(fenster->vermeldungHintergrundArt(), QStringLiteral("bild"));
        QCOMPARE(fenster->hintergrundObjekt().dateipfad, bildPfad);
        QCOMPARE(fenster->hintergrundObjekt().medientyp, Medientyp::Standbild);
        // A pixel close to the corner, where the background shows and not the centred text.
        QCOMPARE(vorschau.letztesBild().toImage().pixelColor(5, 5), QColor(Qt::red));

        // A deleted picture arrives as an empty object: the window falls back.
        QVERIFY(QFile::remove(bildPfad));
        vorschau.sofortAktualisieren();
        // The setting still says "bild", but the window reports what it really uses, and that is
        // nothing.
        QCOMPARE(fenster->vermeldungHintergrundArt(), QStringLiteral("keiner"));
        QVERIFY(fenster->hintergrundObjekt().dateipfad.isEmpty());

        // A video never serves as the preview's standard background.
        const QString video = t.ordner() + QStringLiteral("/hintergrund.mp4");
        // The file exists, though it is empty. It is therefore not refused for being absent, as
        // the deleted picture was; only its ending marks it as a video.
        QFile datei(video);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(t->einstellungHintergrundDateipfadSetzen(video));
        vorschau.sofortAktualisieren();
        QVERIFY(fenster->hintergrundObjekt().dateipfad.isEmpty());
        // Compared with a default-constructed object, so the type has to be reset together with
        // the path.
        QCOMPARE(fenster->hintergrundObjekt().medientyp, MediaObject().medientyp);
    }

    void gekuerzterTextWirdGemeldet()
    {
        TestDatenbank t;
        QStringList woerter;
        // Each word has 20 characters, 19 letters and a digit. With 899 blanks between them the
        // text is 900 × 20 + 899 = 18899 characters long, far more than one slide holds.
        for (int i = 0; i < 900; ++i)
            woerter << QStringLiteral("Gemeindeversammlung%1").arg(i % 10);
        const QString lang = woerter.join(QLatin1Char(' '));
        const QString hinweis = QStringLiteral("Text gekürzt – ");
        // Reads the number between the notice and the next blank: "Text gekürzt – 1500 Zeichen
        // passen nicht" gives 1500. Without the notice the result is 0.
        auto fehlend = [&](const VermeldungVorschau* v) {
            const QString i = info(v);
            const int a = i.indexOf(hinweis);
            return a < 0 ? 0 : i.mid(a + hinweis.size()).section(QLatin1Char(' '), 0, 0).toInt();
        };

        // The classic look at its smallest size, in the editor and the tab.
        VermeldungEditorDialog editor(&t.db(), -1);
        auto* vorschau = editor.findChild<VermeldungVorschau*>();
        editor.findChild<QPlainTextEdit*>(QStringLiteral("vermeldungTextFeld"))->setPlainText(lang);
        vorschau->sofortAktualisieren();
        // The notice stands on a line of its own below the usual info, which itself stays
        // unchanged.
        QVERIFY2(info(vorschau).startsWith(erwarteteInfo(vorschau) + QStringLiteral("\n") + hinweis),
                 qPrintable(info(vorschau)));
        // The exact number depends on the layout, so it is only bounded: well over a thousand
        // characters are cut, yet some of the text is shown.
        QVERIFY(fehlend(vorschau) > 1000);
        QVERIFY(fehlend(vorschau) < lang.size());
        QCOMPARE(info(vorschau), erwarteteInfo(vorschau) + QStringLiteral("\nText gekürzt – %1 Zeichen passen nicht")
                                                               .arg(fehlend(vorschau)));
        // A short text must take the notice away again.
        editor.findChild<QPlainTextEdit*>(QStringLiteral("vermeldungTextFeld"))->setPlainText(QStringLiteral("Kurz"));
        vorschau->sofortAktualisieren();
        QCOMPARE(info(vorschau), erwarteteInfo(vorschau));

        // Wide enough to read, in the projector's shape, also beside the
        // tab's list in a narrow column.
        QCOMPARE(bildLabel(vorschau)->minimumSize(), QSize(320, 180));
        VermeldungNavigatorView tab(&t.db());
        // A tab 540 wide leaves the list 220 at most if the preview is to keep its 320. Real
        // widths exist only after the layout has run, hence the wait for the window.
        tab.resize(540, 500);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY2(tab.vorschauWidget()->width() >= 320, qPrintable(QString::number(tab.vorschauWidget()->width())));
        QVERIFY(bildLabel(tab.vorschauWidget())->width() >= 320);
        VermeldungVorschau breit(&t.db());
        // The minimum height follows the shape of the target: 320 × 1024 / 1280 = 256, where 16:9
        // gave 180. No picture has to be made for this.
        breit.zielgroesseSetzen(QSize(1280, 1024));
        QCOMPARE(bildLabel(&breit)->minimumSize(), QSize(320, 256));

        // With a design set chosen its own slide decides what is cut.
        QTemporaryDir daten;
        // The old value is kept so that it can be restored. A null array means the variable was
        // not set, which differs from set but empty.
        const QByteArray vorherDaten = qgetenv("XDG_DATA_HOME");
        // Has to happen before ablageVorgabe() is called, so that the design set is written to the
        // temporary folder and not to the user's own data.
        qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
        const QString ordner = Designsets::ablageVorgabe() + QStringLiteral("/abend");
        QVERIFY(QDir().mkpath(ordner));
        QFile karte(ordner + QStringLiteral("/designmap.json"));
        QVERIFY(karte.open(QIODevice::WriteOnly));
        // A small design set is enough: the id equals the folder name, and the one mood "dunkel"
        // defines a ground and a text colour. The setting below names exactly this set and mood.
        karte.write("{\"id\":\"abend\",\"name\":\"Abend\",\"version\":1,"
                   "\"stimmungen\":{\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}}}");
        karte.close();
        QVERIFY(t->einstellungAusgabeDesignsetSetzen(QStringLiteral("abend"), QStringLiteral("dunkel")));
        VermeldungVorschau mitSet(&t.db());
        mitSet.textSetzen(QStringLiteral("Kurz und gut"), QStringLiteral("Hinweis"));
        mitSet.sofortAktualisieren();
        // Makes sure that the set was really found. Otherwise the window would use the classic
        // look and the counts below would repeat the first half of the test.
        QVERIFY(!mitSet.verborgenesFenster()->aktuellerDesignsetStil().id.isEmpty());
        QVERIFY(!info(&mitSet).contains(hinweis));
        mitSet.textSetzen(lang, QStringLiteral("Hinweis"));
        mitSet.sofortAktualisieren();
        // The count is taken now but checked after the environment is restored, because a failing
        // check leaves the function at once and would skip the restoring.
        const int imSet = fehlend(&mitSet);
        if (vorherDaten.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", vorherDaten);
        QVERIFY2(imSet > 1000, qPrintable(info(&mitSet)));
    }

    // --- Editor -------------------------------------------------------------

    void editorPrueftUndSpeichert_data()
    {
        // An empty box title means that no message is expected and the announcement has to be
        // saved.
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boxTitel");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("Titel leer") << "   " << "Text" << "Titel fehlt"
                                    << "Bitte einen Titel für die Vermeldung angeben.";
        QTest::newRow("Text leer") << "Titel" << " \n\n " << "Text fehlt"
                                   << "Bitte einen Text für die Vermeldung angeben.";
        // The title loses its outer blanks, while the text keeps its indentation and its trailing
        // line breaks. The text is therefore compared with the input and the title with the
        // trimmed form.
        QTest::newRow("gespeichert") << "  Titel  " << "  eingerückt\nZeile\n\n" << "" << "";
    }
    void editorPrueftUndSpeichert()
    {
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(QString, boxTitel);
        QFETCH(QString, boxText);
        TestDatenbank t;
        VermeldungEditorDialog editor(&t.db(), -1);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neue Vermeldung"));
        editor.findChild<QLineEdit*>(QStringLiteral("vermeldungTitelFeld"))->setText(titel);
        editor.findChild<QPlainTextEdit*>(QStringLiteral("vermeldungTextFeld"))->setPlainText(text);
        // Must exist before onSpeichern(), because the message box is modal. It records the box
        // and closes it even though no answer has been queued.
        DialogAntworten antworten;
        editor.onSpeichern();
        if (!boxTitel.isEmpty()) {
            QCOMPARE(antworten.gesehen.size(), 1);
            QCOMPARE(antworten.gesehen.at(0).titel, boxTitel);
            QCOMPARE(antworten.gesehen.at(0).text, boxText);
            QCOMPARE(antworten.gesehen.at(0).eintraege, QStringList{QStringLiteral("OK")});
            // Rejected is also the result of a dialog that was never finished, so this shows that
            // the editor was not accepted. The empty table shows that nothing was written.
            QCOMPARE(editor.result(), int(QDialog::Rejected));
            QVERIFY(t->vermeldungenLaden().isEmpty());
            return;
        }
        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QList<VermeldungInfo> alle = t->vermeldungenLaden();
        QCOMPARE(alle.size(), 1);
        // The editor reports the id of the row it has just created, which lets a caller select it.
        QCOMPARE(alle.at(0).id, editor.gespeicherteId());
        QCOMPARE(alle.at(0).titel, QStringLiteral("Titel"));
        QCOMPARE(alle.at(0).text, text);
    }

    // Esc in the editor asks before a typed announcement is thrown away;
    // going on editing keeps every letter.
    void escFragtVorDemVerwerfen()
    {
        TestDatenbank t;
        VermeldungEditorDialog editor(&t.db(), -1);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* titel = editor.findChild<QLineEdit*>(QStringLiteral("vermeldungTitelFeld"));
        // Typing into one field is enough for the editor to count as changed.
        titel->setText(QStringLiteral("Gemeindefest"));

        DialogAntworten antworten;
        // The answer is queued first, as the question is opened and closed within keyClick().
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Cancel));
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Änderungen speichern?")});
        QVERIFY(editor.isVisible());
        QCOMPARE(titel->text(), QStringLiteral("Gemeindefest"));

        // Closing the window leads to the same question as Esc. Two boxes in total show that it
        // was asked again and that the earlier Cancel was not remembered.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Discard));
        editor.close();
        QCOMPARE(antworten.gesehen.size(), 2);
        QVERIFY(!editor.isVisible());
        QVERIFY(t->vermeldungenLaden().isEmpty());
    }

    // The row vanishes while its editor is open. Saving must then create a new announcement,
    // because an update would hit no row and the typed text would be lost.
    void editorFuerGeloeschteSpeichertNeu()
    {
        TestDatenbank t;
        const int id = t->vermeldungErstellen(QStringLiteral("Alt"), QStringLiteral("alter Text"));
        VermeldungEditorDialog editor(&t.db(), id);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Vermeldung bearbeiten"));
        auto* titel = editor.findChild<QLineEdit*>(QStringLiteral("vermeldungTitelFeld"));
        auto* text = editor.findChild<QPlainTextEdit*>(QStringLiteral("vermeldungTextFeld"));
        QCOMPARE(titel->text(), QStringLiteral("Alt"));
        QCOMPARE(text->toPlainText(), QStringLiteral("alter Text"));

        QVERIFY(t->vermeldungLoeschen(id));
        titel->setText(QStringLiteral("Neu"));
        text->setPlainText(QStringLiteral("neuer Text"));
        editor.onSpeichern();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QList<VermeldungInfo> alle = t->vermeldungenLaden();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(alle.at(0).text, QStringLiteral("neuer Text"));
        // The editor has to report the id of the new row. The one it was opened with leads to
        // nothing any more.
        QCOMPARE(editor.gespeicherteId(), alle.at(0).id);

        // Opened for an id without a row: empty fields.
        VermeldungEditorDialog leer(&t.db(), id);
        QVERIFY(leer.findChild<QLineEdit*>(QStringLiteral("vermeldungTitelFeld"))->text().isEmpty());
    }

    // --- Tab ----------------------------------------------------------------

    void leereTabelleTutNichts()
    {
        TestDatenbank t;
        VermeldungNavigatorView tab(&t.db());
        QSignalSpy live(&tab, &VermeldungNavigatorView::vermeldungLiveAnzeigenAngefordert);
        QSignalSpy playlist(&tab, &VermeldungNavigatorView::vermeldungZurPlaylistHinzufuegenAngefordert);
        QCOMPARE(tab.findChild<QListWidget*>(QStringLiteral("vermeldungListe"))->count(), 0);
        DialogAntworten antworten;
        // Without a current row both buttons do nothing. The empty list of seen dialogs shows that
        // neither an editor nor a question was opened.
        knopf(&tab, QStringLiteral("Bearbeiten"))->click();
        knopf(&tab, QStringLiteral("Löschen"))->click();
        tab.liveAnzeigen();
        tab.zurPlaylistHinzufuegen();
        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(live.count(), 0);
        QCOMPARE(playlist.count(), 0);
        QVERIFY(tab.bauchbindeText().isEmpty());

        // New works: the editor opens and its announcement becomes row 0.
        antworten.dann(ausfuellen(QStringLiteral("Erste"), QStringLiteral("Text")));
        knopf(&tab, QStringLiteral("Neu"))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Neue Vermeldung")});
        QCOMPARE(tab.findChild<QListWidget*>(QStringLiteral("vermeldungListe"))->count(), 1);
        // The text comes from the current row, so the new announcement was selected as well as
        // listed.
        QCOMPARE(tab.bauchbindeText(), QStringLiteral("Text"));
    }

    void anfragenDesReiters()
    {
        TestDatenbank t;
        const int id = t->vermeldungErstellen(QStringLiteral("Kollekte"), QStringLiteral("Für die Mission"));
        VermeldungNavigatorView tab(&t.db());
        QSignalSpy live(&tab, &VermeldungNavigatorView::vermeldungLiveAnzeigenAngefordert);
        QSignalSpy playlist(&tab, &VermeldungNavigatorView::vermeldungZurPlaylistHinzufuegenAngefordert);
        QSignalSpy stop(&tab, &VermeldungNavigatorView::vermeldungStopAngefordert);

        tab.liveAnzeigen();
        auto* liste = tab.findChild<QListWidget*>(QStringLiteral("vermeldungListe"));
        // Emits the list's signal directly instead of imitating mouse events, so this checks the
        // connection and not where the row lies on screen. It makes the second request after the
        // one from liveAnzeigen().
        emit liste->itemDoubleClicked(liste->item(0));
        QCOMPARE(live.count(), 2);
        // The first argument is the text and the second the title. Both are strings, so swapped
        // arguments would go unnoticed by the compiler.
        QCOMPARE(live.at(0).at(0).toString(), QStringLiteral("Für die Mission"));
        QCOMPARE(live.at(0).at(1).toString(), QStringLiteral("Kollekte"));
        QCOMPARE(tab.bauchbindeText(), QStringLiteral("Für die Mission"));
        tab.stopAnzeige();
        QCOMPARE(stop.count(), 1);

        tab.zurPlaylistHinzufuegen();
        // Adding the same announcement twice must give two media objects with ids of their own, so
        // that the two playlist entries stay independent of each other.
        tab.zurPlaylistHinzufuegen();
        QCOMPARE(playlist.count(), 2);
        const MediaObject erstes = playlist.at(0).at(0).value<MediaObject>();
        const MediaObject zweites = playlist.at(1).at(0).value<MediaObject>();
        QVERIFY(erstes.id > 0 && zweites.id > 0 && erstes.id != zweites.id);
        for (const int objekt : {erstes.id, zweites.id}) {
            // Loaded from the database again and not taken from the signal, to prove that the
            // object was stored with its link to the announcement.
            const MediaObject gespeichert = t->medienobjektLaden(objekt);
            QCOMPARE(gespeichert.medientyp, Medientyp::Vermeldung);
            QCOMPARE(gespeichert.vermeldungId, id);
            QCOMPARE(gespeichert.titel, QStringLiteral("Kollekte"));
            QVERIFY(gespeichert.dateipfad.isEmpty());
        }

        // Gone behind the tab's back: nothing is asked for.
        QVERIFY(t->vermeldungLoeschen(id));
        // The tab has not reloaded and still shows the row, so it must look the announcement up
        // again before asking for anything. Both counts stay at 2.
        tab.liveAnzeigen();
        tab.zurPlaylistHinzufuegen();
        QCOMPARE(live.count(), 2);
        QCOMPARE(playlist.count(), 2);
        QVERIFY(tab.bauchbindeText().isEmpty());
    }

    void springenBearbeitenLoeschen()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int aelter = t->vermeldungErstellen(QStringLiteral("Alt"), QStringLiteral("alt"));
        const int neuer = t->vermeldungErstellen(QStringLiteral("Neu"), QStringLiteral("neu"));
        // The times are set before the tab is built, because the list is ordered by them with the
        // newest first.
        erstelltAm(s, aelter, "2026-03-01 10:00:00");
        erstelltAm(s, neuer, "2026-03-01 10:01:00");
        QWidget rahmen;
        // A second field that can hold the focus is needed to tell whether a jump moves it.
        auto* anderes = new QLineEdit(&rahmen);
        auto* tab = new VermeldungNavigatorView(&t.db(), &rahmen);
        auto* spalte = new QVBoxLayout(&rahmen);
        spalte->addWidget(anderes);
        spalte->addWidget(tab);
        rahmen.show();
        // hasFocus() is true only in the active window, so the window is activated and waited for
        // before any focus is checked.
        QApplication::setActiveWindow(&rahmen);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen));
        auto* liste = tab->findChild<QListWidget*>(QStringLiteral("vermeldungListe"));
        QCOMPARE(aktuelleId(*tab), neuer);

        anderes->setFocus();
        // An unknown id changes neither the selection nor the focus. Taking the focus here would
        // interrupt whoever is typing elsewhere.
        tab->aufVermeldungSpringen(4711);
        QCOMPARE(aktuelleId(*tab), neuer);
        QVERIFY(anderes->hasFocus());
        tab->aufVermeldungSpringen(aelter);
        QCOMPARE(aktuelleId(*tab), aelter);
        QVERIFY(liste->hasFocus());

        // The edited announcement stays selected though it stays in place.
        DialogAntworten antworten;
        antworten.dann(ausfuellen(QStringLiteral("Alt geändert"), QStringLiteral("alt")));
        knopf(tab, QStringLiteral("Bearbeiten"))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Vermeldung bearbeiten")});
        QCOMPARE(aktuelleId(*tab), aelter);
        // Row 1 still belongs to the older announcement: a new title does not change the date of
        // creation, by which the list is sorted.
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Alt geändert"));

        // Deleting asks; No keeps everything.
        knopf(tab, QStringLiteral("Löschen"))->click();
        // No answer was queued, so the question was closed with No by default, and both rows
        // remain.
        QCOMPARE(antworten.gesehen.last().titel, QStringLiteral("Vermeldung löschen"));
        QCOMPARE(antworten.gesehen.last().text, QStringLiteral("Diese Vermeldung wirklich löschen?"));
        QCOMPARE(liste->count(), 2);
        antworten.dann([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
        knopf(tab, QStringLiteral("Löschen"))->click();
        QCOMPARE(liste->count(), 1);
        // The deleted row was current, so the selection moves on to the one that is left.
        QCOMPARE(aktuelleId(*tab), neuer);

        antworten.dann([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
        knopf(tab, QStringLiteral("Löschen"))->click();
        QCOMPARE(liste->count(), 0);
        // The preview updates with a delay, so the test waits for the label. The info line is
        // cleared along with it.
        QTRY_COMPARE(bildLabel(tab->vorschauWidget())->text(), QStringLiteral("Keine Vermeldung gewählt"));
        QVERIFY(info(tab->vorschauWidget()).isEmpty());
    }

    void bearbeitenTasteWirktSofort()
    {
        TestDatenbank t;
        GESCHRIEBEN(t->vermeldungErstellen(QStringLiteral("A"), QStringLiteral("a")));
        VermeldungNavigatorView tab(&t.db());
        const QString knopfText = knopf(&tab, QStringLiteral("Bearbeiten"))->text();
        QCOMPARE(knopfText, QStringLiteral("Bearbeiten... (F2)"));
        // The key is stored while the tab is already open, and no reload follows.
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("eintrag_bearbeiten"), QStringLiteral("F3")));
        DialogAntworten antworten;
        // The old key has to stop working, not just the new one start. The assignment is therefore
        // looked up when a key is pressed.
        QTest::keyClick(&tab, Qt::Key_F2);
        QVERIFY(antworten.gesehen.isEmpty());
        QTest::keyClick(&tab, Qt::Key_F3);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Vermeldung bearbeiten")});
        // The key in the button's label is not renewed by the change; it still names F2 here.
        QCOMPARE(knopf(&tab, QStringLiteral("Bearbeiten"))->text(), knopfText);
    }
};

// Written out in place of QTEST_MAIN because the font has to be set between the creation of the
// application and the first test. The number of failed tests becomes the exit code, so zero means
// success.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(familie));
    TstVermeldungen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vermeldungen.moc"
