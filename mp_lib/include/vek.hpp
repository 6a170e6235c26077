// Matrices of MPFR numbers. This header is the library's manual.
//
// Arguments  As in MPFR: the result `rop`, then the operands, then the rounding mode. The caller
//            creates every result with the right dimensions; its precision is free unless said
//            otherwise. Rows, columns and indices count from 1. An int result is 0 unless said
//            otherwise.
// Rounding   Each step named below is one MPFR call, correctly rounded to the precision of its
//            destination. The order of the steps is part of the contract, so results are
//            reproducible to the bit, in either storage order.
// Arrays     An array of doubles or ints comes with an `order` flag for its layout, and has the
//            dimensions of the matrix it goes with. Its length is the caller's responsibility.
// Aliasing   The result of an element-wise function may be one of its operands, provided that both
//            headers have the same storage order. Its MPFR scalar may be an element of the result,
//            and counts with the value it had at the call. Other functions say what they allow.
// Failure    A broken precondition (dimensions, an index, shared storage) is reported on stderr and
//            aborts the process. A function that cannot obtain memory throws std::bad_alloc and has
//            then changed nothing; memory that MPFR itself needs is MPFR's affair. Division by
//            zero, overflow and domain errors show only as infinities and NaN in the result.
// Threads    Nothing is locked: use the library from one thread at a time.

#pragma once

#include <cstdint>

#include <gmp.h>
#include <mpfr.h>

// ---- Matrices and their storage -----------------------------------------------------------------

inline constexpr int vek_column_major = 0;
inline constexpr int vek_row_major = 1;

inline constexpr std::uint32_t vek_max_elements = UINT32_MAX;
inline constexpr int vek_min_prec = 2;
inline constexpr int vek_max_prec = INT32_MAX;

// The header of a matrix. It does not own the storage: byte-for-byte copies of a header all name
// the same elements. Never give an element to mpfr_clear, mpfr_set_prec or mpfr_swap; its
// significand belongs to the limb block.
struct vek_t {
    mpfr_ptr _vek_mpfr_array; // the elements, in storage order
    void* _vek_limbs;         // a vek_alloc_node, then all the significands in no promised order
    std::uint32_t _vek_sizerow;
    std::uint32_t _vek_sizecol;
    std::uint64_t _vek_alloc_size;       // bytes of the element array
    std::uint64_t _vek_limbs_alloc_size; // bytes of the limb block
    std::int32_t _vek_prec;              // bits of every element
    std::uint32_t _vek_flags;            // bit 0: the storage order
};

// The start of a limb block: the matrix's link in the allocation list of all live matrices.
struct vek_alloc_node {
    vek_alloc_node* next; // older
    vek_alloc_node* prev; // newer
    mpfr_ptr mpfr_array;
    void* limbs;
    std::uint64_t alloc_size;
    std::uint64_t limbs_alloc_size;
};

static_assert(sizeof(vek_t) == 48 && sizeof(vek_alloc_node) == 48);

inline int vek_order(const vek_t* m)
{
    return static_cast<int>(m->_vek_flags & 1U);
}

inline unsigned vek_element_count(const vek_t* m)
{
    return m->_vek_sizerow * m->_vek_sizecol;
}

inline bool vek_is_square(const vek_t* m)
{
    return m->_vek_sizerow == m->_vek_sizecol;
}

// Create a matrix of +0, live until it is freed. What `rop` held is overwritten, not freed. Sizes
// and precisions outside the limits above throw std::bad_alloc, as an exhausted heap does.
void vek_init(vek_t* rop, unsigned rows, unsigned cols, int prec, int order);
vek_alloc_node* vek_block_new(unsigned rows, unsigned cols, int prec);

// Free a live matrix. The header keeps its bytes, and like every copy of it is no longer live.
int vek_free(vek_t* m);
int vek_block_free(vek_alloc_node* node);
int vek_free_all();

