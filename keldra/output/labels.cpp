// The label file, the block map and the dependency rule: they read the
// placed program (block addresses come from placement, label offsets from
// the blocks' tables) and the list of files the reader opened.
#include "keldra/output/labels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "keldra/assemble/block.h"
#include "keldra/assemble/labels.h"
#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/files.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/output/output_name.h"

namespace keldra {
namespace {

uint16_t AddressOf(const PlacedProgram& program, uint32_t imageOffset) {
  return static_cast<uint16_t>(program.context.loadAddress + imageOffset);
}

// "al 00C000 .name\n": the 24-bit address field of ld65's VICE labels.
void AddLabelLine(std::string& out, uint16_t address, const std::string& name) {
  out += "al 00";
  WriteHexWord(out, address);
  out += " .";
  out += name;
  out += '\n';
}

// A block's named labels (temporary ones are unnamed: "~" and letters), by
// offset, labels at one offset by name.
std::vector<const Label*> NamedLabels(const Block& block) {
  std::vector<const Label*> labels;
  WalkSymbols<Label>(block.labels, [&](const Label& label) {
    if (label.name[0] != '~') labels.push_back(&label);
  });
  std::stable_sort(labels.begin(), labels.end(), [](const Label* a, const Label* b) {
    if (a->offset != b->offset) return a->offset < b->offset;
    return std::string(a->name.c_str()) < std::string(b->name.c_str());
  });
  return labels;
}

// The text goes to a new file that replaces the old one only when complete.
void WriteWholeFile(const std::string& name, const std::string& text) {
  ReplacementFile file;
  StartOutputFile(name, file);
  FinishOutputFile(file, name, WriteToFile(file.handle, reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A file name as make reads it: blanks, '#', ':' and '\' escaped, '$' doubled.
std::string ForMake(const std::string& name) {
  std::string out;
  for (char ch : name) {
    if (ch == '$') {
      out += "$$";
      continue;
    }
    if (ch == ' ' || ch == '#' || ch == '\\' || ch == ':') out += '\\';
    out += ch;
  }
  return out;
}

}  // namespace

uint32_t WriteLabelFile(const PlacedProgram& program) {
  std::string out;
  uint32_t lines = 0;
  for (const Block* block : program.placed) {
    uint16_t start = AddressOf(program, block->imageOffset);
    AddLabelLine(out, start, block->name.c_str());
    ++lines;
    for (const Label* label : NamedLabels(*block)) {
      // ':' is read by the monitor inside a label's name and stands in none
      // of KELDRA's names: block:label is one word there, and names one label.
      AddLabelLine(out, static_cast<uint16_t>(start + label->offset),
                   std::string(block->name.c_str()) + ":" + label->name.c_str());
      ++lines;
    }
  }
  WriteWholeFile(BesideSource(program, "LBL"), out);
  return lines;
}

void PrintBlockMap(const PlacedProgram& program) {
  std::string out = "block                                   start  end    size  file\n";
  for (const Block* block : program.placed) {
    std::string row = block->name.c_str();
    row.resize(std::max<size_t>(row.size() + 1, 40), ' ');
    out += row + "$";
    WriteHexWord(out, AddressOf(program, block->imageOffset));
    out += "  $";
    // The last byte's address; an empty block ends where it starts.
    WriteHexWord(out, AddressOf(program, block->imageOffset + (block->size > 0 ? block->size - 1u : 0u)));
    std::string size = std::to_string(block->size);
    out += std::string(size.size() < 6 ? 6 - size.size() : 1, ' ') + size + "  " + block->fileName + "\n";
  }
  Write(Channel::Stdout, out.data(), out.size());
}

// The files in the order first read, each once; the first is the source.
void WriteDependencies(const PlacedProgram& program, const char* path) {
  std::vector<std::string> files;
  for (const std::string& name : FilesRead()) {
    if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
  }
  std::string rule = ForMake(BesideSource(program, "PRG")) + ":";
  for (const std::string& name : files) rule += " " + ForMake(name);
  rule += "\n";
  // An empty rule for each library, as compilers' -MP writes them: a library
  // that is gone is then a target with nothing to do, not a fault of make's.
  for (size_t i = 1; i < files.size(); ++i) rule += "\n" + ForMake(files[i]) + ":\n";
  WriteWholeFile(path, rule);
}

}  // namespace keldra
