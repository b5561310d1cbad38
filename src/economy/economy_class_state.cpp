/*
 * Forwards to each class's own `ResetClassState`, so a new class-wide value must be restored
 * there, not here.
 */
#include "economy/economy_class_state.h"

#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "economy/ask_for_ads.h"
#include "economy/quests.h"
#include "economy/shop.h"

void ResetEconomyClassState() {
    Quests::ResetClassState();
    Shop::ResetClassState();
    AdsManager::ResetClassState();
    AdsOnScene::ResetClassState();
    AskForAds::ResetClassState();
}
