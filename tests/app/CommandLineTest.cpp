/*
 * Checks the two text parsers that decide what a run does: the one for command-line options and
 * the one for script lines. Both report through a bool and an error string, and the tests compare
 * these messages because they are how a user finds the bad option or line. Script commands are
 * registered in a table first, and the parser checks each line against that table. Nothing here
 * starts the game.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"
#include "Script.h"

using app::Options;

TEST(CommandLine, AcceptsEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(app::ParseCommandLine({"--headless",
                                       "--data-dir",
                                       "/tmp/d",
                                       "--assets",
                                       "a",
                                       "--settings",
                                       "s.json",
                                       "--remote-config",
                                       "remote.json",
                                       "--seconds",
                                       "2.5",
                                       "--frames",
                                       "10",
                                       "--seed",
                                       "42",
                                       "--clock",
                                       "2026-01-05T10:00:00",
                                       "--script",
                                       "x.txt",
                                       "--screenshot",
                                       "shot.png",
                                       "--log-file",
                                       "log.txt"},
                                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.remoteConfig, "remote.json");
    // `seconds`, `frames` and `seed` are dereferenced, while the text options are compared as they
    // are.
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.clock, "2026-01-05T10:00:00");
    EXPECT_EQ(o.logFile, "log.txt");
}

TEST(CommandLine, RejectsMalformedLines) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Each case pairs the arguments with a fragment that the message must contain: the offending
    // word itself, or the reason when there is no word to quote. An option at the end of the line
    // without its value is one such case, and an empty value is another.
    for (const Case& c : std::vector<Case>{{{"--bogus"}, "--bogus"},
                                           {{"--seconds"}, "needs a value"},
                                           {{"--seconds", "abc"}, "abc"},
                                           {{"--seconds", "-1"}, "-1"},
                                           {{"--frames", "1.5"}, "1.5"},
                                           {{"--seed", "x"}, "x"},
                                           {{"--clock", "yesterday"}, "yesterday"},
                                           {{"--data-dir", ""}, "non-empty"},
                                           {{"--remote-config"}, "needs a value"}}) {
        Options o;
        std::string error;
        EXPECT_FALSE(app::ParseCommandLine(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(Script, ParsesKnownCommandsAndNamesTheFirstBadLine) {
    app::ScriptCommands commands;
    // The first two numbers are the least and the most arguments a command takes, so `drag`
    // accepts four or five.
    commands.Add("wait", {1, 1, nullptr, nullptr});
    commands.Add("drag", {4, 5, nullptr, nullptr});
    commands.Add("clock", {1, 1,
                           [](auto& a, std::string& e) {
                               // The message is set even when the argument is good. "+60" must
                               // parse all the same, which shows that the returned bool decides
                               // and not a filled error string.
                               e = "bad " + a[0];
                               return a[0][0] == '+';
                           },
                           nullptr});
    std::vector<app::ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(app::ParseScript("# comment\n\nwait 1\r\ndrag 1 2 3 4 0.5\nclock +60\n", commands,
                                 lines, error));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].args.size(), 5u);

    struct Case {
        std::string text;
        std::string error;
    };
    // The wording depends on the limits: equal ones give "takes 1 arguments", different ones
    // "takes 4 to 5 arguments". In the third case two good lines come first, so the number has to
    // be that of the bad line.
    for (const Case& c : std::vector<Case>{
             {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
             {"wait\n", "line 1: 'wait' takes 1 arguments"},
             {"wait 1\nwait 2\ndrag 1 2 3\n", "line 3: 'drag' takes 4 to 5 arguments"},
             {"clock 60\n", "line 1: bad 60"}}) {
        lines.clear();
        EXPECT_FALSE(app::ParseScript(c.text, commands, lines, error));
        EXPECT_EQ(error, c.error);
    }
}
