#include "framework/ToastSink.h"

#include "base/Log.h"

namespace framework {

void ToastSink::show(const std::string& text) {
    if (_show) {
        _show(text);
    } else {
        base::log::info("toast: {}", text);
    }
}

}  // namespace framework
