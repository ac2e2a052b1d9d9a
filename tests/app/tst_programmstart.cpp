#include "app/arbeitsreste.h"
#include "app/begleitdateien.h"
#include "app/betriebsprotokoll.h"
#include "app/einzelinstanz.h"
#include "app/programmstart.h"
#include "app/rueckholungsvermerk.h"
#include "database/database.h"
#include "database/schemaerwartung.h"
#include "database/sicherungskopie.h"
#include "shell/skin.h"
#include "support/schreibsperre.h"
#include "support/vollerdatentraeger.h"
#include "support/seitenschaden.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"
#include "support/testuhr.h"
#include "support/testwanduhr.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

#include <grp.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(Sqlitefehler::Art)
Q_DECLARE_METATYPE(Begleitdateien::Grund)
#include <unistd.h>

namespace {

const QString programm = QStringLiteral(LUMENVIA_PROGRAMM);
// The same entry function with a hook that reports and confirms message boxes
// and closes the control window (tests/app/pruefstart.cpp).
const QString pruefstart = QStringLiteral(LUMENVIA_PRUEFSTART);
// Stops in the middle of a large write and waits to be killed.
const QString schreibabbruch = QStringLiteral(LUMENVIA_SCHREIBABBRUCH);

struct Lauf
{
    bool beendet = false;
    int exitCode = -1;
    QString ausgabe;
    QString protokoll;

    // Whether the hook saw the control window on screen.
    bool fensterGezeigt() const
    {
        static const QRegularExpression muster(QStringLiteral("^FENSTER\\t\\d+$"),
                                               QRegularExpression::MultilineOption);
        return muster.match(ausgabe).hasMatch();
    }

    // Titles and texts of the message boxes the hook reported.
    QList<QPair<QString, QString>> boxen() const
    {
        QList<QPair<QString, QString>> liste;
        for (const QString& zeile : ausgabe.split(QLatin1Char('\n'))) {
            const QStringList felder = zeile.split(QLatin1Char('\t'));
            if (felder.size() == 3 && felder.first() == QLatin1String("BOX"))
                liste << qMakePair(felder.at(1), QString(felder.at(2)).replace(QLatin1String("\\n"), QLatin1String("\n")));
        }
        return liste;
    }
};

// One user's world in a temporary folder: data, configuration and caches of
// every process started from here lie inside it.
class Umgebung
{
public:
    QString datenordner() const { return wurzel.filePath(QStringLiteral("data/Lumenvia/Lumenvia")); }
    QString frueherOrdner() const { return wurzel.filePath(QStringLiteral("data/Vesperon/Vesperon")); }
    QString datenbank() const { return QDir(datenordner()).filePath(QStringLiteral("vesperon.sqlite3")); }
    QString sicherungen() const { return QDir(datenordner()).filePath(QStringLiteral("sicherungen")); }
    QString pfad(const QString& name) const { return wurzel.filePath(name); }
    QString betriebsprotokoll() const;

    // `keineFehlerboxen`: the value of VESPERON_NO_GUI_ERRORS, or nothing to leave it unset.
    QProcessEnvironment umgebung(const std::optional<QString>& keineFehlerboxen) const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        u.insert(QStringLiteral("XDG_DATA_HOME"), wurzel.filePath(QStringLiteral("data")));
        u.insert(QStringLiteral("XDG_CONFIG_HOME"), wurzel.filePath(QStringLiteral("config")));
        u.insert(QStringLiteral("XDG_CACHE_HOME"), wurzel.filePath(QStringLiteral("cache")));
        u.insert(QStringLiteral("HOME"), wurzel.filePath(QStringLiteral("home")));
        u.remove(QStringLiteral("VESPERON_NO_GUI_ERRORS"));
        u.remove(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"));
        if (keineFehlerboxen)
            u.insert(QStringLiteral("VESPERON_NO_GUI_ERRORS"), *keineFehlerboxen);
        return u;
    }

    void starten(QProcess& p, const QString& datei, const QProcessEnvironment& u) const
    {
        p.setProcessEnvironment(u);
        p.start(datei, {});
    }

    // A start whose boxes are shown and answered with the button `knopf`.
    Lauf mitKnopf(const QString& knopf) const
    {
        QProcessEnvironment u = umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), knopf);
        return ausfuehren(pruefstart, u);
    }

    // Runs a start to its end while this process keeps its event loop going
    // (a guard of this process may have to answer it). Never waits forever.
    Lauf ausfuehren(const QString& datei, const QProcessEnvironment& u, int fristMs = 300000) const
    {
        QProcess p;
        starten(p, datei, u);
        return abwarten(p, fristMs);
    }

    // The same as the user `nummer` (the test runs as root): what that user
    // may not read stays unread. The world must be that user's (`uebergeben`).
    Lauf ausfuehrenAls(uint nummer, const QString& datei, QProcessEnvironment u) const
    {
        u.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess p;
        p.setChildProcessModifier([nummer] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nummer) != 0 || ::setuid(nummer) != 0)
                ::_exit(97);
        });
        starten(p, datei, u);
        return abwarten(p);
    }

    // Gives every entry below `pfad` (links themselves) to the user `nummer`.
    static bool uebergeben(const QString& pfad, uint nummer)
    {
        bool ok = ::lchown(QFile::encodeName(pfad).constData(), nummer, nummer) == 0;
        QDirIterator it(pfad, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), nummer, nummer) == 0 && ok;
        return ok;
    }

    // The same under the given umask, as a user with a permissive one starts it.
    Lauf ausfuehrenMitUmask(const QString& datei, const QProcessEnvironment& u, unsigned maske) const
    {
        QProcess p;
        p.setChildProcessModifier([maske] { ::umask(static_cast<mode_t>(maske)); });
        starten(p, datei, u);
        return abwarten(p);
    }

    static Lauf abwarten(QProcess& p, int fristMs = 300000)
    {
        const QDeadlineTimer frist(fristMs);
        while (p.state() != QProcess::NotRunning && !frist.hasExpired())
            QTest::qWait(20);
        Lauf lauf;
        lauf.beendet = p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit;
        if (!lauf.beendet) {
            p.kill();
            p.waitForFinished();
        }
        lauf.exitCode = p.exitCode();
        lauf.ausgabe = QString::fromUtf8(p.readAllStandardOutput());
        lauf.protokoll = QString::fromUtf8(p.readAllStandardError());
        // How the process ended, so that a failed check says more than
        // "returned FALSE": a crash names its signal.
        if (!lauf.beendet)
            lauf.protokoll += p.exitStatus() == QProcess::CrashExit
                                      ? QStringLiteral("\n[Ende: abgestürzt, Signal %1]").arg(p.exitCode())
                                      : QStringLiteral("\n[Ende: nach %1 ms nicht beendet]").arg(fristMs);
        else if (lauf.exitCode != 0)
            lauf.protokoll += QStringLiteral("\n[Ende: Exitcode %1]").arg(lauf.exitCode);
        return lauf;
    }

private:
    QTemporaryDir wurzel;
};

QStringList dateinamen(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QByteArray dateiLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Folders and files below `wurzel` that others may use, with their modes. A
// symbolic link's own mode means nothing; what it points to is looked at
// where it lies.
QStringList nichtPrivat(const QString& wurzel)
{
    QStringList offen;
    const auto pruefen = [&offen](const QString& pfad) {
        struct stat st {};
        if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && !S_ISLNK(st.st_mode) && (st.st_mode & 077) != 0)
            offen << QStringLiteral("%1 %2").arg(pfad, QString::number(st.st_mode & 0777, 8));
    };
    pruefen(wurzel);
    QDirIterator it(wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pruefen(it.next());
    return offen;
}

QString Umgebung::betriebsprotokoll() const
{
    return QString::fromUtf8(dateiLesen(QDir(datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
}

// A catalogue made by the program itself holding one keyword of the user.
bool katalogMitInhalt(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    return s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Erntedank')"));
}

// A catalogue with the user's keyword and a playlist, and a Bible of 1000
// verses that spans many pages.
constexpr int bibelverse = 1000;
bool katalogMitBibel(const QString& pfad)
{
    if (!katalogMitInhalt(pfad))
        return false;
    SqlSonde s(pfad);
    return s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')"))
           && s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                          "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)"))
           && s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                                          "INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n"))
           && s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, i % 50 + 1, "
                                          "'Am Anfang schuf Gott Himmel und Erde, und die Erde war wüst und leer ' || i "
                                          "FROM n")
                                   .arg(bibelverse - 1))
           && s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Gottesdienst')"));
}

// Runs a large change on the catalogue at `pfad` and kills it in its middle:
// the file holds half-written pages, its journal lies beside it.
bool mittenAbbrechen(const QString& pfad)
{
    QProcess schreiber;
    schreiber.start(schreibabbruch, {pfad});
    if (!schreiber.waitForStarted())
        return false;
    QByteArray gemeldet;
    const QDeadlineTimer frist(60000);
    while (!gemeldet.contains("MITTEN") && schreiber.state() == QProcess::Running && !frist.hasExpired()) {
        schreiber.waitForReadyRead(100);
        gemeldet += schreiber.readAllStandardOutput();
    }
    schreiber.kill();
    schreiber.waitForFinished();
    return gemeldet.contains("MITTEN") && QFileInfo::exists(pfad + QStringLiteral("-journal"));
}

bool kopieren(const QString& von, const QString& nach)
{
    QFile::remove(nach);
    QDir().mkpath(QFileInfo(nach).absolutePath());
    return QFile::copy(von, nach);
}

const QString nachDerKopie = QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')");

// A side file beside the catalogue `katalog` (holding the user's keyword),
// built in `werkstatt` outside the data folder, where its sources stay:
// - "-journal": the hot journal of a change cut short by a kill;
// - "-wal": the log of a run killed after its commit, with its index when
//   `mitIndex`;
// of the catalogue itself (`eigene`; it is in write-ahead mode for a log, as
// a tool leaves it), or of a copy made before "Nach der Sicherung" was stored
// in the catalogue (two computers kept in step by a sync folder). Either
// way, the catalogue then holds "Nach der Sicherung" as committed.
bool seitendateiBauen(const QString& katalog, const QString& werkstatt, const QString& endung, bool eigene,
                      bool mitIndex)
{
    const QString werk = QDir(werkstatt).filePath(QStringLiteral("vesperon.sqlite3"));
    QDir().mkpath(werkstatt);
    if (endung == QLatin1String("-journal")) {
        if (eigene) {
            if (!SqlSonde(katalog).ausfuehren(nachDerKopie) || !kopieren(katalog, werk) || !mittenAbbrechen(werk))
                return false;
            return kopieren(werk, katalog) && kopieren(werk + endung, katalog + endung);
        }
        if (!kopieren(katalog, werk) || !mittenAbbrechen(werk) || !SqlSonde(katalog).ausfuehren(nachDerKopie))
            return false;
        return kopieren(werk + endung, katalog + endung);
    }
    const QStringList endungen{QStringLiteral("-wal"), QStringLiteral("-shm")};
    if (eigene) {
        if (!SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")))
            return false;
        {
            // Copied while the connection is open: what a kill leaves.
            SqlSonde s(katalog);
            if (!s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")) || !s.ausfuehren(nachDerKopie)
                || !kopieren(katalog, werk))
                return false;
            for (const QString& e : endungen) {
                if (!kopieren(katalog + e, werk + e))
                    return false;
            }
        }
        if (!kopieren(werk, katalog) || !kopieren(werk + QStringLiteral("-wal"), katalog + QStringLiteral("-wal")))
            return false;
    } else {
        if (!kopieren(katalog, werk))
            return false;
        {
            SqlSonde s(werk);
            if (!s.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL"))
                || !s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))
                || !s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Kopie-Zeile')")))
                return false;
            for (const QString& e : endungen) {
                if (!kopieren(werk + e, werk + QStringLiteral(".stand") + e))
                    return false;
            }
        }
        if (!SqlSonde(katalog).ausfuehren(nachDerKopie)
            || !kopieren(werk + QStringLiteral(".stand-wal"), katalog + QStringLiteral("-wal")))
            return false;
    }
    if (!mitIndex)
        return !QFileInfo::exists(katalog + QStringLiteral("-shm")) || QFile::remove(katalog + QStringLiteral("-shm"));
    return kopieren(eigene ? werk + QStringLiteral("-shm") : werk + QStringLiteral(".stand-shm"),
                    katalog + QStringLiteral("-shm"));
}

// Every file below `ordner`, byte for byte.
QHash<QString, QByteArray> inhalte(const QString& ordner)
{
    QHash<QString, QByteArray> liste;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        liste.insert(pfad, dateiLesen(pfad));
    }
    return liste;
}

// Five backups of a catalogue with user data, named 2026-01-01 ... 05.
QString fuenfSicherungenMitInhalt(const QString& ordner)
{
    const QString vorlage = QDir(ordner).filePath(QStringLiteral("vorlage.tmp"));
    if (!katalogMitInhalt(vorlage))
        return vorlage;
    QString fehlt;
    for (int tag = 1; tag <= 5; ++tag) {
        const QString name = QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(tag);
        if (!QFile::copy(vorlage, QDir(ordner).filePath(name)))
            fehlt = name;
    }
    QFile::remove(vorlage);
    return fehlt;
}

// (context, source) of every message of a catalogue, with whether it is
// finished and whether it is kept only for a text that is gone.
struct Katalogeintrag
{
    bool fertig = false;
    bool veraltet = false;
};

QHash<QPair<QString, QString>, Katalogeintrag> katalogLesen(const QString& pfad)
{
    QHash<QPair<QString, QString>, Katalogeintrag> eintraege;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return eintraege;
    QXmlStreamReader xml(&f);
    QString kontext;
    QString quelle;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            kontext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            quelle = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString typ = xml.attributes().value(QLatin1String("type")).toString();
            Katalogeintrag e;
            e.veraltet = typ == QLatin1String("vanished") || typ == QLatin1String("obsolete");
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            e.fertig = typ.isEmpty() && !text.trimmed().isEmpty();
            eintraege.insert(qMakePair(kontext, quelle), e);
        }
    }
    return eintraege;
}

} // namespace

class TstProgrammstart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir vorlagen;
    QString heileVorlage;
    QString leereVorlage;
    QString zerstoerteVorlage;

