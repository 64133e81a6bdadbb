#pragma once

// Gives the reminders the time until the energy is full and the longest sleep in the camp's homes.
namespace NotificationHooks {
void Install();
} // namespace NotificationHooks
