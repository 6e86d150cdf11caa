#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorvamel {

inline constexpr char kHostActivity[] = "HostActivity";
inline constexpr char kPromoAdsBridge[] = "PromoAdsBridge";

/// A static method on the host's side, with its JNI signature.
struct HostMethod {
    const char* owner;
    const char* name;
    const char* signature = "()V";
};

/// Nothing from a void method, and from a call that failed.
using HostAnswer = std::variant<std::monostate, bool, std::string>;

/// What the game runs inside: the activity and the ad SDKs of a phone, or their stand-in.
/// It talks back through the natives.
class Host {
public:
    virtual ~Host() = default;

    virtual HostAnswer call(const HostMethod& method, std::span<const int> arguments) = 0;
};

/// The host is not owned. Without one, every call fails quietly.
void setHost(Host* host);

HostAnswer callHost(const HostMethod& method, std::initializer_list<int> arguments = {});
/// False when the call fails.
bool askHostWhether(const char* owner, const char* name);
/// Empty when the call fails.
std::string askHostForText(const char* owner, const char* name);

}  // namespace quorvamel
