// Comparisons and the tests for NaN and infinity.

#include "gateway/bridge.hpp"
#include "gateway/results.hpp"
#include "gateway/routines.hpp"
#include "gateway/validators.hpp"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace quorin {

namespace {

constexpr const char* sizes_differ =
    "%s: Inconsistent matrix operation. Input operands differ in size.\n";
// Given as the message for a wrong type, it keeps matrix_arg quiet about the type but not about a
// matrix that is not live.
constexpr const char* no_message = nullptr;

// The library forms of a relation, named by their left and right operands.
struct Relation {
    // The fields are filled by position in the commands below, which differ in nothing but these
    // functions.
    decltype(&vek_less_p) matrix_matrix;
    decltype(&vek_less_p_double) matrix_array;
    decltype(&vek_double_less_p) array_matrix;
    decltype(&vek_double_less_p_double) array_array;
};

// In place of `array_matrix`: `matrix_array` serves with the operands exchanged.
constexpr decltype(&vek_double_less_p) symmetric = nullptr;

bool has_operand_type(int pos)
{
    return type_at(pos) == host::double_type || type_at(pos) == host::typed_list_type;
}

// Arguments 1 and 2. Only a matrix that is not live gets a message; another type ends the command
// without one.
std::optional<std::pair<Operand, Operand>> compared_args(const char* fname)
{
    // Both types are tested before either argument is read, so a string as argument 2 ends the
    // command silently even when argument 1 is a matrix that is not live.
    if (!has_operand_type(1) || !has_operand_type(2))
        return std::nullopt;
    const auto a = operand_arg(fname, 1, no_message);
    // Argument 2 is read only if the first was accepted, so at most one refusal is printed.
    const auto b = a ? operand_arg(fname, 2, no_message) : std::nullopt;
    if (!b)
        return std::nullopt;
    return std::pair{*a, *b};
}

// Expects operands of one size, which relation_command has tested. The form for two arrays gets
// its dimensions from a alone.
void relate(int* rop, const Operand& a, const Operand& b, const Relation& relation)
{
    // The last two branches have doubles in a and a matrix in b. Exchanging them is right for a
    // relation such as equality, which reads the same both ways; for "less" it would answer b < a,
    // so such relations bring their own array_matrix.
    if (a.matrix && b.matrix)
        relation.matrix_matrix(rop, host_order, a.matrix, b.matrix);
    else if (a.matrix)
        relation.matrix_array(rop, host_order, a.matrix, b.doubles, host_order);
    else if (!b.matrix)
        relation.array_array(rop, host_order, a.doubles, host_order, b.doubles, host_order,
                             a.size.rows, a.size.cols);
    else if (relation.array_matrix == symmetric)
        relation.matrix_array(rop, host_order, b.matrix, a.doubles, host_order);
    else
        relation.array_matrix(rop, host_order, a.doubles, host_order, b.matrix);
}

int relation_command(const char* fname, const Relation& relation)
{
    const auto operands = counts_ok(fname, 2, 2) ? compared_args(fname) : std::nullopt;
    if (!operands)
        return 0;
    const auto& [a, b] = *operands;
    // Sizes must match exactly. Unlike in arithmetic, a 1x1 operand is not applied to every
    // element.
    if (a.size != b.size)
        return fail(fname, sizes_differ);
    // Without room for the result there is nothing to fill, and the command just ends.
    if (int* rop = return_booleans(a.size))
        relate(rop, a, b, relation);
    return 0;
}

// Gives one answer per element, in a boolean matrix of the argument's size. The two functions do
// the same test on a matrix and on host doubles.
int classify_command(const char* fname, decltype(vek_nan_p) of_matrix,
                     decltype(vek_double_nan_p) of_doubles)
{
    if (!counts_ok(fname, 1, 1))
        return 0;
    const auto a = operand_arg(
        fname, 1, "%s: Wrong type for argument 1. Multi-precision or matrix of double expected.\n");
    // Room for the result is asked for only once the argument was accepted, and a null from either
    // step ends the command.
    int* rop = a ? return_booleans(a->size) : nullptr;
    if (!rop)
        return 0;
    return a->matrix
               ? of_matrix(rop, host_order, a->matrix)
               : of_doubles(rop, host_order, a->doubles, host_order, a->size.rows, a->size.cols);
}

// For operands of one size. A null margin asks for exact equality.
int equal_within(const vek_t* a, const Operand& b, mpfr_srcptr margin)
{
    // The left operand is a matrix in all four calls, so callers must put the matrix first.
    if (b.matrix)
        return margin ? vek_equal_margin(a, b.matrix, margin) : vek_equal(a, b.matrix);
    return margin ? vek_equal_margin_double(a, b.doubles, host_order, margin)
                  : vek_equal_double(a, b.doubles, host_order);
}

int doubles_equal_within(const Operand& a, const Operand& b, mpfr_srcptr margin)
{
    const auto [rows, cols] = a.size;
    // Exact equality has a form for two arrays, so no matrix is made for it.
    if (!margin)
        return vek_double_equal_double(a.doubles, host_order, b.doubles, host_order, rows, cols);
    // With a margin one side has to be a matrix, so a is copied into one. At DBL_MANT_DIG bits,
    // the width of a double's significand, the copy changes no value; b stays as doubles.
    vek_scoped_matrix exact_copy(rows, cols, DBL_MANT_DIG);
    vek_set_double_array(exact_copy, a.doubles, host_order, MPFR_RNDN);
    return equal_within(exact_copy, b, margin);
}

int return_answer(int answer)
{
    if (int* rop = return_booleans(scalar_size))
        *rop = answer;
    return 0;
}

// Gives a single answer for the whole of arguments 1 and 2. A null margin is handed down unchanged
// and asks for exact equality.
int answer_equality(const char* fname, mpfr_srcptr margin)
{
    const auto operands = compared_args(fname);
    if (!operands)
        return 0;
    const auto& [a, b] = *operands;
    // Two matrices of doubles with different sizes are simply unequal, and the size test keeps
    // them from being compared. Once one of our matrices is involved, a difference in size is
    // refused instead.
    if (!a.matrix && !b.matrix)
        return return_answer(a.size == b.size && doubles_equal_within(a, b, margin));
    if (a.size != b.size)
        return refuse(fname, sizes_differ);
    // Equality reads the same both ways, so the operand that is a matrix can go first, as
    // equal_within needs.
    return return_answer(a.matrix ? equal_within(a.matrix, b, margin)
                                  : equal_within(b.matrix, a, margin));
}

} // namespace

