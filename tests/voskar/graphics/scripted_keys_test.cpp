// Tests of key scripts and of the scripted and keyless consoles.
#include "voskar/graphics/scripted_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "voskar/graphics/console.h"
#include "voskar/graphics/map_panel.h"
#include "voskar/graphics/window_layout.h"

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

// A mouse escape is a press (and a release) at the middle of its target, in the window's layout
// at scale 1; more targets drag from the first through the rest.
TEST(KeyScriptTest, MouseEscapesPressMoveAndReleaseOnTheirTargets) {
  const PanelPoint cell = MapCellPoint(16 + 3, 15 - -4, 1, 1), corner = MapCellPoint(0, 31, 0, 2);
  const PanelPoint far = MapCellPoint(31, 0, 1, 1), blue = SwatchPoint(1), floor = SwatchPoint(0);
  const PanelPoint start = ToolPoint(MapTool::kStart), exit = ToolPoint(MapTool::kExit);
  struct Event { MouseAction action; int button; PanelPoint at; };
  struct Case { const char* script; std::vector<Event> events; };
  using A = MouseAction;
  const Case cases[] = {
      {"\\m{3,-4}", {{A::kPress, kLeftButton, cell}, {A::kRelease, kLeftButton, cell}}},
      {"\\M{3,-4}", {{A::kPress, kRightButton, cell}, {A::kRelease, kRightButton, cell}}},
      {"\\m{-16,-16:0,2  15,15}", {{A::kPress, kLeftButton, corner}, {A::kMove, kLeftButton, far},
                                  {A::kRelease, kLeftButton, far}}},
      {"\\m{1 . 0}", {{A::kPress, kLeftButton, blue}, {A::kMove, kLeftButton, floor}, {A::kMove, kLeftButton, floor},
                        {A::kRelease, kLeftButton, floor}}},
      {"\\m{start}\\M{exit}", {{A::kPress, kLeftButton, start}, {A::kRelease, kLeftButton, start},
                                 {A::kPress, kRightButton, exit}, {A::kRelease, kRightButton, exit}}},
  };
  for (const Case& c : cases) {
    std::vector<ScriptInput> inputs;
    std::string error;
    ASSERT_TRUE(ParseInputScript(c.script, inputs, error)) << c.script << ": " << error;
    ASSERT_EQ(inputs.size(), c.events.size()) << c.script;
    for (size_t i = 0; i < inputs.size(); ++i) {
      EXPECT_EQ(inputs[i].key, kKeyMouse);
      EXPECT_EQ(inputs[i].mouse.action, c.events[i].action) << c.script << " " << i;
      EXPECT_EQ(inputs[i].mouse.button, c.events[i].button) << c.script << " " << i;
      EXPECT_EQ(inputs[i].mouse.x, c.events[i].at.x + kMapPanelX) << c.script << " " << i;
      EXPECT_EQ(inputs[i].mouse.y, c.events[i].at.y) << c.script << " " << i;
    }
  }
  // Keys and clicks in one script, in order; ReadKey gives kKeyMouse and LastMouse the click.
  std::vector<ScriptInput> inputs;
  std::string error;
  ASSERT_TRUE(ParseInputScript("m\\m{3,-4}x", inputs, error)) << error;
  UseScriptedInputs(inputs);
  EXPECT_EQ(ReadKey(), 'm');
  EXPECT_EQ(ReadKey(), kKeyMouse);
  EXPECT_EQ(LastMouse().action, MouseAction::kPress);
  EXPECT_EQ(ReadKey(), kKeyMouse);
  EXPECT_EQ(LastMouse().action, MouseAction::kRelease);
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_EQ(ReadKey(), kNoMoreKeys);
}

TEST(KeyScriptTest, BadMouseEscapesAreNamed) {
  for (const char* script : {"\\m{}", "\\m{3,4", "\\m3,4", "\\m{16,0}", "\\m{0,-17}", "\\m{1,2:3,0}",
                             "\\m{1,2:0}", "\\M{G}", "\\m{1;2}", "\\m{starts}", "\\m{1,2,3}"}) {
    std::vector<ScriptInput> inputs;
    std::string error;
    EXPECT_FALSE(ParseInputScript(script, inputs, error)) << script;
    EXPECT_NE(error.find("bad mouse escape \"\\"), std::string::npos) << script << ": " << error;
  }
  // Scripts of keys alone (the graphics demo's) have no mouse.
  std::string keys, error;
  EXPECT_FALSE(ParseKeyScript("\\m{1,2}", keys, error));
  EXPECT_NE(error.find("bad key escape \"\\m\""), std::string::npos) << error;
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
