// Measures the design-set painters at 3840 x 2160 (an announcement and a list
// of 200 appointments, each with a 2000 x 500 PNG logo) and the unpacking of
// a package of 200 files and 80 MiB, with the peak memory above the start.
// Targets: each paint below 50 ms (the output and the preview repaint on
// every change); unpacking below 2 s with less than 60 MB above the start.
#include "design/designsetmaler.h"
#include "design/designsets.h"
#include "support/benchhilfe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds the style both painters share: a minimal set is parsed from JSON, its only mood, dunkel,
// is resolved, and the logo path is then put on the resolved style, so the JSON names no logo. The
// name passed to aufloesen has to match the key under stimmungen.
DesignsetStil stil(const QString& logo)
{
    const Designset set = Designsets::ausJson(
        "{\"id\":\"bench\",\"name\":\"Bench\",\"stimmungen\":{\"dunkel\":{\"grund\":\"#141821\",\"text\":\"#F3F0E8\","
        "\"betont\":\"#E8B64A\"}},\"formsprache\":{\"schatten\":\"weich\"}}",
        QString());
    DesignsetStil s = Designsets::aufloesen(set, QStringLiteral("dunkel"));
    s.logoPfad = logo;
    return s;
}

// 200 files of together just under 80 MiB, written straight with the driver.
bool paketFuellen(const QString& datei)
{
    bool ok = false;
    {
        // The handle and the query live in this inner block so that both are gone before
        // removeDatabase runs. Qt warns that a connection is still in use if one is removed while
        // such objects exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-paket"));
        db.setDatabaseName(datei);
        if (db.open()) {
            QSqlQuery q(db);
            // The chain stops at the first failure. The transaction opens last, so all 200 inserts
            // share one commit instead of each paying for its own.
            ok = q.exec(QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT PRIMARY KEY, wert TEXT)"))
                 && q.exec(QStringLiteral("CREATE TABLE dateien (pfad TEXT PRIMARY KEY, inhalt BLOB NOT NULL)"))
                 && q.exec(QStringLiteral("INSERT INTO lumenvia_format VALUES ('kennung', 'lumenvia-designset-v1')"))
                 && db.transaction();
            q.prepare(QStringLiteral("INSERT INTO dateien VALUES (?, ?)"));
            q.addBindValue(QStringLiteral("designmap.json"));
            q.addBindValue(QByteArray("{\"id\":\"bench\",\"stimmungen\":{\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}}}"));
            ok = ok && q.exec();
            // 199 blocks of 419,000 bytes make 83,381,000 bytes, about 79.5 MiB; designmap.json is
            // the 200th file.
            const QByteArray block(419000, 'x');
            for (int i = 0; ok && i < 199; ++i) {
                q.prepare(QStringLiteral("INSERT INTO dateien VALUES (?, ?)"));
                q.addBindValue(QStringLiteral("logos/%1.png").arg(i));
                q.addBindValue(block);
                ok = q.exec();
            }
            // After a failed insert the commit is skipped, and closing the connection drops the
            // open transaction.
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-paket"));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform plugin is chosen while the application object is constructed, so the variable
    // has to be set before it. A value from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp;
    const long start = statusWertKb("VmRSS");

    // Unpacking first, so that its peak is not hidden in memory the painting
    // freed.
    const QString paket = tmp.filePath(QStringLiteral("gross.lumenviadesign"));
    if (!paketFuellen(paket)) {
        std::fprintf(stderr, "package not written\n");
        return 1;
    }
    // The result decides which figure is printed below: only after a successful reset can the peak
    // be set against vorher. Otherwise it also covers the writing of the package.
    const bool zurueckgesetzt = spitzeZuruecksetzen();
    const long vorher = statusWertKb("VmRSS");
    int lauf = 0;
    QString fehler;
    bool ok = true;
    // Each pass unpacks into a folder of its own: with lauf at 0 it writes aus0 and leaves lauf at
    // 1, so the clean-up, using lauf - 1, removes aus0 again.
    ausgeben("Entpacken 200 Dateien 80 MiB", messen([&] {
                 // The call stands left of && so that it runs even after an earlier failure, while
                 // ok stays false once a pass has failed.
                 ok = Designsets::paketEntpacken(paket, tmp.filePath(QStringLiteral("aus%1").arg(lauf++)), &fehler) && ok;
             }, 3, [&] { QDir(tmp.filePath(QStringLiteral("aus%1").arg(lauf - 1))).removeRecursively(); }),
             28, 1);
    if (!ok)
        std::fprintf(stderr, "unpacking failed: %s\n", qPrintable(fehler));
    std::printf("Speicher beim Start: %ld kB, vor dem Entpacken: %ld kB\n", start, vorher);
    if (zurueckgesetzt)
        std::printf("Spitze beim Entpacken: %ld kB über dem Stand davor\n", statusWertKb("VmHWM") - vorher);
    else
        std::printf("Spitze des ganzen Laufs: %ld kB (nicht zurücksetzbar)\n", statusWertKb("VmHWM"));

    QImage logo(2000, 500, QImage::Format_ARGB32);
    logo.fill(QColor(232, 182, 74));
    const QString logoPfad = tmp.filePath(QStringLiteral("logo.png"));
    if (!logo.save(logoPfad)) {
        std::fprintf(stderr, "logo not written\n");
        return 1;
    }
    const DesignsetStil s = stil(logoPfad);
    QImage bild(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    const QRectF r(bild.rect());

    DesignVermeldung vermeldung{QStringLiteral("Gemeindeversammlung"),
                                QStringLiteral("Herzliche Einladung zur Gemeindeversammlung nach dem Gottesdienst. "
                                               "Wir besprechen den Haushalt, die Renovierung des Saals und die "
                                               "Sommerfreizeit. Für Kinder gibt es ein eigenes Programm.")};
    DesignTerminliste liste;
    liste.titel = QStringLiteral("Nächste Termine");
    liste.weitereTermineText = QStringLiteral("+ %1 weitere Termine");
    // 40 groups of 5 rows give the 200 appointments, numbered 0 to 199 (39 * 5 + 4). The day in
    // the heading is mere text and runs on to 40.
    for (int g = 0; g < 40; ++g) {
        DesignTerminGruppe gruppe;
        gruppe.ueberschrift = QStringLiteral("Sonntag, %1. März").arg(g + 1);
        for (int i = 0; i < 5; ++i)
            gruppe.zeilen.append({QStringLiteral("%1:00").arg(9 + i), QStringLiteral("Termin %1").arg(g * 5 + i),
                                  QStringLiteral("Gemeindesaal %1").arg(i)});
        liste.gruppen.append(gruppe);
    }

    // Each timed picture must hold its text: it differs from the same slide
    // painted without any.
    const auto ohneText = [&](const auto& malen) {
        QImage leer(bild.size(), bild.format());
        QPainter p(&leer);
        malen(p);
        return leer;
    };
    // Same rectangle and style as in the timed paint, so background and logo settings agree and
    // the text makes the difference.
    const QImage vermeldungLeer = ohneText([&](QPainter& p) { DesignsetMaler::vermeldung(p, r, s, {}); });
    DesignTerminliste listeLeer;
    const QImage listeOhneText = ohneText([&](QPainter& p) { DesignsetMaler::terminliste(p, r, s, listeLeer); });
    ausgeben("Vermeldung 3840x2160", messen([&] {
                 // The painter is created and ended inside the timed step, so its set-up counts
                 // and the picture is free to be read by the check.
                 QPainter p(&bild);
                 DesignsetMaler::vermeldung(p, r, s, vermeldung);
             }, 20, [&] { inhaltVerlangen("Vermeldung", bild, vermeldungLeer, 0.01); }), 28, 1);
    ausgeben("Terminliste 200 (3840x2160)", messen([&] {
                 QPainter p(&bild);
                 DesignsetMaler::terminliste(p, r, s, liste);
             }, 20, [&] { inhaltVerlangen("Terminliste", bild, listeOhneText, 0.01); }), 28, 1);

    // Only unpacking sets ok. A failure there still lets the painting be measured and shows up
    // here as exit code 1.
    return ok ? 0 : 1;
}
