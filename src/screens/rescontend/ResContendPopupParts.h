#pragma once
// What the resource dungeons' small windows share: their sprite sheet, a guard's figure standing, and the shell of
// the two windows of fixed rules.

#include <memory>

#include "framework/AbstView.h"

namespace engine {
class Armature;
}

namespace screens::contendpopup {

inline constexpr char kPopupSheet[] = "ui/res_contend/res_contend_ui.plist";

// The figure of that effect model, playing its stand for ever; null for a model that has none.
std::shared_ptr<engine::Armature> standingModel(int modelId);

}  // namespace screens::contendpopup

namespace screens {

// A window of fixed rules: its layout's close button closes it and its detail label holds the text.
class ResContendRulesText : public framework::AbstView {
public:
    void init() override;

protected:
    ResContendRulesText(const char* layout, const char* text) : _rulesLayout(layout), _rulesText(text) {}

private:
    const char* _rulesLayout;
    const char* _rulesText;
};

}  // namespace screens
