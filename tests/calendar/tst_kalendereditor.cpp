/*
 * These tests drive the appointment editor as a user would, by filling in its fields and pressing
 * "Speichern", and then compare what reached the database. The static helpers that create and read
 * the time and duration boxes are checked on their own, without a dialog. The remaining tests use
 * the Editor fixture, which joins a test database, a fixed clock and the dialog. An appointment to
 * be edited has to be stored before oeffnen() is called, because the dialog receives just its id;
 * -1 opens an empty editor.
 */
#include "calendar/kalendereventeditordialog.h"

#include "database/database.h"
#include "support/dialogantworten.h"
#include "support/testdatenbank.h"
#include "support/testwanduhr.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The appointment editor: reading times and durations, loading, the
// read-only view of imported appointments and saving.

namespace {

// The member order matters: members are destroyed in reverse, so the dialog, which holds a pointer
// to the database, goes before the clock and the database. The clock stands at 12:34:56, with
// seconds that are not zero, so that a start rounded down to the minute can be told from the raw
// time.
struct Editor
{
    TestDatenbank t;
    TestWanduhr uhr{QDateTime(QDate(2026, 9, 10), QTime(12, 34, 56))};
    std::unique_ptr<KalenderEventEditorDialog> dialog;

    void oeffnen(int id) { dialog = std::make_unique<KalenderEventEditorDialog>(&t.db(), id, nullptr); }
    // The boxes are told apart by position alone. Another QComboBox created earlier in the dialog
    // would shift the indices and make the tests operate the wrong field.
    QList<QComboBox*> auswahlen() const { return dialog->findChildren<QComboBox*>(); }
    // In creation order: start time, end time, duration.
    QComboBox* startZeit() const { return auswahlen().at(0); }
    QComboBox* endeZeit() const { return auswahlen().at(1); }
    QComboBox* dauer() const { return auswahlen().at(2); }
    // Finds the button by its exact label and returns nullptr if none matches. Callers use the
    // result unchecked, so a changed label ends in a crash here and not in a failed comparison.
    QRadioButton* wahl(const QString& text) const
    {
        for (QRadioButton* r : dialog->findChildren<QRadioButton*>()) {
            if (r->text() == text)
                return r;
        }
        return nullptr;
    }
    QPushButton* speichern() const
    {
        for (QPushButton* k : dialog->findChildren<QPushButton*>()) {
            if (k->text() == QStringLiteral("Speichern"))
                return k;
        }
        return nullptr;
    }
    // Editable combo boxes and date fields contain a QLineEdit of their own, so this depends on
    // the title field being the first one findChild() reaches.
    QLineEdit* titel() const { return dialog->findChild<QLineEdit*>(); }
    int termin(const QDateTime& start, const QDateTime& ende, const QString& quelle = QString())
    {
        KalenderEreignisInfo e;
        e.titel = QStringLiteral("Gemeindefest");
        e.startZeitpunkt = start;
        e.endeZeitpunkt = ende;
        e.ort = QStringLiteral("Garten");
        e.beschreibung = QStringLiteral("Mit Grillen");
        e.externeQuelle = quelle;
        // A non-empty source makes the appointment an imported one, and it then also gets a uid.
        // The uid is constant, so two appointments stored with the same source would share it.
        e.externeUid = quelle.isEmpty() ? QString() : QStringLiteral("u1");
        return t->kalenderereignisErstellen(e);
    }
};

QDateTime um(int tag, int stunde, int minute = 0, int sekunde = 0)
{
    return QDateTime(QDate(2026, 9, tag), QTime(stunde, minute, sekunde));
}

} // namespace

