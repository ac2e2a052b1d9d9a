#pragma once

class DisplayWindow;

// Tells the output window's scoreboard where the lower third lies now, or
// that none is shown, so that its rows make room for the band. Called
// whenever the band comes, goes or the window changes its size.
void wettbewerbBandMelden(DisplayWindow& fenster);
