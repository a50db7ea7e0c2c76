// The high-score response window: its shape, its two ways back to the game, and a page
// that can load nothing and navigate nowhere by itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

#include "app/ranking_window.h"

namespace tresmont {
namespace {

// Creates one QApplication on the first call and returns it afterwards; argc and argv are static
// because QApplication keeps referring to them after construction.
QApplication& App() {
    static int argc = 1;
    static char name[] = "ranking_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

TEST(RankingWindow, LeavesOutTheReplysMarkers) {
    // PageOf drops the leading "-" and "*" markers, alone or together, and an empty reply gives a
    // null QString.
    EXPECT_EQ(RankingWindow::PageOf("-*<html>first</html>"), QStringLiteral("<html>first</html>"));
    EXPECT_EQ(RankingWindow::PageOf("-<p>ok</p>"), QStringLiteral("<p>ok</p>"));
    EXPECT_EQ(RankingWindow::PageOf("*plain"), QStringLiteral("plain"));
    EXPECT_EQ(RankingWindow::PageOf(""), QString());
}

TEST(RankingWindow, HasItsTitleSizeButtonAndMenu) {
    App();
    std::vector<bool> closes;
    // QPointer turns null once the window is deleted; the callback records the flag each close
    // passes.
    QPointer<RankingWindow> w = new RankingWindow("-<html>page</html>", [&](bool reinit) { closes.push_back(reinit); });
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Highscores response"));
    EXPECT_EQ(w->size(), QSize(731, 540));
    const auto buttons = w->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("&Return to game"));
    EXPECT_EQ(buttons[0]->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(buttons[0]->font().pointSize(), 13);
    const auto* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&Close"));
    EXPECT_EQ(w->Browser()->toPlainText(), QStringLiteral("page"));

    w->show();
    buttons[0]->click();
    // Only one close may be reported, even when the button is clicked twice.
    buttons[0]->click();   // a second click reaches nothing
    // Runs the pending deferred deletes, so a window closed through deleteLater is gone before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_TRUE(w.isNull());

    QPointer<RankingWindow> w2 = new RankingWindow("-x", [&](bool reinit) { closes.push_back(reinit); });
    w2->show();
    w2->findChild<QMenuBar*>()->actions()[0]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The button closes with true and the menu's Close with false.
    EXPECT_EQ(closes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w2.isNull());
}

TEST(RankingWindow, ThePageLoadsNothingAndFollowsNoLink) {
    App();
    // An empty close callback is accepted when the window is constructed.
    RankingWindow w("-<p><img src=\"file:///etc/hostname\"><a href=\"http://example.invalid/\">rank</a></p>", {});
    RankingBrowser& b = *w.Browser();
    // loadResource returns a null value for both the image and the stylesheet, so the page fetches
    // neither a file nor a network address.
    EXPECT_TRUE(b.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isNull());
    EXPECT_TRUE(b.loadResource(QTextDocument::StyleSheetResource, QUrl("http://example.invalid/a.css")).isNull());
    EXPECT_FALSE(b.openLinks());
    EXPECT_FALSE(b.openExternalLinks());
    // The page is set as content rather than loaded from a URL, so the source stays empty.
    EXPECT_TRUE(b.source().isEmpty());
}

}  // namespace
}  // namespace tresmont
