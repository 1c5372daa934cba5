// The sound library is loaded by the module's first sound, on the host's
// thread, not with the module nor ahead of the sound: without auditory
// feedback a host maps no SDL, opens no audio device and runs no thread of
// the module's; SDL goes with the module's unload.
#include "KitTraining.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace {

const std::string Sdl = "libSDL2-2.0.so";

// The host's event loop waits once, as it does when its window is up.
void letTheHostWait() {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
}

int threadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

}  // namespace

TEST(SoundLibrary, LoadedByTheFirstSoundAndGoneWithTheModule) {
    ZOL_NEEDS_ARCHIVE();
    for (const char* path : {ZOL_MODULE, ZOL_TESTKIT}) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(mapped(Sdl)) << "before the module";
        {
            Module module(path);
            EXPECT_FALSE(mapped(Sdl)) << "the module alone";
            ASSERT_EQ(module.init(), 0);
            letTheHostWait();
            EXPECT_FALSE(mapped(Sdl)) << "before any sound";
            std::string error;
            ASSERT_TRUE(applySetting(module.library.GetPanelAddress(), "CkInformacjaSluchowa", "1", error)) << error;
            whenShown(escEsc);
            EXPECT_EQ(module.library.ShowExerForm(0, 0), 0);
            EXPECT_TRUE(mapped(Sdl)) << "after the instruction's sound";
        }
        EXPECT_FALSE(mapped(Sdl)) << "after the unload";
    }
}

// Whole trainings on the test kit that reach every sound the window plays:
// the instruction, right and wrong, a correction, the correct answer shown,
// the reaction time running out.
class AuditoryFeedback : public KitTrainingTest {
protected:
    void SetUp() override {
        threadsBefore = threadCount();
        KitTrainingTest::SetUp();
        set("CkCzasReakcji", "1");
        set("ECzasReakcji", "1");
    }

    // The training, with the most threads the process ran meanwhile.
    int train() {
        const std::vector<TaskScript> script = {
            {.attempts = {{true, 1}}},
            {.attempts = {{false, 0}, {true, 0}}},
            {.attempts = {{false, 0}, {false, 0}, {false, 0}}},
            {.attempts = {}, .idle = true},
        };
        int most = threadCount();
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] { most = std::max(most, threadCount()); });
        watch.start();
        KitTraining training(*kit, panel, 2);
        EXPECT_EQ(training.run(module.library, script, 1, 2), 0);
        expectOracle(training, 1, 2);
        return most;
    }

    int threadsBefore = 0;
};

TEST_F(AuditoryFeedback, OffAWholeTrainingLoadsNoSoundLibraryAndStartsNoThread) {
    set("CkInformacjaSluchowa", "0");
    EXPECT_EQ(train(), threadsBefore);
    EXPECT_FALSE(mapped(Sdl));
    EXPECT_EQ(threadCount(), threadsBefore);

    // The same training with the feedback on: its first sound loads SDL.
    set("CkInformacjaSluchowa", "1");
    letTheHostWait();
    EXPECT_FALSE(mapped(Sdl));
    train();
    EXPECT_TRUE(mapped(Sdl));
}
