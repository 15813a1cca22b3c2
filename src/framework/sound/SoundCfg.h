#pragma once
// The fixed sound ids, and the two kinds of sound of the sound table.

namespace framework {

namespace SoundCfg {
inline constexpr int Btn1 = 10001;
inline constexpr int Victory = 10002;
inline constexpr int Dungeonbackground01 = 10004;
// The battle tunes, from which a battle's music is drawn.
inline constexpr int Battle01 = 10005;
inline constexpr int Battle02 = 10006;
inline constexpr int Battle03 = 10007;
// The music of the login and main scenes.
inline constexpr int MainBgMusic = 10008;
}  // namespace SoundCfg

enum class SoundType { background = 1, effect = 2 };

}  // namespace framework
