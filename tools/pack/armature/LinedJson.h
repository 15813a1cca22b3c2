#pragma once
// JSON sources that remember where they were written: every object read gets a "__line" member with the line
// of its opening brace, so that a stage can name the line of a bad value long after parsing.

#include <nlohmann/json.hpp>

#include <string>

#include "pack/Stage.h"

namespace pack::armature {

using nlohmann::json;

// Reads file; a syntax error throws PackError with its line.
json readLinedJson(const fs::path& file);

// The line recorded on object, or 0.
int lineOf(const json& object);

// Throws PackError at object's line.
[[noreturn]] void failAt(const fs::path& file, const json& object, const std::string& reason);

}  // namespace pack::armature
