// An expose needs no resend only where a put the server does after the loss
// draws the lost part again.
#include "ruler/x11/pending_puts.h"

#include <gtest/gtest.h>

namespace {

using ruler::Rect;
using ruler::x11::PendingPuts;

TEST(PendingPuts, RedrawOnlyWhatALaterPutHoldsWhole) {
    PendingPuts puts;
    puts.sent({579, 0, 745, 51}, 20);   // the strip a lengthening adds
    puts.sent({174, 19, 189, 32}, 22);  // a button's look
    const struct {
        const char* what;
        Rect lost;
        unsigned long serial;
        bool redrawn;
    } cases[] = {
        {"the added strip, lost as the resize was done", {579, 0, 745, 51}, 19, true},
        {"part of it", {600, 10, 700, 40}, 19, true},
        {"the strip and more", {500, 0, 745, 51}, 19, false},
        {"the strip, lost after its put was done", {579, 0, 745, 51}, 20, false},
        {"the button, lost before its put", {174, 19, 189, 32}, 21, true},
        {"across both puts", {174, 19, 745, 51}, 19, false},
        {"where nothing was sent", {0, 0, 10, 10}, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(puts.redraws(c.lost, c.serial), c.redrawn) << c.what;
}

TEST(PendingPuts, ForgetsPutsTheServerHasDone) {
    PendingPuts puts;
    puts.sent({0, 0, 579, 51}, 10);
    puts.sent({0, 0, 10, 10}, 12);
    puts.done_up_to(10);
    EXPECT_FALSE(puts.redraws({0, 0, 579, 51}, 9));
    EXPECT_TRUE(puts.redraws({0, 0, 10, 10}, 9));
    puts.done_up_to(12);
    EXPECT_FALSE(puts.redraws({0, 0, 10, 10}, 9));
}

}  // namespace
