#pragma once

// Gives the mover and the exchange of held objects what the camp's tree, the tips and the gifts answer and hear.
namespace MoverListeners {
void Install();
} // namespace MoverListeners
