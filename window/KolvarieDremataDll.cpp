// The module's exported functions: what a host program calls to list the
// module, set its forms up, run trainings and tear everything down again.
//
// The host hands over its own application and screen objects; the module
// installs them in place of its own and puts its own back only when it is
// unloaded. No exception leaves an exported function: each one catches
// everything at its edge and reports failure by its result.
#include "ModuleApi.h"
#include "TKolvarieDremataMainForm.h"
#include "TKolvarieDremataPanelForm.h"

#include "Dialogs.h"
#include "Forms.h"

#include <cstdint>
#include <cstring>

namespace {

// One image, copied whole: the host reads the block by position, so the
// padding must be NUL bytes, which aggregate initialisation guarantees.
const SCRIPT_INIT scriptInit = {
    .groupName = "Dremata",
    .displayName = "Kolvarie - Dremata",
    .moduleName = "KolvarieDremata",
};

// The module's own framework objects, saved once by the first initialisation.
// A second initialisation must not save the host's objects in their place, or
// unloading could never put the module's own back.
bool ownSaved = false;
Forms::TApplication* ownApplication = nullptr;
Forms::TScreen* ownScreen = nullptr;

// While a training runs, the window lives under its own modal loop: freeing or
// re-showing it from there would pull it from under that loop.
bool trainingRuns() {
    TKolvarieDremataMainForm* window = KolvarieDremataMainForm;
    return window && (window->Visible || window->Modal());
}

void showInitError(const Exception& error) {
    try {
        Forms::Application->ShowException(&error);
    } catch (...) {
        // The error box itself failed; the result still says -1.
    }
}

void showTrainingError(const AnsiString& message) {
    try {
        ShowMessage(message);
        if (KolvarieDremataMainForm) KolvarieDremataMainForm->Close();
    } catch (...) {
        // Nothing more can be done for this training; the host sees -1.
    }
}

int initialize(Forms::TApplication* application, Forms::TScreen* screen) {
    if (!ownSaved) {
        ownScreen = Forms::Screen;
        ownApplication = Forms::Application;
        ownSaved = true;
    }
    // A null object would be dereferenced by the first form; the module's own
    // serves instead.
    Forms::Screen = screen ? screen : ownScreen;
    Forms::Application = application ? application : ownApplication;
    KolvarieDremataPanelForm = nullptr;
    KolvarieDremataMainForm = nullptr;
    // The settings form first: loading the material in the window's
    // construction writes the level counts into its panel.
    Forms::Application->CreateForm(KolvarieDremataPanelForm);
    ownApplication->CreateForm(KolvarieDremataMainForm);
    if (KolvarieDremataMainForm->scenario.resDat.error == -1 || KolvarieDremataMainForm->initFailed) return -1;
    return 0;
}

}  // namespace

int InitializeScriptForms(Forms::TApplication* application, Forms::TScreen* screen) {
    try {
        if (trainingRuns()) return -1;
        // Initialising again starts afresh, so the forms of the first
        // initialisation are not leaked.
        FinalizeScriptForms();
        return initialize(application, screen);
    } catch (const Exception& error) {
        showInitError(error);
    } catch (...) {
        showInitError(Exception(""));
    }
    return -1;
}

int ShowExerForm(long hostValue1, long hostValue2) {
    TKolvarieDremataMainForm* window = KolvarieDremataMainForm;
    if (!window || trainingRuns()) return -1;
    // The record holds 32 bits; a wider host value is kept modulo 2^32.
    window->scenario.trainingResults.hostValue1 = static_cast<std::int32_t>(hostValue1);
    window->scenario.trainingResults.hostValue2 = static_cast<std::int32_t>(hostValue2);
    try {
        window->scenario.setVersionText(" (wersja z dn.2006-09-14)");
        window->scenario.settingsPanel = GetPanelAddress();
        if (window->loadFailed) {
            MessageDlg("Błąd. Moduł: \nzol_KolvarieDremata:KolvarieDremataDll:ShowExerForm.", mtError,
                       TMsgDlgButtons() << mbCancel, 0);
            return -1;
        }
        window->ShowModal();
        // The loop also ends, without a close, when the host's application
        // quits under it: the training is closed here then, so its result
        // is logged and handed over all the same.
        if (window->controlBar) window->Close();
        return 0;
    } catch (const Exception& error) {
        showTrainingError(error.Message);
    } catch (...) {
        showTrainingError("");
    }
    return -1;
}

TKolvarieDremataMainForm* GetExerFormAddress() { return KolvarieDremataMainForm; }

TKolvarieDremataPanelForm* GetPropFormAddress() { return KolvarieDremataPanelForm; }

TPanel* GetPanelAddress() {
    return KolvarieDremataPanelForm ? KolvarieDremataPanelForm->Panel_KolvarieDremata : nullptr;
}

void FinalizeScriptForms() {
    if (trainingRuns()) return;
    try {
        if (KolvarieDremataPanelForm) {
            KolvarieDremataPanelForm->Free();
            KolvarieDremataPanelForm = nullptr;
        }
        if (KolvarieDremataMainForm) {
            KolvarieDremataMainForm->Free();
            KolvarieDremataMainForm = nullptr;
        }
        // Without forms nothing of the module is left on the host's
        // application; what the framework put there comes back with the
        // next form.
        ShutdownFramework();
    } catch (...) {
        // A destructor that throws leaves the rest to the process's end.
        KolvarieDremataPanelForm = nullptr;
        KolvarieDremataMainForm = nullptr;
    }
}

void GetScriptInfo(SCRIPT_INIT* out) {
    if (out) std::memcpy(out, &scriptInit, sizeof scriptInit);
}

int SetCallbackFunction(TRN_CALLBACK cb) {
    if (KolvarieDremataMainForm) KolvarieDremataMainForm->callback = cb;
    return 0;
}

// Runs when the library is unloaded (or the process ends with it loaded). The
// host's Qt application outlives the library: every Qt object the module's
// framework left on it must go now, while its code is still mapped, or the
// application deletes it later through a vtable that is gone.
__attribute__((destructor)) static void unloadModule() {
    if (ownSaved) {
        Forms::Screen = ownScreen;
        Forms::Application = ownApplication;
    }
    ShutdownFramework();
    // The module's own application and screen are heap objects that nothing
    // else frees; once the forms are gone they own nothing of the module's,
    // and after the unload nothing could reach them.
    if (!KolvarieDremataMainForm && !KolvarieDremataPanelForm) {
        delete Forms::Screen;
        Forms::Screen = nullptr;
        delete Forms::Application;
        Forms::Application = nullptr;
    }
}
