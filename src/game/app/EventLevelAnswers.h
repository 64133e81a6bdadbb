#pragma once

// Gives the world what the league's event level, the wonder event, the tower and the live event change in its objects.
namespace EventLevelAnswers {
void Install();
} // namespace EventLevelAnswers
