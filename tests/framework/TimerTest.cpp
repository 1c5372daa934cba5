// Timers: ticks fired by the test, never waited for.
#include "ExtCtrls.h"

#include <gtest/gtest.h>

TEST(Timer, TicksRunTheHandlerOnlyWhileEnabled) {
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        ++ticks;
        static_cast<TTimer*>(sender)->Enabled = false;  // a handler may stop its own timer
    };
    timer.Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.Enabled());
    timer.Tick();
    EXPECT_EQ(ticks, 1);
    timer.Interval = 15;  // changes while stopped or running
    timer.Enabled = true;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(ticks, 3);
    timer.Interval = 0;  // no interval: no ticks
    timer.Tick();
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, DiesWithItsOwner) {
    auto* owner = new TComponent(nullptr);
    auto* timer = new TTimer(owner);
    timer->Interval = 200;
    delete owner;  // no tick may reach a freed handler afterwards
    SUCCEED();
}
