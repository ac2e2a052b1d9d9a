#include "app/einzelinstanz.h"

#include "app/monotonuhr.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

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

} // namespace

EinzelInstanz::EinzelInstanz(const QString& datenordner, QObject* parent)
    : QObject(parent)
    , sperrdateiPfad(sperrdateiIn(datenordner))
    , servername(servernameFuer(datenordner))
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
    if (!sperre.tryLock(0))
        return false;

    server = new QLocalServer(this);
    // A crashed instance leaves its registration behind; holding the lock
    // proves that nobody else serves under this name any more.
    QLocalServer::removeServer(servername);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(servername)) {
        connect(server, &QLocalServer::newConnection, this, &EinzelInstanz::verbindungenAnnehmen);
    } else {
        qWarning().noquote() << "Einzelinstanz: Verbindung" << servername << "nicht moeglich:"
                             << server->errorString();
    }
    return true;
}

void EinzelInstanz::verbindungenAnnehmen()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { anfrageLesen(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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

    QLocalSocket socket;
    socket.connectToServer(servername, QIODevice::ReadWrite);
    if (!socket.waitForConnected(zeitlimitMs))
        return false;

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
