// Where the files of a run are found and what they are called: the source named by a path
// (a leading '/' starts a path when another '/' follows, and is a switch where the source
// should stand when none does), as typed before upper case before any case, the program file
// beside it under its own name, and libraries found beside the file that includes them or
// beside the main source; messages name every file as it is called on disk.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/keldra/support/run_program.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::RunProgram;
using testing::UpperCase;

constexpr const char* kProgram = "LAYOUT $C000: main ENDL CODE main LDA #1 RTS ENDC\n";
const std::string kBytes = std::string("\x00\xC0\xA9\x01\x60", 5);

// The bytes as upper-case hex pairs with blanks between.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

TEST(SourcePath, AbsolutePathsAreSources) {
  testing::ScratchDir dir;
  dir.Write("game/main.asm", kProgram);
  const std::string onDisk = dir.path() + "/game/main.asm";
  struct Case {
    const char* what;
    std::string argument;
  } cases[] = {
      {"the file as typed", dir.path() + "/game/main.asm"},
      {"the file found with .ASM", dir.path() + "/game/main"},
      {"upper case, found without regard to case", UpperCase(dir.path()) + "/GAME/MAIN.ASM"},
  };
  for (const Case& c : cases) {
    std::remove((dir.path() + "/game/main.prg").c_str());
    testing::Captured run = RunProgram(KELDRA_BINARY, {c.argument, "/Q"});
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.out;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.console, "KELDRA: Now assembling " + onDisk + "...\n        File successfully assembled; " +
                               dir.path() + "/game/main.prg written to disk.\n")
        << c.what;
    EXPECT_EQ(dir.Read("game/main.prg"), kBytes) << c.what;
  }
}

TEST(SourcePath, MessagesNameTheAbsolutePathAsOnDisk) {
  testing::ScratchDir dir;
  dir.Write("src/bad.asm", "LAYOUT $C000: main ENDL CODE main JMP nowhere ENDC\n");
  testing::Captured run = RunProgram(KELDRA_BINARY, {dir.path() + "/src/bad", "/Q"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: [" + dir.path() + "/src/bad.asm:1] The label \"nowhere\" is not defined\n");
}

// A first word that starts with '/' and has no other '/' is a switch standing where the source
// should; one with another '/' is a path, and a path to nothing is a file that can't be opened.
TEST(SourcePath, SwitchesAreMissingFilenamesAndMissingPathsCannotBeOpened) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", kProgram);
  for (const char* argument : {"/Q", "/X", "/D", "/", "/main"}) {
    testing::Captured run = RunProgram(KELDRA_BINARY, {argument, "/Q"});
    EXPECT_EQ(run.status, 1) << argument;
    EXPECT_EQ(run.out, "\n\nERROR: Missing filename\n") << argument;
    EXPECT_EQ(run.console, "\n") << argument;
  }
  for (const std::string& argument : {std::string("/nonexist/main"), dir.path() + "/nothing", dir.path()}) {
    testing::Captured run = RunProgram(KELDRA_BINARY, {argument, "/Q"});
    EXPECT_EQ(run.status, 1) << argument;
    EXPECT_EQ(run.out, "\n\nERROR: Unable to open \"" + UpperCase(argument) + "\"\n") << argument;
  }
}

