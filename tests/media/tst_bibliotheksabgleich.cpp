#include "media/bibliotheksabgleich.h"
#include "support/pruefdateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Pruefdateien;

class TstBibliotheksAbgleich : public QObject
{
    Q_OBJECT

private slots:
    void ohneQuellen()
    {
        TestDatenbank t;
        QTemporaryDir ordner;
        QVERIFY(schreiben(ordner.filePath(QStringLiteral("bild.jpg")), 1));
        const BibliotheksQuelle inaktiv{1, ordner.path(), false};
        const BibliotheksQuelle leer{2, QStringLiteral("  "), true};
        for (const QList<BibliotheksQuelle>& quellen :
             {QList<BibliotheksQuelle>(), QList<BibliotheksQuelle>{inaktiv, leer}}) {
            const AbgleichBefund b = BibliotheksAbgleich::pruefen(&t.db(), quellen);
            QVERIFY(b.neueDateien.isEmpty());
            QVERIFY(b.fehlendeDateien.isEmpty());
            QVERIFY(b.nichtErreichbar.isEmpty());
        }
        QVERIFY(BibliotheksAbgleich::pruefen(nullptr, {{1, ordner.path(), true}}).neueDateien.isEmpty());
    }

    // New are the supported, visible files no entry has as its exact path;
    // vanished are entries below an active folder whose file is gone, also
    // when their check is switched off.
    void neueUndFehlende()
    {
        TestDatenbank t;
        QTemporaryDir a;
        QTemporaryDir inaktiv;
        const QString bekannt = a.filePath(QStringLiteral("bekannt.jpg"));
        QVERIFY(schreiben(bekannt, 1));
        einfuegen(t, Medientyp::Standbild, QStringLiteral("Bekannt"), bekannt);
        QVERIFY(schreiben(a.filePath(QStringLiteral("neu.mp4")), 1));
        QVERIFY(schreiben(a.filePath(QStringLiteral("unter/neu.PDF")), 1));
        QVERIFY(schreiben(a.filePath(QStringLiteral("notiz.txt")), 1));
        QVERIFY(schreiben(a.filePath(QStringLiteral(".versteckt.jpg")), 1));
        QVERIFY(schreiben(inaktiv.filePath(QStringLiteral("drin.jpg")), 1));
        // Only the exact stored text counts: another letter case is new.
        const QString anders = a.filePath(QStringLiteral("Gross.jpg"));
        QVERIFY(schreiben(anders, 1));
        einfuegen(t, Medientyp::Standbild, QStringLiteral("Anders"), a.filePath(QStringLiteral("GROSS.JPG")));

        const int weg = einfuegen(t, Medientyp::Audio, QStringLiteral("Weg"), a.filePath(QStringLiteral("weg.mp3")));
        const int wegIgnoriert =
            einfuegen(t, Medientyp::Audio, QStringLiteral("Ignoriert"), a.filePath(QStringLiteral("x/weg2.mp3")));
        QVERIFY(t->medienobjektPruefungIgnorierenSetzen(wegIgnoriert, true));
        einfuegen(t, Medientyp::Audio, QStringLiteral("Draussen"), QStringLiteral("/gibt/es/nicht.mp3"));
        einfuegen(t, Medientyp::Audio, QStringLiteral("Inaktiv"), inaktiv.filePath(QStringLiteral("weg.mp3")));

        // The folder is listed twice, once with a trailing "/": files and
        // vanished entries still come once.
        const AbgleichBefund b = BibliotheksAbgleich::pruefen(
            &t.db(), {{1, a.path(), true}, {2, a.path() + QLatin1Char('/'), true}, {3, inaktiv.path(), false}});
        QStringList neu = b.neueDateien;
        neu.sort();
        QCOMPARE(neu, (QStringList{anders, a.filePath(QStringLiteral("neu.mp4")),
                                   a.filePath(QStringLiteral("unter/neu.PDF"))}));
        QVERIFY(b.nichtErreichbar.isEmpty());
        // The entry stored as "GROSS.JPG" is gone too where letter case counts.
        QCOMPARE(b.fehlendeDateien.size(), 3);
        QCOMPARE(b.fehlendeDateien[0].medienobjektId, wegIgnoriert);
        QCOMPARE(b.fehlendeDateien[1].medienobjektId, weg);
        QCOMPARE(b.fehlendeDateien[1].titel, QStringLiteral("Weg"));
        QCOMPARE(b.fehlendeDateien[1].dateipfad, a.filePath(QStringLiteral("weg.mp3")));
        QCOMPARE(b.fehlendeDateien[2].titel, QStringLiteral("Anders"));
    }

    // A file known only to a playlist is catalogued all the same: the exact
    // path look-up finds it, so it is not offered again.
    void nurFuerPlaylistBekannt()
    {
        TestDatenbank t;
        QTemporaryDir a;
        const QString datei = a.filePath(QStringLiteral("playlist.png"));
        QVERIFY(schreiben(datei, 1));
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.titel = QStringLiteral("Nur Playlist");
        o.dateipfad = datei;
        o.playlistTemporaer = true;
        const int id = t->medienobjektEinfuegen(o);
        QVERIFY(id > 0);
        QCOMPARE(t->medienobjektIdAnhandPfad(datei), id);
        QVERIFY(t->medienobjekteLaden().isEmpty());
        QVERIFY(BibliotheksAbgleich::pruefen(&t.db(), {{1, a.path(), true}}).neueDateien.isEmpty());
    }

    // One unreachable folder stops the vanished test for all, while the new
    // files of the reachable ones are still found.
    void nichtErreichbar()
    {
        TestDatenbank t;
        QTemporaryDir a;
        QVERIFY(schreiben(a.filePath(QStringLiteral("neu.png")), 1));
        einfuegen(t, Medientyp::Standbild, QStringLiteral("Weg"), a.filePath(QStringLiteral("weg.png")));
        const QString fehlt = a.filePath(QStringLiteral("kein_ordner"));
        const AbgleichBefund b = BibliotheksAbgleich::pruefen(&t.db(), {{1, a.path(), true}, {2, fehlt, true},
                                                                         {3, a.filePath(QStringLiteral("aus")), false}});
        QCOMPARE(b.nichtErreichbar, QStringList{fehlt});
        QCOMPARE(b.neueDateien, QStringList{a.filePath(QStringLiteral("neu.png"))});
        QVERIFY(b.fehlendeDateien.isEmpty());
    }

    // A folder stored with a trailing "/" holds the entries below it, and
    // an entry whose stored path is not in clean form still lies inside.
    void ordnerMitSchraegstrich()
    {
        TestDatenbank t;
        QTemporaryDir a;
        const int weg = einfuegen(t, Medientyp::Standbild, QStringLiteral("Weg"),
                                  a.path() + QStringLiteral("//unter/./weg.png"));
        einfuegen(t, Medientyp::Standbild, QStringLiteral("Nachbar"), a.path() + QStringLiteral("x/weg.png"));
        const AbgleichBefund b = BibliotheksAbgleich::pruefen(&t.db(), {{1, a.path() + QLatin1Char('/'), true}});
        QCOMPARE(b.fehlendeDateien.size(), 1);
        QCOMPARE(b.fehlendeDateien[0].medienobjektId, weg);
    }
};

QTEST_GUILESS_MAIN(TstBibliotheksAbgleich)
#include "tst_bibliotheksabgleich.moc"
