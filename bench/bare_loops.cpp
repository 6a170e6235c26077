/*
 * Runs MPFR calls in plain loops straight over the element arrays of an Operands, rounding to
 * nearest. The constructor draws a and b once, and seconds() copies a into c before starting the
 * clock, which gives the in-place inversion and the factorisation their input. The element at row
 * i and column j lies at offset i + j * size in each array. The exported bare_seconds picks a
 * function by number and times it on operands that it keeps for each precision.
 */
#include "bare_loops.hpp"

#include <array>
#include <map>

namespace bench {

namespace {

constexpr mpfr_rnd_t rnd = MPFR_RNDN;
constexpr std::size_t size = n;

mpfr_ptr array_of(const vek_t* m)
{
    return m->_vek_mpfr_array;
}

void elementwise(Operands& m, decltype(mpfr_add) operation)
{
    mpfr_ptr a = array_of(m.a);
    mpfr_ptr b = array_of(m.b);
    mpfr_ptr c = array_of(m.c);
    // One flat index serves for rows and columns alike, since an element depends only on those at
    // the same offset.
    for (std::size_t k = 0; k < size * size; ++k)
        operation(c + k, a + k, b + k, rnd);
}

// One step of an in-place Gauss-Jordan inversion. Column k first becomes the multipliers
// -c(i,k)/pivot: with a pivot of 2, an entry 6 becomes -3, and a 4 in row k then adds -12 to the
// element in the 6's row.
void eliminate(mpfr_ptr c, std::size_t k, mpfr_ptr pivot)
{
    mpfr_ptr column = c + k * size;
    mpfr_neg(pivot, column + k, rnd);
    mpfr_set_zero(column + k, 1);
    for (std::size_t i = 0; i < size; ++i)
        mpfr_div(column + i, column + i, pivot, rnd);
    // Row k and column k are left out, because the update of the other elements reads both.
    for (std::size_t j = 0; j < size; ++j)
        for (std::size_t i = 0; i < size; ++i)
            if (i != k && j != k)
                mpfr_fma(c + i + j * size, column + i, c + k + j * size, c + i + j * size, rnd);
    // Row k is divided only now, since the multipliers above already carry the division and needed
    // the row as it was. The sign goes back to that of the real pivot.
    mpfr_neg(pivot, pivot, rnd);
    // Dividing this 1 along with the rest of the row leaves 1/pivot on the diagonal.
    mpfr_set_d(column + k, 1, rnd);
    for (std::size_t j = 0; j < size; ++j)
        mpfr_div(c + k + j * size, c + k + j * size, pivot, rnd);
}

} // namespace

Operands::Operands(int prec) : a(n, n, prec), b(n, n, prec), c(n, n, prec)
{
    gmp_randstate_t state;
    // The generator gets no seed and so starts from the same state for each Operands. b is drawn
    // after a from one state, so the two differ.
    gmp_randinit_mt(state);
    vek_urandom(a, state);
    vek_urandom(b, state);
    gmp_randclear(state);
}

void bare_add(Operands& m)
{
    elementwise(m, mpfr_add);
}

void bare_mul(Operands& m)
{
    elementwise(m, mpfr_mul);
}

void bare_exp(Operands& m)
{
    mpfr_ptr a = array_of(m.a);
    mpfr_ptr c = array_of(m.c);
    for (std::size_t k = 0; k < size * size; ++k)
        mpfr_exp(c + k, a + k, rnd);
}

void bare_product(Operands& m)
{
    mpfr_ptr a = array_of(m.a);
    mpfr_ptr b = array_of(m.b);
    mpfr_ptr c = array_of(m.c);
    vek_scoped_mpfr term(mpfr_get_prec(c));
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = 0; j < size; ++j) {
            mpfr_ptr sum = c + i + j * size;
            mpfr_set_ui(sum, 0, rnd);
            for (std::size_t k = 0; k < size; ++k) {
                mpfr_mul(term, a + i + k * size, b + k + j * size, rnd);
                mpfr_add(sum, sum, term, rnd);
            }
        }
    }
}

void bare_inversion(Operands& m)
{
    mpfr_ptr c = array_of(m.c);
    vek_scoped_mpfr pivot(mpfr_get_prec(c));
    std::array<std::size_t, size> pivot_row{};
    for (std::size_t k = 0; k < size; ++k) {
        // p refers to the entry of pivot_row itself, so the search records the chosen row as it
        // goes. When the diagonal is already the largest, p stays k and the swap changes nothing.
        std::size_t& p = pivot_row[k] = k;
        for (std::size_t i = k + 1; i < size; ++i)
            if (mpfr_cmpabs(c + i + k * size, c + p + k * size) > 0)
                p = i;
        for (std::size_t j = 0; j < size; ++j)
            mpfr_swap(c + k + j * size, c + p + j * size);
        eliminate(c, k, pivot);
    }
    // The loop above inverted a matrix with its rows exchanged. Exchanging the same pairs of
    // columns, last pair first, turns that into the inverse of the original.
    for (std::size_t k = size; k-- > 0;)
        for (std::size_t i = 0; i < size; ++i)
            mpfr_swap(c + i + k * size, c + i + pivot_row[k] * size);
}

void bare_lu(Operands& m)
{
    mpfr_ptr lower = array_of(m.b);
    mpfr_ptr c = array_of(m.c);
    vek_scoped_mpfr factor(mpfr_get_prec(c));
    vek_scoped_mpfr term(mpfr_get_prec(c));
    // Sets the unit matrix: with size 200 the multiples of 201 are the diagonal, offset 201 being
    // row 1 of column 1.
    for (std::size_t k = 0; k < size * size; ++k)
        mpfr_set_ui(lower + k, k % (size + 1) == 0, rnd);
    for (std::size_t k = 0; k < size; ++k) {
        for (std::size_t i = k + 1; i < size; ++i) {
            // The quotient is kept apart because the loop over j overwrites c(i,k), from which it
            // was made. Rows are not exchanged, so each diagonal element serves as the pivot as it
            // stands.
            mpfr_div(factor, c + i + k * size, c + k + k * size, rnd);
            for (std::size_t j = 0; j < size; ++j) {
                mpfr_mul(term, factor, c + k + j * size, rnd);
                mpfr_sub(c + i + j * size, c + i + j * size, term, rnd);
            }
            mpfr_set(lower + i + k * size, factor, rnd);
        }
    }
}

} // namespace bench

// For Scilab's `call`, so that its script times both sides in turn. Work 1 is the addition, 2 the
// product and 3 the inversion.
extern "C" [[gnu::visibility("default")]] void bare_seconds(const int* work, const int* prec,
                                                            double* seconds)
{
    static auto& by_precision =
        *new std::map<int, bench::Operands>; // outlives the library's statics
    // Operands are built only at the first call with a precision, and outside the timed part.
    // Later calls find the same a and b.
    bench::Operands& operands = by_precision.try_emplace(*prec, *prec).first->second;
    constexpr std::array works{bench::bare_add, bench::bare_product, bench::bare_inversion};
    *seconds = bench::seconds(works.at(static_cast<std::size_t>(*work - 1)), operands);
}
