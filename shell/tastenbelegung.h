#pragma once

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>

class Database;
class QKeyEvent;

// The assignable key actions of the operator interface: one constant table of
// actions with their default keys and areas, the operator's stored overrides
// (read on every use, never cached) and the conflict rules between areas.
//
// Stored key texts are the portable form of a key sequence in which "Ctrl",
// "Shift" and "Del" are written "Strg", "Umschalt" and "Entf".
namespace Tastenbelegung {

enum Bereich {
    Ueberall = 0,
    NurPlaylist = 1,
    NurBibliothek = 2,
    Textmodule = 3,
    NurGoldenerVers = 4,
    BearbeitbareModule = 5,
};

struct Aktion
{
    QString id;
    QString standardTastenkombination;
    Bereich bereich = Ueberall;
    bool fest = false;
    bool vorsicht = false;
};

const QList<Aktion>& alleAktionen();
const Aktion* finde(const QString& id);

QString anzeigename(const QString& id);
QString bereichsname(Bereich bereich);
QString vorsichtsgrund(const QString& id);

QKeySequence ausSchema(const QString& text);
QString fuerSchema(const QKeySequence& tastenfolge);
// The key as the operator reads it, in the interface's language ("Strg+Q"
// in German, "Ctrl+Q" in English); never stored.
QString fuerAnzeige(const QKeySequence& tastenfolge);

// The key the action has now: the stored override, else its default; fixed
// actions and a null database always give the default.
QKeySequence sequenz(Database* datenbank, const QString& id);

// Whether a key press is the action's key; keypad keys count like the same
// key of the main block.
bool passt(Database* datenbank, const QString& id, const QKeyEvent* ereignis);

// The presenter remote of the text tabs: 1 for a forward key, -1 for a back
// key, 0 for neither, by the operator's setting read now ("bild" the page
// keys, "pfeile" the arrows, "aus" none, anything else both); modifiers do
// not count.
int presenterRichtung(Database* datenbank, int taste);

// Ids of the other actions that would share `neueTaste` in an overlapping
// area, taking `ausstehend` (action id -> stored key text not saved yet)
// before the database.
QList<QString> konflikte(Database* datenbank, const QString& id, const QKeySequence& neueTaste,
                         const QMap<QString, QString>& ausstehend);

} // namespace Tastenbelegung
