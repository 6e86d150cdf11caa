#pragma once

#include <jni.h>

#include "bridge/host.h"

namespace quorvamel {

/// Calls the static methods of the host's Java classes. A missing class or method, a null string
/// and an exception all answer nothing.
class JniHost : public Host {
public:
    /// Takes the environment of the frame thread, on which all calls are made.
    explicit JniHost(JNIEnv& env) : env_(env) {}

    HostAnswer call(const HostMethod& method, std::span<const int> arguments) override;

private:
    HostAnswer invoke(jclass owner, jmethodID method, std::string_view signature,
                      const jvalue* arguments);

    JNIEnv& env_;
};

}  // namespace quorvamel
