#include "app/einzelinstanz.h"

#include "app/monotonuhr.h"
#include "app/betriebsprotokoll.h"
#include "app/datenordner.h"
#include "app/speicherplatz.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <algorithm>

namespace {

const QByteArray BITTE_ZEIGEN = QByteArrayLiteral("zeigen\n");
const QByteArray VERSION_PRAEFIX = QByteArrayLiteral("version=");

constexpr int antwortHoechstMs = 1500;
constexpr int antwortSchrittMs = 100;
// Whether anyone serves the name of a lock's owner: a listening server
// accepts at once, a missing one refuses at once.
constexpr int lebenszeichenMs = 1000;

QString sperrdateiIn(const QString& datenordner)
{
    return QDir(datenordner).filePath(QStringLiteral("vesperon.lock"));
}

QString servernameFuer(const QString& datenordner)
{
    const QString pfad = QDir::cleanPath(QDir(datenordner).absolutePath()).toLower();
    const QByteArray hash = QCryptographicHash::hash(pfad.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("Lumenvia-") + QString::fromLatin1(hash.left(16));
}

#ifdef Q_OS_UNIX
constexpr QFileDevice::Permissions nurEigentuemer =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions fremdeRechte = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A folder that belongs to this user and that nobody else may enter.
bool istPrivaterOrdner(const QString& ordner)
{
    const QFileInfo info(ordner);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid()
           && (info.permissions() & fremdeRechte) == 0;
}

// The longest address Qt listens on: sun_path holds one byte more with its
// terminating zero, but Qt's server refuses an address of that length too
// ("Name error"), so every later start could not reach the running one.
constexpr qsizetype adresseHoechstBytes = sizeof(sockaddr_un::sun_path) - 2;

bool passtAlsAdresse(const QString& adresse)
{
    return QFile::encodeName(adresse).size() <= adresseHoechstBytes;
}

// The socket lives in a folder of its own, in the user's runtime folder when
// the system provides a private one, else in the data folder. A name in the
// shared temporary folder could be bound first by another user, who would
// then receive every later start's hand-over; where both paths are too long
// for a socket, a folder named after the user in the temporary folder is
// used, and only while it is this user's alone (checked before listening and
// before connecting).
QString serveradresseFuer(const QString& datenordner, const QString& name)
{
    QStringList kandidaten;
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && istPrivaterOrdner(laufzeit))
        kandidaten << QDir(laufzeit).filePath(QStringLiteral("lumenvia-instanz"));
    kandidaten << QDir(QDir(datenordner).absolutePath()).filePath(QStringLiteral("lumenvia-instanz"));
    const QString nutzerordner = QStringLiteral("lumenvia-%1").arg(::geteuid());
    kandidaten << QDir(QDir::tempPath()).filePath(nutzerordner);
    kandidaten << QStringLiteral("/tmp/") + nutzerordner;
    for (const QString& ordner : std::as_const(kandidaten)) {
        const QString adresse = QDir(ordner).filePath(name);
        if (passtAlsAdresse(adresse))
            return adresse;
    }
    return QDir(kandidaten.last()).filePath(name);
}

// Creates the socket's folder for this user alone, or tightens one that is
// too open; false when it is not this user's.
bool serverordnerVorbereiten(const QString& adresse)
{
    const QString ordner = QFileInfo(adresse).absolutePath();
    if (!QFileInfo::exists(ordner))
        QDir().mkdir(ordner, nurEigentuemer);
    const QFileInfo info(ordner);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::geteuid())
        return false;
    if ((info.permissions() & fremdeRechte) != 0)
        QFile::setPermissions(ordner, nurEigentuemer);
    return istPrivaterOrdner(ordner);
}
#else
QString serveradresseFuer(const QString&, const QString& name)
{
    return name;
}

bool serverordnerVorbereiten(const QString&)
{
    return true;
}
#endif

} // namespace

EinzelInstanz::EinzelInstanz(const QString& datenordner, QObject* parent)
    : QObject(parent)
    , sperrdateiPfad(sperrdateiIn(datenordner))
    , servername(servernameFuer(datenordner))
    , serveradresse(serveradresseFuer(datenordner, servername))
    , sperre(sperrdateiPfad)
{
    // Never stale by age: a running instance may hold the lock for days. A
    // lock whose process is gone is still recognised by QLockFile itself.
    sperre.setStaleLockTime(0);
}

