/*
 * Each update places one more copy at the script object's own current position.
 */
#include "replicator.h"

#include "platform/core/script_registry.h"

namespace testkit {

void replicator::update() {
    instantiate(prefab, object().transform().position(), {});
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, replicator);
