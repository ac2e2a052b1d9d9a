/*
 * Builds one playlist entry of a chosen kind in a test's database and tells which tab and list
 * belong to that kind. The string key from arten() ties everything together: anlegen() picks the
 * maker by it, while reiter() and liste() turn the same key into object names. The makers first
 * store the content, then a MediaObject that points to it by id, and return both in an Inhalt. No
 * state is kept between calls, so each call inserts new rows, and the caller has to hold on to the
 * Inhalt.
 */
#pragma once

// The kinds of playlist entry an evening holds, each made the way its module
// stores it: a picture of the library, a Bible verse, a song section, an
// appointment, an announcement and a memory verse. Each maker returns the media object's id
// (or -1) and notes what it made, so that a test can take the content away
// again.

#include "database/database.h"
#include "database/goldenerverseinstellungen.h"
#include "database/kalenderereignisinfo.h"
#include "database/liedinfo.h"
#include "database/transaktion.h"
#include "media/mediaimporter.h"
#include "media/mediaobject.h"

#include <QColor>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

namespace Eintragsarten {

// What a maker made besides the media object.
struct Inhalt
{
    // An id stays -1 where the maker has not set it; a maker that gives up early returns a fresh
    // Inhalt, so medienobjekt is the field to test.
    int medienobjekt = -1;
    int werk = -1;        // Bible translation
    int lied = -1;        // song
    int termin = -1;      // appointment
    int vermeldung = -1;  // announcement
    QString datei;        // picture
};

// The keys are matched by exact text in anlegen(), reiter() and liste(). A new key needs a branch
// in all three, or it is treated as an announcement.
inline const QStringList& arten()
{
    static const QStringList liste = {QStringLiteral("bild"), QStringLiteral("bibel"), QStringLiteral("lied"),
                                      QStringLiteral("termin"), QStringLiteral("vermeldung"),
                                      QStringLiteral("goldenervers")};
    return liste;
}

// Returns the full path, or an empty string when saving fails. The image format follows the suffix
// of `name`, and an existing file of that name is overwritten.
inline QString bildSchreiben(const QString& ordner, const QString& name, const QColor& farbe)
{
    const QString pfad = QDir(ordner).filePath(name);
    QImage bild(320, 180, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it has to be filled before it is saved.
    bild.fill(farbe);
    return bild.save(pfad) ? pfad : QString();
}

inline Inhalt bild(MediaImporter& importer, const QString& ordner, const QString& name, const QColor& farbe)
{
    Inhalt i;
    i.datei = bildSchreiben(ordner, name, farbe);
    // An empty path means nothing was written, so the importer is not called and the id stays -1.
    i.medienobjekt = i.datei.isEmpty() ? -1 : importer.importiereDatei(i.datei);
    return i;
}

inline Inhalt bibel(Database& db)
{
    Inhalt i;
    {
        // Translation, book, chapter and 17 verses, 20 inserts in all, share one transaction. The
        // inner block ends it before the abbreviation and the selection are written; a failed
        // verse leaves without commit().
        Transaktion tx(db);
        i.werk = db.bibeltextWerkEinfuegen(QStringLiteral("Prüfbibel"), QStringLiteral("de"),
                                           QStringLiteral("/pruef.xml"), QString());
        const int buch = db.buchEinfuegen(i.werk, 43, QStringLiteral("Johannes"), 1);
        const int kapitel = db.kapitelEinfuegen(buch, 3);
        for (int v = 1; v <= 17; ++v) {
            if (db.versEinfuegen(kapitel, v, QStringLiteral("Vers %1").arg(v)) < 0)
                return {};
        }
        tx.commit();
    }
    if (!db.bibeltextWerkKuerzelSetzen(i.werk, QStringLiteral("PB")))
        return {};
    const int auswahl = db.versauswahlErstellen(0);
    // Book 43, chapter 3, verse 16 has to match the numbers inserted above; verse 16 lies within
    // the loop's 1 to 17.
    if (!db.versauswahlKoordinateHinzufuegen(auswahl, VersKoordinate{43, 3, 16}, 0)
        || !db.versauswahlWerkHinzufuegen(auswahl, i.werk, 0))
        return {};
    MediaObject obj;
    obj.medientyp = Medientyp::Bibeltext;
    // Written by hand, not derived: it has to be changed together with the abbreviation and the
    // coordinate.
    obj.titel = QStringLiteral("PB, Johannes 3,16");
    obj.versauswahlId = auswahl;
    i.medienobjekt = db.medienobjektEinfuegen(obj);
    return i;
}

inline Inhalt lied(Database& db)
{
    Inhalt i;
    const int buch = db.liederbuchErstellen(QStringLiteral("Prüfbuch"), QString(), QString(), true);
    LiedInfo info;
    info.titel = QStringLiteral("Prüflied");
    i.lied = db.liedErstellen(buch, info);
    // The text holds two sections parted by a blank line, each with its heading on the first line.
    // They must be stored before the ids are loaded below, because first() needs a non-empty list.
    if (i.lied < 0 || !db.liedAbschnitteErsetzen(i.lied, QStringLiteral("Vers 1\nErste Zeile\n\nVers 2\nZweite Zeile")))
        return {};
    const int auswahl = db.liedauswahlErstellen(0);
    if (!db.liedauswahlAbschnittHinzufuegen(auswahl, db.liedAbschnittIdsLaden(i.lied).first(), 0))
        return {};
    MediaObject obj;
    obj.medientyp = Medientyp::Liedtext;
    obj.titel = QStringLiteral("Prüflied \u2013 Vers 1");
    obj.liedauswahlId = auswahl;
    i.medienobjekt = db.medienobjektEinfuegen(obj);
    return i;
}

inline Inhalt termin(Database& db)
{
    Inhalt i;
    // Dates count from today, so the appointments lie ahead whenever the test runs: tag 1 is
    // tomorrow from 10:00 to 11:00, tag 2 the day after. Only the first is linked to the media
    // object.
    for (int tag = 1; tag <= 2; ++tag) {
        KalenderEreignisInfo e;
        e.titel = QStringLiteral("Termin %1").arg(tag);
        e.startZeitpunkt = QDateTime(QDate::currentDate().addDays(tag), QTime(10, 0));
        e.endeZeitpunkt = e.startZeitpunkt.addSecs(3600);
        const int id = db.kalenderereignisErstellen(e);
        if (tag == 1)
            i.termin = id;
    }
    MediaObject obj;
    obj.medientyp = Medientyp::Kalenderereignis;
    obj.titel = QStringLiteral("Termin 1");
    obj.kalenderereignisId = i.termin;
    i.medienobjekt = db.medienobjektEinfuegen(obj);
    return i;
}

inline Inhalt vermeldung(Database& db)
{
    Inhalt i;
    i.vermeldung = db.vermeldungErstellen(QStringLiteral("Kirchenkaffee"), QStringLiteral("Nach dem Gottesdienst"));
    // A second announcement that no media object points to; if it cannot be stored, the maker
    // gives up before making one.
    if (db.vermeldungErstellen(QStringLiteral("Chorprobe"), QStringLiteral("Donnerstag")) < 0)
        return {};
    MediaObject obj;
    obj.medientyp = Medientyp::Vermeldung;
    obj.titel = QStringLiteral("Kirchenkaffee");
    obj.vermeldungId = i.vermeldung;
    i.medienobjekt = db.medienobjektEinfuegen(obj);
    return i;
}

// A Bible verse the memory-verse tab learns with the congregation: the
// playlist hands it to the tab, which puts it on the projector.
inline Inhalt goldenerVers(Database& db)
{
    Inhalt i = bibel(db);
    if (i.medienobjekt < 0)
        return {};
    // Inhalt does not carry the verse selection's id, so the media object is loaded again to get
    // it. The entry stays a Bible text; only the mark on its selection sets it apart from bibel().
    if (!db.goldenerVersMarkieren(db.medienobjektLaden(i.medienobjekt).versauswahlId, GoldenerVersEinstellungen{}))
        return {};
    return i;
}

inline Inhalt anlegen(const QString& art, Database& db, MediaImporter& importer, const QString& ordner)
{
    // Only this kind uses the importer and the folder. The file name is fixed, so a second call
    // with the same folder overwrites the first picture.
    if (art == QLatin1String("bild"))
        return bild(importer, ordner, QStringLiteral("rot.png"), Qt::red);
    if (art == QLatin1String("bibel"))
        return bibel(db);
    if (art == QLatin1String("lied"))
        return lied(db);
    if (art == QLatin1String("termin"))
        return termin(db);
    if (art == QLatin1String("goldenervers"))
        return goldenerVers(db);
    // Reached by "vermeldung" and by any unknown key; reiter() and liste() fall back to the same
    // kind.
    return vermeldung(db);
}

// The module tab that shows the kind, by its object name.
inline QString reiter(const QString& art)
{
    if (art == QLatin1String("bild"))
        return QStringLiteral("bibliothek");
    if (art == QLatin1String("bibel"))
        return QStringLiteral("bibel");
    if (art == QLatin1String("lied"))
        return QStringLiteral("lieder");
    if (art == QLatin1String("termin"))
        return QStringLiteral("kalender");
    if (art == QLatin1String("goldenervers"))
        return QStringLiteral("goldenervers");
    return QStringLiteral("vermeldungen");
}

// The list in that tab that marks the entry.
inline QString liste(const QString& art)
{
    // This name is so general that it should be looked up inside the tab named by reiter(), not
    // across the whole window.
    if (art == QLatin1String("bild"))
        return QStringLiteral("liste");
    if (art == QLatin1String("bibel"))
        return QStringLiteral("versListe");
    if (art == QLatin1String("lied"))
        return QStringLiteral("abschnittListe");
    if (art == QLatin1String("termin"))
        return QStringLiteral("kalenderEreignisListe");
    if (art == QLatin1String("goldenervers"))
        return QStringLiteral("goldenerVersListe");
    return QStringLiteral("vermeldungListe");
}

} // namespace Eintragsarten
