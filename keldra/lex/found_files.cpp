// The warning for a name that several files match without regard to case:
// the file taken is the first in byte order, and the user learns of the others;
// and the error for a name that none matches.
#include "keldra/lex/found_files.h"

#include "keldra/base/letter_case.h"

namespace keldra {

void WarnOfOtherMatches(const FoundFile& found, const SourcePosition* at) {
  if (found.others.empty()) return;
  if (at != nullptr) Msg() << *at;
  Msg() << "Several files match \"" << found.lookedFor << "\" without regard to case: \"" << found.path << "\" is read, not \"";
  for (size_t i = 0; i < found.others.size(); ++i) Msg() << (i > 0 ? "\", \"" : "") << found.others[i];
  Msg() << "\"";
  WarningEnd();
}

void ReportFoundNowhere(const std::string& name) {
  Msg() << "Unable to open \"" << UpperCased(name) << "\"";
  ErrorEnd();
}

}  // namespace keldra
