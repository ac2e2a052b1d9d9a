/*
 * Answers which key an action has, what it is called, whether a key press is meant for it and
 * which actions would collide on one key. All of this starts from one constant table, searched by
 * id, whose default keys the database may override. Key texts become a QKeySequence through
 * ausSchema(), and matching and conflict tests compare those sequences, not texts. sequenz()
 * chooses between override and default at each call, and passt() and konflikte() build on it. The
 * presenter keys lie outside the table and follow a setting of their own.
 */
#include "shell/tastenbelegung.h"

#include "database/database.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>

namespace Tastenbelegung {

namespace {

// The caption is kept as untranslated source text, because the table is built once while
// uebersetzt() looks the text up at each call.
struct Eintrag
{
    Aktion aktion;
    const char* name;
};

// The one table: row order is the settings window's order and the order of
// conflict results.
const QList<Eintrag>& tabelle()
{
    // Each row gives id, default key, area, fest and vorsicht, then the caption. Default keys use
    // the stored spelling, so "Strg" and "Entf" but "Up" and "Space". QT_TRANSLATE_NOOP only marks
    // a caption for the translation tools; its context has to equal the one uebersetzt() passes,
    // or the translation is not found.
    static const QList<Eintrag> liste = {
        {{QStringLiteral("playlist_hinzufuegen"), QStringLiteral("F4"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Zur Playlist hinzufügen")},
        {{QStringLiteral("live_anzeigen"), QStringLiteral("F5"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Live anzeigen (Vollbild)")},
        {{QStringLiteral("stop"), QStringLiteral("F6"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Bild leeren")},
        {{QStringLiteral("luvo"), QStringLiteral("F7"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "LUVO (Anzeige aktivieren)")},
        {{QStringLiteral("unluvo"), QStringLiteral("F8"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "UNLUVO (Anzeige freigeben)")},
        {{QStringLiteral("screen_export"), QStringLiteral("F9"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Screen-Export")},
        {{QStringLiteral("bauchbinde"), QStringLiteral("F10"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Bauchbinde ein-/ausblenden")},
        {{QStringLiteral("black_screen"), QStringLiteral("B"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Black Screen")},
        {{QStringLiteral("notfall_anzeigen"), QStringLiteral("Strg+Alt+N"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Notfallinhalt")},
        {{QStringLiteral("sanft_ausblenden"), QStringLiteral("Strg+Alt+A"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Sanft ausblenden")},
        {{QStringLiteral("wiedergabe_beenden"), QStringLiteral("Strg+Alt+S"), Ueberall, false, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Wiedergabe beenden")},
        {{QStringLiteral("anzeige_unterbrechen"), QStringLiteral("Esc"), Ueberall, true, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Bild leeren (Notausgang)")},
        {{QStringLiteral("beenden"), QStringLiteral("Strg+Q"), Ueberall, true, false},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Anwendung beenden")},
        {{QStringLiteral("eintrag_bearbeiten"), QStringLiteral("F2"), BearbeitbareModule, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Bearbeiten / Umbenennen")},
        {{QStringLiteral("alles_markieren"), QStringLiteral("Strg+A"), NurBibliothek, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Alle Einträge markieren")},
        {{QStringLiteral("eintrag_entfernen"), QStringLiteral("Entf"), NurPlaylist, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Eintrag entfernen")},
        {{QStringLiteral("eintrag_hoch"), QStringLiteral("Umschalt+Up"), NurPlaylist, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Eintrag nach oben")},
        {{QStringLiteral("eintrag_runter"), QStringLiteral("Umschalt+Down"), NurPlaylist, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Eintrag nach unten")},
        {{QStringLiteral("eintrag_anfang"), QStringLiteral("Strg+Up"), NurPlaylist, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Eintrag an den Anfang")},
        {{QStringLiteral("eintrag_ende"), QStringLiteral("Strg+Down"), NurPlaylist, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Eintrag ans Ende")},
        {{QStringLiteral("abschnitt_vor"), QStringLiteral("Right"), Textmodule, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Nächster Abschnitt")},
        {{QStringLiteral("abschnitt_zurueck"), QStringLiteral("Left"), Textmodule, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Vorheriger Abschnitt")},
        {{QStringLiteral("gv_weiter"), QStringLiteral("Space"), NurGoldenerVers, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Weiter")},
        {{QStringLiteral("gv_zurueck"), QStringLiteral("Backspace"), NurGoldenerVers, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Zurück")},
        {{QStringLiteral("gv_anfang"), QStringLiteral("Home"), NurGoldenerVers, false, true},
         QT_TRANSLATE_NOOP("Tastenbelegung", "Zurück zum Anfang")},
    };
    return liste;
}

const Eintrag* eintragFinden(const QString& id)
{
    for (const Eintrag& e : tabelle()) {
        if (e.aktion.id == id)
            return &e;
    }
    return nullptr;
}

QString uebersetzt(const char* text)
{
    return QCoreApplication::translate("Tastenbelegung", text);
}

// konflikte() reports a shared key only where this is true. Textmodule takes in Goldener Vers (see
// bereichsname()), so it meets NurGoldenerVers in either order of the arguments.
bool bereicheUeberlappen(Bereich a, Bereich b)
{
    if (a == Ueberall || b == Ueberall || a == b)
        return true;
    return (a == Textmodule && b == NurGoldenerVers) || (a == NurGoldenerVers && b == Textmodule);
}

} // namespace

const QList<Aktion>& alleAktionen()
{
    // Copied from the table once, on the first call and in table order; the list never changes
    // afterwards, so pointers from finde() remain valid.
    static const QList<Aktion> liste = [] {
        QList<Aktion> aktionen;
        for (const Eintrag& e : tabelle())
            aktionen << e.aktion;
        return aktionen;
    }();
    return liste;
}

const Aktion* finde(const QString& id)
{
    for (const Aktion& a : alleAktionen()) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

QString anzeigename(const QString& id)
{
    const Eintrag* e = eintragFinden(id);
    return e ? uebersetzt(e->name) : id;
}

QString bereichsname(Bereich bereich)
{
    // There is no default label, so a compiler that checks enum switches can report a new area
    // without a name; a value outside the enumerators ends at the empty string.
    switch (bereich) {
    case Ueberall: return QCoreApplication::translate("Tastenbelegung", "Überall in der Steuerzentrale");
    case NurPlaylist: return QCoreApplication::translate("Tastenbelegung", "Nur in der Playlist");
    case NurBibliothek: return QCoreApplication::translate("Tastenbelegung", "Nur in der Bibliothek");
    case Textmodule: return QCoreApplication::translate("Tastenbelegung", "Bibeltext, Liederbuch, Goldener Vers");
    case NurGoldenerVers: return QCoreApplication::translate("Tastenbelegung", "Nur Goldener Vers");
    case BearbeitbareModule:
        return QCoreApplication::translate("Tastenbelegung", "In allen Modulen mit bearbeitbaren Einträgen");
    }
    return QString();
}

QString vorsichtsgrund(const QString& id)
{
    const Aktion* a = finde(id);
    if (!a || !a->vorsicht)
        return QString();
    // eintrag_entfernen needs the test by id: it shares the area NurPlaylist with moving keys such
    // as Umschalt+Up, which get the second text, while Entf belongs with F2 and Strg+A in the
    // first.
    if (a->bereich == BearbeitbareModule || a->bereich == NurBibliothek
        || a->id == QLatin1String("eintrag_entfernen"))
        return QCoreApplication::translate("Tastenbelegung",
                                           "Diese Taste hat unter Windows überall dieselbe Bedeutung. Wer sie "
                                           "umbelegt, muss sie sich für dieses Programm neu merken.");
    return QCoreApplication::translate("Tastenbelegung",
                                       "Diese Taste bewegt sich innerhalb der Liste. Wird sie umbelegt, fehlt sie "
                                       "dort - das Blättern mit der Tastatur ändert sich mit.");
}

// Puts Qt's portable names back before parsing, as fromString() with PortableText knows "Ctrl",
// not "Strg": "Umschalt+Up" becomes "Shift+Up". An empty text gives an empty sequence, which
// stands for no key.
QKeySequence ausSchema(const QString& text)
{
    QString portabel = text;
    portabel.replace(QLatin1String("Strg"), QLatin1String("Ctrl"));
    portabel.replace(QLatin1String("Umschalt"), QLatin1String("Shift"));
    portabel.replace(QLatin1String("Entf"), QLatin1String("Del"));
    return QKeySequence::fromString(portabel, QKeySequence::PortableText);
}

QString fuerSchema(const QKeySequence& tastenfolge)
{
    QString text = tastenfolge.toString(QKeySequence::PortableText);
    text.replace(QLatin1String("Ctrl"), QLatin1String("Strg"));
    text.replace(QLatin1String("Shift"), QLatin1String("Umschalt"));
    text.replace(QLatin1String("Del"), QLatin1String("Entf"));
    return text;
}

QString fuerAnzeige(const QKeySequence& tastenfolge)
{
    // Whole key names only: "Del" is a key, not a part of another name.
    static const QRegularExpression namen(QStringLiteral("\\b(Ctrl|Shift|Del)\\b"));
    const QString portabel = tastenfolge.toString(QKeySequence::PortableText);
    QString text;
    qsizetype bis = 0;
    // `bis` marks the end of the last name replaced. For "Ctrl+Shift+Q" the matches cover 0 to 4
    // and 5 to 10, giving "Strg", the "+" between them and "Umschalt"; the return line adds "+Q".
    // Searching the untouched portable text keeps a translated word from being matched again.
    for (const QRegularExpressionMatch& treffer : namen.globalMatch(portabel)) {
        text += portabel.mid(bis, treffer.capturedStart() - bis);
        const QStringView name = treffer.capturedView(1);
        if (name == u"Ctrl")
            text += QCoreApplication::translate("Tastenbelegung", "Strg");
        else if (name == u"Shift")
            text += QCoreApplication::translate("Tastenbelegung", "Umschalt");
        else
            text += QCoreApplication::translate("Tastenbelegung", "Entf");
        bis = treffer.capturedEnd();
    }
    return text + portabel.mid(bis);
}

QKeySequence sequenz(Database* datenbank, const QString& id)
{
    const Aktion* a = finde(id);
    if (!a)
        return QKeySequence();
    if (a->fest || !datenbank)
        return ausSchema(a->standardTastenkombination);
    const QString gespeichert = datenbank->shortcutBelegungAbrufen(id);
    // An empty stored text means no override: playlist_hinzufuegen is then back at F4.
    return ausSchema(gespeichert.isEmpty() ? a->standardTastenkombination : gespeichert);
}

bool passt(Database* datenbank, const QString& id, const QKeyEvent* ereignis)
{
    if (!ereignis)
        return false;
    const QKeySequence soll = sequenz(datenbank, id);
    // An event can carry key code 0 without modifiers, which would equal an empty sequence; an
    // action without a key must match no press.
    if (soll.isEmpty())
        return false;
    // The default keys carry no keypad flag, so with it left in, Entf on the keypad would not
    // equal "Entf". The other modifiers count: Shift+B is not B. A sequence of several key strokes
    // never matches, as one event holds one combination.
    const QKeyCombination gedrueckt(ereignis->modifiers() & ~Qt::KeypadModifier,
                                    static_cast<Qt::Key>(ereignis->key()));
    return QKeySequence(gedrueckt) == soll;
}

QList<QString> konflikte(Database* datenbank, const QString& id, const QKeySequence& neueTaste,
                         const QMap<QString, QString>& ausstehend)
{
    QList<QString> ergebnis;
    if (neueTaste.isEmpty())
        return ergebnis;
    const Aktion* eigene = finde(id);
    if (!eigene)
        return ergebnis;

    // Results come in table order and can include fixed actions such as beenden. With default
    // keys, Space for abschnitt_vor reports gv_weiter, as their areas overlap; for alles_markieren
    // it reports nothing.
    for (const Aktion& andere : alleAktionen()) {
        if (andere.id == id || !bereicheUeberlappen(eigene->bereich, andere.bereich))
            continue;
        // An unsaved change hides the database's key: with live_anzeigen moved to F11 in
        // `ausstehend`, F5 is already free for another action.
        const auto offen = ausstehend.constFind(andere.id);
        const QKeySequence taste =
            offen != ausstehend.constEnd() ? ausSchema(offen.value()) : sequenz(datenbank, andere.id);
        if (!taste.isEmpty() && taste == neueTaste)
            ergebnis << andere.id;
    }
    return ergebnis;
}

int presenterRichtung(Database* datenbank, int taste)
{
    // At most one of the two becomes non-zero, as a key is either a page key or an arrow.
    int bild = 0, pfeile = 0;
    if (taste == Qt::Key_PageDown)
        bild = 1;
    else if (taste == Qt::Key_PageUp)
        bild = -1;
    else if (taste == Qt::Key_Right || taste == Qt::Key_Down)
        pfeile = 1;
    else if (taste == Qt::Key_Left || taste == Qt::Key_Up)
        pfeile = -1;
    // Leaves before the setting is read, so ordinary typing costs no database call here.
    if (bild == 0 && pfeile == 0)
        return 0;
    const QString art = datenbank ? datenbank->einstellungPresenterTasten() : QString();
    if (art == QLatin1String("aus"))
        return 0;
    if (art == QLatin1String("bild"))
        return bild;
    if (art == QLatin1String("pfeile"))
        return pfeile;
    // Any other setting, also the empty one used for a null database, takes both groups. The sum
    // is whichever value is set, so Key_Up gives 0 + -1 = -1.
    return bild + pfeile;
}

} // namespace Tastenbelegung
