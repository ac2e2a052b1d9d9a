#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include "database/fehlschlag.h"
#include "database/kalenderanzeigeeinstellungen.h"
#include "database/sqlitefehler.h"
#include "database/textfoliendarstellung.h"

#include <functional>
#include <optional>

class Database;
struct BauchbindeDarstellung;
struct GoldenerVersDarstellung;
class QButtonGroup;
class QHBoxLayout;
class QCheckBox;
class QComboBox;
class DesignsetAuswahl;
class QFontComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

// The one settings window. It owns no data: every control is filled once
// while the window is built, nothing is written before "Übernehmen" or OK,
// and Cancel leaves every stored value as it was. The frame (navigation,
// page stack, size, opening page) lives in einstellungendialog.cpp; each page
// and the apply step in a file of its own.
class EinstellungenDialog : public QDialog
{
    Q_OBJECT

public:
    // The pages; the numbers are stored nowhere but are fixed, so that other
    // windows can hand a page on as a number.
    enum Reiter : int {
        Allgemein = 0,
        Anzeige = 1,
        Bauchbinde = 2,
        ScreenExport = 3,
        Tastenkombinationen = 4,
        Bibeltext = 5,
        Liedtext = 6,
        Vermeldungen = 7,
        Kalender = 8,
        GoldenerVers = 9,
        Countdown = 10,
        Aufnahme = 11,
        BibliothekUndDaten = 12,
    };

    EinstellungenDialog(Database* datenbank, QWidget* parent = nullptr,
                        std::optional<Reiter> startReiter = std::nullopt);

    // The translated name of a page; empty for a value that names no page.
    static QString reiterName(Reiter reiter);
    // The module-symbol key of a page; empty for a value that names no page.
    static QString symbolKennungFuer(Reiter reiter);

    // Shows the page of `reiter` (for a module look, the Darstellung page with
    // that sub-page); false when the window has no page for it.
    bool reiterAnzeigen(Reiter reiter);
    void seiteAnzeigen(int index);

    // The size of the picture on the projector, for the pages that judge
    // a setting against it; until set, that of the screen the output would
    // choose. An empty size changes nothing.
    void ausgabeGroesseSetzen(const QSize& groesse);

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

public:

    // Shared page controls.
    QLabel* hinweisLabel(const QString& text);
    // A hint row that appears while a design set is chosen on the display
    // page; `vorlage` names the set with %1.
    QLabel* designsetHinweisHinzufuegen(QFormLayout* form, const QString& objektname, const QString& vorlage);
    QWidget* ausrichtungsAuswahlErstellen(const QString& gespeichert, QButtonGroup** gruppe);
    static QString ausrichtungsWertAusGruppe(const QButtonGroup* gruppe);
    QWidget* farbZeileMitVorschau(QLabel* vorschau, QPushButton* knopf);
    // Paints a colour swatch of the shared colour row.
    static void farbfeldMalen(QLabel* feld, const QColor& farbe);
    // Reads a stored colour; a text that names no colour gives `ersatz`.
    static QColor farbeLesen(const QString& text, const QColor& ersatz);

    // The watched-folder list of the library page.
    void quellenNeuLaden();
    void quellenSchreiben();

signals:
    void einstellungenUebernommen();
    void datenbankpfadAnzeigenAngefordert();
    void datenbankZuruecksetzenAngefordert();

public slots:
    void onUebernehmen();
    void tastenKonflikteAnzeigen();

    // Display page.
    void onUebergangseffektTypGewechselt(int index);
    void onStandardHintergrundDurchsuchen();
    void onStandardHintergrundEntfernen();
    void onBlackScreenBildDurchsuchen();
    void onBlackScreenBildEntfernen();

    // Bible-text page.
    void farbVorschauAktualisieren();
    void onFarbeWaehlen();
    void hintergrundFarbVorschauAktualisieren();
    void onHintergrundFarbeWaehlen();
    void onHintergrundTypGewechselt(int index);
    void hintergrundUnterelementeAktualisieren();
    void onBibeltextHintergrundBildDurchsuchen();
    void onReferenzFarbeWaehlen();

