// The five settings files view1.sav .. view5.sav: one standing position each, as text.
//
// A file holds "FRot FSmlX FSmlY mapx mapy" in decimal and a line end. Names are found without
// regard to case, as on DOS; a DOS Ctrl-Z ends the text.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/files/whole_file.h"
#include "voskar/designer/designer.h"
#include "voskar/files/dos_names.h"
#include "voskar/maze/settings.h"

namespace voskar {

char ViewSaveFilename[10] = "viewX.sav";

namespace {

constexpr int kDosEndOfFile = 0x1A;

std::string ChooseFile(char digit) {
  ViewSaveFilename[4] = digit;
  return FindFileNoCase(ViewSaveFilename);
}

// Ctrl-Z is put back, so that it goes on ending the text for every later read.
int NextChar(std::FILE* file) {
  const int c = std::getc(file);
  if (c != kDosEndOfFile) return c;
  std::ungetc(c, file);
  return EOF;
}

// number = blanks [ "+" | "-" ] digit { digit }
// The value wraps to 16 bits as the original's integers did. False when there is no number.
bool ReadNumber(std::FILE* file, int16_t& value) {
  int c = NextChar(file);
  while (c != EOF && std::isspace(c)) c = NextChar(file);
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = NextChar(file);
  if (c == EOF || !std::isdigit(c)) return false;
  uint16_t magnitude = 0;
  for (; c != EOF && std::isdigit(c); c = NextChar(file)) {
    magnitude = static_cast<uint16_t>(magnitude * 10 + (c - '0'));
  }
  if (c != EOF) std::ungetc(c, file);
  value = static_cast<int16_t>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace

bool SaveView(char digit, std::string& error) {
  platform::WholeFile file = platform::BeginWholeFile(ChooseFile(digit), platform::FileKind::kText);
  if (file.out != nullptr) std::fprintf(file.out, "%d %d %d %d %d\n", FRot, FSmlX, FSmlY, mapx, mapy);
  return platform::FinishWholeFile(file, error);
}

void SaveView(char digit) {
  std::string ignored;
  SaveView(digit, ignored);
}

ViewLoad LoadView(char digit) {
  ViewLoad load;
  errno = 0;
  std::FILE* file = std::fopen(ChooseFile(digit).c_str(), "r");
  if (file == nullptr) {
    load.error = errno != 0 ? errno : EIO;
    return load;
  }
  errno = 0;
  for (int16_t* setting : {&FRot, &FSmlX, &FSmlY, &mapx, &mapy}) {
    if (!ReadNumber(file, *setting)) break;
    ++load.values;
  }
  // A folder opens on some systems, and only its reading fails.
  if (std::ferror(file)) load.error = errno != 0 ? errno : EIO;
  std::fclose(file);
  return load;
}

}  // namespace voskar
