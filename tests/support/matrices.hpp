// Matrices for tests. They are written and read by the storage rule itself, not through the
// library.

#pragma once

#include <vek.hpp>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace test {

inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();

inline constexpr std::array all_modes{MPFR_RNDN, MPFR_RNDZ, MPFR_RNDU, MPFR_RNDD};
inline constexpr std::array both_orders{vek_column_major, vek_row_major};

using Rows = std::vector<std::vector<double>>;

// Rows and columns count from 0.
inline mpfr_ptr at(const vek_t* m, std::size_t row, std::size_t col)
{
    return m->_vek_mpfr_array +
           (m->_vek_flags & 1U ? col + row * m->_vek_sizecol : row + col * m->_vek_sizerow);
}

template <typename Visit>
void for_each_place(const vek_t* m, Visit visit)
{
    for (unsigned row = 0; row < m->_vek_sizerow; ++row)
        for (unsigned col = 0; col < m->_vek_sizecol; ++col)
            visit(row, col);
}

class Matrix : public vek_scoped_matrix {
public:
    using vek_scoped_matrix::vek_scoped_matrix;

    explicit Matrix(const Rows& rows, int prec = 53, int order = vek_column_major)
        : vek_scoped_matrix(static_cast<unsigned>(rows.size()),
                            static_cast<unsigned>(rows[0].size()), prec, order)
    {
        for_each_place(*this, [&](unsigned row, unsigned col) {
            mpfr_set_d(at(*this, row, col), rows[row][col], MPFR_RNDN);
        });
    }

    vek_t* operator->() { return *this; }
};

class Number : public vek_scoped_mpfr {
public:
    explicit Number(double value, mpfr_prec_t prec = 53) : vek_scoped_mpfr(prec)
    {
        mpfr_set_d(*this, value, MPFR_RNDN);
    }
};

template <typename T>
std::vector<T> flattened(const std::vector<std::vector<T>>& rows, int order)
{
    const std::size_t height = rows.size();
    const std::size_t width = rows[0].size();
    std::vector<T> flat(height * width);
    for (std::size_t row = 0; row < height; ++row)
        for (std::size_t col = 0; col < width; ++col)
            flat[order ? col + row * width : row + col * height] = rows[row][col];
    return flat;
}

// By default enough digits to tell apart any two numbers of up to 256 bits, and the signed zeros.
inline std::string text(mpfr_srcptr x, int digits = 80)
{
    if (mpfr_nan_p(x)) // MPFR leaves its sign open, and some versions print it
        return "nan";
    std::array<char, 128> buffer{};
    mpfr_snprintf(buffer.data(), buffer.size(), "%.*Rg", digits, x);
    return buffer.data();
}

// "1 2; 3 4"
inline std::string text(const vek_t* m, int digits = 80)
{
    std::string all;
    for_each_place(m, [&](unsigned row, unsigned col) {
        all += col > 0 ? " " : row > 0 ? "; " : "";
        all += text(at(m, row, col), digits);
    });
    return all;
}

} // namespace test