    // Song-text page.
    void liedtextFarbVorschauAktualisieren();
    void onLiedtextFarbeWaehlen();
    void liedtextHintergrundFarbVorschauAktualisieren();
    void onLiedtextHintergrundFarbeWaehlen();
    void onLiedtextHintergrundTypGewechselt(int index);
    void liedtextHintergrundUnterelementeAktualisieren();
    void onLiedtextHintergrundBildDurchsuchen();

    // Announcement page.
    void vermeldungFarbVorschauAktualisieren();
    void onVermeldungFarbeWaehlen();
    void vermeldungHintergrundFarbVorschauAktualisieren();
    void onVermeldungHintergrundFarbeWaehlen();
    void onVermeldungHintergrundTypGewechselt(int index);
    void vermeldungHintergrundUnterelementeAktualisieren();
    void onVermeldungHintergrundBildDurchsuchen();

private:
    QWidget* darstellungsSeiteBauen(const QList<QPair<Reiter, QWidget*>>& modulseiten);
    void navigationBauen();
    void kopfzeileHinzufuegen(const QString& titel);
    void eintragHinzufuegen(Reiter reiter);
    void fenstergroesseSetzen();
    // Widens the window, as far as the screen allows, until every page fits
    // without a horizontal scroll bar: pages in other languages can be wider
    // than the stored or computed size.
    void breiteFuerSeitenAnpassen();
    bool breiteAngepasst = false;
    void layoutRegelnAnwenden();

    QWidget* allgemeinSeiteBauen();
    // Writes the language when it differs from the one of the opening; true
    // when it was written, so that the restart notice is due.
    bool spracheSpeichern();

    QWidget* bibliothekSeiteBauen();
    void onQuelleHinzufuegen();
    void onQuelleEntfernen();
    void onProtokollOeffnen();
    void ordnerSpeichern();

    QWidget* tastenSeiteBauen();
    void tastenSpeichern();

