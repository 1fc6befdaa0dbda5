// The folders of src/ are floors: a file may include its own folder and the
// folders below it, never one above. Read from the #include lines of every
// source, so a wrong include fails here before it tangles the libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The floor of each folder; a higher number stands above a lower one.
// core's own folders come first: common at the bottom, the data rooms on it,
// the drawing engine and the reports above them, the program state on top.
// Then the layers that use the core.
const std::map<std::string, int>& Floors() {
    static const std::map<std::string, int> floors = {
        {"platform", 0},
        {"core/common", 1},
        {"core/gauge", 2},        {"core/series", 2},  {"core/plotsettings", 2},
        {"core/printing", 2},
        {"core/drawing", 3},      {"core/reports", 3},
        {"core/state", 4},
        {"render", 5},
        {"app", 6},               {"cli", 6},
    };
    return floors;
}

// The floor folder a path under src/ belongs to ("core/gauge", "render", ...).
std::string FolderOf(const std::string& relative) {
    const auto slash = relative.find('/');
    const std::string top = relative.substr(0, slash);
    if (top != "core" || slash == std::string::npos) return top;
    const auto next = relative.find('/', slash + 1);
    return next == std::string::npos ? std::string() : relative.substr(0, next);
}

// The folder an include names: "gauge/GaugeSet.h" seen from core is core/gauge;
// "render/PainterCanvas.h" is render. Empty for system and Qt headers and for
// includes of a file beside the includer.
std::string IncludedFolder(const std::string& include) {
    const auto slash = include.find('/');
    if (slash == std::string::npos) return {};
    const std::string first = include.substr(0, slash);
    static const std::set<std::string> coreRooms = {"common",   "gauge",   "series", "plotsettings",
                                                    "printing", "drawing", "reports", "state"};
    if (coreRooms.count(first)) return "core/" + first;
    if (Floors().count(first)) return first;
    return {};
}

struct Include {
    std::string File;   // relative to src/
    std::string Folder; // the includer's floor folder
    std::string Target; // the included floor folder
};

std::vector<Include> ReadIncludes() {
    const fs::path src = fs::path(PELVARO_SOURCE_DIR) / "src";
    const std::regex line(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        const std::string folder = FolderOf(relative);
        std::ifstream in(entry.path());
        std::string text;
        std::smatch match;
        while (std::getline(in, text)) {
            if (!std::regex_search(text, match, line)) continue;
            const std::string target = IncludedFolder(match[1]);
            if (!target.empty() && target != folder) includes.push_back({relative, folder, target});
        }
    }
    return includes;
}

TEST(IncludeOrder, EveryFolderHasAFloor) {
    const fs::path src = fs::path(PELVARO_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        EXPECT_TRUE(Floors().count(FolderOf(relative))) << relative << " lies in no known folder";
    }
}

TEST(IncludeOrder, NoFolderIncludesOneAboveIt) {
    const auto includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& i : includes) {
        const auto from = Floors().find(i.Folder);
        const auto to = Floors().find(i.Target);
        ASSERT_NE(from, Floors().end()) << i.File;
        ASSERT_NE(to, Floors().end()) << i.File;
        EXPECT_LE(to->second, from->second) << i.File << " (" << i.Folder << ") includes " << i.Target;
    }
}

// Folders on one floor may use each other, but never both ways round.
TEST(IncludeOrder, NoTwoFoldersIncludeEachOther) {
    std::map<std::string, std::map<std::string, std::string>> uses; // folder -> target -> a file
    for (const Include& i : ReadIncludes()) uses[i.Folder].emplace(i.Target, i.File);
    for (const auto& [folder, targets] : uses)
        for (const auto& [target, file] : targets) {
            const auto back = uses.find(target);
            if (back == uses.end() || !back->second.count(folder)) continue;
            ADD_FAILURE() << folder << " includes " << target << " (" << file << ") and "
                          << target << " includes " << folder << " (" << back->second.at(folder) << ")";
        }
}

} // namespace
