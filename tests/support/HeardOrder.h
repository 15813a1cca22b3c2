#pragma once
// What a reply's steps do, as one list of words in the order they happen: the events it raises, the windows it
// opens and the moment its attached changes are applied, so that a test holds the reply's order against its
// design.
//
//   test::HeardOrder order;
//   order.hearChanges();                                 // "changes": a reply's attached changes applied
//   order.hearWindow(CmdName::Tower_Scene_BoxPanel);     // "open Tower_Scene_BoxPanel", a window of its own
//   order.hear(TowerEvent::CB_UPDATE_SCENE, "scene");    // "scene"
//   test::deliver(reply);
//   EXPECT_EQ(order.heard, (std::vector<std::string>{"scene", "changes", "open Tower_Scene_BoxPanel"}));
//
// A test that hears toasts too (hearToasts) reads the list through words(): a toast on screen has no hook of its
// own and is heard when the next word comes, or when the list is read.
//
// One order is heard at a time; it lives no longer than the run it hears.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "engine/ui/Label.h"
#include "framework/Alert.h"
#include "framework/ComSender.h"
#include "framework/EventKey.h"
#include "framework/Notifier.h"
#include "framework/StepPlaces.h"
#include "framework/ToastSink.h"
#include "framework/WindowBase.h"
#include "framework/WindowHelper.h"
#include "framework/WindowRegistry.h"

namespace test {

class HeardOrder : public base::Owner {
public:
    HeardOrder() { current() = this; }
    ~HeardOrder() {
        if (current() == this) current() = nullptr;
    }
    HeardOrder(const HeardOrder&) = delete;
    HeardOrder& operator=(const HeardOrder&) = delete;

    // "changes" whenever a reply's attached changes are applied, as a step of their own at that place (the
    // first, unless the test gives another that no other step holds).
    void hearChanges(framework::ExtPlace place = framework::ExtPlace::task_info) {
        framework::ComSender::getInstance().extSteps().add(
            place, "heard", {*this, "changes", [this](const pb::ext_info&) { note("changes"); }});
    }

    // The word whenever the event is raised.
    template <class T>
    void hear(const framework::Event<T>& event, std::string word) {
        if constexpr (std::is_void_v<T>) {
            framework::Notifier::getInstance().regist(
                event, framework::Notifier::Stays<void>{*this, word, [this, word] { note(word); }});
        } else {
            framework::Notifier::getInstance().regist(
                event, framework::Notifier::Stays<T>{*this, word, [this, word](const T&) { note(word); }});
        }
    }

    // "open KEY" whenever the window of that key opens: the key gets a small window of its own.
    template <class P>
    void hearWindow(const framework::WindowKey<P>& key) {
        framework::WindowRegistry::getInstance().addRow(
            key.name, {&Heard::create, framework::ContainerType::right, framework::WindowHelper::WinType::second_unfull,
                       framework::WindowHelper::OpenType::immed});
    }

    // "toast TEXT" whenever a toast shows, through the toast sink or on screen.
    void hearToasts() {
        _toasts = true;
        framework::Alert::getInstance().setText("");
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& text) { note("toast " + text); }});
    }

    // What was heard, a toast on screen since the last word included.
    const std::vector<std::string>& words() {
        noteShown();
        return heard;
    }

    // Forgets what was heard, the toast on screen too.
    void clear() {
        heard.clear();
        _shown.clear();
        if (_toasts) framework::Alert::getInstance().setText("");
    }

    std::vector<std::string> heard;

private:
    void note(std::string word) {
        noteShown();
        heard.push_back(std::move(word));
    }
    // A text on screen that differs from the last one seen was shown since.
    void noteShown() {
        if (!_toasts) return;
        const auto& label = framework::Alert::getInstance().label();
        std::string shown = label ? label->text() : std::string();
        if (shown == _shown) return;
        _shown = shown;
        if (!shown.empty()) heard.push_back("toast " + shown);
    }

    bool _toasts = false;
    std::string _shown;

    static HeardOrder*& current() {
        static HeardOrder* order = nullptr;
        return order;
    }

    class Heard : public framework::WindowBase {
    public:
        static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<Heard>(); }
        void init() override { createUiLayer(); }
        void open() override {
            if (HeardOrder* order = current()) order->note("open " + name());
        }
    };
};

}  // namespace test
