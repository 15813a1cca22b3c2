/*
 * Carries out client frames one at a time and turns each into an Outcome for the caller to send.
 * Core::handle first looks for an answer already kept for the same session and request number;
 * failing that, it takes a fault from the controls and works inside one database transaction.
 * Core::run calls the registered handler within a savepoint, so a refusal undoes the handler's
 * writes while the answer can still be kept. Only after the commit are the reply, pushes and holds
 * put into the Outcome. The constructor makes the shared states of the features and restores the
 * saved clock offset and opening time.
 */
#include "standin/server/Core.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include <SQLiteCpp/Transaction.h>

#include "base/Log.h"
#include "protocol/error_code.pb.h"
#include "protocol/proto_cmd.pb.h"
#include "protocol/proto_cmd_2.pb.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"

namespace standin {

namespace {

constexpr const char* kClockOffsetKey = "clock_offset_ms";
constexpr const char* kOpenedAtKey = "opened_at";
// Far more than the logins that can be in flight at once.
constexpr std::size_t kKeptSecretReplies = 256;

// A configured seed makes the draws of a run repeatable; otherwise libsodium supplies a random
// one.
std::uint64_t seedOf(const ServerSettings& settings) {
    if (settings.seed) return *settings.seed;
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

// The ret field (1) of a response, which every response has.
int retOf(google::protobuf::Message& response) {
    const auto* field = response.GetDescriptor()->FindFieldByNumber(1);
    const auto* reflection = response.GetReflection();
    // Success is written into the message, not just returned, so that the field is present when
    // the response is serialized.
    if (!reflection->HasField(response, field)) reflection->SetInt32(&response, field, pb::msg_ret::success);
    return reflection->GetInt32(response, field);
}

pb::ext_info* extOf(google::protobuf::Message& response) {
    const auto* field = response.GetDescriptor()->FindFieldByNumber(2);
    if (!field || field->message_type() != pb::ext_info::descriptor()) return nullptr;
    // MutableMessage marks the field as present even when it stays empty, so a caller that wants
    // no ext on the reply has to clear the field again.
    return static_cast<pb::ext_info*>(response.GetReflection()->MutableMessage(&response, field));
}

// The message that carries a command number, by its name in the command enums; none for a number they lack.
const google::protobuf::Descriptor* messageOf(std::uint32_t command) {
    const int number = static_cast<int>(command);
    const auto* value = pb::msg_cmd::cmd_descriptor()->FindValueByNumber(number);
    if (!value) value = pb::msg_cmd2::cmd_descriptor()->FindValueByNumber(number);
    if (!value) return nullptr;
    // The lookup relies on the enum value and the message sharing a name: a value called
    // role_notify_rsp leads to pb.role_notify_rsp. The result is null when no linked message has
    // that name.
    return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("pb." +
                                                                                     std::string(value->name()));
}

// Gives every required field that a message lacks its default value, in its records too, so that a reply that
// carries little else still parses on the client as the message it is.
void fillRequired(google::protobuf::Message& message) {
    using google::protobuf::FieldDescriptor;
    const auto* descriptor = message.GetDescriptor();
    const auto* r = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* f = descriptor->field(i);
        // An optional record that is absent stays absent. A required one is created by
        // MutableMessage and then filled in turn, since its own required fields would otherwise
        // still be missing.
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(message, f); ++k)
                    fillRequired(*r->MutableRepeatedMessage(&message, f, k));
            } else if (f->is_required() || r->HasField(message, f)) {
                fillRequired(*r->MutableMessage(&message, f));
            }
            continue;
        }
        if (!f->is_required() || r->HasField(message, f)) continue;
        // Reading an unset field gives its default; writing that back marks it present.
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                r->SetInt32(&message, f, r->GetInt32(message, f));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                r->SetInt64(&message, f, r->GetInt64(message, f));
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                r->SetUInt32(&message, f, r->GetUInt32(message, f));
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                r->SetUInt64(&message, f, r->GetUInt64(message, f));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                r->SetDouble(&message, f, r->GetDouble(message, f));
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                r->SetFloat(&message, f, r->GetFloat(message, f));
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                r->SetBool(&message, f, r->GetBool(message, f));
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                r->SetEnum(&message, f, r->GetEnum(message, f));
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                r->SetString(&message, f, r->GetString(message, f));
                break;
            // Records were dealt with before the switch; this case only completes it.
            case FieldDescriptor::CPPTYPE_MESSAGE:
                break;
        }
    }
}

}  // namespace

