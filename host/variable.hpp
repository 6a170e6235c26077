// A value as the host layer holds it.

#pragma once

#include <string>
#include <variant>
#include <vector>

namespace host {

// Type words. Whatever the gateway has no use for is of `other_type`.
inline constexpr int reference_type = -1;
inline constexpr int other_type = 0;
inline constexpr int double_type = 1;
inline constexpr int boolean_type = 4;
inline constexpr int uint32_type = 8;
inline constexpr int string_type = 10;
inline constexpr int typed_list_type = 17;

// The address of a variable, as the gateway sees it, is the address of its type word.
struct TypeWord {
    int type = other_type;
};

struct Variable;

// Matrices are column-major. Borrowed doubles stay their owner's, so that passing one copies
// nothing.
using BorrowedDoubles = double*;
using Doubles = std::vector<double>;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;
using Items = std::vector<Variable>;
using Target = Variable*;

struct Variable : TypeWord {
    int rows = 0;
    int cols = 0;
    std::variant<std::monostate, BorrowedDoubles, Doubles, Ints, Strings, Items, Target> content;
};

// The doubles of a variable, its own or borrowed; null when it has none.
inline double* doubles_of(Variable& variable)
{
    if (auto* own = std::get_if<Doubles>(&variable.content))
        return own->data();
    const auto* borrowed = std::get_if<BorrowedDoubles>(&variable.content);
    return borrowed ? *borrowed : nullptr;
}

} // namespace host
