/*
 * Records a frame's drawing as a flat list of items with window-space bounds, finds where two such
 * lists differ, and draws a list again inside one rectangle. While a list is built, a leaf gets
 * its clipped bounds at once, but a group's opening is stored with empty bounds that pop() fills
 * in when the content is known. The transform and clip stacks start with one base entry and then
 * grow and shrink together with the list of open groups. changedRegions() and replay() both rely
 * on these bounds, so bounds that are too small would leave stale pixels behind.
 */
#include "host/ui/DisplayList.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace host::ui {

namespace {

// How far shadows and blur reach beyond a layer's content.
double effectReach(const draw::PushLayer& layer) {
    // A blur radius of 10 reaches 15 points. A shadow of radius 4 offset by (0, 12) reaches 4 *
    // 1.5 + 12 = 18, so the two together give 18. The larger offset counts for all four sides,
    // which may overestimate but never cuts a shadow off.
    double reach = layer.blurRadius * 1.5;
    for (const Shadow& s : layer.shadows) {
        reach = std::max(reach, s.radius * 1.5 + std::max(std::abs(s.dx), std::abs(s.dy)));
    }
    return std::ceil(reach);
}

// Estimates how far a stroke paints beyond its path: half the line width, enlarged for miter joins
// and square caps, plus one point. Width 4 with a miter limit of 10 and no square cap gives 2 * 10
// + 1 = 21.
double strokeReach(const StrokeStyle& style) {
    double r = style.lineWidth / 2;
    if (style.join == LineJoin::miter) {
        // A miter limit below 1 must not shrink the reach under half the line width.
        r *= std::max(1.0, style.miterLimit);
    }
    if (style.cap == LineCap::square) {
        // The corner of a square cap lies about 1.41 half widths from the end of the line, which
        // 1.5 covers.
        r *= 1.5;
    }
    return r + 1;
}

// Calls `visit` with the index of each item that belongs to the group opened at `start` itself:
// its leaves and the openings of the groups nested in it, not what those nested groups hold.
void forEachOwnItem(const std::vector<DisplayItem>& items, std::size_t start,
                    const std::function<void(std::size_t)>& visit) {
    // pop() calls this before it appends the group's own Pop, so the scan may run to the end of
    // the list.
    int depth = 0;
    for (std::size_t i = start + 1; i < items.size(); ++i) {
        const draw::Op& op = items[i].op;
        if (depth == 0) {
            // Visiting before the depth changes means a nested opening is seen at depth 0, while
            // its Pop is met at depth 1 and passed over.
            visit(i);
        }
        if (std::holds_alternative<draw::PushTransform>(op) || std::holds_alternative<draw::PushClip>(op) ||
            std::holds_alternative<draw::PushLayer>(op)) {
            ++depth;
        } else if (std::holds_alternative<draw::Pop>(op)) {
            --depth;
        }
    }
}

} // namespace

void DisplayListBuilder::leaf(draw::Op op, Rect localBounds) {
    // Clips are kept in window points, so the bounds have to be transformed before they are
    // intersected.
    Rect b = transforms_.back().apply(localBounds).intersected(clips_.back());
    if (b.isEmpty()) {
        return; // nothing visible
    }
    // The extra point leaves room for antialiased edges.
    items_.push_back({std::move(op), b.outsetBy(1).integral()});
}

void DisplayListBuilder::fill(const Path& path, const host::Paint& paint, FillRule rule) {
    Rect bounds = path.bounds();
    leaf(draw::Fill{path, paint, rule}, bounds);
}

void DisplayListBuilder::stroke(const Path& path, const host::Paint& paint, const StrokeStyle& style) {
    // The path's bounds cover only its geometry; without the added reach the outer half of the
    // line would fall outside the item.
    Rect bounds = path.bounds().outsetBy(strokeReach(style));
    leaf(draw::Stroke{path, paint, style}, bounds);
}

