// Lists and grids laying out their rows, and the scroll view that shows them.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/ui/list_layout.h"
#include "platform/ui/scroll_view.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;
using Log = std::vector<std::string>;

class ScrollViewTest : public UiTest {
protected:
    /// A 400 x 300 view centred on canvas (500, 500) (screen y 430..730), content
    /// anchored to its top, a vertical list of `rows` rows 100 tall.
    void Build(int rows) {
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& view = MakeImage("Bag", canvas, {500, 500}, {400, 300});
        scroll = &view.object().AddComponent<ui::ScrollView>();
        content = &MakeBox("Content", view, {}, {0, 0});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        list = &content->object().AddComponent<ui::ListLayout>();
        scroll->content = content;
        for (int i = 0; i < rows; ++i) AddRow();
        harness.StepFrames(1);
    }
    ui::Button& AddRow() {
        std::string name = "Row" + std::to_string(rowCount++);
        ui::Button& row = MakeButton(name, *content, {}, {10, 100}, &log);
        return row;
    }
    float ContentTop() const { return content->worldCorners()[1].y; }

    ui::ScrollView* scroll = nullptr;
    ui::RectTransform* content = nullptr;
    ui::ListLayout* list = nullptr;
    int rowCount = 0;
    Log log;
};

constexpr float kViewTop = 650;  // canvas units
constexpr float kViewBottom = 350;
constexpr float kScreenY(float canvasY) {
    return 1080 - canvasY;
}

TEST_F(ScrollViewTest, AListStacksActiveRowsAndTheContentFitsThem) {
    Build(4);
    list->padding = {5, 5, 10, 20};
    list->spacing = {0, 4};
    SceneObject& hidden = content->transform().GetChild(1)->object();
    hidden.SetActive(false);
    harness.StepFrames(1);
    // Three visible rows: 10 + 3 x 100 + 2 x 4 + 20.
    EXPECT_FLOAT_EQ(content->size().y, 338);
    auto* third = content->transform().GetChild(2)->object().GetComponent<ui::RectTransform>();
    EXPECT_FLOAT_EQ(third->size().x, 400 - 10);  // rows span the inner width
    EXPECT_NEAR(third->worldCorners()[1].y, kViewTop - 10 - 104,
                1e-3f);  // second slot: the hidden row takes none
}

struct GridCase {
    int columns;  // 0: as many as fit
    float width;
    int children;
    int expectedColumns;
    float expectedHeight;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.children << " cells, width " << c.width << ", columns " << c.columns;
}

class Grids : public UiTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grids, CellsFillRowsFromTheTopLeft) {
    const GridCase& c = GetParam();
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& grid = MakeBox("Grid", canvas, {960, 540}, {c.width, 10});
    auto& group = grid.object().AddComponent<ui::ListLayout>();
    group.kind = ui::ListLayout::Kind::Grid;
    group.cellSize = {100, 80};
    group.spacing = {10, 5};
    group.padding = {10, 10, 10, 10};
    group.columns = c.columns;
    std::vector<ui::RectTransform*> cells;
    for (int i = 0; i < c.children; ++i) cells.push_back(&MakeBox("Cell", grid, {}, {1, 1}));
    harness.StepFrames(1);
    EXPECT_EQ(group.columnCount(), c.expectedColumns);
    EXPECT_FLOAT_EQ(grid.size().y, c.expectedHeight);
    // The last cell sits in its column and row, measured from the grid's top-left corner.
    int last = c.children - 1;
    engine::Vector2 topLeft = grid.worldCorners()[1];
    engine::Vector2 cellTopLeft = cells[last]->worldCorners()[1];
    EXPECT_NEAR(cellTopLeft.x - topLeft.x, 10 + (last % c.expectedColumns) * 110, 1e-3f);
    EXPECT_NEAR(topLeft.y - cellTopLeft.y, 10 + (last / c.expectedColumns) * 85, 1e-3f);
    EXPECT_EQ(cells[last]->size(), engine::Vector2(100, 80));
}

INSTANTIATE_TEST_SUITE_P(
    ScrollView, Grids,
    ::testing::Values(GridCase{0, 340, 7, 3, 10 + 3 * 80 + 2 * 5 + 10},  // exactly three cells wide
                      GridCase{0, 339, 7, 2, 10 + 4 * 80 + 3 * 5 + 10},
                      GridCase{4, 100, 5, 4, 10 + 2 * 80 + 5 + 10},   // fixed columns
                      GridCase{0, 50, 2, 1, 10 + 2 * 80 + 5 + 10}));  // never fewer than one

