// The map file's spelling of cells, keyword lines and names.
#include "voskar/maps/map_syntax.h"

#include <cstring>

namespace voskar::maps {

namespace {

constexpr char kCellCharacters[] = ".123456789ABCDEF";

// Beside letters and digits, what the C64's screen codes 0 to 63 show in both character sets
// (its backslash, caret and underscore places hold a pound sign and two arrows).
constexpr char kNamePunctuation[] = " !\"#$%&'()*+,-./:<=>?@[]";

}  // namespace

std::optional<int8_t> CellValue(char c) {
  if (c == '.' || c == '0') return 0;
  if (c >= '1' && c <= '9') return static_cast<int8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int8_t>(c - 'A' + 10);
  return std::nullopt;
}

char CellCharacter(int8_t value) { return kCellCharacters[value & 15]; }

std::string CellName(const MapCell& cell) {
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

bool IsNameCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return c != '\0' && std::strchr(kNamePunctuation, c) != nullptr;
}

std::string StartLine(const MapStart& start) {
  return "start " + std::to_string(start.cell.x) + " " + std::to_string(start.cell.y) + " " +
         std::to_string(start.heading) + " " + std::to_string(start.subX) + " " + std::to_string(start.subY);
}

std::string ExitLine(const MapCell& exit) {
  return "exit " + std::to_string(exit.x) + " " + std::to_string(exit.y);
}

std::string NameLine(const std::string& name) { return "name " + name; }

}  // namespace voskar::maps
