#pragma once
// Reads the guide's tables once per run into the guide model: the stories, battle tutorials and main steps with
// their conditions, parts and labels, the replay ranges of stories, the heroes and stones of the opening
// battle, the battle from which the speed tip is offered, and the parts of random names (only while the player
// has no name). Then it applies the server's records of finished steps from the role snapshot.
//
//   model::GuideLocalReader::getInstance().loadInProxy();   // "ziv_guide_data.dat", "ziv_nickname_data.dat"

#include "base/Run.h"

namespace tbl {
class ziv_guide_data;
class ziv_nickname_data;
}  // namespace tbl

namespace model {

class GuideLocalReader : public base::Singleton<GuideLocalReader> {
public:
    // The first call in a run reads both files; later calls do nothing.
    void loadInProxy();
    // The same from tables already read (tests hand in their own).
    void loadInProxy(const tbl::ziv_guide_data& guide, const tbl::ziv_nickname_data& names);
    [[nodiscard]] bool isLoaded() const { return _loaded; }

private:
    friend base::Singleton<GuideLocalReader>;
    GuideLocalReader();

    bool _loaded = false;
};

}  // namespace model
