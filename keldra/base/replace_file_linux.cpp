// Replacement through a file made with mkstemp in the final file's folder and
// rename(), which puts it in place in one step: a reader, a second run or an
// interrupt sees the old file or the new one, never a mixture.
#include "keldra/base/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "keldra/base/interrupt.h"

namespace keldra {
namespace {

constexpr int kMostLinks = 40;       // as the system itself follows them
constexpr size_t kLongestBase = 200;  // room for the dot and suffix in a 255-byte name

std::string FolderPart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link); a dangling link ends at the file it names, which is then created.
std::string FollowLinks(std::string path) {
  for (int i = 0; i < kMostLinks; ++i) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::vector<char> target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
    if (length < 0) return path;
    std::string next(target.data(), static_cast<size_t>(length));
    path = next[0] == '/' ? next : FolderPart(path) + next;
  }
  return path;
}

// The permissions a file created now would get: 0666 less the umask.
mode_t CreationMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool StartInPlace(ReplacementFile& file) {
  file.handle = OpenFileForWriting(file.finalPath.c_str());
  return file.handle != kNoFile;
}

}  // namespace

bool StartReplacement(const char* path, ReplacementFile& file) {
  file = ReplacementFile{};
  file.finalPath = FollowLinks(path);
  struct stat old;
  bool exists = stat(file.finalPath.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return false;
  if (exists && !S_ISREG(old.st_mode)) return StartInPlace(file);
  if (exists && access(file.finalPath.c_str(), W_OK) != 0) return false;
  // A hidden name beside the final one: ".GAME.PRG-" and six random characters.
  std::string folder = FolderPart(file.finalPath), base = file.finalPath.substr(folder.size());
  std::string pattern = folder + "." + (base.size() <= kLongestBase ? base : "keldra") + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  {
    // No interrupt between the new file's making and its being known to
    // the handler that removes it.
    InterruptsHeld held;
    int handle = mkostemp(name.data(), O_CLOEXEC);
    if (handle < 0) return false;
    file.handle = handle;
    file.newPath = name.data();
    RemoveOnInterrupt(file.newPath.c_str());
  }
  fchmod(static_cast<int>(file.handle), exists ? (old.st_mode & 07777) : CreationMode());
  return true;
}

}  // namespace keldra
