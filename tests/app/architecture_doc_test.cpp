// docs/architecture.md's "Where a change goes" is where a newcomer looks first: every path and
// every name it gives in backticks must exist, so the page cannot drift from the code unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = TELUM_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The section from its heading to the end of the page (it is the last one).
std::string WhereAChangeGoes() {
    const std::string page = ReadFile(kRoot / "docs" / "architecture.md");
    const size_t start = page.find("## Where a change goes");
    return start == std::string::npos ? std::string() : page.substr(start);
}

std::vector<std::string> BacktickedTokens(const std::string& text) {
    std::vector<std::string> tokens;
    const std::regex backticked("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), backticked);
         it != std::sregex_iterator(); ++it) {
        tokens.push_back((*it)[1].str());
    }
    return tokens;
}

// Every word of the game's sources, tools and tests: a name the page gives is one of them.
std::set<std::string> WordsOfTheCode() {
    std::set<std::string> words;
    const std::regex word("[A-Za-z_][A-Za-z0-9_]*");
    for (const char* folder : {"src", "tools", "tests"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string text = ReadFile(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
                 it != std::sregex_iterator(); ++it) {
                words.insert(it->str());
            }
        }
    }
    return words;
}

// A path as the page writes it: under src/ unless it starts with a top-level folder; a `*` in
// the file name matches any run of characters.
bool PathExists(const std::string& path) {
    bool top_level = false;
    for (const char* folder : {"src/", "docs/", "tests/", "tools/"}) {
        if (path.rfind(folder, 0) == 0) top_level = true;
    }
    const fs::path full = top_level ? kRoot / path : kRoot / "src" / path;
    const std::string name = full.filename().string();
    if (name.find('*') == std::string::npos) return fs::exists(full);
    const std::regex pattern(std::regex_replace(name, std::regex(R"(\*)"), ".*"));
    const fs::path folder = full.parent_path();
    if (!fs::is_directory(folder)) return false;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (std::regex_match(entry.path().filename().string(), pattern)) return true;
    }
    return false;
}

}  // namespace

TEST(ArchitectureDoc, EveryPathAndNameWhereAChangeGoesGivesExists) {
    const std::string section = WhereAChangeGoes();
    ASSERT_FALSE(section.empty()) << "docs/architecture.md has no \"Where a change goes\"";
    const std::set<std::string> words = WordsOfTheCode();
    const std::regex name(R"([A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*)");
    int paths = 0;
    int names = 0;
    for (const std::string& token : BacktickedTokens(section)) {
        if (token.find('/') != std::string::npos) {
            paths++;
            EXPECT_TRUE(PathExists(token)) << "no such file or folder: " << token;
        } else if (std::regex_match(token, name)) {
            names++;
            // Type::member: both parts are the code's
            std::stringstream parts(std::regex_replace(token, std::regex("::"), " "));
            std::string part;
            while (parts >> part) {
                EXPECT_TRUE(words.count(part) != 0) << "no such name in the code: " << token;
            }
        } else if (token.rfind("--", 0) == 0) {
            names++;
            const std::string options = ReadFile(kRoot / "src" / "tooling" / "command_line.cpp");
            EXPECT_NE(options.find('"' + token), std::string::npos) << "no such option: " << token;
        }
    }
    // the section names files and code, or the check checks nothing
    EXPECT_GE(paths, 10);
    EXPECT_GE(names, 10);
}
