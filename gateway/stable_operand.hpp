#pragma once

#include "arguments.hpp"

#include <optional>

namespace quorin {

// An operand that reads the same while a result is being written element by element.
//
// After B = A and an in-place transposition of B, the two share their storage in opposite orders,
// so writing A(r, c) overwrites B(c, r), perhaps before it has been read. In that case alone this
// holds a scratch copy of the operand; otherwise it is the operand itself.
class StableOperand : public Operand {
public:
    StableOperand(const Operand& operand, const vek_t* rop) : Operand(operand)
    {
        if (!matrix || !vek_alias_p(matrix, rop) || vek_order(matrix) == vek_order(rop))
            return;
        if (size.rows == 1 || size.cols == 1) // both orders lay out a vector alike
            return;
        copy_.emplace(size.rows, size.cols, matrix->_vek_prec);
        vek_set(*copy_, matrix, MPFR_RNDN);
        matrix = *copy_;
    }

private:
    std::optional<vek_scoped_matrix> copy_;
};

} // namespace quorin
