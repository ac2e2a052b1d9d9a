/*
 * Rebuilds damaged full-text indexes on a worker thread and retries until it succeeds, fails or
 * finds the catalogue held too often. The object's own thread keeps the state: erneuern, the end
 * of live output and a timer all lead to versuchen, which starts at most one worker. The two sides
 * share only a stop flag and a result object, which the worker fills and fertig reads once the
 * future has finished. From there the state moves to done, failed or back to waiting, and each
 * change emits a signal that lets a view fetch the new line.
 */
#include "app/volltextpflege.h"

#include "app/betriebsprotokoll.h"
#include "app/programmfaeden.h"
#include "app/tabellenbereich.h"
#include "database/eigeneverbindung.h"
#include "database/schreibvortritt.h"
#include "database/sqlitehandle.h"
#include "database/volltextpruefung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <sqlite3.h>

#include <utility>

namespace {

const QString kategorie = QStringLiteral("Datenbank");
// SQLite's steps between two looks at whether to give way.
constexpr int schritteJeBlick = 1000;
// How long the commit waits for readers to end their statements.
constexpr int commitWartezeitMs = 2000;
// Tries that found the catalogue held at their commit, or could not check
// what they built: then something holds it that does not end, and the
// rebuild stops trying for this run.
constexpr int hoechstBelegt = 3;

// What the progress handler needs to decide whether to stop. `wartefaelle` is a snapshot of the
// global counter: any difference from it means that someone had to wait since, so the count itself
// does not matter.
struct Blick
{
    const std::atomic_bool* halt = nullptr;
    std::uint64_t wartefaelle = 0;
    const std::function<void()>* haken = nullptr;
    bool gerufen = false;

    bool weichen() const { return halt->load() || Schreibvortritt::wartefaelle() != wartefaelle; }
};

// SQLite calls this during a statement; a nonzero return aborts that statement with
// SQLITE_INTERRUPT. exchange lets the hook run at the first call only.
int blicken(void* daten)
{
    auto* blick = static_cast<Blick*>(daten);
    if (!std::exchange(blick->gerufen, true) && blick->haken && *blick->haken)
        (*blick->haken)();
    return blick->weichen() ? 1 : 0;
}

// Extended codes carry the primary code in their low byte: 517 & 0xff is 5, SQLITE_BUSY. Text that
// is no number gives -1, which equals no SQLite code.
int ergebniscode(const QSqlError& fehler)
{
    bool zahl = false;
    const int code = fehler.nativeErrorCode().toInt(&zahl);
    return zahl ? code & 0xff : -1;
}

} // namespace

// Starts as Gescheitert, so a worker that leaves early, as when the connection does not open,
// counts as failed without setting it.
struct Volltextpflege::Ausgang
{
    enum class Art { Erneuert, Ausgewichen, Belegt, Gescheitert };
    Art art = Art::Gescheitert;
    QString meldung;
};

Volltextpflege::Volltextpflege(const QString& datenbankpfad, QObject* parent)
    : QObject(parent)
    , m_pfad(datenbankpfad)
{
    connect(&m_waechter, &QFutureWatcher<void>::finished, this, &Volltextpflege::fertig);
}

// The flag comes first: without it the wait would last until the rebuild ended by itself.
Volltextpflege::~Volltextpflege()
{
    if (m_halt)
        m_halt->store(true);
    m_waechter.waitForFinished();
}

void Volltextpflege::erneuern(const QStringList& tabellen)
{
    for (const QString& t : tabellen) {
        if (!m_tabellen.contains(t))
            m_tabellen << t;
    }
    if (m_tabellen.isEmpty() || m_stand == Stand::Laeuft)
        return;
    // A new request gets the full number of tries again.
    m_belegt = 0;
    standSetzen(Stand::Wartet);
    versuchen();
}

// Going live only raises the flag; the worker notices it at its next look and rolls back. Leaving
// live tries at once instead of waiting for the timer, whose later call then finds the state
// changed and does nothing.
void Volltextpflege::ausgabeLive(bool live)
{
    m_live = live;
    if (live && m_halt)
        m_halt->store(true);
    if (!live)
        versuchen();
}

