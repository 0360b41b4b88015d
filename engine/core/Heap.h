#pragma once

/// Tunes the C library's allocator, where it can be tuned.
namespace Engine::Heap {

/// The software driver allocates and frees megabytes each frame. Handing them back to the system every time would
/// double the cost of a triangle.
void KeepFreedMemory();

/// Hands all free memory back, for once: loading a scene leaves much of it behind.
void Trim();

}  // namespace Engine::Heap
