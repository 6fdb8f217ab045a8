// The program plan: blocks in LAYOUT order with gaps, KELDRA's own source order, and the
// statement loop that fills each block.
#include "bench/gen/generate.hpp"

#include "bench/gen/context.hpp"
#include "bench/gen/declarations.hpp"
#include "bench/gen/spelling.hpp"
#include "bench/gen/statements.hpp"

namespace gen {

namespace {

constexpr const char* kBlockNames[] = {"main", "irq", "music", "tables", "screen",
                                       "sprites", "charset", "util", "loader", "scroll"};

std::string BlockName(int i) {
  std::string name = kBlockNames[i % 10];
  return i < 10 ? name : name + std::to_string(i / 10);
}

int RandomBranch(Rng& rng) {
  std::vector<int> branches;
  for (int i = 0; i < kOpcodeCount; ++i) {
    if (kOpcodes[i].mode == Mode::Relative) branches.push_back(i);
  }
  return branches[Below(rng, static_cast<uint32_t>(branches.size()))];
}

// A block the LAYOUT does not list: KELDRA skips it unread up to its end keyword, so
// nothing in it counts, not even its variables or the wrong end keyword inside.
std::string UnlistedBlock(Rng& rng) {
  std::string text = MixCase(rng, "CODE") + " spare\n";
  text += "  VB spare_v ; would take a pool address if it were read\n";
  text += "  LDA #$1234 JMP nowhere ENDD\n";
  text += "  ALIASB lda = 1 DATA 'x' [*.*] ^elsewhere\n";
  return text + MixCase(rng, "ENDC");
}

void RandomStatement(Builder& b, int room) {
  bool data = Current(b).data;
  std::vector<int> weights = data ? std::vector<int>{10, 2, 1, 3, 70, 8, 3, 10}
                                  : std::vector<int>{55, 10, 2, 5, 6, 7, 2, 15};
  if (b.coverage.empty()) weights[7] = 0;
  bool done = false;
  switch (Weighted(b.ctx.rng, weights)) {
    case 0: done = MakeInsn(b, static_cast<int>(Below(b.ctx.rng, kOpcodeCount)), room); break;
    case 1: done = MakeBranch(b, RandomBranch(b.ctx.rng), room); break;
    case 2: done = MakeLongJump(b, room); break;
    case 3: done = MakeDataPseudoOp(b, room); break;
    case 4: done = MakeDataItem(b, room); break;
    case 5: DefineLabelHere(b, NewLabel(b)); done = true; break;
    case 6: if (!b.tempPlanned) { DefineTempHere(b); done = true; } break;
    default:
      done = MakeInsn(b, b.coverage.back(), room);
      if (done) b.coverage.pop_back();
  }
  if (!done) EmitFiller(b, room);
}

// Past the budget only plain statements are made, until every planned event has happened
// and every opcode this block owes has been used.
bool BuildBlock(GenContext& ctx, int index, int budget, std::vector<int> coverage, std::string& error) {
  Builder b{ctx, index, {}, {}, std::move(coverage)};
  DefineLabelHere(b, NewLabel(b));  // l0: other blocks may name it as block|l0
  for (;;) {
    if (HereAddress(b) >= kImageLimit - 16) {
      error = "the program does not fit below $FF00; use a smaller --size";
      return false;
    }
    if (RunDueEvents(b)) continue;
    b.quiet = (Current(b).data ? b.statements : b.instructions) >= budget;
    if (b.quiet && b.events.empty() && b.coverage.empty()) return true;
    int room = Room(b);
    if (!b.quiet) RandomStatement(b, room);
    else if (b.coverage.empty() || !MakeInsn(b, b.coverage.back(), room)) EmitFiller(b, room);
    else b.coverage.pop_back();
  }
}

void AddAddress(Program& p, Rng& rng, uint16_t address) {
  LayoutEntry e;
  e.isAddress = true;
  e.address = address;
  e.spelling = SpellAddress(rng, address);
  p.layout.push_back(e);
}

// Zero-filled gaps: none (an address equal to the current end), a few bytes, or up to
// the next page; sometimes two addresses in a row.
uint16_t MaybeGap(Program& p, Rng& rng, uint16_t pc, int percent) {
  if (!Chance(rng, percent)) return pc;
  int steps = Chance(rng, 20) ? 2 : 1;
  for (int i = 0; i < steps; ++i) {
    int kind = static_cast<int>(Below(rng, 3));
    uint16_t to = kind == 0 ? pc : static_cast<uint16_t>(kind == 1 ? pc + Between(rng, 1, 40) : (pc | 0xFF) + 1);
    AddAddress(p, rng, to);
    pc = to;
  }
  return pc;
}

uint16_t StartAddress(Rng& rng, int size) {
  static const uint16_t kStarts[] = {0x0801, 0x1000, 0x2000, 0x4000, 0xC000};
  if (size > 2500) return 0x0801;
  return kStarts[Below(rng, 5)];
}

void PlanBlocks(GenContext& ctx, int count) {
  Program& p = ctx.program;
  for (int i = 0; i < count; ++i) {
    Block blk;
    blk.name = BlockName(i);
    blk.data = i > 0 && Chance(ctx.rng, 30);
    p.blocks.push_back(blk);
    p.sourceOrder.push_back(i);
  }
  Shuffle(ctx.rng, p.sourceOrder);  // KELDRA places by the LAYOUT, not by source order
  p.unlistedAfter = static_cast<int>(Below(ctx.rng, static_cast<uint32_t>(count + 1)));
  for (int i : p.sourceOrder) MakeBlockHead(ctx, i);
}

std::vector<std::vector<int>> DealOpcodes(Rng& rng, int blocks) {
  std::vector<int> all;
  for (int i = 0; i < kOpcodeCount; ++i) all.push_back(i);
  Shuffle(rng, all);
  std::vector<std::vector<int>> hands(static_cast<size_t>(blocks));
  for (size_t i = 0; i < all.size(); ++i) hands[i % hands.size()].push_back(all[i]);
  return hands;
}

// The instructions are shared among the CODE blocks; a DATA block gets a smaller number
// of statements, most of them items.
int Budget(Rng& rng, int size, int share) {
  int mean = size / share;
  return std::max(1, mean + Between(rng, -mean / 4, mean / 4));
}

// Blocks are built in LAYOUT order, so each knows its address while it is built (branches
// to numbers need it); gaps go between them and sometimes after the last.
bool PlaceAndBuild(GenContext& ctx, int size, const std::vector<std::vector<int>>& hands, std::string& error) {
  Program& p = ctx.program;
  int count = static_cast<int>(p.blocks.size()), codeBlocks = 0;
  for (const Block& blk : p.blocks) codeBlocks += !blk.data;
  AddAddress(p, ctx.rng, p.start);
  uint16_t pc = p.start;
  for (int i = 0; i < count; ++i) {
    if (i > 0) pc = MaybeGap(p, ctx.rng, pc, 40);
    if (pc >= kImageLimit - 16) {
      error = "the program does not fit below $FF00; use a smaller --size";
      return false;
    }
    p.blocks[i].address = pc;
    int budget = Budget(ctx.rng, size, p.blocks[i].data ? 3 * count : codeBlocks);
    if (!BuildBlock(ctx, i, budget, hands[i], error)) return false;
    p.layout.push_back(LayoutEntry{false, 0, "", static_cast<uint16_t>(i)});
    pc = static_cast<uint16_t>(pc + p.blocks[i].size);
  }
  p.end = pc < kImageLimit - 0x200 ? MaybeGap(p, ctx.rng, pc, 30) : pc;
  return true;
}

}  // namespace

bool GenerateProgram(uint64_t seed, int size, Program& p, std::string& error) {
  Rng rng = MakeRng(seed);
  GenContext ctx{p, rng, {}, {}, {}};
  p.seed = seed;
  p.start = StartAddress(rng, size);
  int count = std::min(30, 3 + size / 1500);
  MakeTopLevel(ctx);
  PlanBlocks(ctx, count);
  if (!PlaceAndBuild(ctx, size, DealOpcodes(rng, count), error)) return false;
  p.unlisted = UnlistedBlock(rng);
  return true;
}

}  // namespace gen
