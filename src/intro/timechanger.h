#pragma once
#include "platform/core/script.h"
#include "run/pace/moving.h"

namespace boosters {

// The intro's scene: shows and hides its actors, props, effects and views on a fixed timeline of
// 51.2 game seconds with three slow-motion moments, then opens the run. On the way it selects
// character 3 and sets the music keys, so the run that follows plays its own music.
class timechanger final : public platform::Script {
public:
    platform::ObjectRef turtle, monster, particle, particle2, monsters, cyl, cyl2, meteor, meteor2,
        hulk, hulkparticle, cam1, cam2;
    platform::ScriptRef<run::moving> PCscript, PCscript1;
    platform::ObjectRef turtle2, hulk2, bridge, cam3, turtle4, monster4, plane, end, platform, next;

    void fields(::platform::Fields& f) override;
    void start() override;

private:
    ::platform::Sequence ExampleCoroutine();
    static void disable(::platform::ScriptRef<run::moving>& mover);

    int selectplayer = 0;
    int destroyermusic = 0;
    int mus = 0;
};

}  // namespace boosters
