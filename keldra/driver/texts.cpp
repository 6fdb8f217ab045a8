// The banner, version line and distribution notice.
#include "keldra/driver/texts.h"

#include <string>

#include "keldra/base/channels.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/memory.h"

namespace keldra {
namespace {

constexpr const char* kCredit = "the C64 maze kit developers";

constexpr const char* kUsage =
    "\n\nUSAGE: KELDRA <SourceFile> [/D] [/N] [/Q] [/W]\n"
    "       KELDRA [/F] [/?]\n"
    "\n"
    "KELDRA assembles a *.ASM file, writing the output to a corresponding\n"
    "*.PRG file.  The following command-line options are available:\n"
    "\n"
    "/D  Output a disassembly (for debugging)\n"
    "/N  Prevent the load address from being stored at the beginning of the file\n"
    "/Q  Run KELDRA in \"quiet\" mode, where less text is displayed on the screen\n"
    "/W  Warning messages are not displayed\n"
    "/F  Displays freeware distribution information\n"
    "\n"
    "Free memory: ";

constexpr const char* kNotice =
    "\n"
    "KELDRA is freeware.  You may copy it and pass it on to others free of\n"
    "charge, as long as it is passed on complete and unchanged, with its\n"
    "documentation, and no fee of any kind is asked for it.  Comments, bug\n"
    "reports and suggestions are welcome: please contact the developers\n"
    "through the kit's issue tracker.\n";

// Each fixed text stands on the console after everything standard output
// holds, and is on the screen before the program goes on.
void PrintOnConsole(const std::string& text) {
  Flush(Channel::Stdout);
  Write(Channel::Console, text.data(), text.size());
  Flush(Channel::Console);
}

// Asked for on the command line, a text is the program's output.
void PrintOnStandardOutput(const std::string& text) {
  Flush(Channel::Console);
  Write(Channel::Stdout, text.data(), text.size());
  Flush(Channel::Stdout);
}

std::string BannerText() {
  std::string text = "\nKELDRA - Commodore 64 Assembler\nVersion ";
  text += std::string(kVersion) + ", " + kVersionDate + "\nBy " + kCredit + kUsage;
  return text + std::to_string(FreeMemory()) + " bytes\n";
}

std::string VersionText() { return std::string("KELDRA Version ") + kVersion + ", " + kVersionDate + ", " + kCredit + "\n"; }

}  // namespace

void PrintBanner() { PrintOnConsole(BannerText()); }

void PrintBannerOnStandardOutput() { PrintOnStandardOutput(BannerText()); }

void PrintVersionLine() { PrintOnConsole("\n" + VersionText()); }

void PrintVersionOnStandardOutput() { PrintOnStandardOutput(VersionText()); }

void PrintNotice() { PrintOnConsole(kNotice); }

}  // namespace keldra
