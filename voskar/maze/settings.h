// The designer's settings: projection, drawing switches and the standing position, as globals
// for the whole run.
#pragma once

#include <array>
#include <cstdint>

#include "voskar/maze/records.h"

namespace voskar {

/// Display state of the designer.
enum TVideoMode : int16_t { GRAPHICS_MODE = 0, TEXT_MODE = 1 };

extern int16_t clipping;        ///< stop a polygon at columns already painted
extern int16_t rounding;        ///< add rounding/2 before truncating a half-height
extern int16_t weeding;         ///< drop polygons that do not fit the tables
extern int16_t WireFrame;       ///< outline every drawn polygon
extern int16_t PauseAfterEach;  ///< stop after every polygon of the preview
extern wcoor Scale;             ///< projection scale
extern wcoor ViewAngle;         ///< slope bounding the visible wedge
extern int16_t EyeZLoc;         ///< eye position along the viewing axis
extern int16_t SeeAhead;        ///< visibility radius in world units
extern int16_t WallHeight;      ///< height of a wall block in world units
extern int16_t GridSize;        ///< side of a map cell in world units
extern int16_t GridScalingW;    ///< view-plane units per 39 screen columns
extern int16_t GridScalingH;    ///< view-plane units per 24 screen rows
extern int16_t FSmlX, FSmlY;    ///< sub-square of the standing position (0..2)
extern int16_t FRot;            ///< heading in 15-degree steps (0..23)
extern int16_t mapx, mapy;      ///< standing cell
extern int16_t SolidWalls;      ///< refuse steps into blocks, as the maze game does (off: walk through)
extern std::array<uint8_t, 8> checkerboard;  ///< fill for cells off the screen
extern TVideoMode CurrentMode;  ///< display state

/// Puts every setting back to its initial value (for tests and a fresh start).
void ResetSettings();

}  // namespace voskar