class TstKalenderEditor : public QObject
{
    Q_OBJECT

private slots:
    void dauerLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minuten");
        QTest::newRow("1:30") << "1:30" << 90;
        // Minutes must stay below 60; they are not carried over into hours. "1:75" therefore gives
        // the fallback of 60 passed in by the test, not 135. Hours have no such limit, and a
        // single minute digit counts as it stands: "1:5" is 65.
        QTest::newRow("1:75") << "1:75" << 60;
        QTest::newRow("30:00") << "30:00" << 1800;
        QTest::newRow("1:5") << "1:5" << 65;
        QTest::newRow("leerzeichen") << " 2:00 " << 120;
        QTest::newRow("90") << "90" << 60;
        QTest::newRow("1:60") << "1:60" << 60;
        QTest::newRow("negativ") << "-1:00" << 60;
        QTest::newRow("drei teile") << "1:00:00" << 60;
        QTest::newRow("ueberlauf") << "99999999:00" << 60;
        // The largest value that fits: 35791394 * 60 + 7 = 2147483647, the maximum of a 32-bit
        // int. The row above would need 5999999940 minutes, so it must yield the fallback and not
        // a wrapped number.
        QTest::newRow("gerade noch") << "35791394:07" << 2147483647;
    }
    void dauerLesen()
    {
        QFETCH(QString, text);
        QFETCH(int, minuten);
        // Created without a parent, the box has no Qt owner, so the unique_ptr has to delete it.
        std::unique_ptr<QComboBox> feld(KalenderEventEditorDialog::dauerAuswahlErstellen(nullptr));
        feld->setCurrentText(text);
        QCOMPARE(KalenderEventEditorDialog::dauerAusFeldLesenMinuten(feld.get(), 60), minuten);
    }

    void zeitLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("zeit");
        QTest::newRow("7:30") << "7:30" << QTime(7, 30);
        QTest::newRow("07:30") << "07:30" << QTime(7, 30);
        // The hour may have one or two digits, but the separator must be a colon. Anything
        // unreadable, including an empty field, gives the fallback time, here midnight.
        QTest::newRow("9.05") << "9.05" << QTime(0, 0);
        QTest::newRow("25:00") << "25:00" << QTime(0, 0);
        QTest::newRow("leer") << "" << QTime(0, 0);
    }
    void zeitLesen()
    {
        QFETCH(QString, text);
        QFETCH(QTime, zeit);
        std::unique_ptr<QComboBox> feld(KalenderEventEditorDialog::zeitAuswahlErstellen(nullptr));
        feld->setCurrentText(text);
        QCOMPARE(KalenderEventEditorDialog::zeitAusFeldLesen(feld.get(), QTime(0, 0)), zeit);
    }

    void auswahlen()
    {
        std::unique_ptr<QComboBox> zeit(KalenderEventEditorDialog::zeitAuswahlErstellen(nullptr));
        QCOMPARE(zeit->count(), 48);
        QCOMPARE(zeit->itemText(0), QStringLiteral("00:00"));
        // The entries run in half-hour steps, so index 19 is 19 * 30 = 570 minutes, or 09:30, and
        // 48 entries cover the day. NoInsert keeps typed times from being added to the list.
        QCOMPARE(zeit->itemText(19), QStringLiteral("09:30"));
        QCOMPARE(zeit->itemText(47), QStringLiteral("23:30"));
        QVERIFY(zeit->isEditable());
        QCOMPARE(zeit->insertPolicy(), QComboBox::NoInsert);
        std::unique_ptr<QComboBox> dauer(KalenderEventEditorDialog::dauerAuswahlErstellen(nullptr));
        QStringList texte;
        for (int i = 0; i < dauer->count(); ++i)
            texte << dauer->itemText(i);
        QCOMPARE(texte.join(QLatin1Char(' ')),
                 QStringLiteral("0:15 0:30 0:45 1:00 1:30 2:00 2:30 3:00 4:00 5:00 6:00 8:00 10:00 12:00 24:00"));
        QCOMPARE(dauer->currentText(), QStringLiteral("1:00"));
    }

    // Accepted unchanged, a new appointment starts at the current minute
    // and ends an hour later; a duration typed as 1:30 ends 90 minutes on.
    void neuerTermin()
    {
        Editor ed;
        ed.oeffnen(-1);
        QCOMPARE(ed.dialog->windowTitle(), QStringLiteral("Neuer Termin"));
        QVERIFY(ed.wahl(QStringLiteral("Dauer angeben"))->isChecked());
        QVERIFY(!ed.endeZeit()->isEnabled() && ed.dauer()->isEnabled());
        // The end field is disabled in duration mode but still shows the computed end: 12:34 plus
        // the default of one hour.
        QCOMPARE(ed.endeZeit()->currentText(), QStringLiteral("13:34"));
        ed.titel()->setText(QStringLiteral("  Probe  "));
        ed.speichern()->click();
        QCOMPARE(ed.dialog->result(), int(QDialog::Accepted));
        QList<KalenderEreignisInfo> alle = ed.t->kalenderereignisseLaden();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(alle.at(0).titel, QStringLiteral("Probe"));
        QCOMPARE(alle.at(0).startZeitpunkt, um(10, 12, 34));
        QCOMPARE(alle.at(0).endeZeitpunkt, um(10, 13, 34));
        QVERIFY(alle.at(0).externeQuelle.isEmpty() && alle.at(0).ort.isEmpty());

        ed.oeffnen(-1);
        ed.titel()->setText(QStringLiteral("Lang"));
        ed.dauer()->setCurrentText(QStringLiteral("1:30"));
        ed.speichern()->click();
        alle = ed.t->kalenderereignisseLaden();
        QCOMPARE(alle.size(), 2);
        QCOMPARE(alle.at(1).startZeitpunkt.secsTo(alle.at(1).endeZeitpunkt), 90 * 60);
    }

    // The window's × asks before a typed appointment is thrown away; the
    // answer "Speichern" stores it.
    void schliessenFragtVorDemVerwerfen()
    {
        Editor ed;
        ed.oeffnen(-1);
        ed.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(ed.dialog.get()));
        ed.titel()->setText(QStringLiteral("Bibelabend"));
        DialogAntworten antworten;
        // The answer is queued before close(), because the question appears within that call.
        // Choosing to save must end like the button does, with the dialog accepted and the
        // appointment stored.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Save));
        ed.dialog->close();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Änderungen speichern?")});
        QCOMPARE(ed.dialog->result(), int(QDialog::Accepted));
        const QList<KalenderEreignisInfo> alle = ed.t->kalenderereignisseLaden();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(alle.at(0).titel, QStringLiteral("Bibelabend"));
    }

    void laden_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("ende");
        QTest::addColumn<QString>("dauer");
        QTest::newRow("1:40") << um(14, 10) << um(14, 11, 40) << "1:40";
        // The duration counts hours past a full day, so 25 hours read "25:00" and not "1:00". An
        // end before the start is shown as "0:00" instead of a negative value, while the end field
        // keeps the stored time.
        QTest::newRow("naechster tag") << um(14, 10) << um(15, 11) << "25:00";
        QTest::newRow("ende davor") << um(14, 10) << um(14, 9) << "0:00";
    }
    void laden()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, ende);
        QFETCH(QString, dauer);
        Editor ed;
        ed.oeffnen(ed.termin(start, ende));
        QCOMPARE(ed.dialog->windowTitle(), QStringLiteral("Termin bearbeiten"));
        // A stored appointment opens with its end as the leading value, unlike a new one, which
        // starts in duration mode. The duration field is disabled and merely reflects the
        // difference.
        QVERIFY(ed.wahl(QStringLiteral("Enddatum festlegen"))->isChecked());
        QVERIFY(ed.endeZeit()->isEnabled() && !ed.dauer()->isEnabled());
        QCOMPARE(ed.dauer()->currentText(), dauer);
        QCOMPARE(ed.endeZeit()->currentText(), ende.time().toString(QStringLiteral("HH:mm")));
        QCOMPARE(ed.titel()->text(), QStringLiteral("Gemeindefest"));
        QCOMPARE(ed.dialog->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("Mit Grillen"));
    }

    void pruefungen()
    {
        Editor ed;
        ed.oeffnen(-1);
        // Blanks alone count as a missing title. The refused save leaves the dialog open, so the
        // same instance is used for the next checks.
        ed.titel()->setText(QStringLiteral("   "));
        {
            DialogAntworten antworten;
            ed.speichern()->click();
            QCOMPARE(antworten.titel(), QStringList{"Titel fehlt"});
            QCOMPARE(antworten.gesehen.at(0).text, QStringLiteral("Bitte einen Titel für den Termin eingeben."));
        }
        ed.titel()->setText(QStringLiteral("Probe"));
        ed.wahl(QStringLiteral("Enddatum festlegen"))->setChecked(true);
        QVERIFY(ed.endeZeit()->isEnabled() && !ed.dauer()->isEnabled());
        // The second date field is the end date. The 9th lies one day before the start on the
        // 10th, so saving must be refused.
        ed.dialog->findChildren<QDateEdit*>().at(1)->setDate(QDate(2026, 9, 9));
        {
            DialogAntworten antworten;
            ed.speichern()->click();
            QCOMPARE(antworten.titel(), QStringList{"Ungültiger Zeitraum"});
            QCOMPARE(antworten.gesehen.at(0).text, QStringLiteral("Das Ende darf nicht vor dem Beginn liegen."));
        }
        // Rejected is also the initial result of a QDialog, so this shows that neither refused
        // save accepted the dialog, and the empty store that nothing was written.
        QVERIFY(ed.t->kalenderereignisseLaden().isEmpty());
        QCOMPARE(ed.dialog->result(), int(QDialog::Rejected));

        // An end equal to the start is fine; the end time is read in "H:mm".
        ed.dialog->findChildren<QDateEdit*>().at(1)->setDate(QDate(2026, 9, 10));
        ed.startZeit()->setCurrentText(QStringLiteral("7:30"));
        ed.endeZeit()->setCurrentText(QStringLiteral("07:30"));
        ed.speichern()->click();
        QCOMPARE(ed.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(ed.t->kalenderereignisseLaden().at(0).endeZeitpunkt, um(10, 7, 30));
    }

    // Imported appointments open read-only, with a hint naming the source
    // as written.
    void importiertNurAnsehen()
    {
        Editor ed;
        ed.oeffnen(ed.termin(um(14, 10), um(14, 11), QStringLiteral("<img src=x>")));
        QCOMPARE(ed.dialog->windowTitle(), QStringLiteral("Termin ansehen (importiert)"));
        auto* hinweis = qobject_cast<QLabel*>(ed.dialog->layout()->itemAt(0)->widget());
        QVERIFY(hinweis);
        QCOMPARE(hinweis->property("rolle").toString(), QStringLiteral("infobox"));
        // The source name is outside text and here looks like markup. The plain text format makes
        // the label show it literally instead of interpreting the tag as an image.
        QCOMPARE(hinweis->textFormat(), Qt::PlainText);
        QCOMPARE(hinweis->text(),
                 QStringLiteral("Dieser Termin stammt aus dem Import \"<img src=x>\" und wird dort gepflegt. Er wird "
                                "beim nächsten Import aktualisiert und kann deshalb hier nicht bearbeitet werden.\n\n"
                                "Über \"Als eigenen Termin übernehmen\" lässt sich eine frei bearbeitbare Kopie "
                                "anlegen."));
        QVERIFY(!ed.titel()->isEnabled());
        for (QComboBox* c : ed.auswahlen())
            QVERIFY(!c->isEnabled());
        for (QDateEdit* d : ed.dialog->findChildren<QDateEdit*>())
            QVERIFY(!d->isEnabled());
        // The description box stays enabled while the other fields are disabled, since a disabled
        // text box could not be scrolled and a long text would be cut off.
        QVERIFY(ed.dialog->findChild<QPlainTextEdit*>()->isEnabled());
        QVERIFY(!ed.speichern()->isEnabled());
        QCOMPARE(ed.speichern()->toolTip(), QStringLiteral("Importierte Termine können hier nicht geändert werden."));
    }

    void sekundenFallenWeg()
    {
        Editor ed;
        // The time fields hold hours and minutes, so saving without any change turns 10:00:30 into
        // 10:00:00.
        const int id = ed.termin(um(14, 10, 0, 30), um(14, 11));
        ed.oeffnen(id);
        ed.speichern()->click();
        QCOMPARE(ed.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(ed.t->kalenderereignisLaden(id).startZeitpunkt, um(14, 10));
    }

    // Saving an appointment deleted meanwhile keeps the typing as a new own
    // appointment instead of accepting with nothing stored.
    void geloeschterTerminWirdNeu()
    {
        Editor ed;
        const int id = ed.termin(um(14, 10), um(14, 11));
        ed.oeffnen(id);
        ed.titel()->setText(QStringLiteral("Gerettet"));
        // The appointment is deleted behind the open dialog's back, after the title was typed.
        // Saving must notice that there is no row left to update and insert one, which is why the
        // stored appointment has a different id.
        QVERIFY(ed.t->kalenderereignisLoeschen(id));
        ed.speichern()->click();
        QCOMPARE(ed.dialog->result(), int(QDialog::Accepted));
        const QList<KalenderEreignisInfo> alle = ed.t->kalenderereignisseLaden();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(alle.at(0).titel, QStringLiteral("Gerettet"));
        QVERIFY(alle.at(0).id != id);
    }
};

QTEST_MAIN(TstKalenderEditor)
#include "tst_kalendereditor.moc"
