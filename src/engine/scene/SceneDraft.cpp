/*
 * Builds a scene's object tree from parsed maps in two stages. AddObjects and ChangeObjects call
 * Describe, which sets an object's own state at once but merely records components, arrangements
 * and picture parts in `plans`. Finish then walks the tree, arranges children, makes the
 * components and, last, loads their fields. Both stages look objects up in `names`, so children
 * have to be added through NewChild.
 */
#include "engine/scene/SceneDraft.h"

#include "engine/assets/Picture.h"
#include "engine/core/Fields.h"
#include "engine/scene/DrawnComponents.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

/// For values that name no objects.
Field Plain(const Value& value) {
    static const ObjectLookup none;
    return {value, none};
}

template <class Visitor>
void ForEachEntry(const Value& map, Visitor visit) {
    // Keys and items are parallel lists, paired by index.
    for (std::size_t i = 0; i < Plain(map).Map().keys.size(); ++i)
        visit(map.keys[i], map.items[i]);
}

/// Maps are merged key by key; anything else is replaced.
void Merge(Value& target, const Value& change) {
    // For example, {a: 1, b: {c: 2}} changed by {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}, whereas
    // {b: 5} would replace the inner map.
    if (target.kind != Value::Kind::Map || change.kind != Value::Kind::Map) {
        target = change;
        return;
    }
    ForEachEntry(change, [&](const Value& key, const Value& item) {
        if (const auto known = std::ranges::find(target.keys, key.text, &Value::text); known != target.keys.end()) {
            Merge(target.items[known - target.keys.begin()], item);
        } else {
            target.keys.push_back(key);
            target.items.push_back(item);
        }
    });
}

struct Grid {
    Vec2 from{0};
    float spacing = 0;
    int perRow = 0;

    void Load(Fields& fields) {
        fields.Required("from", from);
        fields.Required("spacing", spacing);
        fields.Required("perRow", perRow);
        // Arrange divides by perRow, so zero must not get through.
        if (perRow < 1)
            fields.Fail("perRow must be at least 1");
    }
};

} // namespace

void SceneDraft::AddObjects(const Value& objects) {
    ForEachEntry(objects, [&](const Value& path, const Value& description) {
        const std::size_t slash = path.text.rfind('/');
        Value parentName = path;
        parentName.text = path.text.substr(0, slash);
        // The parent must exist by now, so its entry has to come before those of its children.
        SceneObject& parent = slash == std::string::npos ? *root : names.Find(parentName, *root);
        // "A/B/C" gives the parent "A/B" and the name "C". Without a slash, npos + 1 wraps to 0
        // and the whole text is the name.
        const std::string name = path.text.substr(slash + 1);
        if (const SceneObject* twin = parent.FindChild(name))
            path.Fail(twin->Path() + " exists already");
        Describe(NewChild(parent, name), description);
    });
}

void SceneDraft::ChangeObjects(const Value& changes) {
    ForEachEntry(changes, [&](const Value& name, const Value& change) { Describe(names.Find(name, *root), change); });
}

SceneObject& SceneDraft::NewChild(SceneObject& parent, const std::string& name) {
    SceneObject& child = parent.AddChild(name);
    names.Add(child);
    return child;
}

void SceneDraft::Describe(SceneObject& object, const Value& description) {
    // Handled before the other keys, wherever it stands in the map, so that the object's own
    // entries are applied on top of the copy.
    if (const Value* like = description.Find("like")) {
        // Ignoring the object itself lets it bear the same name as its original.
        const SceneObject& original = names.Find(*like, *object.Parent(), &object);
        // Copying an ancestor would keep adding children to the very tree being copied.
        for (const SceneObject* above = &object; above; above = above->Parent())
            if (above == &original)
                like->Fail("an object cannot be like one that holds it");
        CopyInto(object, original);
    }
    ForEachEntry(description, [&](const Value& key, const Value& value) {
        // One upper-case letter anywhere makes the key a component type, as in "Button";
        // "position" is a property.
        if (std::ranges::any_of(key.text, [](unsigned char letter) { return std::isupper(letter); }))
            PlanComponent(object, key, value);
        else if (key.text != "like")
            Set(object, key, Plain(value));
    });
}

void SceneDraft::Set(SceneObject& object, const Value& key, const Field& field) {
    if (key.text == "active") {
        bool active = true;
        Decode(field, active);
        object.SetActive(active);
    } else if (key.text == "position") {
        Decode(field, object.position);
        // A point on the page is not yet relative to the parent, so the parent's pivot is taken
        // off.
        if (field.value.Find("page"))
            object.position -= Vec3(PivotOf(*object.Parent()), 0);
        // Keeps Arrange from moving the object later.
        plans[&object].placed = true;
    } else if (key.text == "rotation") {
        Decode(field, object.rotation);
    } else if (key.text == "scale") {
        Decode(field, object.scale);
    } else if (key.text == "arrange") {
        // Decoded no earlier than Finish, so a later change may give the spacing alone and keep
        // the other keys.
        Merge(plans[&object].arrangement, field.value);
    } else if (key.text == "pictures") {
        for (const Value& address : field.List()) {
            const Picture* picture = Picture::Find(address.text);
            if (!picture)
                address.Fail("unknown picture " + address.text);
            AddDrawn(object, *picture, picture->objects);
        }
    } else if (key.text == "children") {
        ForEachEntry(field.value, [&](const Value& name, const Value& description) {
            if (name.text.empty() || name.text.find('/') != std::string::npos)
                name.Fail("a child is given by its name alone");
            // An existing child is described further, whereas AddObjects rejects a name already in
            // use.
            SceneObject* known = object.FindChild(name.text);
            Describe(known ? *known : NewChild(object, name.text), description);
        });
    } else {
        key.Fail("unknown key " + key.text);
    }
}

