#include "jni/jni_host.h"

#include <vector>

#include "jni/java.h"

namespace quorvamel {

HostAnswer JniHost::call(const HostMethod& method, std::span<const int> arguments) {
    const java::LocalFrame frame(env_);
    const jclass owner = java::findClass(env_, method.owner);
    if (!owner) return {};
    const jmethodID id = env_.GetStaticMethodID(owner, method.name, method.signature);
    if (java::failed(env_)) return {};
    std::vector<jvalue> values;
    for (const int argument : arguments) values.push_back({.i = argument});
    const HostAnswer answer = invoke(owner, id, method.signature, values.data());
    return java::failed(env_) ? HostAnswer{} : answer;
}

HostAnswer JniHost::invoke(jclass owner, jmethodID method, std::string_view signature,
                           const jvalue* arguments) {
    if (signature.ends_with(")Z"))
        return env_.CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE;
    if (signature.ends_with(")V")) {
        env_.CallStaticVoidMethodA(owner, method, arguments);
        return {};
    }
    const jobject text = env_.CallStaticObjectMethodA(owner, method, arguments);
    if (env_.ExceptionCheck() || !text) return {};
    return java::toText(env_, static_cast<jstring>(text));
}

}  // namespace quorvamel
