// The four element-wise operations. Either operand may be 1x1, and then applies to every element.

#include "gateway/bridge.hpp"
#include "gateway/routines.hpp"
#include "gateway/stable_operand.hpp"
#include "gateway/validators.hpp"

namespace quorin {

namespace {

// The library forms that every operation has, named by their left and right operands.
struct Forms {
    // The tables below fill these fields by position, so their order ties each function to its
    // operand kinds. The types are borrowed from subtraction, and the other operations fit because
    // their functions have the same signatures.
    decltype(&vek_sub) matrix_matrix;
    // In these names a number is the element of a 1x1 matrix, a double is a 1x1 host value, and an
    // array is a host matrix of doubles.
    decltype(&vek_sub_scalar) matrix_number;
    decltype(&vek_sub_scalar_double) matrix_double;
    decltype(&vek_sub_double) matrix_array;
    decltype(&vek_double_sub_scalar) array_number;
    decltype(&vek_double_sub_scalar_double) array_double;
    decltype(&vek_double_sub_double) array_array;
};

// Their mirror images, which a commutative operation does without by exchanging its operands.
struct MirroredForms {
    decltype(&vek_scalar_sub) number_matrix;
    decltype(&vek_scalar_double_sub) double_matrix;
    // Covers doubles on the left and a matrix on the right when neither is 1x1. That pair has no
    // entry in Forms.
    decltype(&vek_double_sub) array_matrix;
    decltype(&vek_scalar_sub_double) number_array;
    decltype(&vek_scalar_double_sub_double) double_array;
};

// Passed in place of a table, it makes arithmetic_command exchange the operands and use Forms.
constexpr const MirroredForms* commutative = nullptr;

// When both operands are 1x1, the one taken as the scalar is a double rather than a matrix, and
// otherwise the left one. The choice shows: a scalar double beside doubles is rounded first.
bool is_mirrored(const Operand& left, const Operand& right)
{
    const bool left_is_scalar = left.size == scalar_size;
    const bool right_is_scalar = right.size == scalar_size;
    // A 1x1 matrix beside a 1x1 double is not mirrored, which leaves the double on the right as
    // the scalar.
    if (left.matrix && !right.matrix)
        return left_is_scalar && !right_is_scalar;
    // A 1x1 double before a 1x1 matrix is mirrored, so the double is again the scalar. Two
    // full-size operands are mirrored too, as Forms has no entry for an array before a matrix.
    if (!left.matrix && right.matrix)
        return left_is_scalar || !right_is_scalar;
    // Both operands are of one kind here, and two 1x1 operands count as mirrored.
    return left_is_scalar;
}

// Expects a pair that is_mirrored turned down, or a mirrored pair already exchanged. In both cases
// a 1x1 operand that is to act as the scalar stands on the right.
int apply(const Forms& forms, vek_t* rop, const Operand& left, const Operand& right, mpfr_rnd_t rnd)
{
    if (right.size != scalar_size) {
        // left.matrix is set here, because doubles before a full-size matrix are mirrored and
        // arrive, if at all, with the matrix on the left.
        if (right.matrix)
            return forms.matrix_matrix(rop, left.matrix, right.matrix, rnd);
        return left.matrix ? forms.matrix_array(rop, left.matrix, right.doubles, host_order, rnd)
                           : forms.array_array(rop, left.doubles, host_order, right.doubles,
                                               host_order, rnd);
    }
    if (right.matrix) {
        // The element is used in place at its own precision, with no passage through a double.
        mpfr_srcptr number = only_element(right.matrix);
        return left.matrix ? forms.matrix_number(rop, left.matrix, number, rnd)
                           : forms.array_number(rop, left.doubles, host_order, number, rnd);
    }
    return left.matrix ? forms.matrix_double(rop, left.matrix, *right.doubles, rnd)
                       : forms.array_double(rop, left.doubles, host_order, *right.doubles, rnd);
}

// Expects a mirrored pair in its original order, so the scalar is on the left in all cases but
// one.
int apply(const MirroredForms& forms, vek_t* rop, const Operand& left, const Operand& right,
          mpfr_rnd_t rnd)
{
    // The exception: doubles before a matrix, neither of them 1x1. This form takes the storage
    // order after the matrix rather than beside the doubles.
    if (left.size != scalar_size)
        return forms.array_matrix(rop, left.doubles, right.matrix, host_order, rnd);
    if (left.matrix) {
        mpfr_srcptr number = only_element(left.matrix);
        return right.matrix ? forms.number_matrix(rop, number, right.matrix, rnd)
                            : forms.number_array(rop, number, right.doubles, host_order, rnd);
    }
    return right.matrix ? forms.double_matrix(rop, *left.doubles, right.matrix, rnd)
                        : forms.double_array(rop, *left.doubles, right.doubles, host_order, rnd);
}

// Runs a whole command: checks, rounding, then one library call chosen by the kinds and sizes of
// the operands. Arguments are the result matrix, the two operands and, optionally, the rounding.
// The library's return value becomes the command's.
int arithmetic_command(const char* fname, const Forms& forms, const MirroredForms* mirrored,
                       Letter letter)
{
    // The argument count is settled before any argument is looked at, and a nonzero check means
    // that the command ends here.
    if (!counts_ok(fname, 3, 4) || check_arith_args(fname, letter))
        return 0;
    const auto rnd = optional_rounding_arg(fname, 4);
    if (!rnd)
        return 0;

    vek_t* rop = vek_arg_ptr(1);
    // operand_at does not test whether a matrix is live, so it depends on check_arith_args having
    // passed. Both operands are named variables and so last until the library call has returned.
    const StableOperand op1(*operand_at(2), rop);
    const StableOperand op2(*operand_at(3), rop);
    if (!is_mirrored(op1, op2))
        return apply(forms, rop, op1, op2, *rnd);
    // Without a mirrored table, 2 + M is computed as M + 2. Subtraction and division cannot be
    // turned round in this way and bring their own table.
    return mirrored ? apply(*mirrored, rop, op1, op2, *rnd) : apply(forms, rop, op2, op1, *rnd);
}

} // namespace

int sci_vek_add(char* fname, int)
{
    // Doubles plus a matrix of the same size end in vek_add_double, with the matrix moved to the
    // left.
    static constexpr Forms forms{vek_add,
                                 vek_add_scalar,
                                 vek_add_scalar_double,
                                 vek_add_double,
                                 vek_double_add_scalar,
                                 vek_double_add_scalar_double,
                                 vek_double_add_double};
    return arithmetic_command(fname, forms, commutative, Letter::ignored);
}

int sci_vek_sub(char* fname, int)
{
    static constexpr Forms forms{vek_sub,
                                 vek_sub_scalar,
                                 vek_sub_scalar_double,
                                 vek_sub_double,
                                 vek_double_sub_scalar,
                                 vek_double_sub_scalar_double,
                                 vek_double_sub_double};
    // For 3 - M with a full-size M, the call is vek_scalar_double_sub with 3 as the left operand.
    static constexpr MirroredForms mirrored{vek_scalar_sub, vek_scalar_double_sub, vek_double_sub,
                                            vek_scalar_sub_double, vek_scalar_double_sub_double};
    return arithmetic_command(fname, forms, &mirrored, Letter::ignored);
}

int sci_vek_mul(char* fname, int)
{
    // 2 * M is exchanged and goes to vek_mul_scalar_double, so no entry for a scalar on the left
    // is needed.
    static constexpr Forms forms{
        vek_mul_forward,       vek_mul_scalar_forward,       vek_mul_scalar_double, vek_mul_double,
        vek_double_mul_scalar, vek_double_mul_scalar_double, vek_double_mul_double};
    return arithmetic_command(fname, forms, commutative, Letter::ignored);
}

int sci_vek_div(char* fname, int)
{
    static constexpr Forms forms{vek_div,
                                 vek_div_scalar,
                                 vek_div_scalar_double,
                                 vek_div_double,
                                 vek_double_div_scalar,
                                 vek_double_div_scalar_double,
                                 vek_double_div_double};
    // A 1x1 matrix divided by a larger matrix of doubles goes to vek_scalar_div_double, with the
    // matrix's element as the dividend.
    static constexpr MirroredForms mirrored{vek_scalar_div, vek_scalar_double_div, vek_double_div,
                                            vek_scalar_div_double, vek_scalar_double_div_double};
    return arithmetic_command(fname, forms, &mirrored, Letter::tested);
}

} // namespace quorin
