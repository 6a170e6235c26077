#include "held_headers.hpp"

#include "gateway/bridge.hpp"

#include <unordered_set>
#include <utility>

namespace binding {

namespace {

struct Tracked {
    types::Double* header;
    host::Variable view;
};

// The references are not given back at exit, when Scilab may already have shut down.
std::vector<Tracked> tracked;
std::unordered_set<const types::Double*> tracked_addresses;
std::size_t held_at_last_look = 0;

void release_unheld()
{
    std::erase_if(tracked, [](const Tracked& entry) {
        if (entry.header->getRef() > 1)
            return false;
        tracked_addresses.erase(entry.header);
        entry.header->DecreaseRef();
        entry.header->killMe();
        return true;
    });
    held_at_last_look = tracked.size();
}

} // namespace

void track_header(types::Double* header)
{
    // A loop of in-place transpositions makes headers without ever asking for the list of them.
    if (tracked.size() > 2 * held_at_last_look)
        release_unheld();

    tracked.push_back(
        {header,
         typed_list_around({{host::double_type}, quorin::header_doubles, 1, header->get()})});
    header->IncreaseRef();
    tracked_addresses.insert(header);
}

bool is_tracked(const types::Double* header)
{
    return tracked_addresses.contains(header);
}

void list_held_headers(std::vector<host::Variable*>& variables)
{
    release_unheld();
    for (Tracked& entry : tracked)
        variables.push_back(&entry.view);
}

host::Variable typed_list_around(host::Variable item)
{
    host::Items items(quorin::header_item);
    items.back() = std::move(item);
    return {{host::typed_list_type}, quorin::header_item, 1, std::move(items)};
}

} // namespace binding
