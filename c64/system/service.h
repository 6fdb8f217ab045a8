// The harness's own stand-ins for the C64 system's interrupt code and its keyboard buffer.
#pragma once

#include "c64/machine/machine.h"

namespace c64 {

/// Takes the interrupt request at the end of the instruction: through the KERNAL's entry
/// while $01 banks the KERNAL in (its ROM's $FFFE vector), else through the RAM at $FFFE.
void TakeInterrupt(Machine& machine);

/// Whether an interrupt can still come: I is clear and an enabled source will fire.
bool InterruptCanCome(const Machine& machine);

/// The KERNAL's interrupt entry at kIrqEntry: A, X and Y onto the stack, then on through
/// ($0316) when the stacked P has B set, else ($0314). Costs the 29 cycles of that code.
void IrqEntry(Machine& machine);

/// The system's service at kIrqService: the jiffy clock counts on (back to 0 after 24 hours,
/// $4F1A01 jiffies), the keyboard is scanned, CIA 1's interrupt is acknowledged; then the
/// return as IrqReturn. Costs kServiceCycles.
void IrqService(Machine& machine);

/// The end at kIrqReturn and kNmiReturn: Y, X and A from the stack, then RTI; 22 cycles.
void IrqReturn(Machine& machine);

/// What the service charges for the clock and the scan: the runner's allowance, fixed so
/// that runs stay repeatable.
inline constexpr uint64_t kServiceCycles = 400;

/// With typed keys, one scan: a key pressed at the last scan is released; otherwise the next
/// scripted key, if any and if the buffer has room, is pressed and goes into the buffer.
/// The key is held down in the keyboard matrix until the next scan, SHIFT with it when it
/// takes it, and $CB holds its matrix code (64 for none), $C5 the code of the scan before.
void ScanKeyboard(Machine& machine);

/// Counts the jiffy clock at $A0-$A2 on by one, back to 0 at 24 hours ($4F1A01 jiffies).
void CountJiffy(Memory& memory);

/// Takes the first key from the keyboard buffer, 0 when it is empty.
uint8_t TakeBufferedKey(Memory& memory);

}  // namespace c64
