/*
 * Opens a module library for a test, starts it with the process's own application and screen
 * objects, and on destruction finalises and closes it, then looks for a mapping left behind.
 * ShippedModule initialises the module before it asks for the settings panel. The other helpers
 * queue input for a training that blocks its caller, and trace live Qt objects back to the library
 * that defines their class.
 */
#include "ModuleFixture.h"
#include "Results.h"

#include "FileSystem.h"
#include "Forms.h"

#include <QCoreApplication>

#include <fstream>

bool mapped(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    // A substring match, so part of a file name is enough.
    for (std::string line; std::getline(maps, line);)
        if (line.find(path) != std::string::npos) return true;
    return false;
}

bool archiveBesideProgram() { return FileExists(ProgramDirectory() + "/zol_KolvarieDremata.dat"); }

Module::Module(const std::string& APath) : path(APath) {
    std::string error;
    EXPECT_TRUE(library.open(path, error)) << error;
}

Module::~Module() {
    // A failed open leaves nothing to finalise or unload.
    if (!library.isOpen()) return;
    library.FinalizeScriptForms();
    library.close();
    EXPECT_FALSE(mapped(path)) << path << " stays loaded after dlclose";
}

int Module::init() { return library.InitializeScriptForms(Forms::Application, Forms::Screen); }

void ShippedModule::SetUp() {
    ZOL_NEEDS_ARCHIVE();
    ASSERT_EQ(module.init(), 0);
    module.library.SetCallbackFunction(&Results::onResults);
    panel = module.library.GetPanelAddress();
}

#include "KeySender.h"

#include <dlfcn.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>

void whenShown(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

void escEsc() {
    KeySender::press(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    KeySender::press(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
}

int objectsOfLibrary(const std::string& path) {
    auto inLibrary = [&](const QObject* object) {
        Dl_info info{};
        // The first word of a polymorphic object points to its virtual table, which lies in the
        // library that defines the class.
        const void* vtable = *reinterpret_cast<void* const*>(object);
        return dladdr(vtable, &info) && info.dli_fname && path == info.dli_fname;
    };
    int count = 0;
    for (const QObject* child : QCoreApplication::instance()->children()) count += inLibrary(child) ? 1 : 0;
    for (const QWidget* widget : QApplication::allWidgets()) count += inLibrary(widget) ? 1 : 0;
    return count;
}
