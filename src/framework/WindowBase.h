#pragma once
// The base of every window that the window controller opens: the fields that the controller and the registry
// read and write, the life-cycle hooks they call (all empty here), and the common decorations: the default
// background, the dark shadow, the return button, the opening pop and closing shrink, and screen fitting.
//
// A window's life: created (constructor, then the registry's type, name, background or shadow, addLockBg, init,
// return button, adjustScal); at each opening params set, attached, open, given touch; enter at each return to
// the main scene while open; at each closing close, detached with clean-up, then dispose when is_dispose is set.
//
//   class ItemSellView : public framework::WindowBase {
//       void init() override {
//           createUiLayer().addWidget(engine::ui::loadLayout("ui/backpack/sell/sell.ExportJson"));
//           uiLayer->find("close_btn")->onTap(this, &ItemSellView::addCloseAnim);
//       }
//       void open() override { auto sell = paramsOr<SellParams>(); ...; addOpenAnim(); }
//   };
//
// The window's key is its node name (setName / name()), which is what it closes itself with.

#include <any>
#include <memory>
#include <optional>

#include "base/Callback.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "framework/WindowHelper.h"

namespace framework {

class WindowBase : public engine::Node {
public:
    WindowBase();
    ~WindowBase() override;
    // A plain window with no layout and no hooks of its own, for the windows built around one.
    static std::shared_ptr<WindowBase> create() { return std::make_shared<WindowBase>(); }

    // --- fields ----------------------------------------------------------------------------------------------
    WindowHelper::WinType win_type{};
    std::optional<ContainerType> containerType;
    WindowHelper::OpenType open_type = WindowHelper::OpenType::immed;
    // What the opener passed, kept until the next opening; empty when it passed nothing.
    std::any params;
    // The window's own touch group, holding its layout; it exists once init has run.
    std::shared_ptr<engine::ui::TouchGroup> uiLayer;
    std::shared_ptr<engine::ui::Button> close_btn;
    std::shared_ptr<engine::ui::ImageView> win_base_bg;
    std::shared_ptr<engine::ColorLayer> shadow;
    // When true the window is disposed and forgotten when it closes.
    bool is_dispose = false;

    // The params as P, or nothing when the opener passed none or another type.
    template <class P>
    [[nodiscard]] const P* paramsAs() const {
        return std::any_cast<P>(&params);
    }
    // The params as P, or P's empty value when there are none: a window never reads params that are not there.
    template <class P>
    [[nodiscard]] P paramsOr() const {
        const P* p = paramsAs<P>();
        return p != nullptr ? *p : P{};
    }

    // --- hooks -----------------------------------------------------------------------------------------------
    // Once, after creation and the background or shadow step: build uiLayer, load the layout, wire buttons.
    virtual void init() {}
    // At each opening, after params are set and the window is attached.
    virtual void open() {}
    // At each return to the main scene while the window is open.
    virtual void enter() {}
    // At each closing, before the window is detached; may set is_dispose.
    virtual void close() {}
    // After close, only when is_dispose is set: release what init loaded.
    virtual void dispose() {}
    // Once, between the background or shadow step and init.
    virtual void addLockBg() {}
    // The window becomes the top window (true) or the one below it (false): switch further touch groups.
    virtual void extTouch(bool /*flag*/) {}
    virtual void extTouchPriority(int /*priority*/) {}
    // The return button was released: by default the window closes through the controller.
    virtual void returnFun();

    // --- decorations -----------------------------------------------------------------------------------------
    void addDefaultBg();
    void addDefaultShadow();
    void addReturnBtn();
    void isShowBg(bool flag);
    void isShowReturnBtn(bool flag);
    void isShowShadowBg(bool flag);
    // Fits the window to the screen: its content keeps its proportions, while the background and the shadow
    // still cover the whole screen.
    void adjustScal();
    // The opening pop of uiLayer: from 0.3 to 1.1 in 0.12 s, to 1 in 0.1 s, then onDone.
    void addOpenAnim(base::Callback<void()> onDone = {});
    // The closing shrink of uiLayer to 0.3 in 0.1 s, after which the window closes itself through the
    // controller.
    void addCloseAnim();
    void defTouch(bool flag);
    void defTouchPriority(int priority);

protected:
    // Makes uiLayer: a touch group as large as the design space, centred on the window, so that the pops
    // scale it about the middle of the screen. Returns it.
    engine::ui::TouchGroup& createUiLayer();

private:
    void closeSelf();
};

}  // namespace framework
