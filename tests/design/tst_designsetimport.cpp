/*
 * Runs the import, the installation of bundled examples and the packing of design sets on
 * temporary folders, then compares the files left on disk, the returned ids and the German error
 * texts. Most slots build a source folder or package, call Designsets with a separate storage
 * folder and check that folder with alleEintraege() or abdruck(). The example tests call the
 * installation repeatedly on the same storage, because its outcome depends on the record written
 * there by earlier calls. Each slot has its own QTemporaryDir, so the slots do not affect one
 * another.
 */
#include "design/designsets.h"
#include "designsettestsatz.h"
#include "app/speicherplatz.h"
#include "support/vollerdatentraeger.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace testsatz;

namespace {

// Two complete moods in the form designmap() takes for its moods argument. Each names a ground,
// without which an import is refused.
const QString hellUndDunkel = QStringLiteral("\"hell\":{\"grund\":\"#FFFFFF\",\"text\":\"#000000\"},"
                                             "\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}");

// Includes hidden entries and folders, so a forgotten holding folder or record shows up too.
// Sorting is needed because the iterator promises no order; a folder that does not exist gives an
// empty list.
QStringList alleEintraege(const QString& ordner)
{
    QStringList liste;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << QDir(ordner).relativeFilePath(it.next());
    liste.sort();
    return liste;
}

// A fingerprint of every file below a folder, names and bytes.
QByteArray abdruck(const QString& ordner)
{
    // The sorted list makes the result repeatable. An entry that does not open for reading, such
    // as a subfolder, counts by its name alone.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : alleEintraege(ordner)) {
        hash.addData(name.toUtf8());
        QFile f(QDir(ordner).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return hash.result();
}

// Maps set ids to installed version numbers. No file, broken JSON or JSON that is not an object
// all give an empty object, for which contains() is false and toInt() yields 0.
QJsonObject record(const QString& ablage)
{
    QFile f(QDir(ablage).filePath(QStringLiteral(".beispiele.json")));
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

class TstDesignsetImport : public QObject
{
    Q_OBJECT

private:
    // A package of a set with the given id, version and moods.
    static QString paket(const QString& ordner, const QString& name, const QString& id, int version,
                         const QString& stimmungen = QString(), const QByteArray& extra = QByteArray())
    {
        const QString set = QDir(ordner).filePath(QStringLiteral("quelle-") + name);
        // The same name is packed again with a higher version in some tests, so the earlier source
        // is cleared and cannot leak files into the new package.
        QDir(set).removeRecursively();
        schreiben(set + "/designmap.json", designmap(id, version, stimmungen));
        // The designmap does not mention this file, which lets a test see whether a package brings
        // along more than its designmap names.
        if (!extra.isEmpty())
            schreiben(set + "/extra/nicht-genannt.bin", extra);
        const QString datei = QDir(ordner).filePath(name);
        // An empty string stands for failed packing, so callers check it before they go on.
        return Designsets::paketSchreiben(set, datei) ? datei : QString();
    }

private slots:
    void ordnerImport()
    {
        QTemporaryDir tmp;
        const QString quelle = tmp.filePath(QStringLiteral("quelle"));
        // The second font file is named but never written. An import has to tolerate that and
        // still succeed without an error text.
        const QString zusatz = QStringLiteral(
            "\"schriften\":{\"dateien\":[{\"familie\":\"A\",\"datei\":\"schriften/a.ttf\"},"
            "{\"familie\":\"B\",\"datei\":\"schriften/fehlt.ttf\"}]},\"logos\":{\"hell\":\"logos/hell.png\"}");
        QVERIFY(schreiben(quelle + "/designmap.json", designmap("ordner", 1, hellUndDunkel, zusatz)));
        // The font and logo files hold plain words, so the import is expected to copy them without
        // decoding them.
        QVERIFY(schreiben(quelle + "/schriften/a.ttf", "font"));
        QVERIFY(schreiben(quelle + "/schriften/OFL.txt", "ofl"));
        QVERIFY(schreiben(quelle + "/logos/hell.png", "png"));
        QVERIFY(schreiben(quelle + "/LICENSE", "lizenz"));
        // Licence and note files are taken by name or suffix, whatever the case of the suffix. The
        // files after the licence folder must stay behind: an image the designmap does not name, a
        // hidden file and a text in some other folder.
        QVERIFY(schreiben(quelle + "/liesmich.MD", "md"));
        QVERIFY(schreiben(quelle + "/lizenzen/Schrift.TXT", "txt"));
        QVERIFY(schreiben(quelle + "/streu.png", "streu"));
        QVERIFY(schreiben(quelle + "/.versteckt.txt", "nein"));
        QVERIFY(schreiben(quelle + "/andere/note.txt", "nein"));
        QVERIFY(schreiben(tmp.filePath(QStringLiteral("geheim.txt")), "geheim"));
        // A link with an accepted suffix that leads out of the source folder. Its target's content
        // must not reach the storage.
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("geheim.txt")), quelle + "/verweis.txt"));

        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        // The preset text shows that a successful import does not write to the error string at
        // all.
        QString fehler = QStringLiteral("unberührt");
        QCOMPARE(Designsets::importieren(quelle, ablage, &fehler), QStringLiteral("ordner"));
        QCOMPARE(fehler, QStringLiteral("unberührt"));
        // Compares the complete content, so an extra file fails just as a lost one does. The sort
        // goes by character code, which puts LICENSE before designmap.json.
        QCOMPARE(alleEintraege(ablage),
                 (QStringList{"ordner", "ordner/LICENSE", "ordner/designmap.json", "ordner/liesmich.MD", "ordner/lizenzen",
                              "ordner/lizenzen/Schrift.TXT", "ordner/logos", "ordner/logos/hell.png", "ordner/schriften",
                              "ordner/schriften/OFL.txt", "ordner/schriften/a.ttf"}));
        // The source is only read.
        QVERIFY(QFile::exists(quelle + "/streu.png"));
    }

