#pragma once

// The templates that the program registered as it started, kept aside so that what a test registers of its own, or
// registers over one of the program's, is undone before the next test.
namespace Templates::Internal {

// Keeps the templates, sources and component classes registered so far as the program's own.
void KeepRegistered();
// Back to what was kept: what was registered since is gone, and a template registered over stands as it was.
void RestoreRegistered();

} // namespace Templates::Internal
