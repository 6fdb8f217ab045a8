// How a map file spells what it holds: cells, the keyword lines, a name's characters. The
// reader and the writer share it, so that what one writes the other reads back the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "voskar/maps/maze_map.h"

namespace voskar::maps {

/// The value of a cell character: '.' and '0' open floor, '1'-'9' and 'A'-'F' a block; else none.
std::optional<int8_t> CellValue(char c);

/// The character the writer gives a cell: '.' for open floor, '1'-'9', 'A'-'F'.
char CellCharacter(int8_t value);

/// A cell as messages name it: "(X, Y)".
std::string CellName(const MapCell& cell);

/// True for the characters a name may hold: those the C64 shows in either character set
/// (letters, digits, the blank and ! " # $ % & ' ( ) * + , - . / : < = > ? @ [ ]); ';' begins
/// a comment instead.
bool IsNameCharacter(char c);

/// The keyword lines as the writer spells them: "start X Y HEADING SX SY", "exit X Y",
/// "name TEXT".
std::string StartLine(const MapStart& start);
std::string ExitLine(const MapCell& exit);
std::string NameLine(const std::string& name);

}  // namespace voskar::maps
