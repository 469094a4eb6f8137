// The one description of the fighter file: the default fighters are written back byte for byte,
// and the content guide names every key. (What the writer makes the loader reads back as the
// same fighter: tests/fighters/jiki_loader_test.cpp.)
#include "fighters/fighter_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "test_util.h"

namespace {

// Reads `text` line by line through the description into fresh buffers, as the loader walks it.
std::string ReadAndWriteBack(const std::string& text) {
    static FighterFileBuffers own;
    static SharedReadBuffers shared;
    own = {};
    shared = {};
    DataFile file;
    file.bytes = text;
    for (const FighterFileLine& line : FighterFileLines(own, shared)) {
        if (FighterBlockPresent(own, line.block)) ScanDataLine(&file, line.line);
    }
    EXPECT_EQ(file.pos, file.bytes.size()) << "lines the description does not read";
    return FormatFighterFile(own, shared);
}

TEST(FighterFile, TheDefaultFightersAreWrittenBackByteForByte) {
    const std::filesystem::path folder =
        std::filesystem::path(TELUM_SOURCE_DIR) / "game" / "data" / "jiki";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().string());
        files++;
        const std::string text = test::ReadFile(entry.path().string());
        EXPECT_EQ(ReadAndWriteBack(text), text);
    }
    EXPECT_GE(files, 4);
}

// Whether `key` ("spd=") stands in `text` as a key of its own, not as the end of a longer one.
bool MentionsKey(const std::string& text, const std::string& key) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const char before = at == 0 ? ' ' : text[at - 1];
        if (!std::isalnum(static_cast<unsigned char>(before)) && before != '_') return true;
    }
    return false;
}

TEST(FighterFile, TheContentGuideNamesEveryKey) {
    const std::string guide = test::ReadFile(std::string(TELUM_SOURCE_DIR) + "/docs/content.md");
    const size_t start = guide.find("## Fighters");
    ASSERT_NE(start, std::string::npos);
    const std::string section = guide.substr(start, guide.find("\n## ", start + 1) - start);
    FighterFileBuffers own = {};
    SharedReadBuffers shared = {};
    for (const FighterFileLine& line : FighterFileLines(own, shared)) {
        const std::string format = line.line.format;
        const std::string key = format.substr(0, format.find('=') + 1);
        EXPECT_TRUE(MentionsKey(section, key)) << key;
    }
}

}  // namespace
