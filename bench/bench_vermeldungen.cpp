// Measures the announcement preview and tab: the time from the end of the
// preview's quiet period (its timer firing) to the picture shown in the
// preview, for a 12-line announcement at 1920 x 1080 and at 3840 x 2160
// (targets: below 100 ms and below 300 ms), and the tab's reload with 2,000
// announcements (target: below 100 ms). Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include "calendar/vermeldungnavigatorview.h"
#include "calendar/vermeldungvorschau.h"
#include "database/database.h"

#include "support/benchhilfe.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int durchlaeufe = 20;

QString zwoelfZeilen()
{
    QStringList zeilen;
    for (int i = 1; i <= 12; ++i)
        zeilen << QStringLiteral("Zeile %1: Herzliche Einladung zum Gemeindefest am Sonntag nach dem Gottesdienst").arg(i);
    return zeilen.join(QLatin1Char('\n'));
}

void vorschauMessen(Database& db, const QSize& groesse, const char* was)
{
    VermeldungVorschau vorschau(&db);
    vorschau.resize(480, 300);
    vorschau.show();
    vorschau.zielgroesseSetzen(groesse);
    const QString text = zwoelfZeilen();
    // What the timer runs at the end of the quiet period. The first picture
    // builds the hidden window; it is measured apart.
    vorschau.textSetzen(text, QStringLiteral("Gemeindefest"));
    // Every timed picture holds the twelve lines: white text on the black
    // of the standard settings.
    const auto pruefen = [&] {
        bildVerlangen(was, vorschau.letztesBild().toImage(), 0.02, Qt::black);
    };
    const Messung erstes = messen([&] { vorschau.sofortAktualisieren(); }, 1, pruefen);
    int n = 0;
    const Messung m = messen(
            [&] {
                vorschau.textSetzen(text + QString(n++ % 2 ? QStringLiteral(" ") : QString()), QStringLiteral("Fest"));
                vorschau.sofortAktualisieren();
            },
            durchlaeufe, pruefen);
    ausgeben(was, m, 46, 1, QStringLiteral(", erstes Bild mit Fensterbau %1 ms").arg(erstes.kleinste, 0, 'f', 1));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    Database db(QDir(ordner.path()).filePath(QStringLiteral("bench.db")));
    if (!datenbankOeffnen(db))
        return 1;

    vorschauMessen(db, QSize(1920, 1080), "Vorschau, 12 Zeilen, 1920 x 1080:");
    vorschauMessen(db, QSize(3840, 2160), "Vorschau, 12 Zeilen, 3840 x 2160:");

    {
        Nebenverbindung neben(db.pfad());
        if (!neben.offen())
            return 1;
        QSqlQuery q(neben.db());
        q.prepare(QStringLiteral("INSERT INTO vermeldung (titel, text, erstellungsdatum) VALUES (?, ?, ?)"));
        for (int i = 0; i < 2000; ++i) {
            q.addBindValue(QStringLiteral("Vermeldung %1").arg(i));
            q.addBindValue(QStringLiteral("Text der Vermeldung %1\nzweite Zeile").arg(i));
            q.addBindValue(QStringLiteral("2026-01-01 %1:%2:%3")
                                   .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                                   .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(i % 60, 2, 10, QLatin1Char('0')));
            if (!q.exec())
                return 1;
        }
        q.finish();
        if (!neben.abschliessen())
            return 1;
    }
    VermeldungNavigatorView tab(&db);
    const Messung m = messen([&] { tab.vermeldungenNeuLaden(); }, durchlaeufe);
    ausgeben("Reiter neu laden, 2.000 Vermeldungen:", m, 46, 1);
    return 0;
}
