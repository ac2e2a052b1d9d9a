// The lower third as the operator drives it: the common button puts the
// text of the open module tab over the running picture, and while it is on,
// the live requests of the text modules renew the band instead of the
// picture.
#include "shell/controlwindow.h"

#include "bible/bibeltextnavigatorview.h"
#include "bible/stellenangabe.h"
#include "calendar/kalendernavigatorview.h"
#include "calendar/vermeldungnavigatorview.h"
#include "database/database.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/displaywindow.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/tastenbelegung.h"
#include "songs/liederbuchnavigatorview.h"

#include <QStatusBar>
#include <QStringList>
#include <QTabWidget>

#include <functional>

namespace {

// The longest band text taken from a module tab.
constexpr int bauchbindeHoechstlaenge = 220;

} // namespace

QString bauchbindeTextKuerzen(const QString& text, int max)
{
    const QString s = text.simplified();
    if (s.size() <= max)
        return s;
    const int leer = static_cast<int>(s.lastIndexOf(QLatin1Char(' '), max));
    const int schnitt = leer >= max / 2 ? leer : max;
    return s.left(schnitt).trimmed() + QChar(0x2026);
}

QString ControlWindow::bauchbindeTextAusVersen(const QList<VersAnzeige>& anzeigen) const
{
    QStringList eintraege;
    for (const VersAnzeige& block : anzeigen) {
        if (block.verse.isEmpty())
            continue;
        QStringList verse;
        for (const VersEintrag& vers : block.verse)
            verse << vers.text.simplified();
        QString kopf = QStringLiteral("%1 %2").arg(
                block.buchname, Stellenangabe::fuerBlock(block, Stellenangabe::schreibweiseFuer(datenbank->einstellungSprache())));
        if (anzeigen.size() > 1 && !block.werkKuerzel.isEmpty())
            kopf += QStringLiteral(" (%1)").arg(block.werkKuerzel);
        eintraege << QStringLiteral("%1  \u2014  %2").arg(verse.join(QLatin1Char(' ')), kopf);
    }
    return eintraege.join(QLatin1Char('\n'));
}

QString ControlWindow::bauchbindeTextVomAktivenModul()
{
    QWidget* seite = modulReiter ? modulReiter->currentWidget() : nullptr;
    if (!seite)
        return QString();
    // One row per module tab that gives the band a text, by its page; a tab
    // joins with its row.
    // The verses are not cut by their length: the band shows every ticked
    // translation whole while it has room, smaller before it shortens them,
    // and keeps each one's reference.
    if (bibeltextView && seite == bibeltextView)
        return bauchbindeTextAusVersen(bibeltextView->bauchbindeAnzeigen());
    const QList<QPair<QWidget*, std::function<QString()>>> tabelle = {
        {liederbuchView, [this] { return liederbuchView->bauchbindeText(); }},
        {vermeldungView, [this] { return vermeldungView->bauchbindeText(); }},
        {kalenderView, [this] { return kalenderView->bauchbindeText(); }},
        {goldenerVersView, [this] { return goldenerVersView->bauchbindeText(); }},
    };
    for (const auto& zeile : tabelle) {
        if (!zeile.first || zeile.first != seite)
            continue;
        const QString text = zeile.second();
        return text.isEmpty() ? text : bauchbindeTextKuerzen(text, bauchbindeHoechstlaenge);
    }
    return QString();
}

