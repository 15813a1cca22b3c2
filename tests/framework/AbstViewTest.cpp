/*
 * Drives a view through layout switches and checks which hooks run by themselves. One probe view
 * calls its own hooks from a separate construction step and passes the base's widget helpers
 * through to the test. The other merely counts hook calls. A layout shown with the cache flag is
 * kept when another replaces it and returns as the same object, until dispose empties that cache.
 */
#include "framework/AbstView.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"

namespace {

constexpr const char* kFull = "ui/test/windows/full.ExportJson";
constexpr const char* kPopup = "ui/test/windows/popup.ExportJson";

// A view that runs its own hooks, as derived views do.
class PagedView : public framework::AbstView {
public:
    static std::shared_ptr<PagedView> create() {
        // The hooks run after make_shared has returned, so a shared_ptr already owns the view
        // while its layout is built.
        auto view = std::make_shared<PagedView>();
        view->ctor();
        return view;
    }
    void ctor() {
        _initData();
        _initUI();
    }
    void _initData() override { ++dataCalls; }
    void _initUI() override { _updateWidget(kFull, true); }
    void show(const char* path, bool cache) { _updateWidget(path, cache); }
    template <class T>
    std::shared_ptr<T> widget(std::string_view name) const {
        return _getWidget<T>(name);
    }
    int dataCalls = 0;
};

// A view whose own construction does nothing: the base runs none of its hooks.
class IdleView : public framework::AbstView {
public:
    void _initData() override { ++calls; }
    void _initUI() override { ++calls; }
    int calls = 0;
};

class AbstViewTest : public FrameworkFixture {};

TEST_F(AbstViewTest, CachedLayoutsComeBackAsTheyWereLeftUncachedOnesAreLoadedAfresh) {
    auto view = PagedView::create();
    EXPECT_EQ(view->dataCalls, 1);
    ASSERT_TRUE(view->uiLayer) << "the touch group is the view's uiLayer";
    auto title = view->widget<engine::ui::Label>("title");
    ASSERT_TRUE(title);
    title->setText("Changed");
    const auto full = view->currentWidget();
    view->show(kFull, true);  // already shown: nothing changes
    EXPECT_EQ(view->currentWidget(), full);
    view->show(kPopup, false);
    const auto popup = view->currentWidget();
    EXPECT_EQ(full->parent(), nullptr);
    EXPECT_EQ(view->widget<engine::ui::Label>("title")->text(), "Popup");
    // The edited text tells the two cases apart: the kept layout still says Changed, while a fresh
    // load would bring back the text from the file.
    view->show(kFull, true);
    EXPECT_EQ(view->currentWidget(), full);
    EXPECT_EQ(view->widget<engine::ui::Label>("title")->text(), "Changed");
    view->show(kPopup, false);
    EXPECT_NE(view->currentWidget(), popup) << "an uncached layout is loaded again";
    EXPECT_EQ(view->widget<engine::ui::Label>("no_such_widget"), nullptr);
    EXPECT_EQ(view->widget<engine::ui::Button>("title"), nullptr) << "a name of another type gives nothing";
    view->dispose();
    view->show(kFull, true);
    EXPECT_NE(view->currentWidget(), full) << "dispose forgets the cache";
}

TEST_F(AbstViewTest, TheBaseRunsNoHooksOfADerivedView) {
    auto view = std::make_shared<IdleView>();
    EXPECT_EQ(view->calls, 0);
    auto plain = framework::AbstView::create();
    // The parameter is stored by value type: what went in as std::string is asked for as
    // std::string and comes back as a pointer to it.
    plain->setParam(std::string("arena"));
    ASSERT_NE(plain->paramsAs<std::string>(), nullptr);
    EXPECT_EQ(*plain->paramsAs<std::string>(), "arena");
}

}  // namespace