    // --- Output looks (einstellungendialog_anzeige.cpp, _bauchbinde.cpp,
    // _export.cpp, _bibeltext.cpp, _modultext.cpp) ---
    // The rows of a module page that set its text: font, colour, alignment.
    struct TextZeilen
    {
        QSpinBox* mindestgroesse = nullptr;
        QFontComboBox* schrift = nullptr;
        QLabel* farbfeld = nullptr;
        QPushButton* farbknopf = nullptr;
        QColor farbe;
        QButtonGroup* ausrichtung = nullptr;
    };
    // The own background of a module page: kind, colour and picture.
    struct HintergrundZeilen
    {
        QComboBox* art = nullptr;
        QLabel* farbfeld = nullptr;
        QPushButton* farbknopf = nullptr;
        QColor farbe;
        QLineEdit* bildfeld = nullptr;
        QPushButton* durchsuchen = nullptr;
        QString bildpfad;
    };
    // A page of tabs: the tab widget over a stretch, without margins.
    static QTabWidget* reiterSeiteBauen(QWidget* seite, const QString& name);
    // A tab page with its groups one above the other over a stretch.
    static QWidget* reiterMitGruppen(QWidget* eltern, const QList<QGroupBox*>& gruppen);
    static QCheckBox* kasten(QWidget* eltern, const QString& name, const QString& text, bool an);
    // A group box whose vertical layout holds one form layout.
    static QFormLayout* gruppenForm(QGroupBox* gruppe);
    QWidget* anzeigeSeiteBauen();
    QWidget* bauchbindeSeiteBauen();
    void bauchbindeFarbeWaehlen(QPushButton* knopf, QString* farbtext);
    void bauchbindeSpeichern();
    BauchbindeDarstellung bauchbindeAusFeldern() const;
    void bauchbindeGroessenHinweisAktualisieren();
    QWidget* exportSeiteBauen();
    void onExportAufloesungGewechselt(int index);
    void exportSpeichern();
    QWidget* bibeltextSeiteBauen();
    QWidget* liedtextSeiteBauen();
    QWidget* vermeldungSeiteBauen();
    QSpinBox* mindestgroesseFeld(QWidget* eltern, const QString& name, int wert);
    QFontComboBox* schriftAuswahlErstellen(QWidget* eltern, const QString& name, const QString& familie);
    QHBoxLayout* farbZeileBauen(QWidget* eltern, const QString& name, QLabel** feld, QPushButton** knopf);
    // One kind of text slide as its page shows it: the prefix of its
    // controls' names, its rows and the slots of its buttons. The four
    // pages build, fill and wire what the kinds share through it, from the
    // look the kind has stored (Database::textfolienDarstellung).
    struct Textfolienseite
    {
        QString name;
        TextZeilen* text = nullptr;
        HintergrundZeilen* hintergrund = nullptr;
        void (EinstellungenDialog::*farbeWaehlen)() = nullptr;
        void (EinstellungenDialog::*hintergrundFarbeWaehlen)() = nullptr;
        void (EinstellungenDialog::*hintergrundTypGewechselt)(int) = nullptr;
        void (EinstellungenDialog::*hintergrundBildDurchsuchen)() = nullptr;
        void (EinstellungenDialog::*hintergrundRegel)() = nullptr;
    };
    Textfolienseite textfolienseite(Textfolienart art);
    // The row "Mindestschriftgröße:" of a kind.
    void textfolieGroesseBauen(Textfolienart art, QFormLayout* form, const TextfolienDarstellung& d);
    // Its rows of font, text colour and alignment.
    void textfolieSchriftBauen(Textfolienart art, QFormLayout* form, const TextfolienDarstellung& d);
    // Its own background: the group with kind, colour and picture, wired,
    // with the enabling rule applied.
    QGroupBox* textfolieHintergrundBauen(Textfolienart art, QWidget* eltern, const QString& titel,
                                         const QString& hinweis, const TextfolienDarstellung& d);
    static void hintergrundRegelAnwenden(const HintergrundZeilen& zeilen);
    bool farbeWaehlen(QColor* farbe, const QString& titel);
    bool bildWaehlen(QString* pfad, QLineEdit* feld, const QString& titel, const QString& filter);

    QSpinBox* textFlaechenanteil = nullptr;
    QString standardHintergrundPfad;
    QLineEdit* standardHintergrundFeld = nullptr;
    QComboBox* uebergangseffektAuswahl = nullptr;
    QSpinBox* uebergangsdauer = nullptr;
    QComboBox* uebergangsRichtung = nullptr;
    QString blackScreenPfad;
    QLineEdit* blackScreenFeld = nullptr;
    QSpinBox* sanftAusblendenDauer = nullptr;
    DesignsetAuswahl* designsetAuswahl = nullptr;

    QSpinBox* bauchbindeX = nullptr;
    QSpinBox* bauchbindeY = nullptr;
    QSpinBox* bauchbindeBreite = nullptr;
    QSpinBox* bauchbindeHoehe = nullptr;
    QPushButton* bauchbindeHgFarbeKnopf = nullptr;
    QString bauchbindeHgFarbe;
    QSpinBox* bauchbindeDeckkraft = nullptr;
    QFontComboBox* bauchbindeSchrift = nullptr;
    // The band's font was stored or picked here; else it follows the
    // program's standard font and the box only shows that one.
    bool bauchbindeSchriftGewaehlt = false;
    QSpinBox* bauchbindeSchriftgroesse = nullptr;
    QPushButton* bauchbindeTextfarbeKnopf = nullptr;
    QString bauchbindeTextfarbe;
    // Says when the fixed size holds no line of the band on the output.
    QLabel* bauchbindeGroessenHinweis = nullptr;
    // The size of the output the band is judged for.
    QSize bauchbindeAusgabe;

    QLineEdit* exportOrdner = nullptr;
    QCheckBox* exportPfadMerken = nullptr;
    QComboBox* exportAufloesung = nullptr;
    QSpinBox* exportBreite = nullptr;
    QSpinBox* exportHoehe = nullptr;

