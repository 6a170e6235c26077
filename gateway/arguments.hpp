// Reading the running command's arguments, by position from 1. A reader named _at is silent, and
// yields nothing for an argument of another kind or when the host reports an error. A reader named
// _arg has printed its refusal when it yields nothing.

#pragma once

#include "messages.hpp"

#include <vek.hpp>

#include <array>
#include <optional>
#include <string>

namespace quorin {

struct Size {
    unsigned rows;
    unsigned cols;

    bool operator==(const Size&) const = default;
};

inline constexpr Size scalar_size{1, 1};

inline Size size_of(const vek_t* m)
{
    return {m->_vek_sizerow, m->_vek_sizecol};
}

inline mpfr_ptr only_element(const vek_t* m)
{
    return vek_get_ele(m, 1, 1);
}

// The layout of the host's double and boolean matrices.
inline constexpr int host_order = vek_column_major;

// One of our matrices or else a host double matrix, in place.
struct Operand {
    Size size;
    const vek_t* matrix;
    const double* doubles;
};

inline int arg_count()
{
    return host::com_.Rhs;
}

// The host's own checks for `min` to `max` arguments and one output; a failure is the host's to
// report.
bool counts_ok(const char* fname, int min, int max);

// A position beyond the arguments is of host::other_type.
int type_at(int pos);

std::optional<Operand> doubles_at(int pos);
std::optional<double> scalar_at(int pos);

// Does not test that a matrix is live: for an argument that has been validated.
std::optional<Operand> operand_at(int pos);

// Of a 1x1 string.
std::optional<unsigned> text_length_at(int pos);
std::optional<std::string> text_at(int pos);

// The rule for every matrix argument: a typed list with a header, else `wrong_type` (null for no
// message); and a header that names live storage and describes it truly, else the unallocated
// message.
vek_t* matrix_arg(const char* fname, int pos, const char* wrong_type = message::not_matrix);

// A double matrix, or a matrix by the rule above.
std::optional<Operand> operand_arg(const char* fname, int pos,
                                   const char* wrong_type = message::not_operand);

// The same of size 1x1. Doubles that the host cannot deliver count as being of the wrong size.
std::optional<Operand> scalar_operand_arg(const char* fname, int pos,
                                          const char* wrong_type = message::not_operand,
                                          const char* wrong_size = message::not_scalar);

// The character of a 1x1 string of length 1.
std::optional<char> letter_arg(const char* fname, int pos);

// N 1x1 doubles from position `first` on. All types are tested before any size.
template <std::size_t N>
std::optional<std::array<double, N>> scalar_args(const char* fname, int first,
                                                 const char* wrong_size = message::not_scalar)
{
    for (int pos = first; pos < first + int{N}; ++pos) {
        if (type_at(pos) != host::double_type) {
            refuse(fname, message::not_double, pos);
            return std::nullopt;
        }
    }
    std::array<double, N> values{};
    int pos = first;
    for (double& value : values) {
        const auto scalar = scalar_at(pos);
        if (!scalar) {
            refuse(fname, wrong_size, pos);
            return std::nullopt;
        }
        value = *scalar;
        ++pos;
    }
    return values;
}

// Numbers meet their bounds as doubles and are truncated only afterwards; NaN meets none.
inline bool at_least(double value, double minimum)
{
    return value >= minimum;
}

inline std::optional<unsigned> as_index(double value, unsigned bound)
{
    if (at_least(value, 1) && value <= bound)
        return static_cast<unsigned>(value);
    return std::nullopt;
}

// The element at a row and column that a script gave, or null when there is none.
mpfr_ptr element_within(const vek_t* m, double row, double col);

} // namespace quorin
