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
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/base/replace_file.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"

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

[[noreturn]] void ReportLabelFile(const char* text, const AsmString& name) {
  Msg() << text << name.c_str() << "\"";
  ErrorEnd();
}

// A file name as make reads it: blanks, '#' and '\' escaped, '$' doubled.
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

AsmString BesideSource(const PlacedProgram& program, const char* extension) {
  AsmString name(program.context.sourceName);
  name.StripExtension();
  name += extension;
  return name;
}

uint32_t WriteLabelFile(const PlacedProgram& program) {
  AsmString name = BesideSource(program, ".LBL");
  std::string out;
  uint32_t lines = 0;
  for (const Block* block : program.placed) {
    uint16_t start = AddressOf(program, block->imageOffset);
    AddLabelLine(out, start, block->name.c_str());
    ++lines;
    for (const Label* label : NamedLabels(*block)) {
      AddLabelLine(out, static_cast<uint16_t>(start + label->offset),
                   std::string(block->name.c_str()) + "." + label->name.c_str());
      ++lines;
    }
  }
  std::string path = ResolveOutputPath(name.c_str());
  ReplacementFile file;
  if (!StartReplacement(path.c_str(), file)) ReportLabelFile("Unable to open output file \"", name);
  if (!WriteToFile(file.handle, reinterpret_cast<const uint8_t*>(out.data()), out.size())) {
    AbandonReplacement(file);
    ReportLabelFile("Error writing to output file \"", name);
  }
  if (!FinishReplacement(file)) ReportLabelFile("Error writing to output file \"", name);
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

void PrintDependencies(const PlacedProgram& program) {
  std::string out = ForMake(ResolveOutputPath(BesideSource(program, ".PRG").c_str())) + ":";
  std::vector<std::string> seen;
  for (const std::string& name : FilesRead()) {
    std::string path = ResolveInputPath(name.c_str());
    if (std::find(seen.begin(), seen.end(), path) != seen.end()) continue;
    seen.push_back(path);
    out += " " + ForMake(path);
  }
  out += "\n";
  Write(Channel::Stdout, out.data(), out.size());
}

}  // namespace keldra
