#include "app/programmstart.h"

#include "app/monotonuhr.h"
#include "app/programmsymbol.h"
#include "app/rueckholung.h"
#include "app/rueckholungsvermerk.h"
#include "app/sicherungsbau.h"
#include "app/sicherungsfolge.h"
#include "app/sicherungspruefung.h"
#include "app/vollpruefungshinweis.h"
#include "app/wanduhr.h"

#include "app/arbeitsreste.h"
#include "app/begleitdateien.h"
#include "app/betriebsprotokoll.h"
#include "app/dateitausch.h"
#include "app/datenordner.h"
#include "app/eigenedatei.h"
#include "app/einzelinstanz.h"
#include "app/katalogoeffnung.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/sicherungsbefunde.h"
#include "database/sicherungskopie.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "output/displaymanager.h"
#include "shell/controlwindow.h"
#include "shell/splashscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

const QString produktname = QStringLiteral("Lumenvia");
const QString frueherProduktname = QStringLiteral("Vesperon");
const QString programmversion = QStringLiteral(LUMENVIA_VERSION);
const QString versionsbezeichnung = QStringLiteral(LUMENVIA_VERSION " Beta");
const QString datenbankdatei = QStringLiteral("vesperon.sqlite3");
const QString sicherungsordner = QStringLiteral("sicherungen");
const QString journalEndung = QStringLiteral("-journal");
const QString walEndung = QStringLiteral("-wal");
// Before the name of a backup taken of a damaged catalogue: it no longer
// matches the backups' filter, so it never counts among them.
const QString beschaedigtVorsilbe = QStringLiteral("beschaedigt_");

constexpr int behalteneSicherungen = 5;
constexpr qint64 splashMindestMs = 1200;
constexpr int uebergabeZeitlimitMs = 2000;

void namenSetzen(const QString& name)
{
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(name);
}

// Language codes become parts of file names: only the interface's own
// languages are looked up, so a stored value can never point elsewhere.
bool istSprachcode(const QString& code)
{
    return code == QLatin1String("de") || code == QLatin1String("en") || code == QLatin1String("ru");
}

void hinweisZeigen(QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool fehlerboxenErlaubt()
{
    return qEnvironmentVariable("VESPERON_NO_GUI_ERRORS").isEmpty();
}

// The start cannot go on: the driver's own words go to the message log and
// the operations log (where the data folder allows it); the box, unless
// suppressed or the operator has just answered the question about a damaged
// file, says in plain German what happened and what to do.
void oeffnenFehlgeschlagen(const QString& datenbankpfad, Sqlitefehler::Art art, const QString& fehler,
                           bool mitBox = true)
{
    qCritical().noquote() << "Datenbank konnte nicht geoeffnet werden:" << fehler;
    // Nothing is written into a folder its owner closed, not even the log
    // (an administrator's run could).
    if (!Datenordner::schreibgeschuetzt(QFileInfo(datenbankpfad).absolutePath()))
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Programmstart"),
                                     QStringLiteral("Datenbank konnte nicht geoeffnet werden: %1").arg(fehler));
    if (mitBox && fehlerboxenErlaubt()) {
        hinweisZeigen(QMessageBox::Critical, produktname,
                      Programmstart::tr("Datenbank konnte nicht geöffnet werden:\n%1")
                              .arg(Programmstart::oeffnenFehlerErklaeren(datenbankpfad, art, fehler)));
    }
}

// A damaged catalogue, or one that lost everything while a backup still has
// it: the operator learns where the backups are. No box when the operator
// has just answered the question about the damaged catalogue.
void zustandMelden(const QString& datenbankpfad, const QString& warnung, bool mitBox)
{
    qWarning().noquote() << warnung;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenbank"), warnung);
    if (mitBox && fehlerboxenErlaubt())
        hinweisZeigen(QMessageBox::Warning, produktname, warnung);
}

// The instance holding the data folder runs, but nobody listens at its
// address (its socket file was deleted and could not be made again): not a
// busy program, so waiting would not help.
void verbindungsdateiFehlt(EinzelInstanz& instanz)
{
    const qint64 pid = instanz.sperrendeProzessId();
    const QString prozess = pid > 0 ? Programmstart::tr(" (Prozess %1)").arg(pid) : QString();
    hinweisZeigen(QMessageBox::Information, Programmstart::tr("Lumenvia läuft bereits"),
                  Programmstart::tr("Lumenvia ist bereits geöffnet%1, lässt sich von hier aus aber nicht nach vorne "
                                    "holen, weil seine Verbindungsdatei fehlt.\n\n"
                                    "Wechseln Sie über die Taskleiste zum offenen Fenster. Ist keines zu sehen, "
                                    "beenden Sie das laufende Lumenvia und starten Sie es danach erneut.")
                          .arg(prozess));
    qInfo().noquote() << QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (%1).")
                                 .arg(QStringLiteral("Verbindungsdatei fehlt"));
}

// A later start: the running instance is asked to come forward, the operator
// learns why nothing else opens. Nothing of the data folder is touched.
void anLaufendeUebergeben(EinzelInstanz& instanz, SplashScreen& splash)
{
    const bool beantwortet = instanz.laufendeAufrufen(uebergabeZeitlimitMs);
    splash.close();

    if (!beantwortet && instanz.serverFehlt) {
        verbindungsdateiFehlt(instanz);
        return;
    }
    if (!beantwortet) {
        hinweisZeigen(QMessageBox::Information, Programmstart::tr("Lumenvia läuft bereits"),
                      Programmstart::tr("Lumenvia ist bereits geöffnet, reagiert aber gerade nicht.\n\n"
                                        "Bitte warten Sie einen Moment und wechseln Sie über die Taskleiste "
                                        "zum offenen Fenster."));
        qInfo().noquote() << QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (%1).")
                                     .arg(QStringLiteral("keine Antwort"));
        return;
    }

    // Connected, but nothing came back in time: the instance is stopped or
    // busy. That says nothing about its version.
    if (!instanz.antwortErhalten) {
        const qint64 pid = instanz.sperrendeProzessId();
        const QString prozess = pid > 0 ? Programmstart::tr(" (Prozess %1)").arg(pid) : QString();
#ifdef Q_OS_WIN
        const QString text = Programmstart::tr(
                "Lumenvia läuft bereits, antwortet aber nicht.\n\n"
                "Vielleicht ist es gerade beschäftigt. Warten Sie einen Moment und starten Sie Lumenvia dann erneut. "
                "Bleibt es ohne Antwort, beenden Sie „vesperon.exe“%1 im Task-Manager und starten Sie Lumenvia "
                "danach erneut.");
#else
        const QString text = Programmstart::tr(
                "Lumenvia läuft bereits, antwortet aber nicht.\n\n"
                "Vielleicht ist es gerade beschäftigt. Warten Sie einen Moment und starten Sie Lumenvia dann erneut. "
                "Bleibt es ohne Antwort, beenden Sie den Prozess „lumenvia“%1 in der Systemüberwachung und starten "
                "Sie Lumenvia danach erneut.");
#endif
        hinweisZeigen(QMessageBox::Information, Programmstart::tr("Lumenvia läuft bereits"), text.arg(prozess));
        qInfo().noquote() << QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (%1).")
                                     .arg(QStringLiteral("keine Antwort"));
        return;
    }

    const QString laufend = instanz.laufendeVersion;
    if (laufend != programmversion) {
        const QString welche = laufend.isEmpty() ? Programmstart::tr("eine ältere Version")
                                                 : Programmstart::tr("Version %1").arg(laufend);
#ifdef Q_OS_WIN
        const QString text = Programmstart::tr(
                "Es läuft noch %1 von Lumenvia. Version %2 kann erst starten, wenn diese beendet ist.\n\n"
                "Bitte schließen Sie das Programm. Ist kein Fenster zu sehen, beenden Sie „vesperon.exe“ im "
                "Task-Manager. Starten Sie Lumenvia danach erneut.");
#else
        // There is no Task-Manager and no "vesperon.exe" here: the process
        // is named after the program file.
        const QString text = Programmstart::tr(
                "Es läuft noch %1 von Lumenvia. Version %2 kann erst starten, wenn diese beendet ist.\n\n"
                "Bitte schließen Sie das Programm. Ist kein Fenster zu sehen, beenden Sie den Prozess "
                "„lumenvia“ in der Systemüberwachung. Starten Sie Lumenvia danach erneut.");
#endif
        hinweisZeigen(QMessageBox::Information, Programmstart::tr("Lumenvia läuft noch"),
                      text.arg(welche, programmversion));
    }
    qInfo().noquote() << QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (%1).")
                                 .arg(QStringLiteral("Fenster gezeigt, laufende Version: %1")
                                              .arg(laufend.isEmpty() ? QStringLiteral("(keine Angabe)") : laufend));
}

