// Making the running command's one result and declaring it as output 1.

#pragma once

#include "arguments.hpp"

#include <optional>

namespace quorin {

// Each gives the entries for the routine to fill, column-major, or null when there are none to
// fill. When the host refuses, the first says nothing and the other two print the host's error.
double* return_doubles_quietly(Size size);
double* return_doubles(Size size);
int* return_booleans(Size size);

void return_scalar(double value);
void return_uint32(unsigned value);

// Arguments 1 to 3 as the rows, columns and precision of a new matrix, the first two tested against
// their lower bound. Yields nothing after a message.
std::optional<std::array<double, 3>> new_matrix_args(const char* fname);

// Sweeps, then builds a column-major matrix of +0 from a script's numbers, which must have met
// their lower bounds. Yields nothing, after a message, when they are beyond the library's limits.
std::optional<vek_t> new_matrix(const char* fname, double rows, double cols, double prec);

// Hands a new matrix to the host. If the host refuses, it is left for the next sweep.
void return_matrix(const vek_t* m);

} // namespace quorin
