// Names found on a file system that tells case apart: as typed, upper-cased,
// then folder by folder without regard to case.
#include "keldra/base/file_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "keldra/base/letter_case.h"

namespace keldra {
namespace {

// More case-blind matches than a warning can usefully name are not looked for.
constexpr size_t kMostMatches = 8;

std::string WithSlashes(const std::string& name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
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

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entries of a folder that equal name without regard to case, in byte
// order; the name itself when it is there, even in a folder that can't be listed.
std::vector<std::string> MatchesInFolder(const std::string& dir, const std::string& name) {
  std::vector<std::string> matches;
  struct stat info;
  if (name == "." || name == ".." || stat(JoinPath(dir, name).c_str(), &info) == 0) matches.push_back(name);
  if (DIR* handle = opendir(dir.empty() ? "." : dir.c_str())) {
    while (dirent* entry = readdir(handle)) {
      if (strcasecmp(entry->d_name, name.c_str()) == 0 && entry->d_name != name) matches.push_back(entry->d_name);
    }
    closedir(handle);
  }
  std::sort(matches.begin(), matches.end());
  return matches;
}

// Every path the components from `next` on match below dir, folder by folder in
// byte order: folders on the way, a readable file at the end.
void MatchWithoutCase(const std::string& dir, const std::vector<std::string>& parts, size_t next,
                      std::vector<std::string>& found) {
  const bool last = next + 1 == parts.size();
  for (const std::string& match : MatchesInFolder(dir, parts[next])) {
    if (found.size() >= kMostMatches) return;
    std::string path = JoinPath(dir, match);
    if (last) {
      if (CanOpenForReading(path.c_str())) found.push_back(path);
    } else if (IsDirectory(path)) {
      MatchWithoutCase(path, parts, next + 1, found);
    }
  }
}

}  // namespace

FoundFile FindInputFile(const std::string& name) {
  FoundFile result;
  result.lookedFor = name;
  const std::string typed = WithSlashes(name);
  for (const std::string& exact : {typed, UpperCased(typed)}) {
    if (CanOpenForReading(exact.c_str())) {
      result.path = exact;
      return result;
    }
  }
  std::vector<std::string> parts = Components(typed);
  if (parts.empty()) return result;
  std::vector<std::string> found;
  MatchWithoutCase(!typed.empty() && typed[0] == '/' ? "/" : "", parts, 0, found);
  if (found.empty()) return result;
  result.path = found.front();
  result.others.assign(found.begin() + 1, found.end());
  return result;
}

std::string FindOutputFile(const std::string& name) {
  struct stat info;
  if (lstat(name.c_str(), &info) == 0) return name;
  size_t slash = name.rfind('/');
  std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  std::string file = name.substr(dir.size());
  std::vector<std::string> matches = MatchesInFolder(dir, file);
  return matches.empty() ? name : dir + matches.front();
}

bool CanOpenForReading(const char* path) {
  struct stat info;
  if (stat(path, &info) != 0 || S_ISDIR(info.st_mode)) return false;
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return false;
  fclose(file);
  return true;
}

}  // namespace keldra
