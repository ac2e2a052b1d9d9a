#pragma once

#include "database/fehlschlag.h"
#include "database/wettbewerbinfo.h"
#include "media/mediaobject.h"

#include <QString>
#include <QWidget>

class Database;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableWidget;
class ReiteransichtOhneRad;

// The operator's competition tab. It works on the competition chosen in its
// chooser and shows its points table, with its teams and tasks in a strip
// below that opens while the competition is prepared, plus a second tab with
// the scoreboard's look and the point sounds. It keeps
// no competition data between reloads: every reload reads the database. It
// never drives the output itself: it emits requests and change signals, and
// the control window draws the scoreboard.
//
// The operations are spread over files by responsibility: frame, requests
// and reloading (wettbewerbnavigatorview.cpp), teams and tasks
// (wettbewerbnavigator_teams.cpp), points (wettbewerbnavigator_punkte.cpp),
// the library chooser (wettbewerbnavigator_auswahl.cpp), look and sounds
// (wettbewerbnavigator_einstellungen.cpp) and the management of competitions
// (wettbewerbnavigator_verwaltung.cpp).
class WettbewerbNavigatorView : public QWidget
{
    Q_OBJECT

public:
    explicit WettbewerbNavigatorView(Database* datenbank, QWidget* parent = nullptr);

    // Requests of the control window's common buttons; the live and add
    // requests answer false when no competition is chosen.
    bool liveAnzeigen();
    void stopAnzeige();
    bool zurPlaylistHinzufuegen();

    // Selections; -1 for none.
    int aktiverWettbewerbId() const;
    int markierteTeamId() const;
    int markierteAufgabeId() const;

    // Reloads the six parts of the tab from the database, always in the same
    // order: teams, tasks, points, look, sounds, save button. The points
    // table keeps its scroll position and its current row, so that every
    // row stays under the pointer where it was.
    void allesNeuLaden();

