// Verse by verse through the Bible tab: stepping live with the operator's
// keys and presenter remote, and the jump to a selection the playlist plays.
#include "bible/bibeltextnavigatorview.h"

#include "database/database.h"
#include "shell/tastenbelegung.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

void BibeltextNavigatorView::naechstenVersAnzeigen()
{
    zuVersSchreitenUndAnzeigen(true);
}

void BibeltextNavigatorView::vorherigenVersAnzeigen()
{
    zuVersSchreitenUndAnzeigen(false);
}

void BibeltextNavigatorView::zuVersSchreitenUndAnzeigen(bool vorwaerts)
{
    if (versListe->count() == 0)
        return;
    const int schritt = vorwaerts ? 1 : -1;
    const int start = blaetterAusgangspunkt(vorwaerts);
    int ziel = -1;
    if (start < 0) {
        if (!vorwaerts)
            return;
        // Nothing to start from: the first verse of the chapter in view.
        const QListWidgetItem* kopf = kapitelstreifen ? kapitelKopf(aktuellesKapitel) : nullptr;
        ziel = verszeileAb(kopf ? versListe->row(kopf) : 0, 1);
    } else if (start < versListe->count()) {
        ziel = verszeileAb(start + schritt, schritt);
        // Only the strip reaches into the neighbouring chapter; the book's
        // first and last verse end the walk.
        const QListWidgetItem* startItem = versListe->item(start);
        if (ziel < 0 && kapitelstreifen && streifenErweitern(!vorwaerts))
            ziel = verszeileAb(versListe->row(startItem) + schritt, schritt);
    }
    if (ziel < 0)
        return;
    zuVerszeileSpringen(versListe->item(ziel));
    liveAnzeigen();
}

bool BibeltextNavigatorView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == versListe) {
        // Wrapped verse rows take their heights for the new width.
        if (ereignis->type() == QEvent::Resize)
            versListe->doItemsLayout();
        if (ereignis->type() == QEvent::KeyPress) {
            // Page Up and Down reach the presenter test before the list pages.
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            const int richtung = taste == Qt::Key_PageDown || taste == Qt::Key_PageUp
                                         ? Tastenbelegung::presenterRichtung(datenbank, taste)
                                         : 0;
            if (richtung > 0)
                naechstenVersAnzeigen();
            else if (richtung < 0)
                vorherigenVersAnzeigen();
            if (richtung != 0)
                return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void BibeltextNavigatorView::keyPressEvent(QKeyEvent* ereignis)
{
    const int richtung = Tastenbelegung::presenterRichtung(datenbank, ereignis->key());
    if (richtung > 0 || Tastenbelegung::passt(datenbank, QStringLiteral("abschnitt_vor"), ereignis)) {
        naechstenVersAnzeigen();
        ereignis->accept();
    } else if (richtung < 0 || Tastenbelegung::passt(datenbank, QStringLiteral("abschnitt_zurueck"), ereignis)) {
        vorherigenVersAnzeigen();
        ereignis->accept();
    } else {
        QWidget::keyPressEvent(ereignis);
    }
}

void BibeltextNavigatorView::aufVersauswahlSpringen(int versauswahlId)
{
    int buch = 0, kapitel = 0, vers = 0, werk = -1;
    if (!datenbank || !datenbank->versauswahlErstePosition(versauswahlId, &buch, &kapitel, &vers, &werk))
        return;
    werkUndPositionSpringen(werk, buch, kapitel, vers);
    versListe->setFocus();
}
