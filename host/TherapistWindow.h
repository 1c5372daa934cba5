// The therapist's window: who trains (patient and session numbers, handed to
// the module as its two host values), the module's settings, the start of a
// training, and the last results with their settings text.
#pragma once

#include <QMainWindow>
#include <QTimer>

struct SCRIPT_INIT;
class ModuleLibrary;
class SettingsDialog;
class QBoxLayout;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

class TherapistWindow : public QMainWindow {
public:
    TherapistWindow(ModuleLibrary& module, SettingsDialog& settings, int initResult);

    void openSettings();
    void startTraining();
    void openLog();
    // Ends the host as the menu's "Zakończ" does, also during a training:
    // closes what is open in front, one window at a time (a box, the
    // training through its close box, a dialog), then this window.
    void closeAll();
    // Fills the table from the records kept (the last 20), newest first,
    // and shows the settings of the newest.
    void showResults();

private:
    void addMenus(const SCRIPT_INIT& info);
    // The exercise, patient and session numbers.
    QWidget* whoTrains(const SCRIPT_INIT& info, QWidget* parent);
    QLayout* actionButtons(QWidget* parent);
    // The table of the last results and the selected one's settings.
    void addResults(QBoxLayout* layout, QWidget* parent);
    void addStatusBar(int initResult);
    void showProps();

    ModuleLibrary& module_;
    SettingsDialog& settings_;
    QSpinBox* patient_;
    QSpinBox* session_;
    QTableWidget* table_;
    QPlainTextEdit* props_;
    QLabel* showStatus_;
    QTimer closing_;
};
