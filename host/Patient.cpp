#include "Patient.h"

#include "DateTime.h"
#include "HostText.h"
#include "KeySender.h"
#include "ModuleLibrary.h"
#include "ProcessStats.h"
#include "QtConversion.h"
#include "Results.h"
#include "SettingsDialog.h"
#include "ZolTestKit.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <iomanip>
#include <ostream>

namespace {

constexpr int StepMs = 100;
// An idle patient needs the reaction time to end its tasks; should the
// settings not give one, the training is broken off after ten minutes, of
// real time or of the test kit's ticks.
constexpr int WatchdogSteps = 10 * 60 * 1000 / StepMs;
constexpr int WatchdogTicks = 10 * 60;
// After the break-off the window must close: Esc again now and then, and
// at last its close box, whatever it shows (steps of real time, or ticks).
constexpr int EscAgainSteps = 10;
constexpr int CloseBoxSteps = 100;

std::string utf8(const QString& text) { return text.toStdString(); }

// The corrections a task allows with the panel's settings, as the module
// takes them at a training's start; `before`, those of the training before.
int allowedCorrections(TWinControl* panel, int before) {
    return takenCorrections([panel](const char* edit) { return settingValue(panel, edit); },
                            settingValue(panel, "CkLiczbaPoprawek") == "1", before);
}

}  // namespace

bool applyPatientSettings(TWinControl* panel, std::string& error) {
    static const char* const settings[][2] = {
        {"CkPierwszaLitera", "0"},     {"CkBrakujaceSamogloski", "0"}, {"CkBrakujaceLitery", "0"},
        {"CkRozsypankaLiterowa", "0"}, {"CkLiteryNaEkranie", "0"},     {"CkKlawiatura", "1"},
        {"CBSzybkosc", "szybkie"},
    };
    for (const auto& [name, value] : settings)
        if (!applySetting(panel, name, value, error)) return false;
    return true;
}

bool PatientOptions::setMode(const std::string& text) {
    if (text == "right") {
        mode = Right;
    } else if (text == "wrong") {
        mode = Wrong;
    } else if (text == "idle") {
        mode = Idle;
    } else if (text.rfind("random:", 0) == 0) {
        char* end = nullptr;
        rightShare = std::strtod(text.c_str() + 7, &end);
        if (end == text.c_str() + 7 || *end || rightShare < 0 || rightShare > 1) return false;
        mode = Random;
    } else {
        return false;
    }
    return true;
}

Patient::Patient(ModuleLibrary& module, const PatientOptions& options, std::ostream& out)
    : module_(module), options_(options), out_(out), random_(options.seed), kit_(module.testKit()) {
    // With the test kit the patient gives the module its ticks itself, as
    // fast as it can, and every task time is known.
    timer_.setInterval(kit_ ? 0 : StepMs);
    connect(&timer_, &QTimer::timeout, this, &Patient::step);
}

int Patient::run() {
    int failed = 0;
    if (kit_) kit_->manualTicks(1);
    for (int n = 1; n <= options_.trainings && !stopping_; ++n)
        if (!playTraining(n)) ++failed;
    if (kit_) kit_->manualTicks(0);
    if (stopping_) out_ << "autoplay: stopped after training " << training_ << std::endl;
    out_ << "autoplay: " << training_ << " trainings, " << failed << " mismatches" << std::endl;
    return failed;
}

