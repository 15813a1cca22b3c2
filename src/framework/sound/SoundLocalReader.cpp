#include "framework/sound/SoundLocalReader.h"

#include "engine/Assets.h"
#include "framework/FileUtils.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundCfg.h"
#include "framework/sound/SoundDataProxy.h"
#include "tables/ziv_sound_data.pb.h"

namespace framework {

void SoundLocalReader::loadInProxy() {
    if (_loaded) return;
    loadInProxy(FileUtils::loadConfigTable<tbl::ziv_sound_data>());
}

void SoundLocalReader::loadInProxy(const tbl::ziv_sound_data& table) {
    if (_loaded) return;
    _loaded = true;
    auto& proxy = SoundDataProxy::getInstance();
    for (const auto& row : table.sound_res_rows()) {
        SoundVo vo = SoundDataProxy::createSoundVo();
        vo.id = row.id();
        const std::string file = row.file_name() + ".mp3";
        // The player opens files by their full path; a file that is not packaged keeps its asset path, so that
        // playing it reports it by name.
        const auto path = engine::Assets::getInstance().resolve(file);
        vo.src = path ? path->string() : file;
        vo.type = row.type();
        proxy.setSoundVo(std::move(vo));
    }
    preloadSounds();
}

void SoundLocalReader::preloadSounds() {
    auto& audio = AudioEngine::getInstance();
    for (const auto& [id, vo] : SoundDataProxy::getInstance().getSoundVoList()) {
        if (vo.type == static_cast<int>(SoundType::background)) {
            audio.preloadMusic(id);
        } else if (vo.type == static_cast<int>(SoundType::effect)) {
            audio.preloadEffect(id);
        }
    }
}

}  // namespace framework
