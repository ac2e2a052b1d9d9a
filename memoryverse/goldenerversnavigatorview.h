#pragma once

#include "media/mediaobject.h"

#include <QString>
#include <QWidget>

class Database;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

// The module tab "Goldener Vers": lists the memory verses (optionally of one
// collection), keeps each verse's learning settings and steps through the
// learning. It never draws: every step or setting change goes out as a
// request with the verse, the step and a shuffle seed that stays fixed while
// the operator steps through one verse. Verses arrive from the Bible tab.
class GoldenerVersNavigatorView : public QWidget
{
    Q_OBJECT

public:
    GoldenerVersNavigatorView(Database* datenbank, QWidget* parent = nullptr);

    bool eventFilter(QObject* obj, QEvent* event) override;

    // Keeps the chosen collection and verse where they are still listed; the
    // verse starts again at step 0 and nothing is sent.
    void neuLaden();
    void aktualisieren(bool senden);
    void bedienansichtAktualisieren();
    void anzeigeErneuern();
    void anzeigeAktualisieren();
    void schrittVorschauAktualisieren();
    // Nothing happens for a verse that is not listed.
    void versAuswaehlen(int versauswahlId);
    // Chooses the verse and sends it at step 0; a verse the chosen
    // collection does not list brings back the list of all verses first.
    void versAnzeigen(int versauswahlId);
    QString bauchbindeText() const;
    QString aktuellerVerstext() const;
    int aktuelleSammlungId() const;
    int aktuelleVersauswahlId() const;
    int zeileFuerVersauswahl(int versauswahlId) const;
    // -1 takes the verse out of every collection.
    void inSammlungVerschieben(int sammlungId);
    // The control window tells whether the output shows the memory-verse
    // page now; the tab speaks of "on the projector" only while it does and
    // the verse and step chosen here are the ones last sent.
    void ausgabeZeigtGoldenenVersSetzen(bool zeigt);

public slots:
    // Live and add answer false when they had nothing to act on.
    bool liveAnzeigen();
    void stopAnzeige();
    bool zurPlaylistHinzufuegen();

signals:
    void goldenerVersZurPlaylistAngefordert(const MediaObject& obj);
    // Comes before the content, so the output can go live first.
    void goldenerVersLiveAngefordert();
    void goldenerVersAnzeigenAngefordert(const QString& verstext, const QString& referenz, int stufe,
                                         const QString& modus, bool anfangsbuchstaben, quint32 zufallsBasis,
                                         bool referenzMitlernen);
    void goldenerVersStopAngefordert();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onAuswahlGeaendert();
    void onEinstellungGeaendert();
    void onSchrittVor();
    void onSchrittZurueck();
    void onZuruecksetzen();
    void onNeueSammlung();
    void onSammlungGewechselt();
    void onEntfernen();

private:
    void sammlungsmenue(const QPoint& pos);
    void einstellungsfelderSperren(bool sperren);
    void neuerSeed();
    void versWaehlen(int versauswahlId, bool senden);
    void schrittzeileSetzen(int woerter, bool buchstaben);
    // 1 for a presenter forward key, -1 for a back key, 0 for neither, by
    // the operator's setting read now; modifiers do not count.
    int presenterRichtung(int taste) const;

    Database* datenbank;
    QListWidget* liste = nullptr;
    QComboBox* sammlungAuswahl = nullptr;
    QComboBox* modusAuswahl = nullptr;
    QSpinBox* endstufe = nullptr;
    QCheckBox* anfangsbuchstabenBox = nullptr;
    QCheckBox* referenzBox = nullptr;
    QLabel* naechsterSchrittLabel = nullptr;
    QLabel* aktuellerSchrittLabel = nullptr;
    QPushButton* vorKnopf = nullptr;
    QPushButton* zurueckKnopf = nullptr;
    int stufe = 0;
    quint32 zufallsBasis = 1;
    bool ausgabeZeigtVers = false;
    // The verse, step and seed chosen here are the ones last sent.
    bool wieGesendet = false;
};
