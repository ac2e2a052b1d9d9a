// The look and sounds page of the competition tab. Its place in the tab and
// in the reload order exists; its controls arrive with the scoreboard look.
#include "competition/wettbewerbnavigatorview.h"

QWidget* WettbewerbNavigatorView::einstellungenSeiteBauen()
{
    return new QWidget(this);
}

void WettbewerbNavigatorView::einstellungenNeuLaden()
{
}

void WettbewerbNavigatorView::soundsNeuLaden()
{
}

void WettbewerbNavigatorView::onEinstellungenSpeichern()
{
}

void WettbewerbNavigatorView::onSoundHinzufuegen()
{
}

void WettbewerbNavigatorView::onSoundEntfernen()
{
}
