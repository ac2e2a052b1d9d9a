#pragma once

// Answers the modal dialogs and popup menus that one test step opens, in the
// order they come up, and records what each of them showed. A dialog without
// a prepared answer is closed the cautious way (Cancel, No, Escape), so a
// forgotten box can never hang a test.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

class DialogAntworten : public QObject
{
public:
    using Antwort = std::function<void(QWidget*)>;

    // What one dialog or menu showed.
    struct Gesehen
    {
        QString titel;
        QString text;              // message, input label, informative text or file filters
        QStringList eintraege;     // buttons of a message box, actions of a menu, proposed files
        QList<bool> angehakt;      // per menu action: checked
        QString details;           // a message box's text behind "Details"
        QSize groesse;             // as shown
    };

    DialogAntworten()
    {
        connect(&takt, &QTimer::timeout, this, &DialogAntworten::pruefen);
        takt.start(5);
    }

    void dann(Antwort antwort) { antworten.append(std::move(antwort)); }
    int unbenutzt() const { return static_cast<int>(antworten.size()); }

    QList<Gesehen> gesehen;
    QStringList titel() const
    {
        QStringList t;
        for (const Gesehen& g : gesehen)
            t << g.titel;
        return t;
    }

    // --- Prepared answers ----------------------------------------------------

    static Antwort knopf(const QString& text)
    {
        return [text](QWidget* w) {
            // A box of its own (the start's boxes that scroll) names its
            // text as the property "meldung".
            if (!qobject_cast<QMessageBox*>(w) && w->property("meldung").isValid()) {
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                    if (b->text() == text) {
                        b->click();
                        return;
                    }
                }
                schliessen(w);
                QFAIL(qPrintable(QStringLiteral("kein Knopf ") + text));
            }
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY2(box, "keine Meldung");
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == text) {
                    b->click();
                    return;
                }
            }
            box->reject();
            QFAIL(qPrintable(QStringLiteral("kein Knopf ") + text));
        };
    }
    static Antwort standardKnopf(QMessageBox::StandardButton welcher)
    {
        return [welcher](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY2(box && box->button(welcher), "kein solcher Knopf");
            box->button(welcher)->click();
        };
    }
    static Antwort text(const QString& eingabe)
    {
        return [eingabe](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY2(dialog, "keine Eingabe");
            dialog->setTextValue(eingabe);
            dialog->accept();
        };
    }
    static Antwort zahl(double wert)
    {
        return [wert](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY2(dialog, "keine Eingabe");
            dialog->setDoubleValue(wert);
            dialog->accept();
        };
    }
    static Antwort datei(const QString& pfad)
    {
        return [pfad](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY2(dialog, "kein Dateidialog");
            dialog->selectFile(pfad);
            // accept() is protected in QFileDialog; the public slot of the base does the same.
            QMetaObject::invokeMethod(dialog, "accept");
        };
    }
    static Antwort annehmen()
    {
        return [](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            QVERIFY2(dialog, "kein Dialog");
            dialog->accept();
        };
    }
    static Antwort abbrechen()
    {
        return [](QWidget* w) { schliessen(w); };
    }
    // Chooses a menu entry the way a keyboard user does, so that the menu's
    // exec() returns it.
    static Antwort menue(const QString& eintrag)
    {
        return [eintrag](QWidget* w) {
            auto* m = qobject_cast<QMenu*>(w);
            QVERIFY2(m, "kein Menue");
            for (QAction* a : m->actions()) {
                if (a->text() == eintrag) {
                    m->setActiveAction(a);
                    QTest::keyClick(m, a->menu() ? Qt::Key_Right : Qt::Key_Return);
                    return;
                }
            }
            m->close();
            QFAIL(qPrintable(QStringLiteral("kein Menueeintrag ") + eintrag));
        };
    }

private:
    static void schliessen(QWidget* w)
    {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box->escapeButton())
                box->escapeButton()->click();
            else
                box->reject();
        } else if (qobject_cast<QMenu*>(w)) {
            // A submenu closes with every menu that opened it.
            while (QWidget* offen = QApplication::activePopupWidget())
                offen->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->reject();
        } else {
            w->close();
        }
    }

    void pruefen()
    {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        for (const QPointer<QWidget>& schon : std::as_const(bearbeitet)) {
            if (schon == w)
                return;
        }
        bearbeitet.append(w);

        Gesehen g;
        g.titel = w->windowTitle();
        g.groesse = w->size();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            g.details = box->detailedText();
            g.text = box->text();
            if (!box->informativeText().isEmpty())
                g.text += QLatin1Char('\n') + box->informativeText();
            for (QAbstractButton* b : box->buttons())
                g.eintraege << b->text();
        } else if (w->property("meldung").isValid()) {
            g.text = w->property("meldung").toString();
            const QString einzelheiten = w->property("einzelheiten").toString();
            if (!einzelheiten.isEmpty())
                g.text += QStringLiteral("\n\n") + einzelheiten;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (qobject_cast<QDialogButtonBox*>(b->parentWidget()))
                    g.eintraege << b->text();
            }
        } else if (auto* dateien = qobject_cast<QFileDialog*>(w)) {
            // The filter as one text, and the proposed file.
            g.text = dateien->nameFilters().join(QStringLiteral(";;"));
            g.eintraege = dateien->selectedFiles();
        } else if (auto* eingabe = qobject_cast<QInputDialog*>(w)) {
            g.text = eingabe->labelText();
        } else if (auto* m = qobject_cast<QMenu*>(w)) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator())
                    continue;
                g.eintraege << a->text();
                g.angehakt << a->isChecked();
            }
        }
        gesehen << g;

        if (antworten.isEmpty())
            schliessen(w);
        else
            antworten.takeFirst()(w);
    }

    QTimer takt;
    QList<Antwort> antworten;
    QList<QPointer<QWidget>> bearbeitet;
};
