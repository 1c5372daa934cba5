// Texts far beyond what an edit's check expects, typed by the user: each is
// answered by one error box and the edit gets its text back.
#include "PanelFixture.h"

namespace {

class OversizedEditText : public PanelTest {};

}  // namespace

TEST_F(OversizedEditText, IsRejectedWithOneBoxAndTheOldTextBack) {
    const std::string long7s(10000, '7');
    const struct {
        const char* what;
        std::string typed, message;
    } cases[] = {
        {"20 digits", "12345678901234567890", outOfRange("12345678901234567890", 5, 60)},
        {"20 digits after a minus", "-12345678901234567890", invalidValue("-12345678901234567890")},
        {"10,000 digits", long7s, outOfRange(long7s, 5, 60)},
        {"10,000 letters", std::string(10000, 'x'), invalidValue(std::string(10000, 'x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        type(f.ECzasTreningu, "30");
        type(f.ECzasTreningu, c.typed.c_str());
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(text(f.ECzasTreningu), "30");
    }
}
