#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute address ("https://host/path?query"), parsed once and kept in its
// canonical text.
class Uri {
public:
    // The parsed address, or nothing when `text` is not an absolute URI.
    static std::optional<Uri> Parse(std::string_view text);

    const std::string& text() const { return text_; }
    const std::string& scheme() const { return scheme_; }
    // The host as written in the address; IPv6 literals keep their brackets.
    const std::string& host() const { return host_; }
    // The host is this machine: "localhost", 127.0.0.0/8 or ::1.
    bool IsLoopback() const;

private:
    std::string text_;
    std::string scheme_;
    std::string host_;
};

}  // namespace engine
