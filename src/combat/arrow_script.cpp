#include "combat/arrow_script.h"

void ArrowScript::OnFirstFrame() {}
void ArrowScript::Tick() {}
void ArrowScript::OnTriggerEnter(engine::Collider& other) {
    (void)other;
}