// A lock file that no running instance holds and that cannot be taken over.
// The operator may let it be removed; otherwise, or when that fails, the box
// names the file to delete. True when the folder could be claimed after all.
bool verwaisteSperreLoesen(EinzelInstanz& instanz, SplashScreen& splash, const QString& datenbankpfad)
{
    qWarning().noquote() << "Einzelinstanz:" << instanz.verwaisteSperre;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Einzelinstanz"), instanz.verwaisteSperre);
    const QString datei = QDir::toNativeSeparators(instanz.sperrdateiPfad);
    QString grund;
    bool entfernt = false;
    if (fehlerboxenErlaubt()) {
        splash.close();
        QMessageBox frage(QMessageBox::Warning, produktname,
                          Programmstart::tr("%1\n\nEs antwortet kein laufendes Lumenvia. Soll die Sperrdatei "
                                            "entfernt werden? Danach startet Lumenvia normal.")
                                  .arg(instanz.verwaisteSperre),
                          QMessageBox::Ok | QMessageBox::Cancel);
        frage.setTextFormat(Qt::PlainText);
        frage.button(QMessageBox::Ok)->setText(Programmstart::tr("Sperrdatei entfernen"));
        // Qt's own catalogue is not installed yet: its button texts would be English.
        frage.button(QMessageBox::Cancel)->setText(Programmstart::tr("Abbrechen"));
        frage.setDefaultButton(QMessageBox::Cancel);
        if (frage.exec() != QMessageBox::Ok) {
            hinweisZeigen(QMessageBox::Information, produktname,
                          Programmstart::tr("Lumenvia startet nicht, solange die Sperrdatei besteht.\n\n"
                                            "Löschen Sie die Datei\n%1\nund starten Sie Lumenvia danach erneut.")
                                  .arg(datei));
            return false;
        }
        entfernt = instanz.verwaisteSperreEntfernen(&grund);
    } else {
        grund = QStringLiteral("keine Rückfrage möglich (VESPERON_NO_GUI_ERRORS)");
    }
    if (entfernt && instanz.beanspruchen())
        return true;
    qCritical().noquote() << "Sperrdatei nicht entfernt:" << datei << grund;
    if (fehlerboxenErlaubt()) {
        hinweisZeigen(QMessageBox::Critical, produktname,
                      Programmstart::tr("Die Sperrdatei konnte nicht entfernt werden (%1).\n\n"
                                        "Löschen Sie die Datei\n%2\nvon Hand (unter Umständen mit den Rechten "
                                        "ihres Besitzers) und starten Sie Lumenvia danach erneut.")
                              .arg(grund, datei));
    }
    return false;
}

// Once the folder is this instance's: files an older version left readable
// for others are closed to them, and what a killed export or package build
// left behind is removed. Both only noted in the operations log.
void dateienUndResteBereinigen(const QString& datenordner, const QString& datenbankpfad)
{
    const QStringList geschuetzt = Datenordner::dateienSchuetzen(datenordner);
    if (!geschuetzt.isEmpty()) {
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenordner"),
                                     QStringLiteral("Nur noch für den eigenen Benutzer lesbar gemacht: %1")
                                             .arg(geschuetzt.join(QStringLiteral(", "))));
    }
    const QStringList sicherungsreste = Arbeitsreste::sicherungsresteAufraeumen(datenordner);
    if (!sicherungsreste.isEmpty()) {
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"),
                                     QStringLiteral("Reste abgebrochener Sicherungen entfernt: %1")
                                             .arg(sicherungsreste.join(QStringLiteral(", "))));
    }
    const QStringList reste = Arbeitsreste::aufraeumen(datenordner, QDir::tempPath());
    if (!reste.isEmpty()) {
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Aufraeumen"),
                                     QStringLiteral("Reste abgebrochener Exporte entfernt: %1")
                                             .arg(reste.join(QStringLiteral(", "))));
    }
}

void splashZeitAbwarten(qint64 splashBeginnMs)
{
    const qint64 rest = Programmstart::splashRestMs(splashBeginnMs);
    if (rest <= 0)
        return;
    // Also lets queued work run (zero-delay timers of the control window) and
    // lets the single-instance guard answer a later start meanwhile.
    QEventLoop warten;
    QTimer::singleShot(static_cast<int>(rest), &warten, &QEventLoop::quit);
    warten.exec();
}

// Runs `danach` once, in the turn of the event loop after the window's first
// exposure; the filter goes with `kontext`.
class ErsteAnzeige : public QObject
{
public:
    ErsteAnzeige(QWindow* fenster, QObject* kontext, std::function<void()> danach)
        : QObject(kontext)
        , fenster(fenster)
        , danach(std::move(danach))
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == fenster && ereignis->type() == QEvent::Expose && fenster->isExposed() && danach) {
            fenster->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(danach, nullptr));
        }
        return false;
    }

private:
    QWindow* fenster;
    std::function<void()> danach;
};

void nachErsterAnzeige(QWindow* fenster, QObject* kontext, std::function<void()> danach)
{
    if (fenster)
        new ErsteAnzeige(fenster, kontext, std::move(danach));
}

} // namespace

qint64 Programmstart::splashRestMs(qint64 beginnMs)
{
    return qMax<qint64>(0, splashMindestMs - (Monotonuhr::jetztMs() - beginnMs));
}

bool Programmstart::datenbankUebernehmen(const QString& datenbankpfad)
{
    if (QFileInfo::exists(datenbankpfad))
        return false;

    const QString name = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    namenSetzen(frueherProduktname);
    const QString frueherOrdner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organisation);

    // Only the main file: the former program is not running, and its "-wal"
    // and "-shm" side files belong to its own folder.
    const QString frueherePfad = QDir(frueherOrdner).filePath(datenbankdatei);
    if (!QFile::copy(frueherePfad, datenbankpfad))
        return false;
    qInfo().noquote() << "Bestehende Datenbank von" << frueherePfad << "nach" << datenbankpfad
                      << "uebernommen (Umbenennung von Vesperon).";
    return true;
}

