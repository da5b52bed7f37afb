#include "engine/Json.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <charconv>
#include <vector>

namespace engine {

namespace {

// Raw numbers ride in the binary slot of a JSON value, which JSON text can never produce.
constexpr std::uint8_t RawNumberSubtype = 0x52;

// Builds a document like nlohmann's DOM parser, but keeps the text of non-integer numbers.
class RawNumberBuilder : public nlohmann::json_sax<Json> {
public:
    explicit RawNumberBuilder(Json& root) : m_Root(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t, const string_t& text) override { return Put(RawNumber(text)); }
    bool string(string_t& value) override { return Put(value); }
    bool binary(binary_t& value) override { return Put(Json::binary(value)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& value) override {
        m_Key = value;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        m_Error = "at byte " + std::to_string(position) + ": " + error.what();
        return false;
    }

    const std::string& Error() const { return m_Error; }

private:
    Json* Place(Json value) {
        if (m_Stack.empty()) {
            m_Root = std::move(value);
            return &m_Root;
        }
        Json& parent = *m_Stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[m_Key];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        m_Stack.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        m_Stack.pop_back();
        return true;
    }

    Json& m_Root;
    std::vector<Json*> m_Stack;
    std::string m_Key;
    std::string m_Error;
};

void Write(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
            out += ':';
            Write(item, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            Write(value[i], out);
        }
        out += ']';
        break;
    }
    case Json::value_t::binary:
        if (IsRawNumber(value)) {
            out += RawNumberText(value);
        } else {
            out += "null";
        }
        break;
    default:
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
    }
}

} // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    Json root;
    RawNumberBuilder builder(root);
    bool ok =
        Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    if (!ok) {
        if (error != nullptr) {
            *error = builder.Error();
        }
        return std::nullopt;
    }
    return root;
}

std::optional<Json> LoadJsonResource(std::string_view path, std::string_view kind) {
    auto text = Resources::LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    auto document = ParseJson(*text, &error);
    if (!document) {
        LogError(Concat(kind, " ", path, " is damaged: ", error));
    }
    return document;
}

std::string WriteJson(const Json& value) {
    std::string out;
    Write(value, out);
    return out;
}

Json RawNumber(std::string_view text) {
    return Json::binary(std::vector<std::uint8_t>(text.begin(), text.end()), RawNumberSubtype);
}

bool IsRawNumber(const Json& value) {
    return value.is_binary() && value.get_binary().has_subtype() &&
           value.get_binary().subtype() == RawNumberSubtype;
}

std::string_view RawNumberText(const Json& value) {
    if (!IsRawNumber(value)) {
        return {};
    }
    const auto& bytes = value.get_binary();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<double> NumberAsDouble(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (IsRawNumber(value)) {
        std::string_view text = RawNumberText(value);
        double result = 0.0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (error == std::errc() && end == text.data() + text.size()) {
            return result;
        }
    }
    return std::nullopt;
}

} // namespace engine
