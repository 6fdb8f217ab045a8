// KELDRA's entry: the command line and the phases of a run.
#pragma once

namespace keldra {

/// Runs KELDRA on its command line and returns the exit status of a
/// complete run (0); every failure ends the process inside.
int RunKeldra(int argc, char** argv);

}  // namespace keldra
