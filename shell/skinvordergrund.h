#pragma once

class QWidget;

// Re-colours every item of the list, table and tree widgets below `wurzel`
// that carries a skin colour key in SKINFARBE_ROLLE (shell/skin.h) with that
// colour of the active skin. Items without a key keep their colour; a null
// root does nothing. Called after a skin change.
void skinVordergrundNachziehen(QWidget* wurzel);