EinzelInstanz::~EinzelInstanz()
{
    if (server)
        server->close();
    sperre.unlock();
}

bool EinzelInstanz::beanspruchen()
{
    anspruchsfehler.clear();
    verwaisteSperre.clear();
    if (!sperreNehmen())
        return false;

    server = new QLocalServer(this);
    connect(server, &QLocalServer::newConnection, this, &EinzelInstanz::verbindungenAnnehmen);
    const QString grund = lauschen();
    if (!grund.isEmpty()) {
        qWarning().noquote() << "Einzelinstanz: Verbindung" << servername << "nicht moeglich:" << grund;
        protokollieren(QStringLiteral("Verbindung %1 nicht moeglich: %2 - spaetere Starts erreichen dieses "
                                      "Fenster nicht.")
                               .arg(serveradresse, grund));
        return true;
    }
    adresseBewachen();
    return true;
}

QString EinzelInstanz::lauschen()
{
    server->close();
    if (!serverordnerVorbereiten(serveradresse))
        return QStringLiteral("Ordner %1 gehoert nicht diesem Benutzer").arg(QFileInfo(serveradresse).absolutePath());
    // A crashed instance leaves its socket file behind; holding the lock
    // proves that nobody else serves under this name any more.
    QLocalServer::removeServer(serveradresse);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serveradresse))
        return server->errorString();
    return {};
}

// A cleaner of the runtime or temporary folder may delete the socket file
// (or its folder) while the program runs; every later start would then find
// nobody. The folder is watched, and the socket is made again at once.
void EinzelInstanz::adresseBewachen()
{
#ifdef Q_OS_UNIX
    if (!waechter) {
        waechter = new QFileSystemWatcher(this);
        connect(waechter, &QFileSystemWatcher::directoryChanged, this, [this] { adresseNachsehen(); });
    }
    const QString ordner = QFileInfo(serveradresse).absolutePath();
    const QString oben = QFileInfo(ordner).absolutePath();
    for (const QString& pfad : {ordner, oben}) {
        if (!waechter->directories().contains(pfad) && QFileInfo(pfad).isDir())
            waechter->addPath(pfad);
    }
#endif
}

void EinzelInstanz::adresseNachsehen()
{
    if (!server || QFileInfo::exists(serveradresse))
        return;
    const QString grund = lauschen();
    if (grund.isEmpty()) {
        protokollieren(QStringLiteral("Die Verbindungsdatei %1 war verschwunden und ist neu angelegt.").arg(serveradresse));
        adresseBewachen();
    } else {
        qWarning().noquote() << "Einzelinstanz: Verbindung" << servername << "nicht moeglich:" << grund;
    }
}

bool EinzelInstanz::sperreNehmen()
{
    // A data folder its owner made write-protected stays so: the
    // administrator would get past the mode bits, but the program must not
    // work in a folder its owner closed.
    if (Datenordner::schreibgeschuetzt(QFileInfo(sperrdateiPfad).absolutePath())) {
        anspruchsfehler = sperrfehlerBeschreiben();
        return false;
    }
    if (sperre.tryLock(0))
        return true;
    if (sperre.error() == QLockFile::LockFailedError && fremdeSperreEntfernen() && sperre.tryLock(0))
        return true;

    // Held by a live instance: the caller hands over. Anything else (the
    // lock file cannot be made at all) is a failure of its own, which a
    // hand-over would only hide behind "already open".
    const QFileInfo ordner(QFileInfo(sperrdateiPfad).absolutePath());
    if (sperre.error() != QLockFile::LockFailedError || !ordner.isDir() || !ordner.isWritable()) {
        anspruchsfehler = sperrfehlerBeschreiben();
        return false;
    }
    // A lock file that QLockFile can neither read nor replace (unreadable,
    // write-protected, empty, another user's) would send every start into
    // the hand-over, although nothing runs. Only a live process named in it,
    // or a server that answers, counts as a running instance.
    if (!lebendeInstanzHaeltSperre() && !serverAntwortet()) {
        // A lock left by a killed run is replaced through a second file; on a
        // full disk that cannot be made, and the lock only looks orphaned.
        if (Speicherplatz::ordnerVoll(ordner.absoluteFilePath()))
            anspruchsfehler = sperrfehlerBeschreiben();
        else
            verwaisteSperre = sperrdateiProblem();
    }
    return false;
}

