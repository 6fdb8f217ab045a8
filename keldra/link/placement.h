// Placement: the LAYOUT section read a second time builds the program image.
#pragma once
#include <vector>

namespace keldra {

class AsmString;
struct Block;

/// The placed blocks in the order the LAYOUT section names them.
const std::vector<Block*>& PlacementList();

/// Opens the source again, reads its LAYOUT section and lays the blocks out
/// in the program image with their gaps.
void PlaceBlocks(const AsmString& sourceName);

}  // namespace keldra
