// The instruction table of docs/keldra.md (the table headed "| mnemonic | implied | `ACC` | ...")
// against KELDRA: every opcode in it is what KELDRA assembles for that mnemonic and operand, and
// the table holds the whole documented 6510 set, 56 mnemonics and 151 opcodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fences.h"
#include "keldra_run.h"

namespace fs = std::filesystem;

namespace {

// What a column's operand is written as, and the bytes it adds after the opcode. A branch
// written first in a block at $C000 to "main" ($C000) lies two bytes back: FE.
struct Column {
  const char* header;
  const char* operand;
  const char* bytes;
};

constexpr Column kColumns[] = {
    {"implied", "", ""},        {"`ACC`", "ACC", ""},         {"`#$12`", "#$12", "12"},
    {"`$12`", "$12", "12"},     {"`$12,X`", "$12,X", "12"},   {"`$12,Y`", "$12,Y", "12"},
    {"`$1234`", "$1234", "34 12"}, {"`$1234,X`", "$1234,X", "34 12"}, {"`$1234,Y`", "$1234,Y", "34 12"},
    {"`($12,X)`", "($12,X)", "12"}, {"`($12),Y`", "($12),Y", "12"}, {"`($1234)`", "($1234)", "34 12"},
    {"relative", "main", "FE"},
};

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Row {
  int line;
  std::string mnemonic;
  std::string source;    // one statement per opcode of the row
  std::string expected;  // hex pairs
  int opcodes = 0;
};

// The row's cells after the mnemonic, one per column of kColumns.
Row ReadRow(int line, const std::vector<std::string>& cells) {
  Row row{line, Trim(cells[0]), "", ""};
  for (size_t i = 1; i < cells.size() && i <= std::size(kColumns); ++i) {
    const std::string opcode = Trim(cells[i]);
    if (opcode.empty()) continue;
    const Column& column = kColumns[i - 1];
    row.source += row.mnemonic + " " + column.operand + "\n";
    row.expected += opcode + " " + column.bytes + " ";
    ++row.opcodes;
  }
  return row;
}

void ExpectHeader(const std::vector<std::string>& cells) {
  ASSERT_EQ(cells.size(), std::size(kColumns) + 1) << "columns of the instruction table";
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    EXPECT_EQ(Trim(cells[i + 1]), kColumns[i].header) << "header of the instruction table, column " << i + 2;
  }
}

// The rows of the instruction table, which starts at its "| mnemonic |" header.
std::vector<Row> ReadTable() {
  std::istringstream in(docs::ReadFile(fs::path(DOCS_DIR) / "keldra.md"));
  std::string line;
  int number = 0;
  while (std::getline(in, line) && ++number && line.rfind("| mnemonic |", 0) != 0) {
  }
  ExpectHeader(docs::TableCells(line));
  std::vector<Row> rows;
  std::getline(in, line);  // |---|
  for (number += 2; std::getline(in, line) && line.rfind("|", 0) == 0; ++number) {
    rows.push_back(ReadRow(number, docs::TableCells(line)));
  }
  return rows;
}

TEST(InstructionTable, HoldsTheWholeInstructionSet) {
  const std::vector<Row> rows = ReadTable();
  int opcodes = 0;
  for (const Row& row : rows) opcodes += row.opcodes;
  EXPECT_EQ(rows.size(), 56u);
  EXPECT_EQ(opcodes, 151);
}

TEST(InstructionTable, GivesTheBytesKeldraAssembles) {
  const fs::path dir = fs::path(SCRATCH_DIR) / "instruction_table";
  for (const Row& row : ReadTable()) {
    SCOPED_TRACE("the row of " + row.mnemonic + ", line " + std::to_string(row.line));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "MAIN.ASM", std::ios::binary) << docs::WrapFragment("code", row.source);
    const docs::Outcome run = docs::RunKeldra(dir, {"MAIN", "/Q", "/N"});
    ASSERT_EQ(run.status, 0) << row.source << run.out;
    std::string expected;
    ASSERT_TRUE(docs::ParseHex(row.expected, expected)) << row.expected;
    EXPECT_EQ(docs::Hex(docs::ReadFile(dir / "MAIN.PRG")), docs::Hex(expected)) << row.source;
  }
}

}  // namespace
