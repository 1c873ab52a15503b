#pragma once

namespace vavar {

/// Gives the system back the pages of the heap that hold nothing, after a great many small blocks have
/// been freed at once, so that what is allocated next does not come on top of them.
void returnFreedMemory();

} // namespace vavar
