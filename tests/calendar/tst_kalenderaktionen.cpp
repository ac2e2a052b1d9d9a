/*
 * These tests exercise the calendar tab through its widgets and slots and judge it by the signals
 * it emits, the dialogs it raises and the rows left in the store. A typical test stores
 * appointments through tab.termin(), adjusts settings with tab.einstellen(), calls tab.bauen() and
 * then attaches a QSignalSpy to tab.view. The order matters: spies need the built view, and
 * appointments stored or deleted directly in tab.t show whether an action reads the store again or
 * relies on the row. Where a dialog is expected, a DialogAntworten object is created before the
 * action, because its record of dialogs is read straight after the call.
 */
#include "kalendertab.h"

#include "support/dialogantworten.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"

#include "calendar/kalendereventeditordialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>

// The calendar tab's actions, its overviews and adding to the playlist.

Q_DECLARE_METATYPE(KalenderEreignisInfo)

namespace {

// Reduces a list to its titles, keeping order and duplicates, so one comparison checks both which
// appointments were chosen and their sequence.
QStringList titelVon(const QList<KalenderEreignisInfo>& liste)
{
    QStringList namen;
    for (const KalenderEreignisInfo& e : liste)
        namen << e.titel;
    return namen;
}

// Reads the first argument of the latest emission, so the spy must have recorded at least one. If
// an action emits nothing, the previous list comes back; the tests notice this because successive
// calls expect different contents.
QList<KalenderEreignisInfo> letzteUebersicht(const QSignalSpy& spy)
{
    return spy.constLast().at(0).value<QList<KalenderEreignisInfo>>();
}

} // namespace

