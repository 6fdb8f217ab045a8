// Writing the .PRG file.
#include "keldra/output/program_file.h"

#include <algorithm>
#include <string>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/base/files.h"

namespace keldra {
namespace {

constexpr uint32_t kChunk = 0x4000;

[[noreturn]] void ReportFile(const char* text, const AsmString& name) {
  Msg() << text << name.c_str() << "\"";
  ErrorEnd();
}

// The file keeps what was written so far.
[[noreturn]] void ReportWriteFailure(FileHandle file, const AsmString& name) {
  CutFileHere(file);
  CloseFile(file);
  ReportFile("Error writing to output file \"", name);
}

void PrintSuccessLine(const AsmString& name) {
  Flush(Channel::Stdout);
  std::string text = "\n";
  if (Context().quiet) text += "        ";  // under "Now" of "KELDRA: Now assembling"
  text += std::string("File successfully assembled; ") + name.c_str() + " written to disk.\n";
  Write(Channel::Console, text.data(), text.size());
  Flush(Channel::Console);
}

}  // namespace

// An existing file is written over and then cut to its new length rather than
// emptied first: emptying a file makes ext4 write it back to disk when it is
// closed, which took longer than all the rest of a run.
void WriteProgramFile() {
  AssemblyContext& context = Context();
  AsmString name(context.sourceName);
  name.StripExtension();
  name += ".PRG";
  std::string path = ResolveOutputPath(name.c_str());
  FileHandle file = OpenFileForWriting(path.c_str());
  if (file == kNoFile) ReportFile("Unable to open output file \"", name);
  if (!context.noLoadAddress) {
    uint8_t address[2] = {static_cast<uint8_t>(context.loadAddress), static_cast<uint8_t>(context.loadAddress >> 8)};
    if (!WriteToFile(file, address, 2)) ReportWriteFailure(file, name);
  }
  for (uint32_t done = 0; done < context.imageSize;) {
    uint32_t chunk = std::min<uint32_t>(context.imageSize - done, kChunk);
    if (!WriteToFile(file, context.image + done, chunk)) ReportWriteFailure(file, name);
    done += chunk;
  }
  if (!CutFileHere(file)) ReportWriteFailure(file, name);
  if (!CloseFile(file)) ReportFile("Error writing to output file \"", name);
  PrintSuccessLine(name);
}

}  // namespace keldra