// vek_init and vek_free on a list of headers that ends with a null pointer. When vek_inits throws,
// the matrices that it had already made stay live.
void vek_inits(unsigned rows, unsigned cols, int prec, int order, vek_t* m1, ...);
void vek_frees(vek_t* m1, ...);

// Give a live matrix a new shape, precision or order. Unless all four are what it has, every
// element becomes +0 and other copies of the header stop being live. The list position is kept.
int vek_reinit(vek_t* m, unsigned rows, unsigned cols, int prec, int order);

// Exact copies into distinct storage; `rop` takes the storage order of `op`. vek_copy needs equal
// dimensions and precisions, and vek_clone first makes them so with vek_reinit.
int vek_copy(vek_t* rop, const vek_t* op);
int vek_clone(vek_t* rop, const vek_t* op);

// Assign or exchange by row and column; each matrix keeps its order and precision. vek_swap is
// exact between equal precisions and otherwise rounds to nearest.
int vek_set(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_swap(vek_t* op1, vek_t* op2);

// Exchange the row and column counts and nothing else: a reshape, not a transposition. Returns m.
vek_t* vek_swap_dims(vek_t* m);

// 1 when two headers name the same elements.
int vek_alias_p(const vek_t* a, const vek_t* b);

// A matrix that lives as long as its scope.
class vek_scoped_matrix {
public:
    vek_scoped_matrix(unsigned rows, unsigned cols, int prec, int order = vek_column_major)
    {
        vek_init(&header_, rows, cols, prec, order);
    }
    vek_scoped_matrix(const vek_scoped_matrix&) = delete;
    vek_scoped_matrix& operator=(const vek_scoped_matrix&) = delete;
    ~vek_scoped_matrix() { vek_free(&header_); }

    operator vek_t*() { return &header_; }
    operator const vek_t*() const { return &header_; }

private:
    vek_t header_{};
};

// An MPFR number that lives as long as its scope. It starts as NaN.
class vek_scoped_mpfr {
public:
    explicit vek_scoped_mpfr(mpfr_prec_t prec) { mpfr_init2(value_, prec); }
    vek_scoped_mpfr(const vek_scoped_mpfr&) = delete;
    vek_scoped_mpfr& operator=(const vek_scoped_mpfr&) = delete;
    ~vek_scoped_mpfr() { mpfr_clear(value_); }

    operator mpfr_ptr() { return value_; }

private:
    mpfr_t value_;
};

// ---- The allocation list ------------------------------------------------------------------------
// Positions count from 0, the newest matrix first. A header names the live matrix that has the
// same two addresses and the same two byte sizes. The heap reuses addresses, so the header of a
// freed matrix may come to name a later one: discard it.

extern vek_alloc_node* vek_alloc_head;

// Any 48 bytes may be tested: nothing is read through the header's pointers unless they are live.
int vek_allocated_p(const vek_t* m);
int vek_alloc_index(const vek_t* m); // -1 when not live

vek_alloc_node* vek_alloc_at(int n); // null when there is no such position
vek_alloc_node* vek_alloc_list();
int vek_alloc_count();

// Bytes taken by all live matrices, and bytes that vek_init would take for one more.
std::uint64_t vek_alloc_memsize();
std::uint64_t vek_memsize_needed(unsigned rows, unsigned cols, int prec);

// One int kept for the caller, 0 at first. The library makes no use of it.
void vek_set_global_int(int value);
int vek_get_global_int();

// ---- Reports ------------------------------------------------------------------------------------
// Write one report on stderr and abort. A null or empty file and an all-ones line are left out.

[[noreturn]] void vek_assert_fail_msg(const char* file, unsigned line, const char* expr,
                                      const char* msg);
[[noreturn]] void vek_assert_fail(const char* file, unsigned line, const char* expr);
[[noreturn]] void vek_warning_fail(const char* file, unsigned line, const char* msg);

// ---- Elements and transposition -----------------------------------------------------------------
// A getter returns the element itself, valid until the matrix is freed or re-dimensioned. A setter
// rounds to the matrix's precision and returns MPFR's ternary value.

// By row and column.
mpfr_ptr vek_get_ele(const vek_t* vekptr, unsigned row, unsigned col);
int vek_set_ele(vek_t* vekptr, unsigned row, unsigned col, mpfr_srcptr op, mpfr_rnd_t rnd);
int vek_set_ele_double(vek_t* vekptr, unsigned row, unsigned col, double x, mpfr_rnd_t rnd);
void vek_set_ele_zero(vek_t* vekptr, unsigned row, unsigned col);

// By running index along the rows (_row) or down the columns (_col), whatever the storage order.
mpfr_ptr vek_get_ele_row(const vek_t* vekptr, unsigned indx);
mpfr_ptr vek_get_ele_col(const vek_t* vekptr, unsigned indx);
int vek_set_ele_row(vek_t* vekptr, unsigned indx, mpfr_srcptr op, mpfr_rnd_t rnd);
int vek_set_ele_col(vek_t* vekptr, unsigned indx, mpfr_srcptr op, mpfr_rnd_t rnd);

// By position in storage.
mpfr_ptr vek_get_ele_seq(const vek_t* vekptr, unsigned indx);
int vek_set_ele_seq(vek_t* vekptr, unsigned indx, mpfr_srcptr op, mpfr_rnd_t rnd);

// Change how the storage is read; no element moves.
void vek_set_order(vek_t* m, int order);
void vek_toggle_order(vek_t* m);

// Exchange two elements of one matrix by trading their significand pointers.
void vek_swap_mpfr(mpfr_ptr a, mpfr_ptr b);

// Copy the bare record, so that both numbers share one significand.
int vek_copy_mpfr_struct(mpfr_ptr dst, mpfr_srcptr src);

// Transpose in constant time by changing this header alone: copies of it keep their shape.
int vek_mat_transpose(vek_t* m);

// Transpose into another matrix. The two must not share storage, which is not checked.
int vek_full_mat_transpose(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);

int vek_get_double_array(double* out, const vek_t* op, int order, mpfr_rnd_t rnd);

// ---- Fills and text input -----------------------------------------------------------------------

int vek_set_double_array(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_zeros(vek_t* rop, mpfr_rnd_t rnd);
int vek_ones(vek_t* rop, mpfr_rnd_t rnd);
int vek_const_pi(vek_t* rop, mpfr_rnd_t rnd);
int vek_const_e(vek_t* rop, mpfr_rnd_t rnd);
int vek_const_euler(vek_t* rop, mpfr_rnd_t rnd);
int vek_const_log2(vek_t* rop, mpfr_rnd_t rnd);
int vek_const_catalan(vek_t* rop, mpfr_rnd_t rnd);
int vek_identity(vek_t* rop, mpfr_rnd_t rnd); // `rop` must be square
int vek_nan_to_zero(vek_t* m, mpfr_rnd_t rnd);

// [cos -sin; sin cos] into a 2x2 matrix. The sine is rounded first and negated afterwards.
// `theta` must not be an element of `rop`.
int vek_rotation_2d(vek_t* rop, mpfr_srcptr theta, mpfr_rnd_t rnd);

// The random fills and the sequences run in storage order, and those named _row along the rows.

// Uniform on [0, 1] rounded to nearest, and uniform on [0, 1). Both advance `state`.
int vek_urandom(vek_t* rop, gmp_randstate_t state);
int vek_urandomb(vek_t* rop, gmp_randstate_t state);

// a + rand() % b from the C library's generator, or plain rand() when a equals b. Otherwise b must
// not be 0. The _seed form calls srand first.
int vek_rand_int(vek_t* rop, int a, int b, mpfr_rnd_t rnd);
int vek_rand_int_seed(vek_t* rop, int a, int b, unsigned seed, mpfr_rnd_t rnd);

// start + step * i for i = 0, 1, ... The MPFR forms round the product and then the sum, and their
// `start` and `step` must not be elements of `rop`. The _si forms compute exactly, also beyond the
// range of int, and round once.
int vek_arith_seq(vek_t* rop, mpfr_srcptr start, mpfr_srcptr step, mpfr_rnd_t rnd);
int vek_arith_seq_row(vek_t* rop, mpfr_srcptr start, mpfr_srcptr step, mpfr_rnd_t rnd);
int vek_arith_seq_si(vek_t* rop, int start, int step, mpfr_rnd_t rnd);
int vek_arith_seq_si_row(vek_t* rop, int start, int step, mpfr_rnd_t rnd);

// Each element is the rounded one before it times `ratio`. `rop` must not be empty.
int vek_geom_seq_si(vek_t* rop, int first, int ratio, mpfr_rnd_t rnd);

// Read decimal text such as "1 2;3 4;", rounding to nearest. `rop` must have as many rows as the
// text has semicolons and as many columns as its first row has numbers; it is made column-major
// at precision `prec` by vek_reinit. Numbers are taken in order wherever the rows break, and any
// surplus is ignored. Too few numbers, or a word that is none, aborts like a failed check.
int vek_str_input(vek_t* rop, const char* str, int prec);

// ---- Element-wise arithmetic --------------------------------------------------------------------
// A name lists its operands in the order of the operation: `scalar` is an MPFR number,
// `scalar_double` a double, `double` an array of doubles, and a matrix goes unnamed. Addition and
// multiplication leave out the forms that differ only in that order.

// These round once. A double enters the operation exactly.
int vek_add(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd);
int vek_sub(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd);
int vek_mul(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd);
int vek_div(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd);

int vek_add_scalar(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd);
int vek_sub_scalar(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd);
int xvek_mul_scalar(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd);
int vek_div_scalar(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd);

int vek_scalar_sub(vek_t* rop, mpfr_srcptr s, const vek_t* op2, mpfr_rnd_t rnd);
int vek_scalar_div(vek_t* rop, mpfr_srcptr s, const vek_t* op2, mpfr_rnd_t rnd);

int vek_add_scalar_double(vek_t* rop, const vek_t* op1, double x, mpfr_rnd_t rnd);
int vek_sub_scalar_double(vek_t* rop, const vek_t* op1, double x, mpfr_rnd_t rnd);
int vek_mul_scalar_double(vek_t* rop, const vek_t* op1, double x, mpfr_rnd_t rnd);
int vek_div_scalar_double(vek_t* rop, const vek_t* op1, double x, mpfr_rnd_t rnd);

int vek_scalar_double_sub(vek_t* rop, double x, const vek_t* op2, mpfr_rnd_t rnd);
int vek_scalar_double_div(vek_t* rop, double x, const vek_t* op2, mpfr_rnd_t rnd);

int vek_double_add_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, mpfr_rnd_t rnd);
int vek_double_sub_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, mpfr_rnd_t rnd);
int vek_double_mul_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, mpfr_rnd_t rnd);
int vek_double_div_scalar(vek_t* rop, const double* a, int order, mpfr_srcptr s, mpfr_rnd_t rnd);

