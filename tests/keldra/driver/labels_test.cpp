// keldra-labels: the label file against the /D listing of the same program (the bundled
// examples and generated programs), its format against ld65's -Ln and its names against the
// VICE monitor's label token, the block map, the make rule of the files read (run through
// make), and the messages and status of a run, which are keldra's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/keldra/support/run_program.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

namespace fs = std::filesystem;
using testing::Captured;
using testing::RunProgram;

// One line of NAME.LBL: the address and the name after the dot.
struct LabelLine {
  uint16_t address;
  std::string name;
};

// The VICE monitor's label token (its lexer's rule, from the 2.x releases on): a dot, then a
// letter, '_', '@', '?' or ':', then any of those or digits; what follows a label's name in an
// "al" line must not be more of it.
const char* const kMonitorLabel = "\\.[_@?:A-Za-z][_@?:A-Za-z0-9]*";

std::vector<LabelLine> ReadLabelFile(const std::string& text, std::string& fault) {
  static const std::regex line("al 00([0-9A-F]{4}) \\.([A-Za-z_][A-Za-z0-9_]*(:[A-Za-z_][A-Za-z0-9_]*)?)");
  std::vector<LabelLine> lines;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) {
    std::smatch m;
    if (!std::regex_match(row, m, line)) {
      fault = "not a label line: \"" + row + "\"";
      return lines;
    }
    lines.push_back({static_cast<uint16_t>(std::stoul(m[1], nullptr, 16)), m[2]});
  }
  return lines;
}

// One block of the /D listing: its kind, the addresses its rows start at, and where it ends.
struct ListedBlock {
  bool code = false;
  std::vector<uint16_t> rows;
  uint32_t start = 0, end = 0;  // end: one past the last byte
};

std::map<std::string, ListedBlock> ReadListing(const std::string& listing) {
  static const std::regex head("(CODE|DATA) ([A-Za-z_][A-Za-z0-9_]*) \\(([0-9]+) bytes\\)");
  static const std::regex row("  \\$([0-9A-F]{4}):\t.*");
  std::map<std::string, ListedBlock> blocks;
  ListedBlock* current = nullptr;
  uint32_t size = 0;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, head)) {
      current = &blocks[m[2]];
      current->code = m[1] == "CODE";
      size = static_cast<uint32_t>(std::stoul(m[3]));
    } else if (current != nullptr && std::regex_match(line, m, row)) {
      uint16_t address = static_cast<uint16_t>(std::stoul(m[1], nullptr, 16));
      if (current->rows.empty()) current->start = address;
      current->rows.push_back(address);
      current->end = current->start + size;
    }
  }
  return blocks;
}

// Every line of the label file against the listing: a block starts at its first row; a label in
// a CODE block stands where the listing shows the instruction after it (or at the block's end),
// one in a DATA block within its block. Returns the faults, one a line.
std::string CheckAgainstListing(const std::vector<LabelLine>& labels, const std::map<std::string, ListedBlock>& blocks) {
  std::string faults;
  std::map<std::string, uint16_t> starts;  // an empty block has no rows: its labels stand at its start
  for (const LabelLine& label : labels) {
    if (label.name.find(':') == std::string::npos) starts[label.name] = label.address;
  }
  for (const LabelLine& label : labels) {
    std::string block = label.name.substr(0, label.name.find(':'));
    auto found = blocks.find(block);
    if (found == blocks.end()) {
      faults += label.name + ": no block " + block + " in the listing\n";
      continue;
    }
    const ListedBlock& listed = found->second;
    bool fits;
    if (label.name == block) {
      fits = listed.rows.empty() || label.address == listed.start;
    } else if (listed.rows.empty()) {
      fits = label.address == starts[block];
    } else if (listed.code) {
      fits = label.address == listed.end ||
             std::find(listed.rows.begin(), listed.rows.end(), label.address) != listed.rows.end();
    } else {
      fits = label.address >= listed.start && label.address <= listed.end;
    }
    char address[8];
    snprintf(address, sizeof address, "$%04X", label.address);
    if (!fits) faults += label.name + " at " + address + " is not where the listing shows it\n";
  }
  return faults;
}

