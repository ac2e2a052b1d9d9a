// The apply step behind "Übernehmen" and OK: every value of the window is
// written in one fixed order, changed or not, and the control window is then
// told to apply all settings again. All writes form one transaction, so the
// stored settings are either all old or all new, also when the program is
// killed in the middle. A write that fails stops nothing: the remaining
// writes run, then everything is rolled back, the signal comes in every case,
// and one warning at the end names what failed, so the operator can try
// again with every entry still in place.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/transaktion.h"
#include "database/goldenerversdarstellung.h"
#include "database/kalenderanzeigeeinstellungen.h"
#include "design/designsetauswahl.h"
#include "media/medientyp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QMessageBox>
#include <QSpinBox>

#include <optional>

void EinstellungenDialog::onUebernehmen()
{
    uebernehmen();
}

QString EinstellungenDialog::einstellungsName(Reiter seite, const QString& einstellung)
{
    return QStringLiteral("%1 – %2").arg(reiterName(seite), einstellung);
}

bool EinstellungenDialog::gespeichert(bool ok, const QString& einstellung, const Fehlschlag& fehler)
{
    if (ok)
        return true;
    fehlschlagMerken(QStringLiteral("%1: %2").arg(einstellung, fehler), fehler.art());
    // On some failures (a full disk, an I/O error) SQLite rolls the whole
    // transaction back by itself; the writes after it would then be stored
    // one by one. A transaction begun again here keeps them together, and it
    // is rolled back with the rest. Where the transaction is still open the
    // begin fails, as it should.
    (void)datenbank->transaktionStarten();
    return false;
}

void EinstellungenDialog::fehlschlagMerken(const QString& zeile, Sqlitefehler::Art art)
{
    // The kind of the write that failed first: the writes after it fail for
    // that one's sake and say nothing about the disk.
    if (nichtGespeichert.isEmpty())
        ersteFehlerart = art;
    nichtGespeichert << zeile;
}

void EinstellungenDialog::nichtGespeichertMelden()
{
    Fehlschlag alle;
    alle.setzen(tr("Fehlgeschlagen ist:") + QLatin1Char('\n') + nichtGespeichert.join(QLatin1Char('\n')),
                ersteFehlerart);
    datenbank->schreibmeldung().ergebnis(false, tr("Einstellungen"), alle);
}