int vek_scalar_sub_double(vek_t* rop, mpfr_srcptr s, const double* a, int order, mpfr_rnd_t rnd);
int vek_scalar_div_double(vek_t* rop, mpfr_srcptr s, const double* a, int order, mpfr_rnd_t rnd);

int vek_add_double(vek_t* rop, const vek_t* op1, const double* a, int order, mpfr_rnd_t rnd);
int vek_sub_double(vek_t* rop, const vek_t* op1, const double* a, int order, mpfr_rnd_t rnd);
int vek_mul_double(vek_t* rop, const vek_t* op1, const double* a, int order, mpfr_rnd_t rnd);
int vek_div_double(vek_t* rop, const vek_t* op1, const double* a, int order, mpfr_rnd_t rnd);

int vek_double_sub(vek_t* rop, const double* a, const vek_t* op2, int order, mpfr_rnd_t rnd);
int vek_double_div(vek_t* rop, const double* a, const vek_t* op2, int order, mpfr_rnd_t rnd);

// Other names for vek_mul and xvek_mul_scalar.
int vek_mul_forward(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd);
int vek_mul_scalar_forward(vek_t* rop, const vek_t* op1, mpfr_srcptr s, mpfr_rnd_t rnd);

// These round twice: the value from `a` to the precision of `rop`, then the operation.
int vek_double_add_double(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                          mpfr_rnd_t rnd);
int vek_double_sub_double(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                          mpfr_rnd_t rnd);
int vek_double_mul_double(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                          mpfr_rnd_t rnd);
int vek_double_div_double(vek_t* rop, const double* a, int order_a, const double* b, int order_b,
                          mpfr_rnd_t rnd);

