/*
 * Plays a scripted patient against the test kit's training window and prepares the fixture such
 * tests share. While run blocks in ShowExerForm, a zero-interval timer calls step, which reads the
 * kit's task state and either advances the kit by one tick or sends keys. Finished tasks collect
 * in played, for comparison with what the module recorded.
 */
#include "KitTraining.h"

#include "KeySender.h"
#include "QtConversion.h"
#include "SettingsDialog.h"

#include <QTimer>

#include "DateTime.h"
#include "FileSystem.h"

#include <filesystem>
#include <fstream>

#include <cstdlib>

namespace {

// A script that never ends its training is broken off here.
constexpr int MaxTicks = 20000;

}  // namespace

// The whole part is the day and 10/24 its time, ten in the morning; logMessages finds the log file
// by this same day.
double kitMorning() { return 46388.0 + 10.0 / 24.0; }

// A task ends at its first right attempt or once the wrong ones exceed allowed: with allowed 2,
// the third wrong one is the last.
std::vector<TaskScript> randomScript(int tasks, double p, int think, int allowed, std::mt19937& random) {
    std::vector<TaskScript> script(static_cast<std::size_t>(tasks));
    std::uniform_real_distribution<double> chance(0, 1);
    for (TaskScript& task : script) {
        int wrong = 0;
        for (;;) {
            bool right = chance(random) < p;
            task.attempts.push_back({.right = right, .think = think});
            if (right || ++wrong > allowed) break;
        }
    }
    return script;
}

int KitTraining::run(ModuleLibrary& library, const std::vector<TaskScript>& script, long hostValue1, long hostValue2) {
    // Only the pointer is kept, so the script must live until ShowExerForm returns.
    script_ = &script;
    played.clear();
    ticks = 0;
    brokeOff = false;
    task_ = attempt_ = 0;
    inTask_ = answering_ = false;
    kit_.useClock(shownAt);
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [this] { step(); });
    driver.start();
    int rc = library.ShowExerForm(hostValue1, hostValue2);
    driver.stop();
    return rc;
}

void KitTraining::tick() {
    kit_.tick();
    ++ticks;
}

void KitTraining::step() {
    // A message box or key handler may run a nested loop, which fires this
    // timer again.
    if (busy_ || brokeOff) return;
    busy_ = true;
    int state = kit_.taskState();
    if (state < 0) {
        busy_ = false;
        return;
    }
    if (ticks >= MaxTicks) {
        brokeOff = true;
        escEsc();
    } else if (state != 0) {
        // answering_ is still set only on the first step after the answer state, so an expired
        // task is counted once.
        if (answering_ && inTask_ && (*script_)[task_].idle) {
            // Left the answer without one: the reaction time ran out.
            played.push_back({.level = level_, .expired = true, .wrong = wrong_});
            inTask_ = false;
            ++task_;
        }
        answering_ = false;
        tick();
    } else {
        if (!answering_) {
            answering_ = true;
            thought_ = 0;
            if (!inTask_) {
                // With the script used up the training is closed by keys; brokeOff is therefore
                // also true after a script played to its end.
                if (task_ == script_->size()) {
                    brokeOff = true;
                    escEsc();
                    busy_ = false;
                    return;
                }
                inTask_ = true;
                attempt_ = 0;
                wrong_ = 0;
                level_ = std::atoi(settingValue(panel_, "EPoziom").c_str());
            }
        }
        const TaskScript& task = (*script_)[task_];
        // With think 1, the first step ticks and the second answers. An idle task ticks on until
        // the kit leaves the answer state.
        if (task.idle || thought_ < task.attempts[attempt_].think) {
            ++thought_;
            tick();
        } else {
            const Attempt& a = task.attempts[attempt_];
            if (a.right) {
                char word[64];
                kit_.answer(word, sizeof word);
                KeySender::type(ToQString(AnsiString(word)));
            }
            // A wrong attempt is Return with nothing typed before it.
            KeySender::press(Qt::Key_Return, Qt::NoModifier, QString(QChar(u'\r')));
            answering_ = false;
            if (!a.right) ++wrong_;
            // attempt_ has no bound of its own: a task's attempts must end with a right one or
            // hold allowed_ + 1 wrong ones.
            if (a.right || wrong_ > allowed_) {
                played.push_back({.level = level_, .right = a.right, .wrong = wrong_, .seconds = a.think});
                inTask_ = false;
                ++task_;
            } else {
                ++attempt_;
            }
        }
    }
    busy_ = false;
}

// A skip or failed ASSERT leaves only this function, so a derived SetUp must check for both before
// going on.
void KitTrainingTest::SetUp() {
    ZOL_NEEDS_ARCHIVE();
    std::filesystem::copy_file(std::string(ProgramDirectory().c_str()) + "/zol_KolvarieDremata.dat",
                               dir.file("zol_KolvarieDremata.dat"));
    kit = module.kit();
    ASSERT_NE(kit, nullptr);
    // Directory, manual ticks, clock and seed are set before init, so the module starts under the
    // test's conditions.
    kit->setProgramDirectory(dir.path().c_str());
    kit->manualTicks(1);
    kit->useClock(kitMorning());
    kit->seed(7);
    ASSERT_EQ(module.init(), 0);
    panel = module.library.GetPanelAddress();
    module.library.SetCallbackFunction(&Results::onResults);
    Results::resetCalls();
    std::string error;
    ASSERT_TRUE(applyPatientSettings(panel, error)) << error;
    set("CkLiczbaPoprawek", "1");
    set("ELiczbaPoprawek", "2");
}

std::vector<std::string> KitTrainingTest::logMessages() const {
    std::ifstream log(dir.file("Log/zol_KolvarieDremata/" + std::string(DateToStr(kitMorning()).c_str()) + ".log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first " > " splits a line, so a later one stays in the message; lines without
        // it are dropped.
        std::size_t at = line.find(" > ");
        if (at != std::string::npos) lines.push_back(line.substr(at + 3));
    }
    return lines;
}
