/*
 * Checks how matrices are allocated, listed, resized, copied and freed. The list tests follow
 * positions counted from the newest block, and the storage tests compare values, precisions and
 * orders before and after an operation. Several expect exact counts, so a test has to leave no
 * matrix behind.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace test {
namespace {

TEST(AllocationList, KeepsTheNewestFirstThroughFreesAtEveryPlace)
{
    vek_t a;
    vek_t b;
    vek_t c;
    vek_t d;
    vek_inits(2, 3, 53, vek_column_major, &a, &b, &c, &d, nullptr);
    const auto positions = [&] {
        return std::array{vek_alloc_index(&a), vek_alloc_index(&b), vek_alloc_index(&c),
                          vek_alloc_index(&d)};
    };
    EXPECT_EQ(positions(), (std::array{3, 2, 1, 0}));
    // Each of the 6 elements takes a 32-byte MPFR header and one 8-byte limb, and each matrix 48
    // bytes more: 4 * 288 = 1152.
    EXPECT_EQ(vek_alloc_memsize(), 4 * (6 * (32 + 8) + 48));
    EXPECT_EQ(vek_alloc_at(2), b._vek_limbs);
    EXPECT_EQ(vek_alloc_at(-1), nullptr);
    EXPECT_EQ(vek_alloc_at(4), nullptr);

    vek_free(&b);
    EXPECT_EQ(positions(), (std::array{2, -1, 1, 0}));
    vek_frees(&d, &a, nullptr);
    EXPECT_EQ(positions(), (std::array{-1, -1, 0, -1}));
    EXPECT_EQ(vek_alloc_count(), 1);
    EXPECT_EQ(vek_alloc_list(), c._vek_limbs);

    vek_block_new(0, 5, 53);
    vek_free_all();
    EXPECT_EQ(vek_alloc_count(), 0);
    EXPECT_EQ(vek_alloc_head, nullptr);
}

TEST(AllocationList, AHeaderIsLiveOnlyWithAllFourOfItsIdentifyingFields)
{
    vek_t m;
    vek_init(&m, 2, 2, 53, vek_column_major);
    std::array<vek_t, 4> edited{m, m, m, m};
    ++edited[0]._vek_mpfr_array;
    edited[1]._vek_limbs = &m;
    ++edited[2]._vek_alloc_size;
    ++edited[3]._vek_limbs_alloc_size;
    for (const vek_t& header : edited)
        EXPECT_FALSE(vek_allocated_p(&header)) << "field " << &header - edited.data();

    // A copied header names the same block, so freeing through one ends both. The header's bytes
    // stay unchanged, so they alone cannot tell whether it is live.
    vek_t copy = m;
    EXPECT_TRUE(vek_allocated_p(&copy));
    vek_free(&copy);
    EXPECT_FALSE(vek_allocated_p(&m));
    EXPECT_EQ(std::memcmp(&copy, &m, sizeof m), 0);
}

TEST(AllocationList, StillServesAnExitHandlerRegisteredBeforeTheFirstMatrix)
{
    static vek_t older;
    const auto handler = [] {
        vek_t newer;
        vek_init(&newer, 1, 1, 53, vek_column_major);
        const int position = vek_alloc_index(&older);
        vek_frees(&older, &newer, nullptr);
        std::_Exit(position == 1 && vek_alloc_count() == 0 ? 0 : 1);
    };
    const auto create_and_exit = [&] {
        // Exit handlers run in reverse order of registration, so this one runs after any cleanup
        // registered when the first matrix is made, and the list must still work then.
        std::atexit(handler);
        vek_init(&older, 1, 1, 53, vek_column_major);
        std::exit(2);
    };
    // In a process of its own, where no other test has made a matrix.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(create_and_exit(), testing::ExitedWithCode(0), "");
}

TEST(Storage, SizesDoNotWrapAndImpossibleOnesCreateNothing)
{
    EXPECT_EQ(vek_memsize_needed(2, 2, 64), 208);
    EXPECT_EQ(vek_memsize_needed(2, 2, 65), 240);
    EXPECT_EQ(vek_memsize_needed(65535, 65535, vek_max_prec),
              4294836225ULL * ((1 << 28) + 32) + 48);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would pass for a matrix without
    // elements.
    EXPECT_THROW(vek_block_new(65536, 65536, 53), std::bad_alloc);
    EXPECT_THROW(vek_block_new(1, 1, 1), std::bad_alloc);
    EXPECT_EQ(vek_alloc_count(), 0);
}

TEST(Storage, ReinitKeepsThePositionAndKeepsTheValuesOnlyIfNothingChanges)
{
    const Matrix older(1, 1, 53);
    Matrix m({{1, 2}, {3, 4}});
    const Matrix newer(1, 1, 53);
    vek_reinit(m, 2, 2, 53, vek_column_major);
    EXPECT_EQ(text(m), "1 2; 3 4");

    // A change of order alone is enough to end the old block and leave zeros in the new one.
    const vek_t before = *m;
    vek_reinit(m, 2, 2, 53, vek_row_major);
    EXPECT_EQ(text(m), "0 0; 0 0");
    EXPECT_FALSE(vek_allocated_p(&before));

    vek_reinit(m, 1, 3, 200, vek_column_major);
    EXPECT_EQ(text(m), "0 0 0");
    EXPECT_EQ(mpfr_get_prec(at(m, 0, 2)), 200);
    EXPECT_EQ((std::array{vek_alloc_index(newer), vek_alloc_index(m), vek_alloc_index(older)}),
              (std::array{0, 1, 2}));
}

TEST(Storage, CopiesAreExactAndIndependentEvenAfterExchanges)
{
    Matrix copy(2, 3, 100);
    Matrix clone(1, 1, 2);
    {
        Matrix source({{1, 2, 3}, {4, 5, 7}}, 100, vek_row_major);
        vek_row_exg(source, 1, 2);
        vek_copy(copy, source);
        vek_clone(clone, source);
        // The source is overwritten and then destroyed, so a copy that shared its elements could
        // not keep the old values.
        vek_ones(source, MPFR_RNDN);
    }
    for (const vek_t* m : std::array<const vek_t*, 2>{copy, clone}) {
        EXPECT_EQ(text(m), "4 5 7; 1 2 3");
        EXPECT_EQ(m->_vek_flags, vek_row_major);
        EXPECT_EQ(m->_vek_prec, 100);
    }
}

TEST(Storage, SetAndSwapPairByPlaceAndKeepEachPrecision)
{
    Matrix narrow(2, 3, 2);
    {
        Matrix wide({{1, 2, 5}, {-5, 7, -0.0}}, 100, vek_row_major);
        // At 2 bits, 5 lies between 4 and 6, and 7 between 6 and 8. Rounding up gives 6 and 8, and
        // takes -5 to -4.
        vek_set(narrow, wide, MPFR_RNDU);
        EXPECT_EQ(text(narrow), "1 2 6; -4 8 -0");
        // Each side keeps its own precision: narrow now receives 5 as 4, the even choice in a tie,
        // where vek_set made it 6.
        vek_swap(wide, narrow);
        EXPECT_EQ(text(wide), "1 2 6; -4 8 -0");
    }
    EXPECT_EQ(text(narrow), "1 2 4; -4 8 -0");
    EXPECT_EQ(narrow->_vek_flags, vek_column_major);
}

TEST(Storage, TheSpareIntStartsAtZeroAndKeepsItsValue)
{
    // Holds only if nothing earlier in the process has set the value.
    EXPECT_EQ(vek_get_global_int(), 0);
    vek_set_global_int(-7);
    EXPECT_EQ(vek_get_global_int(), -7);
}

} // namespace
} // namespace test