// These round twice: `x` to the precision of `rop`, then the operation. `rop` must not be empty.
int vek_double_add_scalar_double(vek_t* rop, const double* a, int order, double x, mpfr_rnd_t rnd);
int vek_double_sub_scalar_double(vek_t* rop, const double* a, int order, double x, mpfr_rnd_t rnd);
int vek_double_mul_scalar_double(vek_t* rop, const double* a, int order, double x, mpfr_rnd_t rnd);
int vek_double_div_scalar_double(vek_t* rop, const double* a, int order, double x, mpfr_rnd_t rnd);

int vek_scalar_double_sub_double(vek_t* rop, double x, const double* a, int order, mpfr_rnd_t rnd);
int vek_scalar_double_div_double(vek_t* rop, double x, const double* a, int order, mpfr_rnd_t rnd);

// ---- Product, inversion and LU ------------------------------------------------------------------

// The matrix product. Each element starts as +0 and gathers its terms by rising inner index; every
// product and every partial sum is rounded to the precision of `rop`. `rop` must not share storage
// with an operand, which only vek_mat_mul checks. `b` has `numcol2` columns and `a` `numrow` rows.
int vek_mat_mul(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd);
int vek_mat_mul_double(vek_t* rop, const vek_t* op1, const double* b, unsigned numcol2, int order,
                       mpfr_rnd_t rnd);
