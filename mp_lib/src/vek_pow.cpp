/*
 * Computes powers element by element, pairing the MPFR function for each scalar type with the
 * helper for its operand order.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

int vek_pow(vek_t* rop, const vek_t* op1, mpfr_srcptr e, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, e, mpfr_pow, rnd);
}

int vek_pow_ui_mpfr(vek_t* rop, const vek_t* op1, unsigned e, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, e, mpfr_pow_ui, rnd);
}

int vek_pow_si(vek_t* rop, const vek_t* op1, int e, mpfr_rnd_t rnd)
{
    return matrix_with_scalar(rop, op1, e, mpfr_pow_si, rnd);
}

// The elements are the exponents here: b = 2 and an element 3 give 8.
int vek_ui_pow(vek_t* rop, unsigned b, const vek_t* op2, mpfr_rnd_t rnd)
{
    return scalar_with_matrix(rop, b, op2, mpfr_ui_pow, rnd);
}
