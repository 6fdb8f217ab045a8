// Tests of key scripts and of the scripted and keyless consoles.
#include "voskar/graphics/scripted_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "voskar/graphics/console.h"

namespace voskar::graphics {
namespace {

TEST(KeyScriptTest, EscapesStandForTheirKeys) {
  struct Case { const char* script; std::string keys; };
  const Case cases[] = {
      {"", ""},
      {"cnx~ !@#$%", "cnx~ !@#$%"},
      {"\\e", "\x1b"},
      {"\\n\\r", "\r\r"},
      {"\\b\\t", "\b\t"},
      {"a\\\\b", "a\\b"},
      {"\\x41\\x7e\\x00", std::string("A~\0", 3)},
      {"\\xfF", "\xff"},
      {"ss\\eS", "ss\x1bS"},
  };
  for (const Case& c : cases) {
    std::string keys, error;
    EXPECT_TRUE(ParseKeyScript(c.script, keys, error)) << c.script << ": " << error;
    EXPECT_EQ(keys, c.keys) << c.script;
  }
}

TEST(KeyScriptTest, BadEscapesAreNamed) {
  struct Case { const char* script; const char* named; };
  const Case cases[] = {
      {"ab\\q", "\"\\q\""}, {"\\", "\"\\\""}, {"\\x4", "\"\\x4\""}, {"\\xZZ1", "\"\\xZZ\""},
      {"\\E", "\"\\E\""},
  };
  for (const Case& c : cases) {
    std::string keys, error;
    EXPECT_FALSE(ParseKeyScript(c.script, keys, error)) << c.script;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.script << ": " << error;
  }
}

TEST(ScriptedConsoleTest, KeysArriveOneByOneUntilTheyRunOut) {
  UseScriptedKeys("a\x1b");
  EXPECT_EQ(ScriptedKeysLeft(), 2u);
  EXPECT_FALSE(KeyWaiting());  // a script key is typed only when the program asks for one
  DiscardKeys();
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), kKeyEsc);
  EXPECT_EQ(ReadKey(), kNoMoreKeys);
  EXPECT_EQ(ReadKey(), kNoMoreKeys);
  EXPECT_EQ(ScriptedKeysLeft(), 0u);
}

TEST(ScriptedConsoleTest, HighKeyCodesAreNotNegative) {
  UseScriptedKeys("\xe9");
  EXPECT_EQ(ReadKey(), 0xe9);
}

TEST(ScriptedConsoleTest, TonesAreRecordedInOrder) {
  UseScriptedKeys("");
  Tone(440, 1000);
  Tone(880, 5);
  ASSERT_EQ(ScriptedTones().size(), 2u);
  EXPECT_EQ(ScriptedTones()[0].hz, 440);
  EXPECT_EQ(ScriptedTones()[0].ms, 1000);
  EXPECT_EQ(ScriptedTones()[1].hz, 880);
  UseScriptedKeys("");
  EXPECT_TRUE(ScriptedTones().empty());
}

TEST(ScriptedConsoleTest, KeylessConsoleEndsAtOnce) {
  UseScriptedKeys("x");
  UseNoConsole();
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(ReadKey(), kNoMoreKeys);
  Tone(440, 1000);
  Present();
}

}  // namespace
}  // namespace voskar::graphics
