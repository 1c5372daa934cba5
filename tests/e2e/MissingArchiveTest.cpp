// The module in a host directory without its resource archive: it still
// makes its forms, refuses every training with its error box, and says why
// in its log.
#include "ModuleFixture.h"
#include "Results.h"

#include "DateTime.h"
#include "FileSystem.h"
#include "QtConversion.h"

#include <QRegularExpression>

#include <fstream>

namespace {

std::string lastLogLine() {
    std::ifstream log((ProgramDirectory() + "/Log/zol_KolvarieDremata/" + DateToStr(Date()) + ".log").c_str());
    std::string line, last;
    while (std::getline(log, line))
        if (!line.empty() && line != "\r") last = line;
    if (!last.empty() && last.back() == '\r') last.pop_back();
    return last;
}

QString withoutSpace(QString text) { return text.remove(QRegularExpression(QString::fromUtf16(u"\\s"))); }

}  // namespace

TEST(MissingArchive, InitAndShow) {
    ZOL_NEEDS_NO_ARCHIVE();
    Module module(ZOL_MODULE);
    BoxWatcher boxes;
    EXPECT_EQ(module.init(), -1);
    EXPECT_NE(module.library.GetExerFormAddress(), nullptr);
    EXPECT_NE(module.library.GetPanelAddress(), nullptr);
    EXPECT_EQ(ToQString(AnsiString(std::string_view(lastLogLine()))).section(u'>', 1).trimmed(),
              QString::fromUtf16(u"Wystąpił błąd przy ładowaniu zasobów."));
    module.library.SetCallbackFunction(&Results::onResults);
    Results::resetCalls();
    for (int show = 1; show <= 2; ++show) {
        SCOPED_TRACE(show);
        boxes.seen.clear();
        EXPECT_EQ(module.library.ShowExerForm(1, 2), -1);
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes.seen[0].buttons, 1);
        // The box lays the text out in lines of its own width.
        EXPECT_EQ(
            withoutSpace(boxes.seen[0].text),
            withoutSpace(QString::fromUtf16(u"Błąd. Moduł: \nzol_KolvarieDremata:KolvarieDremataDll:ShowExerForm.")));
    }
    EXPECT_EQ(Results::calls, 0);
}
