#pragma once

#include "database/einstellungsrecords.h"
#include "database/kalenderanzeigeeinstellungen.h"
#include "database/kalenderereignisinfo.h"
#include "database/liedabschnittanzeige.h"
#include "database/textfoliendarstellung.h"
#include "database/versanzeige.h"
#include "database/wettbewerbinfo.h"
#include "design/designsetstil.h"
#include "media/mediaobject.h"
#include "output/deckbild.h"
#include "output/bauchbindekuerzung.h"
#include "output/medienspieler.h"
#include "output/bibelfolienmaler.h"
#include "output/projektorzustand.h"
#include "output/textfolienplan.h"
#include "output/textfolienvorgaben.h"
#include "output/wiedergabeausgabe.h"
#include "output/wiedergabeherkunft.h"

#include <QAudioOutput>
#include <QColor>
#include <QHash>
#include <QList>
#include <QImage>
#include <QMetaObject>
#include <QPdfDocument>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Ausgabemeldungen;
class Ausgabevorschau;
class Bildpuffervorrat;
class BauchbindeOverlay;
class DeckbildLader;
class Dekodierwache;
struct Dekodierbefund;
class Medienvorlauf;
class Standbildvorrat;
class Textfolienvorrat;
class Dokumentvorrat;
class Tonpruefung;
class Videoablauf;
class DesignsetSeite;
class GoldenerVersWidget;
struct GoldenerVersDarstellung;
struct KachelVorgaben;
class WettbewerbAnzeigeWidget;
class QAudioInput;
class QCamera;
class QLabel;
class QMediaCaptureSession;
class QMovie;
class QPainter;
class QScreen;
class QSoundEffect;
class QStackedWidget;
class QVBoxLayout;
class QVideoWidget;
class Seitenbild;
class UebergangsOverlay;
struct ZeitDarstellung;
struct Zeiteintrag;

// The one window the audience sees: frameless, black, without a mouse
// cursor, full screen on the projector. Every kind of content has a page of
// its own in one page stack; content operations stop what plays, fill their
// page, make it current and start the display-time timer, and the window
// reports the end of shown content with `inhaltBeendet`. When nothing else is
// shown it shows its standard state: the background picture or video, or
// black.
//
// The sources are split by responsibility: frame, pages and standard state
// (displaywindow.cpp), media playback (displaywindow_medien.cpp), the
// display-time timer (displaywindow_zeit.cpp) and the placement on a screen
// (displaywindow_bildschirm.cpp).
//
// What the projector shows beyond the current page (the standard state, a
// document with its page) is kept in one `Projektorzustand`, which every way
// of ending the shown content empties through one stop sequence
// (`laufendenInhaltBeenden`). The playback engine sees the window only as a
// `Wiedergabeausgabe`.
class DisplayWindow : public QWidget, public Wiedergabeausgabe
{
    Q_OBJECT

public:
    // How long the picture before a video waits for the video's first frame.
    // A first frame takes up to half a second when the media framework starts
    // cold, more on slow machines; the picture stays meanwhile, and only a
    // video that shows nothing for this long gets its page shown without one.
    static constexpr int erstbildWartezeitMs = 2000;

    explicit DisplayWindow(QWidget* parent = nullptr);
    ~DisplayWindow() override;

    // Makes the players, their audio outputs and the video surfaces, with
    // every connection and with the volume, mute and loop state stored so
    // far. Starting the media framework takes a noticeable moment, so the
    // window is built without them: the program calls this once its control
    // window is on screen, and any media operation before that calls it
    // itself. Clearing, black, text slides, settings and queries never need
    // it. Calling it again does nothing.
    // The audio outputs come only once the sound device has answered a
    // check that never holds this thread (see Tonpruefung); until then
    // media play without sound, the framework then not watching the sound
    // devices (see Tongeraete).
    void medienBereitstellen();
    bool medienBereitgestellt() const { return player != nullptr; }
    // For the moment after the start: the check of the framework runs, and
    // the players come once it has answered, without any wait here.
    void medienVorbereiten();
    // The program is ending: the sound check leaves this window, so that an
    // answer still on its way starts neither the media framework nor the
    // watch of the sound devices while the program closes (which kept a
    // closed program busy for seconds). Media already started are left as
    // they are.
    void programmendeVorbereiten();
    // The audio outputs exist: the sound device answered.
    bool tonBereit() const { return audioAusgabe != nullptr; }
    // Why there is no sound, once the check said so: the machine has no
    // sound device at all (no sound server), rather than one that does not
    // answer.
    bool tonGeraetFehlt() const;
    // The sentence that says why there is no sound: no device, a device
    // that does not answer, or the check's helper missing (named).
    QString tonFehltGrund() const;

    // Copies the background of the standard state and shows the standard
    // state at once, unless a video or sound plays: that one keeps playing and
    // the new background appears when it ends or is stopped. The default
    // object means no background (black).
    void hintergrundSetzen(const MediaObject& obj);
    // The background of the standard state as last set; the default object
    // when there is none.
    const MediaObject& hintergrundObjekt() const { return hintergrund; }
    // Copies the background of the standard state without leaving what is on
    // screen: only while the window shows its standard state is that drawn
    // again with the new background. Shown content, black and a window that
    // has not shown its standard state yet keep their picture; the new
    // background appears with the next standard state.
    void hintergrundHinterlegen(const MediaObject& obj);
    // The standard state is what the window shows now.
    bool zeigtStandardzustand() const;

    // --- Interventions of the operator (displaywindow_eingriffe.cpp) -------
    // The soft fade-out: the picture darkens and the main player's volume
    // falls in steps of 40 ms over `ms` (at least one step), then the
    // standard state shows and `sanftAusgeblendet` comes. A request while a
    // fade runs is ignored.
    void sanftAusblenden(int ms);
    bool sanftAusblendenLaeuft() const { return ausblendenLaeuft; }

