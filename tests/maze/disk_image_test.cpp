// MAZE.D64 as build.sh writes it through cc1541, read back here by this test's own reading of
// the 1541 layout (not the kit's c64/disk): 35 tracks of 21, 19, 18 and 17 sectors; the BAM at
// 18/0 with the disk name, a count and a bitmap of free sectors a track; the directory chain
// from 18/1 with the file's type, first sector, name padded with $A0 and block count; and the
// file's own chain of sectors, which must hold MAZE.PRG byte for byte.
#include <gtest/gtest.h>

#include <bitset>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sector = std::pair<int, int>;  // track, sector

int SectorsOn(int track) { return track <= 17 ? 21 : track <= 24 ? 19 : track <= 30 ? 18 : 17; }

std::vector<uint8_t> ReadBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A name as the directory stores it: PETSCII, padded with shifted spaces to 16 bytes.
std::vector<uint8_t> Padded(const std::string& name) {
  std::vector<uint8_t> bytes(name.begin(), name.end());
  bytes.resize(16, 0xA0);
  return bytes;
}

class MazeDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    image_ = ReadBytes(MAZE_D64);
    prg_ = ReadBytes(MAZE_PRG);
    ASSERT_EQ(image_.size(), 174'848u) << MAZE_D64 << ": 683 sectors of 256 bytes";
    ASSERT_FALSE(prg_.empty()) << MAZE_PRG;
  }

  const uint8_t* At(Sector s) const {
    size_t before = 0;
    for (int t = 1; t < s.first; ++t) before += static_cast<size_t>(SectorsOn(t));
    return image_.data() + (before + static_cast<size_t>(s.second)) * 256;
  }
  std::vector<uint8_t> Bytes(Sector s, size_t from, size_t count) const {
    return {At(s) + from, At(s) + from + count};
  }
  static bool OnDisk(Sector s) { return s.first >= 1 && s.first <= 35 && s.second < SectorsOn(s.first); }

  // The sectors of the chain from `first`, in order; a link off the disk or back into the
  // chain fails the test.
  std::vector<Sector> Chain(Sector first) const {
    std::vector<Sector> chain;
    std::set<Sector> seen;
    for (Sector s = first; s.first != 0; s = {At(s)[0], At(s)[1]}) {
      if (!OnDisk(s) || !seen.insert(s).second) {
        ADD_FAILURE() << (OnDisk(s) ? "a loop back to " : "a link off the disk to ") << s.first << "/" << s.second;
        break;
      }
      chain.push_back(s);
    }
    return chain;
  }

  // The directory's entries in use: every 32-byte slot of the chain whose type is not 0.
  std::vector<const uint8_t*> Entries() const {
    std::vector<const uint8_t*> entries;
    for (const Sector& s : Chain({18, 1})) {
      for (int slot = 0; slot < 8; ++slot) {
        if (At(s)[32 * slot + 2] != 0) entries.push_back(At(s) + 32 * slot);
      }
    }
    return entries;
  }

  std::vector<uint8_t> image_, prg_;
};

TEST_F(MazeDisk, TheBamNamesTheDiskMaze) {
  const Sector bam{18, 0};
  EXPECT_EQ(Bytes(bam, 0, 2), (std::vector<uint8_t>{18, 1})) << "the BAM leads to the directory";
  EXPECT_EQ(At(bam)[2], 'A') << "DOS version";
  EXPECT_EQ(Bytes(bam, 0x90, 16), Padded("MAZE")) << "the disk name, PETSCII, padded";
  EXPECT_EQ(Bytes(bam, 0xA0, 2), (std::vector<uint8_t>{0xA0, 0xA0}));
  EXPECT_EQ(Bytes(bam, 0xA2, 2), (std::vector<uint8_t>{'0', '1'})) << "the disk ID";
  EXPECT_EQ(Bytes(bam, 0xA5, 2), (std::vector<uint8_t>{'2', 'A'})) << "the DOS type";
}

TEST_F(MazeDisk, TheDirectoryHoldsTheProgramMazeAlone) {
  const std::vector<Sector> directory = Chain({18, 1});
  ASSERT_FALSE(directory.empty());
  for (const Sector& s : directory) EXPECT_EQ(s.first, 18) << "the directory stays on its track";
  const std::vector<const uint8_t*> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  const uint8_t* maze = entries[0];
  EXPECT_EQ(maze[2], 0x82) << "a closed PRG file";
  EXPECT_EQ(std::vector<uint8_t>(maze + 5, maze + 21), Padded("MAZE")) << "plain PETSCII letters, which LOAD\"MAZE\" matches";
  const std::vector<Sector> file = Chain({maze[3], maze[4]});
  EXPECT_EQ(maze[30] | maze[31] << 8, static_cast<int>(file.size())) << "the block count is the chain's length";
  EXPECT_EQ(file.size(), (prg_.size() + 253) / 254);
}

TEST_F(MazeDisk, TheFilesChainHoldsMazePrgByteForByte) {
  const std::vector<const uint8_t*> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  const std::vector<Sector> file = Chain({entries[0][3], entries[0][4]});
  ASSERT_FALSE(file.empty());
  std::vector<uint8_t> bytes;
  for (const Sector& s : file) {
    const bool last = At(s)[0] == 0;
    ASSERT_TRUE(!last || At(s)[1] >= 1) << "the last sector's last byte";
    const size_t end = last ? size_t{At(s)[1]} + 1 : 256;
    bytes.insert(bytes.end(), At(s) + 2, At(s) + end);
  }
  EXPECT_TRUE(bytes == prg_) << bytes.size() << " bytes on the disk, " << prg_.size() << " in MAZE.PRG";
}

TEST_F(MazeDisk, TheBamMarksUsedJustTheBamTheDirectoryAndTheFile) {
  std::set<Sector> used{{18, 0}};
  for (const Sector& s : Chain({18, 1})) used.insert(s);
  int fileBlocks = 0;
  for (const uint8_t* e : Entries()) {
    for (const Sector& s : Chain({e[3], e[4]})) {
      used.insert(s);
      ++fileBlocks;
    }
  }
  const uint8_t* bam = At({18, 0});
  int blocksFree = 0;
  for (int t = 1; t <= 35; ++t) {
    const uint8_t* entry = bam + 4 * t;
    const std::bitset<24> bits(static_cast<unsigned long>(entry[1] | entry[2] << 8 | entry[3] << 16));
    EXPECT_EQ(entry[0], bits.count()) << "track " << t << ": the free count against the bitmap";
    for (int s = 0; s < 24; ++s) {
      const bool free = bits[static_cast<size_t>(s)];
      if (s >= SectorsOn(t)) {
        EXPECT_FALSE(free) << "track " << t << " has no sector " << s;
      } else {
        EXPECT_EQ(free, used.count({t, s}) == 0) << t << "/" << s << (free ? " is used but free" : " is free but used");
      }
    }
    if (t != 18) blocksFree += entry[0];
  }
  EXPECT_EQ(blocksFree, 664 - fileBlocks) << "the blocks free the directory shows";
}

}  // namespace
