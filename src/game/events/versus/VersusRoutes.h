#pragma once

// Hands the versus and score events' server replies and pushed messages to them.
namespace VersusRoutes {
void Register();
}
