// A training in real time through the shipped library, played as the host's
// automatic patient plays it: the answers come from the diagnostics box and
// go in as key events, and the record must count exactly what was played.
#include "ModuleFixture.h"
#include "Patient.h"
#include "Results.h"
#include "SettingsDialog.h"

#include <sstream>

TEST(RealTime, TwoTasks) {
    ZOL_NEEDS_ARCHIVE();
    Module module(ZOL_MODULE);
    ASSERT_EQ(module.init(), 0);
    module.library.SetCallbackFunction(&Results::onResults);
    std::string error;
    ASSERT_TRUE(applyPatientSettings(module.library.GetPanelAddress(), error)) << error;
    PatientOptions options;
    options.mode = PatientOptions::Right;
    options.tasks = 2;
    std::ostringstream out;
    Patient patient(module.library, options, out);
    EXPECT_EQ(patient.run(), 0) << out.str();
    const TrainingRecord& r = Results::received.back();
    EXPECT_EQ(r.total, 2);
    EXPECT_EQ(r.correct, 2);
    EXPECT_EQ(r.corrections, 0);
    EXPECT_TRUE(r.usrBreak);
}
