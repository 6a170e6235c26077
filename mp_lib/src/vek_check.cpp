/*
 * Turns a broken precondition into a message on stderr and an abort. Each check returns at once
 * when its condition holds; otherwise it hands the condition's text to fail_check, which adds the
 * caller's name and ends in vek_assert_fail_msg.
 */
#include "vek_check.hpp"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

void report_place(const char* file, unsigned line)
{
    // Without a file name the line number is dropped too.
    if (!file || *file == '\0')
        return;
    std::fprintf(stderr, "%s:", file);
    // UINT_MAX stands for an unknown line, which leaves just the file name and a colon.
    if (line != UINT_MAX)
        std::fprintf(stderr, "%d: ", static_cast<int>(line));
}

// Kept off the heap, so that a report gets out whatever state the process is in.
template <typename... Names>
std::array<char, 256> formatted(const char* format, Names... names)
{
    std::array<char, 256> text{};
    // snprintf cuts the text at 255 characters plus the terminator, so long names shorten a report
    // and cannot overrun the array.
    std::snprintf(text.data(), text.size(), format, names...);
    return text;
}

} // namespace

void vek_assert_fail_msg(const char* file, unsigned line, const char* expr, const char* msg)
{
    report_place(file, line);
    std::fprintf(stderr, " assertion failed: %s --- ", expr);
    // No newline is added here; the message brings its own, which fail_check takes from
    // caller.ending.
    std::fputs(msg, stderr);
    std::abort();
}

void vek_assert_fail(const char* file, unsigned line, const char* expr)
{
    report_place(file, line);
    std::fprintf(stderr, " assertion failed: %s\n", expr);
    std::abort();
}

void vek_warning_fail(const char* file, unsigned line, const char* msg)
{
    report_place(file, line);
    std::fputs(" warning: --- ", stderr);
    std::fputs(msg, stderr);
    std::abort();
}

namespace vek_detail {

void fail_check(const char* condition, const char* description, const Caller& caller)
{
    // For a caller f with the default ending, a failed squareness check gives "Input matrix not
    // square in f()" and a newline.
    const auto message = formatted("%s in %s%s", description, caller.function, caller.ending);
    vek_assert_fail_msg(caller.file, caller.line, condition, message.data());
}

void check_same_dimensions(NamedMatrix a, NamedMatrix b, const char* description,
                           const Caller& caller)
{
    // Each dimension is compared by itself, so 2x3 against 3x2 fails although both hold 6
    // elements.
    if (a.value->_vek_sizecol == b.value->_vek_sizecol &&
        a.value->_vek_sizerow == b.value->_vek_sizerow)
        return;
    const auto condition = formatted("( (((%s)->_vek_sizecol) == ((%s)->_vek_sizecol) && "
                                     "((%s)->_vek_sizerow) == ((%s)->_vek_sizerow)) )",
                                     a.name, b.name, a.name, b.name);
    fail_check(condition.data(), description, caller);
}

void check_distinct_storage(NamedMatrix a, NamedMatrix b, const char* description,
                            const Caller& caller)
{
    if (!vek_alias_p(a.value, b.value))
        return;
    const auto condition =
        formatted("( ((%s)->_vek_mpfr_array) != ((%s)->_vek_mpfr_array) )", a.name, b.name);
    fail_check(condition.data(), description, caller);
}

void check_square(const vek_t* op, const char* description, const Caller& caller)
{
    // The caller is passed on because the default argument would name check_square in the report.
    check(vek_is_square(op), "( ((op)->_vek_sizerow) == ((op)->_vek_sizecol) )", description,
          caller);
}

void check_row_bound(NamedMatrix m, NamedIndex row, const char* description, const Caller& caller)
{
    // Indices count from 1, so with 3 rows, row 3 passes and row 4 fails.
    if (row.value <= m.value->_vek_sizerow)
        return;
    const auto condition = formatted("( ((%s)->_vek_sizerow) >= %s )", m.name, row.name);
    fail_check(condition.data(), description, caller);
}

void check_col_bound(NamedMatrix m, NamedIndex col, const char* description, const Caller& caller)
{
    if (col.value <= m.value->_vek_sizecol)
        return;
    const auto condition = formatted("( ((%s)->_vek_sizecol) >= %s )", m.name, col.name);
    fail_check(condition.data(), description, caller);
}

void check_index_bound(const vek_t* vekptr, NamedIndex indx, const char* description,
                       const Caller& caller)
{
    // This bounds a single index over the whole matrix: with 6 elements, 6 passes and 7 fails.
    if (indx.value <= vek_element_count(vekptr))
        return;
    const auto condition =
        formatted("( ((vekptr)->_vek_sizecol) * ((vekptr)->_vek_sizerow) >= %s )", indx.name);
    fail_check(condition.data(), description, caller);
}

} // namespace vek_detail
