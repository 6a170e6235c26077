/*
 * Compares matrices with each other and with plain double arrays, element by element, and also
 * marks NaN and infinite elements. The compare overloads reduce a pair to an Ordering, which small
 * lambdas turn into a truth value or a sign. From there two paths lead out: all_pairs folds the
 * whole matrix into one int, while write_answers stores one int for each place in an array of the
 * caller. The public functions choose the shape, the operands and the test.
 */
#include "vek_check.hpp"
#include "vek_walk.hpp"

#include <cmath>
#include <compare>
#include <cstring>

using namespace vek_detail;

namespace {

// How two values compare, exactly; unordered when either is NaN.
using Ordering = std::partial_ordering;

// The built-in comparison already gives unordered for a NaN, and it takes -0.0 and 0.0 as
// equivalent.
Ordering compare(double x, double y)
{
    return x <=> y;
}

Ordering compare(mpfr_srcptr x, mpfr_srcptr y)
{
    // mpfr_cmp answers 0 when either argument is NaN, which would read as equality, so NaN is
    // sorted out before the call.
    return mpfr_unordered_p(x, y) ? Ordering::unordered : mpfr_cmp(x, y) <=> 0;
}

Ordering compare(mpfr_srcptr x, double y)
{
    // The double is compared at its exact value, not rounded to the precision of x: an element
    // holding 0.1 to 200 bits differs from the double 0.1.
    return mpfr_nan_p(x) || std::isnan(y) ? Ordering::unordered : mpfr_cmp_d(x, y) <=> 0;
}

Ordering compare(double x, mpfr_srcptr y)
{
    // For x = 1 and y = 2, compare(y, x) is greater and the reversal gives less. Unordered stays
    // unordered.
    return 0 <=> compare(y, x); // NOLINT(modernize-use-nullptr): this reverses an ordering
}

// Unordered is neither equal, less nor greater, so a NaN on either side makes this and the four
// ordered relations below false.
constexpr auto equal = [](auto x, auto y) { return std::is_eq(compare(x, y)); };
// std::is_neq is the negation of std::is_eq, so a pair with a NaN gives true here.
constexpr auto not_equal = [](auto x, auto y) { return std::is_neq(compare(x, y)); };
constexpr auto greater = [](auto x, auto y) { return std::is_gt(compare(x, y)); };
constexpr auto greater_or_equal = [](auto x, auto y) { return std::is_gteq(compare(x, y)); };
constexpr auto less = [](auto x, auto y) { return std::is_lt(compare(x, y)); };
constexpr auto less_or_equal = [](auto x, auto y) { return std::is_lteq(compare(x, y)); };

// Gives 1, 0 or -1: 2 against 5 is 0 - 1 = -1. A NaN also yields 0, so the answer alone does not
// tell it from equality.
constexpr auto sign_of_difference = [](auto x, auto y) {
    const Ordering ordering = compare(x, y);
    return int{std::is_gt(ordering)} - int{std::is_lt(ordering)};
};

bool equal_in_magnitude(mpfr_srcptr x, mpfr_srcptr y)
{
    // mpfr_cmpabs gives 0 for a NaN, so NaNs are settled first. Two NaNs count as equal here,
    // unlike in equal; a NaN against a number does not.
    if (mpfr_unordered_p(x, y))
        return mpfr_nan_p(x) && mpfr_nan_p(y);
    return mpfr_cmpabs(x, y) == 0;
}

// Calls left and right with places counted from 0, column by column, and stops at the first pair
// that fails. An empty shape has no failing pair and gives 1.
template <typename Test, typename Left, typename Right>
int all_pairs(Shape shape, Test passes, Left left, Right right)
{
    for (unsigned col = 0; col < shape.cols; ++col)
        for (unsigned row = 0; row < shape.rows; ++row)
            if (!passes(left(row, col), right(row, col)))
                return 0;
    return 1;
}

// subtract has to match what right yields: mpfr_sub for matrix elements, mpfr_sub_d for doubles.
// One temporary at the precision of op serves all the pairs.
template <typename Right, typename Subtract>
int all_within_margin(const vek_t* op, Right right, Subtract subtract, mpfr_srcptr margin)
{
    vek_scoped_mpfr mpfrtmp(op->_vek_prec);
    const auto within_margin = [&](mpfr_srcptr x, auto y) {
        const Ordering ordering = compare(x, y);
        // Equal elements pass whatever the margin is, even a NaN. Infinities of the same sign are
        // settled here too, before a subtraction that would give NaN.
        if (std::is_eq(ordering))
            return true;
        // A NaN has to be rejected by hand, since mpfr_cmpabs would answer 0 for it and the pair
        // would pass the test below.
        if (ordering == Ordering::unordered || mpfr_nan_p(margin))
            return false;
        subtract(mpfrtmp, x, y, MPFR_RNDN);
        // The margin counts by magnitude and is inclusive: 1.25 against 1.0 passes with 0.25 and
        // also with -0.25. The difference tested is the one rounded to the precision of op.
        return mpfr_cmpabs(mpfrtmp, margin) <= 0;
    };
    return all_pairs(shape_of(op), within_margin, elements(op), right);
}

// The default argument is evaluated where this is called, so a report can name the public function
// instead of this helper.
void check_comparable(const vek_t* op1, const vek_t* op2, const Caller& caller = Caller::here())
{
    check_same_dimensions({op1, "op1"}, {op2, "op2"}, "Expected operands of same size", caller);
}

// rop needs room for rows * cols ints, laid out as out_order says, whatever the storage order of
// the operands. The values reach answer in the order the operands were passed, which matters for
// less and greater.
template <typename Answer, typename... Operands>
int write_answers(int* rop, int out_order, Shape shape, Answer answer, Operands... operands)
{
    const auto result = entries(rop, shape, out_order);
    for_each_place(shape, out_order, [&](unsigned row, unsigned col) {
        result(row, col) = answer(operands(row, col)...);
    });
    return 0;
}

// A relation's report gives its name without the prefix and the parentheses.
Caller named_as_relation(Caller caller)
{
    // Steps over four characters without looking at them, so the function must have a name that
    // begins with vek_: vek_less_p is reported as less_p.
    caller.function += std::strlen("vek_");
    return with_ending(caller, "\n");
}

// Only this pairing has two shapes to compare. A bare array carries no dimensions and is read with
// the shape of the matrix, or with the one the caller states.
template <typename Relation>
int relate_matrices(int* rop, int out_order, const vek_t* op1, const vek_t* op2, Relation relation,
                    const Caller& caller = named_as_relation(Caller::here()))
{
    check_same_dimensions({op1, "op1"}, {op2, "op2"}, operands_differ, caller);
    return write_answers(rop, out_order, shape_of(op1), relation, elements(op1), elements(op2));
}

// b must hold as many doubles as op1 has elements. Its order is independent of out_order and of
// the storage of op1.
template <typename Relation>
int relate_matrix_to_array(int* rop, int out_order, const vek_t* op1, const double* b, int order,
                           Relation relation)
{
    const Shape shape = shape_of(op1);
    return write_answers(rop, out_order, shape, relation, elements(op1), entries(b, shape, order));
}

// The array stays the left operand, so less asks whether a is below op2 and not the reverse.
template <typename Relation>
int relate_array_to_matrix(int* rop, int out_order, const double* a, int order, const vek_t* op2,
                           Relation relation)
{
    const Shape shape = shape_of(op2);
    return write_answers(rop, out_order, shape, relation, entries(a, shape, order), elements(op2));
}

// Both arrays share one shape, but each is read in its own order: in a 2x2 shape, row 0 and column
// 1 is a[2] if a is column-major and b[1] if b is row-major.
template <typename Relation>
int relate_arrays(int* rop, int out_order, const double* a, int order_a, const double* b,
                  int order_b, Shape shape, Relation relation)
{
    return write_answers(rop, out_order, shape, relation, entries(a, shape, order_a),
                         entries(b, shape, order_b));
}

} // namespace

