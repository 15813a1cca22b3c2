#pragma once
// The server's pushes: messages that come with no request of the client's behind them, such as the role
// transform push. Each push command has one reader for the rest of the run: the registry binds one bridge handler
// per command and hands the bytes to the reply road (framework/Replies.h), which parses them as the type that the
// handler takes, deals with a refusal and applies the attached changes as the binding declares:
//
//   framework::PushRegistry::getInstance().on<pb::role_transform_info_rsp>(
//       {this, &ComSender::roleTransInfoRsp}, framework::Ext::after, framework::Refusal::quiet);
//   void ComSender::roleTransInfoRsp(const pb::role_transform_info_rsp& push) { ...an accepted push's steps... }
//
// Bytes that do not parse are logged with the message's name and dropped (a handler bound with Refusal::handler
// hears them as a refusal with the code "failed"). A push whose
// command has no handler is logged and dropped by the bridge. Neither is reported to base::Diagnostics: both are
// the peer's bad data, not a fault of the client, so the game goes on and a test that sends them on purpose
// passes. A handler's own exception is the client's fault and is reported as a script error at the bridge.
//
// Binding the same handler again changes nothing; binding another handler for a command that has a live one is
// a programming error (std::logic_error), since a push has one reader. A handler whose owner is gone may be
// replaced.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/Replies.h"
#include "protocol/CommandOf.h"

namespace framework {

class PushRegistry : public base::Singleton<PushRegistry>, public base::Owner {
public:
    template <class Push>
    using Handler = base::Callback<void(const Push&)>;

    // Binds the one handler of the push that the type names; its command number follows from the type.
    template <class Push>
    void on(Handler<Push> handler, Ext ext, Refusal refusal) {
        replies::checkPlace<Push, Handler<Push>>(ext);
        bind(static_cast<std::uint32_t>(pb::commandOf<Push>()),
             std::make_unique<Typed<Push>>(std::move(handler), ext, refusal));
    }
    // Unbinds the handler of that push, whichever it is.
    template <class Push>
    void off() {
        unbind(static_cast<std::uint32_t>(pb::commandOf<Push>()));
    }
    // Whether the command has a live handler here.
    [[nodiscard]] bool handles(std::uint32_t command) const;

private:
    friend base::Singleton<PushRegistry>;
    PushRegistry() = default;

    struct Reader {
        virtual ~Reader() = default;
        // Parses the bytes and calls the handler; false when they do not parse.
        virtual bool read(const std::string& bytes) const = 0;
        [[nodiscard]] virtual bool alive() const = 0;
        [[nodiscard]] virtual bool same(const Reader& other) const = 0;
        [[nodiscard]] virtual std::string typeName() const = 0;
    };

    template <class Push>
    struct Typed final : Reader {
        Typed(Handler<Push> h, Ext e, Refusal r) : handler(std::move(h)), ext(e), refusal(r) {}
        bool read(const std::string& bytes) const override { return replies::take<Push>(bytes, ext, refusal, handler); }
        [[nodiscard]] bool alive() const override { return handler.alive(); }
        [[nodiscard]] bool same(const Reader& other) const override {
            const auto* typed = dynamic_cast<const Typed*>(&other);
            return typed != nullptr && typed->handler == handler;
        }
        [[nodiscard]] std::string typeName() const override { return Push::default_instance().GetTypeName(); }
        Handler<Push> handler;
        Ext ext;
        Refusal refusal;
    };

    void bind(std::uint32_t command, std::unique_ptr<Reader> reader);
    void unbind(std::uint32_t command);
    // The bridge handler of every bound command.
    void deliver(std::uint32_t command, const std::string& bytes);

    std::map<std::uint32_t, std::shared_ptr<const Reader>> _readers;
};

}  // namespace framework