// The program file takes the source's own name, as found on disk: its extension is looked for
// in the file's name only, and ".PRG" is written in the case of the source's extension.
TEST(SourcePath, TheProgramFileIsNamedAfterTheSourceBesideIt) {
  struct Case {
    const char* source;    // the file on disk
    const char* argument;  // as typed, from the scratch folder
    const char* program;   // the program file written
  } cases[] = {
      {"x/y/prog", "x/../x/y/prog", "x/../x/y/prog.prg"},
      {"my.dir/main", "my.dir/main", "my.dir/main.prg"},
      {"my.dir/main.asm", "my.dir/main", "my.dir/main.prg"},
      {"GAME.ASM", "game", "GAME.PRG"},
      {"Game.Asm", "game", "Game.PRG"},
      {"A.B.ASM", "a.b", "A.B.PRG"},
      {"prog.txt.asm", "prog.txt", "prog.txt.prg"},
      {"dir/.hidden", "dir/.hidden", "dir/.hidden.prg"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    dir.Write(c.source, kProgram);
    testing::Captured run = RunProgram(KELDRA_BINARY, {c.argument, "/Q"});
    EXPECT_EQ(run.status, 0) << c.source << "\n" << run.out;
    EXPECT_EQ(dir.Read(c.program), kBytes) << c.source << " should give " << c.program;
    EXPECT_NE(run.console.find(std::string("File successfully assembled; ") + c.program + " written to disk."),
              std::string::npos)
        << c.source << ": " << run.console;
  }
}

// The source is looked up as typed, then upper-cased, then without regard to case; when that
// finds several files, the first in byte order is read, and a warning names the others.
TEST(SourcePath, AsTypedThenUpperCaseThenWithoutRegardToCase) {
  struct Case {
    const char* what;
    std::vector<std::string> sources;  // each file holds a program that tells it apart
    const char* argument;
    const char* read;
    const char* warning;  // standard output
  } cases[] = {
      {"as typed, beside another folder in another case", {"Sub/X.ASM", "sub/X.ASM"}, "sub/X.ASM", "sub/X.ASM", ""},
      {"as typed, beside the upper-case one", {"game.asm", "GAME.ASM"}, "game.asm", "game.asm", ""},
      {"upper case before other spellings", {"Game.asm", "GAME.ASM"}, "game", "GAME.ASM", ""},
      {"several spellings: the first in byte order, and a warning",
       {"game.asm", "Game.asm"},
       "game",
       "Game.asm",
       "\nWARNING: Several files match \"game.ASM\" without regard to case: \"Game.asm\" is read, not "
       "\"game.asm\""},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    for (size_t i = 0; i < c.sources.size(); ++i) {
      dir.Write(c.sources[i], "LAYOUT $C000: main ENDL CODE main LDA #" + std::to_string(i) + " RTS ENDC\n");
    }
    testing::Captured run = RunProgram(KELDRA_BINARY, {c.argument, "/Q"});
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.out, c.warning) << c.what;
    EXPECT_EQ(run.console.rfind(std::string("KELDRA: Now assembling ") + c.read + "...", 0), 0u) << c.what << "\n"
                                                                                             << run.console;
    testing::Captured quiet = RunProgram(KELDRA_BINARY, {c.argument, "/Q", "/W"});
    EXPECT_EQ(quiet.out, "") << c.what << ": /W keeps the warning back";
  }
}

// A library is found as written from the current folder first, then beside the file holding
// the "@" line, then beside the main source; the run goes from the folder above game/.
TEST(LibraryLookup, BesideTheIncluderThenBesideTheSource) {
  const std::string main = "LAYOUT $C000: main sound util ENDL\n@lib/sound\nCODE main JSR sound ENDC\n";
  const std::string sound = "@util\nCODE sound LDA #15 ENDC\n";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string bytes;
  } cases[] = {
      {"beside the source and beside the includer",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/lib/UTIL.LIB", "CODE util INX ENDC"}},
       "00 C0 20 03 C0 A9 0F E8"},
      {"the includer's folder before the source's",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/lib/UTIL.LIB", "CODE util INX ENDC"},
        {"game/UTIL.LIB", "CODE util INY ENDC"}},
       "00 C0 20 03 C0 A9 0F E8"},
      {"the source's folder when the includer's has none",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/UTIL.LIB", "CODE util INY ENDC"}},
       "00 C0 20 03 C0 A9 0F C8"},
      {"the current folder first, as written",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/lib/UTIL.LIB", "CODE util INX ENDC"},
        {"UTIL.LIB", "CODE util DEX ENDC"}},
       "00 C0 20 03 C0 A9 0F CA"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.Write(name, text);
    testing::Captured run = RunProgram(KELDRA_BINARY, {"game/main", "/Q"});
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.out;
    EXPECT_EQ(Hex(dir.Read("game/MAIN.PRG")), c.bytes) << c.what;
  }
}

