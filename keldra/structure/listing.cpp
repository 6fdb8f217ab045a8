// Placeholder until the listing is written.
#include "keldra/structure/listing.h"

namespace keldra {
void WriteListing() {}
}  // namespace keldra