private slots:
    void initTestCase()
    {
        // Folders this test prepares are private, as the program makes them:
        // a start then has nothing to tighten and note.
        ::umask(077);
        QVERIFY2(QFileInfo::exists(programm), qPrintable(programm));
        QVERIFY2(QFileInfo::exists(pruefstart), qPrintable(pruefstart));

        // Backups of the three kinds the pruning tells apart.
        QVERIFY(vorlagen.isValid());
        heileVorlage = vorlagen.filePath(QStringLiteral("heil.sqlite3"));
        QVERIFY(katalogMitInhalt(heileVorlage));
        leereVorlage = vorlagen.filePath(QStringLiteral("leer.sqlite3"));
        {
            Database db(leereVorlage);
            QVERIFY(db.oeffnen());
        }
        zerstoerteVorlage = vorlagen.filePath(QStringLiteral("zerstoert.sqlite3"));
        QVERIFY(QFile::copy(heileVorlage, zerstoerteVorlage));
        QVERIFY(seiteZerstoeren(zerstoerteVorlage, QStringLiteral("tag")));
    }

    // --- backups -----------------------------------------------------------

    // Rows name the files of the backup folder as "<name>=<kind>": H a sound
    // backup with user data, L a sound one without, B one that fails the
    // quick check, F anything else; a name ending in "/" is a folder.
    void sicherungenAusduennen_data()
    {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QStringList>("bleibend");
        const auto name = [](int tag) {
            return QStringLiteral("vesperon_202601%1-080000.sqlite3").arg(tag, 2, 10, QLatin1Char('0'));
        };
        const auto art = [&name](const char* kind, std::initializer_list<int> tage) {
            QStringList liste;
            for (int tag : tage)
                liste << name(tag) + QLatin1Char('=') + QLatin1String(kind);
            return liste;
        };
        const auto namen = [&name](std::initializer_list<int> tage) {
            QStringList liste;
            for (int tag : tage)
                liste << name(tag);
            return liste;
        };
        const auto beschaedigt = [&name](int tag) { return QStringLiteral("beschaedigt_") + name(tag); };

        QTest::newRow("fuenf bleiben") << art("H", {1, 2, 3, 4, 5}) << namen({1, 2, 3, 4, 5});
        QTest::newRow("die aelteste der sechs geht") << art("H", {1, 2, 3, 4, 5, 6}) << namen({2, 3, 4, 5, 6});
        // Created newest name first: the age of a file plays no part.
        QTest::newRow("nach Namen, nicht nach Alter") << art("H", {9, 7, 1, 2, 4, 5}) << namen({2, 4, 5, 7, 9});
        const QStringList fremd{QStringLiteral("notiz.txt=F"), QStringLiteral("vesperon_20200101-000000.sqlite3.bak=F"),
                                QStringLiteral("VESPERON_20200101-000000.SQLITE3=F"),
                                QStringLiteral("kopie_vesperon_20200101.sqlite3=F"),
                                QStringLiteral("vesperon_00000000-000000.sqlite3/=F")};
        const QStringList fremdeNamen{QStringLiteral("notiz.txt"), QStringLiteral("vesperon_20200101-000000.sqlite3.bak"),
                                      QStringLiteral("VESPERON_20200101-000000.SQLITE3"),
                                      QStringLiteral("kopie_vesperon_20200101.sqlite3"),
                                      QStringLiteral("vesperon_00000000-000000.sqlite3")};
        QTest::newRow("fremde Dateien bleiben") << (art("H", {1, 2, 3, 4, 5, 6}) << fremd)
                                                << (namen({2, 3, 4, 5, 6}) << fremdeNamen);
        // Starts on a damaged catalogue: its copies never push a sound one
        // out; the newest of them is kept, set apart by its name.
        QTest::newRow("Kopien der Beschaedigung zaehlen nicht")
                << (art("H", {1, 2, 3, 4, 5}) << art("B", {6, 7, 8, 9}))
                << (namen({1, 2, 3, 4, 5}) << beschaedigt(9));
        QTest::newRow("aeltere abgelegte Kopie geht")
                << (art("H", {1, 3, 4, 5, 6}) << (beschaedigt(2) + QStringLiteral("=B")) << art("B", {7}))
                << (namen({1, 3, 4, 5, 6}) << beschaedigt(7));
        QTest::newRow("abgelegte Kopie bleibt") << (art("H", {1, 3, 4, 5, 6}) << (beschaedigt(2) + QStringLiteral("=B")))
                                                << (namen({1, 3, 4, 5, 6}) << beschaedigt(2));
        // An emptied catalogue's backups fill free places only.
        QTest::newRow("leere verdraengen keine heile") << (art("H", {1, 2, 3, 4, 5}) << art("L", {6, 7}))
                                                      << namen({1, 2, 3, 4, 5});
        QTest::newRow("leere fuellen freie Plaetze") << (art("H", {1, 2, 3}) << art("L", {4, 5, 6, 7}))
                                                    << namen({1, 2, 3, 6, 7});
        QTest::newRow("nur leere") << art("L", {1, 2, 3, 4, 5, 6}) << namen({2, 3, 4, 5, 6});
        // A name from the future (the clock ran ahead) was made before
        // every name that has come true: it goes first.
        const QString kuenftig = QStringLiteral("vesperon_20990101-080000.sqlite3");
        QTest::newRow("Name aus der Zukunft geht zuerst") << (art("H", {1, 2, 3, 4, 5}) << kuenftig + QStringLiteral("=H"))
                                                         << namen({1, 2, 3, 4, 5});
        QTest::newRow("Name aus der Zukunft fuellt freie Plaetze") << (art("H", {1, 2, 3, 4}) << kuenftig + QStringLiteral("=H"))
                                                                  << (namen({1, 2, 3, 4}) << kuenftig);
        // Older than the fifth sound backup: gone, whatever it is.
        QTest::newRow("aelter als die fuenfte heile")
                << (art("B", {1}) << art("L", {2}) << art("H", {3, 4, 5, 6, 7}))
                << namen({3, 4, 5, 6, 7});
    }

    void sicherungenAusduennen()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QStringList, bleibend);
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(ordner));
        QDateTime geaendert(QDate(2020, 1, 1), QTime(12, 0));
        for (const QString& eintrag : vorhanden) {
            const QString name = eintrag.section(QLatin1Char('='), 0, 0);
            const QString art = eintrag.section(QLatin1Char('='), 1);
            const QString pfad = QDir(ordner).filePath(name);
            if (name.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(pfad));
                continue;
            }
            if (art == QLatin1String("H"))
                QVERIFY(QFile::copy(heileVorlage, pfad));
            else if (art == QLatin1String("L"))
                QVERIFY(QFile::copy(leereVorlage, pfad));
            else if (art == QLatin1String("B"))
                QVERIFY(QFile::copy(zerstoerteVorlage, pfad));
            else
                QVERIFY(dateiSchreiben(pfad, name.toUtf8()));
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
            geaendert = geaendert.addDays(1);
        }
        Programmstart::sicherungenAusduennen(daten.path());
        bleibend.sort();
        QCOMPARE(dateinamen(ordner), bleibend);
    }

    // Raw copies are made only with a log beside the catalogue, hold its
    // bytes as they were, and only the three newest stay; folders of
    // another form, and links, are never touched.
    void rohkopienBehalten()
    {
        QTemporaryDir wurzel;
        const QString daten = wurzel.filePath(QStringLiteral("daten"));
        const QString katalog = QDir(daten).filePath(QStringLiteral("vesperon.sqlite3"));
        const QDir sicherungen(QDir(daten).filePath(QStringLiteral("sicherungen")));
        QVERIFY(katalogMitInhalt(katalog));
        QVERIFY(QDir().mkpath(sicherungen.path()));
        const QDateTime beginn(QDate(2026, 11, 1), QTime(8, 0));
        QCOMPARE(Programmstart::rohkopieAnlegen(daten, katalog, beginn).ordner, QString());
        QVERIFY(dateiSchreiben(katalog + QStringLiteral("-shm"), "shm"));
        QCOMPARE(Programmstart::rohkopieAnlegen(daten, katalog, beginn).ordner, QString());

        QVERIFY(QDir().mkpath(sicherungen.filePath(QStringLiteral("rohkopie_meins"))));
        QVERIFY(QFile::link(wurzel.path(), sicherungen.filePath(QStringLiteral("rohkopie_20200101-000000"))));
        // The catalogue's own hot journal, left by a kill in the middle of a
        // change.
        const QString werk = wurzel.filePath(QStringLiteral("werk.sqlite3"));
        QVERIFY(kopieren(katalog, werk));
        QVERIFY(mittenAbbrechen(werk));
        QVERIFY(kopieren(werk, katalog));
        QVERIFY(kopieren(werk + QStringLiteral("-journal"), katalog + QStringLiteral("-journal")));
        const QByteArray katalogVorher = dateiLesen(katalog);
        const QByteArray journalVorher = dateiLesen(katalog + QStringLiteral("-journal"));
        QString letzte;
        for (int tag = 0; tag < 5; ++tag) {
            const Programmstart::Rohkopie roh = Programmstart::rohkopieAnlegen(daten, katalog, beginn.addDays(tag));
            QCOMPARE(roh.beiseite, QStringList());
            letzte = roh.ordner;
        }
        QCOMPARE(dateiLesen(QDir(letzte).filePath(QStringLiteral("vesperon.sqlite3"))), katalogVorher);
        QCOMPARE(letzte, sicherungen.filePath(QStringLiteral("rohkopie_20261105-080000")));
        QCOMPARE(dateinamen(letzte), (QStringList{QStringLiteral("vesperon.sqlite3"), QStringLiteral("vesperon.sqlite3-journal"),
                                                  QStringLiteral("vesperon.sqlite3-shm")}));
        QCOMPARE(dateiLesen(QDir(letzte).filePath(QStringLiteral("vesperon.sqlite3-journal"))), journalVorher);
        QCOMPARE(sicherungen.entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("rohkopie_20200101-000000"), QStringLiteral("rohkopie_20261103-080000"),
                              QStringLiteral("rohkopie_20261104-080000"), QStringLiteral("rohkopie_20261105-080000"),
                              QStringLiteral("rohkopie_meins")}));
        QVERIFY(QFileInfo(sicherungen.filePath(QStringLiteral("rohkopie_20200101-000000"))).isSymLink());
        // Named for a damaged catalogue only when no backup is newer.
        QCOMPARE(Programmstart::rohkopieNachSicherung(daten, sicherungen.filePath(QStringLiteral("vesperon_20261105-080000.sqlite3"))),
                 letzte);
        QCOMPARE(Programmstart::rohkopieNachSicherung(daten, sicherungen.filePath(QStringLiteral("vesperon_20261106-080000.sqlite3"))),
                 QString());
    }

    // A backup that cannot be read just now (another program holds it
    // locked) is not taken for damaged: it keeps its name and its place, and
    // no sound one goes for it.
    void gesperrteSicherungBleibt()
    {
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(ordner));
        QStringList alle;
        for (int tag = 1; tag <= 6; ++tag) {
            const QString pfad = QDir(ordner).filePath(QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(tag));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            alle << QFileInfo(pfad).fileName();
        }
        {
            QSqlDatabase sperre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
            sperre.setDatabaseName(QDir(ordner).filePath(alle.last()));
            QVERIFY(sperre.open());
            QSqlQuery q(sperre);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            Programmstart::sicherungenAusduennen(daten.path());
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            q.finish();
            sperre.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sperre"));
        QCOMPARE(dateinamen(ordner), alle);

        // Readable again: judged sound, and the oldest of six goes.
        Programmstart::sicherungenAusduennen(daten.path());
        alle.removeFirst();
        QCOMPARE(dateinamen(ordner), alle);
    }

    // A backup is quick-checked once; later starts take its verdict while
    // it is unchanged. One written over in place with its size and time
    // kept (its status change time tells) is judged by its content: the
    // same bytes keep the verdict, damaged ones are checked again and set
    // aside, so that a sound one is not pruned for it.
    void befundeGeltenBisZurAenderung_data()
    {
        QTest::addColumn<bool>("beschaedigen");
        QTest::newRow("dieselben Bytes neu geschrieben") << false;
        QTest::newRow("an Ort und Stelle beschaedigt") << true;
    }

    void befundeGeltenBisZurAenderung()
    {
        QFETCH(bool, beschaedigen);
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(ordner));
        const QString neueste = QDir(ordner).filePath(QStringLiteral("vesperon_20260106-080000.sqlite3"));
        QStringList alle;
        for (int tag = 1; tag <= 6; ++tag) {
            const QString pfad = QDir(ordner).filePath(QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(tag));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            alle << QFileInfo(pfad).fileName();
        }
        Programmstart::sicherungenAusduennen(daten.path());
        alle.removeFirst();
        QCOMPARE(dateinamen(ordner), alle);

        // Written over with the size and time it had.
        const QDateTime zeit = QFileInfo(neueste).lastModified();
        QCOMPARE(QFileInfo(zerstoerteVorlage).size(), QFileInfo(neueste).size());
        {
            const QByteArray inhalt = dateiLesen(beschaedigen ? zerstoerteVorlage : heileVorlage);
            QFile datei(neueste);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QCOMPARE(datei.write(inhalt), qint64(inhalt.size()));
            QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        QCOMPARE(QFileInfo(neueste).lastModified(), zeit);
        Programmstart::sicherungenAusduennen(daten.path());
        if (beschaedigen) {
            alle.removeAll(QFileInfo(neueste).fileName());
            alle << QStringLiteral("beschaedigt_vesperon_20260106-080000.sqlite3");
            alle.sort();
        }
        QCOMPARE(dateinamen(ordner), alle);
        // Four sound backups are left when one was damaged: none of them went.
        QCOMPARE(dateinamen(ordner).filter(QRegularExpression(QStringLiteral("^vesperon_"))).size(),
                 beschaedigen ? 4 : 5);

        // A garbled record costs only fresh checks.
        QVERIFY(dateiSchreiben(QDir(ordner).filePath(QStringLiteral(".befunde")), "\tx\n\t\t\t\nvesperon_x\t1\tz\theil\n"));
        Programmstart::sicherungenAusduennen(daten.path());
        QCOMPARE(dateinamen(ordner), alle);
    }

    void sechsterStartBehaeltFuenf()
    {
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QCOMPARE(fuenfSicherungenMitInhalt(ordner), QString());
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        QVERIFY(SqlSonde(datenbank).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Stand vor dem Start')")));

        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString erwartet = QDir(ordner).filePath(QStringLiteral("vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Datenbanksicherung angelegt: ") + erwartet));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, jetzt), erwartet);
        QCOMPARE(SqlSonde(erwartet).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Stand vor dem Start'")).toInt(), 1);
        QCOMPARE(dateinamen(ordner).size(), 6);

        Programmstart::sicherungenAusduennen(daten.path());
        const QStringList rest = dateinamen(ordner);
        QCOMPARE(rest.size(), 5);
        QVERIFY(!rest.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
        QVERIFY(rest.contains(QStringLiteral("vesperon_20261103-140509.sqlite3")));
    }

    // Sound backups named days before, at or after the first start's
    // "now" (a clock that once ran ahead leaves names from the future),
    // then three starts a minute apart: every start's own backup
    // survives the later ones, five sound backups stay, the newest of them
    // is the last start's, and names from the future are told once, in
    // the operations log and in one box.
    void sicherungsnamenUndStarts_data()
    {
        QTest::addColumn<QList<int>>("tage"); // days from the first start, one sound backup each
        QTest::newRow("fuenf aus der Zukunft") << QList<int>{400, 401, 402, 403, 404};
        QTest::newRow("fuenf aus der Vergangenheit") << QList<int>{-5, -4, -3, -2, -1};
        QTest::newRow("gemischt") << QList<int>{-2, -1, 30, 31, 32};
        QTest::newRow("eine von jetzt") << QList<int>{-3, -2, -1, 0, 10};
        QTest::newRow("wenige aus der Zukunft") << QList<int>{7, 9};
    }

    void sicherungsnamenUndStarts()
    {
        QFETCH(QList<int>, tage);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(QDir().mkpath(welt.sicherungen()));
        const QDateTime erster(QDate(2026, 11, 3), QTime(14, 5, 9));
        const auto name = [](const QDateTime& zeit) {
            return QStringLiteral("vesperon_%1.sqlite3").arg(zeit.toString(QStringLiteral("yyyyMMdd-HHmmss")));
        };
        bool zukunft = false;
        for (int tag : tage) {
            QVERIFY(QFile::copy(heileVorlage, QDir(welt.sicherungen()).filePath(name(erster.addDays(tag)))));
            zukunft = zukunft || tag > 0;
        }
        QStringList eigene;
        for (int start = 0; start < 3; ++start) {
            const QDateTime jetzt = erster.addSecs(60 * start);
            QProcessEnvironment u = welt.umgebung(std::nullopt);
            u.insert(QStringLiteral("PRUEFSTART_JETZT"), jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            const Lauf lauf = welt.ausfuehren(pruefstart, u);
            const QString wo = QStringLiteral("Start %1").arg(start);
            QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(wo + lauf.protokoll));
            const auto boxen = lauf.boxen();
            QCOMPARE(boxen.size(), start == 0 && zukunft ? 1 : 0);
            if (!boxen.isEmpty())
                QVERIFY2(boxen.first().second.contains(QStringLiteral("Zeit in der Zukunft")),
                         qPrintable(boxen.first().second));
            // A name taken by a backup already there: this start made none.
            if (!(start == 0 && tage.contains(0)))
                eigene << name(jetzt);
            const QStringList da = dateinamen(welt.sicherungen());
            for (const QString& e : std::as_const(eigene))
                QVERIFY2(da.contains(e), qPrintable(wo + QLatin1Char(' ') + e + QStringLiteral(": ") + da.join(QLatin1Char(' '))));
            QCOMPARE(da.filter(QRegularExpression(QStringLiteral("^vesperon_.*\\.sqlite3$"))).size(),
                     std::min<qsizetype>(5, tage.size() + eigene.size()));
        }
        QCOMPARE(welt.betriebsprotokoll().count(QStringLiteral("Namen mit einer Zeit nach jetzt")), zukunft ? 1 : 0);

        // The offer's newest is the last start's backup.
        TestWanduhr uhr(erster.addSecs(150));
        QCOMPARE(Programmstart::neuesteHeileSicherung(welt.datenordner()),
                 QDir(welt.sicherungen()).filePath(eigene.last()));
    }

    void zweiStartsInDerselbenSekunde()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString erste = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Datenbanksicherung angelegt: ") + erste));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, jetzt), erste);

        QVERIFY(SqlSonde(datenbank).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('zweiter Stand')")));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: ") + erste));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, jetzt), QString());
        QCOMPARE(SqlSonde(erste).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);
    }

    void ohneDatenbankKeineSicherung()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, QDateTime::currentDateTime()), QString());
        QVERIFY(!QFileInfo::exists(QDir(daten.path()).filePath(QStringLiteral("sicherungen"))));
    }

    // --- backups of a damaged or emptied catalogue -----------------------------

    // However often a catalogue with a damaged table starts (the operator
    // goes on with it), SQLite refuses the backup, and each start builds a
    // sound copy from the tables instead: the damaged table's rows from the
    // newest sound backup, everything else from the damaged file. Five
    // sound backups with the user's data stay, every start's copy among
    // them, and no copy of the damage; each start says so in the operations
    // log. Without VESPERON_NO_GUI_ERRORS the operator is asked and may go
    // on with the damaged file. (A damaged index: see
    // indexschadenBietetVollstaendigeKopie.)
    void beschaedigteDatenbankBehaeltSicherungen()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        {
            // A table that nothing reads at start gets a row, so that its
            // page is a page of its own that the noise can hit.
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                "VALUES ('Beamer', 'HDMI-1')")));
        }
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu')")));

        QStringList kopien;
        const QDateTime erster(QDate(2026, 11, 3), QTime(14, 5, 9));
        for (int start = 1; start <= 5; ++start) {
            const bool mitBox = start == 5;
            QProcessEnvironment u = welt.umgebung(mitBox ? std::optional<QString>()
                                                         : std::optional<QString>(QStringLiteral("1")));
            u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Beschädigte Datenbank weiter benutzen"));
            const QDateTime jetzt = erster.addSecs(60 * start);
            u.insert(QStringLiteral("PRUEFSTART_JETZT"), jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            const Lauf lauf = welt.ausfuehren(pruefstart, u);
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
            const QString kopie = QStringLiteral("vesperon_%1.sqlite3").arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            const auto boxen = lauf.boxen();
            QCOMPARE(boxen.size(), mitBox ? 1 : 0);
            if (mitBox) {
                const QString text = boxen.first().second;
                QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
                QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank ist beschädigt: ")), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("SQLite meldet")), qPrintable(text));
                QVERIFY2(text.contains(QStringLiteral("unbeschädigte Kopie „%1“ angelegt. Sie enthält alles bis zu diesem "
                                                      "Start, außer:\n– Einstellungen: nicht lesbar; die Kopie enthält "
                                                      "den Stand der Sicherung „%2“")
                                               .arg(kopie, kopien.last())),
                         qPrintable(text));
                QVERIFY(text.contains(welt.sicherungen()));
            }
            kopien << kopie;
            const QStringList jetztDa = dateinamen(welt.sicherungen());
            const QString wo = QStringLiteral("Start %1: %2").arg(start).arg(jetztDa.join(QLatin1Char(' ')));
            QCOMPARE(jetztDa.size(), 5);
            for (const QString& k : std::as_const(kopien))
                QVERIFY2(jetztDa.contains(k), qPrintable(wo));
            for (const QString& name : jetztDa) {
                const QString pfad = QDir(welt.sicherungen()).filePath(name);
                QVERIFY2(Sicherungskopie::zustand(pfad) == Sicherungskopie::Zustand::Heil, qPrintable(wo));
                QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neu'")).toInt(),
                         kopien.contains(name) ? 1 : 0);
            }
        }
        const QString protokoll = welt.betriebsprotokoll();
        QCOMPARE(protokoll.count(QStringLiteral("  [Datenbank]  Schnellprüfung der Datenbank: SQLite meldet: ")), 5);
        QCOMPARE(protokoll.count(QStringLiteral("  [Sicherung]  Datenbanksicherung konnte nicht angelegt werden: ")), 5);
        QCOMPARE(protokoll.count(QStringLiteral("Nicht lesbar, aus der Sicherung ")), 5);
    }

    // The operator takes what is offered (for a catalogue that still opens
    // the copy built from its tables, else the newest sound backup): the
    // damaged file goes aside with its side files, the offer is copied in
    // and the program runs on it. Ending instead leaves everything as it
    // was.
    void rueckholungBeimStart_data()
    {
        QTest::addColumn<bool>("oeffnetNoch");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("exitCode");
        const QString zurueck = QStringLiteral("Sicherung zurückholen");
        const QString ende = QStringLiteral("Beenden");
        QTest::newRow("oeffnet noch, zurueckholen") << true << zurueck << 0;
        QTest::newRow("oeffnet nicht, zurueckholen") << false << zurueck << 0;
        QTest::newRow("oeffnet noch, beenden") << true << ende << 0;
        QTest::newRow("oeffnet nicht, beenden") << false << ende << 1;
    }

    void rueckholungBeimStart()
    {
        QFETCH(bool, oeffnetNoch);
        QFETCH(QString, knopf);
        QFETCH(int, exitCode);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (oeffnetNoch) {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                "VALUES ('Beamer', 'HDMI-1')")));
        }
        if (oeffnetNoch) {
            QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        } else {
            // The header is gone: SQLite does not take the file for a database.
            QFile f(welt.datenbank());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(QByteArray(100, 'x')), qint64(100));
            f.close();
        }
        const QByteArray beschaedigt = dateiLesen(welt.datenbank());
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const QString neueste = QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260105-080000.sqlite3"));
        QVERIFY(SqlSonde(neueste).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neueste')")));
        const QByteArray neuesteVorher = dateiLesen(neueste);

        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), knopf);
        const Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, exitCode);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
        QVERIFY2(boxen.first().second.contains(QStringLiteral("„vesperon_20260105-080000.sqlite3“ vom 05.01.2026, 08:00")),
                 qPrintable(boxen.first().second));
        // The five sound backups stay as they were.
        QStringList sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), 5);
        QCOMPARE(dateiLesen(neueste), neuesteVorher);
        const QString protokoll = welt.betriebsprotokoll();
        const QStringList beiseite = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*")},
                                                                         QDir::Files, QDir::Name);

        if (knopf == QLatin1String("Beenden")) {
            QVERIFY(!lauf.fensterGezeigt());
            QCOMPARE(beiseite, QStringList());
            QVERIFY(SqlSonde(welt.datenbank()).wert(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
            QVERIFY2(protokoll.contains(QStringLiteral("der Start wurde auf Wunsch beendet")), qPrintable(protokoll));
            return;
        }
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        // A catalogue that still opens gives the copy built from its tables
        // (the damaged one from that backup), one that does not the backup.
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neueste'")).toInt(),
                 oeffnetNoch ? 0 : 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
        // The run was kept in the restored catalogue.
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt(), 1);

        // (Side files going along: tst_rueckholung; SQLite itself discards
        // those it cannot use before the question comes.)
        QCOMPARE(beiseite.size(), 1);
        const QString abgelegt = QDir(welt.datenordner()).filePath(beiseite.first());
        QVERIFY2(QRegularExpression(QStringLiteral("^vesperon_beschaedigt_\\d{8}-\\d{6}\\.sqlite3$"))
                         .match(beiseite.first())
                         .hasMatch(),
                 qPrintable(beiseite.first()));
        if (!oeffnetNoch)
            QCOMPARE(dateiLesen(abgelegt), beschaedigt);
        QVERIFY2(protokoll.contains(QStringLiteral("  [Datenbank]  Sicherung zurückgeholt: Die ersetzte Datenbank "
                                                   "(SQLite meldet: ")),
                 qPrintable(protokoll));
        if (oeffnetNoch)
            QVERIFY2(protokoll.contains(QStringLiteral("an ihrer Stelle steht jetzt die Sicherung %1/vesperon_")
                                                .arg(welt.sicherungen())),
                     qPrintable(protokoll));
        else
            QVERIFY(protokoll.contains(QStringLiteral("an ihrer Stelle steht jetzt die Sicherung %1 vom 05.01.2026, 08:00.")
                                               .arg(neueste)));

        // The next start runs on the restored catalogue without a question.
        const Lauf naechster = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0, qPrintable(naechster.protokoll));
        QVERIFY(naechster.fensterGezeigt());
        QCOMPARE(naechster.boxen().size(), 0);
        sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), 5);
        QVERIFY(!sicherungen.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
    }

    // Noise over an index page after a keyword was added: the tables still
    // hold everything, so the start builds a sound catalogue from them and
    // offers it first, saying it holds everything up to this start; an
    // older backup is never offered in its place. Restored, the catalogue
    // holds the keyword and passes the quick check.
    void indexschadenBietetVollstaendigeKopie()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu vor dem Schaden')")));
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("sqlite_autoindex_tag_1")));
        QVERIFY(SqlSonde(welt.datenbank()).wert(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Sicherung zurückholen"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank ist beschädigt: ")), qPrintable(text));
        static const QRegularExpression eigene(QStringLiteral("unbeschädigte Kopie „(vesperon_\\d{8}-\\d{6}\\.sqlite3)“ "
                                                              "angelegt\\. Sie enthält alles bis zu diesem Start\\."));
        const QRegularExpressionMatch treffer = eigene.match(text);
        QVERIFY2(treffer.hasMatch(), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("20260105")));

        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neu vor dem Schaden'")).toInt(), 1);
        // The copy stays among the backups, the oldest of the earlier ones goes.
        const QStringList sicherungen = dateinamen(welt.sicherungen());
        QVERIFY2(sicherungen.contains(treffer.captured(1)), qPrintable(sicherungen.join(QLatin1Char(' '))));
        QVERIFY(!sicherungen.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
        QVERIFY(welt.betriebsprotokoll().contains(QStringLiteral("Schnellprüfung der Datenbank: SQLite meldet: ")));
    }

    // One damaged page in a table of the user's own, inside the Bible text
    // or in an index, with an older backup or none: the copy the start
    // builds holds every table that could be read whole from the damaged
    // file, so what the user stored after the last backup in them is
    // there after the restore; the damaged table holds the backup's rows,
    // or none. The box says which part came from where, and under which
    // name the damaged file is put aside.
    void teilweiseRettung_data()
    {
        QTest::addColumn<QString>("zerstoert"); // table whose page is hit, "index" for an index of `tag`
        QTest::addColumn<bool>("mitSicherung");
        for (const char* tabelle : {"tag", "playlist", "vers", "index"}) {
            for (bool mit : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(tabelle),
                                                                      mit ? QStringLiteral("aeltere Sicherung")
                                                                          : QStringLiteral("keine Sicherung"))))
                        << QString::fromLatin1(tabelle) << mit;
        }
    }

    void teilweiseRettung()
    {
        QFETCH(QString, zerstoert);
        QFETCH(bool, mitSicherung);
        Umgebung welt;
        QVERIFY(katalogMitBibel(welt.datenbank()));
        const QString sicherungsname = QStringLiteral("vesperon_20261101-080000.sqlite3");
        if (mitSicherung) {
            QVERIFY(QDir().mkpath(welt.sicherungen()));
            QVERIFY(Sicherungskopie::schreiben(welt.datenbank(), QDir(welt.sicherungen()).filePath(sicherungsname)));
        }
        {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Nach der Sicherung')")));
        }
        if (zerstoert == QLatin1String("vers"))
            QVERIFY(blattseiteZerstoeren(welt.datenbank(), zerstoert));
        else
            QVERIFY(seiteZerstoeren(welt.datenbank(), zerstoert == QLatin1String("index")
                                                              ? QStringLiteral("sqlite_autoindex_tag_1")
                                                              : zerstoert));

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Sicherung zurückholen"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.contains(QStringLiteral("unbeschädigte Kopie „vesperon_")), qPrintable(text));
        const QStringList beiseite = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*")},
                                                                         QDir::Files, QDir::Name);
        QCOMPARE(beiseite.size(), 1);
        QVERIFY2(text.contains(QStringLiteral("als „%1“ im Datenordner beiseitegelegt").arg(beiseite.first())),
                 qPrintable(text));
        const QHash<QString, QString> bereich{{QStringLiteral("tag"), QStringLiteral("Schlagwörter")},
                                              {QStringLiteral("playlist"), QStringLiteral("Playlists")},
                                              {QStringLiteral("vers"), QStringLiteral("Bibeltexte")}};
        const bool tabelleZerstoert = bereich.contains(zerstoert);
        if (!tabelleZerstoert)
            QVERIFY2(text.contains(QStringLiteral("Sie enthält alles bis zu diesem Start.")), qPrintable(text));
        else if (mitSicherung)
            QVERIFY2(text.contains(QStringLiteral("– %1: nicht lesbar; die Kopie enthält den Stand der Sicherung "
                                                  "„%2“ vom 01.11.2026, 08:00.")
                                           .arg(bereich.value(zerstoert), sicherungsname)),
                     qPrintable(text));
        else
            QVERIFY2(text.contains(QStringLiteral("– %1: nicht lesbar; fehlt in der Kopie.")
                                           .arg(bereich.value(zerstoert))),
                     qPrintable(text));

        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const auto anzahl = [&katalog](const QString& sql) { return katalog.wert(sql).toInt(); };
        // Stored after the backup: there unless its own table was hit.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")),
                 zerstoert == QLatin1String("tag") ? 0 : 1);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM playlist WHERE name = 'Nach der Sicherung'")),
                 zerstoert == QLatin1String("playlist") ? 0 : 1);
        // Stored before it: from the damaged file, or else from the backup.
        const auto vorher = [&](const QString& tabelle) { return zerstoert != tabelle || mitSicherung ? 1 : 0; };
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")), vorher(QStringLiteral("tag")));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM playlist WHERE name = 'Gottesdienst'")),
                 vorher(QStringLiteral("playlist")));
        const int verse = vorher(QStringLiteral("vers")) * bibelverse;
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM vers")), verse);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM vers_volltext WHERE vers_volltext MATCH '\"Anf\"'")), verse);
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(QStringLiteral("Aus den lesbaren Tabellen der beschädigten Datenbank wurde die "
                                                   "unbeschädigte Kopie ")),
                 qPrintable(protokoll));
    }

    // Whatever lies beside the catalogue under a side file's name, of this
    // user or of another (a start under sudo leaves root's files): the
    // start comes up on the catalogue with what was stored after the last
    // backup, files outside the data folder stay as they were, and what is
    // not the catalogue's own lies, moved and unchanged, in the raw copy,
    // named in the operations log. The catalogue's own hot journal of this
    // user is applied as SQLite does; another user's is set aside too.
    void begleitdateiBeimStart_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("andererBenutzer");
        QTest::addColumn<bool>("beiseite");
        const char* arten[] = {"fremdes Log", "fremdes heisses Journal", "Verknuepfung", "Ordner",
                               "eigenes heisses Journal", "1 GB duenn"};
        for (const char* art : arten) {
            for (const bool anderer : {false, true}) {
                const bool eigenes = QLatin1String(art) == QLatin1String("eigenes heisses Journal");
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(art),
                                                                      anderer ? QStringLiteral("anderer Benutzer")
                                                                              : QStringLiteral("eigener Benutzer"))))
                        << QString::fromLatin1(art) << anderer << (anderer || !eigenes);
            }
        }
    }

    void begleitdateiBeimStart()
    {
        QFETCH(QString, art);
        QFETCH(bool, andererBenutzer);
        QFETCH(bool, beiseite);
        if (andererBenutzer && ::geteuid() != 0)
            QSKIP("Eine Datei eines anderen Benutzers kann nur root anlegen.");
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        // Stored after the last backup: only the catalogue holds it.
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));

        // Another database outside the data folder, with its side files.
        const QString fremd = welt.pfad(QStringLiteral("werkzeug/werkzeug.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(fremd).absolutePath()));
        QString endung = QStringLiteral("-wal");
        QProcess schreiber;
        // Open for the whole test, so that its log stays.
        std::unique_ptr<SqlSonde> werkzeug;
        if (art == QLatin1String("fremdes Log") || art == QLatin1String("Verknuepfung")) {
            // A write-ahead log still holding another file's pages.
            werkzeug = std::make_unique<SqlSonde>(fremd);
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("INSERT INTO rechnung VALUES (19.5)")));
        } else if (art.contains(QLatin1String("heisses Journal"))) {
            // The journal of a write cut short by a kill: of another file,
            // or of the catalogue itself.
            endung = QStringLiteral("-journal");
            const bool eigenes = art.startsWith(QLatin1String("eigenes"));
            const QString ziel = eigenes ? welt.pfad(QStringLiteral("kopie.sqlite3")) : fremd;
            if (eigenes) {
                QVERIFY(QFile::copy(welt.datenbank(), ziel));
            } else {
                SqlSonde f(fremd);
                QVERIFY(f.ausfuehren(QStringLiteral("CREATE TABLE tag (id INTEGER PRIMARY KEY, name TEXT)")));
                QVERIFY(f.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('vorher-1')")));
            }
            schreiber.start(schreibabbruch, {ziel});
            QVERIFY(schreiber.waitForStarted());
            QByteArray gemeldet;
            QTRY_VERIFY_WITH_TIMEOUT((gemeldet += schreiber.readAllStandardOutput()).contains("MITTEN"), 30000);
            schreiber.kill();
            QVERIFY(schreiber.waitForFinished());
            if (eigenes) {
                // The catalogue as the killed run left it: half-written
                // pages, its journal beside it.
                QVERIFY(QFile::remove(welt.datenbank()));
                QVERIFY(QFile::copy(ziel, welt.datenbank()));
                QVERIFY(QFile::copy(ziel + endung, welt.datenbank() + endung));
            }
        } else if (art == QLatin1String("Ordner")) {
            endung = QStringLiteral("-journal");
        }
        const QString seitendatei = welt.datenbank() + endung;
        if (art == QLatin1String("fremdes Log") || art.startsWith(QLatin1String("fremdes heisses"))) {
            QVERIFY(QFile::copy(fremd + endung, seitendatei));
        } else if (art == QLatin1String("Verknuepfung")) {
            QVERIFY(QFile::link(fremd + endung, seitendatei));
        } else if (art == QLatin1String("Ordner")) {
            QVERIFY(dateiSchreiben(QDir(seitendatei).filePath(QStringLiteral("notiz.txt")), "im Ordner"));
        } else if (art == QLatin1String("1 GB duenn")) {
            QFile f(seitendatei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(1) << 30));
        }
        if (andererBenutzer)
            QCOMPARE(::lchown(QFile::encodeName(seitendatei).constData(), 4242, 4242), 0);
        const QByteArray seitendateiVorher = QFileInfo(seitendatei).isFile() && !QFileInfo(seitendatei).isSymLink()
                                                     && QFileInfo(seitendatei).size() < (1 << 20)
                                                     ? dateiLesen(seitendatei) : QByteArray();
        // Every file outside the data folder, byte for byte.
        QHash<QString, QByteArray> draussen;
        for (const QString& name : QDir(QFileInfo(fremd).absolutePath()).entryList(QDir::Files))
            draussen.insert(name, dateiLesen(QDir(QFileInfo(fremd).absolutePath()).filePath(name)));
        QVERIFY(!draussen.isEmpty() || art == QLatin1String("Ordner") || art == QLatin1String("1 GB duenn")
                || art.startsWith(QLatin1String("eigenes")));

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe + lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);

        // The catalogue the program ran on holds the work since the backup;
        // a change that was cut short is not in it.
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%'")).toInt(), 0);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt(), 1);
        for (auto it = draussen.cbegin(); it != draussen.cend(); ++it)
            QCOMPARE(dateiLesen(QDir(QFileInfo(fremd).absolutePath()).filePath(it.key())), it.value());

        const QStringList roh = QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs);
        QCOMPARE(roh.size(), 1);
        const QDir rohkopie(QDir(welt.sicherungen()).filePath(roh.first()));
        const QString abgelegt = rohkopie.filePath(QStringLiteral("fremd_vesperon.sqlite3") + endung);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(abgelegt).constData(), &st) == 0, beiseite);
        const QString protokoll = welt.betriebsprotokoll();
        // The catalogue's own journal of another user is named as the
        // catalogue's, never as foreign.
        const bool eigenesFremdes = andererBenutzer && art == QLatin1String("eigenes heisses Journal");
        QCOMPARE(protokoll.contains(QStringLiteral("  [Begleitdateien]  Nicht zur Datenbank gehörend und vor dem Öffnen "
                                                   "beiseitegelegt: vesperon.sqlite3%1 (").arg(endung)),
                 beiseite && !eigenesFremdes);
        QCOMPARE(protokoll.contains(QStringLiteral("  [Begleitdateien]  Zur Datenbank gehörend, aber einem anderen "
                                                   "Benutzer: vesperon.sqlite3%1 - ").arg(endung)),
                 eigenesFremdes);
        if (!beiseite)
            return;
        QVERIFY2(protokoll.contains(rohkopie.path()), qPrintable(protokoll));
        QCOMPARE(st.st_uid, andererBenutzer ? uid_t(4242) : ::geteuid());
        if (art == QLatin1String("Verknuepfung")) {
            QVERIFY(S_ISLNK(st.st_mode));
            QCOMPARE(QFile::symLinkTarget(abgelegt), fremd + endung);
        } else if (art == QLatin1String("Ordner")) {
            QCOMPARE(dateiLesen(QDir(abgelegt).filePath(QStringLiteral("notiz.txt"))), QByteArray("im Ordner"));
        } else if (art == QLatin1String("1 GB duenn")) {
            // Moved, not copied: it costs the raw copy nothing.
            QCOMPARE(qint64(st.st_size), qint64(1) << 30);
            QVERIFY(qint64(st.st_blocks) * 512 < (qint64(1) << 20));
        } else {
            QCOMPARE(dateiLesen(abgelegt), seitendateiVorher);
        }
        QVERIFY(!QFileInfo::exists(welt.datenbank() + endung) && !QFileInfo(welt.datenbank() + endung).isSymLink());
        // Nothing of it comes back at the next start.
        const Lauf naechster = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0 && naechster.boxen().isEmpty(), qPrintable(naechster.protokoll));
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
    }

    // What ties a journal or a log to this very catalogue: the catalogue's
    // own side file continues it; one of a copy made before the catalogue's
    // last change, or of another database, does not, even where applied it
    // would leave a sound catalogue; one SQLite changes nothing with is
    // harmless and needs no trial.
    void zugehoerigkeitNachDemDateiformat_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<Begleitdateien::Grund>("grund");
        QTest::addColumn<bool>("harmlos");
        using G = Begleitdateien::Grund;
        QTest::newRow("Journal der Datenbank selbst") << "Journal eigen" << G::Keiner << false;
        // The files cannot tell it from a cut commit of the catalogue: taken as one.
        QTest::newRow("Journal einer Kopie, Datenbank einen Schritt weiter") << "Journal Kopie 1" << G::Keiner << false;
        QTest::newRow("Journal einer Kopie, Datenbank drei Schritte weiter") << "Journal Kopie 3" << G::AndereDatei << false;
        QTest::newRow("Journal einer anderen Datenbank") << "Journal fremd" << G::AndereDatei << false;
        QTest::newRow("Journal mit genulltem Kopf") << "Journal kalt" << G::Keiner << true;
        QTest::newRow("leeres Journal") << "Journal leer" << G::Keiner << true;
        QTest::newRow("Log der Datenbank selbst") << "Log eigen" << G::Keiner << false;
        QTest::newRow("Log der Datenbank selbst, mit erster Seite") << "Log eigen gross" << G::Keiner << false;
        QTest::newRow("Log einer Kopie, Datenbank nicht im Log-Modus") << "Log Kopie" << G::AndereDatei << false;
        QTest::newRow("Log einer anderen Datenbank") << "Log fremd" << G::AndereDatei << false;
        QTest::newRow("Log schon zurueckgeschrieben") << "Log zurueck" << G::Keiner << true;
        QTest::newRow("Log nur mit Kopf") << "Log Kopf" << G::Keiner << true;
        QTest::newRow("leeres Log") << "Log leer" << G::Keiner << true;
    }

    void zugehoerigkeitNachDemDateiformat()
    {
        QFETCH(QString, lage);
        QFETCH(Begleitdateien::Grund, grund);
        QFETCH(bool, harmlos);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("daten/vesperon.sqlite3"));
        const QString werkstatt = ordner.filePath(QStringLiteral("werkstatt"));
        QVERIFY(katalogMitInhalt(katalog));
        const QString endung = lage.startsWith(QLatin1String("Journal")) ? QStringLiteral("-journal")
                                                                         : QStringLiteral("-wal");
        const QString seitendatei = katalog + endung;
        if (lage == QLatin1String("Journal eigen") || lage == QLatin1String("Log eigen")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, true, false));
        } else if (lage == QLatin1String("Journal Kopie 1") || lage == QLatin1String("Log Kopie")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, false, false));
        } else if (lage == QLatin1String("Journal Kopie 3")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, false, false));
            // Two more steps of the catalogue, taken without the journal.
            const QString abseits = werkstatt + QStringLiteral("/abseits");
            QVERIFY(QFile::rename(seitendatei, abseits));
            {
                SqlSonde s(katalog);
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('zwei')")));
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('drei')")));
            }
            QVERIFY(QFile::rename(abseits, seitendatei));
        } else if (lage == QLatin1String("Journal fremd") || lage == QLatin1String("Log fremd")) {
            const QString fremd = QDir(werkstatt).filePath(QStringLiteral("fremd.sqlite3"));
            QVERIFY(QDir().mkpath(werkstatt));
            SqlSonde f(fremd);
            QVERIFY(f.ausfuehren(QStringLiteral("CREATE TABLE tag (id INTEGER PRIMARY KEY, name TEXT)")));
            if (endung == QLatin1String("-wal")) {
                QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
                QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
                QVERIFY(f.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('fremd')")));
                // Even with the catalogue in write-ahead mode.
                QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
                QVERIFY(kopieren(fremd + endung, seitendatei));
            } else {
                QVERIFY(f.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('fremd')")));
                QVERIFY(mittenAbbrechen(fremd));
                QVERIFY(kopieren(fremd + endung, seitendatei));
            }
        } else if (lage == QLatin1String("Journal kalt")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, true, false));
            QFile f(seitendatei);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(QByteArray(28, '\0')), qint64(28));
        } else if (lage == QLatin1String("Journal leer") || lage == QLatin1String("Log leer")) {
            QVERIFY(dateiSchreiben(seitendatei, QByteArray()));
        } else if (lage == QLatin1String("Log eigen gross")) {
            QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            // Grows the file: the log holds a first page.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('%1')").arg(QString(20000, QLatin1Char('g')))));
            QVERIFY(kopieren(katalog, werkstatt + QStringLiteral("/k")));
            QVERIFY(kopieren(seitendatei, werkstatt + QStringLiteral("/k-wal")));
        } else if (lage == QLatin1String("Log zurueck") || lage == QLatin1String("Log Kopf")) {
            QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(s.ausfuehren(nachDerKopie));
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_checkpoint(%1)")
                                         .arg(lage.endsWith(QLatin1String("Kopf")) ? QStringLiteral("TRUNCATE")
                                                                                    : QStringLiteral("PASSIVE"))));
            if (lage.endsWith(QLatin1String("Kopf"))) {
                // A log begun anew: its header, no frame yet.
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('danach')")));
                QFile f(seitendatei);
                QVERIFY(f.resize(32));
            }
            QVERIFY(kopieren(katalog, werkstatt + QStringLiteral("/k")));
            QVERIFY(kopieren(seitendatei, werkstatt + QStringLiteral("/k-wal")));
        }
        if (lage == QLatin1String("Log eigen gross") || lage == QLatin1String("Log zurueck")
            || lage == QLatin1String("Log Kopf")) {
            // The state a kill left, with the connection gone.
            QVERIFY(kopieren(werkstatt + QStringLiteral("/k"), katalog));
            QVERIFY(kopieren(werkstatt + QStringLiteral("/k-wal"), seitendatei));
            QFile::remove(katalog + QStringLiteral("-shm"));
        }
        const QByteArray katalogVorher = dateiLesen(katalog);
        const QByteArray seitendateiVorher = dateiLesen(seitendatei);
        QVERIFY(QFileInfo::exists(seitendatei));

        const QList<Begleitdateien::Befund> befunde = Begleitdateien::pruefen(katalog);
        QCOMPARE(befunde.size(), 1);
        QCOMPARE(befunde.first().endung, endung);
        QCOMPARE(befunde.first().grund, grund);
        QCOMPARE(befunde.first().harmlos, harmlos);
        // Read, never changed.
        QCOMPARE(dateiLesen(katalog), katalogVorher);
        QCOMPARE(dateiLesen(seitendatei), seitendateiVorher);
    }

    // A journal or log beside the catalogue, of the catalogue itself or of a
    // copy made before its last change, owned by this user or another, one
    // this user may read or not (the program runs as a user of its own
    // here): the catalogue the program runs on holds what was committed and
    // never another copy's state; one it may not read stops the start with a
    // box that names the file and its owner, touching nothing, and once the
    // file is given back the next start judges it as any other; the sources
    // outside the data folder stay byte for byte.
    void seitendateiNachBesitzUndHerkunft_data()
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<bool>("mitIndex");
        QTest::addColumn<bool>("eigene");
        QTest::addColumn<bool>("andererBesitzer");
        QTest::addColumn<bool>("lesbar");
        const struct
        {
            const char* name;
            const char* endung;
            bool mitIndex;
        } arten[] = {{"Journal", "-journal", false}, {"Log", "-wal", false}, {"Log mit Index", "-wal", true}};
        for (const auto& art : arten) {
            for (const bool eigene : {true, false}) {
                for (const bool anderer : {false, true}) {
                    for (const bool lesbar : {true, false}) {
                        QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3, %4")
                                                         .arg(QLatin1String(art.name),
                                                              eigene ? QStringLiteral("der Datenbank")
                                                                     : QStringLiteral("einer frueheren Kopie"),
                                                              anderer ? QStringLiteral("anderer Besitzer")
                                                                      : QStringLiteral("eigener Besitzer"),
                                                              lesbar ? QStringLiteral("lesbar")
                                                                     : QStringLiteral("unlesbar"))))
                                << QString::fromLatin1(art.endung) << art.mitIndex << eigene << anderer << lesbar;
                    }
                }
            }
        }
    }

    void seitendateiNachBesitzUndHerkunft()
    {
        QFETCH(QString, endung);
        QFETCH(bool, mitIndex);
        QFETCH(bool, eigene);
        QFETCH(bool, andererBesitzer);
        QFETCH(bool, lesbar);
        if (::geteuid() != 0)
            QSKIP("Dateien eines anderen Benutzers und ein Start als anderer Benutzer gehen nur als root.");
        constexpr uint benutzer = 4243;
        constexpr uint anderer = 4242;
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        const QString werkstatt = welt.pfad(QStringLiteral("werkstatt"));
        QVERIFY(seitendateiBauen(welt.datenbank(), werkstatt, endung, eigene, mitIndex));
        QStringList seitendateien{welt.datenbank() + endung};
        if (mitIndex)
            seitendateien << welt.datenbank() + QStringLiteral("-shm");
        QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), benutzer));
        const auto besitzGeben = [&](uint nummer, mode_t modus) {
            bool ok = true;
            for (const QString& d : std::as_const(seitendateien))
                ok = ok && ::chown(QFile::encodeName(d).constData(), nummer, nummer) == 0
                     && ::chmod(QFile::encodeName(d).constData(), modus) == 0;
            return ok;
        };
        QVERIFY(besitzGeben(andererBesitzer ? anderer : benutzer, lesbar ? (andererBesitzer ? 0644 : 0600) : 0));
        QHash<QString, QByteArray> seitendateienVorher;
        for (const QString& d : std::as_const(seitendateien))
            seitendateienVorher.insert(d, dateiLesen(d));
        const QHash<QString, QByteArray> draussen = inhalte(werkstatt);
        QVERIFY(!draussen.isEmpty());
        const QByteArray katalogVorher = dateiLesen(welt.datenbank());

        if (!lesbar) {
            const Lauf lauf = welt.ausfuehrenAls(benutzer, pruefstart, welt.umgebung(std::nullopt));
            QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
            QCOMPARE(lauf.exitCode, 1);
            QVERIFY(!lauf.fensterGezeigt());
            const auto boxen = lauf.boxen();
            QCOMPARE(boxen.size(), 1);
            const QString text = boxen.first().second;
            QVERIFY2(text.contains(seitendateien.first()), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Besitzer: #%1").arg(andererBesitzer ? anderer : benutzer)),
                     qPrintable(text));
            // What to do, as a command to copy.
            QVERIFY2(text.contains(andererBesitzer
                                           ? QStringLiteral("sudo chown %1 '%2'").arg(benutzer).arg(seitendateien.first())
                                           : QStringLiteral("chmod u+rw '%1'").arg(seitendateien.first())),
                     qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Nicht zur Datenbank gehörend")));
            // Nothing opened, moved or copied.
            QCOMPARE(dateiLesen(welt.datenbank()), katalogVorher);
            for (auto it = seitendateienVorher.cbegin(); it != seitendateienVorher.cend(); ++it) {
                QVERIFY(::chmod(QFile::encodeName(it.key()).constData(), 0600) == 0);
                QCOMPARE(dateiLesen(it.key()), it.value());
            }
            QVERIFY(QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs).isEmpty());
            // Given back as the box says: judged as any file of this user.
            QVERIFY(besitzGeben(benutzer, 0600));
            andererBesitzer = false;
        }

        const Lauf lauf = welt.ausfuehrenAls(benutzer, pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe + lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        // The journal of a copy one commit behind cannot be told from a cut
        // commit of the catalogue itself, by far the commoner: it is rolled
        // back as one (the step since the copy goes with it), said so, and
        // the pair is kept in the raw copy.
        const bool wieSchnitt = !eigene && endung == QLatin1String("-journal");
        eigene = eigene || wieSchnitt;
        QCOMPARE(welt.betriebsprotokoll().contains(QStringLiteral("Angewendet als Rest eines abgebrochenen "
                                                                  "Schreibvorgangs der Datenbank: vesperon.sqlite3%1")
                                                           .arg(endung)),
                 wieSchnitt);
        {
            SqlSonde katalog(welt.datenbank());
            QCOMPARE(katalog.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(),
                     wieSchnitt ? 0 : 1);
            QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
            QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%' "
                                                 "OR name = 'Kopie-Zeile'")).toInt(), 0);
        }
        for (auto it = draussen.cbegin(); it != draussen.cend(); ++it)
            QCOMPARE(dateiLesen(it.key()), it.value());

        // Another copy's file, and another user's, lies moved and unchanged
        // in the raw copy; the catalogue's own of this user is simply applied.
        const bool beiseite = !eigene || andererBesitzer;
        const QStringList roh = QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs);
        const QString abgelegt = roh.isEmpty() ? QString()
                                               : QDir(welt.sicherungen()).filePath(roh.first() + QStringLiteral("/fremd_vesperon.sqlite3") + endung);
        QCOMPARE(QFileInfo::exists(abgelegt), beiseite);
        const QString protokoll = welt.betriebsprotokoll();
        QCOMPARE(protokoll.contains(QStringLiteral("Nicht zur Datenbank gehörend und vor dem Öffnen beiseitegelegt: "
                                                   "vesperon.sqlite3%1 (").arg(endung)),
                 !eigene);
        QCOMPARE(protokoll.contains(QStringLiteral("Zur Datenbank gehörend, aber einem anderen Benutzer: "
                                                   "vesperon.sqlite3%1 - ").arg(endung)),
                 eigene && andererBesitzer);
        if (beiseite) {
            QCOMPARE(dateiLesen(abgelegt), seitendateienVorher.value(welt.datenbank() + endung));
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(abgelegt).constData(), &st), 0);
            QCOMPARE(uint(st.st_uid), andererBesitzer ? anderer : benutzer);
            QCOMPARE(protokoll.contains(QStringLiteral("gehört zu einer anderen Kopie der Datenbank")), !eigene);
            // The raw copy never keeps another copy's log beside its catalogue.
            QVERIFY(!QFileInfo::exists(QDir(welt.sicherungen()).filePath(roh.first() + QStringLiteral("/vesperon.sqlite3") + endung))
                    || eigene);
        }
        QVERIFY(!QFileInfo::exists(Begleitdateien::arbeitsname(welt.datenbank() + endung)));

        // Nothing of it comes back at the next start.
        QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), benutzer));
        const Lauf naechster = welt.ausfuehrenAls(benutzer, pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0 && naechster.boxen().isEmpty(),
                 qPrintable(naechster.protokoll));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(),
                 wieSchnitt ? 0 : 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Kopie-Zeile'")).toInt(), 0);
    }

    // Another user's hot journal of the catalogue is put aside and a copy of
    // this user takes its name; a kill at any step of that leaves what the
    // next start finishes: the catalogue then holds what was committed, the
    // torn change rolled back.
    void einsetzenAbgebrochen_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::newRow("Kopie halb geschrieben") << "halb";
        QTest::newRow("Kopie fertig, Journal noch an seinem Platz") << "fertig";
        QTest::newRow("Journal beiseite, Kopie noch unter dem Arbeitsnamen") << "beiseite";
    }

    void einsetzenAbgebrochen()
    {
        QFETCH(QString, stufe);
        if (::geteuid() != 0)
            QSKIP("Dateien eines anderen Benutzers gehen nur als root.");
        constexpr uint benutzer = 4243;
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        const QString journal = welt.datenbank() + QStringLiteral("-journal");
        QVERIFY(seitendateiBauen(welt.datenbank(), welt.pfad(QStringLiteral("werkstatt")), QStringLiteral("-journal"),
                                 true, false));
        const QByteArray inhalt = dateiLesen(journal);
        const QString arbeit = Begleitdateien::arbeitsname(journal);
        QVERIFY(dateiSchreiben(arbeit, stufe == QLatin1String("halb") ? inhalt.left(inhalt.size() / 2) : inhalt));
        QString beiseite;
        if (stufe == QLatin1String("beiseite")) {
            beiseite = QDir(welt.sicherungen()).filePath(QStringLiteral("rohkopie_20260101-080000/fremd_vesperon.sqlite3-journal"));
            QVERIFY(QDir().mkpath(QFileInfo(beiseite).absolutePath()));
            QVERIFY(QFile::rename(journal, beiseite));
        }
        QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), benutzer));
        const QString fremd = beiseite.isEmpty() ? journal : beiseite;
        QCOMPARE(::chown(QFile::encodeName(fremd).constData(), 4242, 4242), 0);
        QCOMPARE(::chmod(QFile::encodeName(fremd).constData(), 0644), 0);

        const Lauf lauf = welt.ausfuehrenAls(benutzer, pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%'")).toInt(), 0);
        QVERIFY(!QFileInfo::exists(arbeit));
        QVERIFY(!QFileInfo::exists(journal));
        // The other user's journal is kept, unchanged, wherever it was put.
        QStringList abgelegt;
        QDirIterator it(welt.sicherungen(), {QStringLiteral("fremd_vesperon.sqlite3-journal")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            abgelegt << it.next();
        QCOMPARE(abgelegt.size(), 1);
        QCOMPARE(dateiLesen(abgelegt.first()), inhalt);
    }

    // A log or journal SQLite changes nothing with (an empty log a tool
    // leaves, a log begun anew, a cold journal) needs no trial and no raw
    // copy: starts with it never push out the raw copies that hold real
    // evidence.
    void harmloseBegleitdateiOhneRohkopie_data()
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("leeres Log") << "-wal" << QByteArray();
        QTest::newRow("Log nur mit Kopf") << "-wal" << QByteArray("Kopf");
        QTest::newRow("leeres Journal") << "-journal" << QByteArray();
        QTest::newRow("Journal mit genulltem Kopf") << "-journal" << QByteArray(4096, '\0');
    }

    void harmloseBegleitdateiOhneRohkopie()
    {
        QFETCH(QString, endung);
        QFETCH(QByteArray, inhalt);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (inhalt == "Kopf") {
            // The header of a log begun anew, before its first frame.
            const QString werkzeug = welt.pfad(QStringLiteral("werkzeug.sqlite3"));
            SqlSonde w(werkzeug);
            QVERIFY(w.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(w.ausfuehren(QStringLiteral("CREATE TABLE t (x)")));
            inhalt = dateiLesen(werkzeug + QStringLiteral("-wal")).left(32);
            QCOMPARE(inhalt.size(), 32);
        }
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        // Three raw copies of earlier starts, one with a log worth keeping.
        QStringList frueher;
        for (int tag = 1; tag <= 3; ++tag) {
            const QString ordner = QDir(welt.sicherungen()).filePath(QStringLiteral("rohkopie_2026010%1-090000").arg(tag));
            QVERIFY(kopieren(welt.datenbank(), QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3"))));
            QVERIFY(dateiSchreiben(QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3-journal")), "Beweis"));
            frueher << QFileInfo(ordner).fileName();
        }
        for (int start = 0; start < 3; ++start) {
            // The tool leaves it there again before every start.
            QVERIFY(dateiSchreiben(welt.datenbank() + endung, inhalt));
            const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
            QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
            QCOMPARE(lauf.boxen().size(), 0);
        }
        QCOMPARE(QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs, QDir::Name), frueher);
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
    }

    // The boxes of a start speak the interface language, those before the
    // catalogue opens included (it is kept beside the catalogue): the
    // backup folder that cannot be used, a side file that cannot be set
    // aside, the question about a damaged catalogue.
    void boxenInDerSprache_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<int>("exitCode");
        const struct
        {
            const char* lage;
            const char* kontext;
            const char* quelle;
            int exitCode;
        } lagen[] = {
                {"Sicherungsordner ist eine Datei", "Programmstart",
                 "Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\n%1", 0},
                {"Begleitdatei beiseite, Sicherungsordner unbenutzbar", "Programmstart",
                 "Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und muss vor dem Öffnen in "
                 "den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist nicht benutzbar. "
                 "Solange das so ist, öffnet Lumenvia die Datenbank nicht.\n\n%3",
                 1},
                {"Begleitdatei unlesbar", "Programmstart",
                 "Neben der Datenbank liegt\n%1\n(Besitzer: %2). Lumenvia darf diese Datei nicht lesen und kann "
                 "darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen enthalten, die der Datenbank "
                 "sonst fehlen; darum öffnet Lumenvia die Datenbank nicht und lässt beide unverändert.\n\nGeben Sie "
                 "die Datei Ihrem Benutzer (%3), zum Beispiel mit\n%4\nund starten Sie Lumenvia danach erneut.",
                 1},
                {"beschaedigt", "Rueckholung", "Die Datenbank ist beschädigt: %1", 0},
        };
        for (const auto& l : lagen) {
            for (const char* sprache : {"de", "en", "ru"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(l.lage), QLatin1String(sprache))))
                        << QString::fromLatin1(l.lage) << QString::fromLatin1(sprache) << QString::fromLatin1(l.kontext)
                        << QString::fromUtf8(l.quelle) << l.exitCode;
        }
    }

    void boxenInDerSprache()
    {
        QFETCH(QString, lage);
        QFETCH(QString, sprache);
        QFETCH(QString, kontext);
        QFETCH(QString, quelle);
        QFETCH(int, exitCode);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        {
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
            QVERIFY(db.einstellungSpracheSetzen(sprache));
        }
        // What an earlier run of that language left beside the catalogue.
        QVERIFY(dateiSchreiben(welt.pfad(QStringLiteral("config/Lumenvia/Lumenvia.conf")),
                               QStringLiteral("[oberflaeche]\nsprache=%1\n").arg(sprache).toUtf8()));
        const bool unlesbar = lage == QLatin1String("Begleitdatei unlesbar");
        if (unlesbar && ::geteuid() != 0)
            QSKIP("Eine Datei, die der Benutzer nicht lesen darf, legt hier nur root an.");
        if (lage == QLatin1String("beschaedigt")) {
            QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
            QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("tag")));
        } else if (!unlesbar) {
            QVERIFY(dateiSchreiben(welt.sicherungen(), "keine Sicherungen"));
        }
        if (lage.startsWith(QLatin1String("Begleitdatei beiseite"))) {
            QVERIFY(dateiSchreiben(welt.pfad(QStringLiteral("ziel")), "draussen"));
            QVERIFY(QFile::link(welt.pfad(QStringLiteral("ziel")), welt.datenbank() + QStringLiteral("-wal")));
        }
        if (unlesbar) {
            QVERIFY(dateiSchreiben(welt.datenbank() + QStringLiteral("-wal"), "nicht zu lesen"));
            QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), 4243));
            QCOMPARE(::chown(QFile::encodeName(welt.datenbank() + QStringLiteral("-wal")).constData(), 4242, 4242), 0);
        }

        const Lauf lauf = unlesbar ? welt.ausfuehrenAls(4243, pruefstart, welt.umgebung(std::nullopt))
                                   : welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, exitCode);
        const auto boxen = lauf.boxen();
        QVERIFY2(!boxen.isEmpty(), qPrintable(lauf.ausgabe));
        QString erwartet;
        {
            Sprachkatalog katalog(sprache);
            erwartet = QCoreApplication::translate(qPrintable(kontext), quelle.toUtf8().constData());
        }
        // The text up to its first place-holder, in the language asked for.
        erwartet = erwartet.left(erwartet.indexOf(QLatin1Char('%')));
        QVERIFY(erwartet.size() > 10);
        QVERIFY2(boxen.first().second.startsWith(erwartet), qPrintable(boxen.first().second + QStringLiteral(" / ") + erwartet));
        if (lage.startsWith(QLatin1String("Sicherungsordner"))) {
            QCOMPARE(boxen.size(), 1);
            QVERIFY(lauf.fensterGezeigt());
            QVERIFY(boxen.first().second.contains(welt.sicherungen()));
            QCOMPARE(dateiLesen(welt.sicherungen()), QByteArray("keine Sicherungen"));
        }
        if (lage.startsWith(QLatin1String("Begleitdatei"))) {
            QVERIFY(!lauf.fensterGezeigt());
            QVERIFY(boxen.first().second.contains(welt.datenbank() + QStringLiteral("-wal")));
        }
        if (lage.startsWith(QLatin1String("Begleitdatei beiseite"))) {
            // The cause is named: the backup folder, with what to do about it.
            QVERIFY2(boxen.first().second.contains(welt.sicherungen()), qPrintable(boxen.first().second));
            QVERIFY(QFileInfo(welt.datenbank() + QStringLiteral("-wal")).isSymLink());
            QCOMPARE(dateiLesen(welt.pfad(QStringLiteral("ziel"))), QByteArray("draussen"));
        }
        if (unlesbar) {
            QVERIFY(boxen.first().second.contains(QStringLiteral("#4242")));
            QCOMPARE(dateiLesen(welt.datenbank() + QStringLiteral("-wal")), QByteArray("nicht zu lesen"));
        }
    }

    // A damaged catalogue with a raw copy from an earlier start that is
    // newer than every backup (an older version kept another database's log
    // beside the copy under the name SQLite applies): the offer's default is
    // that raw copy, also when there is no backup at all, and bringing it
    // back gives the work stored after the last backup, never the log beside
    // it.
    void rohkopieIstDasAngebot_data()
    {
        QTest::addColumn<bool>("mitSicherungen");
        QTest::addColumn<bool>("fremdesLogDaneben");
        for (const bool sicherungen : {true, false}) {
            for (const bool log : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sicherungen ? QStringLiteral("mit Sicherungen")
                                                                                  : QStringLiteral("ohne Sicherung"),
                                                                      log ? QStringLiteral("fremdes Log daneben")
                                                                          : QStringLiteral("allein"))))
                        << sicherungen << log;
        }
    }

    void rohkopieIstDasAngebot()
    {
        QFETCH(bool, mitSicherungen);
        QFETCH(bool, fremdesLogDaneben);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (mitSicherungen)
            QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));
        const QDir roh(QDir(welt.sicherungen()).filePath(QStringLiteral("rohkopie_20260106-080000")));
        QVERIFY(QDir().mkpath(roh.path()));
        QVERIFY(QFile::copy(welt.datenbank(), roh.filePath(QStringLiteral("vesperon.sqlite3"))));
        if (fremdesLogDaneben) {
            const QString fremd = welt.pfad(QStringLiteral("werkzeug.sqlite3"));
            SqlSonde f(fremd);
            QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(f.ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
            QVERIFY(QFile::copy(fremd + QStringLiteral("-wal"), roh.filePath(QStringLiteral("vesperon.sqlite3-wal"))));
        }
        const QByteArray logVorher = dateiLesen(roh.filePath(QStringLiteral("vesperon.sqlite3-wal")));
        // Then the catalogue lost its header.
        {
            QFile f(welt.datenbank());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(QByteArray(100, 'x')), qint64(100));
        }

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Sicherung zurückholen"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.contains(QStringLiteral("Der neueste unbeschädigte Stand ist die Rohkopie vom 06.01.2026, 08:00")),
                 qPrintable(text));
        QVERIFY2(text.contains(roh.path()), qPrintable(text));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'rechnung'")).toInt(), 0);
        // The raw copy stays as it was.
        QVERIFY(QFileInfo::exists(roh.filePath(QStringLiteral("vesperon.sqlite3"))));
        QCOMPARE(dateiLesen(roh.filePath(QStringLiteral("vesperon.sqlite3-wal"))), logVorher);
    }

    // Noise over the search index of the Bible texts: a migration fails on
    // it and the catalogue does not open, though every row can be read. The
    // start builds a sound catalogue from the tables and offers it first;
    // restored, it holds the keyword and the verse entered before.
    void indexschadenVerhindertOeffnen()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu vor dem Schaden')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Luther', 'l.xml')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, reihenfolge_index) "
                                                "VALUES (1, 43, 'Johannes', 42)")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (1, 3)")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (1, 16, 'Also hat Gott')")));
        }
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("vers_volltext_docsize")));
        {
            Database db(welt.datenbank());
            QString fehler;
            QVERIFY(!db.oeffnen(&fehler));
            QVERIFY2(fehler.contains(QStringLiteral("Migration 91")), qPrintable(fehler));
        }

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Sicherung zurückholen"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht öffnen: ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("angelegt. Sie enthält alles bis zu diesem Start.")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("20260105")));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neu vor dem Schaden'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT text FROM vers WHERE versnummer = 16")).toString(),
                 QStringLiteral("Also hat Gott"));
        // The search index is built anew from the verses.
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM vers_volltext_docsize")).toInt(), 1);
        QVERIFY(katalog.ausfuehren(QStringLiteral("INSERT INTO vers_volltext(vers_volltext) VALUES ('integrity-check')")));
    }

    // "Datenbank zurücksetzen" is meant: the next start does not offer the
    // backup from before it, neither at once nor later while the catalogue
    // stays empty, and the operations log says why.
    void zuruecksetzenBleibtZurueckgesetzt()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(dateinamen(welt.sicherungen()).size(), 1);
        {
            // What the control window does on "Datenbank zurücksetzen…".
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
            QVERIFY(db.zuruecksetzen());
            Programmstart::zuruecksetzenVermerken(welt.datenbank());
        }
        for (int start = 1; start <= 2; ++start) {
            lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            QVERIFY(lauf.fensterGezeigt());
            QCOMPARE(lauf.boxen().size(), 0);
        }
        QVERIFY(!Database::dateiEnthaeltNutzerdaten(welt.datenbank()));
        QVERIFY2(welt.betriebsprotokoll().contains(QStringLiteral("Die Datenbank wurde auf Wunsch zurückgesetzt")),
                 qPrintable(welt.betriebsprotokoll()));
    }

    // A restore killed after any of its steps: the next start opens either
    // the damaged catalogue (and may ask again) or the restored one, never an
    // empty one, and nothing of the restore is left in the data folder.
    void rueckholungAbgebrochen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("eingesetzt");
        for (int schritt = 0; schritt <= 5; ++schritt)
            QTest::newRow(qPrintable(QStringLiteral("nach Schritt %1").arg(schritt))) << schritt << (schritt == 5);
    }

    void rueckholungAbgebrochen()
    {
        QFETCH(int, schritt);
        QFETCH(bool, eingesetzt);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                                     "VALUES ('Beamer', 'HDMI-1')")));
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        const QByteArray beschaedigt = dateiLesen(welt.datenbank());
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const QString neueste = QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260105-080000.sqlite3"));
        QVERIFY(SqlSonde(neueste).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neueste')")));

        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Sicherung zurückholen"));
        u.insert(QStringLiteral("PRUEFSTART_ABBRUCH_NACH"), QString::number(schritt));
        const Lauf abgebrochen = welt.ausfuehren(pruefstart, u);
        QVERIFY(!abgebrochen.beendet);
        QVERIFY2(abgebrochen.ausgabe.contains(QStringLiteral("ABBRUCH\t%1").arg(schritt)), qPrintable(abgebrochen.ausgabe));

        const Lauf naechster = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0, qPrintable(naechster.protokoll));
        QVERIFY(naechster.fensterGezeigt());
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
        // What was offered and restored is the copy built from the damaged
        // catalogue's tables (its keywords, not the backup's).
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neueste'")).toInt(), 0);
        if (eingesetzt)
            QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        else
            QVERIFY(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
        const QStringList reste = QDir(welt.datenordner()).entryList({QStringLiteral("*rueckholung*")},
                                                                     QDir::Files | QDir::Hidden);
        QVERIFY2(reste.isEmpty(), qPrintable(reste.join(QLatin1Char(' '))));
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(eingesetzt ? QStringLiteral("Eine unterbrochene Rückholung wurde abgeschlossen")
                                               : QStringLiteral("unterbrochene Rückholung der Sicherung")),
                 qPrintable(protokoll));
        // The damaged catalogue is either in place or lies aside whole.
        const QStringList beiseite = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*.sqlite3")},
                                                                        QDir::Files);
        QCOMPARE(beiseite.size(), eingesetzt ? 1 : 0);
        if (eingesetzt)
            QCOMPARE(dateiLesen(QDir(welt.datenordner()).filePath(beiseite.first())), beschaedigt);
    }

    // A restore whose side files could not be moved back (a file in the
    // way) left its note: the next start makes nothing new, names where the
    // files lie and how to put them back; once the way is free, the start
    // after puts them back and runs on the catalogue.
    void rueckholungLiegtNochBeiseite()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                                     "VALUES ('Beamer', 'HDMI-1')")));
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        const QString beiseite = QDir(welt.datenordner()).filePath(QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3"));
        const QString journal = welt.datenbank() + QStringLiteral("-journal");
        // The journal went aside, a file took its place.
        QVERIFY(dateiSchreiben(beiseite + QStringLiteral("-journal"), QByteArray()));
        QVERIFY(dateiSchreiben(journal, "im Weg"));
        QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("rueckholung.vermerk")),
                               QStringLiteral("sicherung\t%1\nbeiseite\t%2\n")
                                       .arg(QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20261101-080000.sqlite3")),
                                            QFileInfo(beiseite).fileName())
                                       .toUtf8()));
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        QVERIFY(!lauf.fensterGezeigt());
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.contains(QStringLiteral("unter\n%1\n").arg(beiseite))
                         && boxen.first().second.contains(QStringLiteral("in „vesperon.sqlite3“ um.")),
                 qPrintable(boxen.first().second));
        QCOMPARE(dateiLesen(welt.datenbank()), vorher);
        QCOMPARE(dateinamen(welt.sicherungen()), QStringList());

        QVERIFY(QFile::remove(journal));
        const Lauf danach = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(danach.beendet && danach.exitCode == 0, qPrintable(danach.protokoll));
        QVERIFY(danach.fensterGezeigt());
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
        QVERIFY(!QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("rueckholung.vermerk"))));
        QVERIFY(!QFileInfo::exists(beiseite + QStringLiteral("-journal")));
    }

    // A catalogue without the user's data (cut to 0 bytes, missing, or
    // emptied) beside a backup with a song: the start offers the restore,
    // naming the data folder. Until the operator answers, that backup stays,
    // however many starts follow and whatever the catalogue gains meanwhile;
    // the answer brings the song back.
    void leereDatenbankBekommtAngebot_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("0 Bytes") << QStringLiteral("0 Bytes");
        QTest::newRow("fehlt") << QStringLiteral("fehlt");
        QTest::newRow("geleert") << QStringLiteral("geleert");
    }

    void leereDatenbankBekommtAngebot()
    {
        QFETCH(QString, art);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.sicherungen()));
        const QString mitLied = QStringLiteral("vesperon_20260105-080000.sqlite3");
        const QString liedSicherung = QDir(welt.sicherungen()).filePath(mitLied);
        {
            Database db(liedSicherung);
            QVERIFY(db.oeffnen());
        }
        {
            SqlSonde s(liedSicherung);
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO lied (liederbuch_id, titel, reihenfolge_index) "
                                                "VALUES (1, 'Großer Gott', 0)")));
        }
        if (art == QLatin1String("0 Bytes")) {
            QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray()));
        } else if (art == QLatin1String("geleert")) {
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
        }
        const auto liedDa = [&] {
            return QFileInfo::exists(liedSicherung)
                   && SqlSonde(liedSicherung).wert(QStringLiteral("SELECT COUNT(*) FROM lied")).toInt() == 1;
        };

        // Asked; ended without an answer.
        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Beenden"));
        Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(!lauf.fensterGezeigt());
        auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Die Datenbank enthält keine eigenen Daten, die "
                                                                "Sicherung „%1“ aber schon.")
                                                         .arg(mitLied)),
                 qPrintable(boxen.first().second));
        QVERIFY2(boxen.first().second.contains(QStringLiteral("Die Datenbank liegt im Datenordner:\n%1\n")
                                                       .arg(welt.datenordner())),
                 qPrintable(boxen.first().second));
        QVERIFY(liedDa());

        // Five more starts nobody answers, and the catalogue gains a
        // keyword meanwhile (as a picture imported would).
        for (int start = 1; start <= 5; ++start) {
            lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            if (start == 1)
                QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Bild')")));
            QVERIFY2(liedDa(), qPrintable(dateinamen(welt.sicherungen()).join(QLatin1Char(' '))));
        }
        const QStringList nachher = dateinamen(welt.sicherungen());
        QVERIFY2(nachher.size() <= 6, qPrintable(nachher.join(QLatin1Char(' '))));

        // The question is still open; the answer brings the song back.
        u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Sicherung zurückholen"));
        lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(lauf.fensterGezeigt());
        boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Bei einem früheren Start enthielt die Datenbank keine "
                                                                "eigenen Daten, die Sicherung „%1“ aber schon.")
                                                         .arg(mitLied)),
                 qPrintable(boxen.first().second));
        QVERIFY(boxen.first().second.contains(QStringLiteral("Änderungen nach dem 05.01.2026, 08:00 fehlen in dieser "
                                                             "Sicherung.")));
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT titel FROM lied")).toString(),
                 QStringLiteral("Großer Gott"));
        // The catalogue replaced held the keyword: it is put aside as replaced,
        // not as damaged, and the log says it held data.
        QCOMPARE(QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*")}, QDir::Files), QStringList());
        const QStringList ersetzt = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_ersetzt_*.sqlite3")},
                                                                       QDir::Files);
        QCOMPARE(ersetzt.size(), 1);
        QCOMPARE(SqlSonde(QDir(welt.datenordner()).filePath(ersetzt.first()))
                         .wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Bild'"))
                         .toInt(),
                 1);
        QVERIFY2(welt.betriebsprotokoll().contains(QStringLiteral("Die ersetzte Datenbank (unbeschädigt, mit eigenen Daten)")),
                 qPrintable(welt.betriebsprotokoll()));

        // Answered: the next start asks nothing.
        lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
    }

    // Going on with the empty catalogue is an answer too: the backup is no
    // longer held back, and neither offered again nor noted while the
    // catalogue stays empty.
    void leereDatenbankWeiterBenutzt()
    {
        Umgebung welt;
        QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Leere Datenbank weiter benutzen"));
        Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(lauf.fensterGezeigt());
        QCOMPARE(lauf.boxen().size(), 1);
        QVERIFY(!Database::dateiEnthaeltNutzerdaten(welt.datenbank()));
        // Still empty at the next start: the same backup is not offered again.
        lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu')")));
        lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY(protokoll.contains(QStringLiteral("sie wird nicht mehr zurückgehalten und nicht mehr angeboten")));
        QVERIFY(!protokoll.contains(QStringLiteral("keine eigenen Daten")));
    }

    // Once the catalogue holds data again, the old backups are pruned as usual.
    void gefuellteDatenbankDuenntNormalAus()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        const QStringList jetzt = dateinamen(welt.sicherungen());
        QCOMPARE(jetzt.size(), 5);
        QVERIFY(!jetzt.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
        QVERIFY(!QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
    }

    // A run killed in the middle of a write leaves a journal beside the
    // catalogue; the next start's backup, written by SQLite, holds the last
    // committed state without it.
    void abgebrochenerSchreibvorgangWirdMitGesichert()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 300) INSERT INTO tag (name) SELECT 'vorher-' || i FROM n")));
        }
        const int vorher = 301;

        QProcess schreiber;
        schreiber.start(schreibabbruch, {welt.datenbank()});
        QVERIFY(schreiber.waitForStarted());
        QByteArray gemeldet;
        QTRY_VERIFY_WITH_TIMEOUT((gemeldet += schreiber.readAllStandardOutput()).contains("MITTEN"), 30000);
        const QString journal = welt.datenbank() + QStringLiteral("-journal");
        QVERIFY(QFileInfo::exists(journal));
        schreiber.kill();
        QVERIFY(schreiber.waitForFinished());
        QVERIFY(QFileInfo::exists(journal));

        const QByteArray katalogVorher = dateiLesen(welt.datenbank());
        const QByteArray journalVorher = dateiLesen(journal);
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        const QStringList sicherungen = QDir(welt.sicherungen()).entryList(QDir::Files);
        QCOMPARE(sicherungen.size(), 1);
        QVERIFY(!welt.betriebsprotokoll().contains(QStringLiteral("abgebrochen")));
        // Before SQLite rolled the journal back, the catalogue and the
        // journal were kept as they were.
        const QStringList roh = QDir(welt.sicherungen()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(roh.size(), 1);
        const QDir rohkopie(QDir(welt.sicherungen()).filePath(roh.first()));
        QCOMPARE(dateiLesen(rohkopie.filePath(QStringLiteral("vesperon.sqlite3"))), katalogVorher);
        QCOMPARE(dateiLesen(rohkopie.filePath(QStringLiteral("vesperon.sqlite3-journal"))), journalVorher);

        SqlSonde s(QDir(welt.sicherungen()).filePath(sicherungen.first()));
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), vorher);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%'")).toInt(), 0);
        // The catalogue itself was rolled back by the start as well.
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), vorher);
    }

    // A file SQLite cannot read gets no backup: a copy of its bytes would
    // pass for one. The operations log says why there is none.
    void unlesbareDateiOhneSicherung()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(dateiSchreiben(datenbank, QByteArray(4096, 'x')));
        QVERIFY(dateiSchreiben(datenbank + QStringLiteral("-journal"), "Journal"));
        const QString pfad = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Datenbanksicherung konnte nicht angelegt werden: ")));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9))),
                 QString());
        QCOMPARE(dateinamen(QDir(daten.path()).filePath(QStringLiteral("sicherungen"))), QStringList());
        QCOMPARE(dateiLesen(datenbank), QByteArray(4096, 'x'));
        const QString protokoll = QString::fromUtf8(dateiLesen(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
        QVERIFY2(protokoll.contains(QStringLiteral("  [Sicherung]  Datenbanksicherung konnte nicht angelegt werden: %1 "
                                                   "(SQLite konnte die Datenbank nicht lesen: ")
                                            .arg(pfad)),
                 qPrintable(protokoll));
    }

    // Another program is in the middle of a large write whose changes no
    // longer fit its cache: they already stand in the catalogue file (or in
    // its write-ahead log), uncommitted. The backup holds the last committed
    // state and opens on its own, or is not made at all.
    void sicherungWaehrendFremderSchreibtransaktion_data()
    {
        QTest::addColumn<QString>("journalmodus");
        QTest::addColumn<bool>("gemacht");
        // The writer holds the file itself: nobody may read it until it ends.
        QTest::newRow("Journal") << QStringLiteral("delete") << false;
        // Readers see the last commit beside the writer.
        QTest::newRow("WAL") << QStringLiteral("wal") << true;
    }

    void sicherungWaehrendFremderSchreibtransaktion()
    {
        QFETCH(QString, journalmodus);
        QFETCH(bool, gemacht);
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        SqlSonde schreiber(datenbank);
        QCOMPARE(schreiber.wert(QStringLiteral("PRAGMA journal_mode = %1").arg(journalmodus)).toString(), journalmodus);
        schreiber.wert(QStringLiteral("PRAGMA cache_size = 10"));
        QVERIFY(schreiber.ausfuehren(QStringLiteral("BEGIN")));
        QVERIFY(schreiber.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                    "WHERE i < 3000) INSERT INTO tag (name) "
                                                    "SELECT 'offen-' || i || '-' || hex(randomblob(100)) FROM n")));
        // The cache of ten pages has spilled: the file (or its log) holds
        // pages of the open transaction.
        const QString seitendatei = datenbank + (journalmodus == QLatin1String("wal") ? QStringLiteral("-wal")
                                                                                      : QStringLiteral("-journal"));
        QVERIFY(QFileInfo(seitendatei).size() > 0);

        const QString pfad = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        const QString sicherung = Programmstart::sicherungAnlegen(daten.path(), datenbank,
                                                                  QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)));
        const QStringList dateien = dateinamen(QFileInfo(pfad).absolutePath());
        QCOMPARE(!sicherung.isEmpty(), gemacht);
        if (sicherung.isEmpty()) {
            QCOMPARE(dateien, QStringList());
            QVERIFY(QString::fromUtf8(dateiLesen(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt"))))
                            .contains(QStringLiteral("  [Sicherung]  Datenbanksicherung konnte nicht angelegt werden: ")));
        } else {
            // Alone in its folder, without side files, moved elsewhere: it opens.
            QCOMPARE(dateien, QStringList{QFileInfo(pfad).fileName()});
            QTemporaryDir anderswo;
            const QString allein = anderswo.filePath(QStringLiteral("allein.sqlite3"));
            QVERIFY(QFile::copy(sicherung, allein));
            SqlSonde s(allein);
            QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);
        }
        QVERIFY(schreiber.ausfuehren(QStringLiteral("ROLLBACK")));
    }

    // Rows committed while the catalogue is in WAL mode and still only in the
    // log (another connection holds it, no checkpoint ran) are in the backup.
    void sicherungImWalModus()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        SqlSonde offen(datenbank);
        QCOMPARE(offen.wert(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
        offen.wert(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        QVERIFY(offen.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 1500) INSERT INTO tag (name) SELECT 'wal-' || i FROM n")));
        QVERIFY(QFileInfo(datenbank + QStringLiteral("-wal")).size() > 0);
        // The main file alone does not have them.
        const QString nurHauptdatei = QDir(daten.path()).filePath(QStringLiteral("nur-hauptdatei.sqlite3"));
        QVERIFY(QFile::copy(datenbank, nurHauptdatei));
        QCOMPARE(SqlSonde(nurHauptdatei).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);

        const QString sicherung = Programmstart::sicherungAnlegen(daten.path(), datenbank,
                                                                  QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)));
        QVERIFY(!sicherung.isEmpty());
        QCOMPARE(dateinamen(QFileInfo(sicherung).absolutePath()), QStringList{QFileInfo(sicherung).fileName()});
        SqlSonde s(sicherung);
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1501);
        // The catalogue stays as it was, still in WAL mode and open elsewhere.
        QCOMPARE(offen.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1501);
    }

    // --- a private data folder -------------------------------------------------

    void datenordnerPrivat_data()
    {
        QTest::addColumn<bool>("zuOffen");
        QTest::addColumn<bool>("alteDateien");
        QTest::newRow("erster Start") << false << false;
        QTest::newRow("bestehender Ordner fuer alle offen") << true << false;
        QTest::newRow("Dateien einer aelteren Version mit 0644") << false << true;
    }

    // Under umask 000 every folder and file the program makes is its user's
    // alone, and a data folder open to others is closed with a note.
    void datenordnerPrivat()
    {
        QFETCH(bool, zuOffen);
        QFETCH(bool, alteDateien);
        Umgebung welt;
        const QString draussen = welt.pfad(QStringLiteral("draussen.txt"));
        if (alteDateien) {
            // An older version left its files readable for everyone; a link
            // in the folder points at a file that is none of ours.
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt")), "alt\n"));
            QVERIFY(dateiSchreiben(QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260101-080000.sqlite3")),
                                   dateiLesen(welt.datenbank())));
            QVERIFY(dateiSchreiben(draussen, "fremd"));
            QVERIFY(QFile::link(draussen, QDir(welt.datenordner()).filePath(QStringLiteral("verweis.txt"))));
            for (const QString& datei : {welt.datenbank(), draussen,
                                         QDir(welt.datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt")),
                                         QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260101-080000.sqlite3"))})
                QCOMPARE(::chmod(QFile::encodeName(datei).constData(), 0644), 0);
        }
        if (zuOffen) {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            QVERIFY(QFile::setPermissions(welt.datenbank(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(::chmod(QFile::encodeName(welt.datenordner()).constData(), 0777), 0);
        }
        const Lauf lauf = welt.ausfuehrenMitUmask(pruefstart, welt.umgebung(QStringLiteral("1")), 0);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
        QVERIFY(QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("thumbnails"))));
        QCOMPARE(nichtPrivat(welt.datenordner()), QStringList());
        QCOMPARE(nichtPrivat(welt.pfad(QStringLiteral("config"))), QStringList());
        const QString protokoll = welt.betriebsprotokoll();
        if (zuOffen) {
            QCOMPARE(dateinamen(welt.sicherungen()).size(), 1);
            QVERIFY2(protokoll.contains(QStringLiteral("  [Datenordner]  Der Datenordner %1 war auch für andere "
                                                       "Benutzer zugänglich (Rechte 777); er ist jetzt nur noch für den "
                                                       "eigenen Benutzer zugänglich (Rechte 700).")
                                                .arg(welt.datenordner())),
                     qPrintable(protokoll));
        } else if (alteDateien) {
            QVERIFY2(protokoll.contains(QStringLiteral("  [Datenordner]  Nur noch für den eigenen Benutzer lesbar "
                                                       "gemacht: ")),
                     qPrintable(protokoll));
            QCOMPARE(QFileInfo(draussen).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
            QCOMPARE(QFileInfo(welt.datenbank()).permissions() & 0x7777, QFileDevice::Permissions(0x6600));
        } else {
            QVERIFY(!protokoll.contains(QStringLiteral("[Datenordner]")));
        }
    }

    // --- starts that cannot take the data folder or the catalogue ---------------

    void startVerweigert_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        // The box says it in the interface's words, the logs in the program's own.
        QTest::addColumn<QString>("imKasten");
        QTest::newRow("Datenordner schreibgeschuetzt") << QStringLiteral("ordner-gesperrt")
                                                       << QStringLiteral("ist schreibgeschützt")
                                                       << QStringLiteral("ist schreibgeschützt");
        // Its owner took the write right away; root, who runs the tests,
        // could still write there, so only the mode bits can tell.
        QTest::newRow("Datenordner 0555") << QStringLiteral("ordner-0555") << QStringLiteral("ist schreibgeschützt")
                                          << QStringLiteral("ist schreibgeschützt");
        QTest::newRow("Datenordner ist eine Datei") << QStringLiteral("ordner-datei")
                                                    << QStringLiteral("ist eine Datei, kein Ordner")
                                                    << QStringLiteral("ist eine Datei, kein Ordner");
        QTest::newRow("Datenbankdatei schreibgeschuetzt") << QStringLiteral("datei-gesperrt")
                                                          << QStringLiteral("Die Datenbankdatei ist schreibgeschützt: ")
                                                          << QStringLiteral("ist schreibgeschützt.");
        QTest::newRow("fremde SQLite-Datei") << QStringLiteral("fremd")
                                             << QStringLiteral("Die Datei ist keine Lumenvia-Datenbank: ")
                                             << QStringLiteral("ist keine vollständige Lumenvia-Datenbank");
    }

    void startVerweigert()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        QFETCH(QString, imKasten);
        Umgebung welt;
        std::unique_ptr<Schreibsperre> sperre;
        if (art == QLatin1String("ordner-datei")) {
            QVERIFY(dateiSchreiben(welt.datenordner(), "kein Ordner"));
        } else if (art == QLatin1String("ordner-0555")) {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            QCOMPARE(::chmod(QFile::encodeName(welt.datenordner()).constData(), 0555), 0);
        } else if (art == QLatin1String("fremd")) {
            QVERIFY(QDir().mkpath(welt.datenordner()));
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
        } else {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            sperre = std::make_unique<Schreibsperre>(art == QLatin1String("ordner-gesperrt") ? welt.datenordner()
                                                                                            : welt.datenbank());
            if (!sperre->aktiv())
                QSKIP("chattr +i is not available here");
        }
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        sperre.reset();
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        QVERIFY2(lauf.protokoll.contains(QStringLiteral("Datenbank konnte nicht geoeffnet werden:"))
                         && lauf.protokoll.contains(grund),
                 qPrintable(lauf.protokoll));
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
        QVERIFY2(boxen.first().second.contains(imKasten), qPrintable(boxen.first().second));
        QVERIFY(!lauf.fensterGezeigt());
        QCOMPARE(dateiLesen(welt.datenbank()), vorher);
        if (art == QLatin1String("ordner-0555")) {
            // Refused as it is: not made writable, nothing made inside.
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(welt.datenordner()).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0555));
            QCOMPARE(dateinamen(welt.datenordner()).join(QLatin1Char(',')), QStringLiteral("vesperon.sqlite3"));
            QCOMPARE(::chmod(QFile::encodeName(welt.datenordner()).constData(), 0700), 0);
        }
        // Where the folder can be written, the operations log has the reason too.
        if (art == QLatin1String("datei-gesperrt") || art == QLatin1String("fremd")) {
            const QString protokoll = welt.betriebsprotokoll();
            QVERIFY2(protokoll.contains(QStringLiteral("  [Programmstart]  Datenbank konnte nicht geoeffnet werden: "))
                             && protokoll.contains(grund),
                     qPrintable(protokoll));
        }
    }

    // What the box says for each kind of failure to open: the program's
    // words with what to do, never the driver's own, decided by the kind
    // alone whatever the driver's text says.
    void oeffnenFehlerErklaert_data()
    {
        QTest::addColumn<Sqlitefehler::Art>("art");
        QTest::addColumn<QString>("anfang");
        using A = Sqlitefehler::Art;
        const QString pfad = QDir(QDir::tempPath()).filePath(QStringLiteral("vesperon.sqlite3"));
        QTest::newRow("gesperrt") << A::Gesperrt
                                  << QStringLiteral("Die Datenbank %1 wird gerade von einem anderen Programm benutzt").arg(pfad);
        QTest::newRow("keine Datenbank") << A::KeineDatenbank << QStringLiteral("Die Datei %1 ist keine Datenbank").arg(pfad);
        QTest::newRow("beschaedigt") << A::Beschaedigt << QStringLiteral("Die Datenbank %1 ist beschädigt.").arg(pfad);
        // SQLite's "full" with room on the disk (a test write there
        // succeeds): a damaged page, never a full disk.
        QTest::newRow("SQLite meldet voll, Platz ist da") << A::Voll
                                                          << QStringLiteral("Die Datenbank %1 ist beschädigt.").arg(pfad);
        QTest::newRow("schreibgeschuetzt") << A::Schreibgeschuetzt
                                           << QStringLiteral("Die Datenbank %1 ist schreibgeschützt.").arg(pfad);
        QTest::newRow("fremde Datei") << A::Fremd
                                      << QStringLiteral("Die Datei %1 ist keine vollständige Lumenvia-Datenbank").arg(pfad);
        QTest::newRow("nicht zu oeffnen") << A::Unzugaenglich
                                          << QStringLiteral("Die Datenbank %1 ließ sich nicht öffnen: Datei oder Ordner").arg(pfad);
        QTest::newRow("anderes") << A::Sonstiges
                                 << QStringLiteral("Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand").arg(pfad);
        QTest::newRow("Ein-/Ausgabe") << A::EinAusgabe
                                      << QStringLiteral("Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand").arg(pfad);
    }

    void oeffnenFehlerErklaert()
    {
        QFETCH(Sqlitefehler::Art, art);
        QFETCH(QString, anfang);
        // Words that would have meant something else to a reader of texts.
        const QString treibertext = QStringLiteral("database is locked; file is not a database; malformed");
        const QString text = Programmstart::oeffnenFehlerErklaeren(
                QDir(QDir::tempPath()).filePath(QStringLiteral("vesperon.sqlite3")), art, treibertext);
        QVERIFY2(text.startsWith(anfang), qPrintable(text));
        QVERIFY2(!text.contains(treibertext), qPrintable(text));
    }

    // The same for whole starts: the box speaks German, the driver's text
    // is in the message and operations logs.
    void oeffnenFehlerBeimStart_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("imKasten");
        QTest::addColumn<QString>("treibertext");
        QTest::newRow("keine Datenbank") << QStringLiteral("rauschen") << QStringLiteral("ist keine Datenbank")
                                         << QStringLiteral("file is not a database");
        QTest::newRow("beschaedigt") << QStringLiteral("beschaedigt") << QStringLiteral("ist beschädigt.")
                                     << QStringLiteral("malformed");
        QTest::newRow("eigene Tabelle in fremder Datei") << QStringLiteral("teilweise")
                                                          << QStringLiteral("ist keine vollständige Lumenvia-Datenbank")
                                                          << QStringLiteral("already exists");
        QTest::newRow("von anderem Programm gesperrt") << QStringLiteral("gesperrt")
                                                       << QStringLiteral("von einem anderen Programm benutzt")
                                                       << QStringLiteral("database is locked");
    }

    void oeffnenFehlerBeimStart()
    {
        QFETCH(QString, art);
        QFETCH(QString, imKasten);
        QFETCH(QString, treibertext);
        Umgebung welt;
        QProcess sperrer;
        if (art == QLatin1String("rauschen")) {
            QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray(4096, 'x')));
        } else if (art == QLatin1String("beschaedigt")) {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            // The table list on the first page is overwritten behind the header.
            QFile f(welt.datenbank());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(100));
            QCOMPARE(f.write(QByteArray(3000, '\x5a')), qint64(3000));
        } else if (art == QLatin1String("teilweise")) {
            QVERIFY(QDir().mkpath(welt.datenordner()));
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE playlist (id INTEGER PRIMARY KEY)")));
        } else {
            // Another program in the middle of a long write holds the file.
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            sperrer.start(schreibabbruch, {welt.datenbank()});
            QVERIFY(sperrer.waitForStarted());
            QByteArray gemeldet;
            QTRY_VERIFY_WITH_TIMEOUT((gemeldet += sperrer.readAllStandardOutput()).contains("MITTEN"), 30000);
        }
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt), 60000);
        if (sperrer.state() != QProcess::NotRunning) {
            sperrer.kill();
            sperrer.waitForFinished();
        }
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
        const QString text = boxen.first().second;
        QVERIFY2(text.startsWith(QStringLiteral("Datenbank konnte nicht geöffnet werden:\n")) && text.contains(imKasten)
                         && text.contains(QDir::toNativeSeparators(welt.datenbank())),
                 qPrintable(text));
        QVERIFY2(!text.contains(treibertext) && !text.contains(QLatin1String("Unable to")), qPrintable(text));
        QVERIFY2(lauf.protokoll.contains(treibertext), qPrintable(lauf.protokoll));
        QVERIFY2(welt.betriebsprotokoll().contains(treibertext), qPrintable(welt.betriebsprotokoll()));
        if (art != QLatin1String("gesperrt"))
            QCOMPARE(dateiLesen(welt.datenbank()), vorher);
    }

    // What killed saves, exports, imports and package builds left behind
    // goes at the next start, and only that: names of our exact pattern,
    // never a file that was there before the run, never through a link,
    // never a build folder of a process that still runs.
    void arbeitsresteAufraeumen()
    {
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        const QString datenordner = w.filePath(QStringLiteral("daten"));
        const QString export_ = w.filePath(QStringLiteral("export"));
        const QString temp = w.filePath(QStringLiteral("temp"));
        const QString draussen = w.filePath(QStringLiteral("draussen"));
        for (const QString& o : {datenordner, export_, temp, draussen})
            QVERIFY(QDir().mkpath(o));
        QVERIFY(dateiSchreiben(QDir(draussen).filePath(QStringLiteral("wichtig.txt")), "bleibt"));

        // A songbook export killed in the middle (its working copy with
        // journal, or the save file's copy of the final replacement), and a
        // playlist and a competition save killed while writing: their notes
        // and copies; beside them what is not their own, among it files of
        // a copy's form that were there before the runs began.
        const QString datenbank = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        const QStringList schonDa{QStringLiteral("Lieder.lumenviasongbook.backup"),
                                  QStringLiteral("sonntag.lumenviaplaylist.Alt001")};
        for (const QString& n : schonDa)
            QVERIFY(dateiSchreiben(QDir(export_).filePath(n), "eigen"));
        QStringList vermerke;
        for (const char* name : {"Lieder.lumenviasongbook", "sonntag.lumenviaplaylist", "quiz.lumenviawettbewerb"})
            vermerke << Arbeitsreste::vermerken(datenbank, QDir(export_).filePath(QLatin1String(name)));
        QVERIFY(!vermerke.contains(QString()));
        const QStringList weg{QStringLiteral(".Lieder.lumenviasongbook.Ab3xY9"),
                              QStringLiteral(".Lieder.lumenviasongbook.Ab3xY9-journal"),
                              QStringLiteral("Lieder.lumenviasongbook.LydKPo"),
                              QStringLiteral("sonntag.lumenviaplaylist.CwnJAu"),
                              QStringLiteral("quiz.lumenviawettbewerb.hgugLa")};
        const QStringList bleibt{QStringLiteral("Lieder.lumenviasongbook"), QStringLiteral(".Lieder.lumenviasongbook.kurz"),
                                 QStringLiteral(".Andere.lumenviasongbook.Ab3xY9"),
                                 QStringLiteral("Andere.lumenviasongbook.Ab3xY9"),
                                 QStringLiteral("sonntag.lumenviaplaylist.kurz"),
                                 QStringLiteral("quiz.lumenviawettbewerb.hgugLa.alt"),
                                 QStringLiteral("sonntag.lumenviaplaylist")};
        for (const QString& n : weg + bleibt)
            QVERIFY(dateiSchreiben(QDir(export_).filePath(n), "x"));
        QVERIFY(QFile::link(QDir(draussen).filePath(QStringLiteral("wichtig.txt")),
                            QDir(export_).filePath(QStringLiteral(".Lieder.lumenviasongbook.Lnk000"))));
        // Each run notes its working copies once they exist (the link is
        // none of them); a copy made after that is not its own.
        for (const QString& vermerk : std::as_const(vermerke))
            Arbeitsreste::kopienVermerken(vermerk);
        const QString spaeter = QDir(export_).filePath(QStringLiteral("quiz.lumenviawettbewerb.Sp4ter"));
        QVERIFY(dateiSchreiben(spaeter, "des Benutzers"));
        // A note of the same form naming another folder and a file there
        // that the program never made.
        QVERIFY(dateiSchreiben(QDir(draussen).filePath(QStringLiteral("wichtig.txt.Abc123")), "bleibt"));
        QVERIFY(dateiSchreiben(QDir(datenordner).filePath(QStringLiteral("laufende_exporte/0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a99.txt")),
                               QDir(draussen).filePath(QStringLiteral("wichtig.txt")).toUtf8() + '\n'));

        // Package builds: one of a process that is gone, one of a running
        // one, a link with the pattern's name, a name outside the pattern.
        QProcess kurz;
        kurz.start(QStringLiteral("true"), {});
        QVERIFY(kurz.waitForStarted(30000));
        const qint64 totePid = kurz.processId();
        QVERIFY(totePid > 0);
        QVERIFY(kurz.waitForFinished(30000));
        const QString toterBau = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-%1-Qw3rT5").arg(totePid));
        QVERIFY(dateiSchreiben(QDir(toterBau).filePath(QStringLiteral("paket.lumenviadesign")), "halb"));
        QVERIFY(QFile::link(draussen, QDir(toterBau).filePath(QStringLiteral("verweis"))));
        const QString lebenderBau = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-%1-Zx8cV2").arg(::getppid()));
        QVERIFY(QDir().mkpath(lebenderBau));
        const QString verweisBau = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-%1-Lnk000").arg(totePid));
        QVERIFY(QFile::link(draussen, verweisBau));
        const QString fremderName = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-fremd"));
        QVERIFY(QDir().mkpath(fremderName));

        // A design-set import killed before its set was in place; beside it
        // a set of the user's, a name outside the pattern and a link.
        const QDir designsets(QDir(datenordner).filePath(QStringLiteral("designsets")));
        const QString toterImport = designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a21"));
        QVERIFY(QDir().mkpath(toterImport));
        QVERIFY(dateiSchreiben(designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a22/designmap.json")),
                               "{}"));
        const QString zweiterImport = designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a22"));
        const QStringList designBleibt{QStringLiteral("abend/designmap.json"), QStringLiteral(".import-meins/notiz.txt")};
        for (const QString& n : designBleibt)
            QVERIFY(dateiSchreiben(designsets.filePath(n), "eigen"));
        QVERIFY(QFile::link(draussen, designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a23"))));

        const QStringList entfernt = Arbeitsreste::aufraeumen(datenordner, temp);
        QSet<QString> erwartet{toterBau, toterImport, zweiterImport};
        for (const QString& n : weg)
            erwartet.insert(QDir(export_).filePath(n));
        QCOMPARE(QSet<QString>(entfernt.cbegin(), entfernt.cend()), erwartet);
        for (const QString& n : bleibt + schonDa)
            QVERIFY2(QFileInfo::exists(QDir(export_).filePath(n)), qPrintable(n));
        QCOMPARE(dateiLesen(QDir(export_).filePath(schonDa.first())), QByteArray("eigen"));
        for (const QString& n : designBleibt)
            QVERIFY2(QFileInfo::exists(designsets.filePath(n)), qPrintable(n));
        QVERIFY(QFileInfo(designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a23"))).isSymLink());
        QVERIFY(QFileInfo(QDir(export_).filePath(QStringLiteral(".Lieder.lumenviasongbook.Lnk000"))).isSymLink());
        QVERIFY(!QFileInfo::exists(toterBau));
        QVERIFY(QFileInfo::exists(lebenderBau) && QFileInfo(verweisBau).isSymLink() && QFileInfo::exists(fremderName));
        QCOMPARE(dateiLesen(QDir(draussen).filePath(QStringLiteral("wichtig.txt"))), QByteArray("bleibt"));
        QCOMPARE(dateiLesen(QDir(draussen).filePath(QStringLiteral("wichtig.txt.Abc123"))), QByteArray("bleibt"));
        QVERIFY(QFileInfo::exists(spaeter));
        // The note is done with; a second start finds nothing more.
        QCOMPARE(QDir(QDir(datenordner).filePath(QStringLiteral("laufende_exporte"))).entryList(QDir::Files).size(), 0);
        QVERIFY(Arbeitsreste::aufraeumen(datenordner, temp).isEmpty());
    }

    // The program's own small files are taken only as what they are: a
    // regular file of this user within its size. A link (to a file
    // elsewhere), a folder, another user's file or one larger than such a
    // file can be counts as damaged: it names nothing, nothing is written
    // through it, and no file elsewhere becomes the catalogue. The row
    // "gueltig" is the same content as a proper file, which is honoured.
    void eigeneDateienNurAlsSolche_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("art");
        const QStringList arten{QStringLiteral("gueltig"), QStringLiteral("Verweis"), QStringLiteral("Ordner"),
                                QStringLiteral("fremder Besitzer"), QStringLiteral("uebergross")};
        for (const char* datei : {"zurueckgehalten", "abgelehnt", "befunde", "rueckholungsvermerk", "beiseite",
                                  "arbeitskopie", "betriebsprotokoll", "exportvermerk"}) {
            for (const QString& art : arten) {
                // A file put back whole or the log, which rolls over, has no size of its own.
                const bool ohneGrenze = qstrcmp(datei, "beiseite") == 0 || qstrcmp(datei, "arbeitskopie") == 0
                                        || qstrcmp(datei, "betriebsprotokoll") == 0;
                if (art == QLatin1String("uebergross") && ohneGrenze)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(datei), art)))
                        << QString::fromLatin1(datei) << art;
            }
        }
    }

    void eigeneDateienNurAlsSolche()
    {
        QFETCH(QString, datei);
        QFETCH(QString, art);
        if (art == QLatin1String("fremder Besitzer") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs the administrator's rights");
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        const QString daten = w.filePath(QStringLiteral("daten"));
        const QDir sicherungen(QDir(daten).filePath(QStringLiteral("sicherungen")));
        const QString draussen = w.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(sicherungen.path()) && QDir().mkpath(draussen));
        const QString katalog = QDir(daten).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherungName = QStringLiteral("vesperon_20260105-080000.sqlite3");
        const QString sicherung = sicherungen.filePath(sicherungName);
        QVERIFY(QFile::copy(datei == QLatin1String("befunde") ? zerstoerteVorlage : heileVorlage, sicherung));
        const QString beiseiteName = QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3");

        // Where each file lies and what it says when it is proper.
        QString pfad;
        QByteArray inhalt;
        const QString auswaerts = QDir(draussen).filePath(QStringLiteral("liste.lumenviaplaylist.Abc123"));
        if (datei == QLatin1String("zurueckgehalten") || datei == QLatin1String("abgelehnt")) {
            pfad = sicherungen.filePath(QLatin1Char('.') + datei);
            inhalt = sicherungName.toUtf8() + '\n';
        } else if (datei == QLatin1String("befunde")) {
            // The damaged backup's verdict, claimed sound with its very times.
            pfad = sicherungen.filePath(QStringLiteral(".befunde"));
            const QFileInfo s(sicherung);
            inhalt = sicherungName.toUtf8() + '\t' + QByteArray::number(s.size()) + '\t'
                     + QByteArray::number(s.lastModified().toMSecsSinceEpoch()) + '\t'
                     + QByteArray::number(s.metadataChangeTime().toMSecsSinceEpoch()) + "\tabc\theil\n";
        } else if (datei == QLatin1String("rueckholungsvermerk") || datei == QLatin1String("beiseite")) {
            pfad = QDir(daten).filePath(QStringLiteral("rueckholung.vermerk"));
            inhalt = "sicherung\t" + sicherung.toUtf8() + "\nbeiseite\t" + beiseiteName.toUtf8() + '\n';
            if (datei == QLatin1String("rueckholungsvermerk"))
                QVERIFY(QFile::copy(heileVorlage, QDir(daten).filePath(beiseiteName)));
            else
                QVERIFY(dateiSchreiben(pfad, inhalt));
        } else if (datei == QLatin1String("arbeitskopie")) {
            pfad = katalog + QStringLiteral(".rueckholung");
        } else if (datei == QLatin1String("betriebsprotokoll")) {
            pfad = QDir(daten).filePath(QStringLiteral("betriebsprotokoll.txt"));
        } else {
            pfad = QDir(daten).filePath(QStringLiteral("laufende_exporte/0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a21.txt"));
            inhalt = QDir(draussen).filePath(QStringLiteral("liste.lumenviaplaylist")).toUtf8()
                     + "\ngemacht\tliste.lumenviaplaylist.Abc123\n";
            QVERIFY(dateiSchreiben(auswaerts, "gehoert dem Benutzer"));
        }
        if (datei == QLatin1String("beiseite"))
            pfad = QDir(daten).filePath(beiseiteName);
        // A whole catalogue elsewhere, for the files that could become the catalogue.
        const QString fremderKatalog = QDir(draussen).filePath(QStringLiteral("anderswo.sqlite3"));
        const bool wirdKatalog = datei == QLatin1String("beiseite") || datei == QLatin1String("arbeitskopie");
        if (wirdKatalog)
            QVERIFY(QFile::copy(heileVorlage, fremderKatalog));
        const QString ziel = wirdKatalog ? fremderKatalog : QDir(draussen).filePath(QStringLiteral("ziel"));
        if (!wirdKatalog)
            QVERIFY(dateiSchreiben(ziel, inhalt));

        QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        QFile::remove(pfad);
        if (art == QLatin1String("gueltig")) {
            QVERIFY(wirdKatalog ? QFile::copy(heileVorlage, pfad) : dateiSchreiben(pfad, inhalt));
        } else if (art == QLatin1String("Verweis")) {
            QVERIFY(QFile::link(ziel, pfad));
        } else if (art == QLatin1String("Ordner")) {
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == QLatin1String("fremder Besitzer")) {
            QVERIFY(wirdKatalog ? QFile::copy(heileVorlage, pfad) : dateiSchreiben(pfad, inhalt));
            QCOMPARE(::chown(QFile::encodeName(pfad).constData(), 65534, 65534), 0);
        } else {
            QVERIFY(dateiSchreiben(pfad, inhalt + QByteArray(2 * 1024 * 1024, ' ')));
        }
        const QByteArray zielVorher = dateiLesen(ziel);
        const QStringList draussenVorher = dateinamen(draussen);
        const bool gueltig = art == QLatin1String("gueltig");

        if (datei == QLatin1String("zurueckgehalten") || datei == QLatin1String("abgelehnt")) {
            const auto lesen = [&] {
                return datei == QLatin1String("abgelehnt") ? Programmstart::abgelehnteSicherung(daten)
                                                           : Programmstart::zurueckgehalteneSicherung(daten);
            };
            QCOMPARE(lesen(), gueltig ? sicherung : QString());
            if (datei == QLatin1String("abgelehnt"))
                Programmstart::zurueckhaltenBeenden(daten, sicherung);
            else
                Programmstart::sicherungZurueckhalten(daten, sicherung);
            // Written anew in one step, replacing a link or another's file.
            if (art != QLatin1String("Ordner"))
                QCOMPARE(lesen(), sicherung);
        } else if (datei == QLatin1String("befunde")) {
            Programmstart::sicherungenAusduennen(daten);
            QCOMPARE(QFileInfo::exists(sicherung), gueltig);
            QCOMPARE(QFileInfo::exists(sicherungen.filePath(QStringLiteral("beschaedigt_") + sicherungName)), !gueltig);
        } else if (datei == QLatin1String("rueckholungsvermerk") || wirdKatalog) {
            Rueckholungsvermerk::fortsetzen(katalog);
            QCOMPARE(QFileInfo::exists(katalog), gueltig);
            QVERIFY(!QFileInfo(katalog).isSymLink());
            if (gueltig)
                QCOMPARE(dateiLesen(katalog), dateiLesen(heileVorlage));
        } else if (datei == QLatin1String("betriebsprotokoll")) {
            QCOMPARE(Betriebsprotokoll::schreiben(katalog, QStringLiteral("Test"), QStringLiteral("Zeile")), gueltig);
        } else {
            const QStringList entfernt = Arbeitsreste::aufraeumen(daten, w.filePath(QStringLiteral("temp")));
            QCOMPARE(entfernt, gueltig ? QStringList{auswaerts} : QStringList());
            QCOMPARE(QFileInfo::exists(auswaerts), !gueltig);
        }
        // Nothing elsewhere was read into the catalogue, written or removed.
        QCOMPARE(dateiLesen(ziel), zielVorher);
        if (datei != QLatin1String("exportvermerk") || !gueltig)
            QCOMPARE(dateinamen(draussen), draussenVorher);
    }

    // A start on a full disk names the full disk, in German with what to
    // do, and leaves the catalogue as it was; once space is freed the
    // program starts.
    void startAufVollemDatentraeger_data()
    {
        QTest::addColumn<bool>("alteSperre");
        QTest::newRow("ohne Sperrdatei") << false;
        QTest::newRow("Sperrdatei eines abgebrochenen Laufs") << true;
    }

    void startAufVollemDatentraeger()
    {
        QFETCH(bool, alteSperre);
        Umgebung welt;
        VollerDatentraeger platte(welt.pfad(QStringLiteral("data")), 8192);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (alteSperre) {
            // The lock file of a run that was killed: its process is gone.
            QProcess kurz;
            kurz.start(QStringLiteral("true"), {});
            QVERIFY(kurz.waitForStarted(30000));
            const qint64 pid = kurz.processId();
            QVERIFY(kurz.waitForFinished(30000));
            QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")),
                                   QStringLiteral("%1\nlumenvia\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8()));
        }
        QVERIFY(platte.fuellen());
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt), 60000);
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        const QString text = boxen.first().second;
        // The full disk is named by the folder that lies on it.
        QVERIFY2(text.contains(QStringLiteral("\nAuf dem Datenträger ist kein Platz mehr. Bitte Speicherplatz "
                                              "freigeben"))
                         && text.endsWith(QStringLiteral("Voll ist der Datenträger mit dem Ordner:\n%1")
                                                  .arg(welt.datenordner())),
                 qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("Sicherung")) && !text.contains(QLatin1String("Sperrdatei")),
                 qPrintable(text));
        QVERIFY2(lauf.protokoll.contains(QStringLiteral("kein Platz auf dem Datenträger")), qPrintable(lauf.protokoll));
        QVERIFY(!lauf.fensterGezeigt());
        QCOMPARE(dateiLesen(welt.datenbank()), vorher);
        // The start that gave up leaves no lock of its own behind.
        if (!alteSperre)
            QVERIFY(!QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock"))));

        platte.leeren();
        const Lauf danach = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(danach.beendet && danach.exitCode == 0, qPrintable(danach.protokoll));
        QVERIFY2(danach.fensterGezeigt(), qPrintable(danach.ausgabe));
    }

    // Room for the catalogue's work, but not for its backup: the start goes
    // on and says in the full-disk words that no backup was made.
    void startOhneSicherungAufVollemDatentraeger()
    {
        Umgebung welt;
        VollerDatentraeger platte(welt.pfad(QStringLiteral("data")), 8192);
        if (!platte.aktiv())
            QSKIP("a tmpfs cannot be mounted here");
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                "INSERT INTO tag (name) SELECT 'gross-' || i || '-' || hex(randomblob(500)) FROM n")));
        const QString platzhalter = welt.pfad(QStringLiteral("data/platzhalter.bin"));
        QVERIFY(dateiSchreiben(platzhalter, QByteArray(512 * 1024, 'p')));
        QVERIFY(platte.fuellen());
        QVERIFY(QFile::remove(platzhalter));

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt), 60000);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(lauf.fensterGezeigt());
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Vor diesem Start konnte keine Sicherung der Datenbank "
                                                                "angelegt werden.\n\nAuf dem Datenträger ist kein Platz "
                                                                "mehr.")),
                 qPrintable(boxen.first().second));
        QVERIFY2(boxen.first().second.endsWith(QStringLiteral("Voll ist der Datenträger mit dem Ordner:\n%1")
                                                       .arg(welt.sicherungen())),
                 qPrintable(boxen.first().second));
        QCOMPARE(dateinamen(welt.sicherungen()), QStringList());
        QVERIFY(welt.betriebsprotokoll().contains(QStringLiteral("(kein Platz auf dem Datenträger: ")));
    }

    // --- the lock file -------------------------------------------------------------

    void sperrdateiVerwaist_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<std::optional<QString>>("keineFehlerboxen");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<int>("exitCode");
        const std::optional<QString> mitBoxen;
        const std::optional<QString> ohneBoxen(QStringLiteral("1"));
        QTest::newRow("leer, entfernen") << QStringLiteral("leer") << mitBoxen << false
                                         << QStringLiteral("ihr Inhalt ist leer oder unlesbar")
                                         << QStringList{QStringLiteral("frage")} << 0;
        QTest::newRow("leer, abbrechen") << QStringLiteral("leer") << mitBoxen << true
                                         << QStringLiteral("ihr Inhalt ist leer oder unlesbar")
                                         << QStringList{QStringLiteral("frage"), QStringLiteral("solange die Sperrdatei besteht")} << 1;
        QTest::newRow("leer, ohne Rueckfrage") << QStringLiteral("leer") << ohneBoxen << false
                                               << QStringLiteral("ihr Inhalt ist leer oder unlesbar") << QStringList() << 1;
        QTest::newRow("ein Ordner, nicht zu entfernen") << QStringLiteral("ordner") << mitBoxen << false
                                                        << QStringLiteral("sie ist ein Ordner")
                                                        << QStringList{QStringLiteral("frage"), QStringLiteral("nicht entfernt")} << 1;
        QTest::newRow("schreibgeschuetzt, toter Prozess") << QStringLiteral("schreibgeschuetzt") << mitBoxen << false
                                                          << QStringLiteral("sie ist schreibgeschützt")
                                                          << QStringList{QStringLiteral("frage"), QStringLiteral("nicht entfernt")} << 1;
    }

    // A lock file that no running instance holds and that cannot be taken
    // over: the operator learns which file it is and why, may let it be
    // removed, and is otherwise told which file to delete.
    void sperrdateiVerwaist()
    {
        QFETCH(QString, art);
        QFETCH(std::optional<QString>, keineFehlerboxen);
        QFETCH(bool, abbrechen);
        QFETCH(QString, grund);
        QFETCH(QStringList, boxen);
        QFETCH(int, exitCode);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        const QString sperrdatei = QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock"));
        std::unique_ptr<Schreibsperre> schutz;
        if (art == QLatin1String("ordner")) {
            QVERIFY(QDir().mkpath(QDir(sperrdatei).filePath(QStringLiteral("inhalt"))));
        } else if (art == QLatin1String("leer")) {
            QVERIFY(dateiSchreiben(sperrdatei, QByteArray()));
        } else {
            // A process id that cannot be running.
            QVERIFY(dateiSchreiben(sperrdatei, "2147483646\nlumenvia\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
            schutz = std::make_unique<Schreibsperre>(sperrdatei);
            if (!schutz->aktiv())
                QSKIP("chattr +i is not available here");
        }
        QProcessEnvironment u = welt.umgebung(keineFehlerboxen);
        if (abbrechen)
            u.insert(QStringLiteral("PRUEFSTART_ABBRECHEN"), QStringLiteral("1"));
        const Lauf lauf = welt.ausfuehren(pruefstart, u);
        schutz.reset();
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, exitCode);
        QCOMPARE(lauf.fensterGezeigt(), exitCode == 0);
        const QString beschreibung = QStringLiteral("Die Sperrdatei %1 stammt von keinem laufenden Lumenvia, lässt sich "
                                                    "aber nicht übernehmen: %2.")
                                             .arg(sperrdatei, grund);
        QVERIFY2(lauf.protokoll.contains(beschreibung), qPrintable(lauf.protokoll));
        const auto gezeigt = lauf.boxen();
        QCOMPARE(gezeigt.size(), boxen.size());
        for (int i = 0; i < boxen.size(); ++i) {
            const QString& text = gezeigt.at(i).second;
            if (boxen.at(i) == QLatin1String("frage")) {
                QVERIFY2(text.startsWith(beschreibung + QStringLiteral("\n\nEs antwortet kein laufendes Lumenvia.")),
                         qPrintable(text));
            } else {
                QVERIFY2(text.contains(boxen.at(i)) && text.contains(QStringLiteral("Löschen Sie die Datei\n") + sperrdatei),
                         qPrintable(text));
            }
        }
        if (exitCode == 0)
            QVERIFY(QFileInfo::exists(welt.datenbank()));
        else
            QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }

    // A running instance that takes the request but never answers (stopped,
    // hanging): its own message, not one about an older version.
    void laufendeInstanzAntwortetNicht()
    {
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        QLockFile sperre(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")));
        QVERIFY(sperre.tryLock(0));
        const QString adresse = EinzelInstanz(welt.datenordner()).serveradresse;
        QVERIFY(QDir().mkpath(QFileInfo(adresse).absolutePath()));
        QVERIFY(QFile::setPermissions(QFileInfo(adresse).absolutePath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QLocalServer::removeServer(adresse);
        QLocalServer stumm;
        QVERIFY(stumm.listen(adresse));

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia läuft bereits"));
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Lumenvia läuft bereits, antwortet aber nicht.\n\n")),
                 qPrintable(boxen.first().second));
        QVERIFY(boxen.first().second.contains(QStringLiteral("(Prozess %1)").arg(QCoreApplication::applicationPid())));
        QVERIFY(!boxen.first().second.contains(QStringLiteral("ältere Version")));
        QVERIFY(lauf.protokoll.contains(
                QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (keine Antwort).")));
        QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }

    // A data folder brought from another computer with that computer's lock
    // file: the start removes it, notes that, and runs.
    void sperrdateiEinesAnderenRechners()
    {
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")),
                               "3141\nlumenvia\nalter-pc-im-buero\n"));
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
        QVERIFY(lauf.boxen().isEmpty());
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(QStringLiteral("  [Einzelinstanz]  Sperrdatei des Rechners \"alter-pc-im-buero\" "
                                                   "(Prozess 3141) entfernt")),
                 qPrintable(protokoll));
    }

    // --- takeover from the former product -----------------------------------

    void uebernahme_data()
    {
        QTest::addColumn<bool>("frueherVorhanden");
        QTest::addColumn<bool>("eigeneVorhanden");
        QTest::addColumn<bool>("kopiert");
        QTest::newRow("nur die fruehere") << true << false << true;
        QTest::newRow("beide: die eigene bleibt") << true << true << false;
        QTest::newRow("keine") << false << false << false;
    }

    void uebernahme()
    {
        QFETCH(bool, frueherVorhanden);
        QFETCH(bool, eigeneVorhanden);
        QFETCH(bool, kopiert);
        Umgebung welt;
        const QByteArray vorher = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(welt.pfad(QStringLiteral("data"))));
        QCoreApplication::setApplicationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), welt.datenordner());

        const QString frueher = QDir(welt.frueherOrdner()).filePath(QStringLiteral("vesperon.sqlite3"));
        if (frueherVorhanden) {
            QVERIFY(dateiSchreiben(frueher, "fruehere Datenbank"));
            QVERIFY(dateiSchreiben(frueher + QStringLiteral("-wal"), "Seitenprotokoll"));
        }
        if (eigeneVorhanden)
            QVERIFY(dateiSchreiben(welt.datenbank(), "eigene Datenbank"));
        QVERIFY(QDir().mkpath(welt.datenordner()));

        if (kopiert) {
            QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Bestehende Datenbank von %1 nach %2 uebernommen "
                                                                      "(Umbenennung von Vesperon).")
                                                               .arg(frueher, welt.datenbank())));
        }
        QCOMPARE(Programmstart::datenbankUebernehmen(welt.datenbank()), kopiert);
        if (vorher.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", vorher);

        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lumenvia"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Lumenvia"));
        QByteArray erwartet;
        if (eigeneVorhanden)
            erwartet = "eigene Datenbank";
        else if (frueherVorhanden)
            erwartet = "fruehere Datenbank";
        QCOMPARE(dateiLesen(welt.datenbank()), erwartet);
        QVERIFY(!QFileInfo::exists(welt.datenbank() + QStringLiteral("-wal")));
        if (frueherVorhanden)
            QCOMPARE(dateiLesen(frueher), QByteArrayLiteral("fruehere Datenbank"));
    }

    // --- catalogues --------------------------------------------------------------

    void programmkatalog_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("de braucht keinen") << QStringLiteral("de") << true << QStringLiteral("Lumenvia - Steuerzentrale");
        QTest::newRow("en") << QStringLiteral("en") << true << QStringLiteral("Lumenvia - Control Centre");
        QTest::newRow("ru") << QStringLiteral("ru") << true << QStringLiteral("Lumenvia - Пульт управления");
        QTest::newRow("unbekannt") << QStringLiteral("xx") << false << QStringLiteral("Lumenvia - Steuerzentrale");
        QTest::newRow("Pfad statt Code") << QStringLiteral("../translations/vesperon_en") << false
                                         << QStringLiteral("Lumenvia - Steuerzentrale");
    }

    void programmkatalog()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, geladen);
        QFETCH(QString, titel);
        QTranslator uebersetzer;
        if (!geladen) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Uebersetzung fuer Sprache %1 konnte nicht "
                                                                         "geladen werden - bleibe bei Deutsch.")
                                                                  .arg(sprache)));
        }
        QCOMPARE(Programmstart::programmUebersetzungInstallieren(uebersetzer, sprache), geladen);
        QCOMPARE(QCoreApplication::translate("ControlWindow", "Lumenvia - Steuerzentrale"), titel);
    }

    void qtKatalog_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("abbrechen");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Отмена");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Cancel");
    }

    void qtKatalog()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, abbrechen);
        const QString pfad = Programmstart::qtUebersetzungInstallieren(sprache);
        QVERIFY(pfad.endsWith(QStringLiteral("/qtbase_%1.qm").arg(sprache)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), abbrechen);
    }

    void qtKatalogUnbekannt()
    {
        QTest::ignoreMessage(QtWarningMsg, "Qt-eigene Uebersetzung (qtbase_xx) nirgends gefunden - "
                                           "Standardschaltflaechen und Tastennamen bleiben englisch.");
        QCOMPARE(Programmstart::qtUebersetzungInstallieren(QStringLiteral("xx")), QString());
    }

    void gebietsschema_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("zahl");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("2,5");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("2,5");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("2.5");
        QTest::newRow("unbekannt") << QStringLiteral("../x") << QStringLiteral("2,5");
    }

    // Decimal numbers in fields and texts follow the interface language.
    void gebietsschema()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, zahl);
        const QLocale vorher;
        Programmstart::gebietsschemaSetzen(sprache);
        QCOMPARE(QLocale().toString(2.5, 'f', 1), zahl);
        QLocale::setDefault(vorher);
    }

    void katalogeInDenRessourcen_data()
    {
        QTest::addColumn<QString>("pfad");
        for (const char* name : {":/translations/vesperon_en.qm", ":/translations/vesperon_ru.qm",
                                 ":/qt_uebersetzung/qtbase_de.qm", ":/qt_uebersetzung/qtbase_en.qm",
                                 ":/qt_uebersetzung/qtbase_ru.qm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void katalogeInDenRessourcen()
    {
        QFETCH(QString, pfad);
        QTranslator t;
        QVERIFY(t.load(pfad));
        QCOMPARE(t.filePath(), pfad);
    }

    void skintexteUebersetzt()
    {
        for (const char* sprache : {"en", "ru"}) {
            QTranslator t;
            QVERIFY(t.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(QLatin1String(sprache))));
            for (const QString& id : SkinManager::verfuegbareIds()) {
                const Skin skin = SkinManager::laden(id);
                QVERIFY2(!t.translate("SkinManager", skin.name.toUtf8().constData()).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(sprache), skin.name)));
                QVERIFY2(!t.translate("SkinManager", skin.beschreibung.toUtf8().constData()).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(sprache), skin.beschreibung)));
            }
        }
    }

    // Every text the sources hand to translation today is in both catalogues
    // and translated; nothing stale is kept.
    void katalogeVollstaendig()
    {
        const QString quellen = QStringLiteral(LUMENVIA_QUELLEN);
        QStringList ordner;
        const QStringList ausgenommen{QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("scripts")};
        for (const QString& name : QDir(quellen).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!ausgenommen.contains(name) && !name.startsWith(QLatin1String("build")))
                ordner << QDir(quellen).filePath(name);
        }
        QTemporaryDir ablage;
        const QString frisch = ablage.filePath(QStringLiteral("frisch_en.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(quellen);
        lupdate.start(QStringLiteral(LUMENVIA_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-I"), quellen} << ordner
                              << QStringLiteral("-ts") << frisch);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const auto extrahiert = katalogLesen(frisch);
        QVERIFY(extrahiert.size() > 50);

        for (const char* sprache : {"en", "ru"}) {
            const auto katalog = katalogLesen(QDir(quellen).filePath(
                    QStringLiteral("resources/translations/vesperon_%1.ts").arg(QLatin1String(sprache))));
            for (auto it = extrahiert.cbegin(); it != extrahiert.cend(); ++it) {
                const QString wo = QStringLiteral("%1 [%2] %3").arg(QLatin1String(sprache), it.key().first,
                                                                     it.key().second);
                QVERIFY2(katalog.contains(it.key()), qPrintable(QStringLiteral("fehlt: ") + wo));
                QVERIFY2(katalog.value(it.key()).fertig, qPrintable(QStringLiteral("unuebersetzt: ") + wo));
            }
            for (auto it = katalog.cbegin(); it != katalog.cend(); ++it) {
                QVERIFY2(!it.value().veraltet && extrahiert.contains(it.key()),
                         qPrintable(QStringLiteral("veraltet: %1 [%2] %3")
                                            .arg(QLatin1String(sprache), it.key().first, it.key().second)));
            }
        }
    }

    // The go-live switch has a caption of its own in every language: no
    // translated text speaks of it, or of its release, by the German word,
    // whether the status bar, a question, a tool tip or the key page shows
    // it.
    void schalterwortUebersetzt_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void schalterwortUebersetzt()
    {
        QFETCH(QString, sprache);
        QTranslator t;
        QVERIFY(t.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(sprache)));
        const auto katalog = katalogLesen(QDir(QStringLiteral(LUMENVIA_QUELLEN))
                                                  .filePath(QStringLiteral("resources/translations/vesperon_%1.ts")
                                                                    .arg(sprache)));
        const QRegularExpression wort(QStringLiteral("\\b(UN)?LUVO\\b"), QRegularExpression::CaseInsensitiveOption);
        int texte = 0;
        QStringList funde;
        for (auto it = katalog.cbegin(); it != katalog.cend(); ++it) {
            const auto& [kontext, quelle] = it.key();
            if (!quelle.contains(wort))
                continue;
            ++texte;
            const QString uebersetzt = t.translate(kontext.toUtf8().constData(), quelle.toUtf8().constData());
            if (uebersetzt.isEmpty() || uebersetzt.contains(wort))
                funde << QStringLiteral("[%1] %2 -> \"%3\"").arg(kontext, quelle, uebersetzt);
        }
        // The button's own captions, the status bar's two messages, the
        // question for the screen, the key page's two actions and more.
        QVERIFY2(texte >= 15, qPrintable(QString::number(texte)));
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // Visible German texts with their umlauts and ß. A row names either the
    // translation context of a translated text (both catalogues carry the
    // corrected source, translated, and nowhere the old spelling; the
    // catalogue test above ties them to the sources) or the source file of
    // a message that is shown untranslated.
    void korrigierteTexte_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alt");
        const auto zeile = [](const char* ort, const QString& text, const QString& alt) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(ort), text.left(40))))
                    << QString::fromLatin1(ort) << text << alt;
        };
        zeile("MediaLibraryView", QStringLiteral("Löschen"), QStringLiteral("Loeschen"));
        zeile("MediaLibraryView", QStringLiteral("Löschen (%1)"), QStringLiteral("Loeschen (%1)"));
        zeile("Importbericht", QStringLiteral("Dateiart „.%1“ wird nicht unterstützt"),
              QStringLiteral("Dateiart „.%1“ wird nicht unterstuetzt"));
        zeile("ControlWindow", QStringLiteral("Kein Zielbildschirm verfügbar."),
              QStringLiteral("Kein Zielbildschirm verfuegbar."));
        zeile("WiedergabeSteuerungView", QStringLiteral("Kein Zielbildschirm verfügbar."),
              QStringLiteral("Kein Zielbildschirm verfuegbar."));
        const QString merken = QStringLiteral(
                "\"Automatisch merken\" verwendet beim %1 Start denselben Bildschirm wie zuletzt (sofern noch "
                "angeschlossen). \"Bei jedem Start abfragen\" zeigt stattdessen einen Auswahldialog.");
        zeile("EinstellungenDialog", merken.arg(QStringLiteral("nächsten")), merken.arg(QStringLiteral("naechsten")));
        const QString standardbild = QStringLiteral(
                "Wird gezeigt, wenn kein anderer Inhalt aktiv ist - z. B. im Leerlauf oder %1 Audio-Wiedergabe. "
                "Bild, Video oder animiertes GIF %2. Beliebige Datei auf dem Rechner, kein Import in die Bibliothek "
                "%3.");
        zeile("EinstellungenDialog",
              standardbild.arg(QStringLiteral("während"), QStringLiteral("möglich"), QStringLiteral("nötig")),
              standardbild.arg(QStringLiteral("waehrend"), QStringLiteral("moeglich"), QStringLiteral("noetig")));
        zeile("Programmstart", QStringLiteral("Datenbank konnte nicht geöffnet werden:\n%1"),
              QStringLiteral("Datenbank konnte nicht geoeffnet werden:\n%1"));

        zeile("songs/liedbuchimport.cpp", QStringLiteral("Liederbuch-Datei konnte nicht geöffnet werden: %1"),
              QStringLiteral("Liederbuch-Datei konnte nicht geoeffnet werden: %1"));
        zeile("songs/liedbuchimport.cpp", QStringLiteral("Die Datei trägt eine unbekannte Formatkennung"),
              QStringLiteral("Die Datei traegt eine unbekannte Formatkennung"));
        zeile("songs/liedbuchimport.cpp", QStringLiteral("Liedern konnten nicht vollständig gespeichert werden."),
              QStringLiteral("Liedern konnten nicht vollstaendig gespeichert werden."));
        zeile("songs/liederbuchexporter.cpp", QStringLiteral("Zieldatei konnte nicht überschrieben werden: %1"),
              QStringLiteral("Zieldatei konnte nicht ueberschrieben werden: %1"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("noch an den üblichen Installationsorten gefunden."),
              QStringLiteral("noch an den ueblichen Installationsorten gefunden."));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("PPTX-Anzeige ist ohne LibreOffice nicht verfügbar,"),
              QStringLiteral("PPTX-Anzeige ist ohne LibreOffice nicht verfuegbar,"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("(enthält soffice.exe)"),
              QStringLiteral("(enthaelt soffice.exe)"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("zum System-PATH hinzufügen."),
              QStringLiteral("zum System-PATH hinzufuegen."));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("Arbeitsordner für die PPTX-Konvertierung"),
              QStringLiteral("Arbeitsordner fuer die PPTX-Konvertierung"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("(%1s) überschritten und wurde abgebrochen."),
              QStringLiteral("(%1s) ueberschritten und wurde abgebrochen."));
        zeile("media/mediaimporter.cpp", QStringLiteral("Dateityp nicht unterstützt"),
              QStringLiteral("Dateityp nicht unterstuetzt"));
        zeile("media/mediaimporter.cpp", QStringLiteral("Es läuft bereits ein Ordner-Import."),
              QStringLiteral("Es laeuft bereits ein Ordner-Import."));
        zeile("database/migrationen_umbau.cpp", QStringLiteral("Es wurde NICHTS geändert - sonst wären die Daten"),
              QStringLiteral("Es wurde NICHTS geaendert - sonst waeren die Daten"));
        zeile("bible/zefaniaparser.cpp", QStringLiteral("Gründe: %4"), QStringLiteral("Gruende: %4"));
    }

    void korrigierteTexte()
    {
        QFETCH(QString, ort);
        QFETCH(QString, text);
        QFETCH(QString, alt);
        const QDir quellen(QStringLiteral(LUMENVIA_QUELLEN));
        if (ort.contains(QLatin1Char('/'))) {
            QFile f(quellen.filePath(ort));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString inhalt = QString::fromUtf8(f.readAll());
            QVERIFY(inhalt.contains(text));
            QVERIFY(!inhalt.contains(alt));
            return;
        }
        for (const char* sprache : {"en", "ru"}) {
            const auto katalog = katalogLesen(quellen.filePath(
                    QStringLiteral("resources/translations/vesperon_%1.ts").arg(QLatin1String(sprache))));
            QVERIFY2(katalog.value(qMakePair(ort, text)).fertig, sprache);
            for (auto it = katalog.cbegin(); it != katalog.cend(); ++it)
                QVERIFY2(it.key().second != alt,
                         qPrintable(QStringLiteral("%1 [%2]").arg(QLatin1String(sprache), it.key().first)));
        }
    }

    void splashBleibtMindestens1200ms_data()
    {
        QTest::addColumn<qint64>("vergangen");
        QTest::addColumn<qint64>("rest");
        QTest::newRow("gerade gezeigt") << qint64(0) << qint64(1200);
        QTest::newRow("nach 200 ms") << qint64(200) << qint64(1000);
        QTest::newRow("kurz vor Schluss") << qint64(1199) << qint64(1);
        QTest::newRow("genau vorbei") << qint64(1200) << qint64(0);
        QTest::newRow("langer Start") << qint64(5000) << qint64(0);
    }

    void splashBleibtMindestens1200ms()
    {
        QFETCH(qint64, vergangen);
        QFETCH(qint64, rest);
        TestUhr uhr;
        const qint64 beginn = uhr.jetzt();
        uhr.vorstellen(vergangen);
        QCOMPARE(Programmstart::splashRestMs(beginn), rest);
    }

    // --- whole starts ------------------------------------------------------------

    void zweiStartsUndSauberesEnde()
    {
        Umgebung welt;
        const QProcessEnvironment u = welt.umgebung(QStringLiteral("1"));

        // First start ever: new database with the whole schema and a run row.
        // It runs the same entry function with the test hook, which reports
        // when the window is up and keeps it open (the trigger file is never
        // made): only then does the instance answer a later start at once.
        QProcess erster;
        QProcessEnvironment offenBleiben = u;
        offenBleiben.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
        welt.starten(erster, pruefstart, offenBleiben);
        QVERIFY(erster.waitForStarted());
        QByteArray ersteAusgabe;
        // Its window is shown, and the media framework it starts right after
        // is up: before that its GUI thread may be too busy to answer.
        QTRY_VERIFY_WITH_TIMEOUT((ersteAusgabe += erster.readAllStandardOutput()).contains("MEDIEN"), 300000);
        QVERIFY(ersteAusgabe.contains("FENSTER"));
        const QDeadlineTimer frist(300000);
        int laeufe = 0;
        while (laeufe < 1 && !frist.hasExpired() && erster.state() == QProcess::Running) {
            QTest::qWait(100);
            if (QFileInfo::exists(welt.datenbank()))
                laeufe = SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt();
        }
        QCOMPARE(laeufe, 1);
        QVERIFY(QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("thumbnails"))));
        QVERIFY(!QFileInfo::exists(welt.sicherungen()));
        {
            SqlSonde s(welt.datenbank());
            for (const auto& [tabelle, spalten] : erwarteteTabellen())
                QCOMPARE(s.spalten(tabelle), spalten);
            QCOMPARE(s.wert(QStringLiteral("SELECT version FROM programmlauf")).toString(),
                     QStringLiteral("1.13.0 Beta"));
        }

        // Second start while the first runs: handed over, code 0, nothing else.
        const Lauf zweiter = welt.ausfuehren(programm, u);
        QVERIFY(zweiter.beendet);
        QCOMPARE(zweiter.exitCode, 0);
        QVERIFY2(zweiter.protokoll.contains(QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben "
                                                           "(Fenster gezeigt, laufende Version: 1.13.0).")),
                 qPrintable(zweiter.protokoll));
        QCOMPARE(erster.state(), QProcess::Running);
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt(), 1);

        // The first one dies: its run row stays open.
        erster.kill();
        QVERIFY(erster.waitForFinished());

        // Third start, in English: reports the unclean end once, backs up,
        // and ends cleanly when its window is closed.
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("UPDATE einstellungen SET sprache = 'en'")));
        QProcessEnvironment mitHaken = u;
        const QString schliessen = welt.pfad(QStringLiteral("schliessen"));
        mitHaken.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), schliessen);
        QProcess dritter;
        welt.starten(dritter, pruefstart, mitHaken);
        QByteArray ausgabe;
        QTRY_VERIFY_WITH_TIMEOUT((ausgabe += dritter.readAllStandardOutput()).contains("MEDIEN"), 300000);
        QVERIFY(ausgabe.contains("FENSTER"));

        // A fourth start meets the third one running.
        const Lauf vierter = welt.ausfuehren(programm, u);
        QVERIFY(vierter.beendet);
        QCOMPARE(vierter.exitCode, 0);
        QVERIFY(vierter.protokoll.contains(QStringLiteral("Fenster gezeigt, laufende Version: 1.13.0")));

        QVERIFY(dateiSchreiben(schliessen, ""));
        Lauf dritterLauf = Umgebung::abwarten(dritter);
        dritterLauf.ausgabe.prepend(QString::fromUtf8(ausgabe));
        QVERIFY2(dritterLauf.beendet, qPrintable(dritterLauf.protokoll));
        QCOMPARE(dritterLauf.exitCode, 0);

        const auto boxen = dritterLauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Note about the last session"));
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("The previous session did not end properly.\n\n• Started on ")),
                 qPrintable(boxen.first().second));
        QVERIFY(boxen.first().second.contains(QStringLiteral(" (version 1.13.0 Beta)")));

        SqlSonde s(welt.datenbank());
        QCOMPARE(s.liste(QStringLiteral("SELECT id FROM programmlauf ORDER BY id")), (QStringList{"1", "2"}));
        QCOMPARE(s.wert(QStringLiteral("SELECT gemeldet FROM programmlauf WHERE id = 1")).toInt(), 1);
        QVERIFY(s.wert(QStringLiteral("SELECT end_zeitpunkt FROM programmlauf WHERE id = 1")).isNull());
        QVERIFY(!s.wert(QStringLiteral("SELECT end_zeitpunkt FROM programmlauf WHERE id = 2")).isNull());
        QCOMPARE(s.wert(QStringLiteral("SELECT gemeldet FROM programmlauf WHERE id = 2")).toInt(), 0);

        const QString protokoll = welt.betriebsprotokoll();
        QCOMPARE(protokoll.count(QStringLiteral("  [Program run]  The session of ")), 1);

        const QStringList sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^vesperon_\\d{8}-\\d{6}\\.sqlite3$")).match(sicherungen.first()).hasMatch());
    }

    void ersterStartNachUmbenennung()
    {
        Umgebung welt;
        const QString frueher = QDir(welt.frueherOrdner()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(QDir().mkpath(welt.frueherOrdner()));
        {
            Database alt(frueher);
            QVERIFY(alt.oeffnen());
            QVERIFY(alt.einstellungTextFlaechenanteilSetzen(70));
        }
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        QVERIFY(lauf.protokoll.contains(QStringLiteral("uebernommen (Umbenennung von Vesperon).")));
        QCOMPARE(dateinamen(welt.sicherungen()).size(), 1);
        QVERIFY(QFileInfo::exists(frueher));
        Database uebernommen(welt.datenbank());
        QVERIFY(uebernommen.oeffnen());
        QCOMPARE(uebernommen.einstellungTextFlaechenanteil(), 70);
    }

    void unoeffnbareDatenbank_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<std::optional<QString>>("keineFehlerboxen");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("mitSicherungen");
        QTest::newRow("Programm, Variable gesetzt") << programm << std::optional<QString>(QStringLiteral("1")) << false << true;
        QTest::newRow("Variable gesetzt") << pruefstart << std::optional<QString>(QStringLiteral("1")) << false << true;
        QTest::newRow("Variable leer") << pruefstart << std::optional<QString>(QString()) << true << true;
        QTest::newRow("Variable fehlt") << pruefstart << std::optional<QString>() << true << true;
        QTest::newRow("ohne Sicherung") << pruefstart << std::optional<QString>() << true << false;
    }

    // A file SQLite does not take for a database. With a sound backup the
    // box offers it (the hook closes the box, which ends); without one it
    // says what to do. Either way no copy of the file joins the backups.
    void unoeffnbareDatenbank()
    {
        QFETCH(QString, datei);
        QFETCH(std::optional<QString>, keineFehlerboxen);
        QFETCH(bool, box);
        QFETCH(bool, mitSicherungen);
        Umgebung welt;
        QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray(4096, 'x')));
        if (mitSicherungen)
            QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());

        const Lauf lauf = welt.ausfuehren(datei, welt.umgebung(keineFehlerboxen));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        QVERIFY2(lauf.protokoll.contains(QStringLiteral("Datenbank konnte nicht geoeffnet werden:")),
                 qPrintable(lauf.protokoll));
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
            const QString anfang = mitSicherungen ? QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht "
                                                                   "öffnen: Der Anfang der Datei ist zerstört")
                                                  : QStringLiteral("Datenbank konnte nicht geöffnet werden:\n");
            QVERIFY2(boxen.first().second.startsWith(anfang), qPrintable(boxen.first().second));
        }
        QCOMPARE(dateiLesen(welt.datenbank()), QByteArray(4096, 'x'));
        const QStringList sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), mitSicherungen ? 5 : 0);
        if (mitSicherungen) {
            QVERIFY(sicherungen.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
            QVERIFY(sicherungen.contains(QStringLiteral("vesperon_20260105-080000.sqlite3")));
        }
    }

    void zweiterStartOhneAntwort()
    {
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        // Held by a process that does not listen: nobody can answer. Its
        // socket file is gone, so it is no busy program to wait for.
        QLockFile sperre(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")));
        QVERIFY(sperre.tryLock(0));
        QLocalServer::removeServer(EinzelInstanz(welt.datenordner()).serveradresse);

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia läuft bereits"));
        QVERIFY2(boxen.first().second.startsWith(
                         QStringLiteral("Lumenvia ist bereits geöffnet (Prozess %1), lässt sich von hier aus aber nicht "
                                        "nach vorne holen, weil seine Verbindungsdatei fehlt.")
                                 .arg(QCoreApplication::applicationPid())),
                 qPrintable(boxen.first().second));
        QVERIFY(!boxen.first().second.contains(QLatin1String("reagiert aber gerade nicht")));
        QVERIFY(lauf.protokoll.contains(
                QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (Verbindungsdatei fehlt).")));
        QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }

    void zweiterStartTrifftAndereVersion_data()
    {
        QTest::addColumn<QString>("laufendeVersion");
        QTest::addColumn<QString>("genannt");
        QTest::addColumn<QString>("protokolliert");
        QTest::newRow("aeltere Version") << QStringLiteral("1.12.0") << QStringLiteral("Version 1.12.0")
                                         << QStringLiteral("1.12.0");
        QTest::newRow("ohne Version") << QString() << QStringLiteral("eine ältere Version")
                                      << QStringLiteral("(keine Angabe)");
        QTest::newRow("unlesbare Version") << QStringLiteral("<b>9.9</b>") << QStringLiteral("eine ältere Version")
                                           << QStringLiteral("(keine Angabe)");
    }

    void zweiterStartTrifftAndereVersion()
    {
        QFETCH(QString, laufendeVersion);
        QFETCH(QString, genannt);
        QFETCH(QString, protokolliert);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        EinzelInstanz laufend(welt.datenordner());
        laufend.eigeneVersion = laufendeVersion;
        QVERIFY(laufend.beanspruchen());
        QSignalSpy aufgerufen(&laufend, &EinzelInstanz::aufgerufen);

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        QCOMPARE(aufgerufen.size(), 1);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia läuft noch"));
        QVERIFY2(boxen.first().second.startsWith(
                         QStringLiteral("Es läuft noch %1 von Lumenvia. Version 1.13.0 kann erst starten, wenn "
                                        "diese beendet ist.\n\n")
                                 .arg(genannt)),
                 qPrintable(boxen.first().second));
        QVERIFY(lauf.protokoll.contains(QStringLiteral("(Fenster gezeigt, laufende Version: %1).").arg(protokolliert)));
        QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }
};

QTEST_GUILESS_MAIN(TstProgrammstart)
#include "tst_programmstart.moc"
