#include "playlist/playlisteditorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "playlist/playlistfehlendeeintraegedialog.h"
#include "playlist/playlistintegritaetdialog.h"
#include "playlist/playlistmodel.h"
#include "playlist/playlistpruefer.h"
#include "shell/eindeutigername.h"
#include "shell/namensgleichheit.h"
#include "shell/dateidialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

// Playlist files (saving, opening, appending a dropped file) and the check
// that runs whenever a playlist becomes active or received a file's rows.

namespace {

QString playlistDateiFilter()
{
    return PlaylistEditorView::tr("Playlist-Datei (*.lumenviaplaylist)");
}

// Names from files and entries must not turn a box into markup.
void hinweisZeigen(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QString PlaylistEditorView::dateinameVorschlag(const QString& playlistName)
{
    QString stamm = playlistName.trimmed();
    stamm.replace(QLatin1Char(' '), QLatin1Char('_'));
    // "Heiligabend 24.12." keeps its date, but its last dot is the one
    // before the extension.
    while (stamm.endsWith(QLatin1Char('.')))
        stamm.chop(1);
    return stamm + QStringLiteral(".lumenviaplaylist");
}

void PlaylistEditorView::onPlaylistSpeichernUnter()
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank) {
        QMessageBox::information(this, tr("Keine Playlist ausgewählt"), tr("Bitte zuerst eine Playlist auswählen."));
        return;
    }
    const QString name = playlistAuswahl->currentText();
    const QString pfad = Dateidialoge::dateiSpeichern(this, tr("Playlist speichern unter"), Dateidialoge::playlist,
                                                      dateinameVorschlag(name), playlistDateiFilter());
    if (pfad.isEmpty())
        return;

