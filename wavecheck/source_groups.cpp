/*
 * Gathers paths into groups through a map from directory and run name to a place in the list, so
 * groups keep the order of their first files.
 */
#include "source_groups.h"

#include "source_format.h"

#include <map>
#include <string_view>

std::vector<SourceGroup> group_sources(const std::vector<std::string>& sources)
{
    std::vector<SourceGroup> groups;
    std::map<std::string, std::size_t> by_key;
    for (const std::string& path : sources) {
        std::size_t slash = path.rfind('/');
        std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
        bool vtp = named_kind(name) == SourceKind::Vtp;
        std::string key = path.substr(0, path.size() - name.size()) + std::string(run_name(name));
        // An index, not a pointer, because the list may move as it grows.
        auto [found, inserted] = by_key.emplace(key, groups.size());
        if (inserted)
            groups.emplace_back();
        SourceGroup& group = groups[found->second];
        std::string& slot = vtp ? group.vtp : group.lwm;
        if (!slot.empty()) {
            // The map still names the first group, so a partner given later joins that one.
            groups.emplace_back();
            (vtp ? groups.back().vtp : groups.back().lwm) = path;
        } else {
            slot = path;
        }
    }
    return groups;
}
