#pragma once

#include <jni.h>

#include "bridge/host.h"

namespace quorvamel {

/// Calls the static methods of the host's Java classes. A missing class or method, a null string
/// and an exception all answer nothing.
class JniHost : public Host {
public:
    /// Calls are made on whichever thread asks, each with that thread's own environment.
    explicit JniHost(JNIEnv& env);

    HostAnswer call(const HostMethod& method, std::span<const int> arguments) override;

private:
    JavaVM* machine_ = nullptr;
};

}  // namespace quorvamel
