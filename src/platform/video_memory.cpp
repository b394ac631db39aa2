/*
 * Switches the mode without clearing memory; even an unchanged mode advances the generation.
 */
#include "platform/video_memory.h"

namespace platform {

void VideoMemory::setMode(uint8_t mode) {
  mode_ = mode;
  ++generation_;
}

}  // namespace platform