    // Volume of the main player in percent, clamped to 0..100.
    void lautstaerkeSetzen(int prozent) override;
    int lautstaerke() const override;
    bool wiedergabeAktiv() const;
    // The main player is paused or a display time is held.
    bool istPausiert() const;
    // Who asked for the medium shown last (set before `inhaltGewechselt`
    // is reported).
    Wiedergabeherkunft aktuelleHerkunft() const { return herkunft; }

    // Placement on a screen.
    void aufBildschirmAnzeigen(QScreen* bildschirm);
    void geometrieNachziehen();
    void vollbildVerlassen();
    // Checks the placement after going live and corrects it (attempt 1 to
    // 3, 400 ms apart); each correction is reported through
    // anzeigeGeometrieKorrigiert.
    void bildschirmGeometrieSichern(QScreen* bildschirm, int versuch);

    // What the projector shows; the reports the playback engine listens to.
    const Projektorzustand& projektor() const override { return projektorStand; }
    Ausgabemeldungen* meldungen() override { return ausgabemeldungen; }

    // Documents of more than one page.
    bool dokumentMehrseitigAktiv() const { return projektorStand.dokumentMehrseitig(); }
    void dokumentNaechsteSeite() override;
    void dokumentVorherigeSeite() override;
    // The shown page (from 0) and the page count of the document on the
    // output; the playlist turns pages with them while a further page exists.
    int dokumentSeiteAngezeigt() const { return projektorStand.dokumentSeite(); }
    int dokumentSeitenAnzahl() const { return projektorStand.dokumentSeitenzahl(); }
    // The picture of the document page on the output and the catalogued file
    // of that document; a null picture and an empty path while no document
    // shows.
    QPixmap dokumentSeitenbild() const override;
    QString dokumentDatei() const { return projektorStand.dokumentQuelle(); }

    // Volume of accompanying sounds in percent; they play at this share of
    // the factor they are started with.
    void begleitTonLautstaerkeSetzen(int prozent);

    // The countdown is not shown in this version: the page exists, the
    // operations do nothing.
    bool zeigtZeit() const { return false; }
    void zeitDarstellungSetzen(const ZeitDarstellung&) {}
    void zeitAnzeigen(const Zeiteintrag&, double) {}
    void zeitStarten() {}
    void zeitFortsetzen() {}
    void zeitAnhalten() {}
    void zeitZuruecksetzen() {}
    void zeitProbetonAbspielen() {}

    // What the appointment tiles are laid out for on this window now: the
    // settings, the calendar size and the room of the page.
    KachelVorgaben kachelVorgaben() const;

public slots:
    // Shows a catalogued medium; a display time of 0 or less is unlimited.
    // The origin decides whether a video or sound loops at its end.
    void standbildVorbereiten(const QString& pfad) override;
    void dokumentVorbereiten(const QString& datei, const QString& konvertiert) override;
    // Verse and song slides that may go live next: planned and drawn on a
    // worker, so that going live only shows the finished page
    // (displaywindow_textfolien.cpp).
    void versVorbereiten(const QList<VersAnzeige>& bloecke) override;
    void liedVorbereiten(const LiedAbschnittAnzeige& anzeige) override;
    void medienobjektAnzeigen(const MediaObject& obj, double anzeigedauerSekunden,
                              Wiedergabeherkunft herkunft) override;

    // Renders the window for the screen export. A visible window is always
    // rendered at its own size (the flag tells when that differs from the
    // asked size); a hidden one is rendered at the asked size showing the
    // standard state. Sizes below 1 mean the window's size.
    QImage abbildErzeugen(int zielBreite = 0, int zielHoehe = 0, bool* groesseAbweichend = nullptr);
    // What the audience sees now, small, for the operator's preview: the
    // window's picture fitted into `rahmen` keeping its shape. A null
    // picture while the window is hidden.
    QPixmap vorschauBild(const QSize& rahmen);
    // The same picture made off the GUI thread: it comes through
    // vorschauBildFertig, requests made meanwhile folded into one. False,
    // and nothing comes, while the window is hidden.
    bool vorschauAnfordern(const QSize& rahmen);
    // What the audience sees now at the window's own size (displaywindow_vorschau.cpp):
    // the pixels the window last put on the screen, brought up to date
    // first, with the lower third over them. Where the window keeps no
    // such pixels (not on screen, a transition over the page) the page is
    // drawn anew, at its own size, so that effects on it come out as on
    // the screen. Null while the window is hidden.
    QImage ausgabeAufnahme();

    bool zeigtLiveQuelle() const;
    // Shows the camera whose identifier text is `geraeteId` on the video
    // page (displaywindow_livequelle.cpp), with its sound when asked for.
    // An absent device or a camera that does not start is reported through
    // liveQuelleFehlgeschlagen with `anzeigeName`; what ran before is
    // stopped either way. No transition, no content report, no end.
    void liveQuelleAnzeigen(const QString& geraeteId, bool tonAktiv, const QString& anzeigeName) override;

    // The transition between still pictures, one setting for every kind of
    // content; it applies from the next content change on. A negative
    // duration is kept as 0, which runs none; the words are not checked.
    void uebergangseffektSetzen(const QString& typ, const QString& richtung, int dauerMs);

