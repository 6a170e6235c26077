/*
 * Prints a matrix either as a short summary of size, precision and memory or as aligned columns of
 * text. For columns, every element is first turned into a string and each column's width recorded;
 * then the columns are split into blocks that fit the console line and printed row by row. All the
 * allocation is done before the first print, and that order must stay, since it keeps the promise
 * that a std::bad_alloc leaves nothing printed.
 */
#include "printer.hpp"

#include "host/host.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace quorin {

namespace {

// About log2(10). It turns a number of decimal digits into a binary exponent, which is what
// mpfr_get_exp gives.
constexpr double bits_per_digit = 3.3219281;

// Room for a sign, a point and any exponent beside the digits.
constexpr int cell_reserve = 30;

void print_information(const vek_t* m)
{
    constexpr std::array units{"B", "kiB", "MiB", "GiB", "TiB"};
    double amount = memory_of(m);
    std::size_t unit = 0;
    // 1536 bytes print as 1.50 kiB. The bound on `unit` keeps anything larger in TiB.
    for (; amount >= 1024 && unit + 1 < units.size(); ++unit)
        amount /= 1024;
    host::sciprint("Size: %u x %u\n", m->_vek_sizerow, m->_vek_sizecol);
    host::sciprint("Precision: %u\n", static_cast<unsigned>(m->_vek_prec));
    host::sciprint("Memory: %.2f %s\n", amount, units[unit]);
}

std::string formatted(const char* format, int digits, mpfr_srcptr x)
{
    std::array<char, max_display_width + cell_reserve> cell{};
    mpfr_snprintf(cell.data(), cell.size(), format, digits, x);
    return cell.data();
}

// NaN, infinity and zero come first because mpfr_get_exp has a meaningful value only for other
// numbers. The leading space lines up with a minus sign.
std::string cell_text(mpfr_srcptr x, int mode, int width)
{
    if (mpfr_nan_p(x))
        return " nan";
    if (mpfr_inf_p(x))
        return mpfr_signbit(x) ? "-inf" : " inf";
    if (mpfr_zero_p(x))
        return mpfr_signbit(x) ? "-0." : " 0.";

    // With a width of 10 the limits are about 33.2 and -26.6, so exponents from 34 up and from -27
    // down are printed in scientific form. That text is returned untrimmed, as trimming would turn
    // "e+10" into "e+1". The width must be at least 5 to keep the digit count from going negative.
    const auto exponent = static_cast<double>(mpfr_get_exp(x));
    if (mode == scientific_mode || exponent >= width * bits_per_digit ||
        exponent <= (width - 2) * -bits_per_digit)
        return formatted("% #.*Re", width - 5, x);

    // Below the bound above, "g" never turns to an exponent whose zeros would be lost here; and
    // "#" keeps the point, where the trimming stops.
    std::string text =
        exponent > 0 ? formatted("% #.*Rg", width, x) : formatted("% #.*Rf", width - 1, x);
    // With a width of 10, " 2.500000000" becomes " 2.5" and " 3.000000000" becomes " 3.".
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

struct Column {
    std::vector<std::string> cells;
    std::size_t width = 0;
};

std::vector<Column> format_columns(const vek_t* m, int mode, int width)
{
    std::vector<Column> columns(m->_vek_sizecol);
    for (unsigned col = 0; col < columns.size(); ++col) {
        Column& column = columns[col];
        column.cells.reserve(m->_vek_sizerow);
        for (unsigned row = 0; row < m->_vek_sizerow; ++row) {
            column.cells.push_back(cell_text(vek_get_ele(m, row + 1, col + 1), mode, width));
            column.width = std::max(column.width, column.cells.back().size());
        }
    }
    return columns;
}

// One past the last column that fits on a line from `first` on. A block has at least one column.
unsigned block_end(const std::vector<Column>& columns, unsigned first)
{
    const auto line_width = static_cast<unsigned>(host::iop_.line_width);
    // The 2 counts the leading space and the newline. With columns 10 wide and a line width of 80,
    // seven columns use 78 and an eighth would make 89, so the block ends after seven.
    std::size_t used = 2 + columns[first].width;
    unsigned end = first + 1;
    for (; end < columns.size(); ++end) {
        used += 1 + columns[end].width;
        if (used >= line_width)
            break;
    }
    return end;
}

void print_block(const std::vector<Column>& columns, unsigned first, unsigned end,
                 std::string& line)
{
    for (std::size_t row = 0; row < columns[first].cells.size(); ++row) {
        line.assign(1, ' ');
        for (unsigned col = first; col < end; ++col) {
            const std::string& cell = columns[col].cells[row];
            line += cell;
            // Pads to the column's width plus one separator; the last cell on the line gets no
            // padding.
            if (col + 1 < end)
                line.append(columns[col].width - cell.size() + 1, ' ');
        }
        line += '\n';
        host::sciprint("%s", line.c_str());
    }
}

void print_columns(const std::vector<Column>& columns)
{
    // Reserved for the longest line there can be, so that nothing fails once printing has begun.
    std::string line;
    line.reserve(std::accumulate(
        columns.begin(), columns.end(), std::size_t{1},
        [](std::size_t sum, const Column& column) { return sum + column.width + 1; }));

    for (unsigned first = 0; first < columns.size();) {
        const unsigned end = block_end(columns, first);
        if (first > 0)
            host::sciprint("\n\n");
        // The heading appears only when the columns need more than one block. `end` is exclusive
        // and counted from 0, so it is also the last column's number counted from 1: 7 and 14
        // print as 8 through 14.
        if (end - first < columns.size())
            host::sciprint("Columns %u through %u\n\n", first + 1, end);
        print_block(columns, first, end, line);
        first = end;
    }
}

} // namespace

void print_matrix(const vek_t* m, int mode, int width)
{
    if (mode == information_mode)
        print_information(m);
    else
        print_columns(format_columns(m, mode, width));
}

} // namespace quorin
