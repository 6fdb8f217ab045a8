// The maze's screens as text: the C64 program run in the emulator, VOSKAR's previews.
#include "tests/maze/screens.h"

#include <algorithm>

#include "c64/screen/colours.h"

#include "voskar/designer/preview.h"
#include "voskar/graphics/draw.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"

namespace maze_test {

namespace {

namespace gfx = voskar::graphics;

constexpr uint16_t kScreen = 0x0400;
constexpr uint16_t kColourRam = 0xD800;
constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kSolid = 0xA0;
constexpr uint64_t kFrameBudget = 10'000'000;  // start-up, or a frame, that takes longer is stuck

char Digit(int colour) { return "0123456789ABCDEF"[colour & 15]; }

char C64Cell(const c64::Memory& m, int offset) {
  const uint8_t code = m[kScreen + offset];
  if (code == kBlank) return '.';
  return code == kSolid ? Digit(m[kColourRam + offset]) : '?';
}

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

}  // namespace

Game::Game(const std::string& prgPath)
    : ready_(std::make_unique<c64::Machine>()), machine_(std::make_unique<c64::Machine>()) {
  c64::PrepareC64(*ready_);
  const c64::LoadResult load = c64::LoadPrgFile(ready_->cpu.memory, prgPath);
  if (!load.ok) {
    error_ = load.error;
    return;
  }
  const c64::SysResult sys = c64::FindSysAddress(ready_->cpu.memory);
  if (!sys.ok) {
    error_ = sys.error;
    return;
  }
  c64::StartAt(*ready_, sys.address);
  std::swap(ready_, machine_);
  RunUntilNextKey();
  *ready_ = *machine_;
}

void Game::Restart() { *machine_ = *ready_; }

void Game::Show(const StandingState& state) {
  Restart();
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
    machine_->keys.assign(1, static_cast<uint8_t>(key));
    machine_->nextKey = 0;
    RunUntilNextKey();
    if (!error_.empty()) return;
  }
}

void Game::RunUntilNextKey() {
  c64::C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  const uint64_t start = machine_->cpu.cycles;
  limits.cpu.maxCycles = start + kFrameBudget;
  const c64::C64Stop stop = c64::RunC64(*machine_, limits);
  frameCycles_ = machine_->cpu.cycles - start;
  if (stop.reason != c64::C64StopReason::kKeysExhausted) {
    error_ = "the game did not wait for a key: " + c64::DescribeC64Stop(*machine_, stop);
  }
}

std::string Game::TextRow(int row) const {
  std::string text;
  for (int column = 0; column < 40; ++column) {
    const uint8_t code = machine_->cpu.memory[kScreen + row * 40 + column];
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
  std::string text;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 40; ++column) text += C64Cell(machine_->cpu.memory, row * 40 + column);
    text += '\n';
  }
  return text;
}

std::string VoskarPreview(const StandingState& state) {
  Stand(state);
  voskar::ShowC64View();
  return PreviewCells();
}

std::string SymmetricPreview(const StandingState& state) {
  const Source source = SourceOf({state.fsmlx, state.fsmly, state.frot});
  const Standing& view = StoredViews()[source.view];
  const Symmetry& symmetry = Symmetries()[source.symmetry];
  Stand({state.mapx, state.mapy, view.fsmlx, view.fsmly, view.frot});
  voskar::CreateFaceBuf();
  for (uint16_t i = 0; i < voskar::PolyBufSize; ++i) {
    ApplyToOffset(symmetry, voskar::PolyBuf[i].MapX, voskar::PolyBuf[i].MapY);
  }
  voskar::DrawPolyBuf();
  const std::string cells = PreviewCells();
  return symmetry.mirror ? MirrorColumns(cells) : cells;
}

std::string MirrorColumns(const std::string& screen) {
  std::string mirrored;
  for (size_t at = 0; at + 41 <= screen.size(); at += 41) {
    std::string line = screen.substr(at, 40);
    std::reverse(line.begin(), line.end());
    mirrored += line + '\n';
  }
  return mirrored;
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
