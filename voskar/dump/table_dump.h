// The face-table dump: the 30 fixed views as KELDRA DATA text in "table.dat".
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace voskar {

/// A run of dumped views: one standing sub-square, headings firstRot..lastRot.
struct DumpGroup {
  int16_t FSmlX, FSmlY, firstRot, lastRot;
};

/// The most polygons a view's tables hold: the game walks them with an 8-bit index, two bytes
/// a polygon, and 127 would leave no room for the end mark.
inline constexpr int kMaxTablePolygons = 126;

/// The fixed list of views, in label order: 30 views in four runs.
extern const std::array<DumpGroup, 4> kDumpGroups;

/// What a dump did.
struct DumpResult {
  bool written = false;   ///< table.dat was replaced by the complete new table
  bool ended = false;     ///< the user asked to end the program during a tone: the dump
                          ///< stopped there, without its total, and table.dat is as it was
  std::string error;      ///< why not, when not written and not ended
  int views = 0;          ///< views dumped
  int overflows = 0;      ///< views cut short by an overflow
  uint16_t total = 0;     ///< the total the report prints (bytes, low 16 bits)
};

/// Writes "table.dat" in the current directory for every view of kDumpGroups.
/// The heading loop runs on FRot itself, so afterwards FSmlX = 2, FSmlY = 2,
/// FRot = 16 and the buffers hold the last view. The file is replaced only when the new
/// one has been written completely; otherwise the old one stays and the result says why,
/// and so does the console's note as soon as the failure is known (at the start for a file
/// that cannot be made, before the report waits for its key at the latest). A tone during
/// which the user asks to end the program ends the dump there (result.ended).
DumpResult DumpAll();

/// The note on a table that could not be written: "table.dat NOT written: " and the reason.
std::string NotWrittenNote(const std::string& error);

/// Builds the view for the current settings and writes its three tables with
/// label number lbl; returns the bytes in its tables, or 0 on overflow.
/// A null out writes nothing but reports as usual.
uint16_t WriteView(std::FILE* out, int16_t lbl);

/// Writes the tables of the polygons now in PolyBuf (the second half of
/// WriteView); returns the bytes in its tables, or 0 on overflow.
uint16_t WriteViewTables(std::FILE* out, int16_t lbl);

/// Writes those tables without a report and returns the number of polygons; more than
/// kMaxTablePolygons is an overflow, and only table A was written, without its end mark.
int EmitViewTables(std::FILE* out, int16_t lbl);

}  // namespace voskar
