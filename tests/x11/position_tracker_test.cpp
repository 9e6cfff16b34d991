// Reading the window's position while move requests and their answers cross.
#include "ruler/x11/position_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ruler::Point;
using ruler::x11::PositionTracker;
using Source = PositionTracker::Source;

// A request carries its own serial; a report the serial of the last request
// the server had seen when it made the report.
struct Step {
    // The kind picks the tracker call in the loop below: request goes to requested(), the three
    // report kinds go to reported() with their own source, and user_moves goes to
    // forget_requests(), which takes neither a position nor a serial.
    enum Kind { request, server, window_manager, frame, user_moves } kind;
    Point at;
    // The default lets a user_moves step be written without a serial; the other steps in the table
    // give theirs.
    unsigned long serial = 0;
};

// The cases pin down how far a report settles pending requests, which depends on its source. A
// server report settles every request up to its serial: after requests 1 and 2, one report with
// serial 2 clears both, so the next report, 500, counts. A window manager's notice settles just
// the oldest pending request, whatever position it names: after -560 and -559, a notice of -521
// uses up the first and -559 still stands.
TEST(PositionTracker, ReadsTheNewestRequestUntilTheServerSaysOtherwise) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Point expected;
    };
    // In the left-then-right case three requests wait: 99, 100, 99. The two notices both carry
    // serial 3 yet take off one request apiece, so the last 99 remains. If the serial settled them
    // all at once, the second notice would leave 100.
    const Case cases[] = {
        {"a report with nothing pending is the truth", {{Step::server, {5, 6}, 1}}, {5, 6}},
        {"the answer to the first of two quick nudges keeps the second",
         {{Step::request, {99, 0}, 1}, {Step::request, {98, 0}, 2}, {Step::server, {99, 0}, 1}},
         {98, 0}},
        {"both answers arrive",
         {{Step::request, {99, 0}, 1},
          {Step::request, {98, 0}, 2},
          {Step::server, {99, 0}, 1},
          {Step::server, {98, 0}, 2}},
         {98, 0}},
        {"an older position reported while a move is pending is stale",
         {{Step::server, {100, 0}, 1}, {Step::request, {99, 0}, 2}, {Step::server, {100, 0}, 1}},
         {99, 0}},
        {"after the answers, the server's word counts again",
         {{Step::request, {99, 0}, 1}, {Step::server, {99, 0}, 1}, {Step::server, {40, 30}, 2}},
         {40, 30}},
        {"left then right: the same position asked twice is matched in order",
         {{Step::request, {99, 0}, 1},
          {Step::request, {100, 0}, 2},
          {Step::request, {99, 0}, 3},
          {Step::window_manager, {99, 0}, 3},
          {Step::window_manager, {100, 0}, 3}},
         {99, 0}},
        {"a drag by the user overrides unanswered requests",
         {{Step::request, {99, 0}, 1}, {Step::user_moves, {}}, {Step::server, {300, 200}, 1}},
         {300, 200}},
        {"a window manager keeps a move of its own choosing",
         {{Step::request, {-560, 0}, 1}, {Step::window_manager, {-521, 0}, 1}},
         {-521, 0}},
        {"after an adjusted move, a move by the window manager counts",
         {{Step::request, {-560, 0}, 1},
          {Step::window_manager, {-521, 0}, 1},
          {Step::window_manager, {300, 200}, 1}},
         {300, 200}},
        {"an adjusted first of two quick nudges keeps the second",
         {{Step::request, {-560, 0}, 1},
          {Step::request, {-559, 0}, 2},
          {Step::window_manager, {-521, 0}, 2}},
         {-559, 0}},
        {"a resize is answered like a move",
         {{Step::request, {10, 0}, 1},
          {Step::request, {11, 0}, 2},
          {Step::window_manager, {10, 0}, 2},
          {Step::window_manager, {12, 0}, 2}},
         {12, 0}},
        {"a change inside the frame answers no request",
         {{Step::request, {99, 0}, 1}, {Step::frame, {100, 0}, 1}},
         {99, 0}},
        {"with nothing pending, a change inside the frame is the truth",
         {{Step::request, {99, 0}, 1},
          {Step::window_manager, {99, 0}, 1},
          {Step::frame, {40, 30}, 2}},
         {40, 30}},
        {"the server's own notice answers every request it had seen",
         {{Step::request, {10, 0}, 1},
          {Step::request, {11, 0}, 2},
          {Step::server, {11, 0}, 2},
          {Step::server, {500, 0}, 3}},
         {500, 0}},
        {"a window manager's notice made before any pending request is stale",
         {{Step::request, {10, 0}, 5}, {Step::window_manager, {3, 0}, 4}},
         {10, 0}},
    };
    for (const Case& c : cases) {
        // A new tracker for each case keeps pending requests from leaking into the next one, which
        // starts its serials afresh.
        PositionTracker tracker;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::request:
                    tracker.requested(step.at, step.serial);
                    break;
                case Step::server:
                    tracker.reported(step.at, step.serial, Source::server);
                    break;
                // The serial still matters here: with request 5 pending, a notice with serial 4
                // was made before that request and settles nothing.
                case Step::window_manager:
                    tracker.reported(step.at, step.serial, Source::window_manager);
                    break;
                // A frame report leaves pending requests alone even when its serial matches: 99
                // requested with serial 1 outlasts a frame report of 100 with serial 1. It sets
                // the position once nothing is pending.
                case Step::frame:
                    tracker.reported(step.at, step.serial, Source::frame);
                    break;
                case Step::user_moves:
                    tracker.forget_requests();
                    break;
            }
        }
        // The position is read once, after the last step, so a case that cares about a moment in
        // between must end there. A mismatch prints the case's name and the remaining cases still
        // run.
        EXPECT_EQ(tracker.position(), c.expected) << c.name;
    }
}

}  // namespace
