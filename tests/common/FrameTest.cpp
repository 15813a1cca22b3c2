/*
 * Runs encoded frames through the decoder, whole, cut up and damaged. feed() takes bytes in pieces
 * of any size and next() hands out finished frames until it has none. An empty result means either
 * that more bytes are needed or that the stream is broken, and error() tells which. After an error
 * the decoder accepts nothing more.
 */
#include "common/net/Frame.h"

#include <gtest/gtest.h>

#include <vector>

using common::net::encodeFrame;
using common::net::Frame;
using common::net::FrameDecoder;
using common::net::FrameError;

namespace {

// Derives the request and the resend flag from the command, so that frames with different commands
// differ in several fields. The bytes within account and within session are all different, which
// exposes a wrong byte order.
Frame sample(std::uint32_t command, std::string body) {
    Frame f;
    f.command = command;
    f.request = command * 7;
    f.account = 0x0102030405060708ULL;
    f.session = 0xfedcba9876543210ULL;
    f.resend = command % 2 == 0;
    f.body = std::move(body);
    return f;
}

std::vector<Frame> drain(FrameDecoder& decoder) {
    std::vector<Frame> out;
    while (auto f = decoder.next())
        out.push_back(*f);
    return out;
}

}  // namespace

TEST(Frame, SplitAtEveryByteArrivesWhole) {
    // The length is passed because the body ends in a zero byte, which a plain C string would
    // drop.
    const std::vector<Frame> sent = {sample(1025, std::string("\x08\x01\x12\x00", 4)), sample(1029, ""),
                                     sample(3074, std::string(300, 'x'))};
    std::string stream;
    for (const auto& f : sent)
        stream += encodeFrame(f);

    // Both ends are included: at cut 0 and at the full size one of the two feeds is empty and must
    // still succeed.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameDecoder decoder;
        ASSERT_TRUE(decoder.feed(std::string_view(stream).substr(0, cut)));
        std::vector<Frame> got = drain(decoder);
        ASSERT_TRUE(decoder.feed(std::string_view(stream).substr(cut)));
        for (auto& f : drain(decoder))
            got.push_back(std::move(f));
        ASSERT_EQ(got, sent) << "cut at byte " << cut;
    }

    FrameDecoder byByte;
    std::vector<Frame> got;
    for (char c : stream) {
        ASSERT_TRUE(byByte.feed(std::string_view(&c, 1)));
        for (auto& f : drain(byByte))
            got.push_back(std::move(f));
    }
    EXPECT_EQ(got, sent);
    EXPECT_EQ(byByte.buffered(), 0u);
}

TEST(Frame, BrokenStreamsStopTheDecoder) {
    const std::string good = encodeFrame(sample(769, "login"));
    struct Case {
        const char* name;
        std::string bytes;
        FrameError error;
    };
    std::string badMagic = good;
    badMagic[0] = 'H';  // an HTTP answer, say
    std::string badVersion = good;
    badVersion[2] = 9;
    std::string badFlags = good;
    badFlags[3] = 0x40;
    std::string tooLarge = good;
    tooLarge[4] = 0x7f;  // a stated length of about 2 GiB
    std::string damaged = good;
    damaged.back() ^= 0x20;
    // Byte 9 lies behind the magic, version, flags and length, so those checks pass and only the
    // checksum can notice the change: it covers the header as well as the body.
    std::string damagedHeader = good;
    damagedHeader[9] ^= 0x01;
    const Case cases[] = {
        {"magic", badMagic, FrameError::BadMagic},  {"version", badVersion, FrameError::BadVersion},
        {"flags", badFlags, FrameError::BadFlags},  {"length", tooLarge, FrameError::TooLarge},
        {"body", damaged, FrameError::BadChecksum}, {"header", damagedHeader, FrameError::BadChecksum},
    };
    for (const auto& c : cases) {
        FrameDecoder decoder;
        decoder.feed(c.bytes);
        EXPECT_FALSE(decoder.next()) << c.name;
        EXPECT_EQ(decoder.error(), c.error) << c.name;
        EXPECT_FALSE(decoder.feed(good)) << c.name << ": a broken stream stays broken";
        EXPECT_FALSE(decoder.next()) << c.name;
    }
}

TEST(Frame, OversizedLengthIsRefusedBeforeTheBodyArrives) {
    FrameDecoder decoder(1024);
    const std::string big = encodeFrame(sample(1, std::string(1025, 'a')));
    // Eight bytes are enough to hold the stated length, so the refusal needs no byte of the body.
    EXPECT_FALSE(decoder.feed(big.substr(0, 8)));
    EXPECT_EQ(decoder.error(), FrameError::TooLarge);
    EXPECT_EQ(decoder.buffered(), 0u);

    // A body of exactly 1024 bytes passes, so the bound includes its own value and does not count
    // the header.
    FrameDecoder atBound(1024);
    atBound.feed(encodeFrame(sample(1, std::string(1024, 'a'))));
    EXPECT_TRUE(atBound.next());
}

TEST(Frame, GoodFrameBeforeGarbageIsStillDelivered) {
    FrameDecoder decoder;
    decoder.feed(encodeFrame(sample(257, "zones")) + "GET / HTTP/1.1\r\n");
    const auto first = decoder.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body, "zones");
    // The error comes up only when the decoder reaches the garbage, after the good frame has been
    // taken.
    EXPECT_FALSE(decoder.next());
    EXPECT_EQ(decoder.error(), FrameError::BadMagic);
}