// Every line of a label file against the monitor's rule: "al", the address, and one label
// token that takes the whole name; and no name twice. Returns the faults, one a line.
std::string MonitorFaults(const std::string& text, size_t& lines) {
  static const std::regex line(std::string("al 00[0-9A-F]{4} (") + kMonitorLabel + ")");
  std::string faults;
  std::set<std::string> names;
  std::istringstream in(text);
  lines = 0;
  for (std::string row; std::getline(in, row); ++lines) {
    std::smatch m;
    if (!std::regex_match(row, m, line)) {
      faults += "the monitor does not read \"" + row + "\" as one label\n";
    } else if (!names.insert(m[1]).second) {
      faults += "\"" + std::string(m[1]) + "\" is named twice\n";
    }
  }
  return faults;
}

// Runs keldra-labels and keldra /D on the source in the current folder and compares them;
// returns the label lines.
std::vector<LabelLine> LabelsMatchListing(const std::string& source, const std::string& what) {
  Captured labels = RunProgram(KELDRA_LABELS_BINARY, {source});
  EXPECT_EQ(labels.status, 0) << what << "\n" << labels.out << labels.console;
  std::string base = source.substr(0, source.rfind('.'));
  std::ifstream in(base + ".LBL");
  std::stringstream text;
  text << in.rdbuf();
  std::string fault;
  std::vector<LabelLine> lines = ReadLabelFile(text.str(), fault);
  EXPECT_EQ(fault, "") << what;
  Captured listing = RunProgram(KELDRA_BINARY, {source, "/D", "/Q", "/W"});
  EXPECT_EQ(listing.status, 0) << what << "\n" << listing.out;
  EXPECT_EQ(CheckAgainstListing(lines, ReadListing(listing.out)), "") << what;
  return lines;
}

TEST(KeldraLabels, TheRasterExampleMatchesItsListing) {
  testing::ScratchDir dir;
  for (const char* name : {"RASTER.ASM", "EFFECTS.LIB"}) {
    fs::copy_file(fs::path(EXAMPLES_DIR) / "raster" / name, fs::path(dir.path()) / name);
  }
  std::vector<LabelLine> lines = LabelsMatchListing("RASTER.ASM", "examples/raster");
  EXPECT_GT(lines.size(), 4u);
}

TEST(KeldraLabels, TheMazeGameMatchesItsListing) {
  if (!fs::exists(std::string(BIN_DIR) + "/voskar")) {
    GTEST_SKIP() << "the maze's tables come from voskar, which a KELDRA-only build does not build";
  }
  testing::ScratchDir dir;
  std::string build = std::string("bash ") + EXAMPLES_DIR + "/maze/build.sh " + BIN_DIR + " " + dir.path() +
                      " >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0) << build;
  std::vector<LabelLine> lines = LabelsMatchListing("MAZE.ASM", "examples/maze");
  EXPECT_GT(lines.size(), 20u);
  size_t checked = 0;
  EXPECT_EQ(MonitorFaults(dir.Read("MAZE.LBL"), checked), "");
  EXPECT_EQ(checked, lines.size());
  size_t local = 0;
  for (const LabelLine& line : lines) local += line.name.find(':') != std::string::npos;
  EXPECT_GT(local, 10u) << "the maze's block-local labels";
}

// Labels of different blocks that would run together as block_label (a block main_x with a
// label loop, a block main with a label x_loop) stay apart, and every line is one monitor label.
TEST(KeldraLabels, NamesThatShareTheirLettersStayApart) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", "LAYOUT $C000: main main_x main_x_loop ENDL\nCODE main x_loop: RTS ENDC\n"
                        "CODE main_x NOP loop: RTS ENDC\nCODE main_x_loop INX ENDC\n");
  ASSERT_EQ(RunProgram(KELDRA_LABELS_BINARY, {"main"}).status, 0);
  std::string text = dir.Read("MAIN.LBL");
  EXPECT_EQ(text, "al 00C000 .main\nal 00C000 .main:x_loop\nal 00C001 .main_x\nal 00C002 .main_x:loop\n"
                  "al 00C003 .main_x_loop\n");
  size_t checked = 0;
  EXPECT_EQ(MonitorFaults(text, checked), "");
  EXPECT_EQ(checked, 5u);
}

