// The therapist's window: who trains (patient and session numbers, handed to
// the module as its two host values), the module's settings, the start of a
// training, and the last results with their settings text.
#pragma once

#include <QMainWindow>

class ModuleLibrary;
class SettingsDialog;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

class TherapistWindow : public QMainWindow {
public:
    TherapistWindow(ModuleLibrary& module, SettingsDialog& settings, int initResult);

    void openSettings();
    void startTraining();
    void openLog();
    // Fills the table from the records received so far, newest first.
    void showResults();

private:
    void showProps();

    ModuleLibrary& module_;
    SettingsDialog& settings_;
    QSpinBox* patient_;
    QSpinBox* session_;
    QTableWidget* table_;
    QPlainTextEdit* props_;
    QLabel* showStatus_;
};
