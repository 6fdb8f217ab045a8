// keldra-gen: writes one 6502 program in KELDRA's language and in 64tass, ACME and ca65
// syntax, plus the bytes all of them must assemble to.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/gen/generate.hpp"
#include "bench/gen/model.hpp"
#include "bench/gen/writers.hpp"

namespace {

constexpr const char kUsage[] =
    "usage: keldra-gen --seed N --size N --out DIR [--name NAME] [--shape SHAPE [--count N]]\n"
    "  writes DIR/NAME.ASM (KELDRA), NAME.64tass.s, NAME.acme.a, NAME.ca65.s with\n"
    "  NAME.ld65.cfg, and NAME.expect.prg (the bytes they must all assemble to).\n"
    "  --size is about the number of instructions (1 to 25000); NAME defaults to GEN.\n"
    "  --shape writes a stress program of up to about 60 KB instead (--size is ignored);\n"
    "  --count sets how many of its units it has (default and largest in brackets):\n"
    "    nearrefs     references to one label, two numeric branches each [10000]\n"
    "    labels       distinct labels, each used by a JMP [20000]\n"
    "    hashlabels   the same with names sharing one hash (lI_sprite) [20000]\n"
    "    hashaliases  ALIASW names sharing one hash, each used by an LDA [10000]\n"
    "    temps        temporary labels, each named by a branch [30000]\n"
    "    table        DATA rows of eight one-byte items [7500]\n"
    "    blocks       blocks listed in LAYOUT, each calling the next [2000]\n"
    "    tinyblocks   blocks of one byte [16000]\n"
    "    layout       blocks each at an address of its own in LAYOUT [10000]\n"    "  --stress is --shape nearrefs.\n";

struct Options {
  uint64_t seed = 1;
  long size = -1;
  std::string out;
  std::string name = "GEN";
  std::string shape;  ///< empty for a random program
  long count = -1;    ///< units of the shape; -1 for its default
};

int Usage(const char* problem) {
  std::fprintf(stderr, "keldra-gen: %s\n%s", problem, kUsage);
  return 2;
}

bool ParseNumber(const char* text, long max, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= 0 && value <= max;
}

const char* ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--stress") { o.shape = "nearrefs"; continue; }
    if (i + 1 >= argc) return "missing value after an option";
    const char* value = argv[++i];
    long n = 0;
    if (arg == "--seed") { if (!ParseNumber(value, 0x7FFFFFFF, n)) return "bad --seed"; o.seed = static_cast<uint64_t>(n); }
    else if (arg == "--size") { if (!ParseNumber(value, 25000, n) || n < 1) return "bad --size"; o.size = n; }
    else if (arg == "--out") o.out = value;
    else if (arg == "--name") o.name = value;
    else if (arg == "--shape") o.shape = value;
    else if (arg == "--count") { if (!ParseNumber(value, 100000, n) || n < 1) return "bad --count"; o.count = n; }
    else return "unknown option";
  }
  if (o.out.empty()) return "--out is required";
  if (o.shape.empty() && o.size < 0) return "--size is required";
  if (o.shape.empty() && o.count >= 0) return "--count needs --shape";
  return nullptr;
}

bool WriteFile(const std::string& path, const void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

bool WriteAll(const Options& o, const gen::Program& p, const std::vector<uint8_t>& prg) {
  std::string base = o.out + "/" + o.name;
  struct { std::string path; std::string text; } files[] = {
      {base + ".ASM", gen::WriteKeldra(p)},
      {base + ".64tass.s", gen::WritePeer(p, gen::Peer::Tass64)},
      {base + ".acme.a", gen::WritePeer(p, gen::Peer::Acme)},
      {base + ".ca65.s", gen::WritePeer(p, gen::Peer::Ca65)},
      {base + ".ld65.cfg", gen::WriteLinkerConfig(p)},
  };
  for (const auto& f : files) {
    if (!WriteFile(f.path, f.text.data(), f.text.size())) return false;
  }
  return WriteFile(base + ".expect.prg", prg.data(), prg.size());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const char* problem = ParseOptions(argc, argv, o)) return Usage(problem);
  gen::Program p;
  std::string error;
  if (!o.shape.empty()) {
    int count = o.count < 0 ? gen::ShapeCount(o.shape) : static_cast<int>(o.count);
    if (gen::ShapeCount(o.shape) == 0) return Usage("unknown --shape");
    if (!gen::GenerateShape(o.shape, o.seed, count, p)) return Usage("--count is larger than the shape allows");
  } else if (!gen::GenerateProgram(o.seed, static_cast<int>(o.size), p, error)) {
    return Usage(error.c_str());
  }
  std::vector<uint8_t> prg;
  if (!gen::BuildPrg(p, prg, error)) {
    std::fprintf(stderr, "keldra-gen: internal fault: %s\n", error.c_str());
    return 3;
  }
  if (!WriteAll(o, p, prg)) {
    std::fprintf(stderr, "keldra-gen: cannot write into %s\n", o.out.c_str());
    return 2;
  }
  return 0;
}
