// Rows put back from the lost-and-found, as the operator does it from the
// tools menu: once the window closes, the row stands in the list of its tab
// without a restart.

#include "app/fundbuerofenster.h"
#include "database/database.h"
#include "database/fundbuero.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "songs/liederbuchnavigatorview.h"
#include "support/sqlsonde.h"

#include "steuerzentraletestmittel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace Steuerzentraletest;

namespace {

// Whether a list below `wurzel` shows `text` in one of its cells.
bool zeigt(const QWidget* wurzel, const QString& text)
{
    // The search goes through all levels below `wurzel` and reads the models, not the painted
    // cells, so a list on a tab that is not in front counts too. Only top-level rows are visited.
    for (const QAbstractItemView* v : wurzel->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        // A view without a model is passed over by the `m &&` in the loop condition.
        for (int r = 0; m && r < m->rowCount(); ++r) {
            for (int c = 0; c < m->columnCount(); ++c) {
                if (m->index(r, c).data().toString().contains(text))
                    return true;
            }
        }
    }
    return false;
}

// Asks the model directly, without a view, and looks only at the first column of its top-level
// rows.
bool modellZeigt(const QAbstractItemModel& m, const QString& text)
{
    for (int r = 0; r < m.rowCount(); ++r) {
        if (m.index(r, 0).data().toString().contains(text))
            return true;
    }
    return false;
}

} // namespace

// Each row moves one record into the lost-and-found, has the dialog handler put it back, and
// compares what the lists show before and after in the same window.
class TstFundbueroanbindung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_fundbueroanbindung"));
    }

    void zurueckgelegtInSeinerListe_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<QString>("liste"); // where the operator looks for it
        QTest::addColumn<QString>("text");
        // The ids must match the records inserted by the test. Playlist entry 2 has no title of
        // its own there; it points to medium 8, so its text is "Krippenspiel". That medium stays
        // in the library, which is why each row names the one list to search.
        QTest::newRow("Lied") << "lied" << qint64(5) << "Lieder" << "Großer Gott, wir loben dich";
        QTest::newRow("Bild") << "medienobjekt" << qint64(8) << "Bibliothek" << "Krippenspiel";
        QTest::newRow("Playlist-Eintrag") << "playlist_eintrag" << qint64(2) << "Playlist" << "Krippenspiel";
    }

    void zurueckgelegtInSeinerListe()
    {
        QFETCH(QString, tabelle);
        QFETCH(qint64, zeile);
        QFETCH(QString, liste);
        QFETCH(QString, text);
        Laufzeug z;
        QVERIFY(z.t.offen());
        {
            SqlSonde s(z.t.db().pfad());
            // Records that others refer to go in first: the songbook before its songs, media and
            // playlist before the entries.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gemeindelieder')")));
            QVERIFY(s.ausfuehren(QStringLiteral(
                    "INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) VALUES "
                    "(4, 1, 4, 'Lobe den Herren', 1), (5, 1, 5, 'Großer Gott, wir loben dich', 2)")));
            QVERIFY(s.ausfuehren(QStringLiteral(
                    "INSERT INTO medienobjekt (id, dateipfad, medientyp, titel) VALUES "
                    "(7, '/home/gemeinde/Bilder/ostern.jpg', 'standbild', 'Ostermorgen'), "
                    "(8, '/home/gemeinde/Bilder/krippe.jpg', 'standbild', 'Krippenspiel')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist (id, name) VALUES (1, 'Heiligabend')")));
            QVERIFY(s.ausfuehren(QStringLiteral(
                    "INSERT INTO playlist_eintrag (id, playlist_id, medienobjekt_id, position) VALUES "
                    "(1, 1, 7, 0), (2, 1, 8, 1)")));
            QString fehler;
            QVERIFY2(Fundbuero::anlegen(s.verbindung(), &fehler), qPrintable(fehler));
            // Exactly one record is moved, and the handler below relies on that when it expects a
            // single table row.
            QVERIFY2(Fundbuero::verlegen(s.verbindung(), tabelle, {zeile}, Fundbuero::grundUngewiss, &fehler),
                     qPrintable(fehler));
        }
        // The records were written past the model, which was created earlier with `z`, so it has
        // to read them again.
        z.modell.neuLaden();

        DialogWaechter waechter;
        bool zurueckgelegt = false;
        // Runs while trigger() below is still busy with the open dialog, so its result comes back
        // through the captured flag.
        waechter.sonstigerDialog = [&zurueckgelegt](QWidget* dialog) {
            auto* fenster = qobject_cast<Fundbuerofenster*>(dialog);
            if (!fenster) {
                dialog->close();
                return;
            }
            auto* tabelleDerZeilen = fenster->findChild<QTableWidget*>(QStringLiteral("fundbuerotabelle"));
            if (tabelleDerZeilen && tabelleDerZeilen->rowCount() == 1) {
                tabelleDerZeilen->setCurrentCell(0, 0);
                for (QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
                    // The ampersand that marks the keyboard shortcut is taken out of a copy of the
                    // caption; the button keeps its own text.
                    if (knopf->text().remove(QLatin1Char('&')) == QStringLiteral("In seine Liste zurücklegen"))
                        knopf->click();
                }
                // The emptied table is the proof that the click had an effect; finding the button
                // alone would not set the flag.
                zurueckgelegt = tabelleDerZeilen->rowCount() == 0;
            }
            // Closes the window even if nothing was put back, so the test goes on and fails at the
            // check of the flag.
            fenster->reject();
        };
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        auto* lieder = fenster.findChild<LiederbuchNavigatorView*>();
        auto* playlist = fenster.findChild<PlaylistEditorView*>();
        QVERIFY(lieder && playlist);
        // Makes playlist 1 the active one before the comparison; the last check expects it to be
        // active still.
        playlist->playlistsNeuLaden(1);
        const auto sichtbar = [&] {
            if (liste == QLatin1String("Lieder"))
                return zeigt(lieder, text);
            if (liste == QLatin1String("Bibliothek"))
                return modellZeigt(z.modell, text);
            return zeigt(playlist, text);
        };
        // Without this check a record that had never left its list would pass the test at the end.
        QVERIFY(!sichtbar());

        QAction* oeffnen = fenster.findChild<QAction*>(QStringLiteral("fundbueroOeffnen"));
        QVERIFY(oeffnen);
        oeffnen->trigger();
        QVERIFY(zurueckgelegt);
        QVERIFY(sichtbar());
        // The rest of what the tabs show stays.
        QVERIFY(zeigt(lieder, QStringLiteral("Lobe den Herren")));
        // Songs and library are checked for their untouched neighbours, so a list that showed only
        // the returned record would fail.
        QVERIFY(modellZeigt(z.modell, QStringLiteral("Ostermorgen")));
        QCOMPARE(playlist->aktivePlaylistId(), 1);
    }
};

QTEST_MAIN(TstFundbueroanbindung)
#include "tst_fundbueroanbindung.moc"
