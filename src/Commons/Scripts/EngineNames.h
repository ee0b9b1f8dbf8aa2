/*
 * Gives scripts the engine's common types and functions as unprefixed names, along with a list
 * type for scene objects. The classes declared below are only names here.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

// The engine's words that every script uses, so that scripts can say them without a prefix.

namespace engine {
// Enough for a Ref member or a reference in a header. A source file that uses a member of one of
// these must include its engine header itself.
class Button;
class Camera;
class CanvasGroup;
class Clock;
class Collider;
class Database;
class Host;
class Image;
class Label;
class Preferences;
class Rect;
class Screen;
class SpriteRenderer;
class World;
} // namespace engine

using engine::Button, engine::CanvasGroup, engine::Image, engine::Label, engine::Rect;
using engine::Camera, engine::Collider, engine::SpriteRenderer;
using engine::Clock, engine::Database, engine::Host, engine::Preferences, engine::Screen, engine::World;
using engine::Color, engine::Vec2, engine::Vec3;
using engine::Component, engine::Event, engine::Fields, engine::Message, engine::Ref, engine::SceneObject;
using engine::LogError, engine::LogInfo, engine::LogWarning;
using engine::NextFrame, engine::Routine, engine::RoutineHandle, engine::Seconds;

using ObjectList = std::vector<Ref<SceneObject>>;
