// A 1541 disk image: the zones of its tracks, its sectors, the chains that link them.
//
// The 1541 writes more sectors on the longer outer tracks: four zones of 21, 19, 18 and 17
// sectors a track. An image holds the sectors in order, track 1 sector 0 first, so a sector's
// offset is the sum of the tracks before it. Every link in a chain comes from the image itself,
// so each is checked against the disk's geometry, and a sector already seen ends the chain as
// a loop: a hostile image costs at most one pass over the disk's 683 sectors.
#include "c64/disk/image.h"

#include <utility>

namespace c64 {
namespace {

// The first track of each zone and its sectors a track, outermost first.
struct Zone {
  int firstTrack;
  int sectors;
};
constexpr Zone kZones[] = {{1, 21}, {18, 19}, {25, 18}, {31, 17}};

int SectorsBefore(int track) {
  int sectors = 0;
  for (int t = 1; t < track; ++t) sectors += SectorsOnTrack(t);
  return sectors;
}

std::string Thousands(size_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

}  // namespace

int SectorsOnTrack(int track) {
  if (track < 1 || track > kDiskTracks) return 0;
  int sectors = 0;
  for (const Zone& zone : kZones) {
    if (track >= zone.firstTrack) sectors = zone.sectors;
  }
  return sectors;
}

bool OnDisk(DiskPlace place) { return place.sector < SectorsOnTrack(place.track); }

int SectorIndex(DiskPlace place) {
  return SectorsBefore(place.track) + place.sector;
}

std::string DescribePlace(DiskPlace place) {
  return std::to_string(place.track) + "/" + std::to_string(place.sector);
}

DiskImageResult MakeDiskImage(std::vector<uint8_t> bytes) {
  DiskImageResult result;
  if (bytes.size() != kDiskImageSize && bytes.size() != kDiskImageWithErrorsSize) {
    result.error = "not a 1541 disk image: " + Thousands(bytes.size()) + " bytes (35 tracks are " +
                   Thousands(kDiskImageSize) + ", or " + Thousands(kDiskImageWithErrorsSize) +
                   " with the error bytes)";
    return result;
  }
  bytes.resize(kDiskImageSize);
  result.ok = true;
  result.image.bytes = std::move(bytes);
  return result;
}

const uint8_t* SectorBytes(const DiskImage& image, DiskPlace place) {
  return image.bytes.data() + static_cast<size_t>(SectorIndex(place)) * kSectorSize;
}

DiskChain FollowChain(const DiskImage& image, DiskPlace first, const std::string& what) {
  DiskChain chain;
  if (!OnDisk(first)) {
    chain.error = what + " starts at " + DescribePlace(first) + ", a sector the disk does not have";
    return chain;
  }
  std::vector<bool> seen(kDiskSectors, false);
  DiskPlace place = first;
  for (;;) {
    seen[static_cast<size_t>(SectorIndex(place))] = true;
    chain.sectors.push_back(place);
    const uint8_t* sector = SectorBytes(image, place);
    const DiskPlace next{sector[0], sector[1]};
    if (next.track == 0) break;
    const std::string from = what + ": its sector " + DescribePlace(place) + " leads to " + DescribePlace(next);
    if (!OnDisk(next)) {
      chain.error = from + ", a sector the disk does not have";
      return chain;
    }
    if (seen[static_cast<size_t>(SectorIndex(next))]) {
      chain.error = from + ", which the chain has passed already (a loop)";
      return chain;
    }
    place = next;
  }
  chain.lastByte = SectorBytes(image, chain.sectors.back())[1];
  chain.ok = true;
  return chain;
}

bool ReadChainBytes(const DiskImage& image, const DiskChain& chain, const std::string& what,
                    std::vector<uint8_t>& bytes, std::string& error) {
  if (chain.lastByte == 0) {
    error = what + ": its last sector " + DescribePlace(chain.sectors.back()) +
            " says its last byte is byte 0, which holds the link";
    return false;
  }
  bytes.clear();
  for (size_t i = 0; i < chain.sectors.size(); ++i) {
    const uint8_t* sector = SectorBytes(image, chain.sectors[i]);
    const size_t end = i + 1 < chain.sectors.size() ? kSectorSize : size_t{chain.lastByte} + 1;
    bytes.insert(bytes.end(), sector + 2, sector + end);
  }
  return true;
}

}  // namespace c64
