// Reading the module's diagnostics box as the box shows it: the box wraps
// long lines at its own width, which splits a label from its value or a
// word in two.
#include "BoxWatcher.h"

#include <gtest/gtest.h>

TEST(DiagnosticsText, FieldsSurviveTheBoxsLineBreaks) {
    const QString level = QString::fromUtf16(u"Poziom abs.");
    const QString item = QString::fromUtf16(u"Nr ćwicz.");
    const QString answer = QString::fromUtf16(u"Prawidłowe");
    struct Case {
        const char* why;
        const char16_t* text;
    } cases[] = {
        {"one line per field",
         u"Poziom abs. \t\t= \t4\nPoziom \t\t\t= \t9\nNr ćwicz. \t\t= \t7\nPrawidłowe \t\t= \t<żółwie>"},
        {"the value on a line of its own", u"Poziom abs. \t\t= \t4\nNr ćwicz. \t\t= \t7\nPrawidłowe \t\t=\n<żółwie>"},
        {"the word broken in two", u"Poziom abs. \t\t= \t4\nNr ćwicz. \t\t= \t7\nPrawidłowe \t\t= \t<żół\nwie>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto fields = parseDiagnostics(QString::fromUtf16(c.text));
        EXPECT_EQ(fields[level], QString::fromUtf16(u"4"));
        EXPECT_EQ(fields[item], QString::fromUtf16(u"7"));
        EXPECT_EQ(fields[answer], QString::fromUtf16(u"żółwie"));
    }
}