// A program of random blocks: instructions of every length, labels between them (some at a
// block's end), branches and jumps to them, and DATA blocks with labels among their items.
struct Generated {
  std::string source;
  std::set<std::string> labels;  // block:label
};

Generated GenerateProgram(unsigned seed) {
  static const char* kStatements[] = {"NOP", "LDA #$01", "STA $FB", "LDA $D020", "INX", "STA $0400,X",
                                      "LDA ($FB),Y", "ASL ACC", "JSR $FFD2", "DAT 7", "DATW $1234"};
  std::mt19937 random(seed);
  Generated out;
  int blocks = 3 + static_cast<int>(random() % 5);
  std::string layout = "LAYOUT $C000:", text;
  for (int b = 0; b < blocks; ++b) {
    std::string name = "blk" + std::to_string(b);
    bool data = random() % 3 == 0;
    // No block takes more than $100 bytes, so an address $100 a block further on is never passed.
    if (b > 0 && random() % 4 == 0) {
      char address[16];
      snprintf(address, sizeof address, "$%04X:", 0xC000 + 0x100 * b);
      layout += std::string(" ") + address;
    }
    layout += " " + name;
    text += std::string(data ? "DATA " : "CODE ") + name + "\n";
    int items = static_cast<int>(random() % 30);
    for (int i = 0; i < items; ++i) {
      if (random() % 4 == 0) {
        std::string label = "l" + std::to_string(i);
        out.labels.insert(name + ":" + label);
        text += label + ": ";
      }
      if (data) {
        text += random() % 2 ? "1 2 3\n" : "\"TEXT\" $0300\n";
      } else if (i > 0 && random() % 5 == 0 && out.labels.count(name + ":l0")) {
        text += "BNE l0\n";
      } else {
        text += std::string(kStatements[random() % (sizeof kStatements / sizeof *kStatements)]) + "\n";
      }
    }
    if (random() % 3 == 0) {
      out.labels.insert(name + ":last");
      text += "last:\n";
    }
    text += data ? "ENDD\n" : "ENDC\n";
  }
  out.source = layout + " ENDL\n" + text;
  return out;
}

TEST(KeldraLabels, GeneratedProgramsMatchTheirListings) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    testing::ScratchDir dir;
    Generated program = GenerateProgram(seed);
    dir.Write("GEN.ASM", program.source);
    std::vector<LabelLine> lines = LabelsMatchListing("GEN.ASM", "seed " + std::to_string(seed) + "\n" + program.source);
    std::set<std::string> labels;
    for (const LabelLine& line : lines) {
      if (line.name.find(':') != std::string::npos) labels.insert(line.name);
    }
    EXPECT_EQ(labels, program.labels) << "seed " << seed;
  }
}

TEST(KeldraLabels, WritesTheLabelFileAndTheBlockMapAndLeavesTheProgramFile) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM",
            "LAYOUT $C000: main sound $C100: table ENDL\n@lib/sound\nCODE main\nstart: LDX #0\n& loop: INX BNE loop\n"
            "        JSR sound|play\nend:\nENDC\n");
  dir.Write("lib/SOUND.LIB", "CODE sound\nplay: RTS\nENDC\nDATA table\n1 2\nrow: 3 4\nENDD\n");
  dir.Write("MAIN.PRG", "older");
  Captured run = RunProgram(KELDRA_LABELS_BINARY, {"main", "--map"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.Read("MAIN.LBL"),
            "al 00C000 .main\nal 00C000 .main:start\nal 00C002 .main:loop\nal 00C008 .main:end\n"
            "al 00C008 .sound\nal 00C008 .sound:play\nal 00C100 .table\nal 00C102 .table:row\n");
  EXPECT_EQ(run.out,
            "block                                   start  end    size  file\n"
            "main                                    $C000  $C007     8  MAIN.ASM\n"
            "sound                                   $C008  $C008     1  lib/SOUND.LIB\n"
            "table                                   $C100  $C103     4  lib/SOUND.LIB\n");
  EXPECT_EQ(run.console, "keldra-labels: 8 labels written to MAIN.LBL\n");
  EXPECT_EQ(dir.Read("MAIN.PRG"), "older");
}

