// Dispatch of the keyboard, tone and refresh operations to the chosen back end.
#include "voskar/graphics/console.h"

namespace voskar::graphics {
namespace {

bool NoKeyWaiting() { return false; }
int NoKey() { return kNoMoreKeys; }
void Nothing() {}
bool NoTone(int, int) { return true; }

constexpr ConsoleBackend kNoConsole = {NoKeyWaiting, NoKey, Nothing, NoTone, Nothing};

ConsoleBackend gBackend = kNoConsole;
MouseInput gLastMouse;

}  // namespace

void UseConsoleBackend(const ConsoleBackend& backend) { gBackend = backend; }

void UseNoConsole() { gBackend = kNoConsole; }

bool KeyWaiting() { return gBackend.keyWaiting(); }

int ReadKey() { return gBackend.readKey(); }

void DiscardKeys() { gBackend.discardKeys(); }

bool Tone(int hz, int ms) { return gBackend.tone(hz, ms); }

void Present() { gBackend.present(); }

void SetLastMouse(const MouseInput& mouse) { gLastMouse = mouse; }

const MouseInput& LastMouse() { return gLastMouse; }

}  // namespace voskar::graphics
