// The verdicts of SQLite's full check belong to what a backup holds, not to
// the file's times: a data folder copied to another disk, a change of
// rights, a link made and removed keep them, and the last backup that
// passed the check survives the pruning after them. A backup whose bytes
// changed is unchecked again; an older version's verdicts stay readable
// for the file as it was and are not trusted beyond that.

#include "startausduennung.h"
#include "startwelt.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungspruefung.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Urteil = Sicherungspruefung::Urteil;

enum class Vorgang { Keiner, OrdnerKopiert, RechteGeaendert, LinkGemachtUndEntfernt, InhaltGeaendert };

Sicherungspruefung::Befund befundMit(Urteil urteil)
{
    if (urteil == Urteil::Heil)
        return {Urteil::Heil, {}, {}, {}};
    return {Urteil::Fehlerhaft, {QStringLiteral("row 1 missing from index sqlite_autoindex_tag_1")},
            {QStringLiteral("tag")}, {QStringLiteral("sqlite_autoindex_tag_1")}};
}

QString sicherungsname(int tag)
{
    return QStringLiteral("vesperon_202601%1-080000.sqlite3").arg(tag, 2, 10, QLatin1Char('0'));
}

// Applies `vorgang` to every backup of the data folder `daten`; the data
// folder to go on with (a copy lies elsewhere).
QString anwenden(Vorgang vorgang, const QString& daten, const QString& anderswo)
{
    const QDir ordner(QDir(daten).filePath(QStringLiteral("sicherungen")));
    // The file system's status-change time has to move on for a change to
    // be seen by it at all.
    QTest::qWait(20);
    switch (vorgang) {
    case Vorgang::Keiner:
        return daten;
    case Vorgang::OrdnerKopiert:
        return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), daten, anderswo}) == 0 ? anderswo
                                                                                                      : QString();
    case Vorgang::RechteGeaendert:
        for (const QString& name : ordner.entryList({QStringLiteral("vesperon_*")}, QDir::Files)) {
            const QByteArray pfad = QFile::encodeName(ordner.filePath(name));
            if (::chmod(pfad.constData(), 0640) != 0 || ::chmod(pfad.constData(), 0600) != 0)
                return {};
        }
        return daten;
    case Vorgang::LinkGemachtUndEntfernt:
        for (const QString& name : ordner.entryList({QStringLiteral("vesperon_*")}, QDir::Files)) {
            const QByteArray pfad = QFile::encodeName(ordner.filePath(name));
            const QByteArray link = pfad + ".link";
            if (::link(pfad.constData(), link.constData()) != 0 || ::unlink(link.constData()) != 0)
                return {};
        }
        return daten;
    case Vorgang::InhaltGeaendert:
        for (const QString& name : ordner.entryList({QStringLiteral("vesperon_*")}, QDir::Files)) {
            // One byte of the last page, same size, same modification time.
            QFile f(ordner.filePath(name));
            const QDateTime geaendert = QFileInfo(f).lastModified();
            if (!f.open(QIODevice::ReadWrite) || !f.seek(f.size() - 1))
                return {};
            const char alt = f.read(1).at(0);
            if (!f.seek(f.size() - 1) || f.write(QByteArray(1, char(alt ^ 0x5a))) != 1
                || !f.setFileTime(geaendert, QFileDevice::FileModificationTime))
                return {};
        }
        return daten;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Vorgang)
Q_DECLARE_METATYPE(Sicherungspruefung::Urteil)

