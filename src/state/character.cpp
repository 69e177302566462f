/*
 * Turns the stored choice into an index from 1 to kCharacters: 0 gives 3, while 14 or -2 gives 1.
 */
#include "state/character.h"

#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace state {

int characterInUse(const platform::Prefs& prefs) {
    constexpr int kFirstRun = 3, kNone = 1;
    const int chosen = prefs.getInt(keys::selectplayer, 0);
    if (chosen == 0) return kFirstRun;
    return chosen >= 1 && chosen <= kCharacters ? chosen : kNone;
}

}  // namespace state
