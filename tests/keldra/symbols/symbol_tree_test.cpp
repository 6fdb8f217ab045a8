// The symbol tree's hash, branch sequence, shape and walk order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "keldra/symbols/symbol_tree.h"

namespace keldra {
namespace {

std::vector<std::string> WalkNames(const SymbolTree& tree) {
  std::vector<std::string> names;
  WalkSymbols<Symbol>(tree, [&](Symbol& s) { names.push_back(s.name.c_str()); });
  return names;
}

Symbol* Named(const char* name) {
  Symbol* s = NewRecord<Symbol>();
  s->name = name;
  return s;
}

TEST(SymbolTree, Hash) {
  struct Case {
    const char* name;
    uint16_t hash;
  } cases[] = {{"", 0}, {"A", 0x61}, {"a", 0x61}, {"AB", 0x6261}, {"MAIN", 0x5866}, {"main", 0x5866},
               {"LOOP", 0xD808}};
  for (const Case& c : cases) EXPECT_EQ(SymbolHash(c.name), c.hash) << c.name;
}

TEST(SymbolTree, SequenceSeededWithZero) {
  BranchSequence sequence(0);
  for (int expected : {0, 346, 130, 10982, 1090}) EXPECT_EQ(sequence.Draw(), expected);
}

TEST(SymbolTree, SequenceSeededWithAName) {
  BranchSequence main(SymbolHash("MAIN"));  // 0x5866
  for (int expected : {5341, 2386, 14630, 31496}) EXPECT_EQ(main.Draw(), expected);
  BranchSequence loop(SymbolHash("LOOP"));  // 0xD808
  for (int expected : {15567, 1023, 6208, 19009}) EXPECT_EQ(loop.Draw(), expected);
}

// The branch at a record is bit 0 of (595 * drawn / 32768) XOR the record's hash.
TEST(SymbolTree, BranchRuleFromWrittenValues) {
  struct Case {
    uint16_t hash, drawn;
    int branch;
  } cases[] = {
      {0x0000, 0, 0},     {0x0000, 55, 0},     {0x0000, 56, 1},     // 595 * 56 / 32768 = 1
      {0x0001, 0, 1},     {0x5866, 32767, 0},  {0x0002, 32767, 0},  // 594 at the top
      {0xD808, 10982, 1}, {0x0061, 1090, 0},   {0x5867, 111, 1},   {0x5866, 111, 0},
      {0x5866, 15567, 0},  // LOOP's first draw at MAIN: LOOP goes to child 0
  };
  for (const Case& c : cases) {
    Symbol record;
    record.hash = c.hash;
    EXPECT_EQ(BranchAt(record, c.drawn), c.branch) << "hash " << c.hash << ", drawn " << c.drawn;
  }
}

TEST(SymbolTree, ShapeAndWalkOrderOfFiveNames) {
  SymbolTree tree;
  for (const char* name : {"MAIN", "LOOP", "DRAW", "INIT", "SOUND"}) InsertSymbol(tree, Named(name));
  Symbol* main = TreeRoot(tree);
  ASSERT_STREQ(main->name.c_str(), "MAIN");
  ASSERT_STREQ(main->children[0]->name.c_str(), "LOOP");
  ASSERT_STREQ(main->children[1]->name.c_str(), "DRAW");
  EXPECT_STREQ(main->children[0]->children[0]->name.c_str(), "SOUND");
  EXPECT_STREQ(main->children[0]->children[1]->name.c_str(), "INIT");
  EXPECT_EQ(WalkNames(tree), (std::vector<std::string>{"MAIN", "LOOP", "SOUND", "INIT", "DRAW"}));
  EXPECT_EQ(FindSymbol(tree, "loop"), main->children[0]);
  EXPECT_EQ(FindSymbol(tree, "LOOPS"), nullptr);
  EXPECT_EQ(FindSymbol(SymbolTree{}, "MAIN"), nullptr);
}

TEST(SymbolTree, EqualNamesChainInInsertionOrder) {
  SymbolTree tree;
  Symbol* first = Named("X");
  InsertSymbol(tree, first);
  InsertSymbol(tree, Named("x"));
  EXPECT_EQ(FindSymbol(tree, "X"), first);
  SymbolTree empties;
  std::vector<Symbol*> records;
  for (int i = 0; i < 200; ++i) {
    records.push_back(Named(""));
    InsertSymbol(empties, records.back());
  }
  std::vector<Symbol*> visited;
  WalkSymbols<Symbol>(empties, [&](Symbol& s) { visited.push_back(&s); });
  EXPECT_EQ(visited, records);
  EXPECT_EQ(FindSymbol(empties, ""), records[0]);
}

// The plain insertion, walking from the root every time.
void InsertFromRoot(SymbolTree& tree, Symbol* record) {
  record->hash = SymbolHash(record->name.c_str());
  record->children[0] = record->children[1] = nullptr;
  BranchSequence sequence(record->hash);
  Symbol** link = &tree.root;
  while (*link != nullptr) link = &(*link)->children[BranchAt(**link, sequence.Draw())];
  *link = record;
}

TEST(SymbolTree, ResumedInsertionBuildsTheSameTreeAsAWalkFromTheRoot) {
  std::mt19937 random(7);
  SymbolTree fast, plain;
  const char* names[] = {"", "a", "B", "loop", "LOOP", "x1", "x2", "y", "zz", "~aaaa"};
  for (int i = 0; i < 3000; ++i) {
    const char* name = names[random() % 10];
    InsertSymbol(fast, Named(name));
    InsertFromRoot(plain, Named(name));
  }
  std::vector<std::string> a, b;
  std::vector<int> shapeA, shapeB;
  auto shape = [](const SymbolTree& t, std::vector<int>& out) {
    WalkSymbols<Symbol>(t, [&](Symbol& s) { out.push_back((s.children[0] != nullptr) * 2 + (s.children[1] != nullptr)); });
  };
  shape(fast, shapeA);
  shape(plain, shapeB);
  EXPECT_EQ(WalkNames(fast), WalkNames(plain));
  EXPECT_EQ(shapeA, shapeB);
}

// The plain search, from the root.
Symbol* FindFromRoot(const SymbolTree& tree, const char* text) {
  uint16_t hash = SymbolHash(text);
  BranchSequence sequence(hash);
  for (Symbol* s = TreeRoot(tree); s != nullptr; s = s->children[BranchAt(*s, sequence.Draw())]) {
    if (s->hash == hash && EqualNoCase(s->name.c_str(), text)) return s;
  }
  return nullptr;
}

// Names like l0..l999 share few hashes (l100, l118 and l500 hash alike), so records
// of different names lie on one path: inserts resume and searches start by
// hash, and must still give the tree and the answers of the plain walk.
TEST(SymbolTree, NamesSharingAHashGiveThePlainTreeAndSearches) {
  std::mt19937 random(11);
  SymbolTree fast, plain;
  std::vector<std::string> names;
  for (int i = 0; i < 4000; ++i) {
    std::string name = "l" + std::to_string(random() % 1000);
    if (random() % 4 == 0) name[0] = 'L';
    names.push_back(name);
    InsertSymbol(fast, Named(name.c_str()));
    InsertFromRoot(plain, Named(name.c_str()));
  }
  EXPECT_EQ(SymbolHash("l100"), SymbolHash("l518"));
  EXPECT_EQ(WalkNames(fast), WalkNames(plain));
  std::vector<Symbol*> fastOrder, plainOrder;
  WalkSymbols<Symbol>(fast, [&](Symbol& s) { fastOrder.push_back(&s); });
  WalkSymbols<Symbol>(plain, [&](Symbol& s) { plainOrder.push_back(&s); });
  auto rank = [](const std::vector<Symbol*>& order, const Symbol* s) {
    return s == nullptr ? -1 : static_cast<int>(std::find(order.begin(), order.end(), s) - order.begin());
  };
  for (int i = 0; i < 1100; ++i) {
    std::string name = "L" + std::to_string(i);
    EXPECT_EQ(rank(fastOrder, FindSymbol(fast, name.c_str())), rank(plainOrder, FindFromRoot(plain, name.c_str())))
        << name;
  }
}

// Names with a common ending of six characters all share one hash, so one path holds
// every one of them. Searched between the inserts (as the name-in-use test does before
// each), including names not there yet, in other cases and the empty name, a search
// must return exactly the record the walk from the root meets first.
TEST(SymbolTree, NamesWithACommonEndingAreFoundAsByTheWalkFromTheRoot) {
  std::mt19937 random(5);
  SymbolTree tree;
  auto name = [&](unsigned n) {
    std::string text = "n" + std::to_string(n) + "_sprite";
    if (random() % 3 == 0) text[0] = 'N';
    return text;
  };
  EXPECT_EQ(SymbolHash("draw_sprite"), SymbolHash("N17_SPRITE"));
  for (int i = 0; i < 3000; ++i) {
    for (int probe = 0; probe < 3; ++probe) {
      std::string text = name(static_cast<unsigned>(random() % 600));
      ASSERT_EQ(FindSymbol(tree, text.c_str()), FindFromRoot(tree, text.c_str())) << text << " after " << i;
    }
    std::string text = i % 500 == 7 ? "" : name(static_cast<unsigned>(random() % 400));
    InsertSymbol(tree, Named(text.c_str()));
  }
  for (const char* text : {"", "sprite", "_sprite", "n0_sprite", "n399_SPRITE", "n400_sprite"}) {
    EXPECT_EQ(FindSymbol(tree, text), FindFromRoot(tree, text)) << text;
  }
}

// A name hashed once for several look-ups must hash exactly as the tree and the name
// index hash it, at every byte the folding could get wrong: the letters' edges ('@', 'A',
// 'Z', '[', '`', 'a', 'z', '{'), bytes above 0x7F, and names of no, one and two characters
// (the hash treats the first two apart).
TEST(SymbolTree, KeysOfAgreesWithTheHashAndTheIndexKey) {
  const char* texts[] = {"",        "A",         "a",   "@",  "[",          "`",  "{",         "_",
                         "Zz",      "zZ",        "@`",  "[{", "\x80\xff",    "\xe1", "aBcDeFgHiJ", "draw_sprite",
                         "N17_SPRITE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"};
  for (const char* text : texts) {
    const NameKeys keys = KeysOf(text);
    EXPECT_EQ(keys.text, text);
    EXPECT_EQ(keys.hash, SymbolHash(text)) << text;
    EXPECT_EQ(keys.key, NameKey(text)) << text;
  }
}

// Inserts and searches with names hashed beforehand, mixed with the plain ones in one
// tree, on a path of many names and on paths of one: the tree and every search must be
// those of the walk from the root.
TEST(SymbolTree, InsertsAndSearchesWithKeysMatchTheWalkFromTheRoot) {
  std::mt19937 random(23);
  SymbolTree keyed, plain;
  auto name = [&]() {
    std::string text = random() % 2 == 0 ? "n" + std::to_string(random() % 300) + "_sprite"
                                         : "b" + std::to_string(random() % 300);
    if (random() % 3 == 0) text[0] = static_cast<char>(text[0] - 32);
    return text;
  };
  for (int i = 0; i < 2000; ++i) {
    std::string probe = name();
    Symbol* byKeys = FindSymbol(keyed, KeysOf(probe.c_str()));
    ASSERT_EQ(byKeys, FindSymbol(keyed, probe.c_str())) << probe << " after " << i;
    ASSERT_EQ(byKeys, FindFromRoot(keyed, probe.c_str())) << probe << " after " << i;
    std::string text = name();
    Symbol* record = Named(text.c_str());
    if (i % 2 == 0) {
      InsertSymbol(keyed, record, KeysOf(record->name.c_str()));
    } else {
      InsertSymbol(keyed, record);
    }
    InsertFromRoot(plain, Named(text.c_str()));
  }
  EXPECT_EQ(WalkNames(keyed), WalkNames(plain));
}

// A table that is only walked (references, near jumps) skips the search index, not the
// tree: on paths of many names, of one name repeated and of the empty name, its walk
// must be that of the plain insertion from the root.
TEST(SymbolTree, AWalkedOnlyTableHasThePlainTreeAndWalk) {
  std::mt19937 random(31);
  SymbolTree walked, plain;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    switch (random() % 4) {
      case 0: text = "n" + std::to_string(random() % 200) + "_sprite"; break;
      case 1: text = "~" + std::string(1, static_cast<char>('a' + random() % 16)) + "aaa"; break;
      case 2: text = ""; break;
      default: text = "L" + std::to_string(random() % 50); break;
    }
    InsertWalkedSymbol(walked, Named(text.c_str()));
    InsertFromRoot(plain, Named(text.c_str()));
  }
  EXPECT_EQ(WalkNames(walked), WalkNames(plain));
}

// Records are linked into the tree only when it is walked. Walked now and then between
// the inserts, so that each walk links the records that came since the one before, on
// paths of one name, of many names and of distinct names, a searched table and a walked
// one must each have the tree of the plain insertion at every walk, and keep their
// records in the order they came.
TEST(SymbolTree, ATableLinkedInPiecesHasThePlainTree) {
  std::mt19937 random(41);
  SymbolTree searched, walked, plain;
  std::vector<Symbol*> order;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    switch (random() % 3) {
      case 0: text = "n" + std::to_string(random() % 100) + "_sprite"; break;
      case 1: text = "x"; break;
      default: text = "b" + std::to_string(i); break;
    }
    order.push_back(Named(text.c_str()));
    InsertSymbol(searched, order.back());
    InsertWalkedSymbol(walked, Named(text.c_str()));
    InsertFromRoot(plain, Named(text.c_str()));
    if (random() % 200 == 0 || i == 2999) {
      ASSERT_EQ(WalkNames(searched), WalkNames(plain)) << "after " << i;
      ASSERT_EQ(WalkNames(walked), WalkNames(plain)) << "after " << i;
    }
  }
  std::vector<Symbol*> inserted;
  ForEachInserted<Symbol>(searched, [&](Symbol& s) { inserted.push_back(&s); });
  EXPECT_EQ(inserted, order);
}

