// The exercise window as the module builds it, over an archive written by
// the test: a temporary folder stands for the host program's directory, the
// clock is set, timers tick only when the test ticks them, sounds are
// recorded, and the settings form stands where the module keeps it.
//
// The material has one item per level, so every draw is certain:
//   levels 1 "ciemna", 2 "zimna", 3 "zimny" (sentences), 4 "Francja",
//   5 "beczy", 6 "miauczy" (pairs).
// Each of the six sounds has a length of its own, so a recorded call tells
// which sound it was.
#pragma once

#include "ArchiveWriter.h"
#include "CClock.h"
#include "CDisplayPositions.h"
#include "CThisScenario.h"
#include "ControlPanel.h"
#include "Cp1250.h"
#include "DateTime.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FileSystem.h"
#include "InfoPanel.h"
#include "KeyTranslation.h"
#include "MMSystem.h"
#include "TGotowe.h"
#include "TKbdPanel.h"
#include "TKolvarieDremataMainForm.h"
#include "TKolvarieDremataPanelForm.h"
#include "TLInfo.h"
#include "TempDir.h"
#include "WavFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace windowtest {

inline const char* const SoundNames[] = {
    "Proszę wpisać brakujące litery.wav", "_ping_dobrze.wav", "_ping_zle.wav", "proszę poprawić.wav",
    "prawidłowe wykonanie.wav",           "minął czas.wav",
};
constexpr int SoundCount = sizeof(SoundNames) / sizeof(SoundNames[0]);

inline const char* const Sentences =
    "POZIOM 1\nDzień jest jasny, / a noc jest ciemna.\n"
    "POZIOM 2\nLato jest ciepłe, / a zima jest zimna.\n"
    "POZIOM 3\nOgień jest gorący, / a lód jest zimny.\n";
inline const char* const Pairs =
    "POZIOM 1\nWarszawa - Polska / Paryż - Francja\n"
    "POZIOM 2\nkrowa - muczy / owca - beczy\n"
    "POZIOM 3\npies - szczeka / kot - miauczy\n";

// Every record the callback received, copied during the call.
inline std::vector<TRN_RESULTS>& handedOver() {
    static std::vector<TRN_RESULTS> records;
    return records;
}
inline void recordResults(TRN_RESULTS& r) { handedOver().push_back(r); }

