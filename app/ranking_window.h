#pragma once
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <string>

class QPushButton;

namespace tresmont {

// Rich text of the ranking server shown safely: no scripts, nothing fetched, every link
// handed to the desktop's browser.
class RankingBrowser final : public QTextBrowser {
public:
    explicit RankingBrowser(QWidget* parent = nullptr);
    // Images, style sheets and frames are never loaded, from the network or the disk.
    QVariant loadResource(int type, const QUrl& name) override;
};

// "Highscores response": 731 x 540, a close box only, the page filling it, "&Return to
// game" near the bottom and a "&Close" menu. Destroyed when it closes.
class RankingWindow final : public QWidget {
public:
    using Closed = std::function<void(bool reinit)>;
    // A top-level window; with an owner it is centred on it and goes with it.
    RankingWindow(const std::string& html, Closed closed, QWidget* owner = nullptr);
    ~RankingWindow() override;

    // The page as shown: a reply's leading markers ("-" and "*") are the protocol's, not
    // the page's, and are left out.
    static QString PageOf(const std::string& reply);
    RankingBrowser* Browser() const { return browser_; }
    // The game is going: closing no longer calls back.
    void Forget() { closed_ = nullptr; }

private:
    void Finish(bool reinit);

    RankingBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    Closed closed_;
    bool finished_ = false;
};

}  // namespace tresmont