    // The library object the operator picks among the objects of one kind,
    // or -1 (cancelled, or nothing to pick).
    int medienobjektAuswaehlen(Medientyp typ, const QString& titel);

signals:
    void wettbewerbLiveAnzeigenAngefordert(int wettbewerbId);
    void wettbewerbZurPlaylistHinzufuegenAngefordert(const MediaObject& obj);
    void wettbewerbStopAngefordert();
    // The stored data of the competition changed; a scoreboard of it on the
    // output is to be drawn again.
    void wettbewerbStandGeaendert(int wettbewerbId);
    // This many points became visible just now (may be negative).
    void wettbewerbPunkteSichtbarGeworden(int wettbewerbId, int punkteDelta);
    // A line for the operator's status bar (where a file was saved).
    void meldung(const QString& text);

public slots:
    // Chooses the competition that playback reached; an unknown id or the
    // one already chosen changes nothing.
    void aufWettbewerbSpringen(int wettbewerbId);
    // Fills the chooser anew and chooses `bevorzugteId` (negative: the one
    // chosen now; gone: the first one).
    void wettbewerbeNeuLaden(int bevorzugteId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onWettbewerbGewechselt(int index);
    void onWettbewerbNeu();
    void onWettbewerbUmbenennen();
    void onWettbewerbLoeschen();
    void onWettbewerbSpeichern();
    void onWettbewerbSpeichernUnter();
    void onWettbewerbOeffnen();
    void onTeamNeu();
    void onTeamBearbeiten();
    void onTeamLoeschen();
    void onTeamBonus();
    void onAufgabeNeu();
    void onAufgabeBearbeiten();
    void onAufgabeLoeschen();
    void onPunkteZelleGeklickt(int zeile, int spalte);
    void bonusAendern(int teamId, int richtung);
    void onFreigebenTeam();
    void onFreigebenAlle();
    void onEinstellungenSpeichern();
    void onSoundHinzufuegen();
    void onSoundEntfernen();

private:
    // Page builders, called once by the constructor.
    QWidget* teamsSeiteBauen();
    QWidget* aufgabenSeiteBauen();
    QWidget* punkteSeiteBauen();
    QWidget* einstellungenSeiteBauen();
    // Asks for a task's name and points and stores it (new without an id);
    // false when the operator cancels.
    bool aufgabeErfragen(WettbewerbAufgabeInfo& aufgabe, const QString& titel, const QString& punkteFrage);

    // The six reload steps.
    void teamsNeuLaden();
    void aufgabenNeuLaden();
    void punkteTabelleNeuLaden();
    void einstellungenNeuLaden();
    void soundsNeuLaden();
    void speichernKnopfAktualisieren();

    // The look fields of the look and sounds page: filled from the own or
    // the central look, and read back into a look.
    void darstellungsfelderLaden();
    WettbewerbDarstellung darstellungAusFeldern() const;
    // Holds a colour text in its button: as its text and as its background.
    void farbeZeigen(int feld, const QString& farbe);

    // Where the points table is scrolled to and which cell is current; a
    // reload of the same competition puts the table back there.
    struct PunkteAnsicht
    {
        int wettbewerbId = -1;
        int spalte = -1;
        int waagerecht = 0;
        int senkrecht = 0;
    };
    PunkteAnsicht punkteAnsichtMerken() const;
    void punkteAnsichtWiederherstellen(const PunkteAnsicht& ansicht);
    // Opens or closes the strip with the team and task lists below the
    // points table.
    void listenZeigen(bool zeigen);
    // Shares the working area's height between the points table and the
    // open strip; once the window has laid them out.
    void streifenEinteilen();
    void streifenEinteilenPlanen();

    // Remembers the file of a competition after it was saved to or opened
    // from it.
    void dateiPfadMerken(int wettbewerbId, const QString& pfad);

    // The chosen competition for adding a team or task; without one the
    // operator is told and -1 comes back.
    int wettbewerbZumAnlegen(QWidget* parent);
    // Names the marked team in the tool tip of "Jetzt zeigen (Team)".
    void freigebenTeamBenennen();
    // Sets the widths of the table's columns from the competition's texts,
    // the operator scale and the table's width.
    void punkteSpaltenEinpassen();
    // The width of a "+" or "−" button at the operator scale.
    int bonusKnopfBreite() const;

    // Stores a bonus change of `delta` for the team, visible at once or held
    // back by the switch "Sofort anzeigen", and reports it.
    void bonusAnwenden(int teamId, int delta);
    // Stores a release for one team (or all, -1) and reports it.
    void freigeben(int teamId);
    // A write of points that failed: the operator is told, with a full disk
    // named as such; the board keeps what was stored.
    void punkteNichtGespeichert(const QString& teamname, const Fehlschlag& fehler);

    Database* datenbank;
    QComboBox* wettbewerbAuswahl = nullptr;
    QPushButton* speichernKnopf = nullptr;
    ReiteransichtOhneRad* reiter = nullptr;
    QListWidget* teamsListe = nullptr;
    QListWidget* aufgabenListe = nullptr;
    QTableWidget* punkteTabelle = nullptr;
    // The competition whose teams the table shows now.
    int punkteTabelleWettbewerb = -1;
    // Set while the table is rebuilt: its current cell then changes by the
    // rebuild, not by the operator, and marks no team.
    bool punkteTabelleImAufbau = false;
    // The operator scale of the last rebuild, and the digits a score of the
    // competition has at most (every task's points summed, at least three).
    double punkteFaktor = 1.0;
    int punkteStellen = 3;
    QPushButton* freigebenTeamKnopf = nullptr;
    QSplitter* arbeitsflaeche = nullptr;
    QWidget* listenStreifen = nullptr;
    // The competition for which the strip was last opened or closed: it is
    // chosen anew only when another competition is chosen.
    int listenGewaehltFuer = -2;
    QPushButton* listenKnopf = nullptr;
    // The hint's lines in the strip, scrolled where the table needs the room.
    QScrollArea* hinweisFlaeche = nullptr;
    // The operator moved the handle since the strip opened: the strip keeps
    // that height.
    bool streifenGezogen = false;
    bool streifenEinteilenGeplant = false;
    QCheckBox* sofortAnzeigen = nullptr;
    QSpinBox* bonusSchritt = nullptr;
    QSpinBox* bedienSkalierung = nullptr;
    QLabel* punkteHinweis = nullptr;
    QLabel* punkteTitel = nullptr;

    // The look and sounds page. Picture ids and colours wait here until
    // "Einstellungen übernehmen" stores them.
    QLineEdit* nameFeld = nullptr;
    QLineEdit* untertitelFeld = nullptr;
    QLabel* kopfgrafikLabel = nullptr;
    QLabel* hintergrundbildLabel = nullptr;
    int kopfgrafikId = -1;
    int hintergrundbildId = -1;
    QSpinBox* hintergrundDeckkraft = nullptr;
    QComboBox* zeilenModus = nullptr;
    QSpinBox* zeilenProzent = nullptr;
    QCheckBox* eigeneDarstellung = nullptr;
    QLabel* darstellungHinweis = nullptr;
    // Title, subtitle and team names.
    QFontComboBox* schriftart[3] = {};
    QSpinBox* schriftgroesse[3] = {};
    // Title, subtitle, team names, page background, table background.
    QPushButton* farbKnopf[5] = {};
    QString farbe[5];
    QCheckBox* tabelleHgAktiv = nullptr;
    QSpinBox* tabelleHgDeckkraft = nullptr;
    QListWidget* soundsListe = nullptr;
};