    // --- Text slides (displaywindow_textfolien.cpp) ---------------------
    // The share of the window's width and height that slide text may use,
    // in percent (kept within 50..100). A changed share lays the text slide
    // on screen out again at once.
    void textFlaechenanteilSetzen(int prozent);
    double textFlaechenanteilFaktor() const { return textFlaechenanteil; }
    // One drop-shadow switch for the text of every slide kind.
    void bibeltextTextschattenSetzen(bool an);
    // The look one kind shares with the others, as stored, in one step: as
    // the single setters below take it (an announcement's maximum stays).
    void textfolieDarstellungSetzen(Textfolienart art, const TextfolienDarstellung& darstellung);
    // Minimums below 1 count as 1, maximums below 0 as 0 (none); invalid
    // colours are white; alignment words "links", "rechts", else centred.
    void bibeltextSchriftEinstellungenSetzen(int minPx, const QString& schriftart, const QColor& farbe);
    void bibeltextReferenzDarstellungSetzen(bool kuerzelZeigen, const ZusatzzeilenDarstellung& darstellung);
    // The interface language, whose manner writes chapter and verse in the
    // reference line and the verse marks ("3,16" or "3:16").
    void stellenSpracheSetzen(const QString& code) { stellenSprache = code; }
    void liedtextSchriftEinstellungenSetzen(int minPx, const QString& schriftart);
    void liedtextTextfarbeSetzen(const QColor& farbe);
    void vermeldungSchriftEinstellungenSetzen(int minPx, const QString& schriftart, int maxPx);
    void vermeldungTextfarbeSetzen(const QColor& farbe);
    void kalenderSchriftEinstellungenSetzen(int minPx, const QString& schriftart);
    void kalenderTextfarbeSetzen(const QColor& farbe);
    // Background kinds "keiner" (black), "farbe" and "bild"; any other word,
    // and a picture whose file is missing, count as "keiner". Only the path
    // of the picture object is read.
    void bibeltextHintergrundSetzen(const QString& typ, const QColor& farbe, const MediaObject& bild);
    void liedtextHintergrundSetzen(const QString& typ, const QColor& farbe, const MediaObject& bild);
    void kalenderHintergrundSetzen(const QString& typ, const QColor& farbe, const MediaObject& bild);
    QString versHintergrundArt() const { return versHintergrundTyp; }
    QString liedHintergrundArt() const { return liedHintergrundTyp; }
    QString vermeldungHintergrundArt() const { return vermeldungHintergrundTyp; }
    QString kalenderHintergrundArt() const { return kalenderHintergrundTyp; }

    // Reference size for verse size s by the size step, never below 16.
    static int referenzZeilenGroesse(int s, const QString& stufe);
    int versSchriftgroesseBerechnen(const QList<VersAnzeige>& bloecke, int breite, int hoehe) const;
    int liedSchriftgroesseBerechnen(const QString& text, int breite, int hoehe) const;
    int vermeldungSchriftgroesseBerechnen(const QString& text, int breite, int hoehe) const;
    // The size of the last announcement shown; 0 before the first.
    int letzteVermeldungSchriftgroesse() const { return letzteVermeldungGroesse; }
    // Characters of the last announcement that did not fit the slide (in the
    // design set's look while one is chosen); 0 when all of it shows.
    int letzteVermeldungFehlendeZeichen() const { return letzteVermeldungFehlend; }
    // The design set's style for announcements and appointments; an empty
    // id means the classic look.
    void designsetSetzen(const DesignsetStil& stil);
    const DesignsetStil& aktuellerDesignsetStil() const { return designsetStil; }
    // Whether a design set paints its slides (the style names a set).
    bool designsetAktiv() const { return !designsetStil.id.isEmpty(); }
    // What the control window's appliers pushed last.
    QColor bibeltextTextfarbe() const { return versTextfarbe; }
    const ZusatzzeilenDarstellung& bibeltextReferenzDarstellung() const { return versReferenzDarstellung; }
    QColor liedtextTextfarbe() const { return liedTextfarbe; }
    QString uebergangseffektTyp() const { return uebergangTyp; }
    int uebergangsdauerMs() const { return uebergangDauerMs; }

    // The scoreboard (displaywindow_wettbewerb.cpp): shown with a transition
    // when it comes from another page; while it is current only its rows are
    // updated and nothing else is stopped.
    void wettbewerbAnzeigen(const WettbewerbInfo& wettbewerb, const WettbewerbDarstellung& darstellung,
                            const QList<WettbewerbStandEintrag>& stand, const QHash<int, QString>& logoPfade,
                            const QString& headerPfad, const QString& hintergrundPfad);
    bool zeigtWettbewerb() const;

    // The memory verse (displaywindow_goldenervers.cpp): whatever runs stops
    // and the verse page shows the given step at once, without transition,
    // display time or content report. Each call builds the verse anew.
    void goldenenVersAnzeigen(const QString& verstext, const QString& referenz, int stufe, const QString& modus,
                              bool anfangsbuchstaben, unsigned int zufallsBasis, bool referenzMitlernen);
    void goldenerVersDarstellungSetzen(const GoldenerVersDarstellung& darstellung);
    // Whether the memory-verse page is the one shown.
    bool zeigtGoldenenVers() const;
    // A display time for what is shown now, for content that comes without
    // one (the memory verse of a playlist entry): replaces a running or held
    // one; 0 or less leaves the content without end. Stepping the same verse
    // keeps the time running.
    void anzeigedauerSetzen(double sekunden) override;

    void begleitTonAbspielen(const QString& dateipfad, double lautstaerkeFaktor = 1.0);

    // Text slides; a display time above 0 seconds ends them, -1 (as the
    // rebuild passes) or 0 leaves them standing.
    void versAnzeigen(const QList<VersAnzeige>& bloecke, double sekunden) override;
    void liedAnzeigen(const LiedAbschnittAnzeige& anzeige, double sekunden) override;
    void vermeldungAnzeigen(const QString& text, double sekunden, const QString& titel) override;

