// Measures the Bible storage on ten translations of about 31,000 verses each:
// the full-text search for a common word, a rare one and a Cyrillic one, over
// all ten and over one (target: a common word over all ten under 20 ms);
// resolving Psalm 119 in four translations, two of them with redirections and
// locks (target under 50 ms); and renumbering the tenth translation, counted
// in the English way, onto the standard numbering (target under 50 ms).
//
// The tenth translation has the chapter structure of the King James Version
// file among the shared test data when that file is there, else the expected
// English structure. The translations are written straight into the file in
// one transaction on a side connection.
#include "benchhilfe.h"
#include "bible/buchnamen.h"
#include "bible/versifikation.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

constexpr int werke = 10;
constexpr int durchlaeufe = 5;

void ausgeben(const char* was, const Messung& m, const QString& zusatz = {})
{
    ::ausgeben(was, m, 52, 2, zusatz);
}

const QStringList deutsch = {
    QStringLiteral("und"), QStringLiteral("der"), QStringLiteral("Herr"), QStringLiteral("sprach"),
    QStringLiteral("zu"), QStringLiteral("ihm"), QStringLiteral("Volk"), QStringLiteral("Gott"),
    QStringLiteral("Himmel"), QStringLiteral("Erde"), QStringLiteral("über"), QStringLiteral("König"),
    QStringLiteral("Söhne"), QStringLiteral("Stadt"), QStringLiteral("Wort"), QStringLiteral("ging"),
    QStringLiteral("Haus"), QStringLiteral("Israel"), QStringLiteral("siehe"), QStringLiteral("Tag"),
};
const QStringList russisch = {
    QStringLiteral("и"), QStringLiteral("сказал"), QStringLiteral("Господь"), QStringLiteral("народ"),
    QStringLiteral("к"), QStringLiteral("нему"), QStringLiteral("Бог"), QStringLiteral("небо"),
    QStringLiteral("земля"), QStringLiteral("царь"), QStringLiteral("сыны"), QStringLiteral("город"),
    QStringLiteral("слово"), QStringLiteral("пошел"), QStringLiteral("дом"), QStringLiteral("Израиль"),
};

// The chapter structure of a Zefania file: per book and chapter the highest
// verse number.
QList<Kapitelumfang> dateistruktur(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&datei);
    QMap<std::pair<int, int>, int> hoechster;
    int buch = 0;
    int kapitel = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("BIBLEBOOK"))
            buch = a.value(QLatin1String("bnumber")).toInt();
        else if (xml.name() == QLatin1String("CHAPTER"))
            kapitel = a.value(QLatin1String("cnumber")).toInt();
        else if (xml.name() == QLatin1String("VERS")) {
            int& h = hoechster[{buch, kapitel}];
            h = qMax(h, a.value(QLatin1String("vnumber")).toInt());
        }
    }
    QList<Kapitelumfang> struktur;
    for (auto it = hoechster.constBegin(); it != hoechster.constEnd(); ++it)
        struktur.append({it.key().first, it.key().second, it.value()});
    return struktur;
}

QList<Kapitelumfang> standardStruktur()
{
    QList<Kapitelumfang> struktur;
    for (int b = 1; b <= 66; ++b) {
        for (int k = 1; k <= Versifikation::standardKapitelanzahl(b); ++k)
            struktur.append({b, k, Versifikation::standardVersanzahl(b, k)});
    }
    return struktur;
}