// --deps names every file the run read, nested libraries included, each once, as the files
// are called on disk, with an empty rule for each library; a library no "@" line names is not
// among them.
TEST(KeldraLabels, DepsListsExactlyTheFilesRead) {
  testing::ScratchDir dir;
  dir.Write("game/main.asm", "LAYOUT $C000: main a b ENDL\n@lib/a\n@lib/a2\nCODE main RTS ENDC\n");
  dir.Write("game/lib/a.lib", "@b\nCODE a NOP ENDC\n");
  dir.Write("game/lib/B.LIB", "CODE b INX ENDC\n; @unread\n");
  dir.Write("game/lib/A2.LIB", "@b2\n");
  dir.Write("game/B2.LIB", "; beside the main source\n");
  dir.Write("game/lib/UNREAD.LIB", "");
  Captured run = RunProgram(KELDRA_LABELS_BINARY, {"--deps", "main.d", "game/main"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Read("main.d"),
            "game/main.prg: game/main.asm game/lib/a.lib game/lib/B.LIB game/lib/A2.LIB game/B2.LIB\n"
            "\ngame/lib/a.lib:\n\ngame/lib/B.LIB:\n\ngame/lib/A2.LIB:\n\ngame/B2.LIB:\n");
}

TEST(KeldraLabels, DepsEscapesNamesForMake) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", "LAYOUT $C000: main ENDL\n@my music\nCODE main RTS ENDC\n");
  dir.Write("MY MUSIC.LIB", "");
  Captured run = RunProgram(KELDRA_LABELS_BINARY, {"main", "--deps=MAIN.d"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.Read("MAIN.d"), "MAIN.PRG: MAIN.ASM MY\\ MUSIC.LIB\n\nMY\\ MUSIC.LIB:\n");
}

// The make rule goes to its file whole; warnings stay on standard output, as keldra's do.
TEST(KeldraLabels, TheRuleGoesToItsFileAndTheMessagesStayOnStandardOutput) {
  testing::ScratchDir dir;
  dir.Write("GAME.ASM", "LAYOUT $C000: main ENDL\nCONSTB c = 1\n@snd\nCODE main\n LDA c\n RTS ENDC\n");
  dir.Write("SND.LIB", "ALIASB unused = $FB\n");
  dir.Write("GAME.d", "an older rule\n");
  Captured run = RunProgram(KELDRA_LABELS_BINARY, {"game", "--deps", "GAME.d"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.Read("GAME.d"), "GAME.PRG: GAME.ASM SND.LIB\n\nSND.LIB:\n");
  EXPECT_EQ(run.out,
            "\nWARNING: [GAME.ASM:5] Constant used without '#'"
            "\nWARNING: The following aliases are defined, but not used:\n  unused\n");
  Captured quiet = RunProgram(KELDRA_LABELS_BINARY, {"game", "--deps", "GAME.d", "--no-warnings"});
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(dir.Read("GAME.d"), "GAME.PRG: GAME.ASM SND.LIB\n\nSND.LIB:\n");
}

// The same run through keldra and keldra-labels gives the same messages on standard output,
// the list of aliases never used included; keldra's statistics follow them.
TEST(KeldraLabels, GivesTheMessagesKeldraGives) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", "LAYOUT $C000: main ENDL\nALIASW spare = $C100\nCONSTB c = 1\n"
                        "CODE main ALIASB local = $FB LDA c RTS ENDC\n");
  Captured keldra = RunProgram(KELDRA_BINARY, {"main", "/Q"});
  Captured labels = RunProgram(KELDRA_LABELS_BINARY, {"main"});
  EXPECT_EQ(labels.status, 0);
  EXPECT_EQ(labels.out, keldra.out);
  EXPECT_NE(labels.out.find("not used:\n  spare\n  main|local\n"), std::string::npos) << labels.out;
}

