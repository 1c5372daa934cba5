// The module's boundary as a host meets it: the exported names, the identity
// block, what each export does before, during and after the module's life.
#include "ModuleFixture.h"
#include "Results.h"

#include "ExtCtrls.h"
#include "Forms.h"

#include <dlfcn.h>
#include <QApplication>
#include <QTimer>

#include <array>
#include <cstring>

namespace {

// The block starts zeroed and the names are copied without their terminators, so comparing whole
// blocks also checks that the bytes between and after the three names are zero.
std::array<unsigned char, 160> identityBlock() {
    std::array<unsigned char, 160> block{};
    std::memcpy(block.data() + 0, "Dremata", 7);
    std::memcpy(block.data() + 50, "Kolvarie - Dremata", 18);
    std::memcpy(block.data() + 130, "KolvarieDremata", 15);
    return block;
}

// The filler makes a byte that the export fails to write stand out, also where the expected value
// is zero.
std::array<unsigned char, 160> readIdentity(const ModuleLibrary& library) {
    std::array<unsigned char, 160> block;
    block.fill(0xAA);
    library.GetScriptInfo(reinterpret_cast<SCRIPT_INIT*>(block.data()));
    return block;
}

// Searches depth first through the parent's controls, testing a control's name before going into
// its children. Controls without a window have no children to search, so the cast skips them. The
// result is null when no name matches.
TComponent* findOwned(TComponent* owner, TWinControl* parent, const AnsiString& name) {
    for (int i = 0; i < parent->ControlCount; ++i) {
        TControl* control = parent->Controls[i];
        if (control->Name == name) return control;
        if (auto inner = dynamic_cast<TWinControl*>(control))
            if (TComponent* found = findOwned(owner, inner, name)) return found;
    }
    return nullptr;
}

}  // namespace

TEST(Boundary, SymbolsResolve) {
    Module module(ZOL_MODULE);
    // With RTLD_NOLOAD the call succeeds only if the library is already in memory, so the symbols
    // are looked up in the copy that the fixture loaded. It still adds a reference, which dlclose
    // gives back.
    void* handle = dlopen(ZOL_MODULE, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    for (const char* symbol : zolapi::symbols) EXPECT_NE(dlsym(handle, symbol), nullptr) << symbol;
    EXPECT_EQ(dlsym(handle, "zol_testkit"), nullptr) << "the shipped library carries no test hook";
    dlclose(handle);
    // The exported form variables start as null and are filled by Init.
    EXPECT_EQ(*module.library.mainForm, nullptr);
    EXPECT_EQ(*module.library.panelForm, nullptr);
}

TEST(Boundary, IdentityBytes) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_MODULE);
    EXPECT_EQ(readIdentity(module.library), identityBlock()) << "before Init";
    // A null block must be accepted and leave the module able to initialise afterwards.
    module.library.GetScriptInfo(nullptr);
    ASSERT_EQ(module.init(), 0);
    module.library.FinalizeScriptForms();
    EXPECT_EQ(readIdentity(module.library), identityBlock()) << "after Finalize";
}

TEST(Boundary, NothingBeforeInit) {
    Module module(ZOL_MODULE);
    BoxWatcher boxes;
    ModuleLibrary& m = module.library;
    EXPECT_EQ(m.GetExerFormAddress(), nullptr);
    EXPECT_EQ(m.GetPropFormAddress(), nullptr);
    EXPECT_EQ(m.GetPanelAddress(), nullptr);
    EXPECT_EQ(m.ShowExerForm(1, 2), -1);
    // The callback may be registered before Init, unlike a training, which is refused with -1.
    EXPECT_EQ(m.SetCallbackFunction(&Results::onResults), 0);
    // With nothing to free, Finalize has to be harmless, also when it is repeated, and must not
    // make the later call behave differently.
    m.FinalizeScriptForms();
    m.FinalizeScriptForms();
    EXPECT_EQ(m.ShowExerForm(1, 2), -1);
    // Gives a message box that was only queued the chance to appear before the watcher's list is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
}

