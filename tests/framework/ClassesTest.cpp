#include "Classes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(TMemoryStream, WritesGrowAndReadsStopAtTheEnd) {
    TMemoryStream s;
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_EQ(s.Memory(), nullptr);
    s.Write("abcdef", 6);
    EXPECT_EQ(s.Position, 6u);
    s.Position = 2;
    s.Write("XY", 2);  // overwrites in place
    s.Position = 5;
    s.Write("123", 3);  // overwrites one byte, appends two
    ASSERT_EQ(s.Size(), 8u);
    EXPECT_EQ(std::memcmp(s.Memory(), "abXYe123", 8), 0);

    char buf[8] = {};
    s.Position = 6;
    EXPECT_EQ(s.Read(buf, sizeof buf), 2u);
    EXPECT_EQ(std::memcmp(buf, "23", 2), 0);
    EXPECT_EQ(s.Position, 8u);
    EXPECT_EQ(s.Read(buf, sizeof buf), 0u);
    s.Position = 100;  // past the end: nothing to read, writing fills the gap with zeros
    EXPECT_EQ(s.Read(buf, 1), 0u);
    EXPECT_EQ(s.Position, 100u);
    s.Write("z", 1);
    ASSERT_EQ(s.Size(), 101u);
    EXPECT_EQ(static_cast<const char*>(s.Memory())[50], '\0');
}

TEST(TMemoryStream, SetSizeAndClear) {
    TMemoryStream s;
    s.SetSize(16);
    EXPECT_EQ(s.Size(), 16u);
    EXPECT_EQ(s.Position, 0u);
    s.Position = 16;
    s.SetSize(4);  // the position follows a shrinking end
    EXPECT_EQ(s.Position, 4u);
    s.Clear();
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_EQ(s.Position, 0u);
    EXPECT_EQ(s.Memory(), nullptr);
}

}  // namespace