// The manual's recipe run by make: after a library is renamed (and the "@" line with it), the
// next make builds again instead of stopping at the old name.
TEST(KeldraLabels, TheManualsMakefileSurvivesALibraryRename) {
  if (std::system("make --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "make is not installed";
  std::ifstream manual(std::string(DOCS_DIR) + "/keldra.md");
  std::stringstream text;
  text << manual.rdbuf();
  // The recipe is the text fence of the manual that runs keldra-labels --deps.
  static const std::regex fence("```text\n((?:(?!```)[\\s\\S])*?keldra-labels[^\n]*--deps(?:(?!```)[\\s\\S])*?)```");
  std::smatch m;
  std::string markdown = text.str();
  ASSERT_TRUE(std::regex_search(markdown, m, fence)) << "no recipe with --deps in docs/keldra.md";
  testing::ScratchDir dir;
  dir.Write("Makefile", m[1]);
  dir.Write("GAME.ASM", "LAYOUT $C000: main sound ENDL\n@snd\nCODE main JSR sound RTS ENDC\n");
  dir.Write("SND.LIB", "CODE sound LDA #1 RTS ENDC\n");
  const std::string make = "PATH=" + std::string(BIN_DIR) + ":$PATH make -s GAME.PRG >make.log 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << dir.Read("make.log");
  EXPECT_EQ(dir.Read("GAME.d"), "GAME.PRG: GAME.ASM SND.LIB\n\nSND.LIB:\n");
  std::rename("SND.LIB", "MUSIC.LIB");
  dir.Write("GAME.ASM", "LAYOUT $C000: main sound ENDL\n@music\nCODE main JSR sound RTS ENDC\n");
  EXPECT_EQ(std::system(make.c_str()), 0) << dir.Read("make.log");
  EXPECT_EQ(dir.Read("GAME.d"), "GAME.PRG: GAME.ASM MUSIC.LIB\n\nMUSIC.LIB:\n");
  EXPECT_EQ(dir.Read("GAME.PRG"), std::string("\x00\xC0\x20\x04\xC0\x60\xA9\x01\x60", 9));
  EXPECT_EQ(std::system(make.c_str()), 0) << dir.Read("make.log");
  EXPECT_EQ(dir.Read("make.log"), "") << "an up-to-date program is not made again";
}

// A bad source gives keldra's own messages and status, and no label file.
TEST(KeldraLabels, ABadRunSaysWhatKeldraSays) {
  struct Case {
    const char* what;
    const char* source;  // nullptr: no MAIN.ASM at all
    std::vector<std::string> args;
  } cases[] = {
      {"no such source", nullptr, {"main"}},
      {"a switch where the source should be", nullptr, {"/Q"}},
      {"an error in the source", "LAYOUT $C000: main ENDL CODE main JMP nowhere ENDC\n", {"main"}},
      {"a block never defined", "LAYOUT $C000: main other ENDL CODE main RTS ENDC\n", {"main"}},
      {"a library that includes itself", "LAYOUT ENDL\n@main\n", {"main.asm"}},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    if (c.source != nullptr) dir.Write("MAIN.ASM", c.source);
    dir.Write("MAIN.LIB", "@main\n");
    std::vector<std::string> keldraArgs = c.args;
    keldraArgs.push_back("/Q");
    Captured keldra = RunProgram(KELDRA_BINARY, keldraArgs);
    Captured labels = RunProgram(KELDRA_LABELS_BINARY, c.args);
    EXPECT_EQ(labels.status, keldra.status) << c.what;
    EXPECT_EQ(labels.status, 1) << c.what;
    EXPECT_EQ(labels.out, keldra.out) << c.what;
    EXPECT_FALSE(fs::exists(dir.path() + "/MAIN.LBL")) << c.what;
  }
}

TEST(KeldraLabels, OptionsAndUsage) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", "LAYOUT $C000: main ENDL CODE main RTS ENDC\n");
  Captured help = RunProgram(KELDRA_LABELS_BINARY, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: keldra-labels [OPTION]... SOURCE\n", 0), 0u) << help.out;
  Captured shortHelp = RunProgram(KELDRA_LABELS_BINARY, {"-h"});
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out);
  Captured version = RunProgram(KELDRA_LABELS_BINARY, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "keldra-labels, KELDRA Version 1.49b, Mar 11 1997\n");
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{}, ""},
      {{"--mapp", "main"}, "keldra-labels: unknown option: --mapp\n"},
      {{"main", "other"}, "keldra-labels: a second source: other\n"},
      {{"main", "/D"}, "keldra-labels: a second source: /D\n"},
      {{"main", "--deps"}, "keldra-labels: --deps needs the name of the file to write\n"},
      {{"main", "--deps="}, "keldra-labels: --deps needs the name of the file to write\n"},
  };
  for (const Case& c : cases) {
    Captured run = RunProgram(KELDRA_LABELS_BINARY, c.args);
    EXPECT_EQ(run.status, 1) << c.reason;
    EXPECT_EQ(run.out, "") << c.reason;
    EXPECT_EQ(run.console, c.reason + help.out) << c.reason;
  }
  EXPECT_FALSE(fs::exists(dir.path() + "/MAIN.LBL"));
}

