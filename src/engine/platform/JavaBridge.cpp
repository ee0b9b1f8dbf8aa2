/*
 * Each default implementation throws a JavaError naming what was asked for, so a caller that
 * handles failed calls also copes with a host that overrides none of them, or just some.
 */
#include "engine/platform/JavaBridge.h"

namespace engine {

JavaObject JavaBridge::Construct(const std::string& className) {
    throw JavaError("no Java class " + className);
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, const JavaArguments&) {
    throw JavaError("no static Java method " + className + "." + method);
}

JavaValue JavaBridge::Call(const JavaObject& object, const std::string& method, const JavaArguments&) {
    throw JavaError("no Java method " + object.className + "." + method);
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) {
    throw JavaError("no static Java field " + className + "." + field);
}

} // namespace engine
