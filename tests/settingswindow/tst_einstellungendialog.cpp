// The settings window: its frame and navigation, the shared page controls,
// the general, library-and-data and key-binding pages and their part of the
// apply step. Runs on an offscreen desktop of one 1280 x 1000 screen, set up
// in main().

#include "app/betriebsprotokoll.h"
#include "database/database.h"
#include "media/mediaimporter.h"
#include "media/medientyp.h"
#include "settingswindow/einstellungendialog.h"
#include "shell/beschriftungkuerzen.h"
#include "shell/tastenbelegung.h"
#include "support/dialogantworten.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/urlfaenger.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

namespace {

// Looks up a descendant by its object name, at any depth. A missing or wrongly typed element ends
// the whole run through qFatal, so callers can use the result at once without a null check.
template<typename T>
T* kind(const QWidget& eltern, const char* name)
{
    T* gefunden = eltern.findChild<T*>(QString::fromLatin1(name));
    if (!gefunden)
        qFatal("Kein Element %s", name);
    return gefunden;
}

// Collects the row texts from top to bottom, so one comparison covers number, order and wording of
// the rows together.
QStringList zeilenTexte(const QListWidget* liste)
{
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
}

// Reads the UserRole value of each row. A row without such a value yields an invalid QVariant,
// which is how the header rows show up in the expected lists.
QList<QVariant> zeilenDaten(const QListWidget* liste)
{
    QList<QVariant> daten;
    for (int i = 0; i < liste->count(); ++i)
        daten << liste->item(i)->data(Qt::UserRole);
    return daten;
}

// Reads the page number the window has stored. The fallback -99 stands for "nothing written",
// which a fallback of 0 could not do because 0 is the number of a real page.
int reiterGespeichert()
{
    return QSettings().value(QStringLiteral("einstellungenDialog/reiter"), -99).toInt();
}

// Presses the Apply button of an open window.
void uebernehmen(EinstellungenDialog& dialog)
{
    // The click runs the apply step before it returns, so callers check the database directly
    // afterwards. Tests that expect a message, or expect none, create their DialogAntworten object
    // before this call.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
}

// Turns the markup of a label into the text a reader sees: a line break tag becomes a newline and
// an escaped character becomes the character itself. The conflict tests can then split by line and
// compare literal keys.
QString plainText(const QString& rich)
{
    QTextDocument dokument;
    dokument.setHtml(rich);
    return dokument.toPlainText();
}

} // namespace

