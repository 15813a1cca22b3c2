#pragma once
// The sounds of the run by id, as the sound table's reader stored them.

#include <map>

#include "base/Run.h"
#include "framework/sound/SoundVo.h"

namespace framework {

class SoundDataProxy : public base::Singleton<SoundDataProxy> {
public:
    [[nodiscard]] static SoundVo createSoundVo() { return {}; }
    // Stores the sound under its id, replacing an earlier one.
    void setSoundVo(SoundVo vo) { voSoundList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] const SoundVo* getSoundVoById(int id) const {
        auto found = voSoundList.find(id);
        return found == voSoundList.end() ? nullptr : &found->second;
    }
    [[nodiscard]] const std::map<int, SoundVo>& getSoundVoList() const { return voSoundList; }

private:
    friend base::Singleton<SoundDataProxy>;
    SoundDataProxy() = default;
    std::map<int, SoundVo> voSoundList;
};

}  // namespace framework
