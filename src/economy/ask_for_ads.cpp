#include "economy/ask_for_ads.h"

// The video's confirmation; built by the ads engineer.

void AskForAds::OnCreate() {
    instance = this;
}
void AskForAds::OnFirstFrame() {}
void AskForAds::OpenPanel(const std::string&, const art::Sprite*) {}
void AskForAds::Show() {}
void AskForAds::ClosePanel() {}
bool AskForAds::IsOpen() const {
    return false;
}
