/*
 * Turns UTF-8 text with colour tags into a list of code points, each with an optional colour, and
 * encodes single code points back to UTF-8. The text is decoded first, then split into literal and
 * tag tokens that hold index ranges into the decoded string. Tags without a partner are turned
 * back into literals before the final pass, which keeps the open colours on a stack. That order
 * matters, since the final pass pops the stack without checking it.
 */
#include "engine/ui/RichText.h"

namespace engine::ui {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decoding does not fail: a byte that starts no valid sequence becomes one replacement character
// and reading resumes at the very next byte, so one broken sequence can yield several of them.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // a lead byte of no valid form.
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths
        // 2, 3 and 4. The bytes E2 82 AC start as 0x2, become 0x82 and end as 0x20AC.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the least value that needs that many bytes. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong; surrogates and values past 0x10FFFF are refused too.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// A half-open range of the text. For a tag it includes both brackets, so a tag demoted to a
// literal prints exactly as it was written. TagColor has meaning for Open tokens only.
struct Token {
    enum Kind { Literal, Open, Close } Type = Literal;
    std::size_t Begin = 0; // in the decoded text
    std::size_t End = 0;
    Color TagColor{1.0f};
};

std::string Ascii(const std::u32string& text, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] > 0x7F) {
            // The empty result matches no tag form in ReadTag, so a candidate with other
            // characters stays text.
            return {};
        }
        out.push_back(static_cast<char>(text[i]));
    }
    return out;
}

// The token for a candidate tag's inside (between '<' and '>'), or Literal when it is not one.
Token ReadTag(std::string_view inside) {
    Token token;
    if (inside == "/color") {
        token.Type = Token::Close;
        return token;
    }
    std::string_view value;
    if (!inside.empty() && inside[0] == '#') {
        value = inside;
    } else if (inside.starts_with("color=")) {
        value = inside.substr(6);
        // Strips one pair of matching quotes; the size check keeps a lone quote from counting as
        // both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
    } else {
        return token;
    }
    if (auto color = ParseColor(value)) {
        token.Type = Token::Open;
        token.TagColor = *color;
    }
    return token;
}

std::vector<Token> Tokenize(const std::u32string& text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end > literalStart) {
            tokens.push_back({Token::Literal, literalStart, end, {}});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'<') {
            continue;
        }
        std::size_t close = text.find(U'>', i + 1);
        std::size_t nextOpen = text.find(U'<', i + 1);
        // With no closing bracket, or another opening one before it, this bracket is ordinary text
        // and stays in the running literal. The later bracket gets its own turn in the loop.
        if (close == std::u32string::npos || (nextOpen != std::u32string::npos && nextOpen < close)) {
            continue;
        }
        Token tag = ReadTag(Ascii(text, i + 1, close));
        if (tag.Type == Token::Literal) {
            continue;
        }
        // The text before the tag must be stored first, because the final pass relies on tokens
        // being in reading order.
        flushLiteral(i);
        tag.Begin = i;
        tag.End = close + 1;
        tokens.push_back(tag);
        literalStart = close + 1;
        i = close;
    }
    flushLiteral(text.size());
    return tokens;
}

// Tags without a partner are written out as text.
void DemoteUnpaired(std::vector<Token>& tokens) {
    // Indices of tags still waiting for a close. Each close pairs with the nearest one, so in
    // open, open, close the first open is left over and becomes text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].Type == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].Type == Token::Close) {
            if (open.empty()) {
                tokens[i].Type = Token::Literal;
            } else {
                open.pop_back();
            }
        }
    }
    for (std::size_t index : open) {
        tokens[index].Type = Token::Literal;
    }
}

} // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, bool richText) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    if (!richText) {
        for (char32_t code : text) {
            out.push_back({code, std::nullopt});
        }
        return out;
    }
    std::vector<Token> tokens = Tokenize(text);
    DemoteUnpaired(tokens);
    std::vector<Color> colors;
    for (const Token& token : tokens) {
        switch (token.Type) {
        case Token::Open:
            colors.push_back(token.TagColor);
            break;
        case Token::Close:
            // DemoteUnpaired left only closes with an earlier open, so the stack holds at least
            // one colour here.
            colors.pop_back();
            break;
        case Token::Literal:
            for (std::size_t i = token.Begin; i < token.End; ++i) {
                // The innermost open colour wins, and after its close the enclosing one applies
                // again. Outside all tags the colour stays unset.
                out.push_back({text[i], colors.empty() ? std::nullopt : std::optional<Color>(colors.back())});
            }
            break;
        }
    }
    return out;
}

// Writes the shortest form for the code point, the reverse of DecodeUtf8: 0x20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace engine::ui
