// Heading angle, rotation, perspective projection and the visibility test.
#include <cmath>
#include <numbers>

#include "maze_fixture.h"
#include "voskar/maze/projection.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"

using namespace voskar;
using voskar_test::ModelTest;

namespace {

constexpr long double kPi = std::numbers::pi;  // the double constant, widened

TEST_F(ModelTest, HeadingAngleCountsDownFromNinetyDegrees) {
  const struct {
    int16_t rot;
    long double expected;
  } cases[] = {{6, 0},           {0, kPi * 6 / 12},   {3, kPi * 3 / 12},
               {7, kPi * 23 / 12}, {23, kPi * 7 / 12},
               // Headings read from a settings file: 16-bit arithmetic, C's remainder.
               {100, kPi * -22 / 12}, {-32768, kPi * -2 / 12}};
  for (const auto& c : cases) {
    FRot = c.rot;
    EXPECT_EQ(HeadingAngle(), c.expected) << "FRot " << c.rot;
  }
}

TEST_F(ModelTest, ProjectsTheNearLeftCornerThreeCellsAhead) {
  wcoor sx = 0, sy = 0;
  RotateXYZtoXY(-25.0L / 3, -5, 85.0L / 3, sx, sy);
  // z' = 85/3 + 12 = 121/3: sx = -2500/121, sy = 1500/121.
  EXPECT_NEAR(static_cast<double>(sx), -2500.0 / 121, 1e-12);
  EXPECT_NEAR(static_cast<double>(sy), 1500.0 / 121, 1e-12);
  RotateXYZtoXY(-25.0L / 3, 5, 85.0L / 3, sx, sy);
  EXPECT_NEAR(static_cast<double>(sy), -1500.0 / 121, 1e-12);  // the ceiling end
}

TEST_F(ModelTest, HeadingThreeRotatesByFortyFiveDegrees) {
  FRot = 3;
  wcoor x = 10, z = 0;
  XZtoRotatedXZ(x, z);
  EXPECT_NEAR(static_cast<double>(x), 7.0710678118654752, 1e-15);
  EXPECT_NEAR(static_cast<double>(z), 7.0710678118654752, 1e-15);
  EXPECT_EQ(p_cosl(HeadingAngle()), std::cos(HeadingAngle()));
  EXPECT_EQ(p_sinl(HeadingAngle()), std::sin(HeadingAngle()));
}

TEST_F(ModelTest, PointsInTheEyePlaneProjectToDefinedValues) {
  wcoor sx = 0, sy = 0;
  XYZtoXY(3, -5, -12, sx, sy);  // z' = 0
  EXPECT_TRUE(std::isinf(sx) && sx > 0);
  EXPECT_TRUE(std::isinf(sy) && sy > 0);
  XYZtoXY(0, 0, -12, sx, sy);
  EXPECT_TRUE(std::isnan(sx) && std::isnan(sy));
  XYZtoXY(10, 0, -22, sx, sy);  // behind the eye: z' < 0 flips the sign
  EXPECT_EQ(sx, -100);
}

struct VisibleCase {
  const char* name;
  wcoor viewAngle, x, z;
  int16_t expected;
};

TEST_F(ModelTest, CoorVisible) {
  const VisibleCase cases[] = {
      {"standing point", 1e-8, 0, 0, 1},
      {"exactly SeeAhead ahead", 1e-8, 0, 87, 0},
      {"just inside SeeAhead", 1e-8, 0, 86.99L, 1},
      {"beside, on the rz = 0 line", 1e-8, 5, 0, 0},
      {"just behind", 1e-8, 0, -0.01L, 0},
      {"wide wedge, outside", 1, 5, 4, 0},
      {"wide wedge, inside", 1, -4, 4, 1},
      {"wide wedge, on its edge", 1, 4, 4, 1},
      {"diagonal beyond SeeAhead", 1e-8, 62, 62, 0},
  };
  for (const VisibleCase& c : cases) {
    ViewAngle = c.viewAngle;
    EXPECT_EQ(CoorVisible(c.x, c.z), c.expected) << c.name;
  }
}

TEST_F(ModelTest, CoorVisibleUsesTheHeading) {
  FRot = 0;  // looking along +x
  EXPECT_EQ(CoorVisible(20, 0.5L), 1);
  EXPECT_EQ(CoorVisible(-20, 0.5L), 0);
  FRot = 18;  // looking along -y
  EXPECT_EQ(CoorVisible(0.5L, -20), 1);
  EXPECT_EQ(CoorVisible(0.5L, 20), 0);
}

}  // namespace
