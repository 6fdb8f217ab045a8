// VOSKAR's entry: the designer in a window, a scripted run without one, or the batch dump.
//
//   voskar                          the interactive designer in a window, with the C64 panel
//   voskar --classic                the window as the designer's screen alone
//   voskar --keys KEYS [--png FILE] [--c64-png FILE] [--window-png FILE]
//                                   the same loop without a window, typing KEYS (and clicking,
//                                   \m{...}); ends at Esc or when they run out, and writes the
//                                   final frame to FILE
//   voskar --png FILE               the initial view, written to FILE
//   voskar --dump                   table.dat for the 30 fixed views, reported on stdout
//   voskar --write-state-lib OUT    the maze game's STATES.LIB: how it shows every standing state
//   voskar --map FILE ...           any of the above on the maze in FILE, from its start
//   voskar [--map FILE] [--keys KEYS] --write-map OUT | --write-map-lib OUT
//                                   the maze (as KEYS left it) as a map file, or as the maze
//                                   game's MAP.LIB
//   voskar --help                   usage and the keys
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "voskar/designer/c64_panel.h"
#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/dump/state_library.h"
#include "voskar/dump/table_dump.h"
#include "voskar/editor/map_edit.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/png_io.h"
#include "voskar/graphics/scripted_keys.h"
#include "voskar/graphics/window_layout.h"
#include "voskar/map_options.h"
#include "voskar/maps/playable.h"
#include "voskar/maze/map.h"
#include "voskar/window/window_console.h"

namespace {

namespace gfx = voskar::graphics;

constexpr const char* kUsage =
    "usage: voskar [--map FILE] [--classic | --keys KEYS [--png FILE] [--c64-png FILE] [--window-png FILE] | --dump]\n"
    "       voskar [--map FILE] [--keys KEYS] [--write-map OUT] [--write-map-lib OUT]\n"
    "       voskar --map FILE --map FILE... --write-map-lib OUT\n"
    "       voskar --write-state-lib OUT\n"
    "       voskar --help\n"
    "  (none)          the designer in a window, with the C64's view of the screen and the map beside it\n"
    "  --classic       the window with the designer's screen alone\n"
    "  --keys KEYS     run without a window, typing KEYS (\\e Esc, \\n Enter, \\\\ backslash, \\xHH;\n"
    "                  \\m{X,Y} a click on map cell X,Y, \\M{X,Y} with the right button, more cells a drag)\n"
    "  --png FILE      without a window, write the final frame as a 640 x 350 PNG\n"
    "                  (alone: the initial view)\n"
    "  --c64-png FILE  without a window, write the final frame as the C64 shows it: 600 x 400,\n"
    "                  the 40 x 25 cells at PAL proportions in the C64's colours\n"
    "  --window-png FILE  without a window, write the window as it would show the final frame,\n"
    "                  at scale 1 (1312 x 480): the designer, the C64's view and the map\n"
    "  --dump          write table.dat for the 30 fixed views into the current directory;\n"
    "                  status 1 when it cannot be written completely\n"
    "  --map FILE      use the maze in the map file FILE and start at its start\n"
    "  --write-map OUT      write the maze (built-in, or --map's, as --keys left it) as a map file\n"
    "  --write-map-lib OUT  write the maze as MAP.LIB for the maze game (examples/maze); with\n"
    "                  several --map files, each is a level of the game, in order\n"
    "  --write-state-lib OUT  write STATES.LIB for the maze game: how it shows each standing\n"
    "                  state exactly as the preview does, from table.dat's views\n"
    "  -h, --help      this text and the keys\n"
    "A run that ends with the map's edits unsaved keeps them beside the map, in FILE.unsaved\n"
    "(unsaved.map without --map), unless --write-map writes them.\n";

struct Options {
  bool dump = false;
  bool help = false;
  bool classic = false;
  bool scripted = false;
  bool keysGiven = false;
  std::vector<gfx::ScriptInput> keys;  // already parsed
  std::string png;
  std::string c64Png;
  std::string windowPng;
  std::string stateLib;  // --write-state-lib
  voskar::MapOptions maps;
};

std::vector<gfx::ScriptInput> gScriptKeys;
bool gClassic = false;

int KeepUnsavedEdits();

// A window lost to another program ends the run at once: the map's edits are kept first.
void KeepEditsOfALostWindow() { KeepUnsavedEdits(); }

bool OpenWindowDriver(std::string& error) {
  voskar::WindowOptions options;
  options.c64Panel = !gClassic;
  options.lost = KeepEditsOfALostWindow;
  return voskar::OpenWindow(options, error);
}
bool OpenScriptDriver(std::string&) {
  gfx::UseScriptedInputs(gScriptKeys);
  return true;
}

bool TakeFileOption(const char* name, int argc, char** argv, int& i, std::string& file) {
  if (std::strcmp(argv[i], name) != 0 || i + 1 >= argc || !file.empty() || !argv[i + 1][0]) return false;
  file = argv[++i];
  return true;
}

bool TakeOption(int argc, char** argv, int& i, Options& options) {
  if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc && !options.keysGiven) {
    options.scripted = options.keysGiven = true;
    std::string error;
    if (gfx::ParseInputScript(argv[++i], options.keys, error)) return true;
    std::fprintf(stderr, "voskar: %s\n", error.c_str());
    return false;
  }
  if (TakeFileOption("--png", argc, argv, i, options.png) ||
      TakeFileOption("--c64-png", argc, argv, i, options.c64Png) ||
      TakeFileOption("--window-png", argc, argv, i, options.windowPng)) {
    options.scripted = true;
    return true;
  }
  return false;
}