// Writes one translation; every 3rd one in Russian words. Methusalah appears
// only in Genesis 5 of the German ones.
bool werkSchreiben(QSqlDatabase& db, int nummer, const QList<Kapitelumfang>& struktur)
{
    const bool russ = nummer % 3 == 2;
    const QStringList& woerter = russ ? russisch : deutsch;
    QRandomGenerator zufall(quint32(nummer + 1));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO bibeltext_werk (titel, kuerzel, sprache, quelldatei_pfad) "
                             "VALUES (:t, :k, :s, '/bench.xml')"));
    q.bindValue(QStringLiteral(":t"), QStringLiteral("Übersetzung %1").arg(nummer + 1));
    q.bindValue(QStringLiteral(":k"), QStringLiteral("U%1").arg(nummer + 1, 2, 10, QLatin1Char('0')));
    q.bindValue(QStringLiteral(":s"), russ ? QStringLiteral("RUS") : QStringLiteral("GER"));
    if (!q.exec())
        return false;
    const int werk = q.lastInsertId().toInt();

    QSqlQuery buch(db);
    buch.prepare(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, reihenfolge_index) "
                                "VALUES (:w, :b, :n, :b)"));
    QSqlQuery kapitel(db);
    kapitel.prepare(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (:b, :k)"));
    QSqlQuery vers(db);
    vers.prepare(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (:k, :v, :t)"));
    int buchId = -1;
    int letztesBuch = 0;
    for (const Kapitelumfang& k : struktur) {
        if (k.buch != letztesBuch) {
            buch.bindValue(QStringLiteral(":w"), werk);
            buch.bindValue(QStringLiteral(":b"), k.buch);
            buch.bindValue(QStringLiteral(":n"), standardBuchname(k.buch, russ ? QStringLiteral("ru") : QString()));
            if (!buch.exec())
                return false;
            buchId = buch.lastInsertId().toInt();
            letztesBuch = k.buch;
        }
        kapitel.bindValue(QStringLiteral(":b"), buchId);
        kapitel.bindValue(QStringLiteral(":k"), k.kapitel);
        if (!kapitel.exec())
            return false;
        const int kapitelId = kapitel.lastInsertId().toInt();
        for (int v = 1; v <= k.versanzahl; ++v) {
            QStringList text;
            const int laenge = 8 + int(zufall.bounded(12));
            for (int i = 0; i < laenge; ++i)
                text.append(woerter.at(int(zufall.bounded(woerter.size()))));
            if (!russ && k.buch == 1 && k.kapitel == 5 && v > 20)
                text.append(QStringLiteral("Methusalah"));
            vers.bindValue(QStringLiteral(":k"), kapitelId);
            vers.bindValue(QStringLiteral(":v"), v);
            vers.bindValue(QStringLiteral(":t"), text.join(QLatin1Char(' ')));
            if (!vers.exec())
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;

    QString testdaten = qEnvironmentVariable("LUMENVIA_TESTDATEN");
    if (testdaten.isEmpty())
        testdaten = QStringLiteral("/work/shared/testdata");
    QList<Kapitelumfang> englisch = dateistruktur(QDir(testdaten).filePath(QStringLiteral("zefania/en-kjv-pce.xml")));
    const bool ausDatei = !englisch.isEmpty();
    if (!ausDatei)
        englisch = Versifikation::englischeStruktur();

    {
        Nebenverbindung neben(datei);
        if (!neben.offen())
            return 1;
        const QList<Kapitelumfang> standard = standardStruktur();
        for (int i = 0; i < werke; ++i) {
            if (!werkSchreiben(neben.db(), i, i == werke - 1 ? englisch : standard)) {
                std::fprintf(stderr, "Füllen fehlgeschlagen: %s\n", qPrintable(neben.db().lastError().text()));
                return 1;
            }
        }
        // Translations 3 and 4 keep Psalm 119 through redirections and carry
        // locks around it.
        QSqlQuery q(neben.db());
        q.prepare(QStringLiteral("INSERT INTO vers_konkordanz (bibeltext_werk_id, standard_buchnummer, "
                                 "standard_kapitelnummer, standard_versnummer, ziel_kapitelnummer, ziel_versnummer) "
                                 "VALUES (:w, 19, 119, :v, 119, :v)"));
        for (const int werk : {3, 4}) {
            for (int v = 1; v <= 176; ++v) {
                q.bindValue(QStringLiteral(":w"), werk);
                q.bindValue(QStringLiteral(":v"), v);
                q.exec();
            }
        }
        QSqlQuery sperre(neben.db());
        for (const int werk : {3, 4}) {
            for (const int k : {118, 119, 120})
                sperre.exec(QStringLiteral("INSERT INTO bibeltext_sperrkapitel (bibeltext_werk_id, standard_buchnummer, "
                                           "kapitelnummer, befund) VALUES (%1, 19, %2, 'bench')").arg(werk).arg(k));
        }
        if (!neben.abschliessen())
            return 1;
    }
    int gesamt = 0;
    for (const Kapitelumfang& k : standardStruktur())
        gesamt += k.versanzahl * (werke - 1);
    for (const Kapitelumfang& k : englisch)
        gesamt += k.versanzahl;
    std::printf("%d Übersetzungen, %d Verse\n", werke, gesamt);

    int treffer = 0;
    const auto suche = [&](const char* was, const QString& wort, bool alle, int werk) {
        const Messung m = messen([&] { treffer = int(db.versVolltextSuchen(werk, wort, alle).size()); }, durchlaeufe);
        ausgeben(was, m, QStringLiteral("; %1 Treffer").arg(treffer));
    };
    suche("Suche \"und\" in allen zehn (Ziel unter 20 ms)", QStringLiteral("und"), true, 1);
    suche("Suche \"und\" in einer", QStringLiteral("und"), false, 1);
    suche("Suche \"Methusalah\" in allen zehn", QStringLiteral("Methusalah"), true, 1);
    suche("Suche \"Methusalah\" in einer", QStringLiteral("Methusalah"), false, 1);
    suche("Suche \"Господь\" in allen zehn", QStringLiteral("Господь"), true, 3);
    suche("Suche \"Господь\" in einer", QStringLiteral("Господь"), false, 3);

    const int auswahl = db.versauswahlErstellen(-1);
    for (int v = 1; v <= 176; ++v)
        db.versauswahlKoordinateHinzufuegen(auswahl, {19, 119, v}, v - 1);
    for (const int werk : {1, 2, 3, 4})
        db.versauswahlWerkHinzufuegen(auswahl, werk, werk - 1);
    int verse = 0;
    const Messung psalm = messen([&] {
        verse = 0;
        for (const VersAnzeige& a : db.versauswahlAufloesen(auswahl))
            verse += int(a.verse.size());
    }, durchlaeufe);
    ausgeben("Psalm 119 in vier Übersetzungen (Ziel unter 50 ms)", psalm, QStringLiteral("; %1 Verse").arg(verse));

    QList<Versabbildung> zuege;
    int buecher = 0;
    for (const Buchabbildung& b : Versifikation::abbilden(englisch, Zaehlung::Englisch)) {
        bool bewegt = false;
        for (const Versabbildung& v : b.verse) {
            if (v.vonKapitel != v.nachKapitel || v.vonVers != v.nachVers) {
                zuege.append(v);
                bewegt = true;
            }
        }
        buecher += bewegt ? 1 : 0;
    }
    bool gelungen = true;
    const Messung umschreiben = messen([&] {
        db.transaktionStarten();
        gelungen = db.versKoordinatenUmschreiben(werke, zuege) && gelungen;
    }, durchlaeufe, [&] { db.transaktionZurueckrollen(); });
    ausgeben("Umnummerieren der zehnten (Ziel unter 50 ms)", umschreiben,
             QStringLiteral("; %1 Verschiebungen in %2 Büchern%3%4")
                 .arg(zuege.size())
                 .arg(buecher)
                 .arg(ausDatei ? QStringLiteral(", Struktur der KJV-Datei") : QStringLiteral(", erwartete englische Struktur"))
                 .arg(gelungen ? QString() : QStringLiteral(", FEHLGESCHLAGEN")));
    return 0;
}
