#pragma once

#include <array>
#include <vector>

#include "engine/widgets/layout.h"
#include "rules/accessory/accessory_info.h"

namespace morvask {

/// What decomposing gives back, asked before it is done: the fragments, then the gold.
class DecomposeShowWindow : public Layout {
public:
    /// A batch of the free accessories of some qualities, or one accessory.
    struct Kind {
        std::optional<QualitySelection> qualities;
        int id = 0;

        static Kind batch(QualitySelection selection) { return {selection, 0}; }
        static Kind accessory(int id) { return {std::nullopt, id}; }
    };

    static void show(std::vector<SidCount> blueFrags, Kind kind, std::int64_t decomposeCoin);

    DecomposeShowWindow(std::vector<SidCount> blueFrags, Kind kind, std::int64_t decomposeCoin);

private:
    void init() override;
    void confirm();

    std::vector<SidCount> blueFrags_;
    Kind kind_;
    std::int64_t decomposeCoin_;
};

/// Chooses the qualities whose free accessories all go at once. The best quality is never offered.
class BatchdecomposeAccessoryPopWindow : public Layout {
public:
    static constexpr Size kSize{400, 400};
    static constexpr int kOfferedQualities = 3;

    static void show();

    BatchdecomposeAccessoryPopWindow() : Layout{kSize} {}

private:
    void init() override;
    void toggle(int quality);
    void selectAll();
    void confirm();
    void showMarks();

    QualitySelection selection_;
    std::array<Handle<Node>, kOfferedQualities> marks_;
};

}  // namespace morvask
