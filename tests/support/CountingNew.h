#pragma once
// Counts every heap allocation of the test binary it is linked into (it replaces
// the global operator new), for tests that prove a steady frame allocates nothing.
// Link the kestrun_counting_new object library into that binary only.
namespace Brindlo::Testing {

// Allocations made so far, by any thread.
long AllocationCount();
// Allocations made so far by the calling thread (a frame's own, without the services'
// worker threads, whose timing is theirs).
long ThreadAllocationCount();

}  // namespace Brindlo::Testing
