/*
 * Wraps the JNI calls that the game needs and clears any Java exception they raise, so that a
 * failure reaches the caller as null or empty text. toText and bind open a LocalFrame, which
 * releases their references on return, while findClass leaves its reference to the caller's frame.
 */
#include "jni/java.h"

#include <algorithm>

#include "app/build_settings.h"

namespace quorvamel::java {
namespace {

constexpr jint kLocalReferences = 8;

}  // namespace

LocalFrame::LocalFrame(JNIEnv& env)
    : env_(env), pushed_(env.PushLocalFrame(kLocalReferences) == JNI_OK) {
    // A failed push leaves an exception pending, and pushed_ then keeps the destructor from
    // popping a frame that was never pushed.
    failed(env);
}

LocalFrame::~LocalFrame() {
    if (pushed_) env_.PopLocalFrame(nullptr);
}

bool failed(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

jclass findClass(JNIEnv& env, const char* name) {
    std::string path = kJavaPackage;
    // FindClass wants slashes: package a.b and name C give a/b/C.
    std::ranges::replace(path, '.', '/');
    if (!path.empty()) path += '/';
    const jclass found = env.FindClass((path + name).c_str());
    return failed(env) ? nullptr : found;
}

// Not GetStringUTFChars: its encoding differs from UTF-8, as a folder named with an emoji would
// show.
std::string toText(JNIEnv& env, jstring text) {
    if (!text) return "";
    const LocalFrame frame(env);
    const jmethodID getBytes =
        env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const jstring encoding = failed(env) ? nullptr : env.NewStringUTF("UTF-8");
    if (failed(env) || !encoding) return "";
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, encoding));
    if (failed(env)) return "";
    const jsize length = env.GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

void bind(JNIEnv& env, const char* className, std::initializer_list<Native> natives) {
    const LocalFrame frame(env);
    const jclass owner = findClass(env, className);
    if (!owner) return;
    for (const auto& [name, signature, function] : natives) {
        const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(signature),
                                     function};
        // Registered one by one, so that a native which the class does not declare fails without
        // taking the others with it.
        env.RegisterNatives(owner, &method, 1);
        failed(env);
    }
}

}  // namespace quorvamel::java
