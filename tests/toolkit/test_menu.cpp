/*
 * Opens pop-up menus through tk::popupMenu with a scripted host standing in for the learner, then
 * checks the menu tree and the caption rules directly. An answer is queued on modal() before the
 * menu opens, popupMenu uses it up and runs the chosen item's onClick, and the test then reads
 * form.log and the host's record of what was shown. Timers tick while a menu is open, so an
 * onTimer handler can change the menu between its opening and the choice.
 */
#include "tests/harness/environment.h"

#include "toolkit/menu.h"
#include "toolkit/modal.h"
#include "toolkit/timers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using harness::HarnessTest;
using Kind = harness::ScriptedModalHost::Kind;

// A menu form in the system's shape: a top menu with an on/off item, a separator, an interval
// submenu whose items form a group, and a play-mode submenu.
struct OptionMenus {
    // These menus belong to the form, and add() with an existing menu only links them into the
    // tree. The interval items made from a name and a caption belong to SenReadTime instead.
    tk::Menu SenModeSet{QStringLiteral("SenModeSet"), QStringLiteral("句子浏览设置")};
    tk::Menu SenModeChinese{QStringLiteral("SenModeChinese"), QStringLiteral("显示中文")};
    tk::Menu SenReadTime{QStringLiteral("SenReadTime"), QStringLiteral("间隔时间")};
    tk::Menu SetPlayMode{QStringLiteral("SetPlayMode"), QStringLiteral("播放模式")};
    tk::Menu SetPlayMode1{QStringLiteral("SetPlayMode1"), QStringLiteral("手动进入下一句")};
    tk::Menu SetPlayMode2{QStringLiteral("SetPlayMode2"), QStringLiteral("自动进入下一句")};
    // The 10 ms interval is what gives five ticks in the dismissal test's 50 ms.
    tk::Timer Timer3{10};
    // Plain pointers to items that SenReadTime owns, where the index equals the number in the
    // item's name. Removing an item leaves its pointer here dangling, so no interval item may be
    // clicked after that, as each click walks the whole list.
    std::vector<tk::Menu *> times;
    QStringList log;

    OptionMenus()
    {
        SenModeSet.add(SenModeChinese);
        SenModeSet.addSeparator();
        SenModeSet.add(SenReadTime);
        const std::pair<const char *, int> values[] = {{"无间隔", 10}, {"1秒", 1000}, {"2秒", 2000}, {"60秒", 60000}};
        int k = 0;
        for (const auto &[caption, ms] : values) {
            tk::Menu &item = SenReadTime.add(QStringLiteral("SenReadTime%1").arg(k++), QString::fromUtf8(caption));
            times.push_back(&item);
            // The reference names the item itself, not the loop variable, so it holds for as long
            // as the item lives. The interval is copied under its own name because a structured
            // binding cannot be captured directly in every C++ version.
            item.onClick = [this, &item, ms = ms] {
                Timer3.setInterval(ms);
                // Setting every item, not just the clicked one, moves the single check and leaves
                // it in place when the checked item is clicked again.
                for (tk::Menu *other : times)
                    other->setChecked(other == &item);
                log << QStringLiteral("click ") + item.name();
            };
        }
        SenModeSet.add(SetPlayMode);
        SetPlayMode.add(SetPlayMode1);
        SetPlayMode.add(SetPlayMode2);
        SetPlayMode1.onClick = [this] { log << QStringLiteral("click SetPlayMode1"); };
        SetPlayMode2.onClick = [this] { log << QStringLiteral("click SetPlayMode2"); };
        SenModeChinese.onClick = [this] {
            // The caption itself is the on/off state, so a second click brings back the first
            // text.
            SenModeChinese.setCaption(SenModeChinese.caption() == QStringLiteral("显示中文") ? QStringLiteral("隐藏中文")
                                                                                           : QStringLiteral("显示中文"));
            log << QStringLiteral("click SenModeChinese");
        };
    }
};

