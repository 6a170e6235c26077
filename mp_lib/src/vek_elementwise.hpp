// One walk for each shape of operands that the element-wise arithmetic and functions come in. Each
// makes its dimension check in the caller's name and applies the MPFR function it is handed.

#pragma once

#include "vek_check.hpp"
#include "vek_walk.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace vek_detail {

inline void check_result(const vek_t* rop, NamedMatrix op, const Caller& caller)
{
    check_same_dimensions({rop, "rop"}, op, result_differs, caller);
}

// A scalar that reads the same at every place while `rop` is being written.
template <typename Scalar>
auto stable_scalar(Scalar s, const vek_t* /*rop*/)
{
    return everywhere(s);
}

// An MPFR number is copied if it is an element of `rop`, unless it is the one written last.
inline auto stable_scalar(mpfr_srcptr s, const vek_t* rop)
{
    const std::less<> precedes;
    mpfr_srcptr first = rop->_vek_mpfr_array;
    std::unique_ptr<vek_scoped_mpfr> copy;
    if (!precedes(s, first) && precedes(s + 1, first + vek_element_count(rop))) {
        copy = std::make_unique<vek_scoped_mpfr>(mpfr_get_prec(s));
        mpfr_set(*copy, s, MPFR_RNDN);
        s = *copy;
    }
    return [s, owner = std::move(copy)](unsigned, unsigned) { return s; };
}

template <typename Function>
int map_elements(vek_t* rop, const vek_t* op, Function function, mpfr_rnd_t rnd,
                 const Caller& caller = Caller::here())
{
    check_result(rop, {op, "op"}, caller);
    return assign_elements(rop, vek_column_major, function, rnd, elements(op));
}

// Each double is rounded into its element, which then serves as the operand: no temporary.
template <typename Function>
int map_doubles(vek_t* rop, const double* a, int order, Function function, mpfr_rnd_t rnd)
{
    const auto round_then_apply = [function](mpfr_ptr element, double x, mpfr_rnd_t mode) {
        mpfr_set_d(element, x, mode);
        function(element, element, mode);
    };
    return assign_elements(rop, order, round_then_apply, rnd, entries(a, shape_of(rop), order));
}

template <typename Function>
int matrix_with_matrix(vek_t* rop, const vek_t* op1, const vek_t* op2, Function function,
                       mpfr_rnd_t rnd, const Caller& caller = Caller::here())
{
    check_same_dimensions({op1, "op1"}, {op2, "op2"}, operands_differ, caller);
    check_result(rop, {op1, "op1"}, caller);
    return assign_elements(rop, vek_column_major, function, rnd, elements(op1), elements(op2));
}

// A scalar is whatever the function takes in that place: an MPFR number, a double or an integer.
template <typename Scalar, typename Function>
int matrix_with_scalar(vek_t* rop, const vek_t* op1, Scalar s, Function function, mpfr_rnd_t rnd,
                       const Caller& caller = Caller::here())
{
    check_result(rop, {op1, "op1"}, caller);
    return assign_elements(rop, vek_column_major, function, rnd, elements(op1),
                           stable_scalar(s, rop));
}

template <typename Scalar, typename Function>
int scalar_with_matrix(vek_t* rop, Scalar s, const vek_t* op2, Function function, mpfr_rnd_t rnd,
                       const Caller& caller = Caller::here())
{
    check_result(rop, {op2, "op2"}, caller);
    return assign_elements(rop, vek_column_major, function, rnd, stable_scalar(s, rop),
                           elements(op2));
}

template <typename Function>
int matrix_with_array(vek_t* rop, const vek_t* op1, const double* a, int order, Function function,
                      mpfr_rnd_t rnd, const Caller& caller = Caller::here())
{
    check_result(rop, {op1, "op1"}, caller);
    return assign_elements(rop, order, function, rnd, elements(op1),
                           entries(a, shape_of(rop), order));
}

template <typename Function>
int array_with_matrix(vek_t* rop, const double* a, int order, const vek_t* op2, Function function,
                      mpfr_rnd_t rnd, const Caller& caller = Caller::here())
{
    check_result(rop, {op2, "op2"}, caller);
    return assign_elements(rop, order, function, rnd, entries(a, shape_of(rop), order),
                           elements(op2));
}

template <typename Function>
int scalar_with_array(vek_t* rop, mpfr_srcptr s, const double* a, int order, Function function,
                      mpfr_rnd_t rnd)
{
    return assign_elements(rop, order, function, rnd, stable_scalar(s, rop),
                           entries(a, shape_of(rop), order));
}

template <typename Function>
int array_with_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, Function function,
                      mpfr_rnd_t rnd)
{
    return assign_elements(rop, order, function, rnd, entries(a, shape_of(rop), order),
                           stable_scalar(s, rop));
}

template <typename Function>
int array_with_array(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                     Function function, mpfr_rnd_t rnd)
{
    const auto round_then_combine = [function](mpfr_ptr element, double x, double y,
                                               mpfr_rnd_t mode) {
        mpfr_set_d(element, x, mode);
        function(element, element, y, mode);
    };
    return assign_elements(rop, vek_column_major, round_then_combine, rnd,
                           entries(a, shape_of(rop), order_a), entries(b, shape_of(rop), order_b));
}

// Rounds x into the element that a walk in either order writes last, so that it can serve as the
// scalar of that walk and no temporary is needed.
inline mpfr_srcptr kept_in_last_element(vek_t* rop, double x, mpfr_rnd_t rnd)
{
    mpfr_ptr last = vek_get_ele_col(rop, vek_element_count(rop));
    mpfr_set_d(last, x, rnd);
    return last;
}

} // namespace vek_detail
