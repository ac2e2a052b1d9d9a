#include "database/wiedergabeschreiber.h"

#include "database/eigeneverbindung.h"
#include "database/schreibvortritt.h"
#include "database/sqlzeit.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Auftrag
{
    int nummer = 0;
    bool beginn = true;
    int medienobjektId = -1;
    QString ausloeser;
    int playlistId = -1;
    QString zeit;
};

// How long the log's connection waits for the catalogue while the program's
// own connection writes: far longer than any write takes, so that a row is
// not lost to a busy moment.
constexpr int sperrWartezeitMs = 60000;

} // namespace

struct Wiedergabeschreiber::Werk
{
    QString pfad;
    std::mutex sperre;
    std::condition_variable signal;
    std::deque<Auftrag> auftraege;
    int eingereicht = 0;
    int erledigt = 0;
    bool ende = false;
    std::thread faden;
    // Lives until the thread has ended (its destructor joins it).
    Wiedergabeschreiber* empfaenger = nullptr;

    void laufen();
    void einreihen(const Auftrag& a)
    {
        {
            std::lock_guard<std::mutex> halten(sperre);
            auftraege.push_back(a);
            ++eingereicht;
        }
        signal.notify_all();
    }
};

void Wiedergabeschreiber::Werk::laufen()
{
    // The connection belongs to this thread from its opening to its close.
    EigeneVerbindung verbindung(pfad, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sperrWartezeitMs));
    if (verbindung.offen()) {
        // A long write of the program's own in the background gives way.
        Schreibvortritt::einrichten(verbindung.db(), sperrWartezeitMs);
        QSqlQuery schluessel(verbindung.db());
        schluessel.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // The row id of each number whose row was written.
    QHash<int, qint64> zeilen;
    for (;;) {
        Auftrag a;
        {
            std::unique_lock<std::mutex> halten(sperre);
            signal.wait(halten, [this] { return ende || !auftraege.empty(); });
            if (auftraege.empty())
                return;
            a = auftraege.front();
            auftraege.pop_front();
        }
        bool geschrieben = false;
        QSqlError fehler = verbindung.fehler;
        if (verbindung.offen()) {
            QSqlQuery q(verbindung.db());
            if (a.beginn) {
                q.prepare(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, playlist_id, ausloeser, "
                                         "start_zeitpunkt) VALUES (:medienobjekt, :playlist, :ausloeser, :zeit)"));
                q.bindValue(QStringLiteral(":medienobjekt"), a.medienobjektId);
                q.bindValue(QStringLiteral(":playlist"),
                            a.playlistId < 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(a.playlistId));
                q.bindValue(QStringLiteral(":ausloeser"), a.ausloeser);
                q.bindValue(QStringLiteral(":zeit"), a.zeit);
                geschrieben = q.exec();
                if (geschrieben)
                    zeilen.insert(a.nummer, q.lastInsertId().toLongLong());
            } else {
                // A row whose start could not be written has nothing to close.
                const auto zeile = zeilen.constFind(a.nummer);
                if (zeile == zeilen.constEnd()) {
                    geschrieben = true;
                } else {
                    q.prepare(QStringLiteral("UPDATE wiedergabe_log SET end_zeitpunkt = :zeit WHERE id = :id"));
                    q.bindValue(QStringLiteral(":zeit"), a.zeit);
                    q.bindValue(QStringLiteral(":id"), *zeile);
                    geschrieben = q.exec();
                    zeilen.erase(zeile);
                }
            }
            if (!geschrieben)
                fehler = q.lastError();
        }
        QMetaObject::invokeMethod(
                empfaenger, [ziel = empfaenger, geschrieben, fehler] { emit ziel->ergebnis(geschrieben, fehler); },
                Qt::QueuedConnection);
        {
            std::lock_guard<std::mutex> halten(sperre);
            ++erledigt;
        }
        signal.notify_all();
    }
}

Wiedergabeschreiber::Wiedergabeschreiber(const QString& datenbankpfad, QObject* parent)
    : QObject(parent)
    , werk(std::make_shared<Werk>())
{
    werk->pfad = datenbankpfad;
    werk->empfaenger = this;
    werk->faden = std::thread([w = werk] { w->laufen(); });
}

Wiedergabeschreiber::~Wiedergabeschreiber()
{
    {
        std::lock_guard<std::mutex> halten(werk->sperre);
        werk->ende = true;
    }
    werk->signal.notify_all();
    // Everything asked for is written before the thread ends.
    werk->faden.join();
}

int Wiedergabeschreiber::beginnen(int medienobjektId, const QString& ausloeser, int playlistId)
{
    Auftrag a;
    a.nummer = ++letzteNummer;
    a.medienobjektId = medienobjektId;
    a.ausloeser = ausloeser;
    a.playlistId = playlistId;
    a.zeit = sqlZeitSchreiben(QDateTime::currentDateTimeUtc());
    werk->einreihen(a);
    return a.nummer;
}

void Wiedergabeschreiber::beenden(int nummer)
{
    if (nummer < 1)
        return;
    Auftrag a;
    a.nummer = nummer;
    a.beginn = false;
    a.zeit = sqlZeitSchreiben(QDateTime::currentDateTimeUtc());
    werk->einreihen(a);
}

void Wiedergabeschreiber::abwarten()
{
    std::unique_lock<std::mutex> halten(werk->sperre);
    werk->signal.wait(halten, [this] { return werk->erledigt == werk->eingereicht; });
}
