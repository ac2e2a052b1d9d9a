/*
 * Times steps and turns the times into figures, builds the test data they run on, and checks that
 * a timed frame shows what it should. messen() hands its times to auswerten(), whose Messung the
 * print functions lay out. katalogFuellen() writes through a Nebenverbindung, so that either the
 * whole catalogue reaches the file or none of it. The frame checks reduce a picture and a colour,
 * or two pictures, to a share of pixels and end the process through messungVerwerfen() when that
 * share misses its bound.
 */
#include "benchhilfe.h"

#include "database/database.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// `anzahl` must be at least 1, because auswerten() needs a time to work on.
Messung messen(const std::function<void()>& schritt, int anzahl, const std::function<void()>& danach)
{
    std::vector<double> zeiten;
    for (int i = 0; i < anzahl; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        // The clock is read before push_back() runs, so growth of the vector is not part of the
        // figure. Nanoseconds divided by 1e6 give milliseconds.
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        if (danach)
            danach();
    }
    return auswerten(std::move(zeiten));
}

// Takes the vector by value because it sorts it for the median. An empty vector is not allowed:
// min_element() would return end(), which must not be dereferenced.
Messung auswerten(std::vector<double> zeiten)
{
    const double anzahl = double(zeiten.size());
    Messung m;
    m.kleinste = *std::min_element(zeiten.begin(), zeiten.end());
    for (double z : zeiten)
        m.mittel += z / anzahl;
    std::sort(zeiten.begin(), zeiten.end());
    const size_t mitte = zeiten.size() / 2;
    // With an even count the median is the mean of the two middle values: 4, 1, 3, 2 sort to 1, 2,
    // 3, 4, `mitte` is 2 and the result is (2 + 3) / 2 = 2.5. With three values it is the one at
    // index 1.
    m.median = zeiten.size() % 2 ? zeiten[mitte] : (zeiten[mitte - 1] + zeiten[mitte]) / 2;
    m.groesste = zeiten.back();
    return m;
}

void ausgeben(const char* was, const Messung& m, int breite, int stellen, const QString& zusatz)
{
    // Each asterisk takes an int from the argument list just before the value it formats: `breite`
    // before the label, `stellen` before each number. A new figure in the format needs its own
    // `stellen` in the same place.
    std::printf("%-*s %8.*f ms (Mittel %.*f ms%s)\n", breite, was, stellen, m.kleinste, stellen, m.mittel,
                qPrintable(zusatz));
}

void medianAusgeben(const char* was, const Messung& m, int breite, int stellen, const QString& zusatz)
{
    std::printf("%-*s Median %8.*f ms (%.*f-%.*f ms, Mittel %.*f ms%s)\n", breite, was, stellen, m.median, stellen,
                m.kleinste, stellen, m.groesste, stellen, m.mittel, qPrintable(zusatz));
}

// Stops at the first file that cannot be written; the pictures saved before it stay in the folder.
bool vorschaubilderErzeugen(const QString& ordner, int anzahl, const QSize& groesse, const QString& praefix,
                            int farbtonSchritt, int saettigung)
{
    if (!QDir().mkpath(ordner))
        return false;
    for (int i = 0; i < anzahl; ++i) {
        QImage bild(groesse, QImage::Format_RGB32);
        // The hue wraps round the colour circle: with a step of 37, picture 10 gets 370 % 360 =
        // 10. The step must not be negative, as a negative hue is not a valid one here.
        bild.fill(QColor::fromHsv((i * farbtonSchritt) % 360, saettigung, 200));
        if (!bild.save(QDir(ordner).filePath(QStringLiteral("%1%2.png").arg(praefix).arg(i)), "PNG"))
            return false;
    }
    return true;
}

bool datenbankOeffnen(Database& db)
{
    QString fehler;
    if (db.oeffnen(&fehler))
        return true;
    // The reason goes to stderr, which keeps stdout to the figures.
    std::fprintf(stderr, "Datenbank: %s\n", qPrintable(fehler));
    return false;
}

QStringList echteBibeldateien(int argc, char** argv)
{
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("LUMENVIA_TESTDATEN");
    QStringList pfade;
    for (const char* name : {"de-luther1912.xml", "en-kjv-pce.xml", "ru-synodal.xml"}) {
        const QString pfad = QDir(ordner).filePath(QStringLiteral("zefania/") + QLatin1String(name));
        // The check for an empty folder is needed because QDir takes an empty path as the current
        // directory, and files lying there by chance would be used.
        if (ordner.isEmpty() || !QFile::exists(pfad)) {
            std::printf("Die Zefania-Testdateien fehlen (LUMENVIA_TESTDATEN oder erstes Argument).\n");
            return {};
        }
        pfade << pfad;
    }
    // Installed only once all three files are found. The handler holds for the whole process, so
    // Qt messages of the later benchmark steps are dropped too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return pfade;
}

