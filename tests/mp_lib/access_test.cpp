/*
 * Checks element access, transposition and the exchange with arrays of doubles, for matrices
 * stored by rows and by columns. Matrices are read back as text, so a wrong index shows as a
 * number in the wrong place. Where rounding matters the target has 2 bits, which turns 5 into 6
 * upward.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

const Rows counting{{1, 2, 3}, {4, 5, 6}};

TEST(Access, GettersCountAsTheirNamesSayInBothStorageOrders)
{
    for (const int order : both_orders) {
        const Matrix m(counting, 53, order);
        const auto read = [&](auto getter) {
            std::string digits;
            for (unsigned indx = 1; indx <= 6; ++indx)
                digits += text(getter(m, indx));
            return digits;
        };
        EXPECT_EQ(read(vek_get_ele_row), "123456");
        EXPECT_EQ(read(vek_get_ele_col), "142536");
        // A nonzero order means row-major, and this getter follows the storage.
        EXPECT_EQ(read(vek_get_ele_seq), order ? "123456" : "142536");
        EXPECT_EQ(text(vek_get_ele(m, 2, 1)), "4");
    }
}

TEST(Access, SettersReachTheirElementAndRoundAsAsked)
{
    for (const int order : both_orders) {
        Matrix m({{1, 1, 1}, {1, 1, -1}}, 2, order);
        vek_set_ele(m, 1, 1, Number(5), MPFR_RNDU);
        vek_set_ele_row(m, 2, Number(9), MPFR_RNDU);
        vek_set_ele_col(m, 2, Number(15), MPFR_RNDZ);
        vek_set_ele_double(m, 1, 3, -5, MPFR_RNDD);
        // Row 2, column 2 is fifth along the rows and fourth down the columns; 17 rounds up to 24.
        vek_set_ele_seq(m, order ? 5 : 4, Number(17), MPFR_RNDU);
        vek_set_ele_zero(m, 2, 3);
        EXPECT_EQ(text(m), "6 12 -6; 12 24 0");
    }
}

TEST(Access, ARecordCopySharesTheSignificand)
{
    const Matrix m({{3, 5}});
    mpfr_t view;
    // The copied record owns no significand, so it is not cleared and must not outlive m.
    vek_copy_mpfr_struct(view, at(m, 0, 1));
    EXPECT_EQ(text(view), "5");
    EXPECT_EQ(view->_mpfr_d, at(m, 0, 1)->_mpfr_d);
}

TEST(Transposition, InPlaceChangesOneHeaderAndByCopyRounds)
{
    Matrix m(counting);
    vek_t view = *m;
    vek_mat_transpose(&view);
    EXPECT_EQ(text(&view), "1 4; 2 5; 3 6");
    EXPECT_EQ(text(m), "1 2 3; 4 5 6");
    // Only the dimensions change here: the view's row-major storage, 1 4 2 5 3 6, is now read
    // three to a row.
    EXPECT_EQ(text(vek_swap_dims(&view)), "1 4 2; 5 3 6");

    for (const int order : both_orders) {
        Matrix result(3, 2, 2, order);
        vek_full_mat_transpose(result, m, MPFR_RNDU);
        EXPECT_EQ(text(result), "1 4; 2 6; 3 6");
    }
}

TEST(DoubleArrays, FollowTheirOwnFlagWhateverTheStorageOrder)
{
    for (const int storage : both_orders) {
        for (const int order : both_orders) {
            Matrix m(2, 3, 53, storage);
            vek_set_double_array(m, flattened(counting, order).data(), order, MPFR_RNDN);
            EXPECT_EQ(text(m), "1 2 3; 4 5 6");
            std::vector<double> out(6);
            vek_get_double_array(out.data(), m, order, MPFR_RNDN);
            EXPECT_EQ(out, flattened(counting, order));
        }
    }
}

} // namespace
} // namespace test