    // --- Appointments (displaywindow_kalender.cpp) ----------------------
    // The settings apply from the next slide or rebuild. An empty language
    // code stores "de"; the field switches are stored as given.
    void kalenderEndzeitAnzeigenSetzen(bool an);
    void kalenderSpracheSetzen(const QString& code);
    void kalenderFeldEinstellungenSetzen(bool kategorieAnzeigen, bool ortAnzeigen, bool beschreibungAnzeigen,
                                         int beschreibungMaxZeilen, bool nachTagenGruppieren);
    void kalenderKachelEinstellungenSetzen(const KalenderAnzeigeEinstellungen& einstellungen);
    // One appointment as a slide: title, detail line, description.
    void kalenderEventAnzeigen(const KalenderEreignisInfo& ereignis, double anzeigedauerSekunden = -1) override;
    // Texts in the language of `kalenderSprache`, shared by every
    // appointment view.
    QString kalenderDatumFormatieren(const KalenderEreignisInfo& e) const;
    QString kalenderZeitFormatieren(const KalenderEreignisInfo& e) const;
    QString kalenderDetailZeileFormatieren(const KalenderEreignisInfo& e) const;
    QString kalenderDetailZeileOhneDatumFormatieren(const KalenderEreignisInfo& e) const;
    QString kalenderBeschreibungAufbereiten(const QString& beschreibung) const;
    // The calendar size on this window: the setting holds for a full-HD
    // picture, and a larger screen shows it at the same share of its
    // height, as every other slide grows with its screen.
    int kalenderGroesse() const;
    // The largest pixel size at which every line fits the width; never
    // below the calendar size. The height is not used.
    int kalenderSchriftgroesseBerechnen(const QString& text, int breite, int hoehe) const;
    void designsetTerminSetzen(const KalenderEreignisInfo& e);
    // The overview of several appointments, as a list under a heading.
    void kalenderUebersichtAnzeigen(const QList<KalenderEreignisInfo>& ereignisse,
                                    double anzeigedauerSekunden = -1) override;
    // The line naming appointments that are not shown; empty below 1.
    static QString kalenderWeitereTermineText(int anzahl);
    void designsetTerminlisteSetzen(const QList<KalenderEreignisInfo>& ereignisse);
    // The tile view: the title size for a column width (8..200, 8 when
    // none fits), and the page background as a picture of the page's size
    // (null while the page has no size).
    int kachelTitelGroesseBerechnen(const QStringList& titel, int breite, const QString& schriftart) const;
    QPixmap kalenderHintergrundAlsBild() const;

    // Sounds of the countdown: nothing in this version.
    void zeitKlaengeLaden() {}
    void zeitKlangSpielen(QSoundEffect*, double, const QString&) {}

    // --- Interventions of the operator (displaywindow_eingriffe.cpp) -------
    // The black screen hides the picture behind black or the black-screen
    // image and holds what plays; switched off, the page and the playback
    // return. Content shown meanwhile replaces the black page.
    void blackScreenUmschalten();
    bool blackScreenAktiv() const { return blackScreenAn; }
    // An empty path or a missing file means plain black.
    void blackScreenBildSetzen(const QString& pfad);
    // Emergency content replaces the output with the object (looping) and
    // holds what was shown; switched off, exactly that comes back: the
    // picture or document page, or the medium at its position, playing on
    // if it played. The object is ignored when switching off.
    void notfallUmschalten(const MediaObject& notfallObjekt);
    bool notfallAktiv() const { return notfallAn; }
    // Switches both off without restoring anything; for the release of the
    // output, so that the next go-live starts with both off.
    void eingriffeVergessen();

    // The lower third, forwarded to the overlay window.
    void bauchbindeAnzeigen(const QString& text, const BauchbindeDarstellung& darstellung);
    void bauchbindeAusblenden();
    bool zeigtBauchbinde() const;
    // What the band on screen leaves out of its text; nothing without one.
    BauchbindeAuslassung bauchbindeAuslassung() const;

    void standardzustandAnzeigen();
    // Black without the background; nothing is reported. Whatever was shown
    // ends as with any other content (see laufendenInhaltBeenden).
    void schwarzSchalten();
    void leeren();

    void wiedergabePausieren() override;
    void wiedergabeFortsetzen() override;
    void wiedergabePositionSetzen(qint64 positionMs);
    void wiederholenSetzen(bool an, Wiedergabeherkunft modul);
    bool wiederholt(Wiedergabeherkunft modul);
    int schleifenAmMedium();
    qint64 wiedergabeDauerMs() const;
    qint64 wiedergabePositionMs();

    // The same as the standard state.
    void wiedergabeStoppen() override;

signals:
    void sanftAusgeblendet();
    // The current page changed to one that is not the countdown.
    void zeitAnzeigeBeendet();
    // A placement check had to move the window back onto its screen.
    void anzeigeGeometrieKorrigiert(const QString& meldung);
    void liveQuelleFehlgeschlagen(const QString& anzeigeName, const QString& grund);
    // Shown content reached its end: a medium that does not loop, or the
    // display time of a still, a slide or the last document page.
    void inhaltBeendet();
    void wiedergabeFortschrittGeaendert(qint64 positionMs, qint64 dauerMs, bool relevant);
    // A medium starts (its path) or the standard state comes (empty).
    void inhaltGewechselt(const QString& dateipfad);
    // The picture asked for with vorschauAnfordern; null when the window
    // shows nothing.
    void vorschauBildFertig(const QImage& bild);
    // A page of a document was drawn on the output, the first one included.
    void dokumentSeiteGewechselt(int seite);
    // The audience sees other content now, or none (see the projector's
    // `inhaltsnummer`): content that shows at once when it is asked for, a
    // video with its first frame, the background once a waiting video gave
    // up without one.
    void projektorInhaltGewechselt();
    // A video or sound could not be played (a media error, or a video
    // without any frame within its wait). Comes right after the
    // `inhaltBeendet` that ends it; the reason is a German sentence.
    void wiedergabeFehlgeschlagen(const QString& dateipfad, const QString& grund);
    // A video or sound broke or showed no first frame and is given once
    // more from where it stood; the reason is a German sentence.
    void wiedergabeWiederholt(const QString& dateipfad, const QString& grund);
    // A video or sound ended before the length it announced (a file cut
    // short): it ended, but the audience did not see all of it. The text is
    // a German sentence.
    void wiedergabeZuKurz(const QString& dateipfad, const QString& meldung);
    // The sound device did not answer in time: pictures, text and videos go
    // on without sound. `tonWiederVerfuegbar` follows when it answers later.
    void tonNichtVerfuegbar();
    void tonWiederVerfuegbar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // --- Shared steps of the content operations -------------------------

    // A text or calendar slide registers how to build itself again, so that
    // a slide composed for one window size is composed again for another.
    void neuaufbauHinterlegen(QWidget* seite, std::function<void()> neuaufbau);
    void inhaltNeuAufbauenFalls();

