/*
 * Numbers each constructed object from an atomic counter starting at 1.
 */
#include "platform/engine/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : m_instanceId(g_nextInstanceId++) {}

}  // namespace engine
