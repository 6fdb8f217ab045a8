// The disassembly listing printed with /D.
#pragma once

namespace keldra {

/// Prints the finished program block by block in LAYOUT order.
void WriteListing();

}  // namespace keldra
