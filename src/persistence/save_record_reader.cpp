// Reading the record's JSON.
//
// Why a reader of its own: the record is read once per start-up and again for
// every cloud record, and a general JSON library builds a tree of maps only
// to throw it away. This reader walks the text once, straight into a
// `DataState`. It accepts any valid JSON of the record's shape (white space,
// members in any order, members it does not know, which it skips) and
// refuses everything else with the byte where it went wrong.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "persistence/save_record.h"
#include "persistence/value_text.h"

namespace {

// Turns a record's JSON text into a DataState, or checks one lone JSON value, by moving a single
// cursor forward over the text. Both entry points first refuse text that is not UTF-8, then give
// it to a fresh RecordReader. The reading steps return false once SetError has stored a message,
// and their callers hand that false up, so the innermost error is the one reported. Token readers
// do not skip white space themselves; the object and array loops call SkipSpace between tokens.
constexpr int kMaxDepth = 256;  ///< nesting a member's value may have; deeper is not a record

using Result = crypto::Result<DataState>;

// Serves one text only: the cursor and the error are never reset. The text is a view, so its owner
// must outlive the reader.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : m_text(text) {}

    // Neither known member has to be present, so `{}` gives a DataState as constructed. A repeated
    // counter replaces the earlier one, while a repeated items array adds to the list.
    Result Read() {
        DataState data;
        SkipSpace();
        if (!Expect('{')) return Fail("the record is not a JSON object");
        SkipSpace();
        if (!Consume('}')) {
            for (;;) {
                std::string name;
                // Reached after a comma too, so a trailing comma as in `{"a":1,}` fails here for
                // want of a text.
                if (!ReadString(name)) return Failure();
                SkipSpace();
                if (!Expect(':')) return Fail("a member name is not followed by ':'");
                SkipSpace();
                if (name == "realtimeSinceStartup") {
                    if (!ReadCounter(data.realtimeSinceStartup)) return Failure();
                } else if (name == "items") {
                    if (!ReadItems(data)) return Failure();
                } else if (!SkipValue(0)) {
                    return Failure();
                }
                SkipSpace();
                if (Consume('}')) break;
                if (!Expect(',')) return Fail("the record's members are not separated by ','");
                SkipSpace();
            }
        }
        SkipSpace();
        if (m_at != m_text.size()) return Fail("the record goes on after its end");
        return Result::Success(std::move(data));
    }

    /// One value alone, as a member of the record may hold it.
    std::string ReadLoneValue() {
        SkipSpace();
        // Starts at depth 0, as Read does for a member it does not know, so both take the same
        // nesting.
        if (SkipValue(0)) {
            SkipSpace();
            if (m_at != m_text.size()) SetError("the value goes on after its end");
        }
        // Still empty when nothing failed, which is how the caller tells a good value.
        return m_error;
    }

private:
    // ---- the record's parts ----

    bool ReadCounter(float& counter) {
        // Tested before ReadNumber so that a text or null in this place gets an error naming the
        // counter.
        if (!AtNumberStart()) return SetError("the record's realtimeSinceStartup is not a number");
        double value = 0.0;
        if (!ReadNumber(value)) return false;
        // The range is checked before the cast because narrowing a finite double beyond float's
        // range is undefined. 1e39 is such a value, as float ends near 3.4e38.
        if (!value_text::FitsFloat(value)) {
            return SetError("the record's realtimeSinceStartup is out of range");
        }
        counter = static_cast<float>(value);
        return true;
    }

    // Entries are appended in text order, and two with the same Key are both kept. Entries added
    // before a failure go no further, since Read then returns only the error.
    bool ReadItems(DataState& data) {
        if (!Consume('[')) return SetError("the record's items are not an array");
        SkipSpace();
        if (Consume(']')) return true;
        for (std::size_t index = 0;; ++index) {
            if (!ReadItem(data, index)) return false;
            SkipSpace();
            if (Consume(']')) return true;
            if (!Consume(',')) return SetError("the record's items are not separated by ','");
            SkipSpace();
        }
    }