// A name that must be new goes in as InsertSymbol would put it, or, when it is there
// already in any case of letters, stays out and the record a search finds comes back:
// on paths of one name, on paths that many names share and for the empty name.
TEST(SymbolTree, ANewNameGoesInAndOneThereAlreadyIsFound) {
  std::mt19937 random(17);
  SymbolTree tree, plain;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    switch (random() % 3) {
      case 0: text = "n" + std::to_string(random() % 300) + "_sprite"; break;
      case 1: text = "b" + std::to_string(random() % 1500); break;
      default: text = i % 7 == 0 ? "" : "x" + std::to_string(random() % 20); break;
    }
    if (random() % 2 == 0 && !text.empty()) text[0] = static_cast<char>(text[0] - 32);
    Symbol* found = FindSymbol(tree, text.c_str());
    Symbol* record = Named(text.c_str());
    ASSERT_EQ(InsertNewSymbol(tree, record, KeysOf(record->name.c_str())), found) << text << " at " << i;
    if (found == nullptr) InsertFromRoot(plain, Named(text.c_str()));
    ASSERT_EQ(FindSymbol(tree, text.c_str()), found == nullptr ? record : found) << text << " at " << i;
  }
  EXPECT_EQ(WalkNames(tree), WalkNames(plain));
}

TEST(SymbolTree, DistinctNamesStayShallow) {
  SymbolTree tree;
  for (int i = 0; i < 2000; ++i) InsertSymbol(tree, Named(("L" + std::to_string(i)).c_str()));
  int deepest = 0;
  for (int i = 0; i < 2000; ++i) {
    std::string name = "L" + std::to_string(i);
    BranchSequence sequence(SymbolHash(name.c_str()));
    int depth = 0;
    for (Symbol* s = TreeRoot(tree); s != nullptr && s->name.c_str() != name; ++depth) {
      s = s->children[BranchAt(*s, sequence.Draw())];
    }
    deepest = std::max(deepest, depth);
  }
  EXPECT_LE(deepest, 16);
}

}  // namespace
}  // namespace keldra
