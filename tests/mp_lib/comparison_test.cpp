/*
 * Runs the comparison functions on operands chosen for their special cases: signed zeros, NaN,
 * infinities and values one bit apart. For the element-wise functions, expect_answers builds the
 * operands in each mix of row-major and column-major layouts, lets a callback fill the output
 * buffer and compares it with one table. The functions that give a single answer for a whole
 * matrix are tested with one deciding pair at a time.
 */
#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// Place by place: less, equal, greater, the two zeros; NaN left, NaN right, infinities, one bit
// less.
const Rows left{{1, 2, 3, -0.0}, {nan, 1, inf, 1}};
// The last value needs all 53 bits of a double; rounded to the 2 bits of the left matrix it would
// become 1 and the pair equal.
const Rows right{{2, 2, -inf, 0.0}, {1, nan, inf, 1 + 0x1p-52}};

using Answers = std::vector<std::vector<int>>;

// Members are initialised in the order of their declaration, so the three layouts must stay ahead
// of the matrices and arrays built from them. Both kinds hold the same values.
struct Operands {
    int out_order;
    int order_a;
    int order_b;
    Matrix op1{left, 2, order_a};
    Matrix op2{right, 100, order_b};
    std::vector<double> a = flattened(left, order_a);
    std::vector<double> b = flattened(right, order_b);
};

template <typename Write>
void expect_answers(const Answers& expected, const char* form, Write write)
{
    for (int orders = 0; orders < 8; ++orders) {
        // One bit for each layout: orders 6, binary 110, gives a column-major output and two
        // row-major operands.
        const Operands o{orders & 1, orders >> 1 & 1, orders >> 2};
        // 99 is not a valid answer, so a place left unwritten fails.
        std::vector<int> answers(8, 99);
        write(answers.data(), o);
        EXPECT_EQ(answers, flattened(expected, o.out_order)) << form << ", orders " << orders;
    }
}

TEST(Comparison, EveryFormOfEveryRelationAgreesInEveryLayout)
{
    // With a NaN vek_cmp gives 0, just as for equal elements, and the ordered relations give 0
    // too. vek_lessgreater_p gives 1 there: it is the opposite of vek_equal_p at each place.
    const struct {
        Answers expected;
        decltype(&vek_cmp) matrices;
        decltype(&vek_cmp_double) matrix_array;
        // Null for the two symmetric relations, which are not tested with the array first.
        decltype(&vek_double_cmp) array_matrix;
        decltype(&vek_double_cmp_double) arrays;
    } relations[] = {
        {{{-1, 0, 1, 0}, {0, 0, 0, -1}},
         vek_cmp,
         vek_cmp_double,
         vek_double_cmp,
         vek_double_cmp_double},
        {{{0, 1, 0, 1}, {0, 0, 1, 0}},
         vek_equal_p,
         vek_equal_p_double,
         nullptr,
         vek_double_equal_p_double},
        {{{1, 0, 1, 0}, {1, 1, 0, 1}},
         vek_lessgreater_p,
         vek_lessgreater_p_double,
         nullptr,
         vek_double_lessgreater_p_double},
        {{{0, 0, 1, 0}, {0, 0, 0, 0}},
         vek_greater_p,
         vek_greater_p_double,
         vek_double_greater_p,
         vek_double_greater_p_double},
        {{{0, 1, 1, 1}, {0, 0, 1, 0}},
         vek_greaterequal_p,
         vek_greaterequal_p_double,
         vek_double_greaterequal_p,
         vek_double_greaterequal_p_double},
        {{{1, 0, 0, 0}, {0, 0, 0, 1}},
         vek_less_p,
         vek_less_p_double,
         vek_double_less_p,
         vek_double_less_p_double},
        {{{1, 1, 0, 1}, {0, 0, 1, 1}},
         vek_lessequal_p,
         vek_lessequal_p_double,
         vek_double_lessequal_p,
         vek_double_lessequal_p_double},
    };
    for (const auto& r : relations) {
        expect_answers(r.expected, "matrices", [&](int* out, const Operands& o) {
            r.matrices(out, o.out_order, o.op1, o.op2);
        });
        expect_answers(r.expected, "matrix, array", [&](int* out, const Operands& o) {
            r.matrix_array(out, o.out_order, o.op1, o.b.data(), o.order_b);
        });
        // Plain arrays carry no dimensions, hence the 2 and the 4.
        expect_answers(r.expected, "arrays", [&](int* out, const Operands& o) {
            r.arrays(out, o.out_order, o.a.data(), o.order_a, o.b.data(), o.order_b, 2, 4);
        });
        if (r.array_matrix)
            expect_answers(r.expected, "array, matrix", [&](int* out, const Operands& o) {
                r.array_matrix(out, o.out_order, o.a.data(), o.order_a, o.op2);
            });
    }
}