void DisplayListBuilder::text(std::shared_ptr<const TextLayout> layout, const AttributedText& text,
                              const TextLayoutOptions& options, Point origin, const host::Paint& paint) {
    // The layout must not be null, and its size is read here because the pointer is moved into the
    // item below. A height of 24 gives a margin of ceil(4.8) + 2 = 7.
    Size size = layout->size();
    // Glyphs may reach past the logical box (italics, accents): allow a margin of a fifth.
    double margin = std::ceil(size.height * 0.2) + 2;
    Rect box = Rect{origin.x, origin.y, size.width, size.height}.outsetBy(margin);
    leaf(draw::Text{text, options, origin, paint, std::move(layout)}, box);
}

void DisplayListBuilder::image(const ImageSurface& image, const Rect& dest, double opacity,
                               std::optional<Rgba> tint, bool templateTint) {
    leaf(draw::Image{image, dest, opacity, tint, templateTint}, dest);
}

void DisplayListBuilder::symbol(const std::string& name, const Rect& box, double pointSize,
                                const host::Paint& paint) {
    // The glyph is estimated as 1.2 by 1.5 point sizes around the centre of the box: 24 by 30 for
    // point size 20. It is united with the box because either one can be the larger.
    Rect glyph =
        Rect{box.midX() - pointSize * 0.6, box.midY() - pointSize * 0.75, pointSize * 1.2, pointSize * 1.5};
    leaf(draw::Symbol{name, box, pointSize, paint}, glyph.united(box));
}

void DisplayListBuilder::pushTransform(const AffineTransform& t) {
    // The index is taken before the item is appended, so it names the opening itself. The same
    // holds for the other two pushes.
    open_.push_back(items_.size());
    items_.push_back({draw::PushTransform{t}, {}});
    // The new transform applies to local points first and the outer ones after it.
    transforms_.push_back(transforms_.back().concatenating(t));
    // The clip is copied unchanged so that pop() can drop one entry from each stack whatever kind
    // of group it closes.
    clips_.push_back(clips_.back());
}

void DisplayListBuilder::pushClip(const Path& path, bool antialias) {
    open_.push_back(items_.size());
    items_.push_back({draw::PushClip{path, antialias}, {}});
    transforms_.push_back(transforms_.back());
    // The path is in local coordinates, so its bounds are mapped to window points first. Only the
    // bounding box is tracked: an item in the corner of a round clip keeps its bounds, and the
    // canvas cuts it to the path during replay().
    clips_.push_back(clips_.back().intersected(transforms_.back().apply(path.bounds()).outsetBy(1)));
}

void DisplayListBuilder::pushLayer(const draw::PushLayer& layer) {
    open_.push_back(items_.size());
    items_.push_back({layer, {}});
    // Content keeps the outer transform and clip; the reach of blur and shadows is added in pop().
    transforms_.push_back(transforms_.back());
    clips_.push_back(clips_.back());
}

void DisplayListBuilder::beginMask() {
    // A mask marker opens no group and needs no pop of its own. Its bounds stay empty until the
    // enclosing pop() sets them.
    items_.push_back({draw::MaskBegin{}, {}});
}

void DisplayListBuilder::pop() {
    // A surplus pop does nothing, which protects the base entries of both stacks.
    if (open_.empty()) {
        return;
    }
    std::size_t start = open_.back();
    open_.pop_back();
    transforms_.pop_back();
    clips_.pop_back();
    // The group covers its content, not its own mask (which only hides). A mask of a group
    // nested inside belongs to that group: what follows the nested group is content again.
    Rect bounds;
    bool inMask = false;
    forEachOwnItem(items_, start, [&](std::size_t i) {
        if (std::holds_alternative<draw::MaskBegin>(items_[i].op)) {
            inMask = true;
        } else if (!inMask) {
            bounds = bounds.united(items_[i].bounds);
        }
    });
    // Leaves that were clipped away never entered the list, so their groups end here too. A layer
    // that holds only a mask is also dropped, since a mask adds nothing to the bounds.
    if (bounds.isEmpty()) {
        items_.resize(start); // an empty group draws nothing
        return;
    }
    if (const auto* layer = std::get_if<draw::PushLayer>(&items_[start].op)) {
        bounds = bounds.outsetBy(effectReach(*layer));
    }
    // The group's own clip has been popped, so this is the clip around the group. It must come
    // after the outset, to cut back blur and shadows that reach past it.
    bounds = bounds.intersected(clips_.back());
    items_[start].bounds = bounds.integral();
    // A second pass is needed because the final bounds are known only now. replay() uses the
    // marker's bounds as the size of the layer it draws the mask into.
    forEachOwnItem(items_, start, [&](std::size_t i) {
        if (std::holds_alternative<draw::MaskBegin>(items_[i].op)) {
            items_[i].bounds = items_[start].bounds;
        }
    });
    items_.push_back({draw::Pop{}, items_[start].bounds});
}