// The name identifies the connection within the process, so two of these objects alive at once
// need different names; a second addDatabase() under the same name replaces the first connection.
Nebenverbindung::Nebenverbindung(const QString& datei, const QString& name)
    : m_name(name)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(datei);
    m_offen = m_db.open() && m_db.transaction();
}

// SQLite rolls back an open transaction when its connection closes, so whatever was not confirmed
// with abschliessen() is lost here.
Nebenverbindung::~Nebenverbindung()
{
    m_db.close();
    // removeDatabase warns while a handle to the connection is still alive.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

namespace {

// Runs a prepared query with the values bound to it and prints the database's reason when it
// fails, so callers only have to pass the failure on.
bool ausfuehren(QSqlQuery& q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
    return false;
}

} // namespace

// Every failure returns -1 before the commit, which leaves the file without any of the new rows.
// `schlagwoerter` and `vorschaubilder` must be above 0 when there are objects, as both are used as
// divisors.
int katalogFuellen(const QString& datei, const Katalog& katalog)
{
    // Declared before the queries so that it is destroyed after them: the connection can only be
    // removed cleanly once no query uses it.
    Nebenverbindung verbindung(datei);
    if (!verbindung.offen())
        return -1;
    QSqlDatabase& db = verbindung.db();
    QSqlQuery q(db);

    int ersteOrdnerId = 0;
    QList<int> ordner;
    if (katalog.ordner > 0) {
        q.prepare(QStringLiteral("INSERT INTO medienordner (name) VALUES (:name)"));
        for (int i = 0; i < katalog.ordner; ++i) {
            q.bindValue(QStringLiteral(":name"), QStringLiteral("Ordner %1").arg(i));
            if (!ausfuehren(q))
                return -1;
            ordner << q.lastInsertId().toInt();
        }
        // Taking folder 0 out of the list leaves only the other folders there, so the general
        // distribution below cannot pick it. With a single folder the list is then empty.
        ersteOrdnerId = ordner.takeFirst();
    }

    QList<int> tags;
    q.prepare(QStringLiteral("INSERT INTO tag (name) VALUES (:name)"));
    for (int i = 0; i < katalog.schlagwoerter; ++i) {
        q.bindValue(QStringLiteral(":name"), katalog.schlagwort(i));
        if (!ausfuehren(q))
            return -1;
        tags << q.lastInsertId().toInt();
    }
    QList<int> gruppen;
    if (katalog.mitInhaltsgruppen) {
        if (!q.exec(QStringLiteral("SELECT id FROM inhaltsgruppe")))
            return -1;
        while (q.next())
            gruppen << q.value(0).toInt();
        // The groups are not created here but must already be in the database. Without any, the
        // modulo by gruppen.size() below would divide by zero.
        if (gruppen.isEmpty())
            return -1;
    }

    // Only the columns this catalogue uses, so that the others keep their
    // defaults exactly as a row written by the importer would.
    QStringList spalten = {QStringLiteral("dateipfad"), QStringLiteral("medientyp"), QStringLiteral("titel")};
    QStringList werte = {QStringLiteral(":pfad"), QStringLiteral(":typ"), QStringLiteral(":titel")};
    if (katalog.mitDauer) {
        spalten << QStringLiteral("dauer_sekunden");
        werte << QStringLiteral(":dauer");
    }
    // From here on names and placeholders must be appended in step, since the INSERT matches the
    // two lists by position. Width and height are written as fixed numbers, so they need no
    // binding.
    spalten << QStringLiteral("breite_px") << QStringLiteral("hoehe_px") << QStringLiteral("dateigroesse_bytes")
            << QStringLiteral("thumbnail_pfad");
    werte << QStringLiteral("1920") << QStringLiteral("1080") << QStringLiteral(":groesse") << QStringLiteral(":thumb");
    if (katalog.ordner > 0) {
        spalten << QStringLiteral("ordner_id");
        werte << QStringLiteral(":ordner");
    }
    if (katalog.mitImportdatum) {
        spalten << QStringLiteral("importdatum");
        werte << QStringLiteral(":datum");
    }

    const char* const arten[] = {"standbild", "video", "audio", "dokument"};
    // Each statement is prepared once and then only bound again per object, which spares parsing
    // the SQL for every row.
    QSqlQuery objekt(db);
    objekt.prepare(QStringLiteral("INSERT INTO medienobjekt (%1) VALUES (%2)")
                       .arg(spalten.join(QStringLiteral(", ")), werte.join(QStringLiteral(", "))));
    QSqlQuery tag(db);
    tag.prepare(QStringLiteral("INSERT OR IGNORE INTO medienobjekt_tag (medienobjekt_id, tag_id) VALUES (:m, :t)"));
    QSqlQuery gruppe(db);
    gruppe.prepare(
        QStringLiteral("INSERT INTO medienobjekt_inhaltsgruppe (medienobjekt_id, inhaltsgruppe_id) VALUES (:m, :g)"));
    // Every how many objects one goes into folder 0: 50000 objects with 2000 wanted give 25. The
    // integer division rounds down, so the folder can receive somewhat more than asked for. If
    // more are wanted than there are objects, the result is 0 and folder 0 stays empty.
    const int abstandErsterOrdner =
        katalog.objekteImErstenOrdner > 0 ? katalog.objekte / katalog.objekteImErstenOrdner : 0;
    for (int i = 0; i < katalog.objekte; ++i) {
        const Objektzeile zeile = katalog.objekt(i);
        objekt.bindValue(QStringLiteral(":pfad"), zeile.pfad);
        objekt.bindValue(QStringLiteral(":typ"), QString::fromLatin1(arten[i % 4]));
        objekt.bindValue(QStringLiteral(":titel"), zeile.titel);
        if (katalog.mitDauer)
            objekt.bindValue(QStringLiteral(":dauer"), zeile.dauer);
        objekt.bindValue(QStringLiteral(":groesse"), 1000000 + i);
        objekt.bindValue(QStringLiteral(":thumb"),
                         QDir(katalog.bildordner).filePath(QStringLiteral("%1.png").arg(i % katalog.vorschaubilder)));
        if (katalog.ordner > 0) {
            // Stays invalid for objects in the root and is then written as NULL. With five folders
            // and a distance of 25, object 25 goes to folder 0, object 11 to the root, and object
            // 7 to ordner.at(7 % 4), which is "Ordner 4".
            QVariant ordnerId;
            if (abstandErsterOrdner > 0 && i % abstandErsterOrdner == 0)
                ordnerId = ersteOrdnerId;
            else if (i % 10 != 1 && !ordner.isEmpty())
                ordnerId = ordner.at(i % ordner.size());
            objekt.bindValue(QStringLiteral(":ordner"), ordnerId);
        }
        if (katalog.mitImportdatum)
            objekt.bindValue(QStringLiteral(":datum"), zeile.importdatum);
        if (!ausfuehren(objekt))
            return -1;
        const int id = objekt.lastInsertId().toInt();
        // Both numbers can be the same: with 300 keywords, object 50 gets 50 and 350 % 300 = 50.
        // The OR IGNORE in the statement is there for such a repeated pair.
        for (int t : {i % katalog.schlagwoerter, (i * 7) % katalog.schlagwoerter}) {
            tag.bindValue(QStringLiteral(":m"), id);
            tag.bindValue(QStringLiteral(":t"), tags.at(t));
            if (!ausfuehren(tag))
                return -1;
        }
        // Only objects 0, 3, 6 and so on get here, and the group is picked by the object number:
        // with four groups, object 6 joins the one at index 2.
        if (katalog.mitInhaltsgruppen && i % 3 == 0) {
            gruppe.bindValue(QStringLiteral(":m"), id);
            gruppe.bindValue(QStringLiteral(":g"), gruppen.at(i % gruppen.size()));
            if (!ausfuehren(gruppe))
                return -1;
        }
    }
    if (!verbindung.abschliessen())
        return -1;
    return ersteOrdnerId;
}

// The gradient covers the whole picture first, which matters because a new QImage starts with
// undefined pixels. Shapes follow, and the grain comes last so that it lies over both.
bool fotoSchreiben(const QString& pfad, const QSize& groesse, quint32 saat)
{
    QRandomGenerator zufall(saat);
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, QColor::fromHsv(zufall.bounded(360), 120, 200));
    verlauf.setColorAt(1, QColor::fromHsv(zufall.bounded(360), 200, 80));
    p.fillRect(bild.rect(), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv(zufall.bounded(360), zufall.bounded(256), zufall.bounded(256), 140));
        p.setPen(Qt::NoPen);
        // The radius grows with the picture: at a height of 1080 it runs from 10 to 279.
        const int r = zufall.bounded(groesse.height() / 4) + 10;
        p.drawEllipse(QPoint(zufall.bounded(groesse.width()), zufall.bounded(groesse.height())), r, r);
    }
    // The painter has to be finished before the pixels are changed directly through scanLine().
    p.end();
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // bounded(17) yields 0 to 16, so `k` lies between -8 and 8. The same value is added to
            // all three channels, which changes brightness rather than hue; qBound() keeps each
            // channel from leaving 0 to 255.
            const int k = int(zufall.bounded(17)) - 8;
            const QRgb c = zeile[x];
            zeile[x] = qRgb(qBound(0, qRed(c) + k, 255), qBound(0, qGreen(c) + k, 255), qBound(0, qBlue(c) + k, 255));
        }
    }
    return bild.save(pfad, "JPEG", 90);
}

