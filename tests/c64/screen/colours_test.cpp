// The C64's colours and the VOSKAR-to-C64 table against values written out here, apart from
// c64/screen/colours.h: the PAL palette as published, and the manual's table of choices
// (docs/voskar.md, "Colours on the C64"), whose choices and differences are worked out again by
// CIEDE2000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "c64/screen/colours.h"
#include "tests/c64/screen/ciede2000.h"

namespace c64_test {
namespace {

struct PaletteColour {
  const char* name;
  uint32_t rgb;
};

// The VIC-II's 16 colours on a PAL machine as Philip Timmermann measured them ("Pepto",
// www.pepto.de/projects/colorvic/2001/), in the order of the C64's colour numbers.
const PaletteColour kPalPalette[16] = {
    {"black", 0x000000},     {"white", 0xFFFFFF},      {"red", 0x68372B},       {"cyan", 0x70A4B2},
    {"purple", 0x6F3D86},    {"green", 0x588D43},      {"blue", 0x352879},      {"yellow", 0xB8C76F},
    {"orange", 0x6F4F25},    {"brown", 0x433900},      {"light red", 0x9A6759}, {"dark grey", 0x444444},
    {"grey", 0x6C6C6C},      {"light green", 0x9AD284}, {"light blue", 0x6C5EB5}, {"light grey", 0x959595},
};

struct Choice {
  const char* name;   // the VOSKAR (EGA) colour
  uint32_t ega;       // its RGB value
  int c64;            // the C64 colour number shown for it
  double difference;  // CIEDE2000 between the two, as the manual gives it (one decimal)
};

// The manual's table, VOSKAR colour 0 to 15.
const Choice kManualTable[16] = {
    {"black", 0x000000, 0, 0.0},          {"blue", 0x0000AA, 6, 10.2},
    {"green", 0x00AA00, 5, 12.3},         {"cyan", 0x00AAAA, 3, 12.0},
    {"red", 0xAA0000, 2, 15.9},           {"magenta", 0xAA00AA, 4, 11.8},
    {"brown", 0xAA5500, 8, 15.1},         {"light grey", 0xAAAAAA, 15, 6.5},
    {"dark grey", 0x555555, 11, 5.8},     {"light blue", 0x5555FF, 14, 10.7},
    {"light green", 0x55FF55, 13, 14.3},  {"light cyan", 0x55FFFF, 3, 23.9},
    {"light red", 0xFF5555, 10, 19.6},    {"light magenta", 0xFF55FF, 14, 27.3},
    {"yellow", 0xFFFF55, 7, 16.5},        {"white", 0xFFFFFF, 1, 0.0},
};

TEST(C64Palette, IsThePublishedPalPalette) {
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(c64::kC64Palette[colour], kPalPalette[colour].rgb) << colour << " " << kPalPalette[colour].name;
  }
  const int named[] = {c64::kBlack,    c64::kWhite,    c64::kRed,      c64::kCyan,       c64::kPurple,    c64::kGreen,
                       c64::kBlue,     c64::kYellow,   c64::kOrange,   c64::kBrown,      c64::kLightRed,  c64::kDarkGrey,
                       c64::kGrey,     c64::kLightGreen, c64::kLightBlue, c64::kLightGrey};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(named[colour], colour) << kPalPalette[colour].name;
}

TEST(VoskarToC64, IsTheManualsTable) {
  for (int voskar = 0; voskar < 16; ++voskar) {
    const Choice& choice = kManualTable[voskar];
    EXPECT_EQ(c64::kVoskarToC64[voskar], choice.c64) << voskar << " " << choice.name;
    EXPECT_EQ(c64::VoskarToC64(voskar), choice.c64) << voskar << " " << choice.name;
    EXPECT_EQ(c64::VoskarToC64(voskar + 16), choice.c64) << voskar << " + 16: taken & 15";
  }
}

// Sharma, Wu and Dalal's test data for CIEDE2000 (2005): pairs of CIELAB colours and their
// difference to four decimals, chosen to catch the formula's usual slips (hue angles either
// side of 0 and 180 degrees, greys, the blue region's rotation term).
struct LabPair {
  Lab first, second;
  double difference;
};

const LabPair kSharmaPairs[] = {
    {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
    {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
    {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
    {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
    {{50, -1.1848, -84.8006}, {50, 0, -82.7485}, 1.0000},
    {{50, -0.9009, -85.5211}, {50, 0, -82.7485}, 1.0000},
    {{50, 0, 0}, {50, -1, 2}, 2.3669},
    {{50, -1, 2}, {50, 0, 0}, 2.3669},
    {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0009}, 7.1792},
    {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0010}, 7.1792},
    {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0011}, 7.2195},
    {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0012}, 7.2195},
    {{50, -0.0010, 2.4900}, {50, 0.0009, -2.4900}, 4.8045},
    {{50, -0.0010, 2.4900}, {50, 0.0010, -2.4900}, 4.8045},
    {{50, -0.0010, 2.4900}, {50, 0.0011, -2.4900}, 4.7461},
    {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
    {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
    {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
    {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
    {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(Ciede2000, GivesThePublishedDifferences) {
  for (const LabPair& pair : kSharmaPairs) {
    EXPECT_NEAR(Ciede2000(pair.first, pair.second), pair.difference, 0.00005)
        << "(" << pair.first.l << ", " << pair.first.a << ", " << pair.first.b << ") against (" << pair.second.l
        << ", " << pair.second.a << ", " << pair.second.b << ")";
  }
}

// The C64 colour nearest to each VOSKAR colour, from the palette above, is the manual's
// choice, at the difference the manual lists.
TEST(VoskarToC64, IsTheNearestC64ColourByCiede2000) {
  for (int voskar = 0; voskar < 16; ++voskar) {
    const Choice& choice = kManualTable[voskar];
    const Lab ega = LabOfSrgb(choice.ega);
    int nearest = 0;
    double least = 1e9;
    for (int colour = 0; colour < 16; ++colour) {
      const double difference = Ciede2000(ega, LabOfSrgb(kPalPalette[colour].rgb));
      if (difference < least) {
        least = difference;
        nearest = colour;
      }
    }
    EXPECT_EQ(nearest, choice.c64) << choice.name << ": nearest is " << kPalPalette[nearest].name;
    EXPECT_EQ(std::round(least * 10) / 10, choice.difference) << choice.name << ": " << least;
  }
}

// The manual's table, read from docs/voskar.md, row by row: the same as the one above.
TEST(VoskarToC64, TheManualShowsTheTable) {
  std::ifstream manual(DOCS_DIR "/voskar.md");
  ASSERT_TRUE(manual) << DOCS_DIR "/voskar.md";
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(manual, line);) {
    if (line.rfind("| EGA | name | EGA RGB | C64 colour | C64 RGB | difference |", 0) == 0) inTable = true;
    if (!inTable) continue;
    if (line.empty()) break;
    if (line.rfind("| EGA", 0) != 0 && line.rfind("|---", 0) != 0) rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 16u) << "the manual's table of colours";
  for (int voskar = 0; voskar < 16; ++voskar) {
    const Choice& choice = kManualTable[voskar];
    char row[160];
    std::snprintf(row, sizeof row, "| %d | %s | `%06X` | %d %s | `%06X` | %.1f |", voskar, choice.name, choice.ega,
                  choice.c64, kPalPalette[choice.c64].name, kPalPalette[choice.c64].rgb, choice.difference);
    EXPECT_EQ(rows[static_cast<size_t>(voskar)], row);
  }
}

}  // namespace
}  // namespace c64_test
