/*
 * Adds matrices, arrays of doubles and single values by handing an MPFR addition function to the
 * shared elementwise helpers. The operand kinds pick the helper, and its int result goes back
 * unchanged.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

int vek_add(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd)
{
    return matrix_with_matrix(rop, op1, op2, mpfr_add, rnd);
}

int vek_add_scalar(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, s, mpfr_add, rnd);
}

int vek_add_scalar_double(vek_t* rop, const vek_t* op1, double x, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, x, mpfr_add_d, rnd);
}

int vek_double_add_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, mpfr_rnd_t rnd)
{
    // The scalar can go first because addition commutes, and mpfr_add_d takes its MPFR operand
    // before the double.
    return scalar_with_array(rop, s, a, order, mpfr_add_d, rnd);
}

int vek_add_double(vek_t* rop, const vek_t* op1, const double* a, int order, mpfr_rnd_t rnd)
{
    return matrix_with_array(rop, op1, a, order, mpfr_add_d, rnd);
}

int vek_double_add_double(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                          mpfr_rnd_t rnd)
{
    return array_with_array(rop, a, order_a, b, order_b, mpfr_add_d, rnd);
}

int vek_double_add_scalar_double(vek_t* rop, const double* a, int order, double x, mpfr_rnd_t rnd)
{
    // mpfr_add_d needs an MPFR operand, so x goes through kept_in_last_element before the array is
    // added.
    return scalar_with_array(rop, kept_in_last_element(rop, x, rnd), a, order, mpfr_add_d, rnd);
}
