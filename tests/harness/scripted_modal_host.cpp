/*
 * Stands in for the user at modal boxes. Scripting calls append to answers_; when the program
 * opens a box, msgBox(), chooseColor() or choose() appends a record to shown_, takes the front
 * answer, holds the box open through keepOpen(), and then completes the record and returns.
 * Holding a box open can run timers and test code that open further boxes, so these three methods
 * must stay re-entrant. Answers have to be queued in the order in which the boxes open, nested
 * ones included.
 */
#include "tests/harness/scripted_modal_host.h"

#include "toolkit/menu.h"
#include "toolkit/timers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace harness {

const char *kindName(ScriptedModalHost::Kind kind)
{
    switch (kind) {
    case ScriptedModalHost::Kind::MessageBox: return "message box";
    case ScriptedModalHost::Kind::PopupMenu: return "pop-up menu";
    case ScriptedModalHost::Kind::ColorDialog: return "colour dialog";
    }
    return "?";
}

// ---- Shown ----

const ScriptedModalHost::MenuLine *ScriptedModalHost::Shown::item(const QString &nameOrCaption) const
{
    // Names are searched through the whole menu before captions, so an item named "Open" wins over
    // an earlier one captioned "Open". Unnamed lines are skipped in this pass.
    for (const MenuLine &l : items)
        if (!l.name.isEmpty() && l.name == nameOrCaption)
            return &l;
    for (const MenuLine &l : items)
        if (l.caption == nameOrCaption || tk::plainCaption(l.caption) == nameOrCaption)
            return &l;
    return nullptr;
}

bool ScriptedModalHost::Shown::isChecked(const QString &nameOrCaption) const
{
    const MenuLine *l = item(nameOrCaption);
    // False also when the menu showed no such item; use item() to tell that from an unchecked one.
    return l && l->checked;
}

QStringList ScriptedModalHost::Shown::checkedItems() const
{
    QStringList out;
    for (const MenuLine &l : items)
        if (l.checked)
            out << l.name;
    return out;
}

QStringList ScriptedModalHost::Shown::captions(int depth) const
{
    QStringList out;
    for (const MenuLine &l : items)
        if (l.depth == depth)
            out << l.caption;
    return out;
}

// ---- scripting ----

ScriptedModalHost::ScriptedModalHost(tk::VirtualScheduler *clock) : clock_(clock) {}

ScriptedModalHost::~ScriptedModalHost() = default;

