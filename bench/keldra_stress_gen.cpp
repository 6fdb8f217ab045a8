// Writes KELDRA stress sources of about 60 KB of code each, one per shape:
//   NEARREFS.ASM  20,000 branches to numbers and 10,000 uses of one label
//                 (the near-jump table and one fixup chain grow 20,000 and
//                 10,000 records long)
//   LABELS.ASM    20,000 distinct labels, each used by a JMP
//   TABLE.ASM     a DATA table of 60,000 byte items
//   BLOCKS.ASM    2,000 blocks listed in LAYOUT, each calling the next
// Usage: keldra_stress_gen OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr unsigned kStart = 0x0800;

std::string Hex4(unsigned value) {
  char text[8];
  snprintf(text, sizeof text, "$%04X", value & 0xFFFF);
  return text;
}

// Each branch aims at itself (D0 FE), so every distance is in range.
std::string NearAndReferences() {
  std::string text = "LAYOUT " + Hex4(kStart) + ": main ENDL\nCODE main\ntarget: NOP\n";
  unsigned address = kStart + 1;
  for (int i = 0; i < 20000; ++i, address += 2) {
    text += "  BNE " + Hex4(address) + "\n";
    if (i % 2 == 0) text += "  LDA #<target\n", address += 2;
  }
  return text + "ENDC\n";
}

std::string DistinctLabels() {
  std::string text = "LAYOUT " + Hex4(kStart) + ": main ENDL\nCODE main\n";
  for (int i = 0; i < 20000; ++i) text += "l" + std::to_string(i) + ": JMP l" + std::to_string((i * 7919) % 20000) + "\n";
  return text + "ENDC\n";
}

std::string DataTable() {
  std::string text = "LAYOUT " + Hex4(kStart) + ": table ENDL\nDATA table\n";
  for (int row = 0; row < 7500; ++row) text += " 1 2 3 4 $05 $06 %00000111 '@'\n";
  return text + "ENDD\n";
}

std::string ManyBlocks() {
  std::string layout = "LAYOUT " + Hex4(kStart) + ":", blocks;
  for (int i = 0; i < 2000; ++i) {
    std::string name = "b" + std::to_string(i), next = "b" + std::to_string((i + 1) % 2000);
    layout += (i % 10 == 0 ? "\n " : " ") + name;
    blocks += "CODE " + name + " loop: LDA #1 STA $D020 DEX BNE loop JSR " + next + " JMP " + next +
              "|loop RTS ENDC\n";
  }
  return layout + "\nENDL\n" + blocks;
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  printf("%s: %zu bytes of source\n", path.c_str(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: keldra_stress_gen OUT_DIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  Write(dir / "NEARREFS.ASM", NearAndReferences());
  Write(dir / "LABELS.ASM", DistinctLabels());
  Write(dir / "TABLE.ASM", DataTable());
  Write(dir / "BLOCKS.ASM", ManyBlocks());
  return 0;
}
