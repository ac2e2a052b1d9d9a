/*
 * Checks the plain-text operations log that lies beside the catalogue database: how one entry
 * becomes a line, how the log's path follows from the database's path, and when an overgrown log
 * is set aside. The writing tests hand schreiben() a database path in a fresh temporary folder and
 * then read betriebsprotokoll.txt there as raw bytes, so path, line format and appending are
 * exercised together. The tests never create the database file itself; only its path counts.
 */
#include "app/betriebsprotokoll.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads the same as an empty one, so a check that something is absent
// needs a second check that the file is there.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test slot
// runs on.
void fuellen(const QString& pfad, qint64 groesse, char zeichen)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.write(QByteArray(groesse, zeichen)) == groesse);
}

} // namespace

class TstBetriebsprotokoll : public QObject
{
    Q_OBJECT

private slots:
    void zeileFaltetZeilenumbrueche()
    {
        // The message loses its outer blanks, and "\n" as well as "\r\n" becomes a single blank,
        // giving "a b c". The category keeps its own blanks, so the brackets show exactly what the
        // caller passed.
        QCOMPARE(Betriebsprotokoll::zeileBilden(QStringLiteral("2026-11-03 14:05:09"),
                                                QStringLiteral(" Bibel text "),
                                                QStringLiteral("  a\nb\r\nc  ")),
                 QStringLiteral("2026-11-03 14:05:09  [ Bibel text ]  a b c"));
    }

    void pfadNeben_data()
    {
        QTest::addColumn<QString>("datenbank");
        QTest::addColumn<QString>("erwartet");
        const QString tmp = QDir::tempPath();
        QTest::newRow("leer") << QString() << QString();
        QTest::newRow("nur Leerzeichen") << QStringLiteral("   ") << QString();
        QTest::newRow("absolut") << tmp + QStringLiteral("/x/vesperon.sqlite3")
                                 << tmp + QStringLiteral("/x/betriebsprotokoll.txt");
    }

    void pfadNeben()
    {
        QFETCH(QString, datenbank);
        QFETCH(QString, erwartet);
        const QString pfad = Betriebsprotokoll::pfadNeben(datenbank);
        QCOMPARE(pfad, erwartet);
        // QCOMPARE takes a null and an empty QString as equal, so the null state that stands for
        // "no log path" is compared separately.
        QCOMPARE(pfad.isNull(), erwartet.isNull());
    }

    void pfadOhneOrdnerLiegtImArbeitsverzeichnis()
    {
        QTemporaryDir tmp;
        const QString vorher = QDir::currentPath();
        QDir::setCurrent(tmp.path());
        const QString pfad = Betriebsprotokoll::pfadNeben(QStringLiteral("vesperon.sqlite3"));
        // The working directory belongs to the whole process. It is put back before the first
        // check, because a failing check leaves the slot at once.
        QDir::setCurrent(vorher);
        QVERIFY(QFileInfo(pfad).isAbsolute());
        QCOMPARE(QFileInfo(pfad).fileName(), QStringLiteral("betriebsprotokoll.txt"));
        // Both sides go through canonicalPath() because the temporary folder may be reached
        // through a symbolic link, and the two spellings would then differ.
        QCOMPARE(QDir(QFileInfo(pfad).absolutePath()).canonicalPath(), QDir(tmp.path()).canonicalPath());
    }

    void schreibenLegtDateiAnUndHaengtAn()
    {
        QTemporaryDir tmp;
        const QString db = tmp.filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(Betriebsprotokoll::schreiben(db, QStringLiteral("Bibeltext"), QStringLiteral("erste\nZeile")));
        QVERIFY(Betriebsprotokoll::schreiben(db, QStringLiteral("Anzeige"), QStringLiteral("zweite")));

        const QString inhalt = QString::fromUtf8(lesen(tmp.filePath(QStringLiteral("betriebsprotokoll.txt"))));
        const QStringList zeilen = inhalt.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The line break inside the first message must not add a third line. SkipEmptyParts drops
        // the empty piece after the last newline.
        QCOMPARE(zeilen.size(), 2);
        const QRegularExpression muster(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}  \\[Bibeltext\\]  erste Zeile$"));
        QVERIFY2(muster.match(zeilen.at(0)).hasMatch(), qPrintable(zeilen.at(0)));
        QVERIFY(zeilen.at(1).endsWith(QStringLiteral("  [Anzeige]  zweite")));
        QVERIFY(!inhalt.startsWith(QChar(0xFEFF)));
    }

    void umlauteAlsUtf8()
    {
        QTemporaryDir tmp;
        const QString db = tmp.filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(Betriebsprotokoll::schreiben(db, QStringLiteral("Selbstüberwachung"), QStringLiteral("Zählung – geprüft")));
        const QByteArray roh = lesen(tmp.filePath(QStringLiteral("betriebsprotokoll.txt")));
        // Compared as bytes, so that a wrong encoding in the file cannot be hidden by decoding it
        // again.
        QVERIFY(roh.contains(QStringLiteral("[Selbstüberwachung]  Zählung – geprüft").toUtf8()));
    }

    void rolloverErstUeberEinemMebibyte_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("rollt");
        // The size before writing decides: at 1024 * 1024 = 1048576 bytes the line is still
        // appended, although the log then passes 1 MiB.
        QTest::newRow("genau 1 MiB bleibt") << qint64(1048576) << false;
        QTest::newRow("ein Byte mehr rollt") << qint64(1048577) << true;
    }

    void rolloverErstUeberEinemMebibyte()
    {
        QFETCH(qint64, groesse);
        QFETCH(bool, rollt);
        QTemporaryDir tmp;
        const QString db = tmp.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString log = tmp.filePath(QStringLiteral("betriebsprotokoll.txt"));
        const QString alt = log + QStringLiteral(".alt");
        // Different filler characters tell the two old files apart afterwards: 'x' for the log,
        // 'o' for the copy set aside earlier.
        fuellen(log, groesse, 'x');
        fuellen(alt, 10, 'o');

        QVERIFY(Betriebsprotokoll::schreiben(db, QStringLiteral("K"), QStringLiteral("neu")));

        if (rollt) {
            // The whole old log has taken the place of the earlier copy. The size is checked
            // first, since a missing file would also contain no 'o'.
            QCOMPARE(QFileInfo(alt).size(), groesse);
            QVERIFY(!lesen(alt).contains('o'));
            const QByteArray neu = lesen(log);
            QVERIFY(neu.endsWith("  [K]  neu\n"));
            QCOMPARE(neu.count('\n'), 1);
        } else {
            QCOMPARE(QFileInfo(alt).size(), qint64(10));
            QVERIFY(QFileInfo(log).size() > groesse);
            QVERIFY(lesen(log).endsWith("  [K]  neu\n"));
        }
    }

    void nichtSchreibbarGibtFalse()
    {
        QVERIFY(!Betriebsprotokoll::schreiben(QString(), QStringLiteral("K"), QStringLiteral("t")));
        QVERIFY(!Betriebsprotokoll::schreiben(QStringLiteral("  "), QStringLiteral("K"), QStringLiteral("t")));
        QTemporaryDir tmp;
        // The folder "fehlt" does not exist, and the log is not expected to create it.
        QVERIFY(!Betriebsprotokoll::schreiben(tmp.filePath(QStringLiteral("fehlt/vesperon.sqlite3")),
                                              QStringLiteral("K"), QStringLiteral("t")));
    }
};

QTEST_GUILESS_MAIN(TstBetriebsprotokoll)
#include "tst_betriebsprotokoll.moc"
