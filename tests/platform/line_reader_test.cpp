#include "platform/script/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(LineReader, NumbersLinesAndHandlesTheLastLineWithoutNewline) {
    std::istringstream in("wait 1\n\ndump");
    holiday::LineReader reader(in, 100);
    auto a = reader.next(), b = reader.next(), c = reader.next();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->text, "wait 1");
    EXPECT_EQ(b->text, "");
    EXPECT_EQ(c->number, 3u);
    EXPECT_EQ(c->text, "dump");
    EXPECT_FALSE(reader.next());
}

TEST(LineReader, AHugeLineIsCutAndMarkedWithoutLosingTheCount) {
    std::string script = "wait 1\n" + std::string(10 * 1024 * 1024, 'x') + "\ndump\n";
    std::istringstream in(script);
    holiday::LineReader reader(in, 4096);
    reader.next();
    const auto huge = reader.next();
    ASSERT_TRUE(huge);
    EXPECT_TRUE(huge->tooLong);
    EXPECT_EQ(huge->number, 2u);
    EXPECT_LE(huge->text.size(), 4096u);
    const auto after = reader.next();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->number, 3u);
    EXPECT_EQ(after->text, "dump");
}

}  // namespace
