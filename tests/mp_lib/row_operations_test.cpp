/*
 * Checks the in-place exchanges, scalings, divisions and additions of rows and columns, which
 * count from 1. Each table entry runs on a new 2x3 matrix in both storage orders and must return 0
 * and give the same text, since layout must not matter to them. The exchange by index is the
 * exception and has its own test, because it counts along the storage.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// At 3 bits and rounding upward, so that each rounding shows: the numbers are 8, 10, 12, 14, 16,
// 20, 24, ... and 1, 1.25, 1.5, 1.75, 2, 2.5, ...
TEST(RowOperations, ChangeTheirLineAndRoundEachStep)
{
    constexpr mpfr_rnd_t up = MPFR_RNDU;
    // The additions round the product and then the sum. Adding 3 times row 2 to row 1 turns 3 +
    // 3*7 into 21, rounded to 24, and then 27, rounded to 28; a single rounding would give 24. In
    // the last case the factor 2 becomes 4 once its own element is scaled, so the third element is
    // 3*4 = 12 and not 6.
    const std::pair<int (*)(vek_t*), const char*> cases[] = {
        {[](vek_t* m) { return vek_coord_exg(m, 1, 3, 2, 1); }, "1 2 -4; 3 5 7"},
        {[](vek_t* m) { return vek_row_exg(m, 2, 1); }, "-4 5 7; 1 2 3"},
        {[](vek_t* m) { return vek_col_exg(m, 1, 3); }, "3 2 1; 7 5 -4"},
        {[](vek_t* m) { return vek_row_exg(m, 0, 0) + vek_col_exg(m, 0, 0); }, "1 2 3; -4 5 7"},
        {[](vek_t* m) { return vek_row_scale_mpfr(m, 2, Number(3), up); }, "1 2 3; -12 16 24"},
        {[](vek_t* m) { return vek_row_scale_double(m, 2, 3, up); }, "1 2 3; -12 16 24"},
        {[](vek_t* m) { return vek_row_div_mpfr(m, 2, Number(3), up); }, "1 2 3; -1.25 1.75 2.5"},
        {[](vek_t* m) { return vek_row_div_double(m, 2, 3, up); }, "1 2 3; -1.25 1.75 2.5"},
        {[](vek_t* m) { return vek_col_scale_mpfr(m, 3, Number(3), up); }, "1 2 10; -4 5 24"},
        {[](vek_t* m) { return vek_col_scale_double(m, 3, 3, up); }, "1 2 10; -4 5 24"},
        {[](vek_t* m) { return vek_col_div_mpfr(m, 3, Number(3), up); }, "1 2 1; -4 5 2.5"},
        {[](vek_t* m) { return vek_col_div_double(m, 3, 3, up); }, "1 2 1; -4 5 2.5"},
        {[](vek_t* m) { return vek_row_add_mpfr(m, 1, 2, Number(3), up); }, "-10 20 28; -4 5 7"},
        {[](vek_t* m) { return vek_row_add_double(m, 1, 2, 3, up); }, "-10 20 28; -4 5 7"},
        {[](vek_t* m) { return vek_row_sub_mpfr(m, 1, 2, Number(3), up); }, "14 -14 -20; -4 5 7"},
        {[](vek_t* m) { return vek_row_sub_double(m, 1, 2, 3, up); }, "14 -14 -20; -4 5 7"},
        {[](vek_t* m) { return vek_col_add_mpfr(m, 2, 3, Number(3), up); }, "1 12 3; -4 32 7"},
        {[](vek_t* m) { return vek_col_add_double(m, 2, 3, 3, up); }, "1 12 3; -4 32 7"},
        {[](vek_t* m) { return vek_row_add_double(m, 1, 1, 1, up); }, "2 4 6; -4 5 7"},
        // A factor inside the row changes on the way.
        {[](vek_t* m) { return vek_row_scale_mpfr(m, 1, at(m, 0, 1), up); }, "2 4 12; -4 5 7"},
    };
    // A reference into the array, so that the subtraction in the message gives the number of the
    // failing entry.
    for (const auto& row : cases) {
        for (const int order : both_orders) {
            Matrix m({{1, 2, 3}, {-4, 5, 7}}, 3, order);
            EXPECT_EQ(row.first(m), 0);
            EXPECT_EQ(text(m), row.second) << "row " << &row - cases << ", order " << order;
        }
    }
}

TEST(RowOperations, TheIndexExchangeCountsInStorageOrder)
{
    for (const int order : both_orders) {
        Matrix m({{1, 2}, {3, 4}}, 53, order);
        vek_indx_exg(m, 1, 2);
        // Positions 1 and 2 hold 1 and 2 in row-major storage, but 1 and 3 in column-major
        // storage.
        EXPECT_EQ(text(m), order ? "2 1; 3 4" : "3 2; 1 4");
    }
}

} // namespace
} // namespace test
