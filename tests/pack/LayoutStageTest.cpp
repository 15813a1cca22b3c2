/*
 * Writes small layout sources into the fixture's content folder, runs the layout stage on them,
 * and checks either the packed JSON or the text of the error. A test calls write first, then pack,
 * which plans and runs in one go, and after an empty result reads the output back through packed.
 * The fault tests build the expected "file:line: reason" text from the path that write returned.
 * The last test stops after planning and looks at a job's inputs and outputs instead.
 */
#include "pack/layout/LayoutStage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PackFixture.h"
#include "engine/ui/LayoutReader.h"

namespace {

using nlohmann::json;

// Makes a new stage on each pack call, so state shared between calls lives on disk under the
// fixture's root and not in the stage.
class LayoutStageTest : public PackFixture {
protected:
    // Plans the stage and runs every job; gives the first error's text, or "" when all went well.
    std::string pack() {
        pack::LayoutStage stage;
        try {
            // Planning and running share one try block, so a fault comes back the same way
            // whichever of the two steps finds it. No output folder is made here, so the jobs must
            // create folders such as ui/backpack/sell themselves.
            for (auto& job : stage.plan(context))
                job.run();
        } catch (const pack::PackError& e) {
            // The text is copied into the returned string before the exception object goes away.
            return e.what();
        }
        return "";
    }
    // The path is relative to the output folder. A missing file reads as an empty string, which
    // json::parse rejects by throwing, so an output that was not written fails the test.
    json packed(const std::string& relative) { return json::parse(read(context.out / relative)); }
};

// The folder below the content root is kept and the .json ending becomes .ExportJson. A file whose
// name starts with an underscore is there to be included: it needs no tree and gets no output.
TEST_F(LayoutStageTest, WritesEachLayoutUnderTheNameTheClientAsksFor) {
    write("ui/backpack/sell/sell.json", R"({"tree": {"type": "Layout", "name": "sell"}})");
    write("ui/login.json", R"({"tree": {"type": "Layout"}})");
    write("ui/_kit.json", R"({"styles": {}})");
    ASSERT_EQ(pack(), "");
    EXPECT_EQ(packed("ui/backpack/sell/sell.ExportJson")["tree"]["name"], "sell");
    EXPECT_TRUE(std::filesystem::exists(context.out / "ui/login.ExportJson"));
    EXPECT_FALSE(std::filesystem::exists(context.out / "ui/_kit.ExportJson"));
}

TEST_F(LayoutStageTest, WritesStylesPartsAndIncludesOut) {
    // The shop layout below needs each kind of sharing from this kit: a sheet, a style based on
    // another style, and a part with a child of its own.
    write("ui/_kit.json", R"({
        "sheets": ["ui/kit/kit.plist"],
        "styles": {
            "text": {"font": "body", "fontSize": 20},
            "title": {"style": "text", "font": "title", "textColor": "#FBF1A0"}
        },
        "parts": {"priceRow": {"type": "Layout", "flow": "row", "children": [{"type": "Label", "name": "price"}]}}
    })");
    write("ui/shop/shop.json", R"({
        "include": ["_kit.json"],
        "sheets": ["ui/shop/shop.plist", "ui/kit/kit.plist"],
        "tree": {"type": "Layout", "children": [
            {"type": "Label", "style": "title", "fontSize": 24, "name": "heading"},
            {"use": "priceRow", "name": "row", "gap": 4}
        ]}
    })");
    ASSERT_EQ(pack(), "");
    json doc = packed("ui/shop/shop.ExportJson");
    // Sheets of the included file come first, then the layout's own, and the kit sheet named by
    // both appears once. A braced list of plain strings makes a JSON array here, so the order
    // counts in the comparison.
    EXPECT_EQ(doc["sheets"], json({"ui/kit/kit.plist", "ui/shop/shop.plist"}));
    const json& heading = doc["tree"]["children"][0];
    EXPECT_EQ(heading["font"], "title");  // the style over its base style
    EXPECT_EQ(heading["fontSize"], 24);   // the widget over its style
    EXPECT_EQ(heading["textColor"], "#FBF1A0");
    // Styles are fully written into the widget: title gives font and textColor, text would give
    // size 20 but the widget's 24 wins, and the style key itself is gone.
    EXPECT_FALSE(heading.contains("style"));
    // The use entry becomes the part's own widget. Type, flow and children come from priceRow,
    // while name and gap are laid over it by the place that uses it.
    const json& row = doc["tree"]["children"][1];
    EXPECT_EQ(row["name"], "row");
    EXPECT_EQ(row["flow"], "row");
    EXPECT_EQ(row["gap"], 4);
    EXPECT_EQ(row["children"][0]["name"], "price");
    // The packed form is what the client reads.
    auto spec = engine::ui::LayoutReader::read(doc, "shop");
    EXPECT_EQ(spec.root.children[1].children[0].kind, engine::ui::WidgetKind::Label);
}

