// Timers: ticks fired by the test, never waited for.
#include "ExtCtrls.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QTimer>
#include <memory>

namespace {

// Runs the event loop until a real timer of `ms` has run out. A running
// timer of a shorter interval, started before, is due first and fires first.
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Manual ticks for the test's length, whatever the test's outcome.
struct ManualTicks {
    ManualTicks() { TTimer::SetManualTicks(true); }
    ~ManualTicks() { TTimer::SetManualTicks(false); }
};

}  // namespace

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

TEST(Timer, ManualTicksKeepEveryEventLoopFromFiringIt) {
    int early = 0, late = 0;
    TTimer running(nullptr);  // already running when the switch goes on
    running.Interval = 1;
    running.OnTimer = [&](TObject*) { ++early; };
    {
        ManualTicks manual;
        EXPECT_TRUE(TTimer::ManualTicks());
        TTimer started(nullptr);  // started while the switch is on
        started.Interval = 1;
        started.OnTimer = [&](TObject*) { ++late; };
        runEventLoop(5);
        EXPECT_EQ(early, 0);
        EXPECT_EQ(late, 0);
        started.Tick();  // the test's own ticks still come
        EXPECT_EQ(late, 1);
        started.Enabled = false;  // a disabled timer stays silent
        started.Tick();
        EXPECT_EQ(late, 1);
    }
    EXPECT_FALSE(TTimer::ManualTicks());
    runEventLoop(5);  // switched off, the running timer fires from the loop again
    EXPECT_GT(early, 0);
}

TEST(Timer, DiesWithItsOwnerAndTakesItsHandlerAlong) {
    auto* owner = new TComponent(nullptr);
    auto* timer = new TTimer(owner);
    timer->Interval = 1;
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> handlerState = state;
    timer->OnTimer = [state](TObject*) { ++*state; };
    state.reset();
    delete owner;
    EXPECT_TRUE(handlerState.expired());  // the timer and its handler are gone
    runEventLoop(5);                      // and no tick reaches them afterwards
}
