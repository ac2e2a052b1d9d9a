// The tile layout of the appointment overview as a function: the plan it
// returns for busy weeks, the smallest and largest sizes, every grouping
// and page, checked for what the audience would see on the projector.
#include "calendar/kachelplanung.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

namespace {

const QString familie = QStringLiteral("DejaVu Sans");

// The room a window of `fenster` gives the tiles, as the output window
// hands it over: 85 % of the width, 86 % of the height, and the page inside
// margins of 60 and 40 pixels.
KachelVorgaben vorgaben(int groesse, const QString& gruppierung, const QSize& fenster = QSize(1920, 1080))
{
    KachelVorgaben v;
    v.einstellungen.darstellung = QStringLiteral("kacheln");
    v.einstellungen.kachelGruppierung = gruppierung;
    v.einstellungen.kachelTermineJeTag = 20;
    v.mindestPx = groesse;
    v.schriftart = familie;
    v.textflaeche = QSize(qRound(fenster.width() * 0.85), qRound(fenster.height() * 0.86));
    v.seite = QSize(fenster.width() - 120, fenster.height() - 80);
    v.weitereTermine = [](int n) {
        return n == 1 ? QStringLiteral("… und ein weiterer Termin")
                      : QStringLiteral("… und %1 weitere Termine").arg(n);
    };
    v.ohneKategorie = QStringLiteral("Ohne Kategorie");
    return v;
}

// A camp week: `jeTag` appointments a day on `tage` days, every forty
// minutes from seven, with places and short descriptions; one description
// runs long, one place takes two lines, titles of one to eleven words.
QList<KalenderEreignisInfo> woche(int jeTag = 20, int tage = 7)
{
    const QStringList titel{QStringLiteral("Frühstück"), QStringLiteral("Morgenandacht am See"),
                            QStringLiteral("Bibelarbeit in Kleingruppen"),
                            QStringLiteral("Workshops: Gitarre, Theater, Fotografie und Kochen für Anfänger"),
                            QStringLiteral("Mittagessen"), QStringLiteral("Geländespiel"),
                            QStringLiteral("Abendprogramm mit Lobpreis, Theaterstück und anschließendem Lagerfeuer")};
    const QStringList kategorien{QStringLiteral("Essen"), QStringLiteral("Andacht"), QStringLiteral("Programm")};
    QList<KalenderEreignisInfo> liste;
    for (int i = 0; i < jeTag * tage; ++i) {
        KalenderEreignisInfo e;
        e.id = i + 1;
        e.titel = titel.at(i % titel.size());
        e.startZeitpunkt = QDateTime(QDate(2026, 7, 20).addDays(i / jeTag), QTime(7, 0).addSecs(i % jeTag * 2400));
        e.endeZeitpunkt = e.startZeitpunkt.addSecs(2100);
        e.ort = i % 5 == 2 ? QStringLiteral("Großes Zelt auf der Wiese hinter dem Haupthaus neben dem Sportplatz")
                           : QStringLiteral("Speisesaal");
        e.beschreibung = QStringLiteral("Bitte pünktlich sein\nMitbringen: Bibel");
        e.kategorie = kategorien.at(i % kategorien.size());
        liste << e;
    }
    liste[3].beschreibung = QStringLiteral("Die Workshops beginnen im Haupthaus, die Listen zum Eintragen hängen "
                                           "ab Montag früh am schwarzen Brett neben dem Speisesaal aus; wer keinen "
                                           "Platz mehr findet, fragt bitte bei der Lagerleitung nach.");
    return liste;
}

// Everything the audience would find wrong in a plan: a tile outside the
// page or over another, a line outside its tile, over another line, or
// holding more than fits its rectangle; a heading or the last line outside
// the page or over a tile; the count of what is not shown wrong.
QStringList fehlerIn(const Kachelplan& plan, const KachelVorgaben& v, int termine)
{
    QStringList fehler;
    const QRect seite(QPoint(0, 0), v.seite);
    QList<QRect> belegt;
    auto belegen = [&](const QRect& r, const QString& was) {
        if (!seite.contains(r))
            fehler << QStringLiteral("%1 ausserhalb der Seite").arg(was);
        for (const QRect& anderes : std::as_const(belegt)) {
            if (anderes.intersects(r))
                fehler << QStringLiteral("%1 ueber anderem").arg(was);
        }
        belegt << r;
    };
    for (const Kachelgruppe& g : plan.gruppen) {
        if (!g.ueberschrift.isEmpty())
            belegen(g.ueberschriftRechteck, g.ueberschrift);
        for (const Kachel& k : g.kacheln) {
            const QString name = QStringLiteral("Kachel %1").arg(k.nummer);
            belegen(k.rechteck, name);
            if (k.rechteck.size() != plan.kachelGroesse)
                fehler << name + QStringLiteral(" mit eigener Groesse");
            QList<QRect> zeilen;
            for (const Kachelzeile& z : k.zeilen) {
                const QString was = QStringLiteral("%1, %2").arg(name, z.text.left(30));
                if (!QRect(QPoint(0, 0), k.rechteck.size()).contains(z.rechteck))
                    fehler << was + QStringLiteral(": ausserhalb der Kachel");
                for (const QRect& andere : std::as_const(zeilen)) {
                    if (andere.intersects(z.rechteck))
                        fehler << was + QStringLiteral(": ueber anderer Zeile");
                }
                zeilen << z.rechteck;
                const QFontMetrics fm(plan.schrift(z.art));
                const QStringList teile = z.text.split(QLatin1Char('\n'));
                if (teile.size() * fm.lineSpacing() > z.rechteck.height())
                    fehler << was + QStringLiteral(": %1 Zeilen in %2 px").arg(teile.size()).arg(z.rechteck.height());
                for (const QString& teil : teile) {
                    if (fm.horizontalAdvance(teil) > z.rechteck.width())
                        fehler << was + QStringLiteral(": zu breit");
                }
            }
        }
    }
    // Each appointment shown or named once.
    if (plan.gezeigteTermine() + plan.inKachelnGenannt() + plan.weitereAnzahl != termine)
        fehler << QStringLiteral("%1 gezeigt, %2 in Kacheln genannt, %3 weitere, %4 Termine")
                          .arg(plan.gezeigteTermine())
                          .arg(plan.inKachelnGenannt())
                          .arg(plan.weitereAnzahl)
                          .arg(termine);
    if (plan.weitereAnzahl > 0) {
        if (plan.weitere != v.weitereTermine(plan.weitereAnzahl))
            fehler << QStringLiteral("letzte Zeile: ") + plan.weitere;
        belegen(plan.weitereRechteck, plan.weitere);
    } else if (!plan.weitere.isEmpty()) {
        fehler << QStringLiteral("letzte Zeile ohne Rest");
    }
    return fehler;
}

int kachelAnzahl(const Kachelplan& plan)
{
    int n = 0;
    for (const Kachelgruppe& g : plan.gruppen)
        n += int(g.kacheln.size());
    return n;
}

} // namespace

