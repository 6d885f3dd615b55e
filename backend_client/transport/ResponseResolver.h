#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "backend_client/mail/MailBoxItem.h"
#include "backend_client/session/LoginResponse.h"
#include "backend_client/transport/Formatters.h"

namespace ZTR {

// The formatters of the answers that are not plain JSON.
class IZTRResponseResolver {
public:
    virtual ~IZTRResponseResolver() = default;
    virtual std::shared_ptr<const IResponseFormatter<std::optional<LoginResponse>>>
    GetLoginResponseFormatter() const = 0;
    virtual std::shared_ptr<const IResponseFormatter<MailBoxItems>> GetMailBoxResponseFormatter()
        const = 0;
};

// The login answer is MessagePack; the mail list a JSON array.
class ZTRResponseResolver final : public IZTRResponseResolver {
public:
    std::shared_ptr<const IResponseFormatter<std::optional<LoginResponse>>>
    GetLoginResponseFormatter() const override {
        return loginResponseJsonFormatter;
    }
    std::shared_ptr<const IResponseFormatter<MailBoxItems>> GetMailBoxResponseFormatter()
        const override {
        return mailboxFormatter;
    }

private:
    // MessagePack despite its name.
    std::shared_ptr<const MessagePackFormatter<std::optional<LoginResponse>>>
        loginResponseJsonFormatter =
            std::make_shared<MessagePackFormatter<std::optional<LoginResponse>>>();
    std::shared_ptr<const Formatters::MailBoxItemFormatter> mailboxFormatter =
        std::make_shared<Formatters::MailBoxItemFormatter>();
};

// Chooses the formatter of an answer by the type asked for: text, the login
// answer and the mail list have their own; everything else is JSON.
class ResponseResolver {
public:
    explicit ResponseResolver(std::shared_ptr<const IZTRResponseResolver> resolver)
        : responseResolver(std::move(resolver)) {}

    template <class T>
    std::shared_ptr<const IResponseFormatter<T>> GetFormatter() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::make_shared<StringFormatter>();
        } else if constexpr (std::is_same_v<T, std::optional<LoginResponse>>) {
            return responseResolver->GetLoginResponseFormatter();
        } else if constexpr (std::is_same_v<T, MailBoxItems>) {
            return responseResolver->GetMailBoxResponseFormatter();
        } else {
            return std::make_shared<JsonFormatter<T>>();
        }
    }

private:
    std::shared_ptr<const IZTRResponseResolver> responseResolver;
};

}  // namespace ZTR
