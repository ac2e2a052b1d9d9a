/*
 * Drives the calendar tab through its widgets and checks what an operator would see there: row
 * texts, button states, the split into two lists and the filters. The tests follow one path:
 * appointments and settings go into a KalenderTab fixture, bauen() creates the view, and the
 * lists, labels and menus are read back. A change made in the database after that shows up only
 * after ereignisseNeuLaden(), or after a filter action that reloads by itself. Several tests use
 * this gap to change data behind the view's back. Rows are compared as finished text, so wording,
 * separators and order are part of the expectation.
 */
#include "kalendertab.h"

#include "shell/skin.h"
#include "support/sqlsonde.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>

// The calendar tab's lists, rows and filters.

namespace {

// Two blanks, an em dash and two blanks stand between the columns of a row. The expected texts are
// joined with it, and one test splits a row at it, so it has to match the view's own separator to
// the blank.
const QString trenner = QStringLiteral("  \u2014  ");

// What a tool tip shows: rich text rendered, plain text as it is.
QString sichtbar(const QString& tooltip)
{
    // Plain text must not go through setHtml(), which would collapse runs of blanks and take angle
    // brackets for tags.
    if (!Qt::mightBeRichText(tooltip))
        return tooltip;
    // Rendering undoes the escaping: "&lt;img&gt;" comes out as "<img>", while a real tag would
    // vanish from the plain text. A comparison with the result therefore tells whether markup was
    // escaped.
    QTextDocument d;
    d.setHtml(tooltip);
    return d.toPlainText();
}

// Gives the "live" colour of the named skin, whichever skin is active at the moment.
// QColor::name() returns lower-case hex such as "#aabbcc"; the upper-case form is needed because
// the style sheets are compared as strings.
QString liveFarbe(const QString& skinId)
{
    return SkinManager::laden(skinId).farbe(QStringLiteral("live")).name().toUpper();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. The class has no fields: appointments, settings and the view belong to
// the KalenderTab that is local to a test.
class TstKalenderNavigator : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the locale is set before any tab is built.
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
    }

    // A data row gives the column setting, the place of the appointment and the row text that must
    // result. The date leads in all expectations, though no setting names it.
    void zeilentext_data()
    {
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("erwartet");
        // Day 14 matches the um(14, 19, 30) with which zeilentext() creates the appointment.
        const QString d = QStringLiteral("14.09.2026");
        QTest::newRow("vorgabe mit ort") << "titel,uhrzeit,ort" << "Kirche"
                                         << d + trenner + "Chorprobe" + trenner + "19:30" + trenner + "Kirche";
        // An empty place drops out together with its separator, so the text ends at "19:30"
        // without a dangling dash.
        QTest::newRow("vorgabe ohne ort") << "titel,uhrzeit,ort" << ""
                                          << d + trenner + "Chorprobe" + trenner + "19:30";
        // An empty setting is not replaced by a default: the date stands alone although a place
        // exists.
        QTest::newRow("leer") << "" << "Kirche" << d;
        // Column names must match exactly. "Titel" fails on its capital letter and " ort" on its
        // leading blank, so just the date is left.
        QTest::newRow("falsch geschrieben") << "Titel, ort" << "Kirche" << d;
        // The columns follow the order of the setting. The empty name between the two commas is
        // skipped, while "titel" given twice appears twice. The end of 20:30 is one hour after the
        // start of 19:30.
        QTest::newRow("alles doppelt") << "endzeit,,kategorie,quelle,titel,titel" << ""
                                       << d + trenner + "20:30" + trenner + "Musik" + trenner + "Gemeindebuero"
                                              + trenner + "Chorprobe" + trenner + "Chorprobe";
    }
    void zeilentext()
    {
        QFETCH(QString, spalten);
        QFETCH(QString, ort);
        QFETCH(QString, erwartet);
        KalenderTab tab;
        tab.termin(QStringLiteral("Chorprobe"), KalenderTab::um(14, 19, 30), QStringLiteral("Gemeindebuero"),
                   QStringLiteral("Musik"), ort);
        // The columns are set before bauen(), so the first load already uses them and no reload is
        // needed.
        tab.einstellen([&](KalenderAnzeigeEinstellungen& e) { e.listeSpalten = spalten; });
        tab.bauen();
        QCOMPARE(KalenderTab::texte(tab.liste), QStringList{erwartet});
    }