    // A package is unpacked whole, unlike a folder, from which only named files and licence texts
    // are taken. The file the designmap does not mention must therefore arrive.
    void paketImportBringtAlles()
    {
        QTemporaryDir tmp;
        const QString datei = paket(tmp.path(), QStringLiteral("p.lumenviadesign"), QStringLiteral("paket"), 1,
                                    QString(), "extra");
        QVERIFY(!datei.isEmpty());
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        QCOMPARE(Designsets::importieren(datei, ablage), QStringLiteral("paket"));
        QVERIFY(QFile::exists(ablage + "/paket/extra/nicht-genannt.bin"));

        // Twice: one set folder, no holding folder.
        QCOMPARE(Designsets::importieren(datei, ablage), QStringLiteral("paket"));
        QCOMPARE(QDir(ablage).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("paket")});
    }

    // Only the start of each message is compared, because the messages about files go on with a
    // path that changes with every run.
    void fehlschlaegeHinterlassenNichts_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("missing") << "fehlt" << "Nicht gefunden: ";
        QTest::newRow("no ground") << "ohneGrund" << "Die Stimmung \"dunkel\" von \"Set kaputt\" nennt keinen Grund";
        QTest::newRow("no package") << "keinPaket" << "Das ist kein Designset-Paket: ";
        QTest::newRow("no designmap") << "ordnerOhne" << "Im Ordner liegt keine designmap.json: ";
    }

    void fehlschlaegeHinterlassenNichts()
    {
        QFETCH(QString, art);
        QFETCH(QString, anfang);
        QTemporaryDir tmp;
        QString quelle = tmp.filePath(QStringLiteral("quelle"));
        // The case "fehlt" has no branch here, so its source path is simply never created.
        if (art == "ohneGrund") {
            QVERIFY(schreiben(quelle + "/designmap.json",
                              designmap("kaputt", 1, QStringLiteral("\"dunkel\":{\"text\":\"#FFFFFF\"}"))));
        } else if (art == "keinPaket") {
            // The suffix announces a package but the content is plain text, so the refusal must
            // come from reading the file.
            quelle += QStringLiteral(".lumenviadesign");
            QVERIFY(schreiben(quelle, "kein Paket, nur Text"));
        } else if (art == "ordnerOhne") {
            QVERIFY(QDir().mkpath(quelle));
        }
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        // An unrelated folder is there beforehand. Finding it as the sole entry afterwards proves
        // both that nothing was added and that nothing else was removed.
        QVERIFY(QDir().mkpath(ablage + "/bleibt"));
        QString fehler;
        QVERIFY(Designsets::importieren(quelle, ablage, &fehler).isEmpty());
        QVERIFY2(fehler.startsWith(anfang), qPrintable(fehler));
        QCOMPARE(alleEintraege(ablage), QStringList{QStringLiteral("bleibt")});
    }

    void ersetzenScheitert()
    {
        QTemporaryDir tmp;
        // The package has version 2 while version 1 lies in the storage, so the version loaded at
        // the end tells whether the old set survived.
        const QString datei = paket(tmp.path(), QStringLiteral("p.lumenviadesign"), QStringLiteral("fest"), 2);
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        QVERIFY(schreiben(ablage + "/fest/designmap.json", designmap("fest", 1)));
        // A storage folder that cannot take the holding name: read-only.
        QFile::Permissions vorher = QFile::permissions(ablage);
        if (!QFile::setPermissions(ablage, QFile::ReadOwner | QFile::ExeOwner))
            QSKIP("cannot make the folder read-only");
        // An account such as root writes in spite of the permissions, and then the failure cannot
        // be provoked. The probe finds that out and the permissions are put back before skipping.
        QFile probe(ablage + "/probe");
        const bool schreibbar = probe.open(QIODevice::WriteOnly);
        if (schreibbar) {
            probe.remove();
            QFile::setPermissions(ablage, vorher);
            QSKIP("running with rights that ignore folder permissions");
        }
        QString fehler;
        QVERIFY(Designsets::importieren(datei, ablage, &fehler).isEmpty());
        // Restored before the later checks: a failing QVERIFY leaves the function at once, and the
        // temporary folder could then not be cleared away.
        QFile::setPermissions(ablage, vorher);
        QVERIFY(fehler.contains("konnte nicht"));
        QCOMPARE(Designsets::laden(ablage, QStringLiteral("fest")).version, 1);
    }

    void beispiele()
    {
        QTemporaryDir tmp;
        const QString quelle = tmp.filePath(QStringLiteral("beispiele"));
        QVERIFY(QDir().mkpath(quelle));
        QVERIFY(!paket(quelle, QStringLiteral("a.lumenviadesign"), QStringLiteral("abend"), 1).isEmpty());
        // One good package, one with a broken body and one file with a foreign suffix. The good
        // one is installed, the broken one gives a single line of error, and the text file is
        // passed over without a word.
        QVERIFY(schreiben(quelle + "/b.lumenviadesign", "kaputt"));
        QVERIFY(schreiben(quelle + "/c.txt", "kein Paket"));
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));

        QString fehler;
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList{QStringLiteral("abend")});
        QCOMPARE(fehler.count(QLatin1Char('\n')), 0);
        QVERIFY2(fehler.startsWith(QStringLiteral("b.lumenviadesign: ")), qPrintable(fehler));
        QCOMPARE(record(ablage).value(QStringLiteral("abend")).toInt(), 1);

        // Nothing new at the next start; the broken one is tried again.
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList());
        QVERIFY(fehler.startsWith(QStringLiteral("b.lumenviadesign: ")));
        QVERIFY(QFile::remove(quelle + "/b.lumenviadesign"));

        // Removed by the user: stays removed until a higher version arrives.
        QVERIFY(Designsets::entfernen(ablage, QStringLiteral("abend")));
        // Removing the set leaves its entry in the record. The record still says 1 and the package
        // offers 1, so nothing is installed; once the package offers 2, the set returns and the
        // record moves to 2.
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList());
        // The string still held the message of the earlier call, so this also shows that a run
        // without problems clears it.
        QVERIFY(fehler.isEmpty());
        QVERIFY(!QFile::exists(ablage + "/abend"));
        QVERIFY(!paket(quelle, QStringLiteral("a.lumenviadesign"), QStringLiteral("abend"), 2).isEmpty());
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList{QStringLiteral("abend")});
        QCOMPARE(record(ablage).value(QStringLiteral("abend")).toInt(), 2);
    }

    // A set in the storage that the record does not know counts as the user's own. It is kept
    // although the example's version 5 is higher than its 1, and the other example is installed
    // all the same.
    void eigenesSetBleibt()
    {
        QTemporaryDir tmp;
        const QString quelle = tmp.filePath(QStringLiteral("beispiele"));
        QVERIFY(QDir().mkpath(quelle));
        QVERIFY(!paket(quelle, QStringLiteral("eigen.lumenviadesign"), QStringLiteral("eigen"), 5).isEmpty());
        QVERIFY(!paket(quelle, QStringLiteral("neu.lumenviadesign"), QStringLiteral("neu"), 1).isEmpty());
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        QVERIFY(schreiben(ablage + "/eigen/designmap.json", designmap("eigen", 1)));
        QVERIFY(schreiben(ablage + "/eigen/notiz.txt", "meins"));
        // Taken before the first run and compared after each stage, so a changed byte or an added
        // file in the user's set would be noticed.
        const QByteArray vorher = abdruck(ablage + "/eigen");

        QString fehler;
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList{QStringLiteral("neu")});
        QCOMPARE(fehler, QStringLiteral("eigen.lumenviadesign: Ein eigenes Designset mit der Kennung „eigen“ ist schon "
                                        "vorhanden und bleibt erhalten."));
        QCOMPARE(abdruck(ablage + "/eigen"), vorher);
        // An entry under this id would make the set look like an installed example and open it to
        // replacement by a later version.
        QVERIFY(!record(ablage).contains(QStringLiteral("eigen")));

        // Said once: later starts stay silent and still leave the set alone,
        // until an example of a higher version arrives.
        for (int start = 0; start < 2; ++start) {
            // Set anew in each pass, so an empty string afterwards comes from this call and not
            // from the one before.
            fehler = QStringLiteral("unberührt");
            QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList());
            QCOMPARE(fehler, QString());
        }
        QCOMPARE(abdruck(ablage + "/eigen"), vorher);
        QVERIFY(!record(ablage).contains(QStringLiteral("eigen")));
        QVERIFY(QFile::remove(quelle + "/eigen.lumenviadesign"));
        // Version 6 is above the 5 already reported, so the message appears once more, while the
        // set itself stays untouched.
        QVERIFY(!paket(quelle, QStringLiteral("eigen.lumenviadesign"), QStringLiteral("eigen"), 6).isEmpty());
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList());
        QVERIFY(fehler.startsWith(QStringLiteral("eigen.lumenviadesign: Ein eigenes Designset")));
        QCOMPARE(abdruck(ablage + "/eigen"), vorher);
    }

    // An absent examples folder is no error: the string is not even cleared, and the storage
    // folder is not created for it.
    void ohneQuelle()
    {
        QTemporaryDir tmp;
        QString fehler = QStringLiteral("unberührt");
        QCOMPARE(Designsets::beispieleEinspielen(tmp.filePath("fehlt"), tmp.filePath("ablage"), &fehler), QStringList());
        QCOMPARE(fehler, QStringLiteral("unberührt"));
        QVERIFY(!QFile::exists(tmp.filePath("ablage")));
    }

    // The examples that come with the program read, resolve in both moods
    // without critical findings, and pack.
    void mitgelieferteBeispiele()
    {
        // The folder is found through its CMakeLists.txt, and each subfolder is taken as one set,
        // so a newly added example is checked without a change here.
        const QString wurzel = QFileInfo(QFINDTESTDATA("../../resources/designsets/CMakeLists.txt")).absolutePath();
        QVERIFY(!wurzel.isEmpty());
        const QStringList sets = QDir(wurzel).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!sets.isEmpty());
        QTemporaryDir tmp;
        for (const QString& name : sets) {
            QString fehler;
            const Designset set = Designsets::ladenAusOrdner(QDir(wurzel).filePath(name), &fehler);
            // The folder name must equal the id. A set that fails to load has a different id and
            // ends here too, with the loader's message.
            QVERIFY2(set.id == name, qPrintable(fehler));
            QVERIFY(set.stimmungen.contains(QStringLiteral("hell")));
            QVERIFY(set.stimmungen.contains(QStringLiteral("dunkel")));
            for (const QString& stimmung : set.stimmungen.keys()) {
                const DesignsetStil stil = Designsets::aufloesen(set, stimmung, &fehler);
                QVERIFY2(!stil.id.isEmpty(), qPrintable(fehler));
                // Findings that are not critical are accepted; a critical one names the set and
                // the mood in the output.
                for (const DesignsetBefund& befund : Designsets::beamerBefund(stil))
                    QVERIFY2(!befund.kritisch, qPrintable(name + QLatin1Char(' ') + stimmung + QLatin1String(": ") + befund.text));
            }
            const QString paket = tmp.filePath(name + QStringLiteral(".lumenviadesign"));
            QVERIFY2(Designsets::paketSchreiben(QDir(wurzel).filePath(name), paket, &fehler), qPrintable(fehler));
            QCOMPARE(Designsets::importieren(paket, tmp.filePath(QStringLiteral("ablage"))), name);
        }
    }

    void recordUnlesbar()
    {
        QTemporaryDir tmp;
        const QString quelle = tmp.filePath(QStringLiteral("beispiele"));
        QVERIFY(QDir().mkpath(quelle));
        QVERIFY(!paket(quelle, QStringLiteral("a.lumenviadesign"), QStringLiteral("abend"), 1).isEmpty());
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        // Valid JSON, but an array where an object is expected. It counts as an empty record, so
        // the example is installed.
        QVERIFY(schreiben(ablage + "/.beispiele.json", "[1, 2]"));
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage), QStringList{QStringLiteral("abend")});
        // A version that is not a whole number counts as no entry. The removed set therefore comes
        // back, whereas in beispiele() a valid entry of 1 keeps it away.
        QVERIFY(schreiben(ablage + "/.beispiele.json", "{\"abend\": 1.5}"));
        QVERIFY(Designsets::entfernen(ablage, QStringLiteral("abend")));
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage), QStringList{QStringLiteral("abend")});
    }

    // An import onto a full disk names the full disk and the storage
    // folder, not the source file, and leaves nothing in the storage (no
    // half set, no build folder); with room again it goes through.
    void vollerDatentraeger_data()
    {
        QTest::addColumn<bool>("alsPaket");
        QTest::newRow("Ordner") << false;
        QTest::newRow("Paket") << true;
    }
    void vollerDatentraeger()
    {
        QFETCH(bool, alsPaket);
        QTemporaryDir tmp;
        VollerDatentraeger platte(tmp.filePath(QStringLiteral("platte")), 1024);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString ordner = tmp.filePath(QStringLiteral("quelle"));
        QVERIFY(schreiben(ordner + "/designmap.json", designmap("voll", 1, hellUndDunkel)));
        // The bulk of the set lies in this file of 64 KiB, so the import has real data to write
        // once the disk is full.
        QVERIFY(schreiben(ordner + "/LICENSE", QByteArray(64 * 1024, 'l')));
        // The package is written next to the limited disk and not onto it, so only the import
        // meets the lack of room.
        const QString quelle = alsPaket ? paket(tmp.path(), QStringLiteral("voll.lumenviadesign"), QStringLiteral("voll"),
                                                1, hellUndDunkel)
                                        : ordner;
        QVERIFY(!quelle.isEmpty());
        const QString ablage = QDir(platte.ordner()).filePath(QStringLiteral("designsets"));
        // Created while there is still room, so the failure arises from writing the set and the
        // listing below starts from an empty folder.
        QVERIFY(QDir().mkpath(ablage));
        QVERIFY(platte.fuellen());

        QString fehler;
        QVERIFY(Designsets::importieren(quelle, ablage, &fehler).isEmpty());
        // Compared in full with the message for the storage folder, so a text naming the source
        // would fail.
        QCOMPARE(fehler, Speicherplatz::meldung(ablage));
        QCOMPARE(alleEintraege(ablage), QStringList());

        platte.leeren();
        QCOMPARE(Designsets::importieren(quelle, ablage, &fehler), QStringLiteral("voll"));
    }

    // A record of the installed examples that cannot be saved is reported:
    // the examples come again at the next start, and the operator learns why.
    void recordNichtGespeichert()
    {
        QTemporaryDir tmp;
        const QString quelle = tmp.filePath(QStringLiteral("beispiele"));
        QVERIFY(QDir().mkpath(quelle));
        QVERIFY(!paket(quelle, QStringLiteral("a.lumenviadesign"), QStringLiteral("abend"), 1).isEmpty());
        const QString ablage = tmp.filePath(QStringLiteral("ablage"));
        // A folder in the record's place: no file can be saved there.
        QVERIFY(QDir().mkpath(ablage + "/.beispiele.json"));
        QString fehler;
        // The set itself is installed and returned although the record cannot be written; the
        // error text comes in addition to that success.
        QCOMPARE(Designsets::beispieleEinspielen(quelle, ablage, &fehler), QStringList{QStringLiteral("abend")});
        // The path is shown with the platform's separators. Only the beginning is compared, since
        // the reason that follows depends on the system.
        QVERIFY2(fehler.startsWith(QStringLiteral("Die Liste der eingespielten Beispiel-Designsets konnte nicht "
                                                  "gespeichert werden (%1): ")
                                           .arg(QDir::toNativeSeparators(ablage + "/.beispiele.json"))),
                 qPrintable(fehler));
        QCOMPARE(fehler.count(QLatin1Char('\n')), 0);
    }
};

// Works on files and JSON without fonts or painting, so an application object without a GUI is
// enough and no display is needed.
QTEST_GUILESS_MAIN(TstDesignsetImport)
#include "tst_designsetimport.moc"