// Each test builds its own KalenderTab, so appointments and settings do not carry over between
// tests or data rows. What they share is the default locale and the type registrations from
// initTestCase().
class TstKalenderAktionen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
        // QSignalSpy stores signal arguments as QVariant and needs custom types registered before
        // it is created. Without this, reading the arguments back with value<...>() could yield
        // empty objects.
        qRegisterMetaType<KalenderEreignisInfo>();
        qRegisterMetaType<QList<KalenderEreignisInfo>>();
        qRegisterMetaType<MediaObject>();
    }

    // "Alle Termine zeigen": store order, the count and day limits, the
    // tab's category and source filters, but not the list's past hiding.
    void alleTermineZeigen()
    {
        // Twelve appointments on consecutive days, from the 11th to the 22nd, exceed the count
        // limit of ten, so the untouched settings must deliver T00 to T09. The numbers are padded
        // to two digits to match the titles built in the expected list.
        KalenderTab tab;
        for (int i = 0; i < 12; ++i)
            tab.termin(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')), KalenderTab::um(11 + i, 9));
        tab.bauen();
        QSignalSpy spy(tab.view.get(), &KalenderNavigatorView::kalenderUebersichtAnzeigenAngefordert);
        tab.knopf(QStringLiteral("Alle Termine zeigen"))->click();
        QCOMPARE(spy.count(), 1);
        QStringList erwartet;
        for (int i = 0; i < 10; ++i)
            erwartet << QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(titelVon(letzteUebersicht(spy)), erwartet);

        // Zero means no count limit, not an empty overview: the same twelve appointments now all
        // arrive. The new value takes effect without another bauen().
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.uebersichtMax = 0; });
        tab.view->onUebersichtAnzeigen();
        QCOMPARE(letzteUebersicht(spy).size(), 12);
    }

    void uebersichtGrenzenUndFilter()
    {
        // The appointments are placed relative to the tab's own clock, so the limits can be hit
        // exactly. They are stored out of date order, which shows that the overview sorts by
        // start: "Eigen" at two days comes before "Sechs Tage", although it was added later.
        KalenderTab tab;
        const QDateTime jetzt = tab.uhr.jetzt();
        tab.termin(QStringLiteral("Vorbei"), jetzt.addDays(-1));
        tab.termin(QStringLiteral("Sechs Tage"), jetzt.addDays(6), QStringLiteral("Q"), QStringLiteral("Chor"));
        tab.termin(QStringLiteral("Genau sieben"), jetzt.addDays(7), QStringLiteral("Q"), QStringLiteral("Chor"));
        tab.termin(QStringLiteral("Acht Tage"), jetzt.addDays(8), QStringLiteral("Q"), QStringLiteral("Chor"));
        tab.termin(QStringLiteral("Eigen"), jetzt.addDays(2), QString(), QStringLiteral("Chor"));
        tab.termin(QStringLiteral("Andere Kategorie"), jetzt.addDays(3), QStringLiteral("Q"), QStringLiteral("Jugend"));
        // The two settings for hiding past appointments are set to opposite values on purpose. The
        // list then drops "Vorbei" while the overview keeps it, which proves that each follows its
        // own switch.
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) {
            e.uebersichtTage = 7;
            e.uebersichtMax = 0;
            e.vergangeneAusblenden = false;
            e.listeVergangeneAusblenden = true;
        });
        tab.bauen();
        QSignalSpy spy(tab.view.get(), &KalenderNavigatorView::kalenderUebersichtAnzeigenAngefordert);
        QVERIFY(!KalenderTab::titel(tab.liste).contains(QStringLiteral("Vorbei")));
        tab.view->onUebersichtAnzeigen();
        // The day limit includes its edge: with seven days, an appointment exactly seven days
        // ahead is still listed and one eight days ahead is not. It limits the future only, so
        // "Vorbei" from yesterday passes.
        QCOMPARE(titelVon(letzteUebersicht(spy)),
                 (QStringList{"Vorbei", "Eigen", "Andere Kategorie", "Sechs Tage", "Genau sieben"}));

        // The stored category filter is read when the tab is built.
        QVERIFY(tab.t->einstellungKalenderKategorieFilterSetzen({QStringLiteral("Chor")}));
        tab.bauen();
        // A spy stays tied to the object it was created on, so a new one is attached to the view
        // that tab.view holds after the second bauen(). The category filter also removes "Vorbei",
        // which was stored without a category.
        QSignalSpy gefiltert(tab.view.get(), &KalenderNavigatorView::kalenderUebersichtAnzeigenAngefordert);
        tab.view->onUebersichtAnzeigen();
        QCOMPARE(titelVon(letzteUebersicht(gefiltert)), (QStringList{"Eigen", "Sechs Tage", "Genau sieben"}));
        // Index 1 narrows the source to imported appointments, so "Eigen" drops out although its
        // category matches. The box is fetched as the first QComboBox found below the view;
        // another one placed ahead of it would silently redirect this step.
        tab.view->findChild<QComboBox*>()->setCurrentIndex(1);
        tab.view->onUebersichtAnzeigen();
        QCOMPARE(titelVon(letzteUebersicht(gefiltert)), (QStringList{"Sechs Tage", "Genau sieben"}));

        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.vergangeneAusblenden = true; });
        SqlSonde s(tab.t.pfad());
        // The end is overwritten by plain SQL because "nie" is no date and cannot be expressed as
        // a QDateTime in KalenderEreignisInfo. With past appointments now hidden, the damaged
        // entry disappears from the overview even though its start lies seven days ahead, while
        // "Sechs Tage" stays.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE kalenderereignis SET ende_zeitpunkt = 'nie' WHERE titel = 'Genau sieben'")));
        tab.view->onUebersichtAnzeigen();
        QCOMPARE(titelVon(letzteUebersicht(gefiltert)), QStringList{"Sechs Tage"});
    }

    void termineZeigen()
    {
        KalenderTab tab;
        const int a = tab.termin(QStringLiteral("A"), KalenderTab::um(11, 10), QStringLiteral("Q"));
        tab.termin(QStringLiteral("B"), KalenderTab::um(12, 10), QStringLiteral("Q"));
        const int c = tab.termin(QStringLiteral("C"), KalenderTab::um(13, 10), QStringLiteral("Q"));
        tab.termin(QStringLiteral("Eigen"), KalenderTab::um(14, 10));
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = true; });
        tab.bauen();
        QSignalSpy spy(tab.view.get(), &KalenderNavigatorView::kalenderUebersichtAnzeigenAngefordert);

        // A current row in the list of own appointments does not count as a choice for this
        // action. With the first list's selection cleared, the button must answer with a message
        // and emit no overview.
        tab.eigene->setCurrentRow(0);
        tab.liste->clearSelection();
        {
            DialogAntworten antworten;
            tab.knopf(QStringLiteral("Termine zeigen"))->click();
            QCOMPARE(antworten.gesehen.size(), 1);
            QCOMPARE(antworten.gesehen.at(0).titel, QStringLiteral("Keine Termine gewählt"));
            QCOMPARE(antworten.gesehen.at(0).text, QStringLiteral("Keine Termine gewählt!"));
        }
        QCOMPARE(spy.count(), 0);

        // The third row is marked before the first, yet the overview has to follow the order of
        // the list, not the order of marking.
        tab.liste->item(2)->setSelected(true);
        tab.liste->item(0)->setSelected(true);
        tab.view->onTermineZeigen();
        QCOMPARE(titelVon(letzteUebersicht(spy)), (QStringList{"A", "C"}));
        // The rows stay marked while their appointments vanish from the store. The action still
        // emits, this time with an empty list, so it looks the appointments up again at the moment
        // of the call; receivers must be able to cope with an empty overview.
        QVERIFY(tab.t->kalenderereignisLoeschen(a));
        QVERIFY(tab.t->kalenderereignisLoeschen(c));
        tab.view->onTermineZeigen();
        QCOMPARE(spy.count(), 2);
        QVERIFY(letzteUebersicht(spy).isEmpty());
    }

    void liveUndDoppelklick()
    {
        KalenderTab tab;
        const int id = tab.termin(QStringLiteral("Alt"), KalenderTab::um(11, 10));
        tab.bauen();
        QSignalSpy spy(tab.view.get(), &KalenderNavigatorView::kalenderEventLiveAnzeigenAngefordert);
        // The title is changed in the store after the list was built, and bauen() is not repeated.
        // The signal must nevertheless carry the new title, so a double click loads the
        // appointment by its id instead of passing on what the row was built from.
        KalenderEreignisInfo neu = tab.t->kalenderereignisLaden(id);
        neu.titel = QStringLiteral("Neu geladen");
        QVERIFY(tab.t->kalenderereignisAktualisieren(id, neu));
        emit tab.liste->itemDoubleClicked(tab.liste->item(0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<KalenderEreignisInfo>().titel, QStringLiteral("Neu geladen"));

        // Unlike the overview, the live display emits nothing when its appointment is gone: the
        // count stays at one.
        QVERIFY(tab.t->kalenderereignisLoeschen(id));
        tab.view->liveAnzeigen();
        QCOMPARE(spy.count(), 1);

        QSignalSpy stop(tab.view.get(), &KalenderNavigatorView::kalenderStopAngefordert);
        tab.view->stopAnzeige();
        QCOMPARE(stop.count(), 1);
    }

    void bauchbindeText_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("erwartet");
        // The separator, a hyphen with two spaces on either side, appears only between two
        // non-empty parts. With one part missing, the other stands alone without a leading or
        // trailing separator.
        QTest::newRow("beides") << "Gemeindefest" << "Mit Grillen" << "Gemeindefest  -  Mit Grillen";
        QTest::newRow("nur titel") << "Gemeindefest" << "" << "Gemeindefest";
        QTest::newRow("nur beschreibung") << "" << "Mit Grillen" << "Mit Grillen";
        QTest::newRow("nichts") << "" << "" << "";
    }
    void bauchbindeText()
    {
        QFETCH(QString, titel);
        QFETCH(QString, beschreibung);
        QFETCH(QString, erwartet);
        KalenderTab tab;
        const int id =
                tab.termin(titel, KalenderTab::um(11, 10), QString(), QString(), QString(), beschreibung);
        tab.bauen();
        QCOMPARE(tab.view->bauchbindeText(), erwartet);
        // The row is still in the list, but its appointment is not in the store, so the text must
        // turn empty and not repeat the former title.
        QVERIFY(tab.t->kalenderereignisLoeschen(id));
        QCOMPARE(tab.view->bauchbindeText(), QString());
    }

    // The edit key reaches imported appointments, which open read-only,
    // although the edit button is disabled for them.
    void bearbeitenTasteBeiImport()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Fremd"), KalenderTab::um(11, 10), QStringLiteral("Q"));
        tab.bauen();
        QVERIFY(!tab.knopf(QStringLiteral("Bearbeiten... (F2)"))->isEnabled());
        DialogAntworten antworten;
        QTest::keyClick(tab.view.get(), Qt::Key_F2);
        QCOMPARE(antworten.titel(), QStringList{"Termin ansehen (importiert)"});
    }

    void loeschen()
    {
        KalenderTab tab;
        const int a = tab.termin(QStringLiteral("A"), KalenderTab::um(11, 10));
        const int b = tab.termin(QStringLiteral("B"), KalenderTab::um(12, 10), QStringLiteral("Q"));
        tab.termin(QStringLiteral("C"), KalenderTab::um(13, 10));
        tab.bauen();
        // The current row is set first because, depending on the selection mode, setCurrentRow()
        // may replace the selection. Afterwards all three rows are marked but B is current, which
        // separates "delete the current one" from "delete the marked ones".
        tab.liste->setCurrentRow(1);
        tab.liste->item(0)->setSelected(true);
        tab.liste->item(2)->setSelected(true);
        {
            DialogAntworten antworten;
            // The answer is queued before the click, since the question is asked and answered
            // inside that call. Answering No must leave all three rows in place.
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
            tab.knopf(QStringLiteral("Löschen"))->click();
            QCOMPARE(antworten.gesehen.value(0).titel, QStringLiteral("Termin löschen"));
            QCOMPARE(antworten.gesehen.value(0).text, QStringLiteral("Diesen Termin wirklich löschen?"));
        }
        QCOMPARE(tab.liste->count(), 3);
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            tab.view->onLoeschen();
        }
        // Only the current appointment B is removed, although A and C were marked too; that B is
        // imported does not prevent it. Loading a missing id returns an object whose id is -1, and
        // the current row moves to A.
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"A", "C"}));
        QCOMPARE(tab.t->kalenderereignisLaden(b).id, -1);
        QCOMPARE(tab.aktuelleId(), a);
    }

    void alsEigenenUebernehmen()
    {
        KalenderTab tab;
        const int fremd = tab.termin(QStringLiteral("Fest"), KalenderTab::um(11, 10), QStringLiteral("Q"));
        tab.bauen();
        DialogAntworten antworten;
        tab.knopf(QStringLiteral("Als eigenen Termin übernehmen"))->click();
        QCOMPARE(antworten.titel(), QStringList{"Übernommen"});
        QCOMPARE(antworten.gesehen.at(0).text,
                 QStringLiteral("Die Kopie ist angelegt und frei bearbeitbar.\n\nDas Original bleibt bestehen und "
                                "wird beim nächsten Import weiter aktualisiert."));
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Fest", "Fest"}));
        int eigene = 0;
        // Both rows carry the same title, so the flag in Qt::UserRole + 1 has to tell them apart:
        // it is true for imported rows. Exactly one own row must exist, and the original stays
        // current after the copy is added.
        for (int i = 0; i < tab.liste->count(); ++i)
            eigene += tab.liste->item(i)->data(Qt::UserRole + 1).toBool() ? 0 : 1;
        QCOMPARE(eigene, 1);
        QCOMPARE(tab.aktuelleId(), fremd);
    }

    // Following the playlist looks only in the first list.
    void aufEreignisSpringen()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Fremd 1"), KalenderTab::um(11, 10), QStringLiteral("Q"));
        const int fremd2 = tab.termin(QStringLiteral("Fremd 2"), KalenderTab::um(12, 10), QStringLiteral("Q"));
        const int eigen = tab.termin(QStringLiteral("Eigen"), KalenderTab::um(13, 10));
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = true; });
        tab.bauen();
        // The split view puts "Eigen" in the second list, so jumping to it must change neither
        // list. An id found nowhere, such as 4711, equally leaves the current row alone instead of
        // clearing it.
        const int vorher = tab.aktuelleId();
        tab.view->aufKalenderereignisSpringen(eigen);
        QCOMPARE(tab.aktuelleId(), vorher);
        QCOMPARE(tab.eigene->currentItem(), nullptr);
        tab.view->aufKalenderereignisSpringen(fremd2);
        QCOMPARE(tab.aktuelleId(), fremd2);
        tab.view->aufKalenderereignisSpringen(4711);
        QCOMPARE(tab.aktuelleId(), fremd2);
    }

    void neuErstellen()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("B"), KalenderTab::um(12, 10));
        tab.bauen();
        DialogAntworten antworten;
        // This step operates the editor while the click on "Neu..." is still running. It types
        // into the first QLineEdit found, which has to be the title field, and then saves; without
        // the save there would be no new row to compare.
        antworten.dann([](QWidget* w) {
            w->findChild<QLineEdit*>()->setText(QStringLiteral("A neu"));
            for (QPushButton* k : w->findChildren<QPushButton*>()) {
                if (k->text() == QStringLiteral("Speichern"))
                    k->click();
            }
        });
        tab.knopf(QStringLiteral("Neu..."))->click();
        QCOMPARE(antworten.titel(), QStringList{"Neuer Termin"});
        // Today at noon, so before B; the row that was current stays current.
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"A neu", "B"}));
        QCOMPARE(tab.liste->currentRow(), 1);
    }

    void uebersichtsTitel_data()
    {
        QTest::addColumn<QList<QDateTime>>("starts");
        QTest::addColumn<int>("fehlende");
        QTest::addColumn<QString>("erwartet");
        const QDateTime t14 = KalenderTab::um(14, 9);
        QTest::newRow("ein tag") << QList<QDateTime>{t14, t14.addSecs(3600), t14.addSecs(7200)} << 0
                                 << "3 Termine am 14.09.2026";
        // The later start is listed first, so the title has to find the earliest and latest day
        // itself instead of taking the first and last id. The first date is shown without its
        // year, the second with it.
        QTest::newRow("spanne") << QList<QDateTime>{KalenderTab::um(20, 9), KalenderTab::um(6, 18)} << 0
                                << "2 Termine (06.09. – 20.09.2026)";
        QTest::newRow("jahre") << QList<QDateTime>{KalenderTab::um(5, 9, 0, 1, 2026), KalenderTab::um(5, 9, 0, 1, 2027)}
                               << 0 << "2 Termine (05.01. – 05.01.2027)";
        // The number comes from the ids passed in, the dates from the appointments that could be
        // loaded: one stored plus one unknown id gives "2 Termine" with a single day. If none can
        // be loaded, there is no date to show and the title falls back to a fixed word.
        QTest::newRow("zaehlt ids") << QList<QDateTime>{t14} << 1 << "2 Termine am 14.09.2026";
        QTest::newRow("keiner") << QList<QDateTime>{} << 2 << "Terminübersicht";
    }
    void uebersichtsTitel()
    {
        QFETCH(QList<QDateTime>, starts);
        QFETCH(int, fehlende);
        QFETCH(QString, erwartet);
        KalenderTab tab;
        QList<int> ids;
        for (const QDateTime& s : starts)
            ids << tab.termin(QStringLiteral("T"), s);
        // Ids from 9000 upwards stand for appointments that do not exist; they are far above what
        // the few insertions in a fresh tab produce.
        for (int i = 0; i < fehlende; ++i)
            ids << 9000 + i;
        tab.bauen();
        QCOMPARE(tab.view->uebersichtsTitel(ids), erwartet);
    }

    // Dates follow the interface language wherever the operator reads them:
    // the overview's title (which names it in the library and the playlist),
    // the rows of the list and the date fields of the editor.
    void datumInDerOberflaechensprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("spanne");
        QTest::addColumn<QString>("eintag");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("feld");
        QTest::newRow("de") << "de" << "3 Termine (22.12. – 26.12.2026)" << "2 Termine am 22.12.2026"
                            << "22.12.2026" << "22.12.2026";
        QTest::newRow("en") << "en" << "3 appointments (12/22 – 12/26/2026)" << "2 appointments on 12/22/2026"
                            << "12/22/2026" << "12/22/2026";
        QTest::newRow("ru") << "ru" << "Событий: 3 (22.12. – 26.12.2026)" << "Событий: 2, 22.12.2026"
                            << "22.12.2026" << "22.12.2026";
    }
    void datumInDerOberflaechensprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, spanne);
        QFETCH(QString, eintag);
        QFETCH(QString, zeile);
        QFETCH(QString, feld);
        // A default-constructed QLocale copies the current default, which the guard puts back on
        // leaving the function. A failing QCOMPARE returns early, so restoring at the end of the
        // body would leave later tests in the wrong language.
        const QLocale vorher;
        QLocale::setDefault(QLocale(sprache));
        const auto zurueck = qScopeGuard([&] { QLocale::setDefault(vorher); });
        Sprachkatalog katalog(sprache);
        KalenderTab tab;
        const int a = tab.termin(QStringLiteral("A"), KalenderTab::um(22, 10, 0, 12));
        // A and B share a day but not an hour, so the pair must be titled with one date, while
        // adding C on the 26th turns the title into a range.
        const int b = tab.termin(QStringLiteral("B"), KalenderTab::um(22, 18, 0, 12));
        const int c = tab.termin(QStringLiteral("C"), KalenderTab::um(26, 10, 0, 12));
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) {
            e.listeSpalten = QString();
            e.vergangeneAusblenden = false;
        });
        tab.bauen();
        QCOMPARE(tab.view->uebersichtsTitel({a, b, c}), spanne);
        QCOMPARE(tab.view->uebersichtsTitel({a, b}), eintag);
        QCOMPARE(KalenderTab::texte(tab.liste).value(0), zeile);
        KalenderEventEditorDialog editor(&tab.t.db(), a);
        const QList<QDateEdit*> felder = editor.findChildren<QDateEdit*>();
        QVERIFY(!felder.isEmpty());
        for (QDateEdit* f : felder)
            QCOMPARE(f->text(), feld);
    }

    // Two marked imported rows and one own row in the split view: one
    // overview, imported ones first.
    void mehrereZurPlaylist()
    {
        KalenderTab tab;
        const int f1 = tab.termin(QStringLiteral("F1"), KalenderTab::um(14, 10), QStringLiteral("Q"));
        tab.termin(QStringLiteral("F2"), KalenderTab::um(15, 10), QStringLiteral("Q"));
        const int f3 = tab.termin(QStringLiteral("F3"), KalenderTab::um(16, 10), QStringLiteral("Q"));
        const int eigen = tab.termin(QStringLiteral("Eigen"), KalenderTab::um(6, 10));
        tab.einstellen([](KalenderAnzeigeEinstellungen& e) { e.listeZweiteilen = true; });
        tab.bauen();
        // The own appointment is included through its current row, the imported ones through their
        // marks; F2 is neither and must stay out. Although "Eigen" on the 6th is the earliest, it
        // comes last in the selection, while the title still spans the 6th to the 16th.
        tab.eigene->setCurrentRow(0);
        tab.liste->item(2)->setSelected(true);
        tab.liste->item(0)->setSelected(true);
        QSignalSpy spy(tab.view.get(), &KalenderNavigatorView::kalenderZurPlaylistHinzufuegenAngefordert);
        DialogAntworten antworten;
        tab.view->zurPlaylistHinzufuegen();
        QCOMPARE(spy.count(), 1);
        const MediaObject obj = spy.at(0).at(0).value<MediaObject>();
        QCOMPARE(obj.medientyp, Medientyp::Kalenderauswahl);
        // The emitted object already has a database id, and loading that id yields the same
        // selection. A receiver can therefore refer to it without storing it first.
        QVERIFY(obj.id > 0);
        QCOMPARE(obj.titel, QStringLiteral("3 Termine (06.09. – 16.09.2026)"));
        QCOMPARE(tab.t->medienobjektLaden(obj.id).kalenderauswahlId, obj.kalenderauswahlId);
        QList<int> ids;
        for (const KalenderEreignisInfo& e : tab.t->kalenderauswahlLaden(obj.kalenderauswahlId))
            ids << e.id;
        QCOMPARE(ids, (QList<int>{f1, f3, eigen}));
        QCOMPARE(antworten.titel(), QStringList{"Zur Playlist hinzugefügt"});
        QCOMPARE(antworten.gesehen.at(0).text, QStringLiteral("3 Termine wurden als eine Terminübersicht übernommen."));
    }

    void einerOderKeinerZurPlaylist()
    {
        KalenderTab tab;
        // No row is chosen here: after bauen() the first row, A, is already current. A single
        // appointment becomes an object of its own type with its own title, and no confirmation
        // dialog appears.
        const int a = tab.termin(QStringLiteral("A"), KalenderTab::um(14, 10));
        tab.termin(QStringLiteral("B"), KalenderTab::um(15, 10));
        tab.bauen();
        QSignalSpy spy(tab.view.get(), &KalenderNavigatorView::kalenderZurPlaylistHinzufuegenAngefordert);
        DialogAntworten antworten;
        tab.view->zurPlaylistHinzufuegen();
        QCOMPARE(spy.count(), 1);
        const MediaObject obj = spy.at(0).at(0).value<MediaObject>();
        QCOMPARE(obj.medientyp, Medientyp::Kalenderereignis);
        QCOMPARE(obj.kalenderereignisId, a);
        QCOMPARE(obj.titel, QStringLiteral("A"));
        QCOMPARE(tab.t->medienobjektLaden(obj.id).kalenderereignisId, a);
        QVERIFY(antworten.gesehen.isEmpty());

        // Current item and selection are separate in Qt, so both are cleared to reach the state
        // with nothing chosen. Adding then does nothing and stays silent, and an unknown id is
        // reported through the return value false.
        tab.liste->setCurrentItem(nullptr);
        tab.liste->clearSelection();
        QCOMPARE(tab.view->aktuellerEintrag(), nullptr);
        tab.view->zurPlaylistHinzufuegen();
        QCOMPARE(spy.count(), 1);
        QVERIFY(antworten.gesehen.isEmpty());
        QVERIFY(!tab.view->terminZurPlaylist(4711));
    }
};

// QTEST_MAIN supplies main() with an application object, which the widgets need. The .moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstKalenderAktionen)
#include "tst_kalenderaktionen.moc"