class PopupMenus : public HarnessTest {
protected:
    OptionMenus form;
};

TEST_F(PopupMenus, TheChosenItemRunsToItsEndBeforePopupReturnsAndChecksAreThoseAtPopupTime)
{
    form.times[3]->setChecked(true); // "60秒"
    // The first answer names the item by caption and the second by name. Both mean times[1], whose
    // interval is 1000.
    modal().chooseItem(QStringLiteral("1秒")).chooseItem(QStringLiteral("SenReadTime1"));

    EXPECT_TRUE(tk::popupMenu(form.SenModeSet));
    form.log << QStringLiteral("returned");
    // The click stands before "returned", which shows that onClick finished inside popupMenu.
    EXPECT_EQ(form.log, QStringList({QStringLiteral("click SenReadTime1"), QStringLiteral("returned")}));
    EXPECT_EQ(form.Timer3.interval(), 1000);

    const auto &first = modal().last(Kind::PopupMenu);
    EXPECT_EQ(first.menuName, QStringLiteral("SenModeSet"));
    // The click has already moved the check to SenReadTime1, yet the record still names
    // SenReadTime3, because it holds the state at opening.
    EXPECT_EQ(first.checkedItems(), QStringList({QStringLiteral("SenReadTime3")}));
    EXPECT_EQ(first.chosen, QStringLiteral("SenReadTime1"));
    EXPECT_EQ(first.captions(0), QStringList({QStringLiteral("显示中文"), QStringLiteral("-"), QStringLiteral("间隔时间"),
                                              QStringLiteral("播放模式")}));
    // Depth 1 gathers the lines of both submenus in menu order, four intervals and then two play
    // modes.
    EXPECT_EQ(first.captions(1), QStringList({QStringLiteral("无间隔"), QStringLiteral("1秒"), QStringLiteral("2秒"),
                                              QStringLiteral("60秒"), QStringLiteral("手动进入下一句"),
                                              QStringLiteral("自动进入下一句")}));

    // Choosing the checked item again stores the same value and leaves one check.
    EXPECT_TRUE(tk::popupMenu(form.SenModeSet));
    const auto &second = modal().last(Kind::PopupMenu);
    EXPECT_EQ(second.checkedItems(), QStringList({QStringLiteral("SenReadTime1")}));
    EXPECT_EQ(modal().shown()[0].checkedItems(), QStringList({QStringLiteral("SenReadTime3")})); // record kept
    int checks = 0;
    for (tk::Menu *m : form.times)
        checks += m->checked();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(form.times[1]->checked());
}

TEST_F(PopupMenus, ADismissedMenuRunsNothingWhileTimersTick)
{
    int ticks = 0;
    form.Timer3.onTimer = [&] { ++ticks; };
    form.Timer3.setEnabled(true);
    // The dismissal comes 50 ms after opening. Ticks fall at 10, 20, 30, 40 and 50, so the one due
    // at the moment of dismissal still counts.
    modal().dismissMenu(50);

    EXPECT_FALSE(tk::popupMenu(form.SenModeSet));
    EXPECT_TRUE(form.log.isEmpty());
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(modal().last().chosen.isEmpty());
    // Unscripted menus are dismissed too.
    EXPECT_FALSE(tk::popupMenu(form.SenModeSet));
    EXPECT_TRUE(form.log.isEmpty());
}

