/*
 * Checks a command's arguments before any work is done, returning 0 when they are acceptable and 1
 * after a refusal. Most checks read the arguments from left to right, stopping at the first bad
 * one, and then compare sizes; the binary ones share binary_args for the reading and differ only
 * in the size rule they apply. Rounding letters are turned into MPFR modes by the last two
 * functions.
 */
#include "validators.hpp"

namespace quorin {

namespace {

constexpr const char* operand_sizes_differ =
    "%s: Inconsistent matrix operation. Input operands differ in sizes.\n";

// Argument 1 as the result, then the letter if one is to be tested and was given.
const vek_t* result_and_letter(const char* fname, Letter letter, int letter_pos)
{
    const vek_t* rop = matrix_arg(fname, 1);
    const bool has_letter = letter == Letter::tested && arg_count() >= letter_pos;
    // The letter is examined only once argument 1 has passed, so a call with both wrong gets one
    // message.
    return rop && (!has_letter || letter_arg(fname, letter_pos)) ? rop : nullptr;
}

struct BinarySizes {
    Size rop;
    Size op1;
    Size op2;
};

std::optional<BinarySizes> binary_args(const char* fname, Letter letter)
{
    // The operands take positions 2 and 3, which puts the optional letter at 4. Each step runs
    // only if the one before it succeeded, so a non-empty op2 implies that all three are present.
    const vek_t* rop = result_and_letter(fname, letter, 4);
    const auto op1 = rop ? operand_arg(fname, 2) : std::nullopt;
    const auto op2 = op1 ? operand_arg(fname, 3) : std::nullopt;
    if (!op2)
        return std::nullopt;
    return BinarySizes{size_of(rop), op1->size, op2->size};
}

} // namespace

// Each operand must have the result's size, except that one of them may be 1x1. A 3x2 result
// accepts 3x2 with 3x2, or 1x1 with 3x2 in either order. Two 1x1 operands pass only with a 1x1
// result.
int check_arith_args(const char* fname, Letter letter)
{
    const auto sizes = binary_args(fname, letter);
    if (!sizes)
        return 1;
    const auto [rop, op1, op2] = *sizes;
    if (op1 == rop && op2 == rop)
        return 0;
    // The first operand is a scalar here, so the second alone has to match the result.
    if (op1 == scalar_size) {
        if (op2 == rop)
            return 0;
        return fail(fname, "%s: Inconsistent matrix operation. Second input operand and output "
                           "operands differ in size.\n");
    }
    if (op2 == scalar_size) {
        if (op1 == rop)
            return 0;
        return fail(fname, "%s: Inconsistent matrix operation. First input operand and output "
                           "operands differ in size.\n");
    }
    return fail(fname, operand_sizes_differ);
}

// Unlike check_arith_args, this gives no exception to a 1x1 operand. Once the operands are known
// to agree, comparing one of them with the result covers both.
int check_elementwise_args(const char* fname, Letter letter)
{
    const auto sizes = binary_args(fname, letter);
    if (!sizes)
        return 1;
    if (sizes->op1 != sizes->op2)
        return fail(
            fname, "%s: Inconsistent matrix operation. Input operands must be of the same size.\n");
    if (sizes->op1 != sizes->rop)
        return fail(fname, message::result_size_differs);
    return 0;
}

// The operand may be a double or a multi-precision matrix. With only two arguments before it, the
// optional letter is at position 3.
int check_unary_args(const char* fname, Letter letter)
{
    const vek_t* rop = result_and_letter(fname, letter, 3);
    const auto op = rop ? operand_arg(fname, 2) : std::nullopt;
    if (!op)
        return 1;
    if (op->size != size_of(rop))
        return fail(
            fname,
            "%s: Inconsistent matrix operation. Input and output operands differ in sizes.\n");
    return 0;
}

// Stricter than check_unary_args: the operand is read with matrix_arg, so a plain double is
// refused.
int check_vek_unary_args(const char* fname, Letter letter)
{
    const vek_t* rop = result_and_letter(fname, letter, 3);
    const vek_t* op = rop ? matrix_arg(fname, 2) : nullptr;
    if (!op)
        return 1;
    if (size_of(op) != size_of(rop))
        return fail(fname, message::result_size_differs);
    return 0;
}

int check_mat_mul_args(const char* fname)
{
    // A letter at position 4 is not looked at for this operation.
    const auto sizes = binary_args(fname, Letter::ignored);
    if (!sizes)
        return 1;
    if (sizes->op1.cols != sizes->op2.rows)
        return fail(fname, "%s: Inconsistent matrix multiplication. Number of column of the first "
                           "input operand differ from the number of row of the second intput "
                           "argument\n");
    // A 2x3 matrix times a 3x4 one needs a 2x4 result.
    if (sizes->rop != Size{sizes->op1.rows, sizes->op2.cols})
        return fail(fname, "%s: Inconsistent matrix operation. Wrong size for the output operand.");
    return 0;
}

// For commands without a result matrix, so the operands start at argument 1.
int check_same_size_args(const char* fname)
{
    const auto op1 = operand_arg(fname, 1);
    const auto op2 = op1 ? operand_arg(fname, 2) : std::nullopt;
    if (!op2)
        return 1;
    if (op1->size != op2->size)
        return fail(fname, operand_sizes_differ);
    return 0;
}

int check_vek_same_size(const char* fname, int count)
{
    const vek_t* first = matrix_arg(fname, 1);
    if (!first)
        return 1;
    // Comparing each matrix with the first is enough to show that they all agree. With a count of
    // 1 the loop does not run and only argument 1 is checked.
    for (int pos = 2; pos <= count; ++pos) {
        const vek_t* m = matrix_arg(fname, pos);
        if (!m)
            return 1;
        if (size_of(m) != size_of(first))
            return fail(fname, "%s: Wrong size for argument %d. Operand differ in size.\n", pos);
    }
    return 0;
}

int check_allocated_arg(const char* fname, int pos)
{
    return matrix_arg(fname, pos) ? 0 : 1;
}

int check_vek_scalar_arg(const char* fname, int pos)
{
    const vek_t* m = matrix_arg(fname, pos);
    if (!m)
        return 1;
    if (size_of(m) != scalar_size)
        return fail(fname,
                    "%s: Wrong size for argument %d. Multi-precision matrix of size 1x1(scalar) "
                    "expected. ",
                    pos);
    return 0;
}

int check_vek_size_arg(const char* fname, int pos, unsigned rows, unsigned cols)
{
    const vek_t* m = matrix_arg(fname, pos);
    if (!m)
        return 1;
    if (size_of(m) != Size{rows, cols})
        return fail(
            fname,
            "%s: Wrong size for argument %d. Multi-precision matrix of size %dx%d expected.\n", pos,
            rows, cols);
    return 0;
}

// Both length limits are inclusive. The type is tested before the length is asked for, and an
// empty length is reported as a wrong size.
int check_string_arg(const char* fname, int pos, unsigned min_length, unsigned max_length)
{
    if (type_at(pos) != host::string_type)
        return fail(fname, "%s: Wrong type for argument %d. String expected.\n", pos);
    const auto length = text_length_at(pos);
    if (!length)
        return fail(fname, "%s: Wrong size for argument %d. String expected.\n", pos);
    if (*length >= min_length && *length <= max_length)
        return 0;
    // With a minimum of 0 no string can be too short, so the only possible fault is excess length
    // and the message names just the upper limit.
    if (min_length == 0)
        return fail(fname, "%s: Wrong length for argument %d. String longer than %u characters.\n",
                    pos, max_length);
    return fail(fname,
                "%s: Wrong length for argument %d. String length is outside the range [%u, %u].\n",
                pos, min_length, max_length);
}

// *rnd is written only when the letter is one of the four; on failure it keeps the caller's value.
int get_rounding_arg(const char* fname, mpfr_rnd_t* rnd, int pos)
{
    const auto letter = letter_arg(fname, pos);
    if (!letter)
        return 1;
    switch (*letter) {
    case 'n':
        *rnd = MPFR_RNDN;
        return 0;
    case 'z':
        *rnd = MPFR_RNDZ;
        return 0;
    case 'u':
        *rnd = MPFR_RNDU;
        return 0;
    case 'd':
        *rnd = MPFR_RNDD;
        return 0;
    default:
        return fail(fname,
                    "%s: Invalid rounding mode specified. Valid options : 'n', 'z', 'u', 'd'.\n");
    }
}

// The letter is read only if the argument count is exactly `pos`, making it the last argument;
// otherwise the mode is round to nearest. An empty result means that a letter was given and
// refused, not that it was left out.
std::optional<mpfr_rnd_t> optional_rounding_arg(const char* fname, int pos)
{
    mpfr_rnd_t rnd = MPFR_RNDN;
    if (arg_count() == pos && get_rounding_arg(fname, &rnd, pos))
        return std::nullopt;
    return rnd;
}

} // namespace quorin
