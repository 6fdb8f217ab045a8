// Placeholder until the top level is read.
#include "keldra/structure/toplevel.h"

namespace keldra {
void ReadTopLevel(SourceState&) {}
}  // namespace keldra
