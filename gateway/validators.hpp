// Tests on the running command's arguments. Each returns 0 when they pass, and 1 after printing
// the first problem. A matrix is always tested by matrix_arg before its size is looked at.

#pragma once

#include "arguments.hpp"

namespace quorin {

// Whether a validator also tests the form, but not the value, of a rounding letter that follows
// the operands. It does so right after argument 1.
enum class Letter { ignored, tested };

// (result, operand, operand): both operands of the result's size, or one of them 1x1.
int check_arith_args(const char* fname, Letter letter);

// The same without the 1x1 exception.
int check_elementwise_args(const char* fname, Letter letter);

// (result, operand) of one size. The second form takes no double operand.
int check_unary_args(const char* fname, Letter letter);
int check_vek_unary_args(const char* fname, Letter letter);

// (result, operand, operand) in the sizes of a matrix product.
int check_mat_mul_args(const char* fname);

// (operand, operand) of one size.
int check_same_size_args(const char* fname);

// Arguments 1 to `count`: matrices of one size.
int check_vek_same_size(const char* fname, int count);

// A matrix of any size, of size 1x1, and of the given size.
int check_allocated_arg(const char* fname, int pos);
int check_vek_scalar_arg(const char* fname, int pos);
int check_vek_size_arg(const char* fname, int pos, unsigned rows, unsigned cols);

// A 1x1 string with a length in the range.
int check_string_arg(const char* fname, int pos, unsigned min_length, unsigned max_length);

// One of the letters n, z, u and d. `rnd` is written only on success.
int get_rounding_arg(const char* fname, mpfr_rnd_t* rnd, int pos);

// The mode that the last argument names if it stands at `pos`; otherwise rounding to nearest.
// Yields nothing after a message.
std::optional<mpfr_rnd_t> optional_rounding_arg(const char* fname, int pos);

} // namespace quorin
