// ALSA's own complaints kept off the terminal: without a sound card libasound prints eight
// lines of its configuration's faults on standard error for every device it fails to open.
#pragma once

namespace platform {

/// Gives libasound, when the system has it, a handler that prints nothing, before SDL loads
/// it for the sound: the library stays loaded, so the handler holds for the rest of the run.
/// The reason for a failure still comes back through SDL's error text.
void QuietAlsa();

}  // namespace platform
