#pragma once

namespace tg {

/// Hands back to the system the memory that has been freed. The allocator keeps what it is given
/// back: a scene that goes leaves it megabytes, and decoding a large picture tens of them.
void ReturnFreedMemory();

}  // namespace tg
