// The end of a replacement, the same on every system: the new file closed and
// put in place, or removed; either way the interrupt handler forgets it. How
// the new file is started (its name, its permissions, links and devices) is
// the system's own, in replace_file_linux.cpp and replace_file_windows.cpp.
#include "keldra/base/replace_file.h"

#include "keldra/base/interrupt.h"

namespace keldra {

bool FinishReplacement(ReplacementFile& file) {
  bool kept = CloseFile(file.handle);
  file.handle = kNoFile;
  if (file.newPath.empty()) return kept;
  if (kept && RenameFileOver(file.newPath.c_str(), file.finalPath.c_str())) {
    RemoveOnInterrupt(nullptr);
    return true;
  }
  RemoveFile(file.newPath.c_str());
  RemoveOnInterrupt(nullptr);
  return false;
}

void AbandonReplacement(ReplacementFile& file) {
  if (file.handle != kNoFile) CloseFile(file.handle);
  file.handle = kNoFile;
  if (file.newPath.empty()) return;
  RemoveFile(file.newPath.c_str());
  RemoveOnInterrupt(nullptr);
}

}  // namespace keldra
