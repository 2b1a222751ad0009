#include "platform/Backend/MailJson.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Platform {

namespace {

using Json = nlohmann::json;

Json AttachmentsJson(const std::vector<MailAttachment>& attachments) {
    Json out = Json::array();
    for (const auto& a : attachments) out.push_back({{"kind", a.Kind}, {"id", a.Id}, {"count", a.Count}});
    return out;
}

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    throw MailJson::BadText(where + ": " + what);
}

const Json& Member(const Json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) Bad(where, "no \"" + std::string(name) + "\"");
    return *it;
}

int64_t Whole(const Json& object, const char* name, const std::string& where) {
    const Json& v = Member(object, name, where);
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)))
        Bad(where + "." + name, "not a whole number in the 64-bit range");
    return v.get<int64_t>();
}

std::string Text(const Json& object, const char* name, const std::string& where) {
    const Json& v = Member(object, name, where);
    if (!v.is_string()) Bad(where + "." + name, "not a text");
    return v.get<std::string>();
}

bool Flag(const Json& object, const char* name, const std::string& where) {
    const Json& v = Member(object, name, where);
    if (!v.is_boolean()) Bad(where + "." + name, "not true or false");
    return v.get<bool>();
}

std::vector<MailAttachment> AttachmentsOf(const Json& list, const std::string& where) {
    if (!list.is_array()) Bad(where, "not a list");
    std::vector<MailAttachment> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) Bad(at, "not an object");
        out.push_back({Text(list[i], "kind", at), Whole(list[i], "id", at), Whole(list[i], "count", at)});
    }
    return out;
}

Json Parse(const std::string& json, const std::string& where) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) Bad(where, "not JSON");
    return parsed;
}

} // namespace

std::string MailJson::Attachments(const std::vector<MailAttachment>& attachments) {
    return AttachmentsJson(attachments).dump();
}

std::vector<MailAttachment> MailJson::ReadAttachments(const std::string& json, const std::string& where) {
    return AttachmentsOf(Parse(json, where), where);
}

std::string MailJson::List(const MailList& mails) {
    Json list = Json::array();
    for (const auto& m : mails)
        list.push_back({{"id", m.Id},
                        {"title", m.Title},
                        {"text", m.Text},
                        {"attachments", AttachmentsJson(m.Attachments)},
                        {"sentMs", m.SentMs},
                        {"expiresMs", m.ExpiresMs},
                        {"read", m.Read},
                        {"claimed", m.Claimed},
                        {"expired", m.Expired}});
    return Json{{"mails", list}}.dump();
}

MailList MailJson::ReadList(const std::string& json, const std::string& where) {
    Json parsed = Parse(json, where);
    if (!parsed.is_object()) Bad(where, "not an object");
    const Json& list = Member(parsed, "mails", where);
    if (!list.is_array()) Bad(where + ".mails", "not a list");
    MailList out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = where + ".mails[" + std::to_string(i) + "]";
        const Json& m = list[i];
        if (!m.is_object()) Bad(at, "not an object");
        Mail mail;
        mail.Id = Whole(m, "id", at);
        mail.Title = Text(m, "title", at);
        mail.Text = Text(m, "text", at);
        mail.Attachments = AttachmentsOf(Member(m, "attachments", at), at + ".attachments");
        mail.SentMs = Whole(m, "sentMs", at);
        mail.ExpiresMs = Whole(m, "expiresMs", at);
        mail.Read = Flag(m, "read", at);
        mail.Claimed = Flag(m, "claimed", at);
        mail.Expired = Flag(m, "expired", at);
        out.push_back(std::move(mail));
    }
    return out;
}

} // namespace Platform
