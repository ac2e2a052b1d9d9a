#pragma once

#include "app/katalogoeffnung/katalogoeffnung.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

// What the operator reads about the catalogue's opening, in the interface
// language: the boxes, the question about a damaged or emptied catalogue
// and the status line, made from the facts the opening hands over. The
// opening itself decides and says nothing.
class Oeffnungsworte
{
    Q_DECLARE_TR_FUNCTIONS(Oeffnungsworte)

public:
    Oeffnungsworte() = delete;

    // One line for the whole run about what lay beside the catalogue (set
    // aside, another user's file replaced by a copy, applied by SQLite), or
    // empty.
    static QString statuszeile(const Rohkopie::Ergebnis& begleitdateien);

    // Why a side file is not the catalogue's own.
    static QString grund(Begleitdateien::Grund grund);
    // Why the backup folder cannot be used, with what to do; empty when it can.
    static QString ordnerProblem(const Startsicherung::Ordnerbefund& ordner);
    // The box when the start stops before the catalogue is opened.
    static QString anhalten(const Rohkopie::Anhalt& anhalt);
    // The box about side files set aside because SQLite's result of them
    // was worse than the catalogue alone; empty when there were none.
    static QString ohneStand(const Rohkopie::Ergebnis& begleitdateien);
    // The box when this start made no backup; empty when there is nothing
    // to tell.
    static QString ohneSicherung(const Startsicherung::Ausfall& ausfall);
    // The box about backups named after now (file names) in `ordner`;
    // empty when there are none.
    static QString zukunft(const QStringList& namen, const QString& ordner);

    // SQLite's finding in plain words of the interface (the English text
    // itself goes to the operations log only): `befund` is the quick
    // check's first line, or the driver's text of a failed opening of the
    // kind `art`.
    static QString befundInWorten(const QString& befund, Sqlitefehler::Art art = Sqlitefehler::Art::Beschaedigt);
    // What the copy built from the damaged catalogue holds, when not
    // everything up to this start, counted per kind in the operator's words
    // (songs, keywords, media …): how many lie in its lost-and-found
    // instead of where the operator sees them, how many came from which
    // backup, and where rows may be missing. Empty when it holds everything.
    // `geloescht` counts per table the rows in the lost-and-found that
    // only a backup still held (most likely deleted by the operator).
    static QString herkunft(const Rettungskopie::Ergebnis& rettung, const QHash<QString, qint64>& geloescht = {});
    // The same in a few lines for the top of the box: what the copy may
    // lack, what it holds beyond the damaged file and what lies in its
    // lost-and-found, counted per kind.
    static QString kurzbericht(const Rettungskopie::Ergebnis& rettung, const QHash<QString, qint64>& geloescht = {});
    // Why no copy could be built from the damaged catalogue; empty when one
    // was built or none was tried.
    static QString ohneKopie(const Rueckholung::OhneKopie& ohne);

    // The question about a damaged or emptied catalogue, and its buttons
    // ("Sicherung zurückholen", the checked backup's, going on with the
    // catalogue as it is, which is empty where it does not open, "Beenden").
    static QString frage(const Rueckholung::Angebot& angebot);
    // The question in two parts: the summary on top of the box (what is
    // wrong, what is offered, what it lacks and holds), and the details
    // that scroll beneath it.
    static QString zusammenfassung(const Rueckholung::Angebot& angebot);
    static QString einzelheiten(const Rueckholung::Angebot& angebot);
    // Whether the copy offered is this start's copy built from the damaged
    // catalogue and differs from it (rows missing, from backups, or in the
    // lost-and-found, also by the comparison after the full check): no
    // default button then takes it.
    static bool kopieWeichtAb(const Rueckholung::Angebot& angebot);
    static QString knopfZurueckholen();
    // The button that takes what `angebot` offers: a backup, the raw copy,
    // or the copy built at this start.
    static QString knopfZurueckholen(const Rueckholung::Angebot& angebot);
    // Opens the lost-and-found of the copy beside the box.
    static QString knopfFundbuero();
    static QString knopfGeprueftZurueckholen();
    static QString knopfWeiter(Rueckholung::Lage lage);
    static QString knopfBeenden();

    // The box after a failed restore of the catalogue at `datenbankpfad`:
    // what failed and where the catalogue is.
    static QString scheitern(const Rueckholung::Scheitern& scheitern, const QString& datenbankpfad);
    // The box when a restore cut short at the last run could not be brought
    // to a whole state: where the catalogue lies and how to put it back.
    // `grund`, the reason for the log, only decides whether the box says
    // that an interrupted restore failed; its words stay in the log.
    static QString fortsetzungGescheitert(const QString& datenbankpfad, const QString& grund,
                                          const QString& liegtJetzt);
};
