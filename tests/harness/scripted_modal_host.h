// A modal host for tests: records every message box, pop-up menu and colour dialog as it
// opened, and answers each from a queue of scripted answers. An answer can keep its box "open"
// for a while: the virtual clock is advanced meanwhile, so timers tick under an open box just
// as they do under a real one.
//
// Unscripted boxes are recorded and answered as pressing Enter would (the default button),
// menus are dismissed and colour dialogs cancelled; in strict mode each such box is also a test
// failure. An answer that does not fit the box that opened (a menu choice for a message box, an
// item that is not in the menu or cannot be clicked) is always a failure.
#pragma once

#include "toolkit/modal.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tk {
class VirtualScheduler;
}

namespace harness {

class ScriptedModalHost : public tk::ModalHost {
public:
    enum class Kind { MessageBox, PopupMenu, ColorDialog };

    // One line of a pop-up menu as the learner saw it: visible items only, depth first, a
    // submenu's items right after it one level deeper.
    struct MenuLine {
        QString name;
        QString caption;
        bool checked = false;
        bool enabled = true;
        bool separator = false;
        bool submenu = false;
        int depth = 0;
    };

    struct Shown {
        Kind kind = Kind::MessageBox;
        qint64 atMs = 0; // the installed scheduler's clock when it opened
        bool scripted = false;
        // message box
        QString prompt;
        QString title;
        int buttons = 0;
        int answer = 0;
        // pop-up menu
        QString menuName;
        std::vector<MenuLine> items;
        QString chosen; // name (or caption, for an unnamed item) of the item chosen; empty when dismissed
        // colour dialog
        int initialColor = 0;
        std::optional<int> color;

        // The menu line with that name, else the first with that caption (as given or without
        // its "&" marks); nullptr when the menu showed none.
        const MenuLine *item(const QString &nameOrCaption) const;
        bool isChecked(const QString &nameOrCaption) const;
        // Names of the checked lines, in menu order.
        QStringList checkedItems() const;
        // Captions of the lines at one depth, in menu order (separators as "-").
        QStringList captions(int depth = 0) const;
    };

    // clock: the virtual scheduler that "keep open" advances; without one, the installed
    // scheduler is used when it is a virtual one.
    explicit ScriptedModalHost(tk::VirtualScheduler *clock = nullptr);
    ~ScriptedModalHost() override;

    // Each queues one answer, taken by the next box, menu or dialog that opens, in order.
    // keepOpenMs advances the clock while it is open, before it is answered.
    ScriptedModalHost &answerBox(int button, qint64 keepOpenMs = 0);
    ScriptedModalHost &chooseItem(const QString &nameOrCaption, qint64 keepOpenMs = 0);
    ScriptedModalHost &dismissMenu(qint64 keepOpenMs = 0);
    ScriptedModalHost &answerColor(int bgr, qint64 keepOpenMs = 0);
    ScriptedModalHost &cancelColor(qint64 keepOpenMs = 0);
    // Runs action while the box of the last queued answer is open, after the clock moved.
    ScriptedModalHost &whileOpen(std::function<void()> action);

    void setStrict(bool strict) { strict_ = strict; }
    // Fails the current test for every queued answer no box has taken, then drops them.
    void expectAllAnswersUsed();
    std::size_t pendingAnswers() const { return answers_.size(); }

    const std::vector<Shown> &shown() const { return shown_; }
    int count(Kind kind) const;
    // The last one shown (of a kind); a test failure and an empty record when there is none.
    const Shown &last() const;
    const Shown &last(Kind kind) const;
    void clearRecord() { shown_.clear(); }
    // How many boxes are open right now (nested ones count each).
    int openCount() const { return open_; }

    int msgBox(const QString &prompt, int buttons, const QString &title) override;
    std::optional<int> chooseColor(int initialBgr) override;

protected:
    tk::Menu *choose(tk::Menu &top, std::optional<QPoint> globalPixels) override;

private:
    struct Answer {
        Kind kind = Kind::MessageBox;
        int button = 0;
        QString item;
        bool dismiss = false;
        std::optional<int> color;
        qint64 keepOpenMs = 0;
        std::function<void()> whileOpen;
    };
    std::optional<Answer> take(Kind kind, const QString &what);
    void keepOpen(const Answer &a);

    tk::VirtualScheduler *clock_;
    bool strict_ = false;
    int open_ = 0;
    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};

const char *kindName(ScriptedModalHost::Kind kind);

} // namespace harness
