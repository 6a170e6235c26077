// The yardstick: the library's MPFR calls in plain loops over n x n column-major arrays.

#pragma once

#include <vek.hpp>

#include <chrono>

namespace bench {

inline constexpr unsigned n = 200;

// Two matrices of random numbers, and one for results.
struct Operands {
    explicit Operands(int prec);

    vek_scoped_matrix a;
    vek_scoped_matrix b;
    vek_scoped_matrix c;
};

// Each leaves its result in c. Inversion and LU start from what c holds, and LU overwrites b with
// the unit factor.
void bare_add(Operands& m);
void bare_mul(Operands& m);
void bare_exp(Operands& m);
void bare_product(Operands& m);
void bare_inversion(Operands& m);
void bare_lu(Operands& m);

// Seconds that the work takes, starting with a copy of a in c.
template <typename Work>
double seconds(Work work, Operands& m)
{
    vek_copy(m.c, m.a);
    const auto start = std::chrono::steady_clock::now();
    work(m);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
