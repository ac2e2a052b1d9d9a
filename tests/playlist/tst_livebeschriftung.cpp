// The panel's caption names what the audience sees on the projector, at
// every step of a playlist that takes up a video: the entry before it while
// the video waits for its first frame (the projector keeps that picture),
// the video once its frame is there, the background when the video fails,
// nothing after the list ended or the picture was cleared. The black screen
// only hides what is live: the caption keeps naming it. Each row runs the
// engine, the real output window and the panel together.

#include "ablaufhilfe.h"
#include "output/videoablauf.h"
#include "playlist/eintragsname.h"
#include "pulttestmittel.h"
#include "support/testclips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoWidget>

using namespace Wiedergabetest;

namespace {

const QString nichts = QStringLiteral("(nichts aktiv)");

// The panel with the output window shown, as on a live projector.
struct Livepult : Pult
{
    Livepult()
    {
        u.anzeige.resize(640, 360);
        u.anzeige.show();
    }

    Videoablauf* ablauf() const { return u.anzeige.findChild<Videoablauf*>(QStringLiteral("videoAblauf")); }
    bool standbildSichtbar() const
    {
        return !u.anzeige.findChild<QLabel*>(QStringLiteral("videoStandbild"))->isHidden();
    }
    bool videoSichtbar() const
    {
        const auto flaechen =
                u.anzeige.findChild<QWidget*>(QStringLiteral("videoSeite"))->findChildren<QVideoWidget*>();
        for (const QVideoWidget* f : flaechen) {
            if (!f->isHidden())
                return true;
        }
        return false;
    }

    // The caption as it stands once the panel has taken up what it was
    // told, without letting anything else of the window happen meanwhile
    // (a waiting video stays waiting).
    QString beschriftungJetzt()
    {
        QCoreApplication::sendPostedEvents(&panel, QEvent::MetaCall);
        return text("aktuellLabel");
    }
    QString name(int index) { return Eintragsname::name(&u.t.db(), u.controller.eintragBeiPosition(index)); }
};

} // namespace

class TstLivebeschriftung : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    QHash<QString, QString> clips;

