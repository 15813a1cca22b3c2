#pragma once
// A running scene with the timers started, and the effect table filled from rows written in the test, so that
// effects and armatures play frame by frame on a stepped director.

#include <initializer_list>
#include <memory>
#include <string>

#include "FrameworkFixture.h"
#include "engine/scene/Scene.h"
#include "framework/TimerManager.h"
#include "framework/effect/EffectManager.h"
#include "tables/ziv_effect_data.pb.h"

struct EffectRow {
    int id;
    std::string file;
    int type;
    int playTimes = 0;
    int duration = 0;
};

class EffectFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        director().runWithScene(scene);
        framework::TimerManager::getInstance().start();
        scene->addChild(container);
    }

    // Fills the effect table with the rows.
    static void table(std::initializer_list<EffectRow> rows, const tbl::ziv_effect_data& extra = {}) {
        tbl::ziv_effect_data data = extra;
        for (const auto& r : rows) {
            auto* row = data.add_effect_rows();
            row->set_id(r.id);
            row->set_file_name(r.file);
            row->set_type(r.type);
            row->set_play_times(r.playTimes);
            row->set_duration(r.duration);
        }
        framework::EffectManager::getInstance().parseEffectData(data);
    }

    // Frames of 1/64 s (so that times sum exactly) for that many seconds.
    static void play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 64)
            director().step(1.0 / 64);
    }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    std::shared_ptr<engine::Node> container = engine::Node::create();
    framework::EffectManager& effects = framework::EffectManager::getInstance();
};
