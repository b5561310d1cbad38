#include "dungeon/portal_script.h"

void PortalScript::OnCreate() {}
void PortalScript::OnTriggerEnter(engine::Collider& other) {
    (void)other;
}
void PortalScript::OnTriggerStay(engine::Collider& other) {
    (void)other;
}
void PortalScript::OnTriggerExit(engine::Collider& other) {
    (void)other;
}
void PortalScript::SetInPortal(bool inside) {
    isInPortal = inside;
}
