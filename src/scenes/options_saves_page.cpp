// The Saves page: the earlier saves the game kept, newest first, each with
// its time, its summary and a "Restore" button that asks first; and "Copy
// report", which writes a bug report into the data folder and says where.
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "flow/bug_report.h"
#include "flow/save_restore.h"
#include "persistence/save_history.h"
#include "platform/art/art_keys.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/vt.h"
#include "scenes/hud_widgets.h"
#include "scenes/options_pages.h"

namespace {

namespace k = art::keys;
using hud::kBottom;
using hud::kBottomLeft;
using hud::kCenter;
using hud::kLeft;
using hud::kRight;
using hud::kTop;

constexpr int kColumns = 2;
constexpr int kRows = static_cast<int>(SaveHistory::kKept) / kColumns;
constexpr float kListTop = -75.0f;                       ///< canvas units below the page's top
constexpr engine::Vector2 kCellSize{670.0f, 68.0f};      ///< one kept save
constexpr float kCellGap = 8.0f;                         ///< between rows and columns
constexpr engine::Vector2 kRestoreSize{180.0f, 60.0f};   ///< the button in a cell
constexpr engine::Vector2 kConfirmSize{900.0f, 360.0f};  ///< the question over the page
constexpr engine::Vector2 kAnswerSize{240.0f, 76.0f};

/// Two short lines for a cell: when and how far, then what the hero had.
std::string CellText(const SaveHistoryEntry& e) {
    return fmt::format("<color=#FFD15A>{}</color>   level {}\n{} gold, {} item{}, {} battle{}", e.TimeText(),
                       e.level, VT::StringTransformation(e.gold), e.items, e.items == 1 ? "" : "s", e.battles,
                       e.battles == 1 ? "" : "s");
}

/// The page's script: fills the list each time the page shows, asks before a
/// restore, writes the report.
class SavesPage : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::SceneObject> cell;
        engine::Ref<ui::Text> text;
    };
    std::array<Row, SaveHistory::kKept> rows;
    engine::Ref<ui::Text> status;
    engine::Ref<engine::SceneObject> confirm;
    engine::Ref<ui::Text> question;

    void OnActivate() override { Refresh(); }

    void Refresh() {
        SaveHistory::Flush();  // the save made a moment ago belongs in the list
        const prefs::StoreFile& store = prefs::Store::File();
        m_entries = store.IsFileBacked() ? SaveHistory::List(store.StorePath().parent_path())
                                         : std::vector<SaveHistoryEntry>{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool shown = i < m_entries.size();
            if (rows[i].cell) rows[i].cell->SetActive(shown);
            if (shown && rows[i].text) rows[i].text->text = CellText(m_entries[i]);
        }
        if (status)
            status->text = m_entries.empty()
                               ? "No earlier saves yet: they are kept as you play."
                               : fmt::format("The last {} saves, newest first.", m_entries.size());
        Ask(-1);
    }

    /// Shows the question for kept save `index`; -1 hides it.
    void Ask(int index) {
        m_asked = index;
        if (confirm) confirm->SetActive(index >= 0);
        if (index < 0 || !question) return;
        const SaveHistoryEntry& entry = m_entries[static_cast<std::size_t>(index)];
        question->text = fmt::format(
            "Go back to the save of {}?\n{}\n\nEverything since then is replaced; the game you have\n"
            "now is kept first as a backup file in the save folder.",
            entry.TimeText(), entry.Summary());
    }

    void Restore() {
        if (m_asked < 0 || static_cast<std::size_t>(m_asked) >= m_entries.size()) return;
        const SaveHistoryEntry entry = m_entries[static_cast<std::size_t>(m_asked)];
        Ask(-1);
        std::string error;
        if (!RestoreKeptSave(entry, error) && status) status->text = "That save cannot be read: " + error;
    }

    void CopyReport() {
        std::string error;
        const auto written = WriteBugReport(error);
        if (!status) return;
        status->text = written.empty() ? "The report could not be written: " + error
                                       : "Report written to " + written.string();
    }

private:
    std::vector<SaveHistoryEntry> m_entries;
    int m_asked = -1;
};

ui::Button& TextButton(engine::Transform& parent, const std::string& name, std::string_view face,
                       std::string_view caption, const hud::Pin& pin, std::function<void()> onClick) {
    ui::Button& button = hud::PlainButton(parent, name, k::Button(face), pin, std::move(onClick));
    hud::Label(button.transform(), "Caption", caption, 30.0f, {kCenter, {}, pin.size});
    return button;
}

}  // namespace

namespace hud {

void BuildSavesPage(ui::RectTransform& page) {
    engine::Transform& root = page.transform();
    SavesPage& script = root.object().AddComponent<SavesPage>();
    Label(root, "Heading", "Earlier saves", 36.0f, {kTop, {0.0f, -12.0f}, {1200.0f, 50.0f}});

    const float listWidth = kColumns * kCellSize.x + (kColumns - 1) * kCellGap;
    for (int i = 0; i < static_cast<int>(SaveHistory::kKept); ++i) {
        // Newest first, down the left column, then the right one.
        const int column = i / kRows;
        const int row = i % kRows;
        const engine::Vector2 at{-listWidth / 2 + column * (kCellSize.x + kCellGap) + kCellSize.x / 2,
                                 kListTop - row * (kCellSize.y + kCellGap)};
        const std::string n = std::to_string(i + 1);
        ui::Image& cell = Picture(root, "Save" + n, k::Panel("row"), {kTop, at, kCellSize}, true);
        script.rows[static_cast<std::size_t>(i)].cell = &cell.object();
        script.rows[static_cast<std::size_t>(i)].text =
            &Label(cell.transform(), "SaveText" + n, "", 24.0f,
                   {kLeft, {20.0f, 0.0f}, {kCellSize.x - kRestoreSize.x - 50.0f, kCellSize.y}},
                   ui::TextAlign::MiddleLeft);
        TextButton(cell.transform(), "Restore" + n, "blue", "Restore", {kRight, {-12.0f, 0.0f}, kRestoreSize},
                   [&script, i] { script.Ask(i); });
    }

    script.status = &Label(root, "SavesStatus", "", 28.0f, {kBottomLeft, {30.0f, 16.0f}, {1000.0f, 56.0f}},
                           ui::TextAlign::MiddleLeft);
    TextButton(root, "CopyReport", "gold", "Copy report",
               {hud::kBottomRight, {-30.0f, 12.0f}, {280.0f, 70.0f}}, [&script] { script.CopyReport(); });

    // The question covers the list, so nothing behind it can be tapped meanwhile.
    ui::RectTransform& shade = Fill(root, "RestoreConfirm");
    Picture(shade.transform(), "Shade", k::Panel("inset"), {kCenter, {}, {1380.0f, 560.0f}}, true);
    ui::Image& box = Picture(shade.transform(), "Box", k::Panel("frame"), {kCenter, {}, kConfirmSize}, true);
    script.question = &Label(box.transform(), "RestoreQuestion", "", 30.0f,
                             {kTop, {0.0f, -30.0f}, {kConfirmSize.x - 80.0f, 220.0f}});
    TextButton(box.transform(), "RestoreYes", "green", "Restore", {kBottom, {-150.0f, 30.0f}, kAnswerSize},
               [&script] { script.Restore(); });
    TextButton(box.transform(), "RestoreNo", "blue", "Cancel", {kBottom, {150.0f, 30.0f}, kAnswerSize},
               [&script] { script.Ask(-1); });
    script.confirm = &shade.object();
    shade.object().SetActive(false);
}

}  // namespace hud
