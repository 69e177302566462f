/*
 * Compares the runner's x with the course edges each frame, switches the two camera objects to
 * match and steps the main camera's field of view. Both views may be asked for again on every
 * frame: the switch then repeats itself and the clamps hold the fov at its limit.
 */
#include "run/camera/edge_view.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kCourseEdge = 2.2f;
constexpr float kFovStep = 0.5f;
constexpr float kEdgeFov = 98;
constexpr float kCourseFov = 78;

}  // namespace

void EdgeView::update() {
    const float x = runner->transform().position().x;
    // The edges belong to both views, so the order of these tests matters: the course test has to
    // stay last to win there.
    if (x <= -kCourseEdge) showEdgeView();
    if (x >= kCourseEdge) showEdgeView();
    // At exactly ±2.2 both views are asked for in one frame, and the course view wins.
    if (x >= -kCourseEdge && x <= kCourseEdge) showCourseView();
}

void EdgeView::showEdgeView() {
    edgeCamera.setActive(true);
    chaseCamera.setActive(false);
    platform::Object* main = engine().mainCamera();
    if (!main) return;
    platform::Camera& camera = *main->camera();
    camera.fov += kFovStep;
    // The step is taken first and cut back after, so 97.8 goes to 98.3 and ends at 98. A fov
    // already above 98 drops to it at once.
    if (camera.fov >= kEdgeFov) camera.fov = kEdgeFov;
}

void EdgeView::showCourseView() {
    edgeCamera.setActive(false);
    chaseCamera.setActive(true);
    platform::Object* main = engine().mainCamera();
    if (!main) return;
    platform::Camera& camera = *main->camera();
    // From 98 the way back to 78 is 40 calls; leaving the course midway widens again from the
    // value reached.
    camera.fov -= kFovStep;
    if (camera.fov <= kCourseFov) camera.fov = kCourseFov;
}

}  // namespace run

DRIFT_SCRIPT_AS(run, EdgeView, "cameramovement");
