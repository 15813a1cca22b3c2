#pragma once
// The frame that carries one packet between the client and the game server, each way.
//
// A frame is a fixed 36-byte header followed by the message bytes. All numbers are big-endian:
//
//   offset size  field
//   0      2     magic "TS" (0x54 0x53)
//   2      1     version (1)
//   3      1     flags (bit 0: resend of a request already sent; other bits are 0)
//   4      4     body length in bytes, at most the decoder's bound
//   8      4     command number
//   12     4     request number: chosen by the client, echoed by the server on its reply, 0 on a push
//   16     8     account number: the server's is the account of the session; the client repeats the last one it
//                 was given, which the server never trusts
//   24     8     session number: the conversation that the request belongs to (see below)
//   32     4     CRC-32 of bytes 0 to 31 followed by the body
//
// The session number starts as a random number that the client makes; the server offers a number of its own
// on the reply to a successful zone login, which the client takes from then on. The server carries out a
// request once for each (session, request number) and answers a resend with its first answer.
//
// A frame from the client with command 0 and request number 0 is a greeting: the client sends it first on a
// connection to its zone that it opened again by itself, after the old one broke, so that the server knows which
// session the connection speaks for and its pushes reach it before the client's next request. It has no body.
// The server answers it with a greeting of its own under that session, by which the client knows that its zone
// is there again (and not some other program on its port); a greeting that names a session which the server
// did not issue for that zone is ignored and not answered.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common::net {

inline constexpr std::size_t kFrameHeaderSize = 36;
inline constexpr std::uint8_t kFrameVersion = 1;
// Frames whose body is larger are refused by both sides; the largest message (a battle record) is far smaller.
inline constexpr std::uint32_t kDefaultMaxFrameBody = 4u * 1024u * 1024u;
// The command of a greeting (see above); no message has it.
inline constexpr std::uint32_t kGreetingCommand = 0;

struct Frame {
    std::uint32_t command = 0;
    std::uint32_t request = 0;
    std::uint64_t account = 0;
    std::uint64_t session = 0;
    bool resend = false;
    std::string body;

    friend bool operator==(const Frame&, const Frame&) = default;
};

// The header and body of a frame, ready to write. The caller keeps the body within the bound.
std::string encodeFrame(const Frame& frame);

enum class FrameError {
    None,
    BadMagic,     // not a frame of ours
    BadVersion,   // a version that this side does not speak
    BadFlags,     // flag bits that no version defines
    TooLarge,     // the stated body length exceeds the bound
    BadChecksum,  // the bytes were damaged on the way
};

// A short English description for logs and for the player's error text.
std::string_view describe(FrameError error);

// Cuts a byte stream into frames. Bytes may arrive in any pieces; a broken stream stops the decoder for good,
// since nothing after a damaged frame can be trusted. The decoder never holds more than one header and one
// bounded body.
class FrameDecoder {
public:
    explicit FrameDecoder(std::uint32_t maxBody = kDefaultMaxFrameBody) : _maxBody(maxBody) {}

    // Takes the bytes that arrived. Returns false once the stream is broken (error() tells why).
    bool feed(std::string_view bytes);

    // The next whole frame, if one is buffered.
    std::optional<Frame> next();

    [[nodiscard]] FrameError error() const { return _error; }
    [[nodiscard]] bool broken() const { return _error != FrameError::None; }
    // Bytes buffered that do not yet make a whole frame.
    [[nodiscard]] std::size_t buffered() const { return _buffer.size() - _start; }

private:
    bool checkHeader();

    std::uint32_t _maxBody;
    std::string _buffer;
    std::size_t _start = 0;  // where the first unread frame begins in _buffer
    FrameError _error = FrameError::None;
};

}  // namespace common::net