    // Imported rows carry the skin colour through its key and explain in
    // their tool tip why they cannot be edited; a source that looks like
    // markup shows as written.
    void importierteZeilen()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Eigen"), KalenderTab::um(11, 10));
        // The source is what makes an appointment an imported one. This name is shaped like an
        // HTML tag, which a tool tip would swallow if it were inserted unescaped.
        tab.termin(QStringLiteral("Fremd"), KalenderTab::um(12, 10), QStringLiteral("<img src=x>"));
        tab.bauen();
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Eigen", "Fremd"}));
        QListWidgetItem* eigen = tab.liste->item(0);
        QListWidgetItem* fremd = tab.liste->item(1);
        // An own row has no colour key at all, not an empty one, so isValid() is the right
        // question here.
        QVERIFY(!eigen->data(SKINFARBE_ROLLE).isValid());
        QVERIFY(eigen->toolTip().isEmpty());
        // The role after Qt::UserRole tells whether the row is imported.
        QCOMPARE(eigen->data(Qt::UserRole + 1).toBool(), false);
        QCOMPARE(fremd->data(Qt::UserRole + 1).toBool(), true);
        // The row holds both the key "akzent" and the colour it stands for in the active skin. The
        // key is what allows a later change of skin to find the new colour.
        QCOMPARE(fremd->data(SKINFARBE_ROLLE).toString(), QStringLiteral("akzent"));
        QCOMPARE(fremd->foreground().color(), SkinManager::aktiv().farbe(QStringLiteral("akzent")));
        // Compared as rendered text, because the tool tip itself has to contain an escaped form of
        // the source name.
        QCOMPARE(sichtbar(fremd->toolTip()),
                 QStringLiteral("Aus dem Import \"<img src=x>\" – wird beim nächsten Import aktualisiert und kann "
                                "deshalb nicht bearbeitet werden."));

