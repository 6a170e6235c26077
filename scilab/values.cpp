/*
 * Converts arguments to host variables, results back to Scilab values, and changed headers into
 * new mlists. A matrix is an mlist whose item 2 holds the bytes of a vek_t inside a real double
 * column. Each header made here is registered with track_header, and only registered ones are
 * believed when they come back. For a changed argument, with_changed_header compares the copy that
 * to_host made with the original, so it must run after the command and before the original is
 * altered.
 */
#include "values.hpp"

#include "gateway/bridge.hpp"
#include "held_headers.hpp"

#include <bool.hxx>
#include <double.hxx>
#include <int.hxx>
#include <mlist.hxx>
#include <string.hxx>

#include <cstdlib>
#include <cstring>
#include <new>

namespace binding {

namespace {

// Scilab numbers list items from 1, but get() and set() count from 0, so item 2 is index 1.
constexpr int header_index = quorin::header_item - 1;

// eye() and : report -1 rows.
bool is_plain_matrix(types::GenericType& value)
{
    return value.getDims() == 2 && value.getRows() >= 0 && !value.isComplex();
}

types::Double* as_real_matrix(types::InternalType* value)
{
    auto* matrix = value->isDouble() ? value->getAs<types::Double>() : nullptr;
    return matrix && is_plain_matrix(*matrix) ? matrix : nullptr;
}

// Item 2 of an mlist, if it has the shape of a header.
types::Double* header_of(types::InternalType& value)
{
    auto* list = value.isMList() ? value.getAs<types::MList>() : nullptr;
    if (!list || list->getSize() <= header_index)
        return nullptr;
    types::Double* item = as_real_matrix(list->get(header_index));
    const bool fits = item && item->getRows() == quorin::header_doubles && item->getCols() == 1;
    return fits ? item : nullptr;
}

// The sweep cannot see a copy of a header's bytes, so its addresses may by now be another matrix's.
// The gateway gets it blank, and refuses it as unallocated.
host::Variable header_to_host(const types::Double* header)
{
    if (!header)
        return {};
    host::Doubles bytes(quorin::header_doubles);
    if (is_tracked(header))
        std::memcpy(bytes.data(), header->get(), sizeof(vek_t));
    return {{host::double_type}, quorin::header_doubles, 1, std::move(bytes)};
}

host::Variable strings_to_host(types::String& strings)
{
    host::Strings texts;
    for (int k = 0; k < strings.getSize(); ++k) {
        // The converted text is malloc memory, so it is released with free, also when emplace_back
        // throws.
        const std::unique_ptr<char, decltype(&std::free)> text(wide_string_to_UTF8(strings.get(k)),
                                                               std::free);
        // One string that fails to convert makes the whole argument an empty variable, not a
        // shorter matrix.
        if (!text)
            return {};
        texts.emplace_back(text.get());
    }
    return {{host::string_type}, strings.getRows(), strings.getCols(), std::move(texts)};
}

template <typename Matrix, typename Entries>
NewValue<Matrix> matrix_to_scilab(const host::Variable& variable)
{
    const auto& entries = std::get<Entries>(variable.content);
    NewValue<Matrix> matrix;
    try {
        matrix.reset(new Matrix(variable.rows, variable.cols));
    } catch (const ast::InternalError&) { // how Scilab says that it is out of memory
        // Command::call turns bad_alloc into the out-of-memory message, while an InternalError
        // would pass through it as a script error.
        throw std::bad_alloc();
    }
    // The length comes from the host's entries, so they must number rows times columns and be as
    // wide as Scilab's.
    std::memcpy(matrix->get(), entries.data(), entries.size() * sizeof(entries.front()));
    return matrix;
}

host::Variable& header_item_of(host::Variable& list)
{
    return std::get<host::Items>(list.content)[header_index];
}

// The list must be unshared, or set() would work on a copy. Its reference and the one from
// track_header make two, which is what keeps release_unheld from dropping the header.
NewValue<> with_header(NewValue<types::MList> list, const host::Variable& header_item)
{
    const auto header = matrix_to_scilab<types::Double, host::Doubles>(header_item);
    list->set(header_index, header.get());
    track_header(header.get());
    return list;
}

NewValue<> hostvar_to_scilab(host::Variable& hostvar)
{
    const host::Variable& tag = std::get<host::Items>(hostvar.content).front();
    NewValue<types::MList> list(new types::MList);
    // The tag takes index 0 first, so that with_header puts the header behind it at index 1.
    list->append(new types::String(std::get<host::Strings>(tag.content).front().c_str()));
    return with_header(std::move(list), header_item_of(hostvar));
}

} // namespace

host::Variable to_host(types::InternalType& value)
{
    // An mlist without a fitting header still goes out as a typed list, with an empty variable as
    // its item 2.
    if (value.isMList())
        return typed_list_around(header_to_host(header_of(value)));
    if (types::Double* matrix = as_real_matrix(&value))
        return {{host::double_type}, matrix->getRows(), matrix->getCols(), matrix->get()};
    if (value.isString() && is_plain_matrix(*value.getAs<types::String>()))
        return strings_to_host(*value.getAs<types::String>());
    return {};
}

NewValue<> to_scilab(host::Variable& result)
{
    // Scilab's one empty matrix is a double.
    if (result.rows == 0 || result.cols == 0)
        return NewValue<>(types::Double::Empty());
    switch (result.type) {
    case host::boolean_type:
        return matrix_to_scilab<types::Bool, host::Ints>(result);
    case host::uint32_type:
        return matrix_to_scilab<types::UInt32, host::Ints>(result);
    case host::typed_list_type:
        return hostvar_to_scilab(result);
    // Any type without a case of its own must carry Doubles, or std::get throws.
    default:
        return matrix_to_scilab<types::Double, host::Doubles>(result);
    }
}

NewValue<> with_changed_header(types::InternalType& value, host::Variable& argument)
{
    const types::Double* before = header_of(value);
    // This test comes before header_item_of, which would throw for an argument that is not a typed
    // list.
    if (!before)
        return nullptr;
    host::Variable& after = header_item_of(argument);
    const void* old_bytes = before->get();
    const void* new_bytes = host::doubles_of(after);
    // An untracked header went out blank, so its bytes can differ although the command changed
    // nothing.
    if (std::memcmp(old_bytes, new_bytes, sizeof(vek_t)) == 0 || !is_tracked(before))
        return nullptr;
    // Other variables may share the mlist, so the change goes into a clone.
    return with_header(NewValue<types::MList>(value.getAs<types::MList>()->clone()), after);
}

void overwrite_header(types::InternalType& value, types::InternalType& source)
{
    // set() would change a copy of a list that has several references.
    int references = 0;
    // With three references the count drops to 0, set() works in place, and the last loop brings
    // it back to 3. DecreaseRef alone destroys nothing.
    for (; value.isRef(); ++references)
        value.DecreaseRef();
    value.getAs<types::MList>()->set(header_index, header_of(source));
    for (; references > 0; --references)
        value.IncreaseRef();
}

} // namespace binding
