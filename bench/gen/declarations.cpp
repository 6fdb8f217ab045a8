// Aliases, constants and variables, with the values KELDRA gives them.
#include "bench/gen/declarations.hpp"

#include "bench/gen/spelling.hpp"

namespace gen {

namespace {

enum class DeclKind { AliasB, AliasW, ConstB, ConstW };

struct DeclInfo {
  const char* keyword;
  const char* prefix;  // global names; block-head names use "la"
  bool word;
  bool constant;
};

constexpr DeclInfo kDecls[] = {
    {"ALIASB", "zp", false, false},
    {"ALIASW", "wa", true, false},
    {"CONSTB", "cb", false, true},
    {"CONSTW", "cw", true, true},
};

// One term of a declared value: a literal of either width or an alias in scope, perhaps
// with "<" or ">" (in declarations the selection applies to the term alone).
std::string Term(GenContext& ctx, int block, uint16_t& value) {
  std::vector<const Symbol*> scope;
  for (const Symbol& s : ctx.symbols) {
    if (s.block == -1 || s.block == block) scope.push_back(&s);
  }
  std::string text;
  if (!scope.empty() && Chance(ctx.rng, 45)) {
    const Symbol* s = scope[Below(ctx.rng, static_cast<uint32_t>(scope.size()))];
    value = s->value;
    text = MixCase(ctx.rng, s->name);
  } else {
    value = static_cast<uint16_t>(Chance(ctx.rng, 50) ? Below(ctx.rng, 256) : NextBits(ctx.rng));
    text = value < 256 && Chance(ctx.rng, 60) ? SpellByte(ctx.rng, static_cast<uint8_t>(value))
                                              : SpellWord(ctx.rng, value);
  }
  if (Chance(ctx.rng, 20)) {
    bool high = Chance(ctx.rng, 50);
    value = static_cast<uint16_t>(high ? value >> 8 : value & 0xFF);
    text = (high ? ">" : "<") + text;
  }
  return text;
}

std::string Expression(GenContext& ctx, int block, uint16_t& sum) {
  std::string text = Term(ctx, block, sum);
  int more = Chance(ctx.rng, 35) ? Between(ctx.rng, 1, 2) : 0;
  for (int i = 0; i < more; ++i) {
    uint16_t v = 0;
    bool minus = Chance(ctx.rng, 40);
    std::string t = Term(ctx, block, v);
    sum = static_cast<uint16_t>(minus ? sum - v : sum + v);
    text += (minus ? " - " : " + ") + t;
  }
  return text;
}

// ALIASB and CONSTB must come to at most 255; try a few expressions, then a literal.
std::string ByteExpression(GenContext& ctx, int block, uint16_t& sum) {
  for (int tries = 0; tries < 12; ++tries) {
    std::string text = Expression(ctx, block, sum);
    if (sum <= 255) return text;
  }
  sum = static_cast<uint16_t>(Below(ctx.rng, 256));
  return SpellByte(ctx.rng, static_cast<uint8_t>(sum));
}

void Declare(GenContext& ctx, int block, DeclKind kind, const std::string& name,
             std::vector<std::string>& out) {
  const DeclInfo& info = kDecls[static_cast<int>(kind)];
  Symbol sym{name, 0, info.word, info.constant, block};
  std::string expr = info.word ? Expression(ctx, block, sym.value) : ByteExpression(ctx, block, sym.value);
  out.push_back(MixCase(ctx.rng, info.keyword) + " " + name + " = " + expr);
  ctx.symbols.push_back(sym);
}

// The next address of a pool, as KELDRA hands them out: a range gives its addresses one by
// one; a reversed range gives only its first.
bool TakeFromPool(std::vector<PoolRange>& pool, uint16_t& address) {
  if (pool.empty()) return false;
  address = pool.front().next;
  if (pool.front().next < pool.front().last) ++pool.front().next;
  else pool.erase(pool.begin());
  return true;
}

bool DeclareVariable(GenContext& ctx, int block, bool word, const std::string& name,
                     std::vector<std::string>& out) {
  Symbol sym{name, 0, word, false, block};
  if (!TakeFromPool(word ? ctx.wordPool : ctx.bytePool, sym.value)) return false;
  out.push_back(MixCase(ctx.rng, word ? "VW" : "VB") + " " + name);
  ctx.symbols.push_back(sym);
  return true;
}

std::string PoolEntry(GenContext& ctx, bool word, uint16_t first, uint16_t last) {
  auto spell = [&](uint16_t v) {
    return word ? SpellWord(ctx.rng, v) : SpellByte(ctx.rng, static_cast<uint8_t>(v));
  };
  (word ? ctx.wordPool : ctx.bytePool).push_back(PoolRange{first, last});
  if (first == last && Chance(ctx.rng, 70)) return spell(first);
  return spell(first) + (Chance(ctx.rng, 50) ? " - " : "-") + spell(last);
}

std::string VarsSection(GenContext& ctx) {
  std::string text = MixCase(ctx.rng, "VARS");
  uint16_t zp = static_cast<uint16_t>(Between(ctx.rng, 0x02, 0x60));
  for (int i = 0; i < 3; ++i) {
    uint16_t len = static_cast<uint16_t>(Between(ctx.rng, 0, 6));
    bool reversed = len > 0 && Chance(ctx.rng, 15);
    text += " " + (reversed ? PoolEntry(ctx, false, static_cast<uint16_t>(zp + len), zp)
                            : PoolEntry(ctx, false, zp, static_cast<uint16_t>(zp + len)));
    zp = static_cast<uint16_t>(zp + len + Between(ctx.rng, 1, 30));
  }
  uint16_t low = static_cast<uint16_t>(Between(ctx.rng, 0x10, 0xF0));  // 16-bit, yet below $100
  text += " " + PoolEntry(ctx, true, low, low);
  uint16_t high = static_cast<uint16_t>(0xC000 + Below(ctx.rng, 0x100) * 0x10);
  text += " " + PoolEntry(ctx, true, high, static_cast<uint16_t>(high + Between(ctx.rng, 2, 9)));
  return text + " " + MixCase(ctx.rng, "ENDV");
}

}  // namespace

void MakeTopLevel(GenContext& ctx) {
  Program& p = ctx.program;
  p.vars = VarsSection(ctx);
  int count[4] = {0, 0, 0, 0};
  for (int i = 0; i < 14; ++i) {
    DeclKind kind = static_cast<DeclKind>(Below(ctx.rng, 4));
    int n = count[static_cast<int>(kind)]++;
    Declare(ctx, -1, kind, kDecls[static_cast<int>(kind)].prefix + std::to_string(n), p.declarations);
  }
  for (int i = 0; i < 3; ++i) DeclareVariable(ctx, -1, false, "vb" + std::to_string(i), p.declarations);
  for (int i = 0; i < 2; ++i) DeclareVariable(ctx, -1, true, "vw" + std::to_string(i), p.declarations);
}

void MakeBlockHead(GenContext& ctx, int index) {
  Block& blk = ctx.program.blocks[index];
  int n = Between(ctx.rng, 0, 3);
  for (int i = 0; i < n; ++i) {
    std::string name = "la" + std::to_string(i);  // the same local names recur in other blocks
    if (Chance(ctx.rng, 25) && DeclareVariable(ctx, index, Chance(ctx.rng, 40), name, blk.head)) continue;
    Declare(ctx, index, static_cast<DeclKind>(Below(ctx.rng, 4)), name, blk.head);
  }
}

}  // namespace gen
