// The warning for a name that several files match without regard to case:
// the file taken is the first in byte order, and the user learns of the others.
#include "keldra/lex/found_files.h"

namespace keldra {

void WarnOfOtherMatches(const FoundFile& found, const SourcePosition* at) {
  if (found.others.empty()) return;
  if (at != nullptr) Msg() << *at;
  Msg() << "Several files match \"" << found.lookedFor << "\" without regard to case: \"" << found.path << "\" is read, not \"";
  for (size_t i = 0; i < found.others.size(); ++i) Msg() << (i > 0 ? "\", \"" : "") << found.others[i];
  Msg() << "\"";
  WarningEnd();
}

}  // namespace keldra
