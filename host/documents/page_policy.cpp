/*
 * Copies a policy directive by directive and adds the hash sources to script-src on the way.
 */
#include "documents/page_policy.h"

#include <algorithm>

namespace zv {

namespace {

constexpr std::string_view separator = "; ";
constexpr std::string_view script_src = "script-src";

// The name must be followed by a space or the end, so "script-src-elem" does not count.
bool is_script_src(std::string_view directive) {
    return directive.starts_with(script_src) &&
           (directive.size() == script_src.size() || directive[script_src.size()] == ' ');
}

}  // namespace

std::string page_policy(std::string_view policy, std::span<const std::string_view> script_hashes) {
    std::string out;
    out.reserve(policy.size() + 64 * script_hashes.size());
    std::size_t start = 0;
    while (start <= policy.size()) {
        // find gives npos for the last directive; min clamps it to the end, and the next start
        // then lies past the end and stops the loop.
        const std::size_t end = std::min(policy.find(separator, start), policy.size());
        const std::string_view directive = policy.substr(start, end - start);
        if (start != 0) out.append(separator);
        out.append(directive);
        if (is_script_src(directive)) {
            for (std::string_view hash : script_hashes) {
                out.push_back(' ');
                out.append(hash);
            }
        }
        start = end + separator.size();
    }
    return out;
}

}  // namespace zv
