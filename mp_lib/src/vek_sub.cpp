/*
 * Subtracts element by element for the pairings of matrix, double array and scalar. Subtraction
 * does not commute, so the helper fixes which operand is on the left, and the MPFR function has to
 * match: mpfr_sub_d takes its double on the right, mpfr_d_sub on the left.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

int vek_sub(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd)
{
    return matrix_with_matrix(rop, op1, op2, mpfr_sub, rnd);
}

int vek_sub_scalar(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, s, mpfr_sub, rnd);
}

int vek_scalar_sub(vek_t* rop, mpfr_srcptr s, const vek_t* op2, mpfr_rnd_t rnd)
{
    return scalar_with_matrix(rop, s, op2, mpfr_sub, rnd);
}

int vek_sub_scalar_double(vek_t* rop, const vek_t* op1, double x, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, x, mpfr_sub_d, rnd);
}

int vek_scalar_double_sub(vek_t* rop, double x, const vek_t* op2, mpfr_rnd_t rnd)
{
    return scalar_with_matrix(rop, x, op2, mpfr_d_sub, rnd);
}

int vek_double_sub_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, mpfr_rnd_t rnd)
{
    return array_with_scalar(rop, a, order, s, mpfr_d_sub, rnd);
}

// With s = 10 and an entry 3 the result is 7; mpfr_d_sub would not fit, as the double is on the
// right.
int vek_scalar_sub_double(vek_t* rop, mpfr_srcptr s, const double* a, int order, mpfr_rnd_t rnd)
{
    return scalar_with_array(rop, s, a, order, mpfr_sub_d, rnd);
}

int vek_sub_double(vek_t* rop, const vek_t* op1, const double* a, int order, mpfr_rnd_t rnd)
{
    return matrix_with_array(rop, op1, a, order, mpfr_sub_d, rnd);
}

// The parameter order comes after op2 but describes a, so it moves next to a in the call.
int vek_double_sub(vek_t* rop, const double* a, const vek_t* op2, int order, mpfr_rnd_t rnd)
{
    return array_with_matrix(rop, a, order, op2, mpfr_d_sub, rnd);
}

int vek_double_sub_double(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                          mpfr_rnd_t rnd)
{
    return array_with_array(rop, a, order_a, b, order_b, mpfr_sub_d, rnd);
}

// mpfr_d_sub needs an MPFR number on the right, so x cannot be passed to it as a double.
int vek_double_sub_scalar_double(vek_t* rop, const double* a, int order, double x, mpfr_rnd_t rnd)
{
    return array_with_scalar(rop, a, order, kept_in_last_element(rop, x, rnd), mpfr_d_sub, rnd);
}

int vek_scalar_double_sub_double(vek_t* rop, double x, const double* a, int order, mpfr_rnd_t rnd)
{
    return scalar_with_array(rop, kept_in_last_element(rop, x, rnd), a, order, mpfr_sub_d, rnd);
}
