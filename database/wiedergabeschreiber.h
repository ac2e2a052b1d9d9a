#pragma once

#include <QDateTime>
#include <QObject>
#include <QSqlError>
#include <QString>

#include <memory>

// Writes the playback log on a thread of its own, through a connection of
// its own to the catalogue: a row is written as an entry begins to play and
// closed as it ends, and each of these writes waits for the disk (SQLite
// syncs every commit). Done on the GUI thread, a row every few seconds on a
// busy disk held the operator's window for seconds at a time while the
// projector was live.
//
// The times are taken when the call is made, not when the row is written.
// Calls return at once; the rows follow in the order of the calls. A row
// is named by the number `beginnen` gives, valid as soon as it is given.
// The destructor writes everything still waiting before it returns, so
// that a clean end loses no row.
class Wiedergabeschreiber : public QObject
{
    Q_OBJECT

public:
    explicit Wiedergabeschreiber(const QString& datenbankpfad, QObject* parent = nullptr);
    ~Wiedergabeschreiber() override;

    // Starts a row for the media object (`playlistId` below 0: none); its
    // number, never below 1.
    int beginnen(int medienobjektId, const QString& ausloeser, int playlistId);
    // Closes the row of that number; below 1 nothing.
    void beenden(int nummer);
    // Waits until every row asked for so far is written (tests, and the
    // program's end).
    void abwarten();

signals:
    // The outcome of each write (the driver's error when it failed),
    // delivered on the thread this object lives in.
    void ergebnis(bool geschrieben, const QSqlError& fehler);

private:
    struct Werk;
    std::shared_ptr<Werk> werk;
    int letzteNummer = 0;
};
