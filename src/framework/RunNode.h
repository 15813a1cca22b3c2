#pragma once
// One node of a kind kept for the whole run: made on its first use and destroyed with the run's other singletons.
// A layer that moves itself on and off the scenes it meets (a toast, a banner, a box) lives here rather than in
// any parent, so that a new scene or a closed window never takes it away.
//
//   ScrollBroad& ScrollBroad::getInstance() { return framework::runNode<ScrollBroad>(); }

#include <memory>

#include "base/Run.h"
#include "engine/scene/Node.h"

namespace framework {

template <class T>
class RunNode : public base::Singleton<RunNode<T>> {
    friend base::Singleton<RunNode<T>>;
    RunNode() : node(engine::Node::create<T>()) {}

public:
    std::shared_ptr<T> node;
};

template <class T>
T& runNode() {
    return *RunNode<T>::getInstance().node;
}

}  // namespace framework
