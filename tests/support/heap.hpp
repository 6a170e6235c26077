// A heap that fails on demand. The linker routes our own calls of malloc and operator new through
// it; those inside MPFR, GMP and the other shared libraries are left alone.

#pragma once

#include <cstddef>
#include <cstdint>

namespace test {

struct HeapLimits {
    std::size_t allocations = SIZE_MAX; // how many more succeed
    std::size_t bytes = 1 << 26;        // the largest that succeeds
    bool exhausted = false;             // set when one has failed
};

// Null for no limits.
extern HeapLimits* heap_limits;

} // namespace test
