// The calls that read arguments. Each tests that the data it is asked for is really there.

#include "host.hpp"

#include <cstring>

namespace host {

namespace {

// Turns argument positions and type word addresses back into Variables and hands out their
// contents. A caller normally starts with `getVarAddressFromPosition`, which follows the reference
// on the stack to the caller's own variable, and passes that address to the other calls. Matrix
// data is returned in place, while strings are copied out.
constexpr sciErr no_such_variable{1, "Invalid argument address."};
constexpr sciErr wrong_content{2, "Invalid argument type."};

// Valid only for the address of a type word inside a Variable, as `istk`, `dereference` and
// `getListItemAddress` give it. The downcast does not test this.
Variable* variable_at(int* address)
{
    return static_cast<Variable*>(reinterpret_cast<TypeWord*>(address));
}

template <typename Content>
Content* content_at(int* address)
{
    return address ? std::get_if<Content>(&variable_at(address)->content) : nullptr;
}

} // namespace

int* dereference(int* address)
{
    // Follows one reference only; a null address comes back as null.
    const Target* target = content_at<Target>(address);
    return target ? &(*target)->type : address;
}

sciErr getVarAddressFromPosition(ApiContext* /*context*/, int position, int** address)
{
    // Positions past `Top` are refused even if the stack goes on, since only arguments are
    // numbered.
    if (position < 1 || position > vstk_.Top)
        return no_such_variable;
    *address = dereference(istk(position));
    return {};
}

sciErr getVarType(ApiContext* /*context*/, int* address, int* type)
{
    if (!address)
        return no_such_variable;
    *type = variable_at(address)->type;
    return {};
}

sciErr getMatrixOfDouble(ApiContext* /*context*/, int* address, int* rows, int* cols, double** data)
{
    if (!address)
        return no_such_variable;
    Variable& variable = *variable_at(address);
    double* doubles = doubles_of(variable);
    // An empty matrix may have a null data pointer, so 0x3 passes without doubles while 2x3 does
    // not. The type is tested as well, because a blank variable also has no rows.
    const bool empty = variable.rows == 0 || variable.cols == 0;
    if (variable.type != double_type || (!doubles && !empty))
        return wrong_content;
    *rows = variable.rows;
    *cols = variable.cols;
    *data = doubles;
    return {};
}

sciErr getListItemAddress(ApiContext* /*context*/, int* address, int item, int** item_address)
{
    auto* items = content_at<Items>(address);
    if (!items)
        return wrong_content;
    if (item < 1 || item > std::ssize(*items))
        return no_such_variable;
    *item_address = &(*items)[static_cast<std::size_t>(item - 1)].type;
    return {};
}

sciErr getMatrixOfDoubleInList(ApiContext* context, int* address, int item, int* rows, int* cols,
                               double** data)
{
    int* item_address = nullptr;
    const sciErr error = getListItemAddress(context, address, item, &item_address);
    return error.iErr ? error : getMatrixOfDouble(context, item_address, rows, cols, data);
}

sciErr getMatrixOfString(ApiContext* /*context*/, int* address, int* rows, int* cols, int* lengths,
                         char** strings)
{
    const Strings* texts = content_at<Strings>(address);
    if (!texts)
        return wrong_content;
    *rows = variable_at(address)->rows;
    *cols = variable_at(address)->cols;
    // A length leaves out the terminator but the copy includes it: "abc" reports 3 and writes 4
    // bytes. Callers can ask for the lengths first, with `strings` null, and then allocate.
    for (const std::string& text : *texts) {
        if (lengths)
            *lengths++ = static_cast<int>(text.size());
        if (strings)
            std::memcpy(*strings++, text.c_str(), text.size() + 1);
    }
    return {};
}

int GetRhsStringVar(int position, int* rows, int* cols, int length, char* buffer)
{
    int* address = nullptr;
    // The error needs no test: after a bad position `address` is still null, and `content_at` then
    // finds no strings.
    getVarAddressFromPosition(pvApiCtx, position, &address);
    const Strings* texts = content_at<Strings>(address);
    // `length` must cover the terminator too, so a one-letter string needs 2. The comparison is
    // signed, which makes a zero or negative length fail.
    if (!texts || texts->empty() || std::ssize(texts->front()) >= length)
        return 0;
    *rows = variable_at(address)->rows;
    *cols = variable_at(address)->cols;
    std::memcpy(buffer, texts->front().c_str(), texts->front().size() + 1);
    return 1;
}

} // namespace host