bool EinstellungenDialog::uebernehmen()
{
    nichtGespeichert.clear();
    abgelehnteQuellen.clear();
    const Ordnerstand ordnerVorher = ordnerstandMerken();
    Fehlschlag f;
    // Names the setting a write belongs to; `f` holds that write's failure.
    const auto pruefen = [this, &f](bool ok, Reiter seite, const QString& einstellung) {
        gespeichert(ok, einstellungsName(seite, einstellung), f);
        f.clear();
    };
    Database* db = datenbank;

    // No box may open while the transaction is open: its event loop would let
    // other work of the program write into this transaction. The boxes that
    // belong to the steps are shown once it is over.
    std::optional<Transaktion> transaktion(std::in_place, *db, &f);
    if (!transaktion->aktiv()) {
        fehlschlagMerken(tr("Beginn des Speicherns: %1").arg(f), f.art());
        emit einstellungenUebernommen();
        nichtGespeichertMelden();
        return false;
    }

    // The design set first: the looks below are drawn within it.
    pruefen(designsetAuswahl->speichern(&f), Anzeige, tr("Ausgabe-Design"));
    pruefen(db->einstellungHintergrundDateipfadSetzen(standardHintergrundPfad, &f), Anzeige,
            tr("Standard-Hintergrund"));

    pruefen(db->einstellungBibeltextMindestSchriftgroesseSetzen(bibeltext.mindestgroesse->value(), &f), Bibeltext,
            tr("Mindestschriftgröße"));
    pruefen(db->einstellungBibeltextSchriftartSetzen(bibeltext.schrift->currentFont().family(), &f), Bibeltext,
            tr("Schriftart"));
    pruefen(db->einstellungBibeltextTextfarbeSetzen(bibeltext.farbe.name(), &f), Bibeltext, tr("Textfarbe"));
    pruefen(db->einstellungBibeltextTextschattenSetzen(bibeltextSchatten->isChecked(), &f), Bibeltext,
            tr("Textschatten"));
    pruefen(db->einstellungBibeltextReferenzKuerzelZeigenSetzen(referenzKuerzel->isChecked(), &f), Bibeltext,
            tr("Übersetzungskürzel"));
    pruefen(db->einstellungBibelKapitelstreifenSetzen(bibelKapitelstreifen->isChecked(), &f), Bibeltext,
            tr("Kapitelstreifen"));
    pruefen(db->einstellungBibeltextReferenzGroesseSetzen(referenzGroesse->currentData().toString(), &f), Bibeltext,
            tr("Größe der Referenzzeile"));
    pruefen(db->einstellungBibeltextReferenzKursivSetzen(referenzKursiv->isChecked(), &f), Bibeltext,
            tr("Kursive Referenzzeile"));
    // A reference line that follows the verse stores no font or colour of its own.
    pruefen(db->einstellungBibeltextReferenzSchriftartSetzen(
                    referenzSchriftWieVers->isChecked() ? QString() : referenzSchrift->currentFont().family(), &f),
            Bibeltext, tr("Schriftart der Referenzzeile"));
    pruefen(db->einstellungBibeltextReferenzFarbeSetzen(
                    referenzFarbeWieVers->isChecked() ? QString() : referenzFarbe.name(), &f),
            Bibeltext, tr("Farbe der Referenzzeile"));

    // Clock, library check at start-up and the hideable modules.
    pruefen(db->einstellungUhrAnzeigenSetzen(uhrAnzeigen->isChecked(), &f), Allgemein, tr("Uhr"));
    pruefen(db->einstellungIntegritaetBeimStartSetzen(integritaetBeimStart->isChecked(), &f), BibliothekUndDaten,
            tr("Prüfung beim Programmstart"));
    pruefen(db->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, modulLiveQuelle->isChecked(), &f), Allgemein,
            tr("Live-Quelle anzeigen"));
    pruefen(db->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, modulWettbewerb->isChecked(), &f), Allgemein,
            tr("Wettbewerb anzeigen"));
    pruefen(db->einstellungModulSichtbarSetzen(Medientyp::Zeit, modulZeit->isChecked(), &f), Allgemein,
            tr("Countdown anzeigen"));

    pruefen(db->einstellungPresenterTastenSetzen(presenterAuswahl->currentData().toString(), &f),
            Tastenkombinationen, tr("Presenter"));

    pruefen(db->goldenerVersDarstellungSetzen(goldenerVersDarstellungAusSeite(), &f), GoldenerVers,
            tr("Darstellung"));

    pruefen(db->einstellungSanftAusblendenMsSetzen(sanftAusblendenDauer->value(), &f), Anzeige,
            tr("Sanft ausblenden"));

    pruefen(db->kalenderEinstellungenSetzen(kalenderEinstellungenAusSeite(), &f), Kalender,
            tr("Inhalt und Kacheln"));

    ordnerSpeichern();
    exportSpeichern();
    bauchbindeSpeichern();
    tastenSpeichern();

    pruefen(db->einstellungBibeltextAusrichtungSetzen(ausrichtungsWertAusGruppe(bibeltext.ausrichtung), &f),
            Bibeltext, tr("Ausrichtung"));
    pruefen(db->einstellungBibeltextHintergrundTypSetzen(bibeltextHintergrund.art->currentData().toString(), &f),
            Bibeltext, tr("Hintergrundart"));
    pruefen(db->einstellungBibeltextHintergrundFarbeSetzen(bibeltextHintergrund.farbe.name(), &f), Bibeltext,
            tr("Hintergrundfarbe"));
    pruefen(db->einstellungBibeltextHintergrundBildPfadSetzen(bibeltextHintergrund.bildpfad, &f), Bibeltext,
            tr("Hintergrundbild"));

    pruefen(db->einstellungLiedtextMindestSchriftgroesseSetzen(liedtext.mindestgroesse->value(), &f), Liedtext,
            tr("Mindestschriftgröße"));
    pruefen(db->einstellungLiedtextSchriftartSetzen(liedtext.schrift->currentFont().family(), &f), Liedtext,
            tr("Schriftart"));
    pruefen(db->einstellungLiedtextHintergrundTypSetzen(liedtextHintergrund.art->currentData().toString(), &f),
            Liedtext, tr("Hintergrundart"));
    pruefen(db->einstellungLiedtextHintergrundFarbeSetzen(liedtextHintergrund.farbe.name(), &f), Liedtext,
            tr("Hintergrundfarbe"));
    pruefen(db->einstellungLiedtextHintergrundBildPfadSetzen(liedtextHintergrund.bildpfad, &f), Liedtext,
            tr("Hintergrundbild"));
    pruefen(db->einstellungLiedtextTextfarbeSetzen(liedtext.farbe.name(), &f), Liedtext, tr("Textfarbe"));
    pruefen(db->einstellungLiedtextAusrichtungSetzen(ausrichtungsWertAusGruppe(liedtext.ausrichtung), &f), Liedtext,
            tr("Ausrichtung"));
    pruefen(db->einstellungLiedtextUrheberzeileAnzeigenSetzen(liedtextUrheberzeile->isChecked(), &f), Liedtext,
            tr("Urheberzeile"));

    pruefen(db->einstellungVermeldungDarstellungSetzen(
                    vermeldungHintergrund.art->currentData().toString(), vermeldungHintergrund.farbe.name(),
                    vermeldungHintergrund.bildpfad, vermeldung.mindestgroesse->value(),
                    vermeldung.schrift->currentFont().family(), &f),
            Vermeldungen, tr("Schrift und Hintergrund"));
    pruefen(db->einstellungVermeldungTextfarbeSetzen(vermeldung.farbe.name(), &f), Vermeldungen, tr("Textfarbe"));
    pruefen(db->einstellungVermeldungHoechstSchriftgroesseSetzen(vermeldungHoechstgroesse->value(), &f),
            Vermeldungen, tr("Höchstschriftgröße"));
    pruefen(db->einstellungVermeldungAusrichtungSetzen(ausrichtungsWertAusGruppe(vermeldung.ausrichtung), &f),
            Vermeldungen, tr("Ausrichtung"));

    kalenderTextSchreiben([this](bool ok, const QString& einstellung, const Fehlschlag& fehler) {
        gespeichert(ok, einstellungsName(Kalender, einstellung), fehler);
    });

    pruefen(db->einstellungUebergangseffektTypSetzen(uebergangseffektAuswahl->currentData().toString(), &f), Anzeige,
            tr("Übergangseffekt"));
    pruefen(db->einstellungStandardUebergangsdauerSetzen(uebergangsdauer->value(), &f), Anzeige,
            tr("Übergangsdauer"));
    // Written even while disabled, so a direction survives another effect.
    pruefen(db->einstellungUebergangseffektRichtungSetzen(uebergangsRichtung->currentData().toString(), &f), Anzeige,
            tr("Übergangsrichtung"));
    pruefen(db->einstellungBlackScreenDateipfadSetzen(blackScreenPfad, &f), Anzeige, tr("Black-Screen-Bild"));

    // The restart notice comes before the look changes (below, once stored).
    const bool neustartHinweis = spracheSpeichern();
    pruefen(db->einstellungErscheinungsbildSetzen(erscheinungsbildAuswahl->currentData().toString(), &f), Allgemein,
            tr("Erscheinungsbild"));
    pruefen(db->einstellungReiterleisteSetzen(reiterLageAuswahl->currentData().toString(),
                                              reiterDarstellungAuswahl->currentData().toString(), &f),
            Allgemein, tr("Modulreiter"));
    pruefen(db->einstellungKompaktmodusSetzen(kompaktmodus->isChecked(), &f), Allgemein, tr("Kompakte Abstände"));
    pruefen(db->einstellungTextFlaechenanteilSetzen(textFlaechenanteil->value(), &f), Anzeige,
            tr("Genutzte Bildfläche"));
    pruefen(db->einstellungBildschirmAuswahlVerhaltenSetzen(bildschirmVerhaltenAuswahl->currentData().toString(), &f),
            Allgemein, tr("Verhalten beim Start"));

    if (nichtGespeichert.isEmpty() && !transaktion->commit(&f))
        fehlschlagMerken(tr("Abschluss des Speicherns: %1").arg(f), f.art());
    // Anything not stored undoes the whole apply: the old settings stay whole.
    const bool alleGespeichert = nichtGespeichert.isEmpty();
    transaktion.reset();
    if (!alleGespeichert)
        ordnerstandZuruecknehmen(ordnerVorher);

    for (const auto& [pfad, grund] : std::as_const(abgelehnteQuellen))
        QMessageBox::warning(this, tr("Ordner nicht aufgenommen"), grund);
    abgelehnteQuellen.clear();
    if (alleGespeichert && neustartHinweis) {
        QMessageBox::information(this, tr("Neustart erforderlich"),
                                 tr("Die neue Sprache wird erst nach einem Neustart der Anwendung wirksam."));
    }

    // Whatever is stored now is live at once.
    emit einstellungenUebernommen();

    if (alleGespeichert)
        return true;
    nichtGespeichertMelden();
    return false;
}
