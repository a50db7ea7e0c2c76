#pragma once
// The words on the paytable and help pictures with the space each one is drawn into.
// The pictures are painted from these blocks, and the tests measure them, so a text
// that outgrows its panel is caught before anybody sees it cut off.

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

namespace tresmont::art {

struct TextBlock {
    QString where;  // picture and part, for messages
    QRectF box;     // the space the text may fill
    QString text;
    QFont font;
    int flags;      // alignment, plus Qt::TextWordWrap for paragraphs
};

// Every text painted on "Howtoplay": panel headings and bodies, the key list, the footer.
std::vector<TextBlock> HelpTextBlocks();
// Every text painted on "Paytable" (the amounts are written by the game itself).
std::vector<TextBlock> PaytableTextBlocks();

}  // namespace tresmont::art
