// The designer's settings, as globals for the whole run, and their initial values.
#include "voskar/maze/settings.h"

#include "voskar/maze/records.h"

namespace voskar {

namespace {

// The initial values, kept in one place for the definitions and ResetSettings.
constexpr wcoor kInitialScale = 100.0;
constexpr wcoor kInitialViewAngle = 1e-8;
constexpr std::array<uint8_t, 8> kInitialCheckerboard = {0xAA, 0x55, 0xAA, 0x55,
                                                         0xAA, 0x55, 0xAA, 0x55};

}  // namespace

int16_t clipping = 1;
int16_t rounding = 1;
int16_t weeding = 1;
int16_t WireFrame = 0;
int16_t PauseAfterEach = 0;
wcoor Scale = kInitialScale;
wcoor ViewAngle = kInitialViewAngle;
int16_t EyeZLoc = -12;
int16_t SeeAhead = 87;
int16_t WallHeight = 10;
int16_t GridSize = 10;
int16_t GridScalingW = 82;
int16_t GridScalingH = 72;
int16_t FSmlX = 2, FSmlY = 0;
int16_t FRot = 6;
int16_t mapx = 2, mapy = 1;
int16_t SolidWalls = 0;
std::array<uint8_t, 8> checkerboard = kInitialCheckerboard;
TVideoMode CurrentMode = TEXT_MODE;

void ResetSettings() {
  clipping = 1;
  rounding = 1;
  weeding = 1;
  WireFrame = 0;
  PauseAfterEach = 0;
  Scale = kInitialScale;
  ViewAngle = kInitialViewAngle;
  EyeZLoc = -12;
  SeeAhead = 87;
  WallHeight = 10;
  GridSize = 10;
  GridScalingW = 82;
  GridScalingH = 72;
  FSmlX = 2;
  FSmlY = 0;
  FRot = 6;
  mapx = 2;
  mapy = 1;
  SolidWalls = 0;
  checkerboard = kInitialCheckerboard;
  CurrentMode = TEXT_MODE;
}

}  // namespace voskar
