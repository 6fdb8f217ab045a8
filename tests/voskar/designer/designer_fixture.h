// Shared fixture of the designer tests: initial settings, a fresh screen, a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "voskar/maze/records.h"

namespace voskar_test {

/// The cells of the emulated screen as 25 lines of 40: "." for 0, a hex digit for a colour.
std::string CellArt();

/// Cells x0..x1 of row y, read from their bars' pixels (so cells off the screen show too):
/// "." for an empty bar, the hex digit of a solid bar, "#" for a checkerboard, "?" otherwise.
std::string RowArt(int x0, int x1, int y);

/// Text row `row` (1-based) of the screen with trailing blanks removed.
std::string TextRow(int row);

/// A polygon from its drawing fields.
voskar::TC64Poly Poly(int16_t A, int16_t C, int16_t W, int16_t X, int16_t Dir);

/// Every test starts from the initial settings, the built-in maze unedited and out of map mode,
/// the batch console and a cleared emulated screen, in a scratch directory of its own (removed
/// afterwards).
class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// A path inside the scratch directory.
  std::string Path(const std::string& name) const;

 private:
  std::filesystem::path home_, dir_;
};

}  // namespace voskar_test
