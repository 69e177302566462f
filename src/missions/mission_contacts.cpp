/*
 * Turns a contact into one count in the mission book, chosen by the tag of the object touched.
 * start() settles which set of tags applies, so later contacts test just a flag; an object with
 * none of those tags counts nothing.
 */
#include "missions/mission_contacts.h"

#include "missions/mission_book.h"
#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace missions {

void MissionContacts::start() {
    floors_ = counts == "floor";
    if (!floors_ && counts != "boosters")
        log("counts takes \"floor\" or \"boosters\", not \"" + counts + "\": counting boosters");
}

void MissionContacts::onContact(platform::Object& other) {
    MissionBook book(prefs());
    if (floors_) {
        if (other.compareTag(tags::floor)) book.add(Kind::Floors, 1);
    } else if (other.compareTag(tags::magniter)) {
        book.add(Kind::Magnet, 1);
    } else if (other.compareTag(tags::shieldt)) {
        book.add(Kind::Shield, 1);
    } else if (other.compareTag(tags::flytt)) {
        book.add(Kind::Turbo, 1);
    }
}

}  // namespace missions

DRIFT_SCRIPT_AS(missions, MissionContacts, "missioncontacts");