bool EinzelInstanz::lebendeInstanzHaeltSperre()
{
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm) || pid <= 0)
        return false;
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName())
        return false;
#ifdef Q_OS_UNIX
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    return true;
#endif
}

QString EinzelInstanz::sperrdateiProblem() const
{
    const QFileInfo datei(sperrdateiPfad);
    QString grund;
    if (datei.isDir())
        grund = QStringLiteral("sie ist ein Ordner");
    else if (!datei.isReadable())
        grund = QStringLiteral("sie ist nicht lesbar");
    else if (!datei.isWritable())
        grund = QStringLiteral("sie ist schreibgeschützt");
#ifdef Q_OS_UNIX
    else if (datei.ownerId() != ::geteuid())
        grund = QStringLiteral("sie gehört dem Benutzer %1").arg(datei.owner());
#endif
    else
        grund = QStringLiteral("ihr Inhalt ist leer oder unlesbar");
    return QStringLiteral("Die Sperrdatei %1 stammt von keinem laufenden Lumenvia, lässt sich aber nicht übernehmen: %2.")
            .arg(QDir::toNativeSeparators(sperrdateiPfad), grund);
}

bool EinzelInstanz::verwaisteSperreEntfernen(QString* grund)
{
    QFile datei(sperrdateiPfad);
    if (datei.remove()) {
        protokollieren(QStringLiteral("Verwaiste Sperrdatei %1 entfernt.").arg(sperrdateiPfad));
        return true;
    }
    if (grund)
        *grund = datei.errorString();
    return false;
}

qint64 EinzelInstanz::sperrendeProzessId()
{
    qint64 pid = 0;
    return sperre.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
}

QString EinzelInstanz::sperrfehlerBeschreiben() const
{
    const QFileInfo ordner(QFileInfo(sperrdateiPfad).absolutePath());
    if (ordner.exists() && !ordner.isDir())
        return QStringLiteral("Der Datenordner %1 ist eine Datei, kein Ordner.").arg(ordner.absoluteFilePath());
    if (!ordner.exists())
        return QStringLiteral("Der Datenordner %1 fehlt und konnte nicht angelegt werden.")
                .arg(ordner.absoluteFilePath());
    if (!ordner.isWritable() || Datenordner::schreibgeschuetzt(ordner.absoluteFilePath()))
        return QStringLiteral("Der Datenordner %1 ist schreibgeschützt.").arg(ordner.absoluteFilePath());
    if (Speicherplatz::ordnerVoll(ordner.absoluteFilePath()))
        return QStringLiteral("Die Sperrdatei %1 konnte nicht angelegt werden: kein Platz auf dem Datenträger.")
                .arg(sperrdateiPfad);
    return QStringLiteral("Die Sperrdatei %1 konnte nicht angelegt werden.").arg(sperrdateiPfad);
}

// A data folder brought over from another computer can carry that
// computer's lock file. Its process cannot be checked from here, so the lock
// never looks stale and would keep the user out for good. When nobody
// answers on this computer's local server, no instance here holds the folder.
bool EinzelInstanz::fremdeSperreEntfernen()
{
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm))
        return false;
    if (rechner.isEmpty() || rechner == QSysInfo::machineHostName())
        return false;
    if (serverAntwortet() || !sperre.removeStaleLockFile())
        return false;
    const QString text = QStringLiteral("Sperrdatei des Rechners \"%1\" (Prozess %2) entfernt: auf diesem Rechner "
                                        "laeuft keine Instanz fuer diesen Datenordner.")
                                 .arg(rechner, QString::number(pid));
    qWarning().noquote() << "Einzelinstanz:" << text;
    protokollieren(text);
    return true;
}

bool EinzelInstanz::serverAntwortet() const
{
    QLocalSocket socket;
    const bool verbunden = verbinden(socket, lebenszeichenMs);
    socket.abort();
    return verbunden;
}

