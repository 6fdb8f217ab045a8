// Writing the .PRG file.
#include "keldra/output/program_file.h"

#include <algorithm>
#include <string>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/files.h"
#include "keldra/output/output_name.h"

namespace keldra {
namespace {

constexpr uint32_t kChunk = 0x4000;

// The load address (unless /N), then the image in chunks of 16 KB.
bool WriteProgram(FileHandle file, const AssemblyContext& context) {
  if (!context.noLoadAddress) {
    uint8_t address[2] = {static_cast<uint8_t>(context.loadAddress), static_cast<uint8_t>(context.loadAddress >> 8)};
    if (!WriteToFile(file, address, 2)) return false;
  }
  for (uint32_t done = 0; done < context.imageSize;) {
    uint32_t chunk = std::min<uint32_t>(context.imageSize - done, kChunk);
    if (!WriteToFile(file, context.image + done, chunk)) return false;
    done += chunk;
  }
  return true;
}

void PrintSuccessLine(const std::string& name, bool quiet) {
  Flush(Channel::Stdout);
  std::string text = "\n";
  if (quiet) text += "        ";  // under "Now" of "KELDRA: Now assembling"
  text += "File successfully assembled; " + name + " written to disk.\n";
  Write(Channel::Console, text.data(), text.size());
  Flush(Channel::Console);
}

}  // namespace

// The program goes to a new file that replaces NAME.PRG only when it is
// complete: a failed write, a full disk, Ctrl-C or a second run writing the
// same name at once never leaves a file that is part new and part old.
void WriteProgramFile(const PlacedProgram& program) {
  const AssemblyContext& context = program.context;
  const std::string name = BesideSource(program, "PRG");
  ReplacementFile file;
  StartOutputFile(name, file);
  if (!file.newPath.empty()) ReserveFileSpace(file.handle, (context.noLoadAddress ? 0u : 2u) + uint64_t{context.imageSize});
  FinishOutputFile(file, name, WriteProgram(file.handle, context));
  PrintSuccessLine(name, context.quiet != 0);
}

}  // namespace keldra
