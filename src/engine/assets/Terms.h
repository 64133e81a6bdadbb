#pragma once

#include <functional>
#include <string>

// Lets labels show localised terms without knowing where they come from.
namespace Terms {

void SetResolver(std::function<std::string(const std::string& key)> resolver);
// The resolver in use, empty while there is none.
const std::function<std::string(const std::string& key)>& Resolver();
// The key itself while there is no resolver.
std::string Resolve(const std::string& key);

// Call when the language has changed: every label that shows a term looks it up again.
void Invalidate();
int Revision();

} // namespace Terms