    void standbildTimerStoppen();
    void avWiedergabeStoppen();
    void hintergrundPlayerStoppen();
    void inhaltsLabelZuruecksetzen();
    // The one stop sequence: ends whatever content runs before another takes
    // the screen, and for clearing and closing the window: media, a video
    // still awaiting its first frame, display time, background video, the
    // content picture, and what the projector state says is shown (the
    // standard state, a document).
    void laufendenInhaltBeenden();
    // Other content is seen at once: counted and reported.
    void projektorInhaltNeu();
    // The content of request `nummer` is seen now, unless other content was
    // asked for since; reported when that changed what is seen.
    void projektorInhaltErschienen(quint64 nummer);
    // The standard state's picture, counted by whoever calls.
    void standardzustandHerstellen();
    void movieStoppen();
    void liveQuelleStoppen();
    // Animated formats run as a movie at their own size; other pictures are
    // scaled to the window keeping their aspect ratio. An unreadable file
    // leaves the label empty.
    void standbildOderGifAnzeigen(const QString& pfad, QLabel* label);

    // Snapshot of the picture before a content change and the start of the
    // transition from it. The snapshot is null (nothing grabbed) with the
    // effect "kein", an unsized window or the video page current; a null
    // snapshot runs no transition.
    QPixmap aktuellenZustandErfassen() const;
    void uebergangAusloesen(const QPixmap& vorher);

    // Starts the display-time timer for a display time in seconds; 0, a
    // negative value or not-a-number start nothing. Returns the interval in
    // ms, which is 0 also when nothing was started.
    qint64 anzeigedauerStarten(double sekunden);

    // Test seam: every display time runs `faktor` times faster (1 = real
    // time), so that tests of long display times need not wait for them.
    static void zeitrafferSetzen(int faktor);
    // Test seam: the wait for a video's first frame before it counts as
    // failed; values below 1 restore the standard.
    static void erstbildFristSetzen(int ms);

private slots:
    void onStandbildTimerAbgelaufen();

private:
    // Construction.
    void seitenAnlegen();

    // Shared steps of the text slides (displaywindow_textfolien.cpp).
    struct TextHintergrund
    {
        QWidget* seite = nullptr;
        QLabel* label = nullptr;
        QString* typ = nullptr;
        QPixmap* bild = nullptr;
        QColor* farbe = nullptr;
    };
    // The members of one kind of text slide: every setting the kinds share
    // is one operation on them.
    struct Textfolie
    {
        int* mindestPx = nullptr;
        QString* schriftart = nullptr;
        QColor* farbe = nullptr;
        Qt::Alignment* ausrichtung = nullptr;
        TextHintergrund hintergrund;
    };
    Textfolie textfolie(Textfolienart art);
    void textfolieSchriftSetzen(Textfolienart art, int minPx, const QString& schriftart);
    void textfolieFarbeSetzen(Textfolienart art, const QColor& farbe);
    void textfolieAusrichtungSetzen(Textfolienart art, const QString& ausrichtung);
    void textHintergrundSetzen(TextHintergrund h, const QString& typ, const QColor& farbe, const MediaObject& bild);
    void textHintergrundAktualisieren(TextHintergrund h);
    void versHintergrundAktualisieren() { textHintergrundAktualisieren(textfolie(Textfolienart::Bibeltext).hintergrund); }
    void liedHintergrundAktualisieren() { textHintergrundAktualisieren(textfolie(Textfolienart::Liedtext).hintergrund); }
    void vermeldungHintergrundAktualisieren()
    {
        textHintergrundAktualisieren(textfolie(Textfolienart::Vermeldung).hintergrund);
    }
    void kalenderHintergrundAktualisieren() { textHintergrundAktualisieren(textfolie(Textfolienart::Kalender).hintergrund); }
    int textBreite() const;
    int textHoehe() const;
    // What one kind's slides are set by now, as a value for a worker.
    Textfolienvorgaben textfolienvorgaben(Textfolienart art);
    BibelFolienMaler::Stellenvorgaben stellenvorgaben() const;
    // The plan and page of a slide: the one drawn ahead for this order,
    // else planned and drawn here.
    void textfolieHolen(const QString& auftrag, const std::function<Textfolienplan()>& planen, Textfolienplan* plan,
                        QImage* bild);
    // Lays the plan's labels onto the emptied page and the finished page
    // over them: the audience sees the page drawn from the plan, the labels
    // below it hold the text for whoever reads the page.
    void textseiteFuellen(QWidget* seite, QVBoxLayout* layout, const Textfolienplan& plan, const QImage& bild);
    // Takes the finished page off a page whose look changed under it.
    void textbildAbdecken(QWidget* seite);
    void textschattenAnwenden(QWidget* label, int s) const;
    // The common start of a text slide: the transition snapshot, everything
    // that plays stopped. A rebuild keeps the running display time; its rest
    // comes back from `textfolieAbschliessen`.
    QPixmap textfolieBeginnen(qint64* behalteneRestMs);
    void textfolieAbschliessen(QWidget* seite, double sekunden, qint64 behalteneRestMs, const QPixmap& vorher);
    QWidget* textseiteAnlegen(const QString& name, QVBoxLayout** layout, QLabel** hintergrundLabel);

    // Display time (displaywindow_zeit.cpp).
    void standbildTimerNeuStarten(qint64 nominalMs);
    void standbildTimerAnhalten();
    void standbildTimerFortsetzen();

    // Empties a label other than the content label, its animation included.
    void labelLeeren(QLabel* label);
    // The main player holds a paused medium, or a video waiting for its
    // surface is held.
    bool playerPausiert() const;
    // Pause and resume the main player, a video waiting for its surface
    // included.
    void playerAnhalten();
    void playerFortsetzen();

