// The message line, and the texts that more than one source prints. Scripts may match on a message,
// so its wording never changes, however odd. "%s" is the command and the first "%d" the argument.

#pragma once

#include "host/host.hpp"

namespace quorin {

// Prints one message and gives the status that a refusing routine returns.
template <typename... Values>
int refuse(const char* fname, const char* format, Values... values)
{
    host::sciprint(format, fname, values...);
    return 0;
}

// The same, for the validators and the few refusals that return 1.
template <typename... Values>
int fail(const char* fname, const char* format, Values... values)
{
    refuse(fname, format, values...);
    return 1;
}

namespace message {

inline constexpr const char* unallocated = "%s: Warning argument one is an unallocated matrix.\n";
inline constexpr const char* not_matrix =
    "%s: Wrong type for argument %d. Multi-precision matrix expected.\n";
inline constexpr const char* not_operand =
    "%s: Wrong type for argument %d. Double or multi-precision matrix expected.\n";
inline constexpr const char* not_double =
    "%s: Wrong type for argument %d. Scalar double expected.\n";
inline constexpr const char* not_scalar = "%s: Wrong size for argument %d. Scalar expected.\n";
inline constexpr const char* not_letter_type =
    "%s: Wrong type for argument %d. Single character string expected.\n";
inline constexpr const char* not_letter_size =
    "%s: Wrong size for argument %d. Single character string expected.\n";
inline constexpr const char* undefined_for_types =
    "%s: Function not defined for those input types.\n";
inline constexpr const char* result_size_differs =
    "%s: Inconsistent matrix operation. Input and output operands differ in size.\n";
inline constexpr const char* invalid_index = "%s: Invalid index.\n";
inline constexpr const char* no_memory = "%s: No more memory.\n";

} // namespace message

} // namespace quorin