TEST(Boundary, InitFinalize) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_TESTKIT);
    const ZolTestKit* kit = module.kit();
    ASSERT_NE(kit, nullptr);
    ModuleLibrary& m = module.library;
    // Taken before Init, because Init replaces the module's own application with the host's.
    void* own = kit->application();
    EXPECT_NE(own, Forms::Application) << "the module starts with its own application";

    ASSERT_EQ(module.init(), 0);
    EXPECT_EQ(kit->application(), Forms::Application);
    EXPECT_EQ(kit->screen(), Forms::Screen);
    // The exported variables and the getter functions are two ways to the same forms and have to
    // agree.
    EXPECT_EQ(*m.mainForm, m.GetExerFormAddress());
    EXPECT_EQ(*m.panelForm, m.GetPropFormAddress());
    ASSERT_NE(m.GetExerFormAddress(), nullptr);
    TPanel* panel = m.GetPanelAddress();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ClassName(), "TPanel");
    EXPECT_EQ(panel->Name, "Panel_KolvarieDremata");
    EXPECT_EQ(panel->Width, 608);
    EXPECT_EQ(panel->Height, 385);
    // The control is looked up under the panel, its parent, while its owner is checked separately
    // below: the two need not be the same object.
    TComponent* level = findOwned(Forms::Application, panel, "KolvarieDremataCkPoziom");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Owner, Forms::Application) << "settings controls belong to the host's application";

    m.FinalizeScriptForms();
    EXPECT_EQ(m.GetExerFormAddress(), nullptr);
    EXPECT_EQ(m.GetPropFormAddress(), nullptr);
    EXPECT_EQ(m.GetPanelAddress(), nullptr);
    EXPECT_EQ(*m.mainForm, nullptr);
    EXPECT_EQ(kit->application(), Forms::Application) << "Finalize leaves the host's objects in place";
    m.FinalizeScriptForms();
    // Objects released with deleteLater stay alive until their deferred-delete events are
    // delivered. Without this flush the count below would include objects already on their way
    // out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(objectsOfLibrary(module.path), 0) << "the forms left objects of the module behind";
}

