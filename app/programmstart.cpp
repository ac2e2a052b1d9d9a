#include "app/programmstart.h"

#include "app/sicherungspruefung.h"
#include "app/vollpruefungshinweis.h"
#include "app/volltextpflege.h"
#include "app/vorschaubewahrung.h"

#include "app/monotonuhr.h"
#include "app/programmsymbol.h"
#include "app/katalogfrage.h"
#include "app/oeffnungsworte.h"
#include "app/rueckholungsvermerk.h"
#include "app/sicherungsfolge.h"
#include "app/speicherarenen.h"
#include "app/speicherplatz.h"
#include "app/wanduhr.h"

#include "app/arbeitsreste.h"
#include "app/betriebsprotokoll.h"
#include "app/dateitausch.h"
#include "app/datenordner.h"
#include "app/eigenedatei.h"
#include "app/einzelinstanz.h"
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "database/database.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "output/displaymanager.h"
#include "shell/controlwindow.h"
#include "shell/splashscreen.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"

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


QString Programmstart::datenbankHinweis(Database& datenbank, const QString& datenordner, const QString& befund)
{
    const QString ordner = QDir::toNativeSeparators(QDir(datenordner).filePath(sicherungsordner));
    if (befund != QLatin1String("ok")) {
        return tr("Die Datenbank ist beschädigt: %1\n\n"
                  "Lumenvia benutzt sie trotzdem weiter. Die unbeschädigten Sicherungen mit Ihren Daten bleiben "
                  "erhalten, solange die Datenbank beschädigt ist. Die Sicherungen liegen im Ordner "
                  "„sicherungen“:\n%2")
                .arg(Oeffnungsworte::befundInWorten(befund), ordner);
    }
    if (datenbank.enthaeltNutzerdaten())
        return {};
    // An emptied catalogue (a file cut to 0 bytes is recreated empty): its
    // backups never push one with the user's data out.
    const QString gehalten = Sicherungsvermerke::zurueckgehaltene(datenordner);
    const QString mitInhalt = gehalten.isEmpty() ? Sicherungsvermerke::neuesteMitInhalt(datenordner) : gehalten;
    if (mitInhalt.isEmpty() || mitInhalt == Sicherungsvermerke::abgelehnte(datenordner))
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
    // Before the first thread: every later one shares the few arenas.
    Speicherarenen::begrenzen();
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
                          Oeffnungsworte::fortsetzungGescheitert(datenbankpfad, fortsetzung.text,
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
    // pruning, in their one order. Decided there; asked and told here.
    Rueckholung::Frage frage;
    if (fehlerboxenErlaubt()) {
        frage = [&splash](const Rueckholung::Angebot& angebot) {
            splash.close();
            return Katalogfrage::fragen(angebot);
        };
    }
    Katalogoeffnung::Ergebnis oeffnung;
    Katalogoeffnung::oeffnen(datenordner, datenbankpfad, Wanduhr::jetzt(), frage, oeffnung);
    // SQLite's full check of the backups takes seconds: on a worker thread
    // of low priority, started as soon as the window is built, or before a
    // box of this start if one comes first. Never held back by the window's
    // first appearance or by a box: one waits for the operator, and a start
    // ended meanwhile (a logout, the power button) would check nothing. The
    // pruning of the next start then has to judge the backups itself before
    // it may remove one. What the check finds is a note in the window's
    // status bar.
    Sicherungspruefung vollpruefung(datenordner);
    bool vollpruefungGestartet = false;
    const auto vollpruefungStarten = [&vollpruefung, &vollpruefungGestartet, &oeffnung] {
        if (oeffnung.ausgang == Katalogoeffnung::Ausgang::Offen && !std::exchange(vollpruefungGestartet, true))
            vollpruefung.starten();
    };
    if (oeffnung.ausgang == Katalogoeffnung::Ausgang::Angehalten) {
        if (fehlerboxenErlaubt()) {
            splash.close();
            hinweisZeigen(QMessageBox::Critical, produktname,
                          Oeffnungsworte::anhalten(oeffnung.begleitdateien.anhalt));
        }
        return 1;
    }
    // The restore the operator chose failed: told right after the answer.
    if (oeffnung.scheitern.gescheitert() && fehlerboxenErlaubt())
        Katalogfrage::scheitern(oeffnung.scheitern, datenbankpfad);
    const QString beiseite = Oeffnungsworte::ohneStand(oeffnung.begleitdateien);
    if (!beiseite.isEmpty() && fehlerboxenErlaubt()) {
        vollpruefungStarten();
        splash.close();
        hinweisZeigen(QMessageBox::Warning, produktname, beiseite);
    }
    switch (oeffnung.ausgang) {
    case Katalogoeffnung::Ausgang::Offen:
        break;
    case Katalogoeffnung::Ausgang::Beendet:
        // A restore that failed leaves the catalogue closed; its box was shown.
        if (!oeffnung.offen)
            oeffnenFehlgeschlagen(datenbankpfad, oeffnung.art, oeffnung.fehler, !oeffnung.gefragt);
        return oeffnung.exitCode;
    case Katalogoeffnung::Ausgang::NichtOffen:
    case Katalogoeffnung::Ausgang::Angehalten:
        oeffnenFehlgeschlagen(datenbankpfad, oeffnung.art, oeffnung.fehler, !oeffnung.gefragt);
        return 1;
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
    if (!warnung.isEmpty()) {
        vollpruefungStarten();
        zustandMelden(datenbankpfad, warnung, !oeffnung.gefragt);
    }
    // The notice after an unclean end promises a backup before every start:
    // a start that could not make one says so and why.
    for (const QString& text : {Oeffnungsworte::ohneSicherung(oeffnung.ohneSicherung),
                                Oeffnungsworte::zukunft(oeffnung.zukunftsnamen, oeffnung.sicherungsordner)}) {
        if (!text.isEmpty() && fehlerboxenErlaubt()) {
            vollpruefungStarten();
            splash.close();
            hinweisZeigen(QMessageBox::Warning, produktname, text);
        }
    }

    // This run's number then lies above that of every backup: the order of
    // the backups.
    Sicherungsfolge::zaehlerNachziehen(datenbankpfad);
    QString fehler;
    const int laufId = datenbank.programmlaufStarten(versionsbezeichnung, &fehler);
    if (laufId < 0)
        qWarning().noquote() << "Programmlauf konnte nicht protokolliert werden:" << fehler;

    MediaImporter importer(&datenbank, thumbnailOrdner);
    // What a damaged catalogue cannot read, and what a backup or rescued
    // copy that may be taken back names, is never an orphan.
    const Vorschaubewahrung::Ergebnis bewahrung = Vorschaubewahrung::ermitteln(datenordner, oeffnung.befund);
    if (!bewahrung.bereinigen)
        importer.bereinigungAussetzen();
    importer.bewahren(bewahrung.namen);
    // A run killed during an import never reached its end, which removes
    // the thumbnails and converted documents no media object names: they
    // go now, before anything of this run imports.
    const int verwaist = importer.thumbnailsBereinigen();
    if (verwaist > 0)
        qInfo().noquote() << QStringLiteral("%1 verwaiste Thumbnail(s) beim Start bereinigt.").arg(verwaist);
    MediaLibraryModel bibliothek(&datenbank);
    DisplayManager anzeigen;


    ControlWindow fenster(&datenbank, &importer, &bibliothek, &anzeigen, laufId);
    // Styling the widgets and creating the native window (with its icon) are
    // done while the splash screen still has to stay, not after it, so that
    // showing the window is little more than mapping and painting it.
    fenster.ensurePolished();
    fenster.winId();

    // A search index the full check finds damaged is rebuilt while the
    // output is not live (it gives way when the output goes live).
    Volltextpflege volltextpflege(datenbankpfad);
    volltextpflege.ausgabeLive(fenster.ausgabeIstLive());
    QObject::connect(&fenster, &ControlWindow::ausgabeLiveGeaendert, &volltextpflege, &Volltextpflege::ausgabeLive);
    const auto vollpruefungMelden = [&fenster, &importer, &volltextpflege, datenordner, datenbankpfad](
                                            const QString& s, const Sicherungspruefung::Befund& b) {
        // Silently wrong: its rows that cannot be read name files too.
        if (b.urteil == Sicherungspruefung::Urteil::Fehlerhaft)
            importer.bereinigungAussetzen();
        Vollpruefungshinweis::melden(&fenster, datenordner, datenbankpfad, s, b, &volltextpflege);
    };
    QObject::connect(&vollpruefung, &Sicherungspruefung::geprueft, &fenster, vollpruefungMelden);
    // Judged while a box of the start still waited for the operator.
    if (const auto ergebnis = vollpruefung.ergebnis())
        vollpruefungMelden(ergebnis->sicherung, ergebnis->befund);
    vollpruefungStarten();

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
    const QString beiseitegelegt = Oeffnungsworte::statuszeile(oeffnung.begleitdateien);
    if (!beiseitegelegt.isEmpty()) {
        auto* zeile = new QLabel(beiseitegelegt, fenster.statusBar());
        zeile->setObjectName(QStringLiteral("beiseitegelegtZeile"));
        zeile->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fenster.statusBar()->addPermanentWidget(zeile);
    }
    // The media framework takes a noticeable moment to start: started in the
    // turn after the window's first exposure (its first paint is done then),
    // it is ready before the operator's first video. A question the window
    // asks at its start does not hold it up.
    nachErsterAnzeige(fenster.windowHandle(), &fenster, [&fenster] { fenster.ausgabeMedienBereitstellen(); });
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