long statusWertKb(const char* schluessel)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // The colon belongs to the prefix so that a key does not match a longer one that begins the
    // same way.
    const QByteArray praefix = QByteArray(schluessel) + ':';
    // Files in /proc report a size of 0, so the content is read in one go instead of relying on
    // the size. A line "VmRSS:   5120 kB" is cut to "5120 kB", and its first part gives 5120.
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(praefix))
            return zeile.mid(praefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool spitzeZuruecksetzen()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void offscreenWaehlen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool offscreenBildschirmeEinrichten(const QString& ordner, const QList<Bildschirm>& bildschirme)
{
    // With a platform already chosen this counts as success, but no file is written and
    // `bildschirme` has no effect.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    QJsonArray liste;
    int x = 0;
    for (const Bildschirm& b : bildschirme) {
        liste.append(QJsonObject{{QStringLiteral("name"), QString::fromUtf8(b.name)}, {QStringLiteral("x"), x},
                                 {QStringLiteral("y"), 0}, {QStringLiteral("width"), b.breite},
                                 {QStringLiteral("height"), b.hoehe}, {QStringLiteral("logicalDpi"), 96},
                                 {QStringLiteral("logicalBaseDpi"), 96}, {QStringLiteral("dpr"), 1}});
        // Each screen starts where the previous one ends: widths of 1920 and 1280 give x positions
        // 0 and 1920.
        x += b.breite;
    }
    const QJsonObject konfiguration{{QStringLiteral("synchronousWindowSystemEvents"), false},
                                    {QStringLiteral("windowFrameMargins"), false},
                                    {QStringLiteral("screens"), liste}};
    const QString pfad = QDir(ordner).filePath(QStringLiteral("bildschirme.json"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(konfiguration).toJson()) < 0)
        return false;
    // Closing writes out what is still buffered, so the file is complete when Qt reads it at the
    // creation of the application object.
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
    return true;
}

// --- The frame a figure was timed on -------------------------------------------

namespace {

// All three channels must lie within the tolerance, the limit included: at 8, a difference of 8
// still counts as near and 9 does not. Alpha is ignored.
bool nahe(QRgb a, QRgb b, int toleranz)
{
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz
           && std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

} // namespace

double abweichenderAnteil(const QImage& bild, const QColor& grund)
{
    // An empty picture counts as showing nothing but the ground, so it cannot pass as drawn.
    if (bild.isNull() || bild.width() < 1 || bild.height() < 1)
        return 0;
    // In RGB32 each pixel is one 32-bit value, which is what allows the scan lines to be read as
    // QRgb.
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb g = grund.rgb();
    qint64 anders = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            anders += nahe(zeile[x], g, 8) ? 0 : 1;
    }
    return double(anders) / (qint64(b.width()) * b.height());
}

double unterschiedAnteil(const QImage& a, const QImage& b, int toleranz)
{
    if (a.isNull() || a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 anders = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* zx = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* zy = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            anders += nahe(zx[c], zy[c], toleranz) ? 0 : 1;
    }
    return double(anders) / (qint64(x.width()) * x.height());
}

QImage gezeigtesBild(QWidget* w)
{
    QWidget* fenster = w ? w->window() : nullptr;
    // Without a native window there is nothing to grab, for instance before the widget is first
    // shown. The caller then gets a null picture, which bildVerlangen() rejects.
    if (!fenster || !fenster->windowHandle() || !fenster->screen())
        return {};
    const QImage ganz = fenster->screen()->grabWindow(fenster->winId()).toImage();
    // Widget coordinates are used as pixels of the grabbed picture, which fits at a device pixel
    // ratio of 1, as offscreenBildschirmeEinrichten() sets it.
    const QRect teil(w->mapTo(fenster, QPoint(0, 0)), w->size());
    return ganz.copy(teil);
}

void messungVerwerfen(const char* was, const QString& grund)
{
    // Figures already printed are flushed first, so that they appear before the error when both
    // streams go to the same place. std::exit() does not run the destructors of the callers' local
    // objects.
    std::fflush(stdout);
    std::fprintf(stderr, "FEHLER %s: %s - die Messung zaehlt nicht.\n", was, qPrintable(grund));
    std::exit(3);
}

void geschriebenVerlangen(const char* was, bool geschrieben)
{
    if (!geschrieben)
        messungVerwerfen(was, QStringLiteral("die Datenbank hat den vorbereitenden Schreibvorgang abgelehnt"));
}

// An id of 0 still counts as written. GESCHRIEBEN picks between the two overloads by the type of
// the expression it is given.
void geschriebenVerlangen(const char* was, int id)
{
    geschriebenVerlangen(was, id >= 0);
}

void bildVerlangen(const char* was, const QImage& bild, double mindestAnteil, const QColor& grund)
{
    if (bild.isNull())
        messungVerwerfen(was, QStringLiteral("kein Bild zum Pruefen"));
    const double anteil = abweichenderAnteil(bild, grund);
    if (anteil < mindestAnteil)
        messungVerwerfen(was, QStringLiteral("nur %1 % des %2x%3-Bildes weichen vom Grund %4 ab, erwartet "
                                             "mindestens %5 % (Text oder Bild nicht gezeichnet)")
                                  .arg(anteil * 100, 0, 'f', 2)
                                  .arg(bild.width())
                                  .arg(bild.height())
                                  .arg(grund.name())
                                  .arg(mindestAnteil * 100, 0, 'f', 2));
}

void farbeVerlangen(const char* was, const QImage& bild, const QList<QColor>& farben, double mindestAnteil)
{
    double anteil = 0;
    // The share near a colour is what abweichenderAnteil() leaves over from 1. The shares are
    // added up, so the colours should differ by more than 16 steps in some channel; otherwise one
    // pixel can count for two of them.
    for (const QColor& farbe : farben)
        anteil += 1.0 - abweichenderAnteil(bild, farbe);
    // The null check is needed on its own: for a null picture each colour adds 1.0 to the sum,
    // which would look like a full match.
    if (bild.isNull() || anteil < mindestAnteil)
        messungVerwerfen(was, QStringLiteral("nur %1 % des Bildes in der Farbe des Textes, erwartet mindestens %2 % "
                                             "(Text nicht gezeichnet)")
                                  .arg(anteil * 100, 0, 'f', 2)
                                  .arg(mindestAnteil * 100, 0, 'f', 2));
}

void inhaltVerlangen(const char* was, const QImage& bild, const QImage& ohneInhalt, double mindestAnteil)
{
    // The tolerance of 8 is stricter than the default of 24, so that faint content still counts as
    // a difference.
    const double anders = unterschiedAnteil(bild, ohneInhalt, 8);
    if (anders < mindestAnteil)
        messungVerwerfen(was, QStringLiteral("nur %1 % des Bildes unterscheiden sich vom selben Bild ohne Inhalt, "
                                             "erwartet mindestens %2 % (Text oder Bild nicht gezeichnet)")
                                  .arg(anders * 100, 0, 'f', 2)
                                  .arg(mindestAnteil * 100, 0, 'f', 2));
}

void gleichesBildVerlangen(const char* was, const QImage& bild, const QImage& erwartet, double hoechstensAnders,
                           int toleranz)
{
    // Checked first so that the message names both sizes; unterschiedAnteil() would only return 1
    // and the message below would speak of 100 % differing pixels.
    if (bild.isNull() || bild.size() != erwartet.size())
        messungVerwerfen(was, QStringLiteral("Bild %1x%2 statt %3x%4")
                                  .arg(bild.width())
                                  .arg(bild.height())
                                  .arg(erwartet.width())
                                  .arg(erwartet.height()));
    const double anders = unterschiedAnteil(bild, erwartet, toleranz);
    if (anders > hoechstensAnders)
        messungVerwerfen(was, QStringLiteral("%1 % der Pixel weichen vom erwarteten Bild ab, erlaubt %2 %")
                                  .arg(anders * 100, 0, 'f', 2)
                                  .arg(hoechstensAnders * 100, 0, 'f', 2));
}