int vek_double_mat_mul(vek_t* rop, const double* a, unsigned numrow, int order, const vek_t* op2,
                       mpfr_rnd_t rnd);

// Gauss-Jordan inversion of a square matrix in place, each update one fused multiply-add rounded to
// nearest. vek_inv_ipgjep takes the first pivot of largest magnitude in the column; vek_inv_ipgje
// does no pivoting. A singular matrix is not reported: a zero pivot leaves infinities and NaN.
int vek_inv_ipgjep(vek_t* op);
int vek_inv_ipgje(vek_t* op);

// Gauss-Jordan inversion into distinct storage, each update two roundings to nearest. `op` is
// consumed. vek_inv takes the first nonzero pivot and vek_inv2 the first of largest magnitude. They
// return 1, with both matrices part-way, when a column has no nonzero pivot.
int vek_inv(vek_t* rop, vek_t* op);
int vek_inv2(vek_t* rop, vek_t* op);

// Triangular factors of a square matrix, rounding to nearest. The unit triangular factor goes into
// distinct storage and `op` is reduced to the other: op = ropL * op for the first form, and
// op = ropU * op for the second, which eliminates from the last column backwards.
// There is no pivoting: a zero pivot leaves infinities and NaN, and is not reported. Eliminated
// entries of `op` are not set to zero, so they may keep a residue of the last bits.
int vek_lu_decomp(vek_t* ropL, vek_t* op);
int vek_lu_decomp2(vek_t* ropU, vek_t* op);

