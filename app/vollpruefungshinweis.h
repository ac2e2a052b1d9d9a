#pragma once

#include "app/sicherungspruefung.h"

#include <QCoreApplication>
#include <QString>

class QMainWindow;
class QWidget;
class Volltextpflege;

// What the operator is told when SQLite's full check of this start's backup
// found the catalogue wrong in a way the quick check at the start passes.
// The check ends seconds after the window is up, often while the service
// runs: the finding never takes the operator's keys. It is a note in the
// window's status bar with a button; the operator opens the details when
// the service allows, and there may end now and have the catalogue rescued
// at the next start, where the catalogue is closed and can be replaced.
// The words name what is affected in the operator's terms (the parts of the
// program whose data it is), never tables, indexes or files; SQLite's own
// lines go to the operations log.
class Vollpruefungshinweis
{
    Q_DECLARE_TR_FUNCTIONS(Vollpruefungshinweis)

public:
    Vollpruefungshinweis() = delete;

    // The parts of the program whose data SQLite's finding concerns, joined
    // for a sentence ("Schlagwörter, Playlists"); empty when it names none.
    static QString betroffen(const Sicherungspruefung::Befund& befund);

    // The status note's line.
    static QString zeile(const Sicherungspruefung::Befund& befund);

    // The details the operator opens; `geprueft` is the newest backup that
    // passed the full check, or empty.
    static QString text(const Sicherungspruefung::Befund& befund, const QString& geprueft);

    // After a run of the full check: notes a failed verdict in the
    // operations log beside `datenbankpfad` and, for a failed one, puts the
    // note into the status bar of `fenster` (nothing takes the focus). Asked
    // from the details to rescue, it notes that for the next start and
    // closes `fenster`. A finding only in full-text indexes, derived data,
    // is no note of damage: `pflege` rebuilds them, and the status bar
    // follows what it does.
    static void melden(QMainWindow* fenster, const QString& datenordner, const QString& datenbankpfad,
                       const QString& sicherung, const Sicherungspruefung::Befund& befund,
                       Volltextpflege* pflege = nullptr);

    // The status bar's line for what `pflege` does; it stays for the run.
    static void volltextMelden(QMainWindow* fenster, Volltextpflege* pflege);

    // Opens the details over `fenster`, not modal: the window keeps its keys.
    static QWidget* einzelheitenZeigen(QMainWindow* fenster, const QString& datenordner,
                                       const Sicherungspruefung::Befund& befund, const QString& geprueft);
};
