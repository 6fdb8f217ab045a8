// The report of aliases and variables that were declared but never used.
#include "keldra/output/unused_aliases.h"

#include <string>

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/base/channels.h"
#include "keldra/base/diagnostics.h"

namespace keldra {
namespace {

struct ReportState {
  bool headerPrinted = false;
  const Block* block = nullptr;  ///< whose local table is walked; none for the global one
};

// Constants are never reported: a named value need not be used.
void ReportIfUnused(ReportState& report, const Alias& alias) {
  if ((alias.flags & (kAliasUsed | kAliasConstant)) != 0) return;
  if (!report.headerPrinted) {
    Msg() << "The following aliases are defined, but not used:\n";
    WarningEnd();
    report.headerPrinted = true;
  }
  std::string line = "  ";
  if (report.block != nullptr) line += std::string(report.block->name.c_str()) + "|";
  line += alias.name.c_str();
  line += '\n';
  Write(Channel::Stdout, line.c_str());
}

}  // namespace

void ReportUnusedAliases(const PlacedProgram& program) {
  ReportState report;
  WalkSymbols<Alias>(program.globalAliases, [&](const Alias& alias) { ReportIfUnused(report, alias); });
  WalkSymbols<Block>(program.blocks, [&](const Block& block) {
    report.block = &block;
    WalkSymbols<Alias>(block.localAliases, [&](const Alias& alias) { ReportIfUnused(report, alias); });
  });
}

}  // namespace keldra
