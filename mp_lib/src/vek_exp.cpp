/*
 * Fills a matrix with powers of e, 2 and 10 or with logarithms to these bases. The matrix forms
 * hand an MPFR function to map_elements, which checks that rop and op agree in size. The double
 * forms use map_doubles, which takes the shape from rop, so the array must hold that many values;
 * each is rounded to the precision of rop before the function rounds again.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

int vek_exp(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_exp, rnd);
}

int vek_exp_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_exp, rnd);
}

int vek_exp2(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_exp2, rnd);
}

int vek_exp2_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_exp2, rnd);
}

int vek_exp10(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_exp10, rnd);
}

int vek_exp10_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_exp10, rnd);
}

// As MPFR defines it, a zero gives -Inf and a negative number gives NaN; neither stops the walk.
int vek_log(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_log, rnd);
}

int vek_log_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_log, rnd);
}

int vek_log2(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_log2, rnd);
}

int vek_log2_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_log2, rnd);
}

int vek_log10(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_log10, rnd);
}

int vek_log10_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_log10, rnd);
}
