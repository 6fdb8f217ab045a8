// The new file made with mkostemp beside the final one and put in place with rename(), which
// replaces it in one step: a reader, a second run or a signal sees the old file or the new
// one, never a mixture. Ctrl-C, SIGTERM and SIGHUP remove the new files being written from a
// handler that uses nothing but unlink(), then end the program as they would have.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files/whole_file_system.h"

namespace platform::whole_file {
namespace {

constexpr int kMostLinks = 40;        // as the system itself follows them
constexpr size_t kLongestBase = 200;  // room for the dot and suffix in a 255-byte name
constexpr size_t kLongestPath = 4096;
constexpr int kMostFiles = 4;         // whole files being written at once
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// The new files' paths, where a signal handler can read them.
char gNewFiles[kMostFiles][kLongestPath + 1];
volatile sig_atomic_t gInUse[kMostFiles];
struct sigaction gPrevious[kSignalCount];  // the program's own handling of each signal

int SignalIndex(int signal) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal) return i;
  }
  return 0;
}

void OnSignal(int signal, siginfo_t* info, void* context) {
  for (int i = 0; i < kMostFiles; ++i) {
    if (gInUse[i]) unlink(gNewFiles[i]);
  }
  const struct sigaction& previous = gPrevious[SignalIndex(signal)];
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
    return;
  }
  if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
    return;
  }
  // As without the handler: the signal's own end, once this handler returns.
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal, &plain, nullptr);
  raise(signal);
}

// Once a process: the handlers of the three signals (one the program ignores stays ignored:
// nohup stays nohup), and a write past the file-size limit a failed write.
void InstallHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  signal(SIGXFSZ, SIG_IGN);
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], nullptr, &gPrevious[i]);
    if (!(gPrevious[i].sa_flags & SA_SIGINFO) && gPrevious[i].sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigfillset(&action.sa_mask);
    sigaction(kSignals[i], &action, nullptr);
  }
}

// Holds the three signals back while it lives, so that a new file is never unknown to the
// handler while it exists, nor removed by it once it has been put in place.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kSignals) sigaddset(&set, signal);
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// With the signals held: the handler learns of the path; false when it has no room.
bool Remember(const std::string& path) {
  if (path.size() > kLongestPath) return false;
  for (int i = 0; i < kMostFiles; ++i) {
    if (gInUse[i]) continue;
    std::memcpy(gNewFiles[i], path.c_str(), path.size() + 1);
    gInUse[i] = 1;
    return true;
  }
  return false;
}

// With the signals held: the handler forgets the path.
void Forget(const std::string& path) {
  for (int i = 0; i < kMostFiles; ++i) {
    if (gInUse[i] && path == gNewFiles[i]) gInUse[i] = 0;
  }
}

std::string FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is no link); a dangling
// link ends at the file it names, which is then created.
std::string FollowLinks(std::string path) {
  for (int i = 0; i < kMostLinks; ++i) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::vector<char> target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
    if (length <= 0) return path;
    const std::string next(target.data(), static_cast<size_t>(length));
    path = next[0] == '/' ? next : FolderPart(path) + next;
  }
  return path;
}

// The permissions a file created now would get: 0666 less the umask.
mode_t CreationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void StartInPlace(WholeFile& file, FileKind kind) {
  file.out = std::fopen(file.finalPath.c_str(), kind == FileKind::kText ? "w" : "wb");
  if (file.out == nullptr) file.openError = errno;
}

}  // namespace

void StartFile(WholeFile& file, FileKind kind) {
  InstallHandlers();
  file.finalPath = FollowLinks(file.path);
  struct stat old;
  const bool exists = stat(file.finalPath.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    file.openError = EISDIR;
    return;
  }
  if (exists && !S_ISREG(old.st_mode)) return StartInPlace(file, kind);
  if (exists && access(file.finalPath.c_str(), W_OK) != 0) {
    file.openError = errno;
    return;
  }
  // A hidden name beside the final one: ".table.dat-" and six random characters.
  const std::string folder = FolderPart(file.finalPath), base = file.finalPath.substr(folder.size());
  const std::string pattern = folder + "." + (base.size() <= kLongestBase ? base : "kit") + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int handle = -1;
  {
    SignalsHeld held;
    handle = mkostemp(name.data(), O_CLOEXEC);
    if (handle < 0) {
      file.openError = errno;
      return;
    }
    if (!Remember(name.data())) {
      close(handle);
      unlink(name.data());
      file.openError = EMFILE;
      return;
    }
    file.newPath = name.data();
  }
  fchmod(handle, exists ? (old.st_mode & 07777) : CreationMode());
  file.out = fdopen(handle, "w");
  if (file.out == nullptr) {
    file.openError = errno;
    close(handle);
    RemoveNewFile(file);
  }
}

bool PutInPlace(WholeFile& file) {
  SignalsHeld held;
  const bool renamed = std::rename(file.newPath.c_str(), file.finalPath.c_str()) == 0;
  const int error = errno;
  Forget(file.newPath);
  if (renamed) file.newPath.clear();
  errno = error;
  return renamed;
}

void RemoveNewFile(WholeFile& file) {
  if (file.newPath.empty()) return;
  SignalsHeld held;
  unlink(file.newPath.c_str());
  Forget(file.newPath);
  file.newPath.clear();
}

}  // namespace platform::whole_file
