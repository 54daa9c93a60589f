// Checks spell-comment files: velmora_comment_check [--all] FILE.xml ...
// The language is the file's name (ja.xml, en.xml, zh.xml, ru.xml, es.xml).
// Prints every fault and a short summary per file; exits 1 when there is a
// fault, 2 on a usage error. Without files, checks the comments built into
// the game, as a whole table.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/spell_comment_check.h"
#include "catalogue/text_lang.h"

namespace {

int columnOf(const std::filesystem::path& file)
{
    for (int c = 0; c < velmora::kTextLangColumns; ++c) {
        if (file.stem() == velmora::spellCommentLanguageName(c)) return c;
    }
    return -1;
}

// Mean length in bytes of a level's texts.
double meanLength(const velmora::SpellCommentFile& file, int level)
{
    if (file.cards.empty()) return 0;
    double total = 0;
    for (const auto& card : file.cards) total += static_cast<double>(card.text[level].size());
    return total / static_cast<double>(file.cards.size());
}

int report(const std::string& name, int column, const std::string& xml, const velmora::CommentCheck& check)
{
    const velmora::SpellCommentFile file = velmora::parseSpellComments(xml);
    const auto faults = velmora::checkSpellComments(column, file, check);
    for (const auto& f : faults) std::printf("%s: %s\n", name.c_str(), f.c_str());
    const double easy = meanLength(file, 0), lunatic = meanLength(file, 3);
    std::printf("%s: %zu cards, %zu faults; mean bytes easy %.0f, lunatic %.0f (%+.0f%%)\n", name.c_str(),
                file.cards.size(), faults.size(), easy, lunatic, easy > 0 ? (lunatic / easy - 1) * 100 : 0.0);
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    velmora::CommentCheck check;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all") {
            check.wholeTable = true;
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: velmora_comment_check [--all] [FILE.xml ...]\n");
            return 0;
        } else {
            files.emplace_back(arg);
        }
    }
    int status = 0;
    if (files.empty()) {
        check.wholeTable = true;
        for (int c = 0; c < velmora::kTextLangColumns; ++c) {
            status |= report(std::string(velmora::spellCommentLanguageName(c)) + " (built in)", c,
                             std::string(velmora::builtInSpellComments(c)), check);
        }
        return status;
    }
    for (const auto& file : files) {
        const int column = columnOf(file);
        std::ifstream in(file, std::ios::binary);
        if (column < 0 || !in) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), column < 0 ? "name it ja.xml, en.xml, zh.xml, ru.xml or es.xml" : "cannot be read");
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        status |= report(file.string(), column, text.str(), check);
    }
    return status;
}
