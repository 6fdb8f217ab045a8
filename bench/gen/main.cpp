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
    "usage: keldra-gen --seed N --size N --out DIR [--name NAME] [--shape SHAPE]\n"
    "  writes DIR/NAME.ASM (KELDRA), NAME.64tass.s, NAME.acme.a, NAME.ca65.s with\n"
    "  NAME.ld65.cfg, and NAME.expect.prg (the bytes they must all assemble to).\n"
    "  --size is about the number of instructions (1 to 25000); NAME defaults to GEN.\n"
    "  --shape writes a stress program of about 60 KB instead (--size is ignored):\n"
    "    nearrefs  20000 numeric branches and 10000 references to one label\n"
    "    labels    20000 distinct labels, each used by a JMP\n"
    "    table     a DATA table of 60000 byte items\n"
    "    blocks    2000 blocks listed in LAYOUT, each calling the next\n"
    "  --stress is --shape nearrefs.\n";

struct Options {
  uint64_t seed = 1;
  long size = -1;
  std::string out;
  std::string name = "GEN";
  std::string shape;  ///< empty for a random program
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
    else return "unknown option";
  }
  if (o.out.empty()) return "--out is required";
  if (o.shape.empty() && o.size < 0) return "--size is required";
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
    if (!gen::GenerateShape(o.shape, o.seed, p)) return Usage("unknown --shape");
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
