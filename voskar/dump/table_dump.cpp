// Writes the three face tables of each fixed view as KELDRA DATA source text.
#include "voskar/dump/table_dump.h"

#include <charconv>
#include <cstdarg>

#include "platform/files/whole_file.h"
#include "voskar/files/dos_names.h"
#include "voskar/maze/console_hooks.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"

namespace voskar {

const std::array<DumpGroup, 4> kDumpGroups = {{
    {1, 1, 3, 6},    // labels 0..3
    {1, 2, 18, 23},  // labels 4..9
    {1, 2, 0, 6},    // labels 10..16
    {2, 2, 3, 15},   // labels 17..29
}};

namespace {

// Views cut by an overflow since the dump began, for its result.
int gOverflows = 0;
// The user asked to end the program during an overflow's tone.
bool gEndAsked = false;

// The file is written without checks; a file that could not be opened is null.
[[gnu::format(printf, 2, 3)]] void Emit(std::FILE* out, const char* format, ...) {
  if (out == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
}

// One table row, "   " + a + gap + b, the two values in decimal; the rows are most of the
// file, so they are put together here rather than through the format routine.
void EmitRow(std::FILE* out, int a, const char* gap, int b) {
  if (out == nullptr) return;
  char row[32] = "   ";
  char* end = std::to_chars(row + 3, row + 12, a).ptr;
  for (; *gap != '\0'; ++gap) *end++ = *gap;
  end = std::to_chars(end, row + 30, b).ptr;
  *end++ = '\n';
  std::fwrite(row, 1, static_cast<size_t>(end - row), out);
}

bool Written(const TC64Poly& p) { return p.A != kWeeded; }

void EmitHeader(std::FILE* out, int16_t lbl, char table, const char* columns) {
  Emit(out, "\nView%d%c:\n", lbl, table);
  Emit(out, "; (SX,SY,R) = (%d,%d,%d)\n", FSmlX, FSmlY, FRot);
  Emit(out, "%s\n", columns);
}

int EmitTableA(std::FILE* out, int16_t lbl) {
  EmitHeader(out, lbl, 'A', ";-MapX MapY-------------------;");
  int count = 0;
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    if (!Written(p)) continue;
    EmitRow(out, p.MapX & 255, "  ", p.MapY & 255);
    ++count;
  }
  return count;
}

void EmitTablesBC(std::FILE* out, int16_t lbl) {
  EmitHeader(out, lbl, 'B', ";-   W ULX ----------------;");
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    if (Written(p)) EmitRow(out, p.W & 127, " ", p.X & 255);
  }
  EmitHeader(out, lbl, 'C', ";-   C*  A*  (*=MapSide) (*=Dir)------;");
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    if (!Written(p)) continue;
    EmitRow(out, ((p.C & 127) << 1) | (p.Dir & 1), " ", ((p.A & 63) << 2) | (p.MapSide & 3));
  }
}

}  // namespace

int EmitViewTables(std::FILE* out, int16_t lbl) {
  const int count = EmitTableA(out, lbl);
  if (count > kMaxTablePolygons) return count;
  Emit(out, "   $80 ; END\n");
  EmitTablesBC(out, lbl);
  return count;
}

uint16_t WriteViewTables(std::FILE* out, int16_t lbl) {
  const int count = EmitViewTables(out, lbl);
  if (count > kMaxTablePolygons) {
    ConsolePrintf("Overflow! (%d bytes)", count * 6);
    ++gOverflows;
    if (!console.Tone(440, 1000)) gEndAsked = true;
    return 0;
  }
  ConsolePrintf(" (%d bytes)", count * 6);
  return static_cast<uint16_t>(count * 6);
}

uint16_t WriteView(std::FILE* out, int16_t lbl) {
  ConsolePrintf("\nWriting view %d... ", lbl);
  CreateFaceBuf();
  return WriteViewTables(out, lbl);
}

namespace {

// The table being written and what became of it.
struct Table {
  platform::WholeFile file;
  bool finished = false;
  bool written = false;
  std::string error;

  // Ends the writing (at once when it has already failed) and says so when it failed.
  void Finish() {
    if (finished) return;
    finished = true;
    written = platform::FinishWholeFile(file, error);
    if (!written) console.Note(NotWrittenNote(error).c_str());
  }
  // A table that could not be made, or whose writing failed (the buffer's bytes did not all
  // go out), is ended as soon as that is known; the views are still computed and reported.
  void FinishIfFailed() {
    if (!finished && (file.out == nullptr || std::ferror(file.out))) Finish();
  }
};

}  // namespace

std::string NotWrittenNote(const std::string& error) { return "table.dat NOT written: " + error; }

DumpResult DumpAll() {
  console.ClearViewport();
  // An older TABLE.DAT, in whatever case, is the file replaced.
  Table table;
  table.file = platform::BeginWholeFile(FindFileNoCase("table.dat"), platform::FileKind::kText);
  table.FinishIfFailed();
  DumpResult result;
  gOverflows = 0;
  gEndAsked = false;
  int16_t label = 0;
  uint32_t total = 0;
  for (const DumpGroup& group : kDumpGroups) {
    FSmlX = group.FSmlX;
    FSmlY = group.FSmlY;
    for (FRot = group.firstRot; FRot <= group.lastRot; ++FRot) {
      total += WriteView(table.finished ? nullptr : table.file.out, label);
      ++label;
      table.FinishIfFailed();
      if (gEndAsked) break;
    }
    if (gEndAsked) break;
  }
  result.views = label;
  result.overflows = gOverflows;
  result.total = static_cast<uint16_t>(total & 0xFFFF);
  if (gEndAsked) {
    // The run is ending: the table is not complete, so the old one stays.
    if (!table.finished) platform::AbandonWholeFile(table.file);
    result.ended = true;
    return result;
  }
  table.Finish();
  result.written = table.written;
  result.error = table.error;
  ConsolePrintf("\nTotal table size = %x\n\nPress a key...\n\n", unsigned{result.total});
  console.WaitKey();
  console.ClearViewport();
  return result;
}

}  // namespace voskar