    bool ReadItem(DataState& data, std::size_t index) {
        // The index counts from 0 and serves only this message, which the three shape checks below
        // share.
        const std::string shapeError = fmt::format("the record's entry {} has no text Key and Value", index);
        if (!Consume('{')) return SetError(shapeError);
        SaveData item;
        bool hasKey = false, hasValue = false;
        SkipSpace();
        if (!Consume('}')) {
            for (;;) {
                std::string name;
                if (!ReadString(name)) return false;
                SkipSpace();
                if (!Consume(':')) return SetError("a member name is not followed by ':'");
                SkipSpace();
                if (name == "Key" || name == "Value") {
                    // Looks before reading, so a number or null here is reported with the entry's
                    // index and not as a general missing text.
                    if (Peek() != '"') return SetError(shapeError);
                    std::string& target = name == "Key" ? item.Key : item.Value;
                    if (!ReadString(target)) return false;
                    (name == "Key" ? hasKey : hasValue) = true;
                } else if (!SkipValue(1)) {
                    return false;
                }
                SkipSpace();
                if (Consume('}')) break;
                if (!Consume(',')) return SetError("an entry's members are not separated by ','");
                SkipSpace();
            }
        }
        // Flags are needed because an empty text is a valid Key or Value, so emptiness cannot
        // stand for a missing member. An entry `{}` is refused here.
        if (!hasKey || !hasValue) return SetError(shapeError);
        data.items.push_back(std::move(item));
        return true;
    }

    // ---- JSON ----

    bool ReadString(std::string& out) {
        // Decodes one quoted text into out, replacing what it held; after a failure out may hold
        // part of the text. A repeated Key or Value in an entry therefore ends with the later one.
        if (!Consume('"')) return SetError("a text was expected");
        out.clear();
        for (;;) {
            // Copy the plain run up to the next quote, backslash or control byte in one go.
            std::size_t run = m_at;
            while (run < m_text.size()) {
                // Where char is signed, bytes of 0x80 and up would be negative and count as
                // control bytes; the cast lets UTF-8 sequences stay in the run.
                const auto c = static_cast<unsigned char>(m_text[run]);
                if (c == '"' || c == '\\' || c < 0x20) break;
                ++run;
            }
            out.append(m_text, m_at, run - m_at);
            m_at = run;
            if (m_at >= m_text.size()) return SetError("a text is not closed");
            // The byte that ended the run is consumed here, so the errors below give a position
            // just after it.
            const char c = m_text[m_at++];
            if (c == '"') return true;
            if (c != '\\') return SetError("a text holds a raw control character");
            if (m_at >= m_text.size()) return SetError("a text is not closed");
            switch (m_text[m_at++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!ReadUnicodeEscape(out)) return false;
                    break;
                default:
                    return SetError("a text holds an unknown escape");
            }
        }
    }

