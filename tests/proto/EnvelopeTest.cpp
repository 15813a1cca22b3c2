// Every response and push of every schema starts with the envelope: ret (field 1, required int32)
// and ext (field 2, an optional ext_info). Requests carry no envelope.

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Environment.h"

namespace {

namespace gp = google::protobuf;

// Lists the schema directory but takes the descriptors from the code linked into the test, so a
// schema added to the directory and not to the build is reported, then left out of the list.
std::vector<const gp::FileDescriptor*> protocolFiles() {
    std::vector<const gp::FileDescriptor*> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(test::pathFromEnvironment("TALSUN_PROTO_DIR") / "protocol")) {
        if (entry.path().extension() != ".proto") continue;
        // The pool knows a file by its path as given to protoc, so bag.proto is looked up as
        // protocol/bag.proto.
        const auto* file =
            gp::DescriptorPool::generated_pool()->FindFileByName("protocol/" + entry.path().filename().string());
        EXPECT_NE(file, nullptr) << entry.path().filename() << " is not linked into the client";
        if (file) files.push_back(file);
    }
    return files;
}

// The length is checked first, as the unsigned subtraction would wrap round for a short name.
bool envelopeTestEndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Envelope, EveryResponseStartsWithRetAndExt) {
    int responses = 0;
    for (const auto* file : protocolFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* message = file->message_type(i);
            const std::string& name = message->name();
            const auto* ret = message->FindFieldByNumber(1);
            const auto* ext = message->FindFieldByNumber(2);
            if (envelopeTestEndsWith(name, "_rsp")) {
                ++responses;
                // Fatal because the pointer is used next. The same holds for ext and for its
                // message_type(), which is null for a field that is not a message.
                ASSERT_NE(ret, nullptr) << name;
                EXPECT_EQ(ret->name(), "ret") << name;
                EXPECT_TRUE(ret->is_required()) << name;
                EXPECT_EQ(ret->type(), gp::FieldDescriptor::TYPE_INT32) << name;
                ASSERT_NE(ext, nullptr) << name;
                EXPECT_EQ(ext->name(), "ext") << name;
                EXPECT_FALSE(ext->is_required() || ext->is_repeated()) << name;
                ASSERT_NE(ext->message_type(), nullptr) << name;
                EXPECT_EQ(ext->message_type()->full_name(), "pb.ext_info") << name;
            } else if (envelopeTestEndsWith(name, "_req") || envelopeTestEndsWith(name, "_rep")) {
                // Searched by name, since a request may use the numbers 1 and 2 for fields of its
                // own.
                EXPECT_EQ(message->FindFieldByName("ret"), nullptr) << name;
                EXPECT_EQ(message->FindFieldByName("ext"), nullptr) << name;
            }
        }
    }
    // Without this, a directory with no schemas would pass with nothing checked.
    EXPECT_GT(responses, 0);
}

}  // namespace
