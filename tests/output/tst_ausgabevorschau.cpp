// The operator's preview shows what the projector shows, for every kind of
// slide and with every text option: the preview's pixels against the
// projector's own, scaled the same way.
#include "database/kalenderereignisinfo.h"
#include "database/liedabschnittanzeige.h"
#include "database/versanzeige.h"
#include "media/mediaobject.h"
#include "output/ausgabevorschau.h"
#include "output/displaywindow.h"

#include "anzeigetestmittel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace Anzeigetest;

namespace {

// The panel's preview frame.
const QSize vorschauRahmen(220, 165);

// The window's pixels as the platform holds them, drawn now.
QImage fensterbild(QWidget& fenster)
{
    fenster.repaint();
    return fenster.screen()->grabWindow(fenster.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void auffrischen()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The mean grey of the picture, read at every `schritt`-th pixel.
double helligkeit(const QImage& bild, int schritt = 1)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    int anzahl = 0;
    for (int y = 0; y < rgb.height(); y += schritt) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); x += schritt, ++anzahl)
            summe += qGray(zeile[x]);
    }
    return anzahl == 0 ? 0 : summe / anzahl;
}

// The mean difference of the two pictures per pixel and channel (0..255);
// pictures of another size differ completely.
double abweichung(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(zeile));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(zeile));
        for (int s = 0; s < x.width(); ++s)
            summe += qAbs(qRed(p[s]) - qRed(q[s])) + qAbs(qGreen(p[s]) - qGreen(q[s]))
                   + qAbs(qBlue(p[s]) - qBlue(q[s]));
    }
    return summe / (3.0 * x.width() * x.height());
}

// The projector's picture as small as the preview is: fitted into the
// frame, smoothly.
QImage verkleinert(const QImage& bild)
{
    return bild.scaled(bild.size().scaled(vorschauRahmen, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

// The same picture to the eye: as bright (text drawn small keeps its ink)
// and pixel by pixel close; small text drawn at another scale differs a
// little at its edges.
bool gleich(const QImage& ist, const QImage& soll)
{
    const double hell = helligkeit(soll);
    return abweichung(ist, soll) < 10 && qAbs(helligkeit(ist) - hell) <= 0.25 * hell + 1;
}

} // namespace

class TstAusgabevorschau : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // Shows one kind of slide; false when the test cannot make it here.
    bool zeigen(DisplayWindow& w, const QString& art)
    {
        if (art == QLatin1String("Bibelvers")) {
            VersAnzeige b;
            b.werkKuerzel = QStringLiteral("LU");
            b.buchname = QStringLiteral("Johannes");
            b.kapitel = 3;
            b.verse = {{16, QStringLiteral("Also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab,"), 3}};
            b.zusammenhaengend = true;
            w.versAnzeigen({b}, 0);
        } else if (art == QLatin1String("Liedabschnitt")) {
            LiedAbschnittAnzeige a;
            a.liedTitel = QStringLiteral("Großer Gott, wir loben dich");
            a.label = QStringLiteral("Strophe 1");
            a.text = QStringLiteral("Großer Gott, wir loben dich,\nHerr, wir preisen deine Stärke.");
            a.anzahl = 3;
            w.liedAnzeigen(a, 0);
        } else if (art == QLatin1String("Termin")) {
            w.kalenderSchriftEinstellungenSetzen(40, QStringLiteral("DejaVu Sans"));
            w.kalenderTextfarbeSetzen(Qt::white);
            KalenderEreignisInfo e;
            e.id = 1;
            e.titel = QStringLiteral("Gemeindeabend");
            e.startZeitpunkt = QDateTime(QDate(2026, 12, 6), QTime(18, 30));
            e.endeZeitpunkt = e.startZeitpunkt.addSecs(5400);
            e.ort = QStringLiteral("Gemeindehaus");
            e.beschreibung = QStringLiteral("Bitte Gesangbücher mitbringen");
            w.kalenderEventAnzeigen(e);
        } else if (art == QLatin1String("Vermeldung")) {
            w.vermeldungAnzeigen(QStringLiteral("Am Sonntag feiern wir Erntedank.\nBitte Gaben bis Samstag bringen."),
                                 0, QStringLiteral("Erntedank"));
        } else if (art == QLatin1String("Bild")) {
            const QString pfad = ordner.filePath(QStringLiteral("viertel.png"));
            if (!viertelbildSchreiben(pfad, QSize(640, 360), {Qt::red, Qt::green, Qt::blue, Qt::yellow}))
                return false;
            w.medienobjektAnzeigen(medienobjekt(Medientyp::Standbild, pfad), 0, Wiedergabeherkunft::Bibliothek);
        } else if (art == QLatin1String("PDF-Seite")) {
            const QString pfad = ordner.filePath(QStringLiteral("seiten.pdf"));
            if (!pdfSchreiben(pfad, {QColor(200, 40, 40), QColor(30, 60, 200)}))
                return false;
            w.medienobjektAnzeigen(medienobjekt(Medientyp::Dokument, pfad), 0, Wiedergabeherkunft::Bibliothek);
        } else if (art == QLatin1String("Videobild")) {
            const QString pfad = ordner.filePath(QStringLiteral("farbe.mp4"));
            if (!QFile::exists(pfad) && !farbclip(pfad, QStringLiteral("0xC83228"), 20, QStringLiteral("640x360")))
                return false;
            w.medienobjektAnzeigen(medienobjekt(Medientyp::Video, pfad), 0, Wiedergabeherkunft::Bibliothek);
        }
        return true;
    }

    void vorbereiten(DisplayWindow& w, const QString& art, bool schatten)
    {
        w.aufBildschirmAnzeigen(bildschirm(beamer));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), bildschirm(beamer)->size());
        w.uebergangseffektSetzen(QStringLiteral("kein"), QStringLiteral("links"), 0);
        w.bibeltextTextschattenSetzen(schatten);
        QVERIFY(zeigen(w, art));
        auffrischen();
        // Pictures, pages and frames arrive from their readers; the window
        // paints them on its own.
        QTRY_VERIFY2_WITH_TIMEOUT(helligkeit(w.screen()->grabWindow(w.winId()).toImage(), 8) > 2,
                                  "Der Projektor blieb schwarz.", 30000);
        auffrischen();
    }