// The same program through ca65 and ld65 -Ln: every label ld65 writes stands in KELDRA's file
// at the same address, in the same line format (ld65 names labels without their block).
TEST(KeldraLabels, TheFormatIsLd65s) {
  if (std::system("ca65 --version >/dev/null 2>&1 && ld65 --version >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "ca65 and ld65 are not installed (tools/install-deps.sh installs cc65)";
  }
  testing::ScratchDir dir;
  dir.Write("peer.s", "start: lda #1\nloop: inx\n bne loop\n jmp far\n .res 300\nfar: rts\ntable: .byte 1, 2, 3\n");
  dir.Write("MAIN.ASM",
            "LAYOUT $C000: main ENDL\nCODE main\nstart: LDA #1\nloop: INX\n BNE loop\n JMP far\nDATA\n"
            "[" + std::string(300 * 8, '.') + "]\nCODE\nfar: RTS\ntable: DAT 1 DAT 2 DAT 3\nENDC\n");
  ASSERT_EQ(std::system("ca65 -g peer.s -o peer.o && ld65 -t none -S 0xC000 -Ln peer.lbl -o peer.bin peer.o"), 0);
  std::string fault;
  std::vector<LabelLine> peer;
  std::ifstream in(dir.path() + "/peer.lbl");
  for (std::string row; std::getline(in, row);) {
    if (row.find(" .__") != std::string::npos) continue;  // the linker's own symbols
    std::vector<LabelLine> one = ReadLabelFile(row + "\n", fault);
    ASSERT_EQ(fault, "") << "ld65 wrote a line of another format";
    peer.insert(peer.end(), one.begin(), one.end());
  }
  ASSERT_EQ(RunProgram(KELDRA_LABELS_BINARY, {"main"}).status, 0);
  std::vector<LabelLine> ours = ReadLabelFile(dir.Read("MAIN.LBL"), fault);
  ASSERT_EQ(fault, "");
  ASSERT_EQ(peer.size(), 4u);
  for (const LabelLine& label : peer) {
    bool found = false;
    for (const LabelLine& line : ours) found = found || (line.name == "main:" + label.name && line.address == label.address);
    EXPECT_TRUE(found) << label.name << " at " << label.address;
  }
  EXPECT_EQ(std::string(dir.Read("MAIN.LBL")).find("al 00C000 .main\n"), 0u);
}

}  // namespace
}  // namespace keldra
