// The panel's contents, kept until the designer changes them.
#include "voskar/graphics/panel.h"

namespace voskar::graphics {
namespace {

C64CellSource gSource = nullptr;
std::string gNote;
std::vector<std::string> gLegend;
TitleSource gTitleSource = nullptr;

}  // namespace

void SetC64CellSource(C64CellSource source) { gSource = source; }

C64Cells CurrentC64Cells() {
  C64Cells cells{};
  if (gSource) gSource(cells);
  return cells;
}

void SetPanelNote(const std::string& note) { gNote = note; }
const std::string& PanelNote() { return gNote; }

void SetTitleSource(TitleSource source) { gTitleSource = source; }

std::string WindowTitle(const std::string& base) {
  std::string title = base;
  const std::string middle = gTitleSource ? gTitleSource() : std::string();
  if (!middle.empty()) title += " - " + middle;
  if (!gNote.empty()) title += " - " + gNote;
  return title;
}

void SetPanelLegend(const std::vector<std::string>& lines) { gLegend = lines; }
const std::vector<std::string>& PanelLegend() { return gLegend; }

}  // namespace voskar::graphics
