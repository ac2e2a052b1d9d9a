// Measures a long playlist of 1,000 rows: loading its entries, renumbering
// them after a move, and painting every row of the list once through the
// view's delegate, as the playlist tab does when it shows the list.
//
// Loading should stay under 20 ms. Painting reads only the model's snapshot
// and the thumbnail cache; the one exception is a Bible row, whose
// memory-verse mark is read at each paint, so the figure is given for a list
// without and with Bible rows.
#include "benchhilfe.h"
#include "database/database.h"
#include "playlist/playlistmodel.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int zeilen = 1000;
constexpr int durchlaeufe = 10;
constexpr int zeilenbreite = 420;
constexpr int zeilenhoehe = 40;

void ausgeben(const char* was, const Messung& m)
{
    ::ausgeben(was, m, 52, 2);
}

// A playlist of 1,000 rows: pictures with thumbnails, videos, audio, songs and
// announcements, every twentieth row a separator or placeholder, and, when
// asked, every tenth row a Bible text.
int playlistFuellen(Database& db, const QString& pfad, const QString& vorschauOrdner, bool mitBibel)
{
    const int playlist = db.playlistErstellen(mitBibel ? QStringLiteral("Mit Bibeltexten") : QStringLiteral("Medien"));
    Nebenverbindung roh(pfad, QStringLiteral("fuellen"));
    {
        QSqlQuery q(roh.db());
        for (int i = 0; i < zeilen; ++i) {
            int position = i + 1;
            if (i % 20 == 19) {
                q.prepare(QStringLiteral("INSERT INTO playlist_eintrag (playlist_id, eintragsart, beschriftung, "
                                         "textfarbe, position) VALUES (?, ?, ?, ?, ?)"));
                q.addBindValue(playlist);
                q.addBindValue(i % 40 == 39 ? QStringLiteral("trennlinie") : QStringLiteral("platzhalter"));
                q.addBindValue(QStringLiteral("Abschnitt %1").arg(i));
                q.addBindValue(QStringLiteral("blau"));
                q.addBindValue(position);
                q.exec();
                continue;
            }
            QString art;
            QVariant versauswahl;
            QString thumbnail;
            if (mitBibel && i % 10 == 3) {
                art = QStringLiteral("bibeltext");
                q.exec(QStringLiteral("INSERT INTO versauswahl (ist_goldener_vers) VALUES (%1)").arg(i % 20 == 3));
                versauswahl = q.lastInsertId();
            } else {
                const char* arten[] = {"standbild", "video", "audio", "standbild"};
                art = QString::fromLatin1(arten[i % 4]);
                if (art == QLatin1String("standbild"))
                    thumbnail = QDir(vorschauOrdner).filePath(QStringLiteral("v%1.png").arg(i % 200));
            }
            q.prepare(QStringLiteral("INSERT INTO medienobjekt (titel, medientyp, dateipfad, dauer_sekunden, "
                                     "thumbnail_pfad, versauswahl_id) VALUES (?, ?, ?, ?, ?, ?)"));
            q.addBindValue(QStringLiteral("Eintrag %1").arg(i));
            q.addBindValue(art);
            q.addBindValue(versauswahl.isValid() ? QVariant() : QVariant(QStringLiteral("/medien/%1.dat").arg(i)));
            q.addBindValue(art == QLatin1String("video") ? QVariant(95.5) : QVariant());
            q.addBindValue(thumbnail.isEmpty() ? QVariant() : QVariant(thumbnail));
            q.addBindValue(versauswahl);
            q.exec();
            const QVariant medienobjekt = q.lastInsertId();
            q.prepare(QStringLiteral("INSERT INTO playlist_eintrag (playlist_id, medienobjekt_id, position, "
                                     "anzeigedauer_sekunden, notiz) VALUES (?, ?, ?, ?, ?)"));
            q.addBindValue(playlist);
            q.addBindValue(medienobjekt);
            q.addBindValue(position);
            q.addBindValue(i % 3 == 0 ? QVariant(8.0) : QVariant());
            q.addBindValue(i % 7 == 0 ? QVariant(QStringLiteral("Notiz %1").arg(i)) : QVariant());
            q.exec();
        }
    }
    roh.abschliessen();
    return playlist;
}

// Paints every row once, as a view does for rows that come into sight.
void allesMalen(const PlaylistModel& modell, QStyledItemDelegate& delegat, QImage& flaeche)
{
    QPainter maler(&flaeche);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, zeilenbreite, zeilenhoehe);
    option.decorationSize = QSize(64, 36);
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    for (int zeile = 0; zeile < modell.rowCount(); ++zeile)
        delegat.paint(&maler, option, modell.index(zeile));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString pfad = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(pfad);
    if (!datenbankOeffnen(db))
        return 1;
    QString fehler;
    if (!vorschaubilderErzeugen(verzeichnis.path(), 200, QSize(160, 90), QStringLiteral("v"), 1, 160)) {
        std::fprintf(stderr, "Vorschaubilder konnten nicht geschrieben werden\n");
        return 1;
    }

    for (const bool mitBibel : {false, true}) {
        const int playlist = playlistFuellen(db, pfad, verzeichnis.path(), mitBibel);
        std::printf("--- %d Zeilen, %s\n", zeilen, mitBibel ? "jede zehnte ein Bibeltext" : "ohne Bibeltexte");

        qsizetype geladen = 0;
        ausgeben("Eintraege laden (Ziel unter 20 ms)",
                 messen([&] { geladen = db.playlistEintraegeLaden(playlist).size(); }, durchlaeufe));
        if (geladen != zeilen) {
            std::fprintf(stderr, "%lld statt %d Zeilen geladen\n", static_cast<long long>(geladen), zeilen);
            return 1;
        }

        QList<int> ids;
        for (const PlaylistEintrag& e : db.playlistEintraegeLaden(playlist))
            ids << e.id;
        ausgeben("Umnummerieren (eine Transaktion)", messen([&] {
                     std::rotate(ids.begin(), ids.begin() + 1, ids.end());
                     if (!db.playlistEintraegePositionenSetzen(ids, &fehler))
                         std::fprintf(stderr, "Umnummerieren: %s\n", qPrintable(fehler));
                 }, durchlaeufe));

        PlaylistModel modell(&db);
        ausgeben("Modell neu laden", messen([&] { modell.playlistWechseln(playlist); }, durchlaeufe));
        ausgeben("Zeile verschieben (mit Umnummerieren)", messen([&] {
                     modell.moveRows(QModelIndex(), 0, 1, QModelIndex(), zeilen);
                 }, durchlaeufe));

        QStyledItemDelegate delegat;
        QImage flaeche(zeilenbreite, zeilenhoehe, QImage::Format_ARGB32_Premultiplied);
        QImage leer(flaeche.size(), flaeche.format());
        leer.fill(Qt::white);
        flaeche = leer.copy();
        // The rows leave the last one on the surface: its thumbnail and
        // title must be there.
        const auto gemalt = [&] {
            inhaltVerlangen("Liste malen", flaeche, leer, 0.02);
            flaeche = leer.copy();
        };
        modell.neuLaden();
        ausgeben("Liste einmal malen (Vorschaubilder erstmals geladen)", messen([&] { allesMalen(modell, delegat, flaeche); }, 1, gemalt));
        ausgeben("Liste erneut malen", messen([&] { allesMalen(modell, delegat, flaeche); }, durchlaeufe, gemalt));
    }
    return 0;
}