void SceneDraft::PlanComponent(SceneObject& object, const Value& type, const Value& fields) {
    auto& planned = plans[&object].components;
    const auto known = std::ranges::find(planned, type.text, [](const auto& entry) { return entry.type.text; });
    // An object has one plan per type name. A second mention merges its fields into the first, and
    // one without fields changes nothing.
    if (known == planned.end())
        planned.push_back({type, fields});
    else if (fields.kind != Value::Kind::Nothing)
        Merge(known->fields, fields);
}

void SceneDraft::CopyInto(SceneObject& copy, const SceneObject& original) {
    copy.SetActive(original.IsActive());
    copy.position = original.position;
    copy.rotation = original.rotation;
    copy.scale = original.scale;
    // No components exist yet, so copying the plan is enough for Finish to make separate ones.
    // `placed` comes along too, so the copy of a placed object is not arranged either.
    plans[&copy] = plans[&original];
    for (const auto& child : original.Children())
        CopyInto(NewChild(copy, child->name), *child);
}

void SceneDraft::AddDrawn(SceneObject& parent, const Picture& picture, const std::vector<PictureObject>& drawn) {
    for (const PictureObject& part : drawn) {
        SceneObject& object = NewChild(parent, part.name);
        // Set before the position, as PivotOf reads the part from here. The plan points into the
        // picture, which must stay in place until Finish has run.
        plans[&object] = {.picture = &picture, .drawn = &part};
        // Both pivots are measured from the same origin, so their difference is local: (5, 3)
        // under (2, 1) gives (3, 2).
        object.position = Vec3(PivotOf(object) - PivotOf(parent), 0);
        object.SetActive(!part.inactive);
        AddDrawn(object, picture, part.children);
    }
}

Vec2 SceneDraft::PivotOf(const SceneObject& object) {
    // The look-up adds an empty plan if there was none. An object that no picture drew has its
    // pivot at zero.
    const PictureObject* drawn = plans[&object].drawn;
    return drawn ? PageToWorld({drawn->pivot.x, drawn->pivot.y}) : Vec2(0);
}

void SceneDraft::Arrange(SceneObject& object, const Field& arrangement) {
    Grid grid;
    Decode(arrangement, grid);
    int count = 0;
    for (const auto& child : object.Children()) {
        // Placed children use up no cell, so the others close ranks.
        if (plans[child.get()].placed)
            continue;
        // Rows run downwards: with perRow 3, the child counted as 4 gets cell (1, -1), the second
        // column of the second row.
        const Vec2 cell(count % grid.perRow, -(count / grid.perRow));
        child->position = Vec3(grid.from + cell * grid.spacing, 0);
        ++count;
    }
}

std::unique_ptr<SceneObject> SceneDraft::Finish(const ComponentTable& table) && {
    // Loading waits until the walk is over, so an object named in some fields already has its
    // components. The pointers lead into `plans`, whose entries must stay put until then.
    std::vector<std::pair<Component*, const Value*>> unread;
    root->Visit([&](SceneObject& object) {
        const Plan& plan = plans[&object];
        if (plan.arrangement.kind != Value::Kind::Nothing)
            Arrange(object, Plain(plan.arrangement));
        if (plan.drawn)
            AddDrawnComponents(object, *plan.picture, *plan.drawn);
        // Counted before planned components are added, so just those from the picture can be
        // matched below.
        const std::size_t drawnCount = object.Components().size();
        for (const auto& [type, fields] : plan.components) {
            // Made even if a drawn component takes its fields, since its exact type is what finds
            // that one. It is then dropped at the end of the round.
            std::unique_ptr<Component> made = table.Make(type.text);
            if (!made)
                type.Fail("unknown component " + type.text);
            // Fields for a component that the picture has provided go to that one.
            Component* target = nullptr;
            const Component& madeOne = *made;
            const std::type_info& madeType = typeid(madeOne);
            for (std::size_t i = 0; i < drawnCount; ++i)
                if (Component& drawn = *object.Components()[i]; typeid(drawn) == madeType)
                    target = &drawn;
            unread.emplace_back(target ? target : &object.Add(std::move(made)), &fields);
        }
    });

    for (const auto& [component, values] : unread) {
        // Names in the fields are searched from the component's own object outwards.
        const ObjectLookup lookup = [this, &from = component->Object()](const Value& name) -> SceneObject& {
            return names.Find(name, from);
        };
        Fields fields({*values, lookup});
        // Without this key the component keeps its state, such as a collider that the picture has
        // disabled.
        if (bool enabled = true; fields.Optional("enabled", enabled))
            component->SetEnabled(enabled);
        component->Load(fields);
        fields.RejectUnknown();
    }
    // A member is not moved out by a plain return. The draft has no tree afterwards.
    return std::move(root);
}

} // namespace engine
