/*
 * Checks the guard that allows one running instance per data folder: it takes a lock file, listens
 * on a local socket, and passes a later start on to the instance already there. beanspruchen()
 * takes the folder or fails, and the guard's text fields then tell a running instance from an
 * orphaned lock file and from a lock that cannot be made. After a refusal, laufendeAufrufen()
 * sends a request of two lines and waits for a version line. The handing-over tests run the asking
 * guard on a second thread while the test's own thread turns the event loop for the answering
 * side, which is a real guard or a Gegenstelle with prepared answers.
 */
#include "app/einzelinstanz.h"
#include "support/schreibsperre.h"

#include "app/monotonuhr.h"
#include "support/testuhr.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// A later start talks to the running instance with blocking waits, so the two
// ends cannot share one thread: the asking side runs on a thread of its own
// while this thread keeps its event loop going for the answering side.
struct Aufruf
{
    // True once the request has gone out, even if no answer follows.
    bool zugestellt = false;
    QString laufendeVersion;
    // True also when the answer held no usable version, so an empty `laufendeVersion` alone does
    // not mean silence.
    bool antwortErhalten = false;
    // Nobody listens at the address, as opposed to an instance that accepts the connection and
    // stays silent.
    bool serverFehlt = false;
    qint64 dauerMs = 0;
};

// Sets XDG_RUNTIME_DIR while it lives and puts the old value back.
class Laufzeitordner
{
public:
    // The old value is read in the initialiser list, before the body overwrites it.
    explicit Laufzeitordner(const QString& pfad)
        : vorher(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pfad));
    }
    ~Laufzeitordner()
    {
        // qgetenv() gives a null array for a variable that was not set and an empty one for an
        // empty value. Only the first is unset again.
        if (vorher.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", vorher);
    }

private:
    const QByteArray vorher;
};

// Performs one later start against `datenordner` and copies what the asking guard found into
// `ergebnis`. Returns whether the thread has ended; callers check this first, since `ergebnis` may
// be read only after that.
bool nebenherAufrufen(const QString& datenordner, Aufruf& ergebnis, int zeitlimitMs = 2000)
{
    std::unique_ptr<QThread> faden(QThread::create([&] {
        // Made inside the thread, so the guard and its socket belong to the thread that uses them.
        EinzelInstanz zweiter(datenordner);
        zweiter.eigeneVersion = QStringLiteral("1.13.0");
        // Measured with the clock that TestUhr can replace, so a test can steer the duration,
        // whereas the deadline below runs on real time.
        const qint64 beginn = Monotonuhr::jetztMs();
        ergebnis.zugestellt = zweiter.laufendeAufrufen(zeitlimitMs);
        ergebnis.dauerMs = Monotonuhr::jetztMs() - beginn;
        ergebnis.laufendeVersion = zweiter.laufendeVersion;
        ergebnis.antwortErhalten = zweiter.antwortErhalten;
        ergebnis.serverFehlt = zweiter.serverFehlt;
    }));
    faden->start();
    const QDeadlineTimer frist(20000);
    // qWait() turns the event loop. Without it the server in this thread could neither accept nor
    // answer, and the asking side would run into its time limit.
    while (!faden->isFinished() && !frist.hasExpired())
        QTest::qWait(10);
    // isFinished() is already true while the thread still winds down;
    // wait() alone says it is really gone.
    return faden->wait(10000);
}

// The address a guard of `datenordner` listens on, with its private folder
// made, so that a stand-in can listen there.
QString adresseVorbereiten(const QString& datenordner)
{
    // Constructing a guard only works out the names; locking and listening wait for
    // beanspruchen(). The address depends on XDG_RUNTIME_DIR at this moment, so it must be the
    // same as for the guard under test.
    const QString adresse = EinzelInstanz(datenordner).serveradresse;
    const QString ordner = QFileInfo(adresse).absolutePath();
    QDir().mkpath(ordner);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return adresse;
}

// A stand-in for the running instance that records the request and answers
// with prepared pieces, each after a pause, keeping the connection open.
class Gegenstelle : public QObject
{
public:
    // Starts listening at once. A constructor cannot fail a test slot, so the result is kept in
    // `lauscht` for the test to check.
    Gegenstelle(const QString& name, QList<QByteArray> antwort, int abstandMs)
        : teile(std::move(antwort))
        , abstand(abstandMs)
    {
        // On Unix a socket file left at this address would make listen() fail.
        QLocalServer::removeServer(name);
        lauscht = server.listen(name);
        connect(&server, &QLocalServer::newConnection, this, [this] {
            QLocalSocket* socket = server.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                empfangen += socket->readAll();
                // The request counts as complete after its two line ends. It may arrive in several
                // pieces, so the bytes are collected first, and `geantwortet` keeps later data
                // from starting a second answer.
                if (empfangen.count('\n') >= 2 && !geantwortet) {
                    geantwortet = true;
                    senden(socket, 0);
                }
            });
        });
    }

    bool lauscht = false;
    QByteArray empfangen;

