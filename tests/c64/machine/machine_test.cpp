// The C64 harness: program files and the SYS line of a BASIC program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "c64/machine/machine.h"

namespace c64 {
namespace {

// --- Program files --------------------------------------------------------------------

TEST(LoadPrg, PlacesTheBytesAtTheLoadAddress) {
  auto cpu = std::make_unique<Cpu>();
  const LoadResult r = LoadPrg(cpu->memory, {0x01, 0x08, 0xAA, 0xBB});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.loadAddress, 0x0801);
  EXPECT_EQ(r.size, 2u);
  EXPECT_EQ(cpu->memory[0x0801], 0xAA);
  EXPECT_EQ(cpu->memory[0x0802], 0xBB);
  EXPECT_EQ(cpu->memory[0x0803], 0x00);
}

struct LoadCase {
  const char* name;
  std::vector<uint8_t> image;
  bool ok;
};

const LoadCase kLoadCases[] = {
  {"empty file", {}, false},
  {"one byte", {0x01}, false},
  {"load address only", {0x00, 0xC0}, true},
  {"last byte at $FFFF", {0xFF, 0xFF, 0x01}, true},
  {"runs past $FFFF", {0xFF, 0xFF, 0x01, 0x02}, false},
};

TEST(LoadPrg, RejectsImagesWithoutLoadAddressOrPastTheTop) {
  for (const LoadCase& c : kLoadCases) {
    auto cpu = std::make_unique<Cpu>();
    const LoadResult r = LoadPrg(cpu->memory, c.image);
    EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
    EXPECT_EQ(r.error.empty(), c.ok) << c.name;
  }
}

TEST(LoadPrg, ReadsAFileAndNamesAMissingOne) {
  const std::string path = testing::TempDir() + "load_test.prg";
  std::ofstream(path, std::ios::binary) << std::string("\x00\x10\x60", 3);
  auto cpu = std::make_unique<Cpu>();
  const LoadResult r = LoadPrgFile(cpu->memory, path);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(cpu->memory[0x1000], 0x60);
  std::remove(path.c_str());
  EXPECT_EQ(LoadPrgFile(cpu->memory, path).error, "cannot open " + path);
}

// A file that does not fit below $10000 from its load address is refused whatever the load
// address, with its own length: the reading stops one byte past the longest program, never
// at a length that would fit at $0000.
struct FileSizeCase {
  uint16_t load;
  size_t bytes;  // after the load address
  bool ok;
  const char* error;
};

const FileSizeCase kFileSizeCases[] = {
  {0x0000, 65536, true, ""},
  {0x0000, 65537, false, "program loaded at $0000 with 65537 bytes runs past $FFFF"},
  {0x0001, 65535, true, ""},
  {0x0001, 65536, false, "program loaded at $0001 with 65536 bytes runs past $FFFF"},
  {0x0001, 65537, false, "program loaded at $0001 with 65537 bytes runs past $FFFF"},
  {0x0801, 70000, false, "program loaded at $0801 with 70000 bytes runs past $FFFF"},
  {0xFFFF, 2, false, "program loaded at $FFFF with 2 bytes runs past $FFFF"},
};

TEST(LoadPrg, RefusesAFileTooLongForItsLoadAddressWithItsLength) {
  const std::string path = testing::TempDir() + "size_test.prg";
  for (const FileSizeCase& c : kFileSizeCases) {
    std::string image(2 + c.bytes, '\x5A');
    image[0] = static_cast<char>(c.load & 0xFF);
    image[1] = static_cast<char>(c.load >> 8);
    std::ofstream(path, std::ios::binary) << image;
    auto cpu = std::make_unique<Cpu>();
    const LoadResult r = LoadPrgFile(cpu->memory, path);
    EXPECT_EQ(r.ok, c.ok) << c.load << " + " << c.bytes;
    EXPECT_EQ(r.error, c.error) << c.load << " + " << c.bytes;
    if (c.ok) {
      EXPECT_EQ(cpu->memory[0xFFFF], 0x5A) << "the last byte is in place";
    }
  }
  std::remove(path.c_str());
}

// --- The SYS line ---------------------------------------------------------------------

struct SysCase {
  const char* name;
  std::vector<uint8_t> basic;  // placed at $0801
  bool ok;
  uint16_t address;
};

const SysCase kSysCases[] = {
  {"10 SYS2061", {0x0B, 0x08, 0x0A, 0x00, 0x9E, '2', '0', '6', '1', 0, 0, 0}, true, 2061},
  {"10 SYS 49152:REM", {0x10, 0x08, 0x0A, 0x00, 0x9E, ' ', '4', '9', '1', '5', '2', ':', 0x8F, 0, 0, 0},
   true, 49152},
  {"blank before SYS", {0x0B, 0x08, 0x0A, 0x00, ' ', 0x9E, '6', '4', 0, 0, 0}, true, 64},
  {"SYS on the second line", {0x08, 0x08, 0x0A, 0x00, 0x8F, 'X', 0, 0x10, 0x08, 0x14, 0x00, 0x9E, '4', '0', '9', '6', 0, 0, 0},
   true, 4096},
  {"no program", {0x00, 0x00}, false, 0},
  {"no SYS", {0x09, 0x08, 0x0A, 0x00, 0x99, '9', '9', 0, 0, 0}, false, 0},
  {"SYS without a number", {0x07, 0x08, 0x0A, 0x00, 0x9E, 0, 0, 0}, false, 0},
  {"SYS above 65535", {0x0D, 0x08, 0x0A, 0x00, 0x9E, '6', '5', '5', '3', '6', 0, 0, 0}, false, 0},
  {"line linking to itself", {0x01, 0x08, 0x0A, 0x00, 0x8F, 0}, false, 0},
};

TEST(FindSysAddress, ReadsTheNumberAfterTheFirstSysToken) {
  for (const SysCase& c : kSysCases) {
    auto cpu = std::make_unique<Cpu>();
    std::copy(c.basic.begin(), c.basic.end(), cpu->memory.begin() + kBasicStart);
    const SysResult r = FindSysAddress(cpu->memory);
    EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
    EXPECT_EQ(r.address, c.address) << c.name;
    EXPECT_EQ(r.error.empty(), c.ok) << c.name;
  }
}

}  // namespace
}  // namespace c64
