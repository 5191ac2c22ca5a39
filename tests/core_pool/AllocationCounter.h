#pragma once
// Counts calls of the global operator new while an instance is alive. The replacement lives in
// its own file so the compiler never inlines it into a matching delete.
namespace pool_test {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int Count() const;
};

}  // namespace pool_test
