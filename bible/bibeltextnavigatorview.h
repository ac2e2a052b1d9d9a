#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "bible/stellenangabe.h"
#include "bible/verskoordinate.h"
#include "database/bibeltextinfo.h"
#include "database/versanzeige.h"

class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QKeyEvent;
class QPoint;
class QPushButton;
struct MediaObject;

// The width a narrow list needs for its widest item text, plus `zugabe`, but
// at least `minimum`.
int breiteFuerListeninhalt(QListWidget* liste, int minimum, int zugabe);

// The Bible tab: a leading translation whose books, chapters and verses the
// operator walks, either chapter by chapter or as one continuous strip
// through the book, and the translations shown side by side.
class BibeltextNavigatorView : public QWidget
{
    Q_OBJECT

public:
    // Item data of the verse list.
    enum Rolle {
        AnzeigeVersRolle = 0x0100,     // Qt::UserRole
        KapitelRolle = 0x0101,         // stored chapter
        VersRolle = 0x0102,            // stored verse
        AnzeigeKapitelRolle = 0x0103,  // display chapter
        KapitelzeileRolle = 0x0104,    // true for a chapter row of the strip
    };

    BibeltextNavigatorView(Database* datenbank, QWidget* parent = nullptr);
    ~BibeltextNavigatorView() override;

    void stopAnzeige();
    // The selected verses live, as the blocks of every checked translation;
    // the lower third takes the blocks as they would show, empty without a
    // selection. False when nothing could be shown.
    bool liveAnzeigen();
    // The blocks for the lower third. A translation left out because it
    // counts otherwise at the place is named in the tab's hint, as for the
    // slide.
    QList<VersAnzeige> bauchbindeAnzeigen();
    // The hint on translations left out of the last blocks; empty for none.
    QString zuordnungHinweisText() const;

    // One selected verse row, built fresh for every action.
    struct AusgewaehlterVers
    {
        VersKoordinate koordinate;
        int anzeigeVersnummer = 0;
        int anzeigeKapitelnummer = 0;
    };
    // The selected verse rows in row order and the checked translations,
    // the leading one first; true when both are non-empty.
    bool auswahlSammeln(QList<AusgewaehlterVers>* verse, QList<int>* werke, bool* zusammenhaengend) const;
    QString stellenteilFuer(const QList<AusgewaehlterVers>& verse, bool zusammenhaengend) const;
    QList<VersAnzeige> anzeigenErmitteln(QList<QString>* hinweise) const;
    void werkeNeuLaden();
    void darstellungsartAktualisieren();

    int aktuellesReferenzWerk() const;
    QString kuerzelFuerWerk(int werkId) const;
    void zuordnungHinweisSetzen(const QStringList& namen);
    void navigationslabelsAktualisieren();
    void uebersetzungslisteNeuLaden();
    void buecherNeuLaden();

