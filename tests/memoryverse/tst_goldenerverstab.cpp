/*
 * Drives the memory-verse tab as an operator would, through clicks, keys and its public methods,
 * and checks what it emits, displays and stores. Each test builds a fresh database first, then the
 * view on a pointer to it, then signal spies, so emissions during construction are not counted.
 * The spies record the request to show a verse, whose arguments 0, 1, 2, 3 and 5 are text,
 * reference, step, mode and seed. Counts run on through a test, so an extra or missing emission
 * early on shifts the later expectations.
 */
#include "memoryverse/goldenerversnavigatorview.h"

#include "goldenerverstestmittel.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

const QString johannes = QStringLiteral("Denn also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab");
const QString psalm = QStringLiteral("Der Herr ist mein Hirte, mir wird nichts mangeln.");

// A database with two memory verses, the first in no collection, the second
// in the collection "Herbst".
struct Umgebung
{
    // The view under test keeps working on this database, so an Umgebung must be declared before
    // the view: locals are destroyed in reverse order, and the view then goes first.
    TestDatenbank t;
    int herbst = -1;
    GoldenerTestvers joh, ps;

    Umgebung()
    {
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        b.vers(43, 3, 16, johannes);
        b.vers(19, 23, 1, psalm);
        // The collection has to exist before the second verse is created, because its id is passed
        // along there. The first verse passes none and so stays outside any collection.
        herbst = t->goldenerVersSammlungErstellen(QStringLiteral("Herbst"));
        joh = goldenenVersAnlegen(t.db(), b.id, {43, 3, 16}, QStringLiteral("Johannes 3,16"));
        ps = goldenenVersAnlegen(t.db(), b.id, {19, 23, 1}, QStringLiteral("Psalm 23,1"), herbst);
    }
};

// Finds the first child widget of type T at any depth, or with a text the first button carrying
// exactly that text. For a type that is no button a given text never matches and the result is
// nullptr. Without a text the answer depends on child order, so it suits types the tab has once or
// where the first one is meant.
template<typename T>
T* kind(QWidget& w, const QString& text = QString())
{
    for (T* k : w.findChildren<T*>()) {
        if (text.isEmpty())
            return k;
        // Has to be decided at compile time: item views and number fields have no text() in the
        // button sense, and a plain if would not compile for them.
        if constexpr (std::is_base_of_v<QAbstractButton, T>) {
            if (k->text() == text)
                return k;
        }
    }
    return nullptr;
}

// Matches only the beginning of the label, so a test can pin the fixed part of a message and leave
// open the step description that follows.
QLabel* labelMit(QWidget& w, const QString& anfang)
{
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text().startsWith(anfang))
            return l;
    }
    return nullptr;
}

} // namespace

// QTest runs each private slot as a test of its own, except the one ending in _data, which
// supplies rows to its namesake. No test relies on another having run before.
class TstGoldenerVersTab : public QObject
{
    Q_OBJECT

private slots:
    // With no verse stored, every way into the tab has to be a quiet no-op: public calls, check
    // box and number field alike emit nothing and leave no row behind.
    void leereListe()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde sonde(t.pfad());
        GoldenerVersNavigatorView tab(&t.db());
        QSignalSpy anzeigen(&tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        QSignalSpy live(&tab, &GoldenerVersNavigatorView::goldenerVersLiveAngefordert);
        QSignalSpy playlist(&tab, &GoldenerVersNavigatorView::goldenerVersZurPlaylistAngefordert);
        QVERIFY(labelMit(tab, QStringLiteral("Kein Vers gewählt")));
        QVERIFY(labelMit(tab, QStringLiteral("Verse werden im Bibeltext-Modul ausgewählt und über „Als Goldenen "
                                             "Vers übernehmen\" hierher geschickt.")));
        QVERIFY(!kind<QPushButton>(tab, QStringLiteral("Schritt vor ▶"))->isEnabled());
        QVERIFY(!kind<QPushButton>(tab, QStringLiteral("◀ Schritt zurück"))->isEnabled());
        tab.liveAnzeigen();
        tab.zurPlaylistHinzufuegen();
        QVERIFY(tab.bauchbindeText().isEmpty());
        kind<QCheckBox>(tab, QStringLiteral("Bibelstelle mitlernen"))->setChecked(true);
        kind<QSpinBox>(tab)->setValue(5);
        // Counts cannot be negative, so a sum of 0 proves that each of the three signals stayed
        // silent.
        QCOMPARE(live.count() + playlist.count() + anzeigen.count(), 0);
        QCOMPARE(sonde.wert(QStringLiteral("SELECT count(*) FROM versauswahl")).toInt(), 0);
        QCOMPARE(tab.aktuelleSammlungId(), -1);
    }