    // Fresh from the database: the list may hold rows another part changed.
    const QList<PlaylistEintrag> eintraege = datenbank->playlistEintraegeLaden(id);
    Fehlschlag fehler;
    QStringList nichtGespeichert;
    if (!dateiManager.speichern(name, loopCheckbox->isChecked(), automatischeWiedergabeCheckbox->isChecked(),
                                eintraege, pfad, &fehler, &nichtGespeichert)) {
        QMessageBox::warning(this, tr("Fehler"), tr("Playlist konnte nicht gespeichert werden: %1").arg(fehler));
        return;
    }
    emit meldung(tr("Playlist gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
    if (nichtGespeichert.isEmpty())
        return;
    hinweisZeigen(this, tr("Nicht mitgespeichert"),
                  tr("Die Playlist ist gespeichert. %n Eintrag/Einträge sind dabei aber NICHT in die Datei gekommen:"
                     "\n\n%1\n\nLive-Quellen hängen an der Gerätekennung dieses Rechners, und ein Wettbewerb ohne "
                     "seine Teams und Punktestände wäre eine leere Rangliste. Beides lässt sich anderswo nicht "
                     "wiederherstellen — deshalb steht es lieber gar nicht in der Datei, als dort kaputt zu stehen.",
                     nullptr, static_cast<int>(nichtGespeichert.size()))
                      .arg(QStringLiteral("• ") + nichtGespeichert.join(QStringLiteral("\n• "))));
}

void PlaylistEditorView::onPlaylistOeffnen()
{
    const QString pfad =
            Dateidialoge::dateiOeffnen(this, tr("Playlist öffnen"), Dateidialoge::playlist, playlistDateiFilter());
    if (!pfad.isEmpty())
        playlistDateiVerarbeiten(pfad, false);
}

int PlaylistEditorView::gleichnamigePlaylist(const QString& name) const
{
    for (const PlaylistInfo& p : datenbank->playlistsLaden()) {
        if (p.name.trimmed() == name.trimmed())
            return p.id;
    }
    return -1;
}

bool PlaylistEditorView::alsNeuePlaylistBestaetigt(const QString& name)
{
    const int vorhanden = gleichnamigePlaylist(name);
    if (vorhanden < 0)
        return true;
    QStringList vergeben;
    for (const PlaylistInfo& p : datenbank->playlistsLaden())
        vergeben << p.name;
    NamensgleichheitsTexte texte;
    texte.titel = tr("Playlist schon vorhanden");
    texte.text = tr("Eine Playlist \"%1\" gibt es hier schon.").arg(name.trimmed());
    texte.frage = tr("Soll die vorhandene Playlist geöffnet werden, oder soll der Inhalt der Datei als Kopie "
                     "\"%1\" importiert werden?")
                          .arg(eindeutigerName(name, vergeben));
    texte.vorhandeneKnopf = tr("Vorhandene öffnen");
    texte.kopieKnopf = tr("Als Kopie importieren");
    switch (namensgleichheitFragen(this, texte)) {
    case Namensgleichheit::Kopie:
        return true;
    case Namensgleichheit::Vorhandene:
        playlistsNeuLaden(vorhanden);
        return false;
    case Namensgleichheit::Abbrechen:
        break;
    }
    return false;
}

void PlaylistEditorView::playlistDateiVerarbeiten(const QString& pfad, bool anhaengenAnbieten)
{
    if (!datenbank)
        return;
    const int aktiv = aktivePlaylistId();
    bool anhaengen = anhaengenAnbieten && aktiv >= 0;
    // When the file can only become a playlist of its own, the question of
    // a taken name comes before the reading: reading already stores the
    // file's pictures and module content, which an answer of "open the one
    // there" or "cancel" would leave behind for nothing. A file that cannot
    // be read is reported by the reading below.
    bool nameGeklaert = false;
    if (!anhaengen) {
        const PlaylistDateiManager::LadeErgebnis kopf = PlaylistDateiManager::kopfLesen(pfad);
        if (kopf.erfolg) {
            if (!alsNeuePlaylistBestaetigt(kopf.name))
                return;
            nameGeklaert = true;
        }
    }

    // Reading already stores imported files and rebuilt module content, also
    // when nothing is added below.
    const PlaylistDateiManager::LadeErgebnis erg = dateiManager.laden(pfad);
    if (!erg.erfolg) {
        QMessageBox::warning(this, tr("Fehler"), tr("Playlist konnte nicht geöffnet werden: %1").arg(erg.fehler));
        return;
    }
    // What the reading rebuilt stays, whatever is answered below.
    emit dateiEingelesen();

    if (anhaengen) {
        QMessageBox frage(this);
        frage.setWindowTitle(tr("Playlist einfügen"));
        frage.setTextFormat(Qt::PlainText);
        frage.setText(tr("Die Playlist \"%1\" wurde abgelegt.").arg(erg.name));
        frage.setInformativeText(tr("Soll ihr Inhalt an die aktuelle Playlist angehängt werden, oder soll sie als "
                                    "eigene, neue Playlist angelegt werden?"));
        QPushButton* anhaengenKnopf = frage.addButton(tr("An aktuelle anhängen"), QMessageBox::AcceptRole);
        QPushButton* neuKnopf = frage.addButton(tr("Als neue Playlist"), QMessageBox::ActionRole);
        frage.addButton(QMessageBox::Cancel);
        frage.setDefaultButton(anhaengenKnopf);
        frage.exec();
        if (frage.clickedButton() == neuKnopf)
            anhaengen = false;
        else if (frage.clickedButton() != anhaengenKnopf)
            return;
    }

    int ziel = aktiv;
    if (!anhaengen) {
        if (!nameGeklaert && !alsNeuePlaylistBestaetigt(erg.name))
            return;
        // A copy, or a name that is free: a playlist of its own, with a
        // number when the name is taken, so the two are told apart.
        QStringList vergeben;
        for (const PlaylistInfo& p : datenbank->playlistsLaden())
            vergeben << p.name;
        const QString name = eindeutigerName(erg.name, vergeben);
        Fehlschlag fehler;
        ziel = datenbank->playlistErstellen(name, &fehler);
        if (!datenbank->schreibmeldung().ergebnis(ziel, tr("Playlist „%1“").arg(name), fehler))
            return;
    }
    // Every refused write reaches the operator; a run of them (a full disk)
    // is told once.
    Schreibmeldung& meldung = datenbank->schreibmeldung();
    Fehlschlag fehler;
    if (!anhaengen) {
        meldung.ergebnis(datenbank->playlistLoopSetzen(ziel, erg.loop, &fehler), tr("Loop"), fehler);
        meldung.ergebnis(datenbank->playlistAutomatischeWiedergabeSetzen(ziel, erg.automatischeWiedergabe, &fehler),
                         tr("Automatische Wiedergabe"), fehler);
    }

    // A row the database refuses is passed over; the others still come. The
    // file's transition words are not taken over.
    for (const PlaylistEintrag& e : erg.eintraege) {
        int neu = -1;
        const QString wobei = tr("Playlist-Eintrag „%1“").arg(e.angezeigterName());
        if (e.eintragsart == QLatin1String("medium")) {
            neu = datenbank->playlistEintragHinzufuegen(ziel, e.medienobjektId, &fehler);
            if (!meldung.ergebnis(neu, wobei, fehler))
                continue;
            if (e.anzeigedauerSekunden > 0)
                meldung.ergebnis(datenbank->playlistEintragAnzeigedauerSetzen(neu, e.anzeigedauerSekunden, &fehler),
                                 wobei, fehler);
            if (!e.eigenerName.trimmed().isEmpty())
                meldung.ergebnis(datenbank->playlistEintragEigenerNameSetzen(neu, e.eigenerName, &fehler), wobei,
                                 fehler);
        } else {
            neu = datenbank->playlistGliederungHinzufuegen(ziel, e.eintragsart, e.beschriftung, &fehler, e.textfarbe);
            if (!meldung.ergebnis(neu, wobei, fehler))
                continue;
        }
        if (!e.notiz.trimmed().isEmpty())
            meldung.ergebnis(datenbank->playlistEintragNotizSetzen(neu, e.notiz, &fehler), wobei, fehler);
    }

    if (!erg.fehlendeEintraege.isEmpty()) {
        PlaylistFehlendeEintraegeDialog dialog(datenbank, importer, erg.fehlendeEintraege, this);
        dialog.exec();
        // Whatever way it was closed, what the operator relinked is kept.
        for (const auto& [position, e] : std::as_const(dialog.aufgeloest)) {
            Q_UNUSED(position)
            const QString wobei = tr("Playlist-Eintrag „%1“").arg(e.angezeigterName());
            const int neu = datenbank->playlistEintragHinzufuegen(ziel, e.medienobjektId, &fehler);
            if (meldung.ergebnis(neu, wobei, fehler) && e.anzeigedauerSekunden > 0)
                meldung.ergebnis(datenbank->playlistEintragAnzeigedauerSetzen(neu, e.anzeigedauerSekunden, &fehler),
                                 wobei, fehler);
        }
    }

    if (anhaengen) {
        modell->neuLaden();
        emit playlistInhaltGeaendert();
        gesamtdauerAktualisieren();
        integritaetPruefenUndMelden(aktiv, true);
    } else {
        playlistsNeuLaden(ziel);
    }
}

void PlaylistEditorView::integritaetPruefenUndMelden(int playlistId, bool automatisch)
{
    Q_UNUSED(automatisch)
    if (playlistId < 0 || !datenbank)
        return;
    PlaylistPruefer pruefer(datenbank);
    const PlaylistPruefErgebnis ergebnis = pruefer.pruefen(alleEintraege());
    const QString kurz = PlaylistPruefer::kurzfassung(ergebnis);
    // Empty when nothing is found or only thumbnails are missing.
    if (kurz.isEmpty())
        return;
    emit meldung(kurz);
    if (gemeldetePlaylistIds.contains(playlistId))
        return;
    gemeldetePlaylistIds.insert(playlistId);
    PlaylistIntegritaetDialog dialog(datenbank, ergebnis, this);
    dialog.exec();
    if (dialog.geaendert) {
        modell->neuLaden();
        emit playlistInhaltGeaendert();
    }
}