    TextZeilen bibeltext;
    HintergrundZeilen bibeltextHintergrund;
    QCheckBox* bibeltextSchatten = nullptr;
    QCheckBox* referenzKuerzel = nullptr;
    QComboBox* referenzGroesse = nullptr;
    QCheckBox* referenzSchriftWieVers = nullptr;
    QFontComboBox* referenzSchrift = nullptr;
    QCheckBox* referenzFarbeWieVers = nullptr;
    QLabel* referenzFarbfeld = nullptr;
    QPushButton* referenzFarbknopf = nullptr;
    QColor referenzFarbe;
    QCheckBox* referenzKursiv = nullptr;
    QCheckBox* bibelKapitelstreifen = nullptr;

    TextZeilen liedtext;
    HintergrundZeilen liedtextHintergrund;
    QCheckBox* liedtextUrheberzeile = nullptr;

    TextZeilen vermeldung;
    HintergrundZeilen vermeldungHintergrund;
    QSpinBox* vermeldungHoechstgroesse = nullptr;

    Database* datenbank = nullptr;

    // Frame.
    QListWidget* navigationsliste = nullptr;
    QStackedWidget* einstellungsSeiten = nullptr;
    QHash<Reiter, int> seitenIndex;
    QListWidget* modulListe = nullptr;
    QStackedWidget* darstellungsSeiten = nullptr;
    QHash<Reiter, int> modulSeitenIndex;
    int darstellungsIndex = -1;
    QColor kopfFarbe;
    QColor auswahlFarbe;

    // General page.
    QComboBox* spracheAuswahl = nullptr;
    QString spracheBeimOeffnen;
    QComboBox* erscheinungsbildAuswahl = nullptr;
    QCheckBox* uhrAnzeigen = nullptr;
    QComboBox* reiterLageAuswahl = nullptr;
    QComboBox* reiterDarstellungAuswahl = nullptr;
    QCheckBox* kompaktmodus = nullptr;
    QComboBox* bildschirmVerhaltenAuswahl = nullptr;
    QCheckBox* modulLiveQuelle = nullptr;
    QCheckBox* modulWettbewerb = nullptr;
    QCheckBox* modulZeit = nullptr;

    // Library and data page.
    QListWidget* quellenListe = nullptr;
    QList<QString> neueQuellen;
    QMap<int, QString> entfernteQuellen;
    // Folders the store refused during an apply, as (path, reason); told to
    // the operator once the apply's transaction is over.
    QList<QPair<QString, QString>> abgelehnteQuellen;
    QCheckBox* abgleichBeimStart = nullptr;
    QCheckBox* integritaetBeimStart = nullptr;
    QLabel* powerpointStatus = nullptr;
    QString protokollPfad;

    // Key-binding page.
    QTableWidget* tastenTabelle = nullptr;
    QMap<QString, QKeySequenceEdit*> tastenEditoren;
    QLabel* konfliktHinweis = nullptr;
    QComboBox* presenterAuswahl = nullptr;

