// Reading input scripts and command lines.
#include "tooling/input_script.h"

#include <gtest/gtest.h>

#include "tooling/command_line.h"

namespace {

// One line of each kind. A # starts a comment only after a blank, so fighter#1 keeps it. Blank
// lines, whole-line comments and a CRLF ending are accepted, and the seed line sets has_seed
// without making an event.
TEST(InputScript, ReadsEveryKindOfEvent) {
    const char* text =
        "seed 42                 # optional; --seed wins\n"
        "0 down LSHIFT\n"
        "30 up LSHIFT\n"
        "45 press X\n"
        "60 pad connect\n"
        "61 down PAD3\n"
        "62 up padup\n"
        "70 down KEY200\n"
        "90 type my fighter#1   # a # that follows no blank stays in the text\n"
        "95 cancel\n"
        "\n"
        "# a whole-line comment\n"
        "96 pad disconnect\r\n";
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, &script, &error)) << error;
    EXPECT_TRUE(script.has_seed);
    EXPECT_EQ(script.seed, 42u);

    struct Expected {
        long long pass;
        ScriptEventKind kind;
        int code;
        const char* text;
    };
    // Eleven events from ten event lines: press X at 45 gives a down at 45 and an up at 46 with
    // the same code. KEY200 gives code 200 itself.
    const Expected expected[] = {
        {0, ScriptEventKind::kKeyDown, 0x2A, ""},        {30, ScriptEventKind::kKeyUp, 0x2A, ""},
        {45, ScriptEventKind::kKeyDown, 0x2D, ""},       {46, ScriptEventKind::kKeyUp, 0x2D, ""},
        {60, ScriptEventKind::kPadConnect, 0, ""},       {61, ScriptEventKind::kPadDown, 0x40, ""},
        {62, ScriptEventKind::kPadUp, 0x08, ""},         {70, ScriptEventKind::kKeyDown, 200, ""},
        {90, ScriptEventKind::kType, 0, "my fighter#1"}, {95, ScriptEventKind::kCancel, 0, ""},
        {96, ScriptEventKind::kPadDisconnect, 0, ""},
    };
    ASSERT_EQ(script.events.size(), std::size(expected));
    for (size_t i = 0; i < script.events.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script.events[i].pass, expected[i].pass);
        EXPECT_EQ(script.events[i].kind, expected[i].kind);
        EXPECT_EQ(script.events[i].code, expected[i].code);
        EXPECT_EQ(script.events[i].text, expected[i].text);
    }
}

// Events come out ordered by pass, not by line: down C (5), down Z (10), then at pass 11 the up
// made by press Z (0x2C) ahead of the written up C (0x2E).
TEST(InputScript, PressReleasesOnTheNextPassAmongLaterEvents) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript("10 press Z\n5 down C\n11 up C\n", &script, &error));
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_EQ(script.events[0].pass, 5);
    EXPECT_EQ(script.events[1].pass, 10);
    EXPECT_EQ(script.events[2].pass, 11);
    EXPECT_EQ(script.events[2].code, 0x2C);
    EXPECT_EQ(script.events[3].code, 0x2E);
}

// Each error starts with its line number, then says what the line gets wrong; KEY256 is refused
// because key names cover codes 0 to 255.
TEST(InputScript, BadLinesAreNamed) {
    struct Case {
        const char* text;
        const char* expected_start;
    };
    const Case cases[] = {
        {"0 down LSHIFT\n3 down NOSUCHKEY\n", "line 2: unknown key or button 'NOSUCHKEY'"},
        {"x down Z\n", "line 1: a line starts with a pass number"},
        {"-4 down Z\n", "line 1: a line starts with a pass number"},
        {"1 hold Z\n", "line 1: unknown event 'hold'"},
        {"1 down\n", "line 1: down needs a key"},
        {"1 down Z X\n", "line 1: too many words"},
        {"1 pad plug\n", "line 1: pad is followed by connect or disconnect"},
        {"seed many\n", "line 1: seed needs one number"},
        {"1 down KEY256\n", "line 1: unknown key or button 'KEY256'"},
        {"1 cancel now\n", "line 1: cancel takes nothing"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, &script, &error)) << c.text;
        // rfind from position 0 checks only that the message begins with expected_start.
        EXPECT_EQ(error.rfind(c.expected_start, 0), 0u) << error;
    }
}

// Every key code from 0 to 255 has a name that reads back to it, and so does each single pad bit
// from 1 to 0x2000, fourteen bits.
TEST(InputScript, KeyNamesRoundTrip) {
    for (int code = 0; code < 256; code++) {
        int back = -1;
        ASSERT_TRUE(KeyCodeFromName(KeyNameFromCode(code), &back)) << code;
        EXPECT_EQ(back, code);
    }
    for (int bit = 1; bit <= 0x2000; bit <<= 1) {
        int back = 0;
        ASSERT_TRUE(PadBitFromName(PadNameFromBit(bit), &back)) << bit;
        EXPECT_EQ(back, bit);
    }
}

