#pragma once

#include <vector>

namespace engine {

/// The live components of one kind, so that a frame need not search the whole scene for them. A component joins when
/// it is enabled and leaves when it is disabled.
template <class T>
class Roster {
public:
    static void Join(T& member) { members.push_back(&member); }
    static void Leave(T& member) { std::erase(members, &member); }
    static const std::vector<T*>& All() { return members; }

private:
    static inline std::vector<T*> members;
};

} // namespace engine
