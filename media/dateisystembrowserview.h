#pragma once

#include "media/mediaobject.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class Database;
class LiveMarkierung;
class LiveMarkierungDelegate;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTimer;
class QTreeView;
class SprungRegler;
class Standbildleser;

// The tab "Durchsuchen": the whole file system as a tree of folders and of
// the files that can be shown, without importing anything. It previews the
// selected file (video stills are read from the file on a worker), keeps a
// list of favourite folders, and steers the playback of a file started here
// on a small player page.
//
// The tab never drives the output: it sends requests that the control window
// carries out and learns the output's state from `laufendeDateiSetzen` and
// `wiedergabeFortschritt`. Selection, menus and favourites are in
// dateisystembrowserview.cpp, the stills in dateisystembrowser_vorschau.cpp,
// the player page in dateisystembrowser_player.cpp.
class DateisystemBrowserView : public QWidget
{
    Q_OBJECT

public:
    // `vorschauOrdner` holds the stills between runs; empty keeps them in
    // memory only. Its oldest stills beyond the 400 newest go at once.
    DateisystemBrowserView(Database* datenbank, const QString& vorschauOrdner, QWidget* parent = nullptr);

    // The common buttons of the control window, acting on the current file;
    // false when no file that can be shown is current.
    bool liveAnzeigen();
    bool zurPlaylistHinzufuegen();
    void stopAnzeige();

    // Reports of the output, connected by the control window.
    void wiedergabeZustandSetzen(bool laeuft);
    void laufendeDateiSetzen(const QString& pfad);
    void wiedergabeFortschritt(qint64 positionMs, qint64 dauerMs, bool relevant);

    void liveMarkierungSetzen(const LiveMarkierung* markierung);
    void liveMarkierungFarbeSetzen(const QColor& farbe);

    // Set the player page's controls without sending a request.
    void wiederholenUebernehmen(bool an);
    void lautstaerkeUebernehmen(int prozent);
    void playerSichtbarkeitSetzen(bool sichtbar);

    static bool istVideoEndung(const QString& endung);
    // "Video", "Audio", "PDF-Dokument", "Präsentation" or "Datei" for a
    // lower-case suffix.
    QString dateiartBezeichnung(const QString& endung) const;
    // The listed files directly in the folder, by name, as absolute paths.
    QStringList unterstuetzteDateienImOrdner(const QString& ordner) const;
    void favoritenNeuLaden();
    void zuOrdnerSpringen(const QString& ordner);

    // What the tab knows of the output, for those who watch it.
    QString liveDateiPfad() const { return liveDatei; }
    bool istLiveDateiAngezeigt() const { return liveDateiAngezeigt; }
    bool istWiedergabeLaufend() const { return wiedergabeLaeuft; }
    bool vorschauImSpeicher(const QString& pfad) const { return vorschauSpeicher.contains(pfad); }
    // Shortens the rest before a still is grabbed and the time it may take.
    void vorschauZeitenSetzen(int ruheMs, int zeitlimitMs);
    // The reader that grabs the stills. It is made when the first still is
    // grabbed, so that building the tab does not start the media framework;
    // calling this makes it now. Calling it again does nothing.
    void vorschauLeserBereitstellen();

signals:
    void wiedergabePausierenAngefordert();
    void wiedergabeFortsetzenAngefordert();
    void wiedergabeSpringenAngefordert(qint64 positionMs);
    void lautstaerkeAngefordert(int prozent);
    void wiederholenAngefordert(bool an);
    void medienobjektAktiviert(const MediaObject& obj);
    void diashowAngefordert(const QList<MediaObject>& dateien, double intervallSekunden);
    void ordnerZurPlaylistHinzufuegenAngefordert(const QStringList& dateipfade);
    void stopAngefordert();

private slots:
    // False when the index is no file that can be shown.
    bool onDoppelklick(const QModelIndex& index);
    void onKontextmenue(const QPoint& pos);
    void onFavoritDoppelklick(QListWidgetItem* item);
    void onAuswahlGeaendert(const QModelIndex& aktuell, const QModelIndex& vorher);
    void onFavoritKontextmenue(const QPoint& pos);

private:
    // A file of the tree as the output takes it: no catalogue row (id -1).
    MediaObject objektFuerDatei(const QString& pfad) const;
    bool istDatei(const QModelIndex& index) const;
    void dateiVorschauZeigen(const QString& pfad);
    void ordnerZusammenfassungZeigen(const QString& ordner);
    void bildLabelText(const QString& text);

    // --- Stills (dateisystembrowser_vorschau.cpp) ---------------------------
    void vorschauOrdnerAufraeumen();
    void vorschauMaschinerieAufbauen();
    bool vorschauAusSpeicher(const QString& pfad);
    bool vorschauVonPlatte(const QString& pfad);
    void videoVorschauAnstossen(const QString& pfad);
    void videoVorschauAbbrechen();
    void videoVorschauBildSetzen(const QImage& bild);
    // The still as the picture label shows it now: fitted into its room,
    // never enlarged.
    QImage vorschauInLabelgroesse(const QImage& bild) const;
    void vorschauMerken(const QString& pfad, const QImage& bild);
    void vorschauAblegen(const QString& pfad, const QImage& bild);
    void onVorschauGelesen(const QString& pfad, const QImage& bild);
    QString vorschauDateiFuer(const QString& pfad) const;

    // --- Player page (dateisystembrowser_player.cpp) ------------------------
    void playerSeiteAufbauen();
    void playerZeitenAktualisieren(qint64 positionMs, qint64 dauerMs);
    void playPauseSchaltflaecheAktualisieren();
    void loopSchaltflaecheAktualisieren();

    Database* datenbank;     // not owned
    QString vorschauOrdner;
    QFileSystemModel* dateisystemModell = nullptr;
    QTreeView* baum = nullptr;
    LiveMarkierungDelegate* delegate = nullptr;
    QListWidget* favoritenListe = nullptr;
    QLabel* bildLabel = nullptr;
    QLabel* infoLabel = nullptr;
    QStackedWidget* seitenStapel = nullptr;
    QWidget* vorschauSeite = nullptr;
    QWidget* playerSeite = nullptr;
    QGroupBox* vorschauGruppe = nullptr;
    QSplitter* hauptSplitter = nullptr;
    QSplitter* linkerSplitter = nullptr;

    QString aktuellerPfad;
    QString liveDatei;
    bool liveDateiAngezeigt = false;
    bool wiedergabeLaeuft = false;
    bool reglerGedrueckt = false;

    // Stills
    QString ausstehenderPfad;
    // Kept at the size shown, not the frame's: a full-HD frame each would
    // hold 320 MB, and fresh memory for it costs more than decoding.
    QHash<QString, QImage> vorschauSpeicher;
    // Where stills from the preview folder are decoded, again and again.
    QImage plattenPuffer;
    QList<QString> vorschauReihenfolge;
    Standbildleser* vorschauLeser = nullptr;
    QTimer* vorschauStartTimer = nullptr;
    QTimer* vorschauZeitlimitTimer = nullptr;
    int vorschauRuheMs = 150;
    int vorschauZeitlimitMs = 6000;

    // Player page
    QLabel* titelLabel = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* restzeitLabel = nullptr;
    SprungRegler* positionRegler = nullptr;
    QPushButton* playPauseKnopf = nullptr;
    QPushButton* stopKnopf = nullptr;
    QPushButton* loopKnopf = nullptr;
    QSlider* lautstaerkeRegler = nullptr;
    QLabel* lautstaerkeLabel = nullptr;
};
