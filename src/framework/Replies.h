#pragma once
// The one road of a reply from the bridge to its handler. A handler takes the parsed reply and holds only the
// steps of its own feature; where it is bound it declares, once, what the road does around it:
//
//   void ArenaManager::sendArenaInfoReq() {
//       framework::awaitReply(this, &ArenaManager::onGetArenaInfoRsp, framework::Ext::after,
//                             framework::Refusal::box);
//       sendProto(pb::arena_info_req{});
//   }
//   void ArenaManager::onGetArenaInfoRsp(const pb::arena_info_rsp& reply) { ...the steps of an accepted reply... }
//
// For every packet of the reply's command the road
//   1. unbinds a one-shot binding (awaitReply) before anything else runs, so that the handler may bind it again;
//   2. parses the bytes; bytes that do not parse, or a success that lacks a field it must hold, are logged with
//      the message's name and read as a refusal with the code "failed", so that nothing half-read is applied; a
//      refusal's code is read even when the fields of a success are missing;
//   3. on a refusal (a result code other than success) logs it and, by the declared Refusal, shows the code's
//      text as a toast or in a message box, or says nothing, and stops; with Refusal::handler the handler is
//      called for refusals too and reads reply.ret() itself;
//   4. on an accepted reply applies its attached changes (ComSender::dealExtInfo of reply.ext()) before the
//      handler's own steps, after them, or not at all, as the declared Ext says. A refusal's attached changes are
//      not applied, unless the binding says Refusal::handlerWithExt (and the bytes were read).
// A reply type without a result code is always accepted; one without attached changes takes Ext::none.
//
// A handler whose attached changes sit between its own steps is bound with Ext::midway and takes the changes as
// a second parameter, applying them at its place; the road applies nothing else of them:
//
//   framework::awaitReply(this, &PayManager::onGetPayGoodsRsp, framework::Ext::midway, framework::Refusal::handler);
//   void PayManager::onGetPayGoodsRsp(const pb::get_goods_rsp& reply, framework::AttachedChanges& changes) {
//       ...the steps before...; changes.apply(); ...the steps after...
//   }
//
// The changes apply once, however often apply() is called, and not at all where the handler leaves before
// calling it; for a refusal, or bytes that were not read, apply() does nothing unless the road would have applied
// them (Refusal::handlerWithExt with bytes that were read).
//
// Pushes, the messages that come unasked, take the same road through framework/PushRegistry.h, which gives each
// push command one reader.
//
// bindReply keeps the binding until unbindReply (a handler that hears every packet of its command, such as a
// reply that also comes unasked); awaitReply binds for the next packet only, as a request's answer. Binding the
// same handler of the same owner again changes nothing. A binding whose owner is gone is skipped and dropped.
// Several owners may hear one command; they hear it in the order they were bound.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Callback.h"
#include "base/Owner.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"

namespace pb {
class ext_info;
}

namespace framework {

// Where a reply's attached changes are applied, relative to its handler's steps; midway: where the handler
// applies them (AttachedChanges), among its own steps.
enum class Ext { before, after, none, midway };

// What the road does with a refused reply.
enum class Refusal {
    toast,    // the code's text as a toast (Helper::showErrMsg)
    box,      // the code's text in the message box
    quiet,    // logged only
    handler,  // the handler is called with the refusal and decides
    // as handler, and the refusal's attached changes are applied at their place too, as an accepted reply's are
    // (a reply whose changes hold whatever the outcome)
    handlerWithExt,
};

namespace replies {
void applyExt(const pb::ext_info& ext);
}

// The attached changes of one packet, in the hands of a handler bound with Ext::midway.
class AttachedChanges {
public:
    // None to apply when null.
    explicit AttachedChanges(const pb::ext_info* ext) : _ext(ext) {}
    AttachedChanges(const AttachedChanges&) = delete;
    AttachedChanges& operator=(const AttachedChanges&) = delete;

