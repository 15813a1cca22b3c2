#pragma once
// Reads the sound table "ziv_sound_data.dat" into SoundDataProxy once per run, when the login scene is built,
// and preloads every sound: music as music, sound effects as effects, other kinds not at all.

#include "base/Run.h"

namespace tbl {
class ziv_sound_data;
}

namespace framework {

class SoundLocalReader : public base::Singleton<SoundLocalReader> {
public:
    // Reads and preloads; later calls in the run do nothing.
    void loadInProxy();
    // The same from a table already read.
    void loadInProxy(const tbl::ziv_sound_data& table);
    void preloadSounds();
    [[nodiscard]] bool isLoaded() const { return _loaded; }

private:
    friend base::Singleton<SoundLocalReader>;
    SoundLocalReader() = default;
    bool _loaded = false;
};

}  // namespace framework
