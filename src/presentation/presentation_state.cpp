/*
 * Calls the static reset of each presentation class in turn. Statics outlive a scene, so a class
 * left out would carry its values over, such as running buff timers or the last notice; new
 * class-wide state needs its reset called here.
 */
#include "presentation/presentation_state.h"

#include "presentation/camera_follow_2d.h"
#include "presentation/icons_buff.h"
#include "presentation/jst_pos.h"
#include "presentation/notices.h"
#include "presentation/pointers.h"
#include "presentation/settings_script.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"

void ResetPresentationClassState() {
    CameraFollow2D::ResetClassState();
    JstPos::ResetClassState();
    SoundManager::ResetClassState();
    SettingsScript::ResetClassState();
    UIScript::ResetClassState();
    SpriteCollector::ResetClassState();
    Pointers::ResetClassState();
    IconsBuff::ResetClassState();
    Notices::ResetClassState();
}
