#pragma once
// Processor time spent so far, in milliseconds: the whole process (the software renderer's
// worker threads included) or the calling thread alone. On a shared machine the wall clock of a
// frame swings with the other load while these stay put, so the crowd figures quote both.
namespace frontend {

class CpuClock {
  public:
    static double ProcessMs();
    static double ThreadMs();
};

}  // namespace frontend