private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    void gleichtDemProjektor_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("schatten");
        for (const char* art : {"Bibelvers", "Liedabschnitt", "Termin", "Vermeldung", "Bild", "PDF-Seite", "Videobild"}) {
            for (const bool schatten : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, Schatten %2").arg(QLatin1String(art),
                                                                            schatten ? QStringLiteral("an")
                                                                                     : QStringLiteral("aus"))))
                        << QString::fromLatin1(art) << schatten;
        }
    }

    // The picture the preview shows, against the projector's own pixels
    // scaled as the preview scales: taken on the spot, and made off the
    // GUI thread as the control window asks for it, where several requests
    // before the event loop comes round give one picture.
    void gleichtDemProjektor()
    {
        QFETCH(QString, art);
        QFETCH(bool, schatten);
        DisplayWindow w;
        if (art == QLatin1String("Videobild") && !ffmpegVorhanden())
            QSKIP("Ohne ffmpeg kein Clip.");
        vorbereiten(w, art, schatten);
        if (QTest::currentTestFailed())
            return;
        const QImage soll = verkleinert(fensterbild(w));
        const QImage ist = w.vorschauBild(vorschauRahmen).toImage();
        const QString zahlen = QStringLiteral("Projektor %1, Vorschau %2, Abweichung %3")
                                       .arg(helligkeit(soll), 0, 'f', 1)
                                       .arg(helligkeit(ist), 0, 'f', 1)
                                       .arg(abweichung(ist, soll), 0, 'f', 1);
        QVERIFY2(gleich(ist, soll), qPrintable(zahlen));

        QSignalSpy fertig(&w, &DisplayWindow::vorschauBildFertig);
        for (int i = 0; i < 3; ++i)
            QVERIFY(w.vorschauAnfordern(vorschauRahmen));
        QTRY_COMPARE_WITH_TIMEOUT(fertig.size(), 1, 10000);
        const QImage gemacht = fertig.constFirst().constFirst().value<QImage>();
        QVERIFY2(gleich(gemacht, soll), qPrintable(QString::number(abweichung(gemacht, soll))));
        auffrischen();
        QCOMPARE(fertig.size(), 1);
        w.leeren();
    }

    // A hidden window asks for nothing; its picture is null.
    // The output's pixels are copied on the GUI thread into pictures the
    // preview keeps: one the scaling still holds is never written into,
    // one let go of is written into again, and no more than a few are kept.
    void behaeltKopierbilder()
    {
        Ausgabevorschau v([] { return QImage(); }, [] { return true; });
        const QSize gross(64, 36);
        QImage& erstes = v.puffer(gross, QImage::Format_RGB32);
        QCOMPARE(erstes.size(), gross);
        const uchar* ersterSpeicher = erstes.constBits();
        QImage gehalten = erstes;
        QImage& zweites = v.puffer(gross, QImage::Format_RGB32);
        QVERIFY(zweites.constBits() != ersterSpeicher);
        gehalten = QImage();
        QCOMPARE(v.puffer(gross, QImage::Format_RGB32).constBits(), ersterSpeicher);

        // All held: one for this time only, kept pictures stay at most as many.
        QList<QImage> alle;
        for (std::size_t i = 0; i < Ausgabevorschau::pufferHoechstens + 2; ++i) {
            QImage& b = v.puffer(gross, QImage::Format_RGB32);
            QVERIFY(b.isDetached());
            for (const QImage& frueher : std::as_const(alle))
                QVERIFY(b.constBits() != frueher.constBits());
            alle << b;
        }
        // Another size or format: a fresh picture of it.
        QCOMPARE(v.puffer(QSize(32, 18), QImage::Format_RGB32).size(), QSize(32, 18));
        QCOMPARE(v.puffer(gross, QImage::Format_ARGB32_Premultiplied).format(), QImage::Format_ARGB32_Premultiplied);
    }

    // A 4K projector's picture for the preview: the GUI thread copies
    // about twice the rows the preview shows, not all of the projector's,
    // and the preview still has the whole picture's shape and looks.
    void nurGebrauchteZeilenKopiert()
    {
        QImage projektor(3840, 2160, QImage::Format_RGB32);
        for (int y = 0; y < projektor.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(projektor.scanLine(y));
            for (int x = 0; x < projektor.width(); ++x)
                zeile[x] = qRgb(x * 255 / projektor.width(), y * 255 / projektor.height(), (x / 480 + y / 270) % 2 ? 200 : 40);
        }
        int kopiert = 0;
        Ausgabevorschau* v = nullptr;
        Ausgabevorschau vorschau(
                [&] {
                    // As the output window copies its pixels.
                    const int schritt = v->zeilenschritt(projektor.size());
                    QImage& ziel = v->puffer(projektor.size(), projektor.format());
                    kopiert = ziel.height();
                    for (int y = 0; y < ziel.height(); ++y)
                        std::memcpy(ziel.scanLine(y),
                                    projektor.constScanLine(std::min(y * schritt + schritt / 2, projektor.height() - 1)),
                                    size_t(projektor.bytesPerLine()));
                    return ziel;
                },
                [] { return true; });
        v = &vorschau;
        QSignalSpy fertig(&vorschau, &Ausgabevorschau::bildFertig);
        vorschau.anfordern(vorschauRahmen);
        QTRY_VERIFY_WITH_TIMEOUT(!fertig.isEmpty(), 30000);
        const QImage ist = fertig.constLast().at(0).value<QImage>();
        const QImage soll = verkleinert(projektor);
        QCOMPARE(ist.size(), soll.size());
        QVERIFY2(kopiert < 3 * soll.height(), qPrintable(QStringLiteral("%1 Zeilen kopiert").arg(kopiert)));
        QVERIFY2(gleich(ist, soll), qPrintable(QString::number(abweichung(ist, soll))));
    }

    // The kept pictures written again and again: each preview is the
    // projector's picture of its moment, never an earlier one's.
    void wechselndeBilder()
    {
        DisplayWindow w;
        vorbereiten(w, QStringLiteral("Vermeldung"), false);
        QSignalSpy fertig(&w, &DisplayWindow::vorschauBildFertig);
        for (int runde = 0; runde < 4; ++runde) {
            QVERIFY(zeigen(w, runde % 2 ? QStringLiteral("Liedabschnitt") : QStringLiteral("Vermeldung")));
            auffrischen();
            const QImage soll = verkleinert(fensterbild(w));
            fertig.clear();
            QVERIFY(w.vorschauAnfordern(vorschauRahmen));
            QTRY_VERIFY_WITH_TIMEOUT(!fertig.isEmpty(), 30000);
            const QImage ist = fertig.constLast().at(0).value<QImage>();
            QVERIFY2(gleich(ist, soll), qPrintable(QStringLiteral("Runde %1").arg(runde)));
        }
    }

    void verborgenKeinBild()
    {
        DisplayWindow w;
        QVERIFY(!w.vorschauAnfordern(vorschauRahmen));
        QVERIFY(w.vorschauBild(vorschauRahmen).isNull());
    }
};

int main(int argc, char** argv)
{
    return wieDasProgrammAusfuehren<TstAusgabevorschau>(argc, argv, QSize(1920, 1080));
}

#include "tst_ausgabevorschau.moc"
