// An item's heading on the screens that show one item (buying and selling, the
// shop's goods, the eatery's and the depot's lists, the stock and the pouch): its
// picture in the screen's item box, its name beside it and, for an item of more
// than one use, its uses.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"

namespace nubra {

class Global;

class ItemHeading {
public:
    // Where each screen's picture puts the box and the lines, and the nodes' names.
    struct Layout {
        double box_x = 0, box_y = 0;  // the item box's centre
        double name_x = 0, name_y = 0;
        int name_width = 0;       // a name wraps at this many pixels
        bool wrap_words = false;  // between words (a longer word left to the label)
        int name_chars = 0;       // or, when set, a name is cut to this many narrow letters
        bool uses = false;        // the uses line is shown
        const char* uses_caption = "Uses";
        double caption_x = 0, uses_x = 0, uses_y = 0;
        const char* item_node = "item";
        const char* name_node = "name";
        const char* caption_node = "uses_caption";
        const char* uses_node = "uses";
    };
    ItemHeading(engine::Node& root, const Layout& layout);

    // `item` (its name "?" when the items table lacks it), `uses` its uses to show.
    void show(Global& g, int64_t item, int64_t uses = 1);
    // No item: `line` in the name's place.
    void show_nothing(const std::string& line);

    engine::Sprite& picture() { return *picture_; }

private:
    Layout layout_;
    engine::Sprite* picture_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* caption_ = nullptr;
    engine::Label* uses_ = nullptr;
};

}  // namespace nubra
