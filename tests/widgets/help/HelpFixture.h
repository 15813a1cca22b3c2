#pragma once
// The main scene with its layers, the window controller and the rows of the rules and help windows, as the game
// has them, on the widget tests' stepped director.

#include <memory>
#include <string>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "framework/GameLayerMgr.h"
#include "framework/ToastSink.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "widgets/help/DescPanel.h"
#include "widgets/help/IntroTips.h"

class HelpFixture : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Director::getInstance().runWithScene(framework::GameLayerMgr::getInstance().getMainScene());
        auto& rows = framework::WindowRegistry::getInstance();
        rows.add<widgets::DescPanel>(CmdName::Comm_DescPanel, framework::ContainerType::right,
                                     framework::WindowHelper::WinType::second_unfull);
        rows.add<widgets::IntroTips>(CmdName::IntroTips, framework::ContainerType::left,
                                     framework::WindowHelper::WinType::third_unfull);
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& text) { toasts.push_back(text); }});
        step();
    }
    static framework::WindowCtrl& windows() { return framework::WindowCtrl::getInstance(); }
    template <class W>
    static std::shared_ptr<W> shown(std::string_view key) {
        return std::dynamic_pointer_cast<W>(windows().getWinByName(key));
    }
    // A second of frames, so that pops and touches settle.
    static void settle() {
        for (int i = 0; i < 60; ++i)
            step();
    }

    std::vector<std::string> toasts;
};
