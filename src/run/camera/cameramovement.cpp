/*
 * Chooses between two camera objects by the player's x, then moves the main camera's field of view
 * one step towards that view's limit. The choice is made afresh every frame and no state is kept
 * here, so the camera's own fov carries the progress.
 */
#include "run/camera/cameramovement.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kCourseEdge = 2.2f;
// Added per frame, not per second: going from 78 to 98 takes 40 frames, however long those are.
constexpr float kFovStep = 0.5f;
constexpr float kEdgeFov = 98;
constexpr float kCourseFov = 78;

}  // namespace

void cameramovement::update() {
    const float x = player->transform().position().x;
    if (x <= -kCourseEdge) showEdgeView();
    if (x >= kCourseEdge) showEdgeView();
    // At exactly ±2.2 both views are asked for in one frame, and the course view wins.
    if (x >= -kCourseEdge && x <= kCourseEdge) showCourseView();
}

void cameramovement::showEdgeView() {
    cam1.setActive(true);
    cam2.setActive(false);
    // Looked up after the switch and on every call, so no reference to an earlier main camera is
    // held. Without one, the switch stands and the widening is skipped.
    platform::Object* main = engine().mainCamera();
    if (!main) return;
    platform::Camera& camera = *main->camera();
    camera.fov += kFovStep;
    if (camera.fov >= kEdgeFov) camera.fov = kEdgeFov;
}

void cameramovement::showCourseView() {
    cam1.setActive(false);
    cam2.setActive(true);
    platform::Object* main = engine().mainCamera();
    if (!main) return;
    platform::Camera& camera = *main->camera();
    camera.fov -= kFovStep;
    if (camera.fov <= kCourseFov) camera.fov = kCourseFov;
}

}  // namespace run

DRIFT_SCRIPT(run, cameramovement);