QString Programmstart::sicherungsPfad(const QString& datenordner, const QDateTime& jetzt)
{
    return QDir(QDir(datenordner).filePath(sicherungsordner))
            .filePath(QStringLiteral("vesperon_%1.sqlite3").arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

QString Programmstart::sicherungsordnerPruefen(const QString& datenordner)
{
    const QString ordner = QDir(datenordner).filePath(sicherungsordner);
    const QString nativ = QDir::toNativeSeparators(ordner);
    const QFileInfo info(ordner);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return tr("An der Stelle des Ordners für die Sicherungen liegt eine Datei oder Verknüpfung:\n%1\n\n"
                  "Benennen Sie sie um oder verschieben Sie sie; Lumenvia legt den Ordner beim nächsten Start "
                  "selbst an.")
                .arg(nativ);
    if (!info.exists() && !QDir().mkpath(ordner))
        return tr("Der Ordner für die Sicherungen ließ sich nicht anlegen:\n%1\n\n"
                  "Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.")
                .arg(nativ);
    if (!EigeneDatei::istEigenerOrdner(ordner) || !QFileInfo(ordner).isWritable())
        return tr("In den Ordner für die Sicherungen lässt sich nicht schreiben:\n%1\n\n"
                  "Geben Sie ihn zum Schreiben frei (er muss Ihrem Benutzer gehören) und starten Sie Lumenvia "
                  "danach erneut.")
                .arg(nativ);
    return {};
}

QString Programmstart::sicherungAnlegen(const QString& datenordner, const QString& datenbankpfad,
                                        const QDateTime& jetzt, QString* hinweis)
{
    if (hinweis)
        hinweis->clear();
    if (!QFileInfo::exists(datenbankpfad))
        return {};
    const QString ordner = QDir(datenordner).filePath(sicherungsordner);
    const QString pfad = sicherungsPfad(datenordner, jetzt);
    // A folder that cannot take the backup is told, not only logged: the
    // operator counts on a backup before every start.
    const QString ordnerProblem = sicherungsordnerPruefen(datenordner);
    if (!ordnerProblem.isEmpty()) {
        const QString text = QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: %1 (der Ordner für die "
                                            "Sicherungen ist nicht benutzbar)")
                                     .arg(pfad);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        if (hinweis)
            *hinweis = ordnerProblem;
        return {};
    }

    // SQLite writes the backup itself: whatever sits in a write-ahead log is
    // in it, and a killed run's unfinished change is not. A copy of the
    // bytes is never made instead: while another program holds a write, the
    // file alone is not a database, and a copy would open only together with
    // side files that belong to that program.
    const Sicherungsbau::Ergebnis bau = Sicherungsbau::schreiben(datenbankpfad, pfad);
    if (bau.belegt) {
        qWarning().noquote() << "Datenbanksicherung konnte nicht angelegt werden:" << pfad;
        return {};
    }
    if (!bau.pfad.isEmpty()) {
        qInfo().noquote() << "Datenbanksicherung angelegt:" << bau.pfad;
        return bau.pfad;
    }
    const QString grund = bau.fehler;
    const Sqlitefehler::Art art = bau.art;
    // The backup needs about the catalogue's size in its folder.
    const bool voll = Speicherplatz::datentraegerVoll(art, ordner, QFileInfo(datenbankpfad).size());
    if (voll && hinweis)
        *hinweis = Speicherplatz::meldung(ordner);
    const QString text = voll ? QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: %1 (kein Platz auf "
                                               "dem Datenträger: %2)")
                                        .arg(pfad, grund)
                              : QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: %1 (SQLite konnte "
                                               "die Datenbank nicht lesen: %2)")
                                        .arg(pfad, grund);
    qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
    return {};
}

namespace {

// A user's name, or its number where the system knows none (as a command
// takes it).
QString benutzerkennung(uint nummer)
{
#ifdef Q_OS_UNIX
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    char puffer[4096];
    if (::getpwuid_r(static_cast<uid_t>(nummer), &eintrag, puffer, sizeof puffer, &gefunden) == 0 && gefunden
        && gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name);
#endif
    return QString::number(nummer);
}

// The same for the operator to read: a bare number is marked as one.
QString benutzername(uint nummer)
{
    const QString kennung = benutzerkennung(nummer);
    return kennung == QString::number(nummer) ? QStringLiteral("#%1").arg(nummer) : kennung;
}

uint eigeneBenutzernummer()
{
#ifdef Q_OS_UNIX
    return static_cast<uint>(::geteuid());
#else
    return 0;
#endif
}

// The box for a side file this user may not read: which file, whose, and
// how to give it back.
QString unlesbarText(const Begleitdateien::Befund& b)
{
    const QString pfad = QDir::toNativeSeparators(b.pfad);
    const QString ich = benutzername(eigeneBenutzernummer());
    const QString befehl = b.besitzer == eigeneBenutzernummer()
                                   ? QStringLiteral("chmod u+rw '%1'").arg(pfad)
                                   : QStringLiteral("sudo chown %1 '%2'")
                                             .arg(benutzerkennung(eigeneBenutzernummer()), pfad);
    return Programmstart::tr("Neben der Datenbank liegt\n%1\n(Besitzer: %2). Lumenvia darf diese Datei nicht lesen "
                             "und kann darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen "
                             "enthalten, die der Datenbank sonst fehlen; darum öffnet Lumenvia die Datenbank nicht "
                             "und lässt beide unverändert.\n\nGeben Sie die Datei Ihrem Benutzer (%3), zum "
                             "Beispiel mit\n%4\nund starten Sie Lumenvia danach erneut.")
            .arg(pfad, benutzername(b.besitzer), ich, befehl);
}

const QString rohkopieVorsilbe = QStringLiteral("rohkopie_");
// Before the name of a side file set aside: SQLite never pairs it with the
// catalogue copy beside it.
const QString fremdVorsilbe = QStringLiteral("fremd_");
constexpr int behalteneRohkopien = 3;
// Room a raw copy leaves on the disk for the catalogue's own writes.
constexpr qint64 rohkopieReserveBytes = 64LL * 1024 * 1024;
const QString zeitformat = QStringLiteral("yyyyMMdd-HHmmss");

// The raw copies of the backup folder, newest first by when they were made.
QStringList rohkopien(const QDir& sicherungen, const QDateTime& jetzt)
{
    static const QRegularExpression muster(QStringLiteral("^rohkopie_\\d{8}-\\d{6}$"));
    QStringList pfade;
    for (const QString& name : sicherungen.entryList({rohkopieVorsilbe + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (muster.match(name).hasMatch() && EigeneDatei::istEigenerOrdner(sicherungen.filePath(name)))
            pfade << sicherungen.filePath(name);
    }
    QStringList namen;
    for (const QString& pfad : Sicherungsfolge::neuesteZuerst(pfade, jetzt))
        namen << QFileInfo(pfad).fileName();
    return namen;
}

// Removes a raw copy: only the files it was made of, then the folder if
// that leaves it empty.
void rohkopieEntfernen(const QString& ordner)
{
    for (const QString& endung : Rueckholungsvermerk::endungen()) {
        const QString datei = QDir(ordner).filePath(datenbankdatei + endung);
        if (EigeneDatei::istEigeneDatei(datei))
            QFile::remove(datei);
    }
    QDir().rmdir(ordner);
}

} // namespace

Programmstart::Rohkopie Programmstart::rohkopieAnlegen(const QString& datenordner, const QString& datenbankpfad,
                                                       const QDateTime& jetzt)
{
    Rohkopie ergebnis;
    const QString vollendet = Begleitdateien::einsetzenVollenden(datenbankpfad);
    if (!vollendet.isEmpty()) {
        qWarning().noquote() << vollendet;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), vollendet);
    }
    const QList<Begleitdateien::Befund> befunde = Begleitdateien::pruefen(datenbankpfad);
    // What this user may not read may hold what the catalogue lacks: it is
    // neither applied nor set aside, and the catalogue stays closed.
    for (const Begleitdateien::Befund& b : befunde) {
        if (b.grund == Begleitdateien::Grund::Unlesbar) {
            const QString text = QStringLiteral("Neben der Datenbank liegt %1 (Besitzer: %2); Lumenvia darf es nicht "
                                                "lesen und öffnet die Datenbank nicht.")
                                         .arg(QDir::toNativeSeparators(b.pfad), benutzername(b.besitzer));
            qCritical().noquote() << text;
            Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
            ergebnis.unbeweglich = unlesbarText(b);
            return ergebnis;
        }
    }
    QList<Begleitdateien::Befund> fremde;
    QList<Begleitdateien::Befund> eigene;
    // Set when SQLite would read a side file: then the catalogue is copied
    // into the raw copy before anything else happens, whatever the file is
    // judged to be; what stays for SQLite is copied beside it, what is set
    // aside is moved there.
    bool eigenesLog = false;
    QStringList unentschieden;
    QStringList ohneStand;
    for (const Begleitdateien::Befund& b : befunde) {
        // Another user's log of this very catalogue belongs to the raw copy
        // as well: it holds the state that copy of it brings back.
        if (((b.eigene() || b.kopieAnwenden) && !b.harmlos) || (b.eigene() && b.mitInhalt)) {
            eigene << b;
            eigenesLog = eigenesLog || b.endung != QLatin1String("-shm");
        }
        eigenesLog = eigenesLog || b.mitInhalt;
        if (b.unentschieden && (b.eigene() || b.kopieAnwenden))
            unentschieden << QFileInfo(b.pfad).fileName();
        if (b.grund == Begleitdateien::Grund::KeinStand)
            ohneStand << b.pfad;
        if (!b.eigene())
            fremde << b;
    }
    if (fremde.isEmpty() && !eigenesLog)
        return ergebnis;

    const QDir sicherungen(QDir(datenordner).filePath(sicherungsordner));
    const QString ziel = sicherungen.filePath(rohkopieVorsilbe + jetzt.toString(zeitformat));
    QString ordnerGrund;
    if (!sicherungsordnerPruefen(datenordner).isEmpty())
        ordnerGrund = QStringLiteral("Der Ordner %1 ist nicht benutzbar.").arg(QDir::toNativeSeparators(sicherungen.path()));
    else if (QFileInfo::exists(ziel) || !QDir().mkpath(ziel))
        ordnerGrund = QStringLiteral("Der Ordner %1 besteht schon oder ließ sich nicht anlegen.").arg(ziel);

    // The catalogue as it is, with its own side files: the state before
    // SQLite applies them. Holes cost nothing; without room for the rest
    // no copy is made.
    QString kopieGrund = ordnerGrund;
    if (kopieGrund.isEmpty() && eigenesLog && EigeneDatei::istEigeneDatei(datenbankpfad)) {
        qint64 bedarf = QFileInfo(datenbankpfad).size();
        for (const Begleitdateien::Befund& b : std::as_const(eigene))
            bedarf += QFileInfo(b.pfad).size();
        if (Speicherplatz::platzKleinerAls(ziel, bedarf + rohkopieReserveBytes))
            kopieGrund = QStringLiteral("Auf dem Datenträger ist kein Platz für %1 Bytes.").arg(bedarf);
        if (kopieGrund.isEmpty()
            && !Dateitausch::dauerhaftKopieren(datenbankpfad, QDir(ziel).filePath(datenbankdatei), &kopieGrund))
            rohkopieEntfernen(ziel);
        for (const Begleitdateien::Befund& b : std::as_const(eigene)) {
            if (kopieGrund.isEmpty()
                && !Dateitausch::dauerhaftKopieren(b.pfad, QDir(ziel).filePath(datenbankdatei + b.endung),
                                                   &kopieGrund))
                rohkopieEntfernen(ziel);
        }
        if (kopieGrund.isEmpty()) {
            ergebnis.ordner = ziel;
            const QString text = QStringLiteral("Neben der Datenbank lagen Begleitdateien (%1); die Datenbank und ihre "
                                                "Begleitdateien wurden vor dem Öffnen unverändert nach %2 kopiert.")
                                         .arg(QDir(ziel).entryList(QDir::Files, QDir::Name).join(QStringLiteral(", ")),
                                              QDir::toNativeSeparators(ziel));
            qInfo().noquote() << text;
            Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        }
    }
    if (!kopieGrund.isEmpty() && eigenesLog) {
        const QString text = QStringLiteral("Neben der Datenbank liegen Begleitdateien; eine unveränderte Kopie "
                                            "ließ sich vor dem Öffnen nicht anlegen: %1")
                                     .arg(kopieGrund);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        // SQLite never reads a side file whose pair is not kept: the start
        // stops before anything changes.
        for (const Begleitdateien::Befund& b : std::as_const(eigene)) {
            if (b.mitInhalt && (b.eigene() || b.kopieAnwenden)) {
                ergebnis.unbeweglich =
                        tr("Neben der Datenbank liegt\n%1\nLumenvia kann die Datenbank und diese Datei vor dem "
                           "Öffnen nicht unverändert in den Ordner für die Sicherungen kopieren: %2\n\nSchaffen Sie "
                           "dort Platz (oder geben Sie den Ordner zum Schreiben frei) und starten Sie Lumenvia danach "
                           "erneut. Bis dahin öffnet Lumenvia die Datenbank nicht.")
                                .arg(QDir::toNativeSeparators(b.pfad), kopieGrund);
                QDir().rmdir(ziel);
                return ergebnis;
            }
        }
    }

    // What is not the catalogue's own is moved, never copied or deleted:
    // a move costs no room, and SQLite never sees it beside the catalogue.
    if (!fremde.isEmpty() && ordnerGrund.isEmpty())
        QDir().mkpath(ziel);
    QStringList beiseiteZeilen;
    QStringList beiseiteNamen;
    QStringList eingesetzt;
    for (const Begleitdateien::Befund& b : std::as_const(fremde)) {
        const QString name = QFileInfo(b.pfad).fileName();
        const QString nach = QDir(ziel).filePath(fremdVorsilbe + name);
        QString warum = ordnerGrund;
        // SQLite applies a copy of this user in its place, never the other
        // user's file itself; the copy takes its name in one step.
        const bool gesetzt = warum.isEmpty()
                             && (b.kopieAnwenden ? Begleitdateien::einsetzen(b.pfad, nach, &warum)
                                                 : Begleitdateien::beiseitelegen(b.pfad, nach, &warum));
        if (gesetzt) {
            ergebnis.beiseite << nach;
            // It belongs to the catalogue: said as such, never as foreign.
            if (b.kopieAnwenden) {
                eingesetzt << name;
                continue;
            }
            beiseiteZeilen << QStringLiteral("%1 (%2)").arg(name, Begleitdateien::grundProtokoll(b.grund));
            beiseiteNamen << QStringLiteral("%1 (%2)").arg(name, Begleitdateien::grundText(b.grund));
            continue;
        }
        const QString text = QStringLiteral("Neben der Datenbank liegt %1 (%2); es gehört nicht zu ihr und ließ sich "
                                            "nicht beiseitelegen: %3")
                                     .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundProtokoll(b.grund),
                                          warum);
        qCritical().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        if (!ordnerGrund.isEmpty() && ergebnis.unbeweglich.isEmpty()) {
            const QString ordnerText = sicherungsordnerPruefen(datenordner);
            if (!ordnerText.isEmpty())
                ergebnis.unbeweglich =
                        tr("Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und muss vor dem "
                           "Öffnen in den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist "
                           "nicht benutzbar. Solange das so ist, öffnet Lumenvia die Datenbank nicht.\n\n%3")
                                .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundText(b.grund), ordnerText);
        }
        if (b.kopieAnwenden && ergebnis.unbeweglich.isEmpty())
            ergebnis.unbeweglich =
                    tr("Neben der Datenbank liegt\n%1\nEs gehört zur Datenbank, aber einem anderen Benutzer, und "
                       "eine eigene Kopie ließ sich nicht an seine Stelle legen: %2\n\nSchaffen Sie Platz oder "
                       "geben Sie die Datei Ihrem Benutzer und starten Sie Lumenvia danach erneut. Bis dahin öffnet "
                       "Lumenvia die Datenbank nicht.")
                            .arg(QDir::toNativeSeparators(b.pfad), warum);
        if (ergebnis.unbeweglich.isEmpty())
            ergebnis.unbeweglich =
                    tr("Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und ließ sich nicht "
                       "beiseitelegen.\n\nVerschieben oder löschen Sie es (unter Umständen mit den Rechten seines "
                       "Besitzers) und starten Sie Lumenvia danach erneut. Solange es dort liegt, öffnet Lumenvia die "
                       "Datenbank nicht, damit nichts davon in sie gelangt.")
                            .arg(QDir::toNativeSeparators(b.pfad), Begleitdateien::grundText(b.grund));
    }
    if (!ergebnis.beiseite.isEmpty())
        ergebnis.ordner = ziel;
    QStringList meldungen;
    if (!beiseiteZeilen.isEmpty()) {
        const QString text = QStringLiteral("Nicht zur Datenbank gehörend und vor dem Öffnen beiseitegelegt: %1 - "
                                            "jetzt im Ordner %2")
                                     .arg(beiseiteZeilen.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        meldungen << tr("Nicht zur Datenbank gehörend und beiseitegelegt: %1 – jetzt im Ordner %2")
                             .arg(beiseiteNamen.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
    }
    if (!eingesetzt.isEmpty()) {
        const QString text = QStringLiteral("Zur Datenbank gehörend, aber einem anderen Benutzer: %1 - eine eigene "
                                            "Kopie wird angewendet, das Original liegt jetzt im Ordner %2")
                                     .arg(eingesetzt.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
        qInfo().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        meldungen << tr("Zur Datenbank gehörend, aber einem anderen Benutzer: %1 – eine eigene Kopie wurde "
                        "angewendet, das Original liegt im Ordner %2")
                             .arg(eingesetzt.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
    }
    if (!unentschieden.isEmpty() && !ergebnis.ordner.isEmpty()) {
        // The files cannot tell a cut commit from another copy's change;
        // the cut commit is by far the commoner, and the pair is kept.
        const QString text = QStringLiteral("Angewendet als Rest eines abgebrochenen Schreibvorgangs der Datenbank: "
                                            "%1 (ob sie zu einer anderen Kopie der Datenbank gehört, lässt sich aus "
                                            "den Dateien nicht entscheiden) - Datenbank und Datei liegen unverändert "
                                            "im Ordner %2")
                                     .arg(unentschieden.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Begleitdateien"), text);
        meldungen << tr("Als Rest eines abgebrochenen Schreibvorgangs angewendet: %1 – die Datenbank und die Datei "
                        "von vorher liegen im Ordner %2")
                             .arg(unentschieden.join(QStringLiteral(", ")), QDir::toNativeSeparators(ziel));
    }
    if (!ohneStand.isEmpty() && !ergebnis.ordner.isEmpty()) {
        QStringList namen;
        for (const QString& pfad : std::as_const(ohneStand))
            namen << QDir::toNativeSeparators(pfad);
        ergebnis.hinweis = tr("Neben der Datenbank lag\n%1\nAngewendet hätte diese Datei die Datenbank beschädigt "
                              "oder Teile von ihr verloren. Lumenvia hat sie darum nicht angewendet und beiseitegelegt; "
                              "sie liegt mit einer unveränderten Kopie der Datenbank im Ordner\n%2")
                                   .arg(namen.join(QLatin1Char('\n')), QDir::toNativeSeparators(ziel));
    }
    ergebnis.meldung = meldungen.join(QStringLiteral("; "));
    if (ergebnis.ordner.isEmpty() && ordnerGrund.isEmpty())
        QDir().rmdir(ziel);
    const QStringList alle = rohkopien(sicherungen, jetzt);
    for (qsizetype i = behalteneRohkopien; i < alle.size(); ++i) {
        if (sicherungen.filePath(alle.at(i)) != ziel)
            rohkopieEntfernen(sicherungen.filePath(alle.at(i)));
    }
    return ergebnis;
}

QString Programmstart::rohkopieKatalog(const QString& ordner)
{
    return QDir(ordner).filePath(datenbankdatei);
}

Sicherungskopie::Zustand Programmstart::rohkopieZustand(const QString& ordner)
{
    const QString katalog = rohkopieKatalog(ordner);
    if (!EigeneDatei::istEigeneDatei(katalog))
        return Sicherungskopie::Zustand::Unbekannt;
    QStringList mit;
    for (const Begleitdateien::Befund& b : Begleitdateien::pruefen(katalog)) {
        if (b.eigene() && b.endung != QLatin1String("-shm"))
            mit << b.endung;
    }
    return Begleitdateien::standPruefen(katalog, mit);
}

QString Programmstart::rohkopieNachSicherung(const QString& datenordner, const QString& sicherung)
{
    const QDir sicherungen(QDir(datenordner).filePath(sicherungsordner));
    const QDateTime jetzt = Wanduhr::jetzt();
    const QStringList alle = rohkopien(sicherungen, jetzt);
    if (alle.isEmpty())
        return {};
    const QString neueste = sicherungen.filePath(alle.first());
    if (sicherung.isEmpty() || !Sicherungsfolge::namenszeit(sicherung).isValid()
        || !Sicherungsfolge::frueher(neueste, sicherung, jetzt))
        return neueste;
    return {};
}

void Programmstart::zuruecksetzenVermerken(const QString& datenbankpfad)
{
    const QString datenordner = QFileInfo(datenbankpfad).absolutePath();
    // The catalogue made anew counts on from the backups' numbers.
    Sicherungsfolge::zaehlerNachziehen(datenbankpfad);
    const QString abgelehnt = neuesteHeileSicherung(datenordner);
    zurueckhaltenBeenden(datenordner, abgelehnt);
    if (abgelehnt.isEmpty())
        return;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenbank"),
                                 QStringLiteral("Die Datenbank wurde auf Wunsch zurückgesetzt; die Sicherung %1 von "
                                                "vorher wird beim nächsten Start nicht angeboten.")
                                         .arg(QDir::toNativeSeparators(abgelehnt)));
}

QString Programmstart::alsKopieDerBeschaedigungAblegen(const QString& sicherung)
{
    const QFileInfo info(sicherung);
    const QString ziel = info.dir().filePath(beschaedigtVorsilbe + info.fileName());
    QFile::remove(ziel);
    if (!QFile::rename(sicherung, ziel)) {
        // It must not pass for a sound backup under its old name.
        QFile::remove(sicherung);
        return {};
    }
    for (const QString& endung : {journalEndung, walEndung}) {
        QFile::remove(ziel + endung);
        if (QFileInfo::exists(sicherung + endung) && !QFile::rename(sicherung + endung, ziel + endung))
            QFile::remove(sicherung + endung);
    }
    return ziel;
}

namespace {

// The backups of `ordner`, newest first by when they were made: files of
// the exact name form the program gives them (`vorsilbe` before it for the
// copies of the damage); anything else there is not touched.
QStringList sicherungenNeuesteZuerst(const QDir& ordner, const QDateTime& jetzt, const QString& vorsilbe = QString())
{
    const QRegularExpression muster(QStringLiteral("^%1vesperon_\\d{8}-\\d{6}\\.sqlite3$")
                                            .arg(QRegularExpression::escape(vorsilbe)));
    QStringList pfade;
    for (const QFileInfo& f : ordner.entryInfoList({vorsilbe + QStringLiteral("vesperon_*.sqlite3")},
                                                   QDir::Files | QDir::CaseSensitive)) {
        if (muster.match(f.fileName()).hasMatch())
            pfade << f.absoluteFilePath();
    }
    return Sicherungsfolge::neuesteZuerst(pfade, jetzt);
}

void sicherungEntfernen(const QString& pfad)
{
    if (!QFile::remove(pfad))
        qWarning().noquote() << "Alte Sicherung konnte nicht entfernt werden:" << pfad;
    QFile::remove(pfad + journalEndung);
    QFile::remove(pfad + walEndung);
}

} // namespace

namespace {

const QString zurueckgehaltenDatei = QStringLiteral(".zurueckgehalten");
// The names from the future already told, one a line.
const QString zukunftDatei = QStringLiteral(".zukunft");
constexpr qint64 zukunftHoechstBytes = 64 * 1024;
// The backup the operator chose not to bring back into an empty catalogue:
// not offered again for it.
const QString abgelehntDatei = QStringLiteral(".abgelehnt");
constexpr qint64 vermerkHoechstBytes = 4096;

// The backup named in the note `datei` of the backup folder, or empty.
QString benannteSicherung(const QString& datenordner, const QString& datei)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    // A note holds one file name; a larger one, a link or another user's
    // file is not the program's note and names nothing.
    const EigeneDatei::Gelesen vermerk = EigeneDatei::lesen(ordner.filePath(datei), vermerkHoechstBytes);
    if (vermerk.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return {};
    const QString name = QString::fromUtf8(vermerk.inhalt).trimmed();
    // Only a backup's own name, never a path elsewhere.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || !QFileInfo(ordner.filePath(name)).isFile())
        return {};
    return ordner.filePath(name);
}

void sicherungBenennen(const QString& datenordner, const QString& datei, const QString& sicherung)
{
    // Replaced in one step: a kill while it is written never drops the
    // note, and a link in its place is replaced, not written through.
    const QString pfad = QDir(QDir(datenordner).filePath(sicherungsordner)).filePath(datei);
    QString fehler;
    if (!Dateitausch::dauerhaftSchreiben(pfad, QFileInfo(sicherung).fileName().toUtf8() + '\n', &fehler))
        qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
}

} // namespace

QString Programmstart::zurueckgehalteneSicherung(const QString& datenordner)
{
    return benannteSicherung(datenordner, zurueckgehaltenDatei);
}

QString Programmstart::abgelehnteSicherung(const QString& datenordner)
{
    return benannteSicherung(datenordner, abgelehntDatei);
}

void Programmstart::sicherungZurueckhalten(const QString& datenordner, const QString& sicherung)
{
    sicherungBenennen(datenordner, zurueckgehaltenDatei, sicherung);
}

void Programmstart::zurueckhaltenBeenden(const QString& datenordner, const QString& abgelehnt)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    QFile::remove(ordner.filePath(zurueckgehaltenDatei));
    if (abgelehnt.isEmpty())
        QFile::remove(ordner.filePath(abgelehntDatei));
    else
        sicherungBenennen(datenordner, abgelehntDatei, abgelehnt);
}

void Programmstart::sicherungenAusduennen(const QString& datenordner, const QDateTime& jetzt)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    QStringList sicherungen = sicherungenNeuesteZuerst(ordner, jetzt.isValid() ? jetzt : Wanduhr::jetzt());
    // Held back for an answer still open: neither counted nor pruned.
    const QString gehalten = zurueckgehalteneSicherung(datenordner);
    sicherungen.removeAll(gehalten);
    // Newest first by when they were made (a name from the future, written
    // while the clock ran ahead, counts as older than every name that has
    // come true: a start's own backup is never pushed out by one made
    // earlier). The five newest sound backups stay, whatever
    // else came after them; backups of a catalogue without user data fill
    // the places that sound ones leave free. A backup that fails SQLite's
    // quick check (a byte copy of a damaged catalogue from an earlier
    // version) never counts: it joins the copies of the damage. Everything
    // older than the fifth sound backup goes unchecked, and a backup checked
    // at an earlier start is not checked again while it is unchanged.
    // A copy built from a damaged catalogue's tables never counts among the
    // sound ones: of those copies only the newest stays beside them.
    Sicherungsbefunde befunde(ordner.path());
    // Kept beyond the five while every newer backup failed the full check.
    const QString vollHeil = Sicherungsfolge::letzteVollHeile(sicherungen);
    int heile = 0;
    bool gerettetBehalten = false;
    QStringList leere;
    // Removed though they were no sound backup: named in the operations log.
    QStringList unbrauchbar;
    for (const QString& pfad : std::as_const(sicherungen)) {
        if (heile >= behalteneSicherungen) {
            // Kept beside the five, not counted among them.
            if (pfad == vollHeil)
                continue;
            const Sicherungskopie::Zustand zustand = befunde.zustand(QFileInfo(pfad));
            if (zustand != Sicherungskopie::Zustand::Heil && zustand != Sicherungskopie::Zustand::Leer)
                unbrauchbar << QFileInfo(pfad).fileName();
            sicherungEntfernen(pfad);
            continue;
        }
        switch (befunde.zustand(QFileInfo(pfad))) {
        case Sicherungskopie::Zustand::Heil:
            if (!Sicherungsfolge::istGerettet(pfad))
                ++heile;
            else if (gerettetBehalten)
                sicherungEntfernen(pfad);
            else
                gerettetBehalten = true;
            break;
        case Sicherungskopie::Zustand::Leer:
            leere << pfad;
            break;
        case Sicherungskopie::Zustand::Beschaedigt:
            alsKopieDerBeschaedigungAblegen(pfad);
            break;
        case Sicherungskopie::Zustand::Unbekannt:
            // Not readable just now (locked, a read error): kept as it is,
            // counted as nothing, and judged again at the next start.
            break;
        }
    }
    for (qsizetype i = behalteneSicherungen - heile; i < leere.size(); ++i)
        sicherungEntfernen(leere.at(i));
    befunde.speichern();

    // Of the copies of a damaged catalogue only the newest is kept: one is
    // enough to look into the damage, and none ever takes a sound one's place.
    const QStringList beschaedigte = sicherungenNeuesteZuerst(ordner, jetzt, beschaedigtVorsilbe);
    for (qsizetype i = 1; i < beschaedigte.size(); ++i) {
        unbrauchbar << QFileInfo(beschaedigte.at(i)).fileName();
        sicherungEntfernen(beschaedigte.at(i));
    }
    if (!unbrauchbar.isEmpty())
        Betriebsprotokoll::schreiben(QDir(datenordner).filePath(datenbankdatei), QStringLiteral("Sicherung"),
                                     QStringLiteral("Aus dem Ordner %1 entfernt, keine unbeschädigten Sicherungen "
                                                    "(beschädigt oder keine Datenbank; eine neuere Kopie einer "
                                                    "Beschädigung bleibt): %2")
                                             .arg(QDir::toNativeSeparators(ordner.path()),
                                                  unbrauchbar.join(QStringLiteral(", "))));
}

QString Programmstart::neuesteSicherungMitInhalt(const QString& datenordner)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    for (const QString& sicherung : sicherungenNeuesteZuerst(ordner, Wanduhr::jetzt())) {
        if (Database::dateiEnthaeltNutzerdaten(sicherung))
            return sicherung;
    }
    return {};
}

QString Programmstart::neuesteHeileSicherung(const QString& datenordner)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    for (const QString& sicherung : sicherungenNeuesteZuerst(ordner, Wanduhr::jetzt())) {
        if (Sicherungskopie::istHeilMitNutzerdaten(sicherung)
            && Sicherungspruefung::urteil(sicherung) != Sicherungspruefung::Urteil::Fehlerhaft)
            return sicherung;
    }
    return {};
}