private slots:
    void initTestCase()
    {
        // One plain clip, and one as a phone writes it: upright by its
        // display matrix, in portrait, with sound.
        Testclips::Klipp einfach;
        einfach.sekunden = 1.0;
        Testclips::Klipp handy;
        handy.breite = 320;
        handy.hoehe = 180;
        handy.drehung = 90;
        handy.ton = QStringLiteral("aac");
        handy.sekunden = 1.0;
        const QString einfachPfad = ordner.filePath(QStringLiteral("clip.mp4"));
        const QString handyPfad = ordner.filePath(QStringLiteral("handy.mp4"));
        if (!Testclips::schreiben(einfachPfad, einfach) || !Testclips::schreiben(handyPfad, handy))
            QSKIP("ffmpeg mit libx264 und aac fehlt");
        const QString kaputtPfad = ordner.filePath(QStringLiteral("kaputt.mp4"));
        QFile kaputt(kaputtPfad);
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write(QByteArray(8192, '\x11'));
        kaputt.close();
        // A phone's clip copied off before its end: its index is missing.
        const QString abgebrochenPfad = ordner.filePath(QStringLiteral("handy-abgebrochen.mp4"));
        QVERIFY(QFile::copy(handyPfad, abgebrochenPfad));
        QVERIFY(Testclips::kuerzen(abgebrochenPfad, 0.5));
        clips = {{QStringLiteral("clip"), einfachPfad},
                 {QStringLiteral("handy"), handyPfad},
                 {QStringLiteral("kaputt"), kaputtPfad},
                 {QStringLiteral("abgebrochen"), abgebrochenPfad}};
    }

    // Rows: what the projector shows before (a picture, a document page, a
    // song slide, or the standard state) × what happens around the video.
    // The list is [before, video, after]; "after" is a picture or a second
    // video. Steps and the caption expected after each: "vorher", "video",
    // "danach" name those entries, "nichts" is "(nichts aktiv)".
    void beschriftungFolgtDemProjektor_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("erwartet");

        struct Ablauf
        {
            const char* name;
            const char* video;
            const char* danach;
            bool automatisch;
            QStringList schritte;
            QStringList erwartet;
        };
        const QList<Ablauf> ablaeufe{
                {"wartet, dann erstes Bild", "clip", "bild", false, {"vorher", "video", "erstbild"},
                 {"vorher", "vorher", "video"}},
                {"Handyclip wartet, dann erstes Bild", "handy", "bild", false, {"vorher", "video", "erstbild"},
                 {"vorher", "vorher", "video"}},
                {"scheitert", "kaputt", "bild", false, {"vorher", "video", "scheitern"},
                 {"vorher", "vorher", "nichts"}},
                {"abgebrochener Handyclip scheitert", "abgebrochen", "bild", false, {"vorher", "video", "scheitern"},
                 {"vorher", "vorher", "nichts"}},
                {"scheitert, automatisch weiter", "kaputt", "bild", true, {"vorher", "video", "scheitern"},
                 {"vorher", "vorher", "danach"}},
                {"Handyclip beendet die Playlist", "handy", "", true, {"vorher", "video", "erstbild", "ende"},
                 {"vorher", "vorher", "video", "nichts"}},
                {"Black Screen während des Wartens", "clip", "bild", false,
                 {"vorher", "video", "schwarz", "schwarz", "erstbild"}, {"vorher", "vorher", "vorher", "vorher", "video"}},
                {"Black Screen über dem Video", "clip", "bild", false, {"vorher", "video", "erstbild", "schwarz", "schwarz"},
                 {"vorher", "vorher", "video", "video", "video"}},
                {"weiter während des Wartens", "clip", "bild", false, {"vorher", "video", "weiter"},
                 {"vorher", "vorher", "danach"}},
                {"weiter während des Wartens zum nächsten Video", "handy", "clip", false,
                 {"vorher", "video", "weiter", "erstbild"}, {"vorher", "vorher", "vorher", "danach"}},
                {"Bild geleert während des Wartens", "clip", "bild", false, {"vorher", "video", "leeren"},
                 {"vorher", "vorher", "nichts"}},
        };
        for (const char* vorher : {"bild", "pdf", "lied", "nichts"}) {
            for (const Ablauf& a : ablaeufe) {
                QTest::addRow("%s: %s", vorher, a.name)
                        << QString::fromLatin1(vorher) << QString::fromLatin1(a.video)
                        << QString::fromLatin1(a.danach) << a.automatisch << a.schritte << a.erwartet;
            }
        }
    }

    void beschriftungFolgtDemProjektor()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, video);
        QFETCH(QString, danach);
        QFETCH(bool, automatisch);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, erwartet);
        Livepult p;
        Umgebung& u = p.u;
        QVERIFY(QTest::qWaitForWindowExposed(&u.anzeige));

        if (vorher == QLatin1String("pdf")) {
            const QString pdf = u.datei(QStringLiteral("Ablauf.pdf"));
            QVERIFY(pdfSchreiben(pdf, 2));
            u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("Ablauf"), pdf));
        } else if (vorher == QLatin1String("lied")) {
            const int lied = u.virtuell(Medientyp::Liedtext, QStringLiteral("Lied"));
            QVERIFY(liedauswahlFuellen(u, u.t->medienobjektLaden(lied).liedauswahlId,
                                       {QStringLiteral("Strophe 1\nLobe den Herren")})
                    > 0);
            u.eintrag(lied);
        } else {
            // Also for the standard state: the row is there, never started.
            u.eintrag(u.bild(QStringLiteral("Begrüßung"), Qt::red));
        }
        u.eintrag(u.medium(Medientyp::Video, QStringLiteral("Clip"), clips.value(video)));
        if (danach == QLatin1String("bild"))
            u.eintrag(u.bild(QStringLiteral("Segen"), Qt::green));
        else if (!danach.isEmpty())
            u.eintrag(u.medium(Medientyp::Video, QStringLiteral("Zweiter Clip"), clips.value(danach)));
        u.laden();
        u.schalter(automatisch, false);
        Videoablauf* ablauf = p.ablauf();
        QVERIFY(ablauf);

        // The caption read the moment the failure is told: by then the
        // projector shows what the failure left there.
        QStringList beimFehlschlag;
        connect(&u.anzeige, &DisplayWindow::wiedergabeFehlgeschlagen, this,
                [&] { beimFehlschlag << p.beschriftungJetzt(); });
        // The first frame is an event of its own: a video asked for before
        // the media framework is set up comes later, the window never waits.
        QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);

        const auto namensliste = [&](const QString& wer) {
            if (wer == QLatin1String("vorher"))
                return vorher == QLatin1String("nichts") ? nichts : p.name(0);
            if (wer == QLatin1String("video"))
                return p.name(1);
            if (wer == QLatin1String("danach"))
                return p.name(2);
            return nichts;
        };

        for (int i = 0; i < schritte.size(); ++i) {
            const QString& schritt = schritte.at(i);
            const QString soll = namensliste(erwartet.at(i));
            // Whether the caption is read at once, with a video still
            // waiting for its first frame.
            bool sofort = false;
            if (schritt == QLatin1String("vorher")) {
                if (vorher != QLatin1String("nichts"))
                    u.controller.zuPositionSpringen(0);
            } else if (schritt == QLatin1String("video")) {
                // By "next" after the entry before (a document turns its
                // second page first), picked in the list after the
                // standard state.
                if (vorher == QLatin1String("pdf")) {
                    u.controller.weiter();
                    QCOMPARE(u.anzeige.dokumentSeiteAngezeigt(), 1);
                    QCOMPARE(p.beschriftungJetzt(), p.name(0));
                }
                if (vorher == QLatin1String("nichts"))
                    u.controller.zuPositionSpringen(1);
                else
                    u.controller.weiter();
                QCOMPARE(u.controller.aktuellePosition(), 1);
                sofort = true;
            } else if (schritt == QLatin1String("weiter")) {
                u.controller.weiter();
                QCOMPARE(u.controller.aktuellePosition(), 2);
                sofort = ablauf->wartet();
            } else if (schritt == QLatin1String("erstbild")) {
                QTRY_VERIFY_WITH_TIMEOUT(erstbild.count() > 0, 30000);
                QVERIFY(!ablauf->wartet());
                QVERIFY(p.videoSichtbar());
                QVERIFY(!p.standbildSichtbar());
            } else if (schritt == QLatin1String("scheitern")) {
                QTRY_COMPARE_WITH_TIMEOUT(beimFehlschlag.size(), 1, 30000);
                QCOMPARE(beimFehlschlag.at(0), soll);
                QVERIFY(!p.standbildSichtbar());
            } else if (schritt == QLatin1String("ende")) {
                QTRY_COMPARE_WITH_TIMEOUT(u.controller.zustand(), PlaybackController::Gestoppt, 30000);
            } else if (schritt == QLatin1String("schwarz")) {
                u.anzeige.blackScreenUmschalten();
                sofort = true;
            } else if (schritt == QLatin1String("leeren")) {
                // As the control window clears the picture.
                u.anzeige.standardzustandAnzeigen();
                u.controller.bildGeleert();
                sofort = true;
            } else {
                QFAIL(qPrintable(schritt));
            }
            if (sofort) {
                const bool wartete = ablauf->wartet();
                QCOMPARE(p.beschriftungJetzt(), soll);
                // Nothing of the window ran in between: a video that was
                // waiting still waits, its still in front.
                QCOMPARE(ablauf->wartet(), wartete);
                if (wartete && !u.anzeige.blackScreenAktiv())
                    QVERIFY(p.standbildSichtbar());
            } else {
                QTRY_COMPARE(p.beschriftungJetzt(), soll);
            }
            QCOMPARE(u.controller.eintragAufAusgabe().id < 0 ? nichts
                                                              : Eintragsname::name(&u.t.db(),
                                                                                   u.controller.eintragAufAusgabe()),
                     soll);
        }
        if (u.anzeige.blackScreenAktiv())
            u.anzeige.blackScreenUmschalten();
        u.controller.stoppen();
    }
};

QTEST_MAIN(TstLivebeschriftung)
#include "tst_livebeschriftung.moc"
