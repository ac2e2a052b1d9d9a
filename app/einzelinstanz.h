#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QLocalServer;
class QLocalSocket;

// Keeps one instance of the program per data folder: two would share one
// database file and one set of side folders. The first start holds a lock file
// in the data folder and listens on a local socket; a later start asks it over
// that socket to bring its window forward, learns its version, and ends.
//
// Calling order: construct, set `eigeneVersion`, `beanspruchen`; when that
// fails, `laufendeAufrufen` and read `laufendeVersion`.
class EinzelInstanz : public QObject
{
    Q_OBJECT

public:
    EinzelInstanz(const QString& datenordner, QObject* parent = nullptr);
    ~EinzelInstanz() override;

    // Takes the lock without waiting and starts the local server. True: this
    // process is the instance (also when the server could not listen).
    // False: either a live instance of this computer holds the lock
    // (`anspruchsfehler` stays empty) or the lock cannot be taken at all
    // (`anspruchsfehler` says why). A lock file written on another computer,
    // with no instance answering here, is removed once and the claim repeated.
    bool beanspruchen();

    // Asks the running instance to show itself and reads its version into
    // `laufendeVersion`. True when the request was delivered;
    // `antwortErhalten` then says whether anything came back in time.
    bool laufendeAufrufen(int zeitlimitMs);

    // Removes a lock file left behind by no running instance (see
    // `verwaisteSperre`). False with the reason when it cannot be removed.
    bool verwaisteSperreEntfernen(QString* grund);

    // The process id recorded in the lock file; 0 when it cannot be read.
    qint64 sperrendeProzessId();

    // Accepts a version text of the running instance only in the short form of
    // a version number, optionally with a suffix word ("1.13.0", "1.13.0 Beta");
    // anything else came from an unexpected peer and is dropped.
    static bool istVersionstext(const QString& text);

    // "vesperon.lock" in the data folder.
    const QString sperrdateiPfad;
    // "Lumenvia-" and the first 16 hex digits of the SHA-1 of the cleaned,
    // lower-cased absolute folder path: the same folder gives the same name
    // however it is written.
    const QString servername;
    // Where the local server listens. On Unix a socket file in a folder only
    // this user may enter, so that no other user can take the name and
    // receive the hand-over; on Windows the (per-user) pipe name.
    const QString serveradresse;
    // Why the lock could not be taken (read-only data folder, data folder is
    // a file, ...); empty after a successful claim and when a live instance
    // holds the lock.
    QString anspruchsfehler;
    // Why a lock file that no running instance holds could not be taken over
    // (it cannot be read or written, belongs to another user, ...), naming
    // the file; empty otherwise. Then no later start could ever claim the
    // folder until the file is removed.
    QString verwaisteSperre;
    // Whether the running instance sent anything back to `laufendeAufrufen`.
    bool antwortErhalten = false;
    // After a failed `laufendeAufrufen`: nobody listens at the address at
    // all (the socket file is gone), as opposed to a program that is busy.
    bool serverFehlt = false;
    // How long a connection of a later start may stay without finishing
    // before the running instance closes it. Tests shorten it.
    int leerlaufMs = 5000;
    // This program's version: sent with the request and given as the answer.
    QString eigeneVersion;
    // The running instance's version as read by `laufendeAufrufen`; empty when
    // none (or none of an acceptable form) was received.
    QString laufendeVersion;

signals:
    // A later start asked this (running) instance to show itself.
    void aufgerufen();

private:
    void verbindungenAnnehmen();
    QString lauschen();
    void adresseBewachen();
    void adresseNachsehen();
    bool sperreNehmen();
    bool fremdeSperreEntfernen();
    bool lebendeInstanzHaeltSperre();
    QString sperrdateiProblem() const;
    bool serverAntwortet() const;
    // Connects `socket` to the running instance's server; false when it is
    // not reached within the limit or its folder is not this user's own.
    bool verbinden(QLocalSocket& socket, int zeitlimitMs) const;
    QString sperrfehlerBeschreiben() const;
    void protokollieren(const QString& text) const;
    void anfrageLesen(QLocalSocket* socket);

    QLockFile sperre;
    QLocalServer* server = nullptr;
    QFileSystemWatcher* waechter = nullptr;
};
