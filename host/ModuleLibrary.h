// The stand-in host program: a therapist's window around the exercise module.
//
// How it works. ModuleLibrary loads the module's shared library (beside the
// host program, or where --module says) and resolves its ten exported names.
// The host initialises it once with its own framework objects, embeds the
// module's settings panel in SettingsDialog and runs each training with
// ShowExerForm; the module hands the results to Results::onResults inside
// that call, which copies them into a TrainingRecord and keeps the last 20
// (the host keeps results only while it runs; the module's log keeps every
// training). TherapistWindow shows them, and LogViewer today's module log.
// QuitSignals turns SIGTERM, SIGHUP and SIGINT into the menu's "Zakończ". For demonstrations,
// tests and long runs, Patient plays whole trainings on its own (--autoplay):
// it reads each task's answer from the module's diagnostics box (BoxWatcher),
// types through real key events (KeySender) and checks every record it gets
// back against what it played (Oracle). At exit the host finalises the
// module, lets the deferred deletes run, and unloads it.
#pragma once

#include "ModuleApi.h"

#include <string>

struct ZolTestKit;

// The module's exports as the host calls them; null while not loaded.
struct ModuleExports {
    int (*InitializeScriptForms)(Forms::TApplication*, Forms::TScreen*) = nullptr;
    int (*ShowExerForm)(long, long) = nullptr;
    TKolvarieDremataMainForm* (*GetExerFormAddress)() = nullptr;
    TKolvarieDremataPanelForm* (*GetPropFormAddress)() = nullptr;
    TPanel* (*GetPanelAddress)() = nullptr;
    void (*FinalizeScriptForms)() = nullptr;
    void (*GetScriptInfo)(SCRIPT_INIT*) = nullptr;
    int (*SetCallbackFunction)(TRN_CALLBACK) = nullptr;
    TKolvarieDremataMainForm** mainForm = nullptr;
    TKolvarieDremataPanelForm** panelForm = nullptr;
};

class ModuleLibrary : public ModuleExports {
public:
    ModuleLibrary() = default;
    ~ModuleLibrary() { close(); }
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Loads the library and resolves every export; false with `error` set
    // (naming the first missing export) when it cannot.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return handle_ != nullptr; }
    // Runs the deferred deletes the module's forms left behind, then unloads.
    // The host must have called FinalizeScriptForms first.
    void close();
    // The test build's extra table, or null for the shipped library.
    const ZolTestKit* testKit() const;
    // Where the module lies: beside the running program.
    static std::string defaultPath();

private:
    void* handle_ = nullptr;
};