std::string refusalBody(std::uint32_t responseCommand, int code) {
    std::string body;
    const auto* type = messageOf(responseCommand);
    const auto* ret = type ? type->FindFieldByNumber(1) : nullptr;
    // The reflection call below needs a single int32 in field 1; any other shape, or an unknown
    // command, falls through to the hand-written encoding.
    if (ret && ret->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !ret->is_repeated()) {
        const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
        std::unique_ptr<google::protobuf::Message> reply(prototype->New());
        reply->GetReflection()->SetInt32(reply.get(), ret, code);
        fillRequired(*reply);
        reply->SerializeToString(&body);
        return body;
    }
    {
        // The inner block matters: the coded stream hands back its unused buffer when it is
        // destroyed, so body has its right length only after the closing brace.
        google::protobuf::io::StringOutputStream stream(&body);
        google::protobuf::io::CodedOutputStream out(&stream);
        out.WriteTag(google::protobuf::internal::WireFormatLite::MakeTag(
            1, google::protobuf::internal::WireFormatLite::WIRETYPE_VARINT));
        // Negative int32 values are sign-extended to 64 bits on the wire. Code -1 thus takes ten
        // bytes after the one-byte tag, 11 in all.
        out.WriteVarint32SignExtended(code);
    }
    return body;
}

// The later initializers read the member settings, which is declared first, because settingsIn has
// already been moved from.
Core::Core(ServerSettings settingsIn)
    : settings(std::move(settingsIn)),
      clock(settings.clock),
      store(settings.stateDir),
      accounts(store),
      roles(store),
      random(seedOf(settings)),
      tables(settings.assetDir) {
    // An entry may be there already because an earlier maker asked for it. Makers run before the
    // membership, the saved clock offset and the opening time below are in place.
    for (const SharedEntry& entry : Registry::instance().sharedStates())
        if (!_shared.contains(entry.type)) makeShared(entry);
    _sharedAllMade = true;
    _membership = std::make_unique<TableMembership>(*this);
    // The offset is restored before the opening time is settled, so that a first start records its
    // opening by the moved clock. Later starts read the stored value, which keeps openDay counting
    // from the first one.
    if (const auto offset = store.meta(kClockOffsetKey)) clock.setOffsetMs(std::stoll(*offset));
    if (const auto opened = store.meta(kOpenedAtKey)) {
        _openedAt = std::stoll(*opened);
    } else {
        _openedAt = now();
        store.setMeta(kOpenedAtKey, std::to_string(_openedAt));
    }
}

Core::~Core() {
    // Newest first: if the maker of A asks for B, B is finished and stored before A, so A goes
    // first and can still use B while it is destroyed. A vector's own destructor promises no such
    // order.
    while (!_sharedMade.empty())
        _sharedMade.pop_back();
}

void Core::makeShared(const SharedEntry& entry) {
    // _sharedMaking lists the makers now running, outermost first. Meeting a type again in that
    // chain means a cycle, which would otherwise recurse without end.
    if (std::find(_sharedMaking.begin(), _sharedMaking.end(), entry.type) != _sharedMaking.end())
        throw std::logic_error("the stand-in's " + entry.name + " is made from itself");
    _sharedMaking.push_back(entry.type);
    auto made = entry.make(*this);
    _sharedMaking.pop_back();
    // The class can be found only once its maker has returned. This plain pointer is owned by the
    // matching entry of _sharedMade.
    _shared[entry.type] = made.get();
    _sharedMade.push_back(std::move(made));
}

void* Core::sharedState(std::type_index type) {
    if (const auto found = _shared.find(type); found != _shared.end()) return found->second;
    // While the server starts, a maker may ask for another class, which is then made first.
    if (!_sharedAllMade)
        for (const SharedEntry& entry : Registry::instance().sharedStates())
            if (entry.type == type) {
                makeShared(entry);
                return _shared.at(type);
            }
    throw std::logic_error(std::string("no stand-in feature keeps ") + type.name());
}

