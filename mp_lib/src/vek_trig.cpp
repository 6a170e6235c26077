/*
 * Applies trigonometric and hyperbolic functions and their inverses element by element, with
 * angles in radians. Each function comes as a pair: one reads a matrix through map_elements, the
 * other an array of doubles through map_doubles, where order tells how the array is laid out. Both
 * halves of a pair pass the same MPFR function, so a change to one belongs in the other too.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

int vek_sin(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_sin, rnd);
}

// An entry 0.1 is the double nearest to one tenth, so a more precise rop gets the sine of that
// double, not of one tenth.
int vek_sin_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_sin, rnd);
}

int xvek_cos(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_cos, rnd);
}

int vek_cos_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_cos, rnd);
}

// No finite element is exactly an odd multiple of pi/2, so a result near a pole is huge but does
// not come from a division by zero.
int vek_tan(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_tan, rnd);
}

int vek_tan_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_tan, rnd);
}

int vek_sec(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_sec, rnd);
}

int vek_sec_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_sec, rnd);
}

// A zero element is a pole: +0 gives +Inf and -0 gives -Inf.
int vek_csc(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_csc, rnd);
}

int vek_csc_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_csc, rnd);
}

// As with the cosecant, a zero gives an infinity of its own sign.
int vek_cot(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_cot, rnd);
}

int vek_cot_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_cot, rnd);
}

// An element outside [-1, 1] gives NaN, even if it passed 1 only through an earlier rounding.
int vek_asin(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_asin, rnd);
}

int vek_asin_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_asin, rnd);
}

int vek_acos(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_acos, rnd);
}

int vek_acos_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_acos, rnd);
}

// One argument cannot tell opposite quadrants apart, so results lie between -pi/2 and pi/2, and
// the infinities give those ends, rounded.
int vek_atan(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_atan, rnd);
}

int vek_atan_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_atan, rnd);
}

// An element 1000 gives about 10^434, too large for a double but well inside MPFR's default
// exponent range.
int vek_sinh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_sinh, rnd);
}

int vek_sinh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_sinh, rnd);
}

int vek_cosh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_cosh, rnd);
}

int vek_cosh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_cosh, rnd);
}

int vek_tanh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_tanh, rnd);
}

int vek_tanh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_tanh, rnd);
}

int vek_sech(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_sech, rnd);
}

int vek_sech_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_sech, rnd);
}

int vek_csch(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_csch, rnd);
}

int vek_csch_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_csch, rnd);
}

// Near zero the result grows without bound, and a zero gives an infinity of its own sign.
int vek_coth(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_coth, rnd);
}

int vek_coth_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_coth, rnd);
}

int vek_asinh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_asinh, rnd);
}

int vek_asinh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_asinh, rnd);
}

// The domain starts at 1, which gives +0; a smaller element gives NaN.
int vek_acosh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_acosh, rnd);
}

int vek_acosh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_acosh, rnd);
}

// The ends of the domain, 1 and -1, give +Inf and -Inf, and anything beyond them gives NaN.
int vek_atanh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_atanh, rnd);
}

int vek_atanh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_atanh, rnd);
}
