#pragma once
#include "platform/core/script.h"

namespace run {

// Near either edge of the course (|x| >= 2.2) shows the edge view `cam1` and widens the main
// camera's field of view by 0.5 a frame up to 98; within the course shows `cam2` and narrows it
// by 0.5 a frame down to 78.
class EdgeView final : public platform::Script {
public:
    platform::ObjectRef runner, edgeCamera, chaseCamera;

    void fields(platform::Fields& f) override {
        f("player", runner);
        f("cam1", edgeCamera);
        f("cam2", chaseCamera);
    }
    void update() override;

private:
    void showEdgeView();
    void showCourseView();
};

}  // namespace run
