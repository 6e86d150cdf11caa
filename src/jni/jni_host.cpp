/*
 * Carries a call from the game to a static Java method: it gets the calling thread's environment,
 * finds the class and the method, packs the integers and invokes. A step that fails ends the call
 * with an empty answer.
 */
#include "jni/jni_host.h"

#include <vector>

#include "jni/java.h"

namespace quorvamel {
namespace {

HostAnswer invoke(JNIEnv& env, jclass owner, jmethodID method, std::string_view signature,
                  const jvalue* arguments) {
    // The end of the signature picks the JNI call. Whatever is neither ")Z" nor ")V" is cast to a
    // string, so a method ending in ")I" must not be passed.
    if (signature.ends_with(")Z"))
        return env.CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE;
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, method, arguments);
        return {};
    }
    const jobject text = env.CallStaticObjectMethodA(owner, method, arguments);
    // Leaves a pending exception for call() to clear.
    if (env.ExceptionCheck() || !text) return {};
    return java::toText(env, static_cast<jstring>(text));
}

}  // namespace

JniHost::JniHost(JNIEnv& env) {
    if (env.GetJavaVM(&machine_) != JNI_OK) machine_ = nullptr;
}

// An environment belongs to its thread, which may end while the game goes on on another.
HostAnswer JniHost::call(const HostMethod& method, std::span<const int> arguments) {
    JNIEnv* env = nullptr;
    const bool attached =
        machine_ && machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
    if (!attached) return {};
    const java::LocalFrame frame(*env);
    const jclass owner = java::findClass(*env, method.owner);
    if (!owner) return {};
    const jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
    if (java::failed(*env)) return {};
    std::vector<jvalue> values;
    for (const int argument : arguments) values.push_back({.i = argument});
    const HostAnswer answer = invoke(*env, owner, id, method.signature, values.data());
    return java::failed(*env) ? HostAnswer{} : answer;
}

}  // namespace quorvamel