QString Programmstart::zukunftsnamenMelden(const QString& datenordner, const QString& datenbankpfad,
                                           const QDateTime& jetzt)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    QStringList zukunft;
    for (const QString& name : ordner.entryList({QStringLiteral("vesperon_*.sqlite3"),
                                                 beschaedigtVorsilbe + QStringLiteral("vesperon_*.sqlite3"),
                                                 rohkopieVorsilbe + QLatin1Char('*')},
                                                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive,
                                                QDir::Name)) {
        if (Sicherungsfolge::ausDerZukunft(ordner.filePath(name), jetzt))
            zukunft << name;
    }
    // The names told at an earlier start; one no longer from the future
    // (its time has come, or it is gone) drops out of the note.
    const QString vermerk = ordner.filePath(zukunftDatei);
    const EigeneDatei::Gelesen gelesen = EigeneDatei::lesen(vermerk, zukunftHoechstBytes);
    const QStringList erzaehlt = gelesen.stand == EigeneDatei::Gelesen::Stand::Gelesen
                                         ? QString::fromUtf8(gelesen.inhalt).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                         : QStringList();
    QStringList neu;
    for (const QString& name : std::as_const(zukunft)) {
        if (!erzaehlt.contains(name))
            neu << name;
    }
    if (zukunft.isEmpty()) {
        if (QFileInfo::exists(vermerk))
            QFile::remove(vermerk);
        return {};
    }
    if (zukunft != erzaehlt) {
        QString fehler;
        if (!Dateitausch::dauerhaftSchreiben(vermerk, (zukunft.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                                             &fehler))
            qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
    }
    if (neu.isEmpty())
        return {};
    // Which clock was wrong cannot be known: only that it showed a later
    // time then than now. A change of time zone is none of these.
    const QString text = QStringLiteral("Im Ordner %1 tragen Sicherungen Namen mit einer Zeit nach jetzt (%2): %3. Die "
                                        "Uhr des Rechners zeigte beim Anlegen eine spätere Zeit als jetzt: Sie ging "
                                        "damals vor, oder sie wurde seitdem zurückgestellt. Die Sicherungen sind nach "
                                        "der Zahl der Starts geordnet, nicht nach der Uhr.")
                                 .arg(QDir::toNativeSeparators(ordner.path()),
                                      jetzt.toString(QStringLiteral("dd.MM.yyyy, HH:mm")),
                                      neu.join(QStringLiteral(", ")));
    qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
    return tr("Im Ordner für die Sicherungen liegen Sicherungen, deren Namen eine Zeit in der Zukunft tragen:\n%1\n\n"
              "Die Uhr des Rechners zeigte, als sie angelegt wurden, eine spätere Zeit als jetzt: Entweder ging sie "
              "damals vor, oder sie wurde seitdem zurückgestellt. Lumenvia ordnet die Sicherungen nach der Zahl der "
              "Starts, nicht nach der Uhr, und löscht deshalb keine zu früh. Prüfen Sie Datum und Uhrzeit des "
              "Rechners.\n\nDer Ordner:\n%2")
            .arg(neu.join(QLatin1Char('\n')), QDir::toNativeSeparators(ordner.path()));
}