    // Media (displaywindow_medien.cpp).
    void titelPlatzhalterAnzeigen(const QString& titel);
    // `vorher`: the picture the audience saw before, which stands until the
    // video's first frame.
    void videoStarten(const MediaObject& obj, const QPixmap& vorher);
    // A video or sound asked for before the media framework's set-up is
    // over waits for it without holding the window: true when it waits (and
    // is shown once the set-up is over, unless other content came first).
    bool aufMedienrahmenWarten(const MediaObject& obj, double anzeigedauerSekunden, Wiedergabeherkunft neueHerkunft);
    // Makes the surface that becomes `videoFlaeche`.
    QVideoWidget* videoFlaecheNeuAnlegen();
    // Wires the two video lives to their players and pages.
    void videoablaeufeVerbinden();
    void hintergrundvideoStarten();
    void tonAusgabenAnlegen();
    void medienFehlenMelden();
    // A video or sound that cannot play: its title on black, and it ends
    // like a failed medium, for `grund` (empty: the framework does not
    // answer).
    void medienOhneWiedergabe(const MediaObject& obj, const QString& grund = QString());
    void tonAusgabeAnschliessen(Medienspieler* spieler, QAudioOutput* ausgabe, const Videoablauf& ablauf);
    // A surface taken out of use: hidden and unparented at once, deleted
    // once its pending events are through. Null does nothing.
    static void videoFlaecheAbgeben(QVideoWidget* alt);
    QPixmap videoStandbildErfassen();
    // Whether the still in front of a waiting video hides all behind it.
    void videoStandbildDeckungAnpassen();
    // The frame a video surface shows now, drawn into its place on the
    // picture of `seite`; nothing when the surface is not seen or has no
    // frame yet.
    static void videoBildEinzeichnen(QPainter& maler, QVideoWidget* flaeche, const QWidget* seite);
    void videoStandbildEntfernen();
    void videoErstesBildEingetroffen(const QSize& bildGroesse);
    void videoUmschaltungAbbrechen();
    // A video that waited gave up its place without a frame of its own.
    void videoOhneBildAufgegeben();
    void videoFlaecheZuruecksetzen();
    void videoFlaecheEinpassen();
    void videoSeiteHintergrundAktualisieren();
    void medienFehlerEingetroffen(Medienspieler::Error fehler, const QString& text);
    void medienFehlerVormerken(const QString& grund);
    // `nochEinmalVersuchen` false: the failure stands at once (a file this
    // machine cannot decode plays no better the second time).
    void wiedergabeFehlschlagMelden(QString grund, bool nochEinmalVersuchen = true);
    // Whether this machine decodes the video just started, asked beside
    // its load (displaywindow_dekodierbar.cpp).
    void dekodierbarkeitPruefen(const QString& pfad);
    void dekodierbefundEingetroffen(const QString& pfad, const Dekodierbefund& befund);
    // A loaded video whose player found no picture: true when it really has
    // none and plays as a sound; false while the answer is awaited or when
    // its picture cannot be decoded.
    bool bildlosesVideoBestaetigt();
    // An error the framework reports while the decoding answer about the
    // same video is still awaited waits for it (true): a file that cannot
    // be decoded is told as such, not as the framework's error.
    bool fehlerZurueckstellen(const QString& grund);
    // At the end of a medium: tells when it ended well before its announced length.
    void vorzeitigesEndePruefen();
    void videoSeiteNeuEinpassen();
    bool dokumentAnzeigen(const MediaObject& obj);
    // The PDF a document is shown from; empty for a file that is none.
    static QString dokumentPdf(const QString& datei, const QString& konvertiert);
    // Reads `pdf` on this thread unless it is the one read last; true when
    // it has pages.
    bool pdfLaden(const QString& pdf);
    // Shows the projector's page: drawn ahead when it was, else drawn here.
    void dokumentSeiteRendern();
    void dokumentSeiteZeigen(const QImage& seite);
    // Turns one page forward (+1) or back (-1) when that page exists, with
    // the page's display time started again.
    void dokumentBlaettern(int richtung);
    void medienstatusGeaendert(Medienspieler::MediaStatus status);
    // Whether the medium shown repeats, by its origin and the switches.
    bool schleifeErlaubt() const;
    // Logs the end of a pass of the medium; true when it repeats.
    bool medienendeProtokollieren() const;
    void videoNachlaufPruefen();
    void begleitTonAusgabeAnlegen();

    // The content that stays, in declared order of the output window's frame.
    std::function<void()> neuaufbau;
    bool neuaufbauLaeuft = false;
    QSize neuaufbauGroesse;
    // A medium shown once the media framework is ready: its content was
    // counted when it was asked for.
    bool medienrahmenNachgeholt = false;
    // The request of the video or sound last asked for (see the projector's
    // `inhaltAnfordern`): seen once it shows.
    quint64 medienInhaltsnummer = 0;
    // The request of the video started last, seen with its first frame.
    quint64 videoInhaltsnummer = 0;
    QWidget* zeitSeite = nullptr;
    int begleitTonLautstaerke = 80;
    double textFlaechenanteil = 0.85;
    int versMindestSchriftgroesse = 24;
    QString versSchriftart;
    QColor versTextfarbe = Qt::white;
    bool versKuerzelZeigen = true;
    QString stellenSprache = QStringLiteral("de");
    ZusatzzeilenDarstellung versReferenzDarstellung;
    QColor liedTextfarbe = Qt::white;
    QColor vermeldungTextfarbe = Qt::white;
    QColor kalenderTextfarbe = Qt::white;
    Qt::Alignment versAusrichtung = Qt::AlignHCenter;
    Qt::Alignment liedAusrichtung = Qt::AlignHCenter;
    Qt::Alignment vermeldungAusrichtung = Qt::AlignHCenter;
    Qt::Alignment kalenderAusrichtung = Qt::AlignLeft;
    int liedMindestSchriftgroesse = 24;
    QString liedSchriftart;
    int vermeldungMindestSchriftgroesse = 24;
    int vermeldungHoechstSchriftgroesse = 0;
    int letzteVermeldungGroesse = 0;
    int letzteVermeldungFehlend = 0;
    QString vermeldungSchriftart;
    int kalenderMindestSchriftgroesse = 24;
    // The smallest calendar size the settings offer: a single appointment
    // too tall for the page shrinks down to it before any text is cut.
    static constexpr int kalenderKleinsteSchriftgroesse = 8;
    QString kalenderSchriftart;
    QString versHintergrundTyp = QStringLiteral("keiner");
    QColor versHintergrundFarbe = Qt::black;
    QColor liedHintergrundFarbe = Qt::black;
    QColor vermeldungHintergrundFarbe = Qt::black;
    QColor kalenderHintergrundFarbe = Qt::black;
    QPixmap versHintergrundBild;
    bool textschatten = false;
    QString liedHintergrundTyp = QStringLiteral("keiner");
    QPixmap liedHintergrundBild;
    QString vermeldungHintergrundTyp = QStringLiteral("keiner");
    QPixmap vermeldungHintergrundBild;
    QString kalenderHintergrundTyp = QStringLiteral("keiner");
    QPixmap kalenderHintergrundBild;
    DesignsetStil designsetStil;
    QWidget* neuaufbauSeite = nullptr;
    DesignsetSeite* designsetSeite = nullptr;

