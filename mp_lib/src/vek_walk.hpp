// Unchecked walks over matrices and arrays, for loops whose bounds have been tested once. Rows and
// columns count from 0 here. An operand is anything that yields its value for (row, col).

#pragma once

#include "vek.hpp"

#include <cstddef>
#include <span>

namespace vek_detail {

struct Shape {
    unsigned rows;
    unsigned cols;
};

inline Shape shape_of(const vek_t* m)
{
    return {m->_vek_sizerow, m->_vek_sizecol};
}

// Where (row, col) lies in flat storage.
struct Layout {
    std::size_t row_step;
    std::size_t col_step;

    std::size_t operator()(unsigned row, unsigned col) const
    {
        return row * row_step + col * col_step;
    }
};

inline Layout layout_of(Shape shape, int order)
{
    return order == vek_column_major ? Layout{1, shape.rows} : Layout{shape.cols, 1};
}

inline Layout layout_of(const vek_t* m)
{
    return layout_of(shape_of(m), vek_order(m));
}

inline auto elements(const vek_t* m)
{
    return [first = m->_vek_mpfr_array, layout = layout_of(m)](unsigned row, unsigned col) {
        return first + layout(row, col);
    };
}

template <typename T>
auto entries(T* array, Shape shape, int order)
{
    return [array, layout = layout_of(shape, order)](unsigned row, unsigned col) -> T& {
        return array[layout(row, col)];
    };
}

template <typename T>
auto everywhere(T scalar)
{
    return [scalar](unsigned, unsigned) { return scalar; };
}

inline std::span<__mpfr_struct> storage(const vek_t* m)
{
    return {m->_vek_mpfr_array, vek_element_count(m)};
}

// Visits every (row, col), down the columns or along the rows as `order` says.
template <typename Visit>
void for_each_place(Shape shape, int order, Visit visit)
{
    if (order == vek_column_major) {
        for (unsigned col = 0; col < shape.cols; ++col)
            for (unsigned row = 0; row < shape.rows; ++row)
                visit(row, col);
    } else {
        for (unsigned row = 0; row < shape.rows; ++row)
            for (unsigned col = 0; col < shape.cols; ++col)
                visit(row, col);
    }
}

// Calls function(element of rop, value of each operand, rnd) at every place: MPFR's own order.
template <typename Function, typename... Operands>
int assign_elements(vek_t* rop, int order, Function function, mpfr_rnd_t rnd, Operands... operands)
{
    const auto result = elements(rop);
    for_each_place(shape_of(rop), order, [&](unsigned row, unsigned col) {
        function(result(row, col), operands(row, col)..., rnd);
    });
    return 0;
}

} // namespace vek_detail
