// Placeholder until references are resolved.
#include "keldra/structure/resolution.h"

namespace keldra {
void ResolveFixups() {}
void ResolveNearJumps() {}
}  // namespace keldra
