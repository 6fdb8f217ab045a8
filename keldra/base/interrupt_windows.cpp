// Ctrl-C and Ctrl-Break end the run from the console's control handler,
// which Windows calls on a thread of its own while the run goes on. The
// handler first takes the lock that a buffer going out holds, then stops the
// assembling thread where it stands, so that nothing is written twice and
// nothing more is written after the handler's text; then it ends the process
// with status 0, as the Linux signal handler does.
#include "keldra/base/interrupt.h"

#include <windows.h>

#include "keldra/base/channels.h"
#include "keldra/base/files.h"

namespace keldra {
namespace {

CRITICAL_SECTION gOutputLock;
HANDLE gRunThread = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  static const char kText[] = "\n[CTRL-C Pressed]\n";
  EnterCriticalSection(&gOutputLock);
  if (gRunThread != nullptr) SuspendThread(gRunThread);
  WritePendingOutput();
  WriteToFile(StandardErrorFile(), reinterpret_cast<const uint8_t*>(kText), sizeof kText - 1);
  TerminateProcess(GetCurrentProcess(), 0);
  return TRUE;
}

// The lock exists before anything can be written, handler or not.
struct OutputLock {
  OutputLock() { InitializeCriticalSection(&gOutputLock); }
} gOutputLockMade;

}  // namespace

void InstallInterruptHandler() {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gRunThread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

// The lock may be taken again by the thread that holds it, so nesting is
// free; `released_` has nothing to record here.
InterruptsHeld::InterruptsHeld() : released_(true) { EnterCriticalSection(&gOutputLock); }

InterruptsHeld::~InterruptsHeld() { LeaveCriticalSection(&gOutputLock); }

// Windows raises no signal for a failed write; it only keeps its dialog
// boxes for a drive that is not ready to itself, as DOS asked "Abort, Retry,
// Fail?" on the console instead.
void KeepRunningWhenWritesFail() { SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX); }

}  // namespace keldra