std::vector<DisplayItem> DisplayListBuilder::take() {
    // Groups left open would keep empty bounds and be skipped by replay(), so they are closed
    // first.
    while (!open_.empty()) {
        pop();
    }
    return std::move(items_);
}

std::vector<Rect> changedRegions(const std::vector<DisplayItem>& before,
                                 const std::vector<DisplayItem>& after) {
    std::vector<Rect> regions;
    auto add = [&regions](const Rect& r) {
        if (!r.isEmpty()) {
            regions.push_back(r);
        }
    };
    // Lists of equal length are compared slot by slot, and a differing slot adds both its old and
    // its new place. Text compares without its layout and images by their native handle, so laying
    // out the same text again is no change.
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!(before[i] == after[i])) {
                add(before[i].bounds);
                add(after[i].bounds);
            }
        }
    } else {
        // With different lengths, the common start and end are set aside and the rest becomes one
        // rectangle. Going from A B D to A B C D gives prefix 2 and suffix 1, so only the bounds
        // of C are added.
        std::size_t prefix = 0;
        std::size_t n = std::min(before.size(), after.size());
        while (prefix < n && before[prefix] == after[prefix]) {
            ++prefix;
        }
        std::size_t suffix = 0;
        // The limit keeps an item from counting in both prefix and suffix. From A A to A, the
        // prefix is 1 and the suffix must stay 0, which leaves the second A as changed.
        while (suffix < n - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
            ++suffix;
        }
        Rect changed;
        for (std::size_t i = prefix; i < before.size() - suffix; ++i) {
            changed = changed.united(before[i].bounds);
        }
        for (std::size_t i = prefix; i < after.size() - suffix; ++i) {
            changed = changed.united(after[i].bounds);
        }
        add(changed);
    }
    // Merge overlapping rectangles; many small ones become their union.
    bool merged = true;
    // A union can touch rectangles that were already passed, so the scan starts over after each
    // merge. Each merge removes one rectangle, so the loop ends.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < regions.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                // Near neighbours are joined as well: spans 0 to 10 and 13 to 20 on the same row
                // meet once the first is widened by 4.
                if (regions[i].intersects(regions[j]) || regions[i].outsetBy(4).intersects(regions[j])) {
                    regions[i] = regions[i].united(regions[j]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (regions.size() > 12) {
        Rect all;
        for (const Rect& r : regions) {
            all = all.united(r);
        }
        regions = {all};
    }
    return regions;
}

void replay(const std::vector<DisplayItem>& items, Canvas& canvas, const Rect& region) {
    canvas.save();
    // The region and the item bounds are in window points, so they are used under the default
    // transform.
    canvas.setTransform({});
    canvas.clipRect(region);
    canvas.clear(region);
    struct Open {
        enum Kind { transform, clip, layered } kind;
        // Set once the mask marker has been met; empty means the layer has no mask so far.
        std::optional<Layer> content;
        // Points into the list being replayed, which must stay unchanged until the group is
        // closed.
        const draw::PushLayer* layer = nullptr;
        AffineTransform savedTransform;
    };
    std::vector<Open> stack;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DisplayItem& item = items[i];
        bool visible = item.bounds.intersects(region);
        bool isGroup = std::holds_alternative<draw::PushTransform>(item.op) ||
                       std::holds_alternative<draw::PushClip>(item.op) ||
                       std::holds_alternative<draw::PushLayer>(item.op);
        if (isGroup && !visible) {
            // A group wholly outside the region: skip to its end.
            int depth = 0;
            // The scan starts at the opening itself, so depth returns to 0 exactly at its own Pop.
            // The outer loop then goes on after that Pop, and neither end of the group touches the
            // stack.
            for (std::size_t j = i; j < items.size(); ++j) {
                const draw::Op& op = items[j].op;
                if (std::holds_alternative<draw::PushTransform>(op) ||
                    std::holds_alternative<draw::PushClip>(op) ||
                    std::holds_alternative<draw::PushLayer>(op)) {
                    ++depth;
                } else if (std::holds_alternative<draw::Pop>(op) && --depth == 0) {
                    i = j;
                    break;
                }
            }
            continue;
        }
        if (const auto* t = std::get_if<draw::PushTransform>(&item.op)) {
            canvas.save();
            canvas.concat(t->transform);
            stack.push_back({Open::transform, {}, nullptr, {}});
        } else if (const auto* c = std::get_if<draw::PushClip>(&item.op)) {
            canvas.save();
            canvas.clip(c->path, FillRule::nonZero, c->antialias);
            stack.push_back({Open::clip, {}, nullptr, {}});
        } else if (const auto* l = std::get_if<draw::PushLayer>(&item.op)) {
            // Layer bounds are in window points while the content is drawn in local ones, so the
            // transform is saved, reset for beginLayer() and put back.
            AffineTransform saved = canvas.transform();
            canvas.save();
            canvas.setTransform({});
            // Only what can reach the region is drawn into the layer.
            canvas.beginLayer(item.bounds.intersected(region.outsetBy(effectReach(*l))).integral());
            canvas.setTransform(saved);
            stack.push_back({Open::layered, {}, l, saved});
        } else if (std::holds_alternative<draw::MaskBegin>(item.op)) {
            // A marker counts only directly inside a layer, not inside a transform or clip nested
            // in it.
            if (!stack.empty() && stack.back().kind == Open::layered) {
                Open& open = stack.back();
                canvas.setTransform({});
                // The finished content is kept aside and a second layer collects the mask.
                // Restoring the same transform lines the mask up with the content.
                open.content = canvas.endLayer();
                canvas.beginLayer(item.bounds);
                canvas.setTransform(open.savedTransform);
            }
        } else if (std::holds_alternative<draw::Pop>(item.op)) {
            if (stack.empty()) {
                continue;
            }
            Open open = std::move(stack.back());
            stack.pop_back();
            if (open.kind == Open::layered) {
                canvas.setTransform({});
                // With a mask present, the layer that ends here is the mask and the content was
                // stored earlier; otherwise it is the content.
                Layer last = canvas.endLayer();
                LayerEffects effects;
                effects.opacity = open.layer->opacity;
                effects.blurRadius = open.layer->blurRadius;
                effects.shadows = open.layer->shadows;
                effects.multiply = open.layer->multiply;
                if (open.content) {
                    // The mask is passed by address, so the local layer has to live until
                    // composite() returns.
                    effects.mask = &last;
                    canvas.composite(*open.content, effects);
                } else {
                    canvas.composite(last, effects);
                }
            }
            // Each of the three openings did one save(), so a single restore() fits them all. A
            // layer is composited before this, under the default transform.
            canvas.restore();
        } else if (visible) {
            if (const auto* f = std::get_if<draw::Fill>(&item.op)) {
                canvas.fill(f->path, f->paint, f->rule);
            } else if (const auto* s = std::get_if<draw::Stroke>(&item.op)) {
                canvas.stroke(s->path, s->paint, s->style);
            } else if (const auto* t = std::get_if<draw::Text>(&item.op)) {
                canvas.drawText(*t->layout, t->origin, t->paint);
            } else if (const auto* im = std::get_if<draw::Image>(&item.op)) {
                canvas.drawImage(im->image, im->dest, im->opacity, im->tint, im->templateTint);
            } else if (const auto* sy = std::get_if<draw::Symbol>(&item.op)) {
                canvas.drawSymbol(sy->name, sy->box, sy->pointSize, sy->paint);
            }
        }
    }
    while (!stack.empty()) {
        stack.pop_back();
        canvas.restore();
    }
    canvas.restore();
}

} // namespace host::ui
