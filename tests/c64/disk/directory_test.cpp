// The directory of a 1541 image made by hand: the BAM's header and free blocks, the entries, the
// listing LIST shows, and the program LOAD"*",8,1 takes.
#include <gtest/gtest.h>

#include <functional>

#include "c64/disk/directory.h"
#include "tests/c64/disk/test_disk.h"

namespace disk_test {
namespace {

c64::DiskImage ImageOf(const TestDisk& d) {
  c64::DiskImageResult r = c64::MakeDiskImage(d.bytes);
  EXPECT_TRUE(r.ok) << r.error;
  return r.image;
}

TEST(DiskDirectory, ABlankDiskHasItsNameAndEveryBlockFree) {
  const c64::DiskDirectory dir = c64::ReadDirectory(ImageOf(BlankDisk("GAMES")));
  ASSERT_TRUE(dir.ok) << dir.error;
  EXPECT_EQ(dir.name, "GAMES" + std::string(11, '\xA0'));
  EXPECT_EQ(dir.id, "01\xA0" "2A");
  EXPECT_EQ(dir.blocksFree, 664);
  EXPECT_TRUE(dir.entries.empty());
  EXPECT_EQ(c64::ListDirectory(dir), "0 \"GAMES           \" 01 2A\n664 BLOCKS FREE.\n");
}

// Five entries of every look LIST gives them: block counts of one to three digits, a locked
// file, an unclosed ("splat") one, a name of shifted letters, a deleted entry; one sector used.
TestDisk ListedDisk() {
  TestDisk d = BlankDisk("TEST DISK");
  WriteFile(d, {{17, 0}}, ProgramBytes(0x0801, 40));
  MarkUsed(d, {{17, 0}});
  AddEntry(d, {18, 1}, 0, kPrg, "HELLO", {17, 0}, 1);
  AddEntry(d, {18, 1}, 1, kSeq, "NOTES", {17, 0}, 12);
  AddEntry(d, {18, 1}, 2, 0xC2, "BIG", {17, 0}, 200);
  AddEntry(d, {18, 1}, 4, 0x02, "OPEN", {17, 0}, 0);  // slot 3 stays free
  AddEntry(d, {18, 1}, 5, 0x80, "\xC1\xC2" "C", {17, 0}, 1000);
  return d;
}

TEST(DiskDirectory, ListsAsLISTShowsIt) {
  const c64::DiskDirectory dir = c64::ReadDirectory(ImageOf(ListedDisk()));
  ASSERT_TRUE(dir.ok) << dir.error;
  EXPECT_EQ(c64::ListDirectory(dir),
            "0 \"TEST DISK       \" 01 2A\n"
            "1    \"HELLO\"            PRG\n"
            "12   \"NOTES\"            SEQ\n"
            "200  \"BIG\"              PRG<\n"
            "0    \"OPEN\"            *PRG\n"
            "1000 \"{193}{194}C\"              DEL\n"
            "663 BLOCKS FREE.\n");
  ASSERT_EQ(dir.entries.size(), 5u);
  EXPECT_EQ(dir.entries[2].type, 0xC2);
  EXPECT_EQ(dir.entries[2].first.track, 17);
  EXPECT_EQ(dir.entries[2].blocks, 200);
}

TEST(DiskDirectory, TheFirstProgramIsTheFirstClosedPrgFileAnywhereInTheChain) {
  TestDisk d = BlankDisk();
  d.Link({18, 1}, {18, 4});
  d.Link({18, 4}, {0, 0xFF});
  const std::vector<uint8_t> game = ProgramBytes(0xC000, 1000);
  WriteFile(d, {{2, 0}, {2, 10}, {2, 20}, {3, 9}}, game);
  WriteFile(d, {{4, 0}}, ProgramBytes(0x0801, 30));
  AddEntry(d, {18, 1}, 0, kSeq, "README", {4, 0}, 1);
  AddEntry(d, {18, 1}, 1, 0x02, "UNCLOSED", {4, 0}, 1);
  AddEntry(d, {18, 1}, 7, 0x80, "DELETED", {4, 0}, 1);
  AddEntry(d, {18, 4}, 0, 0xC2, "GAME", {2, 0}, 4);  // locked, on the second sector
  AddEntry(d, {18, 4}, 1, kPrg, "LATER", {4, 0}, 1);
  const c64::DiskFile file = c64::ReadFirstProgram(ImageOf(d));
  ASSERT_TRUE(file.ok) << file.error;
  EXPECT_EQ(file.name, "GAME");
  EXPECT_EQ(file.bytes, game);
}

struct NoProgram {
  const char* what;
  std::function<void(TestDisk&)> make;
  const char* error;
};

const NoProgram kNoPrograms[] = {
    {"an empty directory", [](TestDisk&) {}, "no program file on the disk: its directory is empty"},
    {"no closed PRG",
     [](TestDisk& d) {
       AddEntry(d, {18, 1}, 0, kSeq, "A", {1, 0}, 1);
       AddEntry(d, {18, 1}, 1, 0x02, "B", {1, 0}, 1);
       AddEntry(d, {18, 1}, 2, 0x83, "C", {1, 0}, 1);
     },
     "no program file on the disk: none of its 3 files is a closed PRG"},
    {"a directory in a loop",
     [](TestDisk& d) {
       d.Link({18, 1}, {18, 4});
       d.Link({18, 4}, {18, 1});
     },
     "the directory: its sector 18/4 leads to 18/1, which the chain has passed already (a loop)"},
    {"a directory off the disk", [](TestDisk& d) { d.Link({18, 1}, {18, 19}); },
     "the directory: its sector 18/1 leads to 18/19, a sector the disk does not have"},
    {"a program starting off the disk", [](TestDisk& d) { AddEntry(d, {18, 1}, 0, kPrg, "GAME", {0, 0}, 1); },
     "the file \"GAME\" starts at 0/0, a sector the disk does not have"},
    {"a program in a loop",
     [](TestDisk& d) {
       WriteFile(d, {{5, 0}, {5, 1}}, ProgramBytes(0x0801, 400));
       d.Link({5, 1}, {5, 0});
       AddEntry(d, {18, 1}, 0, kPrg, "GAME", {5, 0}, 2);
     },
     "the file \"GAME\": its sector 5/1 leads to 5/0, which the chain has passed already (a loop)"},
};

TEST(DiskDirectory, WithoutAProgramToLoadTheReaderSaysWhy) {
  for (const NoProgram& c : kNoPrograms) {
    TestDisk d = BlankDisk();
    c.make(d);
    const c64::DiskFile file = c64::ReadFirstProgram(ImageOf(d));
    EXPECT_FALSE(file.ok) << c.what;
    EXPECT_EQ(file.error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace disk_test
