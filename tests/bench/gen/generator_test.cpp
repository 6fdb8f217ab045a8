// keldra-gen keeps its promises: the same seed gives the same program, every documented
// opcode is used, branches land exactly at -128 and +127, and the image resolves.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "bench/gen/generate.hpp"
#include "bench/gen/model.hpp"
#include "bench/gen/writers.hpp"

namespace gen {
namespace {

struct Case {
  uint64_t seed;
  int size;
};

constexpr Case kCases[] = {{5, 1}, {1, 200}, {2, 700}, {9, 3000}, {7, 20000}};

std::string Name(const Case& c) { return "seed " + std::to_string(c.seed) + " size " + std::to_string(c.size); }

Program Make(const Case& c) {
  Program p;
  std::string error;
  EXPECT_TRUE(GenerateProgram(c.seed, c.size, p, error)) << Name(c) << ": " << error;
  return p;
}

// Distance of a near reference, counted from the byte after the offset byte.
int NearDistance(const Program& p, const Block& b, const Stmt& s) {
  int at = b.address + s.offset + (s.kind == StmtKind::Insn ? 2 : 1);
  return static_cast<int>(RawValue(p, s.value)) - at;
}

TEST(Generator, SameSeedGivesTheSameProgram) {
  for (const Case& c : {kCases[1], kCases[3]}) {
    Program a = Make(c), b = Make(c);
    EXPECT_EQ(WriteKeldra(a), WriteKeldra(b)) << Name(c);
    EXPECT_EQ(WritePeer(a, Peer::Ca65), WritePeer(b, Peer::Ca65)) << Name(c);
    Program other = Make(Case{c.seed + 100, c.size});
    EXPECT_NE(WriteKeldra(a), WriteKeldra(other)) << Name(c);
  }
}

TEST(Generator, UsesEveryDocumentedOpcode) {
  for (const Case& c : kCases) {
    Program p = Make(c);
    std::set<int> used;
    for (const Block& b : p.blocks) {
      for (const Stmt& s : b.stmts) {
        if (s.kind == StmtKind::Insn) used.insert(s.opcode);
      }
    }
    std::string missing;
    for (int i = 0; i < kOpcodeCount; ++i) {
      if (!used.count(i)) missing += std::string(" ") + kOpcodes[i].mnemonic;
    }
    EXPECT_EQ(missing, "") << Name(c);
  }
}

TEST(Generator, NearReferencesReachBothLimits) {
  for (const Case& c : {kCases[2], kCases[3], kCases[4]}) {
    Program p = Make(c);
    std::set<std::string> seen;  // "label branch", "number branch", "data item" at a limit
    for (const Block& b : p.blocks) {
      for (const Stmt& s : b.stmts) {
        bool branch = s.kind == StmtKind::Insn && kOpcodes[s.opcode].mode == Mode::Relative;
        bool item = s.kind == StmtKind::Ref && s.width == RefWidth::Near;
        if (!branch && !item) continue;
        int d = NearDistance(p, b, s);
        ASSERT_TRUE(d >= -128 && d <= 127) << Name(c) << ": distance " << d;
        std::string what = item ? "data item" : (s.value.hasTarget ? "label branch" : "number branch");
        if (d == -128 || d == 127) seen.insert(what + " " + std::to_string(d));
      }
    }
    for (const char* want : {"label branch -128", "label branch 127", "number branch -128", "number branch 127",
                             "data item -128", "data item 127"}) {
      EXPECT_TRUE(seen.count(want)) << Name(c) << ": no " << want;
    }
  }
}

TEST(Generator, ImageResolvesAndFitsBelowTheLimit) {
  for (const Case& c : kCases) {
    Program p = Make(c);
    std::vector<uint8_t> prg;
    std::string error;
    ASSERT_TRUE(BuildPrg(p, prg, error)) << Name(c) << ": " << error;
    EXPECT_EQ(prg.size(), 2u + static_cast<uint16_t>(p.end - p.start)) << Name(c);
    EXPECT_LE(p.end, kImageLimit) << Name(c);
    EXPECT_GT(p.blocks.size(), 2u) << Name(c);
  }
}

TEST(Generator, LargeProgramHasAbout20000Instructions) {
  Program p = Make(kCases[4]);
  int instructions = 0;
  for (const Block& b : p.blocks) {
    for (const Stmt& s : b.stmts) instructions += s.kind == StmtKind::Insn || s.kind == StmtKind::LongJump;
  }
  EXPECT_GE(instructions, 18000);
  EXPECT_LE(instructions, 26000);
}

TEST(Generator, TooLargeASizeIsRefusedWithAMessage) {
  Program p;
  std::string error;
  // Seed 3 at 25,000 instructions runs past $FF00: refused, and the message says why.
  EXPECT_FALSE(GenerateProgram(3, 25000, p, error));
  EXPECT_NE(error.find("does not fit below $FF00"), std::string::npos) << error;
}

TEST(Stress, TwentyThousandBranchesAndTenThousandReferencesToOneLabel) {
  Program p;
  GenerateStress(1, p);
  int branches = 0, references = 0;
  for (const Stmt& s : p.blocks[0].stmts) {
    if (s.kind != StmtKind::Insn) continue;
    if (kOpcodes[s.opcode].mode == Mode::Relative && !s.value.hasTarget) ++branches;
    if (s.value.hasTarget) ++references;
  }
  EXPECT_EQ(branches, 20000);
  EXPECT_EQ(references, 10000);
  std::vector<uint8_t> prg;
  std::string error;
  ASSERT_TRUE(BuildPrg(p, prg, error)) << error;
  EXPECT_LE(prg.size(), 65536u);
}

// Each shape at its default count and at half of it: blocks and bytes as the shape says,
// and the image resolves (every label and temporary label defined, every branch in reach).
TEST(Stress, ShapesResolveAtFullAndHalfCount) {
  struct ShapeCase {
    const char* shape;
    size_t blocks;      // at the default count; one-block shapes stay at 1
    size_t bytes;       // at the default count
    size_t halfBytes;
  } cases[] = {
      {"nearrefs", 1, 60000, 30000},    {"labels", 1, 60000, 30000},   {"hashlabels", 1, 60000, 30000},
      {"hashaliases", 1, 30000, 15000}, {"temps", 1, 60000, 30000},    {"table", 1, 60000, 30000},
      {"blocks", 2000, 30000, 15000},   {"tinyblocks", 16000, 16000, 8000},
      {"layout", 10000, 49998, 24998},  // the gap after the last block is not written
  };
  for (const ShapeCase& c : cases) {
    int full = ShapeCount(c.shape);
    for (int count : {full, full / 2}) {
      Program p;
      ASSERT_TRUE(GenerateShape(c.shape, 1, count, p)) << c.shape << " " << count;
      std::vector<uint8_t> prg;
      std::string error;
      ASSERT_TRUE(BuildPrg(p, prg, error)) << c.shape << " " << count << ": " << error;
      size_t blocks = c.blocks == 1 ? 1 : c.blocks * count / full;
      EXPECT_EQ(p.blocks.size(), blocks) << c.shape << " " << count;
      EXPECT_EQ(prg.size(), 2 + (count == full ? c.bytes : c.halfBytes)) << c.shape << " " << count;
    }
  }
}

TEST(Stress, UnknownShapesAndCountsOutOfRangeAreRefused) {
  Program p;
  EXPECT_FALSE(GenerateShape("nosuch", 1, p));
  EXPECT_EQ(ShapeCount("nosuch"), 0);
  EXPECT_FALSE(GenerateShape("labels", 1, 0, p));
  EXPECT_FALSE(GenerateShape("labels", 1, ShapeCount("labels") + 1, p));
}

// KELDRA's name hash, folded to lower case: the first two characters, then shift by three
// and add each further one. The shared-hash shapes must really share one.
uint16_t NameHash(const std::string& name) {
  if (name.empty()) return 0;
  auto lower = [](char c) { return static_cast<uint16_t>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  uint16_t h = lower(name[0]);
  if (name.size() > 1) h = static_cast<uint16_t>(h | lower(name[1]) << 8);
  for (size_t i = 2; i < name.size(); ++i) h = static_cast<uint16_t>((h << 3) ^ lower(name[i]));
  return h;
}

// The words of the KELDRA source that name labels ("x:") or aliases ("ALIASW x = v").
std::set<uint16_t> HashesOfNames(const std::string& source, bool aliases) {
  std::set<uint16_t> hashes;
  size_t at = 0;
  while ((at = source.find(aliases ? " = " : ":", at)) != std::string::npos) {
    size_t end = at > 0 && source[at - 1] == ' ' ? at - 1 : at, begin = end;  // "x :" as well
    while (begin > 0 && source[begin - 1] != ' ' && source[begin - 1] != '\n') --begin;
    std::string name = source.substr(begin, end - begin);
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0]))) hashes.insert(NameHash(name));
    ++at;
  }
  return hashes;
}

TEST(Stress, SharedHashShapesGiveEveryNameOneHash) {
  Program labels, hashLabels, hashAliases;
  ASSERT_TRUE(GenerateShape("labels", 1, 2000, labels));
  ASSERT_TRUE(GenerateShape("hashlabels", 1, 2000, hashLabels));
  ASSERT_TRUE(GenerateShape("hashaliases", 1, 2000, hashAliases));
  EXPECT_GT(HashesOfNames(WriteKeldra(labels), false).size(), 1000u);
  EXPECT_EQ(HashesOfNames(WriteKeldra(hashLabels), false).size(), 1u);
  EXPECT_EQ(HashesOfNames(WriteKeldra(hashAliases), true).size(), 1u);
  EXPECT_EQ(NameHash("draw_sprite"), NameHash("MOVE_SPRITE"));
}

}  // namespace
}  // namespace gen
