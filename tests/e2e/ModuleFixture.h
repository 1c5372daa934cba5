// The module as a test loads it: the built library opened with dlopen and
// reached only through its exports, with the host's framework objects.
#pragma once

#include "BoxWatcher.h"
#include "ModuleLibrary.h"
#include "ZolTestKit.h"

#include <gtest/gtest.h>

#include <string>

// True while the library at `path` is mapped into this process.
bool mapped(const std::string& path);
// True when the resource archive lies beside this program (not so in the
// copy that checks a missing archive).
bool archiveBesideProgram();

// Loads the library; at the end finalises the module, runs the deferred
// deletes, unloads it and checks that it is gone from the process.
class Module {
public:
    explicit Module(const std::string& APath);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // InitializeScriptForms with the host's application and screen.
    int init();
    const ZolTestKit* kit() const { return library.testKit(); }

    ModuleLibrary library;
    std::string path;
};

// Skips a test in the program copy without an archive, or with one.
#define ZOL_NEEDS_ARCHIVE() \
    if (!archiveBesideProgram()) GTEST_SKIP() << "no resource archive beside the program"
#define ZOL_NEEDS_NO_ARCHIVE() \
    if (archiveBesideProgram()) GTEST_SKIP() << "the resource archive lies beside the program"

// The shipped module initialised, its records handed to Results, and its
// settings panel; skipped in the program copy without an archive.
class ShippedModule : public ::testing::Test {
protected:
    void SetUp() override;

    Module module{ZOL_MODULE};
    TPanel* panel = nullptr;
};

// Runs `act` once the next modal loop (a training) is running.
void whenShown(std::function<void()> act);
// Esc twice: the first ends the training with its closing message, the
// second closes the window at once.
void escEsc();
// Qt objects of the application and live widgets whose class lies in the
// library loaded from `path` (by the address of their virtual table).
int objectsOfLibrary(const std::string& path);
