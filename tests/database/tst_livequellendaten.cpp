#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QTest>

// Live-source rows: what is stored and read back, the order of the list,
// missing rows, failed statements and what goes with a deleted source.

namespace {

LiveQuelleInfo quelle(const QString& name, const QString& geraet = QStringLiteral("/dev/video0"),
                      const QString& beschreibung = QString(), bool ton = false)
{
    LiveQuelleInfo q;
    q.name = name;
    q.geraeteId = geraet;
    q.geraeteBeschreibung = beschreibung;
    q.tonAktiv = ton;
    return q;
}

// A playlist holding the source as an entry, the way the playlist tab stores it.
int inPlaylist(Database& db, int quellenId, const QString& playlistName)
{
    MediaObject obj;
    obj.medientyp = Medientyp::LiveQuelle;
    obj.titel = QStringLiteral("Kamera");
    obj.livequelleId = quellenId;
    const int objektId = db.medienobjektEinfuegen(obj);
    const int playlist = db.playlistErstellen(playlistName);
    GESCHRIEBEN(db.playlistEintragHinzufuegen(playlist, objektId));
    return playlist;
}

} // namespace

class TstLivequellendaten : public QObject
{
    Q_OBJECT

private slots:
    // Upper case before lower case, umlauts after both; equal names both stay.
    void listeInSqliteTextfolge()
    {
        TestDatenbank t;
        for (const char* name : {"Ölberg", "anna", "Zeta", "anna"})
            QVERIFY(t->livequelleErstellen(quelle(QString::fromUtf8(name))) > 0);
        QString fehler;
        QStringList namen;
        for (const LiveQuelleInfo& q : t->livequellenLaden(&fehler))
            namen << q.name;
        QVERIFY(fehler.isEmpty());
        QCOMPARE(namen, (QStringList{QStringLiteral("Zeta"), QStringLiteral("anna"), QStringLiteral("anna"),
                                     QStringLiteral("Ölberg")}));
    }

    // A device without a description (a null text) is stored with the
    // column's empty text instead of failing on NOT NULL.
    void ohneBeschreibung()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        QString fehler;
        const int id = t->livequelleErstellen(quelle(QStringLiteral("Kanzel"), QStringLiteral("g"), QString()), &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        QCOMPARE(s.wert(QStringLiteral("SELECT quote(geraete_beschreibung) FROM livequelle WHERE id = %1").arg(id))
                         .toString(),
                 QStringLiteral("''"));
        LiveQuelleInfo q = t->livequelleLaden(id);
        QVERIFY(q.geraeteBeschreibung.isEmpty());
        q.geraeteBeschreibung = QString();
        QVERIFY(t->livequelleAktualisieren(q, &fehler));
    }

    void rundreise_data()
    {
        QTest::addColumn<bool>("ton");
        QTest::addColumn<int>("gespeichert");
        QTest::newRow("Ton aus") << false << 0;
        QTest::newRow("Ton an") << true << 1;
    }
    void rundreise()
    {
        QFETCH(bool, ton);
        QFETCH(int, gespeichert);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        LiveQuelleInfo neu = quelle(QStringLiteral("Kanzel"), QStringLiteral("usb-0000:00:14.0-1"),
                                    QStringLiteral("HD Webcam — C920"), ton);
        neu.id = 4711; // ignored on creation
        const int id = t->livequelleErstellen(neu);
        QVERIFY(id > 0);
        QVERIFY(id != 4711);
        QCOMPARE(s.wert(QStringLiteral("SELECT ton_aktiv FROM livequelle WHERE id = %1").arg(id)).toInt(),
                 gespeichert);

        LiveQuelleInfo gelesen = t->livequelleLaden(id);
        QCOMPARE(gelesen.id, id);
        QCOMPARE(gelesen.name, neu.name);
        QCOMPARE(gelesen.geraeteId, neu.geraeteId);
        QCOMPARE(gelesen.geraeteBeschreibung, neu.geraeteBeschreibung);
        QCOMPARE(gelesen.tonAktiv, ton);

        // The switch flips on update, and so do the texts.
        gelesen.tonAktiv = !ton;
        gelesen.name = QStringLiteral("Altar");
        gelesen.geraeteId = QStringLiteral("'; DROP TABLE livequelle; --");
        QVERIFY(t->livequelleAktualisieren(gelesen));
        QCOMPARE(s.wert(QStringLiteral("SELECT ton_aktiv FROM livequelle WHERE id = %1").arg(id)).toInt(),
                 1 - gespeichert);
        const LiveQuelleInfo wieder = t->livequelleLaden(id);
        QCOMPARE(wieder.name, QStringLiteral("Altar"));
        QCOMPARE(wieder.geraeteId, gelesen.geraeteId);
        QCOMPARE(wieder.tonAktiv, !ton);
    }

    // A missing row is no failure: loading gives id -1 without an error
    // text, updating and deleting it succeed and change nothing.
    void fehlendeZeile()
    {
        TestDatenbank t;
        const int id = t->livequelleErstellen(quelle(QStringLiteral("Kanzel")));
        QString fehler;
        const LiveQuelleInfo keine = t->livequelleLaden(id + 1, &fehler);
        QCOMPARE(keine.id, -1);
        QVERIFY(keine.name.isEmpty());
        QVERIFY(fehler.isEmpty());

        LiveQuelleInfo fremd = quelle(QStringLiteral("Fremd"));
        fremd.id = id + 1;
        QVERIFY(t->livequelleAktualisieren(fremd, &fehler));
        QVERIFY(t->livequelleLoeschen(id + 1, &fehler));
        QVERIFY(fehler.isEmpty());
        QCOMPARE(t->livequellenLaden().size(), 1);
        QCOMPARE(t->livequelleLaden(id).name, QStringLiteral("Kanzel"));
    }

    // Without the table every operation fails with the driver's text.
    void fehlgeschlageneAnweisung()
    {
        TestDatenbank t;
        const int id = t->livequelleErstellen(quelle(QStringLiteral("Kanzel")));
        {
            SqlSonde s(t.pfad());
            s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF"));
            s.ausfuehren(QStringLiteral("DROP TABLE livequelle"));
        }
        QString fehler;
        QVERIFY(t->livequellenLaden(&fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->livequelleLaden(id, &fehler).id, -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->livequelleErstellen(quelle(QStringLiteral("Neu")), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QVERIFY(!t->livequelleLoeschen(id, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // The source's media objects and their entries in every playlist go
    // with it; another source's entries stay.
    void loeschenNimmtPlaylistEintraegeMit()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int kanzel = t->livequelleErstellen(quelle(QStringLiteral("Kanzel")));
        const int altar = t->livequelleErstellen(quelle(QStringLiteral("Altar")));
        const int morgens = inPlaylist(t.db(), kanzel, QStringLiteral("Morgens"));
        const int abends = inPlaylist(t.db(), kanzel, QStringLiteral("Abends"));
        inPlaylist(t.db(), altar, QStringLiteral("Altar"));
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM playlist_eintrag")).toInt(), 3);

        QString fehler;
        QVERIFY(t->livequelleLoeschen(kanzel, &fehler));
        QVERIFY(fehler.isEmpty());
        QVERIFY(t->playlistEintraegeLaden(morgens).isEmpty());
        QVERIFY(t->playlistEintraegeLaden(abends).isEmpty());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM playlist_eintrag")).toInt(), 1);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt WHERE livequelle_id = %1").arg(kanzel))
                         .toInt(),
                 0);
        QCOMPARE(t->livequellenLaden().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstLivequellendaten)
#include "tst_livequellendaten.moc"
