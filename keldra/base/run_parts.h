// The run's state that belongs to layers above the base: each layer names its
// own part, and the run's record owns them all without knowing their types.
#pragma once
#include <cstddef>
#include <memory>

namespace keldra {

/// What a layer keeps for the length of a run derives from this.
class RunPart {
 public:
  virtual ~RunPart() = default;
};

/// One part of each kind, made on first use and gone with the owner.
class RunParts {
 public:
  /// How many kinds of part the program may have; each layer has one or two.
  static constexpr size_t kMaxKinds = 16;

  /// The part of kind Part (a RunPart with a default constructor). The hot
  /// path of every table lookup: a slot number fixed for the process, one
  /// load and a test, the making kept out of line.
  template <class Part>
  Part& Get() {
    static const size_t slot = NewSlot();
    RunPart* part = parts_[slot].get();
    if (part == nullptr) part = Make<Part>(slot);
    return static_cast<Part&>(*part);
  }

 private:
  // The next free slot; running out of them is an internal error.
  static size_t NewSlot();

  template <class Part>
  [[gnu::noinline]] RunPart* Make(size_t slot) {
    parts_[slot] = std::make_unique<Part>();
    return parts_[slot].get();
  }

  std::unique_ptr<RunPart> parts_[kMaxKinds];
};

}  // namespace keldra