class TstKachelplanung : public QObject
{
    Q_OBJECT

private slots:
    // Every plan over groupings, sizes from the smallest to the largest
    // setting, busy and quiet weeks and three screens: whole lines only,
    // nothing over anything else, everything on the page, the rest counted.
    void jederPlanIstSauber_data()
    {
        QTest::addColumn<QString>("gruppierung");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("jeTag");
        QTest::addColumn<QSize>("fenster");
        for (const char* gruppierung : {"keine", "tag", "kategorie"}) {
            for (int groesse : {8, 24, 56, 128, 200}) {
                for (int jeTag : {2, 20})
                    QTest::addRow("%s %d px, %d am Tag", gruppierung, groesse, jeTag)
                            << QString::fromLatin1(gruppierung) << groesse << jeTag << QSize(1920, 1080);
            }
        }
        QTest::newRow("Tag 24 px, 4K") << "tag" << 24 << 20 << QSize(3840, 2160);
        QTest::newRow("Tag 200 px, 4K") << "tag" << 200 << 20 << QSize(3840, 2160);
        QTest::newRow("Tag 24 px, 1280x720") << "tag" << 24 << 20 << QSize(1280, 720);
        QTest::newRow("keine 128 px, 1280x720") << "keine" << 128 << 20 << QSize(1280, 720);
    }

    void jederPlanIstSauber()
    {
        QFETCH(QString, gruppierung);
        QFETCH(int, groesse);
        QFETCH(int, jeTag);
        QFETCH(QSize, fenster);
        KachelVorgaben v = vorgaben(groesse, gruppierung, fenster);
        v.kategorienZeigen = true;
        const QList<KalenderEreignisInfo> liste = woche(jeTag);
        const Kachelplan plan = Kachelplanung::planen(liste, v);
        QVERIFY2(kachelAnzahl(plan) > 0, "keine Kachel");
        const QStringList fehler = fehlerIn(plan, v, int(liste.size()));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        // Never below the calendar size while the tiles all fit; a title is
        // at least the smallest size the layout knows.
        QVERIFY(plan.titelPx >= qMin(groesse, 8));
        if (plan.weitereAnzahl == 0 && plan.inKachelnGenannt() == 0)
            QVERIFY(plan.titelPx >= groesse);
    }

