#pragma once
// The numbers round the jackpot dial's ring, with the place each is printed, so the
// painter and the tests share one layout: a number that crowds its neighbour is caught
// before anybody squints at it.

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

namespace tresmont::art {

struct DialNumber {
    QString text;
    double angleDeg;  // the turn that carries it to its place (QPainter::rotate, clockwise)
    QRectF box;       // where it is printed before the ring is turned, centre at (0, 0)
    QFont font;
};

// The numbered ring positions of an unturned dial.
std::vector<DialNumber> DialNumbers();

}  // namespace tresmont::art
