/*
 * Registers the score line as "scoreupgrade"; UpgradeLine does the work.
 */
#include "shop/upgrades/score_upgrade.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, ScoreUpgrade, "scoreupgrade");
