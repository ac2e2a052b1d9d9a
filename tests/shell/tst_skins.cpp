/*
 * Checks how skins are read from the resources and turned into style sheets, symbol files,
 * palettes and item colours. An id goes through SkinManager::laden into a Skin record, which
 * stylesheet, palette and kontrastPruefen take as their input, while setzen makes one record the
 * current skin of the whole process. Because of that shared state, the test of the untouched
 * default has to stay the first slot. The text checks are backed by tests that paint real widgets
 * and count pixels. Ids starting with pruef_ name records and templates with odd or broken
 * content.
 */
#include "shell/skin.h"
#include "shell/skinvordergrund.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects Qt's warnings while it lives, so that a test can show that painting
// with a style sheet raised none (Qt reports unparsable sheets only this way).
class WarnungsSammler
{
public:
    // The list is static and outlives the object, so it is emptied before the handler is
    // installed; otherwise warnings of an earlier collector would count again. A second collector
    // inside the life of a first would empty its list.
    WarnungsSammler()
    {
        gesammelt().clear();
        vorher = qInstallMessageHandler(&WarnungsSammler::behandeln);
    }
    // Puts back the handler found at the start. Until then messages are not passed on to it, so
    // they do not show up in the test output.
    ~WarnungsSammler() { qInstallMessageHandler(vorher); }

    QStringList warnungen() const { return gesammelt(); }

private:
    // Qt takes a plain function pointer as handler and hands it no object, so the list has to be
    // reachable without one.
    static QStringList& gesammelt()
    {
        static QStringList liste;
        return liste;
    }
    static void behandeln(QtMsgType typ, const QMessageLogContext&, const QString& text)
    {
        // Debug and info messages are dropped, so that chatter from the platform does not fail a
        // test; warnings and anything graver are kept.
        if (typ != QtDebugMsg && typ != QtInfoMsg)
            gesammelt() << text;
    }
    QtMessageHandler vorher = nullptr;
};