    // --- Calendar look (einstellungendialog_kalender.cpp, _kalenderkacheln.cpp) ---
public:
    // The appointment display record as the page shows it: built from the
    // defaults and filled in every field, ready for kalenderEinstellungenSetzen.
    KalenderAnzeigeEinstellungen kalenderEinstellungenAusSeite() const;
    // Writes the calendar's text and background settings in their order;
    // `pruefen` hears every write with its result, the setting's name and
    // the database's error text.
    using SchreibPruefung = std::function<void(bool ok, const QString& einstellung, const Fehlschlag& fehler)>;
    void kalenderTextSchreiben(const SchreibPruefung& pruefen);

public slots:
    void kalenderFarbVorschauAktualisieren();
    void onKalenderFarbeWaehlen();
    void kalenderHintergrundFarbVorschauAktualisieren();
    void onKalenderHintergrundFarbeWaehlen();
    void onKalenderHintergrundTypGewechselt(int index);
    void kalenderHintergrundUnterelementeAktualisieren();
    void onKalenderHintergrundBildDurchsuchen();
    // Repaints the tile colour swatches from their kept colour texts.
    void farbvorschauenAktualisieren();

private:
    // What an appointment slide and the overview show, and the tab's list.
    struct KalenderInhaltZeilen
    {
        QCheckBox* ort = nullptr;
        QCheckBox* kategorie = nullptr;
        QCheckBox* beschreibung = nullptr;
        QSpinBox* beschreibungZeilen = nullptr;
        QCheckBox* vergangeneAusblenden = nullptr;
        QSpinBox* uebersichtTage = nullptr;
        QSpinBox* uebersichtMax = nullptr;
        QCheckBox* nachTagenGruppieren = nullptr;
        QCheckBox* listeVergangeneAusblenden = nullptr;
        QCheckBox* listeZweiteilen = nullptr;
        QListWidget* spalten = nullptr;
    };
    // The tile form of the overview. Its colours are kept as the record's
    // texts, so an automatic (empty) colour stays empty until one is chosen.
    struct KachelZeilen
    {
        QComboBox* darstellung = nullptr;
        QSpinBox* spaltenMax = nullptr;
        QComboBox* gruppierung = nullptr;
        QSpinBox* termineJeTag = nullptr;
        QString flaeche;
        QString rand;
        QSpinBox* rundung = nullptr;
        QSpinBox* innenabstand = nullptr;
        QSpinBox* deckkraft = nullptr;
        QCheckBox* milchglas = nullptr;
        QSpinBox* milchglasStaerke = nullptr;
        QCheckBox* titelSchriftWieKalender = nullptr;
        QFontComboBox* titelSchrift = nullptr;
        QCheckBox* titelAutomatisch = nullptr;
        QString titelFarbe;
        QCheckBox* textSchriftWieKalender = nullptr;
        QFontComboBox* textSchrift = nullptr;
        QCheckBox* textAutomatisch = nullptr;
        QString textFarbe;
        QComboBox* zeitzeileGroesse = nullptr;
        QCheckBox* zeitzeileSchriftWieTitel = nullptr;
        QFontComboBox* zeitzeileSchrift = nullptr;
        QCheckBox* zeitzeileFarbeWieTitel = nullptr;
        QPushButton* zeitzeileFarbknopf = nullptr;
        QString zeitzeileFarbe;
        QCheckBox* zeitzeileKursiv = nullptr;
    };
    QWidget* kalenderSeiteBauen();
    // A spin box whose range is set before its value; `beiNull` shows for 0.
    static QSpinBox* zahlFeld(QWidget* eltern, const QString& name, int von, int bis, const QString& einheit,
                              const QString& beiNull, int wert);
    QWidget* kalenderSchriftReiterBauen(QWidget* eltern, const KalenderAnzeigeEinstellungen& e);
    QWidget* kalenderInhaltReiterBauen(QWidget* eltern, const KalenderAnzeigeEinstellungen& e);
    void kalenderSpalteVerschieben(int schritt);
    QWidget* kalenderKachelReiterBauen(QWidget* eltern, const KalenderAnzeigeEinstellungen& e);
    void kachelAnordnungBauen(QFormLayout* form, const KalenderAnzeigeEinstellungen& e);
    void kachelFlaecheBauen(QFormLayout* form, const KalenderAnzeigeEinstellungen& e);
    void kachelSchriftBauen(QFormLayout* form, const KalenderAnzeigeEinstellungen& e);
    QHBoxLayout* kachelFarbZeileBauen(QWidget* eltern, const QString& name, const QString& gezeigt,
                                      const QString& titel, QString* farbtext, QCheckBox* schalter);
    QHBoxLayout* kachelSchriftZeileBauen(QWidget* eltern, const QString& name, const QString& text,
                                         const QString& familie, QCheckBox** schalter, QFontComboBox** schrift);
    void kachelnEintragen(KalenderAnzeigeEinstellungen& e) const;
    void onKachelLiquidGlass();
    void onZeitzeileFarbeWaehlen();