class TstVollbefunde : public QObject, private Sicherungsvorlagen
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());
        QVERIFY(vorlagenAnlegen());
    }

    // The oldest backup was judged, the six after it failed the check: what
    // was done to the files since decides whether the verdicts hold, and
    // the pruning keeps the oldest where it passed.
    void befundBleibt_data()
    {
        QTest::addColumn<Vorgang>("vorgang");
        QTest::addColumn<Urteil>("urteil");
        QTest::addColumn<bool>("gilt");
        const struct
        {
            const char* name;
            Vorgang vorgang;
            bool gilt;
        } vorgaenge[] = {
                {"nichts", Vorgang::Keiner, true},
                {"Datenordner mit cp -a kopiert", Vorgang::OrdnerKopiert, true},
                {"chmod", Vorgang::RechteGeaendert, true},
                {"harter Link gemacht und entfernt", Vorgang::LinkGemachtUndEntfernt, true},
                {"ein Byte geaendert", Vorgang::InhaltGeaendert, false},
        };
        for (const auto& v : vorgaenge) {
            for (const Urteil urteil : {Urteil::Heil, Urteil::Fehlerhaft})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(v.name),
                                                                      urteil == Urteil::Heil ? QStringLiteral("heil")
                                                                                             : QStringLiteral("fehlerhaft"))))
                        << v.vorgang << urteil << v.gilt;
        }
    }

    void befundBleibt()
    {
        QFETCH(Vorgang, vorgang);
        QFETCH(Urteil, urteil);
        QFETCH(bool, gilt);
        QTemporaryDir wurzel;
        QString daten = wurzel.filePath(QStringLiteral("daten"));
        const QDir vorher(QDir(daten).filePath(QStringLiteral("sicherungen")));
        QVERIFY(QDir().mkpath(vorher.path()));
        for (int tag = 1; tag <= 7; ++tag) {
            const QString pfad = vorher.filePath(sicherungsname(tag));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            QVERIFY(laufEintragen(pfad, tag));
            Sicherungspruefung::vermerken(pfad, befundMit(tag == 1 ? urteil : Urteil::Fehlerhaft));
            QCOMPARE(Sicherungspruefung::urteil(pfad), tag == 1 ? urteil : Urteil::Fehlerhaft);
        }

        daten = anwenden(vorgang, daten, wurzel.filePath(QStringLiteral("neue Platte")));
        QVERIFY(!daten.isEmpty());
        const QDir ordner(QDir(daten).filePath(QStringLiteral("sicherungen")));
        const QString aelteste = ordner.filePath(sicherungsname(1));
        const Sicherungspruefung::Befund befund = Sicherungspruefung::befund(aelteste);
        QCOMPARE(befund.urteil, gilt ? urteil : Urteil::Ungeprueft);
        if (gilt)
            QCOMPARE(befund.tabellen, befundMit(urteil).tabellen);
        // Asked again (its new times are noted): the same.
        QCOMPARE(Sicherungspruefung::urteil(aelteste), gilt ? urteil : Urteil::Ungeprueft);
        QCOMPARE(Sicherungspruefung::urteil(ordner.filePath(sicherungsname(7))),
                 gilt ? Urteil::Fehlerhaft : Urteil::Ungeprueft);

        ausduennenWieEinStart(daten);
        QCOMPARE(QFileInfo::exists(aelteste), gilt && urteil == Urteil::Heil);
        if (gilt)
            QCOMPARE(dateinamen(ordner.path()).filter(QRegularExpression(QStringLiteral("^vesperon_"))).size(),
                     urteil == Urteil::Heil ? 6 : 5);
    }

    // A verdict file of an older version (no content key) stays readable
    // for the file with the very same times; once they changed, the verdict
    // is not trusted.
    void alteBefundzeilen()
    {
        QTemporaryDir daten;
        const QDir ordner(daten.filePath(QStringLiteral("sicherungen")));
        QVERIFY(QDir().mkpath(ordner.path()));
        const QString pfad = ordner.filePath(sicherungsname(1));
        QVERIFY(QFile::copy(heileVorlage, pfad));
        const QFileInfo info(pfad);
        const QByteArray zeile = QFile::encodeName(info.fileName()) + '\t' + QByteArray::number(info.size()) + '\t'
                                 + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\t'
                                 + QByteArray::number(info.metadataChangeTime().toMSecsSinceEpoch())
                                 + "\theil\t\t\t\n";
        QVERIFY(dateiSchreiben(ordner.filePath(QStringLiteral(".vollbefunde")), zeile));
        QCOMPARE(Sicherungspruefung::urteil(pfad), Urteil::Heil);
        QTest::qWait(20);
        QVERIFY(::chmod(QFile::encodeName(pfad).constData(), 0600) == 0);
        QCOMPARE(Sicherungspruefung::urteil(pfad), Urteil::Ungeprueft);
    }
};

QTEST_GUILESS_MAIN(TstVollbefunde)
#include "tst_vollbefunde.moc"
