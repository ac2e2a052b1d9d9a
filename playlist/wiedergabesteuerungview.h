#pragma once

#include "playlist/playbackcontroller.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class Database;
class DisplayManager;
class EinzeiligesSchild;
class FlexTextView;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScreen;
class QSlider;
class QTimer;
class SprungRegler;

// The operator's panel beside the playlist: the go-live switch ("LUVO",
// release "UNLUVO") with the choice of the target screen, a preview of the
// current entry, the transport buttons with the single-entry repeat, the
// progress of a running sound or video with a jump slider, the volume, the
// next entry, a clock and the operator's notes below it.
//
// The panel drives the playback engine directly and keeps no copy of the
// playlist: position, count, state and playlist id are read from the engine
// whenever needed. Everything that concerns the output window goes to the
// control window through signals.
class WiedergabeSteuerungView : public QWidget
{
    Q_OBJECT

public:
    WiedergabeSteuerungView(Database* datenbank, PlaybackController* controller, DisplayManager* displayManager,
                            QWidget* parent = nullptr);

    // The screen of the current item of the target-screen box; null without one.
    QScreen* aktuellAusgewaehlterBildschirm() const;
    // Makes current the first item whose screen has exactly this name; false
    // for an empty name or when none matches (the choice then stays).
    bool bildschirmPerNameAuswaehlen(const QString& name);
    void bildschirmAuswahlIndexSetzen(int index);
    // The item texts of the target-screen box, "%1 (%2x%3)" each, in order.
    QStringList verfuegbareBildschirmnamen() const;
    // The screen of the box's item at `index`; null outside the box.
    QScreen* bildschirmAnStelle(int index) const;

    // Whether the output window is shown; the go-live buttons follow it.
    void ausgangZustandSetzen(bool an);
    bool ausgangIstAn() const;

    // Shows a volume set elsewhere without passing it on.
    void lautstaerkeAnzeigeSetzen(int prozent);
    int lautstaerkeAnzeige() const;

    // Applies the clock setting (shown or hidden).
    void uhrSichtbarkeitAktualisieren();

    // Asks the output for what the projector shows, fitted into a frame
    // of the given size; the picture comes later through
    // ausgabeBildEingetroffen. The request answers false, and no picture
    // comes, while the output is off. With it the preview follows the
    // projector whatever put the picture there; without it (or while the
    // output is off) the preview shows the current entry's thumbnail.
    void ausgabeBildQuelleSetzen(std::function<bool(const QSize&)> anfrage);
    // The name of what a tab shows live on the projector (the scoreboard);
    // empty when the projector shows nothing of the kind. While no playlist
    // entry is current the panel names that instead of "nothing active".
    void ausgabeNameQuelleSetzen(std::function<QString()> quelle);

    // The notes panel below the clock; the control window connects it to
    // the playlist tab.
    FlexTextView* flexTextView() const { return flexText; }

signals:
    void springenAngefordert(qint64 positionMs);
    void einzelWiederholungGewuenscht(bool an);
    void luvoAngefordert(QScreen* bildschirm);
    void unluvoAngefordert();
    // The operator chose a screen in the target-screen box (not a choice
    // made by the program).
    void bildschirmVomBedienerGewaehlt(QScreen* bildschirm);
    // Declared for recording messages; never emitted in this version.
    void aufnahmeMeldung(const QString& text);

public slots:
    // The output's picture changed: the preview is drawn again once the
    // events of the change are through (several reports draw once).
    void ausgabeBildAktualisieren();
    // The output's picture asked for; null when the output shows nothing,
    // and the entry's own picture stands in.
    void ausgabeBildEingetroffen(const QImage& bild);
    // What the projector shows may have changed: the current name is asked
    // for again once the events of the change are through.
    void ausgabeNameAktualisieren();
    // The operator marked another entry in the playlist tab: while nothing
    // of the list runs, "Als Nächstes" names the entry play starts.
    void markierungGeaendert();

protected:
    // The preview is drawn only while the operator can see it: hidden, or
    // with its window minimised (which hides the window's widgets), it
    // waits, and is drawn once when it shows again.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onPlayPauseGeklickt();
    void onStopGeklickt();
    void onWeiterGeklickt();
    void onZurueckGeklickt();
    void onLautstaerkeGeaendert(int wert);
    void onZustandGeaendert(PlaybackController::Zustand zustand);
    void onAktuellerEintragGeaendert(int position);
    void onEintraegeGeaendert();
    void onLuvoGeklickt();
    void onUnluvoGeklickt();
    void onBildschirmeAktualisieren();
    void onWiedergabeFortschrittGeaendert(qint64 positionMs, qint64 dauerMs, bool relevant);
    void onUhrzeitAktualisieren();

private:
    void knopfZustaendeAnwenden();
    void wiedergabeHerkunftAnzeigen(bool fremd);
    void vorschauAktualisieren();
    void aktuellenNamenZeigen();
    // Runs `arbeit` once after the events now queued are through; further
    // calls before then are folded into that one run.
    void einmalNachher(bool& vorgemerkt, void (WiedergabeSteuerungView::*arbeit)());
    void vorschauBildZeichnen();
    // The preview without the output's picture: the current document page
    // or the entry's thumbnail.
    void eintragsbildZeigen();
    void vorschauBildSetzen(QPixmap bild);
    bool vorschauSichtbar() const;
    void ausgabeBildTaktAnpassen();
    void wiederholungKnopfAktualisieren(bool an);
    static void neuPolieren(QWidget* widget);
    static QString zeitText(qint64 ms);

    Database* datenbank;
    PlaybackController* controller;
    DisplayManager* displayManager;
    QComboBox* bildschirmAuswahl = nullptr;
    QPushButton* luvoButton = nullptr;
    QPushButton* unluvoButton = nullptr;
    QFrame* ausgangSchalterRahmen = nullptr;
    QPushButton* playPauseButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* zurueckButton = nullptr;
    QPushButton* weiterButton = nullptr;
    QPushButton* wiederholungButton = nullptr;
    QSlider* lautstaerkeRegler = nullptr;
    QLabel* ueberschriftLabel = nullptr;
    QLabel* hinweisLabel = nullptr;
    bool fremdeWiedergabe = false;
    QLabel* lautstaerkeLabel = nullptr;
    SprungRegler* fortschrittRegler = nullptr;
    bool reglerGedrueckt = false;
    QLabel* laufzeitLabel = nullptr;
    QLabel* restzeitLabel = nullptr;
    QLabel* vorschauBild = nullptr;
    EinzeiligesSchild* aktuellLabel = nullptr;
    QLabel* naechstesLabel = nullptr;
    QLabel* uhrLabel = nullptr;
    QTimer* uhrTimer = nullptr;
    std::function<bool(const QSize&)> ausgabeBildQuelle;
    bool ausgabeBildVorgemerkt = false;
    // Draws the projector's picture again now and then, for what changes
    // without a report (a running video, the scoreboard's rows).
    // Runs only while the preview can be seen.
    QTimer* ausgabeBildTimer = nullptr;
    // A drawing was due while the preview could not be seen.
    bool vorschauVeraltet = false;
    std::function<QString()> ausgabeNameQuelle;
    bool ausgabeNameVorgemerkt = false;
    FlexTextView* flexText = nullptr;
    // The screens listed in the box, in its order, to tell screens that came
    // or went from a mere change of resolution; weak, so that a screen that
    // went never counts as listed.
    QList<QPointer<QScreen>> gelisteteBildschirme;
};
