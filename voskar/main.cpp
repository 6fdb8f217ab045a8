// VOSKAR's entry: the designer in a window, a scripted run without one, or the batch dump.
//
//   voskar                          the interactive designer in a window
//   voskar --keys KEYS [--png FILE] the same loop without a window, typing KEYS; ends at Esc or
//                                   when they run out, and writes the final frame to FILE
//   voskar --png FILE               the initial view, written to FILE
//   voskar --dump                   table.dat for the 30 fixed views, reported on stdout
//   voskar --map FILE ...           any of the above on the maze in FILE, from its start
//   voskar [--map FILE] --write-map OUT | --write-map-lib OUT
//                                   the maze as a map file, or as the maze game's MAP.LIB
#include <cstdio>
#include <cstring>
#include <string>

#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/dump/table_dump.h"
#include "voskar/map_options.h"
#include "voskar/platform/console.h"
#include "voskar/platform/framebuffer.h"
#include "voskar/platform/png_io.h"
#include "voskar/platform/scripted_keys.h"
#include "voskar/platform/sdl_window.h"

namespace {

namespace gfx = voskar::platform;

constexpr const char* kUsage =
    "usage: voskar [--map FILE] [--keys KEYS] [--png FILE] | --dump\n"
    "       voskar [--map FILE] [--write-map OUT] [--write-map-lib OUT]\n"
    "  (none)       the designer in a window\n"
    "  --keys KEYS  run without a window, typing KEYS (\\e Esc, \\n Enter, \\\\ backslash, \\xHH)\n"
    "  --png FILE   without a window, write the final frame as a 640 x 350 PNG\n"
    "               (alone: the initial view)\n"
    "  --dump       write table.dat for the 30 fixed views into the current directory\n"
    "  --map FILE   use the maze in the map file FILE and start at its start\n"
    "  --write-map OUT      write the maze (built-in, or --map's) as a map file\n"
    "  --write-map-lib OUT  write the maze as MAP.LIB for the maze game (examples/maze)\n";

struct Options {
  bool dump = false;
  bool scripted = false;
  bool keysGiven = false;
  std::string keys;  // already parsed into key codes
  std::string png;
  voskar::MapOptions maps;
};

std::string gScriptKeys;

bool OpenWindowDriver(std::string& error) { return gfx::OpenWindow({}, error); }
bool OpenScriptDriver(std::string&) {
  gfx::UseScriptedKeys(gScriptKeys);
  return true;
}

bool TakeOption(int argc, char** argv, int& i, Options& options) {
  const bool hasValue = i + 1 < argc;
  if (std::strcmp(argv[i], "--keys") == 0 && hasValue && !options.keysGiven) {
    options.scripted = options.keysGiven = true;
    std::string error;
    if (gfx::ParseKeyScript(argv[++i], options.keys, error)) return true;
    std::fprintf(stderr, "voskar: %s\n", error.c_str());
    return false;
  }
  if (std::strcmp(argv[i], "--png") == 0 && hasValue && options.png.empty() && argv[i + 1][0]) {
    options.scripted = true;
    options.png = argv[++i];
    return true;
  }
  return false;
}

// --dump and the map writers each stand alone, but for --map.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dump") == 0 && !options.dump) {
      options.dump = true;
      continue;
    }
    if (voskar::TakeMapOption(argc, argv, i, options.maps)) continue;
    if (!TakeOption(argc, argv, i, options)) return false;
  }
  const int actions = options.dump + voskar::WritesMapFilesOnly(options.maps) + options.scripted;
  return actions <= 1;
}

int RunScripted(const Options& options) {
  gScriptKeys = options.keys;
  voskar::UseGraphicsDriver({OpenScriptDriver, gfx::UseNoConsole});
  const int status = voskar::RunDesigner();
  if (status != 0 || options.png.empty()) return status;
  std::string error;
  if (gfx::WriteIndexedPng(options.png, voskar::FinalFrame(), gfx::kScreenWidth, gfx::kScreenHeight,
                           error)) {
    return 0;
  }
  std::fprintf(stderr, "voskar: %s\n", error.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  if (!voskar::LoadMapOption(options.maps)) return 1;
  if (voskar::WritesMapFilesOnly(options.maps)) return voskar::WriteMapFiles(options.maps);
  if (options.dump) {
    voskar::DumpAll();
    std::fflush(stdout);
    return 0;
  }
  if (options.scripted) return RunScripted(options);
  voskar::UseGraphicsDriver({OpenWindowDriver, gfx::CloseWindow});
  return voskar::RunDesigner();
}