    void schritteUndEndstufe()
    {
        Umgebung u;
        GoldenerVersNavigatorView tab(&u.t.db());
        QSignalSpy anzeigen(&tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        // The view selects the first verse by itself on construction, without a request to show
        // it.
        QCOMPARE(tab.aktuelleVersauswahlId(), u.joh.auswahlId);
        QCOMPARE(tab.aktuellerVerstext(), johannes);
        QCOMPARE(tab.bauchbindeText(), johannes + QStringLiteral("  -  Johannes 3,16"));
        // Nothing sent yet: the line does not claim the projector, also
        // while the output shows a memory verse.
        QVERIFY(labelMit(tab, QStringLiteral("<b>Nicht auf dem Beamer.</b> Live anzeigen zeigt: Ganzer Vers sichtbar")));
        tab.ausgabeZeigtGoldenenVersSetzen(true);
        QVERIFY(labelMit(tab, QStringLiteral("<b>Nicht auf dem Beamer.</b> Live anzeigen zeigt: Ganzer Vers sichtbar")));
        tab.ausgabeZeigtGoldenenVersSetzen(false);
        QCOMPARE(anzeigen.count(), 0);

        // Back at step 0 sends nothing.
        auto* zurueck = kind<QPushButton>(tab, QStringLiteral("◀ Schritt zurück"));
        auto* vor = kind<QPushButton>(tab, QStringLiteral("Schritt vor ▶"));
        QVERIFY(!zurueck->isEnabled());
        tab.setFocus();
        QTest::keyClick(&tab, Qt::Key_Backspace);
        QCOMPARE(anzeigen.count(), 0);

        // This click is the first emission. Only from here on may the line claim the projector,
        // and only while the output reports a memory verse: both conditions are needed, as the
        // checks before and after show.
        vor->click();
        tab.ausgabeZeigtGoldenenVersSetzen(true);
        QVERIFY(labelMit(tab, QStringLiteral("<b>Jetzt auf dem Beamer:</b> ")));
        tab.ausgabeZeigtGoldenenVersSetzen(false);
        QVERIFY(labelMit(tab, QStringLiteral("<b>Nicht auf dem Beamer.</b> Live anzeigen zeigt: ")));
        vor->click();
        vor->click();
        QCOMPARE(anzeigen.count(), 3);
        // Three clicks lead from step 0 to step 3, the final step here, where the lower-third text
        // is empty because nothing of the verse may be given away.
        QCOMPARE(anzeigen.last().at(2).toInt(), 3);
        QVERIFY(tab.bauchbindeText().isEmpty());
        // The first and the third request must carry the same seed; one drawn anew for each step
        // would fail here.
        const quint32 seed = anzeigen.last().at(5).value<quint32>();
        QCOMPARE(anzeigen.at(0).at(5).value<quint32>(), seed);
        QVERIFY(!vor->isEnabled());
        // click() on a disabled button does nothing, so the count stays at 3.
        vor->click();
        QCOMPARE(anzeigen.count(), 3);
        QVERIFY(labelMit(tab, QStringLiteral("<b>Nächster Schritt:</b> keiner – Endstufe erreicht. Der Vers kann "
                                             "jetzt frei aufgesagt werden.")));

        // Lowering the final step pulls the step down and sends it.
        kind<QSpinBox>(tab)->setValue(2);
        // The verse stood at step 3 and the limit is now 2, so the tab goes to 2 and emits once
        // more, the fourth request.
        QCOMPARE(anzeigen.count(), 4);
        QCOMPARE(anzeigen.last().at(2).toInt(), 2);
        QCOMPARE(u.t->goldenerVersEinstellungen(u.joh.auswahlId).lernstufe, 2);

        // A new mode is stored and sent at the same step with the same seed.
        auto* modus = kind<QComboBox>(tab);
        // The tab has several combo boxes. The mode box is recognised by its item data, not by
        // position or by visible text.
        for (QComboBox* c : tab.findChildren<QComboBox*>()) {
            if (c->findData(QStringLiteral("von_vorn")) >= 0)
                modus = c;
        }
        modus->setCurrentIndex(modus->findData(QStringLiteral("von_hinten")));
        QCOMPARE(anzeigen.count(), 5);
        const QList<QVariant> letzte = anzeigen.last();
        QCOMPARE(letzte.at(0).toString(), johannes);
        QCOMPARE(letzte.at(1).toString(), QStringLiteral("Johannes 3,16"));
        QCOMPARE(letzte.at(2).toInt(), 2);
        QCOMPARE(letzte.at(3).toString(), QStringLiteral("von_hinten"));
        QCOMPARE(letzte.at(5).value<quint32>(), seed);
        const GoldenerVersEinstellungen e = u.t->goldenerVersEinstellungen(u.joh.auswahlId);
        QCOMPARE(e.lernmodus, QStringLiteral("von_hinten"));
        QVERIFY(e.istGoldenerVers);

        // Space, Backspace and Home reaching the tab.
        tab.setFocus();
        // From step 2, Backspace leads to 1, Space back to 2 and Home straight to 0, where the
        // full text with its reference is available again.
        QTest::keyClick(&tab, Qt::Key_Backspace);
        QCOMPARE(anzeigen.last().at(2).toInt(), 1);
        QTest::keyClick(&tab, Qt::Key_Space);
        QCOMPARE(anzeigen.last().at(2).toInt(), 2);
        QTest::keyClick(&tab, Qt::Key_Home);
        QCOMPARE(anzeigen.last().at(2).toInt(), 0);
        QCOMPARE(tab.bauchbindeText(), johannes + QStringLiteral("  -  Johannes 3,16"));
    }

    // After a double click or a click the focus sits in the list, on a
    // button or a box; Space and Backspace still step the verse there and
    // do not select, click or toggle. A number field keeps its keys.
    void leertasteInJedemFeld_data()
    {
        // The column holds either one of the two markers "liste" and "sammlung" or the exact
        // caption of a button, which the test uses to look the widget up.
        QTest::addColumn<QString>("feld");
        QTest::newRow("Versliste") << "liste";
        QTest::newRow("Schritt vor") << "Schritt vor ▶";
        QTest::newRow("Schritt zurück") << "◀ Schritt zurück";
        QTest::newRow("Von vorn") << "Von vorn";
        QTest::newRow("Sammlung") << "sammlung";
        QTest::newRow("Anfangsbuchstaben") << "Anfangsbuchstaben zeigen";
    }
    void leertasteInJedemFeld()
    {
        QFETCH(QString, feld);
        Umgebung u;
        GoldenerVersNavigatorView tab(&u.t.db());
        // The mouse clicks below need real item positions, so the window has to be shown and laid
        // out first.
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QSignalSpy anzeigen(&tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        auto* liste = kind<QListWidget>(tab);
        // Live by double click, as the operator does it.
        const QRect zeile = liste->visualItemRect(liste->item(0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        // The single click and the double click together may send only one request, at step 0.
        QCOMPARE(anzeigen.count(), 1);
        QCOMPARE(anzeigen.last().at(2).toInt(), 0);

        QWidget* ziel = liste;
        // The collection box is taken as the first combo box among the children; a box created
        // ahead of it would change which widget this row tests.
        if (feld == QLatin1String("sammlung"))
            ziel = tab.findChildren<QComboBox*>().first();
        else if (feld != QLatin1String("liste"))
            ziel = kind<QAbstractButton>(tab, feld);
        QVERIFY(ziel);
        ziel->setFocus();
        auto* buchstaben = kind<QCheckBox>(tab, QStringLiteral("Anfangsbuchstaben zeigen"));
        const bool vorher = buchstaben->isChecked();

        // The count runs from 1 after the double click to 2 and 3 with the two Spaces, at steps 1
        // and 2, and to 4 with Backspace, back at step 1.
        QTest::keyClick(ziel, Qt::Key_Space);
        QCOMPARE(anzeigen.count(), 2);
        QCOMPARE(anzeigen.last().at(2).toInt(), 1);
        QTest::keyClick(ziel, Qt::Key_Space);
        QCOMPARE(anzeigen.last().at(2).toInt(), 2);
        QTest::keyClick(ziel, Qt::Key_Backspace);
        QCOMPARE(anzeigen.count(), 4);
        QCOMPARE(anzeigen.last().at(2).toInt(), 1);
        // Nothing else took the keys: same verse, box unchanged, no popup.
        QCOMPARE(tab.aktuelleVersauswahlId(), u.joh.auswahlId);
        QCOMPARE(buchstaben->isChecked(), vorher);
        QVERIFY(!QApplication::activePopupWidget());

        // The final-step field is typed into: its keys stay its own.
        auto* endstufe = kind<QSpinBox>(tab);
        endstufe->setFocus();
        // The count staying at 4 shows that neither key reached the stepping.
        QTest::keyClick(endstufe, Qt::Key_Backspace);
        QTest::keyClick(endstufe, Qt::Key_Space);
        QCOMPARE(anzeigen.count(), 4);
    }

    // The stored setting decides whether a presenter key steps the verse or is left to the focused
    // widget. It is changed while the view exists, so the view has to follow it without being
    // rebuilt.
    void presenterTasten()
    {
        Umgebung u;
        GoldenerVersNavigatorView tab(&u.t.db());
        QSignalSpy anzeigen(&tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        auto* liste = kind<QListWidget>(tab);
        QVERIFY(u.t->einstellungPresenterTastenSetzen(QStringLiteral("pfeile")));
        QTest::keyClick(liste, Qt::Key_PageDown);
        QCOMPARE(anzeigen.count(), 0);
        // The list handled the key itself and went to its last row.
        QCOMPARE(tab.aktuelleVersauswahlId(), u.ps.auswahlId);

        QVERIFY(u.t->einstellungPresenterTastenSetzen(QStringLiteral("bild")));
        // The same key in the same list now steps the verse: the selection stays on the second
        // verse and its step goes from 0 to 1.
        QTest::keyClick(liste, Qt::Key_PageDown);
        QCOMPARE(anzeigen.count(), 1);
        QCOMPARE(anzeigen.last().at(2).toInt(), 1);
        QCOMPARE(tab.aktuelleVersauswahlId(), u.ps.auswahlId);
        QTest::keyClick(&tab, Qt::Key_Right);
        QTRY_COMPARE(anzeigen.count(), 2);
        QCOMPARE(anzeigen.last().at(2).toInt(), 2);
        QTest::keyClick(liste, Qt::Key_PageUp);
        QCOMPARE(anzeigen.last().at(2).toInt(), 1);

        QVERIFY(u.t->einstellungPresenterTastenSetzen(QStringLiteral("aus")));
        // With the keys switched off the count stays at the 3 reached by page down, right and page
        // up.
        QTest::keyClick(&tab, Qt::Key_Down);
        QCOMPARE(anzeigen.count(), 3);
    }

    void sammlungen()
    {
        Umgebung u;
        GoldenerVersNavigatorView tab(&u.t.db());
        QComboBox* sammlung = nullptr;
        for (QComboBox* c : tab.findChildren<QComboBox*>()) {
            if (c->findText(QStringLiteral("Alle Verse")) >= 0)
                sammlung = c;
        }
        QVERIFY(sammlung);
        // "Alle Verse" lists both verses, whether or not they belong to a collection.
        QCOMPARE(kind<QListWidget>(tab)->count(), 2);

        // "Neue Sammlung..." proposes a name and keeps the current choice.
        DialogAntworten dialoge;
        QString vorschlag;
        // The answer is registered before the click, since the dialog opens during it. A failing
        // QVERIFY in the lambda leaves only the lambda; the proposal then stays empty and the
        // comparison further down fails too.
        dialoge.dann([&vorschlag](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            QVERIFY(d);
            vorschlag = d->textValue();
            d->accept();
        });
        kind<QPushButton>(tab, QStringLiteral("Neue Sammlung..."))->click();
        QCOMPARE(vorschlag, QStringLiteral("Herbst 2026"));
        // The three entries are "Alle Verse", "Herbst" and the new collection. The id -1 stands
        // for no particular collection.
        QCOMPARE(sammlung->count(), 3);
        QCOMPARE(tab.aktuelleSammlungId(), -1);

        // The first verse is not in "Herbst", so the selection has to move to the only one listed.
        sammlung->setCurrentIndex(sammlung->findData(u.herbst));
        QCOMPARE(kind<QListWidget>(tab)->count(), 1);
        QCOMPARE(tab.aktuelleVersauswahlId(), u.ps.auswahlId);
        // A verse outside the shown collection cannot be selected; the request is ignored and the
        // current verse stays.
        tab.versAuswaehlen(u.joh.auswahlId);
        QCOMPARE(tab.aktuelleVersauswahlId(), u.ps.auswahlId);

        // Moving the verse out of the shown collection removes it from the list.
        tab.inSammlungVerschieben(-1);
        QCOMPARE(kind<QListWidget>(tab)->count(), 0);
        // The move is also stored, with -1 meaning no collection, and the verse itself still
        // exists.
        QCOMPARE(u.t->goldenerVersEinstellungen(u.ps.auswahlId).sammlungId, -1);
        QVERIFY(labelMit(tab, QStringLiteral("Kein Vers gewählt")));
    }

    void entfernenUndPlaylist()
    {
        Umgebung u;
        const int playlist = u.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        // The playlist entry is made before the removal, so that the end of the test can show it
        // survives.
        QVERIFY(u.t->playlistEintragHinzufuegen(playlist, u.joh.medienobjektId) >= 0);
        GoldenerVersNavigatorView tab(&u.t.db());
        QSignalSpy zurPlaylist(&tab, &GoldenerVersNavigatorView::goldenerVersZurPlaylistAngefordert);
        tab.zurPlaylistHinzufuegen();
        QCOMPARE(zurPlaylist.count(), 1);
        QCOMPARE(zurPlaylist.first().at(0).value<MediaObject>().id, u.joh.medienobjektId);

        DialogAntworten dialoge;
        dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        kind<QPushButton>(tab, QStringLiteral("Aus Sammlung entfernen"))->click();
        QCOMPARE(dialoge.titel(), QStringList{QStringLiteral("Entfernen")});
        // The other verse moves up as the current one. The removed verse only loses its mark as a
        // memory verse; its playlist entry remains.
        QCOMPARE(kind<QListWidget>(tab)->count(), 1);
        QCOMPARE(tab.aktuelleVersauswahlId(), u.ps.auswahlId);
        QCOMPARE(u.t->playlistEintraegeLaden(playlist).size(), 1);
        QVERIFY(!u.t->goldenerVersEinstellungen(u.joh.auswahlId).istGoldenerVers);
    }

    void versAnzeigenSendetStufeNull()
    {
        Umgebung u;
        GoldenerVersNavigatorView tab(&u.t.db());
        QSignalSpy anzeigen(&tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        QSignalSpy live(&tab, &GoldenerVersNavigatorView::goldenerVersLiveAngefordert);
        // The second verse is not the current one at this point: the call selects it and sends it
        // at step 0 in one go.
        tab.versAnzeigen(u.ps.auswahlId);
        QCOMPARE(anzeigen.count(), 1);
        QCOMPARE(anzeigen.last().at(0).toString(), psalm);
        QCOMPARE(anzeigen.last().at(2).toInt(), 0);
        // Going live emits its own signal and also repeats the show request, with the seed of the
        // first one.
        tab.liveAnzeigen();
        QCOMPARE(live.count(), 1);
        QCOMPARE(anzeigen.count(), 2);
        QCOMPARE(anzeigen.last().at(5), anzeigen.first().at(5));
        // An id that does not exist sends nothing.
        tab.versAnzeigen(9999);
        QCOMPARE(anzeigen.count(), 2);
    }
};

// The test class is declared in a source file, so its moc output has to be included after it, or
// the meta-object code would be missing at link time.
QTEST_MAIN(TstGoldenerVersTab)
#include "tst_goldenerverstab.moc"
