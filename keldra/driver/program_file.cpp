// Writing the .PRG file.
#include "keldra/driver/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// Ends a regular file where the writing stands (whatever the file held before
// beyond that goes); other files (a device, a pipe) have no end to cut.
bool CutHere(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return true;
  off_t here = lseek(fd, 0, SEEK_CUR);
  return here >= 0 && ftruncate(fd, here) == 0;
}

[[noreturn]] void ReportFile(const char* text, const AsmString& name) {
  Msg() << text << name.c_str() << "\"";
  ErrorEnd();
}

// The file keeps what was written so far.
[[noreturn]] void ReportWriteFailure(int fd, const AsmString& name) {
  CutHere(fd);
  close(fd);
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
  int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) ReportFile("Unable to open output file \"", name);
  if (!context.noLoadAddress) {
    uint8_t address[2] = {static_cast<uint8_t>(context.loadAddress), static_cast<uint8_t>(context.loadAddress >> 8)};
    if (!WriteAll(fd, address, 2)) ReportWriteFailure(fd, name);
  }
  for (uint32_t done = 0; done < context.imageSize;) {
    uint32_t chunk = std::min<uint32_t>(context.imageSize - done, kChunk);
    if (!WriteAll(fd, context.image + done, chunk)) ReportWriteFailure(fd, name);
    done += chunk;
  }
  if (!CutHere(fd)) ReportWriteFailure(fd, name);
  if (close(fd) != 0) ReportFile("Error writing to output file \"", name);
  PrintSuccessLine(name);
}

}  // namespace keldra
