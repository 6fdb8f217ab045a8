// Writing the .PRG file.
#include "keldra/driver/program_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "keldra/driver/channels.h"
#include "keldra/driver/context.h"
#include "keldra/driver/diagnostics.h"
#include "keldra/source/file_lookup.h"

namespace keldra {
namespace {

constexpr uint32_t kChunk = 0x4000;

// Writes all n bytes; a short write counts as a failed one.
bool WriteAll(int fd, const uint8_t* bytes, size_t n) {
  while (n > 0) {
    ssize_t written = write(fd, bytes, n);
    if (written <= 0) return false;
    bytes += written;
    n -= static_cast<size_t>(written);
  }
  return true;
}

[[noreturn]] void ReportFile(const char* text, const AsmString& name) {
  Msg() << text << name.c_str() << "\"";
  ErrorEnd();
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

void WriteProgramFile() {
  AssemblyContext& context = Context();
  AsmString name(context.sourceName);
  name.StripExtension();
  name += ".PRG";
  std::string path = ResolveOutputPath(name.c_str());
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) ReportFile("Unable to open output file \"", name);
  if (!context.noLoadAddress) {
    uint8_t address[2] = {static_cast<uint8_t>(context.loadAddress), static_cast<uint8_t>(context.loadAddress >> 8)};
    if (!WriteAll(fd, address, 2)) {
      close(fd);
      ReportFile("Error writing to output file \"", name);
    }
  }
  for (uint32_t done = 0; done < context.imageSize;) {
    uint32_t chunk = std::min<uint32_t>(context.imageSize - done, kChunk);
    if (!WriteAll(fd, context.image + done, chunk)) {
      close(fd);
      ReportFile("Error writing to output file \"", name);
    }
    done += chunk;
  }
  if (close(fd) != 0) ReportFile("Error writing to output file \"", name);
  PrintSuccessLine(name);
}

}  // namespace keldra