    // Reads exactly four hex digits, high digit first, shifting the code left by four bits for
    // each: "00e9" goes through 0, 0, 0xe to 0xe9.
    bool ReadHex4(std::uint32_t& code) {
        // The cursor never passes the end of the text, so this subtraction cannot wrap around.
        if (m_text.size() - m_at < 4) return SetError("a \\u escape is cut short");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_at++];
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= static_cast<std::uint32_t>(h - 'A' + 10);
            else
                return SetError("a \\u escape is not hexadecimal");
        }
        return true;
    }

    bool ReadUnicodeEscape(std::string& out) {
        std::uint32_t code = 0;
        if (!ReadHex4(code)) return false;
        // A low surrogate is valid only as the second half of a pair, so meeting one first is an
        // error.
        if (code >= 0xDC00 && code <= 0xDFFF) return SetError("a \\u escape is half a character");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (m_text.substr(m_at, 2) != "\\u") return SetError("a \\u escape is half a character");
            m_at += 2;
            std::uint32_t low = 0;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return SetError("a \\u escape is half a character");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code, out);
        return true;
    }

    // Writes one to four bytes by the size of the code: 0x20ac takes the three-byte branch and
    // becomes e2 82 ac. Surrogates do not arrive here, and a joined pair is at most 0x10ffff, so
    // four bytes are enough.
    static void AppendUtf8(std::uint32_t code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool AtNumberStart() const {
        const char c = Peek();
        return c == '-' || (c >= '0' && c <= '9');
    }

    /// A JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool ReadNumber(double& value) {
        // The grammar is walked by hand before from_chars sees the text, because from_chars alone
        // would also take forms JSON forbids, such as "01" or "inf". The start is noted before the
        // sign so that the conversion includes it.
        const std::size_t start = m_at;
        auto digits = [this] {
            std::size_t n = 0;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at, ++n;
            return n;
        };
        Consume('-');
        // After a leading 0 no more whole digits are taken. In "01" the 1 stays unread, and the
        // caller refuses it where it looks for a separator or the end.
        if (Consume('0')) {
            // a leading zero stands alone
        } else if (digits() == 0) {
            return SetError("a number has no digits");
        }
        if (Consume('.') && digits() == 0) return SetError("a number has no digits after its point");
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            if (!Consume('+')) Consume('-');
            if (digits() == 0) return SetError("a number has no exponent digits");
        }
        auto result = std::from_chars(m_text.data() + start, m_text.data() + m_at, value);
        // from_chars leaves value untouched when the number is out of double's range, so it is set
        // here. The number is still valid JSON, and a skipped member holding 1e999 does not spoil
        // the record.
        if (result.ec == std::errc::result_out_of_range) {
            value = std::numeric_limits<double>::infinity();
        } else if (result.ec != std::errc()) {
            return SetError("a number cannot be read");
        }
        return true;
    }

    // Steps over a value while checking it as strictly as one that is kept: texts are fully
    // decoded, so a bad escape in an unknown member still refuses the record.
    bool SkipValue(int depth) {
        // Each level of nesting is one more recursive call, so this limit bounds the stack used.
        // Depth 256 still passes and 257 fails.
        if (depth > kMaxDepth) return SetError(fmt::format("a value is nested more than {} deep", kMaxDepth));
        const char c = Peek();
        if (c == '"') {
            std::string ignored;
            return ReadString(ignored);
        }
        if (c == '{' || c == '[') {
            // Objects and arrays share one loop; only the closing character and the member name
            // before each value differ.
            const char close = c == '{' ? '}' : ']';
            ++m_at;
            SkipSpace();
            if (Consume(close)) return true;
            for (;;) {
                if (c == '{') {
                    std::string ignored;
                    if (!ReadString(ignored)) return false;
                    SkipSpace();
                    if (!Consume(':')) return SetError("a member name is not followed by ':'");
                    SkipSpace();
                }
                if (!SkipValue(depth + 1)) return false;
                SkipSpace();
                if (Consume(close)) return true;
                if (!Consume(',')) return SetError("the elements of a list are not separated by ','");
                SkipSpace();
            }
        }
        if (AtNumberStart()) {
            double ignored = 0.0;
            return ReadNumber(ignored);
        }
        for (std::string_view word : {"true", "false", "null"}) {
            // Matches only the beginning, so "truex" passes as true and the leftover x fails at
            // the caller's next check.
            if (m_text.substr(m_at, word.size()) == word) {
                m_at += word.size();
                return true;
            }
        }
        return SetError("a value was expected");
    }

    // ---- the cursor ----

    char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    bool Consume(char c) {
        // Peek gives '\0' at the end of the text as well as for a real zero byte, so the bounds
        // test keeps the end from matching.
        if (Peek() != c || m_at >= m_text.size()) return false;
        ++m_at;
        return true;
    }
    bool Expect(char c) { return Consume(c); }
    // Only JSON's four white space characters count; other control or Unicode spaces are left for
    // the caller to refuse.
    void SkipSpace() {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++m_at;
        }
    }

    bool SetError(std::string why) {
        // The first message stays, so a general one set further out cannot hide the exact cause.
        // The position is where the cursor stands at the call, which may be just past the
        // offending byte.
        if (m_error.empty()) m_error = fmt::format("{} (at byte {})", why, m_at);
        return false;
    }
    Result Fail(std::string why) {
        SetError(std::move(why));
        return Failure();
    }
    // Used where a reading step has already stored its error; Fail is for the checks Read makes
    // itself.
    Result Failure() const { return Result::Failure(m_error); }

    std::string_view m_text;
    // Moves only forward and never beyond m_text.size(), which the substr calls and the length
    // check in ReadHex4 rely on.
    std::size_t m_at = 0;
    std::string m_error;
};

}  // namespace

// Checking UTF-8 once for the whole text lets ReadString copy raw bytes into keys and values
// without looking at them again.
crypto::Result<DataState> ParseRecordJson(std::string_view json) {
    if (!value_text::IsValidUtf8(json)) return Result::Failure("the record is not UTF-8 text");
    return RecordReader(json).Read();
}

// Nothing of the value is kept; only its form is checked. Empty input is a problem too, reported
// as a missing value.
std::string JsonValueProblem(std::string_view json) {
    if (!value_text::IsValidUtf8(json)) return "it is not UTF-8 text";
    return RecordReader(json).ReadLoneValue();
}
