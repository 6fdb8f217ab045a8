// kit-window-probe: opens the kit's window on a test frame and writes every event it gets as a
// line on standard output, for the window tests under Xvfb (and under wine on Windows).
//
//   kit-window-probe [--size WxH] [--scale N] [--title TEXT]
//
// The frame is W x H pixels (96 x 64 unless told) of 16 palette colours: pixel (x, y) has
// colour ((x / 4) + (y / 4)) % 16 of ProbeColour, shown once: the window keeps it through
// resizes. A close request closes the window and ends the probe with status 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/devices/window.h"

namespace {

struct Options {
  int width = 96;
  int height = 64;
  int scale = 2;
  std::string title = "kit window probe";
};

// The 16 colours of the test frame: every one different in every channel.
uint32_t ProbeColour(int index) {
  const auto i = static_cast<uint32_t>(index);
  return (i * 16) << 16 | (255 - i * 16) << 8 | ((i * 80 + 40) & 255);
}

std::vector<uint8_t> FrameIndexes(const Options& o) {
  std::vector<uint8_t> indexes(static_cast<size_t>(o.width) * static_cast<size_t>(o.height));
  for (int y = 0; y < o.height; ++y) {
    for (int x = 0; x < o.width; ++x) indexes[static_cast<size_t>(y) * o.width + x] = static_cast<uint8_t>((x / 4 + y / 4) % 16);
  }
  return indexes;
}

void Show(const Options& o, const std::vector<uint8_t>& indexes, const std::vector<uint32_t>& palette) {
  platform::Frame frame;
  frame.width = o.width;
  frame.height = o.height;
  frame.indexes = indexes.data();
  frame.palette = palette;
  platform::PresentFrame(frame);
}

std::string KeyName(int key) {
  struct Named {
    int key;
    const char* name;
  };
  static const Named kNames[] = {
    {platform::kKeyBackspace, "backspace"}, {platform::kKeyTab, "tab"},       {platform::kKeyEnter, "enter"},
    {platform::kKeyEscape, "escape"},       {platform::kKeySpace, "space"},   {platform::kKeyUp, "up"},
    {platform::kKeyDown, "down"},           {platform::kKeyLeft, "left"},     {platform::kKeyRight, "right"},
    {platform::kKeyHome, "home"},           {platform::kKeyEnd, "end"},       {platform::kKeyPageUp, "page-up"},
    {platform::kKeyPageDown, "page-down"},  {platform::kKeyInsert, "insert"}, {platform::kKeyDelete, "delete"},
    {platform::kKeyLeftShift, "left-shift"}, {platform::kKeyRightShift, "right-shift"},
    {platform::kKeyLeftCtrl, "left-ctrl"},  {platform::kKeyRightCtrl, "right-ctrl"},
    {platform::kKeyLeftAlt, "left-alt"},    {platform::kKeyRightAlt, "right-alt"},
    {platform::kKeyCapsLock, "caps-lock"},  {platform::kKeyUnknown, "unknown"},
  };
  for (const Named& named : kNames) {
    if (named.key == key) return named.name;
  }
  if (key >= platform::kKeyF1 && key <= platform::kKeyF12) return "f" + std::to_string(key - platform::kKeyF1 + 1);
  if (key > ' ' && key < 127) return std::string(1, static_cast<char>(key));
  return "U+" + std::to_string(key);
}

std::string Modifiers(uint8_t bits) {
  std::string text;
  if (bits & platform::kModShift) text += "+shift";
  if (bits & platform::kModCtrl) text += "+ctrl";
  if (bits & platform::kModAlt) text += "+alt";
  return text.empty() ? "none" : text.substr(1);
}

const char* ButtonName(platform::MouseButton button) {
  switch (button) {
    case platform::kButtonLeft: return "left";
    case platform::kButtonRight: return "right";
    case platform::kButtonMiddle: return "middle";
    default: return "none";
  }
}

std::string Utf8(uint32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Writes the event's line; false when the probe is to end.
bool Report(const platform::WindowEvent& e) {
  using Type = platform::WindowEventType;
  switch (e.type) {
    case Type::kKeyDown:
      std::printf("key-down %s mods=%s%s\n", KeyName(e.key).c_str(), Modifiers(e.modifiers).c_str(), e.repeat ? " repeat" : "");
      break;
    case Type::kKeyUp: std::printf("key-up %s mods=%s\n", KeyName(e.key).c_str(), Modifiers(e.modifiers).c_str()); break;
    case Type::kText: std::printf("text %s\n", Utf8(e.character).c_str()); break;
    case Type::kMouseDown:
    case Type::kMouseUp:
      std::printf("mouse-%s %s %d,%d mods=%s buttons=%d\n", e.type == Type::kMouseDown ? "down" : "up",
                  ButtonName(e.button), e.x, e.y, Modifiers(e.modifiers).c_str(), e.buttons);
      break;
    case Type::kMouseMove: std::printf("mouse-move %d,%d buttons=%d\n", e.x, e.y, e.buttons); break;
    case Type::kResized: std::printf("resized %dx%d\n", e.x, e.y); break;
    case Type::kExposed: break;  // as often as the system likes: not a line of its own
    case Type::kCloseRequest: std::printf("close-request\n"); return false;
  }
  return true;
}

bool ParseSize(const char* text, int& width, int& height) {
  return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--size") == 0 && hasValue && ParseSize(argv[i + 1], o.width, o.height)) {
      ++i;
    } else if (std::strcmp(argv[i], "--scale") == 0 && hasValue) {
      o.scale = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--title") == 0 && hasValue) {
      o.title = argv[++i];
    } else {
      std::fprintf(stderr, "usage: kit-window-probe [--size WxH] [--scale N] [--title TEXT]\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) return 2;
  platform::WindowSetup setup;
  setup.title = o.title;
  setup.width = o.width;
  setup.height = o.height;
  setup.scale = o.scale;
  std::string error;
  if (!platform::OpenWindow(setup, error)) {
    std::printf("no window: %s\n", error.c_str());
    return 1;
  }
  std::vector<uint32_t> palette;
  for (int i = 0; i < 16; ++i) palette.push_back(ProbeColour(i));
  const std::vector<uint8_t> indexes = FrameIndexes(o);
  Show(o, indexes, palette);
  const platform::WindowSize size = platform::GetWindowSize();
  std::printf("opened %dx%d\n", size.width, size.height);
  std::fflush(stdout);
  for (;;) {
    platform::WindowEvent event;
    if (!platform::WaitWindowEvent(event, 1000)) continue;
    const bool goOn = Report(event);
    std::fflush(stdout);
    if (!goOn) break;
  }
  platform::CloseWindow();
  return 0;
}
