// The table text of one view, the overflow limit, and the whole dump.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/voskar/maze/maze_fixture.h"
#include "voskar/dump/table_dump.h"
#include "voskar/maze/console_hooks.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"

using namespace voskar;
using voskar_test::ModelTest;
using voskar_test::Recorded;

namespace {

// Runs write(file) on a scratch file and returns what it wrote.
template <typename Write>
std::string Captured(Write write) {
  std::FILE* file = std::tmpfile();
  write(file);
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// A polygon with every byte distinct: MapX -1, MapY 3, W 5, X -2, C 10, Dir 1, A 12, MapSide 3.
TC64Poly ExamplePoly() {
  TC64Poly p;
  p.A = 12;
  p.B = 2;
  p.C = 10;
  p.W = 5;
  p.X = -2;
  p.Dir = 1;
  p.MapX = -1;
  p.MapY = 3;
  p.MapSide = 3;
  return p;
}

TEST_F(ModelTest, OnePolygonGivesItsSixBytes) {
  console = voskar_test::RecordingConsole();
  FSmlX = 1;
  FSmlY = 2;
  FRot = 21;
  PolyBuf[0] = ExamplePoly();
  PolyBufSize = 1;
  uint16_t bytes = 0;
  const std::string text = Captured([&](std::FILE* f) { bytes = WriteViewTables(f, 7); });
  EXPECT_EQ(bytes, 6);
  EXPECT_EQ(text,
            "\nView7A:\n; (SX,SY,R) = (1,2,21)\n;-MapX MapY-------------------;\n"
            "   255  3\n   $80 ; END\n"
            "\nView7B:\n; (SX,SY,R) = (1,2,21)\n;-   W ULX ----------------;\n"
            "   5 254\n"
            "\nView7C:\n; (SX,SY,R) = (1,2,21)\n;-   C*  A*  (*=MapSide) (*=Dir)------;\n"
            "   21 51\n");
  EXPECT_EQ(Recorded().text, " (6 bytes)");
}

TEST_F(ModelTest, ViewWithNoPolygonsWritesHeadersAndEndMark) {
  console = voskar_test::RecordingConsole();
  SeeAhead = 0;  // nothing is within reach
  uint16_t bytes = 99;
  const std::string text = Captured([&](std::FILE* f) { bytes = WriteView(f, 0); });
  EXPECT_EQ(bytes, 0);
  EXPECT_EQ(text,
            "\nView0A:\n; (SX,SY,R) = (2,0,6)\n;-MapX MapY-------------------;\n"
            "   $80 ; END\n"
            "\nView0B:\n; (SX,SY,R) = (2,0,6)\n;-   W ULX ----------------;\n"
            "\nView0C:\n; (SX,SY,R) = (2,0,6)\n;-   C*  A*  (*=MapSide) (*=Dir)------;\n");
  EXPECT_EQ(Recorded().text, "\nWriting view 0...  (0 bytes)");
}

int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

TEST_F(ModelTest, AViewHoldsAtMost126Polygons) {
  const struct {
    int polygons, weeded;
    uint16_t bytes;
    const char* report;
  } cases[] = {
      {126, 0, 756, " (756 bytes)"},
      {127, 0, 0, "Overflow! (762 bytes)"},
      {128, 2, 756, " (756 bytes)"},  // weeded polygons do not count
  };
  for (const auto& c : cases) {
    console = voskar_test::RecordingConsole();
    PolyBufSize = static_cast<uint16_t>(c.polygons);
    for (int i = 0; i < c.polygons; ++i) PolyBuf[i] = ExamplePoly();
    for (int i = 0; i < c.weeded; ++i) PolyBuf[i * 5].A = kWeeded;
    uint16_t bytes = 1;
    const std::string text = Captured([&](std::FILE* f) { bytes = WriteViewTables(f, 3); });
    const int written = c.polygons - c.weeded;
    EXPECT_EQ(bytes, c.bytes) << c.polygons << " polygons";
    EXPECT_EQ(Recorded().text, c.report) << c.polygons << " polygons";
    EXPECT_EQ(CountLines(text, "   255  3\n"), written) << c.polygons << " polygons";
    const bool overflow = c.bytes == 0;
    EXPECT_EQ(CountLines(text, "$80"), overflow ? 0 : 1) << c.polygons << " polygons";
    EXPECT_EQ(CountLines(text, "   21 51\n"), overflow ? 0 : written) << c.polygons << " polygons";
    EXPECT_EQ(Recorded().tones, overflow ? 1 : 0) << c.polygons << " polygons";
    if (overflow) {
      EXPECT_EQ(Recorded().lastHertz, 440);
      EXPECT_EQ(Recorded().lastMillis, 1000);
    }
  }
}

class DumpTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    home_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("voskar-dump-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(dir_);
    ModelTest::TearDown();
  }
  static std::string Slurp(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path home_, dir_;
};

TEST_F(DumpTest, DumpWritesThirtyViewsAndLeavesTheLastPosition) {
  console = voskar_test::RecordingConsole();
  DumpAll();
  const std::string table = Slurp("table.dat");
  EXPECT_EQ(table.rfind("\nView0A:\n; (SX,SY,R) = (1,1,3)\n", 0), 0u);
  EXPECT_NE(table.find("\nView16C:\n; (SX,SY,R) = (1,2,6)\n"), std::string::npos);
  EXPECT_NE(table.find("\nView29C:\n; (SX,SY,R) = (2,2,15)\n"), std::string::npos);
  EXPECT_EQ(table.find("View30"), std::string::npos);
  EXPECT_EQ(CountLines(table, "   $80 ; END\n"), 30);
  EXPECT_EQ(table.find('\r'), std::string::npos);
  EXPECT_EQ(FSmlX, 2);
  EXPECT_EQ(FSmlY, 2);
  EXPECT_EQ(FRot, 16);  // the heading loop ran past its last view
  EXPECT_EQ(Recorded().keyWaits, 1);
  EXPECT_EQ(Recorded().clears, 2);
  EXPECT_NE(Recorded().text.find("\nWriting view 29... "), std::string::npos);
  // The buffers hold view 29 (heading 15), not heading 16.
  const std::array<TC64Poly, kMaxFaces> lastView = PolyBuf;
  const uint16_t lastCount = PolyBufSize;
  FRot = 15;
  CreateFaceBuf();
  ASSERT_EQ(PolyBufSize, lastCount);
  for (uint16_t i = 0; i < lastCount; ++i) EXPECT_EQ(PolyBuf[i].X, lastView[i].X) << i;
  DumpAll();
  EXPECT_EQ(Slurp("table.dat"), table);  // a second dump replaces the file with the same text
}

TEST_F(DumpTest, AnOlderTableInAnyCaseIsTheFileReplaced) {
  console = voskar_test::RecordingConsole();
  std::ofstream("TABLE.DAT") << "an older table\n";
  DumpAll();
  EXPECT_EQ(Slurp("TABLE.DAT").rfind("\nView0A:\n", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists("table.dat")) << "the dump replaced TABLE.DAT";
}

TEST_F(DumpTest, ATableThatCannotBeCreatedGivesNoMessage) {
  console = voskar_test::RecordingConsole();
  std::filesystem::create_directory("table.dat");  // fopen cannot write a directory
  DumpAll();
  const std::string report = Recorded().text;
  EXPECT_EQ(report.rfind("\nWriting view 0...  (540 bytes)\n", 0), 0u) << report;
  EXPECT_NE(report.find("\nTotal table size = 3ef4\n\nPress a key...\n\n"), std::string::npos)
      << report;
  EXPECT_TRUE(std::filesystem::is_directory("table.dat"));
}

// Without weeding, a radius of 58 gives views of more than 126 polygons and views of fewer.
TEST_F(DumpTest, AnOverflowedViewIsCutAndTheDumpGoesOn) {
  console = voskar_test::RecordingConsole();
  weeding = 0;
  SeeAhead = 58;
  DumpAll();
  const std::string table = Slurp("table.dat"), report = Recorded().text;
  ASSERT_EQ(report.find("Too many faces"), std::string::npos);
  unsigned total = 0, overflows = 0;
  for (int view = 0; view < 30; ++view) {
    const std::string label = "\nView" + std::to_string(view);
    const size_t start = report.find("\nWriting view " + std::to_string(view) + "... ");
    ASSERT_NE(start, std::string::npos) << view;
    const size_t size = report.find('(', start) + 1;
    const bool cut = report.compare(report.find("... ", start) + 4, 9, "Overflow!") == 0;
    const size_t tableA = table.find(label + "A:\n"), next = table.find("\nView", tableA + 1);
    ASSERT_NE(tableA, std::string::npos) << view;
    const std::string textA = table.substr(tableA, next == std::string::npos ? next : next - tableA);
    const size_t endMark = textA.find("$80");
    EXPECT_EQ(endMark, cut ? std::string::npos : textA.size() - std::strlen("$80 ; END\n")) << view;
    EXPECT_EQ(table.find(label + "B:\n") == std::string::npos, cut) << view;
    if (cut) ++overflows; else total += static_cast<unsigned>(std::stoul(report.substr(size)));  // cut views add nothing
  }
  EXPECT_GT(overflows, 0u);
  EXPECT_LT(overflows, 30u);
  char expected[64];
  std::snprintf(expected, sizeof expected, "\nTotal table size = %x\n", total & 0xFFFF);
  EXPECT_NE(report.find(expected), std::string::npos) << report;
}

// An Esc during an overflow's tone: no more views, no more tones, no total and no key to wait
// for; the old table.dat is kept as it was, and nothing is left beside it.
TEST_F(DumpTest, EndingDuringAToneStopsTheDumpAndKeepsTheOldTable) {
  std::ofstream("table.dat") << "an older table\n";
  for (int tone : {1, 3}) {
    console = voskar_test::RecordingConsole();
    Recorded().endAtTone = tone;
    weeding = 0;
    SeeAhead = 58;
    const DumpResult result = DumpAll();
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(Recorded().tones, tone);
    EXPECT_EQ(Recorded().keyWaits, 0);
    const std::string report = Recorded().text;
    EXPECT_EQ(CountLines(report, "Overflow!"), tone) << report;
    EXPECT_EQ(report.rfind("Writing view"), report.rfind("Overflow!") - std::strlen("Writing view 3... "))
        << "the last view reported is the one whose tone was cut: " << report;
    EXPECT_EQ(report.find("Total table size"), std::string::npos);
    EXPECT_EQ(Slurp("table.dat"), "an older table\n");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.exists();
    EXPECT_EQ(files, 1) << "the new table was removed";
  }
}

// A table that cannot be written is noted as soon as that is known: one that cannot be made
// before the first view, one whose writes fail before the report waits for its key.
TEST_F(DumpTest, ATableThatCannotBeWrittenIsNotedAtOnce) {
  console = voskar_test::RecordingConsole();
  std::filesystem::create_directory("table.dat");
  DumpResult result = DumpAll();
  EXPECT_FALSE(result.written);
  ASSERT_EQ(Recorded().notes.size(), 1u);
  EXPECT_EQ(Recorded().notes[0].first, 0u) << "before the first view";
  EXPECT_EQ(Recorded().notes[0].second, "table.dat NOT written: table.dat: Is a directory");
  EXPECT_EQ(NotWrittenNote(result.error), Recorded().notes[0].second);

  std::filesystem::remove("table.dat");
  std::filesystem::create_symlink("/dev/full", "table.dat");  // every write fails: ENOSPC
  console = voskar_test::RecordingConsole();
  result = DumpAll();
  EXPECT_FALSE(result.written);
  ASSERT_EQ(Recorded().notes.size(), 1u);
  EXPECT_EQ(Recorded().notes[0].second, "table.dat NOT written: table.dat: " + std::string(std::strerror(ENOSPC)));
  EXPECT_LT(Recorded().notes[0].first, Recorded().text.find("\nWriting view 29... "))
      << "when the first buffer's bytes could not be written";
  EXPECT_EQ(result.error, "table.dat: " + std::string(std::strerror(ENOSPC)));

  std::filesystem::remove("table.dat");
  console = voskar_test::RecordingConsole();
  EXPECT_TRUE(DumpAll().written);
  EXPECT_TRUE(Recorded().notes.empty()) << "a table written makes no note";
}

TEST_F(DumpTest, TotalIsTheSumOfTheViewsInHex) {
  console = voskar_test::RecordingConsole();
  SeeAhead = 0;
  DumpAll();
  EXPECT_NE(Recorded().text.find("\nTotal table size = 0\n\nPress a key...\n\n"), std::string::npos);
}

}  // namespace
