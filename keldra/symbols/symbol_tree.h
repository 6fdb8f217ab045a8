// The symbol tree: an unbalanced binary tree whose branches come from a
// pseudo-random sequence seeded with the name's hash, walked in pre-order.
//
// Which record a walk meets first decides which error a faulty program
// reports, and in which order unused aliases are listed, so the hash, the
// sequence and the branch rule are fixed exactly.
#pragma once
#include <cstdint>
#include <vector>

#include "keldra/base/diagnostics.h"
#include "keldra/base/name_string.h"
#include "keldra/symbols/name_index.h"
#include "keldra/symbols/path_index.h"
#include "keldra/base/records.h"

namespace keldra {

/// The head every table record begins with.
struct Symbol {
  NameString name;               ///< as written, case kept; may be empty
  uint16_t hash = 0;             ///< SymbolHash(name), set on insertion (InsertWalkedSymbol: on linking)
  uint32_t newestState = 0;      ///< see `newest`
  Symbol* children[2] = {nullptr, nullptr};
  /// Kept by the first record of each hash in its table: the newest record of
  /// that hash linked in, and the branch sequence's state on arrival at it.
  Symbol* newest = nullptr;
  /// The record inserted after this one into its table.
  Symbol* nextInserted = nullptr;
};

/// One table: its records in the order they came, and the tree they form.
/// Records are never removed.
///
/// Searches go through the indexes below, never down the tree, so a record is
/// linked into the tree only when the table is first walked (or its root
/// asked for): a table that is only searched, or a program that never needs
/// the walk order, costs no walk down the tree per record. The records are
/// linked in the order they came, exactly as if each had been linked at once,
/// so the tree is the same. A walk of a const table still links it, hence the
/// mutable fields.
struct SymbolTree {
  mutable Symbol* root = nullptr;
  Symbol* firstInserted = nullptr;          ///< then on through nextInserted
  Symbol* lastInserted = nullptr;
  mutable Symbol* firstUnlinked = nullptr;  ///< the oldest record not in the tree yet
  /// Set by InsertWalkedSymbol: its records get their hash only when linked,
  /// since nothing but the tree needs it (a program without faults never
  /// walks the references waiting for placement).
  bool hashOnLink = false;

  /// Records with equal hashes draw the same sequence and so follow one path
  /// (equal names have equal hashes): a table of many equal names (all near
  /// jumps share the empty name; a label used thousands of times) grows into
  /// a chain. For each hash the first record on that path is indexed with the
  /// sequence state on arrival at it, and that record keeps the newest one with
  /// its state, so an insert continues below the newest and a search starts at
  /// the first, instead of walking down from the root. The tree and its walk
  /// order are unchanged.
  mutable PathIndex paths;
  /// Different names can share a hash too (the hash keeps only a name's last six
  /// characters), and then one path holds them all. A path that holds more than
  /// one name has each of its names indexed here with the first record of that
  /// name, which is the one a walk down the path would meet first.
  NameIndex names;
};

/// The 16-bit hash of a name, letters folded to lower case.
uint16_t SymbolHash(const char* text);

/// A name made ready for searching a tree: its text with its SymbolHash and its
/// NameKey, both taken in one pass, so that a name looked up in several tables
/// (or looked up and then inserted) is hashed once.
struct NameKeys {
  const char* text;
  uint16_t hash;
  uint32_t key;
};

/// The NameKeys of a text; the text must outlive them.
NameKeys KeysOf(const char* text);

/// The branch sequence: a 32-bit linear congruential generator.
class BranchSequence {
 public:
  /// Seeds the state with a 16-bit value.
  explicit BranchSequence(uint16_t seed) : state_(seed) {}
  /// Advances the state and returns a value 0..32767.
  uint16_t Draw() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<uint16_t>((state_ >> 16) & 0x7FFF);
  }
  /// The raw state, for resuming a walk.
  uint32_t state() const { return state_; }
  /// Sets the raw state.
  void set_state(uint32_t state) { state_ = state; }

 private:
  uint32_t state_;
};

/// The child (0 or 1) taken at a record for a drawn value.
inline int BranchAt(const Symbol& record, uint16_t drawn) {
  return ((595u * drawn / 32768u) ^ record.hash) & 1u;
}

/// Stores the record's hash, clears its children and adds it to the table.
void InsertSymbol(SymbolTree& tree, Symbol* record);

/// InsertSymbol when the NameKeys of the record's name are known already.
void InsertSymbol(SymbolTree& tree, Symbol* record, const NameKeys& name);

/// InsertSymbol for a name that must be new to the table (name holds the NameKeys
/// of the record's name): inserts the record and returns nullptr, or, when the
/// table holds that name already (a-z counting as A-Z), inserts nothing and
/// returns the record FindSymbol would find.
Symbol* InsertNewSymbol(SymbolTree& tree, Symbol* record, const NameKeys& name);

/// InsertSymbol for a table that is only ever walked (the references waiting for
/// placement, the near jumps): the same tree, but nothing is indexed for
/// searching until the tree is linked, so FindSymbol must never be used on such
/// a table.
void InsertWalkedSymbol(SymbolTree& tree, Symbol* record);

/// The first-inserted record whose name equals text without regard to
/// case, or nullptr.
Symbol* FindSymbol(const SymbolTree& tree, const char* text);

/// FindSymbol when the text's SymbolHash is known already.
Symbol* FindSymbol(const SymbolTree& tree, const char* text, uint16_t hash);

/// FindSymbol with the name's NameKeys.
Symbol* FindSymbol(const SymbolTree& tree, const NameKeys& name);

/// FindSymbol for a table that holds records of type T only.
template <class T>
T* FindRecord(const SymbolTree& tree, const char* text) {
  return static_cast<T*>(FindSymbol(tree, text));
}

/// FindRecord when the text's SymbolHash is known already.
template <class T>
T* FindRecord(const SymbolTree& tree, const char* text, uint16_t hash) {
  return static_cast<T*>(FindSymbol(tree, text, hash));
}

/// FindRecord with the name's NameKeys.
template <class T>
T* FindRecord(const SymbolTree& tree, const NameKeys& name) {
  return static_cast<T*>(FindSymbol(tree, name));
}

/// Links into the tree every record inserted since the last time.
void LinkPendingSymbols(const SymbolTree& tree);

/// The root of the tree, every record linked in.
inline Symbol* TreeRoot(const SymbolTree& tree) {
  if (tree.firstUnlinked != nullptr) LinkPendingSymbols(tree);
  return tree.root;
}

/// Calls action(record) for every record in the order they were inserted.
/// For work whose result does not depend on the order: it needs no tree.
template <class T, class Action>
void ForEachInserted(const SymbolTree& tree, Action action) {
  for (Symbol* record = tree.firstInserted; record != nullptr; record = record->nextInserted) {
    action(*static_cast<T*>(record));
  }
}

/// Calls action(record) for every record in pre-order: a record, then the
/// subtree of child 0, then that of child 1. Works without recursion, since
/// a table of equal names is one long chain.
template <class T, class Action>
void WalkSymbols(const SymbolTree& tree, Action action) {
  std::vector<Symbol*> pending;
  if (Symbol* root = TreeRoot(tree)) pending.push_back(root);
  while (!pending.empty()) {
    Symbol* record = pending.back();
    pending.pop_back();
    if (record->children[1] != nullptr) pending.push_back(record->children[1]);
    if (record->children[0] != nullptr) pending.push_back(record->children[0]);
    action(*static_cast<T*>(record));
  }
}

}  // namespace keldra
