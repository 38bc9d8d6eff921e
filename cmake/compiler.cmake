set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Rules compute in float, in the written order, so that every machine plays the same game.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wdouble-promotion -Werror
                    -Wno-missing-field-initializers -ffunction-sections -fdata-sections)
add_link_options(-fuse-ld=mold -Wl,--gc-sections -Wl,--as-needed)

# Without these two, ccache could not reuse anything built with a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros ccache)

set(COMMON_HEADERS
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional>
    <map> <memory> <numeric> <optional> <set> <span> <string> <string_view> <tuple>
    <unordered_map> <unordered_set> <variant> <vector> <boost/describe/class.hpp> <fmt/format.h>)
