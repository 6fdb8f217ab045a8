// The program a file holds: a .d64 disk image's first program file, loaded where its own first
// two bytes say, as LOAD"*",8,1 loads it; any other file as a .PRG.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "c64/machine/program_file.h"
#include "tests/c64/disk/test_disk.h"

namespace c64 {
namespace {

using disk_test::TestDisk;

std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A disk whose directory holds a SEQ file first and then the program GAME, at 17/0, 17/10,
// 17/20, 17/9 ... (at most 21 sectors).
TestDisk GameDisk(const std::vector<uint8_t>& game) {
  TestDisk d = disk_test::BlankDisk("GAMES");
  disk_test::WriteFile(d, {{3, 0}}, {1, 2, 3});
  std::vector<disk_test::Place> sectors;
  for (size_t at = 0; at < game.size(); at += 254) sectors.push_back({17, static_cast<int>(sectors.size() * 10 % 21)});
  disk_test::WriteFile(d, sectors, game);
  disk_test::AddEntry(d, {18, 1}, 0, disk_test::kSeq, "NOTES", {3, 0}, 1);
  disk_test::AddEntry(d, {18, 1}, 1, disk_test::kPrg, "GAME", {17, 0}, static_cast<int>(sectors.size()));
  return d;
}

TEST(LoadProgramFile, DiskImagesAreNamedByTheirEnding) {
  for (const char* yes : {"MAZE.D64", "maze.d64", "dir/Game.D64", ".d64"}) EXPECT_TRUE(IsDiskImagePath(yes)) << yes;
  for (const char* no : {"MAZE.PRG", "d64", "MAZE.D64.PRG", "MAZE.D6", "MAZED64", ""}) {
    EXPECT_FALSE(IsDiskImagePath(no)) << no;
  }
}

TEST(LoadProgramFile, ADiskLoadsItsFirstProgramAsThePrgWould) {
  const std::vector<uint8_t> game = disk_test::ProgramBytes(0x1000, 600);
  const std::string d64 = WriteTemp("program_file_test.D64", GameDisk(game).bytes);
  const std::string prg = WriteTemp("program_file_test.prg", game);
  auto fromDisk = std::make_unique<Cpu>();
  auto fromPrg = std::make_unique<Cpu>();
  const LoadResult disk = LoadProgramFile(fromDisk->memory, d64);
  const LoadResult file = LoadProgramFile(fromPrg->memory, prg);
  ASSERT_TRUE(disk.ok) << disk.error;
  ASSERT_TRUE(file.ok) << file.error;
  EXPECT_EQ(disk.loadAddress, 0x1000);
  EXPECT_EQ(disk.size, 598u);
  EXPECT_TRUE(fromDisk->memory == fromPrg->memory);
  std::remove(d64.c_str());
  std::remove(prg.c_str());
}

TEST(LoadProgramFile, ABadDiskIsRefusedWithTheReason) {
  TestDisk past = GameDisk(disk_test::ProgramBytes(0xFFF0, 100));
  TestDisk loop = GameDisk(disk_test::ProgramBytes(0x0801, 600));
  loop.Link({17, 20}, {17, 0});
  std::vector<uint8_t> withErrors = GameDisk(disk_test::ProgramBytes(0x0801, 600)).bytes;
  withErrors.resize(withErrors.size() + 683, 1);
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string error;
  } cases[] = {
      {"a program file's bytes", disk_test::ProgramBytes(0x0801, 600),
       "not a 1541 disk image: 600 bytes (35 tracks are 174,848, or 175,531 with the error bytes)"},
      {"too long", std::vector<uint8_t>(300'000, 0),
       "not a 1541 disk image: 175,532 bytes (35 tracks are 174,848, or 175,531 with the error bytes)"},
      {"past $FFFF", past.bytes, "the file \"GAME\": program loaded at $FFF0 with 98 bytes runs past $FFFF"},
      {"a loop", loop.bytes,
       "the file \"GAME\": its sector 17/20 leads to 17/0, which the chain has passed already (a loop)"},
      {"with error bytes", withErrors, ""},
  };
  for (const auto& c : cases) {
    const std::string path = WriteTemp("program_file_bad.d64", c.bytes);
    auto cpu = std::make_unique<Cpu>();
    const LoadResult r = LoadProgramFile(cpu->memory, path);
    EXPECT_EQ(r.ok, c.error.empty()) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
    std::remove(path.c_str());
  }
  auto cpu = std::make_unique<Cpu>();
  const std::string missing = testing::TempDir() + "no_such_disk.d64";
  EXPECT_EQ(LoadProgramFile(cpu->memory, missing).error, "cannot open " + missing);
}

}  // namespace
}  // namespace c64
