/*
 * Turns YAML text into a tree of Values by walking the parser's nodes recursively. The Values
 * share one file name and carry their own line, and both the parser's errors and the faults found
 * on the walk are raised through Value::Fail.
 */
#include "engine/scene/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

using FileName = std::shared_ptr<const std::string>;

/// An alias inside its own anchor would otherwise never end.
constexpr int DEEPEST_NESTING = 100;

Value Convert(const YAML::Node& node, const FileName& file, int depth) {
    // The parser counts lines from zero, people from one. A null node matches none of the branches
    // below and keeps the kind that a Value starts with.
    Value value{.file = file, .line = node.Mark().line + 1};
    if (depth > DEEPEST_NESTING)
        value.Fail("this value holds itself");
    if (node.IsScalar()) {
        value.kind = Value::Kind::Text;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Value::Kind::List;
        for (const auto& item : node)
            value.items.push_back(Convert(item, file, depth + 1));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::Map;
        // Keys and items run in parallel: both grow by one in each round, so keys[i] names
        // items[i].
        for (const auto& entry : node) {
            Value key = Convert(entry.first, file, depth + 1);
            if (value.Find(key.text))
                key.Fail(key.text + " is given twice");
            Value& item = value.items.emplace_back(Convert(entry.second, file, depth + 1));
            if (item.kind == Value::Kind::Nothing)
                item.line = key.line; // The parser places it at whatever follows.
            value.keys.push_back(std::move(key));
        }
    }
    return value;
}

} // namespace

Value ParseYaml(const std::string& text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Convert(YAML::Load(text), file, 0);
    } catch (const YAML::Exception& error) {
        Value{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
    }
}

} // namespace engine
