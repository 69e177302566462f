#pragma once
// An object description that scripts copy into the level. The level loader provides them.
#include <string>

#include "platform/base/math.h"
#include "platform/core/object_ref.h"

namespace platform {

class Engine;
class Object;

class Template {
public:
    virtual ~Template() = default;
    virtual const std::string& name() const = 0;
    // Makes the copy at once: its objects, parts and scripts exist and the scripts are awake when
    // this returns; they start in a later frame.
    virtual ObjectRef instantiate(Engine& engine, Vec3 position, Quat rotation,
                                  Object* parent) const = 0;
};

}  // namespace platform
