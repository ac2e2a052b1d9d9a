#pragma once

#include "database/kalenderanzeigeeinstellungen.h"
#include "database/kalenderereignisinfo.h"
#include "media/mediaobject.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class Database;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;

// The calendar tab: every stored appointment as one line, or imported and own
// appointments in two lists side by side, narrowed by category and source.
// It never drives the output itself; it emits requests the control window
// carries out. Row data: Qt::UserRole the appointment id, Qt::UserRole + 1
// whether the appointment is imported. Every action loads the appointment
// afresh by id.
class KalenderNavigatorView : public QWidget
{
    Q_OBJECT

public:
    explicit KalenderNavigatorView(Database* datenbank, QWidget* parent = nullptr);

    // Reloads both lists and keeps the current appointment.
    void ereignisseNeuLaden();
    // The common actions while this tab is the current module tab; live and
    // add answer false when no appointment is marked.
    void stopAnzeige();
    bool liveAnzeigen();
    // Title and description of the current appointment, the non-empty ones
    // joined by "  -  "; empty without one.
    QString bauchbindeText() const;
    // The marked rows: one as a plain appointment entry, several as one
    // stored overview.
    bool zurPlaylistHinzufuegen();

signals:
    void kalenderEventLiveAnzeigenAngefordert(const KalenderEreignisInfo& ereignis);
    void kalenderZurPlaylistHinzufuegenAngefordert(const MediaObject& obj);
    void kalenderStopAngefordert();
    void kalenderUebersichtAnzeigenAngefordert(const QList<KalenderEreignisInfo>& ereignisse);

public slots:
    // Follows the playlist: selects the appointment in the first list only.
    void aufKalenderereignisSpringen(int kalenderereignisId);
    void onNeuErstellen();
    void onBearbeiten();
    void onLoeschen();
    void onImportieren();
    void onAlsEigenenUebernehmen();
    void schaltflaechenAktualisieren();
    void eintragEinfuegen(QListWidget* ziel, const KalenderEreignisInfo& t, const KalenderAnzeigeEinstellungen& e);
    // The current row of the first list, else that of the second, else none.
    QListWidgetItem* aktuellerEintrag() const;
    // Stores one appointment as a media object and requests it for the
    // playlist; false for a vanished appointment or a failed store.
    bool terminZurPlaylist(int ereignisId);
    QString uebersichtsTitel(const QList<int>& ereignisIds) const;
    void kategorieFilterBeschriftungAktualisieren();
    void kategorieFilterSpeichern();
    void filterEintraegeAktualisieren(const QList<KalenderEreignisInfo>& alle);
    void onDoppelklick(QListWidgetItem* item);
    void onUebersichtAnzeigen();
    void onTermineZeigen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Row data beside the id in Qt::UserRole: whether the row is imported.
    static constexpr int IMPORTIERT_ROLLE = Qt::UserRole + 1;

    void oberflaecheAufbauen();
    void kategorieUmschalten(const QString& kategorie, bool an);
    void kategorieFilterZuruecksetzen();
    void nachFilterwechsel();
    // The text of the source choice's current entry: empty for "alle".
    QString quellfilter() const;
    // Whether an appointment passes the category and source filters.
    bool passtZuFiltern(const KalenderEreignisInfo& t, const QString& quelle) const;
    // Makes the first row with this id current; false when not listed.
    static bool zeileWaehlen(QListWidget* liste, int id);

    Database* datenbank;
    QListWidget* ereignisListe = nullptr;
    QPushButton* neuKnopf = nullptr;
    QPushButton* bearbeitenKnopf = nullptr;
    QPushButton* loeschenKnopf = nullptr;
    QPushButton* importierenKnopf = nullptr;
    QPushButton* alsEigenenKnopf = nullptr;
    QListWidget* eigeneListe = nullptr;
    QWidget* eigeneBereich = nullptr;
    QSplitter* listenTeiler = nullptr;
    QLabel* importiertUeberschrift = nullptr;
    QLabel* eigeneUeberschrift = nullptr;
    QToolButton* kategorieKnopf = nullptr;
    QMenu* kategorieMenue = nullptr;
    QSet<QString> aktiverKategorieFilter;
    QSet<QString> kategorieAuswahl;
    QStringList kategorieListe;
    QComboBox* quelleAuswahl = nullptr;
    QPushButton* uebersichtKnopf = nullptr;
    QPushButton* termineZeigenKnopf = nullptr;
};