// Lets the templates in Registry.h reach the store while Core is only forward-declared there.
Store& storeOf(Core& core) {
    return core.store;
}

int Core::openDay() const {
    constexpr std::int64_t kDay = 86400;
    // Adding half a day rounds to the nearest whole day, so a 23-hour day still counts: (82800 +
    // 43200) / 86400 = 1, which gives day 2. Plain division would give 0.
    const std::int64_t days = (dayStart(now()) - dayStart(_openedAt) + kDay / 2) / kDay;
    // A clock moved back to before the opening gives a negative count, which is held at 0 and so
    // answers day 1.
    return static_cast<int>(std::max<std::int64_t>(days, 0)) + 1;
}

void Core::moveClock(std::int64_t seconds) {
    // Moves add up: 3600 and then -600 seconds change the offset by 3000000 ms in all.
    clock.setOffsetMs(clock.offsetMs() + seconds * 1000);
    store.setMeta(kClockOffsetKey, std::to_string(clock.offsetMs()));
}

Outcome Core::handle(const common::net::Frame& frame, int connectionZone, std::int64_t connectionAccount) {
    // Held for the whole frame. The mutex is not recursive, so a handler must not call handle
    // again.
    std::lock_guard lock(_mutex);
    Outcome outcome;
    outcome.account = connectionAccount;
    // Request number 0 marks a frame that expects no numbered answer; only a greeting is acted on.
    if (frame.request == 0) {
        if (frame.command == common::net::kGreetingCommand) {
            greet(frame, connectionZone, outcome);
        } else {
            base::log::warn("Stand-in >> frame {} without a request number ignored", frame.command);
        }
        return outcome;
    }

    // The reply bears the number of the frame being answered, but the kept account and session,
    // which a login may have made different from those the frame came with. Account 0 leaves the
    // connection's account as it was.
    auto answer = [&](const KeptReply& kept) {
        common::net::Frame reply;
        reply.command = kept.command;
        reply.request = frame.request;
        reply.account = kept.account;
        reply.session = kept.session;
        reply.body = kept.body;
        outcome.reply = std::move(reply);
        if (kept.account != 0) outcome.account = static_cast<std::int64_t>(kept.account);
    };

    // A request carried out before gets its first answer again, whether or not the client marked it a resend.
    if (const auto kept = keptReply(frame.session, frame.request)) {
        // kept is a copy, so the flag is cleared where the answer is stored, in the database or in
        // memory. Otherwise a further resend would release the hold once more.
        if (kept->dropped) {
            store.markDelivered(frame.session, frame.request);
            for (auto& [key, secret] : _secretReplies)
                if (key == std::pair(frame.session, frame.request)) secret.dropped = false;
            controls.release(Controls::kNever);
        }
        // Only the answer is repeated: the handler does not run again and its pushes are not sent
        // a second time.
        answer(*kept);
        return outcome;
    }

    // Taken after the check for a repeat, so that a resend uses up no armed action.
    const auto action = controls.take();
    // Rolls back on destruction unless committed, so an exception that leaves this function keeps
    // nothing of the request.
    SQLite::Transaction transaction(store.db());
    const std::optional<Session> session = accounts.session(frame.session);
    KeptReply kept;
    kept.command = frame.command + 1;
    kept.account = static_cast<std::uint64_t>(session ? session->account : connectionAccount);
    kept.session = frame.session;
    std::vector<common::net::Frame> pushes;
    std::vector<RoutedPush> routed;

    const HandlerEntry* entry = Registry::instance().find(frame.command);
    // A forced refusal comes before the other checks and the handler never runs. It is kept like
    // any other answer, so a resend gets the same refusal.
    if (action && action->kind == NextRequestAction::Kind::Refuse) {
        kept.body = refusalBody(kept.command, action->code);
    } else if (!entry) {
        base::log::warn("Stand-in >> no handler for command {}", frame.command);
        kept.body = refusalBody(kept.command, pb::msg_ret::failed);
    } else if (!entry->open && !session) {
        kept.body = refusalBody(kept.command, pb::msg_ret::err_zone_role_not_login);
    } else {
        Request request(*this, frame, connectionZone, session);
        bool success = false;
        kept.body = run(*entry, request, success);
        if (request._answerAccount) kept.account = static_cast<std::uint64_t>(*request._answerAccount);
        // A refusal has had its handler's writes rolled back, so a session that it offered is not
        // put on the reply.
        if (success && request._offeredSession) kept.session = *request._offeredSession;
        if (success) {
            pushes = std::move(request._pushes);
            // Read inside the transaction: a member who joined in this request hears it.
            routed = route(std::move(request._routed));
        }
    }
    const bool cut = action && action->kind == NextRequestAction::Kind::Cut;
    kept.dropped = cut || (action && action->kind == NextRequestAction::Kind::Drop);
    if (entry && entry->secretReply) {
        _secretReplies.emplace_back(std::pair(frame.session, frame.request), kept);
        // The 257th secret answer pushes out the oldest; a repeat of that request would then be
        // carried out again.
        if (_secretReplies.size() > kKeptSecretReplies) _secretReplies.pop_front();
    } else {
        // Written in the same transaction as the handler's changes: either both are saved, or
        // neither is and a resend starts afresh.
        store.keepReply(frame.session, frame.request, kept);
    }
    transaction.commit();

    // Stamped only now, because the handler may have changed the account or session that the reply
    // goes out with.
    for (auto& push : pushes) {
        push.account = kept.account;
        push.session = kept.session;
    }
    outcome.pushes = std::move(pushes);
    // Carried out, whatever becomes of its answer: the others hear of it.
    outcome.routed = std::move(routed);
    if (kept.account != 0) outcome.account = static_cast<std::int64_t>(kept.account);
    if (kept.dropped) {
        // The requester's own pushes are lost along with its answer. A dropped answer implies an
        // action, so action may be read below without a check.
        outcome.pushes.clear();
        outcome.cut = cut;
        if (!cut && action->delayMs > 0) {
            // A lost answer: the link closes once the client would have stopped waiting.
            outcome.cut = true;
            outcome.delayMs = action->delayMs;
            outcome.dueMs = clock.wallMs() + action->delayMs;
            outcome.held = true;
            controls.hold(outcome.dueMs);
        } else if (!cut) {
            // A cut answer is not held: the client forgets its request when its link breaks.
            controls.hold(Controls::kNever);
        }
        return outcome;
    }
    answer(kept);
    // The work is already committed; only the writing of the reply and its pushes waits.
    if (action && action->kind == NextRequestAction::Kind::Delay) {
        outcome.delayMs = action->delayMs;
        outcome.dueMs = clock.wallMs() + action->delayMs;
        outcome.held = true;
        controls.hold(outcome.dueMs);
    }
    return outcome;
}

