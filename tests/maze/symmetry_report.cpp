// Lists the standing states where VOSKAR's direct preview differs from the game's screen,
// the state's stored view turned or mirrored onto it, at the places the tests use.
#include <cstdio>

#include "tests/maze/screens.h"

int main() {
  using namespace maze_test;
  const struct { int16_t mapx, mapy; } places[] = {{2, 1}, {-3, 3}, {-1, -4}, {-1, -7}, {-2, -10}, {0, -10}, {-2, -7}};
  int differing = 0, total = 0;
  for (const auto& place : places) {
    for (int16_t sy = 0; sy < 3; ++sy) {
      for (int16_t sx = 0; sx < 3; ++sx) {
        for (int16_t f = 0; f < 24; ++f) {
          const StandingState state{place.mapx, place.mapy, sx, sy, f};
          const Source source = SourceOf({sx, sy, f});
          if (source.symmetry == 0) continue;
          ++total;
          const std::string direct = VoskarPreview(state), turned = SymmetricPreview(state);
          if (direct == turned) continue;
          ++differing;
          int cells = 0;
          for (size_t i = 0; i < direct.size(); ++i) cells += direct[i] != turned[i];
          std::printf("%s: view %d, symmetry %d, %d cells differ\n%s", Describe(state).c_str(), source.view,
                      source.symmetry, cells, SideBySide(direct, turned).c_str());
        }
      }
    }
  }
  std::printf("%d of %d states reached by a symmetry differ from the direct preview\n", differing, total);
}
