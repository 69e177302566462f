#pragma once
// Every key of the save store, in one place. A key constant is also the cheap handle that scripts
// read and write through. The meaning, type and writers of each key are listed in docs/keys.md.
#include "platform/prefs/prefs.h"

namespace keys {

using Key = platform::Prefs::Key;

// Money, records and things bought (lasting).
inline const Key money{"money"};
inline const Key maxblock{"maxblock"};
inline const Key maxcoin{"maxcoin"};
inline const Key coinmult{"coinmult"};
inline const Key rocket{"rocket"};
inline const Key magn{"magn"};
inline const Key turbo{"turbo"};
inline const Key shield{"shield"};
inline const Key scorebooster{"scorebooster"};
inline const Key smile{"smile"};
inline const Key helix{"helix"};
inline const Key rabbit{"rabbit"};
inline const Key bird{"bird"};
inline const Key bear{"bear"};
inline const Key threeeyes{"threeeyes"};
inline const Key skeleton{"skeleton"};
inline const Key penguin{"penguin"};
inline const Key golem{"golem"};
inline const Key kasper{"kasper"};
inline const Key chest{"chest"};
inline const Key robot{"robot"};
inline const Key lagoonset{"lagoonset"};
inline const Key blackhole{"blackhole"};
inline const Key blackholebuying{"blackholebuying"};
inline const Key cyber{"cyber"};
inline const Key cyberbuying{"cyberbuying"};

// Choices, settings and one-time flags (lasting).
inline const Key selectplayer{"selectplayer"};
inline const Key gamemap{"gamemap"};
inline const Key soundenable{"soundenable"};
inline const Key lang{"lang"};
inline const Key firstlang{"firstlang"};
inline const Key lean{"lean"};
inline const Key startlearning{"startlearning"};
inline const Key destroyermusic{"destroyermusic"};
inline const Key mus{"mus"};
inline const Key reklama{"reklama"};
inline const Key b{"b"};
inline const Key uprav{"uprav"};  // tilt steering; nothing in the game writes it

// State of the current run.
inline const Key coin{"coin"};
inline const Key coinpaid{"coinpaid"};  // how many of the run's coins are in "money"
inline const Key floortap{"floortap"};
inline const Key schet{"schet"};
inline const Key adsnumber{"adsnumber"};
inline const Key mult{"mult"};
inline const Key magnitspawner{"magnitspawner"};

// Signals within the level being played.
inline const Key fly{"fly"};
inline const Key emiss{"emiss"};
inline const Key shaker{"shaker"};
inline const Key lineX{"lineX"};
inline const Key lineZ{"lineZ"};
inline const Key speedX{"speedX"};
inline const Key delayTimerX{"delayTimerX"};

// Written and kept, read by nothing.
inline const Key speed{"speed"};
inline const Key changespeed{"changespeed"};
inline const Key scene{"scene"};
inline const Key lagoon{"lagoon"};
inline const Key flyter{"flyter"};
inline const Key shieldbox{"shieldbox"};
inline const Key shieldspawner{"shieldspawner"};
inline const Key turbospawner{"turbospawner"};

// The missions (docs/missions.md): keys of their own, beside the game's and never touching them.
namespace mission {
inline const Key draws{"mission.draws"};  // missions drawn so far: the next one's draw number
inline const Key slot1{"mission.slot1"};  // the draw number of each active mission
inline const Key slot2{"mission.slot2"};
inline const Key slot3{"mission.slot3"};
inline const Key progress1{"mission.progress1"};  // how far each active mission has come
inline const Key progress2{"mission.progress2"};
inline const Key progress3{"mission.progress3"};
inline const Key finished{"mission.finished"};  // missions finished in all
inline const Key last{"mission.last"};          // the draw number of the last one finished
inline const Key earned{"mission.earned"};      // reward money of every mission finished
inline const Key paid{"mission.paid"};          // how much of it is in "money"
}  // namespace mission

}  // namespace keys
