/*
 * Shows a ranking server's reply as a fixed-size top-level page with a close menu and a return
 * button. PageOf strips the reply's markers, RankingBrowser renders it without loading any
 * resource and passes web links on, and Finish reports how the window closed to the Closed
 * callback once.
 */
#include "app/ranking_window.h"

#include <QDesktopServices>
#include <QFont>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tresmont {

RankingBrowser::RankingBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With openLinks off the browser never navigates by itself; only http and https links reach
    // the desktop, and any other scheme is dropped.
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
}

QVariant RankingBrowser::loadResource(int, const QUrl&) { return {}; }

QString RankingWindow::PageOf(const std::string& reply) {
    size_t start = 0;
    // Each marker is dropped at most once and only in this order: "-*page" and "*page" lose
    // theirs, but "*-page" loses just the star and keeps "-page".
    if (start < reply.size() && reply[start] == '-') ++start;
    if (start < reply.size() && reply[start] == '*') ++start;
    return QString::fromUtf8(reply.data() + start, static_cast<qsizetype>(reply.size() - start));
}

RankingWindow::RankingWindow(const std::string& html, Closed closed, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      closed_(std::move(closed)) {
    // WA_DeleteOnClose makes close() destroy the window, which is how the destructor's callback
    // runs when the close box is used.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Highscores response"));
    setFixedSize(731, 540);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* menu = new QMenuBar(this);
    QAction* close = menu->addAction(QStringLiteral("&Close"));
    connect(close, &QAction::triggered, this, [this] { Finish(false); });
    layout->setMenuBar(menu);

    browser_ = new RankingBrowser(this);
    browser_->setHtml(PageOf(html));
    layout->addWidget(browser_, 1);

    back_ = new QPushButton(QStringLiteral("&Return to game"), this);
    back_->setFont(QFont(QStringLiteral("Verdana"), 13));
    connect(back_, &QPushButton::clicked, this, [this] { Finish(true); });
    back_->setDefault(true);
    layout->addWidget(back_, 0, Qt::AlignHCenter);
    back_->setFocus();

    // The window is moved so that its centre lands on the owner's centre.
    if (owner) move(owner->geometry().center() - rect().center());
}

RankingWindow::~RankingWindow() {
    // Closed by its close box: as "&Close".
    if (!finished_ && closed_) closed_(false);
}

void RankingWindow::Finish(bool reinit) {
    // finished_ is set before close() so the destructor does not report a second, false close, and
    // a repeated click does nothing.
    if (finished_) return;
    finished_ = true;
    if (closed_) closed_(reinit);
    close();
}

}  // namespace tresmont
