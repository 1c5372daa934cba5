// A host that loads, uses and unloads the module several times, then exits:
// nothing of the module may be left on the host's Qt application, or the
// application's end calls into code that is gone.
#include "ModuleFixture.h"
#include "Results.h"

TEST(Unload, CleanExit) {
    ZOL_NEEDS_ARCHIVE();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Module module(ZOL_MODULE);
        ASSERT_EQ(module.init(), 0);
        module.library.SetCallbackFunction(&Results::onResults);
        Results::resetCalls();
        whenShown(escEsc);
        EXPECT_EQ(module.library.ShowExerForm(round, 0), 0);
        EXPECT_EQ(Results::calls, 1);
    }
    // The test's end is the check: the Qt application is destroyed after it,
    // in this process.
}
