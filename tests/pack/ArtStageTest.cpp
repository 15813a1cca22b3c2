/*
 * Writes small recipe files, packs them through the real Driver and reads back the sheets and
 * pictures that come out. A recipe line picks a template, whose holes are filled from its
 * defaults, a palette, an icon shape and the line's own options; the result is drawn at twice its
 * design size. Later tests add a jointed figure that a template can show. The folders last for a
 * whole test, so a second pack() there shows what is skipped and what is drawn again, while bad
 * recipes are judged by the error in the report.
 */
#include "pack/art/ArtStage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "PackFixture.h"
#include "pack/Driver.h"
#include "pack/art/Figure.h"
#include "pack/art/Image.h"

namespace {

// A tiny content folder: two templates, two palettes and an icon set of one square shape.
class ArtStageTest : public PackFixture {
protected:
    // The base class goes first, because write and context are used right after it.
    void SetUp() override {
        PackFixture::SetUp();
        log = std::tmpfile();
        write("art/palettes.txt", "# test palettes\nred base=#ff0000\nblue base=#0000ff\n");
        // The rect keeps 1 unit clear on each side, so at the defaults it is 14x6 in a 16x8
        // picture. That border is what the trimming test measures.
        write("art/templates/box.svg",
              "<!-- defaults: w=16 h=8 -->\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\">\n"
              "  <rect x=\"1\" y=\"1\" width=\"{{w - 2}}\" height=\"{{h - 2}}\" fill=\"{{base}}\"/>\n"
              "</svg>\n");
        // Shapes come in the icon set's own size, here 32, so a 16-unit icon scales them by 16/32
        // = 0.5. The shape and shape_size holes are filled only when the recipe line names a
        // shape.
        write("art/templates/icon.svg",
              "<!-- defaults: w=16 h=16 -->\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\">\n"
              "  <g fill=\"{{base}}\" transform=\"scale({{w / shape_size}})\">{{shape}}</g>\n"
              "</svg>\n");
        // The square covers 8 to 24 of 32 units. The alias block leads to the same body, so a
        // recipe can use either name.
        write("icons.json", R"({"width": 32, "height": 32, "icons": {"square": {"body":
            "<path fill=\"currentColor\" d=\"M8 8h16v16H8z\"/>"}}, "aliases": {"block": {"parent": "square"}}})");
        context.icons = context.source / "icons.json";
    }
    void TearDown() override {
        std::fclose(log);
        PackFixture::TearDown();
    }

    // Each call makes a new stage and Driver over the same context. The version stays the same, so
    // that between two calls only changed files can cause a rerun.
    pack::DriverReport pack() {
        std::vector<std::unique_ptr<pack::Stage>> stages;
        stages.push_back(std::make_unique<art::ArtStage>());
        pack::DriverOptions options;
        options.threads = 2;
        options.version = "test";
        options.stream = log;
        return pack::Driver(context, options).run(stages);
    }

    std::FILE* log = nullptr;
};

TEST_F(ArtStageTest, PacksSheetsPicturesAndStrips) {
    // An indented line is a frame of the sheet above it, and "-" stands for no shape. An option
    // such as w=40 replaces the template's default.
    write("art/recipes/kit.txt",
          "sheet ui/kit.plist\n"
          "  red.png    box   -      red\n"
          "  wide.png   box   -      blue  w=40\n"
          "  shape.png  icon  block  red\n"
          "picture ui/one.png  box  -  blue  h=20\n");
    const auto report = pack();
    ASSERT_FALSE(report.error) << *report.error;
    // One job makes the whole sheet with its three frames, the other the single picture.
    EXPECT_EQ(report.ran, 2u);

    const auto sheet = nlohmann::json::parse(read(context.out / "ui/kit.plist"));
    EXPECT_EQ(sheet["texture"], "kit.png");
    EXPECT_EQ(sheet["scale"], 2);
    // Pictures are drawn at twice the design size and trimmed: the 16x8 box has a 1-unit transparent border.
    const auto& red = sheet["frames"]["red.png"];
    // The source size is the untrimmed one, 16x8 doubled to 32x16. Trimming leaves 14x6 doubled,
    // 28x12, and the offsets say that 1 unit, 2 pixels, went from the left and the top.
    EXPECT_EQ(red["sourceW"], 32);
    EXPECT_EQ(red["sourceH"], 16);
    EXPECT_EQ(red["w"], 28);
    EXPECT_EQ(red["h"], 12);
    EXPECT_EQ(red["offsetX"], 2);
    EXPECT_EQ(red["offsetY"], 2);
    EXPECT_EQ(sheet["frames"]["wide.png"]["sourceW"], 80);
    // The shape, found through its alias, fills the middle half of a 16-unit icon.
    const auto& shape = sheet["frames"]["shape.png"];
    // Halved by the template, the square runs from 4 to 12 units, which is pixels 8 to 24: 16 wide
    // at offset 8.
    EXPECT_EQ(shape["w"], 16);
    EXPECT_EQ(shape["offsetX"], 8);

    const auto texture = art::Image::readPng(context.out / "ui/kit.png");
    // The frame's place in the texture is up to the packing, so the pixel is looked up from x and
    // y; 3 pixels in is well inside the rect. Pixels read as alpha, red, green, blue from the top
    // byte down.
    const auto pixel = texture.pixel(red["x"].get<int>() + 3, red["y"].get<int>() + 3);
    EXPECT_EQ(pixel, 0xffff0000u) << "the red palette reached the template";

    const auto one = art::Image::readPng(context.out / "ui/one.png");
    // A picture outside a sheet is not trimmed: the full 16x20 units, border included, give 32x40.
    EXPECT_EQ(one.width(), 32);
    EXPECT_EQ(one.height(), 40);
}