bool Patient::playTraining(int number) {
    training_ = number;
    played_.clear();
    brokeOff_ = false;
    closedByHand_ = false;
    steps_ = 0;
    Results::resetCalls();
    allowed_ = allowedCorrections(module_.GetPanelAddress(), allowed_);
    timer_.start();
    int rc = module_.ShowExerForm(number, static_cast<long>(options_.seed));
    timer_.stop();
    if (!played_.empty() && !played_.back().finished) played_.pop_back();

    std::vector<std::string> problems;
    if (rc != 0) problems.push_back("ShowExerForm returned " + std::to_string(rc));
    if (closedByHand_) problems.push_back("the window stayed open after Esc and was closed by its close box");
    if (Results::calls != 1) problems.push_back("callbacks: expected 1, got " + std::to_string(Results::calls));
    TrainingRecord got;
    if (Results::calls > 0) got = Results::received.back();
    if (Results::calls == 1) {
        std::vector<PlayedTask> tasks(played_.begin(), played_.end());
        auto expectedOf = [&](const std::vector<PlayedTask>& t) {
            return expectedRecord(t, allowed_, brokeOff_, number, options_.seed);
        };
        std::vector<std::string> diff = mismatches(expectedOf(tasks), got);
        // When the module ended the training itself (training time over), the
        // last task answered leaves no result.
        if (!diff.empty() && !brokeOff_ && !tasks.empty()) {
            tasks.pop_back();
            std::vector<std::string> shorter = mismatches(expectedOf(tasks), got);
            if (shorter.empty()) diff.clear();
        }
        problems.insert(problems.end(), diff.begin(), diff.end());
    }
    char score[32];
    std::snprintf(score, sizeof score, "%.4f", got.score);
    out_ << "training " << number << "/" << options_.trainings << ": rc=" << rc << " callbacks=" << Results::calls
         << " total=" << got.total << " correct=" << got.correct << " incorrect=" << got.incorrect
         << " corrections=" << got.corrections << " timeExp=" << got.timeExp << " percent=" << got.percent
         << " usrBreak=" << got.usrBreak << " levels=" << got.levelStart << "-" << got.levelStop << " score=" << score;
    if (options_.stats) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        out_ << " " << ProcessStats::now().text();
    }
    out_ << (problems.empty() ? " ok" : " MISMATCH") << std::endl;
    for (const std::string& p : problems) out_ << "  " << p << std::endl;
    if (options_.trainings == 1) {
        out_ << "  record: date=" << DateToStr(got.date).c_str() << " " << TimeToStr(got.date).c_str()
             << " workTime=" << got.workTime * 86400 << "s pauseTime=" << got.pauseTime * 86400
             << "s hostValue1=" << got.hostValue1 << " hostValue2=" << got.hostValue2 << " pauses=" << got.pauses
             << " soundRepeats=" << got.soundRepeats << " minTime=" << got.minTime << " maxTime=" << got.maxTime
             << " meanTime=" << got.meanTime << " script=" << (got.scriptNull ? "(null)" : got.script) << std::endl
             << "  props: " << ToQString(AnsiString(std::string_view(got.props))).toStdString() << std::endl;
    }
    return problems.empty();
}

void Patient::step() {
    // The diagnostics box runs a loop of its own, which fires this timer too.
    if (busy_) return;
    busy_ = true;
    // A box the module shows (the intake's error box, a level change) is
    // answered before anything else, so that no wait runs out under it.
    if (!boxes_.answerOpenBox()) {
        if (brokeOff_) {
            endBrokenOff();
        } else if (stopping_ && (played_.empty() || !played_.back().finished)) {
            // A task finished is stored when the next one comes up (play
            // breaks off there); one under way leaves no result.
            breakOff();
        } else {
            play();
        }
    }
    busy_ = false;
}

bool Patient::watchdog() {
    if (++steps_ <= (kit_ ? WatchdogTicks : WatchdogSteps)) return false;
    out_ << "  no task ended for ten minutes: breaking off" << std::endl;
    breakOff();
    return true;
}

void Patient::play() {
    if (kit_) {
        int state = kit_->taskState();
        if (state < 0) return;
        // Nothing waits for an answer, or the task was asked for already and
        // is left alone: time goes on.
        if (state != 0 || asked_) {
            asked_ = state == 0;
            if (!watchdog()) kit_->tick();
            return;
        }
        asked_ = true;
    } else if (watchdog()) {
        return;
    }
    std::size_t answered = boxes_.answered;
    KeySender::keypadSlash();
    if (boxes_.answered == answered) return;  // no task is waiting for an answer
    auto fields = parseDiagnostics(boxes_.seen.back().text);
    if (!fields.count(qtext(u"Poziom abs."))) return;
    int level = fields[qtext(u"Poziom abs.")].toInt();
    int item = fields[qtext(u"Nr ćwicz.")].toInt();
    bool same =
        !played_.empty() && !played_.back().finished && played_.back().level == level && played_.back().item == item;
    if (!same) {
        if (!played_.empty() && !played_.back().finished) finish(played_.back(), "time ran out");
        if (static_cast<int>(played_.size()) == options_.tasks || stopping_) {
            breakOff();
            return;
        }
        newTask(fields);
    }
    if (options_.mode != PatientOptions::Idle) answer();
}