int sci_vek_cmp_ele(char* fname, int)
{
    if (!counts_ok(fname, 6, 6) || check_allocated_arg(fname, 1) || check_allocated_arg(fname, 2))
        return 0;
    // Arguments 3 to 6 are the row and column in the first matrix, then the row and column in the
    // second.
    const auto places = scalar_args<4>(fname, 3);
    if (!places)
        return 0;
    const auto [row_a, col_a, row_b, col_b] = *places;
    // The header can be read without another test because check_allocated_arg has passed both
    // matrices. The element pointer is null when the row or column is out of range.
    mpfr_srcptr a = element_within(vek_arg_ptr(1), row_a, col_a);
    mpfr_srcptr b = element_within(vek_arg_ptr(2), row_b, col_b);
    if (!a || !b)
        return refuse(fname, "%s: First element is out of bound.\n");
    // mpfr_cmp promises only the sign of its result, so a 5 is brought to 1 and a -5 to -1. It
    // returns 0 when an operand is NaN, which gives the same answer as equal elements.
    if (double* sign = return_doubles_quietly(scalar_size))
        *sign = std::clamp(mpfr_cmp(a, b), -1, 1);
    return 0;
}

// Beyond its count checks this command has no effect, whatever its arguments are.
int sci_vek_cmp(char* fname, int)
{
    counts_ok(fname, 2, 2);
    return 0;
}

int sci_vek_isequal(char* fname, int)
{
    return counts_ok(fname, 2, 2) ? answer_equality(fname, nullptr) : 0;
}

int sci_vek_isequal_margin(char* fname, int)
{
    if (!counts_ok(fname, 3, 3))
        return 0;
    // A third argument that is neither doubles nor a list with a header counts as no margin at
    // all, and the comparison is exact.
    if (type_at(3) != host::double_type && !vek_arg_ptr(3))
        return answer_equality(fname, nullptr);
    // From here on the margin must be usable: a matrix that is not live, or a size other than 1x1,
    // is refused before the operands are read.
    const auto margin = scalar_operand_arg(fname, 3);
    if (!margin)
        return 0;
    // The margin is used in place, at the precision of its own matrix.
    if (margin->matrix)
        return answer_equality(fname, only_element(margin->matrix));
    // At this precision mpfr_set_d keeps the double exactly. The variable has to last until
    // answer_equality returns, since only a pointer to it is passed on.
    vek_scoped_mpfr mpfrtmp(DBL_MANT_DIG);
    mpfr_set_d(mpfrtmp, *margin->doubles, MPFR_RNDN);
    return answer_equality(fname, mpfrtmp);
}

int sci_vek_isnan(char* fname, int)
{
    return classify_command(fname, vek_nan_p, vek_double_nan_p);
}

int sci_vek_isinf(char* fname, int)
{
    return classify_command(fname, vek_inf_p, vek_double_inf_p);
}

int sci_vek_equal(char* fname, int)
{
    // The symmetric entry sends doubles before a matrix to vek_equal_p_double, with the matrix put
    // first.
    return relation_command(
        fname, {vek_equal_p, vek_equal_p_double, symmetric, vek_double_equal_p_double});
}

int sci_vek_lessgreater(char* fname, int)
{
    return relation_command(fname, {vek_lessgreater_p, vek_lessgreater_p_double, symmetric,
                                    vek_double_lessgreater_p_double});
}

int sci_vek_greater(char* fname, int)
{
    // All four functions are given, because exchanging the operands would turn 1 > 2 into 2 > 1.
    return relation_command(fname, {vek_greater_p, vek_greater_p_double, vek_double_greater_p,
                                    vek_double_greater_p_double});
}

int sci_vek_greaterequal(char* fname, int)
{
    return relation_command(fname, {vek_greaterequal_p, vek_greaterequal_p_double,
                                    vek_double_greaterequal_p, vek_double_greaterequal_p_double});
}

int sci_vek_less(char* fname, int)
{
    // Doubles before a matrix go to vek_double_less_p in the order given, so the answer is about
    // argument 1 being less than argument 2.
    return relation_command(
        fname, {vek_less_p, vek_less_p_double, vek_double_less_p, vek_double_less_p_double});
}

int sci_vek_lessequal(char* fname, int)
{
    return relation_command(fname, {vek_lessequal_p, vek_lessequal_p_double, vek_double_lessequal_p,
                                    vek_double_lessequal_p_double});
}

} // namespace quorin
