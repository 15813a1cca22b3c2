// Feeds arbitrary text to the rich-text path: the chat converter and the JSON
// decoders and widget builders. Nothing may crash or run away; whatever the converter writes is JSON that the
// decoders read back, holding only faces of the face table and texts of valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Run.h"
#include "base/Utf8.h"
#include "framework/ChatCfg.h"
#include "framework/ChatHelper.h"
#include "framework/Rtf.h"
#include "widgets/rich/ChatHelper.h"

namespace {

void checkLine(const std::string& line) {
    if (line.empty()) return;
    const auto elements = framework::decodeRtfJson(line);
    if (!elements || elements->empty()) std::abort();
    for (const auto& e : *elements) {
        if (e.type == framework::RtfJsonElement::Type::txt && !base::utf8::isValid(e.txt)) std::abort();
        if (e.type == framework::RtfJsonElement::Type::anim && e.name.rfind("face/", 0) != 0) std::abort();
        if (e.type == framework::RtfJsonElement::Type::img) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        base::log::setLevel("off");
        return true;
    }();
    (void)quiet;
    base::Run run;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The first byte picks the line widths, so that short limits are tried as well as the usual ones.
    const double first = size > 0 ? double(data[0] % 64) * 10 : 480;
    const auto lines = framework::ChatHelper::getJsonFromChatTxt(text, std::nullopt, first, first / 2);
    checkLine(lines.first);
    checkLine(lines.second);
    if (!lines.second.empty() && lines.first.empty()) std::abort();

    (void)widgets::ChatHelper::createTextRtf(text, 0, 0, {0, 1}, true);
    (void)widgets::ChatHelper::createTextRtf(text, 300, 100);
    (void)widgets::ChatHelper::createTextRtfs(text, 700, 0);
    (void)widgets::ChatHelper::createNodeRtf(text, 650, 50);
    (void)widgets::ChatHelper::createRtfFormTxt(text);
    return 0;
}