TEST_F(ArtStageTest, ATemplateIsAnInputOfEveryPictureThatUsesIt) {
    write("art/recipes/kit.txt", "picture a.png box - red\npicture b.png icon square red\n");
    ASSERT_FALSE(pack().error);
    EXPECT_EQ(pack().skipped, 2u);
    // The new template has a fixed size and no defaults. Only a.png uses it, so one job runs, and
    // 4 units come out as 8 pixels.
    write("art/templates/box.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\" "
          "fill=\"{{base}}\"/></svg>\n");
    const auto report = pack();
    EXPECT_EQ(report.ran, 1u);
    EXPECT_EQ(art::Image::readPng(context.out / "a.png").width(), 8);
}

TEST_F(ArtStageTest, FeaturesAddFramesToASharedSheetFromTheirOwnFiles) {
    // Both files open the same sheet, and their frames must end up in one plist instead of the
    // later file replacing the earlier.
    write("art/recipes/bag.txt", "sheet ui/common.plist\n  bag.png  box  -  red\n");
    write("art/recipes/hero.txt", "# the hero's frames\nsheet ui/common.plist\n  hero.png  box  -  blue\n");
    ASSERT_FALSE(pack().error);
    const auto sheet = nlohmann::json::parse(read(context.out / "ui/common.plist"));
    EXPECT_TRUE(sheet["frames"].contains("bag.png"));
    EXPECT_TRUE(sheet["frames"].contains("hero.png"));

    // Either file is an input of the sheet, and a name taken twice points at the second line.
    write("art/recipes/hero.txt", "sheet ui/common.plist\n  hero.png  box  -  blue\n  bag.png  box  -  blue\n");
    const auto report = pack();
    ASSERT_TRUE(report.error);
    EXPECT_NE(report.error->find("hero.txt:3: a second frame called bag.png"), std::string::npos) << *report.error;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct BadRecipe {
    const char* name;
    const char* recipe;
    const char* expected;  // the start of the error, after the folder
};

class BadRecipeTest : public ArtStageTest, public ::testing::WithParamInterface<BadRecipe> {};

TEST_P(BadRecipeTest, StopsWithFileLineAndReason) {
    write("art/recipes/kit.txt", GetParam().recipe);
    const auto report = pack();
    ASSERT_TRUE(report.error);
    // Searched for anywhere in the text, as the error starts with the path of the folder.
    EXPECT_NE(report.error->find(GetParam().expected), std::string::npos) << *report.error;
}

INSTANTIATE_TEST_SUITE_P(
    Art, BadRecipeTest,
    ::testing::Values(
        BadRecipe{"UnknownPalette", "sheet a.plist\n  x.png box - green\n", "kit.txt:2: no palette 'green'"},
        BadRecipe{"UnknownTemplate", "\n\npicture a.png round - red\n", "kit.txt:3: no template 'round'"},
        BadRecipe{"UnknownShape", "picture a.png icon circle red\n", "kit.txt:1: no shape 'circle' in the icon set"},
        BadRecipe{"FrameWithoutSheet", "# nothing above\n  x.png box - red\n", "kit.txt:2: a frame line needs"},
        BadRecipe{"MissingWords", "picture a.png box\n", "kit.txt:1: expected: <name> <template>"},
        BadRecipe{"BadOption", "picture a.png box - red wide\n", "kit.txt:1: 'wide' is not key=value"},
        BadRecipe{"PathOutOfAssets", "picture ../a.png box - red\n", "kit.txt:1: '../a.png' must be a relative path"},
        BadRecipe{"TemplateEscape", "picture a.png ../box - red\n", "kit.txt:1: no template '../box'"},
        BadRecipe{"EmptySheet", "sheet a.plist\npicture b.png box - red\n", "kit.txt:1: the sheet has no frames"},
        BadRecipe{"TwoFramesOneName", "sheet a.plist\n x.png box - red\n x.png box - blue\n",
                  "kit.txt:3: a second frame called x.png"},
        // A hole that the recipe leaves unfilled points at the template's line, and names the recipe line.
        BadRecipe{"UnfilledHole", "picture a.png icon - red\n", "icon.svg:3: unknown key 'shape_size'"},
        BadRecipe{"BadNumber", "picture a.png box - red w=wide\n", "box.svg:3: 'wide' is not a number"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ArtStageTest, AnUnfilledHoleAlsoNamesTheRecipeLine) {
    write("art/recipes/kit.txt", "\npicture a.png icon - red\n");
    const auto report = pack();
    ASSERT_TRUE(report.error);
    // The main place is in the template, which many recipe lines may share, so the error must also
    // say which line was being drawn.
    EXPECT_NE(report.error->find("(drawing kit.txt:2)"), std::string::npos) << *report.error;
}

}  // namespace

namespace {

// A figure of two bones: a body and a head on it, the head tinted; portraits are cut from such figures.
class FigureTest : public ArtStageTest {
protected:
    // The skin has no picture for hat, so that bone must draw nothing. Rig heights count upwards
    // and SVG heights downwards, so body at y 4 is drawn with translate(0 -4). The bust's viewBox
    // has its origin at the middle of the bottom edge.
    void SetUp() override {
        ArtStageTest::SetUp();
        write("armatures/doll/rig.json",
              R"({"bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 4, "z": 1, "slots": ["body"]},
                 {"name": "head", "parent": "body", "y": 8, "z": 2, "slots": ["head"]},
                 {"name": "hat", "parent": "head", "z": 3, "slots": ["hat"]}]})");
        // Both parts name a gradient "g": each must keep its own.
        write("armatures/doll/parts/block.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"-4 -8 8 8\"><defs>"
              "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffffff\"/></linearGradient></defs>"
              "<rect x=\"-4\" y=\"-8\" width=\"8\" height=\"8\" fill=\"url(#g)\"/></svg>");
        write("armatures/doll/parts/ball.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"-4 -8 8 8\"><defs>"
              "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffffff\"/></linearGradient></defs>"
              "<circle cx=\"0\" cy=\"-4\" r=\"4\" fill=\"url(#g)\"/></svg>");
        write(
            "armatures/doll/skins/dolls.json",
            R"({"skins": [{"name": "red_doll", "pictures": {"body": "block", "head": {"part": "ball", "colour": "#ff0000"}}}]})");
        write("art/templates/bust.svg",
              "<!-- defaults: w=16 h=16 -->\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\" viewBox=\"-8 -16 16 16\">"
              "{{figure}}</svg>\n");
    }
};

TEST_F(FigureTest, AFigureIsDrawnFromItsSkinAtItsBonesAndTinted) {
    // The empty list asks for the whole figure; a list of names limits it to those. The last two
    // arguments are the recipe place that an error would name.
    const auto figure = art::drawFigure(context.source / "armatures", "red_doll", {}, "kit.txt", 1);
    // Back to front, each part at its bone, the head's gradient and tint its own.
    const auto bodyAt = figure.body.find("b2_g");
    const auto headAt = figure.body.find("b3_g");
    ASSERT_NE(bodyAt, std::string::npos) << figure.body;
    ASSERT_NE(headAt, std::string::npos) << figure.body;
    EXPECT_LT(bodyAt, headAt);
    EXPECT_NE(figure.body.find("b3_tint"), std::string::npos);
    EXPECT_NE(figure.body.find("translate(0 -4)"), std::string::npos);
    EXPECT_EQ(figure.files.size(), 4u);  // the rig, the skin file and the two parts; the bare hat draws nothing

    const auto headOnly = art::drawFigure(context.source / "armatures", "red_doll", {"head"}, "kit.txt", 1);
    EXPECT_EQ(headOnly.body.find("b2_g"), std::string::npos);

    write("art/recipes/kit.txt", "picture ui/doll.png bust - red skin=red_doll\n");
    const auto report = pack();
    ASSERT_FALSE(report.error) << *report.error;
    const auto picture = art::Image::readPng(context.out / "ui/doll.png");
    // The head (drawn 8 to 16 units up, tinted red) and the body below it.
    const std::uint32_t head = picture.pixel(16, 4);
    EXPECT_GT(head >> 24, 0xf0u);
    EXPECT_GT((head >> 16) & 0xff, 0xf0u);
    // The part itself is white, so a low blue shows that the tint was applied.
    EXPECT_LT(head & 0xff, 0x10u);
    const std::uint32_t body = picture.pixel(16, 20);
    EXPECT_GT(body & 0xff, 0xf0u);  // not tinted

    // A change to a part reruns the picture.
    write("armatures/doll/parts/ball.svg", read(context.source / "armatures/doll/parts/block.svg"));
    // The rig, skin and parts are inputs of the picture, although the recipe names only the skin.
    EXPECT_EQ(pack().ran, 1u);
}

TEST_F(FigureTest, AnUnknownSkinNamesTheRecipeLine) {
    write("art/recipes/kit.txt", "\npicture ui/doll.png bust - red skin=blue_doll\n");
    const auto report = pack();
    ASSERT_TRUE(report.error);
    EXPECT_NE(report.error->find("kit.txt:2: no skin 'blue_doll'"), std::string::npos) << *report.error;
}

}  // namespace
