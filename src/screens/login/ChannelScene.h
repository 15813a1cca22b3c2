#pragma once
// The splash before the login: by channel, nothing, the company's picture, the channel's picture on a white page,
// or the one and then the other; then, half a second on, the login scene.

#include <memory>

#include "engine/scene/Scene.h"

namespace screens {

class ChannelScene : public engine::Scene {
public:
    static constexpr const char* kCompanyImage = "ui/login/img_company.png";
    static constexpr const char* kChannelImage = "ui/login/img_channel.png";

    // What the splash shows.
    enum class Kind { None = 0, Only_Cp = 1, Only_Channel = 2, Both_cp_channel = 3 };
    [[nodiscard]] static Kind kindOf(int channel);

    // The splash of the build's channel.
    static std::shared_ptr<ChannelScene> create();
    // A splash of the given kind, whatever the channel.
    static std::shared_ptr<ChannelScene> create(Kind kind);
    // Runs the splash as the first scene, or in place of the running one (after a restart), at once.
    static void show();

private:
    ChannelScene() = default;
    void build(Kind kind);
    void addCompany();
    void addChannelPage();
};

}  // namespace screens
