// keldra-labels: a run of the assembler that writes the label file instead of
// the program file.
#pragma once

namespace keldra {

/// The whole keldra-labels run; returns the exit status.
int RunKeldraLabels(int argc, char** argv);

}  // namespace keldra
