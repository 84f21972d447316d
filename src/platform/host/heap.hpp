// How the process takes memory from the system.
#pragma once

namespace quendral {

/// Asks for the heap in large pages, and keeps what is freed. Most of a first load otherwise goes on page faults.
void prepareHeap();

}  // namespace quendral
