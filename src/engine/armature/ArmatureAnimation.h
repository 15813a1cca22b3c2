#pragma once
// Plays the movements of one figure: which movement, where in it, how fast, and the events that playing sends.
// It works out the pose of every bone; the Armature node draws that pose. Every handler may replace itself,
// start another movement or remove the armature from inside its own call.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Callback.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

enum class MovementEventType {
    Start = 0,
    Complete = 1,      // a movement played once reached its last frame, or could not be played at all
    LoopComplete = 2,  // a looping movement came round to its first frame again
};

struct MovementEvent {
    MovementEventType type;
    std::string movement;
};

struct FrameEventInfo {
    std::string bone;
    std::string name;
    int originFrame;   // the frame that the event is keyed at
    int currentFrame;  // the frame that playing had reached when it was sent
};

// The local pose of one bone: its transform in its parent, its colour and which slot it shows.
struct BonePose {
    BoneTransform local;
    Tint tint;
    int picture = 0;
};

// How play() treats looping: as the file says, once, or for ever.
enum class Loop { AsFile = -1, Once = 0, Forever = 1 };

class ArmatureAnimation {
public:
    using MovementHandler = base::Callback<void(const MovementEvent&)>;
    using FrameHandler = base::Callback<void(const FrameEventInfo&)>;
    static constexpr int kFileBlend = -1;

    // data may be null: then every play completes at once, so that nobody waits for a figure that is missing.
    explicit ArmatureAnimation(std::shared_ptr<const ArmatureData> data);

    // Starts a movement from its first frame. blendFrames moves from the shown pose into it (kFileBlend: the
    // movement's own). A name the figure lacks is reported and completes on the next update.
    void play(std::string_view name, int blendFrames = kFileBlend, Loop loop = Loop::AsFile);
    void playWithIndex(int index, int blendFrames = kFileBlend, Loop loop = Loop::AsFile);
    void pause();
    void resume();
    // Ends playing and keeps the pose that is shown.
    void stop();
    // Shows frame of the current movement and holds there; sends no events.
    void gotoAndPause(int frame);
    // Goes to frame and plays on from there.
    void gotoAndPlay(int frame);
    // Moves frames ahead by hand, sending the frame events passed and the end of the movement.
    void step(int frames = 1);
    // Advances by seconds of scaled time.
    void update(float seconds);

    void setSpeedScale(float scale) { _speedScale = scale; }
    [[nodiscard]] float speedScale() const { return _speedScale; }

    // Each replaces the previous handler; an empty handler silences the events.
    void setMovementHandler(MovementHandler handler) { _movementHandler = std::move(handler); }
    void setFrameHandler(FrameHandler handler) { _frameHandler = std::move(handler); }

    [[nodiscard]] const std::string& currentMovementId() const { return _name; }
    [[nodiscard]] int currentFrame() const;
    [[nodiscard]] int durationFrames() const;
    [[nodiscard]] bool isPlaying() const { return _playing && !_paused; }
    [[nodiscard]] bool isPaused() const { return _paused; }
    [[nodiscard]] bool isComplete() const { return _complete; }
    [[nodiscard]] int movementCount() const;
    [[nodiscard]] std::vector<std::string> movementNames() const;

    // The pose of every bone of the rig, in bone order; empty for a missing figure.
    [[nodiscard]] const std::vector<BonePose>& pose() const { return _pose; }
    // Rises whenever the pose changes, so that the node redraws only then.
    [[nodiscard]] unsigned poseVersion() const { return _poseVersion; }
    [[nodiscard]] const std::shared_ptr<const ArmatureData>& data() const { return _data; }

private:
    void start(int index, std::string_view name, int blendFrames, Loop loop);
    void advance(double frames);
    void computePose();
    void restPose();
    void sendFrameEvents(double from, double to, bool includeFrom, bool includeTo);
    void dispatch();
    [[nodiscard]] const Movement* movement() const;

    std::shared_ptr<const ArmatureData> _data;
    std::string _name;
    int _index = -1;
    double _head = 0;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    bool _complete = false;
    bool _fresh = false;    // no update has run since play: the start and the events at the first frame are due
    bool _missing = false;  // the asked-for movement does not exist: complete on the next update
    float _speedScale = 1;
    double _blendTotal = 0;
    double _blendDone = 0;
    std::vector<BonePose> _blendFrom;
    std::vector<BonePose> _pose;
    unsigned _poseVersion = 0;
    unsigned _generation = 0;       // rises with every play, so that events of an older movement stop being sent
    bool _eventsAtHeadDue = false;  // events keyed at the head's own frame have not been sent yet
    std::vector<std::variant<MovementEvent, FrameEventInfo>> _pending;
    std::vector<std::string> _reportedMissing;
    MovementHandler _movementHandler;
    FrameHandler _frameHandler;
};

}  // namespace engine