    // Applies the changes, the first time only; nothing when there are none to apply.
    void apply() {
        if (_ext == nullptr) return;
        const pb::ext_info* ext = _ext;
        _ext = nullptr;
        replies::applyExt(*ext);
    }

private:
    const pb::ext_info* _ext = nullptr;
};

namespace replies {

using Raw = base::Callback<void(const std::string& bytes)>;

// The bridge's side of a binding.
void bind(std::uint32_t command, Raw raw);
void unbind(std::uint32_t command, const Raw& raw);

// Steps 3 and 4 of the road, apart from the handler itself.
void logUnreadable(std::string_view type, std::size_t size);
void refuse(std::string_view type, int code, Refusal refusal);

// The identity of an owner's member handler: its type and the member pointer's bytes.
template <class M>
std::string keyOf(std::string_view type, M method) {
    static_assert(std::is_trivially_copyable_v<M>);
    unsigned char bytes[sizeof(M)];
    std::memcpy(bytes, &method, sizeof(M));
    std::string key{"reply "};
    key += type;
    key += ' ';
    static constexpr char digits[] = "0123456789abcdef";
    for (unsigned char b : bytes) {
        key += digits[b >> 4];
        key += digits[b & 15];
    }
    return key;
}

template <class Reply>
std::string_view typeName() {
    static const std::string name = Reply::default_instance().GetTypeName();
    return name;
}

template <class Reply>
constexpr std::uint32_t commandOf() {
    return static_cast<std::uint32_t>(pb::commandOf<Reply>());
}

// Whether a handler takes the attached changes itself.
template <class Reply, class Handle>
constexpr bool takesChanges = std::is_invocable_v<const Handle&, const Reply&, AttachedChanges&>;

// A handler that takes the attached changes is bound with Ext::midway, and only such a handler: a binding that
// says otherwise is a programming error.
template <class Reply, class Handle>
void checkPlace(Ext ext) {
    if ((ext == Ext::midway) != takesChanges<Reply, Handle>)
        throw std::logic_error("the handler of " + std::string(typeName<Reply>()) +
                               (ext == Ext::midway ? " must take the attached changes to be bound with Ext::midway"
                                                   : " takes the attached changes and must be bound with Ext::midway"));
}

// The whole road for one packet, but for the log of bytes that do not parse; `handle` runs the handler's own
// steps. False when the bytes did not parse.
template <class Reply, class Handle>
bool take(const std::string& bytes, Ext ext, Refusal refusal, const Handle& handle) {
    Reply reply;
    const bool read = reply.ParsePartialFromString(bytes);
    bool parsed = read && reply.IsInitialized();
    bool accepted = parsed;
    int code = accepted ? pb::msg_ret::success : pb::msg_ret::failed;
    if constexpr (requires {
                      reply.ret();
                      reply.set_ret(pb::msg_ret::failed);
                  }) {
        // A refusal may carry its code alone, without the fields that a success must hold: its code counts
        // whatever else is missing.
        if (read && reply.ret() != pb::msg_ret::success) parsed = true;
        if (!parsed) reply.set_ret(pb::msg_ret::failed);
        code = static_cast<int>(reply.ret());
        accepted = code == pb::msg_ret::success;
    }
    if (!accepted) {
        refuse(typeName<Reply>(), code, refusal);
        if (refusal != Refusal::handler && refusal != Refusal::handlerWithExt) return parsed;
    }
    // An accepted reply's changes apply, and a refusal's with Refusal::handlerWithExt when its bytes were read.
    const bool withExt = accepted || (refusal == Refusal::handlerWithExt && parsed);
    const pb::ext_info* attached = nullptr;
    if constexpr (requires { reply.ext(); }) {
        if (withExt) attached = &reply.ext();
    }
    if (attached != nullptr && ext == Ext::before) applyExt(*attached);
    AttachedChanges changes{ext == Ext::midway ? attached : nullptr};
    if constexpr (takesChanges<Reply, Handle>) {
        handle(reply, changes);
    } else {
        handle(reply);
    }
    if (attached != nullptr && ext == Ext::after) applyExt(*attached);
    return parsed;
}

// take, with bytes that do not parse logged with the message's name.
template <class Reply, class Handle>
void road(const std::string& bytes, Ext ext, Refusal refusal, const Handle& handle) {
    if (!take<Reply>(bytes, ext, refusal, handle)) logUnreadable(typeName<Reply>(), bytes.size());
}

// The reply and the class of a member handler, with or without the attached changes.
template <class M>
struct MemberHandler;
template <class T, class R>
struct MemberHandler<void (T::*)(const R&)> {
    using Class = T;
    using Reply = R;
    static constexpr bool midway = false;
};
template <class T, class R>
struct MemberHandler<void (T::*)(const R&, AttachedChanges&)> {
    using Class = T;
    using Reply = R;
    static constexpr bool midway = true;
};
template <class M>
concept ReplyMember = requires {
    typename MemberHandler<M>::Reply;
};
template <class M>
using ReplyOf = typename MemberHandler<M>::Reply;

// The owner's member handler as the road calls it.
template <class U, class M>
auto handleOf(U* owner, M handler) {
    using Reply = ReplyOf<M>;
    if constexpr (MemberHandler<M>::midway) {
        return [owner, handler](const Reply& reply, AttachedChanges& changes) { (owner->*handler)(reply, changes); };
    } else {
        return [owner, handler](const Reply& reply) { (owner->*handler)(reply); };
    }
}

template <class U, class M>
Raw rawOf(U* owner, M handler, Ext ext, Refusal refusal, bool once) {
    using Reply = ReplyOf<M>;
    static_assert(std::is_base_of_v<base::Owner, U>, "a reply's owner must derive from base::Owner");
    static_assert(std::is_base_of_v<typename MemberHandler<M>::Class, U>,
                  "the handler must be a member of the owner's class");
    checkPlace<Reply, decltype(handleOf(owner, handler))>(ext);
    auto key = keyOf(typeName<Reply>(), handler);
    return Raw{*owner, key, [owner, handler, ext, refusal, once, key](const std::string& bytes) {
                   if (once) unbind(commandOf<Reply>(), Raw{*owner, key, [](const std::string&) {}});
                   road<Reply>(bytes, ext, refusal, handleOf(owner, handler));
               }};
}

template <class U, class M>
Raw identityOf(U* owner, M handler) {
    return Raw{*owner, keyOf(typeName<ReplyOf<M>>(), handler), [](const std::string&) {}};
}

}  // namespace replies

// Binds the owner's handler to every packet of the reply's command until unbindReply. The handler takes the
// reply, and with Ext::midway the attached changes too.
template <class U, replies::ReplyMember M>
void bindReply(U* owner, M handler, Ext ext, Refusal refusal) {
    replies::bind(replies::commandOf<replies::ReplyOf<M>>(), replies::rawOf(owner, handler, ext, refusal, false));
}

// Binds the owner's handler to the next packet of the reply's command only: the answer to a request just sent.
template <class U, replies::ReplyMember M>
void awaitReply(U* owner, M handler, Ext ext, Refusal refusal) {
    replies::bind(replies::commandOf<replies::ReplyOf<M>>(), replies::rawOf(owner, handler, ext, refusal, true));
}

// Ends either kind of binding of that handler.
template <class U, replies::ReplyMember M>
void unbindReply(U* owner, M handler) {
    replies::unbind(replies::commandOf<replies::ReplyOf<M>>(), replies::identityOf(owner, handler));
}

// A keyed lambda of an owner as the handler, for code that binds no member function; the key tells apart
// several lambdas of one owner, and unbinding takes the same owner and key.
template <class Reply, class F>
void bindReply(const base::Owner& owner, std::string key, F handle, Ext ext, Refusal refusal) {
    replies::checkPlace<Reply, F>(ext);
    replies::bind(replies::commandOf<Reply>(),
                  replies::Raw{owner, "reply " + std::move(key),
                               [handle = std::move(handle), ext, refusal](const std::string& bytes) {
                                   replies::road<Reply>(bytes, ext, refusal, handle);
                               }});
}
template <class Reply>
void unbindReply(const base::Owner& owner, std::string key) {
    replies::unbind(replies::commandOf<Reply>(),
                    replies::Raw{owner, "reply " + std::move(key), [](const std::string&) {}});
}

}  // namespace framework