TEST_F(PopupMenus, AnItemThatChangedWhileTheMenuWasOpenRunsOnlyIfStillChoosable)
{
    // A timer disables the item the learner is about to choose.
    tk::Timer t(20, true);
    // Fires once, at 20 ms, which is after the menu opened and before the choice at 30 ms. The
    // choice then finds a disabled item, so popupMenu answers false.
    t.onTimer = [&] {
        t.setEnabled(false);
        form.SetPlayMode2.setEnabled(false);
    };
    modal().chooseItem(QStringLiteral("自动进入下一句"), 30);
    EXPECT_FALSE(tk::popupMenu(form.SenModeSet));
    EXPECT_TRUE(form.log.isEmpty());

    // ... or its whole submenu goes; an owned item is destroyed with it and is not touched.
    form.SetPlayMode2.setEnabled(true);
    // The removal destroys the item behind times[2] while the menu still shows it. The choice must
    // be dropped without reading that item.
    modal().chooseItem(QStringLiteral("2秒")).whileOpen([&] { form.SenReadTime.remove(*form.times[2]); });
    EXPECT_FALSE(tk::popupMenu(form.SenModeSet));
    EXPECT_TRUE(form.log.isEmpty());

    // A caption that changed meanwhile does not matter: the item is the one the learner saw.
    modal().chooseItem(QStringLiteral("显示中文")).whileOpen([&] { form.SenModeChinese.setCaption(QStringLiteral("隐藏中文")); });
    EXPECT_TRUE(tk::popupMenu(form.SenModeSet));
    EXPECT_EQ(form.log, QStringList({QStringLiteral("click SenModeChinese")}));
}

TEST_F(PopupMenus, OnlyVisibleLinesShowAndOnlyReachableLeavesCanBeChosen)
{
    // Two hidden entries take their whole branches away. What remains is the separator,
    // SetPlayMode and its two items, the four lines counted below.
    form.SenModeChinese.setVisible(false);
    form.SetPlayMode.setEnabled(false);
    form.SenReadTime.setVisible(false);
    modal().chooseItem(QStringLiteral("SetPlayMode1"));
    // SetPlayMode1 is enabled and on show, but its parent is disabled, so it cannot be reached.
    // The macro turns the host's expected complaint into a pass.
    EXPECT_NONFATAL_FAILURE(tk::popupMenu(form.SenModeSet), "cannot be clicked");
    modal().chooseItem(QStringLiteral("无间隔"));
    // This item's own flag is still visible, but its submenu is hidden, so the complaint is about
    // showing and not about clicking.
    EXPECT_NONFATAL_FAILURE(tk::popupMenu(form.SenModeSet), "does not show");
    modal().chooseItem(QStringLiteral("SetPlayMode"));
    EXPECT_NONFATAL_FAILURE(tk::popupMenu(form.SenModeSet), "cannot be clicked");
    EXPECT_TRUE(form.log.isEmpty());

    const auto &shown = modal().last(Kind::PopupMenu);
    ASSERT_EQ(shown.items.size(), 4u);
    EXPECT_TRUE(shown.items[0].separator);
    EXPECT_EQ(shown.items[1].name, QStringLiteral("SetPlayMode"));
    EXPECT_TRUE(shown.items[1].submenu);
    EXPECT_FALSE(shown.items[1].enabled);
    EXPECT_EQ(shown.items[2].depth, 1);
    EXPECT_TRUE(shown.items[2].enabled); // its own flag; the disabled submenu makes it unreachable
}

TEST_F(PopupMenus, APopupAskedForWhileOneIsOpenIsIgnored)
{
    tk::Menu other(QStringLiteral("YL"));
    other.add(QStringLiteral("RS1"), QStringLiteral("点出中文")).onClick = [&] { form.log << QStringLiteral("RS1"); };
    // Starts true so that the later check for false also proves that the timer ran and the inner
    // call returned.
    bool nested = true;
    tk::Timer t(10, true);
    t.onTimer = [&] {
        t.setEnabled(false);
        nested = tk::popupMenu(other);
    };
    // The choice waits until 20 ms, which leaves the outer menu open when the timer asks for
    // another at 10 ms.
    modal().chooseItem(QStringLiteral("SetPlayMode1"), 20);
    EXPECT_TRUE(tk::popupMenu(form.SenModeSet));
    EXPECT_FALSE(nested);
    EXPECT_EQ(form.log, QStringList({QStringLiteral("click SetPlayMode1")}));
    // The ignored popup leaves no record and uses no answer, so the outer menu still gets its own.
    EXPECT_EQ(modal().count(Kind::PopupMenu), 1);
}

