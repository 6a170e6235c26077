/*
 * Applies one MPFR function to each element of a matrix, or of an array of doubles, and puts the
 * rounded results in rop. The entry points differ in the function they pass and in the kind of
 * input; the walk itself is left to map_elements and map_doubles.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

namespace {

// Fixes n so that a Bessel function with an order fits the three-argument form of the other
// functions. n and the pointer are captured by value, so the lambda stays valid after this call
// returns.
auto of_order(int n, int (*bessel)(mpfr_ptr, long, mpfr_srcptr, mpfr_rnd_t))
{
    return [=](mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rnd) { bessel(result, n, x, rnd); };
}

} // namespace

int vek_abs(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_abs, rnd);
}

// a comes without dimensions, so rop's shape has to decide how many doubles are read.
int vek_abs_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_abs, rnd);
}

int vek_neg(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_neg, rnd);
}

int vek_neg_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_neg, rnd);
}

// Stays accurate near 0: at 53 bits, 1 + 1e-30 rounds to 1, and the logarithm of that would be 0.
int vek_log1p(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_log1p, rnd);
}

int vek_expm1(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_expm1, rnd);
}

int vek_eint(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_eint, rnd);
}

int vek_li2(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_li2, rnd);
}

int vek_lngamma(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_lngamma, rnd);
}

int vek_zeta(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_zeta, rnd);
}

int vek_erf(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_erf, rnd);
}

// Differs from computing 1 - erf(x): at 53 bits erf(10) rounds to 1, yet erfc(10) is about 2e-45.
int vek_erfc(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_erfc, rnd);
}

int vek_j0(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_j0, rnd);
}

int vek_j1(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_j1, rnd);
}

int vek_jn(vek_t* rop, int n, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, of_order(n, mpfr_jn), rnd);
}

// Negative elements give NaN, and zeros give minus infinity.
int vek_y0(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_y0, rnd);
}

int vek_y1(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_y1, rnd);
}

int vek_yn(vek_t* rop, int n, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, of_order(n, mpfr_yn), rnd);
}