// One NaN anywhere makes the answer 0, even when op1 and op2 are the same matrix.
int vek_equal(const vek_t* op1, const vek_t* op2)
{
    check_comparable(op1, op2);
    return all_pairs(shape_of(op1), equal, elements(op1), elements(op2));
}

int vek_equal_double(const vek_t* op, const double* a, int order)
{
    return all_pairs(shape_of(op), equal, elements(op), entries(a, shape_of(op), order));
}

int vek_double_equal_double(const double* a, int order_a, const double* b, int order_b,
                            unsigned rows, unsigned cols)
{
    const Shape shape{rows, cols};
    return all_pairs(shape, equal, entries(a, shape, order_a), entries(b, shape, order_b));
}

int vek_equal_margin(const vek_t* op1, const vek_t* op2, mpfr_srcptr margin)
{
    check_comparable(op1, op2);
    return all_within_margin(op1, elements(op2), mpfr_sub, margin);
}

int vek_equal_margin_double(const vek_t* op, const double* a, int order, mpfr_srcptr margin)
{
    return all_within_margin(op, entries(a, shape_of(op), order), mpfr_sub_d, margin);
}

int vek_equal_abs(const vek_t* op1, const vek_t* op2)
{
    check_comparable(op1, op2);
    return all_pairs(shape_of(op1), equal_in_magnitude, elements(op1), elements(op2));
}

int vek_cmp(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    // Passes its own Caller because the default of relate_matrices would cut the prefix from the
    // name in the report.
    relate_matrices(rop, out_order, op1, op2, sign_of_difference, Caller::here());
    // The signs are in rop. The 1 says nothing about them, and it differs from the 0 that the
    // relations below return.
    return 1;
}

int vek_cmp_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    relate_matrix_to_array(rop, out_order, op1, b, order, sign_of_difference);
    return 1;
}

int vek_double_cmp(int* rop, int out_order, const double* a, int order, const vek_t* op2)
{
    relate_array_to_matrix(rop, out_order, a, order, op2, sign_of_difference);
    return 1;
}

