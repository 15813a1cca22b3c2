#pragma once
// Makes another run the current one for a while: how one process drives two clients in turn, each with its own
// singletons. The run that was current before becomes current again when the visit ends.
//
//   base::RunVisit here(otherClientsRun);
//   widgets::ScrollBroad::getInstance();   // the other client's banner
//
// The visited run must outlive the visit. A run begun during a visit nests in the visited one, as usual.

#include "base/Run.h"

namespace base {

class RunVisit {
public:
    explicit RunVisit(Run& run);
    ~RunVisit();
    RunVisit(const RunVisit&) = delete;
    RunVisit& operator=(const RunVisit&) = delete;

private:
    Run* _before;
};

// Makes the run current, without coming back: for code that is about to end that run and wants the runs that it
// nests in to be current afterwards.
void makeCurrent(Run& run);

}  // namespace base