    // Chapters, verses and the chapter strip (bibeltextnavigatorview_streifen.cpp).
    // Fills the chapter list for the current book and, unless told not to
    // (a caller that chooses the chapter itself), the verses of its first.
    void kapitelNeuLaden(bool verseLaden = true);
    // Empty the list and fill it with the work's books, or the current
    // book's chapters, noting what they were filled for.
    void buchListeFuellen(int werk);
    void kapitelListeFuellen(int werk);
    void verseNeuLaden();
    static bool istVerszeile(const QListWidgetItem* item);
    QListWidgetItem* kapitelKopf(int kapitel) const;
    int verszeileAb(int start, int schritt) const;
    void zuVerszeileSpringen(QListWidgetItem* item);
    int blaetterAusgangspunkt(bool vorwaerts) const;
    QList<int> buchKapitel() const;
    void kapitelMarkierungSetzen(int kapitel);
    void kapitelMarkierungNachziehen();
    bool randErreicht(bool oben) const;
    int kapitelZeilenEinfuegen(int kapitel, int zeile);
    void kapitelZeilenEntfernen(int kapitel);
    void streifenAufbauen(int kapitel);
    bool streifenErweitern(bool oben);
    void streifenBegrenzen(bool oben);
    void streifenAuffuellen();
    void onVersListeGescrollt();
    void positionWiederherstellen(int buch, int kapitel, int vers);
    void werkUndPositionSpringen(int werk, int buch, int kapitel, int vers);

signals:
    void versLiveAnzeigenAngefordert(const QList<VersAnzeige>& anzeigen);
    void versZurPlaylistHinzufuegenAngefordert(const MediaObject& obj);
    void versStopAngefordert();
    void goldenerVersUebernommen(int versauswahlId, const QString& titel);
    // The selected verses or the ticked translations changed, by whatever
    // means (click, keys, a typed reference): a lower third that shows them
    // follows.
    void versauswahlGeaendert();

private slots:
    void onReferenzWerkGewechselt(int index);
    void onBuchGewechselt(int index);
    void onKapitelGewechselt(int index);
    void onUebersetzungsAuswahlGeaendert(QListWidgetItem* item);

private:
    // The first selected verse row, else the first verse row from the topmost
    // visible row on; null when there is none.
    QListWidgetItem* ankerVers(bool* ausgewaehlt) const;
    QListWidgetItem* obersteZeile() const;
    QListWidgetItem* verszeileMitStelle(int kapitel, int vers) const;
    void verszeileAnhaengen(const AnzeigeVersInfo& vers, int zeile);
    void ankerOben(QListWidgetItem* anker, int obenVorher);

    bool kapitelstreifen = true;
    QList<int> streifenKapitel;
    int streifenWerk = -1;
    int streifenBuch = 0;
    bool streifenInArbeit = false;
    Database* datenbank = nullptr;
    QLabel* buchLabel = nullptr;
    QLabel* kapitelLabel = nullptr;
    QLabel* versLabel = nullptr;
    QComboBox* referenzWerkAuswahl = nullptr;
    QLineEdit* schnellsucheFeld = nullptr;
    // Why the typed reference selected nothing; hidden while there is no reason.
    QLabel* schnellsucheMeldung = nullptr;
    QLineEdit* volltextFeld = nullptr;
    QListWidget* suchergebnisListe = nullptr;
    QLabel* suchergebnisLabel = nullptr;
    QLabel* zuordnungHinweis = nullptr;
    QPushButton* sucheZuruecksetzenKnopf = nullptr;
    QCheckBox* inAllenUebersetzungenSuchen = nullptr;
    QListWidget* buchListe = nullptr;
    QListWidget* kapitelListe = nullptr;
    QListWidget* versListe = nullptr;
    QListWidget* uebersetzungsListe = nullptr;
    QListWidget* historieListe = nullptr;
    int aktuellesBuch = 0;
    int aktuellesKapitel = 0;
    // What the book and chapter lists were filled for: a jump within them
    // only moves the current row (refilling took most of a jump's time).
    int buchListeWerk = -1;
    int kapitelListeWerk = -1;
    int kapitelListeBuch = 0;