TEST(Boundary, SecondInit) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_TESTKIT);
    const ZolTestKit* kit = module.kit();
    ASSERT_NE(kit, nullptr);
    // Both pointers are saved before the first Init, as they are compared again at the end, when
    // null arguments bring them back.
    void* own = kit->application();
    void* ownScreen = kit->screen();
    ASSERT_EQ(module.init(), 0);
    // Pending deletions are carried out before the count, so the baseline holds just the widgets
    // in use. The same is done after the second Init to make the two counts comparable.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int widgets = static_cast<int>(QApplication::allWidgets().size());

    // A second Init without Finalize has to free the first pair of forms and build new ones,
    // leaving the number of widgets unchanged.
    ASSERT_EQ(module.init(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(static_cast<int>(QApplication::allWidgets().size()), widgets) << "the first forms were not freed";
    EXPECT_NE(module.library.GetPanelAddress(), nullptr);
    EXPECT_EQ(kit->application(), Forms::Application);

    // Null host objects keep the module's own: the ones saved by the first
    // Init, not the host's that the second one found installed.
    EXPECT_EQ(module.library.InitializeScriptForms(nullptr, nullptr), 0);
    EXPECT_EQ(kit->application(), own);
    EXPECT_EQ(kit->screen(), ownScreen);
    EXPECT_NE(module.library.GetExerFormAddress(), nullptr);
}

namespace {

// The callback of the re-entry test: what the module answers to calls made
// from inside its hand-over.
struct Reentry {
    // The module takes a plain function pointer, which can carry no state, so the library and the
    // answers pass through static members. The test must set the library before the training
    // starts.
    static inline ModuleLibrary* library = nullptr;
    static inline int show = 0, init = 0;
    static inline bool windowKept = false;
    static inline TrainingRecord before, after;
    static void callback(TRN_RESULTS& record) {
        // The record is copied before and after the nested calls, so a change they make to the
        // module's data during the hand-over shows as a difference.
        before = TrainingRecord::of(record);
        show = library->ShowExerForm(5, 6);
        init = library->InitializeScriptForms(Forms::Application, Forms::Screen);
        library->FinalizeScriptForms();
        windowKept = library->GetExerFormAddress() != nullptr && library->GetPanelAddress() != nullptr;
        after = TrainingRecord::of(record);
    }
};

}  // namespace

TEST(Boundary, Reentrant) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_TESTKIT);
    ASSERT_EQ(module.init(), 0);
    Reentry::library = &module.library;
    module.library.SetCallbackFunction(&Reentry::callback);
    BoxWatcher boxes;
    int showDuring = 0;
    bool keptDuring = false;
    // This is set up before ShowExerForm, because that call does not return until the training
    // ends. The nested calls run while the window is open, and escEsc then ends the training.
    whenShown([&] {
        showDuring = module.library.ShowExerForm(8, 9);
        module.library.FinalizeScriptForms();
        keptDuring = module.library.GetExerFormAddress() != nullptr;
        escEsc();
    });
    // The nested calls pass 8, 9 and 5, 6, so finding 123 and -7 in the record proves that the
    // refused calls did not overwrite the running training's values.
    EXPECT_EQ(module.library.ShowExerForm(123, -7), 0);
    EXPECT_EQ(showDuring, -1);
    EXPECT_TRUE(keptDuring) << "Finalize during a training freed its window";
    EXPECT_EQ(Reentry::show, -1);
    EXPECT_EQ(Reentry::init, -1);
    EXPECT_TRUE(Reentry::windowKept) << "Finalize freed the window under its own training";
    EXPECT_EQ(Reentry::after.hostValue1, 123);
    EXPECT_EQ(Reentry::after.hostValue2, -7);
    EXPECT_EQ(Reentry::after.total, Reentry::before.total);
    EXPECT_EQ(Reentry::after.usrBreak, Reentry::before.usrBreak);
    EXPECT_EQ(Reentry::after.props, Reentry::before.props);
    EXPECT_TRUE(boxes.seen.empty());
    // Still a working module: the next training runs.
    whenShown(escEsc);
    EXPECT_EQ(module.library.ShowExerForm(1, 1), 0);
}

TEST(Boundary, HostValuesKeepTheirLow32Bits) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_TESTKIT);
    ASSERT_EQ(module.init(), 0);
    module.library.SetCallbackFunction(&Results::onResults);
    Results::resetCalls();
    whenShown(escEsc);
    // Both arguments need more than 32 bits. The first is 2^32 + 5, whose low half is 5; the
    // second is -(2^32 + 2), whose low half is 0xFFFFFFFE, read as -2. The literals need a 64-bit
    // long.
    ASSERT_EQ(module.library.ShowExerForm(0x1'0000'0005L, -0x1'0000'0002L), 0);
    ASSERT_EQ(Results::calls, 1);
    EXPECT_EQ(Results::received.back().hostValue1, 5);
    EXPECT_EQ(Results::received.back().hostValue2, -2);
}

// The host's application quitting ends the training's modal loop without a
// close; the module closes the training itself, so its result is still
// logged and handed over, once.
TEST(Boundary, TheHostQuittingDuringATrainingStillHandsItsResultOver) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_MODULE);
    ASSERT_EQ(module.init(), 0);
    module.library.SetCallbackFunction(&Results::onResults);
    Results::resetCalls();
    // Quits from inside the running training, so its modal loop ends without the window having
    // been closed by a key or a click.
    whenShown([] { QCoreApplication::exit(0); });
    EXPECT_EQ(module.library.ShowExerForm(4, 5), 0);
    // Every loop ends at once while the application quits: let this one
    // end it, so the module can be finalised as a host would at its exit.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // Counted after the extra loop has run, so a second hand-over triggered by late events would
    // be noticed too.
    ASSERT_EQ(Results::calls, 1);
    EXPECT_EQ(Results::received.back().hostValue1, 4);
    EXPECT_EQ(Results::received.back().total, 0);
    // Quitting the host is not reported as a break by the user.
    EXPECT_FALSE(Results::received.back().usrBreak);
}
