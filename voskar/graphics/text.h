// Text output at a text cursor on the 80 x 25 grid of 8 x 14 cells over the graphics screen.
//
// Behaves like DOS console output in the 640 x 350 mode: a character paints its whole cell,
// glyph in light grey (7) on black (0); "\n" goes to column 1 of the next row; writing past
// column 80 wraps, and passing row 25 scrolls the whole screen up by one text row.
#pragma once

#include <string>
#include <string_view>

namespace voskar::graphics {

/// The text grid: 80 columns by 25 rows, numbered from 1.
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

/// Moves the text cursor to `column`, `row` (1-based); a position off the grid is ignored.
void GotoXY(int column, int row);

/// The text cursor's column (1..80).
int WhereX();

/// The text cursor's row (1..25).
int WhereY();

/// Moves the text cursor to column 1, row 1.
void HomeTextCursor();

/// Prints one character: "\n" ends the line, "\r" returns to column 1, "\b" steps back one
/// column, "\t" advances to the next multiple of 8 columns, "\a" is silent; any other code
/// paints its glyph at the cursor and advances it.
void PutChar(char c);

/// Prints every character of `text` as PutChar does.
void PutText(std::string_view text);

/// Formats as printf does and prints the result. A Windows build formats with mingw-w64's
/// C99 printf (it knows long double), whose checks are the GNU ones, not the system's.
#ifdef __MINGW32__
void PrintF(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));
#else
void PrintF(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif

/// The character whose glyph the cell at `column`, `row` (1-based) shows exactly, as PutChar
/// paints it; 127 for a cell that shows anything else (a blank black cell reads as a space).
char ReadTextCell(int column, int row);

/// The 80 cells of text row `row` (1-based) as ReadTextCell reads them.
std::string ReadTextRow(int row);

}  // namespace voskar::graphics