    // --- Reference field, full-text search, history and translation menu
    // (bibeltextnavigatorview_suche.cpp, bibeltextnavigatorview_historie.cpp,
    // bibeltextnavigatorview_werkmenue.cpp) ---
public:
    // One live display of this run, kept to show it again exactly as it was.
    struct HistorieEintrag
    {
        QList<VersAnzeige> anzeigen;
        int werkId = -1;          // the first translation of the shown selection
        VersKoordinate koordinate;  // the first selected verse, as stored
    };
    // Selects the verse rows of a typed reference in the leading translation;
    // true when at least one row was selected. Nothing goes live. Otherwise
    // a short message under the field says why, and no verse stays
    // selected: what was selected before is not what the operator asked for.
    bool schnellsucheAusfuehren(const QString& text);
    void schnellsucheMeldungSetzen(const QString& meldung);
    bool stelleAbgelehnt(const QString& meldung);
    // The first of `werke` (in their order) ticked for display in the stored
    // choice; -1 when none is.
    int ersterGezeigterWerk(const QList<BibeltextWerkInfo>& werke) const;
    // A reference the leading translation holds, written as the interface
    // writes references, the book's name too ("От Иоанна 3:16"), for the
    // field's example.
    QString stellenbeispiel() const;
    // "XY+AB, Johannes 3,16"; empty without blocks.
    static QString historieEintragBeschriften(const QList<VersAnzeige>& anzeigen,
                                              Stellenangabe::Schreibweise schreibweise = Stellenangabe::Schreibweise::Komma);

public slots:
    void onSchnellsucheAusgefuehrt();
    void onVolltextsucheAusgefuehrt();
    void onSuchergebnisDoppelklick(QListWidgetItem* item);
    void onSucheZuruecksetzen();
    void onHistorieDoppelklick(QListWidgetItem* item);
    void onHistorieLeeren();
    void onUebersetzungKontextmenue(const QPoint& pos);

private:
    // Records the blocks liveAnzeigen has just shown, newest first.
    void historieEintragen(const QList<VersAnzeige>& anzeigen);
    void kuerzelBearbeiten(int werkId, const QString& titel, const QString& kuerzel);
    void uebersetzungLoeschen(int werkId, const QString& titel);

    QList<HistorieEintrag> historie;
    // --- Selection actions, verse menu and keys (bibeltextnavigatorview_auswahl.cpp,
    //     bibeltextnavigatorview_aktionen.cpp, bibeltextnavigatorview_tasten.cpp) ---
public:
    // The reference of the selected verses, the leading translation's
    // abbreviation first when it has one; empty without a selected verse.
    QString auswahlReferenz() const;
    // The reference alone, or the verse texts, an empty line and the reference.
    void auswahlInZwischenablage(bool mitText) const;
    // False only when nothing happened; a missing selection is told in a box.
    bool zurPlaylistHinzufuegen();
    void alsGoldenenVersUebernehmen();
    // One verse on or back, shown live; in the strip across chapter borders.
    void naechstenVersAnzeigen();
    void vorherigenVersAnzeigen();
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

public slots:
    // Selects the first verse of a playing selection without showing it.
    void aufVersauswahlSpringen(int versauswahlId);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private slots:
    void onVersDoppelklick(QListWidgetItem* item);
    void onVersKontextmenue(const QPoint& pos);

private:
    // The verses as the first of `werke` numbers them: the leading
    // translation's own positions when it leads the list, else carried over
    // the standard numbering as the live display carries them, leaving out
    // what the display leaves out for that translation.
    QList<VersKoordinate> koordinatenFuerErstesWerk(const QList<AusgewaehlterVers>& verse, const QList<int>& werke,
                                                    QList<AusgewaehlterVers>* behalten) const;
    // What a stored selection takes: the positions, the translations (only
    // the first one, after saying so, when `einWerk`) and the chapter-and-verse
    // part of its title; false after the box "Keine Auswahl".
    bool auswahlZumSpeichern(bool einWerk, QList<VersKoordinate>* koordinaten, QList<int>* werke,
                             QString* stellenteil);
    // Stores the selection, its media object and, when asked, the
    // memory-verse mark as one change; shows the error box on failure and
    // gives the stored object, or one with id -1.
    MediaObject auswahlSpeichern(const QList<VersKoordinate>& koordinaten, const QList<int>& werke,
                                 const QString& titel, bool goldenerVers);
    void keineAuswahlMelden();
    // The text of the book list's current row.
    QString aktuellerBuchname() const;
    // A step whose target row is found: only it selected, then shown live.
    void zuVersSchreitenUndAnzeigen(bool vorwaerts);
};
