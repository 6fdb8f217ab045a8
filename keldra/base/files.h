// Files as the assembler opens them: sources read in chunks, the program
// file written in place. Names are paths already found (see file_lookup.h).
#pragma once
#include <cstddef>
#include <cstdint>

namespace keldra {

/// An open file as the system knows it; kNoFile when none is open.
using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

/// Opens a regular file for reading in binary; kNoFile when it is missing, a
/// directory, or can't be opened.
FileHandle OpenFileForReading(const char* path);

/// What tells open files apart: one file gives the same identity under every
/// name it is opened by (another case, a link, "LIB/../X.LIB").
struct FileIdentity {
  uint64_t device = 0;
  uint64_t file = 0;
  bool known = false;  ///< false when the system could not say
};

/// True when both are known and are the same file.
inline bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.device == b.device && a.file == b.file;
}

/// The identity of an open file.
FileIdentity IdentifyFile(FileHandle file);

/// Up to `room` next bytes of the file into `into`; 0 at the end of the file
/// and after a read error.
size_t ReadFromFile(FileHandle file, uint8_t* into, size_t room);

/// Opens a file for writing in binary from its first byte, creating it when
/// it is missing; what it held stays until written over or cut off.
/// kNoFile when it can't be opened.
FileHandle OpenFileForWriting(const char* path);

/// The two standard files: output (possibly redirected) and the error
/// stream, which is the console.
FileHandle StandardOutputFile();
FileHandle StandardErrorFile();

/// Writes all n bytes; false when they could not all be written. Safe in a
/// signal handler.
/// Sets aside room for the first n bytes of a new file, where the system can
/// (a hint: whether it could shows only when the bytes are written). On
/// Linux a replacement written into room set aside is put in place by rename
/// without ext4 first pushing its bytes to the disk.
void ReserveFileSpace(FileHandle file, uint64_t n);

bool WriteToFile(FileHandle file, const uint8_t* bytes, size_t n);

/// Ends a regular file where the writing stands (whatever the file held
/// beyond goes); other files (a device, a pipe) have no end to cut.
bool CutFileHere(FileHandle file);

/// Closes the file; false when what was written could not be kept.
bool CloseFile(FileHandle file);

/// Puts the closed file `from` in place of `to` in one step, replacing `to`
/// when it exists; false when that fails, and then both are as they were.
bool RenameFileOver(const char* from, const char* to);

/// Removes the closed file at path; a file already gone is no fault.
void RemoveFile(const char* path);

}  // namespace keldra
