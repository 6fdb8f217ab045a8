// The run's state that belongs to layers above the base: each layer names its
// own part, and the run's record owns them all without knowing their types.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace keldra {

/// What a layer keeps for the length of a run derives from this.
class RunPart {
 public:
  virtual ~RunPart() = default;
};

/// One part of each kind, made on first use and gone with the owner.
class RunParts {
 public:
  /// The part of kind Part (a RunPart with a default constructor).
  template <class Part>
  Part& Get() {
    static const size_t slot = NewSlot();  // which kind, fixed for the process
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    std::unique_ptr<RunPart>& part = parts_[slot];
    if (part == nullptr) part = std::make_unique<Part>();
    return static_cast<Part&>(*part);
  }

 private:
  static size_t NewSlot();

  std::vector<std::unique_ptr<RunPart>> parts_;
};

}  // namespace keldra
