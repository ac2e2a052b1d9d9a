// The interface languages: catalogues of texts, Qt's own, numbers, and the
// start's boxes in the language chosen.

#include "startwelt.h"
#include "app/programmstart.h"
#include "database/database.h"
#include "shell/skin.h"
#include "support/seitenschaden.h"
#include "support/sprachkatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <unistd.h>

namespace {

// (context, source) of every message of a catalogue, with whether it is
// finished and whether it is kept only for a text that is gone.
struct Katalogeintrag
{
    // True when the translation element carries no type attribute and holds more than blanks. An
    // entry marked "unfinished" therefore stays false even if a text is already written in it.
    bool fertig = false;
    // Set for the types "vanished" and "obsolete". Such an entry has a type, so it can't be
    // finished at the same time.
    bool veraltet = false;
};

// Walks the XML once and relies on the order of a .ts file: a context's name, then for each
// message its source, then its translation, which completes the entry. A file that can't be opened
// gives an empty hash, and broken XML ends the loop with what was read so far. Neither is reported
// here, so callers have to notice missing entries themselves.
QHash<QPair<QString, QString>, Katalogeintrag> katalogLesen(const QString& pfad)
{
    // Context and source together are the key, since one German text may occur in several contexts
    // with different translations. If the same pair comes twice, the later entry replaces the
    // earlier one.
    QHash<QPair<QString, QString>, Katalogeintrag> eintraege;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return eintraege;
    QXmlStreamReader xml(&f);
    QString kontext;
    QString quelle;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The context stays in force for all messages that follow, until the next name element.
        if (xml.name() == QLatin1String("name")) {
            kontext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            quelle = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be read before the text: readElementText() moves the reader
            // on to the end tag, where the start tag's attributes are gone.
            const QString typ = xml.attributes().value(QLatin1String("type")).toString();
            Katalogeintrag e;
            e.veraltet = typ == QLatin1String("vanished") || typ == QLatin1String("obsolete");
            // Plural messages keep their texts in child elements. Without IncludeChildElements the
            // reader would raise an error at the first of them, atEnd() would turn true and the
            // rest of the catalogue would be lost.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Type "unfinished" with the text "Cancel" gives false, no type with two blanks gives
            // false, no type with "Cancel" gives true.
            e.fertig = typ.isEmpty() && !text.trimmed().isEmpty();
            eintraege.insert(qMakePair(kontext, quelle), e);
        }
    }
    return eintraege;
}

} // namespace