    // Appointment views (displaywindow_kalender.cpp).
    bool kalenderKategorieAnzeigen = false;
    bool kalenderOrtAnzeigen = true;
    bool kalenderBeschreibungAnzeigen = true;
    int kalenderBeschreibungMaxZeilen = 3;
    bool kalenderNachTagenGruppieren = false;
    KalenderAnzeigeEinstellungen kalenderKachelEinstellungen;
    bool kalenderEndzeitAnzeigen = true;
    QString kalenderSprache = QStringLiteral("de");
    QLabel* kalenderLabel(const QString& text, int px, bool fett, bool zeilenumbrueche = true);
    // The text area of the calendar page, never more than the page leaves
    // inside its margins, so no line is placed beyond the screen.
    QSize kalenderTextPlatz() const;
    // Height of a calendar label with `text` (line feeds as breaks).
    int kalenderLabelHoehe(const QString& text, int px, bool fett) const;
    void kalenderListeAufbauen(const QList<KalenderEreignisInfo>& ereignisse);
    // The tile view: laid out by Kachelplanung, drawn here.
    void kalenderKachelnAufbauen(const QList<KalenderEreignisInfo>& ereignisse);
    QString kalenderTagText(const QDate& tag) const;

    // The main video from its start to its end: waiting for its surface
    // and its first frame, playing, held, failed, tried again. Its
    // first-frame watchdog and deadline, the way of its frames to the
    // surface, its frame size and the count of the media given to the
    // player live there. The background video has one of its own, without
    // a deadline.
    Videoablauf* videoAblauf = nullptr;
    Videoablauf* hintergrundAblauf = nullptr;
    Tonpruefung* tonPruefung = nullptr;
    Medienvorlauf* medienVorlauf = nullptr;
    Standbildvorrat* standbildVorrat = nullptr;
    Textfolienvorrat* textfolienVorrat = nullptr;
    Dokumentvorrat* dokumentVorrat = nullptr;
    Dekodierwache* dekodierWache = nullptr;
    // The video loaded without a picture, or failed (with this reason),
    // while the decoding answer was awaited.
    bool bildlosGeladen = false;
    QString zurueckgestellterFehler;
    // This window told that the sound device did not answer.
    bool tonFehlteGemeldet = false;
    // An accompanying sound asked for before the sound device answered; it
    // plays once the device has.
    bool begleitTonWartet = false;
    // A sound entry shown before the check answered: it starts with the
    // answer, or reports why it is not heard, unless other media came
    // meanwhile (the medium number moved on).
    std::optional<MediaObject> wartenderTon;
    quint64 wartenderTonNummer = 0;
    void wartendenTonStarten();
    void tonEintragAbspielen(const MediaObject& obj);
    QString begleitTonDatei;
    double begleitTonFaktor = 1.0;
    // The still of the previous picture over a video until its first frame.
    QLabel* videoStandbild = nullptr;
    QTimer nachlaufTimer;
    bool videoFlaecheBenutzt = false;

    QStackedWidget* seiten = nullptr;
    QLabel* inhaltsLabel = nullptr;
    QWidget* versSeite = nullptr;
    QVBoxLayout* versLayout = nullptr;
    QWidget* liedSeite = nullptr;
    QVBoxLayout* liedLayout = nullptr;
    QWidget* vermeldungSeite = nullptr;
    QVBoxLayout* vermeldungLayout = nullptr;
    QWidget* kalenderSeite = nullptr;
    QVBoxLayout* kalenderLayout = nullptr;
    QWidget* videoSeite = nullptr;
    QLabel* videoUnterlage = nullptr;
    // Both surfaces come with the players. Until then a plain black page
    // holds the background video's place in the page stack.
    QVideoWidget* videoFlaeche = nullptr;
    QVideoWidget* hintergrundVideo = nullptr;
    QWidget* hintergrundVideoPlatzhalter = nullptr;

    // The players exist from `medienBereitstellen` on, their audio outputs
    // once the sound device has answered; null until then (no player means
    // nothing plays, no output means it plays without sound). All are children of
    // the window; the destructor detaches and deletes the players first.
    Medienspieler* player = nullptr;
    QAudioOutput* audioAusgabe = nullptr;
    Medienspieler* begleitTonPlayer = nullptr;
    QAudioOutput* begleitTonAusgabe = nullptr;
    Medienspieler* hintergrundPlayer = nullptr;

    WettbewerbAnzeigeWidget* wettbewerbSeite = nullptr;
    QMediaCaptureSession* aufnahmeSitzung = nullptr;
    QCamera* kamera = nullptr;
    QAudioInput* kameraTon = nullptr;
    QAudioOutput* hintergrundAudio = nullptr;
    QPointer<QMovie> movie;
    GoldenerVersWidget* goldenerVersSeite = nullptr;
    // The verse on the memory-verse page, to tell a step from another verse.
    QString goldenerVersText;
    QString goldenerVersReferenz;

