/*
 * Keeps one resolver for the whole program and a revision number that rises with each SetResolver
 * or Invalidate, so that a caller that remembers the number can tell when its text is out of date.
 */
#include "engine/assets/Terms.h"

namespace Terms {

static std::function<std::string(const std::string&)> g_resolver;
static constinit int g_revision = 0;

void SetResolver(std::function<std::string(const std::string& key)> resolver) {
    g_resolver = std::move(resolver);
    Invalidate();
}

const std::function<std::string(const std::string& key)>& Resolver() {
    return g_resolver;
}

std::string Resolve(const std::string& key) {
    return g_resolver ? g_resolver(key) : key;
}
void Invalidate() {
    ++g_revision;
}
int Revision() {
    return g_revision;
}

} // namespace Terms
