// The label file: its lines read, the names it gives addresses, labels found by name.
#include <gtest/gtest.h>

#include <string>

#include "c64/debug/labels.h"

namespace c64 {
namespace {

// What keldra-labels writes: each block, then the labels inside it.
constexpr const char* kGame =
    "al 000801 .basic\n"
    "al 00080B .basic:last\n"
    "al 000810 .main\n"
    "al 000810 .main:loop\n"
    "al 000816 .main:again\n"
    "al 000900 .table\n";

Labels Read(const std::string& text) {
  LabelsResult r = ReadLabels(text);
  EXPECT_TRUE(r.ok) << r.error;
  return r.labels;
}

struct LineCase {
  const char* line;
  bool ok;
  uint16_t address;
  const char* name;
};

const LineCase kLines[] = {
  {"al 000801 .main", true, 0x0801, "main"},
  {"al C:0801 .main", true, 0x0801, "main"},
  {"al 801 main", true, 0x0801, "main"},
  {"al\t00FFFF\t.top:end", true, 0xFFFF, "top:end"},
  {"al 000801 .a name with blanks  ", true, 0x0801, "a name with blanks"},
  {"al 000801 .main\r", true, 0x0801, "main"},
  {"al 010000 .above", false, 0, ""},
  {"al 000801", false, 0, ""},
  {"al 000801 .", false, 0, ""},
  {"al .main", false, 0, ""},
  {"break 0801", false, 0, ""},
  {"alias 000801 .main", false, 0, ""},
};

TEST(ReadLabels, ReadsTheMonitorsLabelLines) {
  for (const LineCase& c : kLines) {
    const LabelsResult r = ReadLabels(std::string("\n") + c.line + "\n");
    EXPECT_EQ(r.ok, c.ok) << c.line << ": " << r.error;
    if (!c.ok) {
      EXPECT_EQ(r.error.rfind("line 2 is not a label line", 0), 0u) << c.line << ": " << r.error;
      continue;
    }
    ASSERT_EQ(r.labels.all.size(), 1u) << c.line;
    EXPECT_EQ(r.labels.all[0].address, c.address) << c.line;
    EXPECT_EQ(r.labels.all[0].name, c.name) << c.line;
  }
}

TEST(ReadLabels, AnEmptyFileHasNoLabels) {
  const LabelsResult r = ReadLabels("");
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.labels.byAddress.empty());
  EXPECT_EQ(LabelOf(r.labels, 0x0801), "");
}

struct NameCase {
  uint16_t address;
  const char* name;
};

// At an address named twice the label read last (the block's first label) names it; an
// address is named after the nearest label at or below it, up to 255 bytes past it.
const NameCase kNames[] = {
  {0x0801, "basic"},       {0x0802, "basic+1"},   {0x080B, "basic:last"}, {0x080F, "basic:last+4"},
  {0x0810, "main:loop"},   {0x0815, "main:loop+5"}, {0x0816, "main:again"}, {0x0915, "table+21"},
  {0x09FF, "table+255"},   {0x0A00, ""},          {0x0800, ""},           {0x0000, ""},
};

TEST(LabelOf, NamesTheNearestLabelAtOrBelowWithinReach) {
  const Labels labels = Read(kGame);
  for (const NameCase& c : kNames) EXPECT_EQ(LabelOf(labels, c.address), c.name) << std::hex << c.address;
}

TEST(NamedAddress, AddsTheNameToTheNumber) {
  const Labels labels = Read(kGame);
  EXPECT_EQ(NamedAddress(labels, 0x0813), "$0813 (main:loop+3)");
  EXPECT_EQ(NamedAddress(labels, 0xD020), "$D020");
  EXPECT_EQ(NamedAddress(Labels{}, 0x0813), "$0813");
}

TEST(FindLabel, FindsAsSpeltThenWithoutCaseThenWithAnOffset) {
  const Labels labels = Read(std::string(kGame) + "al 000A00 .Main:Loop\n");
  EXPECT_EQ(FindLabel(labels, "main:loop"), 0x0810);
  EXPECT_EQ(FindLabel(labels, "Main:Loop"), 0x0A00) << "the spelling in the file wins";
  EXPECT_EQ(FindLabel(labels, "MAIN:AGAIN"), 0x0816);
  EXPECT_EQ(FindLabel(labels, "main"), 0x0810) << "a block shares its first label's address";
  EXPECT_EQ(FindLabel(labels, "main:loop+3"), 0x0813);
  EXPECT_EQ(FindLabel(labels, "table+$10"), 0x0910);
  EXPECT_EQ(FindLabel(labels, "main:lop"), std::nullopt);
  EXPECT_EQ(FindLabel(labels, "main:loop+"), std::nullopt);
  EXPECT_EQ(FindLabel(labels, "main:loop+x"), std::nullopt);
  EXPECT_EQ(FindLabel(labels, "table+65535"), std::nullopt) << "past $FFFF";
}

TEST(FindLabel, ANameMayHoldAPlusOfItsOwn) {
  const Labels labels = Read("al 001000 .a+b\nal 002000 .a\n");
  EXPECT_EQ(FindLabel(labels, "a+b"), 0x1000);
  EXPECT_EQ(FindLabel(labels, "a+2"), 0x2002);
}

}  // namespace
}  // namespace c64
