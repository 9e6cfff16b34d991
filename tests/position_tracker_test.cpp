// Reading the window's position while move requests and their answers cross.
#include <gtest/gtest.h>

#include <vector>

#include "ruler/x11/position_tracker.h"

namespace {

using ruler::Point;
using ruler::x11::PositionTracker;

// Each table row replays requests, server reports and user moves on a fresh tracker and compares
// the position it then reads. While requests are unanswered the newest of them is read, whatever
// is reported; once they are answered or forgotten, a report is taken as it stands. The steps run
// in list order, since the rows differ mainly in how answers cross requests.
struct Step {
    enum Kind { request, report, user_moves } kind;
    // Left empty for user_moves, whose branch does not read it.
    Point at;
};

// Matching in order matters in the left-then-right row: 99, 100, 99 are asked, and the reports 99
// and 100 answer the first two. Were the first report taken as the answer to the last request, the
// report of 100 would win.
TEST(PositionTracker, ReadsTheNewestRequestUntilTheServerSaysOtherwise) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Point expected;
    };
    const Case cases[] = {
        {"a report with nothing pending is the truth",
         {{Step::report, {5, 6}}}, {5, 6}},
        {"the answer to the first of two quick nudges keeps the second",
         {{Step::request, {99, 0}}, {Step::request, {98, 0}}, {Step::report, {99, 0}}}, {98, 0}},
        {"both answers arrive",
         {{Step::request, {99, 0}}, {Step::request, {98, 0}}, {Step::report, {99, 0}},
          {Step::report, {98, 0}}}, {98, 0}},
        {"an older position reported while a move is pending is stale",
         {{Step::report, {100, 0}}, {Step::request, {99, 0}}, {Step::report, {100, 0}}}, {99, 0}},
        {"after the answers, the server's word counts again",
         {{Step::request, {99, 0}}, {Step::report, {99, 0}}, {Step::report, {40, 30}}}, {40, 30}},
        {"left then right: the same position asked twice is matched in order",
         {{Step::request, {99, 0}}, {Step::request, {100, 0}}, {Step::request, {99, 0}},
          {Step::report, {99, 0}}, {Step::report, {100, 0}}}, {99, 0}},
        {"a drag by the user overrides unanswered requests",
         {{Step::request, {99, 0}}, {Step::user_moves, {}}, {Step::report, {300, 200}}},
         {300, 200}},
    };
    for (const Case& c : cases) {
        PositionTracker tracker;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::request: tracker.requested(step.at); break;
                case Step::report: tracker.reported(step.at); break;
                // Passes no position: where the drag ended is learnt from the next report.
                case Step::user_moves: tracker.forget_requests(); break;
            }
        }
        EXPECT_EQ(tracker.position(), c.expected) << c.name;
    }
}

}  // namespace