TEST_F(ScrollViewTest, ThePositionIsClampedBetweenTopAndBottom) {
    Build(10);  // 1000 tall in a 300 view
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(ContentTop(), kViewTop, 1e-3f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->worldCorners()[0].y, kViewBottom, 1e-3f);
    scroll->SetVerticalNormalizedPosition(-5);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop(), kViewTop + 350, 1e-3f);

    // The wheel and a drag stop at the ends.
    input::Input::MovePointer({500, kScreenY(500)});
    input::Input::Scroll(-100);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    Press({500, kScreenY(500)});
    MoveTo({500, kScreenY(500) + 3000});  // dragging the list down shows its top
    Release({500, kScreenY(500) + 3000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(ContentTop(), kViewTop, 1e-3f);

    // Content shorter than the view rests at the top whatever is asked.
    for (int i = 9; i >= 2; --i) content->transform().GetChild(i)->object().SetActive(false);
    scroll->SetVerticalNormalizedPosition(0);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(ContentTop(), kViewTop, 1e-3f);
}

TEST_F(ScrollViewTest, APositionSetRightAfterFillingTheListHoldsOnceItIsLaidOut) {
    Build(0);
    for (int i = 0; i < 10; ++i) AddRow();
    scroll->SetVerticalNormalizedPosition(0);  // the rows are not laid out yet
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(content->worldCorners()[0].y, kViewBottom, 1e-3f);
}

TEST_F(ScrollViewTest, RowsOutOfViewAreClippedAndCannotBeTapped) {
    Build(10);
    // Row 4 (400..500 below the content's top) is out of view under the viewport.
    Tap({500, kScreenY(kViewTop - 450)});
    EXPECT_EQ(log, Log{});
    Tap({500, kScreenY(kViewTop - 50)});
    EXPECT_EQ(log, (Log{"Row0.press", "Row0.release", "Row0.click"}));

    // The view itself, then only the rows that can show: 0 to 2, clipped to the view.
    auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_FALSE(quads[0].clip);
    for (std::size_t i = 1; i < quads.size(); ++i) {
        EXPECT_TRUE(quads[i].clip);
        ExpectRectNear(quads[i].clipRect, {300, kScreenY(kViewTop), 400, 300});
    }
}

TEST_F(ScrollViewTest, DraggingARowScrollsTheListInsteadOfClickingTheRow) {
    Build(10);
    Press({500, kScreenY(kViewTop - 50)});
    MoveTo({500, kScreenY(kViewTop - 50) - 4});  // within the threshold: still a press
    EXPECT_EQ(log, Log{"Row0.press"});
    MoveTo({500, kScreenY(kViewTop - 50) - 120});  // the list follows the finger up
    EXPECT_EQ(log, (Log{"Row0.press", "Row0.release"}));
    EXPECT_NEAR(ContentTop(), kViewTop + 116, 1e-3f);  // moved from where the drag began
    Release({500, kScreenY(kViewTop - 50) - 120});
    EXPECT_EQ(log, (Log{"Row0.press", "Row0.release"}));
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowsAndStopsInsideTheBounds) {
    Build(30);  // 3000 tall
    Press({500, kScreenY(500)});
    for (int i = 1; i <= 4; ++i) MoveTo({500, kScreenY(500) - 40.0f * i});
    Release({500, kScreenY(500) - 160});
    float afterRelease = ContentTop();
    harness.StepFrames(1);
    float firstGlide = ContentTop() - afterRelease;
    EXPECT_GT(firstGlide, 0.0f);
    harness.StepFrames(30);
    float later = ContentTop();
    harness.StepFrames(1);
    EXPECT_LT(ContentTop() - later, firstGlide);  // slowing down
    harness.StepFrames(600);
    EXPECT_EQ(scroll->velocity(), engine::Vector2());
    EXPECT_LE(ContentTop(), kViewTop + 2700 + 1e-3f);

    // A finger held still before letting go does not fling.
    scroll->SetVerticalNormalizedPosition(1);
    Press({500, kScreenY(500)});
    MoveTo({500, kScreenY(500) - 100});
    harness.StepFrames(30);
    Release({500, kScreenY(500) - 100});
    float resting = ContentTop();
    harness.StepFrames(10);
    EXPECT_NEAR(ContentTop(), resting, 1.0f);
}

}  // namespace