TEST_F(LayoutStageTest, ABadLayoutStopsThePackerWithFileLineAndReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"{\n \"tree\": {\"type\": \"Layout\",\n  \"children\": [\n   {\"type\": \"Lable\"}]}}", 4, "expected one of"},
        {"{\n \"tree\": {\"type\": \"Label\",\n  \"colour\": \"#fff\"}}", 3, "unknown key \"colour\""},
        {"{\n \"tree\": {\"type\": \"Label\",\n  \"size\": [10]}}", 3, "expected [x, y]"},
        {"{\n \"tree\": {\"type\": \"Label\",\n  \"style\": \"nope\"}}", 3, "unknown style \"nope\""},
        {"{\n \"tree\": {\"type\": \"Label\"\n  \"name\": \"x\"}}", 3, "not JSON"},
        {"{\n \"tree\": {\"use\": \"missing\"}}", 2, "unknown part \"missing\""},
        {"{\n \"include\": [\"_none.json\"],\n \"tree\": {\"type\": \"Layout\"}}", 2, "no such file"},
        {"{\n \"styles\": {\"a\": {\"style\": \"a\"}},\n \"tree\": {\"type\": \"Label\", \"style\": \"a\"}}", 2,
         "based on itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same file, so the folder holds a single layout and the error
        // cannot come from an earlier case.
        auto file = write("ui/bad.json", c.text);
        std::string error = pack();
        // The path, the line and both colons are matched as one piece, so an expected 3 cannot
        // match a reported 13 or 30. If packing succeeds by mistake, the error is empty and both
        // checks fail.
        EXPECT_NE(error.find(file.string() + ":" + std::to_string(c.line) + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(LayoutStageTest, AFaultInAStyleNamesTheLineOfTheWidgetThatUsesIt) {
    write("ui/_kit.json", "{\"styles\": {\"big\": {\"fontSize\": -3}}}");
    auto file = write("ui/a.json",
                      "{\n \"include\": [\"_kit.json\"],\n \"tree\": {\"type\": \"Layout\", \"children\": [\n"
                      "  {\"type\": \"Label\",\n   \"style\": \"big\"}]}}");
    std::string error = pack();
    EXPECT_NE(error.find(file.string() + ":4: expected a font size above 0"), std::string::npos) << error;
}

// Widgets that come from a part keep the file and line they were written at. The number given for
// wrap is on the third line of the kit, so the error names the kit and not ui/a.json, which merely
// uses the part.
TEST_F(LayoutStageTest, AFaultInsideAPartNamesThePartsFile) {
    auto kit = write("ui/_kit.json",
                     "{\"parts\": {\"row\": {\"type\": \"Layout\",\n \"children\": [\n"
                     "  {\"type\": \"Label\", \"wrap\": 1}]}}}");
    write("ui/a.json", R"({"include": ["_kit.json"], "tree": {"use": "row"}})");
    std::string error = pack();
    EXPECT_NE(error.find(kit.string() + ":3: expected true or false"), std::string::npos) << error;
}

TEST_F(LayoutStageTest, AJobReadsTheFilesItIncludes) {
    auto kit = write("ui/_kit.json", R"({"styles": {}})");
    auto a = write("ui/a.json", R"({"include": ["_kit.json"], "tree": {"type": "Layout"}})");
    pack::LayoutStage stage;
    // Nothing is run here: the included files must already be known when the plan is made.
    auto jobs = stage.plan(context);
    // The kit gets no job of its own, so one job is left. Stopping here on another count keeps the
    // jobs[0] lookups below in range.
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].inputs.size(), 2U);
    // The include is written as "_kit.json" but listed by its full path, the same one write
    // returned. The search leaves the order of the inputs open.
    EXPECT_NE(std::find(jobs[0].inputs.begin(), jobs[0].inputs.end(), kit), jobs[0].inputs.end());
    EXPECT_EQ(jobs[0].outputs.at(0), context.out / "ui/a.ExportJson");
}

}  // namespace
