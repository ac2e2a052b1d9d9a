/*
 * Checks the dialog that edits the keywords and content groups of one media object: what it shows
 * on opening, what its getters return, how it is laid out, and what OK does when the disk is full.
 * Each test creates objects in its own test database, opens the dialog with an object id and
 * title, and reaches the input widgets by their object names. The getters only read the current
 * input; the database changes when OK succeeds. The layout tests show the dialog first, because
 * sizes are settled only then.
 */
#include "media/medienzuordnungdialog.h"
#include "shell/skin.h"
#include "app/speicherplatz.h"
#include "support/dialogantworten.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextDocument>

namespace {

// Stores an image entry and returns its new id. Each object gets the same path, and the helper
// creates no file for it.
int objektAnlegen(TestDatenbank& t, const QString& titel, const QStringList& tags, const QStringList& gruppen)
{
    MediaObject o;
    o.titel = titel;
    o.medientyp = Medientyp::Standbild;
    o.dateipfad = QStringLiteral("/medien/bild.png");
    o.tags = tags;
    o.inhaltsgruppen = gruppen;
    return t->medienobjektEinfuegen(o);
}

// Looks the field up by object name. findChild() gives a null pointer when no widget has that
// name, and the callers use the result directly, so a rename in the dialog has to be repeated
// here.
QLineEdit* feld(MedienZuordnungDialog& d)
{
    return d.findChild<QLineEdit*>(QStringLiteral("schlagwortFeld"));
}

QListWidget* gruppen(MedienZuordnungDialog& d)
{
    return d.findChild<QListWidget*>(QStringLiteral("gruppenListe"));
}

// Collects the checked entries from top to bottom, so the result has the order of the list and not
// the order of checking.
QStringList gepruefteGruppen(MedienZuordnungDialog& d)
{
    QStringList namen;
    for (int i = 0; i < gruppen(d)->count(); ++i) {
        if (gruppen(d)->item(i)->checkState() == Qt::Checked)
            namen << gruppen(d)->item(i)->text();
    }
    return namen;
}

} // namespace

