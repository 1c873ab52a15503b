#pragma once

namespace vavar {

/// For a thread that works in the background, such as one that decodes pictures: the threads that
/// draw the frames then go first when all the cores are busy.
void yieldToFrames();

} // namespace vavar
