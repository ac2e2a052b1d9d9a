#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class Database;
class DisplayManager;
class QComboBox;
class QFrame;
class QPushButton;
class QScreen;

// The go-live switch of the control window: the buttons "LUVO" and "UNLUVO"
// with the choice of the target screen. It stands in for the playback
// control panel until the playback engine exists, and offers the control
// window the same operations and signals as that panel's screen part, so
// that the panel can take its place without other changes.
//
// The switch never moves the output window itself; it asks the control
// window through its two signals.
class Ausgangsschalter : public QWidget
{
    Q_OBJECT

public:
    // A null display manager gives an empty screen box.
    Ausgangsschalter(Database* datenbank, DisplayManager* displayManager, QWidget* parent = nullptr);

    // The screen of the current item of the target-screen box; null without one.
    QScreen* aktuellAusgewaehlterBildschirm() const;
    // Makes current the first item whose screen has exactly this name; false
    // for an empty name or when none matches (the choice then stays).
    bool bildschirmPerNameAuswaehlen(const QString& name);
    // Other indexes than those of the items are ignored.
    void bildschirmAuswahlIndexSetzen(int index);
    // The item texts of the target-screen box, "%1 (%2x%3)" each, in order.
    QStringList verfuegbareBildschirmnamen() const;

    // Whether the output window is shown; the two buttons follow it.
    void ausgangZustandSetzen(bool an);
    bool ausgangIstAn() const;

signals:
    void luvoAngefordert(QScreen* bildschirm);
    void unluvoAngefordert();

private slots:
    void onLuvoGeklickt();
    void onUnluvoGeklickt();
    void onBildschirmeAktualisieren();

private:
    static void neuPolieren(QWidget* widget);

    Database* datenbank;
    DisplayManager* displayManager;
    QComboBox* bildschirmAuswahl = nullptr;
    QPushButton* luvoButton = nullptr;
    QPushButton* unluvoButton = nullptr;
    QFrame* ausgangSchalterRahmen = nullptr;
    // The screens listed in the box, in its order, to tell a change of the
    // screens from a mere change of a screen's resolution. Weak, so that a
    // screen that went never counts as listed.
    QList<QPointer<QScreen>> gelisteteBildschirme;
};
