// Loses a block on purpose: a sanitized build must still report it as a leak.
#include <cstdlib>

int main() {
    void* volatile lost = std::malloc(64);
    lost = nullptr;
    return lost == nullptr ? 0 : 1;
}