ScriptedModalHost &ScriptedModalHost::answerBox(int button, qint64 keepOpenMs)
{
    Answer a;
    a.kind = Kind::MessageBox;
    // Whether the box really offers this button is checked in msgBox(), once the box has opened.
    a.button = button;
    a.keepOpenMs = keepOpenMs;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedModalHost &ScriptedModalHost::chooseItem(const QString &nameOrCaption, qint64 keepOpenMs)
{
    Answer a;
    a.kind = Kind::PopupMenu;
    a.item = nameOrCaption;
    a.keepOpenMs = keepOpenMs;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedModalHost &ScriptedModalHost::dismissMenu(qint64 keepOpenMs)
{
    Answer a;
    a.kind = Kind::PopupMenu;
    a.dismiss = true;
    a.keepOpenMs = keepOpenMs;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedModalHost &ScriptedModalHost::answerColor(int bgr, qint64 keepOpenMs)
{
    Answer a;
    a.kind = Kind::ColorDialog;
    a.color = bgr;
    a.keepOpenMs = keepOpenMs;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedModalHost &ScriptedModalHost::cancelColor(qint64 keepOpenMs)
{
    Answer a;
    a.kind = Kind::ColorDialog;
    // The colour stays unset, and chooseColor() hands that on as a cancelled dialog.
    a.keepOpenMs = keepOpenMs;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedModalHost &ScriptedModalHost::whileOpen(std::function<void()> action)
{
    // The action belongs to the newest answer still queued, so this call must directly follow the
    // one that queued it. A second call for the same answer replaces the first action.
    if (answers_.empty())
        ADD_FAILURE() << "whileOpen() needs an answer queued before it";
    else
        answers_.back().whileOpen = std::move(action);
    return *this;
}

void ScriptedModalHost::expectAllAnswersUsed()
{
    for (const Answer &a : answers_)
        ADD_FAILURE() << "a scripted answer for a " << kindName(a.kind)
                      << (a.item.isEmpty() ? std::string() : " (" + a.item.toStdString() + ")")
                      << " was never used: no such box opened";
    // Dropping the leftovers keeps a later call from reporting them again.
    answers_.clear();
}

int ScriptedModalHost::count(Kind kind) const
{
    int n = 0;
    for (const Shown &s : shown_)
        n += s.kind == kind;
    return n;
}

const ScriptedModalHost::Shown &ScriptedModalHost::last() const
{
    // The shared empty record lets the method return a reference after a failure. A reference to a
    // real record lasts only until shown_ next grows or is cleared, so copy what must survive
    // another box.
    static const Shown none;
    if (shown_.empty()) {
        ADD_FAILURE() << "no box has been shown";
        return none;
    }
    return shown_.back();
}

const ScriptedModalHost::Shown &ScriptedModalHost::last(Kind kind) const
{
    static const Shown none;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (it->kind == kind)
            return *it;
    ADD_FAILURE() << "no " << kindName(kind) << " has been shown";
    return none;
}

// Gives the front answer if it fits the box that opened. With no value the caller falls back to
// its unscripted result: default button, dismissed menu or cancelled dialog.
std::optional<ScriptedModalHost::Answer> ScriptedModalHost::take(Kind kind, const QString &what)
{
    if (answers_.empty()) {
        if (strict_)
            ADD_FAILURE() << "unscripted " << kindName(kind) << ": " << what.toStdString();
        return std::nullopt;
    }
    // The answer that does not fit stays queued. If a menu choice is in front and a message box
    // opens, the test fails, the box gets its default button, and the choice still waits for the
    // next menu.
    if (answers_.front().kind != kind) {
        ADD_FAILURE() << "a " << kindName(kind) << " opened (" << what.toStdString()
                      << ") where the script expected a " << kindName(answers_.front().kind);
        return std::nullopt;
    }
    Answer a = std::move(answers_.front());
    // Removed before the box is held open, so that a nested box takes the following answer instead
    // of this one.
    answers_.pop_front();
    return a;
}

void ScriptedModalHost::keepOpen(const Answer &a)
{
    // The clock moves first, so timers due in that time have fired before whileOpen runs. Both
    // steps may re-enter this host.
    if (a.keepOpenMs > 0) {
        tk::VirtualScheduler *clock = clock_ ? clock_ : dynamic_cast<tk::VirtualScheduler *>(&tk::scheduler());
        if (clock)
            clock->advance(a.keepOpenMs);
        else
            ADD_FAILURE() << "a box was to stay open " << a.keepOpenMs << " ms, but no virtual clock is installed";
    }
    if (a.whileOpen)
        a.whileOpen();
}

// ---- the boxes ----

int ScriptedModalHost::msgBox(const QString &prompt, int buttons, const QString &title)
{
    // Recorded by index: a timer may open another box while this one is open.
    const std::size_t index = shown_.size();
    Shown s;
    s.kind = Kind::MessageBox;
    s.atMs = tk::scheduler().nowMs();
    s.prompt = prompt;
    s.title = title;
    s.buttons = buttons;
    shown_.push_back(s);

    // Counted before the answer is taken, so code run while the box is open sees it in
    // openCount(); a box nested in another reads 2.
    ++open_;
    std::optional<Answer> a = take(Kind::MessageBox, prompt);
    int answer = tk::msgBoxDefaultButton(buttons);
    if (a) {
        keepOpen(*a);
        const std::vector<int> offered = tk::msgBoxButtons(buttons);
        // A button not on the box fails the test, yet is still returned below.
        if (std::find(offered.begin(), offered.end(), a->button) == offered.end())
            ADD_FAILURE() << "the script pressed button " << a->button << " on a box that does not show it: "
                          << prompt.toStdString();
        answer = a->button;
    }
    --open_;
    // Until here the record shows scripted false and answer 0, even to code running under the open
    // box. With a nested box, the outer record has index 0 and the inner 1, though the inner is
    // completed first.
    shown_[index].scripted = a.has_value();
    shown_[index].answer = answer;
    return answer;
}

std::optional<int> ScriptedModalHost::chooseColor(int initialBgr)
{
    const std::size_t index = shown_.size();
    Shown s;
    s.kind = Kind::ColorDialog;
    s.atMs = tk::scheduler().nowMs();
    s.initialColor = initialBgr;
    shown_.push_back(s);

    ++open_;
    std::optional<Answer> a = take(Kind::ColorDialog, QStringLiteral("colour"));
    // Stays empty for an unscripted dialog and for cancelColor(); the record's "scripted" flag
    // tells the two apart.
    std::optional<int> color;
    if (a) {
        keepOpen(*a);
        color = a->color;
    }
    --open_;
    shown_[index].scripted = a.has_value();
    shown_[index].color = color;
    return color;
}

namespace {

// Ties the recorded copy of a line to its live menu item, which choose() returns.
struct Line {
    ScriptedModalHost::MenuLine shown;
    tk::Menu *menu;
    bool clickable; // a leaf the learner can reach and click
};

// Appends the visible items depth first, each submenu's items straight after it. "reachable" says
// whether every item above is enabled.
void flatten(tk::Menu &menu, int depth, bool reachable, std::vector<Line> &out)
{
    for (tk::Menu *item : menu.items()) {
        // A hidden submenu hides everything below it, because its items are not visited.
        if (!item->visible())
            continue;
        ScriptedModalHost::MenuLine l;
        l.name = item->name();
        l.caption = item->caption();
        l.checked = item->checked();
        l.enabled = item->enabled();
        l.separator = item->isSeparator();
        l.submenu = !l.separator && !item->items().empty();
        l.depth = depth;
        // A disabled submenu's items are still listed but cannot be clicked: an enabled leaf under
        // it gets depth 1, enabled true and clickable false.
        const bool open = reachable && l.enabled;
        out.push_back(Line{l, item, open && !l.separator && !l.submenu});
        if (l.submenu)
            flatten(*item, depth + 1, open, out);
    }
}

} // namespace

tk::Menu *ScriptedModalHost::choose(tk::Menu &top, std::optional<QPoint>)
{
    std::vector<Line> lines;
    // Taken before the menu is held open, so visibility, captions and enabled states changed by a
    // timer meanwhile do not affect the choice.
    flatten(top, 0, true, lines);

    const std::size_t index = shown_.size();
    Shown s;
    s.kind = Kind::PopupMenu;
    s.atMs = tk::scheduler().nowMs();
    s.menuName = top.name();
    for (const Line &l : lines)
        s.items.push_back(l.shown);
    // Copied rather than moved, because the failure messages below still read s.menuName.
    shown_.push_back(s);

    ++open_;
    std::optional<Answer> a = take(Kind::PopupMenu, top.name().isEmpty() ? top.caption() : top.name());
    tk::Menu *chosen = nullptr;
    QString chosenName;
    if (a) {
        keepOpen(*a);
        if (!a->dismiss) {
            // Found among the lines as they were when the menu opened: what the learner saw.
            const Line *hit = nullptr;
            // Same precedence as Shown::item(): a name anywhere beats a caption, and the first
            // match counts. If that match cannot be clicked the test fails, even when a later line
            // with the same caption could be.
            for (const Line &l : lines)
                if (!hit && !l.shown.name.isEmpty() && l.shown.name == a->item)
                    hit = &l;
            for (const Line &l : lines)
                if (!hit && (l.shown.caption == a->item || tk::plainCaption(l.shown.caption) == a->item))
                    hit = &l;
            if (!hit)
                ADD_FAILURE() << "the script chose \"" << a->item.toStdString() << "\", which menu "
                              << s.menuName.toStdString() << " does not show";
            else if (!hit->clickable)
                ADD_FAILURE() << "the script chose \"" << a->item.toStdString() << "\" in menu "
                              << s.menuName.toStdString() << ", which cannot be clicked (disabled, a separator or a submenu)";
            else {
                chosen = hit->menu;
                chosenName = hit->shown.name.isEmpty() ? hit->shown.caption : hit->shown.name;
            }
        }
    }
    --open_;
    shown_[index].scripted = a.has_value();
    // Empty after a dismissal, an unscripted menu or a failed choice; in those cases the caller
    // gets nullptr.
    shown_[index].chosen = chosenName;
    return chosen;
}

} // namespace harness
