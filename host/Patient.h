// The automatic patient: plays whole trainings through the module's exports
// with real key events, as a patient at the keyboard would, and checks every
// results record against what it played.
//
// It learns each task from the module's diagnostics box (keypad /, which the
// window answers only while a task waits for an answer): the level, the
// item's number and the answer word. A new (level, item) pair, or the same
// pair after its task finished, is a new task. A task finishes when answered
// right, or after the allowed corrections plus one wrong answers.
#pragma once

#include "BoxWatcher.h"
#include "Oracle.h"

#include <QObject>
#include <QTimer>

#include <iosfwd>
#include <random>
#include <string>

class ModuleLibrary;
struct ZolTestKit;
class TWinControl;

// What an automatic patient needs of the settings: no helps (every cell is
// typed), the keyboard as input and the fastest tempo.
bool applyPatientSettings(TWinControl* panel, std::string& error);

struct PatientOptions {
    enum Mode { Right, Wrong, Random, Idle };
    Mode mode = Random;
    double rightShare = 0.5;  // random: chance of a right answer per submission
    int trainings = 1;
    int tasks = 5;
    unsigned seed = 1;
    bool stats = false;
    // A picture of the window at the first task is saved here when not empty.
    std::string screenshot;

    // "right", "wrong", "idle" or "random:P"; false for anything else.
    bool setMode(const std::string& text);
};

class Patient : public QObject {
public:
    Patient(ModuleLibrary& module, const PatientOptions& options, std::ostream& out);

    // Plays every training; the number of trainings whose record did not match.
    int run();
    // Ends the training under way as the patient ends one (Esc Esc), its
    // record checked, and plays no more. Safe to call from any event loop.
    void stop();
    bool stopped() const { return stopping_; }

private:
    struct Task : PlayedTask {
        int item = 0;
        bool finished = false;
        QString answer;
    };

    bool playTraining(int number);
    void step();
    void play();
    // True when the training was broken off for taking too long.
    bool watchdog();
    void newTask(const std::map<QString, QString>& fields);
    void answer();
    void finish(Task& task, const char* how);
    void breakOff();
    // After the break-off, until the window has closed.
    void endBrokenOff();

    ModuleLibrary& module_;
    PatientOptions options_;
    std::ostream& out_;
    std::mt19937 random_;
    BoxWatcher boxes_;
    QTimer timer_;
    std::vector<Task> played_;
    // The corrections the training under way allows; before the first
    // training, the module's default.
    int allowed_ = 2;
    const ZolTestKit* kit_;
    bool brokeOff_ = false;
    bool stopping_ = false;
    // The window did not close after Esc and was closed by its close box.
    bool closedByHand_ = false;
    bool busy_ = false;
    // The diagnostics box was asked for in this stretch of answering.
    bool asked_ = false;
    int steps_ = 0;
    int training_ = 0;
};
