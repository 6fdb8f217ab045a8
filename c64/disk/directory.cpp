// A 1541 disk's directory: the BAM's header and free counts, the entries of the directory's
// chain, and the first program file, which LOAD"*",8,1 loads.
//
// The BAM (18/0) keeps, after its link and the DOS version, four bytes a track: the count of
// free sectors and a bit a sector, 1 for free; then the disk name at $90, padded with $A0 to 16
// bytes, and the ID and DOS type at $A2-$A6. The directory is a chain from 18/1 of sectors of
// eight 32-byte entries: type, first track and sector, the name at 5-20 padded with $A0, the
// block count at 30-31; a type of 0 marks a free slot.
#include "c64/disk/directory.h"

#include <iterator>

namespace c64 {
namespace {

constexpr size_t kBamCounts = 0x04;       // four bytes a track from here, track 1 first
constexpr size_t kBamDiskName = 0x90;
constexpr size_t kBamDiskId = 0xA2;
constexpr size_t kNameBytes = 16;
constexpr size_t kIdBytes = 5;
constexpr size_t kEntrySize = 32;
constexpr size_t kEntriesPerSector = kSectorSize / kEntrySize;
constexpr size_t kBlocksColumn = 5;         // where LIST shows the name's opening quote

const char* const kKindNames[] = {"DEL", "SEQ", "PRG", "USR", "REL"};

DiskEntry ReadEntry(const uint8_t* entry) {
  DiskEntry e;
  e.type = entry[2];
  e.first = {entry[3], entry[4]};
  for (size_t i = 0; i < kNameBytes && entry[5 + i] != kNamePadding; ++i) e.name += static_cast<char>(entry[5 + i]);
  e.blocks = static_cast<uint16_t>(entry[30] | entry[31] << 8);
  return e;
}

int BlocksFree(const uint8_t* bam) {
  int free = 0;
  for (int track = 1; track <= kDiskTracks; ++track) {
    if (track != kBamPlace.track) free += bam[kBamCounts + 4 * static_cast<size_t>(track - 1)];
  }
  return free;
}

// PETSCII as the listing shows it; `padding` is what a $A0 becomes.
std::string Shown(const std::string& petscii, const char* padding) {
  std::string text;
  for (const char ch : petscii) {
    const auto c = static_cast<uint8_t>(ch);
    if (c >= 0x20 && c <= 0x5F) {
      text += static_cast<char>(c);
    } else {
      text += c == kNamePadding ? std::string(padding) : "{" + std::to_string(c) + "}";
    }
  }
  return text;
}

std::string EntryLine(const DiskEntry& e) {
  std::string line = std::to_string(e.blocks);
  line += std::string(line.size() + 1 < kBlocksColumn ? kBlocksColumn - line.size() : 1, ' ');
  line += "\"" + Shown(e.name, "{160}") + "\"" + std::string(kNameBytes - e.name.size(), ' ');
  line += (e.type & kEntryClosed) ? ' ' : '*';
  const size_t kind = e.type & kEntryKind;
  line += kind < std::size(kKindNames) ? kKindNames[kind] : "???";
  if (e.type & kEntryLocked) line += '<';
  return line;
}

bool IsProgram(const DiskEntry& e) {
  return (e.type & kEntryClosed) && (e.type & kEntryKind) == static_cast<uint8_t>(DiskFileKind::kPrg);
}

}  // namespace

DiskDirectory ReadDirectory(const DiskImage& image) {
  DiskDirectory directory;
  const uint8_t* bam = SectorBytes(image, kBamPlace);
  directory.name.assign(reinterpret_cast<const char*>(bam + kBamDiskName), kNameBytes);
  directory.id.assign(reinterpret_cast<const char*>(bam + kBamDiskId), kIdBytes);
  directory.blocksFree = BlocksFree(bam);
  const DiskChain chain = FollowChain(image, kDirectoryPlace, "the directory");
  if (!chain.ok) {
    directory.error = chain.error;
    return directory;
  }
  for (const DiskPlace place : chain.sectors) {
    const uint8_t* sector = SectorBytes(image, place);
    for (size_t i = 0; i < kEntriesPerSector; ++i) {
      const uint8_t* entry = sector + i * kEntrySize;
      if (entry[2] != 0) directory.entries.push_back(ReadEntry(entry));
    }
  }
  directory.ok = true;
  return directory;
}

std::string ListDirectory(const DiskDirectory& directory) {
  std::string text = "0 \"" + Shown(directory.name, " ") + "\" " + Shown(directory.id, " ") + "\n";
  for (const DiskEntry& e : directory.entries) text += EntryLine(e) + "\n";
  return text + std::to_string(directory.blocksFree) + " BLOCKS FREE.\n";
}

std::string DescribeDiskFile(const std::string& name) { return "the file \"" + Shown(name, "{160}") + "\""; }

DiskFile ReadDiskFile(const DiskImage& image, const DiskEntry& entry) {
  DiskFile file;
  file.name = entry.name;
  const std::string what = DescribeDiskFile(entry.name);
  const DiskChain chain = FollowChain(image, entry.first, what);
  if (!chain.ok) {
    file.error = chain.error;
    return file;
  }
  file.ok = ReadChainBytes(image, chain, what, file.bytes, file.error);
  return file;
}

DiskFile ReadFirstProgram(const DiskImage& image) {
  const DiskDirectory directory = ReadDirectory(image);
  DiskFile file;
  if (!directory.ok) {
    file.error = directory.error;
    return file;
  }
  for (const DiskEntry& e : directory.entries) {
    if (IsProgram(e)) return ReadDiskFile(image, e);
  }
  file.error = directory.entries.empty()
                   ? "no program file on the disk: its directory is empty"
                   : "no program file on the disk: none of its " + std::to_string(directory.entries.size()) +
                         " files is a closed PRG";
  return file;
}

}  // namespace c64
