/*
 * Each contact adds one to at most one kind of mission, through a book opened on the prefs for
 * that contact; other tags count nothing.
 */
#include "missions/missionpickups.h"

#include "missions/mission_book.h"
#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace missions {

void missionpickups::onContact(platform::Object& other) {
    MissionBook book(prefs());
    if (other.compareTag(tags::magniter))
        book.add(Kind::Magnet, 1);
    else if (other.compareTag(tags::shieldt))
        book.add(Kind::Shield, 1);
    else if (other.compareTag(tags::flytt))
        book.add(Kind::Turbo, 1);
}

}  // namespace missions

DRIFT_SCRIPT(missions, missionpickups);
