/*
 * Creates the picture and text nodes once, under the given root, and afterwards changes only their
 * content and visibility. show and show_nothing work on the same nodes and may follow each other
 * in any order, since each sets the visibility it depends on. A null uses_ stands for a layout
 * without a uses count.
 */
#include "game/item_heading.hpp"

#include "core/tables.hpp"
#include "game/global.hpp"
#include "game/narrow_label.hpp"
#include "game/pictures.hpp"
#include "game/screen.hpp"
#include "game/store.hpp"

namespace nubra {

namespace {

// Breaks a name between words into lines of at most `cols` characters (a word
// longer than a line is left to the label's own wrapping).
std::string word_wrap(const std::string& text, size_t cols) {
    std::string out, line;
    size_t start = 0;
    // The last word moves start past the end, which stops the loop; an empty text takes one pass
    // and gives an empty string.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the joining space. With 9 columns, "iron long sword" keeps "iron long" (4 + 1 +
        // 4) and moves "sword" to a second line.
        if (!line.empty() && line.size() + 1 + word.size() > cols) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

}  // namespace

ItemHeading::ItemHeading(engine::Node& root, const Layout& layout) : layout_(layout) {
    picture_ = &root.add<engine::Sprite>("", 3, 1);
    picture_->name = layout.item_node;
    picture_->centered = true;
    picture_->x = layout.box_x;
    picture_->y = layout.box_y;
    if (layout.name_chars > 0) {
        auto& narrow = root.add<NarrowLabel>();
        narrow.max_chars = layout.name_chars;
        name_ = &narrow;
    } else {
        name_ = &root.add<engine::Label>();
        name_->width = layout.name_width;
    }
    name_->name = layout.name_node;
    name_->color = kInk;
    name_->x = layout.name_x;
    name_->y = layout.name_y;
    // caption_ and uses_ are set together or not at all, which is why the other methods test only
    // uses_.
    if (!layout.uses) return;
    caption_ = &ink_label(root, layout.uses_caption, layout.caption_x, layout.uses_y, layout.caption_node);
    uses_ = &ink_label(root, "", layout.uses_x, layout.uses_y, layout.uses_node);
}

void ItemHeading::show(Global& g, int64_t item, int64_t uses) {
    // An item without a table row hides the picture, but the name is still written.
    picture_->visible = g.table("items").has_row(item);
    picture_->texture = item_picture(item);
    picture_->frame = 0;
    const std::string name = store::item_label(g, item);
    // A name_width of 120 allows 15 characters a line.
    name_->text = layout_.wrap_words ? word_wrap(name, size_t(layout_.name_width / 8)) : name;
    if (!uses_) return;
    // A single use is not shown; the count appears from 2 up.
    caption_->visible = uses_->visible = uses > 1;
    uses_->text = std::to_string(uses);
}

void ItemHeading::show_nothing(const std::string& line) {
    picture_->visible = false;
    name_->text = line;
    if (uses_) caption_->visible = uses_->visible = false;
}

}  // namespace nubra
