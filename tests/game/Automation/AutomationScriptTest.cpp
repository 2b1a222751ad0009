#include "Automation/AutomationScript.h"
#include "Automation/GameCommands.h"
#include "Automation/ScriptCommandSet.h"
#include "Automation/ScriptError.h"
#include "Automation/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

// The base commands with actions that record what ran.
struct Fixture {
    ScriptCommandSet commands;
    std::vector<std::string> ran;

    Fixture() {
        commands.Add("wait", ScriptCommandSet::Exactly(1, "wait SECONDS"), [this](const ScriptCommand& c) {
            ran.push_back("wait " + c.args[0]);
            return ScriptStep::Seconds(std::stod(c.args[0]));
        });
        commands.Add("frames", ScriptCommandSet::Exactly(1, "frames N"), [this](const ScriptCommand& c) {
            ran.push_back("frames " + c.args[0]);
            return ScriptStep::Frames(std::stoll(c.args[0]));
        });
        commands.Add("state", ScriptCommandSet::Between(0, 1, "state [FILE]"), [this](const ScriptCommand& c) {
            ran.push_back(c.args.empty() ? "state" : "state " + c.args[0]);
            return ScriptStep::Next();
        });
        commands.Add("quit", ScriptCommandSet::Exactly(0, "quit"), [this](const ScriptCommand&) {
            ran.push_back("quit");
            return ScriptStep::Stop();
        });
    }
};

std::string ParseError(const std::string& text, const ScriptCommandSet& commands) {
    try {
        AutomationScript::Parse(text, "demo.txt", commands);
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(AutomationScript, ReadsCommandsSkippingCommentsAndBlankLines) {
    Fixture f;
    auto script = AutomationScript::Parse(
        "# intro\n\nwait 1.5   # half a second more\nstate \"out dir/s.json\"\nquit\nstate [\"a b\",\"#\"]\n",
        "demo.txt", f.commands);
    ASSERT_EQ(script.Commands().size(), 4u);
    EXPECT_EQ(script.Commands()[3].args, std::vector<std::string>{"[\"a b\",\"#\"]"});
    EXPECT_EQ(script.Commands()[0].line, 3);
    EXPECT_EQ(script.Commands()[0].args, std::vector<std::string>{"1.5"});
    EXPECT_EQ(script.Commands()[1].args, std::vector<std::string>{"out dir/s.json"});
    EXPECT_EQ(script.Commands()[2].line, 5);
}

TEST(AutomationScript, RejectsBadLinesWithTheirLineNumber) {
    Fixture f;
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "demo.txt:2: unknown command 'jump'"},
        {"wait\n", "demo.txt:1: usage: wait SECONDS"},
        {"quit\nquit now\n", "demo.txt:2: usage: quit"},
        {"\n\nstate \"open\n", "demo.txt:3: unterminated quote"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseError(c.text, f.commands), c.expected) << c.text;
}

TEST(AutomationScript, AByteOrderMarkIsNotPartOfTheFirstCommand) {
    Fixture f;
    auto script = AutomationScript::Parse("\xEF\xBB\xBFwait 1\nquit\n", "demo.txt", f.commands);
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].name, "wait");
}

TEST(AutomationScript, AFolderIsNoScript) {
    Fixture f;
    const std::string dir = std::filesystem::temp_directory_path().string();
    try {
        AutomationScript::Load(dir, f.commands);
        FAIL() << "a folder was read as an empty script";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), dir + ": is a folder, not a script file");
    }
}

