#pragma once

#include <cstddef>
#include <vector>

// What the flat renderer and the world renderer have in common.
namespace platform {

/// Compiles and links two shaders. Throws std::runtime_error when the driver refuses them.
unsigned BuildProgram(const char* vertexShader, const char* fragmentShader);

/// A place in the bound buffer, in the form that OpenGL asks for.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Binds the buffer and fills it with data for one frame.
void Stream(unsigned target, unsigned buffer, const void* data, std::size_t bytes);

template <class T>
void Stream(unsigned target, unsigned buffer, const std::vector<T>& items) {
    Stream(target, buffer, items.data(), items.size() * sizeof(T));
}

}  // namespace platform
