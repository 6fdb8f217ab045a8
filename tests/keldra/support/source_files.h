// Source texts for tests: written to a private directory and opened by the
// reader like any other file.
#pragma once
#include <string>

#include "keldra/lex/reader.h"

namespace keldra::testing {

/// A fresh directory for one test's files; the working directory moves into
/// it for the test's lifetime and back afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  /// Writes a file (name as given, folders made as needed) with the exact bytes of text.
  void Write(const std::string& name, const std::string& text) const;
  /// Reads a whole file back.
  std::string Read(const std::string& name) const;
  /// The directory's path.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

/// Writes text as NAME and pushes it onto state.
void PushText(SourceState& state, const ScratchDir& dir, const std::string& name, const std::string& text);

}  // namespace keldra::testing
