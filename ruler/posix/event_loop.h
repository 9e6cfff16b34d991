// The one loop of a Linux ruler: the display connection's descriptor and the
// signals, waited on together, so that a busy connection never keeps the
// ruler from a request to end.
#pragma once

#include "ruler/posix/posix_window.h"
#include "ruler/posix/signal_events.h"

namespace ruler::posix {

// A display connection as the loop sees it.
class DisplayEvents {
public:
    virtual int descriptor() const = 0;
    // Handles every event that has arrived.
    virtual void dispatch() = 0;
    // Sends what was asked of the display. False when events are queued
    // already, so that the wait must not block.
    virtual bool flush_before_wait() = 0;
    // After the wait, whether or not it blocked.
    virtual void after_wait(bool readable) = 0;

protected:
    ~DisplayEvents() = default;
};

// All that arrived is handled before anything is painted, and what the
// handling and the paint ask of the display leaves in one write. Runs until
// the window is closed; returns the exit code.
int run_event_loop(DisplayEvents& display, PosixWindow& window, SignalEvents& signals);

}  // namespace ruler::posix
