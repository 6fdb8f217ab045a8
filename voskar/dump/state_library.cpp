// STATES.LIB as KELDRA source: the state table, the mirror ends and the own tables.
#include "voskar/dump/state_library.h"

#include <cstdio>

#include "platform/files/whole_file.h"
#include "voskar/dump/state_views.h"
#include "voskar/dump/table_dump.h"
#include "voskar/maps/maze_map.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

using maps::kHeadings;

constexpr const char* kHeading =
    ";- STATES.LIB: how the maze game shows each standing state as VOSKAR's preview draws\n"
    "   it, written by voskar --write-state-lib with the settings of table.dat's views. Do\n"
    "   not edit: write it again with table.dat.\n\n"
    "   states|view: a byte per state, a row of 24 headings per sub-square (0,0) (1,0) (2,0)\n"
    "   (0,1) ... (2,2); the stored view (0 to 29, table.dat's View0 to View29) or the\n"
    "   state's own tables (30 on: own_views). states|symmetry: what carries the view onto\n"
    "   the state: 0 nothing, 1 2 3 a turn by 90 180 270 degrees (from +x towards +y), 4 a\n"
    "   mirror of x, 5 of y, 6 x and y exchanged, 7 exchanged and both mirrored (first\n"
    "   exchange, then negate); a mirror also mirrors the screen, column c to 39 - c.\n"
    "   mirror_ends: 16 bytes per view, a bit per face (face i: byte i / 8, bit i % 8), set\n"
    "   where a mirror image starts that face (C = 0) at its other end.\n"
    "   own_index: the addresses of each own view's tables A, B and C. -;\n\n";

void StateRows(std::FILE* out, const StatePlan& plan, const char* label, bool symmetry) {
  std::fprintf(out, "%s:\n", label);
  for (int square = 0; square < 9; ++square) {
    std::fputs("       ", out);
    for (int f = 0; f < kHeadings; ++f) {
      const StateView& s = plan.states[square * kHeadings + f];
      std::fprintf(out, " %d", symmetry ? s.symmetry : s.view);
    }
    std::fprintf(out, "   ; (%d,%d)\n", square % 3, square / 3);
  }
}

void MirrorEnds(std::FILE* out, const StatePlan& plan) {
  std::fputs("\nDATA mirror_ends\n", out);
  for (size_t v = 0; v < plan.mirrorEnds.size(); ++v) {
    std::fputs("       ", out);
    for (const uint8_t bits : plan.mirrorEnds[v]) {
      std::fputs(" %", out);
      for (int bit = 7; bit >= 0; --bit) std::fputc((bits >> bit & 1) != 0 ? '1' : '0', out);
    }
    std::fprintf(out, "   ; view %zu\n", v);
  }
  std::fputs("ENDD\n", out);
}

// The own tables, as the dump writes a view; false when one overflows.
bool OwnViews(std::FILE* out, const StatePlan& plan, std::string& error) {
  std::fputs("\nDATA own_views\n", out);
  for (size_t i = 0; i < plan.own.size(); ++i) {
    const StandingPoint at = StateAt(plan.own[i]);
    BuildFacesAt(at);
    const int count = EmitViewTables(out, static_cast<int16_t>(kStoredViews + i));
    if (count > kMaxTablePolygons) {
      error = "the state (" + std::to_string(at.fsmlx) + "," + std::to_string(at.fsmly) + ") heading " +
              std::to_string(at.frot) + " needs its own tables, and they hold " + std::to_string(count) +
              " faces; a view holds at most " + std::to_string(kMaxTablePolygons);
      return false;
    }
  }
  std::fputs("ENDD\n\nDATA own_index\n", out);
  for (size_t i = 0; i < plan.own.size(); ++i) {
    const size_t n = kStoredViews + i;
    std::fprintf(out, "        own_views|View%zuA own_views|View%zuB own_views|View%zuC\n", n, n, n);
  }
  std::fputs("ENDD\n", out);
  return true;
}

}  // namespace

StateLibraryResult WriteStateLibrary(const std::string& path) {
  const int16_t sx = FSmlX, sy = FSmlY, f = FRot;
  const StatePlan plan = PlanStates();
  StateLibraryResult result;
  result.turned = plan.turned;
  result.mirrored = plan.mirrored;
  result.own = static_cast<int>(plan.own.size());
  platform::WholeFile file = platform::BeginWholeFile(path, platform::FileKind::kText);
  bool complete = true;
  if (file.out != nullptr) {
    std::fputs(kHeading, file.out);
    std::fprintf(file.out, "CONSTB own_view_count = %d\n\nDATA states\n", result.own);
    StateRows(file.out, plan, "view", false);
    StateRows(file.out, plan, "symmetry", true);
    std::fputs("ENDD\n", file.out);
    MirrorEnds(file.out, plan);
    complete = OwnViews(file.out, plan, result.error);
  }
  FSmlX = sx;
  FSmlY = sy;
  FRot = f;
  if (!complete) {
    platform::AbandonWholeFile(file);
    return result;
  }
  result.written = platform::FinishWholeFile(file, result.error);
  return result;
}

}  // namespace voskar
