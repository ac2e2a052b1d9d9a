#include "kalenderdateien.h"
#include "kalendertab.h"

#include "support/dialogantworten.h"

#include <QLabel>

// The calendar tab's import: file, mode, summary, skipped entries and the
// question about appointments the source no longer holds.

using namespace kalenderdateien;

namespace {

const QString regulaer = QStringLiteral("Regulär importieren");
const QString kopien = QStringLiteral("Als eigene Kopien einlesen");

QStringList drei()
{
    return ereignis("a1", "20260914T080000Z", "Erster") + ereignis("a2", "20260915T080000Z", "Zweiter")
        + ereignis("a3", "20260916T080000Z", "Dritter");
}

QStringList quelle(const QString& name)
{
    return {QStringLiteral("X-EXPORT-QUELLE:") + name};
}

// Runs the flow with the file and the mode; further answers after them.
void importieren(KalenderTab& tab, DialogAntworten& antworten, const QString& pfad, const QString& modus,
                 const QList<DialogAntworten::Antwort>& weitere = {})
{
    antworten.dann(DialogAntworten::datei(pfad));
    antworten.dann(DialogAntworten::knopf(modus));
    for (const DialogAntworten::Antwort& a : weitere)
        antworten.dann(a);
    tab.knopf(QStringLiteral("Termine importieren..."))->click();
}

} // namespace

