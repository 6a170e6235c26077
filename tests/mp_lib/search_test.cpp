/*
 * Checks the searches for the largest and smallest elements, by value and by magnitude. A table
 * pairs the functions of each search with the places expected in one field, and expect_winners
 * tries them on both storage orders, so no place may depend on the order. The last test checks the
 * values written to results.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// Ties, signed zeros, a leading NaN and a row of nothing else.
const Rows field{{nan, 7, -9}, {7, -0.0, 0.0}, {nan, nan, nan}, {-9, 1, -1}};

struct Search {
    const char* name;
    decltype(&vek_max) whole;
    decltype(&vek_maxr) every_row, every_col;
    decltype(&vek_row_max) one_row, one_col;
    // Places count from 1, unlike those of at. by_row has the winning column of each row, by_col
    // the winning row of each column.
    std::pair<unsigned, unsigned> place;
    std::vector<unsigned> by_row, by_col;
};

// Ties go to the first in reading order: 7 stands at (1, 2) and (2, 1), and max gives (1, 2).
const Search searches[] = {
    {"max", vek_max, vek_maxr, vek_maxc, vek_row_max, vek_col_max, {1, 2}, {2, 1, 1, 2}, {2, 1, 2}},
    {"min", vek_min, vek_minr, vek_minc, vek_row_min, vek_col_min, {1, 3}, {3, 2, 1, 1}, {4, 2, 1}},
    {"maxabs",
     vek_maxabs,
     vek_maxabsr,
     vek_maxabsc,
     vek_row_maxabs,
     vek_col_maxabs,
     {1, 3},
     {3, 1, 1, 1},
     {4, 1, 1}},
    {"minabs",
     vek_minabs,
     vek_minabsr,
     vek_minabsc,
     vek_row_minabs,
     vek_col_minabs,
     {2, 2},
     {2, 2, 1, 2},
     {2, 2, 2}},
};

void expect_winners(const Search& search, const vek_t* m)
{
    unsigned row = 0;
    unsigned col = 0;
    mpfr_srcptr winner = search.whole(m, &row, &col);
    EXPECT_EQ(std::pair(row, col), search.place);
    // Compares addresses, as the search returns the element itself.
    EXPECT_EQ(winner, at(m, row - 1, col - 1));

    std::vector<unsigned> by_row(4);
    search.every_row(nullptr, m, by_row.data());
    EXPECT_EQ(by_row, search.by_row);
    for (unsigned r = 0; r < 4; ++r) {
        EXPECT_EQ(search.one_row(m, &col, r + 1), at(m, r, search.by_row[r] - 1));
        EXPECT_EQ(col, search.by_row[r]);
    }

    std::vector<unsigned> by_col(3);
    search.every_col(nullptr, m, by_col.data());
    EXPECT_EQ(by_col, search.by_col);
    for (unsigned c = 0; c < 3; ++c) {
        EXPECT_EQ(search.one_col(m, &row, c + 1), at(m, search.by_col[c] - 1, c));
        EXPECT_EQ(row, search.by_col[c]);
    }
}

TEST(Searches, TheFirstOfEqualsWinsAndNanOnlyByDefault)
{
    for (const Search& search : searches) {
        SCOPED_TRACE(search.name);
        for (const int order : both_orders)
            expect_winners(search, Matrix(field, 53, order));
    }
}

TEST(Searches, WinnersAreRoundedIntoTheResultInItsStorageOrder)
{
    const Matrix m(field);
    std::array<unsigned, 4> indx{};
    for (const int order : both_orders) {
        Matrix rop(2, 2, 2, order);
        vek_minr(rop, m, indx.data());
        // The row minima are -9, -0, nan and -9; at 2 bits -9 rounds to -8.
        EXPECT_EQ(text(rop), order ? "-8 -0; nan -8" : "-8 nan; -0 -8");
    }
    Matrix rop(3, 1, 53);
    vek_maxabsc(rop, m, indx.data());
    EXPECT_EQ(text(rop), "-9; 7; -9");
}

} // namespace
} // namespace test
