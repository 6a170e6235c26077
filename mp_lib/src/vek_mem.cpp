/*
 * Allocates, frees, copies and lists the storage of matrices. A matrix has two heap pieces: an
 * array of mpfr_t, and a block that starts with a list node and goes on with the significands; its
 * header points to both. A new node goes to the head of the list and into a hash index kept in
 * step with it, and freeing takes it out of both. Copying has to repoint the copied array at the
 * significands in the target's own block.
 */
#include "vek_check.hpp"
#include "vek_walk.hpp"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>

using namespace vek_detail;

// Newest node, or null when nothing is allocated; next leads to older nodes and prev to newer
// ones.
vek_alloc_node* vek_alloc_head = nullptr;

namespace {

constexpr const char* result_aliases_argument = "Result operand alias the argument";

int global_int = 0;

// An index beside the allocation list, so that finding a header does not walk it. It maps each
// live node to the number of older ones: a new matrix leaves those numbers right, and after a free
// they are counted again only when a position is next asked for.
struct NodeIndex {
    std::unordered_map<const vek_alloc_node*, int> older_count;
    bool counts_are_stale = false;
};

// Never destroyed: like the list, it has to serve exit handlers and global destructors.
NodeIndex& node_index()
{
    static NodeIndex& index = *new NodeIndex;
    return index;
}

// The header's limb pointer holds the start of the block, which is the node itself.
vek_alloc_node* node_of(const vek_t* m)
{
    return static_cast<vek_alloc_node*>(m->_vek_limbs);
}

// The index entry of the live matrix that m names, or null.
const int* find_older_count(const vek_t* m)
{
    const auto& counts = node_index().older_count;
    // Looked up by address alone, so nothing is read through m's pointer unless that node is live.
    // The comparisons below then reject an old header whose address now belongs to a different
    // allocation.
    const auto found = counts.find(node_of(m));
    if (found == counts.end())
        return nullptr;
    const vek_alloc_node* node = found->first;
    const bool matches = node->mpfr_array == m->_vek_mpfr_array &&
                         node->alloc_size == m->_vek_alloc_size &&
                         node->limbs_alloc_size == m->_vek_limbs_alloc_size;
    return matches ? &found->second : nullptr;
}

void recount_if_stale()
{
    NodeIndex& index = node_index();
    if (!std::exchange(index.counts_are_stale, false))
        return;
    // Counting down from the head, three nodes get 2, 1 and 0.
    int older = vek_alloc_count();
    for (const vek_alloc_node* node = vek_alloc_head; node; node = node->next)
        index.older_count.at(node) = --older;
}

// The pointer through which the list reaches the place after `newer`.
vek_alloc_node*& link_after(vek_alloc_node* newer)
{
    return newer ? newer->next : vek_alloc_head;
}

void link(vek_alloc_node* node, vek_alloc_node* newer)
{
    node->prev = newer;
    node->next = std::exchange(link_after(newer), node);
    if (node->next)
        node->next->prev = node;
}

void unlink(const vek_alloc_node* node)
{
    link_after(node->prev) = node->next;
    if (node->next)
        node->next->prev = node->prev;
}

// Bytes for one significand, in whole limbs: with 64-bit limbs, 53 bits take 8 bytes and 65 bits
// take 16.
std::uint64_t significand_size(int prec)
{
    const auto limbs = (static_cast<std::uint64_t>(prec) + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    return limbs * sizeof(mp_limb_t);
}

std::byte* significands(void* block)
{
    return static_cast<std::byte*>(block) + sizeof(vek_alloc_node);
}

struct HeapFree {
    void operator()(void* memory) const { std::free(memory); }
};

// Never null, not even for no bytes: the array's address is what tells matrices apart.
std::unique_ptr<void, HeapFree> allocate(std::uint64_t size)
{
    std::unique_ptr<void, HeapFree> memory(std::malloc(size == 0 ? 1 : size));
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void describe(vek_t* m, vek_alloc_node* node, Shape shape, int prec, int order)
{
    m->_vek_mpfr_array = node->mpfr_array;
    m->_vek_limbs = node;
    m->_vek_sizerow = shape.rows;
    m->_vek_sizecol = shape.cols;
    m->_vek_alloc_size = node->alloc_size;
    m->_vek_limbs_alloc_size = node->limbs_alloc_size;
    m->_vek_prec = prec;
    vek_set_order(m, order);
}

} // namespace

vek_alloc_node* vek_block_new(unsigned rows, unsigned cols, int prec)
{
    // Widened before multiplying, since 65536 by 65536 would wrap to 0 in 32 bits.
    const std::uint64_t count = std::uint64_t{rows} * cols;
    if (count > vek_max_elements || prec < vek_min_prec)
        throw std::bad_alloc();

    const std::uint64_t stride = significand_size(prec);
    const std::uint64_t array_size = count * sizeof(mpfr_t);
    const std::uint64_t block_size = count * stride + sizeof(vek_alloc_node);
    auto array = allocate(array_size);
    auto block = allocate(block_size);
    auto* node = static_cast<vek_alloc_node*>(block.get());
    // The count is taken before the insertion, so it is the number of older nodes. The insertion
    // can throw, and the two owners then free the memory.
    node_index().older_count.emplace(node, vek_alloc_count());

    // Nothing fails from here on, and the list owns the memory.
    node->mpfr_array = static_cast<mpfr_ptr>(array.release());
    node->limbs = block.release();
    node->alloc_size = array_size;
    node->limbs_alloc_size = block_size;
    link(node, nullptr);
    // Each element gets its own stride in the block and starts at zero. MPFR does not own this
    // memory, so mpfr_clear must not be called on an element.
    for (std::uint64_t k = 0; k < count; ++k)
        mpfr_custom_init_set(&node->mpfr_array[k], MPFR_ZERO_KIND, 0, prec,
                             significands(node) + k * stride);
    return node;
}

void vek_init(vek_t* rop, unsigned rows, unsigned cols, int prec, int order)
{
    describe(rop, vek_block_new(rows, cols, prec), {rows, cols}, prec, order);
}

// The list must end with a null vek_t*. If one allocation throws, the matrices before it stay
// allocated.
void vek_inits(unsigned rows, unsigned cols, int prec, int order, vek_t* m1, ...)
{
    std::va_list rest;
    va_start(rest, m1);
    try {
        for (vek_t* m = m1; m; m = va_arg(rest, vek_t*))
            vek_init(m, rows, cols, prec, order);
    } catch (...) {
        va_end(rest);
        throw;
    }
    va_end(rest);
}

int vek_block_free(vek_alloc_node* node)
{
    NodeIndex& index = node_index();
    index.older_count.erase(node);
    // Freeing the newest node leaves the other numbers right; freeing one that has newer nodes
    // does not.
    if (node->prev)
        index.counts_are_stale = true;
    unlink(node);
    std::free(node->mpfr_array);
    std::free(node);
    return 0;
}

// m keeps its old pointers, so it has to be initialised again before its elements are used.
int vek_free(vek_t* m)
{
    return vek_block_free(node_of(m));
}

void vek_frees(vek_t* m1, ...)
{
    std::va_list rest;
    va_start(rest, m1);
    for (vek_t* m = m1; m; m = va_arg(rest, vek_t*))
        vek_free(m);
    va_end(rest);
}

int vek_free_all()
{
    while (vek_alloc_head)
        vek_block_free(vek_alloc_head);
    return 0;
}

// Keeps the values when nothing changes; otherwise the elements start again at zero. m must
// already be allocated.
int vek_reinit(vek_t* m, unsigned rows, unsigned cols, int prec, int order)
{
    if (rows == m->_vek_sizerow && cols == m->_vek_sizecol && prec == m->_vek_prec &&
        order == vek_order(m))
        return 0;

    // The old storage goes only once the new exists, so that a failure leaves m whole.
    vek_alloc_node* node = vek_block_new(rows, cols, prec);
    // The new node takes over the old one's place. When B is replaced in C, B, A, the list goes
    // from N, C, B, A to C, B, N, A and then to C, N, A.
    unlink(node);
    link(node, node_of(m));
    // vek_block_new counted the old node as one of the older ones. That is wrong once it goes,
    // even if it was the head, whose removal marks nothing as stale.
    node_index().counts_are_stale = true;
    vek_free(m);
    describe(m, node, {rows, cols}, prec, order);
    return 0;
}

int vek_copy(vek_t* rop, const vek_t* op)
{
    check_same_dimensions({rop, "rop"}, {op, "op"}, operands_differ);
    check(rop->_vek_prec == op->_vek_prec, "( ((rop)->_vek_prec) == ((op)->_vek_prec) )",
          "Operands differ in precision");
    check(rop->_vek_alloc_size == op->_vek_alloc_size &&
              rop->_vek_limbs_alloc_size == op->_vek_limbs_alloc_size,
          "( (((rop)->_vek_alloc_size) == ((op)->_vek_alloc_size) && "
          "((rop)->_vek_limbs_alloc_size) == ((op)->_vek_limbs_alloc_size)) )",
          "Operands differ in allocated size");
    check_distinct_storage({rop, "rop"}, {op, "op"}, result_aliases_argument);

    const std::byte* source = significands(op->_vek_limbs);
    std::byte* target = significands(rop->_vek_limbs);
    std::memcpy(rop->_vek_mpfr_array, op->_vek_mpfr_array, op->_vek_alloc_size);
    // The node at the start of rop's block is left out, as it holds rop's own list links.
    std::memcpy(target, source, op->_vek_limbs_alloc_size - sizeof(vek_alloc_node));
    // Exchanges shuffle the significands, so each one's offset comes from its own pointer.
    for (auto& element : storage(rop)) {
        // The copied pointers still lead into op's block: one at source + 16 has to become target
        // + 16.
        const auto* significand = static_cast<std::byte*>(mpfr_custom_get_significand(&element));
        mpfr_custom_move(&element, target + (significand - source));
    }
    rop->_vek_flags = op->_vek_flags;
    return 0;
}

int vek_clone(vek_t* rop, const vek_t* op)
{
    // Has to come before vek_reinit, which may free storage that op would share.
    check_distinct_storage({rop, "rop"}, {op, "op"}, result_aliases_argument);
    vek_reinit(rop, op->_vek_sizerow, op->_vek_sizecol, op->_vek_prec, vek_order(op));
    return vek_copy(rop, op);
}

// Pairs elements by row and column, not by place in memory, so orders and precisions may differ;
// values are rounded to rop's precision.
int vek_set(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    check_same_dimensions({rop, "rop"}, {op, "op"}, operands_differ);
    return assign_elements(rop, vek_column_major, mpfr_set, rnd, elements(op));
}

int vek_swap(vek_t* op1, vek_t* op2)
{
    check_same_dimensions({op1, "op1"}, {op2, "op2"}, operands_differ);
    // The values travel, not the pointers: a significand must stay in its own matrix's block.
    vek_scoped_mpfr held(op1->_vek_prec);
    // held has op1's precision, so x is kept exactly. Each value is then rounded to nearest at the
    // precision of the matrix it enters.
    const auto exchange = [&held](mpfr_ptr x, mpfr_ptr y, mpfr_rnd_t rnd) {
        mpfr_set(held, x, rnd);
        mpfr_set(x, y, rnd);
        mpfr_set(y, held, rnd);
    };
    return assign_elements(op1, vek_column_major, exchange, MPFR_RNDN, elements(op2));
}

vek_t* vek_swap_dims(vek_t* m)
{
    std::swap(m->_vek_sizerow, m->_vek_sizecol);
    return m;
}

int vek_alias_p(const vek_t* a, const vek_t* b)
{
    return a->_vek_mpfr_array == b->_vek_mpfr_array;
}

int vek_allocated_p(const vek_t* m)
{
    return find_older_count(m) != nullptr;
}

int vek_alloc_index(const vek_t* m)
{
    recount_if_stale();
    const int* older = find_older_count(m);
    // Turns the number of older nodes into a position from the head, as vek_alloc_at counts: the
    // newest of three has 2 older ones and gets 0.
    return older ? vek_alloc_count() - 1 - *older : -1;
}

vek_alloc_node* vek_alloc_at(int n)
{
    vek_alloc_node* node = n < 0 ? nullptr : vek_alloc_head;
    for (; node && n > 0; --n)
        node = node->next;
    return node;
}

vek_alloc_node* vek_alloc_list()
{
    return vek_alloc_head;
}

int vek_alloc_count()
{
    return static_cast<int>(node_index().older_count.size());
}

std::uint64_t vek_alloc_memsize()
{
    std::uint64_t total = 0;
    for (const vek_alloc_node* node = vek_alloc_head; node; node = node->next)
        total += node->alloc_size + node->limbs_alloc_size;
    return total;
}

// Equals the sum of the two sizes that vek_block_new works out. With 8-byte limbs and a 32-byte
// mpfr_t, 2 by 3 at 53 bits takes 6 * 40 bytes plus the node.
std::uint64_t vek_memsize_needed(unsigned rows, unsigned cols, int prec)
{
    return (significand_size(prec) + sizeof(mpfr_t)) * rows * cols + sizeof(vek_alloc_node);
}

void vek_set_global_int(int value)
{
    global_int = value;
}

int vek_get_global_int()
{
    return global_int;
}