void Core::greet(const common::net::Frame& frame, int connectionZone, Outcome& outcome) {
    const auto session = accounts.session(frame.session);
    // A refused greeting leaves the Outcome without a reply and the connection speaking for the
    // account it had.
    if (!session || session->zone != connectionZone) {
        base::log::info("Stand-in >> a greeting for a session that zone {} did not issue ignored", connectionZone);
        return;
    }
    outcome.account = session->account;
    common::net::Frame welcome;
    welcome.command = common::net::kGreetingCommand;
    welcome.account = static_cast<std::uint64_t>(session->account);
    welcome.session = session->number;
    outcome.reply = std::move(welcome);
}

std::vector<RoutedPush> Core::route(std::vector<std::pair<Audience, common::net::Frame>> pushes) {
    std::vector<RoutedPush> routed;
    routed.reserve(pushes.size());
    for (auto& [audience, frame] : pushes) {
        RoutedPush push;
        push.frame = std::move(frame);
        switch (audience.kind) {
            case Audience::Kind::Role:
                push.roles = {audience.role};
                break;
            case Audience::Kind::Zone:
                push.zone = audience.zone;
                break;
            case Audience::Kind::Guild:
                push.roles = _membership->guildMembers(audience.guildId);
                break;
            case Audience::Kind::Channel:
                push.roles = _membership->channelListeners(audience.chat);
                break;
        }
        // A guild or channel without members leaves nobody to send to, so the push is left out.
        if (push.zone || !push.roles.empty()) routed.push_back(std::move(push));
    }
    return routed;
}