void Volltextpflege::versuchen()
{
    if (m_live || m_stand != Stand::Wartet || m_waechter.isRunning())
        return;
    // A fresh flag and result for each try: the old flag may still be set from the last stop, and
    // the worker holds its own references to both.
    m_halt = std::make_shared<std::atomic_bool>(false);
    m_ausgang = std::make_shared<Ausgang>();
    standSetzen(Stand::Laeuft);
    const QString pfad = m_pfad;
    const QStringList tabellen = m_tabellen;
    const std::function<void()> haken = m_haken;
    m_waechter.setFuture(QtConcurrent::run(
            Programmfaeden::pool(), [pfad, tabellen, haken, halt = m_halt, ausgang = m_ausgang] {
                using A = Ausgang::Art;
                // With no busy timeout a held lock is reported at once, and the try is repeated
                // later instead of blocking a pool thread.
                EigeneVerbindung v(pfad, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                sqlite3* handle = v.offen() ? Sqlitehandle::von(v.db()) : nullptr;
                if (!handle) {
                    ausgang->meldung = v.fehler.text();
                    return;
                }
                QSqlDatabase db = v.db();
                QSqlQuery q(db);
                // The rebuild's pages stay in memory until the commit: a page
                // written out before would take the lock that shuts the
                // operator's reads out for the rest of the transaction.
                q.exec(QStringLiteral("PRAGMA cache_spill = OFF"));
                // Taken before BEGIN, so that a wait caused from the moment the lock is taken
                // counts.
                Blick blick{halt.get(), Schreibvortritt::wartefaelle(), &haken};
                const auto weichen = [&](const QSqlError& fehler) {
                    const int code = ergebniscode(fehler);
                    // A lock or an interruption is a reason to try again; any other error is
                    // final.
                    const bool ausgewichen = blick.weichen() || code == SQLITE_INTERRUPT || code == SQLITE_BUSY
                                             || code == SQLITE_LOCKED;
                    ausgang->art = ausgewichen ? A::Ausgewichen : A::Gescheitert;
                    ausgang->meldung = fehler.text();
                };
                // Takes the write lock up front. If that fails no transaction is open and no
                // handler is set, so a plain return is enough.
                if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                    weichen(q.lastError());
                    return;
                }
                // The handler points to `blick` on this stack frame, so each way out below must
                // remove it before returning.
                sqlite3_progress_handler(handle, schritteJeBlick, &blicken, &blick);
                bool gebaut = true;
                for (const QString& t : tabellen) {
                    const QString name = Volltextpruefung::bezeichner(t);
                    // FTS5 takes commands as an insert into the column named like the table. All
                    // tables share one transaction: if one fails, none of the rebuilds is kept.
                    if (!q.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('rebuild')").arg(name))) {
                        weichen(q.lastError());
                        gebaut = false;
                        break;
                    }
                }
                q.finish();
                // The handler looks only every 1000 steps, so a request to stop may have come
                // after its last look; this is the last chance before readers are shut out.
                if (gebaut && blick.weichen()) {
                    ausgang->art = A::Ausgewichen;
                    gebaut = false;
                }
                if (gebaut) {
                    sqlite3_busy_timeout(handle, commitWartezeitMs);
                    if (!q.exec(QStringLiteral("COMMIT"))) {
                        const int code = ergebniscode(q.lastError());
                        // A busy commit is counted apart from giving way: the index was built in
                        // full, but a reader did not let go within 2000 ms.
                        ausgang->art = code == SQLITE_BUSY ? A::Belegt : A::Gescheitert;
                        ausgang->meldung = q.lastError().text();
                        gebaut = false;
                    }
                    sqlite3_busy_timeout(handle, 0);
                }
                if (!gebaut) {
                    // Removed first, since a stop flag that is still set could otherwise interrupt
                    // the ROLLBACK too.
                    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
                    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                    return;
                }
                // Checked again by FTS5 itself, on the catalogue as it is now;
                // the reads that waited for the commit need no way given.
                blick.wartefaelle = Schreibvortritt::wartefaelle();
                for (const QString& t : tabellen) {
                    QString meldung;
                    const Volltextpruefung::Urteil u = Volltextpruefung::pruefen(db, t, &meldung);
                    if (u == Volltextpruefung::Urteil::Heil)
                        continue;
                    if (u == Volltextpruefung::Urteil::Offen) {
                        // Rebuilt, yet unchecked: built and checked anew later.
                        ausgang->art = blick.weichen() ? A::Ausgewichen : A::Belegt;
                        ausgang->meldung = QStringLiteral("%1: %2").arg(t, meldung);
                    } else {
                        ausgang->art = A::Gescheitert;
                        ausgang->meldung = QStringLiteral("%1: %2").arg(t, meldung);
                    }
                    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
                    return;
                }
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
                ausgang->art = A::Erneuert;
            }));
}

