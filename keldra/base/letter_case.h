// The two cases of a letter as KELDRA folds them: a-z and A-Z, nothing else.
#pragma once
#include <string>

namespace keldra {

/// ch with a-z turned into A-Z, the folding EqualNoCase compares by.
inline char FoldedUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; }

/// ch with A-Z turned into a-z.
inline char FoldedLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; }

/// The text with a-z turned into A-Z, as DOS spells a name.
std::string UpperCased(std::string text);

/// The text with A-Z turned into a-z.
std::string LowerCased(std::string text);

/// Turns a-z into A-Z in a NUL-terminated text, in place.
void UpperCaseInPlace(char* text);

}  // namespace keldra
