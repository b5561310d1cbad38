/*
 * Puts a confirmation between tapping an offer and its video. `AdsOnScene` sets
 * `AdsManager::idRewardAds` before calling `OpenPanel`, so the panel holds only text and icon, and
 * closing it starts no video.
 */
#include "economy/ask_for_ads.h"

#include "economy/ads_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"

namespace {

constexpr std::string_view kManagerObject = "GameManager";  // carries the ad component in hub and battle

}  // namespace

void AskForAds::OnCreate() {
    instance = this;
}

void AskForAds::OnFirstFrame() {
    if (engine::SceneObject* manager = engine::SceneObject::Find(kManagerObject))
        AM = manager->GetComponent<AdsManager>();
    if (Panel) Panel->SetActive(false);
}

void AskForAds::OpenPanel(const std::string& _text, const art::Sprite* _sprite) {
    if (textCount) textCount->text = _text;
    if (Avatar) Avatar->sprite = _sprite;
    if (Panel) Panel->SetActive(true);
    SoundManager::_PlaySound(Sound::selectMenu);
}

void AskForAds::Show() {
    ClosePanel();
    // Falls back to the class-wide instance when the lookup by object name at scene start found no
    // ad component.
    if (!AM) AM = AdsManager::instance;
    if (AdsManager* ads = AM.Get()) ads->ShowRewardedVideo();
}

void AskForAds::ClosePanel() {
    if (Panel) Panel->SetActive(false);
}

bool AskForAds::IsOpen() const {
    return Panel && Panel->isActive();
}
