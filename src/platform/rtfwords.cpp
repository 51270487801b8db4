// The lookup of RTF control words: a small open-addressed table keyed by a
// hash of the letters, filled once from the list of words.

#include "rtfwords.h"

#include <utility>

namespace vb::rtf {

namespace {

class WordTable {
public:
    WordTable()
    {
        for (auto [name, word] : kWords) {
            if (name.ends_with('_')) // a name that is a C++ word
                name.remove_suffix(1);
            size_t i = hash(name) & kMask;
            while (slots_[i].word != Word::unknown)
                i = (i + 1) & kMask;
            slots_[i] = {name, word};
        }
    }

    Word find(std::string_view text) const
    {
        for (size_t i = hash(text) & kMask;; i = (i + 1) & kMask) {
            const Slot &s = slots_[i];
            if (s.word == Word::unknown || s.name == text)
                return s.word;
        }
    }

private:
    static constexpr size_t kMask = 1023;
    static size_t hash(std::string_view text)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : text)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h ^ (h >> 15);
    }
    struct Slot {
        std::string_view name;
        Word word = Word::unknown;
    };
    static constexpr std::pair<std::string_view, Word> kWords[] = {
#define VB_RTF_WORD_ENTRY(name) {#name, Word::name},
        VB_RTF_WORDS(VB_RTF_WORD_ENTRY)
#undef VB_RTF_WORD_ENTRY
    };
    Slot slots_[kMask + 1];
};

} // namespace

Word wordOf(std::string_view letters)
{
    static const WordTable table;
    return table.find(letters);
}

} // namespace vb::rtf