    // Day tiles of busy days: each holds as many appointments as fit, at
    // most the setting; one more would leave no tile on the page.
    void tageskachelnHaltenSoVieleWiePassen_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QSize>("fenster");
        for (int groesse : {8, 24, 128, 200}) {
            for (int einstellung : {1, 6, 20})
                QTest::addRow("%d px, bis %d", groesse, einstellung) << groesse << einstellung << QSize(1920, 1080);
        }
        QTest::newRow("24 px, bis 20, 1280x720") << 24 << 20 << QSize(1280, 720);
        QTest::newRow("128 px, bis 20, 4K") << 128 << 20 << QSize(3840, 2160);
    }

    void tageskachelnHaltenSoVieleWiePassen()
    {
        QFETCH(int, groesse);
        QFETCH(int, einstellung);
        QFETCH(QSize, fenster);
        KachelVorgaben v = vorgaben(groesse, QStringLiteral("tag"), fenster);
        v.einstellungen.kachelTermineJeTag = einstellung;
        const QList<KalenderEreignisInfo> liste = woche(20);
        const Kachelplan plan = Kachelplanung::planen(liste, v);
        QVERIFY(kachelAnzahl(plan) > 0);
        QVERIFY2(plan.termineJeTag >= 1 && plan.termineJeTag <= einstellung,
                 qPrintable(QString::number(plan.termineJeTag)));
        for (const Kachelgruppe& g : plan.gruppen) {
            for (const Kachel& k : g.kacheln) {
                QCOMPARE(k.termine, plan.termineJeTag);
                QCOMPARE(k.ausgelassen, 20 - plan.termineJeTag);
                // The day heading on top, the tile's last line names the rest.
                QCOMPARE(k.zeilen.first().art, KachelzeilenArt::Tageskopf);
                if (k.ausgelassen > 0) {
                    QCOMPARE(k.zeilen.last().art, KachelzeilenArt::Weitere);
                    QCOMPARE(k.zeilen.last().text, v.weitereTermine(k.ausgelassen));
                }
            }
        }
        if (plan.termineJeTag < einstellung && (plan.titelPx >= groesse || kachelAnzahl(plan) == 1)) {
            // One more a tile, and not one tile fits at the calendar size
            // (or, for a single tile, at any): the plan for that setting
            // holds fewer again. Below the calendar size a tile holds fewer
            // only so that more days are shown.
            KachelVorgaben mehr = v;
            mehr.einstellungen.kachelTermineJeTag = plan.termineJeTag + 1;
            QCOMPARE(Kachelplanung::planen(liste, mehr).termineJeTag, plan.termineJeTag);
        }
        QStringList fehler = fehlerIn(plan, v, int(liste.size()));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // Where the day fits whole, the tile holds it whole: no appointment is
    // moved to the last line for nothing.
    void tageskachelnUnverkuerztWoPlatzIst()
    {
        const QList<KalenderEreignisInfo> liste = woche(3, 4);
        const KachelVorgaben v = vorgaben(24, QStringLiteral("tag"));
        const Kachelplan plan = Kachelplanung::planen(liste, v);
        QCOMPARE(kachelAnzahl(plan), 4);
        QCOMPARE(plan.weitereAnzahl, 0);
        QCOMPARE(plan.gruppen.first().kacheln.first().zeilen.first().text, QStringLiteral("MONTAG, 20.07."));
        for (const Kachel& k : plan.gruppen.first().kacheln) {
            QCOMPARE(k.termine, 3);
            QCOMPARE(k.ausgelassen, 0);
        }
    }

    // The blocks of a tile follow each other from the top, the title whole
    // where the tile has room, a long description cut after a whole word,
    // the place never cut.
    void zeilenEinerKachel()
    {
        QList<KalenderEreignisInfo> liste = woche(1, 4);
        KachelVorgaben v = vorgaben(24, QStringLiteral("keine"));
        const Kachelplan plan = Kachelplanung::planen(liste, v);
        const QList<Kachel>& kacheln = plan.gruppen.first().kacheln;
        QCOMPARE(kacheln.size(), 4);
        QCOMPARE(plan.spalten, 3);
        QList<KachelzeilenArt> arten;
        for (const Kachelzeile& z : kacheln.at(2).zeilen)
            arten << z.art;
        QCOMPARE(arten, (QList<KachelzeilenArt>{KachelzeilenArt::Zeit, KachelzeilenArt::Titel, KachelzeilenArt::Ort,
                                                KachelzeilenArt::Beschreibung}));
        QCOMPARE(kacheln.at(2).zeilen.at(0).text, QStringLiteral("MI 22.07. \u00B7 07:00"));
        QCOMPARE(kacheln.at(2).zeilen.at(1).text.simplified(), liste.at(2).titel);
        QCOMPARE(kacheln.at(2).zeilen.at(2).text.simplified(), liste.at(2).ort);
        for (const Kachel& k : kacheln) {
            int y = plan.innen;
            for (const Kachelzeile& z : k.zeilen) {
                QCOMPARE(z.rechteck.top(), y);
                QCOMPARE(z.rechteck.left(), plan.innen);
                y = z.rechteck.bottom() + 1 + plan.abstand;
            }
        }
        // The last row of one tile is centred under the three above it.
        const QRect erste = kacheln.at(0).rechteck;
        const QRect letzte = kacheln.at(3).rechteck;
        QCOMPARE(letzte.center().x(), kacheln.at(1).rechteck.center().x());
        QCOMPARE(letzte.top(), erste.bottom() + 1 + 24);

        // Without places and descriptions, only time lines and titles.
        v.ortZeigen = false;
        v.beschreibungZeigen = false;
        const Kachelplan knapp = Kachelplanung::planen(liste, v);
        for (const Kachelzeile& z : knapp.gruppen.first().kacheln.at(2).zeilen)
            QVERIFY(z.art == KachelzeilenArt::Zeit || z.art == KachelzeilenArt::Titel);
    }

    // Groups by category in the order their categories come up, each under
    // its heading; the page's whole content centred.
    void gruppenMitUeberschriften()
    {
        QList<KalenderEreignisInfo> liste = woche(1, 5);
        liste[4].kategorie.clear();
        KachelVorgaben v = vorgaben(24, QStringLiteral("kategorie"));
        v.kategorienZeigen = true;
        const Kachelplan plan = Kachelplanung::planen(liste, v);
        QStringList koepfe;
        for (const Kachelgruppe& g : plan.gruppen)
            koepfe << g.ueberschrift;
        QCOMPARE(koepfe, (QStringList{"Essen", "Andacht", "Programm", "Ohne Kategorie"}));
        QCOMPARE(plan.gruppen.first().kacheln.size(), 2);
        const int oben = plan.gruppen.first().ueberschriftRechteck.top();
        const int unten = plan.gruppen.last().kacheln.last().rechteck.bottom() + 1;
        QVERIFY(qAbs(oben - (v.seite.height() - unten)) <= 1);
        QStringList fehler = fehlerIn(plan, v, int(liste.size()));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        v.kategorienZeigen = false;
        const Kachelplan ohne = Kachelplanung::planen(liste, v);
        for (const Kachelgruppe& g : ohne.gruppen)
            QVERIFY(g.ueberschrift.isEmpty());
    }

    void leereListe()
    {
        const KachelVorgaben v = vorgaben(24, QStringLiteral("tag"));
        const Kachelplan plan = Kachelplanung::planen({}, v);
        QVERIFY(plan.gruppen.isEmpty());
        QCOMPARE(plan.weitereAnzahl, 0);
        QVERIFY(plan.weitere.isEmpty());
    }

    void titelGroesse_data()
    {
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("nichts passt") << QStringList{QString(60, QLatin1Char('W'))} << 40 << 8;
        QTest::newRow("ganz breit") << QStringList{QStringLiteral("Fest")} << 5000 << 200;
    }

    // The largest size at which every title fits two lines and every word
    // one; the same whichever order the titles come in.
    void titelGroesse()
    {
        QFETCH(QStringList, titel);
        QFETCH(int, breite);
        QFETCH(int, erwartet);
        QCOMPARE(Kachelplanung::titelGroesse(titel, breite, familie), erwartet);

        QStringList gemischt;
        for (const KalenderEreignisInfo& e : woche(7, 1))
            gemischt << e.titel;
        const int groesse = Kachelplanung::titelGroesse(gemischt, 400, familie);
        auto passt = [&](int px) {
            QFont f(familie);
            f.setPixelSize(px);
            f.setWeight(QFont::Bold);
            const QFontMetrics fm(f);
            for (const QString& t : gemischt) {
                if (fm.horizontalAdvance(t) > 800)
                    return false;
                for (const QString& w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    if (fm.horizontalAdvance(w) > 400)
                        return false;
                }
            }
            return true;
        };
        QVERIFY(passt(groesse));
        QVERIFY(!passt(groesse + 1));
        std::reverse(gemischt.begin(), gemischt.end());
        QCOMPARE(Kachelplanung::titelGroesse(gemischt, 400, familie), groesse);
    }
};

int main(int argc, char** argv)
{
    // Measuring text needs the GUI application, never widgets.
    QGuiApplication app(argc, argv);
    TstKachelplanung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kachelplanung.moc"
