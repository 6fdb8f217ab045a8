// The host's keys as the C64's: which C64 keys each host key or typed character holds, and the
// keys held frame by frame, each long enough for the C64 to see it, in the order they came.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "c64/chips/keyboard.h"
#include "c64/play/host_keys.h"

namespace c64 {
namespace {

using platform::WindowEvent;
using platform::WindowEventType;

struct KeyCase {
  int key;
  int code;  // -1: the key holds nothing by itself
  ShiftAs shift;
};

const KeyCase kKeyCases[] = {
  {'q', 62, ShiftAs::kHeld},
  {'a', 10, ShiftAs::kHeld},
  {' ', 60, ShiftAs::kHeld},
  {platform::kKeyEnter, 1, ShiftAs::kHeld},
  {platform::kKeyBackspace, 0, ShiftAs::kHeld},
  {platform::kKeyDelete, 0, ShiftAs::kTakenAway},
  {platform::kKeyInsert, 0, ShiftAs::kAdded},
  {platform::kKeyEscape, kRunStopKey, ShiftAs::kHeld},
  {platform::kKeyHome, 51, ShiftAs::kHeld},
  {platform::kKeyUp, 7, ShiftAs::kAdded},      // SHIFT and CRSR down, as on a C64
  {platform::kKeyDown, 7, ShiftAs::kTakenAway},
  {platform::kKeyLeft, 2, ShiftAs::kAdded},
  {platform::kKeyRight, 2, ShiftAs::kTakenAway},
  {platform::kKeyF1, 4, ShiftAs::kTakenAway},
  {platform::kKeyF1 + 1, 4, ShiftAs::kAdded},  // F2 is SHIFT and F1
  {platform::kKeyF1 + 4, 6, ShiftAs::kTakenAway},
  {platform::kKeyF1 + 7, 3, ShiftAs::kAdded},  // F8
  {platform::kKeyLeftShift, kLeftShift, ShiftAs::kHeld},
  {platform::kKeyRightShift, kRightShift, ShiftAs::kHeld},
  {platform::kKeyLeftCtrl, kControlKey, ShiftAs::kHeld},
  {platform::kKeyLeftAlt, kCommodoreKey, ShiftAs::kHeld},
  {platform::kKeyRightAlt, -1, ShiftAs::kHeld},  // it types characters on many layouts
  {'1', -1, ShiftAs::kHeld},                     // digits and punctuation go by their character
  {';', -1, ShiftAs::kHeld},
  {platform::kKeyF1 + 8, -1, ShiftAs::kHeld},    // F9-F12 are the window's
  {platform::kKeyTab, -1, ShiftAs::kHeld},
};

TEST(HostKeys, EachKeyHoldsItsC64Key) {
  for (const KeyCase& c : kKeyCases) {
    const auto press = C64PressOfKey(c.key);
    EXPECT_EQ(press ? press->code : -1, c.code) << "key " << c.key;
    if (press) {
      EXPECT_EQ(press->shift, c.shift) << "key " << c.key;
    }
  }
}

struct CharacterCase {
  uint32_t character;
  int code;
  ShiftAs shift;
};

const CharacterCase kCharacterCases[] = {
  {'1', 56, ShiftAs::kTakenAway}, {'!', 56, ShiftAs::kAdded},    {'"', 59, ShiftAs::kAdded},
  {':', 45, ShiftAs::kTakenAway}, {'[', 45, ShiftAs::kAdded},    {';', 50, ShiftAs::kTakenAway},
  {'=', 53, ShiftAs::kTakenAway}, {'+', 40, ShiftAs::kTakenAway}, {'*', 49, ShiftAs::kTakenAway},
  {'@', 46, ShiftAs::kTakenAway}, {'?', 55, ShiftAs::kAdded},    {'\'', 24, ShiftAs::kAdded},
  {'^', 54, ShiftAs::kTakenAway},  // the up arrow
  {'_', 57, ShiftAs::kTakenAway},  // the left arrow
  {'\\', 48, ShiftAs::kTakenAway}, {0xA3, 48, ShiftAs::kTakenAway},  // the pound
  {'{', -1, ShiftAs::kHeld}, {'~', -1, ShiftAs::kHeld}, {'a', -1, ShiftAs::kHeld},
  {'A', -1, ShiftAs::kHeld}, {0xE9, -1, ShiftAs::kHeld}, {'\n', -1, ShiftAs::kHeld},
};

TEST(HostKeys, EachTypedCharacterHoldsTheKeyThatTypesItOnAC64) {
  for (const CharacterCase& c : kCharacterCases) {
    const auto press = C64PressOfCharacter(c.character);
    EXPECT_EQ(press ? press->code : -1, c.code) << "character " << c.character;
    if (press) {
      EXPECT_EQ(press->shift, c.shift) << "character " << c.character;
    }
  }
}

WindowEvent Down(int key, uint8_t modifiers = 0, bool repeat = false) {
  WindowEvent event;
  event.type = WindowEventType::kKeyDown;
  event.key = key;
  event.modifiers = modifiers;
  event.repeat = repeat;
  return event;
}

WindowEvent Up(int key) {
  WindowEvent event;
  event.type = WindowEventType::kKeyUp;
  event.key = key;
  return event;
}

WindowEvent Text(uint32_t character) {
  WindowEvent event;
  event.type = WindowEventType::kText;
  event.character = character;
  return event;
}

std::set<int> Held(const HostKeyboard& keyboard) {
  const std::array<uint8_t, 8> matrix = MatrixOf(keyboard);
  std::set<int> codes;
  for (int code = 0; code < 64; ++code) {
    if (matrix[code / 8] & (1 << code % 8)) codes.insert(code);
  }
  return codes;
}

// The matrix after `events`, taken as one batch, applied at frame 0.
std::set<int> HeldAfter(std::initializer_list<WindowEvent> events) {
  HostKeyboard keyboard;
  for (const WindowEvent& event : events) TakeKeyEvent(keyboard, event);
  EndKeyEvents(keyboard);
  ApplyKeyChanges(keyboard, 0);
  return Held(keyboard);
}

struct HeldCase {
  const char* what;
  std::initializer_list<WindowEvent> events;
  std::set<int> held;
};

TEST(HostKeys, TheKeysHeldMakeTheMatrixWithShiftAsTheC64NeedsIt) {
  using platform::kKeyLeftShift;
  const HeldCase cases[] = {
    {"a", {Down('a'), Text('a')}, {10}},
    {"SHIFT a: the graphic character", {Down(kKeyLeftShift), Down('a', platform::kModShift), Text('A')}, {kLeftShift, 10}},
    {"':' typed with SHIFT on the host is the C64's colon key alone",
     {Down(kKeyLeftShift), Down(';', platform::kModShift), Text(':')}, {45}},
    {"'\"' typed with SHIFT and 2 (US)", {Down(kKeyLeftShift), Down('2', platform::kModShift), Text('"')}, {kLeftShift, 59}},
    {"'\"' typed with SHIFT and the quote key (another layout)",
     {Down(kKeyLeftShift), Down('\'', platform::kModShift), Text('"')}, {kLeftShift, 59}},
    {"'=' alone", {Down('='), Text('=')}, {53}},
    {"CRSR up", {Down(platform::kKeyUp)}, {7, kLeftShift}},
    {"CRSR down with the host's SHIFT held", {Down(platform::kKeyRightShift), Down(platform::kKeyDown)}, {7}},
    {"F2", {Down(platform::kKeyF1 + 1)}, {4, kLeftShift}},
    {"CTRL and 1, no character typed: the key's own", {Down(platform::kKeyLeftCtrl), Down('1', platform::kModCtrl)},
     {kControlKey, 56}},
    {"a character with no key of its own: a tap", {Text('*')}, {49}},
    {"the system's repeats are dropped", {Down(platform::kKeyEscape), Down(platform::kKeyEscape, 0, true)}, {63}},
    {"a key no C64 key stands for", {Down(platform::kKeyTab)}, {}},
    {"a character no C64 key types", {Down('['), Text('{')}, {}},
  };
  for (const HeldCase& c : cases) EXPECT_EQ(HeldAfter(c.events), c.held) << c.what;
}

// Keys typed faster than the frames come are held one after the other, each for the least
// time, never together and never lost.
TEST(HostKeys, KeysTypedQuicklyAreHeldInTurnEachLongEnough) {
  HostKeyboard keyboard;
  for (const WindowEvent& event : {Down('a'), Text('a'), Up('a'), Down('b'), Text('b'), Up('b')}) {
    TakeKeyEvent(keyboard, event);
  }
  EndKeyEvents(keyboard);
  const std::vector<std::set<int>> expected = {{10}, {10}, {}, {28}, {28}, {}, {}};
  for (uint64_t frame = 10; frame < 17; ++frame) {
    ApplyKeyChanges(keyboard, frame);
    EXPECT_EQ(Held(keyboard), expected[frame - 10]) << "frame " << frame;
  }
  EXPECT_TRUE(keyboard.queue.empty());
}

// A key pressed twice in a row is seen up between the presses, else the C64 would see it held.
TEST(HostKeys, AKeyPressedTwiceQuicklyIsSeenUpBetween) {
  HostKeyboard keyboard;
  for (const WindowEvent& event : {Down('l'), Up('l'), Down('l'), Up('l')}) TakeKeyEvent(keyboard, event);
  const std::vector<std::set<int>> expected = {{42}, {42}, {}, {42}, {42}, {}};
  for (uint64_t frame = 0; frame < 6; ++frame) {
    ApplyKeyChanges(keyboard, frame);
    EXPECT_EQ(Held(keyboard), expected[frame]) << "frame " << frame;
  }
}

TEST(HostKeys, AKeyHeldLongStaysUntilLetGoAndShiftFollowsTheLastKey) {
  HostKeyboard keyboard;
  TakeKeyEvent(keyboard, Down(platform::kKeyUp));
  ApplyKeyChanges(keyboard, 0);
  for (uint64_t frame = 1; frame < 50; ++frame) ApplyKeyChanges(keyboard, frame);
  EXPECT_EQ(Held(keyboard), (std::set<int>{7, kLeftShift}));
  TakeKeyEvent(keyboard, Down(platform::kKeyRight));  // CRSR right, SHIFT let go
  ApplyKeyChanges(keyboard, 50);
  EXPECT_EQ(Held(keyboard), (std::set<int>{7, 2}));
  TakeKeyEvent(keyboard, Up(platform::kKeyRight));
  ApplyKeyChanges(keyboard, 52);
  EXPECT_EQ(Held(keyboard), (std::set<int>{7, kLeftShift})) << "the up key again";
  ReleaseAllKeys(keyboard);
  EXPECT_TRUE(Held(keyboard).empty());
}

TEST(HostKeys, AKeyLetGoWithoutHavingGoneDownChangesNothing) {
  EXPECT_TRUE(HeldAfter({Up('a'), Up(platform::kKeyF1 + 8)}).empty());
}

}  // namespace
}  // namespace c64