// The name of a parameterised test's row: the row's `name`.
inline constexpr auto RowName = [](const auto& row) { return std::string(row.param.name); };

}  // namespace windowtest

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TTimer::SetManualTicks(true);
        SetProgramDirectory(dir.path().c_str());
        SetClock(EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0));
        windowtest::handedOver().clear();
        writeArchive();
        StartSoundRecording();
        // The recorder keeps what earlier tests of the program played.
        ClearRecordedSounds();
        KolvarieDremataPanelForm = new TKolvarieDremataPanelForm(&host);
        window = new TKolvarieDremataMainForm(&module);
        KolvarieDremataMainForm = window;
        settings().CBSzybkosc->ItemIndex = 1;
        settings().CkInformacjaWzrokowa->Checked = true;
        settings().CkInformacjaSluchowa->Checked = false;
        settings().CkMysz->Checked = true;
    }
    void TearDown() override {
        if (window) window->Free();
        KolvarieDremataMainForm = nullptr;
        delete KolvarieDremataPanelForm;
        KolvarieDremataPanelForm = nullptr;
        StopSoundRecording();
        TTimer::SetManualTicks(false);
        SetProgramDirectory("");
        UseSystemClock();
    }

    // The archive of the material and the six sounds; a test may add entries
    // before the window is built (then call rebuild()).
    virtual void writeArchive() {
        ArchiveWriter archive;
        archive.add(CThisScenario::SentenceMaterial, sentenceMaterial())
            .add(CThisScenario::PairsMaterial, windowtest::Pairs);
        for (int k = 0; k < windowtest::SoundCount; ++k) {
            const std::vector<unsigned char> wav = MakeWavMs(10 * (k + 1));
            archive.add(windowtest::SoundNames[k], std::string(wav.begin(), wav.end()));
        }
        addEntries(archive);
        archive.write(dir.file(CThisScenario::ArchiveName));
    }
    // Entries a fixture adds to every archive, such as the clock's bitmaps.
    virtual void addEntries(ArchiveWriter&) {}
    // The sentence material a fixture trains on.
    virtual const char* sentenceMaterial() const { return windowtest::Sentences; }

    TKolvarieDremataPanelForm& settings() { return *KolvarieDremataPanelForm; }
    CThisCwiczenie& task() { return window->scenario.exercise; }
    int state() { return window->scenario.exercise.state; }

    // Starts a training the way ShowExerForm does, without a modal loop:
    // ticks and keys are the test's.
    void show() {
        prepare();
        window->Show();
    }
    // What ShowExerForm gives the window before it shows it.
    void prepare() {
        window->scenario.settingsPanel = settings().Panel_KolvarieDremata;
        window->scenario.trainingResults.hostValue1 = 7;
        window->scenario.trainingResults.hostValue2 = 9;
        window->callback = &windowtest::recordResults;
    }
    // One second of the clock, then one tick of the one-second timer.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            AdvanceClock(1.0 / SecsPerDay);
            window->TimerSec->Tick();
        }
    }
    // Ticks until the state changes, at most `limit` ticks; the ticks taken.
    int tickUntilLeft(int from, int limit = 100) {
        int n = 0;
        while (state() == from && window->Visible && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
    // Answers the task after `wait` ticks: types the letters from the cursor
    // on and submits with Enter.
    void answerAfter(int wait, const std::string& letters) {
        tick(wait);
        type(letters);
        press(VK_RETURN);
    }
    // Ticks until the patient answers again (a new task, a correction) or
    // the window has closed; the ticks taken.
    int tickToAnswering(int limit = 200) {
        int n = 0;
        do {
            tick();
            ++n;
        } while (window->Visible && state() != TKolvarieDremataMainForm::tsAnswering && n < limit);
        return n;
    }
    // An arrow key, then the throttle's tick that lets the next one through.
    void arrow(WORD key) {
        press(key);
        window->TimerOpoznienie->Tick();
    }
    void keyDown(WORD key, TShiftState shift = {}) { window->KeyDown(key, shift); }
    void keyUp(WORD key, TShiftState shift = {}) { window->KeyUp(key, shift); }
    void press(WORD key, TShiftState shift = {}) {
        keyDown(key, shift);
        keyUp(key, shift);
    }
    // Types a code page 1250 word as the patient would: Latin letters as
    // their keys (capitals with Shift), Polish letters with Alt.
    void type(const std::string& word) {
        for (const char ch : word) {
            TShiftState shift;
            WORD key = 0;
            if (ch >= 'a' && ch <= 'z') {
                key = static_cast<WORD>(ch - 'a' + 'A');
            } else if (ch >= 'A' && ch <= 'Z') {
                key = static_cast<WORD>(ch);
                shift << ssShift;
            } else if ((key = AltKeyOf(ch))) {
                shift << ssAlt;
                if (cp1250::toLower(static_cast<unsigned char>(ch)) != static_cast<unsigned char>(ch)) shift << ssShift;
            }
            ASSERT_NE(key, 0) << "no key types " << ch;
            press(key, shift);
        }
    }
    // The answer of the task now up, typed from the first open cell on.
    std::string answer() { return task().getAnswer(0).c_str(); }

    std::string cells(int row = 0) {
        std::string s;
        for (int c = 0; c < window->letterCount(row); ++c) {
            const AnsiString caption = window->cellLabel(row, c)->Caption;
            s += caption.IsEmpty() ? std::string("_") : std::string(caption.c_str());
        }
        return s;
    }
    std::string info() { return window->infoLabel()->GetCaption().c_str(); }

    // The sounds played so far, by name.
    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        for (const SoundCall& call : RecordedSounds()) {
            if (call.kind != SoundCall::Play) continue;
            std::string name = "?";
            for (int k = 0; k < windowtest::SoundCount; ++k)
                if (call.bytes == MakeWavMs(10 * (k + 1))) name = windowtest::SoundNames[k];
            names.push_back(name);
        }
        return names;
    }

    std::vector<std::string> logLines() const {
        std::ifstream f(dir.file("Log/zol_KolvarieDremata/2024-03-05.log"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(f, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // The last log line that holds `what`, or "".
    std::string lastLogLine(const std::string& what) const {
        const std::vector<std::string> lines = logLines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->find(what) != std::string::npos) return *it;
        return "";
    }

    TempDir dir;
    // The host's application owns the settings controls; the module's own
    // application owns the window.
    TComponent host{nullptr};
    TApplication module{nullptr};
    TKolvarieDremataMainForm* window = nullptr;
    DialogResponder dialogs{mrCancel};
};