class TstKalenderImportAblauf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
    }

    void regulaerNeuUndErneut()
    {
        KalenderTab tab;
        tab.bauen();
        // Byte-order mark, CR LF and a folded title line.
        QStringList inhalt = drei();
        inhalt[4] = QStringLiteral("SUMMARY:Ers");
        inhalt.insert(5, QStringLiteral(" ter"));
        const QString pfad =
                schreiben(tab.t.ordner(), "termine.ics", text(kalender(quelle("Gemeindebuero"), inhalt), true));
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(pfad));
            // The explanation of the two modes is meant as rich text.
            antworten.dann([](QWidget* w) {
                auto* erklaerung = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
                QVERIFY(erklaerung);
                QVERIFY(erklaerung->textFormat() != Qt::PlainText);
                DialogAntworten::knopf(regulaer)(w);
            });
            tab.knopf(QStringLiteral("Termine importieren..."))->click();
            QCOMPARE(antworten.titel(), (QStringList{"Termindatei auswählen", "Termine importieren",
                                                     "Import abgeschlossen"}));
            QCOMPARE(antworten.gesehen.at(0).text, QStringLiteral("Kalenderdateien (*.ics)"));
            QCOMPARE(antworten.gesehen.at(1).eintraege.size(), 3);
            QCOMPARE(antworten.gesehen.at(2).text, QStringLiteral("Neu angelegt: 3\nAktualisiert: 0"));
        }
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Erster", "Zweiter", "Dritter"}));
        QVERIFY(tab.knopf(QStringLiteral("Als eigenen Termin übernehmen"))->isEnabled());
        {
            DialogAntworten antworten;
            importieren(tab, antworten, pfad, regulaer);
            QCOMPARE(antworten.gesehen.value(2).text, QStringLiteral("Neu angelegt: 0\nAktualisiert: 3"));
        }
        QCOMPARE(tab.liste->count(), 3);
    }

    void uebersprungenUndAbgesagt()
    {
        KalenderTab tab;
        tab.bauen();
        const QStringList unvollstaendig{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:kaputt"),
                                         QStringLiteral("SUMMARY:Ohne Zeit"), QStringLiteral("END:VEVENT")};
        const QString erste = schreiben(tab.t.ordner(), "a.ics", text(kalender(quelle("Q"), drei())));
        {
            DialogAntworten vorab;
            importieren(tab, vorab, erste, regulaer);
        }

        const QStringList abgesagt =
                ereignis("a1", "20260914T080000Z", "Erster", {QStringLiteral("STATUS:CANCELLED")});
        const QString zweite = schreiben(tab.t.ordner(), "b.ics",
                                         text(kalender(quelle("Q"), abgesagt + drei().mid(6) + unvollstaendig)));
        DialogAntworten antworten;
        importieren(tab, antworten, zweite, regulaer);
        QCOMPARE(antworten.titel(), (QStringList{"Termindatei auswählen", "Termine importieren", "Import abgeschlossen",
                                                 "Übersprungene Einträge"}));
        QCOMPARE(antworten.gesehen.at(2).text,
                 QStringLiteral("Neu angelegt: 0\nAktualisiert: 2\nAbgesagt und entfernt: 1\nÜbersprungen: 1"));
        QVERIFY(antworten.gesehen.at(3).text.startsWith(
                QStringLiteral("Folgende Einträge wurden übergangen, jeweils mit dem Grund:\n\nTermin ")));
        QVERIFY(antworten.gesehen.at(3).text.contains(QStringLiteral("fehlende Angabe(n) DTSTART, DTEND")));
        QCOMPARE(KalenderTab::titel(tab.liste), (QStringList{"Zweiter", "Dritter"}));
    }

    // Skipped all-day events are named with the reason, events with
    // repetition rules are listed as taken over once.
    void ganztaegigUndWiederholungen()
    {
        KalenderTab tab;
        tab.bauen();
        DialogAntworten antworten;
        importieren(tab, antworten,
                    QStringLiteral(LUMENVIA_FUZZ_ORDNER "/regression/kalenderimport/wiederholung-zeitzonen-ganztaegig.ics"),
                    regulaer);
        QCOMPARE(antworten.titel(), (QStringList{"Termindatei auswählen", "Termine importieren", "Import abgeschlossen",
                                                 "Übersprungene Einträge", "Wiederholungen nicht übernommen"}));
        QCOMPARE(antworten.gesehen.at(2).text,
                 QStringLiteral("Neu angelegt: 5\nAktualisiert: 0\nÜbersprungen: 2\n"
                                "Mit Wiederholungsregel, nur einmal angelegt: 3"));
        QVERIFY(antworten.gesehen.at(3).text.contains(QStringLiteral("Termin 2 „Gemeindefest“: ganztägig")));
        // A whole appointment without a time of day is not called incomplete.
        QVERIFY2(!antworten.gesehen.at(3).text.contains(QStringLiteral("unvollständig")),
                 qPrintable(antworten.gesehen.at(3).text));
        QCOMPARE(antworten.gesehen.at(4).text,
                 QStringLiteral("Diese Termine wiederholen sich laut Datei. Angelegt wurde jeweils nur der erste "
                                "Termin; die Wiederholungen bitte selbst eintragen:\n\n• Bibelstunde\n• Chorprobe\n"
                                "• Morgengebet"));
    }

    void ohneTermineUndQuelle()
    {
        KalenderTab tab;
        tab.bauen();
        const QString pfad = schreiben(tab.t.ordner(), "leer.ics", text(kalender({}, {})));
        DialogAntworten antworten;
        importieren(tab, antworten, pfad, regulaer);
        QCOMPARE(antworten.gesehen.value(2).text,
                 QStringLiteral("Neu angelegt: 0\nAktualisiert: 0\n\nHinweis: Die Datei enthält keine Termine und "
                                "keine Quellangabe. Es konnte deshalb nicht geprüft werden, ob Termine dieser Quelle "
                                "entfallen sind."));
    }

    void abgelehnteDatei()
    {
        KalenderTab tab;
        tab.termin(QStringLiteral("Bleibt"), KalenderTab::um(14, 10));
        tab.bauen();
        const QString pfad = schreiben(tab.t.ordner(), "falsch.ics", QByteArray("kein Kalender\r\n"));
        DialogAntworten antworten;
        importieren(tab, antworten, pfad, regulaer);
        QCOMPARE(antworten.titel().value(2), QStringLiteral("Import fehlgeschlagen"));
        QCOMPARE(antworten.gesehen.at(2).text, QStringLiteral("Die Datei konnte nicht eingelesen werden:\n\n"
                                                              "Die Datei beginnt nicht mit BEGIN:VCALENDAR."));
        QCOMPARE(tab.liste->count(), 1);
    }

    // Own copies ask first, with No as the answer to a careless Return.
    void eigeneKopien()
    {
        KalenderTab tab;
        tab.bauen();
        const QString pfad = schreiben(tab.t.ordner(), "k.ics", text(kalender(quelle("Q"), drei())));
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(pfad));
            antworten.dann(DialogAntworten::knopf(kopien));
            antworten.dann([](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                box->button(QMessageBox::No)->click();
            });
            tab.knopf(QStringLiteral("Termine importieren..."))->click();
            QCOMPARE(antworten.titel().value(2), QStringLiteral("Ohne Verbindung zur Quelle einlesen"));
            QCOMPARE(antworten.gesehen.size(), 3);
        }
        QCOMPARE(tab.liste->count(), 0);
        DialogAntworten antworten;
        importieren(tab, antworten, pfad, kopien, {DialogAntworten::standardKnopf(QMessageBox::Yes)});
        QCOMPARE(antworten.gesehen.value(3).titel, QStringLiteral("Import abgeschlossen"));
        QCOMPARE(antworten.gesehen.value(3).text, QStringLiteral("Neu angelegt: 3"));
        QCOMPARE(tab.liste->count(), 3);
        QVERIFY(!tab.liste->item(0)->data(Qt::UserRole + 1).toBool());
    }

    // Appointments the source no longer delivers are listed; No keeps them,
    // Yes deletes them. Titles from the file show as written.
    void fehlendeTermine()
    {
        KalenderTab tab;
        tab.bauen();
        QStringList alt = drei();
        alt[4] = QStringLiteral("SUMMARY:<b>Erster</b>");
        const QString erste = schreiben(tab.t.ordner(), "a.ics", text(kalender(quelle("Q"), alt)));
        const QString zweite = schreiben(tab.t.ordner(), "b.ics", text(kalender(quelle("Q"), drei().mid(12))));
        {
            DialogAntworten vorab;
            importieren(tab, vorab, erste, regulaer);
        }
        const QString frage = QStringLiteral(
                "2 Termin(e) aus dieser Quelle sind in der Datei nicht mehr enthalten:\n\n• <b>Erster</b> "
                "(14.09.2026)\n• Zweiter (15.09.2026)\n\nSie wurden möglicherweise im Quellsystem gelöscht - es kann "
                "aber auch am gewählten Exportumfang liegen.\n\nJetzt entfernen?");
        {
            DialogAntworten antworten;
            importieren(tab, antworten, zweite, regulaer, {DialogAntworten::standardKnopf(QMessageBox::Ok)});
            QCOMPARE(antworten.titel().value(3), QStringLiteral("Termine nicht mehr enthalten"));
            QCOMPARE(antworten.gesehen.at(3).text, frage);
            QCOMPARE(antworten.gesehen.size(), 4);
        }
        QCOMPARE(tab.liste->count(), 3);
        {
            DialogAntworten antworten;
            importieren(tab, antworten, zweite, regulaer,
                        {DialogAntworten::standardKnopf(QMessageBox::Ok),
                         DialogAntworten::standardKnopf(QMessageBox::Yes)});
            QCOMPARE(antworten.titel().value(4), QStringLiteral("Entfernt"));
            QCOMPARE(antworten.gesehen.at(4).text, QStringLiteral("2 Termin(e) entfernt."));
        }
        QCOMPARE(KalenderTab::titel(tab.liste), QStringList{"Dritter"});
    }

    void abbrechen()
    {
        KalenderTab tab;
        tab.bauen();
        const QString pfad = schreiben(tab.t.ordner(), "a.ics", text(kalender(quelle("Q"), drei())));
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(pfad));
        tab.knopf(QStringLiteral("Termine importieren..."))->click();
        QCOMPARE(antworten.titel(), (QStringList{"Termindatei auswählen", "Termine importieren"}));
        QCOMPARE(tab.liste->count(), 0);
    }
};

QTEST_MAIN(TstKalenderImportAblauf)
#include "tst_kalenderimportablauf.moc"