TEST(Comparison, NanAndInfinityAreToldApart)
{
    const Answers nans{{0, 0, 0, 0}, {0, 1, 0, 0}};
    // Both signs count: -inf in the first row and inf in the second.
    const Answers infinities{{0, 0, 1, 0}, {0, 0, 1, 0}};
    expect_answers(nans, "matrix",
                   [](int* out, const Operands& o) { vek_nan_p(out, o.out_order, o.op2); });
    expect_answers(infinities, "matrix",
                   [](int* out, const Operands& o) { vek_inf_p(out, o.out_order, o.op2); });
    expect_answers(nans, "array", [](int* out, const Operands& o) {
        vek_double_nan_p(out, o.out_order, o.b.data(), o.order_b, 2, 4);
    });
    expect_answers(infinities, "array", [](int* out, const Operands& o) {
        vek_double_inf_p(out, o.out_order, o.b.data(), o.order_b, 2, 4);
    });
}

TEST(Equality, OnePairDecidesByTheRulesForNanAndTheMargin)
{
    // A pair is within the margin if it is equal or its distance is at most the margin's absolute
    // value: 1 and 1.5 pass with -0.5, while 2 and -2 are 4 apart and fail with 3.9. Equal
    // infinities pass even with a NaN margin. Two NaNs agree only in vek_equal_abs.
    const struct {
        double x, y, margin;
        int equal, equal_abs, within;
    } cases[] = {
        {0.0, -0.0, 0, 1, 1, 1},   {2, -2, 3.9, 0, 1, 0},       {1, 1.5, -0.5, 0, 0, 1},
        {1, -0x1p-60, 1, 0, 0, 1}, // the difference rounds to 1
        {inf, inf, 0, 1, 1, 1},    {inf, -inf, 1e300, 0, 1, 0}, {inf, -inf, inf, 0, 1, 1},
        {nan, nan, inf, 0, 1, 0},  {nan, 1, inf, 0, 0, 0},      {1, nan, inf, 0, 0, 0},
        {1, 2, nan, 0, 0, 0},      {inf, inf, nan, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " and " << c.y << " within " << c.margin);
        // The other five places are equal, so the pair in the last one decides the answer.
        const Rows xs{{1, 2, 3}, {4, 5, c.x}};
        const Rows ys{{1, 2, 3}, {4, 5, c.y}};
        const Matrix op1(xs);
        // The layout differs from that of op1, so elements have to be matched by row and column
        // and not by their position in storage.
        const Matrix op2(ys, 100, vek_row_major);
        const auto b = flattened(ys, vek_row_major);
        EXPECT_EQ(vek_equal(op1, op2), c.equal);
        EXPECT_EQ(vek_equal_double(op1, b.data(), vek_row_major), c.equal);
        EXPECT_EQ(vek_double_equal_double(flattened(xs, 0).data(), 0, b.data(), 1, 2, 3), c.equal);
        EXPECT_EQ(vek_equal_abs(op1, op2), c.equal_abs);
        EXPECT_EQ(vek_equal_margin(op1, op2, Number(c.margin)), c.within);
        EXPECT_EQ(vek_equal_margin_double(op1, b.data(), vek_row_major, Number(c.margin)),
                  c.within);
    }
}

} // namespace
} // namespace test
