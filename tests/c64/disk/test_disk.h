// Disk images made by hand for the tests: a blank 1541 disk, directory entries, files on chosen
// sectors. The sector offsets are worked out here from the zones, apart from c64/disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace disk_test {

/// A place on the disk, as the tests write it.
struct Place {
  int track;
  int sector;
};

inline constexpr size_t kImageBytes = 174'848;
inline constexpr uint8_t kPrg = 0x82;  // closed PRG
inline constexpr uint8_t kSeq = 0x81;  // closed SEQ

/// A 1541 image under construction.
struct TestDisk {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kImageBytes, 0);

  static size_t Offset(Place p) {
    size_t before = 0;
    for (int t = 1; t < p.track; ++t) before += t <= 17 ? 21 : t <= 24 ? 19 : t <= 30 ? 18 : 17;
    return (before + static_cast<size_t>(p.sector)) * 256;
  }
  uint8_t* Sector(Place p) { return bytes.data() + Offset(p); }
  void Link(Place from, Place to) {
    Sector(from)[0] = static_cast<uint8_t>(to.track);
    Sector(from)[1] = static_cast<uint8_t>(to.sector);
  }
};

/// A blank disk named `name`: the BAM at 18/0 with every sector free but its own and 18/1,
/// an empty directory at 18/1.
inline TestDisk BlankDisk(const std::string& name = "TEST DISK") {
  TestDisk d;
  uint8_t* bam = d.Sector({18, 0});
  bam[0] = 18;
  bam[1] = 1;
  bam[2] = 0x41;
  for (int t = 1; t <= 35; ++t) {
    const int sectors = t <= 17 ? 21 : t <= 24 ? 19 : t <= 30 ? 18 : 17;
    uint8_t* entry = bam + 4 * t;
    const uint32_t bits = ((1u << sectors) - 1) & (t == 18 ? ~3u : ~0u);
    entry[0] = static_cast<uint8_t>(sectors - (t == 18 ? 2 : 0));
    entry[1] = static_cast<uint8_t>(bits);
    entry[2] = static_cast<uint8_t>(bits >> 8);
    entry[3] = static_cast<uint8_t>(bits >> 16);
  }
  for (size_t i = 0; i < 27; ++i) bam[0x90 + i] = 0xA0;
  for (size_t i = 0; i < name.size() && i < 16; ++i) bam[0x90 + i] = static_cast<uint8_t>(name[i]);
  bam[0xA2] = '0';
  bam[0xA3] = '1';
  bam[0xA5] = '2';
  bam[0xA6] = 'A';
  d.Link({18, 1}, {0, 0xFF});
  return d;
}

/// Fills the directory slot `slot` (eight a sector, in the sector given) with an entry.
inline void AddEntry(TestDisk& d, Place directorySector, int slot, uint8_t type, const std::string& name,
                     Place first, int blocks) {
  uint8_t* e = d.Sector(directorySector) + 32 * slot;
  e[2] = type;
  e[3] = static_cast<uint8_t>(first.track);
  e[4] = static_cast<uint8_t>(first.sector);
  for (size_t i = 0; i < 16; ++i) e[5 + i] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0xA0;
  e[30] = static_cast<uint8_t>(blocks);
  e[31] = static_cast<uint8_t>(blocks >> 8);
}

/// Writes `data` over the sectors given, 254 bytes a sector, linked in that order: as many
/// sectors as the data needs (at least one).
inline void WriteFile(TestDisk& d, const std::vector<Place>& sectors, const std::vector<uint8_t>& data) {
  size_t at = 0;
  for (size_t i = 0; i < sectors.size(); ++i) {
    uint8_t* s = d.Sector(sectors[i]);
    const size_t n = i + 1 < sectors.size() ? 254 : data.size() - at;
    for (size_t k = 0; k < n; ++k) s[2 + k] = data[at + k];
    at += n;
    if (i + 1 < sectors.size()) {
      d.Link(sectors[i], sectors[i + 1]);
    } else {
      s[0] = 0;
      s[1] = static_cast<uint8_t>(n + 1);
    }
  }
}

/// Marks the sectors used in the BAM: their bits cleared, their tracks' free counts lowered.
inline void MarkUsed(TestDisk& d, const std::vector<Place>& sectors) {
  uint8_t* bam = d.Sector({18, 0});
  for (const Place p : sectors) {
    uint8_t* entry = bam + 4 * p.track;
    const auto bit = static_cast<uint8_t>(1u << (p.sector % 8));
    if (entry[1 + p.sector / 8] & bit) --entry[0];
    entry[1 + p.sector / 8] = static_cast<uint8_t>(entry[1 + p.sector / 8] & ~bit);
  }
}

/// `size` bytes of a program loaded at `load`: the address, then a counting pattern.
inline std::vector<uint8_t> ProgramBytes(uint16_t load, size_t size) {
  std::vector<uint8_t> data{static_cast<uint8_t>(load), static_cast<uint8_t>(load >> 8)};
  for (size_t i = 2; i < size; ++i) data.push_back(static_cast<uint8_t>(i * 7 + i / 254));
  return data;
}

}  // namespace disk_test
