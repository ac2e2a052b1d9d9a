#pragma once

#include "app/sicherungspruefung.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// What the operator is told when SQLite's full check of this start's backup
// found the catalogue wrong in a way the quick check at the start passes:
// what SQLite named, the newest backup that passed the full check, and the
// offer to end now and have the catalogue rescued at the next start, where
// the catalogue is closed and can be replaced.
class Vollpruefungshinweis
{
    Q_DECLARE_TR_FUNCTIONS(Vollpruefungshinweis)

public:
    Vollpruefungshinweis() = delete;

    // The box text for the backup `sicherung` with its finding `befund`;
    // `geprueft` is the newest backup that passed the full check, or empty.
    static QString text(const QString& sicherung, const Sicherungspruefung::Befund& befund, const QString& geprueft);

    // What SQLite named, in the operator's words ("Tabelle „x“ (Bereich)", "Index „y“").
    static QString genannt(const Sicherungspruefung::Befund& befund);

    // After a run of the full check: notes a failed verdict in the operations
    // log beside `datenbankpfad` and, for a failed one, shows the box over
    // `fenster` (not blocking the event loop: the output goes on). Asked to
    // rescue, it notes that for the next start and closes `fenster`.
    static void melden(QWidget* fenster, const QString& datenordner, const QString& datenbankpfad,
                       const QString& sicherung, const Sicherungspruefung::Befund& befund);
};