// ---- Comparisons --------------------------------------------------------------------------------
// Doubles are compared exactly, and +0 equals -0. Two matrices must have the same dimensions.

// 1 when all pairs of elements are equal. A NaN equals nothing.
int vek_equal(const vek_t* op1, const vek_t* op2);
int vek_equal_double(const vek_t* op, const double* a, int order);
int vek_double_equal_double(const double* a, int order_a, const double* b, int order_b,
                            unsigned rows, unsigned cols);

// 1 when no difference, rounded to nearest at the first matrix's precision, exceeds |margin| in
// magnitude. Equal infinities pass and a NaN element fails. With a NaN margin only equal pairs
// pass.
int vek_equal_margin(const vek_t* op1, const vek_t* op2, mpfr_srcptr margin);
int vek_equal_margin_double(const vek_t* op, const double* a, int order, mpfr_srcptr margin);

// 1 when all pairs have equal magnitudes. Here a NaN matches a NaN, and nothing else.
int vek_equal_abs(const vek_t* op1, const vek_t* op2);

// The rest write one int for each element into `rop`, laid out by `out_order`.

// -1, 0 or 1 as the first operand is below, equal to or above the second, and 0 for a NaN on
// either side. They return 1.
int vek_cmp(int* rop, int out_order, const vek_t* op1, const vek_t* op2);
int vek_cmp_double(int* rop, int out_order, const vek_t* op1, const double* b, int order);
int vek_double_cmp(int* rop, int out_order, const double* a, int order, const vek_t* op2);
int vek_double_cmp_double(int* rop, int out_order, const double* a, int order_a, const double* b,
                          int order_b, unsigned rows, unsigned cols);

// 1 where the relation holds, else 0. `lessgreater` is "not equal", the only one to hold for a NaN.
int vek_equal_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2);
int vek_lessgreater_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2);
int vek_greater_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2);
int vek_greaterequal_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2);
int vek_less_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2);
int vek_lessequal_p(int* rop, int out_order, const vek_t* op1, const vek_t* op2);

int vek_equal_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order);
int vek_lessgreater_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order);
int vek_greater_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order);
int vek_greaterequal_p_double(int* rop, int out_order, const vek_t* op1, const double* b,
                              int order);
int vek_less_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order);
int vek_lessequal_p_double(int* rop, int out_order, const vek_t* op1, const double* b, int order);

int vek_double_greater_p(int* rop, int out_order, const double* a, int order, const vek_t* op2);
int vek_double_greaterequal_p(int* rop, int out_order, const double* a, int order,
                              const vek_t* op2);
int vek_double_less_p(int* rop, int out_order, const double* a, int order, const vek_t* op2);
int vek_double_lessequal_p(int* rop, int out_order, const double* a, int order, const vek_t* op2);

int vek_double_equal_p_double(int* rop, int out_order, const double* a, int order_a,
                              const double* b, int order_b, unsigned rows, unsigned cols);
int vek_double_lessgreater_p_double(int* rop, int out_order, const double* a, int order_a,
                                    const double* b, int order_b, unsigned rows, unsigned cols);
int vek_double_greater_p_double(int* rop, int out_order, const double* a, int order_a,
                                const double* b, int order_b, unsigned rows, unsigned cols);
int vek_double_greaterequal_p_double(int* rop, int out_order, const double* a, int order_a,
                                     const double* b, int order_b, unsigned rows, unsigned cols);
int vek_double_less_p_double(int* rop, int out_order, const double* a, int order_a, const double* b,
                             int order_b, unsigned rows, unsigned cols);
int vek_double_lessequal_p_double(int* rop, int out_order, const double* a, int order_a,
                                  const double* b, int order_b, unsigned rows, unsigned cols);

// 1 where the element is NaN, or where it is one of the two infinities.
int vek_nan_p(int* rop, int out_order, const vek_t* op);
int vek_inf_p(int* rop, int out_order, const vek_t* op);
int vek_double_nan_p(int* rop, int out_order, const double* a, int order, unsigned rows,
                     unsigned cols);