QString Programmstart::datenbankHinweis(Database& datenbank, const QString& datenordner, const QString& befund)
{
    const QString ordner = QDir::toNativeSeparators(QDir(datenordner).filePath(sicherungsordner));
    if (befund != QLatin1String("ok")) {
        return tr("Die Datenbank ist beschädigt: %1\n\n"
                  "Lumenvia benutzt sie trotzdem weiter. Die unbeschädigten Sicherungen mit Ihren Daten bleiben "
                  "erhalten, solange die Datenbank beschädigt ist. Die Sicherungen liegen im Ordner "
                  "„sicherungen“:\n%2")
                .arg(Rueckholung::befundInWorten(befund), ordner);
    }
    if (datenbank.enthaeltNutzerdaten())
        return {};
    // An emptied catalogue (a file cut to 0 bytes is recreated empty): its
    // backups never push one with the user's data out.
    const QString gehalten = zurueckgehalteneSicherung(datenordner);
    const QString mitInhalt = gehalten.isEmpty() ? neuesteSicherungMitInhalt(datenordner) : gehalten;
    if (mitInhalt.isEmpty() || mitInhalt == abgelehnteSicherung(datenordner))
        return {};
    return tr("Die Datenbank im Datenordner\n%1\nenthält keine eigenen Daten, die Sicherung „%2“ aber schon.\n\n"
              "Lumenvia behält diese Sicherung und fragt bei jedem Start, ob sie zurückgeholt werden soll. Sie liegt "
              "im Ordner „sicherungen“:\n%3")
            .arg(QDir::toNativeSeparators(datenordner), QFileInfo(mitInhalt).fileName(), ordner);
}

