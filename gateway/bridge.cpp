/*
 * Keeps matrices in host variables and matches those variables with the library's list of
 * allocations. Creating a variable copies a header into it, and vek_var_ptr finds that header
 * again in place. Both the sweep and free_for_good walk the variable table through
 * for_each_holder: one to learn which matrices are still held, the other to blank the headers of a
 * matrix about to go.
 */
#include "bridge.hpp"

#include <cstring>
#include <utility>
#include <vector>

namespace quorin {

namespace {

// Visits the header in every variable that has one, the running command's arguments included.
template <typename Visit>
void for_each_holder(Visit visit)
{
    // for_each_slot reads the table as it stands, so it must be brought up to date first.
    host::update_variable_table();
    for_each_slot([&](int, int position) {
        int* address = host::dereference(host::istk(position));
        if (*address != host::typed_list_type)
            return;
        if (vek_t* header = vek_var_ptr(address))
            visit(header);
    });
}

} // namespace

int vek_create_hostvar(int pos, const vek_t* m, int* stkadd)
{
    const int items = 2;
    const int one = 1;
    const char* const tag = "VEKLIST";
    int header_position = 0;
    // The list must exist before its items are filled. The chain stops at the first refusal, so
    // header_position is used only once the last call has set it.
    if (!host::createvar_(pos, "m", &items, &one, stkadd, 1) ||
        !host::createlistvarfromptr_(pos, 1, "S", 1, 1, &tag, 1) ||
        !host::createlistvarfrom_(pos, header_item, "d", header_doubles, 1, &header_position, -1,
                                  1))
        return 0;
    std::memcpy(host::stk(header_position), m, sizeof(vek_t));
    return 1;
}

int* address_at(int pos)
{
    int* address = nullptr;
    host::getVarAddressFromPosition(host::pvApiCtx, pos, &address);
    return address;
}

vek_t* vek_arg_ptr(int pos)
{
    return vek_var_ptr(address_at(pos));
}

vek_t* vek_var_ptr(int* addr)
{
    int rows = 0;
    int cols = 0;
    double* data = nullptr;
    const auto error =
        host::getMatrixOfDoubleInList(host::pvApiCtx, addr, header_item, &rows, &cols, &data);
    const bool fits = !error.iErr && rows == header_doubles && cols == 1;
    // The pointer leads into the variable itself, so writing through it changes the variable,
    // which free_for_good relies on.
    return fits ? reinterpret_cast<vek_t*>(data) : nullptr;
}

int vek_sweep()
{
    // One mark for each allocation, by its index in the library's list. A header that is not live
    // has a negative index and marks nothing.
    std::vector<bool> held(static_cast<std::size_t>(vek_alloc_count()));
    for_each_holder([&](const vek_t* header) {
        if (const int index = vek_alloc_index(header); index >= 0)
            held[static_cast<std::size_t>(index)] = true;
    });

    // Freeing starts only after all variables have been visited, since the indexes refer to the
    // list as it was then.
    vek_alloc_node* next = vek_alloc_list();
    for (const bool is_held : held) {
        // The successor is read before the node may be freed.
        vek_alloc_node* node = std::exchange(next, next->next);
        if (!is_held)
            vek_block_free(node);
    }
    return 0;
}

void free_for_good(const vek_t* m)
{
    // m may itself lie in one of the variables blanked below, so vek_free works from a copy.
    vek_t freed = *m;
    for_each_holder([&](vek_t* header) {
        // Copies of a variable share their elements, so an equal limb pointer finds each of them.
        if (header->_vek_limbs == freed._vek_limbs)
            *header = {};
    });
    vek_free(&freed);
}

void print_table_summary()
{
    host::sciprint("Stack Info: Top: %d Bot: %d Fin: %d isiz: %d \n", host::vstk_.Top,
                   host::vstk_.Bot, host::com_.Fin, host::vstk_.isiz);
}

int print_stack_info()
{
    host::update_variable_table();
    print_table_summary();
    for_each_slot([](int slot, int position) {
        const int type = *host::dereference(host::istk(position));
        if (type == host::typed_list_type)
            host::sciprint("Position: %d Type : %d Addr: %d \n", slot, type, position);
    });
    return 0;
}

} // namespace quorin
