// The library's always-on precondition checks. A failed one reports and aborts.

#pragma once

#include "vek.hpp"

namespace vek_detail {

// The public function that a report names. As a default argument, here() is the calling function.
struct Caller {
    const char* file;
    unsigned line;
    const char* function;
    const char* ending = "()\n"; // what follows the name in the message

    static constexpr Caller here(const char* file = __builtin_FILE(),
                                 unsigned line = __builtin_LINE(),
                                 const char* function = __builtin_FUNCTION())
    {
        return {file, line, function};
    }
};

constexpr Caller with_ending(Caller caller, const char* ending)
{
    caller.ending = ending;
    return caller;
}

// An argument and its name in the text of a condition.
template <typename T>
struct Named {
    T value;
    const char* name;
};
using NamedMatrix = Named<const vek_t*>;
using NamedIndex = Named<unsigned>;

inline constexpr const char* operands_differ = "Operands differ in dimension";
inline constexpr const char* result_differs = "Result operand differ in dimension";
inline constexpr const char* input_not_square = "Input matrix not square";
inline constexpr const char* result_wrong_size = "Result operand wrong size";
inline constexpr const char* row_out_of_bound = "Row index out of bound";
inline constexpr const char* col_out_of_bound = "Column index out of bound";

// The message is the description, " in " and the caller's name.
[[noreturn]] void fail_check(const char* condition, const char* description, const Caller& caller);

inline void check(bool holds, const char* condition, const char* description,
                  const Caller& caller = Caller::here())
{
    if (!holds)
        fail_check(condition, description, caller);
}

void check_same_dimensions(NamedMatrix a, NamedMatrix b, const char* description,
                           const Caller& caller = Caller::here());
void check_distinct_storage(NamedMatrix a, NamedMatrix b, const char* description,
                            const Caller& caller = Caller::here());
void check_square(const vek_t* op, const char* description, const Caller& caller = Caller::here());

// Upper bounds only: index 0 is for the element accessors to stop.
void check_row_bound(NamedMatrix m, NamedIndex row, const char* description,
                     const Caller& caller = Caller::here());
void check_col_bound(NamedMatrix m, NamedIndex col, const char* description,
                     const Caller& caller = Caller::here());
void check_index_bound(const vek_t* vekptr, NamedIndex indx, const char* description,
                       const Caller& caller = Caller::here());

} // namespace vek_detail