QString Programmstart::oeffnenFehlerErklaeren(const QString& datenbankpfad, Sqlitefehler::Art art,
                                              const QString& fehler)
{
    const QString datei = QDir::toNativeSeparators(datenbankpfad);
    const QString ordner = QFileInfo(datenbankpfad).absolutePath();
    const QString sicherungen = QDir::toNativeSeparators(QDir(ordner).filePath(sicherungsordner));
    // However SQLite words it, a full disk gets the one text naming the
    // folder; the words themselves are in the logs.
    if (Speicherplatz::katalogVoll(art, datenbankpfad))
        return Speicherplatz::meldung(ordner);
    switch (art) {
    case Sqlitefehler::Art::Gesperrt:
        return tr("Die Datenbank %1 wird gerade von einem anderen Programm benutzt und ist gesperrt.\n\n"
                  "Schließen Sie das andere Programm (etwa ein Datenbankwerkzeug oder eine Sicherungssoftware) und "
                  "starten Sie Lumenvia danach erneut.")
                .arg(datei);
    case Sqlitefehler::Art::KeineDatenbank:
        return tr("Die Datei %1 ist keine Datenbank (oder sie ist verschlüsselt).\n\n"
                  "Ersetzen Sie sie durch eine Sicherung aus dem Ordner\n%2\noder benennen Sie sie um; Lumenvia "
                  "legt dann beim nächsten Start eine neue, leere Datenbank an.")
                .arg(datei, sicherungen);
    case Sqlitefehler::Art::Fremd:
        return tr("Die Datei %1 ist keine vollständige Lumenvia-Datenbank; sie gehört vielleicht zu einem anderen "
                  "Programm. Lumenvia hat sie nicht verändert.\n\n"
                  "Ersetzen Sie sie durch eine Sicherung aus dem Ordner\n%2\noder benennen Sie sie um; Lumenvia "
                  "legt dann beim nächsten Start eine neue, leere Datenbank an.")
                .arg(datei, sicherungen);
    case Sqlitefehler::Art::Beschaedigt:
    case Sqlitefehler::Art::Voll:
        return tr("Die Datenbank %1 ist beschädigt.\n\n"
                  "Ersetzen Sie sie durch eine Sicherung aus dem Ordner\n%2")
                .arg(datei, sicherungen);
    case Sqlitefehler::Art::Schreibgeschuetzt:
        if (Datenordner::schreibgeschuetzt(ordner) || !QFileInfo(ordner).isWritable())
            return tr("Der Datenordner %1 ist schreibgeschützt.\n\n"
                      "Geben Sie ihn zum Schreiben frei und starten Sie Lumenvia danach erneut.")
                    .arg(QDir::toNativeSeparators(ordner));
        return tr("Die Datenbank %1 ist schreibgeschützt.\n\n"
                  "Geben Sie die Datei und ihren Ordner zum Schreiben frei und starten Sie Lumenvia danach erneut.")
                .arg(datei);
    case Sqlitefehler::Art::Unzugaenglich:
        return tr("Die Datenbank %1 ließ sich nicht öffnen: Datei oder Ordner sind nicht zugänglich.\n\n"
                  "Prüfen Sie die Rechte des Datenordners und starten Sie Lumenvia danach erneut.")
                .arg(datei);
    case Sqlitefehler::Art::Keiner:
        // Not SQLite's: the lock file's or the data folder's own reason. A
        // test write decides whether the disk is full, not its words.
        if (Speicherplatz::ordnerVoll(ordner))
            return Speicherplatz::meldung(ordner);
        if (!fehler.isEmpty())
            return fehler;
        break;
    case Sqlitefehler::Art::EinAusgabe:
    case Sqlitefehler::Art::Sonstiges:
        break;
    }
    return tr("Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand dieser Version bringen.\n\n"
              "Die genaue Meldung steht im Betriebsprotokoll. Ersetzen Sie die Datei gegebenenfalls durch eine "
              "Sicherung aus dem Ordner\n%2")
            .arg(datei, sicherungen);
}

