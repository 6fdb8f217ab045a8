// Inside the SID: the two ways its state goes forward, with samples and without.
#pragma once

#include <cstdint>

#include "c64/sid/sid.h"

namespace c64 {

/// `cycles` cycles of the voices without samples, in bounded work.
void AdvanceVoices(Sid& sid, uint64_t cycles);

/// `cycles` cycles one by one, their output made into samples; the same state as
/// AdvanceVoices.
void SampleVoices(Sid& sid, uint64_t cycles);

}  // namespace c64
