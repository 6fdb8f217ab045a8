// Texts folded to one case, a letter at a time.
#include "keldra/base/letter_case.h"

namespace keldra {

std::string UpperCased(std::string text) {
  for (char& ch : text) ch = FoldedUpper(ch);
  return text;
}

std::string LowerCased(std::string text) {
  for (char& ch : text) ch = FoldedLower(ch);
  return text;
}

void UpperCaseInPlace(char* text) {
  for (; *text != '\0'; ++text) *text = FoldedUpper(*text);
}

}  // namespace keldra