QString Programmstart::gemerkteSprache()
{
    const QString sprache = QSettings().value(QStringLiteral("oberflaeche/sprache")).toString();
    return istSprachcode(sprache) ? sprache : QStringLiteral("de");
}

void Programmstart::spracheMerken(const QString& sprache)
{
    QSettings einstellungen;
    if (einstellungen.value(QStringLiteral("oberflaeche/sprache")).toString() != sprache)
        einstellungen.setValue(QStringLiteral("oberflaeche/sprache"), sprache);
}

bool Programmstart::programmUebersetzungInstallieren(QTranslator& uebersetzer, const QString& sprache)
{
    if (sprache == QLatin1String("de"))
        return true;
    if (istSprachcode(sprache)
        && uebersetzer.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(sprache))) {
        QCoreApplication::installTranslator(&uebersetzer);
        return true;
    }
    qWarning().noquote() << "Uebersetzung fuer Sprache" << sprache
                         << "konnte nicht geladen werden - bleibe bei Deutsch.";
    return false;
}

QString Programmstart::qtUebersetzungInstallieren(const QString& sprache)
{
    // Lives until the process ends, like the catalogue it carries.
    static QTranslator qtUebersetzer;
    const QString katalog = QStringLiteral("qtbase_") + sprache;
    if (istSprachcode(sprache)) {
        const QStringList ordner{
            QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QStringLiteral(":/qt_uebersetzung"),
        };
        for (const QString& o : ordner) {
            if (qtUebersetzer.load(katalog, o)) {
                QCoreApplication::installTranslator(&qtUebersetzer);
                return qtUebersetzer.filePath();
            }
        }
    }
    qWarning().noquote() << QStringLiteral("Qt-eigene Uebersetzung (%1) nirgends gefunden - Standardschaltflaechen "
                                           "und Tastennamen bleiben englisch.")
                                    .arg(katalog);
    return {};
}

void Programmstart::gebietsschemaSetzen(const QString& sprache)
{
    QLocale::setDefault(QLocale(istSprachcode(sprache) ? sprache : QStringLiteral("de")));
}

