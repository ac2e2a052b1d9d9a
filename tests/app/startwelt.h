#pragma once

// What the tests of whole starts share: the executables they start, a
// user's world in a temporary folder to start them in, and catalogues and
// backups to find there.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// The program itself.
extern const QString programm;
// The same entry function with a hook that reports and confirms message boxes
// and closes the control window (tests/app/pruefstart.cpp).
extern const QString pruefstart;
// Stops in the middle of a large write and waits to be killed.
extern const QString schreibabbruch;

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

// Makes the folders a test prepares private, as the program makes them (a
// start then has nothing to tighten and note), and checks that the
// executables to start are built; false with a warning naming one missing.
bool startweltPruefen();

QStringList dateinamen(const QString& ordner);
bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt);
QByteArray dateiLesen(const QString& pfad);

// A catalogue made by the program itself holding one keyword of the user.
bool katalogMitInhalt(const QString& pfad);

// Gives the catalogue at `pfad` the run `nummer`, ended cleanly: a backup of
// it then carries that count of starts.
bool laufEintragen(const QString& pfad, int nummer);

// Waits until a start now would name its backup after every backup of
// `welt`: backups are named by the second of their start, and one whose
// name is taken is not made. False, told, when the clock has not passed the
// newest name within `fristMs` (a backup named in the future).
[[nodiscard]] bool sekundeNachDerNeuestenSicherung(const Umgebung& welt, int fristMs = 10000);

// Runs a large change on the catalogue at `pfad` and kills it in its middle:
// the file holds half-written pages, its journal lies beside it.
bool mittenAbbrechen(const QString& pfad);

bool kopieren(const QString& von, const QString& nach);

// Stores a keyword that only the catalogue holds, not a backup made before.
extern const QString nachDerKopie;

// A side file beside the catalogue `katalog` (holding the user's keyword),
// built in `werkstatt` outside the data folder, where its sources stay:
// - "-journal": the hot journal of a change cut short by a kill;
// - "-wal": the log of a run killed after its commit, with its index when
//   `mitIndex`;
// of the catalogue itself (`eigene`; it is in write-ahead mode for a log, as
// a tool leaves it), or of a copy made before "Nach der Sicherung" was stored
// in the catalogue (two computers kept in step by a sync folder). Either
bool seitendateiBauen(const QString& katalog, const QString& werkstatt, const QString& endung, bool eigene,
                      bool mitIndex);

// Five backups of a catalogue with user data, named 2026-01-01 ... 05.
QString fuenfSicherungenMitInhalt(const QString& ordner);

// Backups of the three kinds the pruning tells apart: sound with the
// user's data, sound without, and one that fails the quick check. A test
// class that needs them inherits them and calls `vorlagenAnlegen` once.
class Sicherungsvorlagen
{
protected:
    bool vorlagenAnlegen();

    QString heileVorlage;
    QString leereVorlage;
    QString zerstoerteVorlage;

private:
    QTemporaryDir vorlagen;
};
