// A 1541 disk's directory: the BAM's name and free blocks, the file entries, and the program
// that LOAD"*",8,1 loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "c64/disk/image.h"

namespace c64 {

/// The kinds of file in the low bits of an entry's type byte.
enum class DiskFileKind : uint8_t { kDel = 0, kSeq = 1, kPrg = 2, kUsr = 3, kRel = 4 };

constexpr uint8_t kEntryClosed = 0x80;  ///< type bit 7: the file was closed (else a "splat" file)
constexpr uint8_t kEntryLocked = 0x40;  ///< type bit 6: the file may not be scratched
constexpr uint8_t kEntryKind = 0x07;    ///< type bits 0-2: the DiskFileKind
constexpr uint8_t kNamePadding = 0xA0;  ///< the shifted space that pads names to 16 bytes

/// One file of the directory.
struct DiskEntry {
  uint8_t type = 0;      ///< the entry's type byte: kind, closed, locked
  std::string name;      ///< PETSCII, up to the first padding byte
  DiskPlace first;       ///< the file's first sector
  uint16_t blocks = 0;   ///< the block count the entry shows (the DOS's, not checked)
};

/// What LOAD"$",8 shows of a disk.
struct DiskDirectory {
  bool ok = false;
  std::string name;               ///< the disk name's 16 bytes, PETSCII, padding included
  std::string id;                 ///< the five bytes after it: the ID, a padding byte, the DOS type
  int blocksFree = 0;             ///< the BAM's free counts of every track but the directory's
  std::vector<DiskEntry> entries; ///< the files in the directory's order (empty slots left out)
  std::string error;              ///< a broken directory chain, when !ok
};

/// Reads the BAM at 18/0 and the directory chain from 18/1.
DiskDirectory ReadDirectory(const DiskImage& image);

/// The directory as LIST shows it after LOAD"$",8: the header line, a line a file
/// (`81   "MAZE"             PRG`), and the blocks free, each ending in a line feed.
/// PETSCII $20-$5F is shown as its ASCII look-alike, padding bytes as blanks, other codes in
/// the braces of a key script ("{193}").
std::string ListDirectory(const DiskDirectory& directory);

/// `the file "MAZE"`, as messages name a file of the disk by its PETSCII name.
std::string DescribeDiskFile(const std::string& name);

/// A file's bytes read from the disk, or why they could not be.
struct DiskFile {
  bool ok = false;
  std::string name;            ///< the entry's name, PETSCII
  std::vector<uint8_t> bytes;  ///< the file as LOAD reads it: a program's load address first
  std::string error;           ///< a broken chain or no program, when !ok
};

/// The bytes of the file of `entry`, following its chain of sectors.
DiskFile ReadDiskFile(const DiskImage& image, const DiskEntry& entry);

/// The file LOAD"*",8,1 loads: the first closed program (PRG) file of the directory.
DiskFile ReadFirstProgram(const DiskImage& image);

}  // namespace c64
