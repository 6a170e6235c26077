/*
 * Checks matrix products, inversions and LU decompositions digit by digit against results worked
 * out beforehand. Some cases have exact answers; others use so few bits that the text reveals
 * where each routine rounds and in which order it works. The eliminations change their operand,
 * and for the in-place inversions and the LU routines what is left there is part of the result.
 * Operands are therefore built anew for each run.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Product, AllThreeFormsAgreeWithTheHandWorkedOneInEveryLayout)
{
    // The sizes 2x3 and 3x4 differ in each dimension, so confusing rows with columns shows. The
    // first element is 1*1 + 2*0.5 + 3*2 = 8.
    const Rows a{{1, 2, 3}, {4, 5, 6}};
    const Rows b{{1, 0, -1, 2}, {0.5, 1, 0, 3}, {2, -2, 1, 0}};
    const std::string expected = "8 -4 2 8; 18.5 -7 2 23";
    for (int orders = 0; orders < 8; ++orders) {
        const int order_a = orders & 1;
        const int order_b = orders >> 1 & 1;
        const Matrix left(a, 53, order_a);
        const Matrix right(b, 53, order_b);
        Matrix c(2, 4, 53, orders >> 2);
        vek_mat_mul(c, left, right, MPFR_RNDN);
        EXPECT_EQ(text(c), expected) << orders;
        // An array does not know its shape: this form is told the number of columns of the right
        // operand, and the next one the number of rows of the left. The temporary vector lives
        // until the call returns.
        vek_mat_mul_double(c, left, flattened(b, order_b).data(), 4, order_b, MPFR_RNDN);
        EXPECT_EQ(text(c), expected) << orders;
        vek_double_mat_mul(c, flattened(a, order_a).data(), 2, order_a, right, MPFR_RNDN);
        EXPECT_EQ(text(c), expected) << orders;
    }
}

TEST(Product, RoundsEveryTermAndEveryPartialSumInOrder)
{
    // With two bits the sum after 4 can only be 5 rounded to 4 or 6. To nearest, 3 1 1 1 gives 3,
    // 4, 4, 4, and upward 3, 4, 6, 8. The same numbers in the order 1 1 1 3 give 1, 2, 3, 6. Four
    // products of -0 add up to +0 except under MPFR_RNDD, because the sum starts from +0.
    const struct {
        std::vector<double> row;
        mpfr_rnd_t rnd;
        const char* sum_at_two_bits;
    } cases[] = {
        {{3, 1, 1, 1}, MPFR_RNDN, "4"},
        {{1, 1, 1, 3}, MPFR_RNDN, "6"},
        {{3, 1, 1, 1}, MPFR_RNDU, "8"},
        {{-4, 5, 0, 0}, MPFR_RNDN, "0"}, // a fused step would give 1
        {{-4, 5, 0, 0}, MPFR_RNDU, "2"},
        {{-0.0, -0.0, -0.0, -0.0}, MPFR_RNDN, "0"},
        {{-0.0, -0.0, -0.0, -0.0}, MPFR_RNDD, "-0"},
    };
    const Matrix ones(Rows{{1}, {1}, {1}, {1}});
    for (const auto& [row, rnd, expected] : cases) {
        Matrix sum(1, 1, 2);
        vek_mat_mul(sum, Matrix(Rows{row}), ones, rnd);
        EXPECT_EQ(text(sum), expected) << testing::PrintToString(row) << " in mode " << rnd;
    }
}

TEST(Inversion, AllFourFindTheIntegerInverseOfAHilbertMatrix)
{
    using Invert = int (*)(vek_t*, vek_t*);
    const std::array<Invert, 4> inversions{
        vek_inv, vek_inv2,
        [](vek_t* rop, vek_t* op) { return vek_inv_ipgje(op) + vek_copy(rop, op); },
        [](vek_t* rop, vek_t* op) { return vek_inv_ipgjep(op) + vek_copy(rop, op); }};
    // Taken by reference so that the subtraction in the message gives the index of the variant.
    for (const Invert& invert : inversions) {
        for (const int order : both_orders) {
            // The rows are scaled, so that the inverse is not symmetric: its columns are divided.
            Matrix hilbert({{1, 1, 1, 1}, {1, 1, 1, 1}, {10, 10, 10, 10}, {20, 20, 20, 20}}, 200,
                           order);
            // Divides the row scales 1, 1, 10 and 20 by r + c + 1, which makes the Hilbert matrix
            // with scaled rows. In the inverse this divides columns 3 and 4 by 10 and 20, so 240
            // becomes 24 and -140 becomes -7.
            for_each_place(hilbert, [&](unsigned r, unsigned c) {
                mpfr_div_ui(at(hilbert, r, c), at(hilbert, r, c), r + c + 1, MPFR_RNDN);
            });
            Matrix inverse(4, 4, 200);
            EXPECT_EQ(invert(inverse, hilbert), 0);
            // 200 bits are about 60 digits; comparing 50 leaves room for the errors of the
            // elimination.
            EXPECT_EQ(text(inverse, 50),
                      "16 -120 24 -7; -120 1200 -270 84; 240 -2700 648 -210; -140 1680 -420 140")
                << "variant " << &invert - inversions.data();
        }
    }
}

TEST(Inversion, InPlaceGivesSignedZerosAndReportsNothingSingular)
{
    // The last two matrices are singular and still return 0, so a caller has to look for
    // infinities in the elements. The zeros of the regular ones come out as -0.
    const std::pair<Rows, const char*> cases[] = {
        {{{2, 0}, {0, 4}}, "0.5 -0; -0 0.25"},
        {{{0, 1}, {1, 0}}, "-0 1; 1 -0"},
        {{{0}}, "inf"},
        {{{1, 2}, {2, 4}}, "-inf inf; inf -inf"},
    };
    for (const auto& [rows, expected] : cases) {
        Matrix m(rows);
        EXPECT_EQ(vek_inv_ipgjep(m), 0);
        EXPECT_EQ(text(m), expected);
    }
}

// Few bits, ties between pivots, and exchanges that do not commute.
const Rows awkward{{1, 7, -3, 0.3}, {-3, 1.1, 5, 2}, {3, 2, 9, -7}, {2, -11, 0.7, 13}};
// The entries are rounded on input already: 0.3 becomes 307/1024, which prints as 0.2998.
constexpr int awkward_prec = 9;

// The expected digits were worked in exact rationals, rounding each documented step to 9 bits.
// Four digits tell all such numbers apart.
TEST(Elimination, EveryStepRoundsAsDocumented)
{
    // A null text means that this matrix is not compared. vek_lu_decomp leaves a unit lower factor
    // in rop and the upper one in op; vek_lu_decomp2 leaves a unit upper factor in rop and the
    // lower one in op. In both cases rop times op gives back the matrix up to rounding.
    const struct {
        int (*eliminate)(vek_t* rop, vek_t* op);
        const char* rop;
        const char* op;
    } cases[] = {
        {[](vek_t*, vek_t* op) { return vek_inv_ipgjep(op); }, nullptr,
         "0.1116 -0.1367 0.1079 0.07642; 0.125 0.05225 0.01312 -0.003906; "
         "0.003922 0.08154 0.06519 0.02252; 0.08862 0.06091 -0.009003 0.06055"},
        {[](vek_t*, vek_t* op) { return vek_inv_ipgje(op); }, nullptr,
         "0.1113 -0.1377 0.1077 0.07642; 0.1248 0.052 0.013 -0.003845; "
         "0.003647 0.08154 0.06519 0.02252; 0.08789 0.06055 -0.009125 0.06055"},
        {vek_inv,
         "0.1116 -0.1377 0.1077 0.07642; 0.1248 0.05188 0.01297 -0.003876; "
         "0.003754 0.08154 0.06543 0.02252; 0.08813 0.06055 -0.009125 0.06055",
         nullptr},
        {vek_inv2,
         "0.1111 -0.1372 0.1077 0.07642; 0.125 0.05225 0.01297 -0.003815; "
         "0.003799 0.08154 0.06543 0.02252; 0.08813 0.06079 -0.009064 0.06055",
         nullptr},
        {vek_lu_decomp,
         "1 0 0 0; -3 1 0 0; "
         "3 -0.8594 1 0; 2 -1.129 0.1504 1",
         "1 7 -3 0.2998; 0 22.12 -4 2.898; "
         "0 0 14.56 -5.406; 0 0 0 16.5"},
        {vek_lu_decomp2,
         "1 1.234 -0.3213 0.02307; 0 1 0.5215 0.1538; "
         "0 0 1 -0.5391; 0 0 0 1",
         "9 0 0 0; -5.438 4.844 0 0; "
         "4.078 -3.938 9.375 0; 2 -11 0.6992 13"},
    };
    for (const auto& [eliminate, expected_rop, expected_op] : cases) {
        for (const int order : both_orders) {
            Matrix op(awkward, awkward_prec, order);
            // Has the opposite layout of op, so a routine that applied one order to both would
            // fail.
            Matrix rop(4, 4, awkward_prec, 1 - order);
            eliminate(rop, op);
            if (expected_rop) {
                EXPECT_EQ(text(rop, 4), expected_rop);
            }
            if (expected_op) {
                EXPECT_EQ(text(op, 4), expected_op);
            }
        }
    }
}

// Unlike the in-place inversions, these return 1 for a singular matrix. The second matrix has a
// zero in the first pivot place but is regular, so it needs a row exchange and must return 0.
TEST(Inversion, IntoASecondMatrixReportsASingularOne)
{
    for (const auto invert : {vek_inv, vek_inv2}) {
        Matrix inverse(2, 2, 53);
        EXPECT_EQ(invert(inverse, Matrix({{1, 2}, {2, 4}})), 1);
        EXPECT_EQ(invert(inverse, Matrix({{0, 2}, {4, 0}})), 0);
        EXPECT_EQ(text(inverse), "0 0.25; 0.5 0");
    }
}

TEST(Lu, GivesTheHandWorkedFactorsResiduesAndInfinities)
{
    // Neither routine exchanges rows: a zero pivot gives 1/0 = inf, then 1 - inf*0 = nan and 0 -
    // inf*1 = -inf. The eliminated entry is computed, not set to zero, so the rounded 1/49 times
    // 49 falls just short of 1 and leaves 1.1102e-16.
    const struct {
        decltype(&vek_lu_decomp) decompose;
        Rows a;
        const char* unit;
        const char* reduced;
    } cases[] = {
        {vek_lu_decomp, {{4, 3}, {6, 3}}, "1 0; 1.5 1", "4 3; 0 -1.5"},
        {vek_lu_decomp2, {{4, 3}, {6, 3}}, "1 1; 0 1", "-2 0; 6 3"},
        {vek_lu_decomp2, {{5}}, "1", "5"},
        {vek_lu_decomp, {{0, 1}, {1, 0}}, "1 0; inf 1", "0 1; nan -inf"},
        {vek_lu_decomp, {{49, 0}, {1, 1}}, "1 0; 0.020408 1", "49 0; 1.1102e-16 1"},
    };
    for (const auto& [decompose, a, unit, reduced] : cases) {
        Matrix op(a);
        // Starts as a copy of the input, so that ones and zeros which the routine failed to write
        // would show.
        Matrix factor(a);
        decompose(factor, op);
        EXPECT_EQ(text(factor, 5), unit);
        EXPECT_EQ(text(op, 5), reduced);
    }
}

} // namespace
} // namespace test