// Runs on the object's thread. It reads the result without a lock, because the worker has ended by
// then.
void Volltextpflege::fertig()
{
    if (!m_ausgang || m_stand != Stand::Laeuft)
        return;
    const Ausgang ausgang = *m_ausgang;
    const QString tabellen = m_tabellen.join(QStringLiteral(", "));
    switch (ausgang.art) {
    case Ausgang::Art::Erneuert:
        Betriebsprotokoll::schreiben(
                m_pfad, kategorie,
                QStringLiteral("Volltextindex %1 neu aufgebaut; die Prüfung von FTS5 besteht er.").arg(tabellen));
        standSetzen(Stand::Erneuert);
        return;
    case Ausgang::Art::Belegt:
        // With a limit of 3, the first and second busy tries fall through to another wait and the
        // third ends as failed. Giving way does not raise the count, so it can repeat without
        // limit.
        if (++m_belegt >= hoechstBelegt)
            break;
        [[fallthrough]];
    case Ausgang::Art::Ausgewichen:
        standSetzen(Stand::Wartet);
        // Bound to this object, so the timer does not fire after its end. versuchen checks again
        // whether the output is live.
        QTimer::singleShot(m_wiederholungMs, this, &Volltextpflege::versuchen);
        return;
    case Ausgang::Art::Gescheitert:
        break;
    }
    Betriebsprotokoll::schreiben(m_pfad, kategorie,
                                 QStringLiteral("Volltextindex %1 konnte nicht neu aufgebaut werden: %2")
                                         .arg(tabellen, ausgang.meldung));
    standSetzen(Stand::Gescheitert);
}

// The new state is stored before the signal, so a slot that calls zeile() gets the new text;
// setting the same state again emits nothing.
void Volltextpflege::standSetzen(Stand stand)
{
    if (std::exchange(m_stand, stand) != stand)
        emit standGeaendert();
}

QString Volltextpflege::zeile() const
{
    // Tables appear by their part of the program: "vers_volltext" reads as "Bibeltexte".
    const QString teile = Tabellenbereich::namen(m_tabellen).join(QStringLiteral(", "));
    switch (m_stand) {
    case Stand::Ruhe:
        return {};
    case Stand::Wartet:
        return tr("Die Prüfung im Hintergrund hat einen beschädigten Suchindex gefunden (betroffen: %1). Lumenvia "
                  "baut ihn neu auf, sobald die Ausgabe nicht live ist; bis dahin kann die Suche Treffer auslassen.")
                .arg(teile);
    case Stand::Laeuft:
        return tr("Lumenvia baut den beschädigten Suchindex neu auf (betroffen: %1); bis dahin kann die Suche "
                  "Treffer auslassen.")
                .arg(teile);
    case Stand::Erneuert:
        return tr("Der beschädigte Suchindex ist neu aufgebaut (betroffen: %1): Die Suche findet wieder alle "
                  "Treffer.")
                .arg(teile);
    case Stand::Gescheitert:
        return tr("Der beschädigte Suchindex konnte nicht neu aufgebaut werden (betroffen: %1): Die Suche kann "
                  "Treffer auslassen. Ihre Daten sind davon nicht betroffen.")
                .arg(teile);
    }
    return {};
}