// The check's value is text of the script: bytes that are not UTF-8 are the script's fault, named
// by its line, never the JSON library's error when the check is shown.
TEST(AutomationScript, GameCommandsRejectExpectedValuesThatAreNotUtf8) {
    ScriptCommandSet commands = GameCommands::Create();
    struct Case {
        std::string line, expected;
    } cases[] = {
        {"expect /scene == \xff\n", "demo.txt:2: the value to expect is not UTF-8 text"},
        {"expect /scene contains ab\xc3\n", "demo.txt:2: the value to expect is not UTF-8 text"},
        {"expect /scene == \"\xed\xa0\x80\"\n", "demo.txt:2: the value to expect is not UTF-8 text"},
        {"expect /scene == F\xc3\xa9ld\n", ""},
        {"expect /scene == \"Field\"\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseError("wait 1\n" + c.line, commands), c.expected) << c.line;
}

TEST(AutomationScript, GameCommandsRejectNumbersTooLargeToRun) {
    ScriptCommandSet commands = GameCommands::Create();
    EXPECT_EQ(ParseError("frames 99999999999999999999\n", commands),
              "demo.txt:1: '99999999999999999999' is not a non-negative integer");
    EXPECT_EQ(ParseError("frames 9223372036854775807\n", commands), "");
}

// The check and the command read numbers the same way: a line either is refused when the script
// is read, or runs with the number it shows.
TEST(AutomationScript, WhatPassesTheCheckRuns) {
    ScriptCommandSet commands = GameCommands::Create();
    struct Case {
        const char* line;
        bool accepted;
        double seconds;
        long long frames;
    };
    const Case cases[] = {
        {"wait 1e-310", true, 1e-310, 0},
        {"wait 4.9e-324", true, 4.9e-324, 0},
        {"wait 1.7976931348623157e308", true, 1.7976931348623157e308, 0},
        {"wait 0.5", true, 0.5, 0},
        {"wait -0", true, 0, 0},
        {"wait 1e-400", false, 0, 0},
        {"wait 1e999", false, 0, 0},
        {"wait -1", false, 0, 0},
        {"wait nan", false, 0, 0},
        {"wait inf", false, 0, 0},
        {"wait 1.5s", false, 0, 0},
        {"frames 0", true, 0, 0},
        {"frames 9223372036854775807", true, 0, 9223372036854775807LL},
        {"frames 1e3", false, 0, 0},
        {"frames -1", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error = ParseError(std::string(c.line) + "\n", commands);
        EXPECT_EQ(error.empty(), c.accepted) << error;
        if (!c.accepted) continue;
        ScriptStep step = commands.Run(AutomationScript::Parse(c.line, "t", commands).Commands().at(0));
        EXPECT_EQ(step.seconds, c.seconds);
        EXPECT_EQ(step.frames, c.frames);
    }
}

TEST(ScriptRunner, AHugeFrameCountWaitsInsteadOfWrapping) {
    Fixture f;
    ScriptRunner runner(AutomationScript::Parse("frames 5\nframes 9223372036854775807\nstate\n", "t", f.commands),
                        f.commands);
    long long frame = 0;
    for (; frame < 50; ++frame) ASSERT_TRUE(runner.BeforeFrame(frame / 60.0, frame)) << frame;
    EXPECT_EQ(f.ran, (std::vector<std::string>{"frames 5", "frames 9223372036854775807"}));
    EXPECT_FALSE(runner.Finished());
    EXPECT_EQ(runner.NextLine(), 2) << "still waiting on the second line";
}

TEST(ScriptRunner, WaitsGameTimeAndFramesBetweenCommands) {
    Fixture f;
    long long frame = 0;
    std::vector<long long> stateFrames;
    f.commands.Add("state", nullptr, [&](const ScriptCommand&) {
        stateFrames.push_back(frame);
        return ScriptStep::Next();
    });
    ScriptRunner runner(AutomationScript::Parse("wait 1\nstate\nframes 3\nstate\n", "t", f.commands), f.commands);
    const double step = 1.0 / 60;
    while (runner.BeforeFrame(frame * step, frame)) {
        ++frame;
        ASSERT_LT(frame, 1000);
    }
    // "wait 1" resumes after exactly 60 steps of 1/60 s; "frames 3" three frames later.
    EXPECT_EQ(stateFrames, (std::vector<long long>{60, 63}));
    EXPECT_EQ(f.ran, (std::vector<std::string>{"wait 1", "frames 3"}));
    EXPECT_TRUE(runner.Finished());
}

TEST(ScriptRunner, QuitStopsBeforeLaterCommands) {
    Fixture f;
    ScriptRunner runner(AutomationScript::Parse("quit\nstate\n", "t", f.commands), f.commands);
    EXPECT_FALSE(runner.BeforeFrame(0, 0));
    EXPECT_EQ(f.ran, std::vector<std::string>{"quit"});
}

TEST(ScriptRunner, AFailingCommandNamesFileAndLine) {
    ScriptCommandSet commands;
    commands.Add("boom", nullptr, [](const ScriptCommand&) -> ScriptStep { throw std::runtime_error("no target"); });
    ScriptRunner runner(AutomationScript::Parse("\nboom\n", "s.txt", commands), commands);
    try {
        runner.BeforeFrame(0, 0);
        FAIL() << "expected a ScriptError";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "s.txt:2: boom: no target");
    }
}
