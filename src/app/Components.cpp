#include "app/Components.h"

namespace app {

engine::ComponentTable Components() {
    engine::ComponentTable table;
    engine::AddEngineComponents(table);
    return table;
}

} // namespace app