void Patient::newTask(const std::map<QString, QString>& fields) {
    Task task;
    task.level = fields.at(qtext(u"Poziom abs.")).toInt();
    task.item = fields.at(qtext(u"Nr ćwicz.")).toInt();
    task.answer = fields.count(qtext(u"Prawidłowe")) ? fields.at(qtext(u"Prawidłowe")) : QString();
    // "remaining / all" of the level: with none left, the next task follows
    // the level's evaluation.
    auto left = fields.find(qtext(u"Zost./Wsz."));
    task.closesLevel = left != fields.end() && left->second.section(u'/', 0, 0).trimmed() == u"0";
    // With the kit every answer comes at once after the task is put up.
    task.seconds = kit_ ? 0 : -1;
    played_.push_back(task);
    steps_ = 0;
    if (played_.size() == 1 && !options_.screenshot.empty())
        if (QWidget* window = QApplication::activeModalWidget())
            window->grab().save(QString::fromStdString(options_.screenshot));
}

void Patient::answer() {
    Task& task = played_.back();
    bool right = options_.mode == PatientOptions::Right ||
                 (options_.mode == PatientOptions::Random &&
                  std::uniform_real_distribution<double>(0, 1)(random_) < options_.rightShare);
    if (right && task.answer.isEmpty()) right = false;
    // A word with a letter no key types (the module's "_", a sign outside
    // the keyboard's letters) cannot be typed right: the letters that have
    // a key are typed and the answer goes in as a wrong one.
    if (right && !KeySender::type(task.answer)) {
        right = false;
        out_ << "  task " << played_.size() << ": the answer " << utf8(task.answer)
             << " cannot be typed, submitted as a wrong one" << std::endl;
    }
    KeySender::press(Qt::Key_Return, Qt::NoModifier, QString(QChar(u'\r')));
    if (right) {
        task.right = true;
        finish(task, "right");
    } else if (++task.wrong > allowed_) {
        finish(task, "wrong");
    }
}

void Patient::finish(Task& task, const char* how) {
    task.finished = true;
    if (!task.right && std::string(how) == "time ran out") task.expired = true;
    out_ << "  task " << played_.size() << "/" << options_.tasks << ": level=" << task.level << " item=" << task.item
         << " answer=" << utf8(task.answer) << " wrong=" << task.wrong << " " << how << std::endl;
}

void Patient::stop() {
    if (!stopping_) out_ << "  stopping: the training under way is broken off" << std::endl;
    stopping_ = true;
}

void Patient::breakOff() {
    brokeOff_ = true;
    steps_ = 0;
    // The first Esc ends the training with its closing message; the second
    // closes the window at once.
    KeySender::press(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    KeySender::press(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
}

void Patient::endBrokenOff() {
    // Keys locked (the run-down of the training time, a closing message)
    // leave the window to end by its own clock, which the kit's ticks drive.
    ++steps_;
    if (kit_) kit_->tick();
    if (steps_ % EscAgainSteps == 0) KeySender::press(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    if (steps_ == CloseBoxSteps) {
        out_ << "  the window is still open after Esc: closing it by its close box" << std::endl;
        closedByHand_ = closeFrontWindow();
    } else if (steps_ == 2 * CloseBoxSteps) {
        // A window that refuses to close: the application gives up under
        // it, and no training more is played.
        out_ << "  the window does not close: quitting" << std::endl;
        stopping_ = true;
        QCoreApplication::quit();
    }
}