class TstSchlagwortDialog : public QObject
{
    Q_OBJECT

private slots:
    // The rules match those of schlagwoerterZerlegen(), but here the text passes through the input
    // field and the dialog's getter.
    void schlagwoerterLesen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("trimmed, case duplicates and empty parts dropped")
            << QStringLiteral("Chor, chor , , Jugend") << QStringList{QStringLiteral("Chor"), QStringLiteral("Jugend")};
        QTest::newRow("empty field") << QString() << QStringList{};
        QTest::newRow("commas only") << QStringLiteral(" , ,") << QStringList{};
        QTest::newRow("order kept") << QStringLiteral("b,a") << QStringList{QStringLiteral("b"), QStringLiteral("a")};
    }

    void schlagwoerterLesen()
    {
        QFETCH(QString, eingabe);
        QFETCH(QStringList, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = objektAnlegen(t, QStringLiteral("Bild"), {}, {});
        MedienZuordnungDialog d(&t.db(), id, QStringLiteral("Bild"), nullptr);
        // The dialog need not be shown for this: the getter reads the field's current text.
        feld(d)->setText(eingabe);
        QCOMPARE(d.schlagwoerter(), erwartet);
    }

    // The object's keywords and groups are shown; the hint and completer
    // list every keyword of the catalogue, not only this object's.
    void vorbelegung()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = objektAnlegen(t, QStringLiteral("Bild"), {QStringLiteral("Weihnachten"), QStringLiteral("Chor")},
                                     {QStringLiteral("Notfall"), QStringLiteral("Standard")});
        objektAnlegen(t, QStringLiteral("Anderes"), {QStringLiteral("Advent")}, {});
        MedienZuordnungDialog d(&t.db(), id, QStringLiteral("Bild"), nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Schlagwörter und Gruppen"));
        QCOMPARE(feld(d)->text(), QStringLiteral("Weihnachten, Chor"));
        QCOMPARE(feld(d)->placeholderText(), QStringLiteral("z. B. Weihnachten, Jugendfreizeit, Chor"));
        // The field keeps the object's own order, Weihnachten before Chor, while the hint lists
        // the catalogue alphabetically and includes Advent from the other object.
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("schlagwortHinweis"))->text(),
                 QStringLiteral("Bereits vergeben: Advent, Chor, Weihnachten"));
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("schlagwortHinweis"))->property("hinweis").toBool());
        QCompleter* c = feld(d)->completer();
        QVERIFY(c);
        QCOMPARE(c->caseSensitivity(), Qt::CaseInsensitive);
        // Three distinct keywords exist across both objects, so the completer offers three rows.
        QCOMPARE(c->model()->rowCount(), 3);

        QStringList alle;
        for (int i = 0; i < gruppen(d)->count(); ++i)
            alle << gruppen(d)->item(i)->text();
        // The list must match the database's groups in content and order, which the order of
        // inhaltsgruppen() builds on.
        QCOMPARE(alle, t->alleInhaltsgruppen());
        QCOMPARE(gepruefteGruppen(d).size(), 2);
        QVERIFY(gepruefteGruppen(d).contains(QStringLiteral("Notfall")));
        QCOMPARE(d.inhaltsgruppen(), gepruefteGruppen(d));
        // The extra parentheses keep the comma inside the braces from being read as a separator of
        // macro arguments.
        QCOMPARE(d.schlagwoerter(), (QStringList{QStringLiteral("Weihnachten"), QStringLiteral("Chor")}));
    }

    // Unchecking "Notfall" is the way to remove the emergency mark here;
    // only listed groups can be chosen, in list order.
    void gruppenWaehlen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = objektAnlegen(t, QStringLiteral("Bild"), {}, {});
        // The emergency mark is set through its own database call and not through the group list,
        // yet it must appear as the checked group "Notfall".
        QVERIFY(t->medienobjektAlsNotfallMarkieren(id, true));
        MedienZuordnungDialog d(&t.db(), id, QStringLiteral("Bild"), nullptr);
        QCOMPARE(gepruefteGruppen(d), QStringList{QStringLiteral("Notfall")});
        for (int i = 0; i < gruppen(d)->count(); ++i) {
            QListWidgetItem* e = gruppen(d)->item(i);
            QVERIFY(e->flags() & Qt::ItemIsUserCheckable);
            QVERIFY(!(e->flags() & Qt::ItemIsEditable));
            // Turns the state around: Notfall was the only checked group and becomes the only
            // unchecked one.
            e->setCheckState(e->text() == QStringLiteral("Notfall") ? Qt::Unchecked : Qt::Checked);
        }
        // The expected list is taken from the database, so it stays right when the set of groups
        // changes.
        QStringList erwartet = t->alleInhaltsgruppen();
        erwartet.removeAll(QStringLiteral("Notfall"));
        QCOMPARE(d.inhaltsgruppen(), erwartet);
        // The dialog itself writes nothing.
        QVERIFY(t->medienobjektIstNotfall(id));
    }

    // Without any keyword in the catalogue, and for a missing object.
    void leererKatalog()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // No object with this id exists and the database has no keywords, so the dialog has to
        // open with an empty field and without a completer.
        MedienZuordnungDialog d(&t.db(), 4711, QStringLiteral("Fehlt"), nullptr);
        QVERIFY(!feld(d)->completer());
        QVERIFY(feld(d)->text().isEmpty());
        // Only the beginning of the hint is compared; whatever text follows it is left open.
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("schlagwortHinweis"))
                        ->text()
                        .startsWith(QStringLiteral("Noch keine Schlagwörter vergeben.")));
        QVERIFY(gepruefteGruppen(d).isEmpty());
        // The groups do not depend on the object: a new database already offers five of them.
        QCOMPARE(gruppen(d)->count(), 5);
    }

    // The title is shown as written after "Für:", markup included, and the
    // dialog opens 520 pixels wide with every group and hint line visible.
    void titelUndGroesse_data()
    {
        // The titles hold a real tag, a lone angle bracket and a ready-made entity, each of which
        // would change or vanish if it reached a rich text label unescaped. The long title forces
        // a line break.
        QTest::addColumn<QString>("titel");
        QTest::newRow("angle bracket") << QStringLiteral("A <b>fett</b> < B");
        QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry &amp;");
        QTest::newRow("long title")
            << QStringLiteral("Ein sehr langer Titel, der ganz sicher nicht in eine einzige Zeile des Dialogs passt, "
                              "weil er immer weiter und weiter geht");
    }

    void titelUndGroesse()
    {
        QFETCH(QString, titel);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = objektAnlegen(t, titel, {}, {});
        MedienZuordnungDialog d(&t.db(), id, titel, nullptr);
        d.show();
        // Height and wrapping are final only once the window has been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.width(), 520);

        auto* fuer = d.findChild<QLabel*>(QStringLiteral("fuerLabel"));
        QCOMPARE(fuer->textFormat(), Qt::RichText);
        QTextDocument dokument;
        // Reads the label's HTML back into plain text. For "Tom & Jerry &amp;" to come back
        // unchanged, the label has to hold "Tom &amp; Jerry &amp;amp;".
        dokument.setHtml(fuer->text());
        QCOMPARE(dokument.toPlainText(), QStringLiteral("Für: ") + titel);

        QListWidget* liste = gruppen(d);
        // With the scroll bar switched off, a row below the visible area would have no bar to
        // reach it by, so the last row has to end inside the viewport.
        QCOMPARE(liste->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // bottom() is the last pixel row that still belongs to the rectangle, hence "less than"
        // the height: in a viewport 100 pixels high the largest allowed value is 99.
        QVERIFY(liste->visualItemRect(liste->item(liste->count() - 1)).bottom() < liste->viewport()->height());
        for (QLabel* label : d.findChildren<QLabel*>()) {
            if (!label->wordWrap())
                continue;
            // A wrapped label needs more height the narrower it is. If it gets less than
            // heightForWidth() asks for, its last line is cut off.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            QVERIFY(label->geometry().bottom() < d.height());
        }
    }

    // Under every skin (whose check marks are larger than the plain ones)
    // each content group's row is tall enough for its check mark and shows
    // whole.
    void gruppenUnterJedemSkin_data()
    {
        // The rows come from the skin manager itself, so a new skin is tested without a change
        // here.
        QTest::addColumn<QString>("skin");
        for (const QString& id : SkinManager::verfuegbareIds())
            QTest::newRow(qPrintable(id)) << id;
    }

    void gruppenUnterJedemSkin()
    {
        QFETCH(QString, skin);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = objektAnlegen(t, QStringLiteral("Bild"), {}, {});
        // Carries the style sheet, which the dialog inherits as its child. It is declared before
        // the dialog so that it is destroyed after it; the other way round the parent would delete
        // a dialog that lives on the stack.
        QWidget eltern;
        QString fehler;
        const QString css = SkinManager::stylesheet(SkinManager::laden(skin), SkinManager::symbolOrdner(), &fehler);
        // An empty style sheet would leave the plain look in place and test nothing of the skin,
        // so it counts as a failure and shows the reported error.
        QVERIFY2(!css.isEmpty(), qPrintable(fehler));
        eltern.setStyleSheet(css);
        MedienZuordnungDialog d(&t.db(), id, QStringLiteral("Bild"), &eltern);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        QListWidget* liste = gruppen(d);
        QVERIFY(liste->count() > 1);
        // Asks the list's own style and passes the list along, so that the size of the check mark
        // set by the style sheet is taken into account.
        const int haken = liste->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, liste);
        for (int i = 0; i < liste->count(); ++i) {
            const QRect r = liste->visualItemRect(liste->item(i));
            // With a check mark of 20 pixels a row of 18 fails the first condition; a tall enough
            // row still fails the second when it runs out of the viewport.
            QVERIFY2(r.height() >= haken && r.bottom() < liste->viewport()->height(),
                     qPrintable(QStringLiteral("%1: %2 px hoch (Haken %3 px), unten %4 von %5")
                                        .arg(liste->item(i)->text())
                                        .arg(r.height())
                                        .arg(haken)
                                        .arg(r.bottom())
                                        .arg(liste->viewport()->height())));
        }
    }

    // OK on a full disk stores nothing, names the full disk and its folder,
    // and keeps the dialog open with the entries; with room again the same
    // OK stores keywords and groups together.
    void vollerDatentraeger_data()
    {
        // The object starts with keyword Alt and group Standard. The rows cover a keyword new to
        // the catalogue, one that another object already uses, a change of the group alone, and
        // the removal of everything.
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("gruppenWahl");
        QTest::newRow("neues Schlagwort") << QStringLiteral("Erntedank") << QStringList{QStringLiteral("Standard")};
        QTest::newRow("vorhandenes Schlagwort") << QStringLiteral("Chor") << QStringList{QStringLiteral("Standard")};
        QTest::newRow("nur eine Gruppe") << QStringLiteral("Alt") << QStringList{QStringLiteral("Notfall")};
        QTest::newRow("alles geleert") << QString() << QStringList{};
    }

    void vollerDatentraeger()
    {
        QFETCH(QString, eingabe);
        QFETCH(QStringList, gruppenWahl);
        // The order of these locals matters: they are destroyed in reverse, so the database goes
        // before the disk object and the temporary folder last.
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        TestDatenbank t(platte.ordner());
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        // Both objects have to be stored before the disk is filled, because creating them needs
        // room.
        const int id = objektAnlegen(t, QStringLiteral("Bild"), {QStringLiteral("Alt")}, {QStringLiteral("Standard")});
        objektAnlegen(t, QStringLiteral("Anderes"), {QStringLiteral("Chor")}, {});
        // Remembers the whole catalogue, so that a keyword left behind by the failed attempt can
        // be noticed later.
        const QStringList tagsVorher = t->alleTags();
        QVERIFY(platte.fuellen());

        // Opening the dialog and entering values happen with the disk already full, so neither may
        // depend on a write.
        MedienZuordnungDialog dialog(&t.db(), id, QStringLiteral("Bild"), nullptr);
        dialog.show();
        feld(dialog)->setText(eingabe);
        for (int i = 0; i < gruppen(dialog)->count(); ++i) {
            QListWidgetItem* zeile = gruppen(dialog)->item(i);
            zeile->setCheckState(gruppenWahl.contains(zeile->text()) ? Qt::Checked : Qt::Unchecked);
        }
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        {
            // The two recorders live only in this block, so they see the failed click and not the
            // successful one further down.
            DialogAntworten antworten;
            Schreibkanalzeuge kanal(t.db());
            ok->click();
            // The failure must not open a message box of its own; the list of recorded titles
            // stays empty and the report arrives through the channel checked next.
            QCOMPARE(antworten.titel(), QStringList());
            QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
            // The message names what was not saved and then adds the text that
            // Speicherplatz::meldung() gives for the same folder, so both places stay in step.
            QCOMPARE(kanal.erste.first().at(0).toString(),
                     QStringLiteral("Nicht gespeichert: Schlagwörter und Gruppen\n\n")
                             + Speicherplatz::meldung(platte.ordner()));
        }
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(feld(dialog)->text(), eingabe);
        // Reads the object from the database again: neither keywords nor groups may have changed,
        // not even one of the two.
        const MediaObject unveraendert = t->medienobjektLaden(id);
        QCOMPARE(unveraendert.tags, QStringList{QStringLiteral("Alt")});
        QCOMPARE(unveraendert.inhaltsgruppen, QStringList{QStringLiteral("Standard")});
        // In the row with "Erntedank" the new word must not stay in the catalogue although the
        // object itself was left unchanged.
        QCOMPARE(t->alleTags(), tagsVorher);

        platte.leeren();
        // The second click uses the input still standing in the dialog; nothing is entered again.
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const MediaObject gespeichert = t->medienobjektLaden(id);
        // The expectation comes from the same splitting function, so the empty input of the last
        // row stands for an empty list of keywords.
        QCOMPARE(gespeichert.tags, schlagwoerterZerlegen(eingabe));
        // Each row selects at most one group, so the order in which groups are stored plays no
        // part here.
        QCOMPARE(gespeichert.inhaltsgruppen, gruppenWahl);
    }
};

// Unlike a test without widgets, this one needs a full QApplication, because it creates and shows
// dialogs.
QTEST_MAIN(TstSchlagwortDialog)
#include "tst_schlagwortdialog.moc"
