#pragma once

#include "output/deckbildlader.h"

// Holds the page pictures' readers on their workers while it lives, also
// when a check fails on the way, so that a test sees the state before a
// picture arrives.
struct LeserHalt
{
    LeserHalt() { DeckbildLader::leserAnhalten(true); }
    ~LeserHalt() { DeckbildLader::leserAnhalten(false); }
    LeserHalt(const LeserHalt&) = delete;
    LeserHalt& operator=(const LeserHalt&) = delete;
};