    TextZeilen kalender;
    HintergrundZeilen kalenderHintergrund;
    QCheckBox* kalenderEndzeit = nullptr;
    QCheckBox* kalenderMonatKuerzel = nullptr;
    KalenderInhaltZeilen kalenderInhalt;
    KachelZeilen kacheln;
    // The tile colour swatches with the kept colour text each shows.
    QList<QPair<QLabel*, QString*>> farbvorschauen;
    // --- Memory-verse page (einstellungendialog_goldenervers.cpp) ---
    QWidget* goldenerVersSeiteBauen();
    // The look as the page shows it, every field set from the page.
    GoldenerVersDarstellung goldenerVersDarstellungAusSeite() const;
    void goldenerVersFarbeWaehlen(QString* farbtext, QLabel* feld, const QString& titel, const QString& start);
    // The colours stay the texts that were read until a colour is chosen.
    QString goldenerVersTextfarbe;
    QString goldenerVersLinienfarbe;
    QString goldenerVersHintergrundFarbe;
    QString goldenerVersReferenzFarbe;
    QSpinBox* goldenerVersMindestgroesse = nullptr;
    QFontComboBox* goldenerVersSchrift = nullptr;
    QLabel* goldenerVersTextfarbFeld = nullptr;
    QLabel* goldenerVersLinienfarbFeld = nullptr;
    QButtonGroup* goldenerVersAusrichtung = nullptr;
    QComboBox* goldenerVersHintergrundArt = nullptr;
    QLabel* goldenerVersHintergrundFarbFeld = nullptr;
    QLineEdit* goldenerVersBildfeld = nullptr;
    QComboBox* goldenerVersReferenzGroesse = nullptr;
    QCheckBox* goldenerVersReferenzSchriftWieVers = nullptr;
    QFontComboBox* goldenerVersReferenzSchrift = nullptr;
    QCheckBox* goldenerVersReferenzFarbeWieVers = nullptr;
    QLabel* goldenerVersReferenzFarbFeld = nullptr;
    QCheckBox* goldenerVersReferenzKursiv = nullptr;

    // --- Apply step (einstellungendialog_uebernehmen.cpp) ---
    // Runs every write; true when all of them were stored.
    bool uebernehmen();
    // Notes a write that did not reach storage under the name the operator
    // knows it by; gives back `ok`.
    bool gespeichert(bool ok, const QString& einstellung, const Fehlschlag& fehler);
    // Notes one line of what failed; the first keeps the kind of its failure.
    void fehlschlagMerken(const QString& zeile, Sqlitefehler::Art art);
    // Hands the whole failed apply to the write channel as one failure,
    // naming what failed (a full disk as such, told by the first failure).
    void nichtGespeichertMelden();
    // Name of a setting as "page – setting".
    static QString einstellungsName(Reiter seite, const QString& einstellung);
    QStringList nichtGespeichert;
    Sqlitefehler::Art ersteFehlerart = Sqlitefehler::Art::Keiner;
    // The folder list as the operator left it before an apply: what is to be
    // added and removed, and the ticks of the stored rows by id. Brought back
    // when the apply stored nothing.
    struct Ordnerstand
    {
        QList<QString> neu;
        QMap<int, QString> entfernt;
        QHash<int, bool> aktiv;
    };
    Ordnerstand ordnerstandMerken() const;
    void ordnerstandZuruecknehmen(const Ordnerstand& stand);
};

Q_DECLARE_METATYPE(std::optional<EinstellungenDialog::Reiter>)

// The two file filters of the picture rows. They are the same German text in
// every language.
extern const QString HINTERGRUND_DATEIFILTER;
extern const QString BILD_DATEIFILTER;

// The colour of module headers in the skin `erscheinungsbild`, as "#RRGGBB".
QString modulkopfFarbenFuer(const QString& erscheinungsbild);

// Where the PowerPoint converter is looked for. Tests point it at nothing to
// see the page without a converter.
namespace EinstellungenPowerpoint {
void suchortSetzen(const QStringList& ordner, const QString& suchpfad);
void suchortZuruecksetzen();
} // namespace EinstellungenPowerpoint