class TstStartsprachen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs no test function after a failed initTestCase(), so an unusable start
        // environment shows up as one failure here instead of many further down.
        QVERIFY(startweltPruefen());
    }

    // The boxes of a start speak the interface language, those before the
    // catalogue opens included (it is kept beside the catalogue): the
    // backup folder that cannot be used, a side file that cannot be set
    // aside, the question about a damaged catalogue.
    void boxenInDerSprache_data()
    {
        // The situation's name is more than a label: the test compares it, or its beginning, to
        // decide what to prepare and what to check. Renaming a row here without changing those
        // comparisons would silently prepare something else.
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<int>("exitCode");
        // Context and source are the lookup key for the expected text, so they must match the
        // program's source text character for character, line breaks and place-holders included.
        // With a differing key translate() hands back the German text, and the English and Russian
        // rows fail.
        const struct
        {
            const char* lage;
            const char* kontext;
            const char* quelle;
            int exitCode;
        } lagen[] = {
                {"Sicherungsordner ist eine Datei", "Oeffnungsworte",
                 "Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\n%1", 0},
                {"Begleitdatei beiseite, Sicherungsordner unbenutzbar", "Oeffnungsworte",
                 "Neben der Datenbank liegt\n%1\n(%2). Es gehört nicht zur Datenbank und muss vor dem Öffnen in "
                 "den Ordner für die Sicherungen beiseitegelegt werden, doch dieser Ordner ist nicht benutzbar. "
                 "Solange das so ist, öffnet Lumenvia die Datenbank nicht.\n\n%3",
                 1},
                {"Begleitdatei unlesbar", "Oeffnungsworte",
                 "Neben der Datenbank liegt\n%1\n(Besitzer: %2). Lumenvia darf diese Datei nicht lesen und kann "
                 "darum nicht prüfen, ob sie zur Datenbank gehört. Sie kann Änderungen enthalten, die der Datenbank "
                 "sonst fehlen; darum öffnet Lumenvia die Datenbank nicht und lässt beide unverändert.\n\nGeben Sie "
                 "die Datei Ihrem Benutzer (%3), zum Beispiel mit\n%4\nund starten Sie Lumenvia danach erneut.",
                 1},
                {"beschaedigt", "Oeffnungsworte", "Die Datenbank ist beschädigt: %1", 0},
        };
        // Four situations in three languages make twelve rows, each with a start of its own.
        for (const auto& l : lagen) {
            for (const char* sprache : {"de", "en", "ru"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(l.lage), QLatin1String(sprache))))
                        << QString::fromLatin1(l.lage) << QString::fromLatin1(sprache) << QString::fromLatin1(l.kontext)
                        << QString::fromUtf8(l.quelle) << l.exitCode;
        }
    }

    // Prepares a world of its own, lets the program run in it as a separate process, and then
    // compares the first box with the text this process looks up for the same language. The checks
    // after that depend on the situation.
    void boxenInDerSprache()
    {
        QFETCH(QString, lage);
        QFETCH(QString, sprache);
        QFETCH(QString, kontext);
        QFETCH(QString, quelle);
        QFETCH(int, exitCode);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        {
            // The block ends the Database object before the file is damaged or another process
            // opens it.
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
            QVERIFY(db.einstellungSpracheSetzen(sprache));
        }
        // What an earlier run of that language left beside the catalogue.
        QVERIFY(dateiSchreiben(welt.pfad(QStringLiteral("config/Lumenvia/Lumenvia.conf")),
                               QStringLiteral("[oberflaeche]\nsprache=%1\n").arg(sprache).toUtf8()));
        const bool unlesbar = lage == QLatin1String("Begleitdatei unlesbar");
        // The row needs a file of user 4242 and a program running as user 4243. Giving files away
        // and changing to another user both take root's rights.
        if (unlesbar && ::geteuid() != 0)
            QSKIP("Eine Datei, die der Benutzer nicht lesen darf, legt hier nur root an.");
        // The damage is done after the language was stored, because that step needs a catalogue
        // that still opens.
        if (lage == QLatin1String("beschaedigt")) {
            QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
            QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("tag")));
        } else if (!unlesbar) {
            // A plain file at the folder's path: as long as it lies there, no folder of that name
            // can be created or written to.
            QVERIFY(dateiSchreiben(welt.sicherungen(), "keine Sicherungen"));
        }
        // This row also went through the branch above, so it has both faults: the backup folder is
        // a file, and the side file is a symbolic link to a file outside. The link must be put
        // aside, but there is nowhere to put it.
        if (lage.startsWith(QLatin1String("Begleitdatei beiseite"))) {
            QVERIFY(dateiSchreiben(welt.pfad(QStringLiteral("ziel")), "draussen"));
            QVERIFY(QFile::link(welt.pfad(QStringLiteral("ziel")), welt.datenbank() + QStringLiteral("-wal")));
        }
        if (unlesbar) {
            QVERIFY(dateiSchreiben(welt.datenbank() + QStringLiteral("-wal"), "nicht zu lesen"));
            // The order matters: first the world goes to 4243, then the side file to 4242. The
            // other way round, the handover could take the side file along and the program would
            // be its owner.
            QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), 4243));
            QCOMPARE(::chown(QFile::encodeName(welt.datenbank() + QStringLiteral("-wal")).constData(), 4242, 4242), 0);
        }

        // Root may read a file whatever its permissions say, so the unreadable side file has an
        // effect only when the program runs as another user.
        const Lauf lauf = unlesbar ? welt.ausfuehrenAls(4243, pruefstart, welt.umgebung(std::nullopt))
                                   : welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        // Checked first, since the exit code and the boxes say something only about a run that
        // came to its end. The log is printed if it did not.
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, exitCode);
        const auto boxen = lauf.boxen();
        QVERIFY2(!boxen.isEmpty(), qPrintable(lauf.ausgabe));
        QString erwartet;
        {
            // The translation is looked up while this catalogue object lives. The block keeps it
            // out of the checks that follow.
            Sprachkatalog katalog(sprache);
            erwartet = QCoreApplication::translate(qPrintable(kontext), quelle.toUtf8().constData());
        }
        // The text up to its first place-holder, in the language asked for.
        erwartet = erwartet.left(erwartet.indexOf(QLatin1Char('%')));
        // Guards the comparison below, as every text starts with an empty one. "Die Datenbank ist
        // beschädigt: %1" is cut to its first 30 characters. The two texts about a side file share
        // their beginning up to the first place-holder, so the later checks have to tell them
        // apart.
        QVERIFY(erwartet.size() > 10);
        QVERIFY2(boxen.first().second.startsWith(erwartet), qPrintable(boxen.first().second + QStringLiteral(" / ") + erwartet));
        // A start without a backup is announced but goes on: one box, then the window. The file
        // that blocks the folder must be left as it was.
        if (lage.startsWith(QLatin1String("Sicherungsordner"))) {
            QCOMPARE(boxen.size(), 1);
            QVERIFY(lauf.fensterGezeigt());
            QVERIFY(boxen.first().second.contains(welt.sicherungen()));
            QCOMPARE(dateiLesen(welt.sicherungen()), QByteArray("keine Sicherungen"));
        }
        // Both side file situations stop the start: no window, and the box names the file
        // concerned.
        if (lage.startsWith(QLatin1String("Begleitdatei"))) {
            QVERIFY(!lauf.fensterGezeigt());
            QVERIFY(boxen.first().second.contains(welt.datenbank() + QStringLiteral("-wal")));
        }
        if (lage.startsWith(QLatin1String("Begleitdatei beiseite"))) {
            // The cause is named: the backup folder, with what to do about it.
            QVERIFY2(boxen.first().second.contains(welt.sicherungen()), qPrintable(boxen.first().second));
            // The refused start must have changed nothing: the link still stands beside the
            // catalogue and its target has its old content.
            QVERIFY(QFileInfo(welt.datenbank() + QStringLiteral("-wal")).isSymLink());
            QCOMPARE(dateiLesen(welt.pfad(QStringLiteral("ziel"))), QByteArray("draussen"));
        }
        if (unlesbar) {
            // The box names the owner by the number set with chown above.
            QVERIFY(boxen.first().second.contains(QStringLiteral("#4242")));
            QCOMPARE(dateiLesen(welt.datenbank() + QStringLiteral("-wal")), QByteArray("nicht zu lesen"));
        }
    }

    void programmkatalog_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("de braucht keinen") << QStringLiteral("de") << true << QStringLiteral("Lumenvia - Steuerzentrale");
        QTest::newRow("en") << QStringLiteral("en") << true << QStringLiteral("Lumenvia - Control Centre");
        QTest::newRow("ru") << QStringLiteral("ru") << true << QStringLiteral("Lumenvia - Пульт управления");
        // Without a translator that knows the text, translate() returns its source, so a failed
        // load leaves the German title.
        QTest::newRow("unbekannt") << QStringLiteral("xx") << false << QStringLiteral("Lumenvia - Steuerzentrale");
        // A code that contains a path must be refused like an unknown language, not followed to a
        // catalogue elsewhere.
        QTest::newRow("Pfad statt Code") << QStringLiteral("../translations/vesperon_en") << false
                                         << QStringLiteral("Lumenvia - Steuerzentrale");
    }

    void programmkatalog()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, geladen);
        QFETCH(QString, titel);
        // Local to the row on purpose: a QTranslator removes itself from the application when
        // destroyed, so the next row doesn't see this row's language.
        QTranslator uebersetzer;
        if (!geladen) {
            // Must be announced before the call. It also makes the warning compulsory, because Qt
            // Test fails a function whose expected message did not come.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Uebersetzung fuer Sprache %1 konnte nicht "
                                                                         "geladen werden - bleibe bei Deutsch.")
                                                                  .arg(sprache)));
        }
        QCOMPARE(Programmstart::programmUebersetzungInstallieren(uebersetzer, sprache), geladen);
        QCOMPARE(QCoreApplication::translate("ControlWindow", "Lumenvia - Steuerzentrale"), titel);
    }

    void qtKatalog_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("abbrechen");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Отмена");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Cancel");
    }

    void qtKatalog()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, abbrechen);
        // The result is the path of the catalogue found, for German one ending in "/qtbase_de.qm".
        // An empty result means none was found, as the next test shows.
        const QString pfad = Programmstart::qtUebersetzungInstallieren(sprache);
        QVERIFY(pfad.endsWith(QStringLiteral("/qtbase_%1.qm").arg(sprache)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), abbrechen);
    }

    void qtKatalogUnbekannt()
    {
        QTest::ignoreMessage(QtWarningMsg, "Qt-eigene Uebersetzung (qtbase_xx) nirgends gefunden - "
                                           "Standardschaltflaechen und Tastennamen bleiben englisch.");
        QCOMPARE(Programmstart::qtUebersetzungInstallieren(QStringLiteral("xx")), QString());
    }

    void gebietsschema_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("zahl");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("2,5");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("2,5");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("2.5");
        // A code that names no language falls back to the German decimal comma.
        QTest::newRow("unbekannt") << QStringLiteral("../x") << QStringLiteral("2,5");
    }

    // Decimal numbers in fields and texts follow the interface language.
    void gebietsschema()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, zahl);
        // QLocale() is a copy of the process-wide default, kept here because the call below
        // replaces that default for all tests in this process. It is set again after the
        // comparison.
        const QLocale vorher;
        Programmstart::gebietsschemaSetzen(sprache);
        QCOMPARE(QLocale().toString(2.5, 'f', 1), zahl);
        QLocale::setDefault(vorher);
    }

    void katalogeInDenRessourcen_data()
    {
        QTest::addColumn<QString>("pfad");
        for (const char* name : {":/translations/vesperon_en.qm", ":/translations/vesperon_ru.qm",
                                 ":/qt_uebersetzung/qtbase_de.qm", ":/qt_uebersetzung/qtbase_en.qm",
                                 ":/qt_uebersetzung/qtbase_ru.qm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void katalogeInDenRessourcen()
    {
        QFETCH(QString, pfad);
        QTranslator t;
        QVERIFY(t.load(pfad));
        // load() also tries shorter names when the exact file is missing, so its success alone
        // doesn't prove that this catalogue is in the resources. filePath() names the file really
        // loaded.
        QCOMPARE(t.filePath(), pfad);
    }

    void skintexteUebersetzt()
    {
        // German is left out because the skins' own texts are the German source.
        for (const char* sprache : {"en", "ru"}) {
            QTranslator t;
            QVERIFY(t.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(QLatin1String(sprache))));
            for (const QString& id : SkinManager::verfuegbareIds()) {
                const Skin skin = SkinManager::laden(id);
                // QTranslator::translate() gives an empty string for an unknown text, unlike
                // QCoreApplication::translate(), which falls back to the source. That makes a
                // missing translation visible here.
                QVERIFY2(!t.translate("SkinManager", skin.name.toUtf8().constData()).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(sprache), skin.name)));
                QVERIFY2(!t.translate("SkinManager", skin.beschreibung.toUtf8().constData()).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(sprache), skin.beschreibung)));
            }
        }
    }

    // Every text the sources hand to translation today is in both catalogues
    // and translated; nothing stale is kept.
    void katalogeVollstaendig()
    {
        const QString quellen = QStringLiteral(LUMENVIA_QUELLEN);
        // Folders are excluded by name instead of listed, so a new source folder is covered
        // without a change here. The prefix also catches names such as "build-debug".
        QStringList ordner;
        const QStringList ausgenommen{QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("scripts")};
        for (const QString& name : QDir(quellen).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!ausgenommen.contains(name) && !name.startsWith(QLatin1String("build")))
                ordner << QDir(quellen).filePath(name);
        }
        // lupdate writes into a temporary file, so the catalogues in the source tree are read but
        // not rewritten. Nothing in the fresh file is translated, so just its keys are used below.
        QTemporaryDir ablage;
        const QString frisch = ablage.filePath(QStringLiteral("frisch_en.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(quellen);
        lupdate.start(QStringLiteral(LUMENVIA_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-I"), quellen} << ordner
                              << QStringLiteral("-ts") << frisch);
        // Also false when lupdate could not be started, not just when the two minutes have run
        // out.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const auto extrahiert = katalogLesen(frisch);
        // With an empty extraction the first loop below would have nothing to check. The bound
        // stops that case here with a clear cause.
        QVERIFY(extrahiert.size() > 50);

        for (const char* sprache : {"en", "ru"}) {
            const auto katalog = katalogLesen(QDir(quellen).filePath(
                    QStringLiteral("resources/translations/vesperon_%1.ts").arg(QLatin1String(sprache))));
            // Compared in both directions: first each text of the sources against the catalogue,
            // then each catalogue entry against the sources. A reworded German text therefore
            // fails twice over, as missing under its new wording and as stale under its old one.
            for (auto it = extrahiert.cbegin(); it != extrahiert.cend(); ++it) {
                const QString wo = QStringLiteral("%1 [%2] %3").arg(QLatin1String(sprache), it.key().first,
                                                                     it.key().second);
                QVERIFY2(katalog.contains(it.key()), qPrintable(QStringLiteral("fehlt: ") + wo));
                QVERIFY2(katalog.value(it.key()).fertig, qPrintable(QStringLiteral("unuebersetzt: ") + wo));
            }
            for (auto it = katalog.cbegin(); it != katalog.cend(); ++it) {
                QVERIFY2(!it.value().veraltet && extrahiert.contains(it.key()),
                         qPrintable(QStringLiteral("veraltet: %1 [%2] %3")
                                            .arg(QLatin1String(sprache), it.key().first, it.key().second)));
            }
        }
    }

    // The go-live switch has a caption of its own in every language: no
    // translated text speaks of it, or of its release, by the German word,
    // whether the status bar, a question, a tool tip or the key page shows
    // it.
    void schalterwortUebersetzt_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void schalterwortUebersetzt()
    {
        QFETCH(QString, sprache);
        QTranslator t;
        QVERIFY(t.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(sprache)));
        // The .ts file supplies the German sources to look through, the .qm file in the resources
        // the translations, so the check is made on what the program loads.
        const auto katalog = katalogLesen(QDir(QStringLiteral(LUMENVIA_QUELLEN))
                                                  .filePath(QStringLiteral("resources/translations/vesperon_%1.ts")
                                                                    .arg(sprache)));
        // Word boundaries keep longer words out that merely contain the letters, while
        // "LUVO-Taste" still counts because the hyphen ends the word.
        const QRegularExpression wort(QStringLiteral("\\b(UN)?LUVO\\b"), QRegularExpression::CaseInsensitiveOption);
        // Counts the sources that contain the word. Without the minimum checked below, a catalogue
        // that could not be read would pass with no findings.
        int texte = 0;
        // Findings are collected and reported together, so one run shows all the texts that need
        // work.
        QStringList funde;
        for (auto it = katalog.cbegin(); it != katalog.cend(); ++it) {
            const auto& [kontext, quelle] = it.key();
            if (!quelle.contains(wort))
                continue;
            ++texte;
            const QString uebersetzt = t.translate(kontext.toUtf8().constData(), quelle.toUtf8().constData());
            if (uebersetzt.isEmpty() || uebersetzt.contains(wort))
                funde << QStringLiteral("[%1] %2 -> \"%3\"").arg(kontext, quelle, uebersetzt);
        }
        // The button's own captions, the status bar's two messages, the
        // question for the screen, the key page's two actions and more.
        QVERIFY2(texte >= 15, qPrintable(QString::number(texte)));
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // Visible German texts with their umlauts and ß. A row names either the
    // translation context of a translated text (both catalogues carry the
    // corrected source, translated, and nowhere the old spelling; the
    // catalogue test above ties them to the sources) or the source file of
    // a message that is shown untranslated.
    void korrigierteTexte_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alt");
        // The two-argument arg() fills both place-holders in one pass, so a "%1" inside the text
        // itself stays as it is in the row's name.
        const auto zeile = [](const char* ort, const QString& text, const QString& alt) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(ort), text.left(40))))
                    << QString::fromLatin1(ort) << text << alt;
        };
        zeile("MediaLibraryView", QStringLiteral("Löschen"), QStringLiteral("Loeschen"));
        zeile("MediaLibraryView", QStringLiteral("Löschen (%1)"), QStringLiteral("Loeschen (%1)"));
        zeile("Importbericht", QStringLiteral("Dateiart „.%1“ wird nicht unterstützt"),
              QStringLiteral("Dateiart „.%1“ wird nicht unterstuetzt"));
        zeile("ControlWindow", QStringLiteral("Kein Zielbildschirm verfügbar."),
              QStringLiteral("Kein Zielbildschirm verfuegbar."));
        // The same text as in the row before, but in another context, which makes it a separate
        // catalogue entry with its own translation.
        zeile("WiedergabeSteuerungView", QStringLiteral("Kein Zielbildschirm verfügbar."),
              QStringLiteral("Kein Zielbildschirm verfuegbar."));
        // Here "%1" stands for the one word whose spelling changed, filled in before the row is
        // made. In rows such as "Löschen (%1)" it belongs to the source text and must stay.
        const QString merken = QStringLiteral(
                "\"Automatisch merken\" verwendet beim %1 Start denselben Bildschirm wie zuletzt (sofern noch "
                "angeschlossen). \"Bei jedem Start abfragen\" zeigt stattdessen einen Auswahldialog.");
        zeile("EinstellungenDialog", merken.arg(QStringLiteral("nächsten")), merken.arg(QStringLiteral("naechsten")));
        const QString standardbild = QStringLiteral(
                "Wird gezeigt, wenn kein anderer Inhalt aktiv ist - z. B. im Leerlauf oder %1 Audio-Wiedergabe. "
                "Bild, Video oder animiertes GIF %2. Beliebige Datei auf dem Rechner, kein Import in die Bibliothek "
                "%3.");
        zeile("EinstellungenDialog",
              standardbild.arg(QStringLiteral("während"), QStringLiteral("möglich"), QStringLiteral("nötig")),
              standardbild.arg(QStringLiteral("waehrend"), QStringLiteral("moeglich"), QStringLiteral("noetig")));
        zeile("Programmstart", QStringLiteral("Datenbank konnte nicht geöffnet werden:\n%1"),
              QStringLiteral("Datenbank konnte nicht geoeffnet werden:\n%1"));

        // From here on the rows name source files, which are searched as plain text. Each fragment
        // must therefore stand unbroken within one string literal; re-wrapping a message in its
        // source can fail its row.
        zeile("songs/liedbuchimport.cpp", QStringLiteral("Liederbuch-Datei konnte nicht geöffnet werden: %1"),
              QStringLiteral("Liederbuch-Datei konnte nicht geoeffnet werden: %1"));
        zeile("songs/liedbuchimport.cpp", QStringLiteral("Die Datei trägt eine unbekannte Formatkennung"),
              QStringLiteral("Die Datei traegt eine unbekannte Formatkennung"));
        zeile("songs/liedbuchimport.cpp", QStringLiteral("Liedern konnten nicht vollständig gespeichert werden."),
              QStringLiteral("Liedern konnten nicht vollstaendig gespeichert werden."));
        zeile("songs/liederbuchexporter.cpp", QStringLiteral("Zieldatei konnte nicht überschrieben werden: %1"),
              QStringLiteral("Zieldatei konnte nicht ueberschrieben werden: %1"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("noch an den üblichen Installationsorten gefunden."),
              QStringLiteral("noch an den ueblichen Installationsorten gefunden."));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("PPTX-Anzeige ist ohne LibreOffice nicht verfügbar,"),
              QStringLiteral("PPTX-Anzeige ist ohne LibreOffice nicht verfuegbar,"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("(enthält soffice.exe)"),
              QStringLiteral("(enthaelt soffice.exe)"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("zum System-PATH hinzufügen."),
              QStringLiteral("zum System-PATH hinzufuegen."));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("Arbeitsordner für die PPTX-Konvertierung"),
              QStringLiteral("Arbeitsordner fuer die PPTX-Konvertierung"));
        zeile("media/dokumentkonvertierung.cpp", QStringLiteral("(%1s) überschritten und wurde abgebrochen."),
              QStringLiteral("(%1s) ueberschritten und wurde abgebrochen."));
        zeile("media/mediaimporter.cpp", QStringLiteral("Dateityp nicht unterstützt"),
              QStringLiteral("Dateityp nicht unterstuetzt"));
        zeile("media/mediaimporter.cpp", QStringLiteral("Es läuft bereits ein Ordner-Import."),
              QStringLiteral("Es laeuft bereits ein Ordner-Import."));
        zeile("database/migrationen_umbau.cpp", QStringLiteral("Es wurde NICHTS geändert - sonst wären die Daten"),
              QStringLiteral("Es wurde NICHTS geaendert - sonst waeren die Daten"));
        zeile("bible/zefaniaparser.cpp", QStringLiteral("Gründe: %4"), QStringLiteral("Gruende: %4"));
    }

    void korrigierteTexte()
    {
        QFETCH(QString, ort);
        QFETCH(QString, text);
        QFETCH(QString, alt);
        const QDir quellen(QStringLiteral(LUMENVIA_QUELLEN));
        // The slash decides which kind of row it is: paths contain one, the context names used
        // above don't.
        if (ort.contains(QLatin1Char('/'))) {
            QFile f(quellen.filePath(ort));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString inhalt = QString::fromUtf8(f.readAll());
            QVERIFY(inhalt.contains(text));
            // The whole file is searched, so the old spelling in a comment there would fail the
            // row too.
            QVERIFY(!inhalt.contains(alt));
            return;
        }
        for (const char* sprache : {"en", "ru"}) {
            const auto katalog = katalogLesen(quellen.filePath(
                    QStringLiteral("resources/translations/vesperon_%1.ts").arg(QLatin1String(sprache))));
            // value() returns a default entry for an unknown key, whose flag is false, so a
            // missing text and an untranslated one both fail here.
            QVERIFY2(katalog.value(qMakePair(ort, text)).fertig, sprache);
            // The old spelling is looked for in all contexts, but as a complete source text:
            // "Loeschen" doesn't match "Loeschen (%1)", which is why both have a row.
            for (auto it = katalog.cbegin(); it != katalog.cend(); ++it)
                QVERIFY2(it.key().second != alt,
                         qPrintable(QStringLiteral("%1 [%2]").arg(QLatin1String(sprache), it.key().first)));
        }
    }
};

// Creates a QCoreApplication without a GUI, so this process needs no display; the boxes and
// windows belong to the program it starts. The .moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstStartsprachen)
#include "tst_startsprachen.moc"
