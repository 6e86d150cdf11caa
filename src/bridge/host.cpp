/*
 * Sends calls to the host through one replaceable object and traces each of them. Typed questions
 * go through the same path and fall back to an empty value.
 */
#include "bridge/host.h"

#include "app/prelude.h"

namespace quorvamel {
namespace {

Host* currentHost = nullptr;

template <class T>
T valueOrZero(const HostAnswer& answer) {
    // A missing host or an answer of another type yields false or empty text instead of an
    // exception.
    const T* value = std::get_if<T>(&answer);
    return value ? *value : T{};
}

}  // namespace

void setHost(Host* host) {
    currentHost = host;
}

HostAnswer callHost(const HostMethod& method, std::initializer_list<int> arguments) {
    std::string call = fmt::format("{}.{}", method.owner, method.name);
    // Arguments 1 and 5 are traced as owner.name 1 5.
    for (const int argument : arguments) call += fmt::format(" {}", argument);
    trace("host", call);
    return currentHost ? currentHost->call(method, arguments) : HostAnswer{};
}

bool askHostWhether(const char* owner, const char* name) {
    // The JNI signature for a method without arguments that returns a boolean.
    return valueOrZero<bool>(callHost({owner, name, "()Z"}));
}

std::string askHostForText(const char* owner, const char* name) {
    return valueOrZero<std::string>(callHost({owner, name, "()Ljava/lang/String;"}));
}

}  // namespace quorvamel
