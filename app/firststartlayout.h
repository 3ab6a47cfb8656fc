#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

// The sub-window layout of a first start. The embedded defaults hold it for
// an area of kFirstStartReferenceArea (a 1920 x 1080 screen less a panel, the
// window's title bar and its menu bar); a first start stretches it to the area
// at hand, keeps every sub-window at least at its minimum size and inside the
// area as far as it fits. On a screen too small for the layout windows overlap,
// but every title bar stays inside the area.
constexpr int kFirstStartReferenceWidth = 1920;
constexpr int kFirstStartReferenceHeight = 980;

QVector<QRect> fitFirstStartLayout(const QVector<QRect>& reference, const QVector<QSize>& minimum,
                                   const QSize& area);

// Indices of the rectangles in the order they are to be raised, the last on
// top: a window further down, then further right, lies over the ones above and
// to its left, so a window grown over its neighbours leaves their title bars free.
QVector<int> firstStartStackingOrder(const QVector<QRect>& rects);
