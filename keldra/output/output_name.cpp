// Output names beside the source, made from the source's own file name, and
// the replacement every output file is written through.
#include "keldra/output/output_name.h"

#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/base/letter_case.h"

namespace keldra {
namespace {

bool HasLower(const std::string& text) { return text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos; }
bool HasUpper(const std::string& text) { return text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos; }

[[noreturn]] void ReportFile(const char* text, const std::string& name) {
  Msg() << text << name << "\"";
  ErrorEnd();
}

}  // namespace

std::string OutputName(const std::string& sourceName, const char* extension) {
  // The file's own name starts after the last folder separator (or a drive's ':').
  size_t start = sourceName.find_last_of("/\\:");
  start = start == std::string::npos ? 0 : start + 1;
  size_t dot = sourceName.rfind('.');
  bool hasExtension = dot != std::string::npos && dot > start;
  std::string stem = hasExtension ? sourceName.substr(0, dot) : sourceName;
  std::string writtenIn = hasExtension ? sourceName.substr(dot + 1) : sourceName.substr(start);
  bool lower = HasLower(writtenIn) && !HasUpper(writtenIn);
  return stem + "." + (lower ? LowerCased(extension) : std::string(extension));
}

std::string BesideSource(const PlacedProgram& program, const char* extension) {
  return FindOutputFile(OutputName(program.context.sourceName.c_str(), extension));
}

void StartOutputFile(const std::string& path, ReplacementFile& file) {
  if (!StartReplacement(path.c_str(), file)) ReportFile("Unable to open output file \"", path);
}

void FinishOutputFile(ReplacementFile& file, const std::string& path, bool written) {
  if (!written) {
    AbandonReplacement(file);
    ReportFile("Error writing to output file \"", path);
  }
  if (!FinishReplacement(file)) ReportFile("Error writing to output file \"", path);
}

}  // namespace keldra
