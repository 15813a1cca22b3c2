#pragma once
// A path that ctest hands a test through its environment (talsun_test's ENVIRONMENT in cmake/Layers.cmake) rather
// than one compiled in, so that a clone of the repository in another folder reuses the compiler cache.
//
//   const auto schemas = test::pathFromEnvironment("TALSUN_PROTO_DIR") / "protocol";

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

// Throws, failing the test that asked, when the variable is not set: the test was run without ctest.
inline std::filesystem::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) + " is not set: run the test through ctest (./check)");
    return value;
}

}  // namespace test
