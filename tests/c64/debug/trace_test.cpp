// The trace ring: what it keeps, in which order, and its lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "c64/debug/trace.h"

namespace c64 {
namespace {

// Records `count` steps at PCs $1000, $1001, ... with cycles 10, 20, ... and A = the step.
void RecordSteps(TraceRing& ring, const Cpu& prototype, int count) {
  auto cpu = std::make_unique<Cpu>(prototype);
  TraceWriter writer(ring);
  for (int i = 0; i < count; ++i) {
    cpu->pc = static_cast<uint16_t>(0x1000 + i);
    cpu->cycles = 10u * static_cast<unsigned>(i + 1);
    cpu->a = static_cast<uint8_t>(i);
    writer.Record(*cpu, i % 5 == 4 ? TraceKind::kInterrupt : TraceKind::kInstruction);
  }
}

TEST(TraceRing, KeepsTheLastSixteenStepsOldestFirst) {
  TraceRing ring;
  RecordSteps(ring, Cpu{}, 40);
  EXPECT_EQ(ring.recorded, 40u);
  const std::vector<TraceEntry> steps = LastSteps(ring, 100);
  ASSERT_EQ(steps.size(), 16u);
  EXPECT_EQ(steps.front().pc, 0x1000 + 24);
  EXPECT_EQ(steps.back().pc, 0x1000 + 39);
  EXPECT_EQ(steps.back().cycles, 400u);
  EXPECT_EQ(steps.back().kind, TraceKind::kInterrupt);
  EXPECT_FALSE(steps.back().registers) << "the narrow ring keeps no registers";
  EXPECT_EQ(LastSteps(ring, 3).front().pc, 0x1000 + 37);
}

TEST(TraceRing, KeepsFewerWhenFewerRan) {
  TraceRing ring;
  EXPECT_TRUE(LastSteps(ring, 16).empty());
  RecordSteps(ring, Cpu{}, 3);
  ASSERT_EQ(LastSteps(ring, 16).size(), 3u);
  EXPECT_EQ(LastSteps(ring, 16).front().pc, 0x1000);
}

TEST(TraceRing, AWideRingKeepsMoreStepsWithTheirRegistersAndBytes) {
  TraceRing ring;
  KeepSteps(ring, 100);
  EXPECT_EQ(ring.wide.size(), 128u);
  auto cpu = std::make_unique<Cpu>();
  cpu->memory[0x1000 + 199] = 0xA9;
  cpu->memory[0x1000 + 200] = 0x07;
  RecordSteps(ring, *cpu, 200);
  const std::vector<TraceEntry> steps = LastSteps(ring, 100);
  ASSERT_EQ(steps.size(), 100u);
  EXPECT_EQ(steps.front().pc, 0x1000 + 100);
  ASSERT_TRUE(steps.back().registers);
  EXPECT_EQ(steps.back().registers->a, 199);
  EXPECT_EQ(steps.back().registers->bytes, (InstructionBytes{0xA9, 0x07, 0x00}));
  EXPECT_EQ(LastSteps(ring, 16).front().pc, 0x1000 + 184) << "the narrow part is written too";
}

TEST(TraceRing, CycleCountsSurviveUpToTwoToTheFortySix) {
  TraceRing ring;
  auto cpu = std::make_unique<Cpu>();
  cpu->cycles = (uint64_t{1} << 46) - 1;
  cpu->pc = 0xFFFF;
  {
    TraceWriter writer(ring);
    writer.Record(*cpu, TraceKind::kSystem);
  }
  const TraceEntry step = LastSteps(ring, 1).at(0);
  EXPECT_EQ(step.cycles, cpu->cycles);
  EXPECT_EQ(step.pc, 0xFFFF);
  EXPECT_EQ(step.kind, TraceKind::kSystem);
}

TEST(RegistersText, WritesSetFlagsInCapitals) {
  EXPECT_EQ(RegistersText(0x00, 0x01, 0xFF, 0xFB, 0x20), "A=00 X=01 Y=FF S=FB P=nv-bdizc");
  EXPECT_EQ(RegistersText(0x10, 0x00, 0x00, 0x00, 0xFF), "A=10 X=00 Y=00 S=00 P=NV-BDIZC");
  EXPECT_EQ(RegistersText(0x00, 0x00, 0x00, 0x00, 0x83), "A=00 X=00 Y=00 S=00 P=Nv-bdiZC");
}

TEST(DescribeStep, WritesTheInstructionNamedOrTheSystemsRoutine) {
  auto cpu = std::make_unique<Cpu>();
  cpu->memory[0x0810] = 0x20;  // JSR $FFD2
  cpu->memory[0x0811] = 0xD2;
  cpu->memory[0x0812] = 0xFF;
  const LabelsResult read = ReadLabels("al 000810 .main:loop\n");
  ASSERT_TRUE(read.ok);
  const TraceEntry call{1234, 0x0810, TraceKind::kInstruction, std::nullopt};
  EXPECT_EQ(DescribeStep(call, cpu->memory, read.labels),
            "        1234  $0810 main:loop            20 D2 FF  JSR CHROUT");
  const LabelsResult longer = ReadLabels("al 000800 .capture_floor:next_column\n");
  ASSERT_TRUE(longer.ok);
  EXPECT_EQ(DescribeStep(call, cpu->memory, longer.labels),
            "        1234  $0810 capture_floor:next_column+16 20 D2 FF  JSR CHROUT")
      << "a long label pushes the columns along, a blank apart";
  const TraceEntry system{1240, 0xFFD2, TraceKind::kSystem, std::nullopt};
  EXPECT_EQ(DescribeStep(system, cpu->memory, read.labels), "        1240  $FFD2                      system: CHROUT");
  const TraceEntry interrupt{9, 0x0813, TraceKind::kInterrupt, TraceRegisters{1, 2, 3, 0xFB, 0x20, {}}};
  const std::string line = DescribeStep(interrupt, cpu->memory, read.labels);
  EXPECT_EQ(line.substr(0, 50), "           9  $0813 main:loop+3          interrupt");
  EXPECT_EQ(line.find_first_not_of(' ', 50), 81u) << "the registers in their column: " << line;
  EXPECT_EQ(line.substr(81), "A=01 X=02 Y=03 S=FB P=nv-bdizc");
}

}  // namespace
}  // namespace c64