        // With an ordinary source name the tool tip is compared as it is, without sichtbar(). It
        // must therefore be stored as exactly this plain text, with no markup around it.
        KalenderTab normal;
        normal.termin(QStringLiteral("Fremd"), KalenderTab::um(12, 10), QStringLiteral("ChurchDesk"));
        normal.bauen();
        QCOMPARE(normal.liste->item(0)->toolTip(),
                 QStringLiteral("Aus dem Import \"ChurchDesk\" – wird beim nächsten Import aktualisiert und kann "
                                "deshalb nicht bearbeitet werden."));
    }

    // Goes through the three possible selections in turn: an own appointment, an imported one and
    // none.
    void knopfzustaende()
    {
        KalenderTab tab;
        const int eigen = tab.termin(QStringLiteral("Eigen"), KalenderTab::um(11, 10));
        const int fremd = tab.termin(QStringLiteral("Fremd"), KalenderTab::um(12, 10), QStringLiteral("Q"));
        tab.bauen();
        QPushButton* bearbeiten = tab.knopf(QStringLiteral("Bearbeiten... (F2)"));
        QPushButton* loeschen = tab.knopf(QStringLiteral("Löschen"));
        QPushButton* uebernehmen = tab.knopf(QStringLiteral("Als eigenen Termin übernehmen"));
        QVERIFY(bearbeiten && loeschen && uebernehmen);
        // Nothing has been clicked yet: building the view makes the first row current, and the
        // 11th sorts before the 12th.
        QCOMPARE(tab.aktuelleId(), eigen);
        QVERIFY(bearbeiten->isEnabled() && loeschen->isEnabled() && !uebernehmen->isEnabled());
        QVERIFY(bearbeiten->toolTip().isEmpty());
        tab.liste->setCurrentRow(1);
        QCOMPARE(tab.aktuelleId(), fremd);
        // Editing and taking over swap their states for an imported row, whereas deleting is
        // possible for both kinds.
        QVERIFY(!bearbeiten->isEnabled() && loeschen->isEnabled() && uebernehmen->isEnabled());
        QVERIFY(bearbeiten->toolTip().startsWith(QStringLiteral("Importierte Termine werden im Quellsystem")));

        // Deleted directly in the database, so the view still shows both rows until the reload
        // below.
        QVERIFY(tab.t->kalenderereignisLoeschen(eigen));
        QVERIFY(tab.t->kalenderereignisLoeschen(fremd));
        tab.view->ereignisseNeuLaden();
        QCOMPARE(tab.view->aktuellerEintrag(), nullptr);
        QVERIFY(!bearbeiten->isEnabled() && !loeschen->isEnabled() && !uebernehmen->isEnabled());
        // Creating does not depend on a selection and stays possible with an empty list.
        QVERIFY(tab.knopf(QStringLiteral("Neu..."))->isEnabled());
    }

    // The split view keeps the current appointment when switched on or off,
    // and only one list ever has a current row.
    void geteilteAnsicht()
    {
        KalenderTab tab;
        // The later import is created first. The expected order can then come only from sorting by
        // start, not from the order of insertion.
        tab.termin(QStringLiteral("Import spaet"), KalenderTab::um(20, 10), QStringLiteral("Q"));
        tab.termin(QStringLiteral("Import frueh"), KalenderTab::um(12, 10), QStringLiteral("Q"));
        const int eigen = tab.termin(QStringLiteral("Eigen"), KalenderTab::um(15, 10));
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = true; });
        tab.bauen();
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Import frueh", "Import spaet"}));
        QCOMPARE(KalenderTab::titel(tab.eigene), QStringList{"Eigen"});
        // The headings are looked up by text among all labels of the view. The number in brackets
        // counts the rows of the list below.
        QStringList ueberschriften;
        for (QLabel* l : tab.view->findChildren<QLabel*>())
            ueberschriften << l->text();
        QVERIFY(ueberschriften.contains(QStringLiteral("Importierte Termine (2)")));
        QVERIFY(ueberschriften.contains(QStringLiteral("Eigene Termine (1)")));

        // Selecting in one list has to clear the other. Otherwise two rows would be current and
        // the buttons could act on the wrong one.
        tab.eigene->setCurrentRow(0);
        QCOMPARE(tab.liste->currentItem(), nullptr);
        QCOMPARE(tab.aktuelleId(), eigen);
        tab.liste->setCurrentRow(1);
        QCOMPARE(tab.eigene->currentItem(), nullptr);
        tab.eigene->setCurrentRow(0);

        // Once merged, the 15th falls between the 12th and the 20th. The own appointment moves
        // from row 0 of its list to row 1 of the joint one, so the selection has to be carried
        // over by id and not by row number.
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = false; });
        tab.view->ereignisseNeuLaden();
        QCOMPARE(tab.eigene->count(), 0);
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Import frueh", "Eigen", "Import spaet"}));
        QCOMPARE(tab.aktuelleId(), eigen);
        QCOMPARE(tab.liste->currentRow(), 1);

        // Split again, the current row must return to the list of own appointments and leave
        // nothing selected among the imports.
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = true; });
        tab.view->ereignisseNeuLaden();
        QCOMPARE(tab.aktuelleId(), eigen);
        QCOMPARE(tab.liste->currentItem(), nullptr);
    }

    // With no imports the first list is empty, so the initial selection has to fall to the list of
    // own appointments.
    void geteiltOhneImporte()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("B"), KalenderTab::um(15, 10));
        tab.termin(QStringLiteral("A"), KalenderTab::um(14, 10));
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = true; });
        tab.bauen();
        QCOMPARE(tab.liste->count(), 0);
        QCOMPARE(tab.eigene->currentRow(), 0);
        // Cut at the separator, field 0 is the date and field 1 the title. "A" on the 14th comes
        // before "B" on the 15th.
        QCOMPARE(tab.view->aktuellerEintrag()->text().section(trenner, 1, 1), QStringLiteral("A"));
        // The heading of the empty list is still there and counts zero.
        bool nullGefunden = false;
        for (QLabel* l : tab.view->findChildren<QLabel*>())
            nullGefunden |= l->text() == QStringLiteral("Importierte Termine (0)");
        QVERIFY(nullGefunden);
    }

    // A chosen source hides own appointments; the choice lists sources
    // case-insensitively sorted but apart.
    void quellfilter()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Eigen"), KalenderTab::um(11, 10));
        tab.termin(QStringLiteral("Von b"), KalenderTab::um(12, 10), QStringLiteral("b"));
        tab.termin(QStringLiteral("Von A"), KalenderTab::um(13, 10), QStringLiteral("A"));
        tab.termin(QStringLiteral("Von a"), KalenderTab::um(14, 10), QStringLiteral("a"));
        tab.bauen();
        // Looked up by type alone, so this relies on the source choice being the first combo box
        // found in the view.
        QComboBox* quelle = tab.view->findChild<QComboBox*>();
        QStringList eintraege;
        for (int i = 0; i < quelle->count(); ++i)
            eintraege << quelle->itemText(i);
        // "A" and "a" are equal when case is ignored, yet both are kept. The own appointment has
        // no source and adds no entry.
        QCOMPARE(eintraege, (QStringList{"alle", "A", "a", "b"}));
        QCOMPARE(tab.liste->count(), 4);
        // Index 2 is the lower-case "a". The filter compares exactly, so "Von A" stays hidden.
        quelle->setCurrentIndex(2);
        QCOMPARE(KalenderTab::titel(tab.liste), QStringList{"Von a"});
        QCOMPARE(quelle->currentText(), QStringLiteral("a"));
        // Index 0 is "alle", which lifts the filter and brings the own appointment back too.
        quelle->setCurrentIndex(0);
        QCOMPARE(tab.liste->count(), 4);
    }

    // What counts as past is decided by the end and not by the start. The times are set relative
    // to the fixture's clock, so the result does not hang on the time of day.
    void vergangeneAusblenden()
    {
        KalenderTab tab;
        KalenderEreignisInfo e;
        e.titel = QStringLiteral("Eben vorbei");
        e.startZeitpunkt = tab.uhr.jetzt().addSecs(-3600);
        e.endeZeitpunkt = tab.uhr.jetzt().addSecs(-60);
        tab.t->kalenderereignisErstellen(e);
        e.titel = QStringLiteral("Laeuft noch");
        // The start stays an hour back and just the end moves to a minute ahead. This appointment
        // has begun but is not over, so it must remain.
        e.endeZeitpunkt = tab.uhr.jetzt().addSecs(60);
        tab.t->kalenderereignisErstellen(e);
        e.titel = QStringLiteral("Ende unlesbar");
        const int kaputt = tab.t->kalenderereignisErstellen(e);
        // An unreadable end cannot be expressed through a QDateTime, so the text is put straight
        // into the table.
        SqlSonde s(tab.t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE kalenderereignis SET ende_zeitpunkt = 'irgendwann' WHERE id = %1")
                                     .arg(kaputt)));
        tab.bauen();
        // The unreadable end does not keep the appointment out of the list even before the setting
        // is switched on.
        QCOMPARE(tab.liste->count(), 3);
        tab.einstellen([](KalenderAnzeigeEinstellungen& k) { k.listeVergangeneAusblenden = true; });
        tab.view->ereignisseNeuLaden();
        // All three share one start time, so the titles are sorted here instead of relying on an
        // order among equals.
        QStringList titel = KalenderTab::titel(tab.liste);
        titel.sort();
        QCOMPARE(titel, (QStringList{"Ende unlesbar", "Laeuft noch"}));
    }

    void kategoriefilter()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Ohne"), KalenderTab::um(11, 10));
        tab.termin(QStringLiteral("Jugendabend"), KalenderTab::um(12, 10), QString(), QStringLiteral("Jugend"));
        tab.termin(QStringLiteral("Probe"), KalenderTab::um(13, 10), QString(), QStringLiteral("Chor"));
        tab.termin(QStringLiteral("Klein"), KalenderTab::um(14, 10), QString(), QStringLiteral("chor"));
        tab.termin(QStringLiteral("Bibel"), KalenderTab::um(15, 10), QString(), QStringLiteral("Bibelkreis"));
        // Stored before the view is built, as if left over from an earlier session: the tab has to
        // start with this filter active.
        QVERIFY(tab.t->einstellungKalenderKategorieFilterSetzen({QStringLiteral("Jugend")}));
        tab.bauen();
        auto* knopf = tab.view->findChild<QToolButton*>();
        QCOMPARE(KalenderTab::titel(tab.liste), QStringList{"Jugendabend"});
        QCOMPARE(knopf->text(), QStringLiteral("Jugend"));
        // An active filter is marked by colour and a frame. The colour is expected from the skin
        // "hell" because no other one has been chosen in this test yet.
        QCOMPARE(knopf->styleSheet(),
                 QStringLiteral("QToolButton { color: %1; font-weight: bold; border: 2px solid %1; border-radius: "
                                "3px; padding: 2px 6px; }")
                         .arg(liveFarbe(QStringLiteral("hell"))));

        QMenu* menue = knopf->menu();
        QStringList eintraege;
        for (QAction* a : menue->actions()) {
            if (!a->isSeparator())
                eintraege << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        }
        // Sorted without regard to case, with "Chor" and "chor" kept apart. The asterisk is added
        // by this test for a checked entry. The appointment without a category adds none.
        QCOMPARE(eintraege, (QStringList{"Bibelkreis", "Chor", "chor", "Jugend*", "Auswahl aufheben (alle zeigen)"}));

        // Searches the menu afresh at each use, because a toggle reloads the view and may replace
        // the actions. The match is exact, as two of the entries differ only in case.
        const auto eintrag = [&](const QString& text) {
            for (QAction* a : menue->actions()) {
                if (a->text() == text)
                    return a;
            }
            return static_cast<QAction*>(nullptr);
        };
        // The operator's skin decides the colour, not the one loaded now.
        QVERIFY(tab.t->einstellungErscheinungsbildSetzen(QStringLiteral("kreide")));
        // Setting the check mark is enough to store the choice, reload the list and restyle the
        // button.
        eintrag(QStringLiteral("Chor"))->setChecked(true);
        QCOMPARE(knopf->text(), QStringLiteral("Chor, Jugend"));
        QVERIFY(knopf->styleSheet().contains(liveFarbe(QStringLiteral("kreide"))));
        // "Klein" belongs to "chor" and stays hidden while just "Chor" is ticked.
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Jugendabend", "Probe"}));
        eintrag(QStringLiteral("chor"))->setChecked(true);
        // Two names are written out, three are replaced by their number. The full list then has to
        // be found in the tool tip.
        QCOMPARE(knopf->text(), QStringLiteral("3 Kategorien"));
        QCOMPARE(tab.t->einstellungKalenderKategorieFilter(), (QStringList{"Chor", "chor", "Jugend"}));
        QVERIFY(sichtbar(knopf->toolTip()).contains(QStringLiteral("(Chor, chor, Jugend)")));

        // Lifting the selection empties the stored filter as well, and the appointment without a
        // category is shown again: five rows.
        eintrag(QStringLiteral("Auswahl aufheben (alle zeigen)"))->trigger();
        QCOMPARE(knopf->text(), QStringLiteral("alle"));
        QVERIFY(knopf->styleSheet().isEmpty());
        QCOMPARE(tab.liste->count(), 5);
        QVERIFY(tab.t->einstellungKalenderKategorieFilter().isEmpty());
    }

    // A ticked category whose last appointment went stops filtering but
    // stays stored; it filters again once such an appointment is back.
    void verschwundeneKategorie()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Ohne"), KalenderTab::um(11, 10));
        const int jugend =
                tab.termin(QStringLiteral("Jugendabend"), KalenderTab::um(12, 10), QString(), QStringLiteral("Jugend"));
        QVERIFY(tab.t->einstellungKalenderKategorieFilterSetzen({QStringLiteral("Jugend")}));
        tab.bauen();
        QCOMPARE(tab.liste->count(), 1);
        // The last appointment of the ticked category goes. A filter applied strictly would now
        // leave the list empty and hide "Ohne".
        QVERIFY(tab.t->kalenderereignisLoeschen(jugend));
        tab.view->ereignisseNeuLaden();
        QCOMPARE(KalenderTab::titel(tab.liste), QStringList{"Ohne"});
        QCOMPARE(tab.view->findChild<QToolButton*>()->text(), QStringLiteral("alle"));
        QCOMPARE(tab.t->einstellungKalenderKategorieFilter(), QStringList{"Jugend"});
        // Nothing is ticked again here. The stored choice takes effect by itself, so "Ohne"
        // disappears once more.
        tab.termin(QStringLiteral("Wieder da"), KalenderTab::um(13, 10), QString(), QStringLiteral("Jugend"));
        tab.view->ereignisseNeuLaden();
        QCOMPARE(KalenderTab::titel(tab.liste), QStringList{"Wieder da"});
    }

    // The toggle reloads, and the reload rebuilds the menu from which the
    // toggle came, because a category arrived meanwhile.
    void umschaltenBautMenueNeu()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Probe"), KalenderTab::um(13, 10), QString(), QStringLiteral("Chor"));
        tab.bauen();
        // The menu is fetched once and read again after the reload, so the button must keep the
        // same menu object and exchange just its entries.
        QMenu* menue = tab.view->findChild<QToolButton*>()->menu();
        // Known to the database but not yet to the view. It is the reload set off by the toggle
        // that brings this category in.
        tab.termin(QStringLiteral("Abend"), KalenderTab::um(12, 10), QString(), QStringLiteral("Jugend"));
        QAction* chor = menue->actions().constFirst();
        chor->toggle();
        // Objects released with deleteLater() go when control returns to the event loop, which
        // does not happen within this function. Sending the deferred deletions now makes sure the
        // menu is read after they are carried out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList eintraege;
        for (QAction* a : menue->actions()) {
            // Leaves out the separator and the entry that lifts the selection, neither of which
            // can be checked.
            if (a->isCheckable())
                eintraege << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        }
        QCOMPARE(eintraege, (QStringList{"Chor*", "Jugend"}));
        QCOMPARE(KalenderTab::titel(tab.liste), QStringList{"Probe"});
    }

    // After the current appointment is gone the first row becomes current.
    void aktuelleZeileVerschwindet()
    {
        KalenderTab tab;
        const int a = tab.termin(QStringLiteral("A"), KalenderTab::um(11, 10));
        const int b = tab.termin(QStringLiteral("B"), KalenderTab::um(12, 10));
        tab.bauen();
        // Row 1 is chosen on purpose: with row 0 current, the fallback to the first row could not
        // be told from a selection left untouched.
        tab.liste->setCurrentRow(1);
        QCOMPARE(tab.aktuelleId(), b);
        QVERIFY(tab.t->kalenderereignisLoeschen(b));
        tab.view->ereignisseNeuLaden();
        QCOMPARE(tab.aktuelleId(), a);
    }
};

// Creates the application object and runs the class. The moc file is included after it because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstKalenderNavigator)
#include "tst_kalendernavigator.moc"