std::optional<KeptReply> Core::keptReply(std::uint64_t session, std::uint32_t request) {
    // Secret answers are never in the store, so memory is searched first.
    for (const auto& [key, kept] : _secretReplies)
        if (key == std::pair(session, request)) return kept;
    return store.keptReply(session, request);
}

std::string Core::run(const HandlerEntry& entry, Request& request, bool& success) {
    auto& db = store.db();
    // Nested in the transaction that handle opened, so the handler's writes can be undone without
    // losing the transaction that keeps the answer.
    db.exec("SAVEPOINT handler");
    std::unique_ptr<google::protobuf::Message> response;
    int code = pb::msg_ret::success;
    try {
        // Loading the role first applies a daily reset that is due, whatever the request.
        if (request.session()) request.role();
        response = entry.run(request, request._frame.body);
        // A response returned with another ret counts as a refusal too, but keeps its message; a
        // throw leaves response null. Refused must be caught before std::exception, from which it
        // derives.
        code = retOf(*response);
    } catch (const Refused& refused) {
        code = refused.code();
    } catch (const std::exception& error) {
        base::log::error("Stand-in >> {} failed: {}", entry.name, error.what());
        code = pb::msg_ret::failed;
    }
    success = code == pb::msg_ret::success;

    const std::optional<RoleKey> key =
        request.session() ? std::optional<RoleKey>(RoleKey{request.session()->account, request.session()->zone})
                          : std::nullopt;
    if (success) {
        if (request._role) {
            // The steps run before the save so that what they change on the role is written with
            // it.
            for (const RoleKept& step : Registry::instance().roleKeptSteps())
                step(request, *request._role);
            roles.save(*request._role);
        }
    } else {
        db.exec("ROLLBACK TO handler");
    }
    // Needed on both paths: ROLLBACK TO undoes the writes but leaves the savepoint open.
    db.exec("RELEASE handler");

    if (!response) return refusalBody(entry.command + 1, code);
    pb::ext_info* ext = extOf(*response);
    const bool carriesExt = success ? !entry.holdsExt : entry.extOnRefusal;
    if (ext && key && carriesExt) {
        pb::ext_info attached = roles.takePending(*key);
        // On a refusal the request's own changes were rolled back, so only those queued earlier go
        // out.
        if (success && request._hasExt) mergeExt(attached, request._ext);
        // Changes that this reply must not carry wait for the next one.
        pb::ext_info waiting;
        for (int number : entry.keepsBack) {
            const auto* field = pb::ext_info::descriptor()->FindFieldByNumber(number);
            const auto* reflection = attached.GetReflection();
            if (!field || !reflection->HasField(attached, field)) continue;
            reflection->MutableMessage(&waiting, field)->CopyFrom(reflection->GetMessage(attached, field));
            reflection->ClearField(&attached, field);
        }
        if (waiting.ByteSizeLong() > 0) roles.attach(*key, waiting);
        // Set on each reply that carries ext, even when no change was queued.
        auto& system = *attached.mutable_system_info();
        system.set_is_filled(1);
        system.set_time(static_cast<std::int32_t>(now()));
        system.set_open_day(openDay());
        mergeExt(*ext, attached);
        // Last, so that the steps see the ext with everything merged in.
        if (request._role)
            for (const ExtSent& step : Registry::instance().extSentSteps())
                step(request, *request._role, *ext);
    } else if (ext) {
        ext->Clear();
        // Takes away the presence that extOf gave the field. The changes of a successful request
        // are queued for a later reply instead of being lost.
        response->GetReflection()->ClearField(response.get(), response->GetDescriptor()->FindFieldByNumber(2));
        if (success && key && request._hasExt) roles.attach(*key, request._ext);
    }
    // A refusal fills what its message requires; a success that lacks it is the handler's fault.
    if (!success) fillRequired(*response);
    if (!response->IsInitialized())
        base::log::error("Stand-in >> {} answered without {}", entry.name, response->InitializationErrorString());
    std::string body;
    // The partial form sends the reply even when a required field is missing, which has just been
    // logged.
    response->SerializePartialToString(&body);
    return body;
}

}  // namespace standin
