/*
 * Defers calls until a named group of files has landed, using a set of awaited groups and a
 * multimap of calls keyed by group. A group never passed to expect counts as in, so expect must
 * precede whenIn for a call to wait.
 */
#include "engine/core/ShippedFiles.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::set<std::string>& onTheWay() {
    static std::set<std::string> groups;
    return groups;
}

std::multimap<std::string, std::function<void()>>& waiting() {
    static std::multimap<std::string, std::function<void()>> calls;
    return calls;
}

}  // namespace

void ShippedFiles::expect(const std::string& group) { onTheWay().insert(group); }

void ShippedFiles::arrive(const std::string& group) {
    // Erased first, so a callback that calls whenIn for this group runs at once.
    onTheWay().erase(group);
    // A call may wait for another group: take these out before running them.
    auto [first, last] = waiting().equal_range(group);
    std::vector<std::function<void()>> ready;
    // Equal keys keep insertion order, so calls run in the order they were queued.
    for (auto it = first; it != last; ++it) ready.push_back(std::move(it->second));
    waiting().erase(first, last);
    for (const auto& then : ready) then();
}

bool ShippedFiles::isIn(const std::string& group) { return !onTheWay().contains(group); }

void ShippedFiles::whenIn(const std::string& group, std::function<void()> then) {
    if (isIn(group)) {
        then();
    } else {
        waiting().emplace(group, std::move(then));
    }
}

void ShippedFiles::reset() {
    onTheWay().clear();
    // Drops the queued calls without running them.
    waiting().clear();
}

}  // namespace engine