TEST(LibraryLookup, MessagesNameTheLibraryAsFoundAndTheMissingOneAsWritten) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string argument;
    std::string message;
  } cases[] = {
      {"an error inside a library found beside its includer",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/bad\n"}, {"game/lib/BAD.LIB", "\nENDD\n"}},
       "game/main", "[game/lib/BAD.LIB:2] Unknown block type: \"ENDD\""},
      {"a library found nowhere",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/nowhere\n"}},
       "game/main", "Unable to open \"LIB/NOWHERE.LIB\""},
      {"a loop through a library found beside its includer",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/loop\n"}, {"game/lib/LOOP.LIB", "@loop\n"}},
       "game/main", "[game/lib/LOOP.LIB:1] The library \"LOOP.LIB\" includes itself"},
      {"a loop through a library in lower case",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/loop\n"}, {"game/lib/loop.lib", "@LOOP\n"}},
       "game/main", "[game/lib/loop.lib:1] The library \"loop.lib\" includes itself"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.Write(name, text);
    testing::Captured run = RunProgram(KELDRA_BINARY, {c.argument, "/Q"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "\n\nERROR: " + c.message + "\n") << c.what;
  }
}

// A library's name is looked up as written (with ".LIB"), then upper-cased, then without regard to
// case; several files of that name in other cases give a warning at the "@" line.
TEST(LibraryLookup, AsWrittenThenUpperCaseThenAnyCase) {
  struct Case {
    const char* line;
    std::vector<std::string> libraries;  // library i holds block sound with the byte i
    std::string bytes;
    std::string out;
  } cases[] = {
      {"@Sound", {"Sound.LIB", "SOUND.LIB"}, "00 C0 60 00", ""},
      {"@sound", {"Sound.lib", "SOUND.LIB"}, "00 C0 60 01", ""},
      {"@lib/snd", {"lib/SND.LIB"}, "00 C0 60 00", ""},
      {"@snd", {"snd.lib", "Snd.lib"}, "00 C0 60 01",
       "\nWARNING: [MAIN.ASM:2] Several files match \"snd.LIB\" without regard to case: \"Snd.lib\" is read, "
       "not \"snd.lib\""},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    dir.Write("MAIN.ASM", std::string("LAYOUT $C000: main sound ENDL\n") + c.line + "\nCODE main RTS ENDC\n");
    for (size_t i = 0; i < c.libraries.size(); ++i) {
      dir.Write(c.libraries[i], "DATA sound " + std::to_string(i) + " ENDD\n");
    }
    testing::Captured run = RunProgram(KELDRA_BINARY, {"main", "/Q"});
    EXPECT_EQ(run.status, 0) << c.line << "\n" << run.out;
    EXPECT_EQ(run.out, c.out) << c.line;
    EXPECT_EQ(Hex(dir.Read("MAIN.PRG")), c.bytes) << c.line;
  }
}

TEST(LibraryLookup, MessagesNameALibraryAsItIsCalledOnDisk) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", "LAYOUT $C000: main ENDL\n@lib/snd\nCODE main RTS ENDC\n");
  dir.Write("lib/SND.LIB", "\n\n\nLDA #1\n");
  testing::Captured run = RunProgram(KELDRA_BINARY, {"main", "/Q"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: [lib/SND.LIB:4] Unknown block type: \"LDA\"\n");
}

TEST(LibraryLookup, AnAbsoluteSourceFindsItsLibrariesFromAnyFolder) {
  testing::ScratchDir dir;
  dir.Write("game/main.asm", "LAYOUT $C000: main sound ENDL\n@lib/sound\nCODE main RTS ENDC\n");
  dir.Write("game/lib/sound.lib", "CODE sound NOP ENDC\n");
  dir.Write("elsewhere/README", "");
  testing::Captured run = RunProgram(KELDRA_BINARY, {dir.path() + "/game/main", "/Q"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.Read("game/main.prg"), std::string("\x00\xC0\x60\xEA", 4));
}

}  // namespace
}  // namespace keldra
