#include "framework/StrokeLabel.h"

#include "base/Log.h"

namespace framework::Utils {

std::shared_ptr<engine::ui::Label> createStrokeLabel(std::shared_ptr<engine::ui::Label> label, float size,
                                                     engine::Color3 colour, std::uint8_t opacity) {
    if (label) label->enableOutline({colour.r, colour.g, colour.b, opacity}, size);
    return label;
}

std::shared_ptr<engine::ui::Label> createStrokeLab(const StrokeLabParams& params) {
    if (!params.label) {
        base::log::warn("createStrokeLab: no label given");
        return nullptr;
    }
    const engine::Color3& c = params.outlineColor;
    params.label->setText(params.txt);
    params.label->enableOutline({c.r, c.g, c.b, 255}, params.weight);
    if (params.anc_point) params.label->setAnchorPoint(*params.anc_point);
    return params.label;
}

}  // namespace framework::Utils
