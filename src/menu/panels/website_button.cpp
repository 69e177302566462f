/*
 * A click hands the link to the browser service as it stands, or only writes a log line when the
 * engine has no such service.
 */
#include "menu/panels/website_button.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/web_browser.h"

namespace menu {

void WebsiteButton::TaskOnClick() {
    if (auto* browser = engine().services().browser)
        browser->openUrl(link);
    else
        log("there is no web browser to open the link");
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, WebsiteButton, "opensite");
