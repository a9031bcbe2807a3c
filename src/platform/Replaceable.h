#pragma once

namespace vellorin {

// A service of the platform that tests replace with a double: install() puts one in,
// install(nullptr) brings the real one back.
template <class Interface> class Replaceable {
public:
    static void install(Interface* replacement) { replacement_ = replacement; }

protected:
    // The installed replacement, or `real` when none is installed.
    static Interface& installedOr(Interface& real) { return replacement_ ? *replacement_ : real; }

private:
    inline static Interface* replacement_ = nullptr;
};

} // namespace vellorin
