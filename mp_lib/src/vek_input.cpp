/*
 * Reads a matrix from text whose rows each end with a semicolon and whose numbers are parted by
 * spaces. The text is measured against the size rop already has, then rop is reinitialised with
 * the new precision and filled word by word.
 */
#include "vek_check.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace vek_detail;

namespace {

// The pieces of the text between runs of separators.
std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // When no separator follows, end is npos: substr takes the rest of the text, and the next
        // search finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::size_t words_in_first_row(std::string_view text)
{
    const auto rows = split(text, ";");
    return rows.empty() ? 0 : split(rows.front(), " ").size();
}

} // namespace

int vek_str_input(vek_t* rop, const char* str, int prec)
{
    const std::string_view text(str);
    // Counts semicolons, so the last row needs one too: "1 2;3 4;" has two rows.
    const auto rowcount = std::count(text.begin(), text.end(), ';');
    const auto colcount = words_in_first_row(text);
    check(rop->_vek_sizecol == colcount && rop->_vek_sizerow == rowcount,
          "((rop)->_vek_sizecol) == colcount && ((rop)->_vek_sizerow) == rowcount",
          "Mismatched destination size");

    const auto words = split(text, "; ");
    vek_reinit(rop, rop->_vek_sizerow, rop->_vek_sizecol, prec, vek_column_major);
    for (unsigned k = 0; k < vek_element_count(rop); ++k) {
        // Only the first row was measured, so a later short row shows up here: "1 2;3;" passes as
        // 2x2 but has three words.
        if (k == words.size())
            vek_warning_fail(__FILE__, __LINE__, "Malformed matrix intput in vek_str_input()\n");
        // The words come row by row while the storage is now column-major, hence the numbering
        // along the rows.
        if (mpfr_set_str(vek_get_ele_row(rop, k + 1), words[k].c_str(), 10, MPFR_RNDN) != 0)
            vek_warning_fail(__FILE__, __LINE__, "Invalid number in vek_str_input()\n");
    }
    return 0;
}
