/*
 * Checks the functions that fill a matrix from constants, sequences, an angle, random generators
 * or a string, and the one that replaces nan by zero. Results are compared as text, either with
 * written-out digits or with a second matrix filled element by element through MPFR. The random
 * tests replay the same draws from an equal generator state, so the number and order of draws
 * matter as much as the values. Several fills follow the storage order, which is why the same call
 * can have two expected matrices.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace test {
namespace {

TEST(Fills, ConstantsAreThePublishedDigitsRoundedInEveryMode)
{
    // Fifty decimals are worth about 166 bits, well over the 130 bits of the matrices, which
    // leaves room to round the string correctly in each mode.
    const std::pair<int (*)(vek_t*, mpfr_rnd_t), const char*> constants[] = {
        {vek_const_pi, "3.14159265358979323846264338327950288419716939937510"},
        {vek_const_e, "2.71828182845904523536028747135266249775724709369995"},
        {vek_const_euler, "0.57721566490153286060651209008240243104215933593992"},
        {vek_const_log2, "0.69314718055994530941723212145817656807550013436025"},
        {vek_const_catalan, "0.91596559417721901505460351493238411077414937428167"},
        {vek_ones, "1"},
        {vek_zeros, "0"},
    };
    for (const auto& [fill, digits] : constants) {
        for (const mpfr_rnd_t rnd : all_modes) {
            // Starts with nan, inf and -0 so that an element left unwritten shows.
            Matrix m({{-1, nan, 3}, {inf, 5, -0.0}}, 130);
            Matrix expected(2, 3, 130);
            fill(m, rnd);
            // The elements are all equal, so writing them by storage position is enough.
            for (int k = 0; k < 6; ++k)
                mpfr_set_str(expected->_vek_mpfr_array + k, digits, 10, rnd);
            EXPECT_EQ(text(m), text(expected)) << digits << " in mode " << rnd;
        }
        // A matrix without elements is valid and reports success.
        EXPECT_EQ(fill(Matrix(0, 3, 53), MPFR_RNDN), 0);
    }
}

TEST(Fills, PatternsAndSequencesLandInTheRightPlaces)
{
    const struct {
        // The lambdas capture nothing and so convert to one pointer type, hiding the different
        // argument lists.
        void (*fill)(vek_t*);
        const char* column_major;
        const char* row_major;
    } cases[] = {
        {[](vek_t* m) { vek_identity(m, MPFR_RNDD); }, "1 0; 0 1", "1 0; 0 1"},
        {[](vek_t* m) { vek_nan_to_zero(m, MPFR_RNDD); }, "0 -0; inf -inf", "0 -0; inf -inf"},
        {[](vek_t* m) { vek_arith_seq_si(m, 5, -1, MPFR_RNDN); }, "5 3; 4 2", "5 4; 3 2"},
        {[](vek_t* m) { vek_arith_seq_si_row(m, 5, -1, MPFR_RNDN); }, "5 4; 3 2", "5 4; 3 2"},
        {[](vek_t* m) { vek_arith_seq(m, Number(1), Number(0.5), MPFR_RNDN); }, "1 2; 1.5 2.5",
         "1 1.5; 2 2.5"},
        {[](vek_t* m) { vek_arith_seq_row(m, Number(1), Number(0.5), MPFR_RNDN); }, "1 1.5; 2 2.5",
         "1 1.5; 2 2.5"},
        {[](vek_t* m) { vek_geom_seq_si(m, 3, -2, MPFR_RNDN); }, "3 12; -6 -24", "3 -6; 12 -24"},
    };
    for (const auto& [fill, column_major, row_major] : cases) {
        for (const int order : both_orders) {
            // These contents matter to vek_nan_to_zero, which must replace nan alone and keep -0
            // and both infinities. The zero it writes is +0 even under MPFR_RNDD.
            Matrix m({{nan, -0.0}, {inf, -inf}}, 53, order);
            fill(m);
            EXPECT_EQ(text(m), order ? row_major : column_major);
        }
    }
}

TEST(Fills, SequencesRoundAtEachStepAndDoNotOverflow)
{
    Matrix narrow(1, 4, 2);
    // The multiple of the step is rounded, and then the sum: 4 + 1 = 5 is cut to 4 and 8 + 1 = 9
    // to 8. Rounding once would give 1 6 8 16.
    vek_arith_seq(narrow, Number(1), Number(5), MPFR_RNDZ); // 5, 10, 15 become 4, 8, 12 first
    EXPECT_EQ(text(narrow), "1 4 8 12");
    vek_geom_seq_si(narrow, 3, 3, MPFR_RNDZ);
    EXPECT_EQ(text(narrow), "3 8 24 64");

    Matrix wide(1, 3, 53);
    // The second element already exceeds the range of int, so the sequence must not be computed in
    // int.
    vek_arith_seq_si(wide, INT_MAX, INT_MAX, MPFR_RNDN);
    EXPECT_EQ(text(wide), "2147483647 4294967294 6442450941");
}

TEST(Fills, TheRotationNegatesTheRoundedSine)
{
    Matrix m(2, 2, 4, vek_row_major);
    // At 4 bits, numbers from 0.5 to 1 are 1/16 apart. The sine goes up to 0.875 and is then
    // negated; rounding -0.8414 upward directly would give -0.8125.
    vek_rotation_2d(m, Number(1), MPFR_RNDU); // cos 1 = 0.5403..., sin 1 = 0.8414...
    EXPECT_EQ(text(m), "0.5625 -0.875; 0.875 0.5625");
}

TEST(Fills, RandomIntegersFollowTheCLibraryInStorageOrder)
{
    // Equal bounds give the plain draw, which also avoids a remainder by zero for {0, 0}.
    // Otherwise the result runs from a to a + |b| - 1, so {10, -5} gives 10 to 14.
    for (const auto& [a, b] : {std::pair{7, 7}, {0, 0}, {10, -5}, {INT_MAX, 1000}}) {
        Matrix m(2, 2, 53, vek_row_major);
        Matrix next(1, 1, 53);
        // Both fills must come before std::srand below, since they share the C library's one
        // generator. The second continues the sequence without a new seed and so takes the fifth
        // draw.
        vek_rand_int_seed(m, a, b, 42, MPFR_RNDN);
        vek_rand_int(next, a, b, MPFR_RNDN);
        std::srand(42);
        for (mpfr_srcptr element :
             {at(m, 0, 0), at(m, 0, 1), at(m, 1, 0), at(m, 1, 1), at(next, 0, 0)}) {
            const long r = std::rand();
            EXPECT_EQ(mpfr_get_si(element, MPFR_RNDN), a == b ? r : a + r % std::abs(b))
                << a << ", " << b;
        }
    }
}

TEST(Fills, UniformNumbersAreMpfrsDrawsInStorageOrder)
{
    gmp_randstate_t ours;
    gmp_randstate_t theirs;
    // Two states initialised alike produce the same draws. The second pair of fills goes on from
    // where the first ended, so it also shows whether both sides used up the same amount.
    gmp_randinit_mt(ours);
    gmp_randinit_mt(theirs);
    Matrix m(2, 3, 70, vek_row_major);
    Matrix expected(2, 3, 70);

    vek_urandom(m, ours);
    for_each_place(
        m, [&](unsigned r, unsigned c) { mpfr_urandom(at(expected, r, c), theirs, MPFR_RNDN); });
    EXPECT_EQ(text(m), text(expected));
    vek_urandomb(m, ours);
    for_each_place(m, [&](unsigned r, unsigned c) { mpfr_urandomb(at(expected, r, c), theirs); });
    EXPECT_EQ(text(m), text(expected));
    gmp_randclear(ours);
    gmp_randclear(theirs);
}

TEST(TextInput, TakesNumbersInOrderAtTheNewPrecision)
{
    // Rows here equals the number of semicolons, yet numbers fill the places in sequence wherever
    // the semicolons stand: ";1 2;3;4 5 6" puts 3 and 4 in one row. Surplus numbers are dropped,
    // like the 5 in the second case.
    const struct {
        const char* input;
        unsigned rows;
        const char* expected;
    } cases[] = {
        {"1 2;3 4;", 2, "1 2; 3 4"},
        {"  1   -2e1 ;3 4 5;", 2, "1 -20; 3 4"},
        {"1 2;3 4", 1, "1 2"},
        {";1 2;3;4 5 6", 3, "1 2; 3 4; 5 6"},
        {"0.1 inf;", 1, "0.1015625 inf"},
    };
    for (const auto& [input, rows, expected] : cases) {
        Matrix m(rows, 2, 53, vek_row_major);
        // The matrix changes from 53 bits to 4, where 0.1 becomes 13/128 = 0.1015625, and from
        // row-major to column-major storage.
        vek_str_input(m, input, 4);
        EXPECT_EQ(text(m), expected) << input;
        EXPECT_EQ(m->_vek_flags, vek_column_major);
    }
}

} // namespace
} // namespace test
