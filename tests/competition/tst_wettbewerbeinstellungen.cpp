/*
 * Checks the settings page of the competition view against a real test database. Each test stores
 * its competitions and media first, then builds the view, changes widgets found by object name,
 * clicks the apply button and reads the stored result back. Dialogs opened on the way are met by
 * answers queued in DialogAntworten beforehand, in the order in which the dialogs appear. Form
 * fields reach the database only through the apply button, whereas sounds are stored and removed
 * at once. The last test sends a wheel event to a font box and expects the page to scroll instead.
 */
#include "competition/wettbewerbnavigatorview.h"

#include "knopfsuche.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

// Types the number into an input dialog and confirms it, so one queued entry is used up per number
// asked for.
DialogAntworten::Antwort ganzzahl(int wert)
{
    return [wert](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        QVERIFY(dialog);
        dialog->setIntValue(wert);
        dialog->accept();
    };
}

// Picks the first object offered by the library chooser.
DialogAntworten::Antwort erstesObjekt()
{
    return [](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>(QStringLiteral("auswahlListe"));
        QVERIFY(liste && liste->count() > 0);
        liste->setCurrentRow(0);
        qobject_cast<QDialog*>(w)->accept();
    };
}

// Keeps database and view of one test together. The view is a pointer so that a test can store its
// data before bauen(); what the view shows at the start is what the database held at that moment.
struct Seite
{
    TestDatenbank t;
    // Declared after the database so that it is destroyed first: the view works on a pointer into
    // t.
    std::unique_ptr<WettbewerbNavigatorView> view;

    // Stores a competition that has only a name; the other values are the defaults of
    // WettbewerbInfo. Returns the database id.
    int wettbewerb(const QString& name)
    {
        WettbewerbInfo w;
        w.name = name;
        return t->wettbewerbErstellen(w);
    }
    // Enters a library object without creating a file at its path. The choosers under test list
    // library entries, so the entry alone is enough.
    int medium(const QString& titel, Medientyp typ)
    {
        MediaObject o;
        o.dateipfad = t.ordner() + QLatin1Char('/') + titel;
        o.medientyp = typ;
        o.titel = titel;
        o.importdatum = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
        return t->medienobjektEinfuegen(o);
    }
    // Calling this again would destroy the earlier view, and with it the widgets returned by
    // feld().
    void bauen() { view = std::make_unique<WettbewerbNavigatorView>(&t.db()); }
    template <typename T>
    T* feld(const QString& name)
    {
        // Gives null when name or widget type doesn't match. The callers mostly use the result
        // directly, so renaming an object in the view has to be followed here.
        return view->findChild<T*>(name);
    }
    void uebernehmen() { knopf(view.get(), QStringLiteral("Einstellungen übernehmen"))->click(); }
};

} // namespace

class TstWettbewerbEinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void allgemeineZeilen()
    {
        Seite s;
        const int id = s.wettbewerb(QStringLiteral("Quiz"));
        {
            // A row mode the table's rules would refuse today.
            SqlSonde sonde(s.t.pfad());
            // SQLite applies this setting to the connection that runs it, which is why the update
            // below must go through the same sonde.
            QVERIFY(sonde.ausfuehren(QStringLiteral("PRAGMA ignore_check_constraints = 1")));
            QVERIFY(sonde.ausfuehren(QStringLiteral("UPDATE wettbewerb SET zeilen_modus = 'x'")));
        }
        // Makes sure the odd value really arrived. Otherwise the automatic mode expected below
        // could simply be the normal default.
        QCOMPARE(s.t->wettbewerbLaden(id).zeilenModus, QStringLiteral("x"));
        const int kopf = s.medium(QStringLiteral("<b>Kopf</b>"), Medientyp::Standbild);
        s.bauen();
        auto* modus = s.feld<QComboBox>(QStringLiteral("zeilenModus"));
        // A stored mode the box doesn't know is shown as the automatic one, and applying the form
        // then writes "auto" in place of "x".
        QCOMPARE(modus->currentText(), QStringLiteral("Automatisch (an Teamanzahl anpassen)"));
        QCOMPARE(s.feld<QLabel>(QStringLiteral("kopfgrafikLabel"))->text(), QStringLiteral("(keine)"));
        QCOMPARE(s.feld<QLabel>(QStringLiteral("hintergrundbildLabel"))->text(), QStringLiteral("(kein)"));

        // A name of nothing but blanks must not replace the stored one, so "Quiz" is expected
        // after applying. The subtitle is treated differently: its blanks at both ends are kept.
        s.feld<QLineEdit>(QStringLiteral("nameFeld"))->setText(QStringLiteral("   "));
        s.feld<QLineEdit>(QStringLiteral("untertitelFeld"))->setText(QStringLiteral(" Runde 2 "));
        s.feld<QSpinBox>(QStringLiteral("zeilenProzent"))->setValue(180);
        DialogAntworten antworten;
        // Has to be queued before the click, because the chooser opens and closes while click() is
        // still running.
        antworten.dann(erstesObjekt());
        knopf(s.view.get(), QStringLiteral("Aus Bibliothek..."))->click();
        QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Kopfgrafik wählen"));
        auto* kopfLabel = s.feld<QLabel>(QStringLiteral("kopfgrafikLabel"));
        QCOMPARE(kopfLabel->text(), QStringLiteral("<b>Kopf</b>"));
        // A QLabel left at its automatic format would take the title for rich text and show a bold
        // "Kopf" without the tags.
        QCOMPARE(kopfLabel->textFormat(), Qt::PlainText);

        // Created after the image was chosen, so the single signal expected below belongs to
        // applying the form.
        QSignalSpy stand(s.view.get(), &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        s.uebernehmen();
        const WettbewerbInfo w = s.t->wettbewerbLaden(id);
        QCOMPARE(w.name, QStringLiteral("Quiz"));
        QCOMPARE(w.untertitel, QStringLiteral(" Runde 2 "));
        QCOMPARE(w.zeilenModus, QStringLiteral("auto"));
        QCOMPARE(w.zeilenProzent, 180);
        QCOMPARE(w.headerMedienobjektId, kopf);
        QCOMPARE(stand.count(), 1);
        QCOMPARE(stand.at(0).at(0).toInt(), id);
    }

    void eigeneDarstellungStartetAusVorgabe()
    {
        Seite s;
        const int id = s.wettbewerb(QStringLiteral("Quiz"));
        WettbewerbDarstellung zentral;
        zentral.titelGroesse = 50;
        // Capital letters on purpose: QColor::name() returns lower case, so a colour sent through
        // QColor and back would be stored as "#abcdef" and be noticed.
        zentral.titelFarbe = QStringLiteral("#ABCDEF");
        QVERIFY(s.t->wettbewerbDarstellungVorgabeSetzen(zentral));
        // An own look stored earlier, with the switch off.
        WettbewerbInfo w = s.t->wettbewerbLaden(id);
        // Three different sizes show where a value comes from: 50 is the common default, 20 the
        // own look stored earlier, 60 the later input. Switching the own look on must fill the
        // form with 50, not 20.
        w.darstellung.titelGroesse = 20;
        QVERIFY(s.t->wettbewerbAktualisieren(w));
        s.bauen();

        // The box and the size field are used again after applying, so the reload has to refill
        // these widgets rather than create new ones.
        auto* box = s.feld<QCheckBox>(QStringLiteral("eigeneDarstellung"));
        auto* hinweis = s.feld<QLabel>(QStringLiteral("darstellungHinweis"));
        QCOMPARE(hinweis->text(), QStringLiteral("Änderungen gelten als gemeinsame Vorgabe für alle Wettbewerbe."));
        box->setChecked(true);
        QCOMPARE(hinweis->text(), QStringLiteral("Änderungen gelten nur für diesen Wettbewerb. Die Wettbewerbs-Datei "
                                                 "nimmt dieses eigene Aussehen nicht mit."));
        auto* groesse = s.feld<QSpinBox>(QStringLiteral("schriftgroesse0"));
        QCOMPARE(groesse->value(), 50);
        groesse->setValue(60);
        // Index -1 leaves the font box without a chosen entry, which has to be stored as no font
        // name.
        s.feld<QFontComboBox>(QStringLiteral("schriftart1"))->setCurrentIndex(-1);
        s.uebernehmen();

        w = s.t->wettbewerbLaden(id);
        QVERIFY(w.darstellungUebersteuern);
        QCOMPARE(w.darstellung.titelGroesse, 60);
        // Loaded colours stay in the form they were stored in.
        QCOMPARE(w.darstellung.titelFarbe, QStringLiteral("#ABCDEF"));
        QCOMPARE(w.darstellung.untertitelSchriftart, QString());
        // With the own look switched on, applying writes to the competition alone and leaves the
        // common default at 50.
        QCOMPARE(s.t->wettbewerbDarstellungVorgabe().titelGroesse, 50);
        // After the reload the own look shows.
        QVERIFY(box->isChecked());
        QCOMPARE(groesse->value(), 60);
    }

    void zentraleDarstellungFuerAlle()
    {
        Seite s;
        const int erster = s.wettbewerb(QStringLiteral("Quiz"));
        const int zweiter = s.wettbewerb(QStringLiteral("Rallye"));
        const int eigener = s.wettbewerb(QStringLiteral("Eigen"));
        WettbewerbInfo e = s.t->wettbewerbLaden(eigener);
        // This competition has its own look, so a change of the common default must pass it by and
        // its size stays 11.
        e.darstellungUebersteuern = true;
        e.darstellung.teamnameGroesse = 11;
        QVERIFY(s.t->wettbewerbAktualisieren(e));
        s.bauen();
        QCOMPARE(s.view->aktiverWettbewerbId(), erster);

        // The active competition has no own look, so this value goes into the common default.
        s.feld<QSpinBox>(QStringLiteral("schriftgroesse2"))->setValue(44);
        DialogAntworten antworten;
        antworten.dann([](QWidget* w) {
            auto* dialog = qobject_cast<QColorDialog*>(w);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(255, 0, 0));
            dialog->accept();
        });
        auto* knopfTitel = s.feld<QPushButton>(QStringLiteral("farbKnopf0"));
        knopfTitel->click();
        QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Farbe wählen"));
        QCOMPARE(knopfTitel->text(), QStringLiteral("#ff0000"));
        QCOMPARE(knopfTitel->styleSheet(), QStringLiteral("background-color: #ff0000;"));
        s.uebernehmen();

        // Resolving gives the own look where it is switched on and the common default elsewhere:
        // 44 for the first two competitions, 11 for the third.
        QCOMPARE(s.t->wettbewerbDarstellungAufloesen(erster).teamnameGroesse, 44);
        QCOMPARE(s.t->wettbewerbDarstellungAufloesen(zweiter).teamnameGroesse, 44);
        QCOMPARE(s.t->wettbewerbDarstellungAufloesen(zweiter).titelFarbe, QStringLiteral("#ff0000"));
        QCOMPARE(s.t->wettbewerbDarstellungAufloesen(eigener).teamnameGroesse, 11);
        // A colour never touched is written back as it was read.
        QCOMPARE(s.t->wettbewerbDarstellungVorgabe().seitenHgFarbe, QStringLiteral("#14171C"));
        // Editing the common default through a competition must not switch on an own look for it.
        QVERIFY(!s.t->wettbewerbLaden(erster).darstellungUebersteuern);
    }

    void sounds()
    {
        Seite s;
        const int id = s.wettbewerb(QStringLiteral("Quiz"));
        const int gong = s.medium(QStringLiteral("Gong"), Medientyp::Audio);
        s.bauen();
        QSignalSpy stand(s.view.get(), &WettbewerbNavigatorView::wettbewerbStandGeaendert);
        QSignalSpy punkte(s.view.get(), &WettbewerbNavigatorView::wettbewerbPunkteSichtbarGeworden);
        DialogAntworten antworten;
        // Three dialogs follow one click: the chooser, the lower bound and the upper bound. The
        // bounds are given the wrong way round, 30 and then 10, and must be stored as 10 to 30.
        antworten.dann(erstesObjekt());
        antworten.dann(ganzzahl(30));
        antworten.dann(ganzzahl(10));
        knopf(s.view.get(), QStringLiteral("Sound hinzufügen..."))->click();
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Sound aus Bibliothek wählen"),
                                                 QStringLiteral("Punktebereich"), QStringLiteral("Punktebereich")}));
        QCOMPARE(antworten.gesehen.value(1).text, QStringLiteral("Von (Punkte):"));
        QCOMPARE(antworten.gesehen.value(2).text, QStringLiteral("Bis (Punkte):"));
        // Read without applying the form, since adding a sound stores it straight away.
        const QList<WettbewerbSoundInfo> gespeichert = s.t->wettbewerbSoundsLaden(id);
        QCOMPARE(gespeichert.size(), 1);
        QCOMPARE(gespeichert[0].medienobjektId, gong);
        QCOMPARE(gespeichert[0].punkteVon, 10);
        QCOMPARE(gespeichert[0].punkteBis, 30);
        auto* liste = s.feld<QListWidget>(QStringLiteral("soundsListe"));
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("10 Punkte bis 30: Gong"));

        // Cancelling the second bound stores nothing.
        antworten.dann(erstesObjekt());
        antworten.dann(ganzzahl(5));
        antworten.dann(DialogAntworten::abbrechen());
        knopf(s.view.get(), QStringLiteral("Sound hinzufügen..."))->click();
        QCOMPARE(s.t->wettbewerbSoundsLaden(id).size(), 1);

        liste->setCurrentRow(0);
        const auto entfernen = s.view->findChildren<QPushButton*>();
        for (QPushButton* k : entfernen) {
            // More than one button may carry this text. The one wanted shares its parent with a
            // list, which findChild() also finds deeper down.
            if (k->text() == QStringLiteral("Entfernen") && k->parentWidget()->findChild<QListWidget*>())
                k->click();
        }
        QVERIFY(s.t->wettbewerbSoundsLaden(id).isEmpty());
        QCOMPARE(liste->count(), 0);
        // Sounds don't alter the score, so neither adding nor removing one may announce a change.
        QCOMPARE(stand.count(), 0);
        QCOMPARE(punkte.count(), 0);
    }
    // Turning the wheel to scroll the look page on a small screen passes over
    // the font boxes without changing a font.
    void radUeberSchriftfeldRolltDieSeite()
    {
        Seite s;
        s.wettbewerb(QStringLiteral("Quiz"));
        s.bauen();
        // Small enough that the page can't show all its fields and gets a scroll range.
        s.view->resize(420, 260);
        s.view->show();
        auto* teamnamen = s.feld<QFontComboBox>(QStringLiteral("schriftart2"));
        QVERIFY(teamnamen);
        QScrollArea* rahmen = nullptr;
        // Climbs from the font box to the nearest scroll area around it, without relying on an
        // object name.
        for (QWidget* w = teamnamen->parentWidget(); w && !rahmen; w = w->parentWidget())
            rahmen = qobject_cast<QScrollArea*>(w);
        QVERIFY(rahmen);
        const QList<QTabWidget*> reiter = s.view->findChildren<QTabWidget*>();
        for (QTabWidget* r : reiter) {
            for (int i = 0; i < r->count(); ++i) {
                // Brings the tab holding the scroll area to the front in each tab widget around
                // it. A page behind another tab is hidden, and the visibility check below would
                // fail.
                if (r->widget(i)->isAncestorOf(rahmen) || r->widget(i) == rahmen)
                    r->setCurrentIndex(i);
            }
        }
        QVERIFY(rahmen->isVisible());
        const QString schrift = teamnamen->currentFont().family();
        const int stand = rahmen->verticalScrollBar()->value();

        const QPointF mitte(teamnamen->width() / 2.0, teamnamen->height() / 2.0);
        // One wheel notch is 120, and the negative sign means down, so the scroll bar value has to
        // grow.
        QWheelEvent rad(mitte, teamnamen->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(teamnamen, &rad);

        QCOMPARE(teamnamen->currentFont().family(), schrift);
        // Tells a page that fits completely, and so can't scroll, apart from a wheel event that
        // was swallowed.
        QVERIFY(rahmen->verticalScrollBar()->maximum() > 0);
        QVERIFY(rahmen->verticalScrollBar()->value() > stand);
    }
};

QTEST_MAIN(TstWettbewerbEinstellungen)
#include "tst_wettbewerbeinstellungen.moc"