// A file that cannot be opened reads as empty, so callers that need content have to check for it
// themselves.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Inode and modification time: an atomic replacement always changes the inode.
QPair<qulonglong, qlonglong> dateikennung(const QString& pfad)
{
    struct stat info;
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return {0, 0};
    // Seconds and nanoseconds are joined into one number, so two writes within the same second
    // still differ: 2 s and 5 ns give 2000000005. The cast comes first so that the product is
    // computed in 64 bits.
    return {static_cast<qulonglong>(info.st_ino),
            static_cast<qlonglong>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

// Uses lstat, so a link is judged itself and not the folder it points to. The mask drops the file
// type bits, and 0 for a missing path cannot pass for the expected 0700.
mode_t modus(const QString& pfad)
{
    struct stat info;
    if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

// The files that stylesheet writes for one skin. The id is part of the name, so several skins can
// share a folder without overwriting each other's symbols.
QStringList symbolDateien(const QString& id)
{
    return {QStringLiteral("haken_%1.svg").arg(id), QStringLiteral("punkt_%1.svg").arg(id),
            QStringLiteral("hoch_%1.svg").arg(id), QStringLiteral("runter_%1.svg").arg(id)};
}

// The opaque colour that covers most pixels of the rectangle; tolerant of
// antialiased text and borders.
QColor haeufigsteFarbe(const QImage& bild, const QRect& bereich)
{
    QHash<QRgb, int> zaehler;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        // Forcing alpha to 255 lets pixels that differ only in their transparency count as one
        // colour.
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            ++zaehler[bild.pixel(x, y) | 0xFF000000u];
    }
    QRgb beste = 0;
    // Starts below zero so that the first entry wins. On a tie the hash order decides, and an
    // empty rectangle yields black.
    int anzahl = -1;
    for (auto it = zaehler.begin(); it != zaehler.end(); ++it) {
        if (it.value() > anzahl) {
            anzahl = it.value();
            beste = it.key();
        }
    }
    return QColor::fromRgb(beste);
}

} // namespace

class TstSkins : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: nothing has been activated yet in this process.
    void aktivOhneSetzenIstHell()
    {
        // Qt Test runs the slots in the order of their declaration, so the place at the top of the
        // class is what keeps setzen from running earlier.
        QCOMPARE(SkinManager::aktiv().id, QStringLiteral("hell"));
    }

    void verfuegbareIdsUndGueltigeId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("bekannt") << QStringLiteral("graphit") << QStringLiteral("graphit");
        QTest::newRow("Grossschreibung") << QStringLiteral("Hell") << QStringLiteral("hell");
        QTest::newRow("unbekannt") << QStringLiteral("neon") << QStringLiteral("hell");
        QTest::newRow("leer") << QString() << QStringLiteral("hell");
    }

    void verfuegbareIdsUndGueltigeId()
    {
        QFETCH(QString, id);
        QFETCH(QString, erwartet);
        QCOMPARE(SkinManager::gueltigeId(id), erwartet);
        // Compared as a list, so the order counts too: a new skin has to be entered here at its
        // proper place.
        QCOMPARE(SkinManager::verfuegbareIds(),
                 QStringList({"hell", "dunkel", "graphit", "studio", "kreide", "glas"}));
    }

    // reiterStil picks the reiter_*.qss.in template for the tabs, and verlauf tells whether action
    // buttons are drawn with a gradient. Both have to match the skin's own record.
    void eingebauteSkinsSindVollstaendig_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reiterStil");
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<bool>("verlauf");
        QTest::newRow("hell") << "hell" << "Hell" << "karteikarte" << false << false;
        QTest::newRow("dunkel") << "dunkel" << "Dunkel" << "karteikarte" << true << false;
        QTest::newRow("graphit") << "graphit" << "Graphit" << "segment" << true << false;
        QTest::newRow("studio") << "studio" << "Studio" << "unterstrich" << true << true;
        QTest::newRow("kreide") << "kreide" << "Kreide" << "pille" << false << false;
        QTest::newRow("glas") << "glas" << "Glas" << "pille" << false << true;
    }

    void eingebauteSkinsSindVollstaendig()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, reiterStil);
        QFETCH(bool, dunkel);
        QFETCH(bool, verlauf);

        // Filled beforehand to show that a successful load leaves the text alone. A caller that
        // reuses the variable may still find an older message in it.
        QString fehler = QStringLiteral("unberuehrt");
        const Skin skin = SkinManager::laden(id, &fehler);
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        QCOMPARE(skin.id, id);
        QCOMPARE(skin.name, name);
        QCOMPARE(skin.reiterStil, reiterStil);
        QCOMPARE(skin.dunkel, dunkel);
        QCOMPARE(skin.aktionVerlauf, verlauf);
        // Exact counts: a colour or form value added to the skins has to be added to all six of
        // them, and the number changed here.
        QCOMPARE(skin.farben.size(), 53);
        QCOMPARE(skin.form.size(), 9);
        QVERIFY(!skin.beschreibung.isEmpty());
        QCOMPARE(skin.zusatzQss.isEmpty(), id != QLatin1String("studio"));

        QStringList aktionsschluessel;
        for (const auto& aktion : skin.aktionen)
            aktionsschluessel << aktion.first;
        // The actions arrive in alphabetical order, not grouped by purpose. The contrast test
        // builds on this when it expects unluvo as the last pair.
        QCOMPARE(aktionsschluessel, QStringList({"bauchbinde", "bauchbinde_aktiv", "export", "live", "luvo",
                                                 "playlist", "stop", "unluvo"}));
        QCOMPARE(skin.aktionsfarbe(QStringLiteral("stop")), QStringLiteral("#B71C1C"));
        // An unknown action gives an empty text, unlike farbe, which answers an unknown key with
        // grey.
        QCOMPARE(skin.aktionsfarbe(QStringLiteral("gibt_es_nicht")), QString());
        // Numbers of the file arrive as plain integers.
        QCOMPARE(skin.form.value(QStringLiteral("schriftgroesse")), QStringLiteral("12"));
    }

    // The expected umlauts are written as escapes, so the comparison does not depend on the
    // encoding of this source. A record read with the wrong encoding would show up here.
    void anzeigetexteBehaltenUmlaute()
    {
        const Skin skin = SkinManager::laden(QStringLiteral("hell"));
        QCOMPARE(SkinManager::anzeigename(skin), QStringLiteral("Hell"));
        QCOMPARE(SkinManager::anzeigebeschreibung(skin),
                 QStringLiteral("Hell und sachlich - das gewohnte Erscheinungsbild f\u00fcr helle R\u00e4ume."));
    }

    // nurAnfang is set where the message ends in a detail that is not pinned down: the prefix must
    // match and some text must follow it.
    void ladenMeldetFehler_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("nurAnfang");

        QTest::newRow("fehlende Datei") << "neon" << ":/skins/neon.json nicht lesbar" << false;
        // An empty file fails with an empty message. The text is therefore no measure of success;
        // callers have to look at the id of the returned record.
        QTest::newRow("leere Datei") << "pruef_leer" << "" << false;
        QTest::newRow("Syntaxfehler") << "pruef_syntax" << "Skin 'pruef_syntax': " << true;
        QTest::newRow("kein Objekt") << "pruef_liste" << "Skin 'pruef_liste': " << true;
        QTest::newRow("fremde id") << "pruef_fremde_id"
                                   << "Skin 'pruef_fremde_id': fehlende oder ungueltige Werte id (= pruef_fremde_id)"
                                   << false;
        // An action without exactly two colours gets a message of its own that names it, instead
        // of a place in the list of missing values.
        QTest::newRow("eine Farbe geht vor") << "pruef_eine_farbe"
                                             << "Skin 'pruef_eine_farbe': Aktion 'live' braucht genau zwei Farben"
                                             << false;
        QTest::newRow("Aktion als Text") << "pruef_aktion_text"
                                         << "Skin 'pruef_aktion_text': Aktion 'stop' braucht genau zwei Farben"
                                         << false;
        // Gaps are collected and reported together, from colours through form values to actions.
        // For the tab style the value found is added in brackets: it must be spelled exactly, so
        // pille is valid and Pille is not.
        QTest::newRow("Luecken") << "pruef_luecken"
                                 << "Skin 'pruef_luecken': fehlende oder ungueltige Werte name, fenster, text, "
                                    "radius_s, aktionen.stop, aktionen.export, reiter_stil (Pille)"
                                 << false;
    }

    void ladenMeldetFehler()
    {
        QFETCH(QString, id);
        QFETCH(QString, erwartet);
        QFETCH(bool, nurAnfang);

        QString fehler = QStringLiteral("unberuehrt");
        const Skin skin = SkinManager::laden(id, &fehler);
        // A failed load returns a blank record instead of a half-filled one, and the empty id is
        // the sign to test for.
        QVERIFY(skin.id.isEmpty());
        QVERIFY(skin.farben.isEmpty());
        if (nurAnfang) {
            QVERIFY2(fehler.startsWith(erwartet) && fehler.size() > erwartet.size(), qPrintable(fehler));
        } else {
            QCOMPARE(fehler, erwartet);
        }
        // Without an error text nothing is written and nothing crashes.
        QVERIFY(SkinManager::laden(id).id.isEmpty());
    }

    void zahlenUndTypenDerWerte()
    {
        QString fehler;
        const Skin skin = SkinManager::laden(QStringLiteral("pruef_werte"), &fehler);
        QVERIFY2(!skin.id.isEmpty(), qPrintable(fehler));
        // Booleans of the wrong JSON type read as false.
        QVERIFY(!skin.dunkel);
        QVERIFY(!skin.aktionVerlauf);
        // Numbers become text with at most six significant digits: 0.123457 is cut to six, and a
        // large value turns into 3e+09. A negative radius is passed through, so the loader sets no
        // lower limit.
        QCOMPARE(skin.form.value("radius_m"), QStringLiteral("2"));
        QCOMPARE(skin.form.value("radius_s"), QStringLiteral("0.5"));
        QCOMPARE(skin.form.value("radius_haken"), QStringLiteral("3e+09"));
        QCOMPARE(skin.form.value("schriftgroesse"), QStringLiteral("0.123457"));
        QCOMPARE(skin.form.value("aktion_radius"), QStringLiteral("-2"));
        // Extra keys stay in the record; a second colour that is no text is
        // empty but accepted.
        QCOMPARE(skin.farben.value("extra_farbe"), QStringLiteral("#010203"));
        // A number where a colour belongs is not rejected but kept as its text.
        QCOMPARE(skin.farben.value("zahl_farbe"), QStringLiteral("7"));
        QCOMPARE(skin.aktionsfarbe("zusatz"), QStringLiteral("#111111"));
        // Without this flag the test would also pass if the extra action were missing and the loop
        // never reached the comparison.
        bool gefunden = false;
        for (const auto& aktion : skin.aktionen) {
            if (aktion.first == QLatin1String("zusatz")) {
                gefunden = true;
                QCOMPARE(aktion.second.second, QString());
            }
        }
        QVERIFY(gefunden);
    }

    void setzenWechseltUndFaelltAufHellZurueck()
    {
        QString fehler = QStringLiteral("unberuehrt");
        QVERIFY(SkinManager::setzen(QStringLiteral("dunkel"), &fehler));
        QCOMPARE(SkinManager::aktiv().id, QStringLiteral("dunkel"));
        // Taken before the next switch to show that aktiv hands out one lasting object whose
        // content setzen replaces. Code that needs the values of the previous skin has to copy
        // them.
        const Skin& referenz = SkinManager::aktiv();

        // An unknown id counts as success: the call returns true, writes no message and activates
        // hell. The return value therefore does not tell whether the wanted skin was found.
        QVERIFY(SkinManager::setzen(QStringLiteral("neon"), &fehler));
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        QCOMPARE(SkinManager::aktiv().id, QStringLiteral("hell"));
        // A reference handed out earlier shows the current skin.
        QCOMPARE(referenz.id, QStringLiteral("hell"));
    }

    // The position in the text decides, not the notation, so in a gradient the first stop wins.
    // The alpha value is dropped: rgba(10,20,30,0.5) becomes 0A, 14 and 1E.
    void ersteFarbe_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("rgba vor hex")
            << "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(10,20,30,0.5), stop:1 #FFFFFF)" << "#0A141E";
        QTest::newRow("hex vor rgba")
            << "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 rgba(10,20,30,0.5))" << "#FFFFFF";
        QTest::newRow("klein") << "#ffb02e" << "#FFB02E";
        // The first six digits are taken as they stand and the last two cut off. QColor would read
        // the same text with the alpha value in front.
        QTest::newRow("acht Stellen") << "#12345678" << "#123456";
        // A channel above 255 counts as 0 and is not limited to 255, which would give #FF0000
        // here.
        QTest::newRow("Kanal zu gross") << "rgba(300,0,0,1)" << "#000000";
        // A number too large for 32 bits must not wrap round to some valid channel; it counts as 0
        // as well, while the 255 beside it is kept.
        QTest::newRow("Kanal ueber 32 Bit") << "rgba(99999999999, 255, 0, 1)" << "#00FF00";
        // Where neither notation occurs, the answer is the middle grey, so callers get a usable
        // colour in any case.
        QTest::newRow("transparent") << "transparent" << "#808080";
        QTest::newRow("leer") << "" << "#808080";
    }

    void ersteFarbe()
    {
        QFETCH(QString, wert);
        QFETCH(QString, erwartet);
        QCOMPARE(SkinManager::ersteFarbe(wert), erwartet);
    }

    // Same rule as ersteFarbe, but starting from a key of the record. A key that is missing ends
    // at the same grey as a value without a colour, so the two cannot be told apart. The names are
    // lower case because they come from QColor.
    void farbeEinesSchluessels_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Verlauf") << "glas" << "fenster" << "#dadee6";
        QTest::newRow("rgba") << "glas" << "flaeche" << "#ffffff";
        QTest::newRow("transparent") << "glas" << "grund" << "#808080";
        QTest::newRow("fehlt") << "hell" << "gibt_es_nicht" << "#808080";
        QTest::newRow("einfach") << "hell" << "live" << "#d93900";
    }

    void farbeEinesSchluessels()
    {
        QFETCH(QString, skin);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        QCOMPARE(SkinManager::laden(skin).farbe(schluessel).name(), erwartet);
    }

    // With 0.22 a channel keeps 78 percent and is rounded to the nearest whole number: 2E is 46,
    // 46 * 0.78 = 35.88, which gives 36 or 24 in hex. In the same way 255 becomes 199, or C7.
    void abdunkeln_data()
    {
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("gruen") << "#2E7D32" << "#246227";
        QTest::newRow("blau") << "#1565C0" << "#104F96";
        QTest::newRow("weiss") << "#FFFFFF" << "#C7C7C7";
        QTest::newRow("Farbname") << "red" << "#C70000";
        // Here a value without a plain opaque colour ends at black, not at the grey of ersteFarbe.
        // An rgba text has to be resolved before it is passed in.
        QTest::newRow("transparent") << "transparent" << "#000000";
        QTest::newRow("rgba") << "rgba(255,255,255,0.5)" << "#000000";
    }

    void abdunkeln()
    {
        QFETCH(QString, farbe);
        QFETCH(QString, erwartet);
        QCOMPARE(SkinManager::abdunkeln(farbe, 0.22), erwartet);
    }

    // The ratio is the one of the WCAG: the lighter luminance plus 0.05 divided by the darker plus
    // 0.05. White on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    void kontrast_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("weiss schwarz") << "#FFFFFF" << "#000000" << 21.0;
        QTest::newRow("gleich") << "#2E7D32" << "#2E7D32" << 1.0;
        QTest::newRow("Text hell") << "#1D1D1F" << "#FFFFFF" << 16.83;
    }

    void kontrast()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, erwartet);
        const double hin = SkinManager::kontrast(QColor::fromString(a), QColor::fromString(b));
        const double her = SkinManager::kontrast(QColor::fromString(b), QColor::fromString(a));
        // The expected 16.83 is rounded to two places, hence the tolerance of half a hundredth.
        // Swapping the colours, in contrast, must give exactly the same number.
        QVERIFY2(qAbs(hin - erwartet) < 0.005, qPrintable(QString::number(hin)));
        QCOMPARE(hin, her);
    }

    void deckendeFarben_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("unterlage");
        QTest::addColumn<QStringList>("erwartet");
        // Each channel is mixed with the base by its alpha: 255 * 0.62 + 149 * 0.38 = 214.72,
        // rounded to 215 or D7. The contrast check needs such opaque results.
        QTest::newRow("rgba") << "rgba(255,255,255,0.62)" << "#959CA9" << QStringList{"#D7D9DE"};
        QTest::newRow("Verlauf")
            << "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #26272A, stop:1 #17181A)" << "#17181A"
            << QStringList{"#26272A", "#17181A"};
        // The rgba colours come first in the result even when they stand later in the gradient.
        // Half-transparent black on white gives 127.5, rounded to 128 or 80, and the hex colour is
        // turned into upper case. Blanks inside the brackets are accepted.
        QTest::newRow("rgba zuerst")
            << "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 rgba( 0 , 0 , 0 , 0.5 ))" << "#FFFFFF"
            << QStringList{"#808080", "#FFFFFF"};
        // A base that cannot be read counts as black: 255 * 0.5 = 127.5, rounded to 128.
        QTest::newRow("Unterlage unlesbar") << "rgba(255,255,255,0.5)" << "kein" << QStringList{"#808080"};
        // No colour at all gives an empty list, and the caller has to decide what shines through.
        QTest::newRow("transparent") << "transparent" << "#FFFFFF" << QStringList{};
    }

    void deckendeFarben()
    {
        QFETCH(QString, wert);
        QFETCH(QString, unterlage);
        QFETCH(QStringList, erwartet);
        QCOMPARE(SkinManager::deckendeFarben(wert, unterlage), erwartet);
    }

    void kontrastpruefungDerEingebautenSkins_data()
    {
        QTest::addColumn<QString>("id");
        // The rows come from the manager itself, so a new skin is checked without a change to this
        // table.
        for (const QString& id : SkinManager::verfuegbareIds())
            QTest::newRow(qPrintable(id)) << id;
    }

    void kontrastpruefungDerEingebautenSkins()
    {
        QFETCH(QString, id);
        const Skin skin = SkinManager::laden(id);
        const QList<KontrastPaar> paare = SkinManager::kontrastPruefen(skin);
        // Thirty fixed pairs plus one for each of the eight actions. The fixed pairs come first,
        // so an inserted pair shifts the positions used below.
        QCOMPARE(paare.size(), 30 + 8);
        QCOMPARE(paare.at(13).farbpaar, QStringLiteral("uhr_text / uhr_grund"));
        QCOMPARE(paare.at(13).mindestkontrast, 3.0);
        QCOMPARE(paare.last().beschreibung, QStringLiteral("Aktion unluvo (inkl. hover)"));
        QCOMPARE(paare.last().farbpaar, QStringLiteral("aktion_text / unluvo"));
        // Failing pairs are collected, so that one run names every pair of a skin that is too
        // weak, with its ratio and the limit.
        QStringList durchgefallen;
        for (const KontrastPaar& paar : paare) {
            if (paar.kontrast < paar.mindestkontrast)
                durchgefallen << QStringLiteral("%1 (%2: %3 < %4)")
                                     .arg(paar.beschreibung, paar.farbpaar)
                                     .arg(paar.kontrast, 0, 'f', 2)
                                     .arg(paar.mindestkontrast);
        }
        QVERIFY2(durchgefallen.isEmpty(), qPrintable(durchgefallen.join(QStringLiteral("; "))));
    }

    // Works on a record put together by hand, which laden would reject as incomplete. It shows
    // that the check copes with missing keys.
    void kontrastpruefungRandfaelle()
    {
        Skin skin;
        skin.farben.insert(QStringLiteral("text"), QStringLiteral("#000000"));
        // A transparent surface shows the window behind it. The first pair is therefore expected
        // at 21, black on the white of fenster.
        skin.farben.insert(QStringLiteral("flaeche"), QStringLiteral("transparent"));
        skin.farben.insert(QStringLiteral("fenster"), QStringLiteral("#FFFFFF"));
        // Without kontrast_unterlage, rgba colours are laid over #808080.
        skin.farben.insert(QStringLiteral("flaeche_panel"), QStringLiteral("rgba(255,255,255,0.5)"));
        skin.farben.insert(QStringLiteral("aktion_text"), QStringLiteral("#000000"));
        // Normal and hover colour are the same here, so the ratio of the flat button is a single
        // known number.
        skin.aktionen.append({QStringLiteral("probe"), {QStringLiteral("#777777"), QStringLiteral("#777777")}});

        QList<KontrastPaar> paare = SkinManager::kontrastPruefen(skin);
        QCOMPARE(paare.size(), 31);
        QCOMPARE(paare.at(0).farbpaar, QStringLiteral("text / flaeche"));
        QCOMPARE(paare.at(0).kontrast, 21.0);
        // White at half strength over 128 gives 191.5, rounded to 192 or C0 in each channel.
        QCOMPARE(paare.at(1).kontrast,
                 SkinManager::kontrast(QColor(Qt::black), QColor::fromString(QStringLiteral("#C0C0C0"))));
        QCOMPARE(paare.at(8).farbpaar, QStringLiteral("auswahl_text / auswahl"));
        // Neither colour of this pair is in the record. The huge ratio keeps a pair that cannot be
        // computed from being reported as too weak.
        QCOMPARE(paare.at(8).kontrast, 1e9);
        const double flach = SkinManager::kontrast(QColor(Qt::black), QColor::fromString(QStringLiteral("#777777")));
        QCOMPARE(paare.at(30).kontrast, flach);

        // With gradients the darker end of the button counts as well.
        skin.aktionVerlauf = true;
        paare = SkinManager::kontrastPruefen(skin);
        // 77 is 119, and 119 * 0.78 = 92.82 gives 93 or 5D. Black text is harder to read on that,
        // and the worst ratio is the one that counts.
        const double dunkel = SkinManager::kontrast(
            QColor(Qt::black), QColor::fromString(SkinManager::abdunkeln(QStringLiteral("#777777"), 0.22)));
        QVERIFY(dunkel < flach);
        QCOMPARE(paare.at(30).kontrast, dunkel);
    }

    void stylesheetAktionsregeln()
    {
        QTemporaryDir tmp;
        QString fehler;
        // This folder does not exist yet; the first call to stylesheet creates it along with the
        // symbol files.
        const QString ordner = tmp.filePath(QStringLiteral("symbole"));

        const QString hell = SkinManager::stylesheet(SkinManager::laden(QStringLiteral("hell")), ordner, &fehler);
        QVERIFY2(!hell.isEmpty(), qPrintable(fehler));
        // In a skin without gradients the first colour of an action is its background as it
        // stands, and the second one is used under the mouse.
        QVERIFY(hell.contains(QStringLiteral("QPushButton[aktion=\"stop\"] { background: #B71C1C; }")));
        QVERIFY(hell.contains(QStringLiteral("QPushButton[aktion=\"stop\"]:hover { background: #C62828; }")));
        QVERIFY(hell.contains(QStringLiteral("QProgressBar[pegel=\"ueber\"]::chunk { background: #B71C1C; }")));
        QVERIFY(hell.contains(QStringLiteral("url(\"%1/haken_hell.svg\")").arg(QDir::fromNativeSeparators(ordner))));

        const QString glas = SkinManager::stylesheet(SkinManager::laden(QStringLiteral("glas")), ordner, &fehler);
        QVERIFY2(!glas.isEmpty(), qPrintable(fehler));
        // With gradients the button runs from the action colour to the same colour darkened by
        // 0.22: B7 is 183, 183 * 0.78 = 142.74, rounded to 143 or 8F. The hover gradient is
        // derived the same way, from C2 to 97.
        QVERIFY(glas.contains(QStringLiteral("QPushButton[aktion=\"stop\"] { background: qlineargradient(x1:0, y1:0, "
                                             "x2:0, y2:1, stop:0 #B71C1C, stop:1 #8F1616); }")));
        QVERIFY(glas.contains(QStringLiteral("QPushButton[aktion=\"stop\"]:hover { background: qlineargradient(x1:0, "
                                             "y1:0, x2:0, y2:1, stop:0 #C21F1F, stop:1 #971818); }")));
        // The flat uses of the action colour never get the gradient.
        QVERIFY(glas.contains(QStringLiteral("QProgressBar[pegel=\"ueber\"]::chunk { background: #B71C1C; }")));
    }

    void stylesheetJedesSkins_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString& id : SkinManager::verfuegbareIds())
            QTest::newRow(qPrintable(id)) << id;
    }

    void stylesheetJedesSkins()
    {
        QFETCH(QString, id);
        QTemporaryDir tmp;
        QString fehler;
        const Skin skin = SkinManager::laden(id);
        const QString css = SkinManager::stylesheet(skin, tmp.path(), &fehler);
        QVERIFY2(!css.isEmpty(), qPrintable(fehler));
        // A placeholder left over would reach Qt as literal text. The pattern has the same limits
        // as the substitution: lower-case letters and underscores.
        QVERIFY(!css.contains(QRegularExpression(QStringLiteral("\\$\\{[a-z_]+\\}"))));
        // The heading appears together with the extra rules, and studio is the one built-in skin
        // whose record has some.
        QCOMPARE(css.contains(QStringLiteral("/* -- Zusatz dieses Skins -- */")), id == QLatin1String("studio"));
        QVERIFY(css.contains(QStringLiteral("QTabWidget#modulReiter")));
        QVERIFY(css.contains(QStringLiteral("QCheckBox::indicator { border-radius: %1px; }")
                                 .arg(skin.form.value(QStringLiteral("radius_haken")))));
        for (const QString& datei : symbolDateien(id))
            QVERIFY2(QFileInfo::exists(tmp.filePath(datei)), qPrintable(datei));
    }

    // Colours have to reach the templates through placeholders; one written into them directly
    // would stay the same in all skins.
    void vorlagenEnthaltenKeineFarben()
    {
        QStringList vorlagen = {QStringLiteral(":/skins/basis.qss.in")};
        for (const char* stil : {"karteikarte", "unterstrich", "pille", "segment"})
            vorlagen << QStringLiteral(":/skins/reiter_%1.qss.in").arg(stil);
        // Finds hex colours of three to eight digits, rgb, rgba and gradients. Selectors such as
        // #modulReiter do not match, but an object name made up solely of hex letters would.
        const QRegularExpression farbe(QStringLiteral("#[0-9A-Fa-f]{3,8}\\b|rgba?\\(|qlineargradient|qradialgradient"));
        for (const QString& vorlage : vorlagen) {
            const QString text = QString::fromUtf8(lesen(vorlage));
            // A template that could not be read would contain no colours either and pass
            // unnoticed.
            QVERIFY2(!text.isEmpty(), qPrintable(vorlage));
            const auto treffer = farbe.match(text);
            QVERIFY2(!treffer.hasMatch(), qPrintable(vorlage + QStringLiteral(": ") + treffer.captured()));
        }
    }

    void stylesheetFehler()
    {
        QTemporaryDir tmp;
        const Skin hell = SkinManager::laden(QStringLiteral("hell"));
        QString fehler;

        // A default record has an empty id, just like the result of a failed load, so that result
        // can be passed on and is refused here.
        QVERIFY(SkinManager::stylesheet(Skin(), tmp.path(), &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("ungueltiger Skin"));

        Skin anders = hell;
        // This template uses two placeholders that the record does not have. Both appear in one
        // message, and no partly filled sheet is returned.
        anders.reiterStil = QStringLiteral("pruef_fehlt");
        QVERIFY(SkinManager::stylesheet(anders, tmp.path(), &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("Skin 'hell': fehlende Werte unbekannt, zweiter_fehlt"));

        // The style name becomes part of the resource path, and the message shows that path.
        anders.reiterStil = QStringLiteral("gibt_es_nicht");
        QVERIFY(SkinManager::stylesheet(anders, tmp.path(), &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral(":/skins/reiter_gibt_es_nicht.qss.in nicht lesbar"));

        // Only lower-case names with underscores are placeholders.
        anders.reiterStil = QStringLiteral("pruef_gross");
        const QString css = SkinManager::stylesheet(anders, tmp.path(), &fehler);
        // Names with capitals or digits stay in the text as they are and are not reported as
        // missing. The real placeholder in the same template is still replaced, here by the text
        // colour of hell.
        QVERIFY(css.contains(QStringLiteral("/* ${Grund} ${text2} ${Text} */")));
        QVERIFY(css.contains(QStringLiteral("QLabel { color: #1D1D1F; }")));
    }

    void symbolOrdnerNichtSchreibbar()
    {
        QTemporaryDir tmp;
        // A plain file where the folder should be: no folder can be made there,
        // whatever rights the test runs with.
        const QString ordner = tmp.filePath(QStringLiteral("belegt"));
        {
            QFile f(ordner);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString fehler;
        QVERIFY(SkinManager::stylesheet(SkinManager::laden(QStringLiteral("hell")), ordner, &fehler).isEmpty());
        // Without its symbols the whole style sheet is withheld, and the message names the file
        // that could not be written.
        QCOMPARE(fehler, QStringLiteral("%1/haken_hell.svg nicht schreibbar").arg(ordner));
    }

    void symboleWerdenNurBeiAenderungGeschrieben()
    {
        QTemporaryDir tmp;
        const QString ordner = tmp.filePath(QStringLiteral("symbole"));
        const Skin skin = SkinManager::laden(QStringLiteral("hell"));
        QVERIFY(!SkinManager::stylesheet(skin, ordner, nullptr).isEmpty());

        QHash<QString, QPair<qulonglong, qlonglong>> vorher;
        for (const QString& datei : symbolDateien(skin.id))
            vorher.insert(datei, dateikennung(QDir(ordner).filePath(datei)));

        // Gives a needless rewrite time to get a later modification time, so that it would be
        // noticed even if the inode number stayed the same.
        QTest::qWait(20);
        QVERIFY(!SkinManager::stylesheet(skin, ordner, nullptr).isEmpty());
        for (const QString& datei : symbolDateien(skin.id))
            QCOMPARE(dateikennung(QDir(ordner).filePath(datei)), vorher.value(datei));

        // A damaged file is replaced, the others stay untouched.
        const QString haken = QDir(ordner).filePath(QStringLiteral("haken_hell.svg"));
        const QByteArray richtig = lesen(haken);
        {
            QFile f(haken);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Ten bytes are left, so the file still exists. It is replaced only if stylesheet
            // compares the content and not just the presence of the file.
            f.write(richtig.left(10));
        }
        QVERIFY(!SkinManager::stylesheet(skin, ordner, nullptr).isEmpty());
        QCOMPARE(lesen(haken), richtig);
        // A new inode shows that the file was exchanged as a whole and not overwritten in place,
        // so a reader never meets half a symbol.
        QVERIFY(dateikennung(haken).first != vorher.value(QStringLiteral("haken_hell.svg")).first);
        QCOMPARE(dateikennung(QDir(ordner).filePath(QStringLiteral("punkt_hell.svg"))),
                 vorher.value(QStringLiteral("punkt_hell.svg")));
        // The atomic save leaves no temporary files behind.
        QCOMPARE(QDir(ordner).entryList(QDir::Files).size(), 4);
    }

    void symbolDateienZeichnenIhreForm_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("farbe");
        // hell: check mark in haken_farbe, arrows in the first colour of text_gedaempft.
        QTest::newRow("haken") << "haken_hell.svg" << QSize(14, 14) << "#ffffff";
        QTest::newRow("punkt") << "punkt_hell.svg" << QSize(14, 14) << "#ffffff";
        QTest::newRow("hoch") << "hoch_hell.svg" << QSize(10, 6) << "#4a4a4e";
        QTest::newRow("runter") << "runter_hell.svg" << QSize(10, 6) << "#4a4a4e";
    }

    void symbolDateienZeichnenIhreForm()
    {
        QFETCH(QString, datei);
        QFETCH(QSize, groesse);
        QFETCH(QString, farbe);
        QTemporaryDir tmp;
        QVERIFY(!SkinManager::stylesheet(SkinManager::laden(QStringLiteral("hell")), tmp.path(), nullptr).isEmpty());

        QSvgRenderer svg(tmp.filePath(datei));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), groesse);
        // Drawn at eight times its size, so that even thin strokes contain pixels that are fully
        // covered.
        QImage bild(groesse * 8, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            svg.render(&maler);
        }
        int deckend = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Pixels at the edges are partly transparent and may deviate through rounding; the
                // exact colour is demanded of fully covered ones.
                if (c.alpha() == 255) {
                    QCOMPARE(c.name(), farbe);
                    ++deckend;
                }
            }
        }
        // A valid file that draws nothing would pass the loop without a single comparison.
        QVERIFY(deckend > 0);
    }

    void symbolOrdnerIstPrivat()
    {
        QTemporaryDir tmp;
        const QString ordner = SkinManager::symbolOrdner(tmp.path());
        QCOMPARE(ordner, tmp.filePath(QStringLiteral("lumenvia_skin")));
        // Only the owner may enter the folder, because the base is meant to be a place that other
        // users can write to as well.
        QCOMPARE(modus(ordner), mode_t(0700));

        // An own folder left open by an earlier version keeps its name and is
        // closed to others.
        QTemporaryDir tmp2;
        const QString offen = tmp2.filePath(QStringLiteral("lumenvia_skin"));
        QVERIFY(QDir().mkdir(offen));
        // Set explicitly, since the rights given by mkdir depend on the umask of the process.
        QVERIFY(::chmod(QFile::encodeName(offen).constData(), 0777) == 0);
        QCOMPARE(SkinManager::symbolOrdner(tmp2.path()), offen);
        QCOMPARE(modus(offen), mode_t(0700));
    }

    // Three ways in which the usual name can already be taken. In each of them the existing entry
    // must be left alone and another name used.
    void symbolOrdnerWeichtFremdemAus_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("Verweis") << "verweis";
        QTest::newRow("Datei") << "datei";
        QTest::newRow("fremder Besitzer") << "fremd";
    }

    void symbolOrdnerWeichtFremdemAus()
    {
        QFETCH(QString, art);
        QTemporaryDir tmp;
        const QString standard = tmp.filePath(QStringLiteral("lumenvia_skin"));
        // The target of the link, which stays empty throughout; a file in it would mean that
        // something was written through the link.
        const QString ziel = tmp.filePath(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkdir(ziel));
        if (art == QLatin1String("verweis")) {
            QVERIFY(QFile::link(ziel, standard));
        } else if (art == QLatin1String("datei")) {
            QFile f(standard);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            if (::geteuid() != 0)
                QSKIP("only root can hand a folder to another user");
            // Any owner other than the current user will do; root may enter the folder anyway, so
            // the owner itself has to be compared.
            QVERIFY(QDir().mkdir(standard));
            QVERIFY(::chown(QFile::encodeName(standard).constData(), 65534, 65534) == 0);
        }

        // The second choice carries the effective user id, so users who share the base do not
        // collide: for id 1000 it is lumenvia_skin-1000.
        const QString eigen = tmp.filePath(QStringLiteral("lumenvia_skin-%1").arg(::geteuid()));
        QCOMPARE(SkinManager::symbolOrdner(tmp.path()), eigen);
        QCOMPARE(modus(eigen), mode_t(0700));

        // Handed the foreign place directly, the style sheet refuses to write there.
        QString fehler;
        // The check is made again at the time of writing and does not rely on the folder having
        // come from symbolOrdner.
        QVERIFY(SkinManager::stylesheet(SkinManager::laden(QStringLiteral("hell")), standard, &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("%1/haken_hell.svg nicht schreibbar").arg(standard));
        QVERIFY(QDir(ziel).entryList(QDir::Files).isEmpty());

        // When the per-user name is taken as well, there is no folder at all.
        QVERIFY(QDir().rmdir(eigen));
        QVERIFY(QFile::link(ziel, eigen));
        QCOMPARE(SkinManager::symbolOrdner(tmp.path()), QString());
        // The empty path that symbolOrdner returns can be handed on directly; it ends in the usual
        // write error.
        QVERIFY(SkinManager::stylesheet(SkinManager::laden(QStringLiteral("hell")), QString(), &fehler).isEmpty());
        QVERIFY(fehler.endsWith(QStringLiteral("nicht schreibbar")));
    }

    // Group and role are passed as int and turned back into the enums in the test, which spares
    // registering them as column types.
    void palette_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QString>("erwartet");
        // The window colour of glas is a gradient in the record; the palette gets its first
        // colour.
        QTest::newRow("glas Fenster") << "glas" << int(QPalette::Active) << int(QPalette::Window) << "#dadee6";
        QTest::newRow("glas Button") << "glas" << int(QPalette::Inactive) << int(QPalette::Button) << "#eef0f4";
        QTest::newRow("hell Text") << "hell" << int(QPalette::Active) << int(QPalette::Text) << "#1d1d1f";
        QTest::newRow("hell Text aus") << "hell" << int(QPalette::Disabled) << int(QPalette::Text) << "#9a9a9e";
        QTest::newRow("hell Fenstertext aus")
            << "hell" << int(QPalette::Disabled) << int(QPalette::WindowText) << "#9a9a9e";
        // The placeholder keeps its own hint colour in the disabled group and does not take the
        // #9a9a9e of disabled text.
        QTest::newRow("hell Platzhalter") << "hell" << int(QPalette::Disabled) << int(QPalette::PlaceholderText)
                                          << "#6a6a70";
        QTest::newRow("dunkel Auswahl") << "dunkel" << int(QPalette::Active) << int(QPalette::Highlight) << "#4c9aff";
        QTest::newRow("dunkel hell") << "dunkel" << int(QPalette::Active) << int(QPalette::BrightText) << "#ffffff";
        QTest::newRow("studio Grundflaeche") << "studio" << int(QPalette::Active) << int(QPalette::AlternateBase)
                                             << "#1e1f22";
    }

    void palette()
    {
        QFETCH(QString, id);
        QFETCH(int, gruppe);
        QFETCH(int, rolle);
        QFETCH(QString, erwartet);
        const QPalette p = SkinManager::palette(SkinManager::laden(id));
        const QBrush pinsel = p.brush(QPalette::ColorGroup(gruppe), QPalette::ColorRole(rolle));
        // Widgets that paint straight from the palette expect a plain colour, so gradients and
        // transparent values have to be resolved by then.
        QCOMPARE(pinsel.style(), Qt::SolidPattern);
        QCOMPARE(pinsel.color().name(), erwartet);
    }

    void paletteHatJedeRolleDesLaufendenQt()
    {
        // Walks every role this Qt knows (their number differs between
        // versions); every one is readable and opaque.
        const QPalette p = SkinManager::palette(SkinManager::laden(QStringLiteral("graphit")));
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                // NoRole lies within the counted range but stands for the absence of a role, so
                // there is no colour to check.
                if (r == QPalette::NoRole)
                    continue;
                QVERIFY2(p.color(QPalette::ColorGroup(g), QPalette::ColorRole(r)).isValid(),
                         qPrintable(QStringLiteral("%1/%2").arg(g).arg(r)));
            }
        }
    }

    void vordergrundNachziehen()
    {
        QVERIFY(SkinManager::setzen(QStringLiteral("hell")));
        QWidget wurzel;
        auto* liste = new QListWidget(&wurzel);
        auto* mitRolle = new QListWidgetItem(QStringLiteral("live"), liste);
        // The item stores the key of a skin colour, not the colour itself. That is why its
        // foreground can be worked out again after a change of skin.
        mitRolle->setData(SKINFARBE_ROLLE, QStringLiteral("live"));
        auto* ohneRolle = new QListWidgetItem(QStringLiteral("frei"), liste);
        // An item without a key keeps the colour it was given; the recolouring must not touch it.
        ohneRolle->setForeground(QColor(0x12, 0x34, 0x56));

        // The table lies one level deeper, which shows that the search is not limited to direct
        // children of the root.
        auto* tiefer = new QWidget(&wurzel);
        auto* tabelle = new QTableWidget(2, 2, tiefer);
        auto* kopf = new QTableWidgetItem(QStringLiteral("Kopf"));
        kopf->setData(SKINFARBE_ROLLE, QStringLiteral("akzent"));
        // The other headers and cells have no item, so the walk through the table also meets empty
        // places.
        tabelle->setHorizontalHeaderItem(1, kopf);
        auto* zeilenkopf = new QTableWidgetItem(QStringLiteral("1"));
        zeilenkopf->setData(SKINFARBE_ROLLE, QStringLiteral("text_hinweis"));
        tabelle->setVerticalHeaderItem(1, zeilenkopf);
        auto* zelle = new QTableWidgetItem(QStringLiteral("Zelle"));
        zelle->setData(SKINFARBE_ROLLE, QStringLiteral("live"));
        tabelle->setItem(1, 1, zelle);

        auto* baum = new QTreeWidget(&wurzel);
        baum->setColumnCount(2);
        auto* oben = new QTreeWidgetItem(baum, {QStringLiteral("a"), QStringLiteral("b")});
        auto* kind = new QTreeWidgetItem(oben, {QStringLiteral("c"), QStringLiteral("d")});
        // The key is set for the second column of a child entry. Columns are treated separately,
        // so the first one must stay without a brush.
        kind->setData(1, SKINFARBE_ROLLE, QStringLiteral("live"));

        // A null root is allowed and does nothing.
        skinVordergrundNachziehen(nullptr);
        skinVordergrundNachziehen(&wurzel);
        QCOMPARE(mitRolle->foreground().color().name(), QStringLiteral("#d93900"));
        QCOMPARE(ohneRolle->foreground().color().name(), QStringLiteral("#123456"));
        QCOMPARE(kopf->foreground().color().name(), QStringLiteral("#0a66c2"));
        QCOMPARE(zeilenkopf->foreground().color().name(), QStringLiteral("#6a6a70"));
        QCOMPARE(zelle->foreground().color().name(), QStringLiteral("#d93900"));
        QCOMPARE(kind->foreground(1).color().name(), QStringLiteral("#d93900"));
        QCOMPARE(kind->foreground(0).style(), Qt::NoBrush);

        // The keys are still in the items after the first pass, so a second one can follow the new
        // skin.
        QVERIFY(SkinManager::setzen(QStringLiteral("dunkel")));
        skinVordergrundNachziehen(&wurzel);
        QCOMPARE(mitRolle->foreground().color().name(), QStringLiteral("#ff6b3d"));
        QCOMPARE(kind->foreground(1).color().name(), QStringLiteral("#ff6b3d"));
        QCOMPARE(ohneRolle->foreground().color().name(), QStringLiteral("#123456"));
        // The current skin belongs to the whole process and not to this test, so it is set back.
        QVERIFY(SkinManager::setzen(QStringLiteral("hell")));
    }

    void fensterMitSkinZeichnen_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString& id : SkinManager::verfuegbareIds())
            QTest::newRow(qPrintable(id)) << id;
    }

    void fensterMitSkinZeichnen()
    {
        QFETCH(QString, id);
        QTemporaryDir tmp;
        const Skin skin = SkinManager::laden(id);
        QString fehler;
        const QString css = SkinManager::stylesheet(skin, SkinManager::symbolOrdner(tmp.path()), &fehler);
        QVERIFY2(!css.isEmpty(), qPrintable(fehler));

        // Starts before palette and style sheet are applied, because Qt may report a faulty sheet
        // as soon as it is set or first when painting.
        WarnungsSammler sammler;
        QApplication::setPalette(SkinManager::palette(skin));
        QWidget fenster;
        fenster.setProperty("fenster", "true");
        fenster.setAttribute(Qt::WA_StyledBackground);
        auto* spalten = new QVBoxLayout(&fenster);
        auto* knoepfe = new QHBoxLayout;
        auto* live = new QPushButton(QStringLiteral("Live"));
        // The rules select buttons by this property, so it is set before the style sheet is
        // applied. A later change would need the widget to be polished again.
        live->setProperty("aktion", "live");
        auto* stop = new QPushButton(QStringLiteral("Stop"));
        stop->setProperty("aktion", "stop");
        for (QPushButton* knopf : {live, stop}) {
            // The sampling below relies on this size; it leaves room beside the centred label.
            knopf->setFixedSize(140, 48);
            knoepfe->addWidget(knopf);
        }
        spalten->addLayout(knoepfe);
        auto* haken = new QCheckBox(QStringLiteral("gesetzt"));
        haken->setChecked(true);
        spalten->addWidget(haken);
        spalten->addWidget(new QSpinBox);
        auto* auswahl = new QComboBox;
        auswahl->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        spalten->addWidget(auswahl);
        auto* reiter = new QTabWidget;
        reiter->setObjectName(QStringLiteral("modulReiter"));
        reiter->addTab(new QWidget, QStringLiteral("Bibel"));
        reiter->addTab(new QWidget, QStringLiteral("Lieder"));
        spalten->addWidget(reiter);
        fenster.setStyleSheet(css);
        fenster.resize(360, 300);

        const QImage bild = fenster.grab().toImage();
        // The palette applies to the whole application, so it is reset before the first check that
        // could leave the function.
        QApplication::setPalette(QPalette());
        QVERIFY(!bild.isNull());
        QVERIFY2(sammler.warnungen().isEmpty(), qPrintable(sammler.warnungen().join(QLatin1Char('\n'))));

        // Meaning in colour: a green live and a red stop button in every skin.
        auto flaecheVon = [&](QPushButton* knopf) {
            const QRect r(knopf->mapTo(&fenster, QPoint(0, 0)), knopf->size());
            // A strip at the left, 16 pixels wide and 48 - 24 = 24 high. It keeps away from the
            // border and rounded corners, and mostly from the label.
            return haeufigsteFarbe(bild, QRect(r.left() + 8, r.top() + 12, 16, r.height() - 24));
        };
        const QColor gruen = flaecheVon(live);
        const QColor rot = flaecheVon(stop);
        // Margins instead of exact values, as skins choose their own shades and gradients mix
        // them. #2E7D32, for example, has 125 in green against 46 and 50.
        QVERIFY2(gruen.green() > gruen.red() + 40 && gruen.green() > gruen.blue() + 40, qPrintable(gruen.name()));
        QVERIFY2(rot.red() > rot.green() + 80 && rot.red() > rot.blue() + 80, qPrintable(rot.name()));
    }

    void symbolPfadeMitSonderzeichen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Leerzeichen und Klammern") << QStringLiteral("Ordner (mit) Leerzeichen");
        QTest::newRow("schliessende Klammer") << QStringLiteral("Ordner) x");
        QTest::newRow("Apostroph") << QStringLiteral("Peter's Ordner");
        QTest::newRow("Umlaut") << QStringLiteral("B\u00fcro \u00e4");
        QTest::newRow("Anfuehrungszeichen") << QStringLiteral("Ordner\"x");
        QTest::newRow("Kommentarzeichen") << QStringLiteral("a/*b");
    }

    void symbolPfadeMitSonderzeichen()
    {
        QFETCH(QString, name);
        QTemporaryDir tmp;
        const QString ordner = tmp.filePath(name);
        const QString css = SkinManager::stylesheet(SkinManager::laden(QStringLiteral("hell")), ordner, nullptr);
        QVERIFY(!css.isEmpty());
        // The file must lie under the real name, whatever the sheet has to do to that name in its
        // url.
        QVERIFY(QFileInfo::exists(QDir(ordner).filePath(QStringLiteral("haken_hell.svg"))));

        WarnungsSammler sammler;
        QWidget fenster;
        auto* spalten = new QVBoxLayout(&fenster);
        auto* haken = new QCheckBox(QStringLiteral("x"));
        haken->setChecked(true);
        spalten->addWidget(haken);
        fenster.setStyleSheet(css);
        fenster.resize(120, 40);
        // Only the check box is grabbed, so the search below cannot pick up pixels of the window
        // around it.
        const QImage bild = haken->grab().toImage();
        QVERIFY2(sammler.warnungen().isEmpty(), qPrintable(sammler.warnungen().join(QLatin1Char('\n'))));

        // The checked indicator is filled with the accent colour (#0A66C2 in
        // "hell"); white inside it can only come from the check-mark file.
        QRect feld;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // Every accent pixel widens the rectangle, which ends up as the bounding box of
                // the indicator and includes the check mark inside it.
                if ((bild.pixel(x, y) | 0xFF000000u) == 0xFF0A66C2u)
                    feld |= QRect(x, y, 1, 1);
            }
        }
        // A few stray accent pixels are not enough; the indicator has to be found at about its
        // real size before its inside is judged.
        QVERIFY(feld.width() >= 10 && feld.height() >= 10);
        int weiss = 0;
        for (int y = feld.top(); y <= feld.bottom(); ++y) {
            for (int x = feld.left(); x <= feld.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Adds one for each nearly white pixel. The limit of 230 admits edges that are
                // slightly mixed with the accent colour.
                weiss += c.red() > 230 && c.green() > 230 && c.blue() > 230;
            }
        }
        // If Qt could not find the file under the path in the sheet, the box would be filled but
        // without a mark, and hardly a white pixel would be counted.
        QVERIFY2(weiss > 3, qPrintable(QString::number(weiss)));
    }
};

QTEST_MAIN(TstSkins)
#include "tst_skins.moc"
