// Management of competitions: new, rename, delete, save, save as, open, and
// the state of the save button. Their places in the tab exist; what they do
// arrives with the competition file.
#include "competition/wettbewerbnavigatorview.h"

void WettbewerbNavigatorView::onWettbewerbNeu()
{
}

void WettbewerbNavigatorView::onWettbewerbUmbenennen()
{
}

void WettbewerbNavigatorView::onWettbewerbLoeschen()
{
}

void WettbewerbNavigatorView::onWettbewerbSpeichern()
{
}

void WettbewerbNavigatorView::onWettbewerbSpeichernUnter()
{
}

void WettbewerbNavigatorView::onWettbewerbOeffnen()
{
}

void WettbewerbNavigatorView::speichernKnopfAktualisieren()
{
}