// --dump, --classic, a scripted run and the map writers each stand alone, but for --map and
// the map writers after a scripted run's keys.
bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc == 2) {
    const std::string only = argv[1];
    options.help = only == "--help" || only == "-h";
    if (options.help) return true;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dump") == 0 && !options.dump) {
      options.dump = true;
      continue;
    }
    if (std::strcmp(argv[i], "--classic") == 0 && !options.classic) {
      options.classic = true;
      continue;
    }
    if (voskar::TakeMapOption(argc, argv, i, options.maps)) continue;
    if (TakeFileOption("--write-state-lib", argc, argv, i, options.stateLib)) continue;
    if (!TakeOption(argc, argv, i, options)) return false;
  }
  const bool mapsOnly = voskar::WritesMapFilesOnly(options.maps) && !options.keysGiven;
  // Pictures without keys beside a map writer are two actions.
  const int actions = options.dump + mapsOnly + options.scripted + options.classic + !options.stateLib.empty();
  return actions <= 1 && voskar::MapOptionsAgree(options.maps) &&
         (options.maps.moreMaps.empty() || !options.keysGiven);
}

bool WritePictures(const Options& options) {
  std::string error;
  if (!options.png.empty() &&
      !gfx::WriteIndexedPng(options.png, voskar::FinalFrame(), gfx::kScreenWidth, gfx::kScreenHeight, error)) {
    std::fprintf(stderr, "voskar: %s\n", error.c_str());
    return false;
  }
  if (!options.c64Png.empty()) {
    const gfx::RgbImage picture = gfx::C64PictureRgb(gfx::C64Picture(voskar::FinalC64Cells()));
    if (!gfx::WriteRgbPng(options.c64Png, picture, error)) {
      std::fprintf(stderr, "voskar: %s\n", error.c_str());
      return false;
    }
  }
  if (!options.windowPng.empty()) {
    const gfx::PanelContent panel{voskar::FinalC64Cells(), gfx::PanelNote(), gfx::PanelLegend(),
                                  voskar::FinalMapPanel()};
    const gfx::RgbImage window =
        gfx::RenderWindowWithPanel(voskar::FinalFrame(), panel, gfx::kLayoutWidth, gfx::kLayoutHeight, true);
    if (!gfx::WriteRgbPng(options.windowPng, window, error)) {
      std::fprintf(stderr, "voskar: %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

// The map writers after a run's keys: only a map the game can play is written.
int WriteEditedMap(const voskar::MapOptions& maps) {
  const voskar::editor::EditedMap& edited = voskar::editor::Edited();
  const std::string fault = voskar::maps::UnplayableBecause(edited.map, edited.hasStart);
  if (fault.empty()) return voskar::WriteMapFiles(maps);
  const std::string& file = maps.writeMap.empty() ? maps.writeMapLib : maps.writeMap;
  std::fprintf(stderr, "voskar: %s: not written: %s\n", file.c_str(), fault.c_str());
  return 1;
}

// Edits not saved when the run ends are kept beside the map, and the user told where.
int KeepUnsavedEdits() {
  if (!voskar::editor::Unsaved()) return 0;
  std::string error;
  if (voskar::editor::KeepUnsavedMap(error)) {
    std::fprintf(stderr, "voskar: the map's edits were not saved; they are kept in %s\n",
                 voskar::editor::BackupFile().c_str());
    return 0;
  }
  std::fprintf(stderr, "voskar: the map's unsaved edits could not be kept: %s\n", error.c_str());
  return 1;
}

int RunScripted(const Options& options) {
  gScriptKeys = options.keys;
  voskar::UseGraphicsDriver({OpenScriptDriver, gfx::UseNoConsole});
  const int status = voskar::RunDesigner();
  if (status != 0) return status;
  if (!WritePictures(options)) return 1;
  if (voskar::WritesMapFilesOnly(options.maps)) return WriteEditedMap(options.maps);
  return KeepUnsavedEdits();
}

int RunStateLibrary(const std::string& path) {
  const voskar::StateLibraryResult result = voskar::WriteStateLibrary(path);
  if (!result.written) {
    std::fprintf(stderr, "voskar: cannot write %s: %s\n", path.c_str(), result.error.c_str());
    return 1;
  }
  std::printf("%s: %d states turned, %d mirrored, %d with their own tables\n", path.c_str(), result.turned,
              result.mirrored, result.own);
  return 0;
}

int RunDump() {
  const voskar::DumpResult result = voskar::DumpAll();
  std::fflush(stdout);
  if (result.written) return 0;
  std::fprintf(stderr, "voskar: cannot write %s\n", result.error.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file-size limit must make a write fail (and be reported), not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    std::fputs("\n", stdout);
    std::fputs(voskar::KeyList(), stdout);
    return 0;
  }
  if (!voskar::LoadMapOption(options.maps)) return 1;
  voskar::editor::BeginEditing(voskar::CurrentMap(), options.maps.map);
  if (options.scripted) return RunScripted(options);
  if (voskar::WritesMapFilesOnly(options.maps)) return voskar::WriteMapFiles(options.maps);
  if (options.dump) return RunDump();
  if (!options.stateLib.empty()) return RunStateLibrary(options.stateLib);
  gClassic = options.classic;
  voskar::UseGraphicsDriver({OpenWindowDriver, voskar::CloseWindow});
  const int status = voskar::RunDesigner();
  const int kept = KeepUnsavedEdits();
  return status != 0 ? status : kept;
}
