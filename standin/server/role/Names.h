#pragma once
// The checks that the server makes of a name that a player typed (the role's, the sprite's): its measure, in
// which a wide (multi-byte) character counts two as the naming windows count it, and the sensitive words of the
// keyword table.

#include <string>

namespace standin {

class Request;

int nameMeasure(const std::string& name);
// True when the name holds a word of the keyword table.
bool holdsSensitiveWord(Request& request, const std::string& name);

}  // namespace standin