int vek_double_inf_p(int* rop, int out_order, const double* a, int order, unsigned rows,
                     unsigned cols);

// ---- Searches -----------------------------------------------------------------------------------
// The largest or smallest element, by value or (`abs`) by magnitude, of a matrix that is not empty.
// Of equal elements the first wins, reading along the rows. A NaN wins only among nothing but NaN.
// A returned pointer is the winning element of `op` itself, sign included.

// The whole matrix; the winner's place goes to `row` and `col`.
mpfr_ptr vek_max(const vek_t* op, unsigned* row, unsigned* col);
mpfr_ptr vek_min(const vek_t* op, unsigned* row, unsigned* col);
mpfr_ptr vek_maxabs(const vek_t* op, unsigned* row, unsigned* col);
mpfr_ptr vek_minabs(const vek_t* op, unsigned* row, unsigned* col);

// One row; the winner's column goes to `col`.
mpfr_ptr vek_row_max(const vek_t* op, unsigned* col, unsigned row);
mpfr_ptr vek_row_min(const vek_t* op, unsigned* col, unsigned row);
mpfr_ptr vek_row_maxabs(const vek_t* op, unsigned* col, unsigned row);
mpfr_ptr vek_row_minabs(const vek_t* op, unsigned* col, unsigned row);

// One column; the winner's row goes to `row`.
mpfr_ptr vek_col_max(const vek_t* op, unsigned* row, unsigned col);
mpfr_ptr vek_col_min(const vek_t* op, unsigned* row, unsigned col);
mpfr_ptr vek_col_maxabs(const vek_t* op, unsigned* row, unsigned col);
mpfr_ptr vek_col_minabs(const vek_t* op, unsigned* row, unsigned col);

// Every row; `indx` receives each winner's column. `rop` is null, or a matrix of any shape with one
// element for each row, which receives the winners in storage order, rounded to nearest.
int vek_maxr(vek_t* rop, const vek_t* op, unsigned* indx);
int vek_minr(vek_t* rop, const vek_t* op, unsigned* indx);
int vek_maxabsr(vek_t* rop, const vek_t* op, unsigned* indx);
int vek_minabsr(vek_t* rop, const vek_t* op, unsigned* indx);

// Every column, in the same way.
int vek_maxc(vek_t* rop, const vek_t* op, unsigned* indx);
int vek_minc(vek_t* rop, const vek_t* op, unsigned* indx);
int vek_maxabsc(vek_t* rop, const vek_t* op, unsigned* indx);
int vek_minabsc(vek_t* rop, const vek_t* op, unsigned* indx);

// ---- Element-wise functions ---------------------------------------------------------------------

