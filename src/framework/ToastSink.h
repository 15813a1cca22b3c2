#pragma once
// Where the framework's own short notices (refusal texts above all) go to be shown as a toast. app/ points it at
// the toast window at boot; until then, and in a client with no screen, the text goes to the log.

#include <string>

#include "base/Callback.h"
#include "base/Run.h"

namespace framework {

class ToastSink : public base::Singleton<ToastSink> {
    friend base::Singleton<ToastSink>;

public:
    using Show = base::Callback<void(const std::string& text)>;

    void setShow(Show show) { _show = std::move(show); }
    void show(const std::string& text);

private:
    ToastSink() = default;
    Show _show;
};

}  // namespace framework
