// Clips of every size a decoder gives, and a phone's turned clip, on the
// projector: the output window's pixels hold the clip's four coloured
// fields where a bare GStreamer pipeline puts them. Qt 6.4 lays out its
// own frames of some sizes unlike GStreamer (odd heights); the frames
// that reach the window are read from GStreamer's layout of each picture.
#include "app/programmstart.h"
#include "output/displaywindow.h"
#include "output/videobildflaeche.h"
#include "output/videovorschaubild.h"

#include "anzeigetestmittel.h"
#include "farbfeldclips.h"
#include "support/testclips.h"

#include <QList>
#include <QMetaObject>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

using namespace Anzeigetest;
using namespace Farbfeldclips;

namespace {

QHash<QString, Clipart> arten()
{
    QHash<QString, Clipart> a;
    const auto art = [&](const QString& name, const Clipart& c) { a.insert(name, c); };
    using namespace Kodiernamen;
    // Every size a decoder gives: odd widths and heights, of heights 1 and
    // 3 modulo 4 (Qt lays out frames of the two unlike GStreamer), in
    // 4:2:0, 4:2:2 and 10 bit, as far as ffmpeg encodes them.
    const QString vp8 = QStringLiteral("libvpx"), mpeg4 = QStringLiteral("mpeg4");
    const QString i420 = QStringLiteral("yuv420p"), i422 = QStringLiteral("yuv422p"),
                  i420zehn = QStringLiteral("yuv420p10le");
    const QSize fhdUngerade(1921, 1081), fhdHoch(1920, 1081), klein(641, 363);
    art(QStringLiteral("VP9 1921 x 1081"), k(vp9, i420, bt709, tv, fhdUngerade, {}, 0, webm));
    art(QStringLiteral("VP9 1920 x 1081"), k(vp9, i420, bt709, tv, fhdHoch, {}, 0, webm));
    art(QStringLiteral("VP9 641 x 363"), k(vp9, i420, bt709, tv, klein, {}, 0, webm));
    art(QStringLiteral("VP9 4:2:2 641 x 363"), k(vp9, i422, bt709, tv, klein, {}, 0, webm));
    art(QStringLiteral("VP9 10 bit 1921 x 1081"), k(vp9, i420zehn, bt709, tv, fhdUngerade, {}, 0, webm));
    art(QStringLiteral("VP9 10 bit 641 x 363"), k(vp9, i420zehn, bt709, tv, klein, {}, 0, webm));
    art(QStringLiteral("VP8 1921 x 1081"), k(vp8, i420, bt601, tv, fhdUngerade, {}, 0, webm));
    art(QStringLiteral("VP8 641 x 363"), k(vp8, i420, bt601, tv, klein, {}, 0, webm));
    art(QStringLiteral("MPEG-4 1281 x 721"), k(mpeg4, i420, bt601, tv, QSize(1281, 721)));
    art(QStringLiteral("MPEG-4 641 x 363"), k(mpeg4, i420, bt601, tv, klein));
    art(QStringLiteral("H.264 4:2:2 640 x 363"), k(x264, i422, bt709, tv, QSize(640, 363)));
    art(QStringLiteral("H.264 4:2:2 10 bit 640 x 363"), k(x264, QStringLiteral("yuv422p10le"), bt709, tv, QSize(640, 363)));
    art(QStringLiteral("H.264 4:2:0 640 x 362"), k(x264, i420, bt709, tv, QSize(640, 362)));
    art(QStringLiteral("HEVC 4:4:4 641 x 363"), k(x265, QStringLiteral("yuv444p"), bt709, tv, klein));
    art(QStringLiteral("HEVC 10 bit 640 x 362"), k(x265, i420zehn, bt709, tv, QSize(640, 362)));
    art(QStringLiteral("phone portrait, turned 90"), k(x264, i420, bt709, tv, QSize(640, 360), {}, 90, mp4));
    return a;
}

} // namespace

class TstVideobildgroessen : public QObject
{
    Q_OBJECT

    Clipvorrat vorrat{arten()};

private slots:
    void initTestCase() { vorratPruefen(vorrat); }

    void aufDemProjektor_data()
    {
        QTest::addColumn<QString>("art");
        QStringList namen = vorrat.arten().keys();
        std::sort(namen.begin(), namen.end());
        for (const QString& name : namen)
            QTest::newRow(qPrintable(name)) << name;
    }
    void aufDemProjektor()
    {
        QFETCH(QString, art);
        aufDemProjektorPruefen(vorrat, art, bildschirm(bedienplatz));
    }

    // A phone's clip turned by its stream is upright from the first frame
    // the output shows, every time it starts: the turn travels with the
    // frame and does not wait for the file's facts read beside the player.
    // Decided by the pixels the surface draws of the first frame it gets.
    void hochkantVomErstenBildAn()
    {
        const QString art = QStringLiteral("phone portrait, turned 90");
        QString clip;
        QImage referenz;
        QVERIFY2(vorrat.clipUndReferenz(art, clip, referenz), qPrintable(art));
        QVERIFY(referenz.height() > referenz.width());
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        MediaObject v;
        v.medientyp = Medientyp::Video;
        v.dateipfad = clip;
        v.titel = art;
        // The window makes its surfaces once the media framework is set up.
        w.medienobjektAnzeigen(v, 0, Wiedergabeherkunft::Notfall);
        QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QWidget*>(QStringLiteral("videoFlaeche")), 20000);
        w.leeren();
        QStringList fehler;
        for (int start = 0; start < 50; ++start) {
            QImage erstes;
            QList<QMetaObject::Connection> verbindungen;
            const auto flaechenVerbinden = [&] {
                for (Videobildflaeche* f : w.findChildren<Videobildflaeche*>()) {
                    verbindungen << connect(f->videoSink(), &QVideoSink::videoFrameChanged, f,
                                            [f, &erstes](const QVideoFrame& rahmen) {
                                                // What the surface draws of this frame with what it
                                                // knows of the stream when the frame arrives.
                                                if (!erstes.isNull() || !rahmen.isValid())
                                                    return;
                                                const Bilddarstellung d = f->darstellung();
                                                erstes = videobildDarstellen(rahmen, videobildAnzeigegroesse(rahmen, d), d);
                                            });
                }
            };
            // Frames reach the surface in later turns of the event loop.
            w.medienobjektAnzeigen(v, 0, Wiedergabeherkunft::Notfall);
            flaechenVerbinden();
            QVERIFY(!verbindungen.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!erstes.isNull(), 20000);
            for (const QMetaObject::Connection& c : verbindungen)
                disconnect(c);
            const QRect kasten = bildkasten(erstes);
            if (kasten.isEmpty() || kasten.height() <= kasten.width()) {
                fehler << QStringLiteral("Start %1: Bild %2x%3").arg(start).arg(kasten.width()).arg(kasten.height());
            } else {
                for (const QString& f : felderPruefen(erstes, kasten, referenz))
                    fehler << QStringLiteral("Start %1 %2").arg(start).arg(f);
            }
            w.leeren();
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fehler: %2").arg(fehler.size()).arg(fehler.join(QStringLiteral("; ")))));
    }

};

// An explicit main: the projector of the program's own set-up.
int main(int argc, char** argv)
{
    return wieDasProgrammAusfuehren<TstVideobildgroessen>(argc, argv, QSize(1280, 720));
}

#include "tst_videobildgroessen.moc"
