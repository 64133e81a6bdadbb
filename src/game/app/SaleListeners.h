#pragma once

// Lets the balance and the tasks that count sales hear an object sold: the day's tasks, the holiday party, the first
// week's tasks and the treasure hunt.
namespace SaleListeners {
void Install();
} // namespace SaleListeners
