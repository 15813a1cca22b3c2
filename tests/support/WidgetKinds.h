#pragma once
// A widget's kind held against its class: the kind that the widget's own class stands for (the most derived
// class of the kit that it is), and the first widget of a tree whose reported kind says otherwise. Code that
// reads a widget's kind may then cast it to that kind's class.
//
//   EXPECT_EQ(test::wrongKind(*window.uiLayer), "") << "reports a kind that is not its class";

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace test {

// The kind of the widget's class, asked of the class itself: subclasses before the classes they extend.
inline engine::ui::WidgetKind classKind(const engine::ui::Widget& widget) {
    using namespace engine::ui;
    const auto* w = &widget;
    if (dynamic_cast<const ListView*>(w) != nullptr) return WidgetKind::ListView;
    if (dynamic_cast<const PageView*>(w) != nullptr) return WidgetKind::PageView;
    if (dynamic_cast<const ScrollView*>(w) != nullptr) return WidgetKind::ScrollView;
    if (dynamic_cast<const Layout*>(w) != nullptr) return WidgetKind::Layout;
    if (dynamic_cast<const Button*>(w) != nullptr) return WidgetKind::Button;
    if (dynamic_cast<const ImageView*>(w) != nullptr) return WidgetKind::ImageView;
    if (dynamic_cast<const Label*>(w) != nullptr) return WidgetKind::Label;
    if (dynamic_cast<const DigitLabel*>(w) != nullptr) return WidgetKind::DigitLabel;
    if (dynamic_cast<const CheckBox*>(w) != nullptr) return WidgetKind::CheckBox;
    if (dynamic_cast<const LoadingBar*>(w) != nullptr) return WidgetKind::LoadingBar;
    if (dynamic_cast<const TextField*>(w) != nullptr) return WidgetKind::TextField;
    if (dynamic_cast<const RichText*>(w) != nullptr) return WidgetKind::RichText;
    return WidgetKind::Widget;
}

// The first widget in the tree under node (itself included) whose reported kind is not its class's, as
// "name: reports Layout, is Widget"; empty when every one agrees.
inline std::string wrongKind(const engine::Node& node) {
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node)) {
        if (const auto is = classKind(*widget); widget->kind() != is)
            return (widget->name().empty() ? std::string("(unnamed)") : widget->name()) + ": reports " +
                   engine::ui::kindName(widget->kind()) + ", is " + engine::ui::kindName(is);
    }
    for (const auto& child : node.children())
        if (auto found = wrongKind(*child); !found.empty()) return found;
    return {};
}

}  // namespace test
