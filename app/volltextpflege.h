#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// Rebuilds the full-text indexes that the full check found damaged while
// the program runs. An index is derived data: FTS5 rebuilds it from the
// user's rows by its own command ('rebuild') and checks it afterwards by its
// own check; nothing of the user's is touched or laid aside, and until then
// the search may leave out hits.
//
// The rebuild is one long write transaction of a connection of its own, on
// the program's threads. With the catalogue's rollback journal the
// operator's connection keeps reading meanwhile (the rebuild keeps its
// pages in memory until its commit, which alone shuts readers out), but
// would wait for it to write. So it runs only while the output is not live,
// and it gives way - rolls back and tries again later - when the output goes
// live, when the operator's connection has had to wait for the lock
// (Schreibvortritt), and when the program ends. The commit, the one moment
// readers wait, starts only while the output is not live.
class Volltextpflege : public QObject
{
    Q_OBJECT

public:
    enum class Stand {
        Ruhe,       // nothing asked
        Wartet,     // asked; waits for the output to leave live, or to try again
        Laeuft,     // being rebuilt
        Erneuert,   // rebuilt, and FTS5's check passes
        Gescheitert // could not be rebuilt, or still fails the check
    };

    explicit Volltextpflege(const QString& datenbankpfad, QObject* parent = nullptr);
    // A rebuild under way is stopped (rolled back) and waited for.
    ~Volltextpflege() override;

    // Rebuilds `tabellen` (full-text tables of the catalogue) as soon as the
    // output is not live.
    void erneuern(const QStringList& tabellen);
    // Whether the output is live now.
    void ausgabeLive(bool live);

    Stand stand() const { return m_stand; }
    // The state in the operator's words, for the status bar; empty at rest.
    QString zeile() const;

    // Pause after giving way before the next try.
    void wiederholungSetzen(int ms) { m_wiederholungMs = ms; }
    // Tests: run once on the worker inside the rebuild's transaction.
    void hakenSetzen(std::function<void()> haken) { m_haken = std::move(haken); }

signals:
    void standGeaendert();

private:
    struct Ausgang;
    void versuchen();
    void fertig();
    void standSetzen(Stand stand);

    QString m_pfad;
    QStringList m_tabellen;
    Stand m_stand = Stand::Ruhe;
    bool m_live = false;
    int m_wiederholungMs = 10000;
    int m_belegt = 0; // tries whose commit found the catalogue held by a reader
    std::function<void()> m_haken;
    std::shared_ptr<std::atomic_bool> m_halt;
    std::shared_ptr<Ausgang> m_ausgang;
    QFutureWatcher<void> m_waechter;
};
