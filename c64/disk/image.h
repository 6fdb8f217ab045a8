// A 1541 disk image (.d64): its 35 tracks of sectors, and the chains of sectors files are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace c64 {

constexpr int kDiskTracks = 35;                 ///< tracks 1-35 of a 1541 disk
constexpr int kDiskSectors = 683;               ///< sectors on those tracks
constexpr size_t kSectorSize = 256;             ///< bytes in a sector
constexpr size_t kDiskImageSize = kDiskSectors * kSectorSize;  ///< 174,848: the sectors alone
/// The same image with one error byte a sector after the sectors, as some tools write it.
constexpr size_t kDiskImageWithErrorsSize = kDiskImageSize + kDiskSectors;

/// The place of a sector: track from 1, sector from 0.
struct DiskPlace {
  uint8_t track = 0;
  uint8_t sector = 0;
};

/// The directory's track, where the BAM (sector 0) and the directory (from sector 1) live.
constexpr DiskPlace kBamPlace{18, 0};
constexpr DiskPlace kDirectoryPlace{18, 1};

/// The sectors on `track`: 21 on tracks 1-17, 19 on 18-24, 18 on 25-30, 17 on 31-35; 0 for a
/// track a 35-track disk does not have.
int SectorsOnTrack(int track);

/// Whether the disk has that sector.
bool OnDisk(DiskPlace place);

/// The sector's number in the image, 0 for track 1 sector 0 up to 682; `place` is OnDisk.
int SectorIndex(DiskPlace place);

/// "18/1", as messages write a place.
std::string DescribePlace(DiskPlace place);

/// The sectors of a disk image, checked for size (the error bytes, when there, left out).
struct DiskImage {
  std::vector<uint8_t> bytes;  ///< kDiskImageSize bytes, sector by sector from track 1
};

/// The outcome of taking a file's bytes as a disk image.
struct DiskImageResult {
  bool ok = false;
  DiskImage image;
  std::string error;  ///< why the bytes are not a disk image, when !ok
};

/// Takes the bytes of a .d64 file: 174,848 bytes, or 175,531 with the error bytes.
DiskImageResult MakeDiskImage(std::vector<uint8_t> bytes);

/// The 256 bytes of the sector at `place`, which is OnDisk.
const uint8_t* SectorBytes(const DiskImage& image, DiskPlace place);

/// A chain of sectors followed from its first: every sector's first two bytes are the track
/// and sector of the next, and a track of 0 ends the chain with the second byte the number
/// of the last byte used there.
struct DiskChain {
  bool ok = false;
  std::vector<DiskPlace> sectors;  ///< in the chain's order
  uint8_t lastByte = 0;            ///< the second byte of the last sector
  std::string error;               ///< a link off the disk, or a loop, when !ok
};

/// Follows the chain that starts at `first`; `what` names it in the messages ("the
/// directory", "the file \"MAZE\""). Ends on every image: a chain is at most every sector once.
DiskChain FollowChain(const DiskImage& image, DiskPlace first, const std::string& what);

/// The bytes a file's chain holds: 254 of every sector but the last, and of the last those
/// from byte 2 up to its last byte used; false, with the reason, when that last byte is 0.
bool ReadChainBytes(const DiskImage& image, const DiskChain& chain, const std::string& what,
                    std::vector<uint8_t>& bytes, std::string& error);

}  // namespace c64
