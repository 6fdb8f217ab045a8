// Text broken into lines at its blanks, for the panel's note.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace voskar::graphics {

/// `text` as lines of at most `columns` characters, broken at blanks (the blanks at a break
/// dropped); a word longer than a line is broken where the line ends. At most `rows` lines:
/// when the text goes on past them, the last one ends in "...".
std::vector<std::string> WrapText(const std::string& text, size_t columns, size_t rows);

}  // namespace voskar::graphics
