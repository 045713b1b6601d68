/*
 * `Named` creates the entry for a new name, while `TriggerEvent` only looks names up, so raising
 * an event that nobody listens to adds nothing to the map.
 */
#include "framework/EventManager.h"

namespace Quorin {

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

Event<const Dbase*>& EventManager::Named(std::string_view name) {
    return eventContainer[std::string(name)];
}

void EventManager::TriggerEvent(std::string_view name, const Dbase* payload) const {
    if (const auto found = eventContainer.find(name); found != eventContainer.end()) found->second(payload);
    VariousEventListeners(name, payload);
}

} // namespace Quorin
