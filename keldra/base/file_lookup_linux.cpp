// Case-blind path resolution, component by component.
#include "keldra/base/file_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace keldra {
namespace {

std::string WithSlashes(const char* name) {
  std::string path(name);
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  return path;
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// The entry of a directory that equals name without regard to case; the
// alphabetically first one when several do, so the choice is repeatable.
std::string FindInDirectory(const std::string& dir, const std::string& name) {
  DIR* handle = opendir(dir.empty() ? "." : dir.c_str());
  if (handle == nullptr) return "";
  std::string best;
  while (dirent* entry = readdir(handle)) {
    if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    if (best.empty() || best > entry->d_name) best = entry->d_name;
  }
  closedir(handle);
  return best;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// Resolves the components [0, count) of the path; "" when one is missing.
std::string ResolveComponents(const std::string& path, size_t count, bool* found) {
  std::vector<std::string> parts = Components(path);
  std::string resolved = !path.empty() && path[0] == '/' ? "/" : "";
  *found = true;
  for (size_t i = 0; i < count && i < parts.size(); ++i) {
    std::string exact = JoinPath(resolved, parts[i]);
    if (parts[i] == "." || parts[i] == ".." || Exists(exact)) {
      resolved = exact;
      continue;
    }
    std::string match = FindInDirectory(resolved, parts[i]);
    if (match.empty()) {
      *found = false;
      return path;
    }
    resolved = JoinPath(resolved, match);
  }
  return resolved;
}

}  // namespace

std::string ResolveInputPath(const char* name) {
  std::string path = WithSlashes(name);
  if (Exists(path)) return path;
  bool found = false;
  std::string resolved = ResolveComponents(path, Components(path).size(), &found);
  return found ? resolved : path;
}

std::string ResolveOutputPath(const char* name) {
  std::string path = WithSlashes(name);
  std::vector<std::string> parts = Components(path);
  if (parts.empty() || Exists(path)) return path;
  bool found = false;
  std::string dir = ResolveComponents(path, parts.size() - 1, &found);
  if (!found) return path;
  std::string match = FindInDirectory(dir, parts.back());
  return JoinPath(dir, match.empty() ? parts.back() : match);
}

bool CanOpenForReading(const char* name) {
  std::string path = ResolveInputPath(name);
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  fclose(file);
  return true;
}

}  // namespace keldra
