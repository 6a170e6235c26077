// Printing a matrix on the host's console.

#pragma once

#include <vek.hpp>

namespace quorin {

inline constexpr int variable_mode = 0; // fixed or scientific, element by element
inline constexpr int scientific_mode = 1;
inline constexpr int information_mode = 2; // size, precision and memory instead of the elements

inline constexpr int min_display_width = 5;
inline constexpr int max_display_width = 1000;

// `width` is the number of significant digits that the formats are built from. If this throws
// std::bad_alloc it has printed nothing.
void print_matrix(const vek_t* m, int mode, int width);

// Bytes of storage, as a double for the host.
inline double memory_of(const vek_t* m)
{
    return static_cast<double>(m->_vek_alloc_size + m->_vek_limbs_alloc_size);
}

} // namespace quorin
