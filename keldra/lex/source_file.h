// One open source file, read in chunks as DOS text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "keldra/base/asm_string.h"
#include "keldra/base/files.h"

namespace keldra {

/// Bytes read from a file at a time. Placement reads only the LAYOUT section
/// again, which the first chunk of a source nearly always holds.
inline constexpr size_t kSourceChunk = 1 << 15;

/// The byte stored after a chunk's text: neither blank nor part of a word or
/// punctuation, so a sweep over blanks or a word stops there without a test
/// of the index (a NUL in the text stops it too; the index tells them apart).
inline constexpr uint8_t kChunkEnd = 0;

/// Bytes a chunk is allocated beyond kSourceChunk, zeroed: the end byte and
/// room for the tokenizer to copy a word with one fixed-size read
/// (NameString::AssignPadded).
inline constexpr size_t kChunkPadding = 64;

/// One open file, read as DOS text: a carriage return before a line feed is
/// dropped and a Ctrl-Z byte ends the file. Its text arrives a chunk at a
/// time; the file stays open until the text is exhausted.
struct SourceFile {
  FileHandle handle = kNoFile;       ///< open until the text has ended
  std::unique_ptr<uint8_t[]> chunk;  ///< the current piece of the text, DOS rules applied, then kChunkEnd
  size_t size = 0;                   ///< bytes of text in chunk
  size_t next = 0;                   ///< index in chunk of the next byte to take
  bool carriedReturn = false;        ///< the last read ended in a CR: the next read decides on it
  bool ended = false;                ///< nothing follows chunk: end of file, Ctrl-Z or a read error
  int16_t pushedBack = -1;           ///< a byte put back in front of `next`
  FileIdentity identity;             ///< which file it is, whatever its name
  AsmString name;                    ///< the name as opened: as found on disk
  const char* tokenName = "";        ///< the same name, kept for the run's tokens
  int32_t line = 1;                  ///< raised at every line feed taken
  SourceFile* parent = nullptr;      ///< the file that was current at the push

  SourceFile() = default;
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  ~SourceFile();
};

/// Opens the file of that name (a path found as FindInputFile finds it) for
/// reading; false when it is missing, a directory or can't be opened.
bool OpenSourceFile(SourceFile& file, const char* name);

/// With the chunk used up: reads the next one. False when the text has ended.
bool RefillSourceFile(SourceFile& file);

/// True when the file has a byte left (reading the next chunk if need be).
inline bool HasByte(SourceFile& file) {
  return file.pushedBack >= 0 || file.next < file.size || RefillSourceFile(file);
}

/// The next byte of the file without taking it; -1 when it has none.
inline int LookAtByte(SourceFile& file) {
  if (file.pushedBack >= 0) return file.pushedBack;
  return HasByte(file) ? file.chunk[file.next] : -1;
}

/// Takes the next byte (the file must have one), counting a line feed.
inline int TakeByte(SourceFile& file) {
  int byte;
  if (file.pushedBack >= 0) {
    byte = file.pushedBack;
    file.pushedBack = -1;
  } else {
    byte = file.chunk[file.next++];
  }
  if (byte == '\n') ++file.line;
  return byte;
}

}  // namespace keldra
