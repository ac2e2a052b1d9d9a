#pragma once

// Shared helpers of the control-window tests: the objects the entry function
// hands to the window, a keeper that answers every modal dialog so that no
// test can hang on one, and ways to reach the output window and the go-live
// switch the way an operator sees them.

#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "output/displaymanager.h"
#include "output/displaywindow.h"
#include "support/testdatenbank.h"
#include "shell/meldungstitel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Steuerzentraletest {

// What the entry function owns for the whole run, in a temporary folder.
class Laufzeug
{
public:
    Laufzeug()
        : importer(&t.db(), thumbnailOrdner())
        , modell(&t.db())
    {
    }
    // The catalogue in that folder (a disk of a test's own, say).
    explicit Laufzeug(const QString& ordner)
        : t(ordner)
        , importer(&t.db(), thumbnailOrdner())
        , modell(&t.db())
    {
    }

    QString thumbnailOrdner() const { return QDir(t.ordner()).filePath(QStringLiteral("thumbnails")); }

    QString betriebsprotokoll() const
    {
        QFile f(QDir(t.ordner()).filePath(QStringLiteral("betriebsprotokoll.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TestDatenbank t;
    MediaImporter importer;
    MediaLibraryModel modell;
    DisplayManager anzeigen;
};

// Answers every modal dialog that comes up: message boxes are confirmed,
// the screen question is answered by `bildschirmAntwort` (its list of
// entries in; the entry to choose, or an empty text for Cancel, out), and
// any other dialog is handed to `sonstigerDialog` or rejected.
class DialogWaechter : public QObject
{
public:
    DialogWaechter()
    {
        connect(&takt, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxen << qMakePair(box->windowTitle(), box->text());
                box->button(QMessageBox::Ok)->click();
            } else if (auto* frage = qobject_cast<QInputDialog*>(modal)) {
                fragen << qMakePair(frage->windowTitle(), frage->labelText());
                fragenBreiten << qMakePair(frage->width(), Meldungstitel::titelbreite(frage));
                eintraege = frage->comboBoxItems();
                vorauswahl = frage->textValue();
                const QString antwort = bildschirmAntwort ? bildschirmAntwort(eintraege) : QString();
                if (antwort.isEmpty()) {
                    frage->reject();
                } else {
                    frage->setTextValue(antwort);
                    frage->accept();
                }
            } else if (sonstigerDialog) {
                sonstigerDialog(modal);
            } else {
                modal->close();
            }
        });
        takt.start(10);
    }

    std::function<QString(const QStringList&)> bildschirmAntwort;
    std::function<void(QWidget*)> sonstigerDialog;
    QList<QPair<QString, QString>> boxen;
    QList<QPair<QString, QString>> fragen;
    // Each question's width and the width its whole title needs.
    QList<QPair<int, int>> fragenBreiten;
    QStringList eintraege;
    QString vorauswahl;

private:
    QTimer takt;
};

// The one output window; it has no parent, so it is found among the
// top-level widgets. The announcement previews' hidden windows never come on
// screen and are passed over.
inline DisplayWindow* ausgabefenster()
{
    const QWidgetList alle = QApplication::topLevelWidgets();
    for (QWidget* w : alle) {
        auto* fenster = qobject_cast<DisplayWindow*>(w);
        if (fenster && !fenster->testAttribute(Qt::WA_DontShowOnScreen))
            return fenster;
    }
    return nullptr;
}

// The target-screen box: the combo box whose items carry screens.
inline QComboBox* bildschirmBox(QWidget* steuerzentrale)
{
    const QList<QComboBox*> boxen = steuerzentrale->findChildren<QComboBox*>();
    for (QComboBox* box : boxen) {
        if (box->count() > 0 && box->itemData(0).value<QScreen*>())
            return box;
    }
    return nullptr;
}

// Chooses the screen of that name in the target-screen box.
inline void bildschirmWaehlen(QWidget* steuerzentrale, const QString& name)
{
    QComboBox* box = bildschirmBox(steuerzentrale);
    for (int i = 0; box && i < box->count(); ++i) {
        if (box->itemData(i).value<QScreen*>()->name() == name)
            box->setCurrentIndex(i);
    }
}

// A go-live button ("luvo" or "unluvo") of the switch frame.
inline QPushButton* schalter(QWidget* steuerzentrale, const QString& aktion)
{
    auto* rahmen = steuerzentrale->findChild<QFrame*>(QStringLiteral("ausgangSchalter"));
    if (!rahmen)
        return nullptr;
    const QList<QPushButton*> knoepfe = rahmen->findChildren<QPushButton*>();
    for (QPushButton* k : knoepfe) {
        if (k->property("aktion").toString() == aktion)
            return k;
    }
    return nullptr;
}

inline QScreen* bildschirm(const QString& name)
{
    const QList<QScreen*> alle = QGuiApplication::screens();
    for (QScreen* s : alle) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

} // namespace Steuerzentraletest
