// The calls that make a command's result.

#include "call.hpp"
#include "host.hpp"

#include <algorithm>
#include <climits>
#include <new>
#include <string_view>
#include <utility>

namespace host {

namespace {

// Builds the one result a command may have, either a matrix or a typed list whose items are filled
// one at a time. Every call first turns its position, and item if any, into a Variable inside the
// running Call's State, then lets `create` give it entries and push it on the data stack. A list
// must therefore be created before its items.
constexpr sciErr cannot_create{3, "Unable to create variable in Scilab memory."};

Variable* result_at(int position)
{
    return position == com_.Rhs + 1 ? &Call::running().result : nullptr;
}

// Null unless the result already holds a list and the item lies within it; `create` turns that
// null into a failure.
Variable* result_item_at(int position, int item)
{
    Variable* list = result_at(position);
    Items* items = list ? std::get_if<Items>(&list->content) : nullptr;
    if (!items || item < 1 || item > std::ssize(*items))
        return nullptr;
    return &(*items)[static_cast<std::size_t>(item - 1)];
}

// Makes a variable of blank entries in `place` and puts it on top of the data stack. Returns the
// entries, or null with nothing changed. Like Scilab, the layer counts entries in an int.
template <typename Content>
Content* create(Variable* place, int type, int rows, int cols)
{
    // Multiplied in 64 bits, because 65536 by 65536 is 4294967296, which an int cannot hold; the
    // test below then refuses it.
    const long long count = static_cast<long long>(rows) * cols;
    if (!place || rows < 0 || cols < 0 || count > INT_MAX)
        return nullptr;
    try {
        // The two steps that can run out of memory come before the assignment, which only moves
        // the vector. A failure in either thus leaves both the stack and `place` as they were.
        Content entries(static_cast<std::size_t>(count));
        stack_.push_back(place);
        *place = {{type}, rows, cols, std::move(entries)};
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // Not null even for a matrix without entries, so an empty result counts as success.
    return std::get_if<Content>(&place->content);
}

template <typename Entry>
sciErr allocate(int position, int type, int rows, int cols, Entry** data)
{
    auto* entries = create<std::vector<Entry>>(result_at(position), type, rows, cols);
    if (!entries)
        return cannot_create;
    *data = entries->data();
    return {};
}

template <typename Entry>
int create_scalar(int position, int type, Entry value)
{
    Entry* data = nullptr;
    const sciErr error = allocate(position, type, 1, 1, &data);
    if (!error.iErr)
        *data = value;
    return error.iErr;
}

// Relies on `create` having just pushed the variable, so the stack's size is its position. With
// two arguments and nothing else on the stack, a list gets 3 and the first item made after it gets
// 4.
int report_position(bool created, int* data_position)
{
    if (created)
        *data_position = static_cast<int>(stack_.size());
    return created;
}

} // namespace

sciErr allocMatrixOfDouble(ApiContext* /*context*/, int position, int rows, int cols, double** data)
{
    return allocate(position, double_type, rows, cols, data);
}

sciErr allocMatrixOfBoolean(ApiContext* /*context*/, int position, int rows, int cols, int** data)
{
    return allocate(position, boolean_type, rows, cols, data);
}

int createScalarDouble(ApiContext* /*context*/, int position, double value)
{
    return create_scalar(position, double_type, value);
}

int createScalarUnsignedInteger32(ApiContext* /*context*/, int position, unsigned value)
{
    // The entry keeps the same 32 bits in an int: 4294967295 is stored as -1.
    return create_scalar(position, uint32_type, static_cast<int>(value));
}

int createvar_(int position, const char* type, const int* rows, const int* cols, int* data_position,
               std::size_t type_length)
{
    const std::string_view kind(type, type_length);
    Variable* place = result_at(position);
    // A list is one column of `rows` items, whatever `cols` says.
    const bool created = (kind == "d" && create<Doubles>(place, double_type, *rows, *cols)) ||
                         (kind == "m" && create<Items>(place, typed_list_type, *rows, 1));
    return report_position(created, data_position);
}

int createlistvarfromptr_(int position, int item, const char* type, int rows, int cols,
                          const char* const* strings, std::size_t type_length)
{
    if (std::string_view(type, type_length) != "S")
        return 0;
    auto* texts = create<Strings>(result_item_at(position, item), string_type, rows, cols);
    if (!texts)
        return 0;
    // Copying the texts may need memory of its own, after `create` has already succeeded, and no
    // exception may reach the caller.
    try {
        std::copy_n(strings, texts->size(), texts->begin());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

int createlistvarfrom_(int position, int item, const char* type, int rows, int cols,
                       int* data_position, int source, std::size_t type_length)
{
    const bool created = std::string_view(type, type_length) == "d" && source == -1 &&
                         create<Doubles>(result_item_at(position, item), double_type, rows, cols);
    return report_position(created, data_position);
}

} // namespace host
