/*
 * Turns one protobuf reply into a list of named, damaged byte strings, working through descriptors
 * and reflection so that it needs no knowledge of any particular message. A command number leads
 * to an empty reply by name, and a reply can be filled so that each field has a value to damage.
 * The mutations start with damage to the whole message, then a depth-first walk over its type
 * applies one edit at a time to a fresh copy and serializes that copy. The set of record types
 * already walked belongs to the caller and grows as the walk goes, so reusing it for several
 * replies covers each nested type once.
 */
#include "ReplyMutations.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "protocol/proto_cmd.pb.h"
#include "protocol/proto_cmd_2.pb.h"

namespace test {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// A number that no table or record of the sample game uses as an id.
constexpr std::int64_t kUnknownId = 987654;
// How many elements a huge repeated field gets: enough to find a list that is copied or walked per element
// without limit, few enough to keep a run short.
constexpr int kHugeMessages = 2000;
// Counting up from 0, these pack into about 43 kB as varints: 128 of one byte, 16256 of two and
// 3616 of three.
constexpr int kHugeNumbers = 20000;
// 65536 characters, one more than a 16-bit length can state.
constexpr std::size_t kHugeText = 64 * 1024;
// Nested records deeper than this are mutated as a whole only.
constexpr int kDeepest = 4;

// Looks the number up in the first command enum and then in the second, so the first wins where
// both declare it. The result is null when neither does, and callers have to check for that.
const google::protobuf::EnumValueDescriptor* commandValue(std::uint32_t command) {
    const int number = static_cast<int>(command);
    if (const auto* value = pb::msg_cmd::cmd_descriptor()->FindValueByNumber(number)) return value;
    return pb::msg_cmd2::cmd_descriptor()->FindValueByNumber(number);
}

// One step into a nested record: the field, and for a repeated one its first element.
using Path = std::vector<const FieldDescriptor*>;

// Names a field by its way from the root: through a repeated `items` and a single `owner`, the
// field `id` reads "items[0].owner.id".
std::string describe(const Path& path, const FieldDescriptor& field) {
    std::string text;
    for (const auto* step : path)
        text += std::string(step->name()) + (step->is_repeated() ? "[0]." : ".");
    return text + std::string(field.name());
}

// The record at the end of the path inside `root`, made when it is not there.
Message* walk(Message& root, const Path& path) {
    Message* at = &root;
    for (const auto* step : path) {
        const Reflection* reflection = at->GetReflection();
        if (step->is_repeated()) {
            // An element is added only to an empty list. One that is already there keeps its other
            // values, so the edit that follows changes a single field of it.
            if (reflection->FieldSize(*at, step) == 0) reflection->AddMessage(at, step);
            at = reflection->MutableRepeatedMessage(at, step, 0);
        } else {
            at = reflection->MutableMessage(at, step);
        }
    }
    return at;
}

// Sets one value of a scalar field: the field itself, or the first element of a repeated one (added when the
// list is empty).
template <class T>
void setScalar(Message& m, const FieldDescriptor& f, T value) {
    // The switch runs on the field's type, not on T, so one value type serves several field types:
    // a double reaches a float field through the cast, and the int 1 fits every case. The branches
    // that do not match T must still compile, hence a cast in each.
    const Reflection* r = m.GetReflection();
    // False for a field that is not repeated, since FieldSize may be asked of repeated fields
    // only.
    const bool add = f.is_repeated() && r->FieldSize(m, &f) == 0;
    using C = FieldDescriptor::CppType;
    switch (f.cpp_type()) {
        case C::CPPTYPE_INT32:
            if (f.is_repeated()) {
                add ? r->AddInt32(&m, &f, static_cast<std::int32_t>(value))
                    : r->SetRepeatedInt32(&m, &f, 0, static_cast<std::int32_t>(value));
            } else {
                r->SetInt32(&m, &f, static_cast<std::int32_t>(value));
            }
            break;
        case C::CPPTYPE_INT64:
            if (f.is_repeated()) {
                add ? r->AddInt64(&m, &f, static_cast<std::int64_t>(value))
                    : r->SetRepeatedInt64(&m, &f, 0, static_cast<std::int64_t>(value));
            } else {
                r->SetInt64(&m, &f, static_cast<std::int64_t>(value));
            }
            break;
        case C::CPPTYPE_UINT32:
            if (f.is_repeated()) {
                add ? r->AddUInt32(&m, &f, static_cast<std::uint32_t>(value))
                    : r->SetRepeatedUInt32(&m, &f, 0, static_cast<std::uint32_t>(value));
            } else {
                r->SetUInt32(&m, &f, static_cast<std::uint32_t>(value));
            }
            break;
        case C::CPPTYPE_UINT64:
            if (f.is_repeated()) {
                add ? r->AddUInt64(&m, &f, static_cast<std::uint64_t>(value))
                    : r->SetRepeatedUInt64(&m, &f, 0, static_cast<std::uint64_t>(value));
            } else {
                r->SetUInt64(&m, &f, static_cast<std::uint64_t>(value));
            }
            break;
        case C::CPPTYPE_DOUBLE:
            if (f.is_repeated()) {
                add ? r->AddDouble(&m, &f, static_cast<double>(value))
                    : r->SetRepeatedDouble(&m, &f, 0, static_cast<double>(value));
            } else {
                r->SetDouble(&m, &f, static_cast<double>(value));
            }
            break;
        case C::CPPTYPE_FLOAT:
            if (f.is_repeated()) {
                add ? r->AddFloat(&m, &f, static_cast<float>(value))
                    : r->SetRepeatedFloat(&m, &f, 0, static_cast<float>(value));
            } else {
                r->SetFloat(&m, &f, static_cast<float>(value));
            }
            break;
        case C::CPPTYPE_BOOL:
            if (f.is_repeated()) {
                // Compared with T's zero instead of cast, so any nonzero value becomes true.
                add ? r->AddBool(&m, &f, value != T{}) : r->SetRepeatedBool(&m, &f, 0, value != T{});
            } else {
                r->SetBool(&m, &f, value != T{});
            }
            break;
        // Strings, enums and records are left untouched here; setText, setEnum and the walk deal
        // with them.
        default:
            break;
    }
}

// Replaces the value, or the first element of a list, and adds that element when the list is
// empty. Protobuf gives `bytes` fields the same C++ type as `string`, so both come through here.
void setText(Message& m, const FieldDescriptor& f, const std::string& text) {
    const Reflection* r = m.GetReflection();
    if (!f.is_repeated()) {
        r->SetString(&m, &f, text);
    } else if (r->FieldSize(m, &f) == 0) {
        r->AddString(&m, &f, text);
    } else {
        r->SetRepeatedString(&m, &f, 0, text);
    }
}

void setEnum(Message& m, const FieldDescriptor& f, int number) {
    const Reflection* r = m.GetReflection();
    // The lookup gives null for a number that the enum does not declare, and reflection needs a
    // real value. Callers therefore pass only numbers read from this enum's own descriptor.
    const auto* value = f.enum_type()->FindValueByNumber(number);
    if (!f.is_repeated()) {
        r->SetEnum(&m, &f, value);
    } else if (r->FieldSize(m, &f) == 0) {
        r->AddEnum(&m, &f, value);
    } else {
        r->SetRepeatedEnum(&m, &f, 0, value);
    }
}

// A repeated field of many copies of its first element (a filled one when the list is empty).
void makeHuge(Message& m, const FieldDescriptor& f) {
    const Reflection* r = m.GetReflection();
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // Depth 2 fills the element and two levels of records beneath it, so the copies carry
        // content instead of being 2000 empty records.
        if (r->FieldSize(m, &f) == 0) fillEveryField(*r->AddMessage(&m, &f), 2);
        // The model is a separate message owned here, so it does not depend on the list that grows
        // in the loop below.
        const std::unique_ptr<Message> first(r->GetRepeatedMessage(m, &f, 0).New());
        first->CopyFrom(r->GetRepeatedMessage(m, &f, 0));
        // Starts at the present size, so existing elements stay and the list is only topped up: 3
        // records get 1997 copies of the first.
        for (int i = r->FieldSize(m, &f); i < kHugeMessages; ++i)
            r->AddMessage(&m, &f)->CopyFrom(*first);
        return;
    }
    // Numbers that count up, as ids would: a list of one id many times is another fault than a long list.
    using C = FieldDescriptor::CppType;
    // The index is also the value. An empty list gets 0 to 19999, while one of 3 elements keeps
    // them and goes on with 3.
    for (int i = r->FieldSize(m, &f); i < kHugeNumbers; ++i) {
        switch (f.cpp_type()) {
            case C::CPPTYPE_INT32:
                r->AddInt32(&m, &f, i);
                break;
            case C::CPPTYPE_INT64:
                r->AddInt64(&m, &f, i);
                break;
            case C::CPPTYPE_UINT32:
                r->AddUInt32(&m, &f, static_cast<std::uint32_t>(i));
                break;
            case C::CPPTYPE_UINT64:
                r->AddUInt64(&m, &f, static_cast<std::uint64_t>(i));
                break;
            case C::CPPTYPE_DOUBLE:
                r->AddDouble(&m, &f, i);
                break;
            case C::CPPTYPE_FLOAT:
                r->AddFloat(&m, &f, static_cast<float>(i));
                break;
            case C::CPPTYPE_BOOL:
                r->AddBool(&m, &f, (i & 1) != 0);
                break;
            case C::CPPTYPE_ENUM:
                // Taken by position in the declaration, wrapping round, because enum numbers may
                // have gaps that a plain count would hit.
                r->AddEnum(&m, &f, f.enum_type()->value(i % f.enum_type()->value_count()));
                break;
            case C::CPPTYPE_STRING:
                r->AddString(&m, &f, std::to_string(i));
                break;
            default:
                return;
        }
    }
}

