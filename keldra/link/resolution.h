// Resolution: references and branches completed in the placed image.
#pragma once

namespace keldra {

/// Completes every Fixup of every block, in walk order.
void ResolveFixups();

/// Completes every branch whose target was written as a number.
void ResolveNearJumps();

}  // namespace keldra
