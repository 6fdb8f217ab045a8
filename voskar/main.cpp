// VOSKAR's entry: for now the batch dump of the face tables.
#include <cstdio>
#include <cstring>

#include "voskar/diskdump.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--dump") == 0) {
    voskar::DumpAll();
    std::fflush(stdout);
    return 0;
  }
  std::fputs("usage: voskar --dump\n"
             "  --dump  write table.dat for the 30 fixed views into the current directory\n",
             stderr);
  return 1;
}