void ControlWindow::onBauchbindeGeklickt()
{
    if (!displayWindow) {
        statusBar()->showMessage(tr("Anzeigefenster nicht verfügbar."), 6000);
        return;
    }
    if (displayWindow->zeigtBauchbinde()) {
        displayWindow->bauchbindeAusblenden();
        bauchbindeAktiv = false;
        bauchbindeSchaltflaecheAktualisieren();
        statusBar()->showMessage(tr("Bauchbinde ausgeblendet."), 5000);
        return;
    }
    const QString text = bauchbindeTextVomAktivenModul();
    if (text.trimmed().isEmpty()) {
        statusBar()->showMessage(
                tr("Kein Inhalt für die Bauchbinde. Sie füllt sich aus Bibelvers, Liedtext, Vermeldung, "
                   "Kalendertermin oder Goldenem Vers (dort nur in Stufe 0, solange der ganze Vers steht): dort "
                   "etwas auswählen, dann %1. Die Binde legt sich über das laufende Bild.")
                        .arg(Tastenbelegung::fuerAnzeige(
                                Tastenbelegung::sequenz(datenbank, QStringLiteral("bauchbinde")))),
                10000);
        return;
    }
    if (!ausgabeIstLive()) {
        QScreen* bildschirm = wiedergabeView->aktuellAusgewaehlterBildschirm();
        if (!bildschirm) {
            statusBar()->showMessage(tr("Kein Zielbildschirm verfügbar - LUVO nicht möglich."), 6000);
            return;
        }
        onLuvoAngefordert(bildschirm);
    }
    displayWindow->bauchbindeAnzeigen(text, datenbank->bauchbindeDarstellung());
    bauchbindeAktiv = true;
    bauchbindeSchaltflaecheAktualisieren();
    bauchbindeKuerzungGemeldet.clear();
    if (!bauchbindeKuerzungsText().isEmpty())
        bauchbindeKuerzungMelden();
    else if (!bauchbindeLueckeMelden())
        statusBar()->showMessage(
                tr("Bauchbinde eingeblendet - Weiterblättern aktualisiert sie, F10 blendet sie aus."), 8000);
}

QString ControlWindow::bauchbindeKuerzungsText() const
{
    if (!displayWindow || !displayWindow->zeigtBauchbinde())
        return QString();
    const BauchbindeAuslassung auslassung = displayWindow->bauchbindeAuslassung();
    if (!auslassung.gekuerzt())
        return QString();
    return tr("Bauchbinde gekürzt: %1 von %2 Wörtern fehlen, %3 von %4 Einträgen enden mit „…“ – mehr passt in "
              "der kleinsten lesbaren Schrift nicht hinein. Ganz zeigt sie den Text mit höherer Binde "
              "(Einstellungen › Bauchbinde) oder mit weniger Versen.")
            .arg(auslassung.ausgelasseneWoerter)
            .arg(auslassung.woerter)
            .arg(auslassung.gekuerzteEintraege)
            .arg(auslassung.eintraege);
}

void ControlWindow::bauchbindeKuerzungMelden()
{
    const QString meldung = bauchbindeKuerzungsText();
    if (meldung.isEmpty()) {
        // The note of an earlier text no longer holds.
        if (!bauchbindeKuerzungGemeldet.isEmpty() && statusBar()->currentMessage() == bauchbindeKuerzungGemeldet)
            statusBar()->clearMessage();
        bauchbindeKuerzungGemeldet.clear();
        return;
    }
    if (meldung == bauchbindeKuerzungGemeldet && statusBar()->currentMessage() == meldung)
        return;
    bauchbindeKuerzungGemeldet = meldung;
    statusBar()->showMessage(meldung, 20000);
}

bool ControlWindow::bauchbindeLueckeMelden()
{
    // A translation the band leaves out because it counts otherwise at the
    // place: the operator reads which one and why, not only in the tab.
    if (!bibeltextView || !modulReiter || modulReiter->currentWidget() != bibeltextView)
        return false;
    const QString hinweis = bibeltextView->zuordnungHinweisText();
    if (hinweis.isEmpty())
        return false;
    statusBar()->showMessage(tr("Bauchbinde: %1").arg(hinweis), 15000);
    return true;
}

bool ControlWindow::bauchbindeAktualisierenFalls(const QString& text)
{
    if (!bauchbindeAktiv || !displayWindow || !displayWindow->zeigtBauchbinde())
        return false;
    // A text of blanks keeps the band as it is; the request is taken all
    // the same, so the picture stays.
    if (!text.trimmed().isEmpty()) {
        displayWindow->bauchbindeAnzeigen(text, datenbank->bauchbindeDarstellung());
        // The next verse may fit, or no longer.
        bauchbindeSchaltflaecheAktualisieren();
        bauchbindeKuerzungMelden();
    }
    return true;
}