// The values that one field takes in turn, each as an edit of the record that holds it.
std::vector<std::pair<std::string, std::function<void(Message&)>>> editsOf(const FieldDescriptor& f) {
    // The edits run after this function has returned. They hold a reference to the field's
    // descriptor, which lives as long as its pool, and copies of everything else.
    std::vector<std::pair<std::string, std::function<void(Message&)>>> edits;
    // Clears the whole list of a repeated field, whereas the value edits below touch its first
    // element only.
    edits.emplace_back("left out", [&f](Message& m) { m.GetReflection()->ClearField(&m, &f); });
    if (f.is_repeated()) edits.emplace_back("huge", [&f](Message& m) { makeHuge(m, f); });
    // Wraps a value of any type as an edit; the value's type becomes T in setScalar.
    auto number = [&](std::string name, auto value) {
        edits.emplace_back(std::move(name), [&f, value](Message& m) { setScalar(m, f, value); });
    };
    using C = FieldDescriptor::CppType;
    switch (f.cpp_type()) {
        case C::CPPTYPE_INT32:
            number("0", 0);
            number("-1", -1);
            number("an unknown id", kUnknownId);
            number("INT32_MAX", std::numeric_limits<std::int32_t>::max());
            number("INT32_MIN", std::numeric_limits<std::int32_t>::min());
            break;
        case C::CPPTYPE_INT64:
            number("0", std::int64_t{0});
            number("-1", std::int64_t{-1});
            number("an unknown id", kUnknownId);
            number("INT64_MAX", std::numeric_limits<std::int64_t>::max());
            number("INT64_MIN", std::numeric_limits<std::int64_t>::min());
            break;
        case C::CPPTYPE_UINT32:
            number("0", std::uint32_t{0});
            number("an unknown id", static_cast<std::uint32_t>(kUnknownId));
            number("UINT32_MAX", std::numeric_limits<std::uint32_t>::max());
            break;
        case C::CPPTYPE_UINT64:
            number("0", std::uint64_t{0});
            number("an unknown id", static_cast<std::uint64_t>(kUnknownId));
            number("UINT64_MAX", std::numeric_limits<std::uint64_t>::max());
            break;
        case C::CPPTYPE_DOUBLE:
        case C::CPPTYPE_FLOAT:
            number("0", 0.0);
            number("-1", -1.0);
            // The float limits serve double fields too, so that narrowing to a float field stays
            // finite.
            number("the largest", static_cast<double>(std::numeric_limits<float>::max()));
            number("the lowest", static_cast<double>(std::numeric_limits<float>::lowest()));
            number("NaN", std::nan(""));
            break;
        case C::CPPTYPE_BOOL:
            number("false", false);
            number("true", true);
            break;
        case C::CPPTYPE_ENUM: {
            const auto* type = f.enum_type();
            // The first and last values as declared, which need not be the lowest and highest
            // numbers.
            for (const int i : {0, type->value_count() - 1}) {
                const int value = type->value(i)->number();
                edits.emplace_back(std::string(type->value(i)->name()),
                                   [&f, value](Message& m) { setEnum(m, f, value); });
            }
            break;
        }
        case C::CPPTYPE_STRING:
            edits.emplace_back("empty", [&f](Message& m) { setText(m, f, ""); });
            // All digits, so code that reads the text as a number meets one far out of range.
            edits.emplace_back("huge", [&f](Message& m) { setText(m, f, std::string(kHugeText, '9')); });
            // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, and the rest looks like format
            // placeholders, for code that uses the text as a format string.
            edits.emplace_back("not UTF-8", [&f](Message& m) { setText(m, f, "\xff\xfe{%s%d"); });
            break;
        // A record has no value of its own to replace; mutateFields enters it and edits its
        // fields.
        case C::CPPTYPE_MESSAGE:
            break;
    }
    return edits;
}