// Qt Test runs each private slot as a test, apart from its reserved names: initTestCase runs once
// at the start, init before every test function and data row, and a slot ending in _data supplies
// the rows for its namesake. The tests build their own database and windows, so the
// application-wide QSettings are the main state that could pass from one to the next.
class TstEinstellungendialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These two names decide where every default-constructed QSettings reads and writes. They
        // have to be set before init() clears the settings for the first time, or another location
        // would be emptied.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_einstellungendialog"));
    }

    // Windows store their page and size, and a later window starts from those values. Clearing
    // them makes each test, and each data row, begin as on a first start.
    void init() { QSettings().clear(); }

    // --- Frame ---------------------------------------------------------------

    void navigationUndModulliste()
    {
        // The window is built without a requested page and with empty settings, so it starts on
        // row 0, page 0. The checks at the end rely on that.
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        const auto* navigation = kind<QListWidget>(dialog, "navigationsliste");
        QCOMPARE(zeilenTexte(navigation),
                 (QStringList{"Allgemein", "Bibliothek und Daten", "Anzeige", "Tastenkombinationen", "Darstellung",
                              "Darstellung", "Weitere", "Bauchbinde", "Screen-Export"}));
        // Each entry carries the number of its page in the stack, and these numbers do not follow
        // the row order: row 1 leads to page 6, row 2 to page 1. Rows 4 and 6 are headers without
        // a number, which leaves seven entries for the seven pages.
        QCOMPARE(zeilenDaten(navigation),
                 (QList<QVariant>{0, 6, 1, 4, QVariant(), 5, QVariant(), 2, 3}));
        for (int kopf : {4, 6})
            QCOMPARE(navigation->item(kopf)->flags(), Qt::NoItemFlags);
        // Every entry has its symbol; headers have none.
        for (int zeile : {0, 1, 2, 3, 5, 7, 8})
            QVERIFY2(!navigation->item(zeile)->icon().isNull(), qPrintable(navigation->item(zeile)->text()));
        QCOMPARE(zeilenTexte(kind<QListWidget>(dialog, "modulListe")),
                 (QStringList{"Bibeltext", "Liedtext", "Vermeldungen", "Kalender", "Goldener Vers"}));
        QCOMPARE(kind<QStackedWidget>(dialog, "einstellungsSeiten")->count(), 7);
        // One sub-page for each of the five rows of the module list.
        QCOMPARE(kind<QStackedWidget>(dialog, "darstellungsSeiten")->count(), 5);

        // A click on a header row selects nothing and changes no page.
        const int vorher = kind<QStackedWidget>(dialog, "einstellungsSeiten")->currentIndex();
        // The window must be shown first so that the list is laid out and visualItemRect() gives a
        // real position. The click goes to the viewport, because that is the widget that receives
        // mouse events in an item view.
        dialog.show();
        QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                          navigation->visualItemRect(navigation->item(4)).center());
        QCOMPARE(kind<QStackedWidget>(dialog, "einstellungsSeiten")->currentIndex(), vorher);
        QCOMPARE(navigation->currentRow(), 0);
        // The stored page is still missing, so neither opening the window nor clicking the header
        // counted as a choice.
        QCOMPARE(reiterGespeichert(), -99);
    }

    // Led by the keyboard alone: the window opens with the keys in its
    // page list, so the arrow keys choose a page (a header row is skipped)
    // and never change a setting of the page shown.
    void seitenwahlMitTasten()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* navigation = kind<QListWidget>(dialog, "navigationsliste");
        auto* seiten = kind<QStackedWidget>(dialog, "einstellungsSeiten");
        dialog.show();
        // A widget only becomes the application's focus widget once its window is active, so
        // activation is requested and waited for before the focus is checked.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_COMPARE(QApplication::focusWidget(), navigation);
        // Each step names a key, the row expected after it and the page expected with it. The
        // fourth Down goes from row 3 to row 5 because row 4 is a header, and Up returns from 5 to
        // 3 over the same header.
        const struct
        {
            Qt::Key taste;
            int zeile;
            int seite;
        } schritte[] = {{Qt::Key_Down, 1, 6}, {Qt::Key_Down, 2, 1}, {Qt::Key_Down, 3, 4},
                        {Qt::Key_Down, 5, 5}, {Qt::Key_Up, 3, 4},   {Qt::Key_Home, 0, 0}};
        for (const auto& s : schritte) {
            // The key goes to whatever holds the focus, not to the list directly. If a page change
            // pulled the focus into the new page, the next step would land there and the row check
            // would fail.
            QTest::keyClick(QApplication::focusWidget(), s.taste);
            QCOMPARE(navigation->currentRow(), s.zeile);
            QCOMPARE(seiten->currentIndex(), s.seite);
        }
        // Tab leaves the list, and the chain comes round to it again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != navigation);
        // The limit of 200 keeps the test from running forever if the focus chain never returns to
        // the list; the comparison after the loop then reports the failure.
        for (int n = 0; n < 200 && QApplication::focusWidget() != navigation; ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), navigation);
    }

    void namenUndSymbole()
    {
        QCOMPARE(EinstellungenDialog::reiterName(EinstellungenDialog::BibliothekUndDaten),
                 QStringLiteral("Bibliothek und Daten"));
        QCOMPARE(EinstellungenDialog::symbolKennungFuer(EinstellungenDialog::Tastenkombinationen),
                 QStringLiteral("tasten"));
        QCOMPARE(EinstellungenDialog::symbolKennungFuer(EinstellungenDialog::Countdown), QStringLiteral("zeit"));
        // Numbers outside the known pages, here 13 and -1, must give an empty text for both
        // lookups.
        QVERIFY(EinstellungenDialog::reiterName(EinstellungenDialog::Reiter(13)).isEmpty());
        QVERIFY(EinstellungenDialog::symbolKennungFuer(EinstellungenDialog::Reiter(-1)).isEmpty());
        // The optional page travels through queued connections and variants.
        QVERIFY(QMetaType::fromType<std::optional<EinstellungenDialog::Reiter>>().isRegistered());
    }

    void oeffnungsseite()
    {
        TestDatenbank t;
        {
            // Liedtext has no row of its own in the navigation. Asking for it selects the entry
            // for page 5 and, inside that page, row 1 of the module list with sub-page 1.
            EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::Liedtext);
            QCOMPARE(kind<QListWidget>(dialog, "navigationsliste")->currentItem()->text(), QStringLiteral("Darstellung"));
            QCOMPARE(kind<QStackedWidget>(dialog, "einstellungsSeiten")->currentIndex(), 5);
            QCOMPARE(kind<QListWidget>(dialog, "modulListe")->currentItem()->text(), QStringLiteral("Liedtext"));
            QCOMPARE(kind<QStackedWidget>(dialog, "darstellungsSeiten")->currentIndex(), 1);
            // A page requested by the caller is not written to the settings. Only a later change
            // of the navigation row is, as the next steps show with 6 and 5.
            QCOMPARE(reiterGespeichert(), -99);
            // The user's choice is remembered at once.
            kind<QListWidget>(dialog, "navigationsliste")->setCurrentRow(1);
            QCOMPARE(reiterGespeichert(), 6);
            kind<QListWidget>(dialog, "navigationsliste")->setCurrentRow(5);
            QCOMPARE(reiterGespeichert(), 5);
            // This choice is not carried over: the window built next without a requested page
            // comes back on page 5, but with the first module row selected instead of this one.
            kind<QListWidget>(dialog, "modulListe")->setCurrentRow(3);
        }
        {
            // Darstellung again, but with its first sub-page.
            EinstellungenDialog dialog(&t.db());
            QCOMPARE(kind<QStackedWidget>(dialog, "einstellungsSeiten")->currentIndex(), 5);
            QCOMPARE(kind<QListWidget>(dialog, "modulListe")->currentItem()->text(), QStringLiteral("Bibeltext"));
        }
        // The stored value may be anything. The valid pages run from 0 to 6, so 7 and -1 are out
        // of range and "abc" is no number; in all three cases the window opens on its first page.
        for (const QVariant& falsch : {QVariant(7), QVariant(-1), QVariant(QStringLiteral("abc"))}) {
            QSettings().setValue(QStringLiteral("einstellungenDialog/reiter"), falsch);
            EinstellungenDialog dialog(&t.db());
            QCOMPARE(kind<QStackedWidget>(dialog, "einstellungsSeiten")->currentIndex(), 0);
            QCOMPARE(kind<QListWidget>(dialog, "navigationsliste")->currentRow(), 0);
        }
        // A start page without a page of its own leaves the stored one.
        QSettings().setValue(QStringLiteral("einstellungenDialog/reiter"), 4);
        // These values match no page of this window. The constructor then falls back to the stored
        // page 4, and reiterAnzeigen() answers false and shows nothing new.
        for (const int ohneSeite : {10, 11, 42}) {
            EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::Reiter(ohneSeite));
            QCOMPARE(kind<QStackedWidget>(dialog, "einstellungsSeiten")->currentIndex(), 4);
            QVERIFY(!dialog.reiterAnzeigen(EinstellungenDialog::Reiter(ohneSeite)));
        }
    }

    void fenstergroesse()
    {
        TestDatenbank t;
        {
            EinstellungenDialog dialog(&t.db());
            // Rebuilds the opening size independently of the window: at least 700 x 500, widened
            // in each direction to the largest size hint among all pages, not just the page shown.
            QSize erwartet(700, 500);
            const auto* seiten = kind<QStackedWidget>(dialog, "einstellungsSeiten");
            for (int i = 0; i < seiten->count(); ++i) {
                QWidget* seite = seiten->widget(i);
                // For a page inside a scroll area the size of the content counts. The hint of the
                // scroll area itself would not tell how much room the content needs.
                if (auto* rahmen = qobject_cast<QScrollArea*>(seite))
                    seite = rahmen->widget();
                erwartet = erwartet.expandedTo(seite->sizeHint());
            }
            // 275 x 90 is added to the page size and the sum is then capped. If no page needs more
            // than 700 x 500 the result is 975 x 590; a page 800 wide would give 1075, which is
            // cut to 1000.
            erwartet = (erwartet + QSize(275, 90)).boundedTo(QSize(1000, 750));
            QCOMPARE(dialog.size(), erwartet);
        }
        QSettings().setValue(QStringLiteral("einstellungenDialog/groesse"), QSize(1400, 900));
        {
            EinstellungenDialog dialog(&t.db());
            // The stored width of 1400 is larger than the 1280 pixel screen and comes back as
            // 1216, while the height of 900 fits and is kept. The cap of 1000 x 750 applies to the
            // computed size only, not to a size the user has stored.
            QCOMPARE(dialog.size(), QSize(1216, 900));
        }
        QSettings().setValue(QStringLiteral("einstellungenDialog/groesse"), QSize(300, 900));
        {
            EinstellungenDialog dialog(&t.db());
            // A stored width of 300 is too small to use. The height bound shows that the whole
            // stored size is dropped, since keeping its height would give 900.
            QVERIFY(dialog.width() > 300);
            QVERIFY(dialog.height() <= 750);
        }
    }

    // However the window is opened (on its first page or straight on a page
    // of the menu), it is as wide as its widest page: the same width each
    // time, and the same calendar switches (none where the screen has the
    // room) shortened.
    void gleicheBreiteJedeOeffnung_data()
    {
        // One row per interface language, because label lengths, and with them the page widths,
        // change with the language.
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void gleicheBreiteJedeOeffnung()
    {
        QFETCH(QString, sprache);
        // The language object is created ahead of the windows and outlives them all, because the
        // windows take their texts while they are being built.
        Sprachkatalog katalog(sprache);
        TestDatenbank t;
        QList<int> breiten;
        QList<QStringList> gekuerzt;
        // nullopt stands for opening without a request. With cleared settings that means the first
        // page; the other four ways go straight to a page or to one of the sub-pages.
        const QList<std::optional<EinstellungenDialog::Reiter>> wege{
                std::nullopt, EinstellungenDialog::Kalender, EinstellungenDialog::Bauchbinde,
                EinstellungenDialog::Bibeltext, EinstellungenDialog::Tastenkombinationen};
        for (const auto& weg : wege) {
            // A size or page left behind by the previous round would otherwise decide how this
            // window opens, and the widths would agree for the wrong reason.
            QSettings().clear();
            EinstellungenDialog dialog(&t.db(), nullptr, weg);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            breiten << dialog.width();
            // Whatever page the window opened on, the calendar page is shown now, and its layout
            // is brought up to date by processing events before any label is measured.
            QVERIFY(dialog.reiterAnzeigen(EinstellungenDialog::Kalender));
            QApplication::processEvents();
            auto* kalender = dialog.findChild<QTabWidget*>(QStringLiteral("kalenderSeitenReiter"));
            QVERIFY(kalender);
            QStringList kurz;
            for (int i = 0; i < kalender->count(); ++i) {
                // isVisible() is true only for widgets on the current tab, so each tab has to be
                // brought to the front before its check boxes can be examined.
                kalender->setCurrentIndex(i);
                QApplication::processEvents();
                for (const QCheckBox* kasten : kalender->currentWidget()->findChildren<QCheckBox*>()) {
                    // A box counts as shortened when the text it displays differs from its full
                    // text. The full text is collected, so the lists of two rounds can be compared
                    // directly.
                    if (kasten->isVisible() && Beschriftungkuerzen::angezeigterText(kasten) != kasten->text())
                        kurz << kasten->text();
                }
            }
            gekuerzt << kurz;
        }
        // Every round is measured against the first one. A width or a shortened label that depends
        // on the way the window was opened fails here.
        for (int i = 0; i < breiten.size(); ++i) {
            QCOMPARE(breiten.at(i), breiten.first());
            QCOMPARE(gekuerzt.at(i), gekuerzt.first());
        }
        // In German and English no label may be shortened at all. Russian is exempt from this and
        // only has to give the same list each time.
        if (sprache != QLatin1String("ru"))
            QCOMPARE(gekuerzt.first(), QStringList());
    }

    void jedesSchliessenSpeichertDieGroesse_data()
    {
        // The four ways a user can close the window. Only the row "ok" takes over the settings;
        // the other three must differ from it in signal and result, but not in the stored size.
        QTest::addColumn<QString>("weg");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Abbrechen") << "abbrechen";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Schliessen") << "schliessen";
    }

    void jedesSchliessenSpeichertDieGroesse()
    {
        QFETCH(QString, weg);
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        dialog.show();
        // By the rule checked in fenstergroesse() a fresh window is at least 975 wide. A stored
        // width of 820 can therefore only come from this resize, not from the opening size.
        dialog.resize(820, 610);
        // The spy is attached before the window is closed, so it counts a signal sent during
        // closing: exactly one for OK, none for the other ways.
        QSignalSpy uebernommen(&dialog, &EinstellungenDialog::einstellungenUebernommen);
        auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
        if (weg == QLatin1String("ok"))
            knoepfe->button(QDialogButtonBox::Ok)->click();
        else if (weg == QLatin1String("abbrechen"))
            knoepfe->button(QDialogButtonBox::Cancel)->click();
        else if (weg == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(QSettings().value(QStringLiteral("einstellungenDialog/groesse")).toSize(), QSize(820, 610));
        QCOMPARE(uebernommen.count(), weg == QLatin1String("ok") ? 1 : 0);
        QCOMPARE(dialog.result(), weg == QLatin1String("ok") ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // --- Shared controls -------------------------------------------------------

    void ausrichtung_data()
    {
        // First column: the value as stored. Second column: what the control reports for it. Only
        // the three exact lower-case words are accepted; "Rechts", an unknown word and an empty
        // text all end up as "zentriert".
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("links") << "links" << "links";
        QTest::newRow("rechts") << "rechts" << "rechts";
        QTest::newRow("zentriert") << "zentriert" << "zentriert";
        QTest::newRow("Grossschreibung") << "Rechts" << "zentriert";
        QTest::newRow("fremdes Wort") << "oben" << "zentriert";
        QTest::newRow("leer") << "" << "zentriert";
    }

    void ausrichtung()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gelesen);
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        QButtonGroup* gruppe = nullptr;
        // The control is built on its own, outside any page. The button group comes back through
        // the second argument and is what the value is read from later.
        QWidget* auswahl = dialog.ausrichtungsAuswahlErstellen(gespeichert, &gruppe);
        QVERIFY(gruppe);
        QCOMPARE(gruppe->buttons().size(), 3);
        QVERIFY(gruppe->exclusive());
        // Read before any click, so this is the button that was checked from the stored value.
        QCOMPARE(EinstellungenDialog::ausrichtungsWertAusGruppe(gruppe), gelesen);
        const auto knoepfe = auswahl->findChildren<QPushButton*>();
        QCOMPARE(knoepfe.at(0)->text(), QStringLiteral("←  Links"));
        QCOMPARE(knoepfe.at(2)->text(), QStringLiteral("→  Rechts"));
        knoepfe.at(0)->click();
        QCOMPARE(EinstellungenDialog::ausrichtungsWertAusGruppe(gruppe), QStringLiteral("links"));
        // Without a group the reader does not crash but gives the same default as for an unknown
        // word.
        QCOMPARE(EinstellungenDialog::ausrichtungsWertAusGruppe(nullptr), QStringLiteral("zentriert"));
    }

    void hinweisUndFilter()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        QLabel* hinweis = dialog.hinweisLabel(QStringLiteral("Ein Hinweis"));
        QVERIFY(hinweis->wordWrap());
        QVERIFY(hinweis->minimumWidth() >= 360);
        // Wrapped text needs more height the narrower it gets. The size policy has to announce
        // this, or a layout would not ask the label for the height that fits its width.
        QVERIFY(hinweis->sizePolicy().hasHeightForWidth());
        QVERIFY(hinweis->dynamicPropertyNames().isEmpty());

        // The English catalogue is installed first so that the next two comparisons mean
        // something: the file filters keep their German text and their list of endings whatever
        // the interface language is.
        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral(":/translations/vesperon_en.qm")));
        QCoreApplication::installTranslator(&englisch);
        QCOMPARE(HINTERGRUND_DATEIFILTER,
                 QStringLiteral("Bilder und Videos (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.svg *.mp4 *.mkv *.avi "
                                "*.mov *.webm)"));
        QCOMPARE(BILD_DATEIFILTER, QStringLiteral("Bilder (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.svg)"));
        // The catalogue is really in force: the page names follow it.
        QCOMPARE(EinstellungenDialog::reiterName(EinstellungenDialog::Allgemein), QStringLiteral("General"));
        // Later tests compare with German texts, so the catalogue has to be taken out again.
        QCoreApplication::removeTranslator(&englisch);

        // The second argument is the fallback. Black is passed here so that a white result can
        // only come from reading the text; the next line does the reverse with a text that is no
        // colour and gets its fallback back.
        QCOMPARE(EinstellungenDialog::farbeLesen(QStringLiteral("#FFFFFF"), Qt::black).name(), QStringLiteral("#ffffff"));
        QCOMPARE(EinstellungenDialog::farbeLesen(QStringLiteral("keine Farbe"), Qt::white), QColor(Qt::white));
    }

    // --- General page ---------------------------------------------------------

    void allgemeinAufNeuerDatenbank()
    {
        // Nothing is set on this database, so the page has to show the default of every setting.
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(kind<QComboBox>(dialog, "spracheAuswahl")->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(kind<QComboBox>(dialog, "erscheinungsbildAuswahl")->currentText(), QStringLiteral("Hell"));
        QVERIFY(kind<QCheckBox>(dialog, "uhrAnzeigen")->isChecked());
        QCOMPARE(kind<QComboBox>(dialog, "reiterLageAuswahl")->currentText(), QStringLiteral("Oben"));
        QCOMPARE(kind<QComboBox>(dialog, "reiterDarstellungAuswahl")->currentText(), QStringLiteral("Symbol und Text"));
        QVERIFY(!kind<QCheckBox>(dialog, "kompaktmodus")->isChecked());
        QCOMPARE(kind<QComboBox>(dialog, "bildschirmVerhaltenAuswahl")->currentText(),
                 QStringLiteral("Automatisch merken"));
        for (const char* modul : {"modulLiveQuelle", "modulWettbewerb", "modulZeit"})
            QVERIFY(kind<QCheckBox>(dialog, modul)->isChecked());
        QCOMPARE(kind<QComboBox>(dialog, "erscheinungsbildAuswahl")->count(), 6);
        QCOMPARE(kind<QComboBox>(dialog, "erscheinungsbildAuswahl")->itemData(1, Qt::ToolTipRole).toString(),
                 QStringLiteral("Dunkel und ruhig - für abgedunkelte Räume und lange Abende."));
    }

    void spracheNurBeiAenderung()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        // The window was built while the language was still the default, so its selection stays on
        // German although the database is changed to "ru" next. An apply without a change in the
        // window must leave that "ru" alone and show no message.
        dialog.show();
        // Behind the window's back, to see whether an apply writes.
        QVERIFY(t->einstellungSpracheSetzen(QStringLiteral("ru")));
        {
            DialogAntworten antworten;
            uebernehmen(dialog);
            QVERIFY(antworten.gesehen.isEmpty());
        }
        QCOMPARE(t->einstellungSprache(), QStringLiteral("ru"));

        auto* sprache = kind<QComboBox>(dialog, "spracheAuswahl");
        sprache->setCurrentIndex(sprache->findData(QStringLiteral("en")));
        // The second round changes nothing in the selection, yet the language is written and
        // announced again. The window compares with the language it opened with, not with the last
        // apply and not with the database.
        for (int mal = 0; mal < 2; ++mal) {
            // Set back to "ru" in each round, so that reading "en" afterwards proves that this
            // very apply wrote it.
            QVERIFY(t->einstellungSpracheSetzen(QStringLiteral("ru")));
            DialogAntworten antworten;
            QSignalSpy uebernommen(&dialog, &EinstellungenDialog::einstellungenUebernommen);
            uebernehmen(dialog);
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Neustart erforderlich")});
            QCOMPARE(antworten.gesehen.first().text,
                     QStringLiteral("Die neue Sprache wird erst nach einem Neustart der Anwendung wirksam."));
            QCOMPARE(t->einstellungSprache(), QStringLiteral("en"));
            QCOMPARE(uebernommen.count(), 1);
        }
    }

    void allgemeinWirdBeiJedemUebernehmenGeschrieben()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        // Changed behind the window's back: the apply writes what it shows.
        QVERIFY(t->einstellungModulSichtbarSetzen(Medientyp::Zeit, false));
        // These settings behave differently from the language: the window still shows the modules
        // as visible and compact mode as off, and the apply puts exactly that back although nobody
        // touched those boxes.
        QVERIFY(t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, false));
        QVERIFY(t->einstellungKompaktmodusSetzen(true));
        kind<QCheckBox>(dialog, "modulLiveQuelle")->setChecked(false);
        kind<QCheckBox>(dialog, "uhrAnzeigen")->setChecked(false);
        auto* skin = kind<QComboBox>(dialog, "erscheinungsbildAuswahl");
        // Entries are found by their stored key, not by position or label, so the test does not
        // depend on the order or the language of the list.
        skin->setCurrentIndex(skin->findData(QStringLiteral("graphit")));
        auto* lage = kind<QComboBox>(dialog, "reiterLageAuswahl");
        lage->setCurrentIndex(lage->findData(QStringLiteral("links")));
        auto* verhalten = kind<QComboBox>(dialog, "bildschirmVerhaltenAuswahl");
        verhalten->setCurrentIndex(verhalten->findData(QStringLiteral("abfragen")));
        uebernehmen(dialog);
        QVERIFY(!t->einstellungModulSichtbar(Medientyp::LiveQuelle));
        QVERIFY(t->einstellungModulSichtbar(Medientyp::Wettbewerb));
        QVERIFY(t->einstellungModulSichtbar(Medientyp::Zeit));
        QVERIFY(!t->einstellungKompaktmodus());
        QVERIFY(!t->einstellungUhrAnzeigen());
        QCOMPARE(t->einstellungErscheinungsbild(), QStringLiteral("graphit"));
        QCOMPARE(t->einstellungReiterleisteLage(), QStringLiteral("links"));
        // This setting was not touched by the test; the apply leaves it at the value the untouched
        // selection shows.
        QCOMPARE(t->einstellungReiterleisteDarstellung(), QStringLiteral("symbol_text"));
        QCOMPARE(t->einstellungBildschirmAuswahlVerhalten(), QStringLiteral("abfragen"));
    }

    // --- Library and data page --------------------------------------------------

    void ordnerHinzufuegenUndEntfernen()
    {
        TestDatenbank t;
        QTemporaryDir a;
        QTemporaryDir b;
        // The returned id is positive for a stored folder. It is kept because the second window
        // must show this same id again after the folder was removed and re-added.
        const int gespeichert = t->bibliotheksQuelleHinzufuegen(a.path());
        QVERIFY(gespeichert > 0);
        {
            EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::BibliothekUndDaten);
            dialog.show();
            auto* liste = kind<QListWidget>(dialog, "quellenListe");
            QCOMPARE(zeilenTexte(liste), QStringList{a.path()});
            // The same folder is chosen twice. The chooser opens both times, but the list gains
            // only one row.
            for (int mal = 0; mal < 2; ++mal) {
                DialogAntworten antworten;
                // The answer is queued before the click, since the folder chooser opens and is
                // answered within the click.
                antworten.dann(DialogAntworten::datei(b.path()));
                kind<QPushButton>(dialog, "quelleHinzufuegen")->click();
                QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Zu überwachenden Ordner wählen")});
            }
            QCOMPARE(zeilenTexte(liste), (QStringList{a.path(), QDir::cleanPath(b.path())}));
            // -1 marks a row that is not in the database yet. Stored rows carry their id here, and
            // the apply step replaces the mark with a real id.
            QCOMPARE(liste->item(1)->data(Qt::UserRole).toInt(), -1);
            QCOMPARE(liste->item(1)->checkState(), Qt::Checked);

            // The stored folder removed, then Cancel: nothing happened.
            liste->setCurrentRow(0);
            kind<QPushButton>(dialog, "quelleEntfernen")->click();
            QCOMPARE(zeilenTexte(liste), QStringList{QDir::cleanPath(b.path())});
            dialog.reject();
        }
        // After the cancel the database holds what it held before: the removal of the first folder
        // and the addition of the second were only changes to the list.
        QCOMPARE(t->bibliotheksQuellen().size(), 1);
        {
            EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::BibliothekUndDaten);
            dialog.show();
            auto* liste = kind<QListWidget>(dialog, "quellenListe");
            QCOMPARE(zeilenTexte(liste), QStringList{a.path()});
            // Removed and added again before applying: the stored folder stays.
            liste->setCurrentRow(0);
            kind<QPushButton>(dialog, "quelleEntfernen")->click();
            QCOMPARE(liste->count(), 0);
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(a.path()));
            kind<QPushButton>(dialog, "quelleHinzufuegen")->click();
            QCOMPARE(liste->count(), 1);
            // The row gets its old id back instead of -1, so for the apply this is the stored
            // folder and not one to be deleted and inserted anew.
            QCOMPARE(liste->item(0)->data(Qt::UserRole).toInt(), gespeichert);
            // A new folder removed again is forgotten entirely.
            antworten.dann(DialogAntworten::datei(b.path()));
            kind<QPushButton>(dialog, "quelleHinzufuegen")->click();
            // Row 0 is the stored folder, so row 1 is the one just added.
            liste->setCurrentRow(1);
            kind<QPushButton>(dialog, "quelleEntfernen")->click();
            uebernehmen(dialog);
            // The second folder was added and removed within one session, so the apply leaves no
            // trace of it in the list or in the database.
            QCOMPARE(zeilenTexte(liste), QStringList{a.path()});
        }
        QCOMPARE(t->bibliotheksQuellen().size(), 1);
    }

    void ordnerHaekchenUndNeueOrdner()
    {
        TestDatenbank t;
        QTemporaryDir a;
        QTemporaryDir b;
        QVERIFY(t->bibliotheksQuelleHinzufuegen(a.path()) > 0);
        EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::BibliothekUndDaten);
        dialog.show();
        auto* liste = kind<QListWidget>(dialog, "quellenListe");
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(b.path()));
        kind<QPushButton>(dialog, "quelleHinzufuegen")->click();
        // Both ticks are removed, but one row belongs to a stored folder and the other to a folder
        // that is still new.
        liste->item(0)->setCheckState(Qt::Unchecked);
        liste->item(1)->setCheckState(Qt::Unchecked);
        uebernehmen(dialog);
        const QList<BibliotheksQuelle> quellen = t->bibliotheksQuellen();
        QCOMPARE(quellen.size(), 2);
        // The tick is taken over for the stored folder only, which becomes inactive. The new
        // folder is stored as active even though its box was unticked: active is false for the
        // first path and true for the second.
        for (const BibliotheksQuelle& quelle : quellen)
            QCOMPARE(quelle.aktiv, quelle.pfad != a.path());
        // After the apply the list shows the stored state.
        QCOMPARE(liste->count(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY(liste->item(i)->data(Qt::UserRole).toInt() > 0);
    }

    void ordnerlisteHoehe()
    {
        TestDatenbank t;
        QTemporaryDir wurzel;
        // The counts rise, because the loop below only adds folders to the same database. 0 and 1
        // lie under the smallest height, 3 lies between, 8 is the largest height that still grows
        // and 11 lies beyond it.
        for (int anzahl : {0, 1, 3, 8, 11}) {
            // Adds folders until the wanted number is reached. The current count serves as the
            // folder name, so each path is new; the folders themselves are not created.
            while (t->bibliotheksQuellen().size() < anzahl)
                QVERIFY(t->bibliotheksQuelleHinzufuegen(
                                wurzel.filePath(QString::number(t->bibliotheksQuellen().size()))) > 0);
            EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::BibliothekUndDaten);
            auto* liste = kind<QListWidget>(dialog, "quellenListe");
            // An empty list has no row to measure, so the font height plus 8 serves as a lower
            // bound for one row, and also for rows that would come out flatter.
            const int zeile = std::max(anzahl > 0 ? liste->sizeHintForRow(0) : 0, liste->fontMetrics().height() + 8);
            // The height leaves room for two to eight rows plus the frame on both sides and 6
            // pixels. With 11 folders, a row of 24 and a frame of 1 that is 8 * 24 + 2 + 6 = 200.
            QCOMPARE(liste->height(), std::clamp(anzahl, 2, 8) * zeile + 2 * liste->frameWidth() + 6);
        }
    }

    void schalterDerBibliothek()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        QVERIFY(!kind<QCheckBox>(dialog, "abgleichBeimStart")->isChecked());
        QVERIFY(kind<QCheckBox>(dialog, "integritaetBeimStart")->isChecked());
        kind<QCheckBox>(dialog, "abgleichBeimStart")->setChecked(true);
        kind<QCheckBox>(dialog, "integritaetBeimStart")->setChecked(false);
        // Rejecting must not write. The boxes keep their state in the closed window, so the apply
        // that follows writes the very same changes and shows that only the button made the
        // difference.
        dialog.reject();
        QVERIFY(!t->einstellungBibliotheksabgleichBeimStart());
        QVERIFY(t->einstellungIntegritaetBeimStart());
        uebernehmen(dialog);
        QVERIFY(t->einstellungBibliotheksabgleichBeimStart());
        QVERIFY(!t->einstellungIntegritaetBeimStart());
    }

    void datenbankknoepfeSchliessenOhneUebernehmen_data()
    {
        // Each row holds the object name of a button, which is also used below to decide which of
        // the two signals is expected.
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Pfad") << "datenbankpfadAnzeigen";
        QTest::newRow("Zuruecksetzen") << "datenbankZuruecksetzen";
    }

    void datenbankknoepfeSchliessenOhneUebernehmen()
    {
        QFETCH(QString, knopf);
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::BibliothekUndDaten);
        QSignalSpy pfad(&dialog, &EinstellungenDialog::datenbankpfadAnzeigenAngefordert);
        QSignalSpy zuruecksetzen(&dialog, &EinstellungenDialog::datenbankZuruecksetzenAngefordert);
        QSignalSpy uebernommen(&dialog, &EinstellungenDialog::einstellungenUebernommen);
        dialog.show();
        // An unsaved change is left in the window on purpose. If one of the buttons applied the
        // settings on its way out, the database would show it in the check below.
        kind<QCheckBox>(dialog, "integritaetBeimStart")->setChecked(false);
        dialog.findChild<QPushButton*>(knopf)->click();
        // Either button closes the window as rejected and sends its own request signal once,
        // leaving the other signal and the apply signal silent.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(pfad.count(), knopf == QLatin1String("datenbankpfadAnzeigen") ? 1 : 0);
        QCOMPARE(zuruecksetzen.count(), knopf == QLatin1String("datenbankZuruecksetzen") ? 1 : 0);
        QCOMPARE(uebernommen.count(), 0);
        QVERIFY(t->einstellungIntegritaetBeimStart());
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("datenbankZuruecksetzen"))->property("rolle").toString(),
                 QStringLiteral("gefahr"));
    }

    void betriebsprotokoll()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db(), nullptr, EinstellungenDialog::BibliothekUndDaten);
        dialog.show();
        // The expected path is derived from the path of the test database, so the window must look
        // for the log beside the database it was given.
        const QString pfad = Betriebsprotokoll::pfadNeben(t.pfad());
        QCOMPARE(kind<QLineEdit>(dialog, "protokollPfad")->text(), pfad);
        UrlFaenger faenger;
        // From here on, opening a file address calls the slot of this object instead of starting a
        // program on the desktop, and the address can be compared.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &faenger, "oeffnen");
        {
            // The file does not exist yet, so the button explains this and names the path instead
            // of opening anything. The block ends the life of this answer object; the one created
            // further down starts with no messages seen.
            DialogAntworten antworten;
            kind<QPushButton>(dialog, "protokollOeffnen")->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Betriebsprotokoll")});
            QCOMPARE(antworten.gesehen.first().text,
                     QStringLiteral("Es gibt noch kein Protokoll – bisher ist im Betrieb nichts aufgefallen, das "
                                    "festzuhalten wäre.\n\nDie Datei entsteht beim ersten Eintrag unter:\n")
                             + pfad);
        }
        QVERIFY(faenger.urls.isEmpty());
        QFile datei(pfad);
        // Opening for writing creates the file, which is all it takes for the button to switch
        // from the message to opening the log.
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("eintrag\n");
        datei.close();
        DialogAntworten antworten;
        kind<QPushButton>(dialog, "protokollOeffnen")->click();
        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(faenger.urls, QList<QUrl>{QUrl::fromLocalFile(pfad)});
        // Restores the normal handling of file addresses for the tests that follow.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void powerpointStatus()
    {
        TestDatenbank t;
        // The result depends on the machine that runs the test, so the first block accepts both
        // outcomes and derives the expected text from this path.
        const QString soffice = MediaImporter::sofficePfadErmitteln();
        {
            EinstellungenDialog dialog(&t.db());
            const QString text = kind<QLabel>(dialog, "powerpointStatus")->text();
            if (soffice.isEmpty()) {
                QVERIFY(text.startsWith(QStringLiteral("LibreOffice wurde NICHT gefunden.")));
            } else {
                QCOMPARE(text, QStringLiteral("LibreOffice gefunden: %1\n\nPPTX-Dateien werden beim Import damit in "
                                              "eine PDF gewandelt und als solche angezeigt.")
                                       .arg(soffice));
            }
        }
        // With no place left to search, the window must report a missing LibreOffice even on a
        // machine that has it.
        EinstellungenPowerpoint::suchortSetzen({}, QString());
        EinstellungenDialog dialog(&t.db());
        // The search is restored directly after the window is built. The label already has its
        // text by then, and later tests must not inherit the empty search.
        EinstellungenPowerpoint::suchortZuruecksetzen();
        // The text is made of paragraphs with a blank line between them: the finding, the reason
        // LibreOffice is needed and the remark on other formats.
        const QStringList absaetze = kind<QLabel>(dialog, "powerpointStatus")->text().split(QStringLiteral("\n\n"));
        QCOMPARE(absaetze.size(), 3);
        QCOMPARE(absaetze.at(0), QStringLiteral("LibreOffice wurde NICHT gefunden. PPTX-Dateien lassen sich deshalb "
                                                "nicht importieren und nicht anzeigen."));
        QVERIFY(absaetze.at(1).startsWith(QStringLiteral("Lumenvia wandelt eine PPTX beim Import mit LibreOffice")));
        QVERIFY(absaetze.at(2).startsWith(QStringLiteral("Alle anderen Formate")));
    }

    // --- Key-binding page ----------------------------------------------------------

    void tastentabelle()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* tabelle = kind<QTableWidget>(dialog, "tastenTabelle");
        // The table shows the actions in the order of this list, so the row number serves as the
        // index into it.
        const auto& aktionen = Tastenbelegung::alleAktionen();
        QCOMPARE(tabelle->rowCount(), 25);
        QCOMPARE(aktionen.size(), 25);
        int editoren = 0;
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const Tastenbelegung::Aktion& aktion = aktionen.at(zeile);
            const QString name = Tastenbelegung::anzeigename(aktion.id);
            auto* editor = qobject_cast<QKeySequenceEdit*>(tabelle->cellWidget(zeile, 2));
            // A fixed action has no key editor. Its key is a plain table item that is enabled but
            // can be neither selected nor edited.
            if (aktion.fest) {
                QVERIFY(!editor);
                QCOMPARE(tabelle->item(zeile, 0)->text(), name);
                QCOMPARE(tabelle->item(zeile, 0)->toolTip(),
                         QStringLiteral("Fest eingebaut und nicht änderbar - diese Taste muss auch auf einem fremden "
                                        "Rechner ohne Nachdenken wirken."));
                QCOMPARE(tabelle->item(zeile, 2)->text(), aktion.standardTastenkombination);
                QCOMPARE(tabelle->item(zeile, 2)->flags(), Qt::ItemIsEnabled);
                continue;
            }
            ++editoren;
            QVERIFY(editor);
            QCOMPARE(editor->keySequence(), Tastenbelegung::sequenz(&t.db(), aktion.id));
            const QString vorsicht = Tastenbelegung::vorsichtsgrund(aktion.id);
            // An action with a reason for caution gets a warning sign before its name and the
            // reason as tooltip. Without a reason the name stands alone and the tooltip is empty.
            QCOMPARE(tabelle->item(zeile, 0)->text(), vorsicht.isEmpty() ? name : QStringLiteral("⚠ ") + name);
            QCOMPARE(tabelle->item(zeile, 0)->toolTip(), vorsicht);
            QCOMPARE(tabelle->item(zeile, 1)->text(), Tastenbelegung::bereichsname(aktion.bereich));
        }
        // 25 actions less the two fixed ones. The same 23 reappears as the number of stored rows
        // in tastenUndPresenterSpeichern().
        QCOMPARE(editoren, 23);
        // This window is never shown, so isVisible() would be false for every widget. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(kind<QLabel>(dialog, "konfliktHinweis")->isHidden());
    }

    void tastenkonflikte()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* hinweis = kind<QLabel>(dialog, "konfliktHinweis");
        // Finds the key editor of an action; its object name is "taste_" followed by the id of the
        // action.
        const auto editor = [&](const char* id) {
            return kind<QKeySequenceEdit>(dialog, qPrintable(QStringLiteral("taste_") + QLatin1String(id)));
        };

        // F5 already belongs to the action for showing live. The hint has to react to the edit
        // itself, without an apply.
        editor("screen_export")->setKeySequence(QKeySequence(Qt::Key_F5));
        QVERIFY(!hinweis->isHidden());
        QCOMPARE(hinweis->text(), QStringLiteral("<b>⚠ Doppelt belegt:</b><br>Live anzeigen (Vollbild) und "
                                                 "\"Screen-Export\" liegen beide auf F5."));
        // Moving to a free key clears the conflict; the label is hidden and its text emptied as
        // well.
        editor("screen_export")->setKeySequence(QKeySequence(Qt::Key_F9));
        QVERIFY(hinweis->isHidden());
        QVERIFY(hinweis->text().isEmpty());

        // A fixed action is always in the way, and is named second.
        editor("stop")->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The first line of the hint is its heading, so the last line is the single pair found
        // here.
        QCOMPARE(plainText(hinweis->text()).split(QLatin1Char('\n')).last(),
                 QStringLiteral("Bild leeren und \"Anwendung beenden\" liegen beide auf Strg+Q."));
        // Puts this action back on F6, so that the Ctrl+Q conflict does not spill into the checks
        // below.
        editor("stop")->setKeySequence(QKeySequence(Qt::Key_F6));

        // Playlist only and library only never meet.
        editor("eintrag_entfernen")->setKeySequence(QKeySequence(Qt::Key_F11));
        editor("alles_markieren")->setKeySequence(QKeySequence(Qt::Key_F11));
        QVERIFY(hinweis->isHidden());

        // Three actions that work everywhere on one key: three pairs.
        for (const char* id : {"black_screen", "luvo", "unluvo"})
            editor(id)->setKeySequence(QKeySequence(Qt::Key_F12));
        // Three actions on one key form the pairs 1-2, 1-3 and 2-3. With the heading that makes
        // four lines.
        QCOMPARE(plainText(hinweis->text()).split(QLatin1Char('\n')).size(), 4);

        // Names and keys are shown as they are, also a key that is markup.
        for (const char* id : {"black_screen", "luvo", "unluvo"})
            editor(id)->setKeySequence(QKeySequence());
        // The hint is rich text, in which a bare "<" would begin a tag. The key has to be escaped
        // there, and plainText() turns it back into the character for the comparison.
        editor("black_screen")->setKeySequence(QKeySequence(Qt::Key_Less));
        editor("luvo")->setKeySequence(QKeySequence(Qt::Key_Less));
        QCOMPARE(plainText(hinweis->text()).split(QLatin1Char('\n')).last(),
                 QStringLiteral("Black Screen und \"LUVO (Anzeige aktivieren)\" liegen beide auf <."));
    }

    void gespeicherteKonflikteErstBeiAenderung()
    {
        TestDatenbank t;
        // Written before the window is built, so the clash with the action on F5 is already in the
        // stored bindings when the page loads them.
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("screen_export"), QStringLiteral("F5")));
        EinstellungenDialog dialog(&t.db());
        auto* hinweis = kind<QLabel>(dialog, "konfliktHinweis");
        QVERIFY(hinweis->isHidden());
        // The edited binding has nothing to do with F5. Any edit checks the whole table, and so
        // the older conflict comes to light.
        kind<QKeySequenceEdit>(dialog, "taste_gv_anfang")->setKeySequence(QKeySequence(Qt::Key_End));
        QVERIFY(!hinweis->isHidden());
    }

    void tastenUndPresenterSpeichern()
    {
        TestDatenbank t;
        // An unknown stored value is shown as the entry for accepting both, and the apply then
        // replaces "xyz" with the valid "beide".
        QVERIFY(t->einstellungPresenterTastenSetzen(QStringLiteral("xyz")));
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(kind<QComboBox>(dialog, "presenterAuswahl")->currentText(), QStringLiteral("Beides annehmen"));
        kind<QKeySequenceEdit>(dialog, "taste_live_anzeigen")->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_L));
        // Conflicts never stop the write.
        kind<QKeySequenceEdit>(dialog, "taste_screen_export")->setKeySequence(QKeySequence(Qt::Key_F6));
        uebernehmen(dialog);
        SqlSonde sonde(t.pfad());
        // Only two keys were edited, yet every changeable action is written, which gives 23 rows.
        // The probe reads the table itself, so defaults filled in by the program cannot hide a
        // missing row.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT COUNT(*) FROM shortcut_belegung")).toInt(), 23);
        QCOMPARE(Tastenbelegung::sequenz(&t.db(), QStringLiteral("live_anzeigen")),
                 QKeySequence(Qt::CTRL | Qt::Key_L));
        QCOMPARE(Tastenbelegung::sequenz(&t.db(), QStringLiteral("screen_export")), QKeySequence(Qt::Key_F6));
        QCOMPARE(t->einstellungPresenterTasten(), QStringLiteral("beide"));
        // The fixed actions are never written.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT COUNT(*) FROM shortcut_belegung WHERE aktion IN "
                                           "('beenden', 'anzeige_unterbrechen')")).toInt(), 0);
    }
};

int main(int argc, char** argv)
{
    // One screen whose available area caps the window size.
    QTemporaryDir konfiguration;
    // The file lies in a temporary folder that lives until main() returns, so it exists for the
    // whole run.
    const QString datei = konfiguration.filePath(QStringLiteral("bildschirme.json"));
    QFile json(datei);
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    // The size checks depend on these values: 1280 x 1000 limits a stored window size, and without
    // frame margins and with a scale of 1 the sizes compare pixel by pixel.
    json.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [)"
               R"({"name":"EINER","x":0,"y":0,"width":1280,"height":1000,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    // Closing writes the buffered text to disk; the platform plugin reads the file when the
    // application object is created.
    json.close();
    // Has to be set before QApplication is constructed, because the platform plugin is chosen and
    // configured there and a later change has no effect.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + datei.toUtf8());
    QApplication app(argc, argv);
    TstEinstellungendialog test;
    // The exit code is 0 only if no test failed, which is how a test runner learns the outcome.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_einstellungendialog.moc"