private:
    // Writes one piece and calls itself for the next after the pause: three pieces 250 ms apart
    // leave at about 0, 250 and 500 ms. With an empty list the first call returns at once, which
    // makes a peer that accepts and stays silent. The QPointer becomes null if the socket is
    // deleted during a pause.
    void senden(QPointer<QLocalSocket> socket, int index)
    {
        if (!socket || index >= teile.size())
            return;
        socket->write(teile.at(index));
        socket->flush();
        QTimer::singleShot(abstand, this, [this, socket, index] { senden(socket, index + 1); });
    }

    QLocalServer server;
    QList<QByteArray> teile;
    int abstand;
    bool geantwortet = false;
};

} // namespace

class TstEinzelInstanz : public QObject
{
    Q_OBJECT

private slots:
    void servername_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("gleich");
        const QString basis = QStringLiteral("/home/nutzer/.local/share/Lumenvia/Lumenvia");
        // Only names are computed here, so none of these folders has to exist. Different spellings
        // of one folder must give one name, or two instances could run on the same data without
        // finding each other.
        QTest::newRow("Gross- und Kleinschreibung")
                << QStringLiteral("/home/Nutzer/.local/share/LUMENVIA/Lumenvia") << basis << true;
        QTest::newRow("Trenner am Ende") << basis + QLatin1Char('/') << basis << true;
        QTest::newRow("Punkt und Punktpunkt")
                << QStringLiteral("/home/nutzer/./.local/share/x/../Lumenvia/Lumenvia") << basis << true;
        // A relative folder is resolved against the working directory.
        QTest::newRow("relativ") << QStringLiteral("daten") << QDir::current().filePath(QStringLiteral("daten"))
                                 << true;
        QTest::newRow("anderer Nutzer") << QStringLiteral("/home/anna/.local/share/Lumenvia/Lumenvia")
                                        << QStringLiteral("/home/bernd/.local/share/Lumenvia/Lumenvia") << false;
        QTest::newRow("andere Installation") << basis << QStringLiteral("/opt/lumenvia/daten") << false;
    }

    void servername()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, gleich);
        QCOMPARE(EinzelInstanz(a).servername == EinzelInstanz(b).servername, gleich);
    }

    void namenUndSperrdatei()
    {
        // SHA-1 of "/home/nutzer/.local/share/lumenvia/lumenvia", first 16 digits.
        const EinzelInstanz instanz(QStringLiteral("/home/Nutzer/.local/share/Lumenvia/Lumenvia"));
        // The exact name is fixed here because two program versions find each other only if both
        // compute the same one.
        QCOMPARE(instanz.servername, QStringLiteral("Lumenvia-1f40c0091557d92f"));
        // The lower-cased path serves the name alone. The lock file keeps the folder's own
        // spelling, since on a case-sensitive file system the other one would be a different
        // folder.
        QCOMPARE(instanz.sperrdateiPfad, QStringLiteral("/home/Nutzer/.local/share/Lumenvia/Lumenvia/vesperon.lock"));
        // The caller sets its version itself; the other one stays empty until a running instance
        // has answered.
        QVERIFY(instanz.eigeneVersion.isEmpty());
        QVERIFY(instanz.laufendeVersion.isEmpty());
    }

    void nurEinAnspruchJeOrdner()
    {
        QTemporaryDir ordner;
        // Held by pointer so that the first instance can be ended in the middle of the test.
        auto erster = std::make_unique<EinzelInstanz>(ordner.path());
        QVERIFY(erster->beanspruchen());
        QVERIFY(QFile::exists(erster->sperrdateiPfad));

        EinzelInstanz zweiter(ordner.path());
        QVERIFY(!zweiter.beanspruchen());
        // Both texts stay empty when the folder is simply in use. This is how a caller tells a
        // running instance from a lock that is orphaned or cannot be made.
        QVERIFY(zweiter.anspruchsfehler.isEmpty());
        QVERIFY(zweiter.verwaisteSperre.isEmpty());

        QTemporaryDir andererOrdner;
        EinzelInstanz daneben(andererOrdner.path());
        QVERIFY(daneben.beanspruchen());

        // Ending the guard removes its lock file and frees the folder for the next claim.
        erster.reset();
        QVERIFY(!QFile::exists(zweiter.sperrdateiPfad));
        EinzelInstanz dritter(ordner.path());
        QVERIFY(dritter.beanspruchen());
    }

    void anspruchNachAbsturz()
    {
        QTemporaryDir ordner;
        EinzelInstanz instanz(ordner.path());

        // A lock left by a process that has ended, and the socket file its
        // server left behind.
        QProcess beendet;
        // A short-lived process supplies a process number that certainly existed and has ended.
        beendet.start(QStringLiteral("true"), {});
        QVERIFY(beendet.waitForStarted());
        const qint64 totePid = beendet.processId();
        QVERIFY(beendet.waitForFinished());
        QFile sperre(instanz.sperrdateiPfad);
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        // The layout QLockFile reads: process number, program name and host name on lines of their
        // own. The host must be this computer, because a process number from another one says
        // nothing about the processes here.
        sperre.write(QByteArray::number(totePid) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        sperre.close();
        // A plain file at the address stands for the socket file left behind. The call further
        // down succeeds only if the claim cleared it and listens there itself.
        QFile reste(adresseVorbereiten(ordner.path()));
        QVERIFY(reste.open(QIODevice::WriteOnly));
        reste.close();

        instanz.eigeneVersion = QStringLiteral("1.13.0");
        QVERIFY(instanz.beanspruchen());
        Aufruf aufruf;
        QVERIFY(nebenherAufrufen(ordner.path(), aufruf));
        QVERIFY(aufruf.zugestellt);
        QCOMPARE(aufruf.laufendeVersion, QStringLiteral("1.13.0"));
    }

    // A lock file that QLockFile can neither read nor replace, with no
    // instance behind it: named as such, and once removed the claim holds.
    void verwaisteSperrdatei()
    {
        QTemporaryDir ordner;
        EinzelInstanz instanz(ordner.path());
        QFile leer(instanz.sperrdateiPfad);
        QVERIFY(leer.open(QIODevice::WriteOnly));
        leer.close();
        // Makes sure that nobody answers at the address, since an answer would count as a running
        // instance.
        QLocalServer::removeServer(instanz.serveradresse);

        // The claim fails, yet neither as "in use" nor with `anspruchsfehler`: the third outcome
        // has a text of its own.
        QVERIFY(!instanz.beanspruchen());
        QVERIFY(instanz.anspruchsfehler.isEmpty());
        QCOMPARE(instanz.verwaisteSperre,
                 QStringLiteral("Die Sperrdatei %1 stammt von keinem laufenden Lumenvia, lässt sich aber nicht "
                                "übernehmen: ihr Inhalt ist leer oder unlesbar.")
                         .arg(instanz.sperrdateiPfad));
        QString grund;
        // Removing the file does not claim the folder. beanspruchen() has to be called again, and
        // its success also clears the earlier text.
        QVERIFY(instanz.verwaisteSperreEntfernen(&grund));
        QVERIFY(instanz.beanspruchen());
        QVERIFY(instanz.verwaisteSperre.isEmpty());
    }

    // The same empty file while an instance answers on the folder's server:
    // that instance counts as running, the later start hands over.
    void leereSperrdateiMitAntwortendemServer()
    {
        QTemporaryDir ordner;
        // The server must listen before the claim is tried, because the claim decides by it
        // whether the unreadable lock belongs to someone.
        Gegenstelle laufend(adresseVorbereiten(ordner.path()), {"version=1.13.0\n"}, 0);
        QVERIFY(laufend.lauscht);
        EinzelInstanz instanz(ordner.path());
        QFile leer(instanz.sperrdateiPfad);
        QVERIFY(leer.open(QIODevice::WriteOnly));
        leer.close();
        QVERIFY(!instanz.beanspruchen());
        QVERIFY(instanz.verwaisteSperre.isEmpty());
    }

    // The socket lies in a folder of this user that nobody else may enter,
    // also when a folder of that name was left too open.
    void serverordnerNurFuerDenNutzer()
    {
#ifndef Q_OS_UNIX
        QSKIP("the socket folder exists only on Unix");
#else
        QTemporaryDir ordner;
        EinzelInstanz instanz(ordner.path());
        const QString serverordner = QFileInfo(instanz.serveradresse).absolutePath();
        QVERIFY(!serverordner.startsWith(QDir::tempPath() + QStringLiteral("/Lumenvia-")));
        QDir().mkpath(serverordner);
        // Qt writes permissions as one hexadecimal digit each for owner, user, group and others:
        // 0x7777 opens the folder to everybody, 0x7000 to its owner alone. The claim below has to
        // tighten it.
        QVERIFY(QFile::setPermissions(serverordner, QFileDevice::Permissions(0x7777)));

        QVERIFY(instanz.beanspruchen());
        const QFileInfo info(serverordner);
        QVERIFY(info.isDir());
        QCOMPARE(info.ownerId(), static_cast<uint>(::geteuid()));
        // The mask keeps the bits of the group and of others, and none of them may be left.
        QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QVERIFY(QFileInfo::exists(instanz.serveradresse));
        QCOMPARE(QFileInfo(instanz.serveradresse).fileName(), instanz.servername);
#endif
    }

    // The runtime folder is used only when it is this user's alone; a
    // server that cannot listen still holds the claim and says why in the
    // operations log.
    void laufzeitordner_data()
    {
        QTest::addColumn<bool>("privat");
        QTest::addColumn<bool>("blockiert");
        // The columns are whether the runtime folder is private and whether a file stands where
        // the socket's folder should be.
        QTest::newRow("privat") << true << false;
        QTest::newRow("fuer alle offen") << false << false;
        QTest::newRow("Serverordner ist eine Datei") << true << true;
    }

    void laufzeitordner()
    {
        QFETCH(bool, privat);
        QFETCH(bool, blockiert);
#ifndef Q_OS_UNIX
        QSKIP("the runtime folder exists only on Unix");
#endif
        QTemporaryDir daten;
        QTemporaryDir laufzeit;
        QVERIFY(QFile::setPermissions(laufzeit.path(), privat ? QFileDevice::Permissions(0x7000)
                                                              : QFileDevice::Permissions(0x7777)));
        // The address is worked out in the constructor, so the variable is needed only for that
        // one line. It is put back before the first check that could leave the slot.
        const QByteArray vorher = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
        EinzelInstanz instanz(daten.path());
        if (vorher.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", vorher);

        // A runtime folder open to others is passed over, and the data folder takes its place.
        const QString erwartet = QDir(privat ? laufzeit.path() : daten.path()).filePath(QStringLiteral("lumenvia-instanz"));
        QCOMPARE(QFileInfo(instanz.serveradresse).absolutePath(), erwartet);
        if (blockiert) {
            // A file under the folder's name keeps the folder from being made, and so the server
            // from listening.
            QFile f(erwartet);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Announces the warning before it is due. QtTest fails the test if an announced
            // message does not appear.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Einzelinstanz: Verbindung .* nicht moeglich: ")));
        }
        // The claim rests on the lock file, so it holds in the blocked row too.
        QVERIFY(instanz.beanspruchen());
        // A missing log reads as empty, which is what the rows without a blocked server expect.
        const QByteArray protokoll = [&] {
            QFile f(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QCOMPARE(protokoll.contains("[Einzelinstanz]  Verbindung "), blockiert);
        QCOMPARE(QFileInfo(instanz.serveradresse).exists(), !blockiert);
    }

    // A lock that cannot be taken at all is no running instance: the reason
    // is given instead of a hand-over.
    void sperreUnmoeglich_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Datenordner ist eine Datei") << QStringLiteral("datei") << QStringLiteral("ist eine Datei");
        QTest::newRow("schreibgeschuetzter Datenordner") << QStringLiteral("gesperrt")
                                                         << QStringLiteral("ist schreibgeschützt");
    }

    void sperreUnmoeglich()
    {
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        QTemporaryDir wurzel;
        const QString datenordner = wurzel.filePath(QStringLiteral("daten"));
        // Declared after `wurzel` and therefore destroyed before it: the write block must be
        // lifted before the temporary folder can be deleted.
        std::unique_ptr<Schreibsperre> sperre;
        if (art == QLatin1String("datei")) {
            QFile f(datenordner);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(datenordner));
            sperre = std::make_unique<Schreibsperre>(datenordner);
            // Setting this attribute usually takes special rights and a file system that knows it,
            // so the row is skipped where that fails.
            if (!sperre->aktiv())
                QSKIP("chattr +i is not available here");
        }
        EinzelInstanz instanz(datenordner);
        QVERIFY(!instanz.beanspruchen());
        QVERIFY2(instanz.anspruchsfehler.contains(meldung), qPrintable(instanz.anspruchsfehler));
    }

    // A lock file brought along from another computer: removed when nobody
    // here answers, kept when an instance of this computer does.
    void sperreEinesAnderenRechners_data()
    {
        QTest::addColumn<bool>("jemandAntwortet");
        QTest::newRow("niemand antwortet") << false;
        QTest::newRow("eine Instanz antwortet") << true;
    }

    void sperreEinesAnderenRechners()
    {
        QFETCH(bool, jemandAntwortet);
        QTemporaryDir ordner;
        EinzelInstanz instanz(ordner.path());
        {
            QFile sperre(instanz.sperrdateiPfad);
            QVERIFY(sperre.open(QIODevice::WriteOnly));
            // The host name is not this computer's, so whether a process 4242 runs here has no
            // bearing on the lock.
            sperre.write("4242\nlumenvia\ngemeindebuero-alt\n");
        }
        std::unique_ptr<Gegenstelle> laufend;
        if (jemandAntwortet) {
            laufend = std::make_unique<Gegenstelle>(adresseVorbereiten(ordner.path()), QList<QByteArray>{}, 0);
            QVERIFY(laufend->lauscht);
        } else {
            QLocalServer::removeServer(instanz.serveradresse);
        }

        QCOMPARE(instanz.beanspruchen(), !jemandAntwortet);
        QVERIFY(instanz.anspruchsfehler.isEmpty());
        QFile protokoll(QDir(ordner.path()).filePath(QStringLiteral("betriebsprotokoll.txt")));
        if (jemandAntwortet) {
            // Nothing was removed, so there is nothing to log.
            QVERIFY(!protokoll.exists());
            return;
        }
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        const QString zeile = QString::fromUtf8(protokoll.readAll());
        QVERIFY2(zeile.contains(QStringLiteral("[Einzelinstanz]  Sperrdatei des Rechners \"gemeindebuero-alt\" "
                                               "(Prozess 4242) entfernt")),
                 qPrintable(zeile));
        // Reads the lock file afresh. This process's number in it shows that the foreign lock was
        // replaced and not merely deleted.
        qint64 pid = 0;
        QLockFile neu(instanz.sperrdateiPfad);
        QVERIFY(neu.getLockInfo(&pid, nullptr, nullptr));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    void uebergabeZwischenZweiInstanzen()
    {
        QTemporaryDir ordner;
        EinzelInstanz laufend(ordner.path());
        laufend.eigeneVersion = QStringLiteral("1.13.0");
        QVERIFY(laufend.beanspruchen());
        QSignalSpy aufgerufen(&laufend, &EinzelInstanz::aufgerufen);

        // Starts as true, so that a thread that never got as far as the claim cannot pass for a
        // refused one.
        bool zweiterBeansprucht = true;
        Aufruf aufruf;
        std::unique_ptr<QThread> faden(QThread::create([&] {
            EinzelInstanz zweiter(ordner.path());
            zweiter.eigeneVersion = QStringLiteral("1.13.0");
            // Claim, refusal and call follow one another in the second thread as they would in a
            // real later start.
            zweiterBeansprucht = zweiter.beanspruchen();
            if (!zweiterBeansprucht)
                aufruf.zugestellt = zweiter.laufendeAufrufen(2000);
            aufruf.laufendeVersion = zweiter.laufendeVersion;
        }));
        faden->start();
        // Turns the event loop so that `laufend` can answer, and makes sure that the thread has
        // finished with the shared variables before they are read.
        QTRY_VERIFY_WITH_TIMEOUT(faden->isFinished(), 10000);

        QVERIFY(!zweiterBeansprucht);
        QVERIFY(aufruf.zugestellt);
        QCOMPARE(aufruf.laufendeVersion, QStringLiteral("1.13.0"));
        // One hand-over raises the signal exactly once; a second one would call up the window
        // twice.
        QCOMPARE(aufgerufen.size(), 1);
    }

    void anfrageBytes()
    {
        QTemporaryDir ordner;
        Gegenstelle gegenstelle(adresseVorbereiten(ordner.path()), {QByteArrayLiteral("version=1.13.0\n")}, 0);
        QVERIFY(gegenstelle.lauscht);
        Aufruf aufruf;
        QVERIFY(nebenherAufrufen(ordner.path(), aufruf));
        // The bytes are fixed because the two ends may be different program versions. "zeigen\n"
        // has 7 bytes and "version=1.13.0\n" has 15, together 22.
        QCOMPARE(gegenstelle.empfangen, QByteArrayLiteral("zeigen\nversion=1.13.0\n"));
        QCOMPARE(gegenstelle.empfangen.size(), 22);
        QVERIFY(aufruf.zugestellt);
    }

    void antwortBytes_data()
    {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<int>("aufrufe");
        // The answer carries the version of the running instance, not the one named in the
        // request.
        QTest::newRow("Bitte mit Version") << QByteArrayLiteral("zeigen\nversion=1.12.0\n")
                                           << QByteArrayLiteral("version=1.13.0\n") << 1;
        // A request without a line end is understood too, even with other text before the word.
        QTest::newRow("zeigen ohne Zeilenende") << QByteArrayLiteral("bitte zeigen")
                                                << QByteArrayLiteral("version=1.13.0\n") << 1;
        // An unknown request gets no answer and raises no signal, but its connection is ended like
        // the others.
        QTest::newRow("fremde Anfrage") << QByteArrayLiteral("hallo\n") << QByteArray() << 0;
    }

    void antwortBytes()
    {
        QFETCH(QByteArray, anfrage);
        QFETCH(QByteArray, antwort);
        QFETCH(int, aufrufe);
        QTemporaryDir ordner;
        EinzelInstanz laufend(ordner.path());
        laufend.eigeneVersion = QStringLiteral("1.13.0");
        QVERIFY(laufend.beanspruchen());
        QSignalSpy aufgerufen(&laufend, &EinzelInstanz::aufgerufen);

        // A bare socket lets the test send any bytes. It works through signals instead of blocking
        // waits, so both ends can share this thread.
        QLocalSocket socket;
        QByteArray empfangen;
        connect(&socket, &QLocalSocket::readyRead, this, [&] { empfangen += socket.readAll(); });
        socket.connectToServer(laufend.serveradresse);
        QTRY_COMPARE(socket.state(), QLocalSocket::ConnectedState);
        socket.write(anfrage);
        // The running instance always ends the connection after one request.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
        // Fetches whatever arrived last without a readyRead of its own.
        empfangen += socket.readAll();
        QCOMPARE(empfangen, antwort);
        QCOMPARE(aufgerufen.size(), aufrufe);
    }

    void antwortLesen_data()
    {
        QTest::addColumn<QList<QByteArray>>("teile");
        QTest::addColumn<int>("abstandMs");
        QTest::addColumn<QString>("version");
        QTest::newRow("eine Zeile") << QList<QByteArray>{"version=1.13.0\n"} << 0 << QStringLiteral("1.13.0");
        // The line is complete only with the third piece, after about 500 ms, so the reader has to
        // keep collecting until the line end. The CR before it is not part of the version.
        QTest::newRow("in Stuecken mit CR LF")
                << QList<QByteArray>{"vers", "ion=1.1", "3.0\r\n"} << 250 << QStringLiteral("1.13.0");
        QTest::newRow("Bezeichnung") << QList<QByteArray>{"version=1.14.2 Beta\n"} << 0
                                     << QStringLiteral("1.14.2 Beta");
        // Of several version lines the last one counts.
        QTest::newRow("die letzte gilt") << QList<QByteArray>{"version=1.0\nversion=1.2.3\n"} << 0
                                         << QStringLiteral("1.2.3");
        QTest::newRow("ohne Versionszeile") << QList<QByteArray>{"hallo\n"} << 0 << QString();
        // Whatever answers on the socket is not trusted to send a version:
        // text that is no short version number is dropped.
        QTest::newRow("Auszeichnung") << QList<QByteArray>{"version=<b>2.0</b>\n"} << 0 << QString();
        QTest::newRow("Zusatztext") << QList<QByteArray>{"version=1.13.0; bitte neu installieren\n"} << 0
                                    << QString();
        QTest::newRow("ueberlang") << QList<QByteArray>{"version=1." + QByteArray(200, '1') + "\n"} << 0
                                   << QString();
        // The literal is split before "evil" because 'e' is a hexadecimal digit and would
        // otherwise be read into the escape before it.
        QTest::newRow("Steuerzeichen") << QList<QByteArray>{"version=1.0\xe2\x80\xae" "evil\n"} << 0 << QString();
    }

    void antwortLesen()
    {
        QFETCH(QList<QByteArray>, teile);
        QFETCH(int, abstandMs);
        QFETCH(QString, version);
        QTemporaryDir ordner;
        Gegenstelle gegenstelle(adresseVorbereiten(ordner.path()), teile, abstandMs);
        QVERIFY(gegenstelle.lauscht);
        Aufruf aufruf;
        QVERIFY(nebenherAufrufen(ordner.path(), aufruf));
        QVERIFY(aufruf.zugestellt);
        QCOMPARE(aufruf.laufendeVersion, version);
        // Holds for the dropped versions too: an answer without a usable version still shows that
        // the instance is responsive.
        QVERIFY(aufruf.antwortErhalten);
    }

    void beschaeftigteInstanzAntwortetNicht()
    {
        QTemporaryDir ordner;
        Gegenstelle stumm(adresseVorbereiten(ordner.path()), {}, 0);
        QVERIFY(stumm.lauscht);
        Aufruf aufruf;
        // Every reading of the clock moves it on by 100 ms: the wait ends by
        // the clock after a fixed number of turns.
        TestUhr uhr(0, 100);
        QVERIFY(nebenherAufrufen(ordner.path(), aufruf));
        // Delivered means that the request was sent to a listening server, not that anyone has
        // dealt with it.
        QVERIFY(aufruf.zugestellt);
        QVERIFY(aufruf.laufendeVersion.isEmpty());
        QVERIFY(!aufruf.antwortErhalten);
        // The answer is awaited for 1500 ms of the 2000 ms limit.
        QVERIFY2(aufruf.dauerMs >= 1500 && aufruf.dauerMs < 2000, qPrintable(QString::number(aufruf.dauerMs)));
    }

    void ohneLaufendeInstanzKeineZustellung_data()
    {
        QTest::addColumn<bool>("dateiBleibt");
        QTest::newRow("Verbindungsdatei fehlt") << false;
        QTest::newRow("Verbindungsdatei ohne Server") << true;
    }

    // Nobody listens: not a busy program (that one accepts and is slow),
    // which the start tells the operator apart.
    void ohneLaufendeInstanzKeineZustellung()
    {
        QFETCH(bool, dateiBleibt);
        QTemporaryDir ordner;
        // The folder is made in both rows, so that only the socket file in it is missing or dead.
        const QString adresse = adresseVorbereiten(ordner.path());
        QLocalServer::removeServer(adresse);
        if (dateiBleibt) {
            // A plain file with no server behind it refuses the connection, like the socket file
            // of a program that crashed.
            QFile rest(adresse);
            QVERIFY(rest.open(QIODevice::WriteOnly));
        }
        Aufruf aufruf;
        QVERIFY(nebenherAufrufen(ordner.path(), aufruf, 300));
        QVERIFY(!aufruf.zugestellt);
        // Both rows count as a missing server, whether the file is there or not.
        QVERIFY(aufruf.serverFehlt);
        QVERIFY(aufruf.laufendeVersion.isEmpty());
    }

    // A runtime folder and a data folder so deep that a socket in either
    // could not be made at all (120 bytes and more): the guard listens at a
    // short address of this user's alone, and a later start is handed over.
    void langerSocketpfad()
    {
#ifndef Q_OS_UNIX
        QSKIP("socket paths exist only on Unix");
#endif
        QTemporaryDir wurzel;
        // One long folder name is enough: file systems commonly allow 255 bytes for a name, far
        // more than a socket address holds in all.
        const QString tief = QDir(wurzel.path()).filePath(QString(100, QLatin1Char('t')));
        const QString laufzeit = QDir(tief).filePath(QStringLiteral("laufzeit"));
        const QString daten = QDir(tief).filePath(QStringLiteral("Lumenvia/Lumenvia"));
        QVERIFY(QDir().mkpath(laufzeit) && QDir().mkpath(daten));
        // Private, so that the folder is passed over for its length and not for its permissions.
        QVERIFY(QFile::setPermissions(laufzeit, QFileDevice::Permissions(0x7000)));
        Laufzeitordner umgebung(laufzeit);

        EinzelInstanz laufend(daten);
        laufend.eigeneVersion = QStringLiteral("1.13.0");
        // Checks the premise first: both places the guard would otherwise use must really be too
        // long, or the short address would prove nothing.
        for (const QString& ort : {laufzeit, daten}) {
            const QString lang = QDir(ort).filePath(QStringLiteral("lumenvia-instanz/") + laufend.servername);
            QVERIFY2(QFile::encodeName(lang).size() >= 120, qPrintable(lang));
        }
        // Linux keeps 108 bytes for a socket's path, including the zero byte at its end.
        QVERIFY2(QFile::encodeName(laufend.serveradresse).size() < 108, qPrintable(laufend.serveradresse));
        QVERIFY(laufend.beanspruchen());
        QVERIFY(QFileInfo(laufend.serveradresse).exists());
        // The folder used instead has to be just as private: no permission for the group or for
        // others.
        QCOMPARE(QFileInfo(QFileInfo(laufend.serveradresse).absolutePath()).permissions() & 0x0077,
                 QFileDevice::Permissions());
        QSignalSpy aufgerufen(&laufend, &EinzelInstanz::aufgerufen);

        Aufruf aufruf;
        // The second guard works out its address by itself. The call arrives only if it comes to
        // the same short one.
        QVERIFY(nebenherAufrufen(daten, aufruf));
        QVERIFY(aufruf.zugestellt);
        QCOMPARE(aufruf.laufendeVersion, QStringLiteral("1.13.0"));
        QCOMPARE(aufgerufen.size(), 1);
    }

    // A runtime folder whose socket address is just at the limit (the
    // bytes of the address without its end): an address Qt takes is used
    // there, a longer one never, and a later start is handed over in every
    // case.
    void socketpfadAnDerGrenze_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("imLaufzeitordner");
        // 106 bytes is the longest address of these that is used in the runtime folder; from 107
        // on the guard goes elsewhere.
        QTest::newRow("106") << 106 << true;
        QTest::newRow("107") << 107 << false;
        QTest::newRow("108") << 108 << false;
    }

    void socketpfadAnDerGrenze()
    {
#ifndef Q_OS_UNIX
        QSKIP("socket paths exist only on Unix");
#endif
        QFETCH(int, bytes);
        QFETCH(bool, imLaufzeitordner);
        QTemporaryDir wurzel;
        // The data folder's path is too long as well, so the data folder cannot step in when the
        // runtime folder is passed over.
        const QString daten = QDir(wurzel.path()).filePath(QString(120, QLatin1Char('d')) + QStringLiteral("/Lumenvia"));
        QVERIFY(QDir().mkpath(daten));
        // The name depends on the data folder alone, so it is known before the runtime folder is
        // chosen.
        const QString name = EinzelInstanz(daten).servername;
        const QString rest = QStringLiteral("/lumenvia-instanz/") + name;
        // The folder name's length fills the address up to the wanted number of bytes. `rest` has
        // 18 + 25 = 43 bytes, so with a root path of 20 bytes and a target of 106, 106 - 20 - 1 -
        // 43 = 42 letters are needed; the 1 is the separator.
        const qsizetype fehlt = bytes - QFile::encodeName(wurzel.path()).size() - 1 - QFile::encodeName(rest).size();
        QVERIFY(fehlt > 0);
        const QString laufzeit = QDir(wurzel.path()).filePath(QString(fehlt, QLatin1Char('l')));
        QVERIFY(QDir().mkpath(laufzeit));
        QVERIFY(QFile::setPermissions(laufzeit, QFileDevice::Permissions(0x7000)));
        // Confirms the sum above, since a single byte decides between the rows.
        QCOMPARE(QFile::encodeName(laufzeit + rest).size(), bytes);
        Laufzeitordner umgebung(laufzeit);

        EinzelInstanz laufend(daten);
        laufend.eigeneVersion = QStringLiteral("1.13.0");
        // One comparison serves both directions: the address lies in the runtime folder exactly
        // when the row says so.
        QCOMPARE(laufend.serveradresse == laufzeit + rest, imLaufzeitordner);
        QVERIFY(laufend.beanspruchen());
        QSignalSpy aufgerufen(&laufend, &EinzelInstanz::aufgerufen);
        Aufruf aufruf;
        QVERIFY(nebenherAufrufen(daten, aufruf));
        QVERIFY(aufruf.zugestellt);
        QCOMPARE(aufgerufen.size(), 1);
    }

    void verschwundeneVerbindungsdatei_data()
    {
        QTest::addColumn<bool>("ganzerOrdner");
        QTest::newRow("Datei geloescht") << false;
        QTest::newRow("Ordner geloescht") << true;
    }

    // A cleaner deletes the socket file (or its folder) while the program
    // runs: it is made again at once, and later starts are handed over.
    void verschwundeneVerbindungsdatei()
    {
        QFETCH(bool, ganzerOrdner);
        QTemporaryDir ordner;
        // A runtime folder of the test's own: the folder deleted below must
        // never be one that other programs' sockets share.
        QTemporaryDir laufzeit;
        // Only a private runtime folder is used, so this makes sure that the socket really lies in
        // the test's own folder.
        QVERIFY(QFile::setPermissions(laufzeit.path(), QFileDevice::Permissions(0x7000)));
        Laufzeitordner umgebung(laufzeit.path());
        EinzelInstanz laufend(ordner.path());
        laufend.eigeneVersion = QStringLiteral("1.13.0");
        QVERIFY(laufend.beanspruchen());
        if (ganzerOrdner)
            QVERIFY(QDir(QFileInfo(laufend.serveradresse).absolutePath()).removeRecursively());
        else
            QVERIFY(QFile::remove(laufend.serveradresse));
        // Still gone at this point, because nothing has turned the event loop since the deletion.
        // The wait below does, and gives the guard its chance to listen again.
        QVERIFY(!QFileInfo::exists(laufend.serveradresse));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(laufend.serveradresse), 10000);

        Aufruf aufruf;
        QVERIFY(nebenherAufrufen(ordner.path(), aufruf));
        QVERIFY(aufruf.zugestellt);
        QCOMPARE(aufruf.laufendeVersion, QStringLiteral("1.13.0"));
        QFile protokoll(QDir(ordner.path()).filePath(QStringLiteral("betriebsprotokoll.txt")));
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        // The loss is noted in the operations log, so that the operator can trace it later.
        QVERIFY(protokoll.readAll().contains("[Einzelinstanz]  Die Verbindungsdatei "));
    }

    // A peer that connects and says nothing is let go once its time is up;
    // the time is the guard's timer, made to run out here.
    void stummeVerbindungWirdGeschlossen()
    {
        QTemporaryDir ordner;
        EinzelInstanz laufend(ordner.path());
        QVERIFY(laufend.beanspruchen());
        QList<QLocalSocket*> stumme;
        for (int i = 0; i < 3; ++i) {
            auto* s = new QLocalSocket(this);
            s->connectToServer(laufend.serveradresse);
            // Succeeds although this thread's event loop stands still: the system takes the
            // connection into the listening socket's queue before the server accepts it.
            QVERIFY(s->waitForConnected(2000));
            stumme << s;
        }
        // The guard keeps one timer per connection as its child, found here by the object name
        // "leerlauf"; renaming it there breaks this test. The connections are accepted only once
        // the loop turns, hence the waiting form.
        QTRY_COMPARE(laufend.findChildren<QTimer*>(QStringLiteral("leerlauf")).size(), 3);
        const QList<QTimer*> uhren = laufend.findChildren<QTimer*>(QStringLiteral("leerlauf"));
        for (QTimer* uhr : uhren) {
            QVERIFY(uhr->isActive() && uhr->isSingleShot());
            // A silent peer has five seconds.
            QCOMPARE(uhr->interval(), 5000);
        }
        for (QLocalSocket* s : std::as_const(stumme))
            QCOMPARE(s->state(), QLocalSocket::ConnectedState);

        // Restarted with 0 ms, the timer runs out at the next turn of the loop and the test need
        // not wait the five seconds.
        uhren.first()->start(0);
        // Only the connection whose timer ran out is dropped; the two others stay.
        QTRY_COMPARE(laufend.findChildren<QLocalSocket*>().size(), 2);
        QTRY_COMPARE(std::count_if(stumme.cbegin(), stumme.cend(),
                                   [](QLocalSocket* s) { return s->state() == QLocalSocket::UnconnectedState; }),
                     qsizetype(1));
        // Looked up afresh, because the first timer may have gone together with its connection.
        for (QTimer* uhr : laufend.findChildren<QTimer*>(QStringLiteral("leerlauf")))
            uhr->start(0);
        QTRY_VERIFY(laufend.findChildren<QLocalSocket*>().isEmpty());
        // The clients see the end of the connection too; it is not merely forgotten on the
        // server's side.
        QTRY_VERIFY(std::all_of(stumme.cbegin(), stumme.cend(),
                                [](QLocalSocket* s) { return s->state() == QLocalSocket::UnconnectedState; }));
        qDeleteAll(stumme);
    }
};

QTEST_GUILESS_MAIN(TstEinzelInstanz)
#include "tst_einzelinstanz.moc"
