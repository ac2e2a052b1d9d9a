#pragma once

#include <QString>

class Database;
class QWidget;

// The questions about whole songbooks that several windows ask alike.

// Asks for the title of a new songbook and stores it, trimmed, as made by
// hand; a title that could not be stored is offered again (the write
// channel has told why). The new id; -1 when the operator cancelled or gave
// a blank title.
int neuesLiederbuchErfragen(QWidget* eltern, Database* datenbank);

// Exports one songbook: asks for the file (proposing a plain name made from
// the title), adds the extension when missing, writes the file and reports
// the outcome in a box.
void liederbuchExportierenFragen(QWidget* eltern, Database* datenbank, int liederbuchId, const QString& titel);

// The proposed file name: the title without folder parts, without the
// characters file systems refuse and not hidden, with the extension.
QString liederbuchExportDateiname(const QString& titel);
