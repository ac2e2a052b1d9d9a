#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPalette>
#include <QString>
#include <QStringList>

// Item data role in which a list, table or tree item keeps the skin colour key
// of its text colour, so that the item can be re-coloured after a skin change.
constexpr int SKINFARBE_ROLLE = Qt::UserRole + 900;

// One user-interface skin as read from its JSON resource. A default-constructed
// record (empty id) is the failure value of every loading operation.
struct Skin
{
    QString id;
    QString name;
    QString beschreibung;
    QString reiterStil;
    bool dunkel = false;
    bool aktionVerlauf = false;
    QMap<QString, QString> farben;
    // (action key, (colour at rest, colour under the mouse)), in the order the
    // JSON reader yields the members (ascending by key).
    QList<QPair<QString, QPair<QString, QString>>> aktionen;
    QMap<QString, QString> form;
    QString zusatzQss;

    // The single colour of a colour key: gradients give their first stop, rgba
    // values their colour without alpha; anything without a colour #808080.
    QColor farbe(const QString& schluessel) const;
    // The first colour of an action key as stored; empty when there is none.
    QString aktionsfarbe(const QString& schluessel) const;
};

// One entry of the contrast audit.
struct KontrastPaar
{
    QString beschreibung;
    QString farbpaar;
    double kontrast = 0.0;
    double mindestkontrast = 0.0;
};

// The built-in skins, the one process-wide active skin, and everything that
// turns a skin into what Qt paints with. Static functions only; GUI thread.
class SkinManager
{
public:
    SkinManager() = delete;

    // --- definitions and loading (skin.cpp)
    static QStringList verfuegbareIds();
    static QString gueltigeId(const QString& id);
    // Reads, parses and validates ":/skins/<id>.json" on every call; the empty
    // Skin with the reason in `fehler` on failure.
    static Skin laden(const QString& id, QString* fehler = nullptr);
    // Activates `id` (an unknown id silently means "hell"); false leaves the
    // active skin unchanged.
    static bool setzen(const QString& id, QString* fehler = nullptr);
    // The active skin; "hell" is loaded on first use when nothing was set.
    static const Skin& aktiv();
    static QString anzeigename(const Skin& skin);
    static QString anzeigebeschreibung(const Skin& skin);

    // --- colour helpers (skin.cpp)
    static QString ersteFarbe(const QString& wert);
    static QString abdunkeln(const QString& farbe, double anteil);
    static double kontrast(const QColor& a, const QColor& b);

    // --- contrast audit (skinkontrast.cpp)
    static QStringList deckendeFarben(const QString& wert, const QString& unterlage);
    static QList<KontrastPaar> kontrastPruefen(const Skin& skin);

    // --- style sheet and symbols (skinstylesheet.cpp, skinsymbole.cpp)
    // The folder for the symbol files below `basis` (the system's temporary
    // folder when empty): "lumenvia_skin" when it is, or can be made, private
    // to this user, otherwise the per-user name "lumenvia_skin-<uid>" beside
    // it; empty text when neither can be used. Creates the folder.
    static QString symbolOrdner(const QString& basis = QString());
    // The filled application style sheet; writes the symbol files into
    // `symbolOrdner` when their content differs. Empty text with the reason in
    // `fehler` on failure.
    static QString stylesheet(const Skin& skin, const QString& symbolOrdner, QString* fehler = nullptr);

    // --- palette (skinpalette.cpp)
    static QPalette palette(const Skin& skin);
};
