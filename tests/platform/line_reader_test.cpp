/*
 * Feeds holiday::LineReader from string streams and from two stream buffers of its own, and checks
 * each line's text, its number counted from 1 and its tooLong mark. The reader's second argument
 * limits how much of a line is kept. The two buffers play inputs a string stream cannot: one that
 * fails midway and one that sends no newline.
 */
#include "platform/script/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ios>
#include <sstream>
#include <streambuf>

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

// Hands out `good` bytes, then fails the way a file does on EIO.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string good) : good_(std::move(good)) {
        // The get area points into good_ itself, so underflow is reached only once these bytes are
        // used up.
        setg(good_.data(), good_.data(), good_.data() + good_.size());
    }

protected:
    int_type underflow() override {
        // std::istream turns an exception from its buffer into badbit, so errno is what carries
        // the cause; the test expects its text from readError.
        errno = EIO;
        throw std::ios_base::failure("read failed");
    }

private:
    std::string good_;
};

// Bytes without a newline, as /dev/zero gives (stopping after a megabyte,
// so that a reader that waits for the newline fails instead of hanging).
class EndlessBuffer : public std::streambuf {
protected:
    int_type underflow() override {
        // 2048 refills of 512 bytes make 1,048,576 bytes; the next one ends the input.
        if (++refills_ > 2048) return traits_type::eof();
        setg(block_, block_, block_ + sizeof block_);
        return traits_type::to_int_type(block_[0]);
    }

public:
    int refills_ = 0;

private:
    char block_[512] = {};
};

TEST(LineReader, AReadErrorEndsTheInputAndIsKept) {
    FailingBuffer buffer("wait 1\ndu");
    std::istream in(&buffer);
    holiday::LineReader reader(in, 100);
    const auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "wait 1");
    // The first line was whole before the failure, so no error may be reported yet.
    EXPECT_TRUE(reader.readError().empty());
    reader.next();  // the half line before the failure, if any
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.readError(), std::strerror(EIO));
}

TEST(LineReader, AnEndlessLineIsRefusedOnceTheLimitIsPassed) {
    EndlessBuffer buffer;
    std::istream in(&buffer);
    holiday::LineReader reader(in, 4096);
    const auto line = reader.next();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->tooLong);
    EXPECT_EQ(line->number, 1u);
    // The limit of 4096 is reached after 8 refills of 512 bytes, and 10 leaves a little slack. A
    // reader waiting for the newline would go past 2048.
    EXPECT_LE(buffer.refills_, 10);
}

TEST(LineReader, AByteOrderMarkAtTheStartIsSkipped) {
    struct Case {
        std::string input;
        std::string firstLine;
    };
    // Only the whole three-byte mark is skipped; one or two of its bytes are ordinary text and
    // stay. The literals are split because "d" is a hex digit and would otherwise be taken into
    // the escape before it.
    for (const Case& c : {Case{"\xEF\xBB\xBF"
                               "dump\n",
                               "dump"},
                          Case{"\xEF\xBB"
                               "dump\n",
                               "\xEF\xBB"
                               "dump"},
                          Case{"\xEF", "\xEF"}, Case{"\xEF\xBB\xBF\n", ""}}) {
        std::istringstream in(c.input);
        holiday::LineReader reader(in, 100);
        const auto line = reader.next();
        ASSERT_TRUE(line) << c.input;
        EXPECT_EQ(line->text, c.firstLine);
        EXPECT_EQ(line->number, 1u);
    }
    // Without a newline after the mark there is no line at all, while the last case above gives
    // one empty line.
    std::istringstream markOnly("\xEF\xBB\xBF");
    EXPECT_FALSE(holiday::LineReader(markOnly, 100).next()) << "a mark alone is an empty script";
    std::istringstream later(
        "dump\n\xEF\xBB\xBF"
        "dump\n");
    holiday::LineReader reader(later, 100);
    reader.next();
    EXPECT_EQ(reader.next()->text,
              "\xEF\xBB\xBF"
              "dump")
        << "only the input's start may carry the mark";
}

}  // namespace