// Adds the mutations of one record type, reached from the root by `path`, and then of the record
// types inside it. The path is shared by the whole recursion, so each push must be undone before
// the next field.
void mutateFields(const Message& root, const Descriptor& type, Path& path, std::set<const Descriptor*>& walked,
                  std::vector<Mutation>& out) {
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        for (auto& [name, edit] : editsOf(field)) {
            const std::unique_ptr<Message> copy(root.New());
            copy->CopyFrom(root);
            // Each edit starts from an untouched copy, so mutations never add up. The walk creates
            // missing records on the way, so a nested field can be edited even where the reply
            // left its parent out.
            edit(*walk(*copy, path));
            // The partial form is needed because an edit may have cleared a required field, which
            // the plain call would complain about.
            out.push_back({describe(path, field) + " " + name, copy->SerializePartialAsString()});
        }
        // The depth is tested before the insert, so a type met too deep is not marked and can
        // still be entered by a shorter path. With a limit of 4, the fields of a.b.c.d are edited
        // but records inside them are not entered. The set also ends the recursion for types that
        // contain themselves.
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && static_cast<int>(path.size()) < kDeepest &&
            walked.insert(field.message_type()).second) {
            path.push_back(&field);
            mutateFields(root, *field.message_type(), path, walked, out);
            path.pop_back();
        }
    }
}

}  // namespace