bool EinzelInstanz::verbinden(QLocalSocket& socket, int zeitlimitMs) const
{
#ifdef Q_OS_UNIX
    // A socket in a folder that is not this user's own may have been put
    // there by someone else: nothing is sent to it.
    if (!istPrivaterOrdner(QFileInfo(serveradresse).absolutePath()))
        return false;
#endif
    socket.connectToServer(serveradresse, QIODevice::ReadWrite);
    return socket.waitForConnected(zeitlimitMs);
}

void EinzelInstanz::protokollieren(const QString& text) const
{
    // The operations log lies beside the database, which is in the same
    // folder as the lock file.
    Betriebsprotokoll::schreiben(sperrdateiPfad, QStringLiteral("Einzelinstanz"), text);
}

void EinzelInstanz::verbindungenAnnehmen()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { anfrageLesen(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and then says nothing (or never goes) is
        // let go after a while, so that no number of them can pile up.
        auto* leerlauf = new QTimer(socket);
        leerlauf->setObjectName(QStringLiteral("leerlauf"));
        leerlauf->setSingleShot(true);
        leerlauf->setInterval(leerlaufMs);
        connect(leerlauf, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        leerlauf->start();
    }
}

void EinzelInstanz::anfrageLesen(QLocalSocket* socket)
{
    const QByteArray anfrage = socket->readAll();
    if (anfrage.contains("zeigen")) {
        emit aufgerufen();
        socket->write(VERSION_PRAEFIX + eigeneVersion.toUtf8() + '\n');
    }
    socket->disconnectFromServer();
}

bool EinzelInstanz::laufendeAufrufen(int zeitlimitMs)
{
#ifdef Q_OS_WIN
    // Let the running instance, and only it, take the foreground when it
    // raises its window; its process id is recorded in the lock file.
    qint64 laufendePid = 0;
    if (sperre.getLockInfo(&laufendePid, nullptr, nullptr) && laufendePid > 0)
        AllowSetForegroundWindow(static_cast<DWORD>(laufendePid));
#endif
    laufendeVersion.clear();
    antwortErhalten = false;

    serverFehlt = false;

    QLocalSocket socket;
    if (!verbinden(socket, zeitlimitMs)) {
        // Nobody listens at the address (its file is gone, or it refuses at
        // once): not a busy program, which would accept and be slow.
        serverFehlt = socket.error() == QLocalSocket::ServerNotFoundError
                      || socket.error() == QLocalSocket::ConnectionRefusedError
                      || !QFileInfo::exists(serveradresse);
        return false;
    }

    socket.write(BITTE_ZEIGEN + VERSION_PRAEFIX + eigeneVersion.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(zeitlimitMs)) {
        socket.disconnectFromServer();
        return false;
    }

    // An older or busy instance may answer late, in pieces or not at all: wait
    // in short steps for a complete line, never longer than the limit.
    QByteArray antwort;
    const qint64 fristEnde = Monotonuhr::jetztMs() + std::min(zeitlimitMs, antwortHoechstMs);
    while (!antwort.contains('\n') && Monotonuhr::jetztMs() < fristEnde
           && socket.state() == QLocalSocket::ConnectedState) {
        if (socket.waitForReadyRead(antwortSchrittMs))
            antwort += socket.readAll();
    }
    antwort += socket.readAll();
    antwortErhalten = !antwort.isEmpty();

    for (const QByteArray& zeile : antwort.split('\n')) {
        if (zeile.startsWith(VERSION_PRAEFIX)) {
            const QString version = QString::fromUtf8(zeile.mid(VERSION_PRAEFIX.size())).trimmed();
            laufendeVersion = istVersionstext(version) ? version : QString();
        }
    }

    socket.disconnectFromServer();
    return true;
}

bool EinzelInstanz::istVersionstext(const QString& text)
{
    static const QRegularExpression muster(
            QStringLiteral("^[0-9]{1,4}(\\.[0-9]{1,4}){0,3}( ?[A-Za-z][A-Za-z0-9]{0,11})?$"));
    return text.size() <= 32 && muster.match(text).hasMatch();
}
