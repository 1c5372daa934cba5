// The window over damaged or missing resources and a log that cannot be
// written: either it refuses the training as a whole (the material did not
// load) or the training runs to its end and its record reaches the host.
#include "WindowFixture.h"

#include "BmpFixture.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

using windowtest::handedOver;

namespace {

// While it lives, no file of the process may grow: every write fails as on a
// full disk (EFBIG instead of the signal that would end the process).
class DiskFull {
public:
    explicit DiskFull(bool on) : on_(on) {
        if (!on_) return;
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~DiskFull() {
        if (!on_) return;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    bool on_;
    rlimit saved_{};
};

class HostileInputs : public WindowTest {
protected:
    // A new window over `archive`, as InitializeScriptForms would make it.
    void rebuild(const ArchiveWriter& archive) {
        window->Free();
        archive.write(dir.file(CThisScenario::ArchiveName));
        window = new TKolvarieDremataMainForm(&module);
        KolvarieDremataMainForm = window;
        // Each training starts where the last one ended; these start afresh.
        settings().EPoziom->Text = "1";
    }
    // The fixture's archive without the entry `left` and with `extra`
    // entries written over (or added to) it.
    static ArchiveWriter archiveWith(const std::string& left = "",
                                     const std::vector<std::pair<std::string, std::string>>& extra = {},
                                     const char* sentences = windowtest::Sentences,
                                     const char* pairs = windowtest::Pairs) {
        auto replaced = [&](const std::string& name) {
            for (const auto& e : extra)
                if (e.first == name) return true;
            return name == left;
        };
        ArchiveWriter archive;
        if (!replaced(CThisScenario::SentenceMaterial)) archive.add(CThisScenario::SentenceMaterial, sentences);
        if (!replaced(CThisScenario::PairsMaterial)) archive.add(CThisScenario::PairsMaterial, pairs);
        for (int k = 0; k < windowtest::SoundCount; ++k) {
            if (replaced(windowtest::SoundNames[k])) continue;
            const std::vector<unsigned char> wav = MakeWavMs(10 * (k + 1));
            archive.add(windowtest::SoundNames[k], std::string(wav.begin(), wav.end()));
        }
        for (const auto& e : extra) archive.add(e.first, e.second);
        return archive;
    }
    // A training as a patient plays it: every task up to `tasks` answered
    // right, then Esc Esc. The record handed over, or none.
    void playTraining(int tasks) {
        show();
        for (int t = 0; t < tasks && window->Visible; ++t) {
            tickToAnswering();
            if (!window->Visible || state() != TKolvarieDremataMainForm::tsAnswering) break;
            answerAfter(1, answer());
        }
        tickToAnswering();
        for (int k = 0; k < 2 && window->Visible; ++k) press(VK_ESCAPE);
        EXPECT_FALSE(window->Visible);
    }
};

}  // namespace

// Every entry the window looks up, missing in turn. Without a material file
// nothing trains; without a sound that sound is silent and nothing else
// changes.
TEST_F(HostileInputs, EachEntryMissing) {
    settings().CkInformacjaSluchowa->Checked = true;
    settings().CkCzasReakcji->Checked = true;  // the clock, whose tiles are missing too
    std::vector<std::string> names = {CThisScenario::SentenceMaterial, CThisScenario::PairsMaterial};
    names.insert(names.end(), std::begin(windowtest::SoundNames), std::end(windowtest::SoundNames));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        handedOver().clear();
        ClearRecordedSounds();
        rebuild(archiveWith(name));
        const bool material = name == CThisScenario::SentenceMaterial || name == CThisScenario::PairsMaterial;
        EXPECT_EQ(window->initFailed, material);
        EXPECT_EQ(window->loadFailed, material);
        if (material) {
            EXPECT_EQ(lastLogLine("zasobów"), "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.");
            continue;
        }
        playTraining(1);
        ASSERT_EQ(handedOver().size(), 1u);
        EXPECT_EQ(handedOver()[0].correct, 1);
        EXPECT_EQ(handedOver()[0].total, 1);
        const std::vector<std::string> played = sounds();
        EXPECT_FALSE(played.empty());
        EXPECT_EQ(std::count(played.begin(), played.end(), name), 0);
    }
}

// Damaged sounds and bitmaps are left out like missing ones.
TEST_F(HostileInputs, DamagedSoundOrBitmap) {
    settings().CkInformacjaSluchowa->Checked = true;
    settings().CkCzasReakcji->Checked = true;
    const std::string cutBitmap = MakeBmp(Qt::red, 8, 8).substr(0, 60);
    const struct {
        const char* what;
        std::string name, bytes;
    } cases[] = {
        {"a sound of garbage", "_ping_dobrze.wav", std::string(4000, '\x5a')},
        {"a sound cut inside its header", "_ping_dobrze.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
        {"a clock tile cut short", "std\\clock_0_00.bmp", cutBitmap},
        {"a speaker icon of garbage", "std\\_głośnik.bmp", std::string(512, '\x01')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handedOver().clear();
        ClearRecordedSounds();
        rebuild(archiveWith("", {{c.name, c.bytes}}));
        ASSERT_FALSE(window->initFailed);
        playTraining(1);
        ASSERT_EQ(handedOver().size(), 1u);
        EXPECT_EQ(handedOver()[0].correct, 1);
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "?"), 0) << "a damaged sound reached the device";
    }
}

// Material texts a therapist's editor or a broken copy could leave. Lines
// are read 998 bytes at a time, so a 100 KB line is a run of long items.
TEST_F(HostileInputs, DamagedMaterial) {
    std::string binary;
    for (int k = 0; k < 4096; ++k) binary += static_cast<char>((k * 37) % 256);
    const std::string longWord = "POZIOM 1\n" + std::string(100 * 1024, 'a') + "\n";
    std::string longWords = "POZIOM 1\n";
    while (longWords.size() < 100 * 1024) longWords += "kot / pies ";
    longWords += "\n";
    // Nothing to train on ends the training at once ("KONIEC TRENINGU") with
    // an empty record; so does a first level whose answers are all longer
    // than a row of 16 cells, as the loader leaves their items out.
    const struct {
        const char* what;
        std::string sentences, pairs;
        int tasks;
    } cases[] = {
        {"both empty", "", "", 0},
        {"binary sentences", binary, windowtest::Pairs, 2},
        {"binary pairs", windowtest::Sentences, "POZIOM 1\n" + binary, 2},
        {"a 100 KB word", longWord, windowtest::Pairs, 0},
        {"a 100 KB line of words", windowtest::Sentences, longWords, 2},
        {"an answer of 18 letters alone", "POZIOM 1\nTo jest prawda / to najprawdopodobniej.\n", windowtest::Pairs, 0},
        {"an answer of 18 letters beside a short one",
         "POZIOM 1\nTo jest prawda / to najprawdopodobniej.\nPies / szczeka.\n" + std::string(windowtest::Sentences),
         windowtest::Pairs, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handedOver().clear();
        rebuild(archiveWith("", {}, c.sentences.c_str(), c.pairs.c_str()));
        ASSERT_FALSE(window->initFailed);
        playTraining(2);
        ASSERT_EQ(handedOver().size(), 1u);
        EXPECT_EQ(handedOver()[0].total, c.tasks);
        EXPECT_EQ(handedOver()[0].correct, c.tasks);
    }
}

// The log cannot be written: the folder cannot be made, or the disk is full.
// The training runs and its record reaches the host all the same.
TEST_F(HostileInputs, LogUnwritable) {
    const std::string folder = dir.file("Log/zol_KolvarieDremata");
    const struct {
        const char* what;
        std::function<void()> spoil;
        bool diskFull = false;
    } cases[] = {
        {"a file where the log folder goes",
         [&] {
             std::filesystem::remove_all(dir.file("Log"));
             std::ofstream(dir.file("Log")) << "x";
         }},
        {"a full disk",
         [&] {
             std::filesystem::remove_all(dir.file("Log"));
             std::filesystem::create_directories(folder);
             std::ofstream(folder + "/2024-03-05.log");
         },
         /*diskFull=*/true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handedOver().clear();
        c.spoil();
        rebuild(archiveWith());
        ASSERT_FALSE(window->initFailed);
        const std::string log = folder + "/2024-03-05.log";
        const auto logged = c.diskFull ? std::filesystem::file_size(log) : 0;
        {
            DiskFull full(c.diskFull);
            playTraining(3);
        }
        ASSERT_EQ(handedOver().size(), 1u);
        EXPECT_EQ(handedOver()[0].correct, 3);
        EXPECT_EQ(handedOver()[0].percent, 99.0);
        if (c.diskFull) {
            EXPECT_EQ(std::filesystem::file_size(log), logged);  // the training's lines are lost
        }
    }
}

// Without a callback the training runs and logs its results; nobody
// receives them and nothing fails.
TEST_F(HostileInputs, NoCallback) {
    prepare();
    window->callback = nullptr;
    window->Show();
    tickToAnswering();
    answerAfter(1, answer());
    tickToAnswering();
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    EXPECT_FALSE(window->Visible);
    EXPECT_TRUE(handedOver().empty());
    EXPECT_EQ(lastLogLine("Ustawienia:").substr(9),
              "> Ustawienia: LevelStart=1;LevelStop=1;Correct=1;Incorrect=0;Total=1;TimeExp=0;");
}