// The pointers come from a.data(), so args must outlive the returned vector and must not grow or
// shrink while it is in use.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return argv;
}

// Options take their value as the next word or after =, as --frames=120 does. --screenshot and
// --dump-at read pass:file and may repeat, and a screenshot pass of loading becomes kLoadingPass.
TEST(CommandLine, ReadsEveryOption) {
    std::vector<std::string> args = {"telum",
                                     "--game-dir",
                                     "g",
                                     "--headless",
                                     "--frames=120",
                                     "--seed",
                                     "7",
                                     "--input",
                                     "in.txt",
                                     "--record",
                                     "r.txt",
                                     "--screenshot",
                                     "5:a.png",
                                     "--screenshot",
                                     "loading:l.png",
                                     "--dump-state",
                                     "s.json",
                                     "--dump-at",
                                     "9:d.json"};
    std::vector<char*> argv = Argv(args);
    RunOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &options, &error))
        << error;
    EXPECT_EQ(options.game_dir, "g");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_TRUE(options.has_seed);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.input_script, "in.txt");
    EXPECT_EQ(options.record_script, "r.txt");
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].first, 5);
    EXPECT_EQ(options.screenshots[1].first, kLoadingPass);
    EXPECT_EQ(options.dump_state, "s.json");
    ASSERT_EQ(options.dumps_at.size(), 1u);
    EXPECT_EQ(options.dumps_at[0], (std::pair<long long, std::string>{9, "d.json"}));
}

TEST(CommandLine, RejectsBadOptionsWithAMessage) {
    // Refused: a missing, non-number or negative frame count; a seed too large; a screenshot with
    // no file; a dump pass that is not a number; an unknown option; a value given to a flag; and
    // --no-draw without --headless or with a screenshot.
    const std::vector<std::vector<std::string>> bad = {
        {"telum", "--frames"},
        {"telum", "--frames", "ten"},
        {"telum", "--frames", "-1"},
        {"telum", "--seed", "99999999999"},
        {"telum", "--screenshot", "5"},
        {"telum", "--dump-at", "x:f.json"},
        {"telum", "--fly"},
        {"telum", "--headless=1"},
        // nothing to leave undrawn in a window; no picture to save without drawing
        {"telum", "--no-draw"},
        {"telum", "--headless", "--no-draw", "--screenshot", "1:a.png"},
        {"telum", "--headless", "--no-draw=1"},
    };
    // Taken by value so each case has its own strings for Argv to point into; the trace shows the
    // last word.
    for (std::vector<std::string> args : bad) {
        std::vector<char*> argv = Argv(args);
        RunOptions options;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &options, &error))
            << args.back();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

namespace {

// A battle replay's setup lines, and the lines written back from what was read.
TEST(InputScript, ReadsABattlesSetupAndWritesItBack) {
    // Each kind of setup line once; BattleSetupLines must give the text back exactly, so the order
    // of lines and keys, the -1 and the 100.5 all survive the round trip.
    const std::string setup =
        "battle fighter=1 enemy=3 music=-1\n"
        "setting stock=2 bomb=1 position=1 pause=9\n"
        "carry menu_cursor=2 streams=80,82,84,86,87,88,89,90,90,91,92,93,94,96,98,100.5 "
        "sweep=1,-1\n"
        "buttons shot=3 pause=0\n"
        "random 5489 1 2\n";
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(setup + "0 down X\n", &script, &error)) << error;
    const BattleSetup& battle = script.battle;
    EXPECT_TRUE(battle.present);
    EXPECT_EQ(battle.fighter, 1);
    EXPECT_EQ(battle.enemy, 3);
    EXPECT_EQ(battle.music, -1);
    EXPECT_EQ(battle.random, "5489 1 2");
    // Setup lines make no events; only the down X counts.
    EXPECT_EQ(script.events.size(), 1u);
    EXPECT_EQ(BattleSetupLines(battle), setup);

    // Parsing again into the same script with no setup line clears present, and then no setup
    // lines are written.
    ASSERT_TRUE(ParseInputScript("0 down X\n", &script, &error));
    EXPECT_FALSE(script.battle.present);
    EXPECT_EQ(BattleSetupLines(script.battle), "");
}

TEST(InputScript, RefusesABrokenSetupLine) {
    const char* const bad[] = {
        "battle fighter=x",   "battle hero=1",     "battle fighter",  "setting volume=3",
        "setting stock=1.5",  "carry streams=1,2", "carry parts=2",   "carry nothing=1",
        "carry menu_cursor=", "buttons jump=1",    "buttons shot=-1", "random",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseInputScript(std::string("0 down X\n") + line + "\n", &script, &error));
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

}  // namespace
