#pragma once

#include <jni.h>

#include <span>
#include <string>

// The little of JNI that the game needs. Nothing here leaves an exception pending.
namespace quorvamel::java {

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv& env_;
    bool pushed_;
};

/// Answers whether an exception was pending, and clears it.
bool failed(JNIEnv& env);
/// A class of the host's package; null if there is none.
jclass findClass(JNIEnv& env, const char* name);
/// As UTF-8; empty for null.
std::string toText(JNIEnv& env, jstring text);

/// A function that stands behind a Java method declared `native`, static or not.
struct Native {
    template <class Result, class... Parameters>
    Native(const char* javaName, const char* javaSignature,
           Result (*code)(JNIEnv*, jobject, Parameters...))
        : name(javaName), signature(javaSignature), function(reinterpret_cast<void*>(code)) {}

    const char* name;
    const char* signature;
    void* function;
};

/// Binds those of the natives that the class declares; a host may leave out what it never calls.
void bind(JNIEnv& env, const char* className, std::initializer_list<Native> natives);

}  // namespace quorvamel::java
