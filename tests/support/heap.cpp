/*
 * Charges each wrapped malloc or operator new to heap_limits, failing it with null or
 * std::bad_alloc once no allocations are left or it asks for too much.
 */
#include "heap.hpp"

#include <new>

namespace test {

HeapLimits* heap_limits = nullptr;

namespace {

bool grants(std::size_t size)
{
    if (!heap_limits)
        return true;
    if (heap_limits->allocations == 0 || size > heap_limits->bytes) {
        heap_limits->exhausted = true;
        return false;
    }
    --heap_limits->allocations;
    return true;
}

} // namespace

// These labels follow the linker's --wrap option; _Znwm is the mangled operator new(std::size_t).
void* real_malloc(std::size_t size) asm("__real_malloc");
void* real_new(std::size_t size) asm("__real__Znwm");
void* limited_malloc(std::size_t size) asm("__wrap_malloc");
void* limited_new(std::size_t size) asm("__wrap__Znwm");

void* limited_malloc(std::size_t size)
{
    return grants(size) ? real_malloc(size) : nullptr;
}

void* limited_new(std::size_t size)
{
    if (!grants(size))
        throw std::bad_alloc();
    return real_new(size);
}

} // namespace test
