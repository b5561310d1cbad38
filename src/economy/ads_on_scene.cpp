#include "economy/ads_on_scene.h"

// The offers on screen; built by the ads engineer.

void AdsOnScene::GetTimer(int) {}
void AdsOnScene::_GetTimer(int id) {
    if (AdsOnScene* offers = _internal.Get()) offers->GetTimer(id);
}
void AdsOnScene::ButtonClick(int) {}
void AdsOnScene::OnFirstFrame() {
    _internal = this;
}
void AdsOnScene::Tick() {}