void vorDemAnwendungsobjekt()
{
    Datenordner::privatAnlegen();
    // Every window draws with the processor, the video surfaces included.
    // A video surface drawn with OpenGL on X11 makes Qt's media framework
    // give GStreamer an OpenGL context of its own on the program's X
    // connection; the two threads then using that one connection aborted
    // the program in the X library ("Unknown sequence number while
    // appending request") at about one first video in five, and setting up
    // that context made the first video late. Nothing else here draws with
    // OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

int qMain(int argc, char** argv)
{
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(stil);

    SplashScreen splash;
    splash.show();
    QCoreApplication::processEvents();
    const qint64 splashBeginn = Monotonuhr::jetztMs();

    namenSetzen(produktname);
    // The boxes before the catalogue opens speak the language the interface
    // spoke last; the catalogue's setting decides once it is open.
    QTranslator programmUebersetzer;
    QString sprache = Programmstart::gemerkteSprache();
    Programmstart::programmUebersetzungInstallieren(programmUebersetzer, sprache);
    Programmstart::qtUebersetzungInstallieren(sprache);
    Programmstart::gebietsschemaSetzen(sprache);

    const QString datenordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString geschuetzt = Datenordner::vorbereiten(datenordner);

    const QString datenbankpfad = QDir(datenordner).filePath(datenbankdatei);

    EinzelInstanz instanz(datenordner);
    instanz.eigeneVersion = programmversion;
    if (!instanz.beanspruchen()) {
        if (!instanz.anspruchsfehler.isEmpty()) {
            oeffnenFehlgeschlagen(datenbankpfad, Sqlitefehler::Art::Keiner, instanz.anspruchsfehler);
            return 1;
        }
        if (instanz.verwaisteSperre.isEmpty()) {
            anLaufendeUebergeben(instanz, splash);
            return 0;
        }
        if (!verwaisteSperreLoesen(instanz, splash, datenbankpfad))
            return 1;
    }
    if (!geschuetzt.isEmpty()) {
        qWarning().noquote() << geschuetzt;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenordner"), geschuetzt);
    }
    dateienUndResteBereinigen(datenordner, datenbankpfad);

    // A restore a kill cut short is finished or taken back before anything
    // looks at the catalogue: never a half-restored one, never a new one.
    const Rueckholungsvermerk::Fortsetzung fortsetzung = Rueckholungsvermerk::fortsetzen(datenbankpfad);
    if (!fortsetzung.text.isEmpty()) {
        qWarning().noquote() << fortsetzung.text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenbank"), fortsetzung.text);
    }
    if (fortsetzung.stand == Rueckholungsvermerk::Stand::Gescheitert) {
        if (fehlerboxenErlaubt()) {
            splash.close();
            hinweisZeigen(QMessageBox::Critical, produktname,
                          Rueckholung::fortsetzungGescheitertText(datenbankpfad, fortsetzung.text,
                                                                  fortsetzung.liegtJetzt));
        }
        return 1;
    }

    Programmstart::datenbankUebernehmen(datenbankpfad);
    const QString thumbnailOrdner = QDir(datenordner).filePath(QStringLiteral("thumbnails"));

    // Built without decoding: the window system is handed only the sizes it
    // uses, each decoded once for the whole run.
    const QIcon symbol = Programmsymbol::erstellen();
    QApplication::setWindowIcon(symbol);

    // The catalogue's opening: side files, raw copy, backup, rescue and
    // pruning, in their one order. Shown here, decided there.
    Katalogoeffnung::Ergebnis oeffnung;
    Katalogoeffnung::oeffnen(datenordner, datenbankpfad, Wanduhr::jetzt(), &splash, oeffnung);
    if (!oeffnung.anhalten.isEmpty()) {
        if (fehlerboxenErlaubt()) {
            splash.close();
            hinweisZeigen(QMessageBox::Critical, produktname, oeffnung.anhalten);
        }
        return 1;
    }
    if (!oeffnung.hinweis.isEmpty() && fehlerboxenErlaubt()) {
        splash.close();
        hinweisZeigen(QMessageBox::Warning, produktname, oeffnung.hinweis);
    }
    if (!oeffnung.offen || oeffnung.beenden) {
        if (!oeffnung.offen)
            oeffnenFehlgeschlagen(datenbankpfad, oeffnung.art, oeffnung.fehler, !oeffnung.gefragt);
        return oeffnung.beenden ? oeffnung.exitCode : 1;
    }
    Database& datenbank = *oeffnung.datenbank;
    // From here on the catalogue's own setting decides the language, and it
    // is kept for the boxes of the next start.
    const QString gespeicherteSprache = datenbank.einstellungSprache();
    if (gespeicherteSprache != sprache) {
        sprache = gespeicherteSprache;
        QCoreApplication::removeTranslator(&programmUebersetzer);
        Programmstart::programmUebersetzungInstallieren(programmUebersetzer, sprache);
        Programmstart::qtUebersetzungInstallieren(sprache);
        Programmstart::gebietsschemaSetzen(sprache);
    }
    Programmstart::spracheMerken(sprache);
    const QString warnung = Programmstart::datenbankHinweis(datenbank, datenordner, oeffnung.befund);
    if (!warnung.isEmpty())
        zustandMelden(datenbankpfad, warnung, !oeffnung.gefragt);
    // The notice after an unclean end promises a backup before every start:
    // a start that could not make one says so and why.
    if (!oeffnung.ohneSicherung.isEmpty() && fehlerboxenErlaubt()) {
        splash.close();
        hinweisZeigen(QMessageBox::Warning, produktname,
                      Programmstart::tr("Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\n%1")
                              .arg(oeffnung.ohneSicherung));
    }
    if (!oeffnung.zukunftsnamen.isEmpty() && fehlerboxenErlaubt()) {
        splash.close();
        hinweisZeigen(QMessageBox::Warning, produktname, oeffnung.zukunftsnamen);
    }

    // This run's number then lies above that of every backup: the order of
    // the backups.
    Sicherungsfolge::zaehlerNachziehen(datenbankpfad);
    QString fehler;
    const int laufId = datenbank.programmlaufStarten(versionsbezeichnung, &fehler);
    if (laufId < 0)
        qWarning().noquote() << "Programmlauf konnte nicht protokolliert werden:" << fehler;

    MediaImporter importer(&datenbank, thumbnailOrdner);
    MediaLibraryModel bibliothek(&datenbank);
    DisplayManager anzeigen;


    ControlWindow fenster(&datenbank, &importer, &bibliothek, &anzeigen, laufId);
    // Styling the widgets and creating the native window (with its icon) are
    // done while the splash screen still has to stay, not after it, so that
    // showing the window is little more than mapping and painting it.
    fenster.ensurePolished();
    fenster.winId();

    splashZeitAbwarten(splashBeginn);

    // The window can be closed before the event loop runs (while the splash
    // screen waits for it to appear); exit() would be lost then.
    bool schonBeendet = false;
    QObject::connect(&fenster, &ControlWindow::beendet, &app, [&schonBeendet] {
        schonBeendet = true;
        QCoreApplication::exit(0);
    });
    fenster.show();
    // What was set aside before the catalogue opened: one line the operator
    // sees for the whole run (the window's passing messages do not cover
    // it), as the operations log has it.
    if (!oeffnung.meldung.isEmpty()) {
        auto* zeile = new QLabel(oeffnung.meldung, fenster.statusBar());
        zeile->setObjectName(QStringLiteral("beiseitegelegtZeile"));
        zeile->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fenster.statusBar()->addPermanentWidget(zeile);
    }
    // The media framework takes a noticeable moment to start: started in the
    // turn after the window's first exposure (its first paint is done then),
    // it is ready before the operator's first video. A question the window
    // asks at its start does not hold it up.
    nachErsterAnzeige(fenster.windowHandle(), &fenster, [&fenster] { fenster.ausgabeMedienBereitstellen(); });
    // SQLite's full check of the backups takes seconds: on a worker thread,
    // once the window is up; what it finds is told over the window.
    Sicherungspruefung vollpruefung(datenordner);
    QObject::connect(&vollpruefung, &Sicherungspruefung::geprueft, &fenster,
                     [&fenster, datenordner, datenbankpfad](const QString& s, const Sicherungspruefung::Befund& b) {
                         Vollpruefungshinweis::melden(&fenster, datenordner, datenbankpfad, s, b);
                     });
    nachErsterAnzeige(fenster.windowHandle(), &fenster, [&vollpruefung] { vollpruefung.starten(); });
    QObject::connect(&instanz, &EinzelInstanz::aufgerufen, &fenster, [&fenster] {
        if (fenster.isMinimized())
            fenster.showNormal();
        fenster.show();
        fenster.raise();
        fenster.activateWindow();
    });
    splash.finish(&fenster);
    if (schonBeendet)
        return 0;
    return QApplication::exec();
}
