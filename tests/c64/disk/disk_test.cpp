// The 1541 image's geometry and chains of sectors, against images made by hand; bad images
// and random ones end in a message, never a crash or a hang.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "c64/disk/directory.h"
#include "c64/disk/image.h"
#include "tests/c64/disk/test_disk.h"

namespace disk_test {
namespace {

using c64::DiskPlace;

c64::DiskImage ImageOf(const TestDisk& d) {
  c64::DiskImageResult r = c64::MakeDiskImage(d.bytes);
  EXPECT_TRUE(r.ok) << r.error;
  return r.image;
}

DiskPlace At(int track, int sector) { return {static_cast<uint8_t>(track), static_cast<uint8_t>(sector)}; }

TEST(DiskGeometry, ZonesAddUpTo683SectorsIn174848Bytes) {
  const int zones[][3] = {{1, 17, 21}, {18, 24, 19}, {25, 30, 18}, {31, 35, 17}};
  int total = 0;
  for (const auto& z : zones) {
    for (int t = z[0]; t <= z[1]; ++t) {
      EXPECT_EQ(c64::SectorsOnTrack(t), z[2]) << "track " << t;
      total += c64::SectorsOnTrack(t);
    }
  }
  EXPECT_EQ(total, 683);
  EXPECT_EQ(c64::kDiskImageSize, 174'848u);
  EXPECT_EQ(c64::SectorsOnTrack(0), 0);
  EXPECT_EQ(c64::SectorsOnTrack(36), 0);
}

TEST(DiskGeometry, EverySectorSitsWhereTheZonesPutIt) {
  int index = 0;
  for (int t = 1; t <= 35; ++t) {
    for (int s = 0; s < c64::SectorsOnTrack(t); ++s, ++index) {
      ASSERT_TRUE(c64::OnDisk(At(t, s))) << t << "/" << s;
      ASSERT_EQ(c64::SectorIndex(At(t, s)), index) << t << "/" << s;
      ASSERT_EQ(static_cast<size_t>(index) * 256, TestDisk::Offset({t, s})) << t << "/" << s;
    }
  }
  EXPECT_EQ(c64::SectorIndex(c64::kBamPlace), 357);
}

TEST(DiskGeometry, PlacesOffTheDisk) {
  const Place off[] = {{0, 0}, {1, 21}, {17, 21}, {18, 19}, {24, 19}, {25, 18}, {30, 18}, {31, 17}, {35, 17},
                       {36, 0}, {255, 255}};
  for (const Place p : off) EXPECT_FALSE(c64::OnDisk(At(p.track, p.sector))) << p.track << "/" << p.sector;
}

TEST(DiskImage, TakesTheSectorsAloneOrWithErrorBytesAndNothingElse) {
  for (const size_t size : {size_t{174'848}, size_t{175'531}}) {
    const c64::DiskImageResult r = c64::MakeDiskImage(std::vector<uint8_t>(size, 0));
    EXPECT_TRUE(r.ok) << size;
    EXPECT_EQ(r.image.bytes.size(), 174'848u) << size;
  }
  const std::pair<size_t, const char*> refused[] = {
      {0, "not a 1541 disk image: 0 bytes (35 tracks are 174,848, or 175,531 with the error bytes)"},
      {174'847, "not a 1541 disk image: 174,847 bytes (35 tracks are 174,848, or 175,531 with the error bytes)"},
      {196'608, "not a 1541 disk image: 196,608 bytes (35 tracks are 174,848, or 175,531 with the error bytes)"},
  };
  for (const auto& [size, message] : refused) {
    const c64::DiskImageResult r = c64::MakeDiskImage(std::vector<uint8_t>(size, 0));
    EXPECT_FALSE(r.ok) << size;
    EXPECT_EQ(r.error, message);
  }
}

TEST(DiskChain, FollowsTheLinksAndKeepsTheLastSectorsBytes) {
  TestDisk d = BlankDisk();
  const std::vector<uint8_t> data = ProgramBytes(0x0801, 600);
  WriteFile(d, {{1, 0}, {1, 10}, {17, 20}}, data);
  const c64::DiskImage image = ImageOf(d);
  const c64::DiskChain chain = c64::FollowChain(image, At(1, 0), "the file");
  ASSERT_TRUE(chain.ok) << chain.error;
  ASSERT_EQ(chain.sectors.size(), 3u);
  EXPECT_EQ(c64::DescribePlace(chain.sectors[2]), "17/20");
  EXPECT_EQ(chain.lastByte, 600 - 2 * 254 + 1);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(c64::ReadChainBytes(image, chain, "the file", bytes, error)) << error;
  EXPECT_EQ(bytes, data);
}

// A file of three sectors at 1/0, 1/10, 1/20, broken in one way.
struct BrokenChain {
  const char* what;
  std::function<void(TestDisk&)> breakIt;
  const char* error;
};

const BrokenChain kBrokenChains[] = {
    {"a link to track 36", [](TestDisk& d) { d.Link({1, 10}, {36, 0}); },
     "the file: its sector 1/10 leads to 36/0, a sector the disk does not have"},
    {"a link past the track's last sector", [](TestDisk& d) { d.Link({1, 10}, {1, 21}); },
     "the file: its sector 1/10 leads to 1/21, a sector the disk does not have"},
    {"a link to the zone's longer track length", [](TestDisk& d) { d.Link({1, 10}, {31, 17}); },
     "the file: its sector 1/10 leads to 31/17, a sector the disk does not have"},
    {"a loop back to the first", [](TestDisk& d) { d.Link({1, 20}, {1, 0}); },
     "the file: its sector 1/20 leads to 1/0, which the chain has passed already (a loop)"},
    {"a sector linked to itself", [](TestDisk& d) { d.Link({1, 10}, {1, 10}); },
     "the file: its sector 1/10 leads to 1/10, which the chain has passed already (a loop)"},
    {"the last byte 0", [](TestDisk& d) { d.Link({1, 20}, {0, 0}); },
     "the file: its last sector 1/20 says its last byte is byte 0, which holds the link"},
};

TEST(DiskChain, ABrokenChainSaysWhereItBreaks) {
  for (const BrokenChain& c : kBrokenChains) {
    TestDisk d = BlankDisk();
    WriteFile(d, {{1, 0}, {1, 10}, {1, 20}}, ProgramBytes(0x0801, 700));
    c.breakIt(d);
    const c64::DiskImage image = ImageOf(d);
    const c64::DiskChain chain = c64::FollowChain(image, At(1, 0), "the file");
    std::string error = chain.error;
    std::vector<uint8_t> bytes;
    if (chain.ok) {
      EXPECT_FALSE(c64::ReadChainBytes(image, chain, "the file", bytes, error)) << c.what;
    }
    EXPECT_EQ(error, c.error) << c.what;
  }
}

TEST(DiskChain, AChainStartingOffTheDiskIsRefused) {
  const c64::DiskImage image = ImageOf(BlankDisk());
  const c64::DiskChain chain = c64::FollowChain(image, At(0, 0), "the file \"X\"");
  EXPECT_FALSE(chain.ok);
  EXPECT_EQ(chain.error, "the file \"X\" starts at 0/0, a sector the disk does not have");
}

TEST(DiskChain, AChainThroughEverySectorEnds) {
  TestDisk d = BlankDisk();
  std::vector<Place> all;
  for (int t = 1; t <= 35; ++t) {
    for (int s = 0; s < c64::SectorsOnTrack(t); ++s) all.push_back({t, s});
  }
  WriteFile(d, all, std::vector<uint8_t>(682 * 254 + 1, 0x55));
  const c64::DiskChain chain = c64::FollowChain(ImageOf(d), At(1, 0), "the file");
  EXPECT_TRUE(chain.ok) << chain.error;
  EXPECT_EQ(chain.sectors.size(), 683u);
}

// Random images and random damage to a good one: every reading ends, either with the files or
// with a message (run under the sanitizers by make test).
void ReadAnyway(const std::vector<uint8_t>& bytes) {
  const c64::DiskImageResult image = c64::MakeDiskImage(bytes);
  if (!image.ok) {
    ASSERT_FALSE(image.error.empty());
    return;
  }
  const c64::DiskDirectory directory = c64::ReadDirectory(image.image);
  ASSERT_EQ(directory.ok, directory.error.empty()) << directory.error;
  (void)c64::ListDirectory(directory);
  for (const c64::DiskEntry& e : directory.entries) {
    const c64::DiskFile file = c64::ReadDiskFile(image.image, e);
    ASSERT_EQ(file.ok, file.error.empty()) << file.error;
    ASSERT_LE(file.bytes.size(), 683u * 254);
  }
  const c64::DiskFile program = c64::ReadFirstProgram(image.image);
  ASSERT_EQ(program.ok, program.error.empty()) << program.error;
}

TEST(DiskFuzz, RandomImagesEndInFilesOrAMessage) {
  std::mt19937 random(1541);
  std::vector<uint8_t> bytes(174'848);
  for (int round = 0; round < 200; ++round) {
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    // Links mostly on the disk, some ending the chain, a few anywhere: chains run long before
    // they end, loop or break.
    for (size_t at = 0; at < bytes.size(); at += 256) {
      const auto kind = random() % 20;
      if (kind < 18) bytes[at] = static_cast<uint8_t>(1 + random() % 35);
      if (kind < 18) bytes[at + 1] = static_cast<uint8_t>(random() % 17);
      if (kind == 18) bytes[at] = 0;
    }
    ASSERT_NO_FATAL_FAILURE(ReadAnyway(bytes)) << "round " << round;
  }
  for (int round = 0; round < 50; ++round) {
    ASSERT_NO_FATAL_FAILURE(ReadAnyway(std::vector<uint8_t>(random() % 200'000, 0x12))) << "size round " << round;
  }
}

TEST(DiskFuzz, DamagedDirectoriesAndChainsEndInFilesOrAMessage) {
  TestDisk good = BlankDisk();
  std::vector<Place> used{{18, 1}, {18, 4}};
  good.Link({18, 1}, {18, 4});
  good.Link({18, 4}, {0, 0xFF});
  for (int i = 0; i < 12; ++i) {
    const Place first{1 + i, 0};
    const Place second{1 + i, 10};
    WriteFile(good, {first, second}, ProgramBytes(static_cast<uint16_t>(0x0801 + i), 300));
    AddEntry(good, i < 8 ? Place{18, 1} : Place{18, 4}, i % 8, i % 3 == 0 ? kSeq : kPrg,
             "FILE" + std::to_string(i), first, 2);
    good.Link({18, 1}, {18, 4});
  }
  // The bytes worth damaging: the links of every sector used, and the directory's entries.
  std::vector<size_t> targets;
  for (int t = 1; t <= 18; ++t) {
    for (int s = 0; s < c64::SectorsOnTrack(t); ++s) {
      targets.push_back(TestDisk::Offset({t, s}));
      targets.push_back(TestDisk::Offset({t, s}) + 1);
    }
  }
  for (const Place p : used) {
    for (size_t i = 0; i < 256; ++i) targets.push_back(TestDisk::Offset(p) + i);
  }
  std::mt19937 random(64);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = good.bytes;
    const int hits = 1 + static_cast<int>(random() % 6);
    for (int h = 0; h < hits; ++h) bytes[targets[random() % targets.size()]] = static_cast<uint8_t>(random());
    ASSERT_NO_FATAL_FAILURE(ReadAnyway(bytes)) << "round " << round;
  }
}

}  // namespace
}  // namespace disk_test
