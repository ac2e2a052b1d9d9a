#pragma once

#include "database/liedabschnittanzeige.h"
#include "database/liedabschnittinfo.h"
#include "media/mediaobject.h"
#include "songs/liedfolge.h"

#include <QList>
#include <QString>
#include <QWidget>

class Database;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The songbook tab: choose a songbook, narrow its songs by category, find
// songs by number, title or text, walk through a song's sections in play
// order and send the current one to the output, the playlist or the lower
// third. The tab never drives the output itself; it only sends requests that
// the control window routes.
//
// The current song is the song of the song table's current row, whichever
// of its cells is current.
class LiederbuchNavigatorView : public QWidget
{
    Q_OBJECT

public:
    // One history entry: the display exactly as it was sent.
    struct HistorieEintrag
    {
        LiedAbschnittAnzeige anzeige;
        int liederbuchId = -1;
        int liedId = -1;
        int abschnittIndex = 0;
    };

    LiederbuchNavigatorView(Database* datenbank, QWidget* parent = nullptr);

    // Refills the songbook chooser; keeps the songbook shown when it still
    // exists, else shows the first.
    void liederbuecherNeuLaden();
    // The current section, shown live and recorded in the history.
    // Like every tab's common actions, both answer false when nothing was
    // selected, so that nothing happened and nothing was said.
    bool liveAnzeigen();
    // Stores the current logical section as a song selection with its
    // media object and asks for it to be appended to the active playlist.
    bool zurPlaylistHinzufuegen();
    void stopAnzeige();
    // The text of the current section as it would be shown live; empty
    // without a current song or section.
    QString bauchbindeText() const;

    // The same as LiedFolge's operations of these names.
    static QString klassifiziereLabel(const QString& label);
    static QString leereZeilenEntfernen(const QString& text);
    static QList<LiedFolge::LogischerAbschnitt> logischeAbschnitteBauen(const QList<LiedAbschnittInfo>& abschnitte);
    static QList<int> wiedergabesequenzBauen(const QList<LiedFolge::LogischerAbschnitt>& abschnitte);

public slots:
    // The playback engine started showing a playlist entry of this song
    // selection: the tab follows it and selects its section, showing nothing
    // itself.
    void aufLiedauswahlSpringen(int liedauswahlId);

signals:
    void liedLiveAnzeigenAngefordert(const LiedAbschnittAnzeige& abschnitt);
    void liedStopAngefordert();
    void liedZurPlaylistHinzufuegenAngefordert(const MediaObject& obj);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onLiederbuchGewechselt(int index);
    void onKategorieFilterGeaendert(int index);
    void onKategorieEingetippt();
    void onSucheAusgefuehrt();
    void onVolltextsucheAusgefuehrt();
    void onSuchergebnisDoppelklick(QListWidgetItem* item);
    void onSucheZuruecksetzen();
    void onHistorieLeeren();
    void onLiedZelleGewechselt(int aktuelleZeile, int aktuelleSpalte, int vorherigeZeile, int vorherigeSpalte);
    void onAbschnittGeklickt(QListWidgetItem* item);
    void onLiedDoppelklick(QTableWidgetItem* item);
    void onAbschnittDoppelklick(QListWidgetItem* item);
    void onHistorieDoppelklick(QListWidgetItem* item);
    void onNeuesLiederbuchErstellen();
    void onLiederbuchLoeschen();
    void onNeuesLiedErstellen();
    void onLiedBearbeiten();
    void onLiedLoeschen();
    void onLiederbuchExportieren();
    void onLiederbuchSpracheWaehlen();

private:
    // --- Lists (liederbuchnavigatorview.cpp) ---------------------------------
    void oberflaecheAufbauen();
    void liederNeuLaden();
    void kategorieFilterNeuLaden();
    void liedlisteNachKategorieFiltern();
    void aktualisiereBearbeitenButtons();
    // Id of the current song, -1 without one.
    int aktuelleLiedId() const;
    // The first row whose number cell carries the song id, -1 when none does.
    int zeileVonLied(int liedId) const;
    // Selects the chooser item of the songbook with signals on; false when
    // there is none.
    bool liederbuchWaehlen(int liederbuchId);

    // --- Sections and display (liederbuchnavigatorview_abschnitte.cpp) ------
    void abschnitteNeuLaden();
    LiedAbschnittAnzeige aktuelleAnzeigeErmitteln() const;
    void naechstenAbschnittAnzeigen();
    void vorherigenAbschnittAnzeigen();
    // Makes the section row current without moving the position, and shows it.
    void positionAnzeigen();
    // Makes the logical section current with the list's signals blocked and
    // puts the position at its first place in the play sequence.
    void abschnittWaehlen(int logischerIndex);
    void historieAufnehmen(const LiedAbschnittAnzeige& anzeige);

    // --- Search and jumps (liederbuchnavigatorview_suche.cpp) ---------------
    void liedUndAbschnittSpringen(int liederbuchId, int liedId, int abschnittIndex);
    void suchbereichZeigen(bool sichtbar);
    // Clears the results and shows the result area for a non-blank text;
    // the text trimmed.
    QString sucheBeginnen(QLineEdit* feld);

    // --- Management (liederbuchnavigatorview_verwaltung.cpp) ----------------
    bool aktuellesLiederbuchIstImportiert() const;

    Database* datenbank;
    QList<LiedFolge::LogischerAbschnitt> logischeAbschnitte;
    QList<int> wiedergabesequenz;
    int sequenzPosition = -1;
    QList<HistorieEintrag> historie;
    int aktuellesLiederbuchId = -1;

    QComboBox* liederbuchAuswahl = nullptr;
    QPushButton* neuesLiederbuchKnopf = nullptr;
    QPushButton* spracheKnopf = nullptr;
    QPushButton* liederbuchLoeschenKnopf = nullptr;
    QPushButton* exportierenKnopf = nullptr;
    QComboBox* kategorieFilter = nullptr;
    QLineEdit* suchfeld = nullptr;
    QLineEdit* volltextfeld = nullptr;
    QLabel* suchergebnisLabel = nullptr;
    QPushButton* sucheZuruecksetzenKnopf = nullptr;
    QListWidget* suchergebnisListe = nullptr;
    QPushButton* neuesLiedKnopf = nullptr;
    QPushButton* liedBearbeitenKnopf = nullptr;
    QPushButton* liedLoeschenKnopf = nullptr;
    QTableWidget* liedTabelle = nullptr;
    QListWidget* abschnittListe = nullptr;
    QListWidget* historieListe = nullptr;
};
