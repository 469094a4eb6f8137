// Data lines written back as text: the format with the buffer's values in place, which the
// reader then reads back into the same values.
#include "core/data_writing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

DataFile FromText(const std::string& text) {
    DataFile file;
    file.bytes = text;
    return file;
}

// The buffers every case writes from.
struct Written {
    char word[kPathSize] = "data\\jiki\\ace.png";
    int one = -7;
    int pair[2] = {3, -4};
    int wide[4] = {1, 2, 9, 9};  // a two-number line over a wider buffer writes the first two
    long big = 2000000000L;
};

TEST(DataLineText, EachFieldTakesItsBuffersValue) {
    static Written w;
    struct Case {
        DataLine line;
        const char* expected;
    };
    const Case cases[] = {
        {{"image=%s\n", w.word}, "image=data\\jiki\\ace.png\n"},
        {{"spd=%d\n", w.one}, "spd=-7\n"},
        {{"set1=%d,%d\n", w.pair}, "set1=3,-4\n"},
        {{"pos=%d,%d\n", w.wide}, "pos=1,2\n"},
        {{"hp=%ld\n", w.big}, "hp=2000000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.format);
        EXPECT_EQ(DataLineText(c.line), c.expected);
    }
}

TEST(DataLineText, AWrittenLineReadsBackIntoTheSameValues) {
    static Written w;
    static Written back;
    back = {};
    std::snprintf(back.word, sizeof back.word, "%s", "other");
    back.one = back.pair[0] = back.pair[1] = 0;
    back.big = 0;
    const DataLine written[] = {
        {"image=%s\n", w.word},
        {"spd=%d\n", w.one},
        {"set1=%d,%d\n", w.pair},
        {"hp=%ld\n", w.big},
    };
    const DataLine read[] = {
        {"image=%s\n", back.word},
        {"spd=%d\n", back.one},
        {"set1=%d,%d\n", back.pair},
        {"hp=%ld\n", back.big},
    };
    std::string text;
    for (const DataLine& line : written) text += DataLineText(line);
    DataFile file = FromText(text);
    for (const DataLine& line : read) EXPECT_GE(ScanDataLine(&file, line), 1) << line.format;
    EXPECT_STREQ(back.word, w.word);
    EXPECT_EQ(back.one, w.one);
    EXPECT_EQ(back.pair[0], w.pair[0]);
    EXPECT_EQ(back.pair[1], w.pair[1]);
    EXPECT_EQ(back.big, w.big);
    EXPECT_EQ(file.pos, file.bytes.size());
}

}  // namespace