TEST(MenuTree, MembersOwnedItemsMovesAndDestruction)
{
    tk::Menu top(QStringLiteral("Top"));
    // Held by pointer so that the test can destroy it while top still lists it.
    auto member = std::make_unique<tk::Menu>(QStringLiteral("Member"), QStringLiteral("成员"));
    top.add(*member);
    tk::Menu &sub = top.add(QStringLiteral("Sub"), QStringLiteral("子菜单"));
    tk::Menu &leaf = sub.add(QStringLiteral("Leaf"), QStringLiteral("叶"));
    EXPECT_EQ(top.items().size(), 2u);
    EXPECT_EQ(top.find(QStringLiteral("Leaf")), &leaf);
    EXPECT_TRUE(top.contains(&leaf));
    EXPECT_FALSE(sub.contains(&top));
    EXPECT_EQ(top.find(QStringLiteral("None")), nullptr);

    // A menu cannot hold itself or its ancestor.
    leaf.add(top);
    // The refused add changes neither side: top gains no parent and leaf gains no item.
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_TRUE(leaf.items().empty());

    // An owned item moved to another menu goes on living there.
    tk::Menu other(QStringLiteral("Other"));
    other.add(sub);
    // Ownership of sub passed to other with its subtree, so top keeps only the member item.
    EXPECT_EQ(top.items().size(), 1u);
    EXPECT_EQ(sub.parent(), &other);
    EXPECT_EQ(leaf.parent(), &sub);

    // A member item destroyed before its menu leaves it.
    member.reset();
    EXPECT_TRUE(top.items().empty());

    // A menu destroyed before its member items sets them free.
    tk::Menu loose(QStringLiteral("Loose"));
    {
        tk::Menu shortLived(QStringLiteral("Short"));
        shortLived.add(loose);
    }
    // The inner scope has destroyed shortLived, and loose must not keep a pointer to it.
    EXPECT_EQ(loose.parent(), nullptr);

    EXPECT_TRUE(other.addSeparator().isSeparator());
}

TEST(MenuCaptions, PlainCaptionDropsAcceleratorMarks)
{
    // A doubled mark stands for one literal mark, and a single one is dropped. In "&&&x" the first
    // two give "&" and the third goes, leaving "&x".
    const std::pair<const char *, const char *> cases[] = {
        {"文件(&F)", "文件(F)"}, {"&Open", "Open"}, {"R&&D", "R&D"}, {"end&", "end"}, {"&&&x", "&x"}, {"无", "无"},
    };
    for (const auto &[caption, plain] : cases)
        EXPECT_EQ(tk::plainCaption(QString::fromUtf8(caption)), QString::fromUtf8(plain)) << caption;
}

class AcceleratedCaptions : public HarnessTest {};

TEST_F(AcceleratedCaptions, ItemsAreFoundByCaptionWithOrWithoutTheirMarks)
{
    tk::Menu top(QStringLiteral("Top"));
    int clicks = 0;
    // With an empty name, this item can be found by its caption alone.
    tk::Menu &copy = top.add(QString(), QStringLiteral("复制(&C)"));
    copy.onClick = [&] { ++clicks; };
    modal().chooseItem(QStringLiteral("复制(C)")).chooseItem(QStringLiteral("复制(&C)"));
    EXPECT_TRUE(tk::popupMenu(top));
    EXPECT_TRUE(tk::popupMenu(top));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(copy.caption(), QStringLiteral("复制(&C)"));
    // The record holds the caption with its mark, although the first of the two answers was
    // written without it.
    EXPECT_EQ(modal().last().chosen, QStringLiteral("复制(&C)"));
}

} // namespace
