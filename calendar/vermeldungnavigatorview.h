#pragma once

#include "media/mediaobject.h"

#include <QString>
#include <QWidget>

class Database;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class VermeldungVorschau;
struct VermeldungInfo;

// The announcement module: every announcement by title, newest first, beside
// a preview of the selected one as the output would show it, with buttons to
// write, change and delete announcements. It never drives the output: it
// asks for it through its signals. Its rows keep only title and id; every
// action reads the announcement afresh from the database.
class VermeldungNavigatorView : public QWidget
{
    Q_OBJECT

public:
    VermeldungNavigatorView(Database* datenbank, QWidget* parent = nullptr);

    // The control window's common actions while this tab is current; live
    // and add answer false when no announcement is marked.
    void stopAnzeige();
    bool liveAnzeigen();
    bool zurPlaylistHinzufuegen();
    // The current announcement's text without its title; empty without one.
    QString bauchbindeText() const;
    // Hands the current announcement to the preview, which renders after
    // its quiet period (also after the settings changed).
    void vorschauAktualisieren();
    void vermeldungenNeuLaden();

    VermeldungVorschau* vorschauWidget() const { return vorschau; }

signals:
    void vermeldungLiveAnzeigenAngefordert(const QString& text, const QString& titel);
    // The object is already stored.
    void vermeldungZurPlaylistHinzufuegenAngefordert(const MediaObject& obj);
    void vermeldungStopAngefordert();

public slots:
    // Selects the announcement that playback shows; an unlisted id changes
    // nothing.
    void aufVermeldungSpringen(int vermeldungId);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onNeuErstellen();
    void onBearbeiten();
    void onLoeschen();
    void onDoppelklick(QListWidgetItem* item);

private:
    // The current row's announcement, read afresh; id -1 without a current
    // row or when the row's announcement is gone.
    VermeldungInfo aktuelleVermeldung() const;
    void zeileWaehlen(int vermeldungId);

    Database* datenbank;
    QListWidget* vermeldungListe = nullptr;
    QPushButton* neuKnopf = nullptr;
    QPushButton* bearbeitenKnopf = nullptr;
    QPushButton* loeschenKnopf = nullptr;
    VermeldungVorschau* vorschau = nullptr;
};
