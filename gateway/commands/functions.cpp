// The element-wise functions. The circular and hyperbolic ones always name their operand; the
// other unary ones work in place when it is left out.

#include "gateway/bridge.hpp"
#include "gateway/routines.hpp"
#include "gateway/stable_operand.hpp"
#include "gateway/validators.hpp"

namespace quorin {

namespace {

// The two library forms of a function.
struct Function {
    // Taking the type from vek_sin makes the compiler reject an entry below whose signature
    // differs.
    decltype(&vek_sin) of_matrix;
    // This form also takes the storage order, because a plain array of doubles carries none.
    decltype(&vek_sin_double) of_doubles;
};

// Runs the form that fits the operand. Sizes must have been checked by the caller, as nothing is
// checked here.
int apply(Function function, vek_t* rop, const Operand& operand, mpfr_rnd_t rnd)
{
    // Built from both the operand and the result, since the two may be the same matrix. The calls
    // below must read through op and not through operand, and op must live until they return.
    const StableOperand op(operand, rop);
    // A null matrix pointer marks an operand of doubles.
    return op.matrix ? function.of_matrix(rop, op.matrix, rnd)
                     : function.of_doubles(rop, op.doubles, host_order, rnd);
}

int circular_command(const char* fname, Function function)
{
    // Nonzero means that the message is out. Once this has passed, operand_at(2) can be
    // dereferenced below without a test.
    if (!counts_ok(fname, 2, 3) || check_unary_args(fname, Letter::tested))
        return 0;
    const auto rnd = optional_rounding_arg(fname, 3);
    return rnd ? apply(function, vek_arg_ptr(1), *operand_at(2), *rnd) : 0;
}

// Handles (rop, op) and (rop, op, letter). With two arguments, the second is known not to be a
// string, since unary_command would have taken that for a rounding letter.
int unary_with_operand(const char* fname, vek_t* rop, Function function)
{
    const bool has_letter = arg_count() == 3;
    // Tested ahead of argument 2, so when both types are wrong the message names argument 3.
    if (has_letter && type_at(3) != host::string_type)
        return refuse(fname, message::not_letter_type, 3);
    // A string is offered as a choice only when there is no third argument, because only then
    // could argument 2 have been the letter.
    const char* wrong_type =
        has_letter ? "%s: Wrong type for argument 2. Multi-precision or Scilab matrix expected.\n"
                   : "%s: Wrong type for argument 2. Multi-precision or Scilab matrix or single "
                     "character string expected.\n";
    // Doubles are accepted as they are. For other types matrix_arg prints the chosen message when
    // it finds no matrix.
    if (type_at(2) != host::double_type && !matrix_arg(fname, 2, wrong_type))
        return 0;
    const auto rnd = optional_rounding_arg(fname, 3);
    if (!rnd)
        return 0;
    const auto op = operand_at(2);
    // No conversion or broadcasting takes place, so the operand must have exactly the result's
    // rows and columns. A missing operand gets the same message.
    if (!op || op->size != size_of(rop))
        return fail(fname, message::result_size_differs);
    return apply(function, rop, *op, *rnd);
}

int unary_command(const char* fname, Function function)
{
    if (!counts_ok(fname, 1, 3))
        return 0;
    vek_t* rop = matrix_arg(fname, 1);
    if (!rop)
        return 0;
    // (A) and (A, letter) work in place, while (A, B) and (A, B, letter) read B and write A.
    const bool in_place = arg_count() == 1 || (arg_count() == 2 && type_at(2) == host::string_type);
    if (!in_place)
        return unary_with_operand(fname, rop, function);
    // In place the letter stands at position 2, not 3.
    const auto rnd = optional_rounding_arg(fname, 2);
    // The matrix is both result and operand, so its old values are lost.
    return rnd ? function.of_matrix(rop, rop, *rnd) : 0;
}

} // namespace

// Like the other circular and hyperbolic commands, takes (result, operand) and an optional letter,
// and only pairs the two library forms.
int sci_vek_sin(char* fname, int)
{
    return circular_command(fname, {vek_sin, vek_sin_double});
}

int sci_vek_cos(char* fname, int)
{
    return circular_command(fname, {xvek_cos, vek_cos_double});
}

int sci_vek_tan(char* fname, int)
{
    return circular_command(fname, {vek_tan, vek_tan_double});
}

int sci_vek_sec(char* fname, int)
{
    return circular_command(fname, {vek_sec, vek_sec_double});
}

int sci_vek_csc(char* fname, int)
{
    return circular_command(fname, {vek_csc, vek_csc_double});
}

int sci_vek_cot(char* fname, int)
{
    return circular_command(fname, {vek_cot, vek_cot_double});
}

int sci_vek_asin(char* fname, int)
{
    return circular_command(fname, {vek_asin, vek_asin_double});
}

int sci_vek_acos(char* fname, int)
{
    return circular_command(fname, {vek_acos, vek_acos_double});
}

int sci_vek_atan(char* fname, int)
{
    return circular_command(fname, {vek_atan, vek_atan_double});
}

// The hyperbolic commands share circular_command, so they have the same argument rules and
// messages.
int sci_vek_sinh(char* fname, int)
{
    return circular_command(fname, {vek_sinh, vek_sinh_double});
}

int sci_vek_cosh(char* fname, int)
{
    return circular_command(fname, {vek_cosh, vek_cosh_double});
}

int sci_vek_tanh(char* fname, int)
{
    return circular_command(fname, {vek_tanh, vek_tanh_double});
}

int sci_vek_sech(char* fname, int)
{
    return circular_command(fname, {vek_sech, vek_sech_double});
}

int sci_vek_csch(char* fname, int)
{
    return circular_command(fname, {vek_csch, vek_csch_double});
}

int sci_vek_coth(char* fname, int)
{
    return circular_command(fname, {vek_coth, vek_coth_double});
}

int sci_vek_asinh(char* fname, int)
{
    return circular_command(fname, {vek_asinh, vek_asinh_double});
}

int sci_vek_acosh(char* fname, int)
{
    return circular_command(fname, {vek_acosh, vek_acosh_double});
}

int sci_vek_atanh(char* fname, int)
{
    return circular_command(fname, {vek_atanh, vek_atanh_double});
}

// From here to the square root the operand may be left out, and the command then overwrites
// argument 1.
int sci_vek_neg(char* fname, int)
{
    return unary_command(fname, {vek_neg, vek_neg_double});
}

int sci_vek_abs(char* fname, int)
{
    return unary_command(fname, {vek_abs, vek_abs_double});
}

int sci_vek_exp(char* fname, int)
{
    return unary_command(fname, {vek_exp, vek_exp_double});
}

int sci_vek_exp2(char* fname, int)
{
    return unary_command(fname, {vek_exp2, vek_exp2_double});
}

int sci_vek_exp10(char* fname, int)
{
    return unary_command(fname, {vek_exp10, vek_exp10_double});
}

int sci_vek_log(char* fname, int)
{
    return unary_command(fname, {vek_log, vek_log_double});
}

int sci_vek_log2(char* fname, int)
{
    return unary_command(fname, {vek_log2, vek_log2_double});
}

int sci_vek_log10(char* fname, int)
{
    return unary_command(fname, {vek_log10, vek_log10_double});
}

int sci_vek_sqrt(char* fname, int)
{
    return unary_command(fname, {vek_sqrt, vek_sqrt_double});
}

// Raises each element of argument 2 to one scalar power and puts the results in argument 1.
int sci_vek_pow(char* fname, int)
{
    if (!counts_ok(fname, 3, 4) || check_allocated_arg(fname, 1))
        return 0;
    const auto rnd = optional_rounding_arg(fname, 4);
    // The base must be a multi-precision matrix. That is why base.matrix is used below without a
    // branch for doubles.
    if (!rnd || check_allocated_arg(fname, 2))
        return 0;
    const auto exponent = scalar_operand_arg(fname, 3);
    if (!exponent)
        return 0;
    vek_t* rop = vek_arg_ptr(1);
    const Operand operand = *operand_at(2);
    // Compared before base is built, so a mismatch leaves the result untouched.
    if (operand.size != size_of(rop))
        return refuse(
            fname, "%s: Inconsistent matrix operation, input and out operands differ in size.\n");

    // Lets the result and the base be the same matrix, as in apply.
    const StableOperand base(operand, rop);
    if (exponent->matrix)
        return vek_pow(rop, base.matrix, only_element(exponent->matrix), *rnd);
    // A double exponent is rounded to nearest at the result's precision, whatever the letter says.
    vek_scoped_mpfr mpfrtmp(rop->_vek_prec);
    // Exact when the result has 53 bits or more. At 24 bits an exponent of 0.1 is rounded here
    // first, and the power is then taken of that rounded value.
    mpfr_set_d(mpfrtmp, *exponent->doubles, MPFR_RNDN);
    return vek_pow(rop, base.matrix, mpfrtmp, *rnd);
}

} // namespace quorin
