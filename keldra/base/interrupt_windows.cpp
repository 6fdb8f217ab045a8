// Ctrl-C and Ctrl-Break end the run from the console's control handler,
// which Windows calls on a thread of its own while the run goes on. The
// handler first takes the lock that a buffer going out holds, then stops the
// assembling thread where it stands, so that nothing is written twice and
// nothing more is written after the handler's text; it removes the file named
// to RemoveOnInterrupt and ends the process with status 0, as the Linux
// signal handler does. Closing the console window, logging off and shutting
// down (the counterparts of SIGHUP and SIGTERM) remove the file too, then
// end the process as they would have.
#include "keldra/base/interrupt.h"

#include <windows.h>

#include <cstring>

#include "keldra/base/channels.h"
#include "keldra/base/files.h"

namespace keldra {
namespace {

constexpr size_t kLongestPath = 4096;

CRITICAL_SECTION gOutputLock;
HANDLE gRunThread = nullptr;
char gRemoveOnInterrupt[kLongestPath + 1];  // guarded by gOutputLock
bool gHaveFileToRemove = false;

BOOL WINAPI OnControl(DWORD event) {
  static const char kText[] = "\n[CTRL-C Pressed]\n";
  const bool interrupt = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  EnterCriticalSection(&gOutputLock);
  if (gRunThread != nullptr) SuspendThread(gRunThread);
  if (gHaveFileToRemove) DeleteFileA(gRemoveOnInterrupt);
  if (!interrupt) return FALSE;  // the system's own handler ends the process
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

void RemoveOnInterrupt(const char* path) {
  InterruptsHeld held;
  gHaveFileToRemove = false;
  if (path == nullptr) return;
  size_t length = strnlen(path, kLongestPath + 1);
  if (length > kLongestPath) return;
  memcpy(gRemoveOnInterrupt, path, length);
  gRemoveOnInterrupt[length] = '\0';
  gHaveFileToRemove = true;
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