// The MPFR function of the same name on every element, rounded once.
int vek_abs(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_neg(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_sqr(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_sqrt(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_rec_sqrt(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_cbrt(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);

int vek_exp(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_exp2(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_exp10(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_expm1(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_log(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_log2(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_log10(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_log1p(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);

int vek_sin(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int xvek_cos(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_tan(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_sec(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_csc(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_cot(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_asin(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_acos(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_atan(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_sinh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_cosh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_tanh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_sech(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_csch(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_coth(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_asinh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_acosh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_atanh(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);

int vek_eint(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_li2(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_lngamma(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_zeta(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_erf(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_erfc(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_j0(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_j1(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_y0(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);
int vek_y1(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd);

// Bessel functions of order n.
int vek_jn(vek_t* rop, int n, const vek_t* op, mpfr_rnd_t rnd);
int vek_yn(vek_t* rop, int n, const vek_t* op, mpfr_rnd_t rnd);

// Each element to the power e, and b to the power of each element.
int vek_pow(vek_t* rop, const vek_t* op1, mpfr_srcptr e, mpfr_rnd_t rnd);
int vek_pow_ui_mpfr(vek_t* rop, const vek_t* op1, unsigned e, mpfr_rnd_t rnd);
int vek_pow_si(vek_t* rop, const vek_t* op1, int e, mpfr_rnd_t rnd);
int vek_ui_pow(vek_t* rop, unsigned b, const vek_t* op2, mpfr_rnd_t rnd);

// The k-th root. That of -0 is -0 for every k but 0, as with the square root.
int vek_root(vek_t* rop, const vek_t* op, unsigned k, mpfr_rnd_t rnd);

// These round twice: the double to the precision of `rop`, then the function of that value. From
// 53 bits up the first rounding is exact.
int vek_abs_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_neg_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_sqrt_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_exp_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_exp2_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_exp10_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_log_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_log2_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_log10_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);

int vek_sin_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_cos_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_tan_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_sec_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_csc_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_cot_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_asin_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_acos_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_atan_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_sinh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_cosh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_tanh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_sech_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_csch_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_coth_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_asinh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_acosh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);
int vek_atanh_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd);

// ---- Row and column operations ------------------------------------------------------------------

// Exchanges are exact, and cost the same at every precision. `indx1` and `indx2` are positions in
// storage.
int vek_coord_exg(vek_t* vekptr, unsigned row1, unsigned col1, unsigned row2, unsigned col2);
int vek_indx_exg(vek_t* vekptr, unsigned indx1, unsigned indx2);
int vek_row_exg(vek_t* vekptr, unsigned row1, unsigned row2);
int vek_col_exg(vek_t* vekptr, unsigned col1, unsigned col2);

// Multiply or divide one row or column, rounding once. An MPFR factor is read anew for each
// element: if it is itself in the row or column, the elements after it meet its new value.
int vek_row_scale_mpfr(vek_t* vekptr, unsigned row, mpfr_srcptr factor, mpfr_rnd_t rnd);
int vek_row_scale_double(vek_t* vekptr, unsigned row, double factor, mpfr_rnd_t rnd);
int vek_row_div_mpfr(vek_t* vekptr, unsigned row, mpfr_srcptr factor, mpfr_rnd_t rnd);
int vek_row_div_double(vek_t* vekptr, unsigned row, double factor, mpfr_rnd_t rnd);
int vek_col_scale_mpfr(vek_t* vekptr, unsigned col, mpfr_srcptr factor, mpfr_rnd_t rnd);
int vek_col_scale_double(vek_t* vekptr, unsigned col, double factor, mpfr_rnd_t rnd);
int vek_col_div_mpfr(vek_t* vekptr, unsigned col, mpfr_srcptr factor, mpfr_rnd_t rnd);
int vek_col_div_double(vek_t* vekptr, unsigned col, double factor, mpfr_rnd_t rnd);

// Add to the first row or column, or subtract from it, `factor` times the second, which may be the
// same one. These round twice: the product to the matrix's precision, then the sum. An MPFR factor
// is read anew for each element here too.
int vek_row_add_mpfr(vek_t* vekptr, unsigned row1, unsigned row2, mpfr_srcptr factor,
                     mpfr_rnd_t rnd);
int vek_row_add_double(vek_t* vekptr, unsigned row1, unsigned row2, double factor, mpfr_rnd_t rnd);
int vek_row_sub_mpfr(vek_t* vekptr, unsigned row1, unsigned row2, mpfr_srcptr factor,
                     mpfr_rnd_t rnd);
int vek_row_sub_double(vek_t* vekptr, unsigned row1, unsigned row2, double factor, mpfr_rnd_t rnd);
int vek_col_add_mpfr(vek_t* vekptr, unsigned col1, unsigned col2, mpfr_srcptr factor,
                     mpfr_rnd_t rnd);
int vek_col_add_double(vek_t* vekptr, unsigned col1, unsigned col2, double factor, mpfr_rnd_t rnd);
