/*
 * Hooks the button's click event to the subclass's TaskOnClick at start.
 */
#include "platform/ui/button_script.h"

namespace platform {

void ButtonScript::start() {
    yourButton->onClick.addListener(object().ref(), [this] { TaskOnClick(); });
}

}  // namespace platform
