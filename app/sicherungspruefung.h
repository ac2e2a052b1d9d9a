#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>

// SQLite's full check of the backups ("PRAGMA integrity_check" and
// "PRAGMA foreign_key_check"). The quick check at the start passes a page
// that lies in the wrong place or holds an older state of itself; only the
// full check, which compares every table with its indexes and every
// reference with its row, sees it. It reads every page and so takes seconds
// for a large catalogue: it runs on the backup file, which nobody writes,
// off the GUI thread and after the control window is up, and never holds
// the catalogue itself locked.
//
// A backup's verdict is kept in the hidden file ".vollbefunde" of the
// backup folder, matched by what the file holds: its size, its header
// (SQLite's change counter and page count) and a hash of the whole file,
// taken when it was judged. A data folder copied to another disk, a change
// of rights or a link made and removed keep the verdict; a backup whose
// bytes changed is unchecked again. The file's times only spare reading it
// whole while they are unchanged.
class Sicherungspruefung : public QObject
{
    Q_OBJECT

public:
    enum class Urteil {
        Ungeprueft, // no verdict yet (or the file changed since)
        Heil,       // both checks found nothing
        Fehlerhaft  // SQLite reported something
    };

    struct Befund
    {
        Urteil urteil = Urteil::Ungeprueft;
        QStringList meldungen; // SQLite's own lines, at most a few dozen
        QStringList tabellen;  // the tables SQLite's lines name (directly, by an index or a tree)
        QStringList indexe;    // the indexes they name
    };

    explicit Sicherungspruefung(const QString& datenordner, QObject* parent = nullptr);
    // A check still running is stopped (SQLite is interrupted) and waited
    // for; its backup stays unchecked for the next start.
    ~Sicherungspruefung() override;

    // Checks, newest first, every backup of the folder that has no verdict
    // yet, on a worker thread. `geprueft` follows on this object's thread as
    // soon as the newest backup is judged, before the older ones are. The
    // worker prunes the backups (`Startsicherung`) first with the quick
    // checks the start left to it, then after each new verdict: the
    // start's pruning before the window reads no backup and keeps every
    // one that may be the last sound one while it is unchecked.
    void starten();
    bool laeuft() const;

    // What `geprueft` sent, kept for a receiver that exists only later (the
    // check may end while the start still waits on a box, before the
    // window is built); empty before.
    struct Ergebnis
    {
        QString sicherung;
        Befund befund;
    };
    std::optional<Ergebnis> ergebnis() const;

    // The kept verdict of the backup at `pfad`, or else its judgement now
    // (read whole, both checks), noted for later starts. Unchecked when it
    // cannot be read or checked just now, changed meanwhile, or
    // `abbrechen` was set.
    static Befund beurteilen(const QString& pfad, const std::atomic_bool* abbrechen = nullptr);

    // Runs both checks on the catalogue file at `pfad`, read-only, now.
    // `abbrechen` set while it runs stops it; the result is then unchecked.
    static Befund pruefen(const QString& pfad, const std::atomic_bool* abbrechen = nullptr);
    // How many checks `pruefen` has begun in this process: the start's
    // tests see by it that none runs before the window.
    static int pruefungenBisher();

    // The kept verdict of the backup at `pfad` (unchecked when there is none
    // for the file as it is now), and keeping one (the file is read whole
    // for its key).
    static Befund befund(const QString& pfad);
    static Urteil urteil(const QString& pfad) { return befund(pfad).urteil; }
    static void vermerken(const QString& pfad, const Befund& befund);

    // The newest backup of `datenordner` that passed the full check, or
    // empty; `ausser` is never named.
    static QString neuesteVollHeile(const QString& datenordner, const QString& ausser = QString());

    // The operator chose to have the catalogue rescued at the next start
    // because the full check of its backup found `befund`; the start reads
    // and clears the note (hidden file ".vollrettung" of the backup folder).
    static void rettungVormerken(const QString& datenordner, const Befund& befund);
    static Befund vorgemerkteRettung(const QString& datenordner);
    static void rettungErledigt(const QString& datenordner);

    // The full-text tables `befund` names when it names nothing else: only
    // FTS5's own check found damage, in data derived from the user's rows
    // and rebuilt from them (Volltextpflege); empty when SQLite's checks
    // found anything.
    static QStringList nurVolltexte(const Befund& befund);

    // The finding in one line for the operations log and the start's box.
    static QString befundZeile(const Befund& befund);

signals:
    // The newest backup and its verdict: the state of the catalogue at
    // this start. Not sent when there is no backup, when it could not be
    // judged or the run was stopped.
    void geprueft(const QString& sicherung, const Sicherungspruefung::Befund& befund);

private:
    QString m_datenordner;
    std::optional<Ergebnis> m_ergebnis;
    std::shared_ptr<std::atomic_bool> m_abbrechen;
    // A thread of its own at low priority: the check never waits behind
    // other work of the program's pool, and the start and the output go
    // first. Declared before the watcher, which is waited for first.
    QThreadPool m_faden;
    QFutureWatcher<void> m_waechter;
};

Q_DECLARE_METATYPE(Sicherungspruefung::Befund)
