/*
 * Loads the module with dlopen and fills the inherited function pointers from its exports, all or
 * nothing: one missing name makes open fail and unload. close reverses this, and both open and the
 * destructor go through it, so one library at most is held.
 */
#include "ModuleLibrary.h"

#include "ZolTestKit.h"

#include <dlfcn.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>

#include <climits>

namespace {

template <class T>
void resolve(void* handle, const char* symbol, T& target, std::string& missing) {
    target = reinterpret_cast<T>(dlsym(handle, symbol));
    // Only the first missing name is kept for the error text.
    if (!target && missing.empty()) missing = symbol;
}

}  // namespace

bool ModuleLibrary::open(const std::string& path, std::string& error) {
    close();
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the module's symbols from serving libraries loaded later.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error = reason ? reason : path;
        return false;
    }
    std::string missing;
    // The indexes below tie each pointer to its place in this table, so the two orders must change
    // together.
    const char* const* s = zolapi::symbols;
    resolve(handle_, s[0], InitializeScriptForms, missing);
    resolve(handle_, s[1], ShowExerForm, missing);
    resolve(handle_, s[2], GetExerFormAddress, missing);
    resolve(handle_, s[3], GetPropFormAddress, missing);
    resolve(handle_, s[4], GetPanelAddress, missing);
    resolve(handle_, s[5], FinalizeScriptForms, missing);
    resolve(handle_, s[6], GetScriptInfo, missing);
    resolve(handle_, s[7], SetCallbackFunction, missing);
    resolve(handle_, s[8], mainForm, missing);
    resolve(handle_, s[9], panelForm, missing);
    if (missing.empty()) return true;
    error = path + ": the module does not export " + missing;
    dlclose(handle_);
    handle_ = nullptr;
    return false;
}

void ModuleLibrary::close() {
    if (!handle_) return;
    // The module's widgets go through deleteLater; their code must still be
    // mapped when the deletes run.
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dlclose(handle_);
    handle_ = nullptr;
    // Assigns the base part alone, so the pointers into the unmapped library become null.
    static_cast<ModuleExports&>(*this) = ModuleExports{};
}

const ZolTestKit* ModuleLibrary::testKit() const {
    if (!handle_) return nullptr;
    auto entry = reinterpret_cast<const ZolTestKit* (*)()>(dlsym(handle_, "zol_testkit"));
    const ZolTestKit* kit = entry ? entry() : nullptr;
    // A table of another version counts as absent, since its layout may differ.
    return kit && kit->version == ZolTestKitVersion ? kit : nullptr;
}

std::string ModuleLibrary::defaultPath() {
    char exe[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    // "/opt/zol/host" gives "/opt/zol/zol_KolvarieDremata.so"; on failure the path starts at ".".
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string(".");
    dir = dir.substr(0, dir.find_last_of('/'));
    return dir + "/zol_KolvarieDremata.so";
}
