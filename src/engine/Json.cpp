#include "engine/Json.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Raw numbers ride in the binary slot of a JSON value, which JSON text can never produce.
constexpr std::uint8_t RawNumberSubtype = 0x52;

// Builds a document like nlohmann's DOM parser, but keeps the text of non-integer numbers.
// An object's members are gathered in a plain vector and moved into the object when it closes,
// with room reserved first: growing an ordered_json object member by member copies every earlier
// member (deep values included), which made a deeply nested value followed by another key
// quadratic and, at some depth, a stack overflow. Nesting deeper than MaxJsonDepth is refused.
class RawNumberBuilder : public nlohmann::json_sax<Json> {
public:
    explicit RawNumberBuilder(Json& root) : m_Root(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t, const string_t& text) override { return Put(RawNumber(text)); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& value) override {
        m_Open.back().Key = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        m_Error = "at byte " + std::to_string(position) + ": " + error.what();
        return false;
    }

    const std::string& Error() const { return m_Error; }

private:
    // A container still being read: an array's items, or an object's members and the next key.
    struct OpenContainer {
        bool IsObject = false;
        std::vector<std::pair<std::string, Json>> Members;
        Json Items = Json::array();
        std::string Key;
    };

    bool Put(Json value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
        } else if (OpenContainer& parent = m_Open.back(); parent.IsObject) {
            parent.Members.emplace_back(std::move(parent.Key), std::move(value));
        } else {
            parent.Items.push_back(std::move(value));
        }
        return true;
    }
    bool Open(bool isObject) {
        if (m_Open.size() >= MaxJsonDepth) {
            m_Error = "nested deeper than " + std::to_string(MaxJsonDepth) + " levels";
            return false;
        }
        m_Open.emplace_back().IsObject = isObject;
        return true;
    }
    bool Close() {
        OpenContainer closed = std::move(m_Open.back());
        m_Open.pop_back();
        return Put(closed.IsObject ? MakeObject(std::move(closed.Members)) : std::move(closed.Items));
    }
    // A repeated key keeps its first place and its last value, as assigning by key would. Small
    // objects look keys up in place; large ones through an index of the keys already moved in.
    static Json MakeObject(std::vector<std::pair<std::string, Json>> members) {
        constexpr std::size_t SmallObject = 16;
        Json object = Json::object();
        auto& map = object.get_ref<Json::object_t&>();
        // Reserved up front, so nothing is copied and the index's views of the keys stay valid.
        map.reserve(members.size());
        std::unordered_map<std::string_view, std::size_t> index;
        for (auto& [key, value] : members) {
            std::size_t place = map.size();
            if (members.size() <= SmallObject) {
                auto found = std::find_if(map.begin(), map.end(),
                                          [&name = key](const auto& member) { return member.first == name; });
                place = static_cast<std::size_t>(found - map.begin());
            } else if (auto found = index.find(key); found != index.end()) {
                place = found->second;
            }
            if (place < map.size()) {
                (map.begin() + static_cast<std::ptrdiff_t>(place))->second = std::move(value);
                continue;
            }
            map.emplace_back(std::move(key), std::move(value));
            if (members.size() > SmallObject) {
                index.emplace(map.back().first, place);
            }
        }
        return object;
    }

    Json& m_Root;
    std::vector<OpenContainer> m_Open;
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
