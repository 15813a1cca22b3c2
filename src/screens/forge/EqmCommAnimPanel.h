#pragma once
// The enhance-all success panel (EqmCommAnimPanel): the screen dimmed and closed to touches while one play of the
// enhance-all armature runs below its middle; then the panel goes, with the toast "Enhanced All". Disposed when
// it closes.

#include <cstdint>
#include <memory>

#include "framework/WindowBase.h"

namespace engine {
class Armature;
}

namespace screens {

class EqmCommAnimPanel : public framework::WindowBase {
public:
    static constexpr const char* kFile = "ui/effects_ui/piliangqianghua/piliangqianghua.ExportJson";
    static constexpr int kTouchPriority = -500;
    static constexpr std::uint8_t kDim = 180;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EqmCommAnimPanel>(); }

    void init() override;
    void open() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }

private:
    void onPlayed();

    std::shared_ptr<engine::Armature> _armature;
    bool _done = false;
};

}  // namespace screens
