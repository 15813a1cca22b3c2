#pragma once

// Runs the protoc command line on the schemas of proto/protocol: its text encoder and decoder are
// an outside view of the wire format, against which the generated code is tested.

#include <string>
#include <string_view>

namespace protoc {

// The wire bytes of `text` (text format) as a message of `type` ("pb.bag_info_rsp").
// Throws std::runtime_error with protoc's complaint when it refuses the text.
std::string encode(std::string_view type, std::string_view text);

// The text format of `bytes` read as a message of `type`.
std::string decode(std::string_view type, std::string_view bytes);

// Bytes as lower-case hexadecimal pairs separated by spaces, for readable comparisons.
std::string hex(std::string_view bytes);

}  // namespace protoc
