#pragma once

#include "app/programmfaeden.h"
#include "output/deckbildlader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QThreadPool>

#include <memory>
#include <optional>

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

// Deletes `besitzer` (the page or window that asked for a picture) while its
// held reader is on the worker, then lets the reader end and the posted
// events run: a result delivered to the deleted page would show as a crash or
// a sanitizer report.
template <typename T>
void loeschenWaehrendGelesenWird(std::unique_ptr<T>& besitzer, std::optional<LeserHalt>& halt)
{
    QTRY_COMPARE_WITH_TIMEOUT(DeckbildLader::angehalteneLeser(), 1, 30000);
    besitzer.reset();
    halt.reset();
    Programmfaeden::pool()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