// Relies on a command's enum value having the same name as its message in package `pb`. Returns a
// new, empty message that the caller owns, or null when the command is unknown or no compiled-in
// message bears its name.
std::unique_ptr<Message> replyOfCommand(std::uint32_t command) {
    const auto* value = commandValue(command);
    if (value == nullptr) return nullptr;
    const auto* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("pb." + std::string(value->name()));
    if (type == nullptr) return nullptr;
    const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    return prototype == nullptr ? nullptr : std::unique_ptr<Message>(prototype->New());
}

// Falls back to the number as text, so an unknown command still has a name to print.
std::string commandName(std::uint32_t command) {
    const auto* value = commandValue(command);
    return value == nullptr ? std::to_string(command) : std::string(value->name());
}

// Sets plain fields to 1, strings to "1" and enums to their first declared value, and goes into
// records while `depth` lasts; at 0 they are skipped. Record lists gain an element on every call,
// while other lists only have their first one set. Of a oneof's members the last one set remains,
// since setting one clears the others.
void fillEveryField(Message& message, int depth) {
    const Descriptor& type = *message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& f = *type.field(i);
        using C = FieldDescriptor::CppType;
        switch (f.cpp_type()) {
            case C::CPPTYPE_MESSAGE:
                // Leaves the switch only; the loop goes on with the next field.
                if (depth <= 0) break;
                fillEveryField(f.is_repeated() ? *r->AddMessage(&message, &f) : *r->MutableMessage(&message, &f),
                               depth - 1);
                break;
            case C::CPPTYPE_STRING:
                setText(message, f, "1");
                break;
            case C::CPPTYPE_ENUM:
                setEnum(message, f, f.enum_type()->value(0)->number());
                break;
            default:
                setScalar(message, f, 1);
                break;
        }
    }
}

// Lists the whole-message mutations first and then those of the fields. `walked` is read and
// extended: nested types already in it are not entered again, though the reply's own fields are
// edited regardless.
std::vector<Mutation> mutationsOf(const Message& reply, std::set<const Descriptor*>& walked) {
    std::vector<Mutation> out;
    out.push_back({"the empty message", ""});
    const std::string whole = reply.SerializePartialAsString();
    // An empty reply has no byte to lose, and its size minus one would wrap round to a huge count.
    if (!whole.empty()) out.push_back({"cut short by a byte", whole.substr(0, whole.size() - 1)});
    out.push_back({"bytes that are no message", "\xff\xff\xff\xff\x0f"});
    Path path;
    mutateFields(reply, *reply.GetDescriptor(), path, walked, out);
    return out;
}

}  // namespace test
