// The maze's screens as text: the C64 program run in the emulator, VOSKAR's previews.
#include "tests/maze/screens.h"

#include <algorithm>

#include "c64/chips/io.h"
#include "c64/screen/colours.h"
#include "voskar/designer/preview.h"
#include "voskar/graphics/draw.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"

namespace maze_test {

namespace {

namespace gfx = voskar::graphics;

constexpr uint16_t kColourRam = 0xD800;
constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kSolid = 0xA0;
constexpr uint64_t kFrameBudget = 10'000'000;  // start-up, or a frame, that takes longer is stuck

char Digit(int colour) { return "0123456789ABCDEF"[colour & 15]; }

// The emulated screen of the designer as text, in the colours the C64 shows for VOSKAR's.
std::string PreviewCells() {
  std::string text;
  for (int16_t y = 0; y < voskar::kC64Rows; ++y) {
    for (int16_t x = 0; x < voskar::kC64Columns; ++x) {
      const int16_t colour = voskar::C64GetPixel(x, y);
      text += colour == 0 ? '.' : Digit(c64::VoskarToC64(colour));
    }
    text += '\n';
  }
  return text;
}

// Initial settings, a fresh screen, and the state to look from.
void Stand(const StandingState& s) {
  voskar::ResetSettings();
  gfx::ResetGraphics();
  voskar::mapx = s.mapx;
  voskar::mapy = s.mapy;
  voskar::FSmlX = s.fsmlx;
  voskar::FSmlY = s.fsmly;
  voskar::FRot = s.frot;
}

int StateNumber(const StandingState& s) { return (s.fsmly * 3 + s.fsmlx) * 24 + s.frot; }

}  // namespace

std::string Describe(const StandingState& state) {
  return "cell (" + std::to_string(state.mapx) + "," + std::to_string(state.mapy) + ") sub-square (" +
         std::to_string(state.fsmlx) + "," + std::to_string(state.fsmly) + ") heading " +
         std::to_string(state.frot);
}

Game::Game(const std::string& prgPath)
    : title_(std::make_unique<c64::Machine>()), machine_(std::make_unique<c64::Machine>()) {
  error_ = maze_harness::StartGame(*title_, prgPath, false);
  if (!error_.empty()) return;
  std::swap(title_, machine_);
  RunUntilNextKey();
  *title_ = *machine_;
}

void Game::Restart() { *machine_ = *title_; }

void Game::Play() {
  Restart();
  Type("  ");
}

void Game::Show(const StandingState& state) {
  uint8_t* zp = &machine_->cpu.memory[kStateAddress];
  zp[0] = static_cast<uint8_t>(state.mapx);
  zp[1] = static_cast<uint8_t>(state.mapy);
  zp[2] = static_cast<uint8_t>(state.fsmlx);
  zp[3] = static_cast<uint8_t>(state.fsmly);
  zp[4] = static_cast<uint8_t>(state.frot);
  Type(" ");
}

void Game::Type(const std::string& keys) {
  for (const char key : keys) {
    maze_harness::HandOutKey(*machine_, static_cast<uint8_t>(key));
    RunUntilNextKey();
    if (!error_.empty()) return;
  }
}

void Game::RunUntilNextKey() {
  const c64::C64Stop stop = maze_harness::RunUntilIdle(*machine_, kFrameBudget);
  if (stop.reason != c64::C64StopReason::kKeysExhausted) {
    error_ = "the game did not wait for a key: " + c64::DescribeC64Stop(*machine_, stop);
  }
}

std::string Game::TextRow(int row) const {
  const c64::Memory& m = machine_->cpu.memory;
  const uint16_t screen = c64::VisibleScreen(m);
  std::string text;
  for (int column = 0; column < 40; ++column) {
    const uint8_t code = m[screen + row * 40 + column];
    if (code >= 1 && code <= 26) {
      text += static_cast<char>('A' + code - 1);
    } else {
      text += code >= 32 && code <= 63 ? static_cast<char>(code) : '?';
    }
  }
  return text;
}

StandingState Game::State() const {
  const auto* zp = &machine_->cpu.memory[kStateAddress];
  auto s8 = [](uint8_t b) { return static_cast<int16_t>(static_cast<int8_t>(b)); };
  return {s8(zp[0]), s8(zp[1]), s8(zp[2]), s8(zp[3]), s8(zp[4])};
}

std::string Game::Screen() const {
  const c64::Memory& m = machine_->cpu.memory;
  const uint16_t screen = c64::VisibleScreen(m);
  std::string text;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 40; ++column) {
      const int at = row * 40 + column;
      const uint8_t code = m[screen + at];
      text += code == kBlank ? '.' : code == kSolid ? Digit(m[kColourRam + at]) : '?';
    }
    text += '\n';
  }
  return text;
}

Previews::Previews() {
  for (int state = 0; state < 216; ++state) {
    Stand({0, 0, static_cast<int16_t>(state / 24 % 3), static_cast<int16_t>(state / 72), static_cast<int16_t>(state % 24)});
    voskar::CreateFaceBuf();
    views_.emplace_back(voskar::PolyBuf.begin(), voskar::PolyBuf.begin() + voskar::PolyBufSize);
  }
}

std::string Previews::Of(const StandingState& state) {
  Stand(state);
  const std::vector<voskar::TC64Poly>& view = views_[static_cast<size_t>(StateNumber(state))];
  std::copy(view.begin(), view.end(), voskar::PolyBuf.begin());
  voskar::PolyBufSize = static_cast<uint16_t>(view.size());
  voskar::DrawPolyBuf();
  return PreviewCells();
}

std::string VoskarPreview(const StandingState& state) {
  Stand(state);
  voskar::ShowC64View();
  return PreviewCells();
}

std::string SideBySide(const std::string& expected, const std::string& actual) {
  std::string text = "expected                                  actual\n";
  for (size_t at = 0; at + 41 <= std::min(expected.size(), actual.size()); at += 41) {
    const std::string e = expected.substr(at, 40), a = actual.substr(at, 40);
    text += e + "  " + a + (e == a ? "" : "  <") + '\n';
  }
  return text;
}

}  // namespace maze_test