    int lautstaerkeProzent = 100;
    // The level of the main player's output (0..1), also while that output
    // does not exist yet; it gets it when it is made.
    float hauptPegel = 1.0f;
    void hauptPegelSetzen(float pegel);
    // What the projector shows beyond the current page: the standard state
    // (set by it, cleared by every content operation, black included, as
    // they all reset the content label) and the document with its page.
    Projektorzustand projektorStand;
    Ausgabemeldungen* ausgabemeldungen = nullptr;
    MediaObject hintergrund;
    QTimer standbildTimer;
    qint64 standbildBeginnMs = 0; // monotonic start of the running interval
    qint64 standbildRestMs = 0;

    bool wiederholenDurchsuchen = false;
    bool wiederholenBibliothek = false;
    Wiedergabeherkunft herkunft = Wiedergabeherkunft::Playlist;
    bool fortschrittMelden = false;

    // Background labels of the text pages, kept below their slide.
    QLabel* versHintergrundLabel = nullptr;
    QLabel* liedHintergrundLabel = nullptr;
    QLabel* vermeldungHintergrundLabel = nullptr;
    QLabel* kalenderHintergrundLabel = nullptr;

    // The renderer of document pages not drawn ahead and the PDF file it
    // has read: a document is read once per path, also after it left the
    // projector.
    QPdfDocument pdfDokument;
    QString pdfGeladen;
    Deckbild::Dateistand pdfGeladenStand;

    UebergangsOverlay* uebergangsOverlay = nullptr;
    QString uebergangTyp = QStringLiteral("kein");
    QString uebergangRichtung = QStringLiteral("links");
    int uebergangDauerMs = 500;
    // The page stack drawn into one of the kept pictures of the transitions
    // (`uebergangsPuffer`), which are reallocated only for a new size.
    QPixmap seitenAbbilden() const;
    mutable std::vector<QPixmap> uebergangsPuffer;
    // The new picture of the last transition into a text page, the old
    // picture of the next change while that page stands unchanged.
    Seitenbild* seitenbild = nullptr;
    bool textseite(const QWidget* seite) const;

    QLabel* blackScreenLabel = nullptr;

    // Interventions (displaywindow_eingriffe.cpp).
    void eingriffeEinrichten();
    void eingriffeMitPlayerVerbinden();
    // The video page comes when its first frame is there; a black screen
    // switched on while that frame was awaited keeps covering it.
    void videoSeiteZeigen();
    bool blackScreenVideoWartet = false;
    // The position the player reported when the black screen paused a
    // video; -1 when it paused none.
    qint64 blackScreenVideoPositionMs = -1;
    void blackScreenBildEinpassen();
    void ausblendSchritt();
    void notfallInhaltSichern();
    void notfallInhaltZurueckholen();
    void notfallMediumFortsetzen();
    BauchbindeOverlay* bauchbinde = nullptr;
    // Lays the lower third into a picture of the whole window (export,
    // preview); nothing while no band shows.
    void bauchbindeEinzeichnen(QPainter& maler) const;
    // The current page drawn anew at the window's size, with a playing
    // video's frame.
    QImage seiteZeichnen();
    // The pages as the window last put them on the screen, a copy of its
    // own (see gezeigtePixel); null where the window's pixels are not at
    // hand or hold more than the pages (a transition under way).
    QImage gezeigteSeiten();
    // What those copies are written into: the still in front of the next
    // clip holds one while the next is taken.
    std::unique_ptr<Bildpuffervorrat> seitenkopien;
    Ausgabevorschau* vorschau = nullptr;
    bool blackScreenAn = false;
    QWidget* seiteVorBlackScreen = nullptr;
    QString blackScreenPfad;
    QPixmap blackScreenBild;
    // The cut-out for one window size, so that pressing the key again does
    // not scale a large picture again.
    QPixmap blackScreenZuschnitt;
    QSize blackScreenZuschnittGroesse;
    bool notfallAn = false;
    QWidget* seiteVorNotfall = nullptr;
    qint64 notfallRestMs = 0;
    QUrl notfallQuelle;
    qint64 notfallPositionMs = 0;
    bool notfallMedienGeladen = false;
    // What the emergency content covers and must give back: the content
    // label's picture, text and look (or its animation), what the projector
    // showed (the standard state, the document), the origin and whether the
    // medium played.
    struct NotfallVorher
    {
        QPixmap bild;
        QString text;
        QString stil;
        QString animation;
        Projektorzustand projektor;
        Wiedergabeherkunft herkunft = Wiedergabeherkunft::Playlist;
        bool spielte = false;
        // The medium is a video, shown or still awaiting its first frame.
        bool video = false;
    } notfallVorher;
    // A seek that waits until the reloaded medium can seek; -1 none.
    qint64 wartendePositionMs = -1;
    bool ausblendenLaeuft = false;
    QWidget* ausblendFlaeche = nullptr;
    QTimer* ausblendTimer = nullptr;
    int ausblendSchritte = 0;
    int ausblendZaehler = 0;
    int ausblendStartLautstaerke = 100;
    // While a fade darkens a video, its frames are drawn under the page
    // instead of on the video surface: the surface is a native window that
    // no widget can darken.
    QMetaObject::Connection ausblendVideoBilder;
    void ausblendVideoUebernehmen();
    // The black-screen picture is read off the GUI thread when it is larger
    // than the window; the cut-out is ready once it has arrived.
    DeckbildLader* blackScreenLader = nullptr;
    Deckbild::Dateistand blackScreenStand;
    bool blackScreenZuschnittBereit();
    void blackScreenZuschneiden(const QPixmap& bild);
    void blackScreenBildEingetroffen(const QString& pfad, const QSize& flaeche, const QPixmap& bild);

    // Counts the go-lives; a pending placement check runs only while no
    // later go-live has happened.
    int platzierungsLauf = 0;

    static int zeitraffer;
};
