#pragma once
/// Puts every class-wide state of the UI back to its start values: the canvas
/// list, the pointer's gesture, the overlay labels, the log of unknown
/// sprites. For tests and tools that start the engine over in one process;
/// reset the render system first, then this.

namespace ui {

void ResetClassState();

}  // namespace ui