int vek_double_cmp_double(int* rop, int out_order, const double* a, int order_a, const double* b,
                          int order_b, unsigned rows, unsigned cols)
{
    relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, sign_of_difference);
    return 1;
}

int vek_equal_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    return relate_matrices(rop, out_order, op1, op2, equal);
}

// Equality reads the same from both sides, so this also answers for an array on the left.
int vek_equal_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    return relate_matrix_to_array(rop, out_order, op1, b, order, equal);
}

int vek_double_equal_p_double(int* rop, int out_order, const double* a, int order_a,
                              const double* b, int order_b, unsigned rows, unsigned cols)
{
    return relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, equal);
}

int vek_lessgreater_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    return relate_matrices(rop, out_order, op1, op2, not_equal);
}

int vek_lessgreater_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    return relate_matrix_to_array(rop, out_order, op1, b, order, not_equal);
}

int vek_double_lessgreater_p_double(int* rop, int out_order, const double* a, int order_a,
                                    const double* b, int order_b, unsigned rows, unsigned cols)
{
    return relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, not_equal);
}

int vek_greater_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    return relate_matrices(rop, out_order, op1, op2, greater);
}

int vek_greater_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    return relate_matrix_to_array(rop, out_order, op1, b, order, greater);
}

// The pairs go through compare(double, mpfr_srcptr), which undoes its own swap of the operands, so
// the test is a > op2.
int vek_double_greater_p(int* rop, int out_order, const double* a, int order, const vek_t* op2)
{
    return relate_array_to_matrix(rop, out_order, a, order, op2, greater);
}

int vek_double_greater_p_double(int* rop, int out_order, const double* a, int order_a,
                                const double* b, int order_b, unsigned rows, unsigned cols)
{
    return relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, greater);
}

// A NaN gives 0 here and in vek_less_p alike, so neither can be computed as the negation of the
// other.
int vek_greaterequal_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    return relate_matrices(rop, out_order, op1, op2, greater_or_equal);
}

int vek_greaterequal_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    return relate_matrix_to_array(rop, out_order, op1, b, order, greater_or_equal);
}

int vek_double_greaterequal_p(int* rop, int out_order, const double* a, int order, const vek_t* op2)
{
    return relate_array_to_matrix(rop, out_order, a, order, op2, greater_or_equal);
}

int vek_double_greaterequal_p_double(int* rop, int out_order, const double* a, int order_a,
                                     const double* b, int order_b, unsigned rows, unsigned cols)
{
    return relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, greater_or_equal);
}

int vek_less_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    return relate_matrices(rop, out_order, op1, op2, less);
}

int vek_less_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    return relate_matrix_to_array(rop, out_order, op1, b, order, less);
}

int vek_double_less_p(int* rop, int out_order, const double* a, int order, const vek_t* op2)
{
    return relate_array_to_matrix(rop, out_order, a, order, op2, less);
}

int vek_double_less_p_double(int* rop, int out_order, const double* a, int order_a, const double* b,
                             int order_b, unsigned rows, unsigned cols)
{
    return relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, less);
}

int vek_lessequal_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2)
{
    return relate_matrices(rop, out_order, op1, op2, less_or_equal);
}

int vek_lessequal_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order)
{
    return relate_matrix_to_array(rop, out_order, op1, b, order, less_or_equal);
}

int vek_double_lessequal_p(int* rop, int out_order, const double* a, int order, const vek_t* op2)
{
    return relate_array_to_matrix(rop, out_order, a, order, op2, less_or_equal);
}

int vek_double_lessequal_p_double(int* rop, int out_order, const double* a, int order_a,
                                  const double* b, int order_b, unsigned rows, unsigned cols)
{
    return relate_arrays(rop, out_order, a, order_a, b, order_b, {rows, cols}, less_or_equal);
}

int vek_nan_p(int* rop, int out_order, const vek_t* op)
{
    // MPFR promises only some nonzero value, so the comparison with 0 makes the stored answer
    // exactly 1.
    const auto is_nan = [](mpfr_srcptr x) { return mpfr_nan_p(x) != 0; };
    return write_answers(rop, out_order, shape_of(op), is_nan, elements(op));
}

int vek_double_nan_p(int* rop, int out_order, const double* a, int order, unsigned rows,
                     unsigned cols)
{
    const auto is_nan = [](double x) { return std::isnan(x); };
    return write_answers(rop, out_order, {rows, cols}, is_nan, entries(a, {rows, cols}, order));
}

int vek_inf_p(int* rop, int out_order, const vek_t* op)
{
    const auto is_inf = [](mpfr_srcptr x) { return mpfr_inf_p(x) != 0; };
    return write_answers(rop, out_order, shape_of(op), is_inf, elements(op));
}

int vek_double_inf_p(int* rop, int out_order, const double* a, int order, unsigned rows,
                     unsigned cols)
{
    // Infinities of either sign give 1.
    const auto is_inf = [](double x) { return std::isinf(x); };
    return write_answers(rop, out_order, {rows, cols}, is_inf, entries(a, {rows, cols}, order));
}
